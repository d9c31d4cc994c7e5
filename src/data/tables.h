#pragma once
// Every table of the system, by the folder it lives in.
#include "db/schema.h"

#include <vector>

namespace mrv::data {

using TableList = std::vector<const db::TableDef*>;

// The data folder's all-years tables (open_pd and back_pd included).
const TableList& dataFolderTables();
// The tables of each year folder DATA<yy>.
const TableList& yearFolderTables();
// This machine's tables in its program folder.
const TableList& localTables();
// The machine's work copies of the item tables (tpd1tmp .. tpd32tmp), emptied with a deleted
// placeholder row at installation and at the first-install seeding.
const TableList& localWorkCopies();
const TableList& tablesOf(db::Folder folder);

// The first and last fiscal years the program handles (Buddhist 2560..2599).
constexpr int kFirstYear = 60;
constexpr int kLastYear = 99;

} // namespace mrv::data
