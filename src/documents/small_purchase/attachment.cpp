// The attachment to the purchase summary: who sold, who bought, the order's number and date, the
// summary's number and date, the lines (on the sheet up to 10, else on continuation sheets) and the
// responsible person's and the director's signatures. It owns no slice: its save writes the seller
// and order fields that the orders edit too.
#include "core/thaitext.h"
#include "documents/model.h"
#include "documents/rules.h"
#include "documents/small_purchase/frame.h"
#include "documents/small_purchase/smallpurchase.h"

namespace mrv::documents::small_purchase {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

// These are positions in d.pages, so reordering the pages there means renumbering here, or boxes
// move to another page.
constexpr int kPage1 = 0, kLines = 1, kPage3 = 2, kPrint = 3;
// Ten lines still fit on the sheet, while the eleventh sends the lines to continuation sheets. The
// print page and the print declarations both take this constant, so the choice offered and the
// sheets printed agree.
constexpr int kSheetLimit = 10;

Source trimmedJoin(std::initializer_list<Source> parts) {
    // The sources are copied into a vector because the array behind an initializer_list ends with
    // the caller's expression, while the lambda lives on in the box.
    std::vector<Source> all(parts);
    return [all](const Context& c) {
        QStringList out;
        for (const Source& s : all)
            out << s(c).toText().trimmed();
        // Parts are trimmed one by one and joined with a single space, so " A" and "B " give "A
        // B". An empty part is not skipped: "A" and "" give "A " with a space left over, which the
        // print slots trim.
        return db::Value(out.join(u' '));
    };
}

// The summary report's director, or the school's while the report has not named one.
Source director(const char* slicePart, Source fromSettings) {
    // The part completes the slice's name: "rank" gives f3_9_director_rank.
    const QString name = QStringLiteral("f3_9_director_") + QString::fromLatin1(slicePart);
    return [name, fromSettings](const Context& c) {
        // The test looks at the director's name whichever part is asked for, so rank, name and
        // positions come from the same place. If the report names a director but holds no rank,
        // the rank stays empty and is not filled from the settings of somebody else.
        if (c.slice("f3_9_director_name").toText().trimmed().isEmpty()) return fromSettings(c);
        return c.slice(name.toLatin1().constData());
    };
}

DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f3_10");
    d.title = QStringLiteral("รายละเอียดแนบท้ายรายงานสรุปผลการจัดซื้อพัสดุ");
    // Four entries in the order of the page constants above; the second and the fourth bring their
    // own page kind, while the first and the third carry the boxes declared below.
    d.pages = {{QStringLiteral("หน้า 1 F2")},
               {QStringLiteral("รายการ F3"), &kinds::caseLinesPage(), dotted(linePriceCaptions(false))},
               {QStringLiteral("หน้า 1 ต่อ F4")},
               {QStringLiteral("บันทึก / พิมพ์ F5"), &kinds::savePrintPage()}};

    // --- page 1
    d.add(caseIdBox(kPage1));
    // Number, date and count belong to the summary report. They are shown for printing and left
    // out of this document's save.
    const BoxRef summaryNo =
        d.add(printedText("summary_no", kPage1, QStringLiteral("รายละเอียดแนบท้ายบันทึกข้อความที่"),
                          rules::sliceOf("f3_9_number"), 25));
    Box sd = printedDate("summary_date", kPage1, "f3_9_date", QStringLiteral("ลงวันที่"));
    const BoxRef summaryDate = d.add(sd);
    Box cnt =
        printedOnly(number("item_count", kPage1, B::none(), QStringLiteral("รายงานสรุปผลการจัดซื้อพัสดุ  จำนวน")),
                    rules::field("order1"));
    // The width is set on the local box, because d.add returns a ref and not the box. Five digits
    // match the d_num5 column of the count's link list.
    cnt.width = 5;
    const BoxRef count = d.add(cnt);
    const BoxRef seller =
        d.add(printedText("seller", kPage1, QStringLiteral("ผู้ขาย"), rules::field("ran"), 70));
    // The seller's address, phone, tax number and bank details are bound boxes and part of the
    // save, whereas the seller's name above is only printed. Editing them here changes the case's
    // own values.
    const BoxRef address1 =
        d.add(text("seller_address1", kPage1, B::slice("vendor_address1"), QStringLiteral("ที่อยู่")));
    const BoxRef address2 = d.add(text("seller_address2", kPage1, B::slice("vendor_address2"), {}));
    // The field keeps 20 characters: the box takes 20.
    Box tel = text("tel1", kPage1, B::field("tel1"), QStringLiteral("โทรศัพท์"));
    tel.width = 20;
    const BoxRef phone = d.add(tel);
    const BoxRef taxId =
        d.add(text("idpasee", kPage1, B::field("idpasee"), QStringLiteral("เลขประจำตัวผู้เสียภาษี")));
    d.showWhole(taxId); // the vendor's, as the receipt keeps it
    const BoxRef account =
        d.add(text("account", kPage1, B::slice("bank_account_number"), QStringLiteral("เลขบัญชีเงินฝากธนาคาร")));
    const BoxRef accountName =
        d.add(text("account_name", kPage1, B::slice("bank_account_name"), QStringLiteral("ชื่อบัญชี")));
    const BoxRef bank = d.add(text("bank", kPage1, B::slice("bank_name"), QStringLiteral("ธนาคาร")));
    const BoxRef branch = d.add(text("branch", kPage1, B::slice("bank_branch"), QStringLiteral("สาขา")));
    const BoxRef orderNo =
        d.add(text("order_no", kPage1, B::slice("buy_number"), QStringLiteral("ใบสั่งซื้อเลขที่")));
    const BoxRef orderDate = d.add(date("daysb1", kPage1, B::field("daysb1"), QStringLiteral("วันที่")));
    const BoxRef buyer = d.add(printedText(
        "buyer", kPage1, {}, [](const Context& c) { return db::Value(c.school()); }, 70));
    // The buyer is the school itself: its address is put together from four kaddress fields, two
    // to a line.
    const BoxRef buyerAddress1 =
        d.add(printedText("buyer_address1", kPage1, QStringLiteral("ที่อยู่"),
                          trimmedJoin({rules::kaddress("add"), rules::kaddress("tambol")}), 70));
    const BoxRef buyerAddress2 =
        d.add(printedText("buyer_address2", kPage1, {},
                          trimmedJoin({rules::kaddress("amper"), rules::kaddress("jungwat")}), 70));
    const BoxRef buyerPhone =
        d.add(printedText("buyer_phone", kPage1, QStringLiteral("โทรศัพท์"), rules::kaddress("telschool"), 30));
    const BoxRef buyerTax = d.add(printedText("buyer_tax_id", kPage1, QStringLiteral("เลขประจำตัวผู้เสียภาษี"),
                                              rules::address("idpasee"), 16));
    d.showWhole(buyerTax);
    const BoxRef office = d.add(officeLine(kPage1));

    // --- page 3: the signers
    Box rr = printedText("resp_rank", kPage3, {}, rules::sliceOf("f3_4_borrower_rank"), 30);
    rr.tip = kRankTip;
    const BoxRef respRank = d.add(rr);
    // The responsible person is the borrower of the f3_4 slices, while the signing date below
    // comes from f3_9_responsible_date. The signer joins values from two documents.
    const BoxRef respName =
        d.add(printedText("resp_name", kPage3, {}, rules::sliceOf("f3_4_borrower_name"), 60));
    const BoxRef respPos = d.add(
        printedText("resp_pos", kPage3, QStringLiteral("ตำแหน่ง"), rules::sliceOf("f3_4_borrower_pos"), 70));
    const BoxRef respDate = d.add(printedDate("resp_date", kPage3, "f3_9_responsible_date", {}));
    d.signers.push_back({.id = QStringLiteral("responsible"),
                         .page = kPage3,
                         .caption = QStringLiteral("ลงชื่อ") + QString(95, u'.') + QStringLiteral("ผู้รับผิดชอบ"),
                         .rank = respRank,
                         .name = respName,
                         .position = respPos,
                         .date = respDate,
                         .bracket = Signer::Bracket::Name});
    // The director's decision words, then the signing line.
    d.add(Text{kPage3, respDate, QStringLiteral("เห็นชอบ"), {}});
    d.add(Text{kPage3, respDate, QStringLiteral("อนุมัติ"), {}});
    // The local box allows the tip to be set before the add. The rank falls back to sadmin1 only
    // while the summary report has no director's name.
    Box dr = printedText("director_rank", kPage3, {}, director("rank", rules::address("sadmin1")), 30);
    dr.tip = kRankTip;
    const BoxRef dRank = d.add(dr);
    const BoxRef dName =
        d.add(printedText("director_name", kPage3, {}, director("name", rules::address("admin1")), 60));
    const BoxRef dPos1 =
        d.add(printedText("director_pos1", kPage3, {}, director("pos1", rules::directorPosition(1)), 70));
    Box p2 = printedText("director_pos2", kPage3, {}, director("pos2", rules::directorPosition(2)), 70);
    // The second position line is decided each time the box is shown, not when the definition is
    // built, since the definition outlives a change of director. Hiding concerns the form: print
    // slot 43 is still declared for this box.
    p2.shown = [](const DocumentModel&) { return rules::actingDirector(); };
    const BoxRef dPos2 = d.add(p2);
    const BoxRef dDate = d.add(printedDate("director_date", kPage3, "f3_9_director_date", {}));
    d.signers.push_back({.id = QStringLiteral("director"),
                         .page = kPage3,
                         .caption = kSignatureLine,
                         .rank = dRank,
                         .name = dName,
                         .position = dPos1,
                         .position2 = dPos2,
                         .date = dDate,
                         .bracket = Signer::Bracket::Name});

    // The returned refs for mode and VAT are needed twice more, for the settings and for the print
    // declarations.
    const SheetPrint print = addSheetPrintPage(d, kPrint, kSheetLimit, QStringLiteral("รายละเอียดแนบท้าย ^M"),
                                               QStringLiteral("ใบต่อรายละเอียดแนบท้าย ^N"));

    // --- buttons
    d.add(officeLineButtons(kPage1, office));
    // The summary's date is carried into the order's, the responsible person's and the director's
    // dates. Of these only the order's date is saved; the other two last as long as the form.
    d.add(copyDate(summaryDate, kPage1, {orderDate, respDate, dDate}));
    d.add(dateButtons(summaryDate, kPage1, {DateButton::Server}, kServerTip + u' '));
    d.add(dateButtons(orderDate, kPage1, {DateButton::Server}, kServerTip + u' '));
    Button value = valueDialogButton(kPage1, count, {});
    d.add(value);
    d.add(printAll(kPage1));
    d.add(personPicker("resp_staff", kPage3, kinds::staff(), {}, kStaffTip, respRank, respName, respPos));
    // A pick sets rank, name and first position. The second position is not among the targets and
    // keeps its text.
    d.add(personPicker("director_staff", kPage3, kinds::staff(), {}, kStaffTip, dRank, dName, dPos1));
    // The button writes the director of the settings into all four boxes, even when the report
    // names another one. It is offered only while an acting director is in place, the same
    // condition that shows the second position.
    Button acting =
        fillButton("director_default", kPage3, QStringLiteral("ให้ค่าเป็น ชื่อ/ตำแหน่ง ตามกำหนดเจ้าหน้าที่"),
                   {{dRank, rules::address("sadmin1")},
                    {dName, rules::address("admin1")},
                    {dPos1, rules::address("admin2_1")},
                    {dPos2, rules::address("admin2_2")}},
                   dName);
    acting.shown = [](const DocumentModel&) { return rules::actingDirector(); };
    d.add(acting);
    for (const BoxRef& day : {respDate, dDate})
        d.add(dateButtons(day, kPage3, {DateButton::Server}));

    // --- link lists
    const QString summary = QStringLiteral("รายงานสรุปผลการจัดซื้อ"), order = QStringLiteral("ใบสั่งซื้อ");
    auto row = [](const QString& name, std::vector<std::pair<QString, Source>> columns,
                  std::vector<Fill> copies) {
        return LinkRow{.name = name, .columns = std::move(columns), .copies = std::move(copies)};
    };
    // Builds fills that set boxes back to the values on record, so that a link list need not
    // repeat where each box gets its value. Capturing d by reference is fine because the helper is
    // used only inside build(); the sources it returns outlive d and must not refer to it.
    auto again = [&d](std::initializer_list<BoxRef> boxes) {
        std::vector<Fill> out;
        for (const BoxRef& b : boxes) {
            // The result is used without a null check, so the refs passed in must come from boxes
            // already added to d.
            const Box* box = d.box(b);
            const BoxRef id = b;
            Source s = box->source;
            // For a bound box the record counts, not the box's source, which is only its default.
            // An unbound box has nothing stored and keeps its source: seller gives field ran
            // again.
            if (box->bind.bound()) {
                // The binding is copied out, since the box pointer leads into d and would not
                // survive build().
                const Binding bind = box->bind;
                // The binding's kind selects the reader: orderDate is bound to field daysb1 and
                // goes through the row, orderNo to slice buy_number and goes through c.slice.
                s = [bind](const Context& c) {
                    return bind.kind == Binding::Kind::Field ? c.row.value(bind.name)
                                                             : c.slice(bind.name.toLatin1().constData());
                };
            }
            out.push_back({id, s});
        }
        return out;
    };
    // A missing or invalid summary date shows as today's date in the list's column. The copy does
    // not use this text: it takes the date through again(), so the two can differ while no date is
    // stored.
    const Source summaryDateText = [](const Context& c) {
        const db::Value v = c.slice("f3_9_date");
        return db::Value(datetocw(v.isDate() && v.toDate().isValid() ? v.toDate() : today()(c).toDate()));
    };
    // The two rows split the boxes by origin: the first resets what comes from the summary report,
    // the second the seller, order and buyer. Choosing the second discards unsaved edits in the
    // seller and order boxes.
    d.links.push_back(
        {QStringLiteral("link_all"),
         kPage1,
         {},
         {row(summary, {},
              again({summaryNo, summaryDate, count, respRank, respName, respPos, respDate, dRank, dName,
                     dPos1, dPos2, dDate})),
          row(order, {},
              again({seller, address1, address2, phone, taxId, account, accountName, bank, branch, orderNo,
                     orderDate, buyer, buyerAddress1, buyerAddress2, buyerPhone, buyerTax}))}});
    d.links.push_back(
        {QStringLiteral("link_number"),
         kPage1,
         summaryNo,
         {row(summary, {{QStringLiteral("d_char25"), rules::sliceOf("f3_9_number")}}, again({summaryNo}))}});
    d.links.push_back({QStringLiteral("link_date"),
                       kPage1,
                       summaryDate,
                       {row(summary, {{QStringLiteral("d_tday"), summaryDateText}}, again({summaryDate}))}});
    d.links.push_back({QStringLiteral("link_count"),
                       kPage1,
                       count,
                       {row(summary, {{QStringLiteral("d_num5"), rules::field("order1")}}, again({count}))}});
    d.links.push_back(
        {QStringLiteral("link_order_no"),
         kPage1,
         orderNo,
         {row(order, {{QStringLiteral("d_char25"), rules::sliceOf("buy_number")}}, again({orderNo}))}});
    d.links.push_back(
        {QStringLiteral("link_order_date"),
         kPage1,
         orderDate,
         {row(order, {{QStringLiteral("d_tday"), rules::shownDate("daysb1")}}, again({orderDate}))}});
    // The signer is copied as a block with the date, so a person does not end up beside another
    // person's position. The row has no extra columns, only its name.
    d.links.push_back({QStringLiteral("link_resp"),
                       kPage3,
                       respName,
                       {row(summary, {}, again({respRank, respName, respPos, respDate}))}});
    d.links.push_back({QStringLiteral("link_director"),
                       kPage3,
                       dName,
                       {row(summary, {}, again({dRank, dName, dPos1, dPos2, dDate}))}});

    // --- element flags: A1-A19 on page 1, A20-A23 on page 3 (A23 the director's date)
    for (const Anchor& a : std::vector<Anchor>{summaryNo, summaryDate, count, seller, address1, address2,
                                               phone, taxId, account, accountName, bank, branch, orderNo,
                                               orderDate, buyer, buyerAddress1, buyerPhone, buyerTax, office})
        d.flag(kPage1, a);
    // Flags are numbered in the order of the calls, so page 1 has to come first with its 19. The
    // responsible person's name is then A20, that person's date A21, the director's name A22 and
    // the director's date A23.
    for (const Anchor& a : std::vector<Anchor>{respName, respDate, dName, dDate})
        d.flag(kPage3, a);

    // The ten boxes listed are those bound to a field or slice that the orders share. The printed
    // boxes have no place to be stored and stay out.
    for (const BoxRef& b :
         {address1, address2, phone, taxId, account, accountName, bank, branch, orderDate, orderNo})
        d.save.push_back(SaveItem::box(b));

    // The chosen print mode and VAT option are kept under p_f3_10, apart from the case's own data.
    d.settings = {QStringLiteral("p_f3_10"), {print.mode, print.vat}};
    auto dayOf = [](const BoxRef& b) { return dayTextOf(b); };
    // The slot numbers belong to the print layouts and follow no order here; a pair may be moved
    // freely but not renumbered alone. The values come from the boxes, so unsaved changes are
    // printed as shown. The count goes through numberOf, which gives the plain number as text.
    d.prints = sheetPrints(
        "re3_10", print, kSheetLimit, 6, summaryNo, summaryDate,
        {{36, Ph::Before, rules::trimmedBox(seller)},
         {37, Ph::Before, rules::trimmedBox(buyer)},
         {38, Ph::Before, rules::trimmedBox(buyerAddress1)},
         {39, Ph::Before, rules::trimmedBox(buyerAddress2)},
         {41, Ph::Before, rules::trimmedBox(buyerPhone)},
         {42, Ph::Before, rules::trimmedBox(buyerTax)},
         {11, Ph::Before, rules::trimmedBox(summaryNo)},
         {12, Ph::Before, dayOf(summaryDate)},
         {17, Ph::Before, [count](const Context& c) { return db::Value(c.form.numberOf(count).toString()); }},
         {18, Ph::Before, rules::trimmedBox(office)},
         {20, Ph::Before, rules::trimmedBox(respRank)},
         {21, Ph::Before, rules::trimmedBox(respName)},
         {29, Ph::Before, rules::trimmedBox(respPos)},
         {35, Ph::Before, dayOf(respDate)},
         {7, Ph::Before, rules::trimmedBox(dRank)},
         {8, Ph::Before, rules::trimmedBox(dName)},
         {9, Ph::Before, rules::trimmedBox(dPos1)},
         {43, Ph::Before, rules::trimmedBox(dPos2)},
         {44, Ph::Before, dayOf(dDate)}});
    return d;
}

} // namespace

// Built once on the first call and shared from then on; the reference stays valid until the
// program ends.
const DocumentDef& f3_10() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::small_purchase
