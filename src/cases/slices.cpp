/*
 * Cuts fixed-width pieces out of packed record fields and writes them back, turning them into
 * text, amounts or dates on the way. Reading runs from sliceText to sliceValue; writing runs from
 * formatSlice, which yields text of the slice's width, to rebuildField, which lays such texts over
 * the stored field. Unreadable content comes back as an empty value, an amount or date that cannot
 * be held is reported through SliceProblem, and a slice given the wrong kind of value throws.
 */
#include "cases/slices.h"

#include "core/numtext.h"
#include "core/thaitext.h"
#include "data/master1.h"
#include "db/codec.h"

#include <QRegularExpression>

#include <stdexcept>

namespace mrv::cases {

namespace {

constexpr int kBuddhistOffset = 543;

QString blanks(int n) {
    return QString(n, u' ');
}

int fieldWidth(const QString& field) {
    return data::master1().field(field).width;
}

} // namespace

// parseShortDate adds 2000 to the two digits, so a date of 1999 would be written as 99 and come
// back as 2099.
bool fitsShortDate(const QDate& d) {
    return d.isValid() && d.year() >= 2000 && d.year() <= 2099;
}

QString shortDateText(const QDate& d) {
    if (!d.isValid()) return blanks(8);
    // Explicit, never through a date setting: the slice has room for two digits of the year only.
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QChar(u'0'))
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(d.year() % 100, 2, 10, QChar(u'0'));
}

QDate parseShortDate(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2})\\s*$"));
    const QRegularExpressionMatch m = re.match(s);
    if (!m.hasMatch()) return {};
    // The pattern checks the shape only: 31/02/24 passes it, and QDate then makes an invalid date
    // of it.
    return QDate(2000 + m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QDate parseThaiDate(const QString& s) {
    const QStringList parts = s.simplified().split(u' ');
    if (parts.size() != 3) return {};
    bool okDay = false, okYear = false;
    const int day = parts[0].toInt(&okDay);
    // Buddhist year 2567 becomes 2024.
    const int year = parts[2].toInt(&okYear) - kBuddhistOffset;
    if (!okDay || !okYear) return {};
    // The month must be spelled exactly as monthtoc writes it; year 2000 and day 1 merely make a
    // valid date to ask with.
    for (int month = 1; month <= 12; ++month)
        if (monthtoc(QDate(2000, month, 1)) == parts[1]) return QDate(year, month, day);
    return {};
}

std::optional<QString> amountText(const Decimal& amount, int width) {
    const QString text = str(amount, width, 2);
    // An asterisk in the result of str is taken as the sign that the number did not fit the width.
    if (text.contains(u'*')) return std::nullopt;
    return text;
}

QString sliceText(const Slice& s, const QString& fieldText) {
    return db::padToChars(fieldText.mid(s.start - 1, s.width), s.width);
}

db::Value sliceValue(const Slice& s, const QString& fieldText) {
    const QString text = sliceText(s, fieldText);
    switch (s.kind) {
    case SliceKind::Amount14:
    case SliceKind::Amount17: {
        Decimal d;
        // A blank or unreadable amount gives an empty string, not zero, so it stays distinct from
        // a stored 0.00.
        if (!text.trimmed().isEmpty() && Decimal::tryParse(text.trimmed(), d)) return d;
        return QString();
    }
    case SliceKind::Date8:
        return parseShortDate(text);
    default:
        return text;
    }
}

QString formatSlice(const Slice& s, const SliceInput& value, SliceProblem* problem) {
    if (problem) *problem = SliceProblem::None;
    auto fail = [&](SliceProblem p) {
        if (problem) *problem = p;
        return QString();
    };
    if (const QString* t = std::get_if<QString>(&value)) {
        // Text fills text slices; an empty text clears a slice of any kind.
        if (s.kind != SliceKind::Text && s.kind != SliceKind::ThaiDate21 && !t->trimmed().isEmpty())
            throw std::logic_error("slice " + s.name.toStdString() + " takes no text");
        return db::padToChars(db::cutToChars(*t, s.width), s.width);
    }
    if (const Decimal* d = std::get_if<Decimal>(&value)) {
        if (s.kind != SliceKind::Amount14 && s.kind != SliceKind::Amount17)
            throw std::logic_error("slice " + s.name.toStdString() + " takes no amount");
        const std::optional<QString> text = amountText(*d, s.width);
        if (!text) return fail(SliceProblem::AmountTooLarge);
        return *text;
    }
    const QDate& date = std::get<QDate>(value);
    // Returns ahead of the fitsShortDate check, so the 2000 to 2099 limit does not apply to
    // written-out dates.
    if (s.kind == SliceKind::ThaiDate21) return db::padToChars(datetocOrBlank(date), s.width);
    if (s.kind != SliceKind::Date8)
        throw std::logic_error("slice " + s.name.toStdString() + " takes no date");
    // Must come before the range check, which an invalid date also fails; otherwise clearing a
    // date would be reported as DateOutOfRange.
    if (!date.isValid()) return blanks(s.width);
    if (!fitsShortDate(date)) return fail(SliceProblem::DateOutOfRange);
    return shortDateText(date);
}

QString rebuildField(const QString& field, const QString& storedText,
                     const std::vector<std::pair<const Slice*, QString>>& parts) {
    const int width = fieldWidth(field);
    // Brought to full width first, so that each position replaced below exists even when the
    // stored text is short.
    QString out = db::padToChars(db::cutToChars(storedText, width), width);
    for (const auto& [s, text] : parts) {
        if (s->field != field)
            throw std::logic_error("slice " + s->name.toStdString() + " is not in " + field.toStdString());
        // A slice with start 10 and width 8 ends at character 9 + 8 = 17, which the field must
        // still contain.
        if (s->kind == SliceKind::Free || s->start < 1 || s->start - 1 + s->width > width)
            throw std::logic_error("slice " + s->name.toStdString() + " does not fit its field");
        // Old and new pieces have equal length, so the positions of the other slices do not shift.
        out.replace(s->start - 1, s->width, db::padToChars(db::cutToChars(text, s->width), s->width));
    }
    return out;
}

} // namespace mrv::cases
