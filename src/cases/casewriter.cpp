/*
 * Writes changes into one existing case row. The public writers all end in one routine that holds
 * the row lock from its first check to the final refresh, so what is compared, derived and written
 * belongs to a single state of the row. A refusal returns before the table is touched. Packed
 * fields are assembled before the transaction opens, so one bad slice leaves the plain fields
 * unwritten too.
 */
#include "cases/casewriter.h"

#include "db/cursor.h"
#include "db/database.h"
#include "db/scopedlock.h"

#include <map>

namespace mrv::cases {

namespace {

WriteResult refused(WriteOutcome o, const Notice& n) {
    return {o, n};
}

// The packed fields the write touches, each rebuilt from its stored text.
bool buildPacked(const CaseRow& stored, const std::vector<SliceWrite>& slices, db::Assignments& out,
                 WriteResult& problem) {
    // Grouped by field because each rebuild starts from the stored text: two slices of one field,
    // rebuilt separately, would give two assignments, each lacking the other's change.
    std::map<QString, std::vector<std::pair<const Slice*, QString>>> byField;
    for (const SliceWrite& w : slices) {
        const Slice& s = slice(w.slice);
        SliceProblem p = SliceProblem::None;
        QString text = formatSlice(s, w.value, &p);
        if (p != SliceProblem::None) {
            problem = refused(WriteOutcome::BadValue,
                              p == SliceProblem::DateOutOfRange ? notices::kBadDate : notices::kBadAmount);
            return false;
        }
        byField[s.field].emplace_back(&s, std::move(text));
    }
    for (const auto& [field, parts] : byField)
        out.emplace_back(field, rebuildField(field, stored.value(field).toText(), parts));
    return true;
}

WriteResult write(db::Cursor& master1, const CaseWrite& w, bool editLockApplies) {
    // Declared first, so it is released last, after the refresh at the end. At eof the answer is
    // Gone, whether or not the lock was granted.
    const db::RowLock lock(master1);
    if (master1.eof()) return refused(WriteOutcome::Gone, notices::kCaseGone);
    if (!lock.held()) return refused(WriteOutcome::LockRefused, notices::kLockRefused);
    db::Table& table = master1.table();
    const qint64 recno = master1.recno();
    const std::optional<CaseRow> stored = CaseRow::stored(table, recno);
    if (!stored) return refused(WriteOutcome::Gone, notices::kCaseGone);
    if (editLockApplies && stored->editLocked())
        return refused(WriteOutcome::EditLocked, notices::kEditLocked);
    if (w.fingerprint && storedFingerprint(master1) != *w.fingerprint)
        return refused(WriteOutcome::Changed, notices::kCaseChanged);

    db::Assignments values;
    // Only the form's own fields pass this filter; derived fields are added afterwards unfiltered.
    // Names match without regard to case, so "Place" is dropped like "place".
    for (const auto& fv : w.fields)
        if (!(w.document && stored->posted() && openCaseFields().contains(fv.first, Qt::CaseInsensitive)))
            values.push_back(fv);
    if (w.derive) {
        db::Assignments derived = w.derive(*stored);
        values.insert(values.end(), derived.begin(), derived.end());
    }
    std::vector<SliceWrite> slices = w.slices;
    if (w.deriveSlices) {
        std::vector<SliceWrite> derived = w.deriveSlices(*stored);
        slices.insert(slices.end(), derived.begin(), derived.end());
    }
    WriteResult problem;
    if (!buildPacked(*stored, slices, values, problem)) return problem;
    // With nothing to write, no transaction is opened and the result is still Saved.
    if (!values.empty()) {
        auto tx = table.database().transaction();
        table.write(recno, values);
        tx.commit();
    }
    master1.refresh();
    return {};
}

} // namespace

const QStringList& openCaseFields() {
    static const QStringList fields = {QStringLiteral("idplace"), QStringLiteral("place"),
                                       QStringLiteral("idn_berg"), QStringLiteral("nameberg"),
                                       QStringLiteral("pointer")};
    return fields;
}

WriteResult writeCase(db::Cursor& master1, const CaseWrite& w) {
    return write(master1, w, true);
}

WriteResult storeTotals(db::Cursor& master1, const std::shared_ptr<db::Table>& master2,
                        std::optional<QString> fingerprint) {
    CaseWrite w;
    w.fingerprint = std::move(fingerprint);
    // The reference to master2 stays valid because the function runs inside writeCase, before
    // storeTotals returns.
    w.derive = [&master2](const CaseRow& stored) {
        return computeTotals(caseLines(master2, stored.idno()), stored.pasee()).assignments();
    };
    return writeCase(master1, w);
}

WriteResult setEditLock(db::Cursor& master1, bool locked) {
    CaseWrite w;
    // The stored flag is inverted: locking writes false, unlocking writes true.
    w.fields = {{QStringLiteral("edit_log"), !locked}};
    // With true here, a locked case would refuse its own unlocking.
    return write(master1, w, false);
}

} // namespace mrv::cases
