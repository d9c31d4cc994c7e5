/*
 * Adds up the line amounts of a case and derives net, VAT and sum in four sets: actual and
 * reference amounts, each with VAT on top or inside. caseLines reads the lines, computeTotals adds
 * and rounds them, assignments pairs the results with their field names, and caseAmount and
 * referenceAmount pick the sum that fits the VAT kind.
 */
#include "cases/totals.h"

#include "cases/codes.h"
#include "db/cursor.h"

namespace mrv::cases {

namespace {

const Decimal kHundred(100);

struct Pair {
    Decimal net, vat, sum;
};

// VAT on top of the sum of the net amounts.
Pair onTop(const Decimal& lines, const Decimal& rate) {
    Pair p;
    p.net = lines.round(2);
    // At a rate of 7, a net of 100.05 gives 7.0035, rounded to 7.00, and a sum of 107.05.
    p.vat = (p.net * rate / kHundred).round(2);
    p.sum = p.net + p.vat;
    return p;
}

// VAT inside the sum of the amounts: one division, so the quotient is rounded only once.
Pair inside(const Decimal& lines, const Decimal& rate) {
    Pair p;
    p.sum = lines.round(2);
    p.net = (p.sum * kHundred / (kHundred + rate)).round(2);
    // VAT is the remainder, not a second rounding, so net and VAT always add up to the sum: 100.00
    // at rate 7 gives net 93.46 and VAT 6.54.
    p.vat = p.sum - p.net;
    return p;
}

} // namespace

db::Assignments CaseTotals::assignments() const {
    return {
        {QStringLiteral("ktotal"), ktotal},         {QStringLiteral("ktotalvat"), ktotalvat},
        {QStringLiteral("ktotalsum"), ktotalsum},   {QStringLiteral("ktotal7"), ktotal7},
        {QStringLiteral("ktotal7vat"), ktotal7vat}, {QStringLiteral("ktotal7sum"), ktotal7sum},
        {QStringLiteral("total"), total},           {QStringLiteral("totalvat"), totalvat},
        {QStringLiteral("totalsum"), totalsum},     {QStringLiteral("total7"), total7},
        {QStringLiteral("total7vat"), total7vat},   {QStringLiteral("total7sum"), total7sum},
    };
}

// Lines are added unrounded and rounding happens once on each total. All four sets are filled
// whatever the VAT kind of the case.
CaseTotals computeTotals(const std::vector<LineAmounts>& lines, const Decimal& rate) {
    Decimal tsum, tsum7, ktsum, ktsum7;
    for (const LineAmounts& l : lines) {
        tsum += l.tsum;
        tsum7 += l.tsum7;
        ktsum += l.ktsum;
        ktsum7 += l.ktsum7;
    }
    CaseTotals t;
    const Pair actual = onTop(tsum, rate), actual7 = inside(tsum7, rate);
    const Pair ref = onTop(ktsum, rate), ref7 = inside(ktsum7, rate);
    t.total = actual.net;
    t.totalvat = actual.vat;
    t.totalsum = actual.sum;
    t.total7 = actual7.net;
    t.total7vat = actual7.vat;
    t.total7sum = actual7.sum;
    t.ktotal = ref.net;
    t.ktotalvat = ref.vat;
    t.ktotalsum = ref.sum;
    t.ktotal7 = ref7.net;
    t.ktotal7vat = ref7.vat;
    t.ktotal7sum = ref7.sum;
    return t;
}

std::vector<LineAmounts> caseLines(const std::shared_ptr<db::Table>& master2, qint64 idno) {
    db::Cursor c(master2);
    // The filter is set before top(), so the walk meets only this case's lines and skips those
    // marked with an asterisk in del.
    c.setFilter(db::Filter::eq(QStringLiteral("idno"), db::Value(idno)) &&
                db::Filter::ne(QStringLiteral("del"), QStringLiteral("*")));
    std::vector<LineAmounts> out;
    for (bool ok = c.top(); ok; ok = c.next())
        out.push_back({c.number(QStringLiteral("tsum")), c.number(QStringLiteral("tsum7")),
                       c.number(QStringLiteral("ktsum")), c.number(QStringLiteral("ktsum7"))});
    return out;
}

// Any kidpasee other than kVatInside gets the sum with VAT on top.
Decimal caseAmount(const CaseTotals& t, int kidpasee) {
    return kidpasee == kVatInside ? t.total7sum : t.totalsum;
}

Decimal referenceAmount(const CaseTotals& t, int kidpasee) {
    return kidpasee == kVatInside ? t.ktotal7sum : t.ktotalsum;
}

} // namespace mrv::cases
