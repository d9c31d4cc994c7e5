/*
 * Composes one page of a consumables kind's account card into the prtemp1 buffer and the dta
 * slots, and prints it. The page, line and balance of each movement are read from the snapshot,
 * not worked out here, so its rows must have been numbered beforehand. composeAccountPage() has to
 * run before printAccountCard(), which takes no page and prints from the buffer. The kind comes
 * from dta(35) and dta(36), while its levels and names come from the rows on which tpd11tmp and
 * tpd1tmp stand, so these must agree.
 */
#include "catalogue/accountcard.h"

#include "catalogue/accountrule.h"
#include "catalogue/codes.h"
#include "catalogue/prices.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "data/tpd12tmp.h"
#include "db/codec.h"
#include "db/database.h"

namespace mrv::catalogue {

namespace {

// Shared by the unit price, received, issued and balance columns; the blank and dash texts that
// replace a zero must keep this width too.
constexpr int kAmountWidth = 14;

// An amount with thousands commas, right-aligned; one too wide for its column is stars rather
// than a figure with its first digits cut off.
QString amount(const Decimal& v) {
    const QString t = formnum(v);
    return t.size() > kAmountWidth ? QString(kAmountWidth, u'*') : t.rightJustified(kAmountWidth);
}

// The result has exactly `count` characters, each "0" or "1": "1x1" with a count of 6 becomes
// "101000", and a longer string is cut.
QString flags(const QString& given, int count) {
    QString out = given.left(count);
    for (QChar& c : out)
        if (c != u'1') c = u'0';
    return out.leftJustified(count, u'0');
}

db::Cursor& work(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

KindKey accountKind() {
    const Session& s = session();
    return {s.dta.text(35), s.dta.text(36)};
}

} // namespace

QString cardMovementLine(const db::Cursor& m) {
    const QDate day = m.date(QStringLiteral("day1"));
    const Decimal price = m.number(QStringLiteral("perunit"));
    const Decimal received = m.number(QStringLiteral("rub"));
    const Decimal issued = m.number(QStringLiteral("jay"));
    const QString receipt = QStringLiteral("%1/%2")
                                .arg(m.number(QStringLiteral("idcode")).toInt64())
                                .arg(m.number(QStringLiteral("order")).toInt64());
    // The columns are joined without separators, so each piece must keep its width: 18 + 50 + 19 +
    // 4 * 14 + 12 + 12 = 167, the value of kCardLineWidth. A piece of another width would shift
    // every column to its right.
    return fitted(dayth(day) + u' ' + monthth(day).trimmed() + u' ' + QString::number(yearth(day)), 18) +
           fitted(m.text(QStringLiteral("raykan")), 50) + fitted(m.text(QStringLiteral("agasan")), 19) +
           (price.isZero() ? QString(kAmountWidth, u' ') : amount(price)) +
           (received.isZero() ? QStringLiteral("   -          ") : amount(received)) +
           (issued.isZero() ? QStringLiteral("  -           ") : amount(issued)) +
           amount(m.number(QStringLiteral("ssum"))) + fitted(m.text(QStringLiteral("note")), 12) +
           fitted(receipt, 12);
}

QString cardBroughtForwardLine(const Decimal& carried) {
    // The 19 + 3 * 14 blanks span the document, price, received and issued columns, which puts the
    // amount under the balance; the last 24 cover the note and receipt columns.
    return QString(18, u' ') + QStringLiteral("          ยอดยกมา                                 ") +
           QString(19 + 3 * kAmountWidth, u' ') + amount(carried) + QString(24, u' ');
}

CardChoices allAccountsChoices() {
    const Session& s = session();
    CardChoices c;
    c.affiliation = s.dta.text(9);
    c.unit = s.dta.text(10);
    return c;
}

int accountPages() {
    db::Cursor rows(session().database()->table(data::tpd12tmp()));
    rows.setFilter(kindFilter(accountKind()));
    rows.setOrder(QStringLiteral("typd12nd1"));
    // Reading only the last row works because the rows are taken in the account order, the same
    // order in which numberKind() counts pages for MovementOrder::Date.
    return rows.bottom() ? int(rows.number(QStringLiteral("n_page")).toInt64()) : 0;
}

void composeAccountPage(int page, const CardChoices& choices) {
    Session& s = session();
    const int yy = s.y_sele.toInt();
    const db::Cursor& type = work("tpd1tmp");
    const db::Cursor& kind = work("tpd11tmp");
    const KindKey key = accountKind();
    clearln();

    // The page's rows, and the balance of the row before its first one.
    db::Cursor rows(s.database()->table(data::tpd12tmp()));
    rows.setFilter(kindFilter(key));
    rows.setOrder(QStringLiteral("typd12nd1"));
    const Decimal broughtForward = kind.number(yearField(QStringLiteral("konglear"), yy));
    Decimal before = broughtForward;
    bool found = false;
    db::Assignments lines;
    // Until the page is found, `before` takes the balance of each row passed; the first row of
    // another page after it ends the loop. For page 2 of a 31-row account, row 15 leaves its ssum
    // in `before`, rows 16 to 30 fill ln1 to ln15, and row 31 stops the loop.
    for (bool ok = rows.top(); ok; ok = rows.next()) {
        const qint64 p = rows.number(QStringLiteral("n_page")).toInt64();
        if (p != page) {
            if (found) break;
            before = rows.number(QStringLiteral("ssum"));
            continue;
        }
        found = true;
        const qint64 line = rows.number(QStringLiteral("n_line")).toInt64();
        if (line >= 1 && line <= kAccountLines)
            lines.emplace_back(QStringLiteral("ln%1").arg(line), cardMovementLine(rows));
    }
    // Page 1 opens with the year's konglear. So does a page without rows, for which `before` would
    // by now hold the balance of the account's last row.
    lines.emplace_back(QStringLiteral("ln0"),
                       cardBroughtForwardLine(found && page > 1 ? before : broughtForward));
    work("prtemp1").replace(lines);

    s.dta.set(5, int(choices.mode));
    s.dta.set(6, flags(choices.lines, kAccountLines));
    s.dta.set(7, kind.number(yearField(QStringLiteral("n_high"), yy)));
    s.dta.set(8, kind.number(yearField(QStringLiteral("n_low"), yy)));
    s.dta.set(9, choices.affiliation.trimmed());
    s.dta.set(10, choices.unit.trimmed());
    s.dta.set(11, flags(choices.columns, 6));
    s.dta.set(16, db::rtrimmed(type.text(QStringLiteral("typepd1"))));
    s.dta.set(17, choices.barcode ? 1 : 0);
    s.dta.set(18, choices.heading ? 1 : 0);
    // For type 00012, kind 0000007, page 3 and the year 68 this gives "12/7/3 (3/2568)".
    s.dta.set(19, sheetLabel(key, page) + QStringLiteral(" (%1/25%2)").arg(page).arg(s.y_sele));
}

bool printAccountCard(PrintTarget target, const QString& pdfFile) {
    return printReport(QStringLiteral("repd103"), QStringLiteral("prtemp1"), target, false, pdfFile);
}

} // namespace mrv::catalogue
