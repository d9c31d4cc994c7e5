// The item-list attachments of the request memos: the case's lines as pages of 20 with page totals,
// headed by the memo's number, date, item count and department (printed only, never stored), signed
// by the supplies officer and the head supplies officer (form 1) or by the head and the director
// (form 2). Both keep the head supplies officer in the same slices.
#include "cases/codes.h"
#include "core/help.h"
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

constexpr int kList = 0, kPrint = 1;

int pagesOf(const DocumentModel& m) {
    return std::max(1, int(m.numberOf(QStringLiteral("pages")).toInt64()));
}
int pageOf(const DocumentModel& m) {
    return int(m.numberOf(QStringLiteral("page")).toInt64());
}

DocumentDef build(bool second) {
    DocumentDef d;
    d.name = second ? QStringLiteral("f2bj2") : QStringLiteral("f2bj1");
    d.title = second ? QStringLiteral("รายละเอียดแนบท้ายบันทึกข้อความ แบบที่ 2 (หัวหน้าเจ้าหน้าที่ / ผู้อำนวยการฯ ลงชื่อ)")
                     : QStringLiteral("รายละเอียดแนบท้ายบันทึกข้อความ แบบที่ 1 (เจ้าหน้าที่/หัวหน้าเจ้าหน้าที่ ลงชื่อ)");
    d.pageTitle = QStringLiteral("รายรายละเอียดแนบท้ายบันทึกข้อความ");
    d.hire = [](const Context& c) { return c.row.dyma() != 1; };
    d.pages = {{QStringLiteral("รายการ F2"), false, true}, {QStringLiteral("บันทึก/พิมพ์ F3"), true}};

    auto& b = d.boxes;
    auto printedOnly = [](Box x, Source from) {
        x.load = Load::Default;
        x.source = std::move(from);
        x.write = Write::Never;
        return x;
    };
    b.push_back(caseIdBox(kList));
    Box no = printedOnly(text("memo_no", kList, B::none(), QStringLiteral("รายละเอียดแนบท้ายบันทึกข้อความที่")),
                         rules::field("nonote"));
    no.width = 25;
    b.push_back(no);
    b.push_back(
        printedOnly(date("memo_date", kList, B::none(), QStringLiteral("ลงวันที่")), rules::field("d_note")));
    Box count = printedOnly(number("item_count", kList, B::none(), QStringLiteral("งานจัดซื้อพัสดุ  จำนวน")),
                            rules::field("order"));
    count.hireLabel = QStringLiteral("งานจัดจ้างพัสดุ  จำนวน");
    count.width = 5;
    b.push_back(count);
    Box dept = printedOnly(text("department", kList, B::none(), {}), rules::field("namepart"));
    dept.width = 50;
    dept.readOnly = true;
    b.push_back(dept);

    if (!second) {
        b.push_back(rank("officer_rank", kList, B::slice("bj1_officer_rank"),
                         rules::currentRow("namepas", "sname"), "officer_name"));
        b.push_back(text("officer_name", kList, B::slice("bj1_officer_name"), QStringLiteral("เจ้าหน้าที่"),
                         rules::currentRow("namepas", "name")));
        b.push_back(date("day4", kList, B::field("day4"), {}));
    }
    b.push_back(rank("head_rank", kList, B::slice("bj1_head_rank"), rules::address("snhpasdo"), "head_name"));
    b.push_back(text("head_name", kList, B::slice("bj_head_name"), QStringLiteral("หัวหน้าเจ้าหน้าที่"),
                     rules::address("nhpasdo")));
    b.push_back(date("day5", kList, B::field("day5"), {}));
    if (second) {
        for (Box& x : directorSigner(kList, "bj2", QStringLiteral("ลงชื่อ")))
            b.push_back(x);
        Box signed_ = date("director_date", kList, B::slice("bj2_director_date"), {});
        signed_.source = rules::serverDate();
        b.push_back(signed_);
    }

    b.push_back(printModeBox(kPrint));
    Box layout;
    layout.id = QStringLiteral("layout_option");
    layout.page = kPrint;
    layout.kind = BoxKind::Option;
    layout.label = QStringLiteral("พิมพ์แบบ");
    layout.options = {QStringLiteral("พิมพ์แบบไม่มีรวม(ราคากลาง) ^M"), QStringLiteral("พิมพ์แบบมีรวม(ราคากลาง) ^N")};
    layout.load = Load::Default;
    layout.source = rules::number(1);
    layout.write = Write::Never;
    b.push_back(layout);
    Box signatures = layout;
    signatures.id = QStringLiteral("signatures");
    signatures.label = QStringLiteral("พิมพ์ลงชื่อ");
    signatures.options = {QStringLiteral("ทุกหน้า"), QStringLiteral("เฉพาะหน้าสุดท้าย")};
    b.push_back(signatures);
    Box pages =
        printedOnly(number("pages", kPrint, B::none(), QStringLiteral("ข้อมูลทั้งหมดมี")), rules::number(1));
    pages.width = 3;
    pages.readOnly = true;
    b.push_back(pages);
    Box page =
        printedOnly(number("page", kPrint, B::none(), QStringLiteral("หน้า ต้องการพิมพ์หน้า")), rules::number(1));
    page.width = 3;
    b.push_back(page);

    auto& k = d.buttons;
    for (Button& x : dateButtons("memo_date", kList,
                                 {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}))
        k.push_back(x);
    k.push_back(fillButton("item_count_receipt", kList, QStringLiteral("ตรงกับจำนวนรายการในใบเสร็จ"),
                           {{QStringLiteral("item_count"), rules::field("order")}}));
    Button department = personPicker("department_pick", kList, Picker::Department, {},
                                     QStringLiteral("เลือกหน่วยงาน"), "department", nullptr, nullptr);
    department.checks = false;
    k.push_back(department);
    auto memoDate = [](const char* id, const char* box, const char* from) {
        Button x = fillButton(id, kList, QStringLiteral("ให้ค่าตรงกับรายงานขอซื้อ"),
                              {{QString::fromLatin1(box), rules::field(from)}});
        x.hireTip = QStringLiteral("ให้ค่าตรงกับรายงานขอจ้าง");
        return x;
    };
    if (!second) {
        k.push_back(personPicker("officer_pick", kList, Picker::Officer, {},
                                 QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"), "officer_rank", "officer_name",
                                 nullptr));
        k.push_back(personPicker("officer_staff", kList, Picker::Staff, {}, kStaffTip, "officer_rank",
                                 "officer_name", nullptr));
        for (Button& x : dateButtons("day4", kList, {DateButton::Server}))
            k.push_back(x);
        k.push_back(memoDate("day4_memo", "day4", "dayb1"));
    }
    k.push_back(
        personPicker("head_staff", kList, Picker::Staff, {}, kStaffTip, "head_rank", "head_name", nullptr));
    for (Button& x : dateButtons("day5", kList, {DateButton::Server}))
        k.push_back(x);
    k.push_back(memoDate("day5_memo", "day5", "dayb2"));
    if (second) {
        for (Button& x : directorButtons(kList))
            k.push_back(x);
        for (Button& x : dateButtons("director_date", kList, {DateButton::Server}))
            k.push_back(x);
        // The tooltip names the receipt's date, so the receipt's date it is.
        k.push_back(fillButton("director_date_receipt", kList, QStringLiteral("ตรงกับวันที่ออกใบเสร็จ"),
                               {{QStringLiteral("director_date"), rules::field("daybj")}}));
    }
    Button prices;
    prices.id = QStringLiteral("reference_prices");
    prices.page = kList;
    prices.action = Action::Help;
    prices.tip = QStringLiteral("คลิกเพื่อดูแบบ ราคากลาง");
    prices.help = [] { rakaklang(); };
    prices.captionOf = [](const Context& c) { return cases::priceButtonCaption(c.row.price2y()); };
    k.push_back(prices);
    Button life;
    life.id = QStringLiteral("useful_life");
    life.page = kList;
    life.caption = QStringLiteral("? อายุการใช้งาน");
    life.tip = QStringLiteral("อายุการใช้งาน กำหนดได้ที่ ตั้งค่าโอนและบันทึกโอนลงทะเบียน");
    life.action = Action::Help;
    life.help = [] { hw5(); };
    k.push_back(life);
    for (Button& x : printAll(kList))
        k.push_back(x);
    for (Button& x : printButtons(kPrint))
        k.push_back(x);

    const QString line = QStringLiteral("ลงชื่อ................................................................"
                                        "...............................");
    const Signer head{QStringLiteral("head"),
                      kList,
                      line + QStringLiteral("หัวหน้าเจ้าหน้าที่"),
                      QStringLiteral("head_rank"),
                      QStringLiteral("head_name"),
                      {},
                      {},
                      QStringLiteral("day5")};
    if (second)
        d.signers = {head,
                     {QStringLiteral("director"), kList, line, QStringLiteral("director_rank"),
                      QStringLiteral("director_name"), QStringLiteral("director_pos1"),
                      QStringLiteral("director_pos2"), QStringLiteral("director_date")}};
    else
        d.signers = {{QStringLiteral("officer"),
                      kList,
                      line + QStringLiteral("เจ้าหน้าที่"),
                      QStringLiteral("officer_rank"),
                      QStringLiteral("officer_name"),
                      {},
                      {},
                      QStringLiteral("day4")},
                     head};

    // A page to print outside 1..N becomes 1 when its box is left.
    d.leaves.push_back({QStringLiteral("page"), {{QStringLiteral("page"), [](const Context& c) {
                                                      const int p = pageOf(c.form);
                                                      return db::Value(
                                                          Decimal(p >= 1 && p <= pagesOf(c.form) ? p : 1));
                                                  }}}});

    const QStringList beside =
        second ? QStringList{"case_id",   "memo_no", "memo_date",     "item_count",   "department",
                             "head_name", "day5",    "director_name", "director_date"}
               : QStringList{"case_id",      "memo_no", "memo_date", "item_count", "department",
                             "officer_name", "day4",    "head_name", "day5"};
    int n = 1;
    for (const QString& x : beside)
        d.flags.push_back({n++, kList, x, {}});
    d.flags.push_back({n++, kPrint, QStringLiteral("ภาษีมูลค่าเพิ่ม"), {}});
    d.flags.push_back({n++, kPrint, QStringLiteral("เลขหน้า"), {}});

    const QStringList save =
        second ? QStringList{"day5",          "head_name",     "director_name", "director_pos1",
                             "director_pos2", "director_date", "head_rank",     "director_rank"}
               : QStringList{"day4", "day5", "officer_name", "head_name", "officer_rank", "head_rank"};
    for (const QString& id : save)
        d.save.push_back(SaveItem::box(id));
    d.afterSave = {{QStringLiteral("pages"),
                    [](const Context& c) { return db::Value(Decimal(attachmentPages(c.row.orderline()))); }},
                   {QStringLiteral("page"), [](const Context& c) {
                        const int p = pageOf(c.form);
                        return db::Value(Decimal(p >= 1 && p <= attachmentPages(c.row.orderline()) ? p : 1));
                    }}};

    d.settings = {second ? QStringLiteral("p_bj2") : QStringLiteral("p_bj1"),
                  {QStringLiteral("mode"), QStringLiteral("layout_option"), QStringLiteral("signatures")}};

    PrintPath p;
    p.id = QStringLiteral("item_page");
    p.layouts = second ? QStringList{QStringLiteral("re2bj21"), QStringLiteral("re2bj22")}
                       : QStringList{QStringLiteral("re2bj11"), QStringLiteral("re2bj12")};
    const QStringList layouts = p.layouts;
    p.layout = [layouts](const DocumentModel& m) {
        return m.optionOf(QStringLiteral("layout_option")) == 2 ? layouts[1] : layouts[0];
    };
    p.table = QStringLiteral("prtemp1");
    p.lock = false; // the item-page builder takes the case row's lock itself
    p.buffer = Buffer::ItemPage;
    p.values = {
        {5, Ph::Before, rules::printMode("mode")},
        {6, Ph::Before, rules::flags()},
        {19, Ph::Before,
         [](const Context& c) {
             return db::Value(QStringLiteral("%1/%2").arg(pageOf(c.form)).arg(pagesOf(c.form)));
         }},
        {33, Ph::Before,
         [](const Context& c) {
             const bool every = c.form.optionOf(QStringLiteral("signatures")) == 1;
             return db::Value(Decimal(every || pageOf(c.form) == pagesOf(c.form) ? 1 : 0));
         }},
        {34, Ph::Before, rules::boxOf("page")},
        {35, Ph::Before, [](const Context& c) { return db::Value(Decimal(c.form.flag(10) ? 1 : 0)); }},
        {36, Ph::Before, rules::boxOf("memo_no")},
        {37, Ph::Before, rules::boxOf("memo_date")},
        {38, Ph::Before, rules::boxOf("item_count")},
        {39, Ph::Before, rules::boxOf("department")},
    };
    if (second)
        p.values.push_back({9, Ph::After, [](const Context& c) {
                                const db::Value v = c.slice("bj2_director_date");
                                const QDate day = v.isDate() ? v.toDate() : QDate();
                                return db::Value(day.isValid() ? daytoc(day) + u' ' + monthtoc(day) + u' ' +
                                                                     yeartoc(day)
                                                               : QString());
                            }});
    d.prints = {p};
    return d;
}

} // namespace

const DocumentDef& f2bj1() {
    static const DocumentDef d = build(false);
    return d;
}

const DocumentDef& f2bj2() {
    static const DocumentDef d = build(true);
    return d;
}

const std::vector<const DocumentDef*>& declarations() {
    static const std::vector<const DocumentDef*> all = {&f2nob1(), &f2noj1(), &f2nob2(), &f2noj2(),
                                                        &f2nob3(), &f2bj1(),  &f2bj2()};
    return all;
}

} // namespace mrv::documents::requests
