// The payment-approval memo f2anujay1: the supplies office reports the delivery and its inspection,
// and asks the executive to acknowledge it and to approve the payment, with the payment breakdown of
// the value dialog. Purchases and hires alike; the wording follows the case kind and the inspection
// arrangement.
#include "core/printchoices.h"
#include "core/thaitext.h"
#include "documents/approvals/approvals.h"
#include "documents/approvals/payments.h"
#include "documents/citeddate.h"
#include "documents/model.h"
#include "documents/payment.h"
#include "documents/rules.h"

namespace mrv::documents::approvals {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;
namespace r = documents::rules;

// Zero-based page indices: 0 holds the head and body, 1 the breakdown and signers, 2 the save and
// print choices.
constexpr int kPage1 = 0, kPage2 = 1, kPage3 = 2;

// This names the order's row in link_order and link_due only. The number, date and memo-wide lists
// spell out a slightly different name themselves, so a change here does not reach them.
const QString kOrderRow = QStringLiteral("ใบสั่งซื้อ/สั่งจ้าง");
const QString kApprovalMemo = QStringLiteral("รายงานผลการพิจารณาอนุมัติ");

// The order's due date: its 8-character slice when written, else the order date plus its days.
Source orderDue() {
    return [](const Context& c) {
        const db::Value due = c.slice("buy_due_date");
        // A slice that is not a date, or holds an invalid one, falls through to the calculation.
        if (due.isDate() && due.toDate().isValid()) return due;
        const QDate order = c.row.date("daysb1");
        // An order of 28 January with n_dmob 7 gives 4 February, and 0 days gives the order date
        // itself. Without a valid order date the result is an empty date, not a count from some
        // default day.
        return db::Value(order.isValid() ? order.addDays(c.row.number("n_dmob").toInt64()) : QDate());
    };
}

// What the due-date list offers: the memo's stored text, else the order's due date.
Source dueOffered() {
    // Text already stored in the memo wins, so wording edited by hand is offered again before the
    // calculated date. The link's column and its copy both use this source, so what is shown is
    // what gets copied.
    return orElse(r::sliceOf("jay_due_date_th"), r::citedDateOf(orderDue()));
}

// What was bought, as the request memo names it: its subject for a purchase, its work for a hire.
Source requestGoods() {
    // Whether the case is a hire is asked of the form, while the texts come from the row in the
    // context.
    return [](const Context& c) { return c.form.hire() ? c.slice("nob_hire_work") : c.field("story"); };
}

} // namespace

const DocumentDef& f2anujay1() {
    // The lambda runs once, on the first call, and its result is shared afterwards. Case data may
    // therefore be read only inside the sources and label functions it stores, which run later.
    static const DocumentDef def = [] {
        DocumentDef d = paymentMemo("f2anujay1", QStringLiteral("ขออนุมัติจ่ายเงิน"));

        // --- page 1: the head and the body
        const PaymentHead head = addPaymentHead(d, kPage1, "jay_number", "d_jay1", "jay_addressee",
                                                QStringLiteral("ขออนุมัติจ่ายเงิน"));
        const BoxRef office = head.office, number = head.number, memoDate = head.date,
                     addressee = head.addressee;
        d.add(caseIdBox(kPage1));
        // The vendor box has no binding and is not saved. It shows the field `ran` of the case,
        // and print slot 9 reads it from the box.
        Box vendorBox =
            printedOnly(text("vendor", kPage1, B::none(), QStringLiteral("ตามที่ได้อนุมัติให้")), r::field("ran"));
        vendorBox.width = 70;
        const BoxRef vendor = d.add(vendorBox);
        Box goodsBox = text("jay_goods", kPage1, B::slice("jay_goods"), QStringLiteral("เป็นผู้ขาย"));
        goodsBox.hireLabel = QStringLiteral("เป็นผู้รับจ้าง (จัดทำ,ซ่อม)");
        const BoxRef goods = d.add(goodsBox);
        Box orderBox = text("buy_number", kPage1, B::slice("buy_number"), QStringLiteral("ตามใบสั่งซื้อเลขที่"));
        orderBox.hireLabel = QStringLiteral("ตามใบสั่งจ้างเลขที่");
        const BoxRef order = d.add(orderBox);
        // The cited date is kept as text in its own slice, with the order's date field daysb1 as
        // the source beside it. The text can thus be edited without touching the order's date.
        const BoxRef orderDate = d.add(citedDate("order_date", kPage1, "jay_order_date_th",
                                                 QStringLiteral("ลงวันที่"), r::citedDateOf("daysb1")));
        // orderDue() is enough here because the memo's own slice is passed separately; the link
        // list has no such argument and joins the two in dueOffered().
        const BoxRef due = d.add(citedDate("due_date", kPage1, "jay_due_date_th",
                                           QStringLiteral("ซึ่งครบกำหนดในวันที่"), r::citedDateOf(orderDue())));
        // The amount has no binding and is absent from the save list. A figure typed or copied
        // here affects the screen and print slot 12, not a stored value of its own.
        Box amountBox =
            printedOnly(money("amount", kPage1, B::none(), QStringLiteral("เป็นเงิน")), r::caseAmount());
        amountBox.tip = QStringLiteral("ยอดรวมจากใบเสร็จ");
        const BoxRef amount = d.add(amountBox);
        d.add(Text{kPage1, amount, QStringLiteral("บาท"), {}});
        // The two choices read alike because each stands before the passage it prints. The
        // passages do not exist yet at this point, so their anchors are set further down on the
        // box already stored in d.
        Box passageBox = optionBox("passage", kPage1, {}, {QStringLiteral("พิมพ์"), QStringLiteral("พิมพ์")}, 1);
        passageBox.tip = QStringLiteral("พิมพ์ข้อความ 2 บรรทัดต่อท้าย Option นี้");
        const BoxRef passage = d.add(passageBox);
        // The echo repeats the goods box from the form, not the stored slice, so it follows text
        // that has not been saved yet. The ref is captured by copy because the lambda outlives
        // this function's locals.
        Box echoBox =
            printedOnly(text("goods_echo", kPage1, B::none(), QStringLiteral("1) บัดนี้ ผู้ขายได้จัดส่ง")),
                        [goods](const Context& c) { return db::Value(c.form.textOf(goods).trimmed()); });
        echoBox.hireLabel = QStringLiteral("1) บัดนี้ ผู้รับจ้างได้ส่งงาน");
        echoBox.width = 70;
        echoBox.readOnly = true;
        echoBox.rowStart = true;
        const BoxRef echo = d.add(echoBox);
        const BoxRef delivered = d.add(citedDate("delivery_letter", kPage1, "jay_delivery_date_th",
                                                 QStringLiteral("ตามหนังสือลงวันที่"), r::citedDateOf("daykrob")));
        Box correctBox =
            citedDate("correct_since", kPage1, "jay_correct_date_th", {}, r::citedDateOf("daypasadu2"));
        // The label depends on the case and is worked out from the model. The row is tested first,
        // as there may be none; without a row, or with any typekamkan other than 2, the single
        // inspector's wording is used.
        correctBox.labelOf = [](const DocumentModel& m) {
            return m.row() && m.row()->number("typekamkan") == Decimal(2)
                       ? QStringLiteral("คณะกรรมการตรวจรับพัสดุได้ทำการตรวจรับพัสดุไว้แล้ว  ปรากฏว่าพัสดุถูกต้องเมื่อวันที่")
                       : QStringLiteral("ผู้ตรวจรับพัสดุได้ทำการตรวจรับพัสดุไว้แล้ว  ปรากฏว่าพัสดุครบถูกต้องเมื่อวันที่");
        };
        const BoxRef correct = d.add(correctBox);
        d.add(Text{kPage1, correct, QStringLiteral("ดังหลักฐานการตรวจรับมอบพัสดุที่แนบ"), {}});
        // The ref is kept because the second choice of the passage option is anchored to this
        // text, the first being anchored to the echo box.
        const TextRef statutory = d.add(
            Text{kPage1, correct,
                 QStringLiteral(
                     "2) บัดนี้ ผู้ขายได้ส่งมอบพัสดุถูกต้องครบถ้วนแล้ว  ตามพระราชบัญญัติการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ "
                     "พ.ศ. 2560  มาตรา 56 วรรคหนึ่ง (2) (ข)"),
                 QStringLiteral(
                     "2) บัดนี้ ผู้รับจ้างได้ส่งมอบพัสดุถูกต้องครบถ้วนแล้ว  ตามพระราชบัญญัติการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ "
                     "พ.ศ. 2560  มาตรา 56 วรรคหนึ่ง (2) (ข)"),
                 QStringLiteral("statutory_passage")});
        // Each "พิมพ์" of the passage option precedes the passage it prints.
        for (Box& b : d.boxes)
            if (b.id == passage) b.optionRows = {Anchor(echo), Anchor(statutory)};
        // This text is not part of the passage option: it is anchored to the date box, and no
        // choice refers to it.
        d.add(Text{kPage1,
                   correct,
                   QStringLiteral("และระเบียบกระทรวงการคลังว่าด้วยการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ พ.ศ. 2560  ข้อ "
                                  "22  ข้อ 79  ข้อ 25(5)  "
                                  "และกฎกระทรวงกำหนดวงเงินการจัดซื้อจัดจ้างพัสดุโดยวิธีเฉพาะเจาะจง"),
                   {}});

        // --- page 2: the approval asked, the breakdown and the signers
        d.add(Text{kPage2, {}, QStringLiteral("จึงเรียนมาเพื่อโปรด"), {}});
        d.add(Text{kPage2, {}, QStringLiteral("1. ทราบผลการตรวจรับพัสดุ"), {}});
        const BoxRef payee = addPayee(d, kPage2);
        // The returned refs are used three times: for the fills that refresh the figures, for the
        // element flags and, through those fills, for the display after a save.
        const BreakdownBoxes figures =
            addBreakdown(d, kPage2, true, QStringLiteral("บาท  ดังรายละเอียดดังนี้"), false);
        // The names given here are slices for rank and name but a plain id for the date.
        // Designated initialisers must stay in the order in which the members are declared, or the
        // code does not compile.
        const ApprovalSigner finance =
            addSigner(d, {.id = "finance",
                          .page = kPage2,
                          .rankSlice = "jay_finance_rank",
                          .nameSlice = "jay_finance_name",
                          .caption = kSignatureLine + QStringLiteral("เจ้าหน้าที่การเงิน"),
                          .rankDefault = r::address("snhmoney"),
                          .nameDefault = r::address("nhmoney"),
                          .date = "d_jay2"});
        const BoxRef financeRank = finance.rank, financeName = finance.name, financeDate = finance.date;
        // Declared outside the inner block because the pickers, link lists, flags and save list
        // further down need it; the helper's own result ends with the block.
        ExtraSigner extra;
        {
            // Over the block, as its name stands between brackets.
            d.add(Text{kPage2, financeDate, QStringLiteral("(เพิ่มเติม)"), {}});
            // Unlike the finance officer, this signer has a position box, and positionFollowsName
            // is set so that the position's default is tied to the name.
            const ApprovalSigner e =
                addSigner(d, {.id = "extra",
                              .page = kPage2,
                              .rankSlice = "jay_extra_rank",
                              .nameSlice = "jay_extra_name",
                              .caption = kSignatureLine,
                              .rankDefault = r::address("sadmin3"),
                              .nameDefault = r::address("admin3"),
                              .position = text("extra_pos", kPage2, B::slice("jay_extra_pos"),
                                               QStringLiteral("ตำแหน่ง"), r::address("admin4")),
                              .date = "d_jay3",
                              .positionFollowsName = true});
            // The members are filled by place: rank, name, position, date. Swapping two of them
            // would still compile and would send values to the wrong boxes.
            extra = {e.rank, e.name, e.position, e.date};
        }
        const QString execHeading = QStringLiteral("ความเห็นของผู้บริหารสถานศึกษา");
        // The default is padded with spaces to 70 characters, as are the texts the two heading
        // buttons write, so a comparison with the plain words would have to trim first.
        const BoxRef heading = d.add(
            text("heading", kPage2, B::slice("jay_heading"), {}, r::text(execHeading.leftJustified(70))));
        d.add(Text{kPage2, heading, QStringLiteral("1. ทราบ"), {}});
        d.add(Text{kPage2, heading, QStringLiteral("2. อนุมัติจ่ายเงิน"), {}});
        // The block returns the director's rank, name and two position boxes together with the
        // date; the link lists, flags and save list take them from here.
        const ApprovalBlock director = approvalBlock(d, {.page = kPage2,
                                                         .slicePrefix = "jay",
                                                         .caption = kSignatureLine,
                                                         .dateId = "d_jay4",
                                                         .date = B::field("d_jay4")});
        d.add(Text{kPage2,
                   director.date,
                   QStringLiteral("หมายเหตุ  ชื่อรองฯ/ห้วหน้าฝ่ายฯ สามารถไม่ให้พิมพ์ โดยกำหนด Check Box ทั้งคู่เป็นไม่พิมพ์"),
                   {}});

        // --- page 3: save and print; the tax wording's digit is kept, never shown
        // Its print choices name no "พิมพ์แบบ" of their own: the mode keeps the heading's words.
        Box modeBox = printModeBox(kPage3);
        modeBox.label = kPrintModeHeading;
        const BoxRef mode = d.add(modeBox);
        const BoxRef emblem = d.add(emblemBox(kPage3));
        // The ref is used in d.settings alone: no button, link, flag or print slot of this memo
        // refers to it.
        const BoxRef taxWording = d.add(hiddenChoice(
            "tax_wording", kPage3, {QStringLiteral("หักภาษีเงินได้"), QStringLiteral("หักภาษี ณ ที่จ่าย")}, 1));

        // --- buttons
        d.add(fillButton("posting_date", kPage1, QStringLiteral("ตรงกับวันที่โอนลงทะเบียน"),
                         {{memoDate, r::field("dayown")}}));
        // One button on page 1 carries the memo date to the three signers' dates on page 2, so it
        // can be made only after their boxes exist.
        d.add(copyDate(memoDate, kPage1, {financeDate, extra.date, director.date}));
        // The same list is given to the value dialog's button and to d.afterSave, so both refresh
        // the same figures; a figure added to breakdownFills() reaches both.
        std::vector<Fill> refreshed = breakdownFills(figures);
        d.add(valueDialogButton(kPage1, amount, refreshed));
        d.add(printAll(kPage1));
        // The position target stays empty because the finance officer's block has no position box.
        d.add(personPicker("finance_staff", kPage2, kinds::staff(), {}, kStaffTip, financeRank, financeName,
                           {}));
        d.add(personPicker("extra_staff", kPage2, kinds::staff(), {}, kStaffTip, extra.rank, extra.name,
                           extra.position));
        for (const BoxRef& day : {financeDate, extra.date})
            d.add(dateButtons(day, kPage2, {DateButton::Server}));
        for (int n = 1; n <= 2; ++n) {
            // The words serve twice, as the button's tip and as the text it writes, so the tip
            // shows exactly what the heading will become.
            const QString words = n == 1 ? execHeading : QStringLiteral("ความเห็นของผู้บริหาร");
            Button b = fillButton(n == 1 ? "heading_school" : "heading_executive", kPage2, words,
                                  {{heading, r::text(words.leftJustified(70))}});
            // The button shows just its number, 1 or 2.
            b.caption = QString::number(n);
            b.checks = false;
            // After the heading is filled the focus goes to the director's rank, the first box of
            // the block that follows it.
            b.focusAfter = director.director.rank;
            d.add(b);
        }
        d.add(printButtons(kPage3));
        d.add(viewer());

        // --- link lists
        const QString c25 = QStringLiteral("d_char25"), c70 = QStringLiteral("d_char70"),
                      day = QStringLiteral("d_tday");
        // The memo can take its number from the request memo, the order or the inspection. Each
        // row uses one source for both the column and the copy; change them together, or the list
        // shows one number and writes another.
        addList(d, "link_number", kPage1, number,
                {linkRow(kRequestMemo, {{c25, r::field("nonote")}}, {{number, r::field("nonote")}}),
                 linkRow(QStringLiteral("ใบสั่งซื้อ/ใบสั่งจ้าง"), {{c25, r::sliceOf("buy_number")}},
                         {{number, r::sliceOf("buy_number")}}),
                 linkRow(kInspection, {{c25, r::sliceOf("rub_receipt_number")}},
                         {{number, r::sliceOf("rub_receipt_number")}})});
        std::vector<LinkRow> dates;
        // The pairs must all have the same type, text and then a field name literal, or the braced
        // list cannot be deduced. Each pair becomes a row that shows the date through shownDate()
        // and copies the field itself.
        for (const auto& [name, field] :
             {std::pair{kReceipt, "daybj"}, std::pair{kRequestMemo, "d_note"},
              std::pair{QStringLiteral("ใบสั่งซื้อ/ใบสั่งจ้าง"), "daysb1"}, std::pair{kInspection, "dayrub1"}})
            dates.push_back(
                linkRow(name, {{day, r::shownDate(r::field(field))}}, {{memoDate, r::field(field)}}));
        addList(d, "link_date", kPage1, memoDate, dates);
        addList(d, "link_addressee", kPage1, addressee,
                {linkRow(kRequestMemo, {{c70, addresseeOf("nob_addressee")}},
                         {{addressee, addresseeOf("nob_addressee")}}),
                 linkRow(kInspection, {{c70, addresseeOf("rub_addressee")}},
                         {{addressee, addresseeOf("rub_addressee")}})});
        // Both boxes are filled from the same source, so the passage repeats the new goods without
        // relying on the leave rule of the goods box.
        const std::vector<Fill> goodsCopies = {{goods, requestGoods()}, {echo, requestGoods()}};
        addList(d, "link_goods", kPage1, goods,
                {linkRow(kRequestMemo, {{c70, requestGoods()}}, goodsCopies)});
        const QString n14 = QStringLiteral("d_num14_2");
        // The three documents keep their totals in different places: the receipt through
        // caseAmount(), the request memo in sum2 and the inspection in rub5.
        addList(d, "link_amount", kPage1, amount,
                {linkRow(kReceipt, {{n14, r::caseAmount()}}, {{amount, r::caseAmount()}}),
                 linkRow(kRequestMemo, {{n14, r::field("sum2")}}, {{amount, r::field("sum2")}}),
                 linkRow(QStringLiteral("ใบตรวจรับพสดุ"), {{n14, r::field("rub5")}},
                         {{amount, r::field("rub5")}})});
        // The order's number and date travel together, so the memo cannot cite one order's number
        // with another's date. The memo-wide list uses these fills too.
        const std::vector<Fill> orderCopies = {{order, r::sliceOf("buy_number")},
                                               {orderDate, r::citedDateOf("daysb1")}};
        addList(d, "link_order", kPage1, order,
                {linkRow(
                    kOrderRow,
                    {{c25, r::sliceOf("buy_number")}, {QStringLiteral("d_char30"), r::citedDateOf("daysb1")}},
                    orderCopies)});
        // The list offers the stored wording if there is one, so choosing it does not replace an
        // edited due date with the calculated one.
        addList(d, "link_due", kPage1, due,
                {linkRow(kOrderRow, {{c25, dueOffered()}}, {{due, dueOffered()}})});
        addList(d, "link_delivery", kPage1, delivered,
                {linkRow(kInspection, {{c25, r::citedDateOf("daykrob")}},
                         {{delivered, r::citedDateOf("daykrob")}})});
        addList(d, "link_correct", kPage1, correct,
                {linkRow(kInspection, {{c25, r::citedDateOf("daypasadu2")}},
                         {{correct, r::citedDateOf("daypasadu2")}})});
        // This adds the signers' own lists and returns their fills, sorted by source document. The
        // memo-wide list below joins the request and inspection fills to its rows, so the call has
        // to come before it.
        const SignerCopies signers = addSignerLists(d, kPage2, extra, director);

        // The memo-wide list copies each document's values into both pages. The approval memo's
        // row gives the memo its number and date, as the other documents' rows do.
        addList(
            d, "link_all", kPage1, {},
            {linkRow(kReceipt, {}, {{memoDate, r::field("daybj")}, {amount, r::caseAmount()}}),
             linkRow(kRequestMemo, {},
                     joined({{{number, r::field("nonote")},
                              {memoDate, r::field("d_note")},
                              {addressee, addresseeOf("nob_addressee")},
                              {amount, r::field("sum2")}},
                             goodsCopies,
                             signers.request})),
             linkRow(kApprovalMemo, {}, {{number, r::sliceOf("anu_number")}, {memoDate, r::field("d_anu")}}),
             linkRow(QStringLiteral("ใบสั่งซื้อ/ใบสั่งจ้าง"), {},
                     joined({{{number, r::sliceOf("buy_number")},
                              {memoDate, r::field("daysb1")},
                              {due, dueOffered()}},
                             orderCopies})),
             linkRow(kInspection, {},
                     joined({{{number, r::sliceOf("rub_receipt_number")},
                              {memoDate, r::field("dayrub1")},
                              {addressee, addresseeOf("rub_addressee")},
                              {amount, r::field("rub5")},
                              {delivered, r::citedDateOf("daykrob")},
                              {correct, r::citedDateOf("daypasadu2")}},
                             signers.inspection}))});

        // --- leaving the goods box: the passage's echo of it
        d.leaves.push_back({goods, {{echo, [goods](const Context& c) {
                                         // This is the same expression as the echo box's own
                                         // source. The two must stay alike, or the passage would
                                         // read differently after an edit than when the memo is
                                         // opened.
                                         return db::Value(c.form.textOf(goods).trimmed());
                                     }}}});

        // --- element flags: 1-13 on page 1, 14-29 on page 2 (25 and 26 the extra signer's pair, 29
        // the director's date)
        for (const Anchor& beside :
             std::vector<Anchor>{office, number, memoDate, addressee, vendor, goods, order, orderDate, due,
                                 amount, passage, delivered, correct})
            d.flag(kPage1, beside);
        // These sixteen anchors follow the thirteen of page 1, so payee is 14, the extra signer's
        // name 25 and position 26. Print slot 40 asks for 25 and 26 by number; an anchor inserted
        // before them would make it test the wrong boxes.
        for (const Anchor& beside : std::vector<Anchor>{
                 payee, figures.amount, figures.goods, figures.vat, figures.requested, figures.tax,
                 figures.penalty, figures.deductions, figures.net, financeName, financeDate, extra.name,
                 extra.position, heading, director.director.name, director.date})
            d.flag(kPage2, beside);

        // --- the save, in the memo's order; the net from the row as stored under the save's lock
        for (const BoxRef& b : {delivered,
                                correct,
                                financeName,
                                memoDate,
                                addressee,
                                goods,
                                orderDate,
                                due,
                                order,
                                number,
                                payee,
                                financeDate,
                                extra.name,
                                extra.position,
                                extra.date,
                                director.director.name,
                                director.director.pos1,
                                director.director.pos2,
                                director.date,
                                heading,
                                financeRank,
                                extra.rank,
                                director.director.rank})
            d.save.push_back(SaveItem::box(b));
        // The net has a box on the screen, but what is stored is calculated by netPayable() and
        // not taken from that box. It is queued after the memo's boxes.
        d.save.push_back(
            SaveItem::named(QStringLiteral("net payable"), r::netPayable(), {}, {QStringLiteral("rub5")}));
        // What the screen shows afterwards is what was stored.
        d.afterSave = refreshed;

        // The three choices are remembered under this settings key and are not part of the memo's
        // save list.
        d.settings = {QStringLiteral("p_anujay"), {mode, emblem, taxWording}};

        PrintPath p;
        p.id = QStringLiteral("memo");
        p.layouts = {QStringLiteral("re2anujay1")};
        // Slots are filled by number, so the order of this list does not matter to the layout.
        // Slot 12 prints the amount box as it stands on the form, formatted by formnum().
        p.values = {{5, Ph::Before, r::printMode(mode)},
                    {6, Ph::Before, r::flags()},
                    {7, Ph::Before, r::trimmedBox(office)},
                    {9, Ph::Before, r::boxOf(vendor)},
                    {12, Ph::Before,
                     [amount](const Context& c) { return db::Value(formnum(c.form.numberOf(amount))); }},
                    {28, Ph::Before, r::option(passage)},
                    {8, Ph::UnderLock, r::emblem(emblem)},
                    {40, Ph::UnderLock, r::anyFlag({25, 26})}};
        // The breakdown's slots are appended here, and this must happen before p is put into
        // d.prints, which takes a copy; a slot added to p later would not be printed.
        for (const PrintSlot& s : breakdownSlots())
            p.values.push_back(s);
        d.prints = {p};
        // This call takes the finished definition, so the boxes and signers of both pages have to
        // be in place before it.
        bracketNames(d);
        return d;
    }();
    return def;
}

} // namespace mrv::documents::approvals
