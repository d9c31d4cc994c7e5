#pragma once
// The straight-line depreciation of one asset, month by month, with a schedule line for each fiscal
// year it is used. One rule for every caller: the posting of a receipt, the hand-made asset entry and
// the calculator (which only shows the lines). Pure: no table is read or written here.
//
// The rule keeps one baht on the books: the last line holds accumulated V - 1.00 and net 1.00, so
// accumulated + net = V on every line (an asset worth less than one baht keeps what it is worth).
#include "db/decimal.h"
#include "db/table.h"

#include <QDate>
#include <QString>

#include <vector>

namespace mrv::posting {

// A typed life: the number its two characters begin with (leading blanks skipped, 0 when none);
// 2..25 right-aligned in two characters, anything else " 0" (not depreciated).
QString normalisedLife(const QString& typed);

// Months of depreciation in the registration's own fiscal year, 0..12: a date from the 1st to the
// 15th counts its month, from the 16th on depreciation starts with the next month.
int firstYearMonths(const QDate& registered);

struct ScheduleLine {
    int order = 0;
    QDate day1;
    QString day1_t; // day1 as dd/mm/yyyy of the Buddhist era
    QString raykan;
    Decimal accumulated; // s_sub, two decimals
    Decimal net;         // sut_sub, two decimals
};

// Where the last line stands: at the end of its fiscal year (the posting, the calculator) or, for a
// hand-made asset, on the registration date moved on by the life, worded "<L> ปี - เดือน".
enum class LastLine { FiscalYearEnd, Anniversary };

struct Depreciation {
    bool gan = false;     // depreciated, with a schedule
    QString y_use;        // the life as given, or two blanks
    Decimal p_sub, y_sub; // 100 / L and V / L; 0 when not depreciated
    Decimal s_sub;        // 0 at registration
    Decimal sut_sub;      // V at registration
    std::vector<ScheduleLine> lines;
};

// The schedule of an asset of value V (two decimals) with the life text `life` (" 0" or blank: not
// depreciated), registered on `registered` within fiscal year yy (60..99), of durable type
// `typeCode` ("00001" land is never depreciated). A life of 1 is computed as given (callers that
// normalise lives never pass it).
Depreciation depreciate(const Decimal& value, const QString& life, const QDate& registered, int yy,
                        const QString& typeCode, LastLine last = LastLine::FiscalYearEnd);

// The asset row's depreciation fields (gan, y_use, p_sub, y_sub, s_sub, sut_sub, notesub).
db::Assignments assetFields(const Depreciation& d);
// A schedule line as a lisub entry of the asset `link` (del is the taker's; the note stays the free
// or new row's blank).
db::Assignments scheduleEntry(const QString& link, const ScheduleLine& line);

} // namespace mrv::posting
