/*
 * Empties one fiscal year or all of them back to a starting state, after two confirmations and a
 * check that nobody else is working. Both runs settle a pending data swap, hold DataAlone while
 * they write, clear the scratch tables first and then reset a year inside one transaction. The run
 * over all years attaches, commits and detaches one year at a time and cuts the shared master
 * tables only after the last of them. Errors are kept as text and shown once DataAlone has been
 * released, except an exclusive use refused at the start, which goes on to the caller.
 */
#include "maintenance/restart.h"

#include "core/dataswap.h"
#include "core/paths.h"
#include "core/progress.h"
#include "core/session.h"
#include "core/yearreset.h"
#include "data/chk101.h"
#include "data/group.h"
#include "data/kgroup.h"
#include "data/namebu.h"
#include "data/namepas.h"
#include "data/ran.h"
#include "data/sinka.h"
#include "data/subsum.h"
#include "data/tables.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "db/database.h"
#include "db/error.h"
#include "db/table.h"
#include "maintenance/alone.h"

#include <set>

namespace mrv::maintenance {

namespace {

using db::Folder;

// Middle part of the question in both restarts: it follows the years concerned and warns that
// deleted data cannot be called back.
const QString kKeepTail = QStringLiteral(" ออกหมด เพื่อเริ่มต้นใหม่ ไม่สามารถเรียกข้อมูลที่ถูกลบกลับคืนได้ เลือก Ok ");

bool askTwice(const QString& question, const QString& title) {
    Session& s = session();
    // The second question appears only when the first was confirmed; a Cancel to either gives
    // false.
    return s.confirm(QStringLiteral("        ") + question, title) &&
           s.confirm(QStringLiteral("        ถามอีกครั้ง ! ") + question, title);
}

void attachYear(db::Database& db, int yy) {
    // Exclusive use is what keeps other machines out of the year. A refusal arrives as a DbError
    // with kExclusiveRefused, which both restarts treat apart from other errors.
    db.attach(Folder::Year, yearFolderPath(session().pathdata, twoDigitYear(yy)), db::Use::Exclusive, yy);
}

// This machine's scratch copies: nothing in them outlives a use, so they go first, in the machine's
// own file and its own transaction.
void resetScratch(db::Database& db, bool withWorkTables) {
    auto tx = db.transaction();
    yearreset::scratch(db);
    // Only the restart of all years clears these two as well; a single year's restart leaves them
    // alone.
    if (withWorkTables) {
        auto subsum = db.table(data::subsum());
        subsum->zap();
        // subsum is left with exactly one fresh row, not empty.
        subsum->append();
        yearreset::emptyToPlaceholder(*db.table(data::chk101()), true);
    }
    tx.commit();
}

QString text(db::Table& t, qint64 recno, const char* field) {
    return t.readField(recno, t.def().fieldIndex(QString::fromLatin1(field))).toText();
}

// One consumable type with the first of its kinds; kinds of no type walked stay.
void cutConsumables(db::Database& db) {
    auto types = db.table(data::typd1());
    auto kinds = db.table(data::typd11());
    const qint64 nTypes = types->reccount(), nKinds = kinds->reccount();
    // The type code of each kind is read once up front, so the loops below compare in memory
    // instead of reading the kinds again for every type.
    std::vector<QString> kindType;
    for (qint64 k = 1; k <= nKinds; ++k)
        kindType.push_back(text(*kinds, k, "typepd1"));
    if (nTypes >= 1) {
        const QString kept = text(*types, 1, "idno");
        bool first = true;
        for (qint64 k = 1; k <= nKinds; ++k)
            if (kindType[size_t(k - 1)] == kept) {
                // The first kind of the kept type is recalled if it was deleted, and its other
                // kinds are marked deleted. With types A, B and kinds A1, A2, B1, C1, what stays
                // is A with A1, and C1, whose type is not in the table.
                kinds->setDeleted(k, !first);
                first = false;
            }
        for (qint64 t = 2; t <= nTypes; ++t) {
            const QString code = text(*types, t, "idno");
            types->setDeleted(t, true);
            if (code == kept) continue; // a second type of the kept code keeps the kept kind
            for (qint64 k = 1; k <= nKinds; ++k)
                if (kindType[size_t(k - 1)] == code) kinds->setDeleted(k, true);
        }
    }
    // Packing renumbers the rows, so it waits until all marks are set; kindType and the loops rely
    // on the old record numbers.
    types->pack();
    kinds->pack();
}

// The first rows of a table, recalled and given fixed values (appended where the table is short);
// every other row gone.
void fixedRows(db::Table& t, const std::vector<db::Assignments>& rows) {
    const qint64 n = t.reccount();
    // Rows within the fixed count are recalled, the rest marked. For two fixed rows and five
    // records, 1 and 2 are rewritten and 3 to 5 go; with one record, 1 is rewritten and the second
    // row appended.
    for (qint64 r = 1; r <= n; ++r)
        t.setDeleted(r, r > qint64(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const qint64 recno = qint64(i) + 1;
        if (recno <= n)
            t.write(recno, rows[i]);
        else
            t.append(rows[i]);
    }
    t.pack();
}

void cutDurables(db::Database& db) {
    const QString hash = QStringLiteral("#");
    const QString land = QStringLiteral("ที่ดิน");
    // The idno codes tie the two tables together: typepd3 holds the name of the type here, but in
    // typd31 below it holds the code, "00001" or "00002". Change one table and the other must
    // follow.
    fixedRows(*db.table(data::typd3()), {{{QStringLiteral("get"), hash},
                                          {QStringLiteral("idno"), "00001"},
                                          {QStringLiteral("typepd3"), land}},
                                         {{QStringLiteral("get"), hash},
                                          {QStringLiteral("idno"), "00002"},
                                          {QStringLiteral("typepd3"), QStringLiteral("อาคาร/สิ่งปลูกสร้าง")}}});
    // In the rows below, bar is a 3 followed by the type and the code: type 00002 with code
    // 0000001 gives 3000020000001. Keep the three arguments in step.
    const auto kind = [&](const char* bar, const char* type, const char* code, const QString& name,
                          const QString& unit) {
        return db::Assignments{{QStringLiteral("get"), hash},    {QStringLiteral("get1"), hash},
                               {QStringLiteral("bar"), bar},     {QStringLiteral("typepd3"), type},
                               {QStringLiteral("chanit"), code}, {QStringLiteral("n_chanit"), name},
                               {QStringLiteral("unit"), unit}};
    };
    const QString building = QStringLiteral("หลัง");
    fixedRows(*db.table(data::typd31()),
              {kind("3000010000001", "00001", "0000001", land, QStringLiteral("ผืน")),
               kind("3000020000001", "00002", "0000001", QStringLiteral("อาคาร"), building),
               kind("3000020000002", "00002", "0000002", QStringLiteral("สิ่งปลูกสร้าง"), building)});
}

void cutMasterData(db::Database& db, const RestartChoices& c) {
    // One transaction covers all the ticked tables, so they are committed together. The personnel
    // and officers boxes are missing here because their tables belong to the year folders and are
    // handled in the loop over the years.
    auto tx = db.transaction();
    if (c.departments) yearreset::cutToFirstRow(*db.table(data::kgroup()));
    if (c.shops) {
        auto ran = db.table(data::ran());
        // The first shop's del field is blanked before the cut so that the row which stays is a
        // live one. An empty table has no row 1 to write, hence the test.
        if (ran->reccount() > 0) ran->write(1, {{QStringLiteral("del"), QString()}});
        yearreset::cutToFirstRow(*ran);
    }
    if (c.goods) yearreset::cutToFirstRow(*db.table(data::sinka()));
    if (c.consumables) cutConsumables(db);
    if (c.durables) cutDurables(db);
    tx.commit();
}

} // namespace

void newdataone() {
    Session& s = session();
    const QString yy = s.y_sele.trimmed();
    const QString title = QStringLiteral("เริ่มต้นโปรแกรมใหม่ เฉพาะปีงบประมาณ ") + yy;
    if (!askTwice(QStringLiteral("โปรแกรมจะลบข้อมูลในโปรแกรม  เฉพาะปีงบประมาณ ") + yy + kKeepTail +
                      QStringLiteral("ลบข้อมูลเริ่มต้นใหม่ เลือก Cancle ออกไปสำรองข้อมูลในโปรแกรมไปที่อื่นก่อน"),
                  title))
        return;
    if (!nobodyElseWorks(QStringLiteral("เริ่มต้นโปรแกรมใหม่ ปีงบประมาณ ") + yy)) return;
    // Any folder swap left pending is settled before the data folder's files are opened for
    // writing.
    finishDataSwap(s.pathdata);
    const int year = yy.toInt();
    // Declared outside the block so that the message is shown after DataAlone has ended, not while
    // the data is still held.
    QString failure;
    {
        DataAlone alone;
        s.status(kWaitNote);
        try {
            db::Database& db = engine();
            attachYear(db, year);
            // Committed in a transaction of its own: the scratch tables stay cleared even when the
            // year's reset below fails.
            resetScratch(db, false);
            // The departments read before the year is written: the data folder's file first, in the
            // engine's order of files.
            const std::vector<db::Value> departments = yearreset::departmentIds(db);
            // All of the year's changes hang on this one transaction; an error before the commit
            // leaves the year as it was, which is what the failure message promises.
            auto tx = db.transaction();
            // The year's own first six persons are kept here, whereas restartAll puts in seed
            // persons, and only when that box is ticked.
            yearreset::keepFirstRows(*db.table(data::namebu(), year), 6);
            yearreset::settings(db, year);
            yearreset::realignGroup(db, year, departments);
            yearreset::emptyWork(db, year);
            yearreset::allocationRows(db, year);
            yearreset::cutToFirstRow(*db.table(data::namepas(), year));
            tx.commit();
        } catch (const db::DbError& e) {
            if (e.condition() == db::condition::kExclusiveRefused) {
                // The throw passes by the call that clears the status line after the catch, so it
                // is cleared here first.
                s.status(QString());
                throw; // the handler's message: another machine has the year open
            }
            failure = e.message();
        }
        s.status(QString());
    }
    if (!failure.isEmpty()) {
        s.refuse(QStringLiteral("        การเริ่มต้นโปรแกรมใหม่ ปีงบประมาณ ") + yy +
                     QStringLiteral(" ไม่สำเร็จ ข้อมูลปีงบประมาณ ") + yy + QStringLiteral(" ยังคงเดิม (") + failure +
                     QLatin1Char(')'),
                 QStringLiteral("เฉพาะปีงบประมาณ ") + yy);
        return;
    }
    s.clearScreen();
    s.inform(QStringLiteral("การเริ่มต้นโปรแกรมใหม่ ปีงบประมาณ ") + yy + QStringLiteral(" เสร็จสมบูรณ์"),
             QStringLiteral("เฉพาะปีงบประมาณ ") + yy);
}

bool restartAll(const RestartChoices& c) {
    Session& s = session();
    if (!askTwice(QStringLiteral("โปรแกรมจะลบข้อมูลในโปรแกรม  ทุกปีงบประมาณ") + kKeepTail +
                      QStringLiteral("ลบข้อมูลเริ่มต้นโปรแกรมใหม่ เลือก Cancle ออกไปสำรองข้อมูลในโปรแกรมไปที่อื่นก่อน"),
                  QStringLiteral("เริ่มต้นโปรแกรมใหม่ ทุกปีงบประมาณ")))
        return false;
    if (!nobodyElseWorks(QStringLiteral("เริ่มต้นโปรแกรมใหม่ ทุกปีงบประมาณ"))) return false;
    finishDataSwap(s.pathdata);
    const QString school = s.school.trimmed();
    int reached = data::kFirstYear; // the first year not reset
    QString failure;
    bool stopped = false;
    {
        DataAlone alone;
        s.status(kWaitNote);
        try {
            db::Database& db = engine();
            const std::vector<db::Value> departments = yearreset::departmentIds(db);
            resetScratch(db, true);
            Progress progress(QStringLiteral("กำลังเริ่มต้นโปรแกรมใหม่ ทุกปีงบประมาณ"),
                              data::kLastYear - data::kFirstYear + 2);
            // `reached` moves on after a stop but not after an error. A stop once 62 is committed
            // leaves it at 63; an error within 62 leaves it at 62. Either way the years before it
            // are the ones reset.
            for (; reached <= data::kLastYear && !stopped; ++reached) {
                attachYear(db, reached);
                auto tx = db.transaction();
                yearreset::settings(db, reached);
                if (c.personnel) yearreset::seedPersonnel(db, reached, school);
                yearreset::allocationRows(db, reached);
                // With the departments cut, each year's group is reduced to its first row, as
                // kgroup will be at the end; otherwise group is brought into line with the
                // department ids read before the loop.
                if (c.departments)
                    yearreset::cutToFirstRow(*db.table(data::group(), reached));
                else
                    yearreset::realignGroup(db, reached, departments);
                yearreset::emptyWork(db, reached);
                if (c.officers) yearreset::cutToFirstRow(*db.table(data::namepas(), reached));
                tx.commit();
                // Let go only after the commit, and before the next year is attached, so that just
                // one year folder is held at a time.
                db.detach(Folder::Year, reached);
                // A stop is noticed only here, between years, never in the middle of one.
                stopped = !progress.step();
            }
            // A stop after the last year still leaves the master data uncut, and the closing
            // message then asks for another run.
            if (!stopped) {
                cutMasterData(db, c);
                // The answer is not looked at: the master data is committed and nothing is left to
                // stop.
                progress.step();
            }
        } catch (const db::DbError& e) {
            // Only a refusal on the first year goes to the handler. On a later year some are
            // already reset, so it is reported below as a failure together with the years done.
            if (e.condition() == db::condition::kExclusiveRefused && reached == data::kFirstYear) {
                s.status(QString());
                throw; // nothing changed yet: the handler's own message
            }
            failure = e.message();
        }
        s.status(QString());
    }
    // With `reached` at 63 the text says that years 60 to 62 are reset; with it still at the first
    // year, it says that every year is unchanged.
    const QString done = reached > data::kFirstYear
                             ? QStringLiteral("ปีงบประมาณ 60 ถึง ") + twoDigitYear(reached - 1) +
                                   QStringLiteral(" เริ่มต้นใหม่แล้ว ปีงบประมาณอื่นและรายการที่เลือกลบยังคงเดิม")
                             : QStringLiteral("ข้อมูลทุกปีงบประมาณยังคงเดิม");
    if (!failure.isEmpty()) {
        s.refuse(QStringLiteral("        การเริ่มต้นโปรแกรมใหม่ ทุกปีงบประมาณ ไม่สำเร็จ ") + done +
                     QStringLiteral(" กรุณาเลือกเมนูนี้อีกครั้งเพื่อเริ่มต้นใหม่ให้ครบ (") + failure + QLatin1Char(')'),
                 QStringLiteral("ทุกปีงบประมาณ"));
        return true;
    }
    if (stopped) {
        s.inform(QStringLiteral("        หยุดการเริ่มต้นโปรแกรมใหม่ ทุกปีงบประมาณ ") + done +
                     QStringLiteral(" กรุณาเลือกเมนูนี้อีกครั้งเพื่อเริ่มต้นใหม่ให้ครบ"),
                 QStringLiteral("ทุกปีงบประมาณ"));
        return true;
    }
    s.clearScreen();
    s.inform(QStringLiteral("การเริ่มต้นโปรแกรมใหม่ ทุกปีงบประมาณ เสร็จสมบูรณ์"), QStringLiteral("ทุกปีงบประมาณ"));
    return true;
}

} // namespace mrv::maintenance
