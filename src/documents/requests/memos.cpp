// The four request memos of the specific method: purchase and hire up to 100,000 baht, and over
// 100,000 up to 500,000 baht. One builder; each memo is its variant.
#include "documents/model.h"
#include "documents/parts.h"
#include "documents/requests/requests.h"
#include "documents/rules.h"

#include "core/thaitext.h"

namespace mrv::documents::requests {

namespace {

using namespace parts;
using B = Binding;

struct Variant {
    const char* name;
    QString title;
    bool hire = false;
    bool committee = false;         // the inspection committee of three, stored as 2
    bool buyOrRent = false;         // "ขอซื้อ" / "ขอเช่า", printed through dta(12)
    bool requisitionerRank = false; // cr7 [121,30]
    int pageTwoFlags = 15;
    const char* settings;
    QStringList layouts;    // one inspector, two or three inspectors (or the committee's one)
    bool sum1Words = false; // dta(28)
    QString item8;
    QStringList approvals; // the director's numbered items
};

constexpr int kPage1 = 0, kPage2 = 1, kPage3 = 2;

// The stored arrangement as these memos show it: 1 and 2 as one inspector, 3 and 4 as they are.
Source shownArrangement() {
    return [](const Context& c) {
        const int stored = int(c.field("typekamkan").toNumber().toInt64());
        return db::Value(Decimal(stored == 3 || stored == 4 ? stored : 1));
    };
}

Source arrangementSlot() {
    return [](const Context& c) {
        return db::Value(Decimal(c.form.optionOf(QStringLiteral("arrangement")) == 3 ? 2 : 3));
    };
}

} // namespace

// The signature page's pickers and date buttons: the officer, the head officer, the extra signer, the
// director, and the four signature dates.
std::vector<Button> signaturePageButtons(int page) {
    std::vector<Button> k;
    k.push_back(personPicker("officer_pick", page, Picker::Officer, {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"),
                             "officer_rank", "officer_name", nullptr));
    k.push_back(personPicker("officer_staff", page, Picker::Staff, {}, kStaffTip, "officer_rank",
                             "officer_name", nullptr));
    k.push_back(
        personPicker("head_staff", page, Picker::Staff, {}, kStaffTip, "head_rank", "head_name", nullptr));
    k.push_back(
        personPicker("extra_staff", page, Picker::Staff, {}, kStaffTip, "extra_rank", "work1", "extra_pos"));
    for (Button& x : directorButtons(page))
        k.push_back(x);
    for (const char* dateBox : {"dayb1", "dayb2", "dayrubj1", "dayb3"})
        for (Button& x : dateButtons(dateBox, page, {DateButton::Server}))
            k.push_back(x);
    return k;
}

namespace {

DocumentDef build(const Variant& v) {
    const QString buy = v.hire ? QStringLiteral("จ้าง") : QStringLiteral("ซื้อ");
    DocumentDef d;
    d.name = QString::fromLatin1(v.name);
    d.title = v.title;
    d.hire = [h = v.hire](const Context&) { return h; };
    d.pages = {{QStringLiteral("หน้า 1 F2")},
               {QStringLiteral("หน้า 1 ต่อ F3")},
               {QStringLiteral("บันทึก / พิมพ์ F4"), true}};

    // --- page 1: the memo body, items 1 to 4
    auto& b = d.boxes;
    b.push_back(caseIdBox(kPage1));
    b.push_back(officeLine(kPage1));
    b.push_back(text("nonote", kPage1, B::field("nonote"), QStringLiteral("ที่")));
    b.push_back(date("d_note", kPage1, B::field("d_note"), QStringLiteral("วันที่")));
    Box story = text("story", kPage1, B::field("story"),
                     v.hire ? QStringLiteral("เรื่อง รายงานขอจ้างพัสดุ") : QStringLiteral("เรื่อง รายงาน"));
    story.tip = QStringLiteral("ข้อความนี้ไม่พิมพ์ออกรายงาน แต่จะแสดงเพื่อเลือกรายการเก่า");
    b.push_back(story);
    b.push_back(text("addressee", kPage1, B::slice("nob_addressee"), QStringLiteral("เรียน"),
                     rules::address("admin2")));
    Box namepart = text("namepart", kPage1, B::field("namepart"), QStringLiteral("ด้วย"));
    namepart.readOnly = true;
    b.push_back(namepart);
    if (v.buyOrRent) {
        Box o;
        o.id = QStringLiteral("buy_rent");
        o.page = kPage1;
        o.kind = BoxKind::Option;
        o.options = {QStringLiteral("ขอซื้อ"), QStringLiteral("ขอเช่า")};
        o.labelOf = [](const DocumentModel& m) {
            return m.optionOf(QStringLiteral("buy_rent")) == 2 ? QStringLiteral("มีความประสงค์จะขอเช่าพัสดุ")
                                                               : QStringLiteral("มีความประสงค์จะขอซื้อพัสดุ");
        };
        o.load = Load::Default;
        o.source = rules::number(1);
        o.write = Write::Never;
        b.push_back(o);
    }
    if (v.hire) {
        b.push_back(
            text("hire_work", kPage1, B::slice("nob_hire_work"), QStringLiteral("มีความประสงค์จะขอจ้างทำการ")));
    } else {
        Box count =
            number("order1", kPage1, B::field("order1"), QStringLiteral("จำนวน"), rules::field("order"));
        b.push_back(count);
    }
    b.push_back(text("buyfor", kPage1, B::field("buyfor"),
                     v.hire ? QStringLiteral("เพื่อ") : QStringLiteral("รายการ  เพื่อ")));
    b.push_back(text("plan", kPage1, B::slice("krongkan_plan"), QStringLiteral("ซึ่งได้รับอนุมัติเงินจากแผนงาน")));
    b.push_back(text("project", kPage1, B::slice("krongkan_project"), QStringLiteral("งาน/โครงการ")));
    b.push_back(money("sum1", kPage1, B::field("sum1"), QStringLiteral("จำนวน")));
    b.push_back(text("cause", kPage1, B::field("cause"),
                     QStringLiteral("1. เหตุผลและความจำเป็นที่ต้อง") + buy + QStringLiteral("  คือ")));
    b.push_back(text("details", kPage1, B::slice("nob_details"),
                     v.hire ? QStringLiteral("2. รายละเอียดและงานที่จะจ้าง  คือ")
                            : QStringLiteral("2. รายละเอียดของที่จะซื้อ  คือ")));
    b.push_back(money("ksum2", kPage1, B::field("ksum2"),
                      v.hire ? QStringLiteral("3. ราคากลางของทางราชการเป็นเงิน")
                             : QStringLiteral("3. ราคากลางของพัสดุที่จะซื้อเป็นเงิน")));
    b.push_back(money("sum2", kPage1, B::field("sum2"),
                      QStringLiteral("4. วงเงินที่จะขอ") + buy + QStringLiteral("ครั้งนี้")));
    b.push_back(
        hidden(number("idplace", kPage1, B::field("idplace"), {}, rules::firstRow("kgroup", "idno"))));
    Box place = hidden(text("place", kPage1, B::field("place"), {}, rules::firstRow("kgroup", "yopart")));
    place.blankOf = QStringLiteral("idplace");
    b.push_back(place);

    // --- page 2: items 5 to 8, the inspectors and the signers
    Box days = number("w_day", kPage2, B::field("w_day"),
                      v.hire ? QStringLiteral("5. กำหนดเวลาทำงานแล้วเสร็จภายใน")
                             : QStringLiteral("5. กำหนดเวลาที่ต้องการใช้พัสดุภายใน"));
    days.tip = QStringLiteral("หากแก้ไขจะ Link ไปรายงานอื่นๆ ตามหมายเหตุ หน้าบันทึก/พิมพ์");
    b.push_back(days);
    Box arrangement;
    arrangement.id = QStringLiteral("arrangement");
    arrangement.page = kPage2;
    arrangement.kind = BoxKind::Option;
    arrangement.bind = B::field("typekamkan");
    arrangement.options = {QStringLiteral("ผู้ตรวจรับพัสดุ"), QStringLiteral("คณะกรรมการตรวจรับพัสดุ"),
                           QStringLiteral("ผู้ตรวจรับพัสดุ 1-2 คน"), QStringLiteral("ผู้ตรวจรับพัสดุ 1-3 คน")};
    arrangement.load = Load::Default;
    if (v.committee) {
        arrangement.source = rules::number(2);
        arrangement.choices = [](const DocumentModel&) { return std::vector<int>{2}; };
    } else {
        arrangement.source = shownArrangement();
        arrangement.choices = [](const DocumentModel&) { return std::vector<int>{1, 3, 4}; };
    }
    b.push_back(arrangement);

    const When row2 = v.committee ? When() : rules::optionIs("arrangement", {3, 4});
    const When row3 = v.committee ? When() : rules::optionIs("arrangement", {4});
    struct Inspector {
        const char *rank, *name, *pos, *rankSlice, *nameSlice, *posSlice;
        When shown;
    };
    const Inspector inspectors[] = {
        {"insp1_rank", "insp1_name", "insp1_pos", "inspector1_rank", "inspector1_name", "inspector1_pos", {}},
        {"insp2_rank", "insp2_name", "insp2_pos", "inspector2_rank", "inspector2_name", "inspector2_pos",
         row2},
        {"insp3_rank", "insp3_name", "insp3_pos", "inspector3_rank", "inspector3_name", "inspector3_pos",
         row3},
    };
    for (const Inspector& i : inspectors) {
        Box r = rank(i.rank, kPage2, B::slice(i.rankSlice));
        Box n = text(i.name, kPage2, B::slice(i.nameSlice), {});
        Box p = text(i.pos, kPage2, B::slice(i.posSlice), QStringLiteral("ตำแหน่ง"));
        r.shown = n.shown = p.shown = i.shown;
        b.push_back(r);
        b.push_back(n);
        b.push_back(p);
    }
    b.push_back(rank("officer_rank", kPage2, B::slice("nob_officer_rank"),
                     rules::currentRow("namepas", "sname"), "officer_name"));
    b.push_back(text("officer_name", kPage2, B::slice("nob_officer_name"),
                     QStringLiteral("ลงชื่อ...................................................................."
                                    "...........................เจ้าหน้าที่"),
                     rules::currentRow("namepas", "name")));
    b.push_back(date("dayb1", kPage2, B::field("dayb1"), {}));
    b.push_back(
        rank("head_rank", kPage2, B::slice("nob_head_rank"), rules::address("snhpasdo"), "head_name"));
    b.push_back(text("head_name", kPage2, B::slice("nob_head_name"),
                     QStringLiteral("ลงชื่อ...................................................................."
                                    "...........................หัวหน้าเจ้าหน้าที่"),
                     rules::address("nhpasdo")));
    b.push_back(date("dayb2", kPage2, B::field("dayb2"), {}));
    b.push_back(rank("extra_rank", kPage2, B::slice("nob_extra_rank"), rules::address("sadmin3"), "work1"));
    b.push_back(
        text("work1", kPage2, B::field("work1"), QStringLiteral("(เพิ่มเติม)"), rules::address("admin3")));
    Box extraPos = text("extra_pos", kPage2, B::slice("nob_extra_pos"), QStringLiteral("ตำแหน่ง"),
                        rules::address("admin4"));
    extraPos.blankOf = QStringLiteral("work1");
    b.push_back(extraPos);
    b.push_back(date("dayrubj1", kPage2, B::field("dayrubj1"), {}));
    for (Box& x : directorSigner(kPage2, "nob", QStringLiteral("ลงชื่อ")))
        b.push_back(x);
    b.push_back(date("dayb3", kPage2, B::field("dayb3"), {}));
    b.push_back(
        hidden(number("idn_berg", kPage2, B::field("idn_berg"), {}, rules::firstRow("namebu", "idno"))));
    struct Requisitioner {
        const char *id, *bind, *first;
        bool slice;
    };
    std::vector<Requisitioner> req = {{"nameberg", "nameberg", "name", false},
                                      {"pointer", "pointer", "point", false}};
    if (v.requisitionerRank) req.insert(req.begin(), {"berg_rank", "berg_rank", "sname", true});
    for (const Requisitioner& r : req) {
        Box h = hidden(text(r.id, kPage2, r.slice ? B::slice(r.bind) : B::field(r.bind), {},
                            rules::firstRow("namebu", r.first)));
        h.blankOf = QStringLiteral("idn_berg");
        b.push_back(h);
    }

    // --- page 3: save and print
    b.push_back(printModeBox(kPage3));
    b.push_back(emblemBox(kPage3));

    // --- buttons
    auto& k = d.buttons;
    for (Button& x :
         dateButtons("d_note", kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd},
                     kServerTip + u' '))
        k.push_back(x);
    k.push_back(copyDate("d_note", kPage1, {"dayb1", "dayb2", "dayb3", "dayrubj1"}));
    for (Button& x : officeLineButtons(kPage1))
        k.push_back(x);
    k.push_back(personPicker("addressee_pick", kPage1, Picker::Staff, {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"),
                             nullptr, nullptr, "addressee"));
    Button dept = personPicker("department", kPage1, Picker::Department, {}, QStringLiteral("เลือกหน่วยงาน"),
                               "namepart", "idplace", "place");
    dept.key = QStringLiteral("F9");
    dept.checks = false;
    dept.beside = QStringLiteral("namepart");
    k.push_back(dept);
    Button project = personPicker("project_pick", kPage1, Picker::Project, {},
                                  QStringLiteral("เลือกแผนงาน/โครงการ"), "plan", "project", nullptr);
    project.beside = QStringLiteral("plan");
    k.push_back(project);
    k.push_back(
        fillButton("details_attached", kPage1, QStringLiteral("ให้ค่าเป็น ตามรายละเอียดตามบันทึกที่แนบ"),
                   {{QStringLiteral("details"), rules::text(QStringLiteral("ตามรายละเอียดตามบันทึกที่แนบ"))}}));
    Button value;
    value.id = QStringLiteral("value_dialog");
    value.page = kPage1;
    value.tip = QStringLiteral("มูลค่าสินค้าหรือบริการ");
    value.beside = QStringLiteral("sum2");
    value.action = Action::ValueDialog;
    value.fills = {{QStringLiteral("ksum2"), rules::referenceAmount()},
                   {QStringLiteral("sum2"), rules::caseAmount()}};
    k.push_back(value);
    for (Button& x : printAll(kPage1))
        k.push_back(x);

    const QString first = v.committee ? QStringLiteral("ประธานกรรมการ") : QStringLiteral("ผู้ตรวจรับพัสดุ");
    const QString other = v.committee ? QStringLiteral("กรรมการ") : QStringLiteral("ผู้ตรวจรับพัสดุ");
    for (int n = 1; n <= 3; ++n) {
        const Inspector& i = inspectors[n - 1];
        const QByteArray key = QByteArray::number(n);
        Button pick = personPicker(("insp" + key + "_pick").constData(), kPage2, Picker::Committee,
                                   (n == 1 ? first : other) + QStringLiteral(" F%1").arg(6 + n),
                                   QStringLiteral("เลือกจากบุคลากร ประธาน/กรรมการ"), i.rank, i.name, i.pos);
        if (n == 1) {
            // The requisitioner follows the first inspector picked from the staff (an accepted choice only).
            pick.alsoSets = {{QStringLiteral("idn_berg"), Part::Id},
                             {QStringLiteral("nameberg"), Part::Name},
                             {QStringLiteral("pointer"), Part::Position}};
            if (v.requisitionerRank) pick.alsoSets.push_back({QStringLiteral("berg_rank"), Part::Rank});
        }
        Button officer =
            personPicker(("insp" + key + "_dept_officer").constData(), kPage2, Picker::DepartmentOfficer, {},
                         QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุหน่วยงาน"), i.rank, i.name, i.pos);
        Button head = personPicker(("insp" + key + "_dept_head").constData(), kPage2, Picker::DepartmentHead,
                                   {}, QStringLiteral("เลือกจากหัวหน้าหน่วยงาน"), i.rank, i.name, i.pos);
        pick.shown = officer.shown = head.shown = i.shown;
        k.push_back(pick);
        k.push_back(officer);
        k.push_back(head);
    }
    for (Button& x : signaturePageButtons(kPage2))
        k.push_back(x);

    Button attachments;
    attachments.id = QStringLiteral("attachments");
    attachments.page = kPage3;
    attachments.caption = v.hire ? QStringLiteral("พิมพ์รายการจ้าง F6") : QStringLiteral("พิมพ์รายการซื้อ F6");
    attachments.action = Action::Attachments;
    k.push_back(attachments);
    for (Button& x : printButtons(kPage3))
        k.push_back(x);
    k.push_back(viewer());

    // --- signer blocks
    const QString line = QStringLiteral("ลงชื่อ................................................................"
                                        "...............................");
    for (int n = 1; n <= 3; ++n) {
        const QString k = QString::number(n);
        d.signers.push_back({QStringLiteral("inspector") + k,
                             kPage2,
                             QStringLiteral("(%1)").arg(n),
                             QStringLiteral("insp%1_rank").arg(n),
                             QStringLiteral("insp%1_name").arg(n),
                             QStringLiteral("insp%1_pos").arg(n),
                             {},
                             {},
                             // A single inspector stands without the number "(1)".
                             n == 1 ? row2 : When()});
    }
    d.signers.push_back({QStringLiteral("officer"),
                         kPage2,
                         line + QStringLiteral("เจ้าหน้าที่"),
                         QStringLiteral("officer_rank"),
                         QStringLiteral("officer_name"),
                         {},
                         {},
                         QStringLiteral("dayb1")});
    d.signers.push_back({QStringLiteral("head"),
                         kPage2,
                         line + QStringLiteral("หัวหน้าเจ้าหน้าที่"),
                         QStringLiteral("head_rank"),
                         QStringLiteral("head_name"),
                         {},
                         {},
                         QStringLiteral("dayb2")});
    d.signers.push_back({QStringLiteral("extra"),
                         kPage2,
                         line,
                         QStringLiteral("extra_rank"),
                         QStringLiteral("work1"),
                         QStringLiteral("extra_pos"),
                         {},
                         QStringLiteral("dayrubj1")});
    d.signers.push_back({QStringLiteral("director"), kPage2, line, QStringLiteral("director_rank"),
                         QStringLiteral("director_name"), QStringLiteral("director_pos1"),
                         QStringLiteral("director_pos2"), QStringLiteral("dayb3")});

    // --- link lists: the receipt
    auto receipt = [](std::vector<std::pair<QString, Source>> columns, std::vector<Fill> copies) {
        return LinkRow{kReceipt, std::move(columns), std::move(copies)};
    };
    const Source receiptDate = [](const Context& c) { return db::Value(datetocw(c.row.daybj())); };
    std::vector<Fill> all = {{QStringLiteral("d_note"), rules::field("daybj")},
                             {QStringLiteral("sum1"), rules::caseAmount()},
                             {QStringLiteral("ksum2"), rules::referenceAmount()},
                             {QStringLiteral("sum2"), rules::caseAmount()}};
    if (!v.hire) all.insert(all.begin() + 1, {QStringLiteral("order1"), rules::field("order")});
    d.links.push_back({QStringLiteral("link_all"), kPage1, {}, {receipt({}, all)}});
    d.links.push_back({QStringLiteral("link_date"),
                       kPage1,
                       QStringLiteral("d_note"),
                       {receipt({{QStringLiteral("d_tday"), receiptDate}},
                                {{QStringLiteral("d_note"), rules::field("daybj")}})}});
    if (!v.hire)
        d.links.push_back({QStringLiteral("link_count"),
                           kPage1,
                           QStringLiteral("order1"),
                           {receipt({{QStringLiteral("d_num5"), rules::field("order")}},
                                    {{QStringLiteral("order1"), rules::field("order")}})}});
    const std::pair<const char*, Source> amounts[] = {
        {"sum1", rules::caseAmount()}, {"ksum2", rules::referenceAmount()}, {"sum2", rules::caseAmount()}};
    for (const auto& [box, source] : amounts)
        d.links.push_back(
            {QStringLiteral("link_") + QString::fromLatin1(box),
             kPage1,
             QString::fromLatin1(box),
             {receipt({{QStringLiteral("d_num14_2"), source}}, {{QString::fromLatin1(box), source}})}});

    // --- leaving a box
    d.leaves.push_back({QStringLiteral("buyfor"), {{QStringLiteral("cause"), rules::boxOf("buyfor")}}});
    if (v.hire)
        d.leaves.push_back(
            {QStringLiteral("hire_work"), {{QStringLiteral("details"), rules::boxOf("hire_work")}}});

    // --- element flags: 1-16 beside the elements of page 1, the rest on page 2
    const char* pageOne[] = {
        "office", "nonote", "d_note",  "story", "addressee", "namepart", v.hire ? "hire_work" : "order1",
        "buyfor", "plan",   "project", "sum1",  "preamble",  "cause",    "details",
        "ksum2",  "sum2"};
    int n = 1;
    for (const char* beside : pageOne)
        d.flags.push_back({n++, kPage1, QString::fromLatin1(beside), {}});
    const std::pair<const char*, When> pageTwo[] = {
        {"w_day", {}},       {"items_6_8", {}},     {"insp1_name", {}},  {"insp2_name", row2},
        {"insp2_pos", row2}, {"insp3_name", row3},  {"insp3_pos", row3}, {"officer_name", {}},
        {"head_name", {}},   {"work1", {}},         {"extra_pos", {}},   {"closing", {}},
        {"approvals", {}},   {"director_name", {}}, {"dayb3", {}},
    };
    for (const auto& [beside, shown] : pageTwo)
        d.flags.push_back({n++, kPage2, QString::fromLatin1(beside), shown});
    if (v.pageTwoFlags == 16) d.flags.push_back({n++, kPage2, QStringLiteral("note_not_construction"), {}});

    // --- fixed wording of the screen pages
    const QString buyWord = v.hire ? QStringLiteral("จัดจ้าง") : QStringLiteral("จัดซื้อ");
    d.texts = {
        {kPage1, QStringLiteral("sum1"), QStringLiteral("บาท  รายละเอียดดังแนบ"), {}},
        {kPage1,
         QStringLiteral("sum1"),
         QStringLiteral("งานพัสดุได้ตรวจสอบแล้วเห็นควร") + buyWord +
             QStringLiteral("ตามเสนอ  และเพื่อให้เป็นไปตามพระราชบัญญัติการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ พ.ศ. 2560  "
                            "มาตรา 56 (2) (ข)  และ"),
         {},
         QStringLiteral("preamble")},
        {kPage1,
         QStringLiteral("sum1"),
         QStringLiteral("ระเบียบกระทรวงการคลังว่าด้วยการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ พ.ศ. 2560  ข้อ 22  ข้อ 79  "
                        "ข้อ 25(5)  และกฏกระทรวงกำหนดวงเงินการจัดซื้อจัดจ้างพัสดุโดยวิธีเฉพาะเจาะจง"),
         {}},
        {kPage1,
         QStringLiteral("sum1"),
         QStringLiteral("วงเงินการจัดซื้อจัดจ้างที่ไม่ทำข้อตกลงเป็นหนังสือ  และวงเงินการจัดซื้อจัดจ้างในการแต่งตั้งผู้ตรวจรับพัสดุ "
                        "พ.ศ. 2560  ข้อ 1  ") +
             (v.committee ? QString() : QStringLiteral("และข้อ 5  ")) + QStringLiteral("จึงขอรายงานขอ") + buy +
             QStringLiteral("  ดังนี้"),
         {}},
        {kPage2, QStringLiteral("w_day"), QStringLiteral("วัน  นับถัดจากวันลงนามในสัญญา"), {}},
        {kPage2,
         QStringLiteral("w_day"),
         QStringLiteral("(หากแก้ไขจะ Link ไปรายงานอื่นๆ ตามหมายเหตุ หน้าบันทึก/พิมพ์)"),
         {}},
        {kPage2,
         QStringLiteral("w_day"),
         QStringLiteral("6. ") + buy + QStringLiteral("โดยวิธีเฉพาะเจาะจง  เนื่องจาก  การ") + buyWord +
             QStringLiteral("พัสดุที่มีการผลิต  จำหน่าย  ก่อสร้าง  หรือให้บริการทั่วไป  และมีเงินจัดซื้อจัดจ้างครั้งหนึ่งไม่เกิน  "
                            "500,000  บาท  ที่กำหนดในกฏกระทรวง"),
         {},
         QStringLiteral("items_6_8")},
        {kPage2,
         QStringLiteral("w_day"),
         QStringLiteral("7. หลักเกณฑ์การพิจารณาคัดเลือกข้อเสนอ  โดยใช้เกณฑ์ราคา"),
         {}},
        {kPage2, QStringLiteral("w_day"), v.item8, {}},
        {kPage2,
         QStringLiteral("insp3_pos"),
         QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณา"),
         {},
         QStringLiteral("closing")},
    };
    for (const QString& a : v.approvals)
        d.texts.push_back({kPage2,
                           QStringLiteral("dayrubj1"),
                           a,
                           {},
                           a == v.approvals.front() ? QStringLiteral("approvals") : QString()});
    if (v.pageTwoFlags == 16)
        d.texts.push_back(
            {kPage2,
             QStringLiteral("dayrubj1"),
             QStringLiteral("หมายเหตุ  ใช้กับการจัดจ้างพัสดุที่ไม่ใช่งานก่อสร้าง (ข้อความนี้เลือกพิมพ์หรือไม่พิมพ์ออกรายงาน)"),
             {},
             QStringLiteral("note_not_construction")});
    d.texts.push_back({kPage2,
                       QStringLiteral("dayrubj1"),
                       (v.hire && !v.committee ? QString() : QStringLiteral("หมายเหตุ  ")) +
                           QStringLiteral("ชื่อรองฯ/ห้วหน้าหน่วยฯ (เพิ่มเติม) สามารถไม่ให้พิมพ์ โดยปลดเช็กบ๊อกทั้งคู่"),
                       {}});
    const QString order = v.hire ? QStringLiteral("ใบสั่งจ้าง") : QStringLiteral("ใบสั่งซื้อ");
    d.texts.push_back({kPage3, {}, QStringLiteral("หมายเหตุ"), {}});
    d.texts.push_back({kPage3,
                       {},
                       QStringLiteral("หากแก้ไขข้อ  5.") + days.label +
                           QStringLiteral(" ... วัน จะทำให้  1) รายงานผลการพิจารณาและอนุมัติสั่ง") + buy +
                           QStringLiteral(" ตรงกำหนดเวลาการส่งมอบ ... เปลี่ยนตาม  2) ") + order + u' ',
                       {}});
    d.texts.push_back(
        {kPage3,
         {},
         QStringLiteral("ตรงกำหนดส่งมอบภายใน ... วัน เปลี่ยนตาม  3) ใบตรวจรับพัสดุ ตรงครบกำหนดส่งมอบวันที่ ... "
                        "เปลี่ยนตาม  4) ทราบผลและอนุมัติเบิกจ่าย ตรงบัดนี้... ได้ส่งมอบพัสดุแล้ว ... "),
         {}});
    d.texts.push_back({kPage3, {}, QStringLiteral("ลงวันที่ ... เปลี่ยนตาม"), {}});

    // --- the save, in the memo's order
    QStringList pageOneSave = {"nonote", "d_note", "story", "addressee", "namepart"};
    if (!v.hire) pageOneSave << "order1";
    pageOneSave << "buyfor"
                << "plan"
                << "project"
                << "sum1"
                << "cause"
                << "ksum2"
                << "sum2";
    if (v.hire) pageOneSave << "hire_work";
    pageOneSave << "details"
                << "idplace"
                << "place"
                << "officer_name"
                << "head_name";
    for (const QString& id : pageOneSave)
        d.save.push_back(SaveItem::box(id));
    d.save.push_back(SaveItem::named(QStringLiteral("due-date cascade"),
                                     rules::dueDateCascade("w_day", "d_note"), {QStringLiteral("w_day")},
                                     rules::kCascadeWrites));
    for (const char* id :
         {"arrangement",   "insp1_name",    "insp1_pos", "insp2_name", "officer_rank",  "insp2_pos",
          "insp3_name",    "insp3_pos",     "head_rank", "extra_rank", "director_rank", "insp1_rank",
          "insp2_rank",    "insp3_rank",    "dayb1",     "dayb2",      "dayb3",         "director_name",
          "director_pos1", "director_pos2", "work1",     "extra_pos",  "dayrubj1",      "idn_berg",
          "nameberg",      "pointer"})
        d.save.push_back(SaveItem::box(QString::fromLatin1(id)));
    if (v.requisitionerRank) d.save.push_back(SaveItem::box(QStringLiteral("berg_rank")));

    d.settings = {QString::fromLatin1(v.settings), {QStringLiteral("mode"), QStringLiteral("emblem")}};

    // --- the print
    PrintPath p;
    p.id = QStringLiteral("memo");
    p.layouts = v.layouts;
    if (v.layouts.size() > 1) {
        const QStringList l = v.layouts;
        p.layout = [l](const DocumentModel& m) {
            return m.optionOf(QStringLiteral("arrangement")) == 1 ? l[0] : l[1];
        };
    }
    using Ph = PrintSlot::Phase;
    p.values = {{5, Ph::Before, rules::printMode("mode")},     {6, Ph::Before, rules::flags()},
                {7, Ph::Before, rules::trimmedBox("office")},  {10, Ph::UnderLock, rules::emblem("emblem")},
                {40, Ph::UnderLock, rules::anyFlag({26, 27})}, {15, Ph::UnderLock, rules::words("sum2")}};
    if (v.buyOrRent) p.values.push_back({12, Ph::Before, rules::option("buy_rent")});
    if (v.sum1Words) p.values.push_back({28, Ph::UnderLock, rules::words("sum1")});
    if (!v.committee) p.values.push_back({11, Ph::After, arrangementSlot()});
    d.prints = {p};
    return d;
}

const QString kApprove = QStringLiteral("2. อนุมัติให้แต่งตั้ง  ");

} // namespace

const DocumentDef& f2nob1() {
    static const DocumentDef d = build({
        "f2nob1",
        QStringLiteral("รายงานขอซื้อไม่เกิน 1 แสนบาท (วิธีเฉพาะเจาะจง)"),
        false,
        false,
        true,
        true,
        15,
        "p_nob1",
        {QStringLiteral("re2nob1"), QStringLiteral("re2nob1_1")},
        false,
        QStringLiteral("8. ข้อเสนออื่น ๆ  เห็นควรแต่งตั้งผู้ตรวจรับพัสดุ  ตามเสนอ"),
        {QStringLiteral("1. เห็นชอบในรายงานขอซื้อดังกล่าวข้างต้น"), kApprove},
    });
    return d;
}

const DocumentDef& f2noj1() {
    static const DocumentDef d = build({
        "f2noj1",
        QStringLiteral("รายงานขอจ้างไม่เกิน 1 แสนบาท (วิธีเฉพาะเจาะจง)"),
        true,
        false,
        false,
        false,
        16,
        "p_noj1",
        {QStringLiteral("re2noj1"), QStringLiteral("re2noj1_1")},
        false,
        QStringLiteral("8. ข้อเสนออื่น ๆ  เห็นควรแต่งตั้งผู้ตรวจรับพัสดุ  ตามเสนอ"),
        {QStringLiteral("1. เห็นชอบในรายงานขอจ้างดังกล่าวข้างต้น"), kApprove},
    });
    return d;
}

const DocumentDef& f2nob2() {
    static const DocumentDef d = build({
        "f2nob2",
        QStringLiteral("รายงานขอซื้อเกิน 1 แสนบาทแต่ไม่เกิน 5 แสนบาท (วิธีเฉพาะเจาะจง)"),
        false,
        true,
        true,
        false,
        15,
        "p_nob2",
        {QStringLiteral("re2nob2")},
        false,
        QStringLiteral("8. ข้อเสนออื่น ๆ  เห็นควรแต่งตั้งคณะกรรมการตรวจรับพัสดุ  ตามเสนอ"),
        {QStringLiteral("1. อนุมัติราคากลางตามหลักเกณฑ์การเปิดเผยราคากลางและการคำนวณราคากลางของ ป.ป.ช. ดังแนบ"),
         QStringLiteral("2. เห็นชอบในรายงานขอซื้อดังกล่าวข้างต้น"),
         QStringLiteral("3. อนุมัติให้แต่งตั้งบุคคลดังต่อไปนี้เป็นคณะกรรมการตรวจรับพัสดุ")},
    });
    return d;
}

const DocumentDef& f2noj2() {
    static const DocumentDef d = build({
        "f2noj2",
        QStringLiteral("รายงานขอจ้างเกิน 1 แสนบาทแต่ไม่เกิน 5 แสนบาท (วิธีเฉพาะเจาะจง)"),
        true,
        true,
        false,
        false,
        15,
        "p_noj2",
        {QStringLiteral("re2noj2")},
        true,
        QStringLiteral("8. ข้อเสนออื่น ๆ  เห็นควรแต่งตั้งคณะกรรมการตรวจรับพัสดุ  ตามเสนอ"),
        {QStringLiteral("1. อนุมัติราคากลางตามหลักเกณฑ์การเปิดเผยราคากลางและการคำนวณราคากลางของ ป.ป.ช. ดังแนบ"),
         QStringLiteral("2. เห็นชอบในรายงานขอจ้างดังกล่าวข้างต้น"),
         QStringLiteral("3. อนุมัติให้แต่งตั้งบุคคลดังต่อไปนี้เป็นคณะกรรมการตรวจรับพัสดุ")},
    });
    return d;
}

} // namespace mrv::documents::requests
