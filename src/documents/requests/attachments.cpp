// The item-list attachments of the request memos: the case's lines as pages of 20 with page totals,
// headed by the memo's number, date, item count and department (printed only, never stored), signed
// by the supplies officer and the head supplies officer (form 1) or by the head and the director
// (form 2). Both keep the head supplies officer in the same slices.
#include "cases/codes.h"
#include "core/printchoices.h"
#include "core/thaitext.h"
#include "documents/model.h"
#include "documents/requests/requests.h"
#include "documents/rules.h"

namespace mrv::documents::requests {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

// Indices into d.pages, so they must keep the order in which build() lists the pages.
constexpr int kList = 0, kPrint = 1;

// Builds either form from one body; `second` picks form 2. Boxes come first because the handles
// d.add returns are what the buttons, signers, flags, save list and print slots below refer to.
// The lambdas stored in the declaration run long after this function has returned, so they must
// capture handles by value, never by reference.
DocumentDef build(bool second) {
    DocumentDef d;
    d.name = second ? QStringLiteral("f2bj2") : QStringLiteral("f2bj1");
    d.title = second ? QStringLiteral("รายละเอียดแนบท้ายบันทึกข้อความ แบบที่ 2 (หัวหน้าเจ้าหน้าที่ / ผู้อำนวยการฯ ลงชื่อ)")
                     : QStringLiteral("รายละเอียดแนบท้ายบันทึกข้อความ แบบที่ 1 (เจ้าหน้าที่/หัวหน้าเจ้าหน้าที่ ลงชื่อ)");
    d.pageTitle = QStringLiteral("รายรายละเอียดแนบท้ายบันทึกข้อความ");
    // Anything but 1 in dyma counts as hire, which switches the form to the hireLabel and hireTip
    // wordings.
    d.hire = [](const Context& c) { return c.row.dyma() != 1; };
    d.pages = {{QStringLiteral("รายการ F2"), &kinds::caseLinesPage(), linePriceCaptions(true)},
               {QStringLiteral("บันทึก/พิมพ์ F3"), &kinds::savePrintPage()}};

    const BoxRef caseId = d.add(caseIdBox(kList));
    Box no = printedOnly(text("memo_no", kList, B::none(), QStringLiteral("รายละเอียดแนบท้ายบันทึกข้อความที่")),
                         rules::field("nonote"));
    no.width = 25;
    const BoxRef memoNo = d.add(no);
    const BoxRef memoDate = d.add(
        printedOnly(date("memo_date", kList, B::none(), QStringLiteral("ลงวันที่")), rules::field("d_note")));
    Box count = printedOnly(number("item_count", kList, B::none(), QStringLiteral("งานจัดซื้อพัสดุ  จำนวน")),
                            rules::field("order"));
    count.hireLabel = QStringLiteral("งานจัดจ้างพัสดุ  จำนวน");
    count.width = 5;
    count.rowStart = true; // "รายการ" stays on the count's line
    const BoxRef itemCount = d.add(count);
    Box dept = printedOnly(text("department", kList, B::none(), {}), rules::field("namepart"));
    dept.width = 50;
    dept.readOnly = true;
    dept.rowStart = true;
    const BoxRef department = d.add(dept);

    BoxRef officerRank, officerName, officerDate;
    if (!second) {
        officerRank = d.add(
            rank("officer_rank", kList, B::slice("bj1_officer_rank"), rules::currentRow("namepas", "sname")));
        officerName = d.add(text("officer_name", kList, B::slice("bj1_officer_name"),
                                 QStringLiteral("เจ้าหน้าที่"), rules::currentRow("namepas", "name")));
        // The rank box is added before the name box, so its blankOf can be set only once the
        // name's handle exists. With five boxes before them, rank is at index 5 and name at 6; the
        // size is then 7, and 7 - 2 finds the rank. A box added between the two would make this
        // line change the wrong one.
        d.boxes[d.boxes.size() - 2].blankOf = officerName;
        officerDate = d.add(date("day4", kList, B::field("day4"), {}));
    }
    const BoxRef headRank =
        d.add(rank("head_rank", kList, B::slice("bj1_head_rank"), rules::address("snhpasdo")));
    const BoxRef headName = d.add(text("head_name", kList, B::slice("bj_head_name"),
                                       QStringLiteral("หัวหน้าเจ้าหน้าที่"), rules::address("nhpasdo")));
    // The same step back over the name box to the head's rank; these two adds must stay adjacent
    // as well.
    d.boxes[d.boxes.size() - 2].blankOf = headName;
    const BoxRef headDate = d.add(date("day5", kList, B::field("day5"), {}));
    // Both handles stay empty in form 1, so every later use has to sit behind `second`.
    DirectorBlock director;
    BoxRef directorDate;
    if (second) {
        director = directorSigner(d, kList, "bj2", QStringLiteral("ลงชื่อ"));
        Box signed_ = date("director_date", kList, B::slice("bj2_director_date"), {});
        // Of the signers' dates this is the one given a source here, the server's date.
        signed_.source = rules::serverDate();
        directorDate = d.add(signed_);
    }

    // The layout choice is this page's "พิมพ์แบบ": the mode keeps the heading's words.
    Box modeBox = printModeBox(kPrint);
    modeBox.label = kPrintModeHeading;
    const BoxRef mode = d.add(modeBox);
    const BoxRef layoutOption = d.add(optionBox(
        "layout_option", kPrint, QStringLiteral("พิมพ์แบบ"),
        {QStringLiteral("พิมพ์แบบไม่มีรวม(ราคากลาง) ^M"), QStringLiteral("พิมพ์แบบมีรวม(ราคากลาง) ^N")}, 1));
    // Choices are numbered from 1 where they are read: 1 signs every page, 2 the last page alone.
    const BoxRef signatures = d.add(optionBox("signatures", kPrint, QStringLiteral("พิมพ์ลงชื่อ"),
                                              {QStringLiteral("ทุกหน้า"), QStringLiteral("เฉพาะหน้าสุดท้าย")}, 1));
    // Starts at 1 and is read-only; the real count arrives through afterSave.
    Box pagesBox =
        printedOnly(number("pages", kPrint, B::none(), QStringLiteral("ข้อมูลทั้งหมดมี")), rules::number(1));
    pagesBox.width = 3;
    pagesBox.readOnly = true;
    const BoxRef pages = d.add(pagesBox);
    Box pageBox =
        printedOnly(number("page", kPrint, B::none(), QStringLiteral("หน้า ต้องการพิมพ์หน้า")), rules::number(1));
    pageBox.width = 3;
    const BoxRef page = d.add(pageBox);

    d.add(dateButtons(memoDate, kList, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}));
    d.add(fillButton("item_count_receipt", kList, QStringLiteral("ตรงกับจำนวนรายการในใบเสร็จ"),
                     {{itemCount, rules::field("order")}}));
    Button pickDepartment = personPicker("department_pick", kList, kinds::department(), {},
                                         QStringLiteral("เลือกหน่วยงาน"), department, {}, {});
    // The picker runs without the check first; the box it fills is printed and never stored.
    pickDepartment.checks = false;
    d.add(pickDepartment);
    // Makes a button that copies a date field of the case into one signer's date box: dayb1 for
    // the officer, dayb2 for the head.
    auto fromMemo = [](const char* id, const BoxRef& box, const char* from) {
        Button x = fillButton(id, kList, QStringLiteral("ให้ค่าตรงกับรายงานขอซื้อ"), {{box, rules::field(from)}});
        x.hireTip = QStringLiteral("ให้ค่าตรงกับรายงานขอจ้าง");
        return x;
    };
    if (!second) {
        d.add(personPicker("officer_pick", kList, kinds::officer(), {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"),
                           officerRank, officerName, {}));
        d.add(personPicker("officer_staff", kList, kinds::staff(), {}, kStaffTip, officerRank, officerName,
                           {}));
        d.add(dateButtons(officerDate, kList, {DateButton::Server}));
        d.add(fromMemo("day4_memo", officerDate, "dayb1"));
    }
    d.add(personPicker("head_staff", kList, kinds::staff(), {}, kStaffTip, headRank, headName, {}));
    d.add(dateButtons(headDate, kList, {DateButton::Server}));
    d.add(fromMemo("day5_memo", headDate, "dayb2"));
    if (second) {
        d.add(directorButtons(kList, director));
        d.add(dateButtons(directorDate, kList, {DateButton::Server}));
        // The tooltip names the receipt's date, so the receipt's date it is.
        d.add(fillButton("director_date_receipt", kList, QStringLiteral("ตรงกับวันที่ออกใบเสร็จ"),
                         {{directorDate, rules::field("daybj")}}));
    }
    d.add(printAll(kList));
    d.add(printButtons(kPrint));

    // Shared by both forms: it signs first in form 2, before the director, and second in form 1,
    // after the officer.
    const Signer head{.id = QStringLiteral("head"),
                      .page = kList,
                      .caption = kSignatureLine + QStringLiteral("หัวหน้าเจ้าหน้าที่"),
                      .rank = headRank,
                      .name = headName,
                      .date = headDate};
    if (second)
        d.signers = {head, directorSignature(QStringLiteral("director"), kList, director, directorDate)};
    else
        d.signers = {{.id = QStringLiteral("officer"),
                      .page = kList,
                      .caption = kSignatureLine + QStringLiteral("เจ้าหน้าที่"),
                      .rank = officerRank,
                      .name = officerName,
                      .date = officerDate},
                     head};
    // Has to run after d.signers is filled, as it changes the entries already in the list.
    for (Signer& s : d.signers)
        s.bracket = Signer::Bracket::RankAndName;
    d.add(Text{kList, itemCount, QStringLiteral("รายการ"), {}});

    // Never below 1, so that page 1 is valid even while the count box holds 0.
    const auto pagesOf = [pages](const DocumentModel& m) {
        return std::max(1, int(m.numberOf(pages).toInt64()));
    };
    const auto pageOf = [page](const DocumentModel& m) { return int(m.numberOf(page).toInt64()); };
    // A page to print outside 1..N becomes 1 when its box is left.
    d.leaves.push_back({page, {{page, [pageOf, pagesOf](const Context& c) {
                                    // With 3 pages, 3 stays, while 0 and 4 both become 1.
                                    const int p = pageOf(c.form);
                                    return db::Value(Decimal(p >= 1 && p <= pagesOf(c.form) ? p : 1));
                                }}}});

    // Either list holds nine anchors, so the flags added after the loop are shifted equally in
    // both forms. Slot 35 reads its flag by the number 10, not by a handle: adding, removing or
    // reordering flags before it changes which tick it prints.
    const std::vector<Anchor> beside =
        second ? std::vector<Anchor>{caseId,   memoNo,   memoDate,      itemCount,   department,
                                     headName, headDate, director.name, directorDate}
               : std::vector<Anchor>{caseId,      memoNo,      memoDate, itemCount, department,
                                     officerName, officerDate, headName, headDate};
    for (const Anchor& a : beside)
        d.flag(kList, a);
    // The VAT lines and the page number, under their heading.
    Text choose{kPrint, page, QStringLiteral("เลือกพิมพ์"), {}, QStringLiteral("print_choose")};
    choose.heading = true;
    const TextRef printChoose = d.add(choose);
    d.flag(kPrint, printChoose, {}, QStringLiteral("ภาษีมูลค่าเพิ่ม"));
    d.flag(kPrint, printChoose, {}, QStringLiteral("เลขหน้า"));

    // The signers' boxes alone are saved. The memo number, date, item count and department have no
    // binding and must stay out of this list.
    const std::vector<BoxRef> save =
        second ? std::vector<BoxRef>{headDate,      headName,     director.name, director.pos1,
                                     director.pos2, directorDate, headRank,      director.rank}
               : std::vector<BoxRef>{officerDate, headDate, officerName, headName, officerRank, headRank};
    for (const BoxRef& b : save)
        d.save.push_back(SaveItem::box(b));
    // After a save the page count is taken again from the case's orderline. The page to print is
    // checked against that fresh count and not against the pages box, so it does not depend on the
    // box having been updated first. If the count drops from 3 to 2, a chosen page 3 goes back to
    // 1, while page 2 is kept.
    d.afterSave = {
        {pages, [](const Context& c) { return db::Value(Decimal(attachmentPages(c.row.orderline()))); }},
        {page, [pageOf](const Context& c) {
             const int p = pageOf(c.form);
             return db::Value(Decimal(p >= 1 && p <= attachmentPages(c.row.orderline()) ? p : 1));
         }}};

    // Each form keeps its choices under its own key. The page to print is not among them, so it is
    // not restored with the settings.
    d.settings = {second ? QStringLiteral("p_bj2") : QStringLiteral("p_bj1"),
                  {mode, layoutOption, signatures}};

    PrintPath p;
    p.id = QStringLiteral("item_page");
    p.layouts = second ? QStringList{QStringLiteral("re2bj21"), QStringLiteral("re2bj22")}
                       : QStringList{QStringLiteral("re2bj11"), QStringLiteral("re2bj12")};
    // A copy for the lambda to capture, since the local `p` is gone by the time a layout is
    // chosen.
    const QStringList layouts = p.layouts;
    // Choice 2 takes the second layout; any other value falls back to the first, so the index
    // cannot leave the list. The order of the two names must match the order of the options in
    // layout_option.
    p.layout = [layouts, layoutOption](const DocumentModel& m) {
        return m.optionOf(layoutOption) == 2 ? layouts[1] : layouts[0];
    };
    p.table = QStringLiteral("prtemp1");
    p.lock = false; // the item-page builder takes the case row's lock itself
    p.buffer = itemPageBuffer();
    // The sheet to print and the number of sheets are read from the two boxes of the save/print
    // page.
    p.sheets = Sheets{page, pages};
    // These slots are filled in the Before phase. Slot 19 is the page as text, "2/3" for page 2 of
    // 3. Slot 33 is 1 when signatures belong on this page: with the last-page choice and 3 pages,
    // page 2 gives 0 and page 3 gives 1, while the every-page choice gives 1 for both.
    p.values = {
        {5, Ph::Before, rules::printMode(mode)},
        {6, Ph::Before, rules::flags()},
        {19, Ph::Before,
         [pageOf, pagesOf](const Context& c) {
             return db::Value(QStringLiteral("%1/%2").arg(pageOf(c.form)).arg(pagesOf(c.form)));
         }},
        {33, Ph::Before,
         [signatures, pageOf, pagesOf](const Context& c) {
             const bool every = c.form.optionOf(signatures) == 1;
             return db::Value(Decimal(every || pageOf(c.form) == pagesOf(c.form) ? 1 : 0));
         }},
        {34, Ph::Before, rules::boxOf(page)},
        {35, Ph::Before, [](const Context& c) { return db::Value(Decimal(c.form.flag(10) ? 1 : 0)); }},
        {36, Ph::Before, rules::boxOf(memoNo)},
        {37, Ph::Before, rules::boxOf(memoDate)},
        {38, Ph::Before, rules::boxOf(itemCount)},
        {39, Ph::Before, rules::boxOf(department)},
    };
    // Form 2 adds the director's date in the After phase. It is read from the case's slice and not
    // from the box, and a slice that holds no valid date prints as empty text.
    if (second)
        p.values.push_back({9, Ph::After, [](const Context& c) {
                                const db::Value v = c.slice("bj2_director_date");
                                const QDate day = v.isDate() ? v.toDate() : QDate();
                                return db::Value(day.isValid() ? datetoc(day) : QString());
                            }});
    d.prints = {p};
    return d;
}

} // namespace

// Built once, at the first call. The static keeps the address fixed, which matters because
// declarations() stores pointers to it.
const DocumentDef& f2bj1() {
    static const DocumentDef d = build(false);
    return d;
}

const DocumentDef& f2bj2() {
    static const DocumentDef d = build(true);
    return d;
}

// The first call builds all seven declarations, since taking each address runs its function. A new
// request form has to be added here to be found by name through the registry.
const std::vector<const DocumentDef*>& declarations() {
    static const std::vector<const DocumentDef*> all = {&f2nob1(), &f2noj1(), &f2nob2(), &f2noj2(),
                                                        &f2nob3(), &f2bj1(),  &f2bj2()};
    return all;
}

} // namespace mrv::documents::requests
