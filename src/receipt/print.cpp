/*
 * Lays out one page of a receipt as fixed-width text lines and numbered values, then sends it to a
 * print layout. printPage checks the stored case under locks, has buildPage compose the page, and
 * copies the header and page values into the session and the lines into prtemp1. The last page
 * shows the case's own totals; an earlier page shows the sums carried forward. The VAT mode
 * decides throughout which of the two stored views of a price is used.
 */
#include "receipt/print.h"

#include "db/scopedlock.h"
#include "receipt/notices.h"

#include "cases/codes.h"
#include "cases/hub.h"
#include "cases/totals.h"
#include "core/numtext.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"

#include <algorithm>

namespace mrv::receipt {

namespace {

QString fit(const QString& s, int width) {
    return db::padToChars(db::cutToChars(s, width), width);
}

// A money column: formnum right-aligned in 20, blank for 0.
QString money(const Decimal& v) {
    return v.isZero() ? QString(20, u' ') : formnum(v).rightJustified(20);
}

struct Amounts {
    Decimal amount, reference;
};
// Picks the view that printLine prints in the same VAT mode, so the carried sums agree with the
// columns above them.
Amounts amountsOf(const ReceiptLine& l, bool inside) {
    return inside ? Amounts{l.money.tsum7, l.money.ktsum7} : Amounts{l.money.tsum, l.money.ktsum};
}

const QString kWithVat = QStringLiteral("(ราคารวมภาษี)");
const QString kWithoutVat = QStringLiteral("(ราคาไม่รวมภาษี)");
const QString kCarried = QStringLiteral("ยอดยกไป");
const QString kCarriedP = QStringLiteral("(ยอดยกไป)");

// Fills the same eleven slots as carriedSlots, blanks and zeros included. The values are copied
// into the session one by one, so a slot left out here would keep what an earlier page put there.
void lastPageSlots(std::map<int, db::Value>& s, const cases::CaseRow& c, bool inside, bool vat) {
    // Taken from the case's totals and not summed from the printed lines.
    const cases::CaseTotals t = c.totals();
    const Decimal total = inside ? t.total7sum : t.totalsum;
    s[23] = Decimal(vat ? 1 : 0);
    s[14] = total;
    s[15] = u'(' + tmon(total).trimmed() + u')';
    s[16] = QString();
    s[26] = QString();
    s[24] = vat ? (inside ? t.total7vat : t.totalvat) : Decimal();
    s[25] = vat ? (inside ? t.total7 : t.total) : Decimal();
    s[27] = vat ? (inside ? kWithVat : kWithoutVat) : QString();
    s[34] = inside ? t.ktotal7sum : t.ktotalsum;
    s[44] = vat ? (inside ? t.ktotal7vat : t.ktotalvat) : Decimal();
    s[45] = vat ? (inside ? t.ktotal7 : t.ktotal) : Decimal();
}

// Carried forward: S and KS are the running sums rounded, split as the case's totals split theirs.
void carriedSlots(std::map<int, db::Value>& s, const Decimal& sum, const Decimal& refSum, const Decimal& rate,
                  bool inside, bool vat) {
    // One made-up line carries the same sum in both views, so the total fields of either view give
    // S, and only the split into net and VAT differs. That is why the branch without VAT can read
    // the total7 side in both modes.
    const cases::CaseTotals t = cases::computeTotals({{sum, sum, refSum, refSum}}, rate);
    s[15] = QString();
    s[23] = Decimal(vat ? 1 : 0);
    if (!vat) {
        s[14] = t.total7sum; // S
        s[16] = kCarried;
        s[24] = Decimal();
        s[25] = Decimal();
        s[26] = QString();
        s[27] = QString();
        s[34] = t.ktotal7sum; // KS
        s[44] = Decimal();
        s[45] = Decimal();
    } else if (inside) {
        s[14] = t.total7sum;
        s[25] = t.total7;
        s[24] = t.total7vat;
        s[16] = kCarriedP;
        s[26] = QString();
        s[27] = kWithVat;
        s[34] = t.ktotal7sum;
        s[45] = t.ktotal7;
        s[44] = t.ktotal7vat;
    } else {
        s[25] = t.total;
        s[24] = t.totalvat;
        s[14] = t.totalsum;
        s[16] = QString();
        s[26] = kCarriedP;
        s[27] = kWithoutVat;
        s[45] = t.ktotal;
        s[44] = t.ktotalvat;
        s[34] = t.ktotalsum;
    }
}

} // namespace

// With 13 lines to a page, 13 lines give 12 / 13 + 1 = 1 page and 14 lines give 13 / 13 + 1 = 2.
// Without lines there are no pages, which printPage answers with NoLines.
int pageCount(int orderline) {
    return orderline <= 0 ? 0 : (orderline - 1) / kPageLines + 1;
}

// A whole quantity loses its ".00" and gets three blanks in front, so the column stays 20 wide:
// 12.00 prints as 12, three places further right, and 2.50 stays as it is.
QString quantityText(const Decimal& unit) {
    if (unit.isZero()) return QString(20, u' ');
    const QString q = formnum(unit).rightJustified(20);
    return q.endsWith(QStringLiteral(".00")) ? QStringLiteral("   ") + q.left(17) : q;
}

// The columns are 5, 50, 20, 10, 20, 20, 20, 13, 2, 11 and 20 characters wide, 191 in all. The
// parts are simply joined, so each one must fill its width even when empty, or everything after it
// shifts.
QString printLine(const ReceiptLine& l, qint64 idno, int vatMode) {
    const bool inside = vatMode == cases::kVatInside;
    const LineMoney& m = l.money;
    QString s = l.order == 0 ? QString(5, u' ') : strInt(l.order, 5);
    s += fit(l.raykan, 50);
    s += quantityText(m.unit);
    // Without a quantity the unit name is left out too.
    s += m.unit.isZero() ? QString(10, u' ') : fit(l.nameunit, 10);
    s += money(inside ? m.pric2y7 : m.pric2y);
    s += money(inside ? m.perunit7 : m.perunit);
    s += money(inside ? m.tsum7 : m.tsum);
    s += fit(l.codeown, 13);
    const QString life = fit(m.y_sub, 2);
    // A life not yet set, "0 " or " 0", prints as blanks.
    s += life == QStringLiteral("0 ") || life == kNewLife ? QStringLiteral("  ") : life;
    s += l.durable() ? zeroPad(idno, 6) + zeroPad(l.order, 5) : QString(11, u' ');
    s += money(inside ? m.ktsum7 : m.ktsum);
    return s;
}

// Must match printLine's columns: 5 + 50 + 70 puts the amount under the line amounts at offset
// 125, and the 26 blanks span code, life and number (13 + 2 + 11) up to the reference amount at
// 171.
QString broughtForwardLine(const Decimal& amount, const Decimal& reference) {
    QString s(5, u' ');
    s += QStringLiteral("          ยอดยกมา                                 ");
    s += QString(70, u' ');
    s += formnum(amount.round(2)).rightJustified(20);
    s += QString(26, u' ');
    s += formnum(reference.round(2)).rightJustified(20);
    return s;
}

ReceiptPage buildPage(const std::vector<ReceiptLine>& lines, const cases::CaseRow& c, int page,
                      bool printVat) {
    const bool inside = c.kidpasee() == cases::kVatInside;
    const size_t n = lines.size();
    // A page below 1 counts as page 1. A page past the end starts at n, prints no receipt lines
    // and counts as the last.
    const size_t first = std::min(n, size_t(std::max(page, 1) - 1) * kPageLines);
    ReceiptPage p;
    // Rounded only where they are printed. A page's carried sum and the next page's
    // brought-forward sum then round the same running total and agree.
    Decimal before, refBefore; // B and KB, unrounded
    for (size_t i = 0; i < first; ++i) {
        const Amounts a = amountsOf(lines[i], inside);
        before += a.amount;
        refBefore += a.reference;
    }
    if (page > 1) p.lines.push_back(broughtForwardLine(before, refBefore));
    Decimal printed, refPrinted; // P and KP
    const size_t end = std::min(n, first + kPageLines);
    for (size_t i = first; i < end; ++i) {
        p.lines.push_back(printLine(lines[i], c.idno(), c.kidpasee()));
        const Amounts a = amountsOf(lines[i], inside);
        printed += a.amount;
        refPrinted += a.reference;
    }
    p.last = end == n;
    if (p.last)
        lastPageSlots(p.values, c, inside, printVat);
    else
        carriedSlots(p.values, (before + printed).round(2), (refBefore + refPrinted).round(2), c.pasee(),
                     inside, printVat);
    return p;
}

PrintBoxes printBoxes(const cases::CaseRow& c) {
    PrintBoxes b;
    b.idno = c.idno();
    b.date = c.daybj();
    b.book = c.text("bookno");
    b.number = c.text("lagti");
    b.vendor = c.ran();
    b.address = c.add1();
    const QString tel = c.text("tel1");
    // The prefix counts towards the 25 characters, so a long number loses its end.
    b.phone = tel.trimmed().isEmpty() ? QString(25, u' ') : fit(QStringLiteral("โทร ") + tel, 25);
    b.note = QString(70, u' ');
    b.pages = pageCount(c.orderline());
    // Page 0 goes with a case without lines; otherwise the first page is preset.
    b.page = b.pages == 0 ? 0 : 1;
    return b;
}

QString printTitle(const QString& yy) {
    return QStringLiteral("[ ปีงบประมาณ ") + yy + QStringLiteral(" ] พิมพ์ใบเสร็จ");
}

// Page 5 of 3 falls back to page 1, not to the last page.
int chosenPage(int typed, int pages) {
    return typed >= 1 && typed <= pages ? typed : 1;
}

// Vendor, address, book and number come from the boxes as they stand, while bar1 is passed in by
// the caller from the stored case.
std::map<int, db::Value> headerSlots(const PrintBoxes& b, const QString& bar1) {
    return {
        {5, Decimal(b.mode)},
        {7, b.title.trimmed()},
        {8, b.vendor.trimmed()},
        {9, b.address.trimmed() + QStringLiteral("  ") + b.phone.trimmed()},
        {10, datetoc(b.date)},
        {11, b.book.trimmed()},
        {12, bar1},
        {13, b.note.trimmed()},
        {17, b.number.trimmed()},
        {19, QString::number(b.page) + u'/' + QString::number(b.pages)},
    };
}

PrintOutcome printPage(const PrintBoxes& b, PrintTarget target, const QString& pdfFile) {
    if (b.pages == 0) return PrintOutcome::NoLines;
    Session& s = session();
    db::Cursor& master1 = s.work()[QStringLiteral("master1")];
    db::Cursor& master2 = s.work()[QStringLiteral("master2")];
    if (master1.eof()) return PrintOutcome::Failed;
    db::Table& lines = master2.table();
    {
        // The case row and the whole line table are locked together, so the fingerprint, the
        // totals and the lines read below belong to the same state.
        const db::LockSet locks(*s.database(), {{&master1.table(), master1.recno()}, {&lines, 0}});
        if (!locks.held()) {
            cases::show(cases::notices::kLockRefused);
            return PrintOutcome::Failed;
        }
        const std::optional<cases::CaseRow> stored = cases::CaseRow::stored(master1.table(), master1.recno());
        // The fingerprint kept in the session must still match the stored one; otherwise nothing
        // is written to the session or the buffer.
        if (!stored || cases::storedFingerprint(master1) != s.dta.text(cases::slot::kFingerprint)) {
            cases::show(notices::kCaseChanged);
            return PrintOutcome::Changed;
        }
        // caseLines reads through its own cursor, so the position and filter of the session's
        // master2 cursor are left alone.
        const ReceiptPage page =
            buildPage(caseLines(lines.database().table(lines.def(), lines.year()), stored->idno()), *stored,
                      chosenPage(b.page, b.pages), b.vat);
        for (const auto& [slot, v] : headerSlots(b, stored->bar1()))
            s.dta(slot) = v;
        for (const auto& [slot, v] : page.values)
            s.dta(slot) = v;
        clearln();
        db::Cursor& buffer = s.work()[QStringLiteral("prtemp1")];
        // On page 2 and later ln0 is the brought-forward line, so a full page needs one field more
        // than its receipt lines.
        for (size_t i = 0; i < page.lines.size(); ++i)
            buffer.set(QStringLiteral("ln%1").arg(i), page.lines[i]);
        buffer.commit();
    }
    // The block above has ended, so the locks are already released and are not held while the
    // report runs. The commit has to come first, because the layout is given prtemp1 by name.
    const QString layout = b.layout == 2 ? QStringLiteral("rebill2") : QStringLiteral("rebill1");
    return printReport(layout, QStringLiteral("prtemp1"), target, false, pdfFile) ? PrintOutcome::Printed
                                                                                  : PrintOutcome::Failed;
}

} // namespace mrv::receipt
