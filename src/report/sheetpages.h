#pragma once
// A list that its form prints one sheet at a time (the budget summaries, the monthly summary, a
// case's item pages and continuation sheets): the stack of sheets a school files is labelled 1..N
// by the pages that print, whichever sheet printed a page and however many pages each sheet takes
// ("หน้า 3/5" for the first page of sheet 2 after a sheet of two pages). To know, every sheet of the
// list is laid out once, never printed, its print buffer kept in memory (core/printbuffer.h:
// BufferInMemory), and the counts are kept while what decides them stays as it was, so that printing
// every sheet one by one lays each out once.
//
//   report::SheetStack stack{"prtemp1", sheets, [](int) { return "rejad105"; }, fillSheet};
//   const std::vector<int> pages = report::sheetPages([&] { return state(); }, stack);
//   dta(19) = report::stackLabel(pages, sheet);   // then sheet `sheet` filled and printed
#include "db/value.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace mrv::db {
class Table;
}

namespace mrv::report {

// What decides the pages of a list's sheets: the form's values that print (its date, heading,
// signers, options, the list's own selection) and the tables the sheets are read from. A table
// stands for its rows as they are: this machine's writes to it and other machines' commits to its
// folder's file both move it. Counts found in one state serve every print in the same state.
class SheetsState {
public:
    SheetsState& operator<<(const QString& value);
    SheetsState& operator<<(const db::Value& value);
    SheetsState& operator<<(qint64 value);
    SheetsState& operator<<(db::Table& table);
    const QByteArray& key() const { return key_; }
    friend bool operator==(const SheetsState&, const SheetsState&) = default;

private:
    QByteArray key_;
};

struct SheetStack {
    QString table;        // the printed table
    bool allRows = false; // its rows from the first (a list of the table), or its current row
    int sheets = 0;
    std::function<QString(int)> layout; // the layout sheet i prints with
    // Makes sheet i ready as its print would (its buffer lines, slots, the printed table's rows), for
    // i = 1, 2, .., sheets in turn, each once: a list read in order may read on from the sheet before.
    std::function<void(int)> makeSheet;
};

// The pages each sheet of the stack takes in the state that `state` answers as the data stand: laid
// out the first time, kept from then on (for the last few lists) while the state stays the same. The
// session's school and year count in every state. The sheets' fills leave their last sheet's slots
// and buffer: the caller makes its own sheet ready after. A list of one sheet is not laid out (its
// label is its own: "1/1").
std::vector<int> sheetPages(const std::function<SheetsState()>& state, const SheetStack& stack);

// What sheet `sheet` hands its layout in place of its "sheet/sheets", so that page(label) and
// pages(label) count every sheet's pages: "3/5" for sheet 2 of sheets taking 2, 2 and 1 pages.
QString stackLabel(const std::vector<int>& pages, int sheet);

// The lists laid out for their counts since the program started (each count of a state not kept
// lays out every sheet of it once).
int stacksLaidOut();

} // namespace mrv::report
