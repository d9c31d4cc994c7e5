#pragma once
// A summing read over a run of a table's rows in record order: how many there are, where the run
// ends and the sums of numbers each row takes from one of two fields. The readers that page through
// a filtered list use it to find where a page begins and what the pages before it add up to.
#include "db/decimal.h"
#include "db/filter.h"

#include <QString>

#include <vector>

namespace mrv::db {

class Table;

// A number of each row taken from one of two fields: `then` where `when` holds, else `otherwise` (a
// plain field: the same field both ways, as Table::sums asks).
struct ChosenNumber {
    Filter when;
    QString then, otherwise;
};

struct RunSums {
    qint64 rows = 0;
    qint64 lastRecno = 0; // 0: no row
    std::vector<Decimal> sums;
};

// Over the first `rows` live rows of `t` matching `where` in record order (rows < 0: all of them),
// in one statement under the engine's rules (the table's file lock, inside the caller's transaction
// or read), no row decoded.
RunSums runSums(Table& t, const Filter& where, const std::vector<ChosenNumber>& numbers, qint64 rows = -1);

} // namespace mrv::db
