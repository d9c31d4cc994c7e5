// The frame of the inspection forms: what the five declarations share.
#include "documents/inspections/frame.h"

#include "cases/codes.h"
#include "cases/slices.h"
#include "cases/totals.h"
#include "cases/valuedialog.h"
#include "core/thaitext.h"
#include "documents/model.h"
#include "documents/rules.h"

namespace mrv::documents::inspections {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

namespace {

QString trimmed(const db::Value& v) {
    return v.isText() ? v.toText().trimmed() : QString();
}

QDate dateIn(const db::Value& v) {
    return v.isDate() ? v.toDate() : QDate();
}

QString sliceText(const cases::CaseRow& row, const char* name) {
    const cases::Slice& s = cases::slice(QString::fromLatin1(name));
    return cases::sliceText(s, row.text(s.field.toLatin1().constData()));
}

Decimal sliceAmount(const cases::CaseRow& row, const char* name) {
    const cases::Slice& s = cases::slice(QString::fromLatin1(name));
    const db::Value v = cases::sliceValue(s, row.text(s.field.toLatin1().constData()));
    return v.isNumber() ? v.toNumber() : Decimal();
}

QString id(const char* s) {
    return QString::fromLatin1(s);
}

} // namespace

// --- the figures and numbers of the case

Amounts amountsOf(const cases::CaseRow& row, int vatMode) {
    Amounts a;
    a.rate = row.number("rub3");
    // Until figures have been saved they are worked out from the receipt for the given VAT mode,
    // and tax, days and penalty keep the defaults of Amounts. After that the stored figures count
    // and vatMode no longer matters. The rate comes from rub3 in both cases.
    if (cases::figuresNeverSaved(row)) {
        const cases::PaymentFigures f = cases::receiptFigures(row, vatMode);
        a.value = f.value;
        a.vat = f.vat;
        a.net = f.total;
        return a;
    }
    a.value = sliceAmount(row, "goods_value");
    a.vat = sliceAmount(row, "goods_vat");
    a.tax = row.number("paseedy");
    a.days = int(row.number("rub2").toInt64());
    a.penalty = row.number("rub4");
    a.net = row.number("rub5");
    return a;
}

// Chooses by the same test as amountsOf, but before a save it takes the total from caseAmount
// instead of the receipt figures; afterwards both read rub5.
Decimal payable(const cases::CaseRow& row, int vatMode) {
    return cases::figuresNeverSaved(row) ? cases::caseAmount(row.totals(), vatMode) : row.number("rub5");
}

// The slash stands even when a part is blank: 12 and 345 give 12/345, and a blank book gives /345.
QString deliveryLetter(const cases::CaseRow& row) {
    return row.text("bookno").trimmed() + u'/' + row.text("lagti").trimmed();
}

// Without a number the result is empty, whatever the book holds; without a book the number stands
// alone, with no slash. The result is cut to 40 characters.
QString invoiceNumber(const cases::CaseRow& row) {
    const QString book = row.text("bookno").trimmed(), number = row.text("lagti").trimmed();
    if (number.isEmpty()) return QString();
    return (book.isEmpty() ? number : book + u'/' + number).left(40);
}

// Any text kept in the slice is parsed and the calculation skipped. Otherwise the days in n_dmob
// are added to the order date: 1 March and 30 days give 31 March. Without a valid order date the
// result is an invalid QDate.
QDate orderDueDate(const cases::CaseRow& row) {
    const QString kept = sliceText(row, "buy_due_date");
    if (!kept.trimmed().isEmpty()) return cases::parseShortDate(kept);
    const QDate ordered = row.date("daysb1");
    return ordered.isValid() ? ordered.addDays(row.number("n_dmob").toInt64()) : QDate();
}

// --- pages

void addPages(DocumentDef& d) {
    d.pages = {{QStringLiteral("หน้า 1 F2")},
               {QStringLiteral("หน้า 1 ต่อ F3")},
               {QStringLiteral("บันทึก / พิมพ์ F4"), &kinds::continuationPage()}};
    d.add(viewer());
}

// --- sources

Source orderDue() {
    return [](const Context& c) { return db::Value(orderDueDate(c.row)); };
}

// The start counts characters from 1, QString::mid from 0: from 11 and width 20 read the 11th to
// the 30th. The field pointer is kept and read later, so pass a string literal or other text that
// outlives the declaration.
Source textOf(const char* field, int from, int width) {
    return [=](const Context& c) { return db::Value(c.row.text(field).mid(from - 1, width)); };
}

Source considerationNumber() {
    return [](const Context& c) { return db::Value(c.slice("anu_number").toText() + u' '); };
}

// The blank test is on nameSlice, not on the result of stored, so several boxes given the same
// slice switch to their fallbacks together. As in textOf, nameSlice is kept as a pointer.
Source unlessBlank(const char* nameSlice, Source stored, Source fallback) {
    return [=](const Context& c) { return trimmed(c.slice(nameSlice)).isEmpty() ? fallback(c) : stored(c); };
}

Source dateOf(Source date) {
    return rules::shownDate(std::move(date));
}

// The figures are worked out anew at each call, so one source serves both the first showing and a
// later refill after the VAT mode or the row has changed.
Source amount(Decimal Amounts::*figure) {
    return [figure](const Context& c) { return db::Value(amountsOf(c.row, c.vatMode()).*figure); };
}

Source days() {
    return [](const Context& c) { return db::Value(Decimal(amountsOf(c.row, c.vatMode()).days)); };
}

Source storedTaxLabel() {
    return [](const Context& c) { return db::Value(trimmed(c.slice("tax_label"))); };
}

Source requestAddressee() {
    return rules::sliceOf("nob_addressee");
}

Source considerationAddressee() {
    return [](const Context& c) {
        const db::Value v = c.slice("anu_addressee");
        return trimmed(v).isEmpty() ? db::Value(kHeadOfficer) : v;
    };
}

// --- boxes

Box shownOnly(const char* boxId, int page, int width, const QString& label, Source from) {
    Box b = printedOnly(text(boxId, page, B::none(), label), std::move(from));
    b.width = width;
    return b;
}

// The box keeps the address of kind, so kind has to outlive the declaration and must not be a
// temporary. The box is read-only and takes its value from the source; for the amounts block the
// storing is done by amountsWrite.
Box linkedAmount(const char* boxId, int page, const BoxKind& kind, const QString& label, Source from,
                 const QString& tip) {
    Box b;
    b.id = id(boxId);
    b.page = page;
    b.kind = &kind;
    b.label = label;
    b.load = Load::Default;
    b.source = std::move(from);
    b.readOnly = true;
    b.tip = tip;
    return b;
}

// One number, two boxes: the typed one is stored in its slice and shows until the case is posted,
// then the read-only one takes its place. Their shown rules are exact opposites, so one of them is
// on view at a time. The typed box is added first, because the twin and the link list need its
// reference.
ReportNumber addReportNumber(DocumentDef& d) {
    const When posted = [](const DocumentModel& m) { return m.row() && m.row()->posted(); };
    ReportNumber n;
    Box typed = text("rub_number", kPage1, B::slice("rub_receipt_number"), QStringLiteral("เลขที่ ร."));
    typed.kind = &reportNumberKind();
    typed.write = Write::WhileOpen;
    typed.shown = [posted](const DocumentModel& m) { return !posted(m); };
    n.typed = d.add(typed);
    Box shown = printedOnly(text("rub_number_posted", kPage1, B::none(), QStringLiteral("เลขที่ ร.")),
                            rules::sliceOf("rub_receipt_number"));
    shown.width = 25;
    shown.readOnly = true;
    shown.tip = QStringLiteral("แก้ไขไม่ได้ เพราะโอนลงทะเบียนแล้ว");
    shown.shown = posted;
    shown.twin = n.typed; // the number's flag stands by whichever shows
    n.shown = d.add(shown);
    // The list stands by the typed box and hides with it.
    d.links.push_back({QStringLiteral("link_number"),
                       kPage1,
                       n.typed,
                       {{kRequest,
                         {{QStringLiteral("d_char25"), rules::field("nonote")}},
                         {{n.typed, reportNumberFrom(n, rules::field("nonote"))}}},
                        {kConsideration,
                         {{QStringLiteral("d_char25"), considerationNumber()}},
                         {{n.typed, reportNumberFrom(n, considerationNumber())}}}},
                       [posted](const DocumentModel& m) { return !posted(m); }});
    return n;
}

// For a posted case the box gets its own present content back, so picking a row of the list leaves
// the number as it is.
Source reportNumberFrom(const ReportNumber& n, Source number) {
    const BoxRef typed = n.typed;
    return [typed, number](const Context& c) { return c.row.posted() ? c.box(typed) : number(c); };
}

BoxRef addDate(DocumentDef& d, const char* boxId, int page, const char* field, const QString& label) {
    return d.add(date(boxId, page, B::field(field), label));
}

BoxRef addDueDate(DocumentDef& d, int page, const QString& label) {
    // Shown from daymob; the save writes it (and d_song) only when it differs from the stored daymob.
    Box b = date("daymob", page, B::none(), label);
    // The box has no field of its own, so a declaration that uses it also needs dueDateWrite among
    // its save items for an edit to be kept.
    b.load = Load::Default;
    b.source = rules::field("daymob");
    b.tip = kDueTip;
    const BoxRef due = d.add(b);
    d.add(Text{page, due, u'(' + kDueTip + u')', {}});
    return due;
}

SaveItem dueDateWrite(const BoxRef& due) {
    // Against the stored daymob: a d_song another document set stays while daymob is as shown.
    return SaveItem::named(
        QStringLiteral("due date"),
        rules::whenChanged(
            due, "daymob",
            [due](const Context& c) {
                // The box is read once for both fields, so they get the same date. Their names are
                // repeated in the item's last argument; keep the two lists in step.
                const QDate now = c.form.dateOf(due);
                return RuleWrites{{{QStringLiteral("daymob"), now}, {QStringLiteral("d_song"), now}}, {}};
            }),
        {}, {QStringLiteral("daymob"), QStringLiteral("d_song")});
}

// The report date gets the fiscal start and end, server date, posting date and copy buttons; the
// serverDates get the server button alone. These have to be in d already, since their page is
// looked up there.
void addDateButtons(DocumentDef& d, const BoxRef& reportDate, std::vector<BoxRef> serverDates,
                    std::initializer_list<BoxRef> copyTo) {
    const QString pageOneTip = kServerTip + u' ';
    d.add(dateButtons(reportDate, kPage1,
                      {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}, pageOneTip));
    d.add(fillButton("posting_date", kPage1, QStringLiteral("ตรงกับวันที่โอนลงทะเบียน"),
                     {{reportDate, rules::field("dayown")}}));
    d.add(copyDate(reportDate, kPage1, copyTo));
    for (const BoxRef& b : serverDates) {
        const int page = d.box(b)->page;
        d.add(dateButtons(b, page, {DateButton::Server}, page == kPage1 ? pageOneTip : kServerTip));
    }
}

// --- link lists

LinkRow dateRow(const QString& document, Source date, const BoxRef& box) {
    // The same source is used twice: formatted by dateOf for the column the user reads, and raw
    // for the copy, as the box takes a date.
    return {document, {{QStringLiteral("d_tday"), dateOf(date)}}, {{box, date}}};
}

// Each row offers another document's date for the one box, and the list goes on that box's page,
// so add the box first.
void addDateList(DocumentDef& d, const char* listId, const BoxRef& box,
                 std::vector<std::pair<QString, Source>> rows) {
    LinkList l{id(listId), d.box(box)->page, box, {}};
    for (auto& [document, date] : rows)
        l.rows.push_back(dateRow(document, date, box));
    d.links.push_back(std::move(l));
}

// The columns are derived from the copies, so their order decides what stands where. Date boxes go
// to d_tday and use up none of the four text columns: rank, name, two positions and a date give
// d_char30, d_char60, d_char70, d_char70_1 and d_tday. A fifth text box would still be filled, but
// gets no column.
void addPersonList(DocumentDef& d, const char* listId, int page, const BoxRef& beside,
                   std::vector<PersonRow> rows) {
    LinkList l{id(listId), page, beside, {}};
    const char* columns[] = {"d_char30", "d_char60", "d_char70", "d_char70_1"};
    for (PersonRow& row : rows) {
        LinkRow r{row.document, {}, row.copies};
        size_t k = 0;
        for (const Fill& f : row.copies) {
            if (d.box(f.box)->kind == &kinds::date())
                r.columns.emplace_back(QStringLiteral("d_tday"), dateOf(f.value));
            else if (k < std::size(columns))
                r.columns.emplace_back(id(columns[k++]), f.value);
        }
        l.rows.push_back(std::move(r));
    }
    d.links.push_back(std::move(l));
}

std::vector<Fill> requestDirector(const ApprovalBlock& b) {
    return directorCopies(b, {.document = kRequest,
                              .rank = "nob_director_rank",
                              .name = "nob_director_name",
                              .pos1 = "nob_director_pos1",
                              .pos2 = "nob_director_pos2",
                              .date = rules::field("dayb3"),
                              .fallback = true});
}

// The rank goes with the name and the second position with the first. With a blank name and a
// filled first position, rank and name come from the address, but both positions come from the
// slices.
std::vector<Fill> considerationDirector(const ApprovalBlock& b) {
    // The name and the positions each fall back on their own blank slice.
    return {{b.director.rank, unlessBlank("anu_director_name", rules::sliceOf("anu_director_rank"),
                                          rules::address("sadmin1"))},
            {b.director.name,
             unlessBlank("anu_director_name", rules::sliceOf("anu_director_name"), rules::address("admin1"))},
            {b.director.pos1, unlessBlank("anu_director_pos1", rules::sliceOf("anu_director_pos1"),
                                          rules::directorPosition(1))},
            {b.director.pos2, unlessBlank("anu_director_pos1", rules::sliceOf("anu_director_pos2"),
                                          rules::directorPosition(2))},
            {b.date, [](const Context& c) {
                 // A valid date in the slice wins; otherwise d_anu3 is passed on as it stands.
                 const QDate signedOn = dateIn(c.slice("anu_director_date"));
                 return signedOn.isValid() ? db::Value(signedOn) : c.field("d_anu3");
             }}};
}

void addDirectorList(DocumentDef& d, const char* listId, const ApprovalBlock& b) {
    addPersonList(d, listId, d.box(b.director.name)->page, b.director.name,
                  {{kRequest, requestDirector(b)}, {kConsideration, considerationDirector(b)}});
}

// --- the inspectors

bool inspectorShown(int arrangement, int row) {
    // Row 1 is on view for any arrangement, row 2 for 2 to 4, row 3 for 2 and 4: arrangement 3
    // shows two rows, arrangement 4 three. The boxes and inspectorSlot share this rule, so screen
    // and print agree.
    if (row == 1) return true;
    if (row == 2) return arrangement >= 2 && arrangement <= 4;
    return arrangement == 2 || arrangement == 4;
}

// The arrangement choice is added first, because the three rows of rank and name read it whenever
// their visibility or role word is asked for. Each row is also entered as a signer.
Inspectors addInspectors(DocumentDef& d, int page) {
    Inspectors in;
    Box arrangement = optionBox("arrangement", page, {},
                                {QStringLiteral("ผู้ตรวจรับพัสดุ"), QStringLiteral("คณะกรรมการตรวจรับพัสดุ"),
                                 QStringLiteral("ผู้ตรวจรับพัสดุ 1-2 คน"), QStringLiteral("ผู้ตรวจรับพัสดุ 1-3 คน")},
                                1);
    // The request memo's arrangement at every opening; this form never stores it.
    arrangement.source = [](const Context& c) {
        // Anything that is not a number from 1 to 4 becomes 1: 3 stays 3, while 0, 7 or an empty
        // field gives 1.
        const qint64 t = c.field("typekamkan").isNumber() ? c.field("typekamkan").toNumber().toInt64() : 1;
        return db::Value(Decimal(t >= 1 && t <= 4 ? t : 1));
    };
    in.arrangement = d.add(arrangement);
    const BoxRef chosen = in.arrangement;
    const char* ranks[] = {"inspector1_rank", "inspector2_rank", "inspector3_rank"};
    const char* names[] = {"inspector1_name", "inspector2_name", "inspector3_name"};
    for (int n = 1; n <= 3; ++n) {
        // Both captures are by value: the rule runs after the loop has ended, when n and the local
        // reference are gone.
        const When shown = [chosen, n](const DocumentModel& m) {
            return inspectorShown(m.optionOf(chosen), n);
        };
        const QByteArray key = "insp" + QByteArray::number(n);
        Box r = printedOnly(rank((key + "_rank").constData(), page, B::none()), rules::sliceOf(ranks[n - 1]));
        r.width = 30;
        r.shown = shown;
        // The role word follows the arrangement: a committee's chair and members, else inspectors.
        r.labelOf = [chosen, n](const DocumentModel& m) {
            const bool committee = m.optionOf(chosen) == 2;
            return kSignatureLine + (!committee ? QStringLiteral("ผู้ตรวจรับพัสดุ")
                                     : n == 1 ? QStringLiteral("ประธานกรรมการ")
                                              : QStringLiteral("กรรมการ"));
        };
        Box nm =
            printedOnly(text((key + "_name").constData(), page, B::none(), {}), rules::sliceOf(names[n - 1]));
        nm.width = 60;
        nm.shown = shown;
        nm.tip = QStringLiteral("Link จากรายงานขอซื้อ");
        in.rank[n - 1] = d.add(r);
        in.name[n - 1] = d.add(nm);
        d.signers.push_back({.id = QStringLiteral("inspector%1").arg(n),
                             .page = page,
                             .rank = in.rank[n - 1],
                             .name = in.name[n - 1]});
    }
    return in;
}

// A hidden row gives 90 blanks, the rank's width of 30 and the name's 60 from addInspectors; a
// change there has to be made here too. Rows count from 1, the arrays from 0.
Source inspectorSlot(const Inspectors& in, int row) {
    return [in, row](const Context& c) {
        if (!inspectorShown(c.form.optionOf(in.arrangement), row)) return db::Value(QString(90, u' '));
        return db::Value(c.form.textOf(in.rank[row - 1]) + c.form.textOf(in.name[row - 1]));
    };
}

// --- the amounts block

AmountBoxes addAmounts(DocumentDef& d, int page, const QString& valueLabel, bool valueAndDaysTip) {
    AmountBoxes a;
    // The wording of the tax stands in a hidden box that is not stored. It is added before the tax
    // box, whose label reads it.
    Box label = hidden(text("tax_label", page, B::none(), {}, storedTaxLabel()), Write::Never);
    label.load = Load::Default;
    label.width = 50;
    a.taxLabel = d.add(label);
    auto linked = [&](const char* boxId, const BoxKind& kind, const QString& caption, Source from,
                      bool tipped) {
        return linkedAmount(boxId, page, kind, caption, std::move(from), tipped ? kAmountTip : QString());
    };
    a.value =
        d.add(linked("goods_value", kinds::money(), valueLabel, amount(&Amounts::value), valueAndDaysTip));
    a.vat = d.add(linked("goods_vat", kinds::money(), QStringLiteral("บาท  บวก  ภาษีมูลค่าเพิ่ม"),
                         amount(&Amounts::vat), true));
    Box tax = linked("tax", kinds::money(), {}, amount(&Amounts::tax), true);
    const BoxRef wording = a.taxLabel;
    tax.labelOf = [wording](const DocumentModel& m) {
        // Read each time the label is asked for, so a refilled wording changes the label; a blank
        // one gives kIncomeTax.
        const QString w = m.textOf(wording).trimmed();
        return QStringLiteral("บาท  หัก  ") + (w.isEmpty() ? kIncomeTax : w);
    };
    a.tax = d.add(tax);
    Box daysBox = linked("days", kinds::number(), QStringLiteral("บาท  หัก  ค่าปรับ  ส่งมอบเกินกำหนดจำนวน"),
                         days(), valueAndDaysTip);
    daysBox.width = 5;
    a.days = d.add(daysBox);
    a.rate = d.add(linked("rate", kinds::money(), QStringLiteral("วัน  คิดค่าปรับในอัตราร้อยละ"),
                          amount(&Amounts::rate), true));
    a.penalty = d.add(
        linked("penalty", kinds::money(), QStringLiteral("รวมเงินค่าปรับ"), amount(&Amounts::penalty), true));
    a.net = d.add(
        linked("net", kinds::money(), QStringLiteral("บาท  คงเหลือจ่ายจริง"), amount(&Amounts::net), true));
    d.add(Text{page, a.net, QStringLiteral("บาท"), {}});
    return a;
}

// Refills the boxes of addAmounts from the sources they were loaded with. A box added there needs
// its pair here, or it would keep its old figure while the others change.
std::vector<Fill> amountFills(const AmountBoxes& a) {
    return {{a.taxLabel, storedTaxLabel()},
            {a.value, amount(&Amounts::value)},
            {a.vat, amount(&Amounts::vat)},
            {a.tax, amount(&Amounts::tax)},
            {a.days, days()},
            {a.rate, amount(&Amounts::rate)},
            {a.penalty, amount(&Amounts::penalty)},
            {a.net, amount(&Amounts::net)}};
}

SaveItem amountsWrite() {
    return SaveItem::named(
        QStringLiteral("amounts"),
        [](const Context& c) {
            RuleWrites w;
            // Only a case whose figures were never saved is written; for others the empty result
            // leaves the stored amounts as they are.
            if (!cases::figuresNeverSaved(c.row)) return w;
            const Amounts a = amountsOf(c.row, c.vatMode());
            w.slices = {{QStringLiteral("goods_value"), a.value}, {QStringLiteral("goods_vat"), a.vat}};
            // Tax, days and penalty are written as zero, since amountsOf sets none of them for
            // such a case. The rate is left out because it is only read from rub3.
            w.fields = {{QStringLiteral("paseedy"), Decimal(0)},
                        {QStringLiteral("rub2"), Decimal(0)},
                        {QStringLiteral("rub4"), Decimal(0)},
                        {QStringLiteral("rub5"), a.net}};
            return w;
        },
        {},
        {QStringLiteral("goods_value"), QStringLiteral("goods_vat"), QStringLiteral("paseedy"),
         QStringLiteral("rub2"), QStringLiteral("rub4"), QStringLiteral("rub5")});
}

// --- the print page

PrintPage addPrintPage(DocumentDef& d, const QStringList& wording, const QString& reportChoice, bool append,
                       const QString& note, const QString& hireReportChoice) {
    PrintPage p;
    d.add(printChoicesHeading(kPrint));
    p.mode = d.add(printModeBox(kPrint));
    if (!wording.isEmpty())
        p.wording =
            d.add(optionBox("wording", kPrint, QStringLiteral("พิมพ์...ข้อความ ... ตามสัญญา / "), wording, 1));
    Box choice = optionBox("print_choice", kPrint, QStringLiteral("เลือกพิมพ์ "),
                           {reportChoice, QStringLiteral("พิมพ์รายการตรวจรับ ^N")}, 1);
    choice.refusedTip = QStringLiteral("เลือกไม่ได้ เพราะไม่มีรายการตรวจรับ");
    // The hire wording changes option 1 only; option 2 is reused, because addPrints tests the
    // choice by its number.
    if (!hireReportChoice.isEmpty()) choice.hireOptions = {hireReportChoice, choice.options[1]};
    choice.choices = [](const DocumentModel& m) {
        // The inspection list can be chosen only with order lines: 3 lines give {1, 2}, while 0
        // lines or no row give {1}.
        return m.row() && m.row()->orderline() > 0 ? std::vector<int>{1, 2} : std::vector<int>{1};
    };
    p.choice = d.add(choice);
    if (append) p.append = d.add(checkBox("append_memo", kPrint, QStringLiteral("พิมพ์เรียนต่อท้าย"), 1));
    p.sheets = continuation::addPageBoxes(d, kPrint);
    // The VAT lines of the continuation list: the last flag, kept with the others.
    d.flag(kPrint, Anchor::words(QStringLiteral("พิมพ์ภาษีมูลค่าเพิ่ม")));
    d.add(printButtons(kPrint));
    d.add(Text{kPrint, {}, QStringLiteral("หมายเหตุ"), {}});
    d.add(Text{kPrint, {}, note, {}});
    d.settings.digits = {p.mode};
    if (!p.wording.isEmpty()) d.settings.digits.push_back(p.wording);
    return p;
}

PrintSlot boxSlot(int slot, const BoxRef& box) {
    return {slot, Ph::Before, rules::trimmedBox(box)};
}

void addPrints(DocumentDef& d, const PrintPage& p, QStringList layouts,
               std::function<QString(const DocumentModel&)> layout, std::vector<PrintSlot> values) {
    // The number of flags so far serves as the number of the last one, the VAT flag of
    // addPrintPage. Call this after addPrintPage with no flag added in between, or another flag
    // would steer the VAT lines.
    const int vatFlag = int(d.flags.size());
    // Slots 5 and 6 go into both print paths; the caller's values are added to the report only.
    const std::vector<PrintSlot> common = {{5, Ph::Before, rules::printMode(p.mode)},
                                           {6, Ph::Before, rules::flags()}};
    continuation::PrintDef sheet{.when = rules::optionIs(p.choice, {2}),
                                 .boxes = p.sheets,
                                 .heading = continuation::Heading::Inspection,
                                 .vatLines = [vatFlag](const Context& c) { return c.form.flag(vatFlag); },
                                 .values = common};
    PrintPath report;
    report.id = QStringLiteral("report");
    report.layouts = std::move(layouts);
    report.layout = std::move(layout);
    report.values = common;
    report.values.insert(report.values.end(), values.begin(), values.end());
    // The continuation sheet carries the condition of choice 2, the report has none set here. The
    // assignment replaces print paths already in d.
    d.prints = {continuation::printPath(sheet), report};
}

} // namespace mrv::documents::inspections
