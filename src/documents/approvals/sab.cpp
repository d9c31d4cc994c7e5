// The disbursement memo f2sab1: the supplies officer and the head of supplies report the delivery
// and its inspection; the finance officer asks the executive to acknowledge it and to approve the
// payment, with the payment breakdown of the value dialog. It prints with the officers' names
// (re2sab2) or without them (re2sab1).
#include "cases/codes.h"
#include "core/printchoices.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "documents/approvals/approvals.h"
#include "documents/approvals/payments.h"
#include "documents/model.h"
#include "documents/payment.h"
#include "documents/rules.h"

namespace mrv::documents::approvals {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;
namespace r = documents::rules;

// Page indexes count from zero, so kPage1 is 0; boxes, texts, buttons, lists and flags below take
// these, not the printed page numbers.
constexpr int kPage1 = 0, kPage2 = 1, kPage3 = 2;

// Row names shared by several link lists. link_finance and link_all spell the payment memo's row
// with another wording, so a change to kPaymentMemo does not reach them.
const QString kOrder = QStringLiteral("ใบสั่งซื้อ/ใบสั่งจ้าง");
const QString kPaymentMemo = QStringLiteral("อนุมัติจ่ายเงิน");

// The contract kind as the option shows it: 1 agreement (stored 3), 2 order (1), 3 contract (2);
// any other stored value shows as the agreement.
constexpr int kStoredOf[] = {0, 3, 1, 2};
// The inverse of kStoredOf: stored 2 gives option 3, and kStoredOf[3] gives 2 back. A stored 0
// opens as option 1, so saving the memo with that option unchanged writes 3. Change the two
// together, or opening and saving a case would alter its contract kind.
int shownOf(int stored) {
    return stored == 1 ? 2 : stored == 2 ? 3 : 1;
}

// Tells hire from purchase by the case row's own kind code, compared over kKindWidth characters.
bool hired(const Context& c) {
    return cases::sameCode(c.row.typebj(), cases::kindText(cases::Kind::Hire), cases::kKindWidth);
}

// "ซื้อ" or "จ้าง" and the case's subject, 78 characters.
Source approvedItem() {
    // The kind word counts toward the 78 characters, so a long subject loses its end, not the word
    // before it. The cut comes before the padding, which gives short and long subjects the same
    // length. The case row is read when the source runs, not when the definition is built.
    return [](const Context& c) {
        return db::Value(
            db::padToChars(db::cutToChars((hired(c) ? QStringLiteral("จ้าง") : QStringLiteral("ซื้อ")) +
                                              c.row.text("story").trimmed(),
                                          78),
                           78));
    };
}

// The receipt's book number and number, as the delivery note's number.
Source receiptNumber() {
    // The slash is joined in whatever the parts hold: book 12 with number 45 gives 12/45, and a
    // blank book gives /45. Both parts are trimmed first so that field padding does not land
    // around the slash.
    return [](const Context& c) {
        return db::Value(c.row.text("bookno").trimmed() + u'/' + c.row.text("lagti").trimmed());
    };
}

// A signer another document names (rank and name slices), the defaults while its name is blank.
std::pair<Source, Source> signerOf(const char* rank, const char* name, Source rankDefault,
                                   Source nameDefault) {
    // The name alone decides for both sources. With a blank stored name the rank falls back too,
    // even if a rank is stored, so a default name is not paired with another person's rank. With a
    // stored name and a blank rank, the blank rank is kept.
    const Source n = r::sliceOf(name);
    // The inner lambda copies the three sources, because it is run long after this function has
    // returned.
    auto pick = [n](Source stored, Source fallback) {
        return [n, stored, fallback](const Context& c) {
            const db::Value v = n(c);
            return v.isText() && v.toText().trimmed().isEmpty() ? fallback(c) : stored(c);
        };
    };
    return {pick(r::sliceOf(rank), rankDefault), pick(n, nameDefault)};
}

// Holds the box id and reads the form when the source runs, so the words follow the amount the box
// has at that moment.
Source amountWords(const QString& box) {
    return [box](const Context& c) { return db::Value(tmon(c.form.numberOf(box)).trimmed()); };
}

// Reads the box the same way as amountWords; given the same id, the figures and the words of a
// printed pair come from one value.
Source amountText(const QString& box) {
    return [box](const Context& c) { return db::Value(formnum(c.form.numberOf(box))); };
}

} // namespace

// The definition is built once, on the first call, and later calls return the same object. It
// therefore holds no case data: whatever depends on a case sits in a lambda that gets a Context or
// a DocumentModel when it runs. Inside the builder, boxes come first, because the buttons, link
// lists, flags, save list and print slots refer to them by the refs that add() returns.
const DocumentDef& f2sab1() {
    static const DocumentDef def = [] {
        DocumentDef d = paymentMemo("f2sab1", QStringLiteral("ทราบผลและขออนุมัติเบิกจ่าย"));

        // --- page 1: the officers' report
        const PaymentHead top = addPaymentHead(d, kPage1, "sab_number", "d_sab1", "sab_addressee",
                                               QStringLiteral("ทราบผลและขออนุมัติเบิกจ่าย"));
        const BoxRef office = top.office, number = top.number, memoDate = top.date, addressee = top.addressee;
        const TextRef subject = top.subject;
        // approvedItem() is used here, in the link_approved row and in the request memo's row of
        // link_all, so copying from a link gives the same wording as this box's own source.
        const BoxRef approved = d.add(text("approved_item", kPage1, B::slice("sab_approved_text"),
                                           QStringLiteral("ตามที่ได้อนุมัติให้"), approvedItem()));
        // Makes the three boxes that repeat the field ran in the sentence: vendor_from, vendor_now
        // and payee_now. They have no binding and are not in the save list, so they show the
        // vendor without storing it. The width is set by hand, as B::none() names no slice or
        // field.
        auto vendorBox = [](const char* id, const QString& label) {
            Box b = printedOnly(text(id, kPage1, B::none(), label), r::field("ran"));
            b.width = 70;
            return b;
        };
        const BoxRef vendorFrom = d.add(vendorBox("vendor_from", QStringLiteral("จาก")));
        d.add(caseIdBox(kPage1));
        // Shows the case's amount without a binding. Its ref goes on to the value dialog's button
        // and to print slots 23 and 24, which take the figure and its words from this box.
        const BoxRef cited = d.add(
            printedOnly(money("cited_amount", kPage1, B::none(), QStringLiteral("เป็นเงิน")), r::caseAmount()));
        const TextRef contractWords =
            d.add(Text{kPage1, cited, QStringLiteral("บาท ตาม"), {}, QStringLiteral("contract_words")});
        // The contract kind, worded by the case kind: one option each, the one of the case shown.
        BoxRef contract[2];
        // Row 0 is buying and row 1 is hiring, here, in contract[] and in the loop below. Within a
        // row the captions follow the option numbers 1 to 3, so their order has to match kStoredOf
        // and shownOf.
        const QStringList captions[2] = {
            {QStringLiteral("ตกลงซื้อ"), QStringLiteral("ใบสั่งซื้อ"), QStringLiteral("สัญญาซื้อขาย")},
            {QStringLiteral("ตกลงจ้าง"), QStringLiteral("ใบสั่งจ้าง"), QStringLiteral("สัญญาจ้าง")}};
        for (int hire = 0; hire < 2; ++hire) {
            Box o = optionBox(hire ? "contract_hire" : "contract_buy", kPage1, {}, captions[hire], 1);
            // Both boxes start from the same stored casebj, translated to an option number: stored
            // 1 opens on option 2, the order.
            o.source = [](const Context& c) {
                return db::Value(Decimal(shownOf(int(c.field("casebj").toNumber().toInt64()))));
            };
            // hire is captured by value, since the loop variable is gone when the test runs.
            // Comparing it with the model's hire() shows exactly one of the two boxes.
            o.shown = [hire](const DocumentModel& m) { return m.hire() == bool(hire); };
            contract[hire] = d.add(o);
        }
        // The ids are copied into strings for the lambdas below to capture. Those lambdas stay in
        // the definition after the builder returns, when the local array no longer exists.
        const QString buyContract = contract[0], hireContract = contract[1];
        // Reads the option of the box on view; the other box's value is ignored. The save item
        // further down makes the same choice through c.form.
        const auto contractShown = [buyContract, hireContract](const DocumentModel& m) {
            return m.optionOf(m.hire() ? hireContract : buyContract);
        };
        // False for option 1, the agreement, which has no number or date to show. The same test
        // governs the contract number, its date, that date's server button and their two flags, so
        // they appear and disappear together.
        const When written = [contractShown](const DocumentModel& m) { return contractShown(m) != 1; };
        Box contractNo =
            text("sab_contract_number", kPage1, B::slice("sab_contract_number"), QStringLiteral("เลขที่"));
        // The box is changed while it is still a local copy; add() hands back a ref for later use,
        // not the box.
        contractNo.shown = written;
        const BoxRef contractNumber = d.add(contractNo);
        Box contractDay = date("daylong", kPage1, B::field("daylong"), QStringLiteral("ลงวันที่"));
        contractDay.shown = written;
        const BoxRef contractDate = d.add(contractDay);
        const BoxRef vendorNow = d.add(vendorBox("vendor_now", QStringLiteral("บัดนี้")));
        const BoxRef noteNumber = d.add(text("lagti5", kPage1, B::field("lagti5"),
                                             QStringLiteral("ได้ส่งมอบพัสดุแล้ว ตามใบส่งของ/ใบเสร็จ/ใบแจ้งหนี้ เลขที่")));
        const BoxRef noteDate = d.add(date("d_song", kPage1, B::field("d_song"), QStringLiteral("ลงวันที่")));
        // Shows how the case's inspection is arranged: 2 when typekamkan is 2, and 1 for other
        // values, including zero.
        Box arrangement = optionBox("arrangement", kPage1, QStringLiteral("และ"),
                                    {QStringLiteral("ผู้ตรวจรับ"), QStringLiteral("คณะกรรมการ")}, 1);
        arrangement.source = [](const Context& c) {
            return db::Value(Decimal(c.field("typekamkan").toNumber() == Decimal(2) ? 2 : 1));
        };
        // An empty list offers nothing to pick. The box reflects the case's own setting and is not
        // in the save list, so the memo does not change it.
        arrangement.choices = [](const DocumentModel&) { return std::vector<int>{}; };
        d.add(arrangement);
        const BoxRef inspected = d.add(date("daykrob1", kPage1, B::field("daykrob1"),
                                            QStringLiteral("ได้ทำการตรวจรับพัสดุไว้ถูกต้องแล้ว เมื่อวันที่")));
        const BoxRef payeeNow =
            d.add(vendorBox("payee_now", QStringLiteral("ตามหลักฐานที่แนบ ซึ่งจะต้องจ่ายเงินให้แก่")));
        // The same amount as cited but a box of its own, because it stands in a later sentence;
        // print slots 25 and 26 read this one.
        const BoxRef toPay = d.add(
            printedOnly(money("pay_amount1", kPage1, B::none(), QStringLiteral("เป็นเงิน")), r::caseAmount()));
        const TextRef closing = d.add(Text{
            kPage1,
            toPay,
            QStringLiteral("บาท  จึงรายงานผลการตรวจรับพัสดุตามระเบียบกระทรวงการคลังว่าด้วยการจัดซื้อจัดจ้างและการบริหาร"
                           "พัสดุภาครัฐ พ.ศ. 2560  เพื่อโปรดทราบและพิจารณาอนุมัติเบิกจ่ายเงิน"),
            {},
            QStringLiteral("closing")});
        // The defaults come from the current row of namepas, unlike the other signers added here,
        // which default to address entries. signerRows is given the same pair for link_officer;
        // keep the two alike, or a link to a document with a blank officer name would fill in
        // someone other than this default.
        const ApprovalSigner officer = addSigner(d, {.id = "sab_officer",
                                                     .page = kPage1,
                                                     .rankSlice = "sab_officer_rank",
                                                     .nameSlice = "sab_officer_name",
                                                     .caption = kSignatureLine + QStringLiteral("เจ้าหน้าที่"),
                                                     .rankDefault = r::currentRow("namepas", "sname"),
                                                     .nameDefault = r::currentRow("namepas", "name")});
        // The two address entries are repeated in headRows as the fallback for a blank name, and
        // should be changed there as well.
        const ApprovalSigner head = addSigner(d, {.id = "sab_head",
                                                  .page = kPage1,
                                                  .rankSlice = "sab_head_rank",
                                                  .nameSlice = "sab_head_name",
                                                  .caption = kSignatureLine + kHeadOfficer,
                                                  .rankDefault = r::address("snhpasdo"),
                                                  .nameDefault = r::address("nhpasdo")});
        const BoxRef officerRank = officer.rank, officerName = officer.name, headRank = head.rank,
                     headName = head.name;

        // --- page 2: the finance officer's opinion and the executive's approval
        d.add(Text{kPage2, {}, QStringLiteral("ความเห็นของเจ้าหน้าที่การเงิน"), {}});
        d.add(Text{kPage2, {}, QStringLiteral("1. ทราบผลการตรวจรับพัสดุ"), {}});
        const BoxRef payee = addPayee(d, kPage2);
        // figures keeps the refs of the breakdown's boxes. breakdownFills turns them into the
        // refresh used by the value dialog and after a save, and the page 2 flags are placed
        // beside them.
        const BreakdownBoxes figures =
            addBreakdown(d, kPage2, false, QStringLiteral("บาท รายละเอียดดังนี้"), true);
        // Shortens the two finance signers, whose defaults are both address entries. It holds d by
        // reference, which is fine while the builder runs; it must not be stored in the
        // definition.
        auto signer = [&d](const char* id, const char* rankSlice, const char* nameSlice,
                           const QString& caption, const char* rankDefault, const char* nameDefault) {
            const ApprovalSigner s = addSigner(d, {.id = id,
                                                   .page = kPage2,
                                                   .rankSlice = rankSlice,
                                                   .nameSlice = nameSlice,
                                                   .caption = caption,
                                                   .rankDefault = r::address(rankDefault),
                                                   .nameDefault = r::address(nameDefault)});
            return std::pair{s.rank, s.name};
        };
        const auto [financeRank, financeName] =
            signer("finance", "sab_finance_rank", "sab_finance_name",
                   kSignatureLine + QStringLiteral("เจ้าหน้าที่การเงิน"), "snhmoney", "nhmoney");
        // Starts from the same address entries as the extra signer below. The button
        // finance_head_deputy puts these values back, and finance_head_finance replaces them with
        // the finance officer's.
        const auto [financeHeadRank, financeHeadName] =
            signer("finance_head", "sab_finance_head_rank", "sab_finance_head_name",
                   kSignatureLine + QStringLiteral("หัวหน้าเจ้าหน้าที่การเงิน"), "sadmin3", "admin3");
        ExtraSigner extra;
        {
            // The position is tested on its own: a stored position stays under a blank name.
            const ApprovalSigner e =
                addSigner(d, {.id = "extra",
                              .page = kPage2,
                              .rankSlice = "sab_extra_rank",
                              .nameSlice = "sab_extra_name",
                              .caption = kSignatureLine,
                              .rankDefault = r::address("sadmin3"),
                              .nameDefault = r::address("admin3"),
                              .position = text("extra_pos", kPage2, B::slice("sab_extra_pos"),
                                               QStringLiteral("ตำแหน่ง"), r::address("admin4")),
                              .label = QStringLiteral("ลงชื่อ")});
            // Gathers the refs in the form addSignerLists expects; the last member is left empty
            // because this signer has no further box here.
            extra = {e.rank, e.name, e.position, {}};
            // The box is found by its place, second from the end right after addSigner. Adding a
            // box between that call and this line, or changing the order in which addSigner adds
            // its boxes, would move the tip to another box.
            d.boxes[d.boxes.size() - 2].tip =
                QStringLiteral("แก้ไขตำแหน่งที่ เมนูกำหนดเจ้าหน้าที่ ตำแหน่ง ชื่อรองฯ/หัวหน้าฝ่ายฯ");
        }
        d.add(Text{kPage2, extra.position, QStringLiteral("- ทราบ"), {}});
        d.add(Text{kPage2, extra.position, QStringLiteral("- อนุมัติ"), {}});
        // The executive's date is the field d_sab2, apart from the memo's own date d_sab1, which
        // addPaymentHead was given on page 1.
        const ApprovalBlock director = approvalBlock(d, {.page = kPage2,
                                                         .slicePrefix = "sab",
                                                         .caption = QStringLiteral("ลงชื่อ"),
                                                         .dateId = "d_sab2",
                                                         .date = B::field("d_sab2")});

        // --- page 3: save and print
        // The signer names are this page's "พิมพ์แบบ": the mode keeps the heading's words.
        Box modeBox = printModeBox(kPage3);
        modeBox.label = kPrintModeHeading;
        const BoxRef mode = d.add(modeBox);
        const BoxRef emblem = d.add(emblemBox(kPage3));
        const BoxRef taxWording = d.add(hiddenChoice(
            "tax_wording", kPage3, {QStringLiteral("หักภาษีเงินได้"), QStringLiteral("หักภาษี ณ ที่จ่าย")}, 1));
        // Option 1 prints the signers' names and option 2 leaves them out; the print path below
        // picks its layout from this box.
        const BoxRef names =
            d.add(optionBox("signer_names", kPage3, QStringLiteral("พิมพ์แบบ"),
                            {QStringLiteral("มีชื่อเจ้าหน้าที่ลงชื่อ"), QStringLiteral("ไม่มีชื่อเจ้าหน้าที่ลงชื่อ")}, 1));

        // --- buttons
        d.add(copyDate(memoDate, kPage1, {contractDate, noteDate, inspected, director.date}));
        // Gives the three page 1 dates a button for the server's date. memoDate is left out here,
        // being the date that copyDate carries to these boxes.
        for (const BoxRef& day : {contractDate, noteDate, inspected}) {
            std::vector<Button> b = dateButtons(day, kPage1, {DateButton::Server});
            // DateButton::Server is the one kind asked for, so front() is that button. Without the
            // condition it would stay on the page beside a hidden date when the contract kind is
            // the agreement.
            if (day == contractDate) b.front().shown = written;
            d.add(b);
        }
        // This picker and the next fill the same two boxes from different lists: the supplies
        // officers here, the whole staff list there.
        d.add(personPicker("officer_pick", kPage1, kinds::officer(), {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"),
                           officerRank, officerName, {}));
        d.add(personPicker("officer_staff", kPage1, kinds::staff(), {}, kStaffTip, officerRank, officerName,
                           {}));
        d.add(personPicker("head_staff", kPage1, kinds::staff(), {}, kStaffTip, headRank, headName, {}));
        // Made once and used twice, by the value dialog's button and by d.afterSave, so both
        // refresh the same breakdown boxes.
        const std::vector<Fill> refreshed = breakdownFills(figures);
        d.add(valueDialogButton(kPage1, cited, refreshed));
        d.add(printAll(kPage1));
        d.add(personPicker("finance_staff", kPage2, kinds::staff(), {}, kStaffTip, financeRank, financeName,
                           {}));
        d.add(personPicker("finance_head_staff", kPage2, kinds::staff(), {}, kStaffTip, financeHeadRank,
                           financeHeadName, {}));
        // Fills rank and name in one press from the finance officer's address entries, not from
        // what the finance officer's boxes currently hold.
        d.add(
            fillButton("finance_head_finance", kPage2, QStringLiteral("ให้ค่าเป็นชื่อเจ้าหน้าที่การเงิน"),
                       {{financeHeadRank, r::address("snhmoney")}, {financeHeadName, r::address("nhmoney")}},
                       financeHeadName));
        d.add(fillButton("finance_head_deputy", kPage2, QStringLiteral("ให้ค่าเป็นชื่อรองผู้อำนวยการฯ"),
                         {{financeHeadRank, r::address("sadmin3")}, {financeHeadName, r::address("admin3")}},
                         financeHeadName));
        // The one picker added here that is given a position box, as the extra signer has a
        // position of its own beside rank and name.
        d.add(personPicker("extra_staff", kPage2, kinds::staff(), {}, kStaffTip, extra.rank, extra.name,
                           extra.position));
        d.add(printButtons(kPage3));
        d.add(viewer());

        // --- link lists
        const QString c25 = QStringLiteral("d_char25"), c30 = QStringLiteral("d_char30"),
                      c60 = QStringLiteral("d_char60"), c70 = QStringLiteral("d_char70"),
                      day = QStringLiteral("d_tday");
        // A link row takes the cells it shows, then the boxes it fills. Here one source serves
        // both, so the number on view is the number copied.
        std::vector<LinkRow> numbers;
        for (const auto& [name, source] :
             {std::pair{kRequestMemo, r::field("nonote")}, std::pair{kOrder, r::sliceOf("buy_number")},
              std::pair{kInspection, r::sliceOf("rub_receipt_number")},
              std::pair{kPaymentMemo, r::sliceOf("jay_number")}})
            numbers.push_back(linkRow(name, {{c25, source}}, {{number, source}}));
        addList(d, "link_number", kPage1, number, numbers);
        // The cell shows the date through r::shownDate, while the fill takes the field itself, as
        // the box needs the date and not its displayed form.
        std::vector<LinkRow> dates;
        for (const auto& [name, field] :
             {std::pair{kReceipt, "daybj"}, std::pair{kRequestMemo, "d_note"}, std::pair{kOrder, "daysb1"},
              std::pair{kInspection, "dayrub1"}, std::pair{kPaymentMemo, "d_jay1"}})
            dates.push_back(
                linkRow(name, {{day, r::shownDate(r::field(field))}}, {{memoDate, r::field(field)}}));
        addList(d, "link_date", kPage1, memoDate, dates);
        // The order matters: link_all takes these rows by index, 0 for the request memo, 1 for the
        // inspection and 2 for the payment memo. A row inserted in between would give link_all the
        // wrong document's addressee.
        std::vector<LinkRow> addressees;
        for (const auto& [name, slice] :
             {std::pair{kRequestMemo, "nob_addressee"}, std::pair{kInspection, "rub_addressee"},
              std::pair{kPaymentMemo, "jay_addressee"}})
            addressees.push_back(
                linkRow(name, {{c70, addresseeOf(slice)}}, {{addressee, addresseeOf(slice)}}));
        addList(d, "link_addressee", kPage1, addressee, addressees);
        addList(d, "link_approved", kPage1, approved,
                {linkRow(kRequestMemo, {{c70, approvedItem()}}, {{approved, approvedItem()}})});
        // Shared by link_contract and by the order's row in link_all, so both fill the contract's
        // number and date alike.
        const std::vector<Fill> orderCopies = {{contractNumber, r::sliceOf("buy_number")},
                                               {contractDate, r::field("daysb1")}};
        addList(d, "link_contract", kPage1, contractNumber,
                {linkRow(kOrder, {{c25, r::sliceOf("buy_number")}, {day, r::shownDate(r::field("daysb1"))}},
                         orderCopies)});
        // Shared in the same way by link_note and the receipt's row in link_all. The delivery
        // note's number and date come from the receipt's book, number and date.
        const std::vector<Fill> receiptCopies = {{noteNumber, receiptNumber()},
                                                 {noteDate, r::field("daybj")}};
        addList(
            d, "link_note", kPage1, noteNumber,
            {linkRow(kReceipt,
                     {{QStringLiteral("d_char50"), receiptNumber()}, {day, r::shownDate(r::field("daybj"))}},
                     receiptCopies)});
        addList(d, "link_inspected", kPage1, inspected,
                {linkRow(kInspection, {{day, r::shownDate(r::field("dayrub1"))}},
                         {{inspected, r::field("dayrub1")}})});
        // Builds one row per document, in the order given, which link_all relies on when it takes
        // rows by index. Each row shows the sources it copies, so a fallback for a blank name is
        // visible before it is picked. The captures are by reference, so the lambda is for use
        // inside the builder.
        auto signerRows = [&](const BoxRef& rk, const BoxRef& nm,
                              std::vector<std::pair<QString, std::pair<const char*, const char*>>> docs,
                              Source rankDefault, Source nameDefault) {
            std::vector<LinkRow> rows;
            for (const auto& [name, slices] : docs) {
                const auto [rankSource, nameSource] =
                    signerOf(slices.first, slices.second, rankDefault, nameDefault);
                rows.push_back(linkRow(name, {{c30, rankSource}, {c60, nameSource}},
                                       {{rk, rankSource}, {nm, nameSource}}));
            }
            return rows;
        };
        // Row 0 is the request memo and row 1 the inspection; link_all takes their copies by these
        // indexes.
        const std::vector<LinkRow> officerRows =
            signerRows(officerRank, officerName,
                       {{kRequestMemo, {"nob_officer_rank", "nob_officer_name"}},
                        {kInspection, {"rub_officer_rank", "rub_officer_name"}}},
                       r::currentRow("namepas", "sname"), r::currentRow("namepas", "name"));
        addList(d, "link_officer", kPage1, officerName, officerRows);
        // Keeps the same row order as officerRows, so that one index means one document in both.
        const std::vector<LinkRow> headRows = signerRows(headRank, headName,
                                                         {{kRequestMemo, {"nob_head_rank", "nob_head_name"}},
                                                          {kInspection, {"rub_head_rank", "rub_head_name"}}},
                                                         r::address("snhpasdo"), r::address("nhpasdo"));
        addList(d, "link_head", kPage1, headName, headRows);
        // Has a single row, the payment memo's, which link_all reads as financeRows[0].
        const std::vector<LinkRow> financeRows =
            signerRows(financeRank, financeName,
                       {{QStringLiteral("ขออนุมัติจ่ายเงิน"), {"jay_finance_rank", "jay_finance_name"}}},
                       r::address("snhmoney"), r::address("nhmoney"));
        addList(d, "link_finance", kPage2, financeName, financeRows);
        // Adds the lists for the extra signer and the executive, and returns their fills for the
        // request memo and the inspection. link_all below needs them, as its rows join the fills
        // of the separate lists: picking a document there fills several boxes at once. It must
        // therefore come after the lists it draws on.
        const SignerCopies signers = addSignerLists(d, kPage2, extra, director);

        // The approval memo's row gives the memo its number and date, as the other documents' rows do.
        addList(
            d, "link_all", kPage1, {},
            {linkRow(kReceipt, {}, joined({{{memoDate, r::field("daybj")}}, receiptCopies})),
             linkRow(kRequestMemo, {},
                     joined({{{number, r::field("nonote")}, {memoDate, r::field("d_note")}},
                             addressees[0].copies,
                             {{approved, approvedItem()}},
                             officerRows[0].copies,
                             headRows[0].copies,
                             signers.request})),
             linkRow(QStringLiteral("รายงานผลการพิจารณาอนุมัติ"), {},
                     {{number, r::sliceOf("anu_number")}, {memoDate, r::field("d_anu")}}),
             linkRow(
                 kOrder, {},
                 joined({{{number, r::sliceOf("buy_number")}, {memoDate, r::field("daysb1")}}, orderCopies})),
             linkRow(kInspection, {},
                     joined({{{number, r::sliceOf("rub_receipt_number")}, {memoDate, r::field("dayrub1")}},
                             addressees[1].copies,
                             {{inspected, r::field("dayrub1")}},
                             officerRows[1].copies,
                             headRows[1].copies,
                             signers.inspection})),
             linkRow(QStringLiteral("ขออนุมัติจ่ายเงิน"), {},
                     joined({{{number, r::sliceOf("jay_number")}, {memoDate, r::field("d_jay1")}},
                             addressees[2].copies,
                             financeRows[0].copies}))});

        // --- element flags: 1-20 on page 1 (10 and 11 the order's number and date), 21-34 on page 2
        // (34 the executive's date)
        for (const Anchor& beside : std::vector<Anchor>{office, number, memoDate, subject, addressee,
                                                        approved, vendorFrom, cited, contractWords})
            d.flag(kPage1, beside);
        // Flags are numbered in the order they are added. The nine anchors above take 1 to 9, so
        // these two become 10 and 11 and the next nine run to 20. They are added apart from the
        // loops because they carry the written condition. Moving or inserting an anchor shifts the
        // numbers after it.
        d.flag(kPage1, contractNumber, written);
        d.flag(kPage1, contractDate, written);
        for (const Anchor& beside : std::vector<Anchor>{vendorNow, noteNumber, noteDate, inspected, payeeNow,
                                                        toPay, closing, officerName, headName})
            d.flag(kPage1, beside);
        // Fourteen anchors, which continue from 20 and end at 34.
        for (const Anchor& beside :
             std::vector<Anchor>{payee, figures.amount, figures.goods, figures.vat, figures.requested,
                                 figures.deductions, figures.tax, figures.penalty, figures.net, financeName,
                                 financeHeadName, extra.name, director.director.name, director.date})
            d.flag(kPage2, beside);

        // --- the save, in the memo's order
        for (const BoxRef& b : {addressee,
                                extra.position,
                                number,
                                contractNumber,
                                memoDate,
                                approved,
                                contractDate,
                                noteNumber,
                                noteDate,
                                inspected,
                                officerRank,
                                officerName,
                                headRank,
                                headName,
                                payee,
                                director.director.name,
                                director.director.pos1,
                                director.director.pos2,
                                director.date,
                                financeRank,
                                financeHeadRank,
                                extra.rank,
                                director.director.rank,
                                financeName,
                                financeHeadName,
                                extra.name})
            d.save.push_back(SaveItem::box(b));
        // The contract kind needs a rule of its own: two option boxes stand for one field, and
        // neither is in the list above. Naming both there would write casebj twice, once from the
        // hidden box.
        d.save.push_back(
            SaveItem::named(QStringLiteral("contract kind"),
                            [buyContract, hireContract](const Context& c) {
                                RuleWrites w;
                                const int shown = c.form.optionOf(c.form.hire() ? hireContract : buyContract);
                                // The range test guards the table lookup. Option 2, the order, is
                                // stored as 1; a value outside 1 to 3 is treated as option 1 and
                                // stored as 3, so entry 0 of the table is not reached.
                                w.fields = {{QStringLiteral("casebj"),
                                             Decimal(kStoredOf[shown >= 1 && shown <= 3 ? shown : 1])}};
                                return w;
                            },
                            {}, {QStringLiteral("casebj")}));
        // The breakdown boxes are refilled once the save is done, with the same fills as after the
        // value dialog.
        d.afterSave = refreshed;

        // These four print choices are kept under p_sab as settings and are not among the boxes
        // saved with the case.
        d.settings = {QStringLiteral("p_sab"), {mode, emblem, taxWording, names}};

        PrintPath p;
        p.id = QStringLiteral("memo");
        // Names both layouts that the function below can return; a layout added there belongs here
        // too.
        p.layouts = {QStringLiteral("re2sab2"), QStringLiteral("re2sab1")};
        p.layout = [names](const DocumentModel& m) {
            // A value other than 1, not just 2, gives the layout without names.
            return m.optionOf(names) == 1 ? QStringLiteral("re2sab2") : QStringLiteral("re2sab1");
        };
        // The number in each slot says which value it is, not its place in the list: slot 8 stands
        // after 11. The office and the three vendor texts go through trimmedBox because text boxes
        // with a width are padded with blanks. The emblem is taken in the UnderLock phase, the
        // others here before it.
        p.values = {{5, Ph::Before, r::printMode(mode)},        {6, Ph::Before, r::flags()},
                    {7, Ph::Before, r::trimmedBox(office)},     {9, Ph::Before, r::trimmedBox(vendorFrom)},
                    {10, Ph::Before, r::trimmedBox(vendorNow)}, {11, Ph::Before, r::trimmedBox(payeeNow)},
                    {8, Ph::UnderLock, r::emblem(emblem)}};
        // The breakdown's slots join the same list, in which 5 to 11 and 23 to 26 are taken by
        // this memo.
        for (const PrintSlot& s : breakdownSlots())
            p.values.push_back(s);
        // Figure and words in pairs: 23 and 24 from the amount cited with the contract, 25 and 26
        // from the amount to pay.
        for (const PrintSlot& s : std::vector<PrintSlot>{{23, Ph::UnderLock, amountText(cited)},
                                                         {24, Ph::UnderLock, amountWords(cited)},
                                                         {25, Ph::UnderLock, amountText(toPay)},
                                                         {26, Ph::UnderLock, amountWords(toPay)}})
            p.values.push_back(s);
        d.prints = {p};
        // Works on the whole definition, so it stays after the last signer and the print path have
        // been added.
        bracketNames(d);
        return d;
    }();
    return def;
}

} // namespace mrv::documents::approvals
