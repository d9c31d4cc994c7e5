// The consideration-result and approval-to-order memo, models 1 and 2: one memo body, the report's
// signers, and in model 2 the director who approves on the memo itself. One builder; each model is
// its variant.
#include "cases/slices.h"
#include "core/printchoices.h"
#include "core/thaitext.h"
#include "documents/approvals/approvals.h"
#include "documents/approvals/blocks.h"
#include "documents/model.h"
#include "documents/rules.h"

namespace mrv::documents::approvals {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

// Page numbers count from 0 and have to match the order of the entries in d.pages.
constexpr int kPage1 = 0, kPage2 = 1, kPage3 = 2;

struct Variant {
    const char* name = nullptr;
    int model = 1;
    const char* settings = nullptr;
    const char* layout = nullptr;
};

// A date of the case plus the days of the request memo (w_day).
Source afterDays(const char* dateField) {
    // Captures the pointer, not a copy of the name, so callers pass string literals. With w_day 7,
    // a field date of 3 March gives 10 March; an invalid date yields an empty QDate instead of a
    // shifted one.
    return [dateField](const Context& c) {
        const QDate d = c.row.date(dateField);
        return db::Value(d.isValid() ? d.addDays(c.row.number("w_day").toInt64()) : QDate());
    };
}

Source boxWords(const QString& box) {
    // The amount is read from the form each time the source runs, so a figure typed but not stored
    // is the one tmon converts.
    return [box](const Context& c) { return db::Value(tmon(c.form.numberOf(box)).trimmed()); };
}

// The wording of item 2 the print page chooses: 1 the order, 2 the agreement.
QString wording(bool hire, int choice) {
    if (choice == 2) return hire ? QStringLiteral("ตกลงจ้าง") : QStringLiteral("ตกลงซื้อ");
    return hire ? QStringLiteral("ใบสั่งจ้าง") : QStringLiteral("ใบสั่งซื้อ");
}

// A changed delivery date (against the stored d_anu1) is stored with the inspection report's due
// date daymob and the delivery-note date d_song the disbursement memo cites.
SaveRule deliveryCascade(const QString& box) {
    // The box id is captured by value because the rule outlives the call to build. All three
    // fields take the one date read from the form, so a change reaches them together.
    return rules::whenChanged(box, "d_anu1", [box](const Context& c) {
        const QDate now = c.form.dateOf(box);
        return RuleWrites{{{QStringLiteral("d_anu1"), now},
                           {QStringLiteral("daymob"), now},
                           {QStringLiteral("d_song"), now}},
                          {}};
    });
}

// Fills the definition in dependency order: boxes first, since the buttons, links, leave rules,
// flags, save items and print values use the references that d.add hands back.
DocumentDef build(const Variant& v) {
    // Model 2 gets the approving director and slot 9 of the print; model 1 gets the second
    // signer's caption box and the two buttons for that caption.
    const bool two = v.model == 2;
    DocumentDef d;
    d.name = QString::fromLatin1(v.name);
    const QString model = QStringLiteral("แบบ %1").arg(v.model);
    d.title = QStringLiteral("รายงานผลการพิจารณาและขออนุมัติสั่งซื้อ") + model;
    d.hireTitle = QStringLiteral("รายงานผลการพิจารณาและขออนุมัติสั่งจ้าง") + model;
    d.pages = {{QStringLiteral("หน้า 1 F2")},
               {QStringLiteral("หน้า 1 ต่อ F3")},
               {QStringLiteral("บันทึก / พิมพ์ F4"), &kinds::savePrintPage()}};
    const QString linkTip = QStringLiteral("Link จากใบเสร็จ");

    // --- page 1: the memo body, in the order of its sentences
    d.add(Text{kPage1, {}, kMemoHeading, {}});
    d.add(caseIdBox(kPage1));
    const BoxRef office = d.add(officeLine(kPage1));
    const BoxRef number = d.add(text("anu_number", kPage1, B::slice("anu_number"), QStringLiteral("ที่")));
    const BoxRef memoDate = d.add(date("d_anu", kPage1, B::field("d_anu"), QStringLiteral("วันที่")));
    const TextRef subjectLine =
        d.add(Text{kPage1, memoDate, QStringLiteral("เรื่อง  รายงานผลการพิจารณาและขออนุมัติสั่งซื้อ"),
                   QStringLiteral("เรื่อง  รายงานผลการพิจารณาและขออนุมัติสั่งจ้าง"), QStringLiteral("subject_line")});
    const BoxRef story = d.add(text("story", kPage1, B::field("story"), {}));
    // Pads the title with spaces to 70 characters; a longer one would be kept whole, as
    // leftJustified does not cut by default. The same padded text serves the addressee box, its
    // button and model 1's second signer.
    const QString head = kHeadOfficer.leftJustified(70);
    const BoxRef addressee = d.add(
        text("addressee", kPage1, B::slice("anu_addressee"), QStringLiteral("เรียน"), rules::text(head)));
    const BoxRef approver = d.add(text("anu1", kPage1, B::field("anu1"), QStringLiteral("ตามที่")));
    // One box serves both kinds of case: label is for a purchase, hireLabel for a hire, and the
    // binding and id stay the same.
    Box requestBox = text("anu2", kPage1, B::field("anu2"), QStringLiteral("เห็นชอบรายงานขอซื้อ"));
    requestBox.hireLabel = QStringLiteral("เห็นชอบรายงานขอจ้าง");
    const BoxRef request = d.add(requestBox);
    const BoxRef amount = d.add(money("anu3", kPage1, B::field("anu3"), QStringLiteral("จำนวน")));
    d.add(Text{
        kPage1,
        amount,
        QStringLiteral("บาท  ตามระเบียบกระทรวงการคลังว่าด้วยการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ พ.ศ. 2560  ข้อ 24 "
                       "รายละเอียดดังแนบ"),
        {}});
    // Bound to nothing, so it has no place in the saved list below: its source is the case field
    // ran. The offered price, item 1's vendor and the approved sum are unbound in the same way.
    Box vendorBox =
        printedOnly(text("vendor", kPage1, B::none(), QStringLiteral("ในการนี้เจ้าหน้าที่ได้เจรจาตกลงราคากับ")),
                    rules::field("ran"));
    vendorBox.width = 70;
    vendorBox.tip = linkTip;
    const BoxRef vendor = d.add(vendorBox);
    Box offeredBox = printedOnly(
        money("offered", kPage1, B::none(), QStringLiteral("ซึ่งมีอาชีพขายแล้ว  ปรากฏว่าเสนอราคาเป็นเงิน")),
        rules::caseAmount());
    offeredBox.hireLabel = QStringLiteral("ซึ่งมีอาชีพรับจ้างแล้ว  ปรากฏว่าเสนอราคาเป็นเงิน");
    offeredBox.tip = linkTip;
    const BoxRef offered = d.add(offeredBox);
    const QString clause79 = QStringLiteral(
        "บาท  ดังนั้นเพื่อให้เป็นไปตามระเบียบกระทรวงการคลังว่าด้วยการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ พ.ศ. 2560  ข้อ 79  "
        "จึงเห็นควร");
    const TextRef reason = d.add(Text{kPage1, offered, clause79 + QStringLiteral("จัดซื้อ"),
                                      clause79 + QStringLiteral("จัดจ้าง"), QStringLiteral("reason")});
    d.add(Text{kPage1, offered, QStringLiteral("จากผู้เสนอราคาดังกล่าว"), {}});
    d.add(Text{kPage1, offered, QStringLiteral("จึงเรียนมาเพื่อโปรดทราบและพิจารณา"), {}});
    Box itemVendorBox = printedOnly(
        text("item_vendor", kPage1, B::none(), QStringLiteral("1. อนุมัติให้สั่งซื้อจาก")), rules::field("ran"));
    itemVendorBox.hireLabel = QStringLiteral("1. อนุมัติให้สั่งจ้างจาก");
    itemVendorBox.width = 70;
    itemVendorBox.tip = linkTip;
    const BoxRef itemVendor = d.add(itemVendorBox);
    // Item 1's subject has its own slice but takes the request box as its source; the leave rule
    // and the links below write it as well.
    Box itemTextBox = text("item_text", kPage1, B::slice("anu_after_vendor"), QStringLiteral("เป็นผู้ขาย"),
                           rules::boxOf(request));
    itemTextBox.hireLabel = QStringLiteral("เป็นผู้รับจ้างทำการ");
    const BoxRef itemText = d.add(itemTextBox);
    Box approvedBox =
        printedOnly(money("approved", kPage1, B::none(), QStringLiteral("ในวงเงิน")), rules::caseAmount());
    approvedBox.tip = linkTip;
    const BoxRef approved = d.add(approvedBox);
    Box deliveryBox = date("d_anu1", kPage1, B::field("d_anu1"), QStringLiteral("บาท  กำหนดเวลาการส่งมอบ"));
    deliveryBox.tip = QStringLiteral("หากแก้ไขจะ Link ไปรายงานอื่นๆ ตามหมายเหตุ หน้าบันทึก/พิมพ์");
    const BoxRef delivery = d.add(deliveryBox);
    d.add(Text{kPage1, delivery, QStringLiteral("(หากแก้ไขจะ Link ไปรายงานอื่นๆ ตามหมายเหตุ หน้าบันทึก/พิมพ์)"), {}});
    const TextRef item2 =
        d.add(Text{kPage1, delivery, QStringLiteral("2. ลงนามในสัญญา/ใบสั่งซื้อ  ดังแนบ"),
                   QStringLiteral("2. ลงนามในสัญญา/ใบสั่งจ้าง  ดังแนบ"), QStringLiteral("item2")});

    // --- page 2: the signatures
    if (two) d.add(Text{kPage2, {}, QStringLiteral("เพื่อโปรดพิจารณาอนุมัติและลงนาม"), {}});
    const ApprovalSigner officer = addApprovalOfficer(d, kPage2, kSignatureLine + QStringLiteral("เจ้าหน้าที่"));
    // Empty in model 2, where the head officer's title is joined to the signature line; in model 1
    // the title is a box bound to a slice of its own.
    std::optional<Box> caption;
    if (!two)
        caption = text("signer2_caption", kPage2, B::slice("anu1_signer2_caption"), {}, rules::text(head));
    // Model 1's second signer is captioned; the request memo's head officer makes it the head of supplies.
    const ApprovalSigner second =
        addApprovalHead(d, kPage2, two ? kSignatureLine + kHeadOfficer : kSignatureLine, caption,
                        two ? Source() : rules::text(head));
    // Has a value in model 2 only. Code below reaches it either under two or after testing it, and
    // new uses need the same guard.
    std::optional<ApprovalDirector> director;
    d.add(Text{kPage2, second.date, QStringLiteral("อนุมัติ"), {}});
    if (two) director = addApprovalDirector(d, kPage2, kSignatureLine);
    d.add(Text{kPage2, two ? director->block.date : second.date, QStringLiteral("ลงนามแล้ว"), {}});

    // --- page 3: save and print
    // The wording is this page's "พิมพ์แบบ": the mode keeps the heading's words.
    Box modeBox = printModeBox(kPage3);
    modeBox.label = kPrintModeHeading;
    const BoxRef mode = d.add(modeBox);
    const BoxRef emblem = d.add(emblemBox(kPage3));
    Box wordingBox = optionBox("wording", kPage3, {}, {QStringLiteral("1"), QStringLiteral("2")}, 1);
    // Worked out from the model passed in, so the label follows the chosen option: for a purchase,
    // option 2 makes it end in ตกลงซื้อดังแนบ. The lookup goes by the id given to optionBox above,
    // so the two strings must agree.
    wordingBox.labelOf = [](const DocumentModel& m) {
        return QStringLiteral("พิมพ์แบบ  พิมพ์ข้อ 2. ลงนามในสัญญา / ") +
               wording(m.hire(), m.optionOf(QStringLiteral("wording"))) + QStringLiteral("ดังแนบ");
    };
    const BoxRef wordingRef = d.add(wordingBox);
    d.add(Text{kPage3, wordingRef, QStringLiteral("1 = ใบสั่งซื้อ   2 = ตกลงซื้อ"),
               QStringLiteral("1 = ใบสั่งจ้าง   2 = ตกลงจ้าง")});
    d.add(Text{kPage3, {}, QStringLiteral("หมายเหตุ"), {}});
    d.add(Text{
        kPage3,
        {},
        QStringLiteral("หากแก้ไขข้อ  1. ... กำหนดเวลาส่งมอบ ... จะทำให้  1) ใบตรวจรับพัสดุ ตรงครบกำหนดส่งมอบวันที่ ... "
                       "เปลี่ยนตาม  2) ทราบผลและอนุมัติเบิกจ่าย ตรงบัดนี้... ได้ส่งมอบ"),
        {}});
    d.add(Text{kPage3, {}, QStringLiteral("พัสดุแล้ว ... ลงวันที่ ...เปลี่ยนตาม"), {}});

    // --- buttons
    d.add(
        dateButtons(memoDate, kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}));
    std::vector<BoxRef> copied = {delivery, officer.date, second.date};
    if (director) copied.push_back(director->block.date);
    // Starts with no fills and gets one per target: three in model 1, four in model 2 with the
    // director's date. Each reads the memo date box when the fill runs, not its value at build
    // time.
    Button copy = copyDate(memoDate, kPage1, {});
    for (const BoxRef& b : copied)
        copy.fills.push_back({b, rules::boxOf(memoDate)});
    d.add(copy);
    d.add(dateButtons(delivery, kPage1, {DateButton::Server}));
    d.add(officeLineButtons(kPage1, office));
    d.add(fillButton("addressee_head", kPage1, QStringLiteral("ให้ค่าเป็น หัวหน้าเจ้าหน้าที่"),
                     {{addressee, rules::text(head)}}));
    d.add(valueDialogButton(kPage1, offered,
                            {{offered, rules::caseAmount()}, {approved, rules::caseAmount()}}));
    d.add(printAll(kPage1));
    if (!two)
        for (int n = 1; n <= 2; ++n) {
            // For n = 1 the button is caption_head, captioned 1, and writes the head officer's
            // title; for n = 2 it is caption_agency, captioned 2, with the agency head's. Both pad
            // to 70 characters like the default and name the signer's name box as the next focus.
            const QString word = n == 1 ? kHeadOfficer : QStringLiteral("หัวหน้าส่วนราชการ");
            Button b = fillButton(n == 1 ? "caption_head" : "caption_agency", kPage2, word,
                                  {{second.position, rules::text(word.leftJustified(70))}});
            b.caption = QString::number(n);
            b.checks = false;
            b.focusAfter = second.name;
            d.add(b);
        }
    d.add(printButtons(kPage3));
    d.add(viewer());

    // --- link lists
    const Source memoDateShown = rules::shownDate(rules::field("d_note"));
    const Source receiptDateShown = rules::shownDate(rules::field("daybj"));
    auto one = [&d](const char* id, const Anchor& beside, std::vector<LinkRow> rows) {
        d.links.push_back({QString::fromLatin1(id), kPage1, beside, std::move(rows)});
    };
    auto requestRow = [](std::vector<std::pair<QString, Source>> columns, std::vector<Fill> copies) {
        return LinkRow{.name = kRequestMemo, .columns = std::move(columns), .copies = std::move(copies)};
    };
    auto receiptRow = [](std::vector<std::pair<QString, Source>> columns, std::vector<Fill> copies) {
        return LinkRow{.name = kReceipt, .columns = std::move(columns), .copies = std::move(copies)};
    };
    // The full set of copies from the request memo, used by link_all; the lists after it copy only
    // the box they stand beside, apart from link_request. The field story feeds three boxes here:
    // story, request and item_text.
    std::vector<Fill> fromRequest = {{number, rules::field("nonote")},
                                     {memoDate, rules::field("d_note")},
                                     {story, rules::field("story")},
                                     {addressee, rules::sliceOf("nob_addressee")},
                                     {approver, rules::sliceOf("nob_director_pos1")},
                                     {request, rules::field("story")},
                                     {itemText, rules::field("story")},
                                     {amount, rules::field("sum2")},
                                     {delivery, afterDays("d_note")}};
    for (const std::vector<Fill>* signer : {&officer.fromRequest, &second.fromRequest})
        fromRequest.insert(fromRequest.end(), signer->begin(), signer->end());
    if (director)
        fromRequest.insert(fromRequest.end(), director->fromRequest.begin(), director->fromRequest.end());
    // The receipt row sets just three boxes: memo date, amount and delivery date. The request row
    // sets all those of fromRequest, signers included, and its delivery date counts from d_note
    // instead of daybj.
    one("link_all", {},
        {receiptRow({}, {{memoDate, rules::field("daybj")},
                         {amount, rules::caseAmount()},
                         {delivery, afterDays("daybj")}}),
         requestRow({}, fromRequest)});
    one("link_number", number,
        {requestRow({{QStringLiteral("d_char25"), rules::field("nonote")}},
                    {{number, rules::field("nonote")}})});
    one("link_date", memoDate,
        {receiptRow({{QStringLiteral("d_tday"), receiptDateShown}}, {{memoDate, rules::field("daybj")}}),
         requestRow({{QStringLiteral("d_tday"), memoDateShown}}, {{memoDate, rules::field("d_note")}})});
    one("link_story", story,
        {requestRow({{QStringLiteral("d_char100"), rules::field("story")}},
                    {{story, rules::field("story")}})});
    one("link_addressee", addressee,
        {requestRow({{QStringLiteral("d_char70_1"), rules::sliceOf("nob_addressee")}},
                    {{addressee, rules::sliceOf("nob_addressee")}})});
    one("link_approver", approver,
        {requestRow({{QStringLiteral("d_char70_1"), rules::sliceOf("nob_director_pos1")}},
                    {{approver, rules::sliceOf("nob_director_pos1")}})});
    // Fills item_text along with the request so that item 1 names the same subject, as the leave
    // rule does for the request box.
    one("link_request", request,
        {requestRow({{QStringLiteral("d_char70_1"), rules::field("story")}},
                    {{request, rules::field("story")}, {itemText, rules::field("story")}})});
    one("link_amount", amount,
        {receiptRow({{QStringLiteral("d_num14_2"), rules::caseAmount()}}, {{amount, rules::caseAmount()}}),
         requestRow({{QStringLiteral("d_num14_2"), rules::field("sum2")}},
                    {{amount, rules::field("sum2")}})});
    // Both rows add the same w_day to a different start: with 7 days, a receipt of 5 March offers
    // 12 March and a memo of 1 March offers 8 March.
    one("link_delivery", delivery,
        {receiptRow({{QStringLiteral("d_tday"), rules::shownDate(afterDays("daybj"))}},
                    {{delivery, afterDays("daybj")}}),
         requestRow({{QStringLiteral("d_tday"), rules::shownDate(afterDays("d_note"))}},
                    {{delivery, afterDays("d_note")}})});

    // --- leaving a box: the request subject is also what is bought; the vendor and the offered
    // price are also item 1's
    d.leaves.push_back({request, {{itemText, rules::boxOf(request)}}});
    // The copying runs one way: correcting the vendor or price in item 1 leaves the sentence above
    // it untouched.
    d.leaves.push_back({vendor, {{itemVendor, rules::boxOf(vendor)}}});
    d.leaves.push_back({offered, {{approved, rules::boxOf(offered)}}});

    // --- element flags: 1-15 on page 1, the signers' on page 2
    for (const Anchor& beside :
         std::vector<Anchor>{office, number, memoDate, subjectLine, addressee, approver, request, amount,
                             vendor, offered, reason, itemVendor, approved, delivery, item2})
        d.flag(kPage1, beside);
    // d.flag is given no number, so the order of these entries matters. Page 2 has five in model
    // 1, where the caption precedes the second signer's date, and six in model 2, which ends with
    // the director's name and date.
    std::vector<Anchor> pageTwo = {officer.name, officer.date, second.name};
    if (two) {
        pageTwo.push_back(second.date);
        pageTwo.push_back(director->block.director.name);
        pageTwo.push_back(director->block.date);
    } else {
        pageTwo.push_back(second.position);
        pageTwo.push_back(second.date);
    }
    for (const Anchor& beside : pageTwo)
        d.flag(kPage2, beside);

    // --- the save, in the memo's order
    d.save.push_back(
        SaveItem::named(QStringLiteral("delivery-date cascade"), deliveryCascade(delivery), {delivery},
                        {QStringLiteral("d_anu1"), QStringLiteral("daymob"), QStringLiteral("d_song")}));
    // The delivery box is absent because the cascade item above already writes d_anu1.
    std::vector<BoxRef> saved = {number,       story,       memoDate,     approver,     request,
                                 amount,       itemText,    addressee,    officer.date, second.date,
                                 officer.name, second.name, officer.rank, second.rank};
    // Index 10 is officer.name, after the two dates at 8 and 9, so the caption is saved between
    // the dates and the names. Adding or removing an earlier entry means changing this offset too.
    if (!two) saved.insert(saved.begin() + 10, second.position);
    if (director) {
        const DirectorBlock& b = director->block.director;
        for (const BoxRef& x : {b.name, b.pos1, b.pos2, director->block.date, b.rank})
            saved.push_back(x);
    }
    for (const BoxRef& b : saved)
        d.save.push_back(SaveItem::box(b));

    // These three choices go under the variant's own settings name, so models 1 and 2 keep them
    // apart.
    d.settings = {QString::fromLatin1(v.settings), {mode, emblem, wordingRef}};

    // --- the print
    PrintPath p;
    p.id = QStringLiteral("memo");
    p.layouts = {QString::fromLatin1(v.layout)};
    // Each entry is a slot number, a phase and a source. The offered price and its wording come
    // from the form's box, so a corrected figure reaches the print although the box is not in the
    // save list.
    p.values = {{5, Ph::Before, rules::printMode(mode)},    {6, Ph::Before, rules::flags()},
                {7, Ph::Before, rules::trimmedBox(office)}, {10, Ph::UnderLock, rules::emblem(emblem)},
                {15, Ph::UnderLock, rules::words("anu3")},  {16, Ph::UnderLock, rules::boxOf(offered)},
                {18, Ph::UnderLock, boxWords(offered)},     {17, Ph::UnderLock, rules::option(wordingRef)}};
    // The four values sit side by side but start later in model 2: slots 20 to 23 in model 1, 22
    // to 25 in model 2. The layout each variant names has to expect the same numbers.
    const int vendorSlot = two ? 22 : 20;
    p.values.push_back({vendorSlot, Ph::UnderLock, rules::boxOf(vendor)});
    p.values.push_back({vendorSlot + 1, Ph::UnderLock, rules::boxOf(itemVendor)});
    p.values.push_back({vendorSlot + 2, Ph::UnderLock, rules::boxOf(approved)});
    p.values.push_back({vendorSlot + 3, Ph::UnderLock, boxWords(approved)});
    if (two)
        p.values.push_back({9, Ph::UnderLock, [](const Context& c) {
                                // Taken from the case's slice and not from the box on the form. A
                                // value that is not a date is handed on as an invalid QDate
                                // instead of being converted.
                                const db::Value day = c.slice("anu_director_date");
                                return db::Value(datetocOrBlank(day.isDate() ? day.toDate() : QDate()));
                            }});
    d.prints = {p};
    bracketNames(d);
    return d;
}

} // namespace

// Built on the first call and kept until the program ends, so callers can hold the reference;
// concurrent first calls wait for the one initialization.
const DocumentDef& f2anu1() {
    static const DocumentDef d =
        build({.name = "f2anu1", .model = 1, .settings = "p_anu1", .layout = "re2anu1"});
    return d;
}

const DocumentDef& f2anu2() {
    static const DocumentDef d =
        build({.name = "f2anu2", .model = 2, .settings = "p_anu2", .layout = "re2anu2"});
    return d;
}

} // namespace mrv::documents::approvals
