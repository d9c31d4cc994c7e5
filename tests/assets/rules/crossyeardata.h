#pragma once
// Year folders full of durable assets, the same for the cross-year benchmark and for the test that
// keeps the report's outputs: the data folder's catalogue (land and one type of `kinds` kinds), this
// machine's subsum, and year folders first..last with `assets` assets each: half depreciated over
// five years (six schedule lines, some written off early, some without lines), the others off the
// books or disposed of, a few deleted. Needs only the engine (no test framework).
#include "core/paths.h"
#include "data/lisub.h"
#include "data/sub.h"
#include "data/subsum.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "db/database.h"
#include "db/table.h"

#include <QDir>

namespace mrv::test {

struct CrossYearData {
    int first = 60, last = 99;
    int assets = 2000;
    int kinds = 20;

    // The folders of an installation that holds these tables alone.
    void makeFolders(const QString& data, const QString& program) const {
        QDir().mkpath(program);
        QDir().mkpath(data);
        db::Database::createFolder(data, db::Folder::Data, {&data::typd3(), &data::typd31()});
        db::Database::createFolder(program, db::Folder::Local, {&data::subsum()});
        for (int yy = first; yy <= last; ++yy) {
            const QString folder = yearFolderPath(data, twoDigitYear(yy));
            QDir().mkpath(folder);
            db::Database::createFolder(folder, db::Folder::Year, {&data::sub(), &data::lisub()});
        }
    }

    // The catalogue into the attached data folder, then every year (attached and let go in turn).
    void fill(db::Database& db, const QString& data) const {
        {
            auto tx = db.transaction();
            db.table(data::typd3())->append({{"idno", "00001"}, {"typepd3", "ที่ดิน"}});
            db.table(data::typd3())->append({{"idno", "00012"}, {"typepd3", "ครุภัณฑ์สำนักงาน"}});
            for (int k = 1; k <= kinds; ++k)
                db.table(data::typd31())
                    ->append({{"typepd3", "00012"},
                              {"chanit", QStringLiteral("%1").arg(k, 7, 10, QLatin1Char('0'))},
                              {"n_chanit", QStringLiteral("ชนิดครุภัณฑ์ที่ %1").arg(k)}});
            tx.commit();
        }
        for (int yy = first; yy <= last; ++yy) {
            db.attach(db::Folder::Year, yearFolderPath(data, twoDigitYear(yy)), db::Use::Shared, yy);
            fillYear(db, yy);
            db.detach(db::Folder::Year, yy);
        }
    }

    // The rows of one year, the rows a report reads: sub and lisub without their deleted rows.
    int rowsPerYear() const {
        int rows = 0;
        for (int i = 1; i <= assets; ++i)
            rows += (deleted(i) ? 0 : 1) + schedule(i) - (lineDeleted(i) ? 1 : 0);
        return rows;
    }

private:
    static bool life(int i) { return i % 2 == 0; }
    static bool deleted(int i) { return i % 97 == 0; }
    // The schedule lines an asset has: six, none for every 26th depreciated one.
    static int schedule(int i) { return life(i) && i % 26 != 0 ? 6 : 0; }
    // The second line of every 89th asset's schedule is deleted.
    static bool lineDeleted(int i) { return i % 89 == 0 && schedule(i) > 0; }

    void fillYear(db::Database& db, int yy) const {
        auto sub = db.table(data::sub(), yy);
        auto lisub = db.table(data::lisub(), yy);
        auto tx = db.transaction();
        const QDate registered(2500 + yy - 544, 11, 20);
        for (int i = 1; i <= assets; ++i) {
            const QString link =
                QStringLiteral("%1%2").arg(i, 6, 10, QLatin1Char('0')).arg(1, 5, 10, QLatin1Char('0'));
            const qint64 recno =
                sub->append({{"link", link},
                             {"code", 1},
                             {"m_idno", i},
                             {"yearngob", QStringLiteral("25%1").arg(yy)},
                             {"typepd3", i % 31 == 0 ? "00001" : "00012"},
                             {"chanit", QStringLiteral("%1").arg(i % kinds + 1, 7, 10, QLatin1Char('0'))},
                             {"raykan", QStringLiteral("ครุภัณฑ์รายการที่ %1").arg(i)},
                             {"day1", registered.addDays(i % 200)},
                             {"s_total", Decimal(12000 + i % 5 * 1000)},
                             {"y_use", life(i) ? " 5" : "  "},
                             {"y_sub", Decimal(life(i) ? 2400 : 0)},
                             {"status1", i % 7 == 0 ? 2 : 1},
                             {"s_sub", Decimal(life(i) ? 0 : i % 9 * 100)},
                             {"sut_sub", Decimal(12000 - i % 9 * 100)}});
            if (deleted(i)) sub->setDeleted(recno, true);
            // Every 5th depreciated asset is written off at its third line.
            const bool early = i % 10 == 4;
            for (int n = 1; n <= schedule(i); ++n) {
                const bool off = early && n >= 3;
                const qint64 line = lisub->append(
                    {{"link", link},
                     {"order", n},
                     {"day1", QDate(2500 + yy - 543 + n - 1, 9, 30)},
                     {"s_sub", Decimal(off || n == 6 ? 11999 : 2000 * n)},
                     {"sut_sub", Decimal(off || n == 6 ? 1 : 12000 - 2000 * n) - Decimal(off ? 1 : 0)}});
                if (lineDeleted(i) && n == 2) lisub->setDeleted(line, true);
            }
        }
        tx.commit();
    }
};

} // namespace mrv::test
