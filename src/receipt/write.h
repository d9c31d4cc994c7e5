#pragma once
// One write of the receipt from its locks to its commit (internal to this folder):
//   ReceiptWrite w(receipt, LineLock::Table);
//   if (auto refused = w.begin(true)) return *refused; // locks, the case re-read, the fingerprint
//   ... write lines through w.lines() ...
//   return w.finish(caseWrite);                         // the case row through writeCase, commit
// Nothing is kept of a write that does not reach finish().
#include "cases/casewriter.h"
#include "db/scopedlock.h"
#include "receipt/lines.h"
#include "receipt/receipt.h"

#include "db/database.h"

#include <optional>

namespace mrv::receipt {

enum class LineLock { None, Row, Table };

// Which of the twelve totals a write recomputes from the lines: sumall, sumtotal, sumktotal.
enum class Totals { All, Actual, Reference };
// The totals fields computed from the case's lines as they now stand.
db::Assignments totalsOf(const std::shared_ptr<db::Table>& master2, const cases::CaseRow& stored,
                         Totals which);

class ReceiptWrite {
public:
    // `lineRecno` is the row locked with LineLock::Row (the pointed line when 0). A write of a line's
    // texts alone leaves the case row unlocked (`lockCase` false) and cannot be guarded.
    ReceiptWrite(Receipt& r, LineLock lines, qint64 lineRecno = 0, bool lockCase = true);

    // Takes the locks, re-reads the case row and, when `guard`, compares its fingerprint; then
    // begins the transaction. The refusal when the write cannot go on.
    std::optional<Result> begin(bool guard);

    const cases::CaseRow& stored() const { return *stored_; }
    db::Table& lines() const { return *lines_; }
    const std::shared_ptr<db::Table>& linesPtr() const { return lines_; }

    // Writes the case row (guarded like begin), commits and retakes the fingerprint.
    Result finish(cases::CaseWrite write);
    // Commits the line writes alone.
    Result finish();

private:
    Result commit();

    Receipt& r_;
    LineLock lineLock_;
    qint64 lineRecno_;
    bool lockCase_;
    bool guard_ = true;
    std::shared_ptr<db::Table> lines_;
    std::optional<db::LockSet> locks_;
    std::optional<db::Transaction> tx_; // after the locks: committed (or rolled back) before they go
    std::optional<cases::CaseRow> stored_;
};

// The pointed line re-read under the locks; nothing when it is no longer a line of the case.
std::optional<ReceiptLine> pointedLine(const Receipt& r);
// The row check of the pointed line, under the write's locks: false (the line shown as stored again)
// when another machine changed it since it was read, a line of its own moved into its row among them.
bool pointedLineUnchanged(Receipt& r);

} // namespace mrv::receipt
