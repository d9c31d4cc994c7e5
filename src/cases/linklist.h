#pragma once
// The link lists behind "Link จากรายงานต่างๆ": the rows of this machine's table da that a list shows.
// Filling a list marks every row deleted and writes and recalls rows 1..n, so the list (a grid over
// da with deleted rows hidden) shows exactly these entries in this order.
#include "db/decimal.h"
#include "db/table.h"

#include <QString>

#include <vector>

namespace mrv::cases {

struct LinkEntry {
    QString name;   // raykan
    Decimal amount; // d_num14_2
    friend bool operator==(const LinkEntry&, const LinkEntry&) = default;
};

// Fills the session's da with the entries (rows are added only when da has fewer than needed) and
// puts the cursor on the first of them.
void fillLinkList(const std::vector<LinkEntry>& entries);

// The same with any columns of da: each row's values (raykan among them), the other columns blank.
void fillLinkRows(const std::vector<db::Assignments>& rows);

} // namespace mrv::cases
