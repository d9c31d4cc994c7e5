// The standard functions of the layouts' expression language.
#include "core/numtext.h"
#include "core/thaitext.h"
#include "report/expression.h"
#include "report/linebreak.h"

#include <QRegularExpression>

namespace mrv::report {

using db::Value;
using Args = std::span<const Value>;

namespace {

// Results longer than this are refused: a layout prints lines, not megabytes.
constexpr int kMaxText = 10000;

// Checks the kind only and hands back a reference, so the text is to be used while the arguments
// are still there. The error names the function as the layout writes it and the kind it was given.
const QString& textArg(const Value& v, const char* function) {
    if (!v.isText())
        throw ExpressionError(
            QStringLiteral("%1: ต้องเป็นข้อความ ไม่ใช่%2").arg(QLatin1String(function), kindName(v)));
    return v.toText();
}

const Decimal& numberArg(const Value& v, const char* function) {
    if (!v.isNumber())
        throw ExpressionError(
            QStringLiteral("%1: ต้องเป็นตัวเลข ไม่ใช่%2").arg(QLatin1String(function), kindName(v)));
    return v.toNumber();
}

// An invalid date still passes if its value is of the date kind, so a caller that reads parts of
// the date tests isValid() itself.
const QDate& dateArg(const Value& v, const char* function) {
    if (!v.isDate())
        throw ExpressionError(
            QStringLiteral("%1: ต้องเป็นวันที่ ไม่ใช่%2").arg(QLatin1String(function), kindName(v)));
    return v.toDate();
}

// The sheet and the sheets of a form's sheet label, its first "p/N" ("2/3", "หน้า 2/3"); 1 of 1 for
// none (no argument, an unset slot, a blank label or one without a count).
std::pair<int, int> sheetOf(Args a, const char* function) {
    // An empty value of another kind counts as no label. A blank text goes on and finds no match
    // below, while a number or date with a value reaches textArg and throws.
    if (a.empty() || (!a[0].isText() && isEmptyValue(a[0]))) return {1, 1};
    // Five digits at most keep toInt() within an int. The pattern is not anchored, so words may
    // stand before or after the count.
    static const QRegularExpression label(QStringLiteral("(\\d{1,5})\\s*/\\s*(\\d{1,5})"));
    const QRegularExpressionMatch m = label.match(textArg(a[0], function));
    const int sheet = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int sheets = m.hasMatch() ? m.captured(2).toInt() : 0;
    // No match leaves both at 0 and ends here too, as do "0/3" and "3/2", so the callers can rely
    // on 1 <= sheet <= sheets.
    if (sheet < 1 || sheets < sheet) return {1, 1};
    return {sheet, sheets};
}

// A negative count or one above kMaxText throws here, which bounds the strings that pad and space
// build from it.
int count(const Value& v, const char* function) {
    return intArg(v, QLatin1String(function), 0, kMaxText);
}

QString trimLeft(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return s.mid(i);
}
QString trimRight(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// SUBSTR with 1-based positions; a start before 1 counts from 1, one past the end gives "".
QString substr(const QString& s, int start, int length) {
    // The places before the text use up part of the length: start -1 with length 4 becomes start 1
    // with length 2, the first two characters.
    if (start < 1) {
        length += start - 1;
        start = 1;
    }
    // Tested after the shift above, which can bring the length to zero or less. A length that runs
    // past the end needs no test, as mid() stops there.
    if (length <= 0 || start > s.size()) return {};
    return s.mid(start - 1, length);
}

// VAL: the number a text begins with (blanks, sign, digits, thousands commas, point); 0 when none.
Decimal val(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    // The slice to parse begins at the sign, after the blanks. A blank between sign and digits
    // ends the scan, so "- 5" gives 0.
    qsizetype start = i;
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+')) ++i;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // QChar::isDigit() is also true for Thai digits; the second test lets only 0 to 9 through,
        // and a Thai digit ends the number.
        if (c.isDigit() && c.unicode() < 128)
            digits = true;
        else if (c == u',' && digits && !point)
            continue;
        else if (c == u'.' && !point)
            point = true;
        else
            break;
    }
    // A text with no digit, such as "", "-" or ".", ends here and is never handed to the parser.
    if (!digits) return Decimal(0);
    Decimal out;
    // Commas passed over in the scan are still in the slice: "1,234.50 baht" gives "1,234.50".
    QString text = s.mid(start, i - start);
    // A point that ends a sentence is taken off: "12." is parsed as "12".
    if (text.endsWith(u'.')) text.chop(1);
    // A slice the parser refuses counts as 0, so bad text never stops a print here.
    return Decimal::tryParse(text, out) ? out : Decimal(0);
}

using DateText = QString (*)(const QDate&);

// The two numbers after each name are the fewest and most arguments. The bodies read the required
// ones without a test, relying on the argument count being checked when the expression is parsed;
// just the optional ones are tested with a.size().
FunctionTable buildStandard() {
    FunctionTable t;

    // ---- texts ----
    t.add(QStringLiteral("substr"), 2, 3, [](EvalContext&, Args a) -> Value {
        const QString& s = textArg(a[0], "substr");
        const int start = intArg(a[1], QStringLiteral("substr"), -kMaxText, kMaxText);
        // Without a third argument the length is kMaxText, which from start 1 or later reaches the
        // end of a text up to that size.
        const int length =
            a.size() > 2 ? intArg(a[2], QStringLiteral("substr"), -kMaxText, kMaxText) : kMaxText;
        return substr(s, start, length);
    });
    t.add(QStringLiteral("cut"), 3, 3, [](EvalContext&, Args a) -> Value {
        const QString& s = textArg(a[0], "cut");
        // Stricter than substr: a start below 1 or a negative length throws. Blanks go after the
        // cut, so cut('ab  cd', 1, 4) gives "ab".
        return substr(s, intArg(a[1], QStringLiteral("cut"), 1, kMaxText),
                      intArg(a[2], QStringLiteral("cut"), 0, kMaxText))
            .trimmed();
    });
    t.add(QStringLiteral("left"), 2, 2,
          [](EvalContext&, Args a) -> Value { return textArg(a[0], "left").left(count(a[1], "left")); });
    t.add(QStringLiteral("right"), 2, 2,
          [](EvalContext&, Args a) -> Value { return textArg(a[0], "right").right(count(a[1], "right")); });
    // Same result as rtrim: leading blanks stay, and alltrim is the one that takes both ends.
    t.add(QStringLiteral("trim"), 1, 1,
          [](EvalContext&, Args a) -> Value { return trimRight(textArg(a[0], "trim")); });
    t.add(QStringLiteral("rtrim"), 1, 1,
          [](EvalContext&, Args a) -> Value { return trimRight(textArg(a[0], "rtrim")); });
    t.add(QStringLiteral("ltrim"), 1, 1,
          [](EvalContext&, Args a) -> Value { return trimLeft(textArg(a[0], "ltrim")); });
    t.add(QStringLiteral("alltrim"), 1, 1,
          [](EvalContext&, Args a) -> Value { return textArg(a[0], "alltrim").trimmed(); });
    // A proper name (a person, a shop, a place) inside a printed text: kept on one line when it fits
    // one, else broken only between its own words. Its marks are for the printed text, not for len().
    t.add(QStringLiteral("whole"), 1, 1,
          [](EvalContext&, Args a) -> Value { return markWhole(textArg(a[0], "whole")); });
    // Counts UTF-16 units, as substr, left and the pads do, so a Thai vowel or tone mark over a
    // letter counts as one more: "ที่" is 3.
    t.add(QStringLiteral("len"), 1, 1,
          [](EvalContext&, Args a) -> Value { return Decimal(qint64(textArg(a[0], "len").size())); });
    t.add(QStringLiteral("upper"), 1, 1,
          [](EvalContext&, Args a) -> Value { return textArg(a[0], "upper").toUpper(); });
    t.add(QStringLiteral("lower"), 1, 1,
          [](EvalContext&, Args a) -> Value { return textArg(a[0], "lower").toLower(); });
    auto pad = [](Args a, bool left, const char* name) -> Value {
        const QString& s = textArg(a[0], name);
        const int n = count(a[1], name);
        QChar fill = u' ';
        if (a.size() > 2) {
            const QString& f = textArg(a[2], name);
            if (f.isEmpty())
                throw ExpressionError(QStringLiteral("%1: ตัวเติมว่างไม่ได้").arg(QLatin1String(name)));
            // Only the first character of the filler is used.
            fill = f.at(0);
        }
        // A text that is too long is cut on the side that would be filled: for '12345' and 3, padl
        // gives "345" and padr "123".
        if (s.size() >= n) return left ? s.right(n) : s.left(n);
        // For '7', 3 and '0', padl gives "007" and padr "700".
        return left ? QString(n - s.size(), fill) + s : s + QString(n - s.size(), fill);
    };
    // The closures hold their own copy of pad, since the table outlives this function.
    t.add(QStringLiteral("padl"), 2, 3, [pad](EvalContext&, Args a) { return pad(a, true, "padl"); });
    t.add(QStringLiteral("padr"), 2, 3, [pad](EvalContext&, Args a) { return pad(a, false, "padr"); });
    t.add(QStringLiteral("space"), 1, 1,
          [](EvalContext&, Args a) -> Value { return QString(count(a[0], "space"), u' '); });
    t.add(QStringLiteral("replicate"), 2, 2, [](EvalContext&, Args a) -> Value {
        const QString& s = textArg(a[0], "replicate");
        const int n = count(a[1], "replicate");
        // Multiplied in 64 bits and checked before the text is built; a result of exactly kMaxText
        // still passes.
        if (qint64(s.size()) * n > kMaxText)
            throw ExpressionError(QStringLiteral("replicate: ผลยาวเกิน %1 ตัวอักษร").arg(kMaxText));
        return s.repeated(n);
    });
    t.add(QStringLiteral("at"), 2, 2, [](EvalContext&, Args a) -> Value {
        const QString& needle = textArg(a[0], "at");
        const QString& hay = textArg(a[1], "at");
        // Positions count from 1, and indexOf's -1 for "not found" becomes 0. An empty needle is
        // set apart because indexOf would find it at the start and give 1.
        return Decimal(needle.isEmpty() ? 0 : qint64(hay.indexOf(needle) + 1));
    });
    t.add(QStringLiteral("empty"), 1, 1, [](EvalContext&, Args a) -> Value { return isEmptyValue(a[0]); });

    // ---- numbers ----
    t.add(QStringLiteral("str"), 1, 3, [](EvalContext&, Args a) -> Value {
        const Decimal& n = numberArg(a[0], "str");
        const int width = a.size() > 1 ? intArg(a[1], QStringLiteral("str"), 1, 40) : 10;
        const int decimals = a.size() > 2 ? intArg(a[2], QStringLiteral("str"), 0, 18) : 0;
        return mrv::str(n, width, decimals);
    });
    t.add(QStringLiteral("val"), 1, 1,
          [](EvalContext&, Args a) -> Value { return val(textArg(a[0], "val")); });
    t.add(QStringLiteral("round"), 2, 2, [](EvalContext&, Args a) -> Value {
        return numberArg(a[0], "round").round(intArg(a[1], QStringLiteral("round"), -12, 18));
    });

    // ---- dates ----
    t.add(QStringLiteral("day"), 1, 1, [](EvalContext&, Args a) -> Value {
        const QDate& d = dateArg(a[0], "day");
        // An invalid date gives 0 instead of an error; month and year do the same.
        return Decimal(d.isValid() ? d.day() : 0);
    });
    t.add(QStringLiteral("month"), 1, 1, [](EvalContext&, Args a) -> Value {
        const QDate& d = dateArg(a[0], "month");
        return Decimal(d.isValid() ? d.month() : 0);
    });
    t.add(QStringLiteral("year"), 1, 1, [](EvalContext&, Args a) -> Value {
        const QDate& d = dateArg(a[0], "year");
        return Decimal(d.isValid() ? d.year() : 0);
    });

    // ---- the print run ----
    t.add(QStringLiteral("dta"), 1, 1,
          [](EvalContext& c, Args a) -> Value { return c.dta(intArg(a[0], QStringLiteral("dta"), 1, 62)); });
    t.add(QStringLiteral("line"), 1, 1, [](EvalContext& c, Args a) -> Value {
        const int n = intArg(a[0], QStringLiteral("line"), 0, 100);
        // The number becomes part of the field's name: line(5) reads prtemp1.ln5.
        std::optional<Value> v = c.field(QStringLiteral("prtemp1"), QStringLiteral("ln%1").arg(n));
        if (!v) throw ExpressionError(QStringLiteral("ไม่พบฟิลด์ prtemp1.ln%1").arg(n));
        return *v;
    });
    t.add(QStringLiteral("mode"), 0, 0, [](EvalContext& c, Args) -> Value { return Decimal(c.printMode()); });
    t.add(QStringLiteral("flag"), 1, 1, [](EvalContext& c, Args a) -> Value {
        return c.flag(intArg(a[0], QStringLiteral("flag"), 1, 1000));
    });
    // With a form's sheet label ("2/3": the sheet 2 of 3 it prints), the pages of this print count on
    // from its sheet, the sheets after it taken at a page each.
    t.add(QStringLiteral("page"), 0, 1,
          [](EvalContext& c, Args a) -> Value { return Decimal(c.page() - 1 + sheetOf(a, "page").first); });
    t.add(QStringLiteral("pages"), 0, 1, [](EvalContext& c, Args a) -> Value {
        // With the label "2/3" and a print of two pages, page gives 2 and then 3, and pages gives
        // 2 - 1 + 3 = 4. Without a label both are the context's own numbers.
        return Decimal(c.pages() - 1 + sheetOf(a, "pages").second);
    });
    t.add(QStringLiteral("lastpage"), 0, 0, [](EvalContext& c, Args) -> Value { return c.lastPage(); });
    t.add(QStringLiteral("total"), 1, 1, [](EvalContext& c, Args a) -> Value {
        // The context gets the name trimmed and in lower case, as group does below, so its totals
        // must be kept under lower-case names.
        return c.total(textArg(a[0], "total").trimmed().toLower());
    });
    t.add(QStringLiteral("group"), 1, 1, [](EvalContext& c, Args a) -> Value {
        return c.group(textArg(a[0], "group").trimmed().toLower());
    });

    // ---- Thai date, number and baht texts of the core ----
    auto dateText = [&t](const char* name, DateText fn) {
        // The stored function keeps the bare pointer `name` for its error text, so it must be
        // given a string literal. `t` is used only while the table is built.
        t.add(QLatin1String(name), 1, 1,
              [name, fn](EvalContext&, Args a) -> Value { return fn(dateArg(a[0], name)); });
    };
    dateText("dayth", &mrv::dayth);
    dateText("monthth", &mrv::monthth);
    dateText("daytoc", &mrv::daytoc);
    dateText("monthtoc", &mrv::monthtoc);
    dateText("monthtoc1", &mrv::monthtoc1);
    dateText("yeartoc", &mrv::yeartoc);
    dateText("yeartoc1", &mrv::yeartoc1);
    dateText("datetocw", &mrv::datetocw);
    dateText("datetoct", &mrv::datetoct);
    dateText("day_ngob", &mrv::day_ngob);
    // Added apart from the others because its result goes out as a number, while DateText
    // functions return a text.
    t.add(QStringLiteral("yearth"), 1, 1,
          [](EvalContext&, Args a) -> Value { return Decimal(mrv::yearth(dateArg(a[0], "yearth"))); });
    t.add(QStringLiteral("formnum"), 1, 1,
          [](EvalContext&, Args a) -> Value { return mrv::formnum(numberArg(a[0], "formnum")); });
    t.add(QStringLiteral("tmon"), 1, 1,
          [](EvalContext&, Args a) -> Value { return mrv::tmon(numberArg(a[0], "tmon")); });
    t.add(QStringLiteral("ko"), 1, 1,
          [](EvalContext&, Args a) -> Value { return mrv::ko(textArg(a[0], "ko")); });
    return t;
}

} // namespace

const FunctionTable& FunctionTable::standard() {
    // Built at the first call and constant from then on.
    static const FunctionTable table = buildStandard();
    return table;
}

FunctionTable& FunctionTable::program() {
    // Starts as a copy, so what is added here does not show in standard(). A function must be
    // added before a layout that uses it is parsed, because parsing refuses unknown names.
    static FunctionTable table = standard();
    return table;
}

} // namespace mrv::report
