/*
 * Copies the types, the kinds and a year's movements row for row into this machine's work tables,
 * then turns the copy into the account of one kind. copySnapshot locks the sources and runs
 * copyRows over the three pairs in one transaction. buildAccount calls it once the pointed kind is
 * known to have movements, then places the work cursors and numbers the copied movements in a
 * second transaction. The kind is handed over by position: the working set's typd1 and typd11 must
 * stand on it before buildAccount runs, which buildHubAccount sees to by seeking.
 */
#include "catalogue/snapshot.h"

#include "catalogue/accountrule.h"
#include "catalogue/codes.h"
#include "catalogue/locks.h"
#include "catalogue/messages.h"
#include "catalogue/prices.h"
#include "catalogue/tablecursor.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "data/tpd11tmp.h"
#include "data/tpd12tmp.h"
#include "data/tpd1tmp.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"

#include <optional>
#include <vector>

namespace mrv::catalogue {

namespace {

// One source table copied into its work table, field by field.
struct Copy {
    db::Table& from;
    db::Table& to;
    QStringList fields;     // copied as they stand
    bool movements = false; // and del " " on every copied row, day1_t from day1, del "*" beyond them
};

// Rows to overwrite, written in batches: a write makes the work table's cursor read ahead again,
// once per batch rather than once per row.
constexpr size_t kWriteBatch = 512;

// Walks source and work table together by record number, so row k meets row k. Up to the work
// table's old count a row is written only where it differs; beyond it rows are appended. With 5
// work rows and 7 source rows, 1 to 5 are compared and 6 and 7 appended; with 3 source rows, 4 and
// 5 are deleted at the end. An empty source leaves last at 0, so all work rows are deleted.
void copyRows(const Copy& c) {
    const db::TableDef& from = c.from.def();
    const db::TableDef& to = c.to.def();
    std::vector<int> source, target;
    for (const QString& f : c.fields) {
        source.push_back(from.fieldIndex(f));
        target.push_back(to.fieldIndex(f));
    }
    const int day1 = from.fieldIndex(QStringLiteral("day1"));
    const int del = to.fieldIndex(QStringLiteral("del"));
    const int day1t = to.fieldIndex(QStringLiteral("day1_t"));
    const db::Assignments spare =
        c.movements ? db::Assignments{{QStringLiteral("del"), QStringLiteral("*")}} : db::Assignments{};
    const db::Value liveMark(QStringLiteral(" "));

    // The work table is read alongside the source: a row that already holds what the source row
    // gives (an unchanged movement, the usual case between two builds) is not written again.
    const qint64 held = c.to.reccount();
    db::Cursor work = cursorOn(c.to);
    // Deleted rows are read on both sides: their marks are compared too, and a skipped row would
    // break the pairing by number.
    work.setShowDeleted(true);
    QStringList compared = c.fields;
    if (c.movements) compared << QStringLiteral("del") << QStringLiteral("day1_t");
    work.setFields(compared);
    bool workRow = work.top();

    struct Pending {
        qint64 recno;
        db::Assignments values;
        std::optional<bool> mark; // the deleted mark to set, when it changes
    };
    std::vector<Pending> pending;
    auto flush = [&] {
        for (const Pending& p : pending)
            c.to.write(p.recno, p.values, p.mark);
        pending.clear();
        // The writes dropped what the cursor had read ahead: on from its row.
        if (workRow) workRow = work.go(work.recno());
    };

    db::Cursor src = cursorOn(c.from);
    src.setShowDeleted(true);
    QStringList read = c.fields;
    // day1_t is worked out from day1, so day1 is read even when it is not among the copied fields.
    if (c.movements && !read.contains(QStringLiteral("day1"))) read << QStringLiteral("day1");
    src.setFields(read);
    qint64 rows = held, last = 0;
    for (bool ok = src.top(); ok; ok = src.next()) {
        const qint64 k = src.recno();
        last = k;
        db::Assignments row;
        row.reserve(c.fields.size() + 2);
        for (size_t i = 0; i < source.size(); ++i)
            row.emplace_back(c.fields[qsizetype(i)], src.value(source[i]));
        if (c.movements) {
            row.emplace_back(QStringLiteral("del"), liveMark);
            row.emplace_back(QStringLiteral("day1_t"), db::Value(datetoct(src.value(day1).toDate())));
        }
        if (k > held) {
            // Overwrites still waiting go out before the first append; from here on the work
            // cursor is no longer needed.
            if (!pending.empty()) flush();
            // Record numbers run without gaps; should one ever be missing, its work row stays deleted.
            while (rows < k - 1) {
                rows = c.to.append(spare);
                c.to.setDeleted(rows, true);
            }
            rows = c.to.append(row);
            if (src.deleted()) c.to.setDeleted(rows, true);
            continue;
        }
        while (workRow && work.recno() < k)
            workRow = work.next();
        bool same = workRow && work.recno() == k;
        const bool wasDeleted = same && work.deleted();
        for (size_t i = 0; same && i < target.size(); ++i)
            same = work.value(target[i]) == row[i].second;
        // day1_t was put into the row last, which is why the last element is compared with it.
        if (same && c.movements)
            same = work.value(del) == liveMark && work.value(day1t) == row[row.size() - 1].second;
        if (same && wasDeleted == src.deleted()) continue;
        // Equal values under another mark write the mark alone, and other values under the same
        // mark the values alone. A row that differs in both, or that the work cursor did not find,
        // gets both.
        Pending p{k, same ? db::Assignments{} : std::move(row), std::nullopt};
        if (!workRow || work.recno() != k || wasDeleted != src.deleted()) p.mark = src.deleted();
        pending.push_back(std::move(p));
        if (pending.size() >= kWriteBatch) flush();
    }
    if (!pending.empty()) flush();
    // The work rows beyond the source's are deleted (and free rows in the movements' copy).
    if (rows > last) {
        const db::Filter beyond = db::Filter::recnoIn(last + 1, rows);
        if (c.movements) c.to.updateWhere(spare, beyond, true);
        c.to.deleteWhere(beyond);
    }
}

QStringList allFields(const db::TableDef& def) {
    QStringList out;
    for (const auto& f : def.fields())
        out << f.name;
    return out;
}

// Only the level and quantity columns of year yy are copied. The other years' columns of tpd11tmp
// are not brought up to date, so a reader of the copy must use the same yy.
QStringList kindFields(int yy) {
    return {QStringLiteral("get"),
            QStringLiteral("bar"),
            QStringLiteral("typepd1"),
            QStringLiteral("chanit"),
            QStringLiteral("n_chanit"),
            QStringLiteral("size"),
            QStringLiteral("unit"),
            QStringLiteral("place"),
            QStringLiteral("code"),
            yearField(QStringLiteral("n_high"), yy),
            yearField(QStringLiteral("n_low"), yy),
            yearField(QStringLiteral("konglear"), yy)};
}

// The row numbers count for the hub alone. Catalogue leaves the switch for the whole-table set at
// the end.
std::vector<db::Database::LockRequest> locksOf(SnapshotCaller caller, db::Table& types, db::Table& kinds,
                                               db::Table& movements, SnapshotRows rows) {
    switch (caller) {
    case SnapshotCaller::Catalogue:
        break;
    case SnapshotCaller::Hub:
        return {wholeTable(movements), record(kinds, rows.kind), record(types, rows.type)};
    case SnapshotCaller::HighLow:
        return {wholeTable(movements), record(kinds, 1), record(types, 1)};
    }
    return {wholeTable(movements), wholeTable(kinds), wholeTable(types)};
}

db::Cursor& work(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

} // namespace

bool copySnapshot(db::Database& db, int yy, SnapshotCaller caller, SnapshotRows rows) {
    // Every table first: a table's first lookup inside the transaction would read its file there.
    auto types = db.table(data::typd1());
    auto kinds = db.table(data::typd11());
    auto movements = db.table(data::typd12(), yy);
    auto types2 = db.table(data::tpd1tmp());
    auto kinds2 = db.table(data::tpd11tmp());
    auto movements2 = db.table(data::tpd12tmp());
    // The default 0 of SnapshotRows stands for no row, and the hub would then have nothing to
    // lock.
    if (caller == SnapshotCaller::Hub && (rows.type < 1 || rows.kind < 1))
        throw std::logic_error("the hub's snapshot without its type and kind rows");

    LockSet locks(db, locksOf(caller, *types, *kinds, *movements, rows));
    if (!locks) return false;
    // Declared after the locks, the transaction also ends before them when a copy throws.
    auto tx = db.transaction();
    copyRows({*types, *types2, allFields(types->def())});
    copyRows({*kinds, *kinds2, kindFields(yy)});
    QStringList moved = allFields(movements->def());
    // copyRows adds these two fields itself for movements; left in the list they would be assigned
    // twice in one row.
    moved.removeAll(QStringLiteral("del"));
    moved.removeAll(QStringLiteral("day1_t"));
    copyRows({*movements, *movements2, moved, true});
    tx.commit();
    return true;
}

AccountBuild buildAccount(SnapshotCaller caller) {
    Session& s = session();
    db::Database& db = *s.database();
    const int yy = s.y_sele.toInt();
    db::Cursor& types = work("typd1");
    db::Cursor& kinds = work("typd11");
    if (types.eof() || kinds.eof()) return AccountBuild::NoMovements;
    const KindKey key{types.text(QStringLiteral("idno")), kinds.text(QStringLiteral("chanit"))};
    {
        // A private cursor looks for a first movement, so the working set's typd12 does not move.
        db::Cursor any(db.table(data::typd12(), yy));
        any.setFilter(kindFilter(key));
        if (!any.top()) return AccountBuild::NoMovements;
    }
    if (!copySnapshot(db, yy, caller, {types.recno(), kinds.recno()})) return AccountBuild::NotLocked;

    db::Cursor& types2 = work("tpd1tmp");
    db::Cursor& kinds2 = work("tpd11tmp");
    db::Cursor& movements2 = work("tpd12tmp");
    // The copies keep the sources' record numbers, so the source's number finds the same row here.
    // An old filter is cleared first because it might not include that row.
    for (auto [c, tag, recno] :
         {std::tuple{&types2, "typd1nd1", types.recno()}, std::tuple{&kinds2, "typd11nd1", kinds.recno()}}) {
        c->revert();
        c->setFilter({});
        c->setOrder(QString::fromLatin1(tag));
        c->go(recno);
    }
    s.dta(35) = types2.text(QStringLiteral("idno"));
    s.dta(36) = kinds2.text(QStringLiteral("chanit"));
    const KindKey copied{s.dta(35).toText(), s.dta(36).toText()};
    {
        // The locks on the sources are gone by now: the numbering writes to the copy alone,
        // starting from the brought-forward quantity just copied.
        auto tx = db.transaction();
        numberKind(movements2.table(), copied, kinds2.number(yearField(QStringLiteral("konglear"), yy)),
                   MovementOrder::Date);
        tx.commit();
    }
    movements2.revert();
    movements2.setFilter(kindFilter(copied));
    movements2.setOrder(QStringLiteral("typd12nd1"));
    // The move comes last, because which row is first depends on the filter and the order.
    movements2.top();
    return AccountBuild::Built;
}

Message hubNoMovements() {
    return {QStringLiteral("ประเภท/ชนิด ที่เลือก ยังไม่มีรายการรับ-รายการจ่าย"), QStringLiteral("ยังไม่การรับ/จ่าย"),
            Icon::Stop, Buttons::Ok, 1};
}

namespace {

// NotLocked gives neither an account nor a message, so the caller can tell it from a refusal only
// by the missing text.
OpenedAccount opened(AccountBuild b, const Message& withoutMovements) {
    switch (b) {
    case AccountBuild::Built:
        return {true, std::nullopt};
    case AccountBuild::NoMovements:
        return {false, withoutMovements};
    case AccountBuild::NotLocked:
        break;
    }
    return {};
}

} // namespace

OpenedAccount buildCatalogueAccount(Browser& browser) {
    if (std::optional<Message> refused = browser.prepareAccount()) return {false, refused};
    return opened(buildAccount(SnapshotCaller::Catalogue), noMovements());
}

OpenedAccount buildHubAccount(const QString& codeown) {
    if (codeown.trimmed().isEmpty()) return {};
    const std::optional<TransferCode> code = splitTransferCode(codeown);
    if (!code) return {};
    if (code->reg == Register::Durable) return {false, durableAccountDiscontinued()};
    db::Cursor& types = work("typd1");
    db::Cursor& kinds = work("typd11");
    types.revert();
    kinds.revert();
    types.setOrder(QStringLiteral("typd1nd1"));
    kinds.setOrder(QStringLiteral("typd11nd1"));
    // The kind is sought only when its type was found. A miss skips the build and is reported like
    // a kind without movements, though the cursors have left their old rows by then.
    const bool found = types.seek({code->type}) && kinds.seek({code->type, code->kind});
    return opened(found ? buildAccount(SnapshotCaller::Hub) : AccountBuild::NoMovements, hubNoMovements());
}

} // namespace mrv::catalogue
