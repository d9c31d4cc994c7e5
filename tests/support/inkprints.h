#pragma once
// Every print a test makes, laid out by the report engine from the session's data as the program
// lays it out, and kept with its pages for the ink check (support/ink.h): no clash, no text below its
// floor, no line that ends where none may. Each is also written as a
// PDF into the file a PDF print asked for; with MRV_SHOT_DIR set, also into the viewing folder
// (support/viewing.h) as ink/<layout>_<n>.pdf with its pages as PNG images at 110 dpi beside it, the
// clashes outlined in red. The printer that was installed comes back when the capture goes.
//
//   InkPrints prints;
//   ... the rules print ...
//   prints.expectClean("rebill1");    // every print of rebill1 so far, no clash
#include "core/printlayout.h"
#include "report/engine.h"
#include "report/errors.h"
#include "report/sessionsource.h"
#include "support/ink.h"
#include "support/inkleft.h"
#include "support/viewing.h"

#include <QDir>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace mrv::test {

class InkPrints {
public:
    struct Print {
        QString layout;
        report::Document document;
        QString pdf;
    };

    explicit InkPrints(ink::Limits limits = {}) : limits_(limits) {
        previous_ = installLayoutPrinter([this](const QString& layout, const QString& table,
                                                PrintTarget target, bool allRows, const QString& pdfFile) {
            report::SessionSource source;
            report::ReportEngine engine(source);
            try {
                Print p{layout, engine.render({layout, table, allRows}), {}};
                if (!qEnvironmentVariableIsEmpty("MRV_SHOT_DIR")) { // kept only for looking at
                    p.pdf = viewingPath(QStringLiteral("ink/%1_%2.pdf").arg(layout).arg(prints.size()));
                    report::writePdfFile(p.document, p.pdf);
                }
                if (target == PrintTarget::Pdf && !pdfFile.isEmpty())
                    report::writePdfFile(p.document, pdfFile);
                prints.push_back(std::move(p));
                return true;
            } catch (const report::LayoutError& e) {
                ADD_FAILURE() << e.message().toStdString();
            } catch (const report::PrintError& e) {
                ADD_FAILURE() << e.message().toStdString();
            }
            return false;
        });
    }
    ~InkPrints() { installLayoutPrinter(std::move(previous_)); }
    InkPrints(const InkPrints&) = delete;
    InkPrints& operator=(const InkPrints&) = delete;

    // The layouts printed so far, each once, in the order first printed.
    QStringList layouts() const {
        QStringList out;
        for (const Print& p : prints)
            if (!out.contains(p.layout)) out << p.layout;
        return out;
    }

    // Every print of `layout` so far is clean (at least one was made); the failure names each clash.
    // Clashes of the items named in `leftToMend` (as the clash names them, or the start of the name;
    // "*" for all) are passed
    // over, but a name that no clash needs any longer fails, so the list only ever shrinks.
    // Without a list, the items support/inkleft.h leaves to mend in this pass.
    void expectClean(const QString& layout) const { expectClean(layout, limits_); }
    void expectClean(const QString& layout, const ink::Limits& limits) const {
        expectClean(layout, limits, inkLeftToMend(inkPass(pass), layout));
    }
    void expectClean(const QString& layout, const ink::Limits& limits, const QStringList& leftToMend) const {
        int seen = 0;
        QStringList needed;
        for (const Print& p : prints) {
            if (p.layout != layout) continue;
            ++seen;
            std::vector<ink::Clash> found = ink::clashes(p.document, limits);
            if (!longest && readInOrder.contains(layout)) {
                const auto order = ink::sideBySide(p.document);
                found.insert(found.end(), order.begin(), order.end());
            }
            for (auto& more :
                 {ink::belowFloor(p.document, longest), ink::cutValues(p.document, wholeValues),
                  ink::brokenWords(p.document, names), ink::strandedTails(p.document, names),
                  ink::signingRoom(p.document), ink::captionGaps(p.document), ink::splitSigners(p.document),
                  ink::partedAtBreaks(p.document), ink::pageLabels(p.document),
                  ink::headlessTables(p.document),
                  lists.contains(layout) ? ink::headlessPages(p.document) : std::vector<ink::Clash>{}})
                found.insert(found.end(), more.begin(), more.end());
            keepPages(p, found);
            std::erase_if(found, [&](const ink::Clash& c) {
                for (const QString& item : leftToMend)
                    if (item == u'*' || c.what.contains(u' ' + item)) {
                        if (!needed.contains(item)) needed << item;
                        return true;
                    }
                return false;
            });
            EXPECT_TRUE(found.empty()) << layout.toStdString() << " (" << p.pdf.toStdString() << "):\n"
                                       << ink::describe(found).toStdString();
        }
        EXPECT_GT(seen, 0) << layout.toStdString() << " was not printed";
        for (const QString& item : leftToMend)
            EXPECT_TRUE(needed.contains(item)) << layout.toStdString() << ": " << item.toStdString()
                                               << " is clean now: take it off the list";
    }

    std::vector<Print> prints;
    // The length the prints are made at, where one test prints at both (support/inkleft.h).
    QString pass;
    // The proper names the prints hold (the school, the shop, the people): no line ends inside one
    // that fits a line.
    QStringList names;
    // The layouts that print lists: each page after the first repeats the heads of the first.
    QStringList lists;
    // The layouts whose values standing side by side read in order at a real school's lengths: none
    // wraps in its own box beside the text after it (ink::sideBySide).
    QStringList readInOrder;
    // The prints are made at the longest values their fields hold (a number as long as its field
    // may then be set below a cell's floor to stay in its cell).
    bool longest = false;
    // The values the prints hold in a box of their own (a shop with its address and telephone): each
    // printed whole, never its beginning alone.
    QStringList wholeValues;

private:
    static void keepPages(const Print& p, const std::vector<ink::Clash>& found) {
        if (qEnvironmentVariableIsEmpty("MRV_SHOT_DIR")) return;
        const QString stem = p.pdf.chopped(4);
        QProcess run;
        run.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"), p.pdf, stem});
        if (!run.waitForFinished(60000)) return;
        const int pages = int(p.document.pages.size());
        for (int i = 0; i < pages; ++i) {
            // pdftoppm numbers the pages with as many digits as the last one has.
            const QString png =
                QStringLiteral("%1-%2.png").arg(stem).arg(i + 1, pages >= 10 ? 2 : 1, 10, QLatin1Char('0'));
            if (!found.empty()) ink::markClashes(png, 110, found, size_t(i), png);
        }
    }

    ink::Limits limits_;
    LayoutPrinter previous_;
};

} // namespace mrv::test
