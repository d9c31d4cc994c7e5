// The box kinds the kernel brings: text, number, money, date, option and check.
#include "documents/kinds.h"

#include "documents/model.h"

#include "db/codec.h"

#include <algorithm>

namespace mrv::documents::kinds {

namespace {

// Eleven digits, the point and two decimals make 14 characters, in line with the Amount14 slice
// that money() names.
const Decimal kMaxMoney("99999999999.99");

// Does not fail: text is trimmed and parsed, so " 12 " gives 12, and text that is no number, a
// date or an empty value gives a default Decimal.
Decimal numberIn(const db::Value& v) {
    if (v.isNumber()) return v.toNumber();
    Decimal d;
    if (v.isText() && Decimal::tryParse(v.toText().trimmed(), d)) return d;
    return Decimal();
}

// Cuts the fraction instead of rounding, so 2.9 becomes 2. The width is ignored; number() tests
// the length in accepts.
db::Value wholeNumber(const db::Value& v, int) {
    return numberIn(v).trunc();
}

// A value that is not a number counts as blank too.
bool zero(const db::Value& v) {
    return !v.isNumber() || v.toNumber().isZero();
}

} // namespace

const BoxKind& text() {
    static const BoxKind k{
        .name = QStringLiteral("text"),
        .normalize =
            [](const db::Value& v, int width) {
                const QString t = v.isText()     ? v.toText()
                                  : v.isNumber() ? v.toNumber().toString()
                                                 : QString();
                // With width 5, "ab" is padded to five characters and "abcdefg" is cut to "abcde".
                // A width of 0 leaves the text as it is. A value that is neither text nor number
                // has become an empty string by now.
                return db::Value(width > 0 ? db::padToChars(db::cutToChars(t, width), width) : t);
            },
        .accepts = [](const db::Value& v, const DocumentModel&, const Box&) { return v.isText(); },
        .blank = [](const db::Value& v) { return !v.isText() || v.toText().trimmed().isEmpty(); },
    };
    return k;
}

const BoxKind& number() {
    static const BoxKind k{
        .name = QStringLiteral("number"),
        .normalize = wholeNumber,
        .accepts =
            [](const db::Value& v, const DocumentModel& m, const Box& b) {
                if (!v.isNumber() || v.toNumber().sign() < 0 || !v.toNumber().isInteger()) return false;
                const int digits = m.width(b.id);
                // The limit is the box's width in the model: at 3, 999 passes and 1000 does not. A
                // width of 0 or less sets no limit.
                return digits <= 0 || v.toNumber().toString().size() <= digits;
            },
        .blank = zero,
        .field = db::FieldType::Number,
        .decimals = 0,
    };
    return k;
}

// Unlike the whole-number kinds, normalize rounds, to two decimals. Zero is accepted but counts as
// blank.
const BoxKind& money() {
    static const BoxKind k{
        .name = QStringLiteral("money"),
        .normalize = [](const db::Value& v, int) { return db::Value(numberIn(v).round(2)); },
        .accepts =
            [](const db::Value& v, const DocumentModel&, const Box&) {
                return v.isNumber() && v.toNumber().sign() >= 0 && !(v.toNumber() > kMaxMoney);
            },
        .blank = zero,
        .field = db::FieldType::Number,
        .decimals = 2,
        .slice = cases::SliceKind::Amount14,
    };
    return k;
}

const BoxKind& date() {
    static const BoxKind k{
        .name = QStringLiteral("date"),
        .normalize = [](const db::Value& v, int) { return db::Value(v.isDate() ? v.toDate() : QDate()); },
        .accepts =
            [](const db::Value& v, const DocumentModel& m, const Box& b) {
                // 1603 is the first year accepted.
                if (!v.isDate() || !v.toDate().isValid() || v.toDate().year() <= 1602) return false;
                // A date held in a slice must also fit the short date form; other date boxes skip
                // that test.
                return !m.sliceYears(b.id) || cases::fitsShortDate(v.toDate());
            },
        .blank = [](const db::Value& v) { return !v.isDate() || !v.toDate().isValid(); },
        .field = db::FieldType::Date,
        .slice = cases::SliceKind::Date8,
    };
    return k;
}

const BoxKind& option() {
    static const BoxKind k{
        .name = QStringLiteral("option"),
        .width = 1,
        .normalize = wholeNumber,
        .accepts =
            [](const db::Value& v, const DocumentModel& m, const Box& b) {
                if (!v.isNumber()) return false;
                // The choices are asked of the model at each test, so they can change with its
                // state; an empty list refuses every value.
                const std::vector<int> c = m.choices(b.id);
                return std::find(c.begin(), c.end(), int(v.toNumber().toInt64())) != c.end();
            },
        .blank = zero,
        .field = db::FieldType::Number,
        .decimals = 0,
        .choice = true,
    };
    return k;
}

// normalize cuts 1.7 to 1 but leaves 2 as it is, which accepts then refuses.
const BoxKind& check() {
    static const BoxKind k{
        .name = QStringLiteral("check"),
        .width = 1,
        .normalize = wholeNumber,
        .accepts =
            [](const db::Value& v, const DocumentModel&, const Box&) {
                return v.isNumber() && (v.toNumber() == Decimal(0) || v.toNumber() == Decimal(1));
            },
        .blank = zero,
        .field = db::FieldType::Number,
        .decimals = 0,
        .choice = true,
    };
    return k;
}

} // namespace mrv::documents::kinds
