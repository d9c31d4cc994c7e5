// The inspection reports of types 1 and 2, purchase and hire: one builder, each form its variant.
// Page 1, the report's body, is the same in all four; page 2 carries the inspectors and then, in
// type 1, the memo of the supplies officer and the head of supplies to the director, in type 2 the
// payment approval (the amounts of the value dialog and the director's approval).
#include "cases/caserow.h"
#include "core/thaitext.h"
#include "documents/inspections/frame.h"
#include "documents/model.h"
#include "documents/rules.h"

namespace mrv::documents::inspections {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

// What sets the four forms apart. Two switches, hire and type2, give the four combinations; the
// two names go into the definition as the form's name and its settings field. The designated
// initializers further down must follow the member order here, so a new member has to keep its
// place in both. A switch left out of an initializer is false, which makes purchase and type 1 the
// plain case.
struct Variant {
    const char* name = nullptr;
    bool hire = false;
    bool type2 = false;
    const char* settings = nullptr;
};

// The text without its outer blanks; a value that is not text gives an empty string instead of
// being converted.
QString trimmed(const db::Value& v) {
    return v.isText() ? v.toText().trimmed() : QString();
}

// Builds one form's whole definition from top to bottom. The order of the calls matters: a box
// must be added before its BoxRef can be used by a flag, a button, a link list, the save or a
// print slot, and the flags take their numbers from the order in which they are added. A part that
// a variant lacks keeps an empty BoxRef, so later code must test the variant or isEmpty() before
// using it.
DocumentDef build(const Variant& v) {
    const bool hire = v.hire, type2 = v.type2;
    const QString kind = hire ? QStringLiteral("(จ้าง)") : QStringLiteral("(ซื้อ)");
    const QString order = hire ? QStringLiteral("ใบสั่งจ้าง") : QStringLiteral("ใบสั่งซื้อ");
    DocumentDef d;
    d.name = QString::fromLatin1(v.name);
    d.pageTitle = QStringLiteral("ใบตรวจรับพัสดุ ") + kind +
                  (type2 ? QStringLiteral(" แบบที่ 2") : QStringLiteral(" แบบที่ 1"));
    // Of the four forms, just the purchase of type 1 gets the extra word in front of its title;
    // the other three use the page title unchanged.
    d.title = !hire && !type2 ? QStringLiteral("ทำ") + d.pageTitle : d.pageTitle;
    // The answer is fixed by the form and does not look at the case. The lambda holds its own copy
    // of the bool because the definition outlives this call and the Variant passed to it.
    d.hire = [hire](const Context&) { return hire; };
    addPages(d);
    const Source school = [](const Context& c) { return db::Value(c.school()); };

    // --- page 1: the report's body in the order of its sentences
    const TextRef title = d.add(Text{kPage1, {}, QStringLiteral("ใบตรวจรับพัสดุ"), {}, QStringLiteral("title")});
    d.add(Text{kPage1,
               {},
               QStringLiteral("ตามระเบียบกระทรวงการคลังว่าด้วยการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ พ.ศ. 2560 ข้อ 175"),
               {}});
    d.add(caseIdBox(kPage1));
    const ReportNumber number = addReportNumber(d);
    const BoxRef place = d.add(shownOnly("place", kPage1, 200, QStringLiteral("เขียนที่"), school));
    const BoxRef reportDate = addDate(d, "dayrub1", kPage1, "dayrub1", QStringLiteral("วันที่"));
    const BoxRef buyer = d.add(shownOnly("buyer", kPage1, 200, QStringLiteral("ตามที่"), school));
    Box boughtBox =
        text("bought", kPage1, B::slice("rub_bought"), QStringLiteral("ได้จัดซื้อ"), rules::field("anu2"));
    boughtBox.hireLabel = QStringLiteral("ได้ทำสัญญาจ้าง");
    const BoxRef bought = d.add(boughtBox);
    // A hire has no seller box, so the ref stays empty. The flag loop skips it, and the print slot
    // for it is filled for a purchase alone.
    const BoxRef seller =
        hire ? BoxRef() : d.add(shownOnly("seller", kPage1, 70, QStringLiteral("จาก"), rules::field("ran")));
    // The default is the order's own number without outer blanks. The link lists below copy the
    // same slice differently, with five blanks added at the end, so a number taken from a list is
    // not identical to the opening default.
    const BoxRef orderNumber =
        d.add(text("order_number", kPage1, B::slice("rub_order_number"),
                   QStringLiteral("ตามสัญญา/") + order + QStringLiteral(" เลขที่"),
                   [](const Context& c) { return db::Value(trimmed(c.slice("buy_number"))); }));
    const BoxRef orderDate = addDate(d, "dayrub2", kPage1, "dayrub2", QStringLiteral("ลงวันที่"));
    const BoxRef due =
        addDueDate(d, kPage1, hire ? QStringLiteral("ครบกำหนดสัญญาวันที่") : QStringLiteral("ครบกำหนดส่งมอบวันที่"));
    Box deliveredBox = text("delivered", kPage1, B::slice("rub_delivered"), QStringLiteral("บัดนี้ผู้ขายได้จัดส่ง"),
                            rules::field("anu2"));
    deliveredBox.hireLabel = QStringLiteral("บัดนี้ผู้รับจ้างได้จัดส่งมอบงานตามใบสั่งจ้างแล้วคือ");
    const BoxRef delivered = d.add(deliveredBox);
    const BoxRef letter =
        hire ? BoxRef()
             : d.add(text("letter_number", kPage1, B::slice("rub_letter_number"),
                          QStringLiteral("ตามหนังสือส่งมอบของผู้ขาย  เลขที่"),
                          [](const Context& c) { return db::Value(deliveryLetter(c.row)); }));
    const BoxRef letterDate =
        addDate(d, "daykrob", kPage1, "daykrob",
                hire ? QStringLiteral("ตามหนังสือส่งมอบจ้างของผู้รับจ้าง  ลงวันที่") : QStringLiteral("ลงวันที่"));
    Box changesBox =
        text("changes", kPage1, B::slice("rub_changes"), QStringLiteral("การซื้อรายนี้ได้สั่งแก้ไขเปลี่ยนแปลงคือ"));
    changesBox.hireLabel = QStringLiteral("งานจ้างครั้งนี้ได้สั่งให้เปลี่ยนแปลงแก้ไขคือ");
    const BoxRef changes = d.add(changesBox);
    Box inspectedBox = date("daypasadu1", kPage1, B::field("daypasadu1"), {});
    // Worded by the arrangement the request memo stored, whatever page 2 chooses.
    inspectedBox.labelOf = [](const DocumentModel& m) {
        // Only a stored 2 gives the committee's wording. With no row, or with another value such
        // as 1, 3 or 4, the label names a single inspector, even though arrangement 4 also shows
        // three rows on page 2.
        return m.row() && m.row()->number("typekamkan") == Decimal(2)
                   ? QStringLiteral("คณะกรรมการตรวจรับพัสดุได้ตรวจรับงานเมื่อวันที่")
                   : QStringLiteral("ผู้ตรวจรับพัสดุได้ตรวจรับงานเมื่อวันที่");
    };
    const BoxRef inspected = d.add(inspectedBox);
    Box completedBox = date("daypasadu2", kPage1, B::field("daypasadu2"),
                            QStringLiteral("แล้วปรากฏว่างานเสร็จเรียบร้อยถูกต้องตามสัญญา/ใบสั่งซื้อ  ทุกประการเมื่อวันที่"));
    completedBox.hireLabel = QStringLiteral("แล้วปรากฏว่างานเสร็จเรียบร้อยถูกต้องตามสัญญา/ใบสั่งจ้างทุกประการ  ตั้งแต่วันที่");
    const BoxRef completed = d.add(completedBox);
    // The fine and the amount payable: the value dialog's, shown only (type 2: as page 2 shows them).
    const QString amountTip =
        type2 ? QStringLiteral("Link จากหน้า 1 ต่อ F3")
              : QStringLiteral("แก้ไขที่ ปุ่มคำสั่ง มูลค่าสินค้าหรือบริการ (ปุ่มด้านบนรูป เปิดเอกสารสีน้ำเงิน)");
    // The four figures from here to the amount payable have no entry in the save list. They are
    // filled at the opening and again by the value dialog button, which is given the same sources,
    // so a source changed here must be changed there as well.
    Box daysBox = linkedAmount("late_days", kPage1, kinds::number(), QStringLiteral("โดยส่งมอบเกินกำหนดจำนวน"),
                               days(), amountTip);
    daysBox.width = 5;
    const BoxRef lateDays = d.add(daysBox);
    const BoxRef lateRate = d.add(
        linkedAmount("late_rate", kPage1, kinds::money(),
                     type2 ? QStringLiteral("วัน  คิดค่าปรับในอัตรา") : QStringLiteral("วัน  คิดค่าปรับในอัตราร้อยละ"),
                     amount(&Amounts::rate), amountTip));
    Box fineBox = linkedAmount("fine", kPage1, kinds::money(), QStringLiteral("รวมเป็นเงินทั้งสิ้น"),
                               amount(&Amounts::penalty), amountTip);
    // Type 2 of the hire form keeps the shared label; the longer hire wording belongs to type 1.
    if (!type2) fineBox.hireLabel = QStringLiteral("รวมเป็นเงินค่าปรับทั้งสิ้น");
    const BoxRef fine = d.add(fineBox);
    // What is payable: the case amount while the value dialog was never saved, not a 0.00.
    Box payableBox = linkedAmount(
        "payable", kPage1, kinds::money(), QStringLiteral("บาท  ผู้ขายควรได้รับเงินเป็นจำนวนเงินทั้งสิ้น"),
        [](const Context& c) { return db::Value(payable(c.row, c.vatMode())); }, amountTip);
    payableBox.hireLabel = QStringLiteral("บาท  ผู้รับจ้างควรได้รับค่าจ้างเป็นจำนวนเงิน");
    Box issuedBox =
        date("daypasadu3", kPage1, B::field("daypasadu3"), QStringLiteral("จึงออกหนังสือสำคัญฉบับนี้ให้ไว้  วันที่"));
    issuedBox.hireLabel = QStringLiteral("จึงออกหนังสือสำคัญฉบับนี้ให้ไว้  ณ วันที่");
    BoxRef payableTo, issued;
    // Both types add the same two boxes, in opposite order. Type 1 shows the amount payable and
    // then the certificate's date; type 2 shows the date first. The refs are declared outside the
    // branches because the flags, buttons, link lists and save use them whichever order was taken.
    if (type2) {
        // The certificate's date comes before the amount payable: "... บาท  จึงออก / หนังสือสำคัญ ...".
        d.add(Text{kPage1, fine, QStringLiteral("บาท  จึงออก"), QStringLiteral("บาท จึงออกหนังสือ")});
        issuedBox.label = QStringLiteral("หนังสือสำคัญฉบับนี้ให้ไว้  วันที่");
        issuedBox.hireLabel = QStringLiteral("สำคัญฉบับนี้ให้ไว้  ณ วันที่");
        issued = d.add(issuedBox);
        // In type 2 the currency word that ends the fine's sentence is already in the separate
        // text after the fine. The label is therefore replaced by one without that word; keeping
        // the first label would show it twice.
        payableBox.label = QStringLiteral("ผู้ขายควรได้รับเงินเป็นจำนวนเงินทั้งสิ้น");
        payableBox.hireLabel = QStringLiteral("ผู้รับจ้างควรได้รับค่าจ้างเป็นจำนวนเงิน");
        payableTo = d.add(payableBox);
        d.add(Text{kPage1, payableTo, QStringLiteral("บาท  ตามสัญญา/") + order, {}});
    } else {
        payableTo = d.add(payableBox);
        d.add(Text{kPage1, payableTo, QStringLiteral("บาท  ตามสัญญา/") + order, {}});
        issued = d.add(issuedBox);
    }
    Box directorOf = shownOnly("report_to", kPage1, 200, QStringLiteral("จึงขอรายงานต่อผู้อำนวยการ"), school);
    // Set before the box is added, like the other hire labels, so that the definition receives the
    // finished box.
    directorOf.hireLabel = QStringLiteral("จึงเสนอรายงานต่อผู้อำนวยการ");
    const BoxRef reportTo = d.add(directorOf);
    d.add(Text{kPage1, reportTo, QStringLiteral("เพื่อโปรดทราบตามนัยข้อ  175 (4)  แห่งระเบียบ"),
               QStringLiteral("เพื่อโปรดทราบ  ตามระเบียบกระทรวงการคลังว่าด้วยการจัดซื้อจัดจ้าง")});
    d.add(Text{kPage1, reportTo, QStringLiteral("ว่าด้วยการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ  พ.ศ. 2560"),
               QStringLiteral("และการบริหารพัสดุภาครัฐ พ.ศ. 2560")});

    // Page 1's flags, one by each printed element: A1-A22 (a hire has no seller and no letter number).
    for (const Anchor& beside : std::vector<Anchor>{
             title,     number.typed, place,     reportDate, buyer,      bought,  seller,    orderNumber,
             orderDate, due,          delivered, letter,     letterDate, changes, inspected, completed,
             lateDays,  lateRate,     fine,      payableTo,  issued,     reportTo})
        if (!beside.isEmpty()) d.flag(kPage1, beside);

    // --- page 2: the inspectors, then the memo to the director (type 1) or the payment approval
    const Inspectors inspectors = addInspectors(d, kPage2);
    // The three flags are added whatever the arrangement is, so the numbers after them do not
    // move; the condition is worked out later from the model. The loop counts from 0 while
    // inspectorShown counts rows from 1, hence n + 1. With arrangement 3 the conditions are true,
    // true, false; with arrangement 1 only the first is true.
    for (int n = 0; n < 3; ++n)
        d.flag(kPage2, inspectors.name[n], [a = inspectors.arrangement, n](const DocumentModel& m) {
            return inspectorShown(m.optionOf(a), n + 1);
        });
    // The same three notes stand in different places: under the inspectors in type 2, below the
    // director's date in type 1. Only type 1 keeps a ref to the first of them, because only there
    // does the footnote have a flag.
    const QStringList notes = {
        QStringLiteral("หมายเหตุ  ใช้กับการจัดซื้อหรือจัดจ้างพัสดุ (ที่มิใช่งานก่อสร้าง)"),
        QStringLiteral("* กรณีการจัดซื้อคิดค่าปรับเป็นรายวันในอัตราร้อยละ 0.20 ของราคาสิ่งของที่ยังไม่ได้รับมอบ"),
        QStringLiteral("   กรณีการจัดจ้างคิดค่าปรับเป็นรายวันในอัตราร้อยละ 0.10 ของวงเงินทั้งหมด")};
    TextRef footnote;
    if (type2)
        for (const QString& n : notes)
            d.add(Text{kPage2, inspectors.name[2], n, {}});

    Box addresseeBox = text("addressee", kPage2, B::slice("rub_addressee"), QStringLiteral("เรียน"),
                            rules::address("admin2"));
    const BoxRef addressee = d.add(addresseeBox);
    // These refs are filled in one branch only: the officer and the head in type 1, the amounts in
    // type 2. Each later use is guarded by the same test on type2, and a new use needs that guard
    // too.
    BoxRef officerRank, officerName, headRank, headName;
    AmountBoxes amounts;
    TextRef closing;
    if (!type2) {
        d.add(Text{kPage2, addressee, QStringLiteral("เพื่อโปรดทราบผลการตรวจรับพัสดุ"), {}});
        officerRank = d.add(rank("officer_rank", kPage2, B::slice("rub_officer_rank"),
                                 rules::currentRow("namepas", "sname")));
        officerName = d.add(text("officer_name", kPage2, B::slice("rub_officer_name"), {},
                                 rules::currentRow("namepas", "name")));
        // The rank box has to point at the name box, whose ref exists only once it has been added.
        // The rank is then the last box but one, hence size() - 2. The same holds for the head
        // below. A box added between a rank and its name would make this line set the link on the
        // wrong box.
        d.boxes[d.boxes.size() - 2].blankOf = officerName;
        headRank = d.add(rank("head_rank", kPage2, B::slice("rub_head_rank"), rules::address("snhpasdo")));
        headName = d.add(text("head_name", kPage2, B::slice("rub_head_name"), {}, rules::address("nhpasdo")));
        d.boxes[d.boxes.size() - 2].blankOf = headName;
        d.signers.push_back({.id = QStringLiteral("officer"),
                             .page = kPage2,
                             .caption = kSignatureLine + QStringLiteral("เจ้าหน้าที่"),
                             .rank = officerRank,
                             .name = officerName});
        d.signers.push_back({.id = QStringLiteral("head"),
                             .page = kPage2,
                             .caption = kSignatureLine + kHeadOfficer,
                             .rank = headRank,
                             .name = headName});
        closing = d.add(Text{kPage2, headName, QStringLiteral("ทราบ"), {}, QStringLiteral("decision")});
        d.add(Text{kPage2,
                   headName,
                   QStringLiteral("ดำเนินการเบิกจ่ายเงินให้") +
                       (hire ? QStringLiteral("ผู้รับจ้าง") : QStringLiteral("ผู้ขาย")) + QStringLiteral("ต่อไป"),
                   {}});
    } else {
        d.add(Text{
            kPage2,
            addressee,
            QStringLiteral("ผู้ตรวจรับพัสดุ  ได้ตรวจรับพัสดุตามรายละเอียดดังกล่าวไว้ครบถ้วนถูกต้องแล้ว  ซึ่งจะต้องจ่ายเงินให้แก่  ") +
                (hire ? QStringLiteral("(    )  ผู้ขาย  ( / ) ผู้รับจ้าง")
                      : QStringLiteral("( / )  ผู้ขาย  (    ) ผู้รับจ้าง")),
            {}});
        // The last argument is false for a hire, which leaves the goods value and the days without
        // the tooltip.
        amounts = addAmounts(d, kPage2, QStringLiteral("เป็นจำนวนเงิน"), !hire);
        closing = d.add(Text{kPage2,
                             amounts.net,
                             QStringLiteral("จึงเรียนเสนอเพื่อโปรดพิจารณาอนุมัติเบิกจ่ายเงินต่อไป"),
                             {},
                             QStringLiteral("closing")});
        d.add(Text{
            kPage2, amounts.net, QStringLiteral("ลงชื่อ") + QString(69, u'.') + QStringLiteral("เจ้าหน้าที่"), {}});
        d.add(Text{kPage2, amounts.net, QStringLiteral("ลงชื่อ") + QString(69, u'.') + kHeadOfficer, {}});
        d.add(Text{kPage2, amounts.net, QStringLiteral("- ทราบ"), {}});
        d.add(Text{kPage2, amounts.net, QStringLiteral("- อนุมัติ"), {}});
    }
    // The director's block is shared by both types and is added after the type's own part of the
    // page. Its refs serve the flags, the copy of the report date, the link lists and the save,
    // all further down.
    const ApprovalBlock director = approvalBlock(d, {.page = kPage2,
                                                     .slicePrefix = "rub",
                                                     .caption = kSignatureLine,
                                                     .dateId = "dayrubj2",
                                                     .date = B::field("dayrubj2")});
    if (!type2) {
        footnote = d.add(Text{kPage2, director.date, notes[0], {}, QStringLiteral("footnote")});
        d.add(Text{kPage2, director.date, notes[1], {}});
        d.add(Text{kPage2, director.date, notes[2], {}});
    }

    // Page 2's flags: type 1 A23-A32, type 2 A23-A35 (hire two lower); the date's stands by the date.
    if (!type2) {
        // In a purchase of type 1 the inspectors hold A23 to A25, so the addressee is A26, the
        // officer A27, the head A28, the closing line A29, the date A30, the director's name A31
        // and the footnote A32. Moving one of these calls shifts the meaning of the flags after it
        // in the layouts.
        d.flag(kPage2, addressee);
        d.flag(kPage2, officerName);
        d.flag(kPage2, headName);
        d.flag(kPage2, closing);
        d.flag(kPage2, director.date);
        d.flag(kPage2, director.director.name);
        d.flag(kPage2, footnote);
    } else {
        d.flag(kPage2, addressee);
        d.flag(kPage2, amounts.value);
        d.flag(kPage2, amounts.vat);
        d.flag(kPage2, amounts.tax);
        // For a purchase the three amounts before this are A27 to A29, which makes the date A30,
        // the same number as in type 1. Penalty, net, closing line, name and first position follow
        // as A31 to A35. The days and the rate have no flag on this page.
        d.flag(kPage2, director.date);
        d.flag(kPage2, amounts.penalty);
        d.flag(kPage2, amounts.net);
        d.flag(kPage2, closing);
        d.flag(kPage2, director.director.name);
        d.flag(kPage2, director.director.pos1);
    }

    // --- the print page
    const PrintPage print =
        addPrintPage(d,
                     hire ? QStringList{QStringLiteral("ใบสั่งจ้าง"), QStringLiteral("ตกลงจ้าง")}
                          : QStringList{QStringLiteral("ใบสั่งซื้อ"), QStringLiteral("ตกลงซื้อ")},
                     QStringLiteral("พิมพ์ใบตรวจรับพัสดุ ^M"), true, kDueNote);
    // Each of the four forms names a different settings field, so one form's settings are not
    // shared with another's.
    d.settings.field = QString::fromLatin1(v.settings);

    // --- buttons
    std::vector<BoxRef> serverDates = {orderDate, due, letterDate, inspected, completed, issued};
    // Type 1's hire has no server-date button for the contract's date.
    if (hire && !type2) serverDates.erase(serverDates.begin());
    // The copy list is written out separately and is not shortened for a hire of type 1: its
    // contract date has no server button but still receives the report date.
    addDateButtons(d, reportDate, serverDates,
                   {orderDate, due, letterDate, inspected, completed, issued, director.date});
    // What the value dialog button refills. The amount payable goes through payable() and not
    // through the net figure, so it shows the case amount as long as the goods value has not been
    // written, exactly as at the opening.
    std::vector<Fill> figures = {
        {lateDays, days()},
        {lateRate, amount(&Amounts::rate)},
        {fine, amount(&Amounts::penalty)},
        {payableTo, [](const Context& c) { return db::Value(payable(c.row, c.vatMode())); }}};
    // In type 2 the same dialog also feeds the amounts on page 2. Without these fills page 1 would
    // show the new figures while page 2 still showed the old ones.
    if (type2)
        for (const Fill& f : amountFills(amounts))
            figures.push_back(f);
    d.add(valueDialogButton(kPage1, number.typed, figures));
    d.add(printAll(kPage1));
    // The addressee is a position and not a person, so the rank and name targets are left empty
    // and the pick goes into the last target.
    d.add(personPicker("addressee_pick", kPage2, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {},
                       addressee));
    if (!type2) {
        d.add(personPicker("officer_pick", kPage2, kinds::officer(), {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"),
                           officerRank, officerName, {}));
        d.add(personPicker("officer_staff", kPage2, kinds::staff(), {}, kStaffTip, officerRank, officerName,
                           {}));
        d.add(personPicker("head_staff", kPage2, kinds::staff(), {}, kStaffTip, headRank, headName, {}));
    }

    // --- link lists of page 1
    const Source receipt = rules::field("daybj");
    addDateList(
        d, "link_report_date", reportDate,
        {{kReceipt, receipt}, {kRequest, rules::field("d_note")}, {kConsideration, rules::field("d_anu")}});
    const Source story = textOf("story", 1, 70);
    // Two lists with the same rows, each copying into its own box. What was bought and what was
    // delivered can thus be taken from different documents: the first 70 characters of the story
    // from the request memo, or anu2 from the consideration report.
    for (const auto& [listId, box] :
         {std::pair{"link_bought", bought}, std::pair{"link_delivered", delivered}})
        d.links.push_back({QString::fromLatin1(listId),
                           kPage1,
                           box,
                           {{kRequest, {{QStringLiteral("d_char70"), story}}, {{box, story}}},
                            {kConsideration,
                             {{QStringLiteral("d_char70"), rules::field("anu2")}},
                             {{box, rules::field("anu2")}}}}});
    const Source orderNo = [](const Context& c) {
        return db::Value(c.slice("buy_number").toText() + QString(5, u' '));
    };
    // One row fills two boxes, so the number and its date come from the same order. The column
    // shows the date through dateOf, while the copy takes the plain field, because the box needs a
    // date and not its display form.
    d.links.push_back({QStringLiteral("link_order"),
                       kPage1,
                       orderNumber,
                       {{kOrder,
                         {{QStringLiteral("d_char25"), rules::sliceOf("buy_number")},
                          {QStringLiteral("d_tday"), dateOf(rules::field("daysb1"))}},
                         {{orderNumber, orderNo}, {orderDate, rules::field("daysb1")}}}}});
    addDateList(d, "link_due", due, {{kReceipt, receipt}, {kOrder, orderDue()}});
    const Source letterText = [](const Context& c) { return db::Value(deliveryLetter(c.row)); };
    // The row is put together in steps because a hire has no letter number. A purchase shows
    // number and date and copies both; a hire shows and copies the date alone. The list stands
    // beside the date, the one box of the two that both kinds have.
    LinkRow letterRow{kReceipt, {}, {}};
    if (!hire) {
        letterRow.columns.emplace_back(QStringLiteral("d_char50"), letterText);
        letterRow.copies.push_back({letter, letterText});
    }
    letterRow.columns.emplace_back(QStringLiteral("d_tday"), dateOf(receipt));
    letterRow.copies.push_back({letterDate, receipt});
    d.links.push_back({QStringLiteral("link_letter"), kPage1, letterDate, {letterRow}});
    for (const auto& [listId, box] :
         {std::pair{"link_inspected", inspected}, std::pair{"link_completed", completed},
          std::pair{"link_issued", issued}})
        addDateList(d, listId, box, {{kReceipt, receipt}, {kOrder, orderDue()}});

    // --- link lists of page 2
    const Source namepasRank = rules::currentRow("namepas", "sname"),
                 namepasName = rules::currentRow("namepas", "name");
    const Source headRankDefault = rules::address("snhpasdo"), headNameDefault = rules::address("nhpasdo");
    // Declared outside the branch because the whole-document list uses them again. In type 2 they
    // stay empty, and appending them there adds nothing.
    std::vector<Fill> officerFromRequest, officerFromConsideration, headFromRequest, headFromConsideration;
    if (!type2) {
        // Rank and name are both decided by the name slice. If nob_officer_name is blank while a
        // rank is stored, both still come from the current namepas row; testing each slice by
        // itself could put one person's rank before another person's name.
        officerFromRequest = {
            {officerRank, unlessBlank("nob_officer_name", rules::sliceOf("nob_officer_rank"), namepasRank)},
            {officerName, unlessBlank("nob_officer_name", rules::sliceOf("nob_officer_name"), namepasName)}};
        officerFromConsideration = {
            {officerRank, unlessBlank("anu_officer_name", rules::sliceOf("anu_officer_rank"), namepasRank)},
            {officerName, unlessBlank("anu_officer_name", rules::sliceOf("anu_officer_name"), namepasName)}};
        headFromRequest = {
            {headRank, unlessBlank("nob_head_name", rules::sliceOf("nob_head_rank"), headRankDefault)},
            {headName, unlessBlank("nob_head_name", rules::sliceOf("nob_head_name"), headNameDefault)}};
        headFromConsideration = {
            {headRank, unlessBlank("anu_head_name", rules::sliceOf("anu_head_rank"), headRankDefault)},
            {headName, unlessBlank("anu_head_name", rules::sliceOf("anu_head_name"), headNameDefault)}};
        addPersonList(d, "link_officer", kPage2, officerName,
                      {{kRequest, officerFromRequest}, {kConsideration, officerFromConsideration}});
        addPersonList(d, "link_head", kPage2, headName,
                      {{kRequest, headFromRequest}, {kConsideration, headFromConsideration}});
    }
    d.links.push_back(
        {QStringLiteral("link_addressee"),
         kPage2,
         addressee,
         {{kRequest, {{QStringLiteral("d_char70_1"), requestAddressee()}}, {{addressee, requestAddressee()}}},
          {kConsideration,
           {{QStringLiteral("d_char70_1"), considerationAddressee()}},
           {{addressee, considerationAddressee()}}}}});
    addDirectorList(d, "link_director", director);

    // The whole-document list: every box one earlier document supplies, on both pages.
    std::vector<Fill> fromReceipt = {{reportDate, receipt},
                                     {letterDate, receipt},
                                     {inspected, receipt},
                                     {completed, receipt},
                                     {issued, receipt}};
    if (!hire) fromReceipt.push_back({letter, letterText});
    // The number goes through reportNumberFrom so that a posted case keeps the number it has,
    // while the other boxes of the same row are still filled.
    std::vector<Fill> fromRequest = {{number.typed, reportNumberFrom(number, rules::field("nonote"))},
                                     {reportDate, rules::field("d_note")},
                                     {bought, story},
                                     {delivered, story},
                                     {addressee, requestAddressee()}};
    std::vector<Fill> fromConsideration = {{number.typed, reportNumberFrom(number, considerationNumber())},
                                           {reportDate, rules::field("d_anu")},
                                           {bought, rules::field("anu2")},
                                           {delivered, rules::field("anu2")},
                                           {addressee, considerationAddressee()}};
    // The whole-document rows reuse the fills of the single lists, so the officer and the head
    // come out the same whichever list is used.
    for (const std::vector<Fill>* part : {&officerFromRequest, &headFromRequest})
        fromRequest.insert(fromRequest.end(), part->begin(), part->end());
    for (const std::vector<Fill>* part : {&officerFromConsideration, &headFromConsideration})
        fromConsideration.insert(fromConsideration.end(), part->begin(), part->end());
    for (const Fill& f : requestDirector(director))
        fromRequest.push_back(f);
    for (const Fill& f : considerationDirector(director))
        fromConsideration.push_back(f);
    // The order fills the inspection, completion and certificate dates with its due date; the
    // receipt row fills the same three with the receipt's date. When both rows are used, the one
    // picked later decides what the boxes hold.
    const std::vector<Fill> fromOrder = {{orderNumber, orderNo},
                                         {orderDate, rules::field("daysb1")},
                                         {inspected, orderDue()},
                                         {completed, orderDue()},
                                         {issued, orderDue()}};
    d.links.push_back({QStringLiteral("link_all"),
                       kPage1,
                       {},
                       {{kReceipt, {}, fromReceipt},
                        {kRequest, {}, fromRequest},
                        {kConsideration, {}, fromConsideration},
                        {kWholeOrder, {}, fromOrder}}});

    // --- the save
    d.save.push_back(SaveItem::box(number.typed));
    for (const BoxRef& b : {reportDate, orderNumber})
        d.save.push_back(SaveItem::box(b));
    if (hire)
        // A hire keeps no delivery letter number: its part of rub1 is written blank.
        d.save.push_back(
            SaveItem::named(QStringLiteral("no letter number"),
                            [](const Context&) {
                                return RuleWrites{{}, {{QStringLiteral("rub_letter_number"), QString()}}};
                            },
                            {}, {QStringLiteral("rub_letter_number")}));
    else
        d.save.push_back(SaveItem::box(letter));
    for (const BoxRef& b : {changes, orderDate, letterDate, inspected, completed, issued, bought, delivered})
        d.save.push_back(SaveItem::box(b));
    // Not a plain box item like its neighbours: the due date is shared with the order, and writing
    // it at every save would store a date that nobody changed here.
    d.save.push_back(dueDateWrite(due));
    d.save.push_back(SaveItem::box(addressee));
    if (!type2)
        for (const BoxRef& b : {officerRank, officerName, headRank, headName})
            d.save.push_back(SaveItem::box(b));
    for (const BoxRef& b : {director.director.rank, director.director.name, director.director.pos1,
                            director.director.pos2, director.date})
        d.save.push_back(SaveItem::box(b));
    // Type 1 shows figures from the same block but never writes them; only type 2 stores them on
    // saving.
    if (type2) d.save.push_back(amountsWrite());

    // --- the prints
    std::vector<PrintSlot> values = {
        boxSlot(7, place),
        {10, Ph::Before, rules::option(inspectors.arrangement)},
        {20, Ph::Before, rules::option(print.wording)},
        {21, Ph::Before, inspectorSlot(inspectors, 1)},
        {22, Ph::Before, inspectorSlot(inspectors, 2)},
        {41, Ph::Before, inspectorSlot(inspectors, 3)},
        // The amount payable as the report prints it, from the row under the lock.
        {29, Ph::UnderLock,
         [](const Context& c) { return db::Value(tmon(payable(c.row, c.vatMode())).trimmed()); }},
        {30, Ph::UnderLock,
         [](const Context& c) { return db::Value(formnum(payable(c.row, c.vatMode()))); }}};
    // Slot 9 has two meanings: the closing addressee in the hire layouts, the buyer in the
    // purchase layouts. The two families of layouts need their own assignment, and a slot cannot
    // be moved in one without looking at the other.
    if (hire) {
        values.push_back(boxSlot(8, buyer));
        values.push_back(boxSlot(9, reportTo));
    } else {
        values.push_back(boxSlot(9, buyer));
        values.push_back(boxSlot(42, seller));
        values.push_back(boxSlot(43, reportTo));
    }
    // Both figures come from amountsOf: the stored ones once the goods value was written,
    // otherwise those of the receipt.
    if (type2) {
        values.push_back({17, Ph::UnderLock, [](const Context& c) {
                              return db::Value(formnum(amountsOf(c.row, c.vatMode()).value));
                          }});
        values.push_back({18, Ph::UnderLock, [](const Context& c) {
                              return db::Value(formnum(amountsOf(c.row, c.vatMode()).vat));
                          }});
    }
    const QString stem = hire ? QStringLiteral("re2rubj") : QStringLiteral("re2rub");
    // Index 0 is the report alone, 1 the report with the appended page for a single inspector, 2
    // the same for the other arrangements. The first name is equal in both types, the other two
    // differ: a hire of type 2 gives re2rubj1, re2rubj22 and re2rubj23.
    const QStringList layouts =
        type2 ? QStringList{stem + u'1', stem + QStringLiteral("22"), stem + QStringLiteral("23")}
              : QStringList{stem + u'1', stem + u'2', stem + u'3'};
    // Copies of the two refs for the lambda below, which is kept in the definition and runs after
    // this function has returned.
    const BoxRef append = print.append, arrangement = inspectors.arrangement;
    addPrints(
        d, print, layouts,
        [layouts, append, arrangement](const DocumentModel& m) {
            // An append option other than 1 prints the short report, whatever the arrangement. For
            // f2rub2 with append 1, arrangement 1 gives re2rub22, and arrangement 3 gives
            // re2rub23.
            if (m.optionOf(append) != 1) return layouts[0];
            return m.optionOf(arrangement) == 1 ? layouts[1] : layouts[2];
        },
        values);
    bracketNames(d);
    return d;
}

} // namespace

// The definition is built at the first call and kept until the program ends, so references and
// pointers to it stay valid. The three functions below work the same way.
const DocumentDef& f2rub1() {
    static const DocumentDef d = build({.name = "f2rub1", .settings = "p_rub1"});
    return d;
}

const DocumentDef& f2rubj1() {
    static const DocumentDef d = build({.name = "f2rubj1", .hire = true, .settings = "p_rubj1"});
    return d;
}

const DocumentDef& f2rub2() {
    static const DocumentDef d = build({.name = "f2rub2", .type2 = true, .settings = "p_rub2"});
    return d;
}

const DocumentDef& f2rubj2() {
    static const DocumentDef d =
        build({.name = "f2rubj2", .hire = true, .type2 = true, .settings = "p_rubj2"});
    return d;
}

// The first call builds all five definitions, f2rub3 among them, which this builder does not make.
// The pointers stay valid because each target is a static object inside its own function.
const std::vector<const DocumentDef*>& declarations() {
    static const std::vector<const DocumentDef*> all = {&f2rub1(), &f2rub2(), &f2rub3(), &f2rubj1(),
                                                        &f2rubj2()};
    return all;
}

} // namespace mrv::documents::inspections
