// The two paged item lists of the required-features stage: the reference-price detail (print only) and
// the item list attached to the request report (its header texts and two signers stored). Both show
// the case's lines and totals read-only and print one chosen page of 20 lines through the core's
// item-page builder.
#include "cases/totals.h"
#include "core/printchoices.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "documents/model.h"
#include "documents/rules.h"
#include "documents/specifications/specifications.h"

namespace mrv::documents::specifications {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

// These values index d.pages, so in both builders the line list must stay the first page and the
// save and print page the second.
constexpr int kList = 0, kPrint = 1;

// The page count and the page to print of the print page, the page set back to 1 when left outside
// 1..count; the count worked out again at each save.
struct Paging {
    // Refs to the boxes of the print page: pages holds how many printed pages the case's lines
    // need, page the one the user picks.
    BoxRef pages, page;
};
// Call this once per document: it assigns d.afterSave as a whole, so entries put there earlier
// would be lost, and it adds boxes under the fixed ids "pages" and "page".
Paging addPaging(DocumentDef& d, const QString& countLabel) {
    // The box is bound to no stored column. Its value is worked out from the row's orderline by
    // itemPages, the same call the after-save rules use, so screen and print count pages in one
    // way.
    Box pagesBox = printedOnly(number("pages", kPrint, B::none(), countLabel), [](const Context& c) {
        return db::Value(Decimal(itemPages(c.row.orderline())));
    });
    pagesBox.width = 3;
    pagesBox.readOnly = true;
    Paging p;
    p.pages = d.add(pagesBox);
    Box pageBox =
        printedOnly(number("page", kPrint, B::none(), QStringLiteral("หน้า ต้องการพิมพ์หน้า")), rules::number(1));
    pageBox.width = 3;
    p.page = d.add(pageBox);
    // Plain copies of the refs, because the lambdas below are kept in the document and run long
    // after this function and its local p are gone.
    const BoxRef pages = p.pages, page = p.page;
    // A page outside the range goes back to 1, not to the nearest end. With a count of 3, page 3
    // stays 3, while 4, 0 and -1 all become 1. A count of 0 also gives 1, so an empty list still
    // has a page to print.
    const auto within = [pages, page](const Context& c, int count) {
        const int n = int(c.form.numberOf(page).toInt64());
        (void)pages;
        return db::Value(Decimal(n >= 1 && n <= count ? n : 1));
    };
    // On leaving the page box the count is read from the pages box on the form, not from the row,
    // so the check agrees with the number the user sees.
    d.leaves.push_back({page, {{page, [within, pages](const Context& c) {
                                    return within(c, std::max(1, int(c.form.numberOf(pages).toInt64())));
                                }}}});
    // After a save the orderline may have changed, so both boxes are worked out again. The page
    // rule counts from the row itself and does not read the pages box, so it gives the same result
    // whichever of the two is applied first. If the list shrinks from 4 pages to 2, a chosen page
    // 4 becomes 1.
    d.afterSave = {{pages, [](const Context& c) { return db::Value(Decimal(itemPages(c.row.orderline()))); }},
                   {page, [within](const Context& c) { return within(c, itemPages(c.row.orderline())); }}};
    return p;
}

// "เลขหน้า" and its dotted line on the print page, with the page number's flag "พิมพ์เลขหน้า" before it
// (a flag standing by words carries them).
TextRef pageNumberLine(DocumentDef& d, const QString& dots) {
    // The returned ref is what the caller hands to d.flag. The dots come from the caller because
    // the two forms use dotted lines of different length.
    return d.add(Text{kPrint, {}, QStringLiteral("เลขหน้า") + dots, {}, QStringLiteral("พิมพ์เลขหน้า")});
}

// Reads the box as it stands, with no range check. The leave and after-save rules of addPaging are
// what keep it within 1..count.
int pageOf(const DocumentModel& m, const Paging& p) {
    return int(m.numberOf(p.page).toInt64());
}
// The floor of 1 matters for a case without lines: the label then reads "1/1", and page 1 counts
// as the last page, so what prints on the last page only still prints.
int pagesOf(const DocumentModel& m, const Paging& p) {
    return std::max(1, int(m.numberOf(p.pages).toInt64()));
}

// The print of one page: mode, flags, the page label, whether this page carries what prints on every
// page or on the last only, the page and the VAT split for the builder, and the form's own slots.
PrintPath pagePrint(const QString& layout, const BoxRef& mode, const BoxRef& everyOrLast,
                    const Paging& paging, int vatFlag, std::vector<PrintSlot> own) {
    // Both forms share this path. The slot numbers set here are 5, 6, 19 and 33 to 35, so the
    // slots passed in own must use others; the two callers start at 36.
    PrintPath p;
    p.id = QStringLiteral("item_page");
    p.layouts = {layout};
    p.table = QStringLiteral("prtemp1");
    p.lock = false; // the item-page builder takes the case row's lock itself
    p.buffer = itemPageBuffer();
    // The order is the chosen page first, then the page count.
    p.sheets = Sheets{paging.page, paging.pages};
    // These slots are all filled in the Before phase. Slot 19 is the page label: page 2 of 5 gives
    // "2/5".
    p.values = {
        {5, Ph::Before, rules::printMode(mode)},
        {6, Ph::Before, rules::flags()},
        {19, Ph::Before,
         [paging](const Context& c) {
             return db::Value(
                 QStringLiteral("%1/%2").arg(pageOf(c.form, paging)).arg(pagesOf(c.form, paging)));
         }},
        {33, Ph::Before,
         [everyOrLast, paging](const Context& c) {
             // Choice 1 of the passed option box must be the "every page" one. Both callers list
             // "ทุกหน้า" first for this reason; swapping the two captions would turn the printed
             // result round.
             const bool every = c.form.optionOf(everyOrLast) == 1;
             // With "last page only" chosen and 5 pages, page 2 gives 0 and page 5 gives 1. With
             // "every page" the result is 1 whatever the page.
             return db::Value(Decimal(every || pageOf(c.form, paging) == pagesOf(c.form, paging) ? 1 : 0));
         }},
        {34, Ph::Before, rules::boxOf(paging.page)},
        {35, Ph::Before,
         [vatFlag](const Context& c) { return db::Value(Decimal(c.form.flag(vatFlag) ? 1 : 0)); }},
    };
    // The form's own slots go in after the shared ones, each with the phase its caller gave it.
    p.values.insert(p.values.end(), own.begin(), own.end());
    return p;
}

// Nothing on this form is put in d.save: the project and the paging boxes are bound to no column,
// and only the print mode and the totals choice are named in its settings.
DocumentDef buildBj3() {
    DocumentDef d;
    d.name = QStringLiteral("f2bj3");
    d.title = QStringLiteral("รายละเอียดประกอบตารางแสดงวงเงินราคากลาง");
    d.pages = {{QStringLiteral("รายการ F2"), &kinds::caseLinesPage(), dotted(linePriceCaptions(false))},
               {QStringLiteral("บันทึก/พิมพ์ F3"), &kinds::savePrintPage()}};
    d.add(Text{kList, {}, QStringLiteral("รายละเอียดประกอบตารางแสดงวงเงินราคากลาง"), {}});
    const BoxRef caseId = d.add(caseIdBox(kList));
    // Shows the krongkan_project slice without being bound to it, so this box is a view of a value
    // that belongs to another form. Slot 40 prints what the box holds.
    Box projectBox = printedOnly(text("project", kList, B::none(), QStringLiteral("ชื่องาน / โครงการจัดซื้อ")),
                                 rules::sliceOf("krongkan_project"));
    projectBox.hireLabel = QStringLiteral("ชื่องาน / โครงการจัดจ้าง");
    projectBox.width = 70;
    projectBox.tip = QStringLiteral("Link จากรายงานขอซื้อ / ขอจ้าง");
    const BoxRef project = d.add(projectBox);

    Box modeBox = printModeBox(kPrint);
    modeBox.label = kPrintModeHeading; // the print choices' own heading, no "พิมพ์แบบ" here
    const BoxRef mode = d.add(modeBox);
    const BoxRef totals = d.add(optionBox("totals", kPrint, QStringLiteral("พิมพ์รวมราคา......."),
                                          {QStringLiteral("ทุกหน้า"), QStringLiteral("เฉพาะหน้าสุดท้าย")}, 1));
    const Paging paging = addPaging(d, QStringLiteral("ข้อมูลทั้งหมดมี"));

    d.add(printAll(kList));
    d.add(printButtons(kPrint));

    // The two total lines and the page number stand on rows of their own under "รายละเอียดการพิมพ์",
    // each with its flag; the page number's flag carries its words.
    d.add(Text{kPrint, {}, QStringLiteral("รายละเอียดการพิมพ์"), {}});
    const TextRef totalLine = d.add(Text{kPrint,
                                         {},
                                         QStringLiteral("รวมราคาที่จะซื้อครั้งนี้................................."),
                                         {},
                                         QStringLiteral("total_line")});
    const TextRef referenceLine = d.add(Text{kPrint,
                                             {},
                                             QStringLiteral("รวมราคากลางที่จะซื้อครั้งนี้......................"),
                                             {},
                                             QStringLiteral("reference_line")});
    const TextRef pageNumber = pageNumberLine(d, QString(36, u'.'));
    // The order of these calls gives each flag its number, counted from 1 over both pages: case id
    // 1, project 2, VAT 3, page number 4, total 5, reference total 6. pagePrint below is told that
    // VAT is flag 3, so a flag added or moved before it must change that argument too.
    d.flag(kList, caseId);
    d.flag(kList, project);
    d.flag(kPrint, Anchor::words(QStringLiteral("พิมพ์ภาษีมูลค่าเพิ่ม")));
    d.flag(kPrint, pageNumber);
    d.flag(kPrint, totalLine);
    d.flag(kPrint, referenceLine);
    d.settings = {QStringLiteral("p_bj3"), {mode, totals}};

    // Makes the source of one total. The first argument picks the reference amount over the case
    // amount, the second picks words over figures. Both are captured by value, since the source
    // outlives this function.
    const auto total = [](bool reference, bool words) {
        return Source([reference, words](const Context& c) {
            // The totals are taken from the row when the slot is filled, and the amount follows
            // the case's VAT mode, so figures and words of one total come from the same
            // calculation.
            const cases::CaseTotals t = c.row.totals();
            const Decimal v =
                reference ? cases::referenceAmount(t, c.vatMode()) : cases::caseAmount(t, c.vatMode());
            return db::Value(words ? tmon(v).trimmed() : formnum(v));
        });
    };
    // Slots 36 and 37 are the case amount in figures and in words, 38 and 39 the reference amount
    // likewise. They are filled in the After phase whichever page is printed; whether this page
    // carries the totals travels separately in slot 33.
    d.prints = {pagePrint(QStringLiteral("re2bj3"), mode, totals, paging, 3,
                          {{40, Ph::Before, rules::boxOf(project)},
                           {36, Ph::After, total(false, false)},
                           {37, Ph::After, total(false, true)},
                           {38, Ph::After, total(true, false)},
                           {39, Ph::After, total(true, true)}})};
    return d;
}

// What the kind and method fill buttons put in: the case's own words, filled to 60.
Source kindText() {
    // When the row's kind is "อื่นๆ" (other), the user's own wording in n_dyma is taken instead.
    // Trimming comes first because a padded field would not equal the bare word. An empty kind is
    // passed on as blanks.
    return [](const Context& c) {
        const QString kind = c.row.typebj().trimmed();
        const QString text = kind == QStringLiteral("อื่นๆ") ? c.row.n_dyma().trimmed() : kind;
        return db::Value(db::padToChars(text, 60));
    };
}
// The same rule as kindText, with bab as the method and n_bab as the free wording used for
// "อื่นๆ".
Source methodText() {
    return [](const Context& c) {
        const QString method = c.row.bab().trimmed();
        const QString text = method == QStringLiteral("อื่นๆ") ? c.row.n_bab().trimmed() : method;
        return db::Value(db::padToChars(text, 60));
    };
}

DocumentDef buildBj4() {
    DocumentDef d;
    d.name = QStringLiteral("f2bj4");
    d.title = QStringLiteral("รายละเอียดแนบท้ายรายงานขอซื้อ");
    d.hireTitle = QStringLiteral("รายละเอียดแนบท้ายรายงานขอจ้าง");
    d.pageTitle = QStringLiteral("รายรายละเอียดแนบท้ายรายงานขอซื้อ");
    d.hirePageTitle = QStringLiteral("รายรายละเอียดแนบท้ายรายงานขอจ้าง");
    d.pages = {{QStringLiteral("รายการ F2"), &kinds::caseLinesPage(), dotted(linePriceCaptions(true))},
               {QStringLiteral("บันทึก/พิมพ์ F3"), &kinds::savePrintPage()}};

    d.add(caseIdBox(kList));
    Box no = printedOnly(text("memo_no", kList, B::none(), QStringLiteral(" รายละเอียดแนบท้ายรายงานขอซื้อ ที่")),
                         rules::field("nonote"));
    no.hireLabel = QStringLiteral("รายละเอียดแนบท้ายรายงานขอจ้าง ที่");
    no.width = 25;
    const BoxRef memoNo = d.add(no);
    // The date can be changed with the date buttons further down, but it is bound to no column and
    // is not in d.save, so a change serves the print alone.
    const BoxRef memoDate = d.add(
        printedOnly(date("memo_date", kList, B::none(), QStringLiteral("ลงวันที่")), rules::field("d_note")));
    // Two address entries joined by one space. Each is trimmed first, so padding in the first does
    // not push the second away from it.
    Box aff =
        printedOnly(text("affiliation", kList, B::none(), QStringLiteral("สังกัด")), [](const Context& c) {
            return db::Value(c.address("sangkad2").toText().trimmed() + u' ' +
                             c.address("sangkad3").toText().trimmed());
        });
    aff.width = 120;
    const BoxRef affiliation = d.add(aff);
    const BoxRef projectNumber =
        d.add(text("project_number", kList, B::slice("bj4_project_number"), QStringLiteral("เลขที่โครงการ :")));
    Box projectBox = printedOnly(text("project", kList, B::none(), QStringLiteral("ชื่อโครงการ :")),
                                 rules::sliceOf("krongkan_project"));
    projectBox.width = 100;
    const BoxRef project = d.add(projectBox);
    const BoxRef kind =
        d.add(text("kind", kList, B::slice("bj4_kind_text"), QStringLiteral("ประเภทการจัดหา :")));
    const BoxRef method =
        d.add(text("method", kList, B::slice("bj4_method_text"), QStringLiteral("วิธีการจัดหา :")));
    // Rank and name start from the same current row of namepas, so the two describe one person.
    // Change the table or the row choice in both together.
    const BoxRef officerRank = d.add(
        rank("officer_rank", kList, B::slice("bj4_officer_rank"), rules::currentRow("namepas", "sname")));
    const BoxRef officerName = d.add(
        text("officer_name", kList, B::slice("bj4_officer_name"), {}, rules::currentRow("namepas", "name")));
    // Reaches back to the rank box just added before the name and ties it to the name through
    // blankOf. The index counts from the end, so this line must come straight after the officer
    // name is added; a box added in between would receive the setting instead.
    d.boxes[d.boxes.size() - 2].blankOf = officerName;
    const BoxRef officerDate = d.add(serverDated("officer_date", kList, B::slice("bj4_officer_date"), {}));
    const BoxRef headRank =
        d.add(rank("head_rank", kList, B::slice("bj4_head_rank"), rules::address("snhpasdo")));
    const BoxRef headName =
        d.add(text("head_name", kList, B::slice("bj4_head_name"), {}, rules::address("nhpasdo")));
    // The same step back from the end, now for the head's rank, and equally bound to its place
    // right after the head name is added.
    d.boxes[d.boxes.size() - 2].blankOf = headName;
    const BoxRef headDate = d.add(serverDated("head_date", kList, B::slice("bj4_head_date"), {}));
    // A signer holds refs to boxes, so the boxes have to be added first. Designated initialisers
    // must also follow the order in which Signer declares its fields.
    d.signers = {{.id = QStringLiteral("officer"),
                  .page = kList,
                  .caption = kSignatureLine + QStringLiteral("เจ้าหน้าที่"),
                  .rank = officerRank,
                  .name = officerName,
                  .date = officerDate,
                  .bracket = Signer::Bracket::RankAndName},
                 {.id = QStringLiteral("head"),
                  .page = kList,
                  .caption = kSignatureLine + QStringLiteral("หัวหน้าเจ้าหน้าที่"),
                  .rank = headRank,
                  .name = headName,
                  .date = headDate,
                  .bracket = Signer::Bracket::RankAndName}};

    Box modeBox = printModeBox(kPrint);
    modeBox.label = kPrintModeHeading; // the print choices' own heading, no "พิมพ์แบบ" here
    const BoxRef mode = d.add(modeBox);
    const BoxRef signatures =
        d.add(optionBox("signatures", kPrint, QStringLiteral("พิมพ์ลงชื่อ...................."),
                        {QStringLiteral("ทุกหน้า"), QStringLiteral("เฉพาะหน้าสุดท้าย")}, 1));
    const Paging paging = addPaging(d, QStringLiteral("ข้อมูลทั้งหมดมี"));

    d.add(dateButtons(memoDate, kList, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd},
                      kServerTip + u' '));
    // The button writes the kind box, which has its own slice. The case row's kind is only read,
    // so the wording can be edited here without touching the row.
    d.add(fillButton("kind_fill", kList, QStringLiteral("ให้ค่าเป็น จัดซื้อ/จัดจ้าง/รับบริจาค/อื่นๆ"),
                     {{kind, kindText()}}));
    d.add(fillButton("method_fill", kList, QStringLiteral("ให้ค่าเป็น ประกาศเชิญชวน/คัดเลือก/เฉพาะเจาะจง/อื่นๆ"),
                     {{method, methodText()}}));
    // Two pickers, one over officers and one over staff, fill the same rank and name boxes, so the
    // later pick replaces the earlier. The last argument is empty because this form has no
    // position box.
    d.add(personPicker("officer_pick", kList, kinds::officer(), {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"),
                       officerRank, officerName, {}));
    d.add(personPicker("officer_staff", kList, kinds::staff(), {}, kStaffTip, officerRank, officerName, {}));
    d.add(personPicker("head_staff", kList, kinds::staff(), {}, kStaffTip, headRank, headName, {}));
    d.add(dateButtons(officerDate, kList, {DateButton::Server}));
    d.add(fillButton("officer_date_memo", kList, QStringLiteral("ให้ค่าตรงกับรายงานขอซื้อ-ขอจ้าง"),
                     {{officerDate, rules::field("dayb1")}}));
    d.add(dateButtons(headDate, kList, {DateButton::Server}));
    // The tip is the same as the officer's button, but the field differs: the officer's date comes
    // from dayb1, the head's from dayb2.
    d.add(fillButton("head_date_memo", kList, QStringLiteral("ให้ค่าตรงกับรายงานขอซื้อ-ขอจ้าง"),
                     {{headDate, rules::field("dayb2")}}));
    d.add(printAll(kList));
    d.add(printButtons(kPrint));

    // These twelve anchors take flags 1 to 12 in the order listed, which makes the VAT flag below
    // number 13 and the page number 14.
    for (const Anchor& a :
         std::vector<Anchor>{memoNo, memoDate, affiliation, projectNumber, project, kind, method, officerRank,
                             officerName, officerDate, headName, headDate})
        d.flag(kList, a);
    // The VAT lines' and the page number's flags under "รายละเอียดการพิมพ์", each carrying its words.
    d.add(Text{kPrint, {}, QStringLiteral("รายละเอียดการพิมพ์"), {}});
    // A text with no words of its own, there only to give the VAT flag a place and a caption. It
    // must stay the first flag after the twelve of the list page, as pagePrint is given 13 for it.
    d.flag(kPrint, d.add(Text{kPrint, {}, {}, {}, QStringLiteral("พิมพ์ภาษีมูลค่าเพิ่ม")}));
    d.flag(kPrint, pageNumberLine(d, QString(33, u'.')));

    // These are exactly the boxes bound to a slice. The memo number and date, the affiliation and
    // the project are left out because they are shown for the print and have no column to go to.
    for (const BoxRef& b :
         {projectNumber, officerRank, officerDate, headDate, kind, method, headRank, officerName, headName})
        d.save.push_back(SaveItem::box(b));
    d.settings = {QStringLiteral("p_bj4"), {mode, signatures}};

    // Slots 36 to 39 carry boxes here and totals in the other form; their meaning belongs to the
    // layout, so the two lists cannot be swapped. The value 13 is the VAT flag's number from the
    // order of the flag calls above.
    d.prints = {pagePrint(QStringLiteral("re2bj4"), mode, signatures, paging, 13,
                          {{36, Ph::Before, rules::boxOf(memoNo)},
                           {37, Ph::Before, rules::boxOf(memoDate)},
                           {38, Ph::Before, rules::boxOf(affiliation)},
                           {39, Ph::Before, rules::boxOf(project)}})};
    return d;
}

} // namespace

// The definition is built on the first call and kept for the life of the program, so refs and
// pointers into it stay valid. It is shared by all callers and must hold nothing about a single
// case; such values are read through Context.
const DocumentDef& f2bj3() {
    static const DocumentDef d = buildBj3();
    return d;
}

const DocumentDef& f2bj4() {
    static const DocumentDef d = buildBj4();
    return d;
}

} // namespace mrv::documents::specifications
