#pragma once
// Catches what the forms hand to the report engine instead of printing it: the layout, the target,
// the print buffer's lines, the dta slots, the rows of the printed table, and whether the form was
// hidden meanwhile. Printing goes back to the report engine when it goes.
#include "core/printlayout.h"
#include "core/session.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"
#include "report/printers/printers.h"
#include "report/sessionsource.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace mrv::test {

struct PrintedJob {
    QString layout, table;
    PrintTarget target = PrintTarget::Preview;
    bool allRows = false;
    QStringList lines;          // ln0 .. ln40 of prtemp1
    std::vector<db::Value> dta; // slots 1 .. 20, at index slot - 1
    std::vector<qint64> rows;   // the printed table's rows: all in view, or its current one
    bool formVisible = false;   // the watched form, while it printed
    QString line(int n) const { return db::rtrimmed(lines.value(n)); }
};

class PrintRecorder {
public:
    explicit PrintRecorder(QWidget* watched = nullptr) : watched_(watched) {
        installLayoutPrinter([this](const QString& layout, const QString& table, PrintTarget target,
                                    bool allRows, const QString&) {
            Session& s = session();
            PrintedJob job{layout, table, target, allRows, {}, {}, {}, watched_ && watched_->isVisible()};
            db::Cursor& buffer = s.work()[QStringLiteral("prtemp1")];
            for (int n = 0; n <= 40; ++n)
                job.lines << buffer.text(QStringLiteral("ln%1").arg(n));
            for (int slot = 1; slot <= 20; ++slot)
                job.dta.push_back(s.dta(slot));
            db::Cursor& printed = s.work()[table];
            if (allRows) {
                db::Cursor walk(s.database()->table(printed.def(), printed.table().year()));
                walk.setFilter(printed.filter());
                walk.setOrder(printed.order());
                for (bool ok = walk.top(); ok; ok = walk.next())
                    job.rows.push_back(walk.recno());
            } else if (!printed.eof()) {
                job.rows.push_back(printed.recno());
            }
            jobs.push_back(job);
            return true;
        });
    }
    ~PrintRecorder() { report::installSessionPrinting(); }
    PrintRecorder(const PrintRecorder&) = delete;
    PrintRecorder& operator=(const PrintRecorder&) = delete;

    void watch(QWidget* w) { watched_ = w; }
    std::vector<PrintedJob> jobs;

private:
    QPointer<QWidget> watched_;
};

} // namespace mrv::test
