#pragma once
// The slices of the packed text fields of master1: each document text that lives inside a wider
// field, named once with its field, start (counted from 1), width and kind. Document forms and report
// layouts reach a slice only by its name here, never by a position of their own.
//
// Kinds: text, padded with blanks or cut; amounts right-aligned with 2 decimals and no thousands
// commas in 14 (or 17) characters; dates as dd/mm/yy of the Christian year, read back as 20yy; dates
// written out in Thai ("4 กุมภาพันธ์ 2567") in 21. A slice of blanks is not yet written.
#include "db/decimal.h"
#include "db/value.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace mrv::cases {

enum class SliceKind { Text, Amount14, Amount17, Date8, ThaiDate21, Free };

struct Slice {
    QString name; // empty for a free stretch
    QString field;
    int start = 1; // counted from 1
    int width = 0;
    SliceKind kind = SliceKind::Text;
};

// Every slice and free stretch, field by field in record order, each field's pieces by position.
const std::vector<Slice>& sliceMap();
// The named slice; nullptr when no slice has that name.
const Slice* findSlice(const QString& name);
// The named slice; std::logic_error for an unknown name (a programming fault).
const Slice& slice(const QString& name);
// The fields the map divides, in record order.
const QStringList& packedFields();

// --- texts of the kinds
QString shortDateText(const QDate& d);  // "04/02/24"; blanks for the empty date
QDate parseShortDate(const QString& s); // "04/02/24" is 4 February 2024; blank or malformed: empty date
QDate parseThaiDate(const QString& s);
// The amount right-aligned with 2 decimals in `width` characters; nothing when it does not fit.
std::optional<QString> amountText(const Decimal& amount, int width);
// Dates that the two-digit year can carry.
bool fitsShortDate(const QDate& d);

// --- reading
// The slice's characters out of the whole field text (padded when the text is short).
QString sliceText(const Slice& s, const QString& fieldText);
// The slice as a value of its kind: text; an amount (blank text when not written or not a number);
// a date (the empty date when not written or not a date); a Thai date as text.
db::Value sliceValue(const Slice& s, const QString& fieldText);

// --- writing
// What a form writes into a slice: text for text and Thai-date slices (a Thai-date slice also takes a
// date), a number for amounts, a date for dates; an empty text writes blanks into any slice.
using SliceInput = std::variant<QString, Decimal, QDate>;

enum class SliceProblem { None, AmountTooLarge, DateOutOfRange };
// The exact `width` characters the slice will hold; a problem when the value cannot be written.
// A value of a kind the slice does not take is a programming fault (std::logic_error).
QString formatSlice(const Slice& s, const SliceInput& value, SliceProblem* problem);

// The whole field rebuilt from the text it holds: every character outside the given slices kept,
// each given slice replaced by its formatted text (already of the slice's width). All slices must
// belong to the field.
QString rebuildField(const QString& field, const QString& storedText,
                     const std::vector<std::pair<const Slice*, QString>>& parts);

} // namespace mrv::cases
