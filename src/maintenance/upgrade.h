#pragma once
// The upgrade of a backup of data version 4.00 to 4.03 into 4.04, one year folder at a time: the year
// tables of the backup read in their old layouts and written, converted, into a year folder that
// already has the 4.04 layout. Rows keep their record numbers and deleted marks, so case ids, person
// and officer numbers and department links stay valid.
#include "db/filereader.h"
#include "db/table.h"
#include "maintenance/layouts.h"

#include <QDate>
#include <QString>

namespace mrv::db {
class Database;
class Table;
} // namespace mrv::db

namespace mrv::maintenance {

// A number with its year as one text of `width`: blank when the number is blank in its first six
// characters (whatever the year), else the number and the year, each trimmed, joined by "/" and
// padded, or cut so that the slices after it keep their places.
QString numberPairText(const QString& number, const QString& year, int width);
// The summary date a converted case gets: the start date when it lies within the year, else the
// year's first day.
QDate summaryDate(const QDate& start, const QDate& first, const QDate& last);

// The year tables, by version: converted by the upgrade, or taken over unchanged.
std::vector<const db::TableDef*> convertedTables(DataVersion v);
std::vector<const db::TableDef*> unchangedTables(DataVersion v);
// The layouts a backup year folder of version v must hold for the restore to read it.
std::vector<const db::TableDef*> backupYearLayouts(DataVersion v);

// Every row of `from` (read in the layout `layout`) put into the emptied `to`, field by field by name,
// then `convert` given the row and its assignments; a row marked deleted stays marked deleted.
using RowConversion = std::function<void(const db::FileReader::Row& row, db::Assignments& into)>;
void carryRows(const db::FileReader& from, const db::TableDef& layout, db::Table& to,
               const RowConversion& convert = {});

// One year of a backup of version v (4.00 .. 4.03): the year folder yy attached in `db` (exclusive,
// the 4.04 layout) receives the backup year file's tables, unchanged or converted. Runs in the
// caller's transaction.
void upgradeYear(db::Database& db, int yy, const db::FileReader& backupYear, DataVersion v);

} // namespace mrv::maintenance
