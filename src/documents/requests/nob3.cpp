// The request memo up to 5,000 baht, purchase or hire by the case's kind: one inspector, the item
// lines printed on its first page (or a line pointing to the attachment), the approval on its second.
#include "cases/codes.h"
#include "core/thaitext.h"
#include "documents/model.h"
#include "documents/parts.h"
#include "documents/requests/requests.h"
#include "documents/rules.h"

namespace mrv::documents::requests {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

constexpr int kPage1 = 0, kPage2 = 1, kPage3 = 2;

bool vatBox(const Context& c) {
    return c.form.optionOf(QStringLiteral("vat_box")) == 1;
}
bool inside(const Context& c) {
    return c.row.kidpasee() == cases::kVatInside;
}
// The first page's totals: by the VAT box and the case's own VAT mode.
Source total(const char* insideField, const char* onTopField, bool split) {
    return [=](const Context& c) {
        if (split && !vatBox(c)) return db::Value(Decimal(0));
        return c.field(inside(c) ? insideField : onTopField);
    };
}

bool moreThanInline(const DocumentModel& m) {
    return m.row() && m.row()->orderline() > kInlineLines;
}

DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f2nob3");
    d.title = QStringLiteral("รายงานขอซื้อ ไม่เกิน 5,000 บาท");
    d.hireTitle = QStringLiteral("รายงานขอจ้าง ไม่เกิน 5,000 บาท");
    d.pages = {
        {QStringLiteral("หน้า 1 F2")}, {QStringLiteral("หน้า 2 F3")}, {QStringLiteral("บันทึก / พิมพ์ F4"), true}};

    auto& b = d.boxes;
    b.push_back(caseIdBox(kPage1));
    b.push_back(officeLine(kPage1));
    b.push_back(text("nonote", kPage1, B::field("nonote"), QStringLiteral("ที่")));
    b.push_back(date("d_note", kPage1, B::field("d_note"), QStringLiteral("วันที่")));
    Box to = text("addressee", kPage1, B::slice("nob_addressee"), QStringLiteral("เรียน"),
                  rules::address("admin2"));
    b.push_back(to);
    Box namepart = text("namepart", kPage1, B::field("namepart"), QStringLiteral("ด้วย"));
    namepart.readOnly = true;
    b.push_back(namepart);
    Box story = text("story", kPage1, B::field("story"), QStringLiteral("มีความประสงค์จะซื้อ"));
    story.hireLabel = QStringLiteral("มีความประสงค์จะจ้าง");
    b.push_back(story);
    Box cause = text("cause", kPage1, B::field("cause"), QStringLiteral("1. เหตุผลและความจำเป็นที่ต้องซื้อ"));
    cause.hireLabel = QStringLiteral("1. เหตุผลและความจำเป็นที่ต้องจ้าง");
    b.push_back(cause);
    Box ksum2 = money("ksum2", kPage1, B::field("ksum2"), QStringLiteral("3. ราคากลางของพัสดุที่จะซื้อเป็นเงิน"));
    ksum2.hireLabel = QStringLiteral("3. ราคากลางของพัสดุที่จะจ้างเป็นเงิน");
    b.push_back(ksum2);
    Box sum2 = money("sum2", kPage1, B::field("sum2"), QStringLiteral("4. วงเงินที่จะขอซื้อครั้งนี้"));
    sum2.hireLabel = QStringLiteral("4. วงเงินที่จะขอจ้างครั้งนี้");
    b.push_back(sum2);
    b.push_back(text("project", kPage1, B::slice("krongkan_project"), QStringLiteral("บาท  จากโครงการ")));
    b.push_back(
        text("budget_source", kPage1, B::slice("nob3_budget_source"), QStringLiteral("งบประมาณสนับสนุนจาก")));
    b.push_back(text("transfer_no", kPage1, B::slice("nob3_transfer_number"), QStringLiteral("เงินโอนครั้งที่")));
    Box days = number("w_day", kPage1, B::field("w_day"),
                      QStringLiteral("กำหนดเวลาการส่งมอบงานหรือให้งานแล้วเสร็จภายใน"));
    days.tip = QStringLiteral("(หากแก้ไขจะ Link ไปรายงานอื่นๆ ตามหมายเหตุ หน้าบันทึก/พิมพ์)");
    b.push_back(days);

    b.push_back(rank("insp1_rank", kPage2, B::slice("inspector1_rank")));
    b.push_back(text("insp1_name", kPage2, B::slice("inspector1_name"), QStringLiteral("ผู้ตรวจรับพัสดุ")));
    b.push_back(text("insp1_pos", kPage2, B::slice("inspector1_pos"), QStringLiteral("ตำแหน่ง")));
    b.push_back(rank("officer_rank", kPage2, B::slice("nob_officer_rank"),
                     rules::currentRow("namepas", "sname"), "officer_name"));
    b.push_back(text("officer_name", kPage2, B::slice("nob_officer_name"), QStringLiteral("เจ้าหน้าที่"),
                     rules::currentRow("namepas", "name")));
    b.push_back(date("dayb1", kPage2, B::field("dayb1"), {}));
    b.push_back(
        rank("head_rank", kPage2, B::slice("nob_head_rank"), rules::address("snhpasdo"), "head_name"));
    b.push_back(text("head_name", kPage2, B::slice("nob_head_name"), QStringLiteral("หัวหน้าเจ้าหน้าที่"),
                     rules::address("nhpasdo")));
    b.push_back(date("dayb2", kPage2, B::field("dayb2"), {}));
    b.push_back(rank("extra_rank", kPage2, B::slice("nob_extra_rank"), rules::address("sadmin3"), "work1"));
    b.push_back(text("work1", kPage2, B::field("work1"), QStringLiteral("เห็นชอบ"), rules::address("admin3")));
    Box extraPos = text("extra_pos", kPage2, B::slice("nob_extra_pos"), QStringLiteral("ตำแหน่ง"),
                        rules::address("admin4"));
    extraPos.blankOf = QStringLiteral("work1");
    b.push_back(extraPos);
    b.push_back(date("dayrubj1", kPage2, B::field("dayrubj1"), {}));
    for (Box& x : directorSigner(kPage2, "nob", QStringLiteral("อนุมัติ")))
        b.push_back(x);
    b.push_back(date("dayb3", kPage2, B::field("dayb3"), {}));
    b.push_back(
        hidden(number("idn_berg", kPage2, B::field("idn_berg"), {}, rules::firstRow("namebu", "idno"))));
    for (const auto& [f, first] : {std::pair{"nameberg", "name"}, std::pair{"pointer", "point"}}) {
        Box h = hidden(text(f, kPage2, B::field(f), {}, rules::firstRow("namebu", first)));
        h.blankOf = QStringLiteral("idn_berg");
        b.push_back(h);
    }

    b.push_back(printModeBox(kPage3));
    b.push_back(emblemBox(kPage3));
    Box choice;
    choice.id = QStringLiteral("print_choice");
    choice.page = kPage3;
    choice.kind = BoxKind::Option;
    choice.label = QStringLiteral("พิมพ์แบบ");
    choice.options = {QStringLiteral("พิมพ์หน้าแรก ^M"), QStringLiteral("พิมพ์หน้าสอง ^N"),
                      QStringLiteral("พิมพ์ใบต่อรายการ ^O")};
    choice.load = Load::Default;
    choice.source = rules::number(1);
    choice.write = Write::Never;
    choice.tip = QStringLiteral("เลือกไม่ได้ เพราะไม่มีใบต่อ");
    choice.choices = [](const DocumentModel& m) {
        return moreThanInline(m) ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2};
    };
    b.push_back(choice);
    Box vat;
    vat.id = QStringLiteral("vat_box");
    vat.page = kPage3;
    vat.kind = BoxKind::Check;
    vat.label = QStringLiteral("พิมพ์ภาษีมูลค่าเพิ่ม");
    vat.load = Load::Default;
    vat.source = rules::number(1);
    vat.write = Write::Never;
    b.push_back(vat);
    Box pages = number("pages", kPage3, B::none(), QStringLiteral("ใบต่อพัสดุมีทั้งหมด"), [](const Context& c) {
        return db::Value(Decimal(attachmentPages(c.row.orderline())));
    });
    pages.width = 3;
    pages.load = Load::Default;
    pages.readOnly = true;
    pages.write = Write::Never;
    pages.shown = moreThanInline;
    b.push_back(pages);

    auto& k = d.buttons;
    for (Button& x :
         dateButtons("d_note", kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}))
        k.push_back(x);
    k.push_back(copyDate("d_note", kPage1, {"dayb1", "dayb2", "dayrubj1", "dayb3"}));
    for (Button& x : officeLineButtons(kPage1))
        k.push_back(x);
    k.push_back(personPicker("addressee_pick", kPage1, Picker::Staff, {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"),
                             nullptr, nullptr, "addressee"));
    // Only the department's name: this memo leaves the case's department number alone.
    Button dept = personPicker("department", kPage1, Picker::Department, {}, QStringLiteral("เลือกหน่วยงาน"),
                               "namepart", nullptr, nullptr);
    dept.key = QStringLiteral("F9");
    dept.checks = false;
    k.push_back(dept);
    k.push_back(fillButton("budget_source_address", kPage1, QStringLiteral("ตรงกับสังกัดที่อยู่"),
                           {{QStringLiteral("budget_source"), [](const Context& c) {
                                 return db::Value(c.address("sangkad2").toText().trimmed() + u' ' +
                                                  c.address("sangkad3").toText().trimmed());
                             }}}));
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

    Button pick =
        personPicker("insp1_pick", kPage2, Picker::Committee, QStringLiteral("ผู้ตรวจรับพัสดุ F7"),
                     QStringLiteral("เลือกจากบุคลากร ประธาน/กรรมการ"), "insp1_rank", "insp1_name", "insp1_pos");
    pick.alsoSets = {{QStringLiteral("idn_berg"), Part::Id},
                     {QStringLiteral("nameberg"), Part::Name},
                     {QStringLiteral("pointer"), Part::Position}};
    k.push_back(pick);
    k.push_back(personPicker("insp1_dept_officer", kPage2, Picker::DepartmentOfficer, {},
                             QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุหน่วยงาน"), "insp1_rank", "insp1_name",
                             "insp1_pos"));
    k.push_back(personPicker("insp1_dept_head", kPage2, Picker::DepartmentHead, {},
                             QStringLiteral("เลือกจากหัวหน้าหน่วยงาน"), "insp1_rank", "insp1_name", "insp1_pos"));
    for (Button& x : signaturePageButtons(kPage2))
        k.push_back(x);
    for (Button& x : printButtons(kPage3))
        k.push_back(x);
    k.push_back(viewer());

    d.signers = {
        {QStringLiteral("inspector1"),
         kPage2,
         QStringLiteral("ผู้ตรวจรับพัสดุ"),
         QStringLiteral("insp1_rank"),
         QStringLiteral("insp1_name"),
         QStringLiteral("insp1_pos"),
         {},
         {}},
        {QStringLiteral("officer"),
         kPage2,
         QStringLiteral("เจ้าหน้าที่"),
         QStringLiteral("officer_rank"),
         QStringLiteral("officer_name"),
         {},
         {},
         QStringLiteral("dayb1")},
        {QStringLiteral("head"),
         kPage2,
         QStringLiteral("หัวหน้าเจ้าหน้าที่"),
         QStringLiteral("head_rank"),
         QStringLiteral("head_name"),
         {},
         {},
         QStringLiteral("dayb2")},
        {QStringLiteral("extra"),
         kPage2,
         QStringLiteral("เห็นชอบ"),
         QStringLiteral("extra_rank"),
         QStringLiteral("work1"),
         QStringLiteral("extra_pos"),
         {},
         QStringLiteral("dayrubj1")},
        {QStringLiteral("director"), kPage2, QStringLiteral("อนุมัติ"), QStringLiteral("director_rank"),
         QStringLiteral("director_name"), QStringLiteral("director_pos1"), QStringLiteral("director_pos2"),
         QStringLiteral("dayb3")},
    };

    auto receipt = [](std::vector<std::pair<QString, Source>> columns, std::vector<Fill> copies) {
        return LinkRow{kReceipt, std::move(columns), std::move(copies)};
    };
    const Source receiptDate = [](const Context& c) { return db::Value(datetocw(c.row.daybj())); };
    d.links = {
        {QStringLiteral("link_date"),
         kPage1,
         QStringLiteral("d_note"),
         {receipt({{QStringLiteral("d_tday"), receiptDate}},
                  {{QStringLiteral("d_note"), rules::field("daybj")}})}},
        {QStringLiteral("link_ksum2"),
         kPage1,
         QStringLiteral("ksum2"),
         {receipt({{QStringLiteral("d_num14_2"), rules::referenceAmount()}},
                  {{QStringLiteral("ksum2"), rules::referenceAmount()}})}},
        {QStringLiteral("link_sum2"),
         kPage1,
         QStringLiteral("sum2"),
         {receipt({{QStringLiteral("d_num14_2"), rules::caseAmount()}},
                  {{QStringLiteral("sum2"), rules::caseAmount()}})}},
        {QStringLiteral("link_all"),
         kPage1,
         {},
         {receipt({}, {{QStringLiteral("d_note"), rules::field("daybj")},
                       {QStringLiteral("ksum2"), rules::referenceAmount()},
                       {QStringLiteral("sum2"), rules::caseAmount()}})}},
    };

    int n = 1;
    for (const char* beside : {"office", "nonote", "d_note", "addressee", "namepart", "story", "story",
                               "cause", "lines", "ksum2", "sum2", "project", "budget_source", "w_day"})
        d.flags.push_back({n++, kPage1, QString::fromLatin1(beside), {}});
    for (const char* beside : {"insp1_name", "items_6_8", "officer_name", "head_name", "closing", "approvals",
                               "work1", "extra_pos", "director_name", "dayb3"})
        d.flags.push_back({n++, kPage2, QString::fromLatin1(beside), {}});

    d.texts = {
        {kPage1, QStringLiteral("cause"), QStringLiteral("2. รายละเอียดของที่จะซื้อ"),
         QStringLiteral("2. รายละเอียดของที่จะจ้าง"), QStringLiteral("lines")},
        {kPage1, QStringLiteral("cause"), QStringLiteral("(คลิกที่ปุ่มคำสั่ง รายการ F5 เพื่อแสดง)"), {}},
        {kPage1, QStringLiteral("w_day"), QStringLiteral("วัน  นับถัดจากวันที่สั่งซื้อ"),
         QStringLiteral("วัน  นับถัดจากวันที่สั่งจ้าง")},
        {kPage2,
         {},
         QStringLiteral("7. หลักเกณฑ์การพิจารณาคัดเลือกข้อเสนอ  การพิจารณาคัดเลือกข้อเสนอโดยใช้เกณฑ์ราคา"),
         {},
         QStringLiteral("items_6_8")},
        {kPage2, {}, QStringLiteral("8. การขออนุมัติแต่งตั้งคณะกรรมการต่างๆ"), {}},
        {kPage2,
         QStringLiteral("insp1_pos"),
         QStringLiteral("อำนาจและหน้าที่  ทำการตรวจรับพัสดุให้เป็นไปตามเงื่อนไขของสัญญาหรือข้อตกลงนั้น"),
         {}},
        {kPage2,
         QStringLiteral("head_name"),
         QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณา หากเห็นชอบขอได้โปรด"),
         {},
         QStringLiteral("closing")},
        {kPage2, QStringLiteral("head_name"),
         QStringLiteral("1. อนุมัติให้ดำเนินการจัดซื้อโดยวิธีเฉพาะเจาะจงตามรายละเอียดในรายงานขอซื้อข้างต้น"),
         QStringLiteral("1. อนุมัติให้ดำเนินการจัดจ้างโดยวิธีเฉพาะเจาะจงตามรายละเอียดในรายงานขอจ้างข้างต้น"),
         QStringLiteral("approvals")},
        {kPage2,
         QStringLiteral("head_name"),
         QStringLiteral("2. ใช้บันทึกข้อความนี้แทนคำสั่งแต่งตั้งผู้ตรวจรับพัสดุ ดังแนบ"),
         {}},
        {kPage3, {}, QStringLiteral("หมายเหตุ"), {}},
        {kPage3, {}, QStringLiteral("1. หากรายการซื้อ/จ้าง ไม่เกิน 13 รายการ จะไม่มีพิมพ์ใบต่อพัสดุที่จะซื้อ/จ้าง"), {}},
    };

    for (const char* id : {"nonote", "d_note", "addressee", "namepart", "story", "cause", "ksum2", "sum2",
                           "project", "budget_source", "transfer_no"})
        d.save.push_back(SaveItem::box(QString::fromLatin1(id)));
    d.save.push_back(SaveItem::named(QStringLiteral("due-date cascade"),
                                     rules::dueDateCascade("w_day", "d_note"), {QStringLiteral("w_day")},
                                     rules::kCascadeWrites));
    d.save.push_back(SaveItem::fixed("typekamkan", Decimal(1)));
    for (const char* id :
         {"officer_name",  "head_name",     "insp1_name",    "insp1_pos", "officer_rank", "head_rank",
          "extra_rank",    "director_rank", "insp1_rank",    "dayb1",     "dayb2",        "dayb3",
          "director_name", "director_pos1", "director_pos2", "work1",     "extra_pos",    "dayrubj1",
          "idn_berg",      "nameberg",      "pointer"})
        d.save.push_back(SaveItem::box(QString::fromLatin1(id)));
    d.afterSave = {{QStringLiteral("pages"),
                    [](const Context& c) { return db::Value(Decimal(attachmentPages(c.row.orderline()))); }}};

    d.settings = {QStringLiteral("p_nob3"),
                  {QStringLiteral("mode"), QStringLiteral("emblem"), QStringLiteral("vat_box")}};

    PrintPath first;
    first.id = QStringLiteral("first_page");
    first.when = rules::optionIs("print_choice", {1});
    first.layouts = {QStringLiteral("re2nob31")};
    first.table = QStringLiteral("prtemp1");
    first.buffer = Buffer::Rule;
    first.fillBuffer = fillNob3Lines;
    first.values = {
        {5, Ph::Before, rules::printMode("mode")},
        {6, Ph::Before, rules::flags()},
        {13, Ph::Before, rules::number(1)},
        {7, Ph::Before, rules::trimmedBox("office")},
        {10, Ph::Before, rules::emblem("emblem")},
        {23, Ph::UnderLock, [](const Context& c) { return db::Value(Decimal(vatBox(c) ? 1 : 0)); }},
        {14, Ph::UnderLock, total("total7sum", "totalsum", false)},
        {15, Ph::UnderLock,
         [](const Context& c) {
             const Decimal amount = c.field(inside(c) ? "total7sum" : "totalsum").toNumber();
             return db::Value(u'(' + tmon(amount).trimmed() + u')');
         }},
        {25, Ph::UnderLock, total("total7", "total", true)},
        {24, Ph::UnderLock, total("total7vat", "totalvat", true)},
        {27, Ph::UnderLock,
         [](const Context& c) {
             if (!vatBox(c)) return db::Value(QString());
             return db::Value(inside(c) ? QStringLiteral("(ราคารวมภาษี)") : QStringLiteral("(ราคาไม่รวมภาษี)"));
         }},
    };
    PrintPath second;
    second.id = QStringLiteral("second_page");
    second.when = rules::optionIs("print_choice", {2});
    second.layouts = {QStringLiteral("re2nob32")};
    second.lock = false;
    second.values = {
        {5, Ph::Before, rules::printMode("mode")},    {6, Ph::Before, rules::flags()},
        {22, Ph::Before, rules::amountText("ksum2")}, {23, Ph::Before, rules::words("ksum2")},
        {24, Ph::Before, rules::amountText("sum2")},  {25, Ph::Before, rules::words("sum2")},
    };
    PrintPath attachment;
    attachment.id = QStringLiteral("attachment");
    attachment.when = rules::optionIs("print_choice", {3});
    attachment.instead = [](DocumentModel& m) { m.askAttachments(); };
    d.prints = {first, second, attachment};
    return d;
}

} // namespace

const DocumentDef& f2nob3() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::requests
