// The consideration-result and approval-to-order memo, model 3: what was considered, who offered
// and at what price (page 1); who considered the offers, the report's two signers and the approval
// chain, the extra signer who agrees and the director who approves (page 2); its print.
#include "core/printchoices.h"
#include "core/session.h"
#include "core/slots.h"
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

// Zero-based page indices that must follow the order of d.pages in build(): 0 and 1 are the memo's
// two input pages, 2 is the page that takes its kind from kinds::savePrintPage().
constexpr int kPage1 = 0, kPage2 = 1, kPage3 = 2;
// The loop in build() makes this many item and bidder boxes, but the link fills further down name
// indices 0 to 3 by hand. A smaller number would make them read past the vectors; a larger one
// needs further slices (anu3_items5, anu3_bidders5) and leaves the added lines untouched by the
// links.
constexpr int kTableLines = 4;

// `n` characters of a text from `from` (counted from 1).
Source part(Source text, int from, int n) {
    // mid() counts from 0, hence from - 1: part(text, 51, 50) takes indices 50 to 99. A text that
    // ends before `from` gives an empty string, and so does a value that is not text. The inner
    // source is moved into the lambda because the returned Source runs after this call has ended.
    return [text = std::move(text), from, n](const Context& c) {
        const db::Value v = text(c);
        return db::Value(v.isText() ? v.toText().mid(from - 1, n) : QString());
    };
}

// The amount in words as the memo shows it: "(" + the Thai words + ")".
Source wordsOf(const BoxRef& total) {
    // The total is read from the form's box each time the source runs, not from the row. In the
    // fill lists of build() the total stands before the words; keep that order when adding a list.
    return
        [total](const Context& c) { return db::Value(u'(' + tmon(c.form.numberOf(total)).trimmed() + u')'); };
}

// "โดย" + the case's method as the hub words it + "  ดังนี้".
db::Value methodLine(const Context&) {
    // The session is read when the box is evaluated, not when the definition is built, so one
    // shared definition serves case after case. A slot that holds no text leaves just the fixed
    // words around an empty middle.
    const db::Value& method = session().dta(slot::kMethodText);
    return db::Value(QStringLiteral("โดย") + (method.isText() ? method.toText().trimmed() : QString()) +
                     QStringLiteral("  ดังนี้"));
}

// Refs to the boxes added to the definition, handed back so that build() can name them in its
// flags, save list, date copy and memo-wide link.
struct ExtraSigner {
    BoxRef rank, name, position, date;
    std::vector<Fill> fromRequest; // the request memo's extra signer
};

// The extra signer who agrees: the deputy or head of the supplies unit of the year while the name
// is blank, the date the server's while it is blank; the staff picker (the position's first 60
// characters), the server-date button and the request memo's extra signer as its link.
ExtraSigner addExtraSigner(DocumentDef& d, int page) {
    ExtraSigner s;
    s.rank = d.add(rank("extra_rank", page, B::slice("anu3_extra_rank"), rules::address("sadmin3")));
    s.name = d.add(text("extra_name", page, B::slice("anu3_extra_name"), {}, rules::address("admin3")));
    // The rank box was added before the name's ref existed, so its blankOf is set afterwards.
    // Index size() - 2 is the rank box only while the name box is the one added right after it; a
    // box added between the two would receive the rule instead.
    d.boxes[d.boxes.size() - 2].blankOf = s.name;
    Box position = text("extra_pos", page, B::slice("anu3_extra_pos"), {}, rules::address("admin4"));
    position.blankOf = s.name;
    s.position = d.add(position);
    // The parts:: prefix is needed: inside its own initialiser the plain name `date` already means
    // the variable being declared, not the function.
    Box date = parts::date("extra_date", page, B::slice("anu3_extra_date"), QStringLiteral("วันที่"));
    date.source = rules::serverDate();
    s.date = d.add(date);
    d.signers.push_back({.id = QStringLiteral("extra"),
                         .page = page,
                         .caption = kSignatureLine,
                         .rank = s.rank,
                         .name = s.name,
                         .position = s.position,
                         .date = s.date});
    d.add(personPicker("extra_staff", page, kinds::staff(), {}, kStaffTip, s.rank, s.name, s.position));
    d.add(dateButtons(s.date, page, {DateButton::Server}));
    // The order is rank, name, position, date. The link's columns below pick these entries by
    // index, so reordering the list would put values under the wrong columns.
    s.fromRequest = {{s.rank, rules::sliceOf("nob_extra_rank")},
                     {s.name, rules::field("work1")},
                     {s.position, rules::sliceOf("nob_extra_pos")},
                     {s.date, rules::field("dayrubj1")}};
    // The columns show and the copies write the same four sources. Only the date differs: it is
    // shown through shownDate(), while the copy takes the field itself.
    d.links.push_back(
        {QStringLiteral("link_extra"),
         page,
         s.name,
         {LinkRow{.name = kRequestMemo,
                  .columns = {{QStringLiteral("d_char30"), s.fromRequest[0].value},
                              {QStringLiteral("d_char60"), s.fromRequest[1].value},
                              {QStringLiteral("d_char70"), s.fromRequest[2].value},
                              {QStringLiteral("d_tday"), rules::shownDate(s.fromRequest[3].value)}},
                  .copies = s.fromRequest}}});
    return s;
}

// Boxes come first, page by page, because the buttons, links, flags, save list and print slots
// that follow are made from the refs d.add() returns.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f2anu3");
    d.title = QStringLiteral("รายงานผลการพิจารณาและขออนุมัติสั่งซื้อแบบ 3");
    d.hireTitle = QStringLiteral("รายงานผลการพิจารณาและขออนุมัติสั่งจ้างแบบ 3");
    d.pages = {{QStringLiteral("หน้า 1 F2")},
               {QStringLiteral("หน้า 1 ต่อ F3")},
               {QStringLiteral("บันทึก / พิมพ์ F4"), &kinds::savePrintPage()}};

    // --- page 1: the memo's head and the considered-price table
    d.add(Text{kPage1, {}, kMemoHeading, {}});
    d.add(caseIdBox(kPage1));
    const BoxRef office = d.add(officeLine(kPage1));
    const BoxRef number = d.add(text("anu_number", kPage1, B::slice("anu_number"), QStringLiteral("ที่")));
    const BoxRef memoDate = d.add(date("d_anu", kPage1, B::field("d_anu"), QStringLiteral("วันที่")));
    // The first wording is for a purchase, the second for a hire. A text whose ref is used later,
    // like this one in the flag list, also gets an id as its last value; the plain texts go
    // without.
    const TextRef subject =
        d.add(Text{kPage1, memoDate, QStringLiteral("เรื่อง  รายงานผลการพิจารณาและอนุมัติสั่งซื้อ"),
                   QStringLiteral("เรื่อง  รายงานผลการพิจารณาและอนุมัติสั่งจ้าง"), QStringLiteral("subject")});
    // leftJustified(70) pads the title with spaces up to 70 characters and does not cut a longer
    // one, so the default text carries trailing blanks.
    const BoxRef addressee = d.add(text("addressee", kPage1, B::slice("anu_addressee"),
                                        QStringLiteral("เรียน"), rules::text(kHeadOfficer.leftJustified(70))));
    const TextRef lead =
        d.add(Text{kPage1, addressee, QStringLiteral("ขอรายงานผลการพิจารณาและอนุมัติสั่งซื้อ"),
                   QStringLiteral("ขอรายงานผลการพิจารณาและอนุมัติสั่งจ้าง"), QStringLiteral("lead")});
    // This box has no binding and is not in the save list. Its text comes from methodLine() and
    // reaches the print through slot 26, which reads the box.
    Box methodBox = printedOnly(text("method", kPage1, B::none(), {}), methodLine);
    methodBox.width = 80;
    methodBox.readOnly = true;
    const BoxRef method = d.add(methodBox);
    // The table's lines, each item beside its bidder, under their heads.
    std::vector<BoxRef> items, bidders;
    for (int k = 1; k <= kTableLines; ++k) {
        // The names count from 1 while the vectors count from 0: anu3_items1 is items[0] and
        // anu3_items4 is items[3]. The byte arrays are named variables so that the pointers from
        // constData() stay valid through the calls below.
        const QByteArray item = QStringLiteral("anu3_items%1").arg(k).toLatin1();
        const QByteArray bidder = QStringLiteral("anu3_bidders%1").arg(k).toLatin1();
        Box itemBox = text(item.constData(), kPage1, B::slice(QString::fromLatin1(item)), {});
        itemBox.rowStart = true; // a line of the table: the item, then its bidder
        items.push_back(d.add(itemBox));
        bidders.push_back(d.add(text(bidder.constData(), kPage1, B::slice(QString::fromLatin1(bidder)), {})));
    }
    // The table holds only refs, so it can be put together only after the boxes of its lines have
    // been added. Row k pairs items[k] with bidders[k].
    Table considered{
        .page = kPage1,
        .columns = {{QStringLiteral("รายการพิจารณา"), {}}, {QStringLiteral("รายชื่อผู้ยื่นข้อเสนอ"), {}}},
        .rows = {},
        .id = QStringLiteral("headings")};
    for (size_t k = 0; k < items.size(); ++k)
        considered.rows.push_back({items[k], bidders[k]});
    const TextRef headings = d.add(considered);
    // One id serves as both the box's id and its slice name. The lambda holds d by reference and
    // returns the ref of the added box, and only the first amount starts a new row.
    auto amount = [&d](const char* id, const QString& label, const QString& hireLabel, bool first = false) {
        Box b = money(id, kPage1, B::slice(id), label);
        // This replaces the kind that money() gave the box. The box keeps a pointer, so
        // amount17Kind() has to return an object that lives as long as the definition.
        b.kind = &amount17Kind();
        b.hireLabel = hireLabel;
        b.rowStart = first;
        return d.add(b);
    };
    const BoxRef offered = amount("anu3_offered", QStringLiteral("ราคาที่เสนอ*"), {}, true);
    const BoxRef agreed =
        amount("anu3_agreed", QStringLiteral("ราคาที่ตกลงซื้อ"), QStringLiteral("ราคาที่ตกลงจ้าง"));
    const BoxRef total = amount("anu3_total", QStringLiteral("รวม"), {});
    // Like the method line, the words are derived and never saved. They are rebuilt from the
    // total, so the two cannot be stored out of step.
    Box wordsBox = printedOnly(text("words", kPage1, B::none(), {}), wordsOf(total));
    wordsBox.width = 150;
    wordsBox.readOnly = true;
    const BoxRef words = d.add(wordsBox);
    const TextRef priceNote = d.add(
        Text{kPage1, words,
             QStringLiteral("* ราคาที่เสนอ และราคาที่ตกลงซื้อ เป็นราคารวมภาษีมูลค่าเพิ่มและภาษีอื่นๆ ค่าขนส่ง ค่าจะทะเบียน "
                            "และค่าใช้จ่ายอื่นๆ ทั้งปวง"),
             QStringLiteral("* ราคาที่เสนอ และราคาที่ตกลงจ้าง เป็นราคารวมภาษีมูลค่าเพิ่มและภาษีอื่นๆ ค่าขนส่ง ค่าจะทะเบียน "
                            "และค่าใช้จ่ายอื่นๆ ทั้งปวง"),
             QStringLiteral("price_note")});
    // The remark is saved with the memo but has no element flag, as it is missing from pageOne
    // below.
    Box storyBox = text("story", kPage1, B::field("story"), QStringLiteral("หมายเหตุ"));
    storyBox.tip = QStringLiteral("ข้อความนี้ไม่พิมพ์ออกรายงาน แต่จะแสดงเพื่อเลือกรายการเก่า");
    const BoxRef story = d.add(storyBox);

    // --- page 2: who considered, the opinion, the signers and the approval chain
    const BoxRef body = d.add(text("anu3_body", kPage2, B::slice("anu3_body"), {}));
    d.add(Text{kPage2, body, QStringLiteral("พิจารณาแล้ว  เห็นสมควรซื้อ  จากผู้เสนอราคาดังกล่าว"),
               QStringLiteral("พิจารณาแล้ว  เห็นสมควรจ้าง  จากผู้เสนอราคาดังกล่าว")});
    d.add(Text{
        kPage2, body, QStringLiteral("โดยเกณฑ์การพิจารณาผลการยื่นข้อเสนอครั้งนี้  จะพิจารณาตัดสินโดยใช้หลักเกณฑ์ราคา"), {}});
    d.add(Text{kPage2, body,
               QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณา  หากเห็นชอบขอได้โปรดอนุมัติให้สั่งซื้อจากผู้เสนอราคาดังกล่าว"),
               QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณา  หากเห็นชอบขอได้โปรดอนุมัติให้สั่งจ้างจากผู้เสนอราคาดังกล่าว")});
    // The blocks are added in signing order: officer, head, extra signer, director. The words for
    // agreeing and approving hang on the date box of the block before them, so each leads into the
    // signer it belongs to.
    const ApprovalSigner officer = addApprovalOfficer(d, kPage2, kSignatureLine + QStringLiteral("เจ้าหน้าที่"));
    const ApprovalSigner head = addApprovalHead(d, kPage2, kSignatureLine + kHeadOfficer);
    d.add(Text{kPage2, head.date, QStringLiteral("เห็นชอบ"), {}});
    const ExtraSigner extra = addExtraSigner(d, kPage2);
    d.add(Text{kPage2, extra.date, QStringLiteral("อนุมัติ"), {}});
    const ApprovalDirector director = addApprovalDirector(d, kPage2, {}, rules::serverDate());
    // This sets the caption of whichever signer was pushed last. It must stay right behind
    // addApprovalDirector(); another signer block in between would get the caption instead.
    d.signers.back().caption = kSignatureLine;
    const DirectorBlock& chief = director.block.director;

    // --- page 3: save and print
    d.add(printChoicesHeading(kPage3));
    Box modeBox = printModeBox(kPage3);
    modeBox.label = QStringLiteral("พิมพ์แบบ");
    const BoxRef mode = d.add(modeBox);
    const BoxRef emblem = d.add(emblemBox(kPage3));

    // --- buttons of page 1
    d.add(officeLineButtons(kPage1, office));
    d.add(
        dateButtons(memoDate, kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}));
    // The button sits on page 1 but writes to four date boxes of page 2, which is why the page 1
    // buttons are made only after the signers exist.
    d.add(copyDate(memoDate, kPage1, {officer.date, head.date, director.block.date, extra.date}));
    // The rank and name targets are left empty and the position goes to the addressee box, so
    // picking a person here fills a post and no name.
    Button position = personPicker("addressee_pick", kPage1, kinds::staff(), {},
                                   QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {}, addressee);
    d.add(position);
    // A single case amount goes into all three price boxes, so the offered and agreed prices start
    // equal and a difference between them has to be typed.
    const std::vector<Fill> caseAmounts = {{offered, rules::caseAmount()},
                                           {agreed, rules::caseAmount()},
                                           {total, rules::caseAmount()},
                                           {words, wordsOf(total)}};
    d.add(valueDialogButton(kPage1, offered, caseAmounts));
    d.add(printAll(kPage1));

    // --- buttons of page 2: the considering party
    const auto party = [&](const char* id, const QString& tip, Source value) {
        d.add(fillButton(id, kPage2, tip, {{body, std::move(value)}}));
    };
    party("body_school", QStringLiteral("ให้ค่าเป็น ชื่อโรงเรียน"),
          [](const Context& c) { return db::Value(c.school().trimmed()); });
    party("body_inspection", QStringLiteral("ให้ค่าเป็น ผู้ตรวจรับพัสดุหรือคณะกรรมการตรวจรับพัสดุ"),
          [](const Context& c) {
              // Only the number 2 in typekamkan selects the committee wording; any other number
              // gives the single inspector.
              return db::Value(c.field("typekamkan").toNumber() == Decimal(2)
                                   ? QStringLiteral("คณะกรรมการตรวจรับพัสดุ")
                                   : QStringLiteral("ผู้ตรวจรับพัสดุ"));
          });
    party("body_executive", QStringLiteral("ให้ค่าเป็น ตำแหน่งผู้บริหาร"), rules::address("admin2"));

    d.add(printButtons(kPage3));
    d.add(viewer());

    // --- link lists of page 1
    const Source caseAmount = rules::caseAmount();
    auto one = [&d](const char* id, const Anchor& beside, std::vector<LinkRow> rows) {
        d.links.push_back({QString::fromLatin1(id), kPage1, beside, std::move(rows)});
    };
    auto requestRow = [](std::vector<std::pair<QString, Source>> columns, std::vector<Fill> copies) {
        return LinkRow{.name = kRequestMemo, .columns = std::move(columns), .copies = std::move(copies)};
    };
    auto receiptRow = [](std::vector<std::pair<QString, Source>> columns, std::vector<Fill> copies) {
        return LinkRow{.name = kReceipt, .columns = std::move(columns), .copies = std::move(copies)};
    };
    // The given value goes to the three prices, while the words are taken from the total box and
    // not from the value itself.
    auto amounts = [&](Source value) {
        return std::vector<Fill>{{offered, value}, {agreed, value}, {total, value}, {words, wordsOf(total)}};
    };
    const Source subjectText = rules::field("story");
    const Source vendor = rules::field("ran");
    // The two unused lines are filled with an empty text so that entries left from an earlier
    // choice do not remain below the new ones.
    const Source blank = rules::text({});
    // The subject is cut by position, not at a word: 70 characters give 50 on the first line and
    // 20 on the second, and anything beyond 100 is dropped.
    const std::vector<Fill> fromStory = {{items[0], part(subjectText, 1, 50)},
                                         {items[1], part(subjectText, 51, 50)},
                                         {items[2], blank},
                                         {items[3], blank}};
    // The vendor's name is split into 40 and 30 characters, so a name of 55 gives 40 and 15, and
    // anything beyond 70 is dropped.
    const std::vector<Fill> fromVendor = {{bidders[0], part(vendor, 1, 40)},
                                          {bidders[1], part(vendor, 41, 30)},
                                          {bidders[2], blank},
                                          {bidders[3], blank}};

    std::vector<Fill> wholeRequest = {{number, rules::field("nonote")},
                                      {memoDate, rules::field("d_note")},
                                      {addressee, rules::sliceOf("nob_addressee")},
                                      {story, subjectText}};
    // The same fill lists serve the single links and the memo-wide one, so a change to one of them
    // reaches both. The loop takes pointers to avoid copying the vectors, all of which outlive it.
    for (const std::vector<Fill>* fills : {&fromStory, &fromVendor, &officer.fromRequest, &head.fromRequest,
                                           &extra.fromRequest, &director.fromRequest})
        wholeRequest.insert(wholeRequest.end(), fills->begin(), fills->end());
    const std::vector<Fill> requestAmounts = amounts(rules::field("sum2"));
    wholeRequest.insert(wholeRequest.end(), requestAmounts.begin(), requestAmounts.end());
    // A receipt supplies just the date and the amounts; number, addressee, table lines and signers
    // keep what they hold when its row is chosen.
    std::vector<Fill> wholeReceipt = {{memoDate, rules::field("daybj")}};
    const std::vector<Fill> receiptAmounts = amounts(caseAmount);
    wholeReceipt.insert(wholeReceipt.end(), receiptAmounts.begin(), receiptAmounts.end());
    one("link_all", {}, {receiptRow({}, wholeReceipt), requestRow({}, wholeRequest)});
    one("link_number", number,
        {requestRow({{QStringLiteral("d_char25"), rules::field("nonote")}},
                    {{number, rules::field("nonote")}})});
    one("link_date", memoDate,
        {receiptRow({{QStringLiteral("d_tday"), rules::shownDate(rules::field("daybj"))}},
                    {{memoDate, rules::field("daybj")}}),
         requestRow({{QStringLiteral("d_tday"), rules::shownDate(rules::field("d_note"))}},
                    {{memoDate, rules::field("d_note")}})});
    one("link_addressee", addressee,
        {requestRow({{QStringLiteral("d_char70_1"), rules::sliceOf("nob_addressee")}},
                    {{addressee, rules::sliceOf("nob_addressee")}})});
    one("link_story", story,
        {requestRow({{QStringLiteral("d_char100"), subjectText}}, {{story, subjectText}})});
    // The column shows the subject in one piece, while the copy writes it split over the first two
    // lines.
    one("link_items", items[0], {requestRow({{QStringLiteral("d_char100"), subjectText}}, fromStory)});
    one("link_bidders", bidders[0], {requestRow({{QStringLiteral("d_char70"), vendor}}, fromVendor)});
    one("link_prices", offered,
        {receiptRow({{QStringLiteral("d_num14_2"), caseAmount}}, amounts(caseAmount)),
         requestRow({{QStringLiteral("d_num14_2"), rules::field("sum2")}}, amounts(rules::field("sum2")))});

    // --- a typed total is confirmed: its words follow
    d.leaves.push_back({total, {{words, wordsOf(total)}}});

    // --- element flags: 1-17 page 1, 18-26 page 2 (26 the director's date)
    std::vector<Anchor> pageOne = {office, number, memoDate, subject, addressee, lead, method, headings};
    for (const BoxRef& item : items)
        pageOne.push_back(item); // a line of the table: the item and its bidder
    for (const Anchor& a : std::vector<Anchor>{offered, agreed, total, words, priceNote})
        pageOne.push_back(a);
    for (const Anchor& beside : pageOne)
        d.flag(kPage1, beside);
    for (const Anchor& beside : std::vector<Anchor>{body, officer.name, officer.date, head.name, head.date,
                                                    extra.name, extra.date, chief.name, director.block.date})
        d.flag(kPage2, beside);

    // --- the save: page 1, then page 2, field by field
    std::vector<BoxRef> saved = {number, addressee, memoDate, story};
    saved.insert(saved.end(), items.begin(), items.end());
    for (const BoxRef& b : {offered, agreed, total})
        saved.push_back(b);
    saved.insert(saved.end(), bidders.begin(), bidders.end());
    for (const BoxRef& b : {body, extra.rank, extra.position, officer.rank, head.rank, chief.rank,
                            officer.name, head.name, chief.name, chief.pos1, chief.pos2, director.block.date,
                            officer.date, head.date, extra.name, extra.date})
        saved.push_back(b);
    for (const BoxRef& b : saved)
        d.save.push_back(SaveItem::box(b));

    // The print mode and the emblem are kept under this settings key and not in the save list.
    d.settings = {QStringLiteral("p_anu3"), {mode, emblem}};

    // --- the print: the stored memo, with the office line, the method line and the words as shown
    PrintPath p;
    p.id = QStringLiteral("memo");
    p.layouts = {QStringLiteral("re2anu3")};
    // Each entry gives a slot number, the phase in which it is filled and its source; the number
    // decides the slot, not the place in the list.
    p.values = {{7, Ph::Before, rules::trimmedBox(office)},
                {5, Ph::Before, rules::printMode(mode)},
                {6, Ph::Before, rules::flags()},
                {10, Ph::UnderLock, rules::emblem(emblem)},
                {25, Ph::UnderLock, rules::trimmedBox(words)},
                {26, Ph::UnderLock, rules::trimmedBox(method)}};
    d.prints = {p};
    // This works on the definition as a whole, so it comes after all boxes and signers have been
    // added.
    bracketNames(d);
    return d;
}

} // namespace

const DocumentDef& f2anu3() {
    // The definition is built once, on the first call, and shared from then on. Whatever depends
    // on the open case must therefore sit in a Source and not be read inside build().
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::approvals
