// The vendor's quotation of a case, prepared by the school for the vendor to sign: the vendor's
// particulars from the receipt (printed only), the quotation's own number, dates and terms and the
// school's signer (stored), and the case's lines on the quotation sheet (up to 13) or on the shared
// continuation sheets.
#include "cases/caserow.h"
#include "cases/codes.h"
#include "cases/totals.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"
#include "documents/continuation.h"
#include "documents/letters/letters.h"
#include "documents/model.h"
#include "documents/rules.h"

namespace mrv::documents::letters {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

constexpr int kPage1 = 0, kPage2 = 1;
// fillSheet() and the choice of sheets on page 2 both test against this. The note shown on page 2
// spells the 13 out in its text, so the two have to be changed together.
constexpr int kSheetLines = 13; // lines the quotation sheet carries itself
constexpr int kLineWidth = 250;

// The quotation sheet's lines from ln1 (ln0 blank): the case's lines as the continuation sheets
// write them, or while the case has more than the sheet holds, one row that names the sheets.
void fillSheet(const Context& c) {
    // The same name is given as the print path's table in build(); changed in one place alone, the
    // paper would no longer read the lines written here.
    db::Cursor& buffer = session().work()[QStringLiteral("prtemp1")];
    // Earlier lines have to go first: a case with 3 lines writes ln1 to ln3, and without clearing,
    // the lines below could still carry a longer case printed before.
    clearln();
    // The last argument makes leftJustified() cut as well as pad, so a line leaves here exactly
    // 250 characters long, whatever length came in.
    auto put = [&buffer](int n, const QString& line) {
        buffer.set(QStringLiteral("ln%1").arg(n), line.leftJustified(kLineWidth, u' ', true));
    };
    // 13 lines still fit and are listed one by one; from 14 on, ln1 is the one line written, made
    // from the number of continuation sheets, the item count and the case amount.
    if (c.row.orderline() > kSheetLines) {
        put(1, continuation::summaryRow(continuation::sheetCount(c.row.orderline()), c.row.order(),
                                        cases::caseAmount(c.row.totals(), c.row.kidpasee())));
    } else {
        int n = 1;
        for (const continuation::Line& l : continuation::caseLines(c.row)) {
            // Keeps put() from reaching an ln14 should the case yield more lines than orderline()
            // told. A case without lines skips the loop and leaves the sheet blank.
            if (n > kSheetLines) break;
            put(n++, continuation::sheetRow(l));
        }
    }
    buffer.commit();
}

// The case's totals on the quotation sheet: with the VAT split its parts, else the total alone.
Source caseTotal(int slot, const BoxRef& vatSplit) {
    // One function serves the related slots, so they work from the same totals and the same VAT
    // setting. The slot number and the box reference are copied into the lambda, as it runs after
    // build() has returned.
    return [slot, vatSplit](const Context& c) {
        const cases::CaseTotals t = c.row.totals();
        // Decides which pair of figures is read: with VAT inside the price, slots 24 and 25 take
        // total7vat and total7, otherwise totalvat and total.
        const bool inside = c.row.kidpasee() == cases::kVatInside;
        // Read from the form when printing. The check box is not in the save list, so ticking it
        // changes the paper and not the stored quotation.
        const bool split = c.form.optionOf(vatSplit) == 1;
        const Decimal total = cases::caseAmount(t, c.row.kidpasee());
        switch (slot) {
        case 14:
            return db::Value(total);
        case 15:
            return db::Value(u'(' + tmon(total).trimmed() + u')');
        case 23:
            return db::Value(Decimal(split ? 1 : 0));
        case 24:
            // Without the split, this slot and slot 25 give a default Decimal, and slot 23 passes
            // the layout 0 instead of 1.
            return db::Value(split ? (inside ? t.total7vat : t.totalvat) : Decimal());
        case 25:
            return db::Value(split ? (inside ? t.total7 : t.total) : Decimal());
        case 27:
            return db::Value(!split   ? QString()
                             : inside ? QStringLiteral("(ราคารวมภาษี)")
                                      : QStringLiteral("(ราคาไม่รวมภาษี)"));
        // Slots 16 and 26 are requested by build() too and end up here, so they receive an empty
        // text.
        default:
            return db::Value(QString());
        }
    };
}

DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f2qua1");
    d.title = QStringLiteral("ใบเสนอราคา");
    d.pages = {{QStringLiteral("หน้า 1 F2")}, {QStringLiteral("บันทึก / พิมพ์ F3"), &kinds::savePrintPage()}};

    d.add(caseIdBox(kPage1));
    d.add(Text{kPage1, {}, QStringLiteral("ใบเสนอราคา"), {}});
    // For particulars that are read from elsewhere in the case: the box is filled from its source
    // and has no binding, so it stays out of the save list. A lasting correction has to be made in
    // the field or slice it is read from.
    auto printed = [&d](const char* id, const QString& label, Source from, int width) {
        Box b = printedOnly(text(id, kPage1, B::none(), label), std::move(from));
        b.width = width;
        return d.add(b);
    };
    const BoxRef quoteNo = d.add(text("number", kPage1, B::field("qua1"), QStringLiteral("เลขที่")));
    const BoxRef writtenAt = printed("written_at", QStringLiteral("เขียนที่"), rules::field("ran"), 70);
    const BoxRef quoteDate = d.add(date("quote_date", kPage1, B::field("d_qua1"), QStringLiteral("วันที่")));
    const BoxRef vendor = printed("vendor", QStringLiteral("ข้าพเจ้า"), rules::field("ran"), 70);
    const BoxRef through = printed("through", QStringLiteral("โดย"), rules::field("nsale"), 70);
    const BoxRef address = printed("address", QStringLiteral("ตั้งอยู่ที่"), rules::field("add1"), 100);
    const BoxRef phone = printed("phone", QStringLiteral("โทรศัพท์"), rules::field("tel1"), 20);
    const BoxRef taxId = printed("tax_id", QStringLiteral("เลขประจำตัวผู้เสียภาษี"), rules::field("idpasee"), 16);
    d.showWhole(taxId);
    const BoxRef commerce = printed("commerce", QStringLiteral("เลขทะเบียนพาณิชย์"), rules::field("panit"), 16);
    const BoxRef nationality =
        d.add(text("nationality", kPage1, B::slice("qua_nationality"), QStringLiteral("สัญชาติ")));
    const BoxRef race = d.add(text("race", kPage1, B::slice("qua_race"), QStringLiteral("เชื้อชาติ")));
    const BoxRef province = printed(
        "province", QStringLiteral("และ/หรือผู้มีอำนาจผูกพันนิติบุคคลตามหนังสือรับรองของสำนักงานทะเบียนหุ้นส่วนบริษัทจังหวัด"),
        rules::field("nsale3"), 70);
    const BoxRef certificate = printed("certificate", QStringLiteral("ที่"), rules::field("tee"), 16);
    const BoxRef certDate = printed(
        "cert_date", QStringLiteral("ลงวันที่"),
        [](const Context& c) {
            const QDate day = c.row.date("daysb3");
            return db::Value(datetoc(day));
        },
        30);
    const BoxRef account =
        printed("account", QStringLiteral("เลขบัญชีเงินฝากธนาคาร"), rules::sliceOf("bank_account_number"), 20);
    const BoxRef accountName =
        printed("account_name", QStringLiteral("ชื่อบัญชี"), rules::sliceOf("bank_account_name"), 70);
    const BoxRef bank = printed("bank", QStringLiteral("ธนาคาร"), rules::sliceOf("bank_name"), 70);
    const BoxRef branch = printed("branch", QStringLiteral("สาขา"), rules::sliceOf("bank_branch"), 70);
    d.add(Text{kPage1, branch, QStringLiteral("ขอเสนอราคาพัสดุดังต่อไปนี้"), {}});
    d.add(Text{kPage1, branch, QStringLiteral("รายการเสนอราคาพัสดุอยู่ที่หน้า รายการ F4"), {}});
    const BoxRef validity = d.add(text("validity", kPage1, B::slice("qua_validity_days"),
                                       QStringLiteral("คำเสนอนี้จะยืนราคาอยู่เป็นระยะเวลา")));
    d.add(Text{kPage1, validity, QStringLiteral("วัน  นับตั้งแต่วันที่ยื่นใบเสนอราคา"), {}});
    const BoxRef delivery = d.add(text("delivery", kPage1, B::slice("qua_delivery_days"),
                                       QStringLiteral("กำหนดส่งมอบพัสดุตามรายการข้างต้น  ภายใน")));
    d.add(Text{kPage1, delivery, QStringLiteral("วัน"), {}});
    const BoxRef offerDate =
        d.add(date("offer_date", kPage1, B::field("d_qua2"), QStringLiteral("เสนอมา ณ วันที่")));
    const BoxRef signerRank =
        d.add(rank("signer_rank", kPage1, B::slice("qua_signer_rank"), rules::address("snhpasdo")));
    const BoxRef signerName =
        d.add(text("signer_name", kPage1, B::slice("qua_signer_name"), {}, rules::address("nhpasdo")));
    // The rank comes before the name, so its tie to the name can be set only now that the name's
    // reference exists. The index picks the second box from the end; a box added between the two,
    // or after the name, would make this mark the wrong one.
    d.boxes[d.boxes.size() - 2].blankOf = signerName;
    Box signerPosBox = text("signer_pos", kPage1, B::slice("qua_signer_pos"), {},
                            rules::text(QStringLiteral("หัวหน้าเจ้าหน้าที่")));
    signerPosBox.blankOf = signerName;
    const BoxRef signerPos = d.add(signerPosBox);
    d.signers.push_back({.id = QStringLiteral("agreed"),
                         .page = kPage1,
                         .caption = kSignatureLine + QStringLiteral("ผู้ตกลงราคา"),
                         .rank = signerRank,
                         .name = signerName,
                         .position = signerPos,
                         .bracket = Signer::Bracket::Name});
    Box vendorRankBox = printedOnly(rank("vendor_rank", kPage1, B::none()), rules::text({}));
    vendorRankBox.width = 30;
    const BoxRef vendorRank = d.add(vendorRankBox);
    // Reads the same field as the through box, yet stands apart with a flag and a print slot of
    // its own: 30 here, 9 there.
    const BoxRef vendorSigner = printed("vendor_signer", {}, rules::field("nsale"), 70);
    const BoxRef vendorLine = printed("vendor_line", {}, rules::field("ran"), 70);
    d.signers.push_back({.id = QStringLiteral("offered"),
                         .page = kPage1,
                         .caption = kSignatureLine + QStringLiteral("ผู้เสนอราคา"),
                         .rank = vendorRank,
                         .name = vendorSigner,
                         .position = vendorLine,
                         .bracket = Signer::Bracket::Name});

    // --- page 2: the sheet to print
    d.add(printChoicesHeading(kPage2));
    const BoxRef mode = d.add(printModeBox(kPage2));
    Box sheetBox = optionBox("sheet_kind", kPage2, QStringLiteral("เลือกพิมพ์"),
                             {QStringLiteral("พิมพ์ใบเสนอราคา ^M"), QStringLiteral("พิมพ์ใบต่อใบเสนอราคา ^N")}, 1);
    // The continuation sheets only for a case the quotation sheet cannot hold.
    const auto continues = [](const DocumentModel& m) {
        // The row is tested first because the model may have none. The limit is the one
        // fillSheet() uses, so 13 lines leave the quotation as the single choice and 14 open the
        // second.
        return m.row() && m.row()->orderline() > kSheetLines;
    };
    sheetBox.choices = [continues](const DocumentModel& m) {
        return continues(m) ? std::vector<int>{1, 2} : std::vector<int>{1};
    };
    sheetBox.refusedTip = QStringLiteral("เลือกไม่ได้ เพราะไม่มีใบต่อ");
    const BoxRef sheet = d.add(sheetBox);
    const continuation::PageBoxes sheetBoxes = continuation::addPageBoxes(d, kPage2);
    // addPageBoxes() has already put these boxes into the definition and gives back references to
    // them, so they are looked up by id and changed in place. The loop variable has to be a
    // reference, or the changes would go to copies.
    for (Box& b : d.boxes)
        if (b.id == sheetBoxes.pages || b.id == sheetBoxes.page) {
            if (b.id == sheetBoxes.pages) b.label = QStringLiteral("ใบต่อมีทั้งหมด");
            b.shown = continues;
        }
    const BoxRef vatSplit = d.add(checkBox("vat_split", kPage2, QStringLiteral("พิมพ์ภาษีมูลค่าเพิ่ม"), 1));
    d.add(Text{kPage2, vatSplit, QStringLiteral("หมายเหตุ"), {}});
    d.add(Text{.page = kPage2,
               .after = vatSplit,
               .text = QStringLiteral("หากรายการไม่เกิน 13 รายการ จะไม่มีพิมพ์ใบต่อใบเสนอราคา"),
               .sameRow = true});

    // --- buttons
    d.add(
        dateButtons(quoteDate, kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}));
    d.add(copyDate(quoteDate, kPage1, {offerDate}));
    d.add(dateButtons(offerDate, kPage1, {DateButton::Server}));
    d.add(personPicker("signer_staff", kPage1, kinds::staff(), {}, kStaffTip, signerRank, signerName,
                       signerPos));
    d.add(printAll(kPage1));
    // The cut below keeps the first three, so it depends on the order in which printButtons()
    // returns them.
    std::vector<Button> printing = printButtons(kPage2);
    printing.resize(3); // no stored print settings: preview, print, paper
    d.add(printing);
    Button view = viewer();
    view.caption = QStringLiteral("รายการ F4");
    d.add(view);

    // The position in this list is the flag's number: quoteNo is 1, signerName 22, signerPos 23
    // and vendorSigner 24. A new anchor in the middle would renumber those behind it, so the
    // layout and this order belong together.
    for (const Anchor& a : std::vector<Anchor>{
             quoteNo,  writtenAt,   quoteDate, vendor,   through,     address,    phone,     taxId,
             commerce, nationality, race,      province, certificate, certDate,   account,   accountName,
             bank,     branch,      validity,  delivery, offerDate,   signerName, signerPos, vendorSigner})
        d.flag(kPage1, a);

    for (const BoxRef& b : {quoteNo, quoteDate, nationality, race, validity, delivery, signerName, signerPos,
                            offerDate, signerRank})
        d.save.push_back(SaveItem::box(b));
    d.settings = {{}, {mode}};

    // Both papers copy this list, so a change here reaches the quotation and the continuation
    // sheets alike. The values come from the boxes, trimmed, and not straight from the row. Slots
    // 5 and 6 are added to each copy later, because slot 6 differs: the flags for the quotation, a
    // fixed "1" for the sheets.
    const std::vector<PrintSlot> vendorSlots = {
        {7, Ph::Before, rules::trimmedBox(writtenAt)},    {8, Ph::Before, rules::trimmedBox(vendor)},
        {9, Ph::Before, rules::trimmedBox(through)},      {10, Ph::Before, rules::trimmedBox(address)},
        {11, Ph::Before, rules::trimmedBox(phone)},       {12, Ph::Before, rules::trimmedBox(taxId)},
        {13, Ph::Before, rules::trimmedBox(commerce)},    {17, Ph::Before, rules::trimmedBox(account)},
        {18, Ph::Before, rules::trimmedBox(accountName)}, {20, Ph::Before, rules::trimmedBox(bank)},
        {21, Ph::Before, rules::trimmedBox(province)},    {22, Ph::Before, rules::trimmedBox(certificate)},
        {29, Ph::Before, rules::trimmedBox(certDate)},    {30, Ph::Before, rules::trimmedBox(vendorSigner)},
        {31, Ph::Before, rules::trimmedBox(vendorLine)},  {32, Ph::Before, rules::trimmedBox(branch)},
        {33, Ph::Before, rules::trimmedBox(vendorRank)},
    };
    PrintPath quotation;
    quotation.id = QStringLiteral("quotation");
    // Together with the test for 2 on the continuation sheets, this makes the option pick one path
    // or the other, not both.
    quotation.when = rules::optionIs(sheet, {1});
    quotation.layouts = {QStringLiteral("re2qua1")};
    quotation.table = QStringLiteral("prtemp1");
    quotation.buffer = Buffer{.underLock = fillSheet, .dtaSlots = {}};
    quotation.values = vendorSlots;
    quotation.values.push_back({5, Ph::Before, rules::printMode(mode)});
    quotation.values.push_back({6, Ph::Before, rules::flags()});
    // Taken in the locked phase, the same one in which fillSheet() writes the lines, unlike the
    // vendor slots, which are read before it.
    for (int slot : {14, 15, 16, 23, 24, 25, 26, 27})
        quotation.values.push_back({slot, Ph::UnderLock, caseTotal(slot, vatSplit)});
    continuation::PrintDef sheets;
    sheets.when = rules::optionIs(sheet, {2});
    sheets.boxes = sheetBoxes;
    sheets.heading = continuation::Heading::Quotation;
    // The check box that splits the totals on the quotation decides the VAT lines here too, so
    // both papers follow one setting.
    sheets.vatLines = [vatSplit](const Context& c) { return c.form.optionOf(vatSplit) == 1; };
    sheets.values = vendorSlots;
    sheets.values.push_back({5, Ph::Before, rules::printMode(mode)});
    sheets.values.push_back({6, Ph::Before, rules::text(QStringLiteral("1"))});
    d.prints = {quotation, continuation::printPath(sheets)};
    return d;
}

} // namespace

const DocumentDef& f2qua1() {
    // One instance for the whole program, made by the first call. The lambdas inside hold slot
    // numbers, box references and field names, and get the case anew through the Context they are
    // called with.
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::letters
