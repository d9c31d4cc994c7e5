#include "posting/depreciation.h"

#include "core/thaitext.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace mrv::posting {

namespace {

constexpr int kLongestLife = 25;
const QString kLand = QStringLiteral("00001");

// The Christian year in which fiscal year yy (Buddhist 25yy) ends.
int endingYear(int yy) {
    return 2500 + yy - 543;
}

// The number a text begins with after leading blanks, with its sign; 0 when it begins with none.
int leadingNumber(const QString& text) {
    int i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    int n = 0;
    for (; i < text.size() && text[i].isDigit() && n < 1000; ++i)
        n = n * 10 + text[i].digitValue();
    return negative ? -n : n;
}

// The text of 30 September of a year; the schedules of a posting repeat the same few.
const QString& yearEndText(int year) {
    static std::map<int, QString> texts;
    auto it = texts.find(year);
    if (it == texts.end()) it = texts.emplace(year, datetoct(QDate(year, 9, 30))).first;
    return it->second;
}

QString periodText(int order, int lineCount, int k, int life, LastLine last) {
    const bool first = order == 1;
    if (!first && order == lineCount && last == LastLine::Anniversary)
        return QStringLiteral("%1 ปี - เดือน").arg(life);
    // Elapsed months at the line's date.
    const int elapsed = (k == 12 ? 12 * order : k + 12 * (order - 1));
    const int years = elapsed / 12, months = elapsed % 12;
    QString t = first ? QStringLiteral("ระยะเวลา ") : QString();
    if (years > 0) t += QStringLiteral("%1 ปี ").arg(years);
    t += months > 0 ? QStringLiteral("%1 เดือน").arg(months) : QStringLiteral("- เดือน");
    return t;
}

// The same few periods come again on every asset of a posting.
const QString& keptPeriodText(int order, int lineCount, int k, int life, LastLine last) {
    static std::map<std::tuple<int, int, int, int, int>, QString> texts;
    const auto key = std::make_tuple(order, lineCount, k, life, int(last));
    auto it = texts.find(key);
    if (it == texts.end()) it = texts.emplace(key, periodText(order, lineCount, k, life, last)).first;
    return it->second;
}

} // namespace

QString normalisedLife(const QString& typed) {
    const int n = leadingNumber(typed);
    if (n < 2 || n > kLongestLife) return QStringLiteral(" 0");
    return QString::number(n).rightJustified(2, u' ');
}

int firstYearMonths(const QDate& d) {
    // Months from October, the 16th-to-15th windows: 1-15 October counts all twelve.
    const int fromOctober = (d.month() + 2) % 12; // October 0 .. September 11
    const int k = 12 - fromOctober - (d.day() >= 16 ? 1 : 0);
    return std::max(k, 0);
}

Depreciation depreciate(const Decimal& value, const QString& life, const QDate& registered, int yy,
                        const QString& typeCode, LastLine last) {
    Depreciation d;
    d.sut_sub = value;
    const int years = leadingNumber(life);
    if (years <= 0 || typeCode == kLand) {
        d.y_use = QStringLiteral("  ");
        return d;
    }
    d.gan = true;
    d.y_use = life;
    d.p_sub = (Decimal(100) / Decimal(years)).round(4);
    d.y_sub = (value / Decimal(years)).round(4);

    const int k = firstYearMonths(registered);
    const int count = k == 12 ? years : years + 1;
    // What stays on the books at the end: one baht, or all of a smaller value.
    const Decimal kept = std::clamp(value, Decimal(0), Decimal(1));
    const Decimal ceiling = std::max(value - kept, Decimal(0));
    for (int i = 1; i <= count; ++i) {
        ScheduleLine l;
        l.order = i;
        l.day1 = QDate(endingYear(yy) + i - 1, 9, 30);
        if (i == count && last == LastLine::Anniversary) l.day1 = registered.addYears(years);
        l.day1_t = l.day1.month() == 9 && l.day1.day() == 30 ? yearEndText(l.day1.year()) : datetoct(l.day1);
        l.raykan = keptPeriodText(i, count, k, years, last);
        const int elapsed = k == 12 ? 12 * i : k + 12 * (i - 1);
        const Decimal accrued = (Decimal(elapsed) * value / Decimal(12 * years)).round(2);
        l.accumulated = i == count ? ceiling : std::clamp(accrued, Decimal(0), ceiling);
        l.net = value - l.accumulated;
        d.lines.push_back(l);
    }
    return d;
}

db::Assignments assetFields(const Depreciation& d) {
    return {
        {QStringLiteral("gan"), d.gan},         {QStringLiteral("y_use"), d.y_use},
        {QStringLiteral("p_sub"), d.p_sub},     {QStringLiteral("y_sub"), d.y_sub},
        {QStringLiteral("s_sub"), d.s_sub},     {QStringLiteral("sut_sub"), d.sut_sub},
        {QStringLiteral("notesub"), QString()},
    };
}

namespace {
// The schedules of one posting end on the same year ends, asset after asset: texts made once.
QString scheduleDateText(const QDate& d) {
    return d.isValid() && d.month() == 9 && d.day() == 30 ? yearEndText(d.year()) : datetoct(d);
}
} // namespace

db::Assignments scheduleEntry(const QString& link, const ScheduleLine& line) {
    return {
        {QStringLiteral("link"), link},          {QStringLiteral("order"), line.order},
        {QStringLiteral("day1"), line.day1},     {QStringLiteral("day1_t"), scheduleDateText(line.day1)},
        {QStringLiteral("raykan"), line.raykan}, {QStringLiteral("s_sub"), line.accumulated},
        {QStringLiteral("sut_sub"), line.net},   {QStringLiteral("notesub"), QString()},
    };
}

} // namespace mrv::posting
