#pragma once
// The data versions a backup may carry, and the layouts of the year tables that earlier versions
// (4.00 to 4.03) lay out otherwise than 4.04, as far as the upgrade reads them: fields since dropped
// or moved into the packed texts are there, fields added since are not.
#include "db/schema.h"

#include <QString>

#include <optional>

namespace mrv::maintenance {

enum class DataVersion { V400, V401, V402, V403, V404 };
// 4.00 .. 4.04 from the version a backup's open_pd holds; nothing for any other.
std::optional<DataVersion> dataVersionOf(const QString& version);
QString versionText(DataVersion v); // "4.02"

// The table of the year folder in the layout of version v: the program's own definition where v
// lays it out as 4.04 does.
const db::TableDef& yearTableIn(const db::TableDef& table, DataVersion v);

// The number fields of the old numbering, each with its year field: (number, year, width of the
// text the pair becomes).
struct NumberPair {
    const char* number;
    const char* year;
    int width;
};
// The six numbers of cr19 [101,150], in their order there.
const std::vector<NumberPair>& documentNumberPairs();
// The consideration and approval report number, cr16 [231,24].
const NumberPair& approvalNumberPair();
// The request memo's number of 4.00, nonote.
const NumberPair& requestNumberPair();

} // namespace mrv::maintenance
