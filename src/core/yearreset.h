#pragma once
// The reset of one year folder, step by step, and the reset of this machine's scratch tables: the
// first-install seeding and the restarts of one or of every year each run these steps in their own
// order. The caller holds the data folder and the year folder for exclusive use, and runs a year's
// steps inside one transaction, so that a stop leaves the year either as it was or reset; every step
// sees the rows marked deleted.
#include "db/value.h"

#include <QString>

#include <vector>

namespace mrv::db {
class Database;
class Table;
} // namespace mrv::db

namespace mrv::yearreset {

// The year's settings row initialised for year yy.
void settings(db::Database& db, int yy);
// The personnel emptied and given the six seed persons, named as the settings row names its default
// signers (so it follows settings()).
void seedPersonnel(db::Database& db, int yy, const QString& school);
// The departments' ids (kgroup.recno_id) in stored order, rows marked deleted counted.
std::vector<db::Value> departmentIds(db::Database& db);
// group row n follows kgroup row n; the first row is department 1. Surplus rows stay as they are.
void realignGroup(db::Database& db, int yy, const std::vector<db::Value>& departmentIds);
// The cases, the year's columns of the catalogue, the consumables account, the durable units, the
// assets and the slips: empty, the account and the units with their placeholder row.
void emptyWork(db::Database& db, int yy);
// The allocation tables with their one row "งบกลาง".
void allocationRows(db::Database& db, int yy);
// This machine's scratch copies (tpd1tmp .. tpd32tmp) emptied, each with one blank row marked
// deleted. They lie in the machine's own file: the caller gives them a transaction of their own.
void scratch(db::Database& db);

// Every row marked deleted, the first recalled, then the table packed: only the first row stays.
void cutToFirstRow(db::Table& t);
// Every row marked deleted from row `keep` + 1 on, then the table packed.
void keepFirstRows(db::Table& t, qint64 keep);
// Empty, then one blank row appended and marked deleted; `del` "*" where given.
void emptyToPlaceholder(db::Table& t, bool markFree);

} // namespace mrv::yearreset
