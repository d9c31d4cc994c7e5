/*
 * Lays a case's lines out on numbered sheets and sends one sheet to the print buffer. addPageBoxes
 * gives a form the sheet count and the chosen sheet; at the print, the buffer closure from
 * printPath turns these into a Request, takes the lines from storedLines and the totals from
 * figuresOf, and passes buildSheet's result to writeSheet. storedLines keeps the last lines read
 * in a static shared by all callers. The fixed column widths of the row builders must keep adding
 * up to kRowWidth.
 */
#include "documents/continuation.h"

#include "cases/caserow.h"
#include "cases/codes.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/filter.h"
#include "documents/model.h"
#include "documents/parts.h"
#include "documents/rules.h"
#include "report/sheetpages.h"

#include <algorithm>

namespace mrv::documents::continuation {

namespace {

constexpr int kBufferWidth = 250;

const QString kCarried = QStringLiteral("ยอดยกไป");
const QString kCarriedBracketed = QStringLiteral("(ยอดยกไป)");
const QString kWithVat = QStringLiteral("(ราคารวมภาษี)");
const QString kWithoutVat = QStringLiteral("(ราคาไม่รวมภาษี)");

// Cutting before padding gives exactly `width` characters, which keeps the columns that follow in
// place.
QString text(const QString& s, int width) {
    return db::padToChars(db::cutToChars(s, width), width);
}

// formnum right-aligned in 20; blank for 0.
QString money(const Decimal& v) {
    return v.isZero() ? QString(20, u' ') : formnum(v).rightJustified(20);
}

QString words(const Decimal& amount) {
    return u'(' + tmon(amount).trimmed() + u')';
}

} // namespace

int sheetCount(int orderline) {
    // Integer division rounds towards zero: 28 lines give 27 / 28 + 1 = 1 sheet, 29 give 28 / 28 +
    // 1 = 2, and 0 lines still give 1.
    return std::max(1, (orderline - 1) / kRowsPerSheet + 1);
}

// The columns are 5 + 50 + 20 + 10 + 20 + 20 + 20 = 145 characters. A blank column is filled with
// spaces and not left out, or the later ones would shift left.
QString sheetRow(const Line& l) {
    QString row = l.order == 0 ? QString(5, u' ') : QString::number(l.order).rightJustified(5);
    row += text(l.text, 50);
    if (l.quantity.isZero()) {
        row += QString(30, u' ');
    } else {
        QString q = formnum(l.quantity);
        // A whole quantity loses its decimals, 12.00 printing as 12, while 12.50 stays as it is.
        if (q.endsWith(QStringLiteral(".00"))) q.chop(3);
        row += q.rightJustified(20);
        row += text(l.unit, 10);
    }
    row += money(l.referencePrice) + money(l.price) + money(l.amount);
    return row;
}

// 5 + 50 + 70 + 20 = 145 characters, the amount landing in the same last column as in sheetRow. A
// zero amount is printed here, not blanked.
QString broughtForwardRow(const Decimal& amount) {
    return QString(5, u' ') + text(QString(10, u' ') + QStringLiteral("ยอดยกมา"), 50) + QString(70, u' ') +
           formnum(amount.round(2)).rightJustified(20);
}

// 5 + 50 + 20 + 10 + 40 + 20 = 145 characters: the line count stands in the quantity column, its
// unit word in the unit column, and both price columns stay blank.
QString summaryRow(int pages, qint64 numbered, const Decimal& total) {
    return QString(5, u' ') +
           text(QStringLiteral("ตามรายการที่แนบ ") + QString::number(pages) + QStringLiteral(" หน้า"), 50) +
           QString::number(numbered).rightJustified(20) + text(QStringLiteral("รายการ"), 10) +
           QString(40, u' ') + formnum(total).rightJustified(20);
}

Sheet buildSheet(const std::vector<Line>& lines, const Figures& f, const Request& r) {
    Sheet s;
    s.pageLabel = QString::number(r.page) + u'/' + QString::number(r.pages);
    s.rows.fill(QString(kRowWidth, u' '), kBufferRows);

    const size_t count = lines.size();
    // For page 3 this is 2 * 28 = 56 lines already printed. The cap at the line count keeps the
    // loops in range when a page past the end is asked for; such a sheet has no lines and counts
    // as last.
    const size_t before = std::min(count, size_t(std::max(0, r.page - 1)) * kRowsPerSheet);
    Decimal b; // the earlier sheets' amounts, unrounded
    for (size_t i = 0; i < before; ++i)
        b += lines[i].amount;
    int at = 0;
    // The brought-forward row takes ln0, so on later sheets the 28 lines fill ln1..ln28; on sheet
    // 1 they fill ln0..ln27.
    if (r.page > 1) s.rows[at++] = broughtForwardRow(b);
    Decimal a; // this sheet's
    size_t next = before;
    for (int n = 0; n < kRowsPerSheet && next < count; ++n, ++next) {
        s.rows[at++] = sheetRow(lines[next]);
        a += lines[next].amount;
    }
    // Decided by the lines actually read, not by r.pages, so the case totals appear on the sheet
    // where the lines run out.
    s.last = next >= count;

    const Decimal hundred(100);
    const cases::CaseTotals& t = f.totals;
    if (s.last) {
        // The last sheet prints the case's stored totals, not a sum of the lines, so its figures
        // are those of the case record even where rounding would differ.
        s.total = f.vatInside ? t.total7sum : t.totalsum;
        if (r.vatLines) {
            s.net = f.vatInside ? t.total7 : t.total;
            s.vat = f.vatInside ? t.total7vat : t.totalvat;
            s.basis = f.vatInside ? kWithVat : kWithoutVat;
        }
        s.words = words(s.total);
        return s;
    }
    // The exact sum is rounded once here. The next sheet adds up the same lines and rounds the
    // same way, so its brought-forward amount equals this carried one.
    const Decimal c = (b + a).round(2);
    if (!r.vatLines) {
        s.total = c;
        s.totalLabel = kCarried;
    } else if (f.vatInside) {
        s.total = c;
        // With prices including VAT, a carried 1070.00 at 7 percent gives 1070 * 100 / 107 =
        // 1000.00 before VAT. The VAT is the remainder, 70.00, so the two parts always add up to
        // the carried amount.
        s.net = (c * hundred / (hundred + f.rate)).round(2);
        s.vat = c - s.net;
        s.totalLabel = kCarriedBracketed;
        s.basis = kWithVat;
    } else {
        s.net = c;
        // Here the carried amount is before VAT: 1000.00 at 7 percent adds 70.00 for a total of
        // 1070.00. The carried label therefore stands at the net amount instead of the total.
        s.vat = (c * f.rate / hundred).round(2);
        s.total = s.net + s.vat;
        s.netLabel = kCarriedBracketed;
        s.basis = kWithoutVat;
    }
    return s;
}

namespace {

// The lines a case's sheets were last read from, and the state they were read in: the sheets printed
// one by one read the case's lines once, again only when this machine or another has written to the
// lines table since.
struct ReadLines {
    report::SheetsState state;
    std::vector<Line> lines;
};

ReadLines& lastRead() {
    static ReadLines read;
    return read;
}

} // namespace

const std::vector<Line>& storedLines(const cases::CaseRow& row) {
    const db::Cursor& shared = session().work()[QStringLiteral("master2")];
    const std::shared_ptr<db::Table> table = session().database()->table(shared.def(), shared.table().year());
    ReadLines& read = lastRead();
    report::SheetsState state;
    // The VAT view is part of the state because caseLines picks other price fields for it; the
    // same case switched to the other view must be read again.
    state << row.idno() << qint64(row.kidpasee() == cases::kVatInside) << *table;
    if (state != read.state) {
        read.lines = caseLines(row);
        read.state = std::move(state);
    }
    // The reference points into the static, and its contents are replaced when a later call finds
    // another state; copy the lines to keep them longer.
    return read.lines;
}

std::vector<Line> caseLines(const cases::CaseRow& row) {
    db::Cursor& shared = session().work()[QStringLiteral("master2")];
    // A view of its own: the line the hub and the lines page point at stays pointed.
    db::Cursor c(session().database()->table(shared.def(), shared.table().year()));
    // Lines marked "*" in `del` are left out, so they take no row and add nothing to the carried
    // amounts.
    c.setFilter(db::Filter::eq(QStringLiteral("idno"), db::Value(row.idno())) &&
                db::Filter::ne(QStringLiteral("del"), QStringLiteral("*")));
    const bool inside = row.kidpasee() == cases::kVatInside;
    const QString ref = inside ? QStringLiteral("pric2y7") : QStringLiteral("pric2y");
    const QString price = inside ? QStringLiteral("perunit7") : QStringLiteral("perunit");
    const QString amount = inside ? QStringLiteral("tsum7") : QStringLiteral("tsum");
    std::vector<Line> out;
    for (bool more = c.top(); more; more = c.next())
        out.push_back({c.number(QStringLiteral("order")).toInt64(), c.text(QStringLiteral("raykan")),
                       c.number(QStringLiteral("unit")), c.text(QStringLiteral("nameunit")), c.number(ref),
                       c.number(price), c.number(amount)});
    return out;
}

Figures figuresOf(const cases::CaseRow& row) {
    return {row.kidpasee() == cases::kVatInside, row.pasee(), row.totals()};
}

// These are the slots writeSheet sets. printPath names them as the buffer's slots so that they are
// cleared before a print; a slot added to one must be added to the other.
const std::vector<int>& sheetSlots() {
    static const std::vector<int> all = {14,
                                         15,
                                         16,
                                         slot::kPageLabel,
                                         23,
                                         24,
                                         25,
                                         26,
                                         27,
                                         slot::kContinuationHeading,
                                         slot::kContinuationNumber,
                                         slot::kContinuationDate};
    return all;
}

void writeSheet(const Sheet& s, const Request& r) {
    Session& ses = session();
    db::Assignments lines;
    // Each row is padded, or cut, to exactly 250 characters for its buffer field, row n going to
    // field "ln" + n.
    for (int n = 0; n < int(s.rows.size()); ++n)
        lines.emplace_back(QStringLiteral("ln%1").arg(n), s.rows[n].leftJustified(kBufferWidth, u' ', true));
    writeln(lines);

    ParameterBlock& d = ses.dta;
    // Every slot is set on every sheet, even with an empty value, so a middle sheet cannot show
    // the words or labels of one printed before it.
    d.set(slot::kPageLabel, s.pageLabel);
    d.set(14, s.total);
    d.set(15, s.words);
    d.set(16, s.totalLabel);
    d.set(23, Decimal(r.vatLines ? 1 : 0));
    d.set(24, s.vat);
    d.set(25, s.net);
    d.set(26, s.netLabel);
    d.set(27, s.basis);
    d.set(slot::kContinuationHeading, Decimal(int(r.heading)));
    d.set(slot::kContinuationNumber, r.number);
    d.set(slot::kContinuationDate, r.date);
}

PageBoxes addPageBoxes(DocumentDef& d, int page) {
    return addPageBoxes(d, page,
                        [](const Context& c) { return db::Value(Decimal(sheetCount(c.row.orderline()))); });
}

// The box ids are fixed and DocumentDef::add refuses a repeated id, so a document can take these
// boxes only once.
PageBoxes addPageBoxes(DocumentDef& d, int page, Source sheets) {
    Box count = parts::printedOnly(
        parts::number("sheets", page, Binding::none(), QStringLiteral("ใบต่อพัสดุมีทั้งหมด")), sheets);
    count.width = 3;
    count.readOnly = true;
    const BoxRef pages = d.add(count);
    Box chosen = parts::printedOnly(
        parts::number("sheet", page, Binding::none(), QStringLiteral("หน้า ต้องการพิมพ์หน้า")), rules::number(1));
    chosen.width = 3;
    const BoxRef sheet = d.add(chosen);
    // A sheet outside 1..N becomes 1: when the box is left, and when a save finds fewer sheets.
    auto within = [pages, sheet](const Context& c) {
        const int p = int(c.form.numberOf(sheet).toInt64());
        // An empty or zero count is treated as one sheet. With 3 sheets, 0 or 4 becomes 1 and 3
        // stays.
        const int n = std::max(1, int(c.form.numberOf(pages).toInt64()));
        return db::Value(Decimal(p >= 1 && p <= n ? p : 1));
    };
    d.leaves.push_back({sheet, {{sheet, within}}});
    // The count comes before the sheet number because `within` reads the count box: taken in this
    // order, the number is checked against the new count.
    d.afterSave.push_back({pages, sheets});
    d.afterSave.push_back({sheet, within});
    return {pages, sheet};
}

PrintPath printPath(const PrintDef& plan) {
    PrintPath p;
    p.id = plan.id;
    p.when = plan.when;
    p.layouts = {kLayout};
    p.table = QStringLiteral("prtemp1");
    p.values = plan.values;
    p.sheets = Sheets{plan.boxes.page, plan.boxes.pages};
    // The closure runs long after this call, so it captures copies of the plan's parts and no
    // reference to `plan`.
    const PageBoxes boxes = plan.boxes;
    const Heading heading = plan.heading;
    const auto vatLines = plan.vatLines;
    const Source number = plan.number, date = plan.date;
    // Under the print's lock of the case row, read from the row as stored.
    p.buffer = Buffer{.underLock =
                          [boxes, heading, vatLines, number, date](const Context& c) {
                              Request r;
                              // At least 1 here also keeps the clamp below valid, which needs its
                              // upper bound not under its lower one.
                              r.pages = std::max(1, int(c.form.numberOf(boxes.pages).toInt64()));
                              r.page = std::clamp(int(c.form.numberOf(boxes.page).toInt64()), 1, r.pages);
                              // A plan without a vatLines condition prints the VAT lines.
                              r.vatLines = !vatLines || vatLines(c);
                              r.heading = heading;
                              if (number) r.number = number(c).toText();
                              const db::Value when = date ? date(c) : db::Value();
                              // A missing or empty date falls back to the session clock's today,
                              // and without a clock to the system date.
                              r.date = when.isDate() && when.toDate().isValid() ? when.toDate()
                                       : session().services.clock ? session().services.clock->today()
                                                                  : QDate::currentDate();
                              writeSheet(buildSheet(storedLines(c.row), figuresOf(c.row), r), r);
                          },
                      .dtaSlots = sheetSlots()};
    return p;
}

} // namespace mrv::documents::continuation
