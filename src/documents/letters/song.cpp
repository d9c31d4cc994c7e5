// The cover letter that sends the evidence of a purchase or a hire and asks the disbursement of its
// budget: the letter head, the evidence enclosed, the money table with what remains before and after
// this request, and the signer.
#include "core/thaitext.h"
#include "db/codec.h"
#include "documents/letters/letters.h"
#include "documents/model.h"
#include "documents/rules.h"

namespace mrv::documents::letters {

namespace {

using namespace parts;
using namespace citations;
using B = Binding;
using Ph = PrintSlot::Phase;

// Positions in d.pages. This letter takes two pages, so the save and print page is index 2.
constexpr int kPage1 = 0, kPage2 = 1, kPage3 = 2;

QString kindWord(bool hire) {
    return hire ? QStringLiteral("ค่าจ้าง") : QStringLiteral("ค่าซื้อ");
}
Source byKind(const QString& before) {
    // The word is picked when the source runs, so one definition serves both kinds: with
    // "งบประมาณ" in front, a purchase gives "งบประมาณค่าซื้อ" and a hire "งบประมาณค่าจ้าง".
    return [before](const Context& c) { return db::Value(before + kindWord(c.form.hire())); };
}
QString trimmed(const Context& c, const char* slice) {
    return c.slice(slice).toText().trimmed();
}
QDate storedDate(const Context& c, const char* slice) {
    // Guards toDate(): a value of another kind gives a null QDate, which the print slots hand on
    // to the Thai date functions.
    const db::Value v = c.slice(slice);
    return v.isDate() ? v.toDate() : QDate();
}
// The default reference line: a form line whose gaps the user fills in.
QString referenceLine() {
    // The gaps are runs of plain spaces of fixed length (39, 7, 12, 9 and 22), so the fixed words
    // keep their places until the user types between them. This is just the starting text of the
    // box; the edited line is kept in song_reference.
    return QStringLiteral("หนังสือสำนักงานเขตพื้นที่การศึกษาประถมศึกษา") + QString(39, u' ') + QStringLiteral("เขต") +
           QString(7, u' ') + QStringLiteral("ที่ ศธ") + QString(12, u' ') + u'/' + QString(9, u' ') +
           QStringLiteral("ลงวันที่") + QString(22, u' ');
}
Source joined(const char* a, const char* b) {
    // Both parts are trimmed before a single space goes between them, so padded fields leave no
    // wide gap. The two names are kept as pointers and therefore have to be string literals.
    return [a, b](const Context& c) {
        return db::Value(c.kaddress(a).toText().trimmed() + u' ' + c.kaddress(b).toText().trimmed());
    };
}

DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f2song1");
    d.title = QStringLiteral("หนังสือนำส่ง ขอเบิกเงินงบประมาณค่าซื้อ");
    d.hireTitle = QStringLiteral("หนังสือนำส่ง ขอเบิกเงินงบประมาณค่าจ้าง");
    d.unsavedPageTitle = QStringLiteral("พิมพ์หนังสือนำส่ง ขอเบิกเงินงบประมาณค่าซื้อ-จ้าง");
    d.pages = {{QStringLiteral("หน้า 1 F2")},
               {QStringLiteral("หน้า 1 ต่อ F3")},
               {QStringLiteral("บันทึก / พิมพ์ F4"), &kinds::savePrintPage()}};

    // --- page 1: the head and body of the letter
    d.add(Text{kPage1, {}, d.title, d.hireTitle});
    d.add(caseIdBox(kPage1));
    // Takes the page as an argument, since such boxes stand on both pages of the letter. They have
    // no binding, so the school's name, address and telephone are read from their sources and not
    // stored with the letter.
    auto printed = [&d](const char* id, int page, const QString& label, Source from, int width,
                        const QString& tip = {}) {
        Box b = printedOnly(text(id, page, B::none(), label), std::move(from));
        b.width = width;
        b.tip = tip;
        return d.add(b);
    };
    // One source feeds three boxes, in the head, the body and the foot of the letter, so they
    // start from the same name.
    const Source school = [](const Context& c) { return db::Value(c.school()); };
    const QString addressTip = QStringLiteral("Link จากกำหนด สังกัด/ที่อยู่");
    const BoxRef sender = printed("sender", kPage1, {}, school, 70);
    const BoxRef address1 = printed("address1", kPage1, {}, joined("add", "tambol"), 70, addressTip);
    const BoxRef address2 = printed("address2", kPage1, {}, joined("amper", "jungwat"), 70, addressTip);
    const BoxRef number = d.add(text("number", kPage1, B::slice("song_number"), QStringLiteral("ที่"),
                                     rules::text(QStringLiteral("ศธ") + QString(22, u' '))));
    Box dateBox = date("letter_date", kPage1, B::slice("song_date"), QStringLiteral("วันที่"));
    dateBox.source = rules::serverDate();
    const BoxRef letterDate = d.add(dateBox);
    const BoxRef subject = d.add(text("subject", kPage1, B::slice("song_subject"), QStringLiteral("เรื่อง"),
                                      byKind(QStringLiteral("ขอเบิกเงินงบประมาณ"))));
    const BoxRef addressee =
        d.add(text("addressee", kPage1, B::slice("song_addressee"), QStringLiteral("เรียน"),
                   rules::text(QStringLiteral("ผู้อำนวยการสำนักงานเขตพื้นที่การศึกษาประถมศึกษา"))));
    const BoxRef reference = d.add(text("reference", kPage1, B::slice("song_reference"),
                                        QStringLiteral("อ้างถึง"), rules::text(referenceLine())));
    // The "1" is set to the right in ten characters, the same shape the item counts get: nine
    // spaces and the digit. The print slot trims it before putting it into a sentence.
    const BoxRef sets = d.add(text("sets", kPage1, B::slice("song_sets"),
                                   QStringLiteral("สิ่งที่ส่งมาด้วย  เอกสารหลักฐานขอเบิกเงิน  จำนวน"),
                                   rules::text(QStringLiteral("1").rightJustified(10))));
    d.add(Text{kPage1, sets, QStringLiteral("ชุด"), {}});
    const BoxRef bodySchool = printed("body_school", kPage1, QStringLiteral("ตามหนังสือที่อ้างถึง"), school, 70);
    const BoxRef budgetText = d.add(text("budget_text", kPage1, B::slice("song_budget_text"),
                                         QStringLiteral("ได้รับ"), byKind(QStringLiteral("งบประมาณ"))));
    // Starts at 1, not at the number of items in the case; picking the request memo in link_items
    // or link_all replaces it with the padded order().
    const BoxRef items =
        d.add(text("item_count", kPage1, B::slice("song_item_count"), QStringLiteral("จำนวน"),
                   rules::text(QStringLiteral("1").rightJustified(10))));
    d.add(Text{kPage1, items, QStringLiteral("รายการ"), {}});
    const BoxRef evidence =
        d.add(money("evidence", kPage1, B::slice("song_evidence_amount"), QStringLiteral("เป็นจำนวนเงิน")));
    d.add(Text{kPage1, evidence, QStringLiteral("บาท  และขอเบิกเงินรายละเอียดดังนี้"), {}});

    // --- page 2: the money table and the signer: each amount on a line of its own after its caption
    // and a dotted line, followed by "บาท"
    const auto line = [](const char* id, Binding bind, const QString& caption) {
        // The twenty dots are part of the caption itself, and rowStart opens a new line for the
        // amount, so the five lines of the money table look alike.
        Box b = money(id, kPage2, bind, caption + QString(20, u'.'));
        b.rowStart = true;
        return b;
    };
    const BoxRef allotted =
        d.add(line("allotted", B::slice("song_allotted"), QStringLiteral("ยอดเงินที่ได้รับอนุมัติ/จัดสรร")));
    const BoxRef disbursed = d.add(line("disbursed", B::slice("song_disbursed"), QStringLiteral("เบิกไปแล้ว")));
    // What remains is worked out from the boxes, never stored; it may fall below zero and prints so.
    const Source remainingOf = [allotted, disbursed](const Context& c) {
        // With 10,000.00 allotted and 2,500.00 disbursed this gives 7,500.00. It reads the form,
        // so figures typed but not yet saved already count.
        return db::Value((c.form.numberOf(allotted) - c.form.numberOf(disbursed)).round(2));
    };
    Box remainingBox = printedOnly(line("remaining", B::none(), QStringLiteral("คงเหลือ")), remainingOf);
    remainingBox.readOnly = true;
    const BoxRef remaining = d.add(remainingBox);
    const BoxRef asked = d.add(line("asked", B::slice("song_asked"), QStringLiteral("ขอเบิกครั้งนี้")));
    const Source nextOf = [remaining, asked](const Context& c) {
        // Starts from the remaining box and not from allotted and disbursed, so remaining has to
        // be up to date first. Asking for 8,000.00 when 7,500.00 remains gives -500.00; nothing
        // stops it at zero.
        return db::Value((c.form.numberOf(remaining) - c.form.numberOf(asked)).round(2));
    };
    Box nextBox = printedOnly(line("next", B::none(), QStringLiteral("คงเหลือเบิกครั้งต่อไป")), nextOf);
    nextBox.readOnly = true;
    const BoxRef next = d.add(nextBox);
    Table amounts{.page = kPage2, .columns = {{}}, .rows = {}};
    // The order is that of the sum: allotted, less disbursed, remaining, less asked, next. One
    // pass puts the unit after the box and makes the box a row of the one-column table.
    for (const BoxRef& amount : {allotted, disbursed, remaining, asked, next}) {
        d.add(Text{kPage2, amount, QStringLiteral("บาท"), {}});
        amounts.rows.push_back({amount});
    }
    d.tables.push_back(amounts);
    d.add(Text{kPage2, next, QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณาดำเนินการ"), {}});
    d.add(Text{kPage2, next, QStringLiteral("ขอแสดงความนับถือ"), {}});
    const DirectorBlock signer = executiveSigner(d, kPage2, QStringLiteral("song_signer"), {});
    Box signDateBox = date("sign_date", kPage2, B::slice("song_sign_date"), {});
    signDateBox.source = rules::serverDate();
    const BoxRef signDate = d.add(signDateBox);
    d.signers.push_back(directorSignature(QStringLiteral("signer"), kPage2, signer, signDate));
    // back() is the signature pushed by the statement before, so nothing may be pushed in between.
    d.signers.back().bracket = Signer::Bracket::Name;
    const BoxRef footSchool = printed("foot_school", kPage2, {}, school, 70);
    const BoxRef phone =
        printed("phone", kPage2, QStringLiteral("โทร."), rules::kaddress("telschool"), 70, addressTip);
    d.add(printChoicesHeading(kPage3));
    const BoxRef mode = d.add(printModeBox(kPage3));
    const BoxRef emblem = d.add(emblemBox(kPage3));

    // --- buttons
    d.add(dateButtons(letterDate, kPage1,
                      {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd},
                      kServerTip + u' '));
    d.add(copyDate(letterDate, kPage1, {signDate}));
    d.add(valueDialogButton(kPage1, evidence, {{evidence, rules::caseAmount()}}));
    d.add(printAll(kPage1));
    d.add(directorButtons(kPage2, signer));
    d.add(dateButtons(signDate, kPage2, {DateButton::Server}));
    d.add(printButtons(kPage3));
    d.add(viewer());

    // --- link lists
    const Fill nextAgain{next, nextOf};
    // Builds the rows that offer an amount, for whichever boxes the caller names, so link_evidence
    // and link_asked show the same figures: the case amount, sum2 and anu3.
    const auto amountRows = [](std::vector<BoxRef> boxes) {
        return std::vector<LinkRow>{valueRow(kReceipt, "d_num14_2", rules::caseAmount(), boxes),
                                    valueRow(kRequestMemo, "d_num14_2", rules::field("sum2"), boxes),
                                    valueRow(kApprovalReport, "d_num14_2", rules::field("anu3"), boxes)};
    };
    const Source itemCount = [](const Context& c) {
        return db::Value(QString::number(c.row.order()).rightJustified(10));
    };
    d.links.push_back({QStringLiteral("link_date"), kPage1, letterDate, dateRows(letterDate)});
    d.links.push_back({QStringLiteral("link_addressee"), kPage1, addressee, addresseeRows(addressee)});
    d.links.push_back({QStringLiteral("link_number"),
                       kPage1,
                       number,
                       {valueRow(kRequestMemo, "d_char25", rules::field("nonote"), {number}),
                        valueRow(kApprovalReport, "d_char25", rules::sliceOf("anu_number"), {number})}});
    d.links.push_back({QStringLiteral("link_evidence"), kPage1, evidence, amountRows({evidence})});
    // The list shows the bare order field while the copy writes the padded text, so the box keeps
    // the shape of its default: 12 arrives as eight spaces and "12".
    d.links.push_back({QStringLiteral("link_items"),
                       kPage1,
                       items,
                       {{.name = kRequestMemo,
                         .columns = {{QStringLiteral("d_num5"), rules::field("order")}},
                         .copies = {{items, itemCount}}}}});
    // Unlike link_evidence, a pick here also writes the evidence amount on page 1, so the two
    // become equal. The loop then adds the refill of next, which depends on asked.
    std::vector<LinkRow> askedRows = amountRows({evidence, asked});
    for (LinkRow& r : askedRows)
        r.copies.push_back(nextAgain);
    d.links.push_back({QStringLiteral("link_asked"), kPage2, asked, askedRows});
    const SignerBoxes signerBoxes{signer.rank, signer.name, signer.pos1, signer.pos2, signDate};
    const Cited byRequest = requestDirector();
    const Cited byApproval = approvalDirector(DateFallback::ApprovalDate);
    d.links.push_back({QStringLiteral("link_signer"),
                       kPage2,
                       signer.name,
                       {signerRow(kRequestMemo, signerBoxes, byRequest),
                        signerRow(kApprovalReport, signerBoxes, byApproval)}});
    // The three sets of fills leave allotted and disbursed alone, so remaining needs no refill.
    // The figure in next does, and it stands after asked because nextOf reads that box.
    std::vector<Fill> fromReceipt = {{letterDate, rules::field("daybj")},
                                     {evidence, rules::caseAmount()},
                                     {asked, rules::caseAmount()},
                                     nextAgain};
    std::vector<Fill> fromRequest = {{number, rules::field("nonote")},
                                     {letterDate, rules::field("d_note")},
                                     {addressee, rules::sliceOf("nob_addressee")},
                                     {items, itemCount},
                                     {evidence, rules::field("sum2")},
                                     {asked, rules::field("sum2")},
                                     nextAgain};
    std::vector<Fill> fromApproval = {
        {number, rules::sliceOf("anu_number")}, {letterDate, rules::field("d_anu")},
        {addressee, approvalAddressee()},       {evidence, rules::field("anu3")},
        {asked, rules::field("anu3")},          nextAgain};
    // The signer's fills may follow nextAgain, since no amount is worked out from them. They have
    // to be in before link_all takes its copies of the vectors.
    for (const Fill& f : fills(signerBoxes, byRequest))
        fromRequest.push_back(f);
    for (const Fill& f : fills(signerBoxes, byApproval))
        fromApproval.push_back(f);
    d.links.push_back({QStringLiteral("link_all"),
                       kPage1,
                       {},
                       {{.name = kReceipt, .columns = {}, .copies = fromReceipt},
                        {.name = kRequestMemo, .columns = {}, .copies = fromRequest},
                        {.name = kApprovalReport, .columns = {}, .copies = fromApproval}}});
    // remaining is listed before next, because nextOf reads it. If disbursed goes from 2,500.00 to
    // 4,000.00 with 10,000.00 allotted and 8,000.00 asked, remaining becomes 6,000.00 and next
    // -2,000.00; run the other way round, next would still use the old 7,500.00. A change to asked
    // recomputes remaining to the same value.
    for (const BoxRef& b : {allotted, disbursed, asked})
        d.leaves.push_back({b, {{remaining, remainingOf}, nextAgain}});

    // --- element flags: A11 is never shown; A19 stands with the signature date
    const When never = [](const DocumentModel&) { return false; };
    // The numbers run on across the pages: budgetText is the eleventh entry, evidence the twelfth,
    // and the page 2 loop goes on with allotted as 13 and signDate as 19. budgetText therefore
    // keeps its place with a condition that is false; taking it out would shift the flags after it
    // by one.
    const std::pair<Anchor, When> pageOne[] = {{sender, {}},     {address1, {}},      {address2, {}},
                                               {number, {}},     {letterDate, {}},    {subject, {}},
                                               {addressee, {}},  {reference, {}},     {sets, {}},
                                               {bodySchool, {}}, {budgetText, never}, {evidence, {}}};
    for (const auto& [a, shown] : pageOne)
        d.flag(kPage1, a, shown);
    for (const Anchor& a : std::vector<Anchor>{allotted, disbursed, remaining, asked, next, signer.name,
                                               signDate, footSchool, phone})
        d.flag(kPage2, a);

    // remaining and next stay out: they have no binding and follow from the three stored amounts,
    // so a saved copy could fall out of step with them.
    for (const BoxRef& b :
         {subject, addressee, evidence, signDate, sets, budgetText, items, allotted, disbursed, asked, number,
          letterDate, reference, signer.pos2, signer.name, signer.pos1, signer.rank})
        d.save.push_back(SaveItem::box(b));
    d.settings = {QStringLiteral("p_song"), {mode, emblem}};

    // Reads the boxes and not the slices, because two of the five figures, remaining and next,
    // have no slice to read.
    const auto figure = [](const BoxRef& box) {
        return Source([box](const Context& c) { return db::Value(formnum(c.form.numberOf(box))); });
    };
    PrintPath p;
    p.id = QStringLiteral("letter");
    p.layouts = {QStringLiteral("re2song1")};
    p.lock = false;
    p.values = {
        {5, Ph::Before, rules::printMode(mode)},
        {6, Ph::Before, rules::flags()},
        {11, Ph::Before, rules::emblem(emblem)},
        {7, Ph::Before,
         [](const Context& c) {
             // The day, month and year are fetched one by one because fixed words stand between
             // them; the signature date in slot 24 goes out in one piece through datetoc().
             const QDate day = storedDate(c, "song_date");
             return db::Value(QStringLiteral("วันที่  ") + daytoc(day) + QStringLiteral("  ") + monthtoc(day) +
                              QStringLiteral("  พ.ศ.  ") + yeartoc(day));
         }},
        {8, Ph::Before,
         [](const Context& c) {
             // Fixed words stand on both sides, so the count is trimmed first; its default of nine
             // spaces and "1" would otherwise leave a hole in the line.
             return db::Value(QStringLiteral("เอกสารหลักฐานขอเบิกเงิน   จำนวน  ") + trimmed(c, "song_sets") +
                              QStringLiteral("  ชุด"));
         }},
        {9, Ph::Before,
         [](const Context& c) {
             // Two stored texts share this slot: "งบประมาณค่าซื้อ" with a count of 3 prints as
             // "งบประมาณค่าซื้อ  จำนวน  3  รายการ".
             return db::Value(trimmed(c, "song_budget_text") + QStringLiteral("  จำนวน  ") +
                              trimmed(c, "song_item_count") + QStringLiteral("  รายการ"));
         }},
        {18, Ph::Before,
         [](const Context& c) {
             // Comes from the slice, unlike the table figures in slots 19 to 23. A value that is
             // not a number is replaced by a default Decimal, so formnum() has something to
             // format.
             const db::Value v = c.slice("song_evidence_amount");
             return db::Value(QStringLiteral("เป็นจำนวนเงิน  ") +
                              formnum(v.isNumber() ? v.toNumber() : Decimal()) +
                              QStringLiteral("  บาท  และขอเบิกเงินรายละเอียดดังนี้"));
         }},
        {19, Ph::Before, figure(allotted)},
        {20, Ph::Before, figure(disbursed)},
        {21, Ph::Before, figure(remaining)},
        {22, Ph::Before, figure(asked)},
        {23, Ph::Before, figure(next)},
        {24, Ph::Before,
         [](const Context& c) {
             const QDate day = storedDate(c, "song_sign_date");
             return db::Value(datetoc(day));
         }},
        {25, Ph::Before, rules::trimmedBox(sender)},
        {26, Ph::Before, rules::trimmedBox(address1)},
        {27, Ph::Before, rules::trimmedBox(address2)},
        {28, Ph::Before, rules::trimmedBox(bodySchool)},
        {29, Ph::Before, rules::trimmedBox(footSchool)},
        {31, Ph::Before, rules::trimmedBox(phone)},
    };
    d.prints = {p};
    return d;
}

} // namespace

const DocumentDef& f2song1() {
    // Created on first use and constant afterwards. Sources such as remainingOf hold box
    // references and not amounts, which is what lets one object serve case after case.
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::letters
