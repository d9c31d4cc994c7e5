#pragma once
// How a field value is stored in SQLite and read back: text right-trimmed and padded again to its
// width, numbers as integers scaled by 10^decimals, dates as ISO text ('' = blank), logicals as 0/1.

#include "db/schema.h"
#include "db/sqlite.h"
#include "db/value.h"

#include <QByteArray>

#include <cstdint>
#include <variant>

namespace mrv::db {

enum class TextOverflow { Cut, Refuse };

using Bound = std::variant<std::int64_t, QByteArray>;

// Characters as the widths count them: code points (each Thai consonant, vowel and tone mark is one).
qsizetype charCount(const QString& s);
QString cutToChars(const QString& s, qsizetype n);
QString padToChars(const QString& s, qsizetype n);
QString rtrimmed(const QString& s);

// A character no stored, printed or exported text keeps: the control characters (a NUL aborts the PDF
// shaper), the 66 noncharacters (U+FDD0..U+FDEF and the last two of every plane: the PDF's text
// refuses them, a workbook's XML U+FFFE and U+FFFF) and lone surrogates. A surrogate passed alone is
// a lone one.
bool isDroppedChar(char32_t u);
// s without those, but for the characters in keep; surrogate pairs stay unless they make a noncharacter.
// Every text that is stored, printed to PDF or written to a workbook goes through it.
QString withoutDropped(const QString& s, QStringView keep = {});
// A memo keeps its tabs and line breaks, a field not even those.
inline constexpr QStringView kMemoKeeps = u"\t\n\r";

// Throws DbError (mismatched kind, a number that does not fit, a text too long under Refuse).
Bound encode(const FieldDef& f, const Value& v, TextOverflow overflow);
// The stored form of a key or filter operand: like encode, but a text is only trimmed, never refused.
Bound encodeOperand(const FieldDef& f, const Value& v);
Value decode(const FieldDef& f, sqlite3_stmt* st, int col);
// The same with a text as stored (without the blanks that pad it to its width).
Value decodeStored(const FieldDef& f, sqlite3_stmt* st, int col);
// A stored value handed to an SQL function the engine defines, decoded as decodeStored() reads it.
Value decodeArgument(const FieldDef& f, sqlite3_value* v);
Value blankValue(const FieldDef& f);
// A stored date (yyyy-MM-dd) of n bytes, and the stored form of a date that is not blank.
QDate isoDate(const char* text, int n);
QByteArray isoText(const QDate& d);
// SQL column type and default of a field.
QString columnSql(const FieldDef& f);

void bindBound(sql::Stmt& st, int index, const Bound& b);

} // namespace mrv::db
