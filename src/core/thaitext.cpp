/*
 * Turns dates, numbers and baht amounts into Thai text, and reads a typed date back into a QDate.
 * Nothing is remembered between calls, so each result depends on the arguments alone. The date
 * functions differ in how they take the empty date: some replace it through orDefault first,
 * others test it with isEmpty and count from zero, and a function built on others takes over their
 * choice. Amounts are spelled out place by place from a string of fixed width, with the irregular
 * words for one and for the tens handled apart.
 */
#include "core/thaitext.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace mrv {
namespace {

constexpr int kBuddhistOffset = 543;

constexpr std::array<QStringView, 12> kMonthNames = {
    u"มกราคม",  u"กุมภาพันธ์", u"มีนาคม",  u"เมษายน", u"พฤษภาคม",  u"มิถุนายน",
    u"กรกฎาคม", u"สิงหาคม",  u"กันยายน", u"ตุลาคม",  u"พฤศจิกายน", u"ธันวาคม",
};

constexpr std::array<QStringView, 12> kMonthAbbrevs = {
    u"ม.ค.", u"ก.พ.", u"มี.ค.", u"เม.ย.", u"พ.ค.", u"มิ.ย.",
    u"ก.ค.", u"ส.ค.", u"ก.ย.", u"ต.ค.",  u"พ.ย.", u"ธ.ค.",
};

// From Sunday.
constexpr std::array<QStringView, 7> kWeekdays = {u"อา ", u"จ ", u"อ ", u"พ ", u"พฤ ", u"ศ ", u"ส "};

// The entry for 0 is empty on purpose: tmon can append the word of a zero digit and get only the
// place word after it.
constexpr std::array<QStringView, 10> kDigitWords = {
    u"", u"หนึ่ง", u"สอง", u"สาม", u"สี่", u"ห้า", u"หก", u"เจ็ด", u"แปด", u"เก้า",
};

bool isEmpty(const QDate& d) {
    return !d.isValid();
}

// The empty date as the first family reads it: 1 January 2543 (a Saturday).
QDate orDefault(const QDate& d) {
    return isEmpty(d) ? QDate(2000, 1, 1) : d;
}

// Zero-based index into the month tables. The empty date needs its own case, since month() is 0
// for an invalid QDate and 0 - 1 would index outside them.
int monthIndex(const QDate& d) {
    return isEmpty(d) ? 0 : d.month() - 1;
}

// `digit` must be 0 to 9, as it indexes the table directly.
QString digitWord(int digit) {
    return kDigitWords[size_t(digit)].toString();
}

// "สิบ" for 1, "ยี่สิบ" for 2, digit word + "สิบ" above, nothing for 0.
QString tensWord(int digit) {
    switch (digit) {
    case 0:
        return {};
    case 1:
        return u"สิบ"_s;
    case 2:
        return u"ยี่สิบ"_s;
    default:
        return digitWord(digit) + u"สิบ"_s;
    }
}

// Strips only the plain blank, where QString::trimmed would also take tabs and other white space.
// A text of blanks alone comes out empty, because the two ends meet.
QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

} // namespace

QString dayth(const QDate& date) {
    return QString::number(orDefault(date).day());
}

// The width counts UTF-16 units, so vowel and tone marks count too: "กุมภาพันธ์" already fills all
// 10 and gets no padding.
QString monthth(const QDate& date) {
    return monthtoc(date).leftJustified(10, u' ');
}

int yearth(const QDate& date) {
    return orDefault(date).year() + kBuddhistOffset;
}

QString daytoc(const QDate& date) {
    return QString::number(isEmpty(date) ? 0 : date.day());
}

QString monthtoc(const QDate& date) {
    return kMonthNames[size_t(monthIndex(date))].toString();
}

QString monthtoc1(const QDate& date) {
    return kMonthAbbrevs[size_t(monthIndex(date))].toString();
}

QString yeartoc(const QDate& date) {
    return QString::number((isEmpty(date) ? 0 : date.year()) + kBuddhistOffset);
}

QString yeartoc1(const QDate& date) {
    return yeartoc(date).mid(2, 2);
}

QString datetoc(const QDate& date) {
    return daytoc(date) + u' ' + monthtoc(date) + u' ' + yeartoc(date);
}

QString datetocOrBlank(const QDate& date) {
    return date.isValid() ? datetoc(date) : QString();
}

QString datetocw(const QDate& date) {
    const QDate d = orDefault(date);
    // Qt numbers the days from Monday = 1 to Sunday = 7, so the remainder by 7 moves Sunday to the
    // table's first entry and leaves the others in place.
    return kWeekdays[size_t(d.dayOfWeek() % 7)].toString() + dayth(d) + u' ' + monthtoc(d) + u' ' +
           QString::number(yearth(d));
}

QString datetocwOrBlank(const QDate& date) {
    return isEmpty(date) ? QString() : datetocw(date);
}

// Day and month are padded to two digits, the year is not. The empty date gives "01/01/2543".
QString datetoct(const QDate& date) {
    const QDate d = orDefault(date);
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QChar(u'0'))
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(yearth(d));
}

std::optional<QDate> typedDate(const QString& text, bool sliceYears) {
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3) return std::nullopt;
    bool okD = false, okM = false, okY = false;
    const int day = parts[0].trimmed().toInt(&okD);
    const int month = parts[1].trimmed().toInt(&okM);
    const QString yearText = parts[2].trimmed();
    int buddhist = yearText.toInt(&okY);
    if (!okD || !okM || !okY) return std::nullopt;
    // The length of the text decides, not its value: "67" becomes 2567, that is 2024, while "067"
    // stays year 67 and is rejected below.
    if (yearText.size() == 2) buddhist += 2500;
    const QDate d(buddhist - kBuddhistOffset, month, day);
    // QDate itself finds days that do not exist: 29/02/2566 is 2023, no leap year, so the date is
    // invalid.
    if (!d.isValid() || d.year() <= 1602) return std::nullopt;
    // Two-digit years meet this limit as well: "42" is 2542, or 1999, and is rejected, while "43"
    // is 2000 and passes.
    if (sliceYears && (d.year() < 2000 || d.year() > 2099)) return std::nullopt;
    return d;
}

QString day_ngob(const QDate& date) {
    constexpr int kFirst = 2535, kLast = 2599;
    if (isEmpty(date)) return QString::number(kFirst);
    // October to December belong to the next fiscal year: October 2023 gives 2023 + 543 + 1 =
    // 2567, September 2023 gives 2566.
    const int year = date.year() + kBuddhistOffset + (date.month() >= 10 ? 1 : 0);
    return QString::number(std::clamp(year, kFirst, kLast));
}

QString formnum(const Decimal& value) {
    // No width limit: a number too long for the usual 19 places is still written in full.
    const QString plain = value.toString(2);
    // The sign is set aside so that it does not count as a digit when the commas are placed.
    const bool negative = plain.startsWith(u'-');
    const QString digits = plain.mid(negative ? 1 : 0);
    const qsizetype point = digits.indexOf(u'.');
    QString out;
    for (qsizetype i = 0; i < point; ++i) {
        // A comma goes in where the digits left before the point are a multiple of three: 1234567
        // gets one with 6 left and one with 3 left. The test i > 0 keeps 123456 from starting with
        // a comma.
        if (i > 0 && (point - i) % 3 == 0) out += u',';
        out += digits[i];
    }
    return (negative ? u"-"_s : QString()) + out + digits.mid(point);
}

QString tmon(const Decimal& amount) {
    static const Decimal kLimit("999999999999.99");
    // This limit is what keeps the whole baht within the twelve places read below.
    if (amount.abs() > kLimit) return {};
    const std::int64_t cents = amount.toScaled(2); // to the nearest satang, halves away from zero
    // The sign is tested after rounding, so -0.001 becomes 0 satang and reads as plain zero. The
    // inner call gets a positive amount, so it goes only one level deep.
    if (cents < 0) return u"ลบ"_s + tmon(Decimal::fromScaled(-cents, 2));

    const std::int64_t baht = cents / 100;
    // Twelve places of the whole baht, hundred thousand millions first.
    const QString places = QString::number(baht).rightJustified(12, u'0');
    auto digitAt = [&](int i) { return places[i].unicode() - u'0'; };
    static constexpr std::array<QStringView, 12> kPlaceWords = {
        u"แสน", u"หมื่น", u"พัน", u"ร้อย", u"สิบ", u"ล้าน", u"แสน", u"หมื่น", u"พัน", u"ร้อย", u"สิบ", u"บาท",
    };
    // Indexes into `places` from the left: 0 is the hundred thousand millions, 11 the units.
    constexpr int kTenMillions = 4, kMillions = 5, kTens = 10, kUnits = 11, kHundredMillions = 3;

    QString out;
    bool started = false;
    for (int i = 0; i < 12; ++i) {
        const int d = digitAt(i);
        if (!started && d == 0) continue; // places above the first digit read nothing
        started = true;
        if (i == kTenMillions || i == kTens) {
            // tensWord brings its own "สิบ", so no place word is added here.
            out += tensWord(d);
        } else if (i == kMillions && d == 1) {
            // Only the two places just above decide: 101 million reads "หนึ่งร้อยเอ็ดล้าน", but
            // 1,001 million reads "หนึ่งพันหนึ่งล้าน".
            out += digitAt(kHundredMillions) == 0 && digitAt(kTenMillions) == 0 ? u"หนึ่งล้าน" : u"เอ็ดล้าน";
        } else if (i == kUnits && d == 1) {
            // Here the whole amount decides, unlike the millions: 1 baht reads "หนึ่งบาท", and
            // 1,001 baht "หนึ่งพันเอ็ดบาท".
            out += baht == 1 ? u"หนึ่งบาท" : u"เอ็ดบาท";
        } else if (d != 0 || i == kMillions || i == kUnits) {
            // A zero in the millions or the units still writes "ล้าน" or "บาท": 100 reads
            // "หนึ่งร้อย" and then "บาท".
            out += digitWord(d) + kPlaceWords[size_t(i)].toString();
        }
    }

    // Below one baht the loop has written nothing, so 0.50 reads just "ห้าสิบสตางค์".
    const int tens = int(cents % 100 / 10), units = int(cents % 10);
    out += tensWord(tens);
    switch (units) {
    case 0:
        // Three endings when the last digit is 0: zero in all, whole baht (101.00 ends in "ถ้วน"),
        // or full tens of satang.
        out += cents == 0 ? u"ศูนย์บาทถ้วน" : (tens == 0 ? u"ถ้วน" : u"สตางค์");
        break;
    case 1:
        out += tens == 0 ? u"หนึ่งสตางค์" : u"เอ็ดสตางค์";
        break;
    default:
        out += digitWord(units) + u"สตางค์"_s;
    }
    return out;
}

QString ko(const QString& digit) {
    if (digit.size() != 1 || digit[0] < u'0' || digit[0] > u'9') return {};
    return digitWord(digit[0].unicode() - u'0');
}

SbTexts sb(const SbRow& row) {
    SbTexts out;
    switch (row.dyma) {
    case 1:
    case 2: {
        out.kind = row.dyma == 1 ? u"จัดซื้อ"_s : u"จัดจ้าง"_s;
        // Blanks are stripped for the comparison only; n_bab is passed on as stored. A text that
        // matches none of the four leaves the method unset.
        const QString method = trimBlanks(row.bab);
        if (method == u"วิธีประกาศเชิญชวนทั่วไป" || method == u"วิธีคัดเลือก" || method == u"วิธีเฉพาะเจาะจง")
            out.method = method;
        else if (method == u"อื่นๆ")
            out.method = row.n_bab;
        break;
    }
    case 3:
        out.kind = u"รับบริจาค"_s;
        out.method = u"วิธีรับบริจาค"_s;
        break;
    case 4:
        out.kind = row.n_dyma;
        out.method = u"วิธีอื่นๆ"_s;
        break;
    default: // a stand-alone requisition names no kind or method
        break;
    }
    return out;
}

} // namespace mrv
