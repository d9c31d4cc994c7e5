/*
 * Carries a receipt write through locks, checks, transaction and commit, and re-reads the pointed
 * line for the operations that need it. begin must have returned nothing before stored() or finish
 * is used, as it fills the case row and opens the transaction. Both forms of finish end in commit,
 * which also brings the form's case row and fingerprint up to date.
 */
#include "receipt/write.h"

#include "cases/totals.h"
#include "core/writechecks.h"
#include "db/cursor.h"

namespace mrv::receipt {

std::shared_ptr<db::Table> Receipt::lines() const {
    db::Table& t = master2.table();
    return t.database().table(t.def(), t.year());
}

qint64 Receipt::idno() const {
    return master1.eof() ? 0 : master1.number(QStringLiteral("idno")).toInt64();
}

db::Assignments totalsOf(const std::shared_ptr<db::Table>& master2, const cases::CaseRow& stored,
                         Totals which) {
    // The lines' amounts summed in the file: the totals depend on the sums alone.
    const std::vector<Decimal> s = master2->sums(
        {QStringLiteral("tsum"), QStringLiteral("tsum7"), QStringLiteral("ktsum"), QStringLiteral("ktsum7")},
        caseFilter(stored.idno()));
    const db::Assignments all =
        cases::computeTotals({{s[0], s[1], s[2], s[3]}}, stored.pasee()).assignments();
    if (which == Totals::All) return all;
    db::Assignments out;
    // Field names starting with k are the reference totals: Reference keeps those, Actual keeps
    // the rest.
    for (const auto& a : all)
        if (a.first.startsWith(u'k') == (which == Totals::Reference)) out.push_back(a);
    return out;
}

ReceiptWrite::ReceiptWrite(Receipt& r, LineLock lines, qint64 lineRecno, bool lockCase)
    : r_(r), lineLock_(lines), lineRecno_(lineRecno), lockCase_(lockCase), lines_(r.lines()) {
    // The row to lock is fixed here, so moving the pointer later does not change it. Past the last
    // line it stays 0, and begin then asks for no line lock.
    if (lineLock_ == LineLock::Row && lineRecno_ == 0 && !r_.master2.eof()) lineRecno_ = r_.master2.recno();
}

std::optional<Result> ReceiptWrite::begin(bool guard) {
    guard_ = guard && lockCase_;
    if (r_.master1.eof()) return Result{Outcome::Refused, cases::notices::kCaseGone};
    db::Table& m1 = r_.master1.table();
    const qint64 caseRow = r_.master1.recno();
    std::vector<db::Database::LockRequest> requests;
    if (lockCase_) requests.push_back({&m1, caseRow});
    if (lineLock_ == LineLock::Table) requests.push_back({lines_.get(), 0});
    if (lineLock_ == LineLock::Row && lineRecno_ > 0) requests.push_back({lines_.get(), lineRecno_});
    locks_.emplace(m1.database(), requests);
    if (!locks_->held()) return Result{Outcome::Refused, cases::notices::kLockRefused};

    // The case is read only once the locks are held, so the checks below judge the row as it
    // stands under them. This copy is not renewed by finish: stored() keeps giving the counters
    // from before the write.
    stored_ = cases::CaseRow::stored(m1, caseRow);
    if (!stored_) return Result{Outcome::Refused, cases::notices::kCaseGone};
    if (guard_ && (cases::storedFingerprint(r_.master1) != r_.fingerprint || stored_->posted()))
        return Result{Outcome::Changed, notices::kCaseChanged};
    if (stored_->editLocked()) return Result{Outcome::Refused, cases::notices::kEditLocked};
    tx_.emplace(m1.database().transaction());
    return std::nullopt;
}

Result ReceiptWrite::finish(cases::CaseWrite write) {
    if (guard_) write.fingerprint = r_.fingerprint;
    // A result other than Saved returns without reaching commit, so the line writes made since
    // begin are not kept either.
    const cases::WriteResult w = cases::writeCase(r_.master1, write);
    switch (w.outcome) {
    case cases::WriteOutcome::Saved:
        break;
    case cases::WriteOutcome::Changed:
        return {Outcome::Changed, notices::kCaseChanged};
    default:
        return {Outcome::Refused, w.notice};
    }
    return commit();
}

Result ReceiptWrite::finish() {
    return commit();
}

Result ReceiptWrite::commit() {
    if (r_.beforeCommit) r_.beforeCommit();
    tx_->commit();
    // The refresh comes before the fingerprint so that it is taken from the row as committed;
    // otherwise the form's next guarded write could take this one for another machine's change. An
    // unguarded write leaves the fingerprint alone.
    r_.master1.refresh();
    if (guard_) r_.fingerprint = cases::fingerprint(r_.master1);
    return {};
}

std::optional<ReceiptLine> pointedLine(const Receipt& r) {
    if (r.master2.eof()) return std::nullopt;
    db::Table& t = r.master2.table();
    const qint64 recno = r.master2.recno();
    const std::vector<db::Value> row = t.readRow(recno);
    if (row.empty() || t.isDeleted(recno)) return std::nullopt;
    ReceiptLine l = lineOf(recno, t.def(), row);
    // A live row is not enough: insertline reuses freed rows for whatever case needs one, so the
    // row's case id is compared as well.
    const db::Value idno = row[size_t(t.def().fieldIndex(QStringLiteral("idno")))];
    const db::Value del = row[size_t(t.def().fieldIndex(QStringLiteral("del")))];
    if (idno.toNumber() != Decimal(r.idno()) || del.toText() == QStringLiteral("*")) return std::nullopt;
    return l;
}

bool pointedLineUnchanged(Receipt& r) {
    if (rowUnchanged(r.master2, rowCheckOf(QStringLiteral("master2")).fields)) return true;
    r.master2.revert();
    r.master2.refresh();
    return false;
}

} // namespace mrv::receipt
