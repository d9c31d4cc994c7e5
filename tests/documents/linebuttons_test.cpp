// The case-lines page of each document form that shows the case's lines: every button once, the
// reference-price source button and the useful-life button among them, and each still doing what it
// did (the six sources, the useful-life manual).
#include "docfixture.h"

#include "core/formregistry.h"
#include "documents/advances/advances.h"
#include "documents/forms/documentform.h"
#include "documents/forms/register.h"
#include "documents/requests/requests.h"
#include "documents/small_purchase/smallpurchase.h"
#include "documents/specifications/specifications.h"
#include "ui/pageframe.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include <map>

#include "support/formdriving.h"
#include "support/viewing.h"

namespace mrv::test {
namespace {

using namespace documents;

// Buttons are found by these exact captions, so a change of wording on the form must be made here
// too.
const QString kLife = QStringLiteral("? อายุการใช้งาน");
const QString kSource = QStringLiteral("ราคากลาง 3"); // the case's reference-price source

// The test drives real widgets, so it owns one form at a time and takes it down before what it
// leans on.
class LineButtonsTest : public DocumentTest {
protected:
    // A failed ASSERT leaves the test with the form still alive. It is destroyed first here,
    // because it was built on the host and prints, and the base class then clears up its own part.
    void TearDown() override {
        form.reset();
        DocumentTest::TearDown();
    }
    // The buttons a page shows with a caption (icon buttons are told apart by their tooltips).
    std::vector<QAbstractButton*> captioned(int page) {
        QWidget* p = form->pages()->page(page);
        std::vector<QAbstractButton*> out;
        // The search goes through all nested widgets. Visibility is judged relative to the page,
        // so a button inside a hidden panel is left out.
        for (QAbstractButton* b : p->findChildren<QAbstractButton*>())
            if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b) && b->isVisibleTo(p) &&
                !b->text().isEmpty())
                out.push_back(b);
        return out;
    }
    // Declared before the form, so the host is destroyed after it.
    FormHost host;
    std::unique_ptr<DocumentForm> form;
};

TEST_F(LineButtonsTest, EachButtonOfTheLineFormsShowsOnceAndKeepsItsPress) {
    start();
    QDir().mkpath(in.program + QStringLiteral("/manuals"));
    // An empty file is enough, since the test checks that the manual is handed to the shell and
    // not what is in it.
    QFile manual(in.program + QStringLiteral("/manuals/Age.pdf"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    registerFamilyWidgets(formRegistry()); // as the program does at start

    // The page with the lines is counted from 0: it is the first page for six of the forms and the
    // second for f3_10 and f3_6.
    struct Case {
        const DocumentDef* def;
        int linesPage;
    };
    const Case cases[] = {
        {&requests::f2bj1(), 0},       {&requests::f2bj2(), 0},      {&specifications::f2bj3(), 0},
        {&specifications::f2bj4(), 0}, {&small_purchase::f3_2(), 0}, {&small_purchase::f3_10(), 1},
        {&advances::f3_5(), 0},        {&advances::f3_6(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString());
        newCaseWithLines(cases::Kind::Purchase, 2);
        openHub();
        form = std::make_unique<DocumentForm>(*c.def, cases::caseContext(), host, prints);
        ASSERT_TRUE(form->opened());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Double captions are looked for on every page, but buttons are pressed only on the page
        // with the lines.
        for (int page = 0; page < form->pages()->count(); ++page) {
            form->pages()->showPage(page);
            // Pending events are handled first, so that the buttons are counted as the page
            // finally shows them.
            QApplication::processEvents();
            std::map<QString, int> count;
            for (QAbstractButton* b : captioned(page))
                ++count[b->text()];
            for (const auto& [caption, n] : count)
                EXPECT_EQ(n, 1) << "page " << page << ": " << caption.toStdString();
            if (page != c.linesPage) continue;
            keepPicture(form, c.def->name + QStringLiteral("_lines.png"));
            // A caption that is not on the page reads as 0 from the map, so a missing button fails
            // here as a doubled one does.
            EXPECT_EQ(count[kLife], 1);
            EXPECT_EQ(count[kSource], 1);
            for (QAbstractButton* b : captioned(page)) {
                // The sizes are taken anew before each press, so the checks count what this press
                // added.
                const size_t opened = s.desktop.shell.opened.size(), shown = s.desktop.messages.shown.size();
                if (b->text() == kLife) {
                    b->click();
                    ASSERT_EQ(s.desktop.shell.opened.size(), opened + 1);
                    EXPECT_TRUE(
                        s.desktop.shell.opened.back().toLocalFile().endsWith(QStringLiteral("/Age.pdf")));
                } else if (b->text() == kSource) {
                    b->click();
                    // One press shows all six sources in order, although the caption names the
                    // third. The count is asserted first because the loop then indexes that far.
                    ASSERT_EQ(s.desktop.messages.shown.size(), shown + 6);
                    for (int i = 1; i <= 6; ++i)
                        EXPECT_EQ(s.desktop.messages.shown[shown + size_t(i) - 1].title,
                                  QStringLiteral("ราคากลาง %1").arg(i));
                }
            }
        }
        // The form goes before the next round makes a new case.
        form.reset();
    }
}

} // namespace
} // namespace mrv::test
