/*
 * Adds, deletes, re-codes and issues the lines of a case. An operation begins a ReceiptWrite,
 * changes rows of master2 and ends in finish; a return before that leaves the line writes
 * uncommitted. Where amounts or counters can change, finish gets a derive function that sums the
 * lines after they were written. The form's pointer moves only after a finished write, so a
 * refused one leaves it to the caller.
 */
#include "receipt/storage.h"

#include "receipt/write.h"

#include "cases/totals.h"

#include "db/cursor.h"

#include <algorithm>
#include <limits>

namespace mrv::receipt {

namespace {

constexpr qint64 kLastRecno = std::numeric_limits<qint64>::max();

// The case's lines stored after `recno`, in record order.
db::Filter linesAfter(qint64 idno, qint64 recno) {
    return caseFilter(idno) && db::Filter::recnoIn(recno + 1, kLastRecno);
}

// The record of the case's first or last line; 0 when it has none.
qint64 endLine(const std::shared_ptr<db::Table>& master2, qint64 idno, bool last) {
    db::Cursor c(master2);
    c.setFilter(caseFilter(idno));
    return (last ? c.bottom() : c.top()) ? c.recno() : 0;
}

// Points the form's lines at a record (0: past the last line).
void pointAt(db::Cursor& master2, qint64 recno) {
    master2.revert();
    master2.go(recno);
}

// The first free row of the year in record order, taken for case `idno`; else a new row.
qint64 takeRow(const std::shared_ptr<db::Table>& master2, qint64 idno) {
    db::Cursor free(master2);
    // The rows deleteline gives up carry the deleted flag, so the search for a free row has to
    // show deleted records too. The row found is made live again before it is blanked for the
    // case.
    free.setShowDeleted(true);
    free.setFilter(db::Filter::eq(QStringLiteral("del"), QStringLiteral("*")));
    if (!free.top()) return master2->append(blankLineValues(idno));
    const qint64 row = free.recno();
    master2->setDeleted(row, false);
    blankline(*master2, row, idno);
    return row;
}

db::Assignments zeroMoney() {
    LineMoney none;
    db::Assignments a = none.assignments();
    // Quantity and useful life are left out because both callers set their own: insertline the
    // line's values, changeCode a quantity of 0 and the new code's life. Kept here, each field
    // would stand twice in the list that is written.
    a.erase(std::remove_if(a.begin(), a.end(),
                           [](const auto& f) { return f.first == u"unit" || f.first == u"y_sub"; }),
            a.end());
    return a;
}

} // namespace

void blankline(db::Table& master2, qint64 recno, qint64 idno) {
    master2.write(recno, blankLineValues(idno));
}

Result insertline(Receipt& r, const NewLine& line) {
    ReceiptWrite w(r, LineLock::Table);
    if (std::optional<Result> refused = w.begin(true)) return *refused;
    const std::shared_ptr<db::Table>& m2 = w.linesPtr();
    const qint64 idno = w.stored().idno();
    const qint64 row = takeRow(m2, idno);

    // Each later line of the case moves into the row before it, row to row inside the file; the last
    // row takes the new line. Moving lines does not change the case's amounts, and the new line has none.
    qint64 target = row;
    // With row 4 taken and the case's later lines in rows 7 and 9, row 7 is copied to 4, row 9 to
    // 7, and the new line goes into 9. Going in record order, a row is overwritten only after its
    // content has moved on. Without later lines the new line stays in row 4.
    for (const qint64 recno : m2->recnos(linesAfter(idno, row))) {
        m2->copyFields(recno, target, contentFields());
        target = recno;
    }
    // With order 5 and orderline 7 stored, a numbered line gets number 6 and the counters become 6
    // and 8. An unnumbered line gets 0, and the counters become 5 and 8.
    db::Assignments fresh = {{QStringLiteral("idno"), idno},
                             {QStringLiteral("codeown"), line.codeown},
                             {QStringLiteral("order"), line.numbered ? w.stored().order() + 1 : 0},
                             {QStringLiteral("raykan"), line.raykan},
                             {QStringLiteral("unit"), line.unit},
                             {QStringLiteral("nameunit"), line.nameunit},
                             {QStringLiteral("note"), QString(kNoteWidth, u' ')},
                             {QStringLiteral("y_sub"), line.y_sub}};
    const db::Assignments money = zeroMoney();
    fresh.insert(fresh.end(), money.begin(), money.end());
    m2->write(target, fresh);

    cases::CaseWrite cw;
    cw.derive = [&](const cases::CaseRow& stored) {
        db::Assignments a = totalsOf(m2, stored, Totals::All);
        a.emplace_back(QStringLiteral("order"), stored.order() + (line.numbered ? 1 : 0));
        a.emplace_back(QStringLiteral("orderline"), stored.orderline() + 1);
        return a;
    };
    Result res = w.finish(cw);
    if (res.done()) pointAt(r.master2, target);
    return res;
}

Result deleteline(Receipt& r) {
    if (r.master2.eof()) return {Outcome::NoLine, {}};
    ReceiptWrite w(r, LineLock::Table);
    if (std::optional<Result> refused = w.begin(true)) return *refused;
    // A line deleted and another added elsewhere leave the fingerprint as it was: the line at the
    // pointer may be another one now.
    if (!pointedLineUnchanged(r)) return {Outcome::LineChanged, notices::kLineChanged};
    const std::optional<ReceiptLine> line = pointedLine(r);
    if (!line) return {Outcome::NoLine, {}};
    const std::shared_ptr<db::Table>& m2 = w.linesPtr();
    const qint64 idno = w.stored().idno();
    // The row is freed before the renumbering and the totals below, since both read the case's
    // lines as they stand in the table.
    m2->write(line->recno, freeRowValues());
    m2->setDeleted(line->recno, true);

    const bool renumber = !line->explanation();
    if (renumber) {
        int n = 0;
        for (const ReceiptLine& l : caseLines(m2, idno)) {
            if (l.explanation()) continue;
            if (l.order != ++n) m2->write(l.recno, {{QStringLiteral("order"), n}});
        }
    }
    cases::CaseWrite cw;
    cw.derive = [&](const cases::CaseRow& stored) {
        db::Assignments a = totalsOf(m2, stored, Totals::All);
        a.emplace_back(QStringLiteral("orderline"), stored.orderline() - 1);
        if (renumber) a.emplace_back(QStringLiteral("order"), stored.order() - 1);
        return a;
    };
    Result res = w.finish(cw);
    if (!res.done()) return res;
    db::Cursor next(m2);
    next.setFilter(linesAfter(idno, line->recno));
    // Lines keep their rows on a delete, so the next line is the first one stored after the freed
    // row. When the case has no lines left, endLine gives 0 and the pointer goes past the end.
    pointAt(r.master2, next.top() ? next.recno() : endLine(m2, idno, true));
    return res;
}

Result setunitout(Receipt& r) {
    ReceiptWrite w(r, LineLock::Table);
    if (std::optional<Result> refused = w.begin(true)) return *refused;
    const qint64 idno = w.stored().idno();
    for (const ReceiptLine& l : caseLines(w.linesPtr(), idno)) {
        // The empty check must come before at(0), which needs at least one character. A code
        // starting with a blank counts as none, so such a line gets an issue quantity of 0, while
        // a coded, numbered line of 12 units gets 12.
        const bool issues = !l.explanation() && !l.codeown.isEmpty() && l.codeown.at(0) != u' ';
        const Decimal out = issues ? l.money.unit : Decimal();
        if (out != l.unitout) w.lines().write(l.recno, {{QStringLiteral("unitout"), out}});
    }
    // Issue quantities enter neither the totals nor the counters, so this commits the lines
    // without writing the case row.
    Result res = w.finish();
    if (res.done()) pointAt(r.master2, endLine(w.linesPtr(), idno, false));
    return res;
}

Result changeCode(Receipt& r, const CodeChange& change, bool wholeTable) {
    if (r.master2.eof()) return {Outcome::NoLine, {}};
    ReceiptWrite w(r, wholeTable ? LineLock::Table : LineLock::Row);
    if (std::optional<Result> refused = w.begin(true)) return *refused;
    if (!pointedLineUnchanged(r)) return {Outcome::LineChanged, notices::kLineChanged};
    const std::optional<ReceiptLine> line = pointedLine(r);
    if (!line) return {Outcome::NoLine, {}};
    if (!line->coded()) return {Outcome::NoLine, notices::kNoTransferCode};
    // The number is not among these fields, which is how the line keeps it. The totals are still
    // recomputed below, because the line's old amounts drop out of the sums.
    db::Assignments a = {{QStringLiteral("codeown"), change.codeown},
                         {QStringLiteral("raykan"), change.raykan},
                         {QStringLiteral("nameunit"), change.nameunit},
                         {QStringLiteral("y_sub"), change.y_sub},
                         {QStringLiteral("unit"), 0},
                         {QStringLiteral("note"), QString(kNoteWidth, u' ')}};
    const db::Assignments money = zeroMoney();
    a.insert(a.end(), money.begin(), money.end());
    w.lines().write(line->recno, a);
    const std::shared_ptr<db::Table>& m2 = w.linesPtr();
    cases::CaseWrite cw;
    cw.derive = [&](const cases::CaseRow& stored) { return totalsOf(m2, stored, Totals::All); };
    Result res = w.finish(cw);
    if (res.done()) pointAt(r.master2, endLine(m2, w.stored().idno(), true));
    return res;
}

} // namespace mrv::receipt
