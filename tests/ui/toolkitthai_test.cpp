// The toolkit's own texts in Thai once the program's translation is installed: the buttons of the
// message service's boxes, and every text of the print dialog (with its options shown), of its
// properties (the page set-up) and of the print preview's toolbar.
#include "core/services.h"
#include "ui/desktopservices.h"
#include "ui/toolkitthai.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

namespace mrv::test {
namespace {

class ToolkitThaiTest : public ::testing::Test {
protected:
    void SetUp() override { installed_ = installToolkitThai(); }
    void TearDown() override {
        for (QTranslator* t : installed_) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

private:
    QList<QTranslator*> installed_;
};

// The texts a user reads on a window that still hold English words: captions, titles, tab names
// and tooltips (the printer and paper names in its lists are names, and are not read here).
QStringList englishTexts(QWidget* root) {
    // Units and the file kind are written the same in Thai.
    static const QRegularExpression english(QStringLiteral("[A-Za-z]{2,}"));
    static const QStringList names{QStringLiteral("PDF"), QStringLiteral("mm"), QStringLiteral("in"),
                                   QStringLiteral("pt"),  QStringLiteral("DD"), QStringLiteral("CC")};
    QStringList texts{root->windowTitle()};
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root)) continue;
        texts << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
    }
    for (QAction* a : root->findChildren<QAction*>())
        texts << a->text() << a->toolTip();
    // The buttons of the toolkit's button rows keep their English names beside the Thai (the
    // message service's own test reads those captions).
    const QStringList buttons{toolkitThai("QPlatformTheme", "OK"), toolkitThai("QPlatformTheme", "Cancel")};
    QStringList left;
    for (const QString& t : texts)
        if (!buttons.contains(t))
            for (auto it = english.globalMatch(t); it.hasNext();)
                if (const QString word = it.next().captured(); !names.contains(word)) {
                    left << t;
                    break;
                }
    left.removeDuplicates();
    return left;
}

TEST_F(ToolkitThaiTest, TheMessageServicesButtonsReadThai) {
    const struct {
        Buttons buttons;
        QStringList captions; // in the order the box lays them out
    } cases[] = {
        {Buttons::Ok, {QStringLiteral("ตกลง (Ok)")}},
        {Buttons::OkCancel, {QStringLiteral("ตกลง (Ok)"), QStringLiteral("ยกเลิก (Cancel)")}},
        {Buttons::RetryCancel, {QStringLiteral("ลองใหม่ (Retry)"), QStringLiteral("ยกเลิก (Cancel)")}},
        {Buttons::YesNo, {QStringLiteral("ใช่ (&Yes)"), QStringLiteral("ไม่ใช่ (&No)")}},
        {Buttons::YesNoCancel,
         {QStringLiteral("ใช่ (&Yes)"), QStringLiteral("ไม่ใช่ (&No)"), QStringLiteral("ยกเลิก (Cancel)")}},
    };
    const Services desktop = desktopServices();
    for (const auto& c : cases) {
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                shown << b->text();
            box->reject();
        });
        desktop.messages->show(
            {QStringLiteral("ข้อความ"), QStringLiteral("หัวเรื่อง"), Icon::Question, c.buttons, 1});
        shown.sort();
        QStringList expected = c.captions;
        expected.sort();
        EXPECT_EQ(shown, expected) << int(c.buttons);
    }
}

TEST_F(ToolkitThaiTest, ThePrintDialogItsPropertiesAndThePreviewReadThai) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    {
        QPrintDialog print(&printer);
        print.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&print));
        QPushButton* options = nullptr;
        for (QPushButton* b : print.findChildren<QPushButton*>())
            if (b->text().startsWith(QStringLiteral("ตัวเลือก"))) options = b;
        ASSERT_NE(options, nullptr);
        QTest::mouseClick(options, Qt::LeftButton); // the lower half: range, copies, colour, sides
        QApplication::processEvents();
        EXPECT_EQ(print.windowTitle(), QStringLiteral("พิมพ์"));
        EXPECT_EQ(englishTexts(&print), QStringList{});
        // Its properties: the page set-up (paper, orientation, margins, layout) and the job's options.
        QPushButton* properties = nullptr;
        for (QPushButton* b : print.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("คุณสมบัติ (&R)")) properties = b;
        ASSERT_NE(properties, nullptr);
        ASSERT_TRUE(properties->isEnabled());
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            seen = true;
            EXPECT_EQ(d->windowTitle(), QStringLiteral("คุณสมบัติเครื่องพิมพ์"));
            EXPECT_EQ(englishTexts(d), QStringList{});
            d->reject();
        });
        properties->click();
        EXPECT_TRUE(seen);
    }
    {
        QPrintPreviewDialog preview(&printer);
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        EXPECT_EQ(englishTexts(&preview), QStringList{});
    }
}

} // namespace
} // namespace mrv::test
