/*
 * Swaps the kind of the pointed master2 line and brings the case totals along. changeLineCode
 * looks the kind up through catalogueKind, locks, checks the line again, writes the fields from
 * rewrittenLine and lets storeTotals compare the fingerprint and store the totals. Only when that
 * succeeds does it commit, renew the fingerprint slot and move master2.
 */
#include "cases/linecode.h"

#include "cases/casewriter.h"
#include "cases/hub.h"
#include "core/session.h"
#include "data/typd11.h"
#include "data/typd31.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/scopedlock.h"

namespace mrv::cases {

namespace {

db::Cursor& cursor(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

LineCodeResult result(LineCodeOutcome o, const std::optional<Notice>& n) {
    return {o, n};
}

} // namespace

std::optional<LineKind> catalogueKind(const KindPick& pick) {
    const bool consumable = pick.registerDigit == u'1';
    if (!consumable && pick.registerDigit != u'3') return std::nullopt;
    // Read from the table itself, in a work area of its own: the catalogue form's pointer stays.
    db::Cursor kinds(session().database()->table(consumable ? data::typd11() : data::typd31()));
    // The order has to be set before the seek, whose two key parts are the type and the kind.
    kinds.setOrder(consumable ? QStringLiteral("typd11nd1") : QStringLiteral("typd31nd1"));
    if (!kinds.seek({pick.typeCode, pick.kindCode})) return std::nullopt;
    const QString type = kinds.text(consumable ? QStringLiteral("typepd1") : QStringLiteral("typepd3"));
    LineKind k;
    // Built from the row found, not from the pick: register 1, type 00002 and kind 0000015 give
    // 1000020000015.
    k.code = QString(pick.registerDigit) + type + kinds.text(QStringLiteral("chanit"));
    k.name = kinds.text(QStringLiteral("n_chanit"));
    k.unit = kinds.text(QStringLiteral("unit"));
    k.life = consumable ? QStringLiteral("  ") : QStringLiteral(" 0");
    return k;
}

// The field unit is a number and is set to zero; the name of the kind's unit goes into nameunit.
db::Assignments rewrittenLine(const LineKind& k, qint64 idno) {
    const Decimal zero;
    db::Assignments a = {{QStringLiteral("idno"), idno},       {QStringLiteral("codeown"), k.code},
                         {QStringLiteral("raykan"), k.name},   {QStringLiteral("unit"), zero},
                         {QStringLiteral("nameunit"), k.unit}, {QStringLiteral("note"), QString(12, u' ')},
                         {QStringLiteral("y_sub"), k.life}};
    for (const char* f : {"pric2y7", "pric2y", "perunit7", "perunit", "tsum7", "tsumvat", "tsum", "ktsum7",
                          "ktsumvat", "ktsum"})
        a.emplace_back(QString::fromLatin1(f), zero);
    return a;
}

LineCodeResult changeLineCode(const KindPick& pick) {
    Session& s = session();
    db::Cursor& master1 = cursor("master1");
    db::Cursor& master2 = cursor("master2");
    const std::optional<LineKind> kind = catalogueKind(pick);
    if (!kind) return result(LineCodeOutcome::NoKind, kNoSuchKind);
    if (master1.eof()) return result(LineCodeOutcome::NoLine, notices::kCaseGone);
    if (master2.eof()) return result(LineCodeOutcome::NoLine, kNoPointedLine);
    const qint64 idno = s.dta.number(slot::kCaseId).toInt64();
    const qint64 line = master2.recno();
    db::Table& lines = master2.table();

    // The case row, then the whole line table; held until the transaction has committed.
    const db::LockSet locks(lines.database(), {{&master1.table(), master1.recno()}, {&lines, 0}});
    if (!locks) return result(LineCodeOutcome::LockRefused, notices::kLockRefused);
    // The cursor's view may be older than the locks, so the line is read again: it may meanwhile
    // be gone, deleted or under another case. The empty test comes first because the idno lookup
    // indexes into the row.
    const std::vector<db::Value> stored = lines.readRow(line);
    const db::TableDef& def = lines.def();
    if (stored.empty() || lines.isDeleted(line) ||
        stored[size_t(def.fieldIndex(QStringLiteral("idno")))].toNumber().toInt64() != idno)
        return result(LineCodeOutcome::NoLine, kNoPointedLine);

    // Declared after the locks, so on an early return the transaction ends before they are
    // released.
    auto tx = lines.database().transaction();
    // The line goes first because the totals are summed from the table as it then stands.
    lines.write(line, rewrittenLine(*kind, idno));
    // The totals from the lines as now written, under the fingerprint the editor took; the case
    // writer compares it inside the case row's lock held here, so a refusal rolls the line back.
    const WriteResult w =
        storeTotals(master1, s.database()->table(def, lines.year()), s.dta.text(slot::kFingerprint));
    switch (w.outcome) {
    case WriteOutcome::Saved:
        break;
    case WriteOutcome::Changed:
        return result(LineCodeOutcome::Changed, kLineCaseChanged);
    case WriteOutcome::EditLocked:
        return result(LineCodeOutcome::EditLocked, w.notice);
    case WriteOutcome::LockRefused:
        return result(LineCodeOutcome::LockRefused, w.notice);
    default:
        return result(LineCodeOutcome::NoLine, w.notice);
    }
    tx.commit();

    // Taken after the commit, so the next comparison starts from the case as this change left it.
    s.dta(slot::kFingerprint) = fingerprint(master1);
    master2.refresh();
    master2.bottom();
    return {};
}

} // namespace mrv::cases
