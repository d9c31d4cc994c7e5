// The four request memos of the specific method: purchase and hire up to 100,000 baht, and over
// 100,000 up to 500,000 baht. One builder; each memo is its variant.
#include "documents/model.h"
#include "documents/requests/requests.h"
#include "documents/rules.h"

#include "core/thaitext.h"

namespace mrv::documents::requests {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

// What sets one memo apart from the others. Flags default to false and texts to empty, so a memo
// names only what it needs. The designated initializers below must keep the order in which the
// members are declared here, so a new member has to go in the same place in both.
struct Variant {
    const char* name = nullptr;
    QString title;
    bool hire = false;
    bool committee = false;           // the inspection committee of three, stored as 2
    bool buyOrRent = false;           // "ขอซื้อ" / "ขอเช่า", printed through dta(12)
    bool requisitionerRank = false;   // cr7 [121,30]
    bool notConstructionNote = false; // a 16th flag on page 2 for the hire memo's note
    const char* settings = nullptr;
    // With two entries build() installs a chooser that reads the arrangement box. With one entry
    // there is no chooser.
    QStringList layouts;    // one inspector, two or three inspectors (or the committee's one)
    bool sum1Words = false; // dta(28)
    bool bracketed = false; // the signers' names between "(" and ")", "(เพิ่มเติม)" over the extra signer
    QString item8;
    // Printed in list order. The first entry also carries the id and the print flag for the whole
    // group, so the list must not be empty.
    QStringList approvals; // the director's numbered items
};

// Indexes into d.pages, so they must follow the order in which build() lists the pages.
constexpr int kPage1 = 0, kPage2 = 1, kPage3 = 2;

// The stored arrangement as these memos show it: 1 and 2 as one inspector, 3 and 4 as they are.
Source shownArrangement() {
    // Any stored value other than 3 or 4 becomes 1, which covers 0 as well as 2. A stored 4 stays
    // 4. The result has to be one of the choices 1, 3 and 4 that the arrangement box offers in the
    // memos for single inspectors.
    return [](const Context& c) {
        const int stored = int(c.field("typekamkan").toNumber().toInt64());
        return db::Value(Decimal(stored == 3 || stored == 4 ? stored : 1));
    };
}

// Works in one pass: boxes first, because d.add hands back the references that the buttons, links,
// texts, flags, save list and print values further down are wired with. A box must therefore be
// added before anything that points to it. The Variant is a temporary that is gone once the
// caller's static is initialised, so every lambda kept in the definition captures by value, never
// a reference to v.
DocumentDef build(const Variant& v) {
    const QString buy = v.hire ? QStringLiteral("จ้าง") : QStringLiteral("ซื้อ");
    const QString buyWord = v.hire ? QStringLiteral("จัดจ้าง") : QStringLiteral("จัดซื้อ");
    DocumentDef d;
    d.name = QString::fromLatin1(v.name);
    d.title = v.title;
    // Copies the bool out of v, since this lambda outlives the Variant.
    d.hire = [h = v.hire](const Context&) { return h; };
    d.pages = {{QStringLiteral("หน้า 1 F2")},
               {QStringLiteral("หน้า 1 ต่อ F3")},
               {QStringLiteral("บันทึก / พิมพ์ F4"), &kinds::savePrintPage()}};

    // --- page 1: the memo body, items 1 to 4
    d.add(Text{kPage1, {}, kMemoHeading, {}});
    d.add(caseIdBox(kPage1));
    const BoxRef office = d.add(officeLine(kPage1));
    const BoxRef nonote = d.add(text("nonote", kPage1, B::field("nonote"), QStringLiteral("ที่")));
    const BoxRef noteDate = d.add(date("d_note", kPage1, B::field("d_note"), QStringLiteral("วันที่")));
    Box storyBox = text("story", kPage1, B::field("story"),
                        v.hire ? QStringLiteral("เรื่อง รายงานขอจ้างพัสดุ") : QStringLiteral("เรื่อง รายงาน"));
    storyBox.tip = QStringLiteral("ข้อความนี้ไม่พิมพ์ออกรายงาน แต่จะแสดงเพื่อเลือกรายการเก่า");
    const BoxRef story = d.add(storyBox);
    const BoxRef addressee = d.add(text("addressee", kPage1, B::slice("nob_addressee"),
                                        QStringLiteral("เรียน"), rules::address("admin2")));
    Box namepartBox = text("namepart", kPage1, B::field("namepart"), QStringLiteral("ด้วย"));
    // Not typed by hand: the department picker below fills it, together with the hidden idplace
    // and place.
    namepartBox.readOnly = true;
    const BoxRef namepart = d.add(namepartBox);
    // Stays empty in the hire memos. Both later uses, the fixed text and print value 12, test
    // v.buyOrRent again before touching it.
    BoxRef buyRent;
    if (v.buyOrRent) {
        Box o = optionBox("buy_rent", kPage1, {}, {QStringLiteral("ขอซื้อ"), QStringLiteral("ขอเช่า")}, 1);
        // The label follows the chosen option: 2 gives the renting sentence, anything else the
        // buying one. It looks the box up by its id, so the id here and in optionBox must agree.
        o.labelOf = [](const DocumentModel& m) {
            return m.optionOf(QStringLiteral("buy_rent")) == 2 ? QStringLiteral("มีความประสงค์จะขอเช่าพัสดุ")
                                                               : QStringLiteral("มีความประสงค์จะขอซื้อพัสดุ");
        };
        buyRent = d.add(o);
    }
    // Exactly one of the two is filled, by v.hire: a hire memo describes the work, a purchase memo
    // counts the items. Links, flags and the save list below make the same choice, so the empty
    // one is never used.
    BoxRef hireWork, count;
    if (v.hire)
        hireWork = d.add(
            text("hire_work", kPage1, B::slice("nob_hire_work"), QStringLiteral("มีความประสงค์จะขอจ้างทำการ")));
    else
        count = d.add(
            number("order1", kPage1, B::field("order1"), QStringLiteral("จำนวน"), rules::field("order")));
    const BoxRef buyfor = d.add(text("buyfor", kPage1, B::field("buyfor"),
                                     v.hire ? QStringLiteral("เพื่อ") : QStringLiteral("รายการ  เพื่อ")));
    const BoxRef plan =
        d.add(text("plan", kPage1, B::slice("krongkan_plan"), QStringLiteral("ซึ่งได้รับอนุมัติเงินจากแผนงาน")));
    const BoxRef project =
        d.add(text("project", kPage1, B::slice("krongkan_project"), QStringLiteral("งาน/โครงการ")));
    const BoxRef sum1 = d.add(money("sum1", kPage1, B::field("sum1"), QStringLiteral("จำนวน")));
    const BoxRef cause =
        d.add(text("cause", kPage1, B::field("cause"),
                   QStringLiteral("1. เหตุผลและความจำเป็นที่ต้อง") + buy + QStringLiteral("  คือ")));
    const BoxRef details = d.add(text("details", kPage1, B::slice("nob_details"),
                                      v.hire ? QStringLiteral("2. รายละเอียดและงานที่จะจ้าง  คือ")
                                             : QStringLiteral("2. รายละเอียดของที่จะซื้อ  คือ")));
    const BoxRef ksum2 = d.add(money("ksum2", kPage1, B::field("ksum2"),
                                     v.hire ? QStringLiteral("3. ราคากลางของทางราชการเป็นเงิน")
                                            : QStringLiteral("3. ราคากลางของพัสดุที่จะซื้อเป็นเงิน")));
    const BoxRef sum2 = d.add(money("sum2", kPage1, B::field("sum2"),
                                    QStringLiteral("4. วงเงินที่จะขอ") + buy + QStringLiteral("ครั้งนี้")));
    // The department's number and name have no visible box on the page but are loaded and saved
    // like the others, so that the picked department is stored with the memo.
    const BoxRef idplace =
        d.add(hidden(number("idplace", kPage1, B::field("idplace"), {}, rules::firstRow("kgroup", "idno"))));
    Box placeBox = hidden(text("place", kPage1, B::field("place"), {}, rules::firstRow("kgroup", "yopart")));
    placeBox.blankOf = idplace;
    const BoxRef place = d.add(placeBox);

    // --- page 2: items 5 to 8, the inspectors and the signers
    // Item 5's wording, named once: the box's label and the note of the save/print page.
    const QString dueWording =
        v.hire ? QStringLiteral("กำหนดเวลาทำงานแล้วเสร็จภายใน") : QStringLiteral("กำหนดเวลาที่ต้องการใช้พัสดุภายใน");
    Box daysBox = number("w_day", kPage2, B::field("w_day"), QStringLiteral("5. ") + dueWording);
    daysBox.tip = QStringLiteral("หากแก้ไขจะ Link ไปรายงานอื่นๆ ตามหมายเหตุ หน้าบันทึก/พิมพ์");
    const BoxRef days = d.add(daysBox);
    // Options are numbered from 1 and their number is what typekamkan holds, so all four captions
    // stay in the list even though no memo offers them all. Dropping one would shift the numbers
    // after it; choices narrows what can be picked instead.
    Box arrangementBox;
    arrangementBox.id = QStringLiteral("arrangement");
    arrangementBox.page = kPage2;
    arrangementBox.kind = &kinds::option();
    arrangementBox.bind = B::field("typekamkan");
    arrangementBox.options = {QStringLiteral("ผู้ตรวจรับพัสดุ"), QStringLiteral("คณะกรรมการตรวจรับพัสดุ"),
                              QStringLiteral("ผู้ตรวจรับพัสดุ 1-2 คน"), QStringLiteral("ผู้ตรวจรับพัสดุ 1-3 คน")};
    arrangementBox.load = Load::Default;
    if (v.committee) {
        // A committee memo has nothing to choose: the value is fixed at 2 and 2 is the only
        // choice.
        arrangementBox.source = rules::number(2);
        arrangementBox.choices = [](const DocumentModel&) { return std::vector<int>{2}; };
    } else {
        arrangementBox.source = shownArrangement();
        arrangementBox.choices = [](const DocumentModel&) { return std::vector<int>{1, 3, 4}; };
    }
    const BoxRef arrangement = d.add(arrangementBox);

    // Arrangement 3 shows the second inspector and 4 shows the second and the third. A committee
    // has three members in any case, so its rows get an empty condition.
    const When row2 = v.committee ? When() : rules::optionIs(arrangement, {3, 4});
    const When row3 = v.committee ? When() : rules::optionIs(arrangement, {4});
    struct Inspector {
        BoxRef rank, name, pos;
        When shown;
    };
    // Kept in order 1 to 3, because the pickers, fixed texts, flags and save list below address
    // the inspectors by index.
    std::vector<Inspector> inspectors;
    for (int n = 1; n <= 3; ++n) {
        // For n = 2 this gives the box ids insp2_rank, insp2_name and insp2_pos, bound to the
        // slices inspector2_rank, inspector2_name and inspector2_pos.
        const QByteArray box = "insp" + QByteArray::number(n), slice = "inspector" + QByteArray::number(n);
        Box r = rank((box + "_rank").constData(), kPage2, B::slice(QString::fromLatin1(slice + "_rank")));
        Box nm =
            text((box + "_name").constData(), kPage2, B::slice(QString::fromLatin1(slice + "_name")), {});
        Box p = text((box + "_pos").constData(), kPage2, B::slice(QString::fromLatin1(slice + "_pos")),
                     QStringLiteral("ตำแหน่ง"));
        const When shown = n == 1 ? When() : n == 2 ? row2 : row3;
        // The three boxes of a row share one condition, so a row appears and disappears as a
        // whole.
        r.shown = nm.shown = p.shown = shown;
        // Braced initialisation evaluates from left to right, so the boxes are added in the order
        // rank, name, position.
        Inspector i{d.add(r), d.add(nm), d.add(p), shown};
        // The signer block refers to the boxes just added rather than to their texts. In a
        // committee memo row2 is empty, so there the first member's "(1)" carries no condition.
        d.signers.push_back({.id = QStringLiteral("inspector%1").arg(n),
                             .page = kPage2,
                             .caption = QStringLiteral("(%1)").arg(n),
                             .rank = i.rank,
                             .name = i.name,
                             .position = i.pos,
                             // A single inspector stands without the number "(1)".
                             .captionShown = n == 1 ? row2 : When()});
        inspectors.push_back(i);
    }
    // The returned references serve the date copy button, the flags and the save list. A bracketed
    // memo leaves the extra signer's label empty here and gets the same wording as a separate
    // fixed text further down.
    const Signatures sig = addSignatures(d, kPage2,
                                         {.officer = kSignatureLine + QStringLiteral("เจ้าหน้าที่"),
                                          .head = kSignatureLine + QStringLiteral("หัวหน้าเจ้าหน้าที่"),
                                          .extra = kSignatureLine,
                                          .director = kSignatureLine,
                                          .officerLabel = kSignatureLine + QStringLiteral("เจ้าหน้าที่"),
                                          .headLabel = kSignatureLine + QStringLiteral("หัวหน้าเจ้าหน้าที่"),
                                          .extraLabel = v.bracketed ? QString() : QStringLiteral("(เพิ่มเติม)"),
                                          .directorLabel = QStringLiteral("ลงชื่อ"),
                                          .bracketed = v.bracketed});
    // The rank box is asked for only by the variants with requisitionerRank, and req.rank is saved
    // under the same test.
    const Requisitioner req = addRequisitioner(d, kPage2, v.requisitionerRank);

    // --- page 3: save and print
    const BoxRef mode = d.add(printModeBox(kPage3));
    const BoxRef emblem = d.add(emblemBox(kPage3));

    // --- buttons
    d.add(dateButtons(noteDate, kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd},
                      kServerTip + u' '));
    d.add(copyDate(noteDate, kPage1, {sig.officerDate, sig.headDate, sig.directorDate, sig.extraDate}));
    d.add(officeLineButtons(kPage1, office));
    // The last three arguments of personPicker are the boxes the pick goes to; for a person they
    // are rank, name and position. An empty one is left out: here only the addressee is filled.
    d.add(personPicker("addressee_pick", kPage1, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {},
                       addressee));
    // Uses the same three places for the department's name, number and part, so all three change
    // together and the hidden boxes cannot drift from the name on show.
    Button dept = personPicker("department", kPage1, kinds::department(), {}, QStringLiteral("เลือกหน่วยงาน"),
                               namepart, idplace, place);
    dept.key = QStringLiteral("F9");
    dept.checks = false;
    dept.beside = namepart;
    d.add(dept);
    Button projectPick = personPicker("project_pick", kPage1, kinds::project(), {},
                                      QStringLiteral("เลือกแผนงาน/โครงการ"), plan, project, {});
    projectPick.beside = plan;
    d.add(projectPick);
    d.add(fillButton("details_attached", kPage1, QStringLiteral("ให้ค่าเป็น ตามรายละเอียดตามบันทึกที่แนบ"),
                     {{details, rules::text(QStringLiteral("ตามรายละเอียดตามบันทึกที่แนบ"))}}));
    // Offers the reference price and the amount asked for with the same sources that the receipt
    // links below use for these boxes.
    d.add(valueDialogButton(kPage1, sum2, {{ksum2, rules::referenceAmount()}, {sum2, rules::caseAmount()}}));
    d.add(printAll(kPage1));

    const QString first = v.committee ? QStringLiteral("ประธานกรรมการ") : QStringLiteral("ผู้ตรวจรับพัสดุ");
    const QString other = v.committee ? QStringLiteral("กรรมการ") : QStringLiteral("ผู้ตรวจรับพัสดุ");
    for (int n = 1; n <= 3; ++n) {
        const Inspector& i = inspectors[size_t(n - 1)];
        const QByteArray key = "insp" + QByteArray::number(n);
        // The caption takes F7, F8 and F9 for inspectors 1, 2 and 3, from 6 + n. Only the first is
        // named as chairman in a committee memo; the other two are plain members.
        Button pick = personPicker((key + "_pick").constData(), kPage2, kinds::committee(),
                                   (n == 1 ? first : other) + QStringLiteral(" F%1").arg(6 + n),
                                   QStringLiteral("เลือกจากบุคลากร ประธาน/กรรมการ"), i.rank, i.name, i.pos);
        // The requisitioner follows the first inspector picked from the staff (an accepted choice only).
        if (n == 1) pick.alsoSets = requisitionerParts(req);
        Button officer = personPicker((key + "_dept_officer").constData(), kPage2, kinds::departmentOfficer(),
                                      {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุหน่วยงาน"), i.rank, i.name, i.pos);
        Button head = personPicker((key + "_dept_head").constData(), kPage2, kinds::departmentHead(), {},
                                   QStringLiteral("เลือกจากหัวหน้าหน่วยงาน"), i.rank, i.name, i.pos);
        // The pickers follow their row: with arrangement 3 the buttons of the third inspector are
        // hidden along with its boxes.
        pick.shown = officer.shown = head.shown = i.shown;
        d.add({pick, officer, head});
    }
    d.add(signatureButtons(kPage2, sig));

    Button attachments;
    attachments.id = QStringLiteral("attachments");
    attachments.page = kPage3;
    attachments.caption = v.hire ? QStringLiteral("พิมพ์รายการจ้าง F6") : QStringLiteral("พิมพ์รายการซื้อ F6");
    attachments.press = [](DocumentModel& m, const Button&) { return askAttachments(m); };
    d.add(attachments);
    d.add(printButtons(kPage3));
    d.add(viewer());

    // --- link lists: the receipt
    auto receipt = [](std::vector<std::pair<QString, Source>> columns, std::vector<Fill> copies) {
        return LinkRow{.name = kReceipt, .columns = std::move(columns), .copies = std::move(copies)};
    };
    // The form of the date shown in the link list. The copy into the box takes the plain field
    // daybj instead.
    const Source receiptDate = rules::shownDate("daybj");
    std::vector<Fill> all = {{noteDate, rules::field("daybj")},
                             {sum1, rules::caseAmount()},
                             {ksum2, rules::referenceAmount()},
                             {sum2, rules::caseAmount()}};
    // Puts the item count right after the date, so a purchase memo copies date, count, sum1,
    // ksum2, sum2. A hire memo has no count box to copy to.
    if (!v.hire) all.insert(all.begin() + 1, {count, rules::field("order")});
    // The link for the whole page: it names no box and shows no columns, and one choice copies
    // every value in the list.
    d.links.push_back({QStringLiteral("link_all"), kPage1, {}, {receipt({}, all)}});
    d.links.push_back(
        {QStringLiteral("link_date"),
         kPage1,
         noteDate,
         {receipt({{QStringLiteral("d_tday"), receiptDate}}, {{noteDate, rules::field("daybj")}})}});
    if (!v.hire)
        d.links.push_back({QStringLiteral("link_count"),
                           kPage1,
                           count,
                           {receipt({{QStringLiteral("d_num5"), rules::field("order")}},
                                    {{count, rules::field("order")}})}});
    // The same box and source pairs as in the list above. Change both together, or the link for a
    // single box and the link for the whole page will bring different amounts.
    const std::pair<BoxRef, Source> amounts[] = {
        {sum1, rules::caseAmount()}, {ksum2, rules::referenceAmount()}, {sum2, rules::caseAmount()}};
    // Each amount gets its own link, with the box's reference completing the id, and shows the
    // very value it would copy.
    for (const auto& [box, source] : amounts)
        d.links.push_back({QStringLiteral("link_") + box,
                           kPage1,
                           box,
                           {receipt({{QStringLiteral("d_num14_2"), source}}, {{box, source}})}});

    // --- leaving a box
    d.leaves.push_back({buyfor, {{cause, rules::boxOf(buyfor)}}});
    // In all memos the purpose feeds the reason in item 1. Only a hire memo also carries the work
    // description into the details of item 2.
    if (v.hire) d.leaves.push_back({hireWork, {{details, rules::boxOf(hireWork)}}});

    // --- fixed wording of the screen pages
    if (v.buyOrRent) d.add(Text{kPage1, buyRent, QStringLiteral("พัสดุ"), {}});
    d.add(Text{kPage1, sum1, QStringLiteral("บาท  รายละเอียดดังแนบ"), {}});
    d.add(Text{kPage1, ksum2, QStringLiteral("บาท"), {}});
    d.add(Text{kPage1, sum2, QStringLiteral("บาท"), {}});
    // Given an id and kept as a reference because it has its own print flag; the fixed texts
    // around it have neither.
    const TextRef preamble = d.add(Text{
        kPage1,
        sum1,
        QStringLiteral("งานพัสดุได้ตรวจสอบแล้วเห็นควร") + buyWord +
            QStringLiteral("ตามเสนอ  และเพื่อให้เป็นไปตามพระราชบัญญัติการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ พ.ศ. 2560  "
                           "มาตรา 56 (2) (ข)  และ"),
        {},
        QStringLiteral("preamble")});
    d.add(Text{
        kPage1,
        sum1,
        QStringLiteral("ระเบียบกระทรวงการคลังว่าด้วยการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ พ.ศ. 2560  ข้อ 22  ข้อ 79  "
                       "ข้อ 25(5)  และกฏกระทรวงกำหนดวงเงินการจัดซื้อจัดจ้างพัสดุโดยวิธีเฉพาะเจาะจง"),
        {}});
    // Committee memos leave out the reference to item 5 and otherwise share the wording.
    d.add(
        Text{kPage1,
             sum1,
             QStringLiteral("วงเงินการจัดซื้อจัดจ้างที่ไม่ทำข้อตกลงเป็นหนังสือ  และวงเงินการจัดซื้อจัดจ้างในการแต่งตั้งผู้ตรวจรับพัสดุ "
                            "พ.ศ. 2560  ข้อ 1  ") +
                 (v.committee ? QString() : QStringLiteral("และข้อ 5  ")) + QStringLiteral("จึงขอรายงานขอ") +
                 buy + QStringLiteral("  ดังนี้"),
             {}});
    d.add(Text{kPage2, days, QStringLiteral("วัน  นับถัดจากวันลงนามในสัญญา"), {}});
    d.add(Text{kPage2, days, QStringLiteral("(หากแก้ไขจะ Link ไปรายงานอื่นๆ ตามหมายเหตุ หน้าบันทึก/พิมพ์)"), {}});
    // Its print flag is placed beside this first line and, as the id says, stands for items 6 to
    // 8, so the next two texts have no id of their own.
    const TextRef items68 = d.add(
        Text{kPage2,
             days,
             QStringLiteral("6. ") + buy + QStringLiteral("โดยวิธีเฉพาะเจาะจง  เนื่องจาก  การ") + buyWord +
                 QStringLiteral("พัสดุที่มีการผลิต  จำหน่าย  ก่อสร้าง  หรือให้บริการทั่วไป  และมีเงินจัดซื้อจัดจ้างครั้งหนึ่งไม่เกิน  "
                                "500,000  บาท  ที่กำหนดในกฏกระทรวง"),
             {},
             QStringLiteral("items_6_8")});
    d.add(Text{kPage2, days, QStringLiteral("7. หลักเกณฑ์การพิจารณาคัดเลือกข้อเสนอ  โดยใช้เกณฑ์ราคา"), {}});
    d.add(Text{kPage2, days, v.item8, {}});
    const TextRef closing = d.add(Text{
        kPage2, inspectors[2].pos, QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณา"), {}, QStringLiteral("closing")});
    TextRef approvals;
    // Only the first numbered item gets the id and is remembered, so one flag stands for the
    // group. The test compares texts, so no later item may repeat the first one's wording.
    for (const QString& a : v.approvals) {
        const TextRef t = d.add(Text{kPage2,
                                     sig.extraDate,
                                     a,
                                     {},
                                     a == v.approvals.front() ? QStringLiteral("approvals") : QString()});
        if (a == v.approvals.front()) approvals = t;
    }
    TextRef notConstruction;
    // The same switch adds the flag at the end of page 2, so the text and its flag come and go
    // together.
    if (v.notConstructionNote)
        notConstruction = d.add(
            Text{kPage2,
                 sig.extraDate,
                 QStringLiteral("หมายเหตุ  ใช้กับการจัดจ้างพัสดุที่ไม่ใช่งานก่อสร้าง (ข้อความนี้เลือกพิมพ์หรือไม่พิมพ์ออกรายงาน)"),
                 {},
                 QStringLiteral("note_not_construction")});
    // The hire memo for single inspectors already opens its notes with that heading in the text
    // above, so the word is not repeated here.
    d.add(Text{kPage2,
               sig.extraDate,
               (v.hire && !v.committee ? QString() : QStringLiteral("หมายเหตุ  ")) +
                   QStringLiteral("ชื่อรองฯ/ห้วหน้าหน่วยฯ (เพิ่มเติม) สามารถไม่ให้พิมพ์ โดยปลดเช็กบ๊อกทั้งคู่"),
               {}});
    // The director consents and approves over the signature.
    d.add(Text{kPage2, sig.extraDate, QStringLiteral("เห็นชอบ"), {}});
    d.add(Text{kPage2, sig.extraDate, QStringLiteral("อนุมัติ"), {}});
    // Stands in for the label left empty in addSignatures.
    if (v.bracketed) d.add(Text{kPage2, sig.headDate, QStringLiteral("(เพิ่มเติม)"), {}});
    const QString order = v.hire ? QStringLiteral("ใบสั่งจ้าง") : QStringLiteral("ใบสั่งซื้อ");
    d.add(Text{kPage3, {}, QStringLiteral("หมายเหตุ"), {}});
    d.add(Text{kPage3,
               {},
               QStringLiteral("หากแก้ไขข้อ  5.") + dueWording +
                   QStringLiteral(" ... วัน จะทำให้  1) รายงานผลการพิจารณาและอนุมัติสั่ง") + buy +
                   QStringLiteral(" ตรงกำหนดเวลาการส่งมอบ ... เปลี่ยนตาม  2) ") + order + u' ',
               {}});
    d.add(Text{kPage3,
               {},
               QStringLiteral("ตรงกำหนดส่งมอบภายใน ... วัน เปลี่ยนตาม  3) ใบตรวจรับพัสดุ ตรงครบกำหนดส่งมอบวันที่ ... "
                              "เปลี่ยนตาม  4) ทราบผลและอนุมัติเบิกจ่าย ตรงบัดนี้... ได้ส่งมอบพัสดุแล้ว ... "),
               {}});
    d.add(Text{kPage3, {}, QStringLiteral("ลงวันที่ ... เปลี่ยนตาม"), {}});
    d.add(printChoicesHeading(kPage3));

    // --- element flags: 1-16 beside the elements of page 1, the rest on page 2
    for (const Anchor& beside :
         std::vector<Anchor>{office, nonote, noteDate, story, addressee, namepart, v.hire ? hireWork : count,
                             buyfor, plan, project, sum1, preamble, cause, details, ksum2, sum2})
        d.flag(kPage1, beside);
    // These fifteen continue the numbering after the sixteen of page 1: days is 17, the inspectors
    // take 19 to 23, the extra signer's name and position are 26 and 27, and the director's date
    // is 31. The order is part of the contract with the print values, which ask for 26 and 27 by
    // number, so an entry put in before them shifts what those numbers mean. The rows of the
    // second and third inspector carry the same conditions as their boxes.
    const std::pair<Anchor, When> pageTwo[] = {
        {days, {}},
        {items68, {}},
        {inspectors[0].name, {}},
        {inspectors[1].name, row2},
        {inspectors[1].pos, row2},
        {inspectors[2].name, row3},
        {inspectors[2].pos, row3},
        {sig.officerName, {}},
        {sig.headName, {}},
        {sig.extraName, {}},
        {sig.extraPosition, {}},
        {closing, {}},
        {approvals, {}},
        {sig.director.name, {}},
        {sig.directorDate, {}},
    };
    for (const auto& [beside, shown] : pageTwo)
        d.flag(kPage2, beside, shown);
    // Added last, as number 32, so that the memos without the note keep the same numbers for all
    // the others.
    if (v.notConstructionNote) d.flag(kPage2, notConstruction);

    // --- the save, in the memo's order
    std::vector<BoxRef> pageOneSave = {nonote, noteDate, story, addressee, namepart};
    // The two kinds differ in place as well as in box: the count follows the department's name,
    // while the hire work comes after the amounts.
    if (!v.hire) pageOneSave.push_back(count);
    for (const BoxRef& b : {buyfor, plan, project, sum1, cause, ksum2, sum2})
        pageOneSave.push_back(b);
    if (v.hire) pageOneSave.push_back(hireWork);
    for (const BoxRef& b : {details, idplace, place, sig.officerName, sig.headName})
        pageOneSave.push_back(b);
    for (const BoxRef& b : pageOneSave)
        d.save.push_back(SaveItem::box(b));
    // The number of days has no box item of its own in the save; it goes through this step, which
    // also needs the memo's date. It stands after the page 1 boxes, the date among them, and
    // before those of page 2.
    d.save.push_back(SaveItem::named(QStringLiteral("due-date cascade"),
                                     rules::dueDateCascade(days, noteDate), {days}, rules::kCascadeWrites));
    // Ranks, names and positions are deliberately not grouped by person: the sequence is the save
    // order itself, so tidying it would change the order of the writes.
    for (const BoxRef& b : {arrangement,        inspectors[0].name, inspectors[0].pos,  inspectors[1].name,
                            sig.officerRank,    inspectors[1].pos,  inspectors[2].name, inspectors[2].pos,
                            sig.headRank,       sig.extraRank,      sig.director.rank,  inspectors[0].rank,
                            inspectors[1].rank, inspectors[2].rank, sig.officerDate,    sig.headDate,
                            sig.directorDate,   sig.director.name,  sig.director.pos1,  sig.director.pos2,
                            sig.extraName,      sig.extraPosition,  sig.extraDate,      req.id,
                            req.name,           req.position})
        d.save.push_back(SaveItem::box(b));
    // Without the flag the rank is left out of the save altogether.
    if (v.requisitionerRank) d.save.push_back(SaveItem::box(req.rank));

    // The print mode and the emblem choice are kept under the variant's own settings name, apart
    // from the boxes in the save list.
    d.settings = {QString::fromLatin1(v.settings), {mode, emblem}};

    // --- the print
    PrintPath p;
    p.id = QStringLiteral("memo");
    p.layouts = v.layouts;
    // Option 1 prints on the first layout, 3 and 4 on the second. The list is copied because the
    // lambda lives on in the definition. The committee memos have one layout and skip this.
    if (v.layouts.size() > 1) {
        const QStringList l = v.layouts;
        p.layout = [l, arrangement](const DocumentModel& m) {
            return m.optionOf(arrangement) == 1 ? l[0] : l[1];
        };
    }
    // Each entry is the number of a print value, the phase in which it is set, and its source.
    // Value 40 tells whether flag 26 or 27, the extra signer's name or position, is on; value 15
    // is the amount asked for, in words.
    p.values = {{5, Ph::Before, rules::printMode(mode)},       {6, Ph::Before, rules::flags()},
                {7, Ph::Before, rules::trimmedBox(office)},    {10, Ph::UnderLock, rules::emblem(emblem)},
                {40, Ph::UnderLock, rules::anyFlag({26, 27})}, {15, Ph::UnderLock, rules::words("sum2")}};
    if (v.buyOrRent) p.values.push_back({12, Ph::Before, rules::option(buyRent)});
    if (v.sum1Words) p.values.push_back({28, Ph::UnderLock, rules::words("sum1")});
    // Value 11 tells the layout how many inspectors to expect: arrangement 3 gives 2 and
    // arrangement 4 gives 3. Arrangement 1 also gives 3. A committee memo does not set it.
    if (!v.committee)
        p.values.push_back({11, Ph::After, [arrangement](const Context& c) {
                                return db::Value(Decimal(c.form.optionOf(arrangement) == 3 ? 2 : 3));
                            }});
    d.prints = {p};
    return d;
}

// Shared by the two memos for single inspectors. It is a namespace constant, so those two
// functions must not be called while the globals of other source files are still being
// initialised.
const QString kApprove = QStringLiteral("2. อนุมัติให้แต่งตั้ง  ");

} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// purchase memo for single inspectors is the only one that also shows the requisitioner's rank.
const DocumentDef& f2nob1() {
    static const DocumentDef d = build({
        .name = "f2nob1",
        .title = QStringLiteral("รายงานขอซื้อไม่เกิน 1 แสนบาท (วิธีเฉพาะเจาะจง)"),
        .buyOrRent = true,
        .requisitionerRank = true,
        .settings = "p_nob1",
        .layouts = {QStringLiteral("re2nob1"), QStringLiteral("re2nob1_1")},
        .item8 = QStringLiteral("8. ข้อเสนออื่น ๆ  เห็นควรแต่งตั้งผู้ตรวจรับพัสดุ  ตามเสนอ"),
        .approvals = {QStringLiteral("1. เห็นชอบในรายงานขอซื้อดังกล่าวข้างต้น"), kApprove},
    });
    return d;
}

// Has neither the buy or rent choice nor the requisitioner's rank, but adds the optional note with
// flag 32.
const DocumentDef& f2noj1() {
    static const DocumentDef d = build({
        .name = "f2noj1",
        .title = QStringLiteral("รายงานขอจ้างไม่เกิน 1 แสนบาท (วิธีเฉพาะเจาะจง)"),
        .hire = true,
        .notConstructionNote = true,
        .settings = "p_noj1",
        .layouts = {QStringLiteral("re2noj1"), QStringLiteral("re2noj1_1")},
        .item8 = QStringLiteral("8. ข้อเสนออื่น ๆ  เห็นควรแต่งตั้งผู้ตรวจรับพัสดุ  ตามเสนอ"),
        .approvals = {QStringLiteral("1. เห็นชอบในรายงานขอจ้างดังกล่าวข้างต้น"), kApprove},
    });
    return d;
}

// The committee's purchase memo is the only bracketed one. It has a single layout and three
// approval items, the first of them for the reference price.
const DocumentDef& f2nob2() {
    static const DocumentDef d = build({
        .name = "f2nob2",
        .title = QStringLiteral("รายงานขอซื้อเกิน 1 แสนบาทแต่ไม่เกิน 5 แสนบาท (วิธีเฉพาะเจาะจง)"),
        .committee = true,
        .buyOrRent = true,
        .settings = "p_nob2",
        .layouts = {QStringLiteral("re2nob2")},
        .bracketed = true,
        .item8 = QStringLiteral("8. ข้อเสนออื่น ๆ  เห็นควรแต่งตั้งคณะกรรมการตรวจรับพัสดุ  ตามเสนอ"),
        .approvals = {QStringLiteral(
                          "1. อนุมัติราคากลางตามหลักเกณฑ์การเปิดเผยราคากลางและการคำนวณราคากลางของ ป.ป.ช. ดังแนบ"),
                      QStringLiteral("2. เห็นชอบในรายงานขอซื้อดังกล่าวข้างต้น"),
                      QStringLiteral("3. อนุมัติให้แต่งตั้งบุคคลดังต่อไปนี้เป็นคณะกรรมการตรวจรับพัสดุ")},
    });
    return d;
}

// Unlike the committee's purchase memo, it prints sum1 in words as value 28 and keeps the signers'
// names without brackets.
const DocumentDef& f2noj2() {
    static const DocumentDef d = build({
        .name = "f2noj2",
        .title = QStringLiteral("รายงานขอจ้างเกิน 1 แสนบาทแต่ไม่เกิน 5 แสนบาท (วิธีเฉพาะเจาะจง)"),
        .hire = true,
        .committee = true,
        .settings = "p_noj2",
        .layouts = {QStringLiteral("re2noj2")},
        .sum1Words = true,
        .item8 = QStringLiteral("8. ข้อเสนออื่น ๆ  เห็นควรแต่งตั้งคณะกรรมการตรวจรับพัสดุ  ตามเสนอ"),
        .approvals = {QStringLiteral(
                          "1. อนุมัติราคากลางตามหลักเกณฑ์การเปิดเผยราคากลางและการคำนวณราคากลางของ ป.ป.ช. ดังแนบ"),
                      QStringLiteral("2. เห็นชอบในรายงานขอจ้างดังกล่าวข้างต้น"),
                      QStringLiteral("3. อนุมัติให้แต่งตั้งบุคคลดังต่อไปนี้เป็นคณะกรรมการตรวจรับพัสดุ")},
    });
    return d;
}

} // namespace mrv::documents::requests
