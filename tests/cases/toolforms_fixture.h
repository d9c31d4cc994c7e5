#pragma once
// The case tools' forms driven offscreen: the case year with its small catalogue, a form opened and
// shown as the user sees it, pictures of it for looking at, and the prints they hand to the report
// engine.
#include "core/printlayout.h"
#include "report/printers/printers.h"
#include "report/sessionsource.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include "support/formdriving.h"
#include "support/messages.h"
#include "toolsfixture.h"

namespace mrv::test {

class CaseToolFormsTest : public CaseToolsTest {
protected:
    void TearDown() override {
        report::installSessionPrinting();
        CaseToolsTest::TearDown();
    }

    template <class F> std::unique_ptr<F> open() { return openShown<F>(); }

    // The form as drawn, kept for looking at.
    static void picture(QWidget* w, const QString& name) {
        keepPicture(w, QStringLiteral("toolforms/%1.png").arg(name));
    }
    // What the form's boxes ask for fits a 1024x768 screen with the window's frame (the test
    // screen may be smaller: then the form has put them into a scroll area).
    static void expectFitsSmallScreen(QWidget* w) {
        QWidget* contents = w;
        if (auto* area = w->findChild<QScrollArea*>(QStringLiteral("formScrollArea")))
            contents = area->widget();
        const QSize need = contents->minimumSizeHint().expandedTo(contents->sizeHint());
        EXPECT_LE(need.width() + 16, 1024) << need.width();
        EXPECT_LE(need.height() + 48, 768) << need.height();
    }

    // The prints handed to the report engine instead of a preview.
    struct Print {
        QString layout, table;
        PrintTarget target;
        std::vector<qint64> rows; // the records of `table` the layout would print
    };
    std::vector<Print> prints;
    void capturePrints() {
        installLayoutPrinter(
            [this](const QString& layout, const QString& table, PrintTarget target, bool, const QString&) {
                // The rows as the engine walks them: the table's view from its first row.
                db::Cursor& c = s->work()[table];
                const qint64 at = c.eof() ? 0 : c.recno();
                Print p{layout, table, target, {}};
                for (bool ok = c.top(); ok; ok = c.next())
                    p.rows.push_back(c.recno());
                if (at) c.go(at);
                prints.push_back(p);
                return true;
            });
    }

    size_t messageCount() const { return s.desktop.messages.shown.size(); }
    const Message& lastMessage() const { return s.desktop.messages.last(); }
};

} // namespace mrv::test
