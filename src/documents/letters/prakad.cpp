// The school's announcement of the winning offer made by the specific method: what was wanted, the
// budget ceiling, the vendor chosen, the item count, the winning amount, the date and the executive.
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

// Indexes into the pages list set in build(), so the order there and these numbers have to change
// together: 0 is the letter, 1 the save and print page.
constexpr int kPage1 = 0, kPage2 = 1;

// The request memo's subject as these texts take it: its first 80 characters.
Source subject80() {
    return [](const Context& c) { return db::Value(db::cutToChars(c.field("story").toText(), 80)); };
}
Source itemCount() {
    // Pads the count on the left to ten characters: an order() of 7 becomes nine spaces and "7",
    // 12 becomes eight spaces and "12". A longer number would be kept whole, since
    // rightJustified() does not cut unless told to.
    return [](const Context& c) { return db::Value(QString::number(c.row.order()).rightJustified(10)); };
}
// "(" + the amount in words + ")", with what follows it in the sentence.
Source wordsOf(const BoxRef& amount, const QString& after) {
    // Reads the amount from the form at the moment the source runs, not from the stored row, so
    // the words follow a figure just typed. Both captures are copies, because the source outlives
    // the build() call that creates it.
    return [amount, after](const Context& c) {
        return db::Value(u'(' + tmon(c.form.numberOf(amount)).trimmed() + u')' + after);
    };
}
// A stored date as day, month name and Buddhist year.
Source longDate(const char* slice) {
    // The lambda keeps the bare pointer, so callers must pass a string literal or other text that
    // lives as long as the definition.
    return [slice](const Context& c) {
        const db::Value v = c.slice(slice);
        const QDate d = v.isDate() ? v.toDate() : QDate();
        return db::Value(datetoc(d));
    };
}

// Assembles the definition from top to bottom. Adding a box gives back the reference that later
// texts, buttons, links and print slots are tied to, so a box has to be added before the things
// that name it. Nothing here knows the current case: what depends on it is wrapped in a source
// that gets a Context later.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f2prakad1");
    d.title = QStringLiteral("ประกาศผู้ชนะการเสนอราคาซื้อ");
    d.hireTitle = QStringLiteral("ประกาศผู้ชนะการเสนอราคาจ้าง");
    d.pages = {{QStringLiteral("หน้า 1 F2")}, {QStringLiteral("บันทึก / พิมพ์ F3"), &kinds::savePrintPage()}};

    d.add(caseIdBox(kPage1));
    // Adds a line with the school's name after the given label. It has no binding and is not in
    // the save list, so the name comes from the context rather than from the stored letter.
    auto schoolLine = [&d](const char* id, const QString& label) {
        Box b = printedOnly(text(id, kPage1, B::none(), label),
                            [](const Context& c) { return db::Value(c.school()); });
        b.width = 200;
        return d.add(b);
    };
    const BoxRef school1 = schoolLine("school1", QStringLiteral("ประกาศ"));
    Box subjectBox = text("subject", kPage1, B::slice("prakad_subject"),
                          QStringLiteral("เรื่อง  ประกาศผู้ชนะการเสนอราคาซื้อ"), subject80());
    subjectBox.hireLabel = QStringLiteral("เรื่อง  ประกาศผู้ชนะการเสนอราคาจ้าง");
    const BoxRef subject = d.add(subjectBox);
    d.add(Text{kPage1, subject, QStringLiteral("โดยวิธีเฉพาะเจาะจง"), {}});
    const BoxRef school2 = schoolLine("school2", QStringLiteral("ตามที่"));
    Box intentionBox = text("intention", kPage1, B::slice("prakad_intention"),
                            QStringLiteral("มีความประสงค์จัดซื้อ"), subject80());
    intentionBox.hireLabel = QStringLiteral("มีความประสงค์จัดจ้าง");
    const BoxRef intention = d.add(intentionBox);
    Box ceilingBox =
        money("ceiling", kPage1, B::slice("prakad_budget"), QStringLiteral("โดยวิธีเฉพาะเจาะจง ภายในวงเงิน"));
    ceilingBox.source = rules::caseAmount(); // also while the slice reads 0
    const BoxRef ceiling = d.add(ceilingBox);
    // Needs the ceiling box to exist already, since the words are worked out from it. The box is
    // read-only; it changes through the fills below.
    Box ceilingWordsBox =
        printedOnly(text("ceiling_words", kPage1, B::none(), {}), wordsOf(ceiling, QStringLiteral("  นั้น")));
    ceilingWordsBox.width = 200;
    ceilingWordsBox.readOnly = true;
    const BoxRef ceilingWords = d.add(ceilingWordsBox);
    const BoxRef school3 = schoolLine("school3", QStringLiteral("บัดนี้"));
    Box decisionBox = text("decision", kPage1, B::slice("prakad_decision"),
                           QStringLiteral("ได้พิจารณาแล้ว เห็นสมควรซื้อ"), subject80());
    decisionBox.hireLabel = QStringLiteral("ได้พิจารณาแล้ว เห็นสมควรจ้าง");
    const BoxRef decision = d.add(decisionBox);
    const BoxRef count = d.add(
        text("item_count", kPage1, B::slice("prakad_item_count"), QStringLiteral("จำนวน"), itemCount()));
    const BoxRef vendor = d.add(text("vendor", kPage1, B::slice("prakad_winner"),
                                     QStringLiteral("รายการ  จาก"), rules::field("ran")));
    Box offerBox =
        money("offer", kPage1, B::slice("prakad_offer"), QStringLiteral("โดยเสนอราคา  เป็นเงินทั้งสิ้น"));
    offerBox.source = rules::caseAmount();
    const BoxRef offer = d.add(offerBox);
    Box offerWordsBox = printedOnly(text("offer_words", kPage1, B::none(), {}), wordsOf(offer, {}));
    offerWordsBox.width = 200;
    offerWordsBox.readOnly = true;
    const BoxRef offerWords = d.add(offerWordsBox);
    d.add(Text{kPage1,
               offerWords,
               QStringLiteral("รวมภาษีมูลค่าเพิ่มและภาษีอื่น  ค่าขนส่ง  ค่าจดทะเบียน  และค่าใช้จ่ายอื่นๆ ทั้งปวง"),
               {}});
    Box dateBox = date("date", kPage1, B::slice("prakad_date"), QStringLiteral("ประกาศ ณ วันที่"));
    dateBox.source = rules::serverDate();
    const BoxRef announced = d.add(dateBox);
    const DirectorBlock signer = executiveSigner(d, kPage1, QStringLiteral("prakad_signer"), {});
    Box signDateBox = date("sign_date", kPage1, B::slice("prakad_sign_date"), {});
    signDateBox.source = rules::serverDate();
    const BoxRef signDate = d.add(signDateBox);
    d.signers.push_back(directorSignature(QStringLiteral("signer"), kPage1, signer, signDate));
    d.add(printChoicesHeading(kPage2));
    const BoxRef mode = d.add(printModeBox(kPage2));
    const BoxRef emblem = d.add(emblemBox(kPage2));

    // --- buttons
    d.add(
        dateButtons(announced, kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}));
    d.add(copyDate(announced, kPage1, {signDate}));
    d.add(dateButtons(signDate, kPage1, {DateButton::Server}));
    d.add(directorButtons(kPage1, signer));
    // The order matters: further down, index 0 is taken as the ceiling's words and index 1 as the
    // offer's. The closing text given here for the ceiling has to equal the one used for
    // ceiling_words above, or a refill would change the sentence.
    const std::vector<Fill> bothWords = {{ceilingWords, wordsOf(ceiling, QStringLiteral("  นั้น"))},
                                         {offerWords, wordsOf(offer, {})}};
    // The amounts stand first and the words after them, because wordsOf() reads the amount boxes.
    // With the words in front, fills run in list order would spell out the old figure.
    std::vector<Fill> afterValue = {{ceiling, rules::caseAmount()}, {offer, rules::caseAmount()}};
    afterValue.insert(afterValue.end(), bothWords.begin(), bothWords.end());
    d.add(valueDialogButton(kPage1, ceiling, afterValue));
    d.add(printAll(kPage1));
    d.add(printButtons(kPage2));
    Button view = viewer();
    view.caption = QStringLiteral("รายการ F4");
    d.add(view);

    // --- link lists
    for (const BoxRef& box : {subject, intention, decision})
        d.links.push_back({QStringLiteral("link_") + box,
                           kPage1,
                           box,
                           {valueRow(kRequestMemo, "d_char100", subject80(), {box})}});
    d.links.push_back({QStringLiteral("link_count"),
                       kPage1,
                       count,
                       {valueRow(kRequestMemo, "d_num5", rules::field("order"), {})}});
    // The row above shows the bare order field and names no box to fill, because the box takes the
    // padded text: for 7 the list shows 7 and the box gets nine spaces and "7". back() and front()
    // reach the single row just pushed, so this has to follow it directly.
    d.links.back().rows.front().copies = {{count, itemCount()}};
    d.links.push_back({QStringLiteral("link_vendor"),
                       kPage1,
                       vendor,
                       {valueRow(kRequestMemo, "d_char70", rules::field("ran"), {vendor})}});
    const std::pair<BoxRef, Fill> amounts[] = {{ceiling, bothWords[0]}, {offer, bothWords[1]}};
    for (const auto& [box, words] : amounts) {
        LinkList l{QStringLiteral("link_") + box,
                   kPage1,
                   box,
                   {valueRow(kReceipt, "d_num14_2", rules::caseAmount(), {box}),
                    valueRow(kRequestMemo, "d_num14_2", rules::field("sum2"), {box}),
                    valueRow(kApprovalReport, "d_num14_2", rules::field("anu3"), {box})}};
        // Without this copy a picked row would change the figure and leave the previous amount
        // standing in words beside it.
        for (LinkRow& r : l.rows)
            r.copies.push_back(words);
        d.links.push_back(l);
    }
    d.links.push_back({QStringLiteral("link_date"), kPage1, announced, dateRows(announced)});
    // The order is rank, name, two position lines, date. The references share one type, so a
    // swapped pair would still compile and fill the wrong boxes.
    const SignerBoxes signerBoxes{signer.rank, signer.name, signer.pos1, signer.pos2, signDate};
    // The same two citations serve link_signer and link_all, so picking the signer alone or taking
    // over a whole document fills the signer boxes alike.
    const Cited byRequest = requestDirector();
    const Cited byApproval = approvalDirector(DateFallback::ApprovalDate);
    d.links.push_back({QStringLiteral("link_signer"),
                       kPage1,
                       signer.name,
                       {signerRow(kRequestMemo, signerBoxes, byRequest),
                        signerRow(kApprovalReport, signerBoxes, byApproval)}});
    std::vector<Fill> fromReceipt = {
        {ceiling, rules::caseAmount()}, {offer, rules::caseAmount()}, {announced, rules::field("daybj")}};
    std::vector<Fill> fromRequest = {{subject, subject80()},        {intention, subject80()},
                                     {decision, subject80()},       {ceiling, rules::field("sum2")},
                                     {offer, rules::field("sum2")}, {count, itemCount()},
                                     {vendor, rules::field("ran")}, {announced, rules::field("d_note")}};
    std::vector<Fill> fromApproval = {
        {ceiling, rules::field("anu3")}, {offer, rules::field("anu3")}, {announced, rules::field("d_anu")}};
    for (const Fill& f : fills(signerBoxes, byRequest))
        fromRequest.push_back(f);
    for (const Fill& f : fills(signerBoxes, byApproval))
        fromApproval.push_back(f);
    // Goes through pointers so that the vectors themselves grow, not copies. The words come after
    // each vector's amounts, and before link_all copies the vectors; anything appended later would
    // not reach it.
    for (std::vector<Fill>* v : {&fromReceipt, &fromRequest, &fromApproval})
        v->insert(v->end(), bothWords.begin(), bothWords.end());
    d.links.push_back({QStringLiteral("link_all"),
                       kPage1,
                       {},
                       {{.name = kReceipt, .columns = {}, .copies = fromReceipt},
                        {.name = kRequestMemo, .columns = {}, .copies = fromRequest},
                        {.name = kApprovalReport, .columns = {}, .copies = fromApproval}}});
    // An amount typed by hand passes through neither a link nor the value dialog, so these two
    // entries redo its words once the box is left.
    d.leaves.push_back({ceiling, {bothWords[0]}});
    d.leaves.push_back({offer, {bothWords[1]}});

    // Flags count in the order of these calls: school1 is the first, ceiling the fifth, signDate
    // the fourteenth. Inserting, removing or moving an anchor shifts the ones after it, and the
    // flags sent to slot 6 would then apply to other elements of the paper.
    for (const Anchor& a :
         std::vector<Anchor>{school1, subject, school2, intention, ceiling, school3, decision, count, vendor,
                             offer, announced, signer.name, signer.pos1, signDate})
        d.flag(kPage1, a);

    for (const BoxRef& b : {subject, intention, decision, count, signer.name, signer.pos1, signer.pos2,
                            ceiling, offer, announced, signDate, vendor, signer.rank})
        d.save.push_back(SaveItem::box(b));
    d.settings = {QStringLiteral("p_prakad"), {mode, emblem}};

    // Turns a date-part function into a source, so that the day, month and year of the
    // announcement can go to slots 18, 19 and 20 separately. A stored value that is not a date
    // reaches the function as a null QDate.
    const auto partOf = [](QString (*part)(const QDate&)) {
        return Source([part](const Context& c) {
            const db::Value v = c.slice("prakad_date");
            return db::Value(part(v.isDate() ? v.toDate() : QDate()));
        });
    };
    PrintPath p;
    p.id = QStringLiteral("announcement");
    p.layouts = {QStringLiteral("re2prak1")};
    p.lock = false;
    p.values = {
        {5, Ph::Before, rules::printMode(mode)},
        {6, Ph::Before, rules::flags()},
        {7, Ph::Before,
         [](const Context& c) {
             // The purchase or hire wording is chosen from the form when printing, while the
             // subject comes from its slice. It is trimmed so that padding does not widen the
             // two-space gaps around it.
             return db::Value(QStringLiteral("เรื่อง  ") +
                              (c.form.hire() ? QStringLiteral("ประกาศผู้ชนะการเสนอราคาจ้าง")
                                             : QStringLiteral("ประกาศผู้ชนะการเสนอราคาซื้อ")) +
                              QStringLiteral("  ") + c.slice("prakad_subject").toText().trimmed() +
                              QStringLiteral("  โดยวิธีเฉพาะเจาะจง"));
         }},
        {8, Ph::Before, [ceiling](const Context& c) { return db::Value(formnum(c.form.numberOf(ceiling))); }},
        {9, Ph::Before,
         [ceiling](const Context& c) { return db::Value(tmon(c.form.numberOf(ceiling)).trimmed()); }},
        {10, Ph::Before, [offer](const Context& c) { return db::Value(formnum(c.form.numberOf(offer))); }},
        {23, Ph::Before,
         [offer](const Context& c) { return db::Value(tmon(c.form.numberOf(offer)).trimmed()); }},
        {11, Ph::Before, rules::emblem(emblem)},
        {18, Ph::Before, partOf(daytoc)},
        {19, Ph::Before, partOf(monthtoc)},
        {20, Ph::Before, partOf(yeartoc)},
        {24, Ph::Before, longDate("prakad_sign_date")},
        {25, Ph::Before,
         [school1](const Context& c) {
             // The box's label is not part of its text, so the word is put back in front here;
             // school2 and school3 go out as bare names in slots 26 and 27.
             return db::Value(QStringLiteral("ประกาศ") + c.form.textOf(school1).trimmed());
         }},
        {26, Ph::Before, rules::trimmedBox(school2)},
        {27, Ph::Before, rules::trimmedBox(school3)},
    };
    d.prints = {p};
    // The signature's name between "(" and ")", as the paper prints it.
    for (Signer& s : d.signers)
        if (s.id == QLatin1String("signer")) s.bracket = Signer::Bracket::Name;
    return d;
}

} // namespace

const DocumentDef& f2prakad1() {
    // Built on the first call and shared from then on, so the returned reference stays valid while
    // the program runs. Code that runs directly in build() must not read a case, or the values of
    // the first one would stick.
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::letters
