// Four supporting documents a case often needs, typed on the form and printed, never stored: a hire
// delivery note, a withholding-tax certificate, a payment receipt and a personal advance note. Their
// sample wordings are rewritten by the wording choice of their page.
#include "core/thaitext.h"
#include "db/codec.h"
#include "documents/letters/letters.h"
#include "documents/model.h"
#include "documents/rules.h"

namespace mrv::documents::letters {

// A copy of the kernel's option kind under another name, so values are kept, checked and stored
// exactly as for an option. The name alone makes the forms library draw it with the widget that
// registerWidgets() registers. The static keeps its address valid, since the boxes hold a pointer
// to it.
const BoxKind& wording() {
    static const BoxKind k = [] {
        BoxKind w = kinds::option();
        w.name = QStringLiteral("wording");
        return w;
    }();
    return k;
}

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

// Zero-based indexes into d.pages, so they must follow the order in which build() lists the pages.
// Button ids count from 1 instead: kReceiptPage is 2 and its buttons are preview3 and print3.
constexpr int kDelivery = 0, kTax = 1, kReceiptPage = 2, kAdvance = 3;

// Trimmed because the name is also joined into the middle of sentences, where padding would open a
// gap.
QString schoolOf(const Context& c) {
    return c.school().trimmed();
}
Source school() {
    return [](const Context& c) { return db::Value(schoolOf(c)); };
}
QString pad(const QString& s, int width) {
    return db::padToChars(s, width);
}
// A date box of the page as the slot takes it: day, month name, Buddhist year.
Source dateSlot(const BoxRef& box) {
    // The box reference is captured by value: the source is kept in the declaration and runs long
    // after build() has returned. The date is read at that moment, so a change by the user is
    // taken along.
    return [box](const Context& c) {
        const QDate d = c.form.dateOf(box);
        return db::Value(datetoc(d));
    };
}
// The boxes joined as they stand, each at its full width.
Source joinedBoxes(std::vector<BoxRef> boxes) {
    // Nothing is trimmed here, unlike the trimmedBox slots. The trailing blanks hold the columns
    // in place within one printed line: a tax row of 40 + 30 + 20 + 20 comes out as 110
    // characters, and trimming one box would pull the next ones left.
    return [boxes](const Context& c) {
        QString s;
        for (const BoxRef& b : boxes)
            s += c.form.textOf(b);
        return db::Value(s);
    };
}
// Which wording the page's choice holds.
bool firstWording(const Context& c, const BoxRef& choice) {
    // Anything but option 2 counts as the first wording, so an unset choice gives the full sample
    // text and not the short one.
    return c.form.optionOf(choice) != 2;
}

const QString kContractor = QStringLiteral("นายสมศักดิ์ รักษ์พื้นฐาน");
const QString kReceiver = QStringLiteral("นางกาญจนา ศักดิ์ปฏิบัติ");

// Builds the whole declaration, page by page. The helpers below capture d and prints by reference
// and must not outlive this function, while the sources stored in d capture what they need by
// value. A choice has to be added before the sources that read it, because they copy its
// reference.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f4other1");
    d.title = QStringLiteral("ทำหลักฐานอื่นๆ");
    d.pages = {{QStringLiteral("ใบส่งมอบงานจ้าง F2")},
               {QStringLiteral("หนังสือรับรองการหักภาษี ณ ที่จ่าย F3")},
               {QStringLiteral("ใบสำคัญรับเงิน F4")},
               {QStringLiteral("เงินส่วนตัวทดรองจ่าย F5")}};
    // Filled by printOf as each page is finished, and copied into the declaration at the end.
    std::vector<PrintPath> prints;
    // Adds a text box that is bound to no stored field. Without a source it starts blank. The
    // width is set before the add; a later change has to go through d.boxes, since the caller gets
    // back a reference and not the box.
    auto field = [&d](const char* id, int page, const QString& label, int width, Source from = {}) {
        Box b = printedOnly(text(id, page, B::none(), label), from ? std::move(from) : rules::text({}));
        b.width = width;
        return d.add(b);
    };
    // Same as field, but for a person's rank: no label, and a fixed width of 30 characters.
    auto rankBox = [&d](const char* id, int page, Source from = {}) {
        Box b = printedOnly(rank(id, page, B::none()), from ? std::move(from) : rules::text({}));
        b.width = 30;
        return d.add(b);
    };
    // The date starts from the server's date, and the button beside it refers to the same box, so
    // the box has to be added first.
    auto today = [&d](const char* id, int page, const QString& label) {
        const BoxRef b = d.add(printedOnly(date(id, page, B::none(), label), rules::serverDate()));
        d.add(dateButtons(b, page, {DateButton::Server}));
        return b;
    };
    // Swapping the kind is what makes a click run the box's leave rules. A plain option such as
    // order_kind has no such step. The caller must also push an entry to d.leaves for the returned
    // box, or a choice would leave the texts as they are.
    auto choice = [&d](const char* id, int page, const QString& label, QStringList options) {
        Box b = optionBox(id, page, label, std::move(options), 1);
        b.kind = &wording();
        return d.add(b);
    };
    // Each page prints its own document, from the page it is on.
    auto printOf = [&d, &prints](int page, const char* layout, std::vector<PrintSlot> values) {
        PrintPath p;
        p.id = QString::fromLatin1(layout);
        // The buttons pass m.print() a target but no path. This condition is what ties a path to
        // its page among the four in d.prints.
        p.when = [page](const DocumentModel& m) { return m.page() == page; };
        p.layouts = {QString::fromLatin1(layout)};
        p.lock = false;
        p.values = std::move(values);
        prints.push_back(p);
        // Keeps the ids apart across the pages: page index 0 gives preview1 and print1, index 3
        // gives preview4 and print4.
        const QString n = QString::number(page + 1);
        Button preview;
        preview.id = QStringLiteral("preview") + n;
        preview.page = page;
        preview.caption = QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8");
        preview.press = [](DocumentModel& m, const Button&) { return m.print(PrintTarget::Preview); };
        // Starts as a copy of the preview button to share its page. Id, caption, tip and action
        // are then replaced; leaving the id alone would give two buttons the same one.
        Button print = preview;
        print.id = QStringLiteral("print") + n;
        print.caption = QStringLiteral("พิมพ์ F9");
        print.tip = QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์");
        print.press = [](DocumentModel& m, const Button&) { return m.print(PrintTarget::Printer); };
        d.add({preview, print});
    };
    // The form's title line, whichever page shows: nothing here is stored.
    for (int page : {kDelivery, kTax, kReceiptPage, kAdvance})
        d.add(Text{
            page,
            {},
            QStringLiteral("หลักฐานอื่นๆนี้  สร้างเพื่ออำนวยความสะดวก  ข้อมูลไม่ได้บันทึกจัดเก็บ  ให้จัดทำจนถึงพิมพ์ออกกระดาษ"),
            {}});

    // --- page 1: the hire delivery note
    const BoxRef title1 = field("title1", kDelivery, {}, 80, rules::text(QStringLiteral("ใบส่งมอบงานจ้าง")));
    const BoxRef place1 = field("place1", kDelivery, QStringLiteral("เขียนที่"), 80, school());
    const BoxRef date1 = today("date1", kDelivery, QStringLiteral("วันที่"));
    const BoxRef subject1 =
        field("subject1", kDelivery, QStringLiteral("เรื่อง"), 80, rules::text(QStringLiteral("ส่งมอบงานจ้าง")));
    const BoxRef to1 = field("to1", kDelivery, QStringLiteral("เรียน"), 80, [](const Context& c) {
        return db::Value(c.address("admin2").toText().trimmed());
    });
    const BoxRef wording1 =
        choice("wording1", kDelivery, QStringLiteral("เลือกรายการพิมพ์"),
               {QStringLiteral("ข้อความตัวอย่าง ^M"), QStringLiteral("ข้อความบางส่วนจากตัวอย่าง ^N")});
    const std::vector<Source> bodyLines = {
        [wording1](const Context& c) {
            return db::Value(
                QStringLiteral("ตามที่") + schoolOf(c) +
                (firstWording(c, wording1)
                     ? QStringLiteral("  ได้ว่าจ้างเหมารถรับ-ส่ง  ครูและนักเรียน  เพื่อไปร่วมงานนิทรรศการทางวิชาการ")
                     : QStringLiteral("  ได้ว่าจ้าง")));
        },
        [wording1](const Context& c) {
            return db::Value(
                firstWording(c, wording1)
                    ? QStringLiteral("ระดับเขตพื้นที่การศึกษา  ณ  โรงเรียนบ้านโนนสว่าง  จังหวัดขอนแก่น  ระหว่างวันที่  "
                                     "12-13  มกราคม  2568")
                    : QString());
        },
        [wording1](const Context& c) {
            return db::Value(
                firstWording(c, wording1)
                    ? QStringLiteral("บัดนี้ข้าพเจ้า  ") + kContractor +
                          QStringLiteral("  ได้ปฏิบัติงานจ้างเสร็จเรียบร้อยแล้ว  เมื่อวันที่  13  มกราคม  2568")
                    : QStringLiteral("บัดนี้ข้าพเจ้า  ได้ปฏิบัติงานจ้างเสร็จเรียบร้อยแล้ว  เมื่อวันที่  "));
        },
        rules::text(QStringLiteral("จึงขอส่งมอบงานจ้าง  เพื่อเบิกเงินค่าจ้างต่อไป")),
    };
    std::vector<BoxRef> body;
    std::vector<Fill> rewrite1;
    // Makes body1 to body4. The bound has to agree with the number of sources in bodyLines and
    // with body[0] to body[3] in the print slots below.
    for (int i = 0; i < 4; ++i) {
        const QByteArray id = "body" + QByteArray::number(i + 1);
        body.push_back(field(id.constData(), kDelivery, {}, 150, bodyLines[size_t(i)]));
        // The constant fourth line is listed too, so a choice also puts its sample text back over
        // whatever was typed there.
        rewrite1.push_back({body.back(), bodyLines[size_t(i)]});
    }
    // Choosing a wording refills the four body lines. Title, place, subject, closing and signature
    // boxes are not in the list and keep what was typed.
    d.leaves.push_back({wording1, rewrite1});
    const BoxRef closing1 =
        field("closing1", kDelivery, {}, 120, rules::text(QStringLiteral("จึงเรียนมาเพื่อโปรดทราบ")));
    const BoxRef rank1 = rankBox("rank1", kDelivery);
    // Shares its constant with the third body line, so both start with the same name. This box is
    // not among the fills of the choice.
    const BoxRef name1 = field("name1", kDelivery, {}, 80, rules::text(kContractor));
    const BoxRef role1 = field("role1", kDelivery, {}, 80, rules::text(QStringLiteral("ผู้รับจ้าง")));
    d.signers.push_back({.id = QStringLiteral("contractor"),
                         .page = kDelivery,
                         .caption = kSignatureLine,
                         .rank = rank1,
                         .name = name1,
                         .position = role1});
    // The slot numbers are the places in the layout and have to stay in step with it. The
    // signature goes in as position, name, rank (17, 18, 19), the reverse of the order in which
    // the signer above names its boxes.
    printOf(kDelivery, "reot1",
            {{7, Ph::Before, rules::trimmedBox(title1)},
             {8, Ph::Before, rules::trimmedBox(place1)},
             {9, Ph::Before, dateSlot(date1)},
             {10, Ph::Before, rules::trimmedBox(subject1)},
             {11, Ph::Before, rules::trimmedBox(to1)},
             {12, Ph::Before, rules::trimmedBox(body[0])},
             {13, Ph::Before, rules::trimmedBox(body[1])},
             {14, Ph::Before, rules::trimmedBox(body[2])},
             {15, Ph::Before, rules::trimmedBox(body[3])},
             {16, Ph::Before, rules::trimmedBox(closing1)},
             {17, Ph::Before, rules::trimmedBox(role1)},
             {18, Ph::Before, rules::trimmedBox(name1)},
             {19, Ph::Before, rules::trimmedBox(rank1)}});

    // --- page 2: the withholding-tax certificate (form 4235)
    d.add(Text{kTax, {}, QStringLiteral("หนังสือรับรองการหักภาษี ณ ที่จ่าย"), {}});
    d.add(Text{kTax, {}, QStringLiteral("แบบ 4235"), {}});
    d.add(Text{kTax, {}, QStringLiteral("ผู้มีหน้าที่หักภาษี ณ ที่จ่าย :"), {}});
    const BoxRef unit = field("unit", kTax, QStringLiteral("ส่วนราชการ"), 80, school());
    const BoxRef payerTax =
        field("payer_tax", kTax, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), 13, rules::address("idpasee"));
    d.showWhole(payerTax);
    // Five address parts, each trimmed, joined by two spaces. An empty part is not dropped: with a
    // blank second part, the first and third stand four spaces apart.
    const BoxRef payerAddress =
        field("payer_address", kTax, QStringLiteral("ที่อยู่"), 120, [](const Context& c) {
            QStringList parts;
            for (const char* f : {"add", "tambol", "amper", "jungwat", "post"})
                parts << c.kaddress(f).toText().trimmed();
            return db::Value(parts.join(QStringLiteral("  ")));
        });
    const BoxRef requestNo =
        field("request_no", kTax, QStringLiteral("ขอรับรองว่าได้หักเงิน ณ ที่จ่าย ตามเอกสารขอเบิกเลขที่ "), 30);
    const BoxRef requestDate = today("request_date", kTax, QStringLiteral("ลงวันที่"));
    // A plain option and not a wording choice, because no text on the page depends on it. Its
    // value goes to slot 12.
    const BoxRef orderKind = d.add(optionBox("order_kind", kTax, QStringLiteral("ตามใบสั่ง"),
                                             {QStringLiteral("ซื้อ"), QStringLiteral("จ้าง")}, 1));
    const BoxRef orderNo = field("order_no", kTax, QStringLiteral("เลขที่"), 30);
    d.add(Text{kTax, orderNo, QStringLiteral("ผู้ถูกหักภาษี ณ ที่จ่าย :"), {}});
    const BoxRef payee = field("payee", kTax, QStringLiteral("ชื่อ"), 80);
    const BoxRef payeeId = field("payee_id", kTax, QStringLiteral("เลขประจำตัวประชาชน"), 13);
    const BoxRef payeeTax = field("payee_tax", kTax, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), 13);
    d.showWhole(payeeTax);
    const BoxRef payeeAddress = field("payee_address", kTax, QStringLiteral("ที่อยู่"), 120);
    const BoxRef assignee = field("assignee", kTax, QStringLiteral("และได้โอนสิทธิเรียกร้องในเงินดังกล่าวให้แก่"), 80);
    const BoxRef assigneeAddress = field("assignee_address", kTax, QStringLiteral("ที่อยู่"), 120);
    // Gathered in two steps: the table rows and the total add slots 20 to 23 while their boxes are
    // made, and the single boxes follow further down. The list is therefore not in numeric order;
    // each entry carries its own number.
    std::vector<PrintSlot> taxSlots;
    Table taxTable{.page = kTax,
                   .columns = {{QStringLiteral("ประเภทเงินที่ได้จ่าย"), QStringLiteral("ประเภทภาษี")},
                               {QStringLiteral("วัน เดือน ปีที่จ่าย"), {}},
                               {QStringLiteral("จำนวนเงินได้"), {}},
                               {QStringLiteral("ภาษี"), {}}},
                   .rows = {}};
    // Id prefixes and row labels run in parallel, so a row has to be added to both arrays and to
    // the loop bound. A fourth row would also take slot 23, which the total line uses.
    const char* const rows[] = {"corporate", "personal", "fine"};
    const QString rowNames[] = {QStringLiteral("ภาษีเงินได้นิติบุคคล"), QStringLiteral("ภาษีเงินได้บุคคลธรรมดา"),
                                QStringLiteral("ค่าปรับ")};
    for (int r = 0; r < 3; ++r) {
        // Held as a QByteArray so that + can append the suffix: the first pass gives
        // corporate_type, corporate_paid, corporate_income and corporate_tax.
        const QByteArray key = rows[r];
        const BoxRef type = field((key + "_type").constData(), kTax, rowNames[r], 40);
        const BoxRef paid = field((key + "_paid").constData(), kTax, {}, 30);
        const BoxRef income = field((key + "_income").constData(), kTax, {}, 20);
        const BoxRef tax = field((key + "_tax").constData(), kTax, {}, 20);
        // The four boxes of a row share one slot: r = 0 fills 20, r = 2 fills 22.
        taxSlots.push_back({20 + r, Ph::Before, joinedBoxes({type, paid, income, tax})});
        taxTable.rows.push_back({type, paid, income, tax});
    }
    // The table is copied in here, so its rows have to be complete by now.
    d.tables.push_back(taxTable);
    const BoxRef totalWords = field("tax_words", kTax, QStringLiteral("รวมเงินภาษี (ตัวอักษร)"), 100);
    // field() has already stored the box and returned just its reference, so the flag is set on
    // the stored box, found by its id.
    for (Box& b : d.boxes)
        if (b.id == totalWords) b.rowStart = true; // the total's line under the table
    const BoxRef totalIncome = field("total_income", kTax, QStringLiteral("รวม"), 20);
    const BoxRef totalTax = field("total_tax", kTax, {}, 20);
    // The total is one slot as well, 100 + 20 + 20 = 140 characters. The figures are typed: no
    // rule here adds up the rows.
    taxSlots.push_back({23, Ph::Before, joinedBoxes({totalWords, totalIncome, totalTax})});
    const BoxRef rank2 = rankBox("rank2", kTax, rules::address("snhmoney"));
    const BoxRef name2 = field("name2", kTax, {}, 80, rules::address("nhmoney"));
    const BoxRef role2 = field("role2", kTax, {}, 80, rules::text(QStringLiteral("เจ้าหน้าที่การเงิน")));
    d.signers.push_back({.id = QStringLiteral("payer"),
                         .page = kTax,
                         .caption = kSignatureLine,
                         .rank = rank2,
                         .name = name2,
                         .position = role2});
    // The identity numbers typed here go to the print and nowhere else.
    for (const PrintSlot& s : std::vector<PrintSlot>{{7, Ph::Before, rules::trimmedBox(unit)},
                                                     {8, Ph::Before, rules::trimmedBox(payerTax)},
                                                     {9, Ph::Before, rules::trimmedBox(payerAddress)},
                                                     {10, Ph::Before, rules::trimmedBox(requestNo)},
                                                     {11, Ph::Before, dateSlot(requestDate)},
                                                     {12, Ph::Before, rules::option(orderKind)},
                                                     {13, Ph::Before, rules::trimmedBox(orderNo)},
                                                     {14, Ph::Before, rules::trimmedBox(payee)},
                                                     {15, Ph::Before, rules::trimmedBox(payeeId)},
                                                     {16, Ph::Before, rules::trimmedBox(payeeTax)},
                                                     {17, Ph::Before, rules::trimmedBox(payeeAddress)},
                                                     {18, Ph::Before, rules::trimmedBox(assignee)},
                                                     {19, Ph::Before, rules::trimmedBox(assigneeAddress)},
                                                     {24, Ph::Before, rules::trimmedBox(role2)},
                                                     {25, Ph::Before, rules::trimmedBox(name2)},
                                                     {26, Ph::Before, rules::trimmedBox(rank2)}})
        taxSlots.push_back(s);
    // With the single boxes appended, slots 7 to 26 are each filled once.
    printOf(kTax, "reot2", taxSlots);

    // --- page 3: the payment receipt
    const BoxRef title3 = field("title3", kReceiptPage, {}, 80, rules::text(QStringLiteral("ใบสำคัญรับเงิน")));
    const BoxRef place3 = field("place3", kReceiptPage, QStringLiteral("เขียนที่"), 80, school());
    const BoxRef date3 = today("date3", kReceiptPage, QStringLiteral("วันที่"));
    const BoxRef wording3 =
        choice("wording3", kReceiptPage, QStringLiteral("เลือกรายการพิมพ์"),
               {QStringLiteral("ข้อความตัวอย่าง ^M"), QStringLiteral("ข้อความบางส่วนจากตัวอย่าง ^N")});
    // Makes a source that decides between two texts whenever it is run, so the same object serves
    // as the first content and as the refill after a choice. The strings are taken by value
    // because the source outlives this call.
    const auto byWording = [wording3](QString first, QString second) {
        return Source([wording3, first, second](const Context& c) {
            return db::Value(firstWording(c, wording3) ? first : second);
        });
    };
    std::vector<Fill> rewrite3;
    // Adds a box and notes the same source for the wording choice in one step, so the two cannot
    // drift apart. Boxes of this page that a choice must leave alone are made with field instead.
    auto worded = [&](const char* id, const QString& label, int width, Source from) {
        const BoxRef b = field(id, kReceiptPage, label, width, from);
        rewrite3.push_back({b, from});
        return b;
    };
    const BoxRef line1 = worded(
        "line1", {}, 150,
        byWording(QStringLiteral("ข้าพเจ้า  ") + kReceiver + QStringLiteral("  อยู่บ้านเลขที่  45  หมู่  7  ตำบลศิลา"),
                  QStringLiteral("ข้าพเจ้า  อยู่บ้านเลขที่    หมู่    ตำบล")));
    const BoxRef line2 = worded(
        "line2", {}, 150,
        byWording(QStringLiteral("อำเภอเมืองขอนแก่น  จังหวัดขอนแก่น  รหัสไปรษณีย์  40000  โทรศัพท์  081-234-5678"),
                  QStringLiteral("อำเภอ  จังหวัด  รหัสไปรษณีย์   โทรศัพท์  ")));
    // Reads the same under both wordings, yet it goes through worded, so a choice puts the
    // sentence back after an edit.
    const BoxRef line3 = worded("line3", {}, 150, [](const Context& c) {
        return db::Value(QStringLiteral("ได้รับเงินจาก") + schoolOf(c) + QStringLiteral("  ดังรายการต่อไปนี้"));
    });
    std::vector<PrintSlot> receiptSlots;
    // The item rows and the total's, their amounts under "จำนวนเงิน".
    Table items{.page = kReceiptPage, .columns = {{}, {{}, QStringLiteral("จำนวนเงิน")}, {}}, .rows = {}};
    // Passes 1 to 3 are the item rows, pass 4 is the total line. The ids run item1_text to
    // item3_text and then total_text, with _baht and _satang alongside.
    for (int r = 1; r <= 4; ++r) {
        const bool total = r == 4;
        const QByteArray key = total ? QByteArray("total") : "item" + QByteArray::number(r);
        const QString sample =
            r == 1 ? QStringLiteral("สำรองจ่ายค่าวัสดุฝึกปฏิบัติงานอาชีพ  ตามใบเสร็จรับเงิน") : QString();
        // Three cases: the total shows an amount in words or empty brackets, the first row a full
        // or a shortened sample, rows 2 and 3 just blanks. Each text is filled out to 80
        // characters, so in the joined line the baht start after 80 and the satang after 100.
        const BoxRef item =
            worded((key + "_text").constData(),
                   total ? QStringLiteral("จำนวนเงิน  ตัวอักษร") : QStringLiteral("รายการ"), 80,
                   total    ? byWording(pad(QStringLiteral("(ห้าพันบาทถ้วน)"), 80), pad(QStringLiteral("()"), 80))
                   : r == 1 ? byWording(pad(sample, 80), pad(QStringLiteral("สำรองจ่าย"), 80))
                            : rules::text(QString(80, u' ')));
        // Only the first row and the total carry a sample figure, the same 5,000 in both. The
        // total is not computed, so changing the row leaves it as it is. In rows 2 and 3 a wording
        // choice sets the amounts back to blanks.
        const bool amount = r == 1 || total;
        const BoxRef baht = worded((key + "_baht").constData(), QStringLiteral("บาท"), 20,
                                   amount ? byWording(pad(QStringLiteral("5,000"), 20), QString(20, u' '))
                                          : rules::text(QString(20, u' ')));
        // Two characters under either wording, a dash with a blank or two blanks, to match the
        // width of the box.
        const BoxRef satang = worded((key + "_satang").constData(), QStringLiteral("ส.ต."), 2,
                                     amount ? byWording(QStringLiteral("- "), QStringLiteral("  "))
                                            : rules::text(QStringLiteral("  ")));
        // Slots 13 to 16, following the third text line in 12 and ending before the signature
        // boxes at 17.
        receiptSlots.push_back({12 + r, Ph::Before, joinedBoxes({item, baht, satang})});
        items.rows.push_back({item, baht, satang});
    }
    d.tables.push_back(items);
    // Pushed after the loop because the list is copied: a box made with worded after this point
    // would not be refilled.
    d.leaves.push_back({wording3, rewrite3});
    const BoxRef rank3a = rankBox("rank3a", kReceiptPage);
    const BoxRef receiverName = field("receiver_name", kReceiptPage, {}, 80, rules::text(kReceiver));
    const BoxRef receiverRole =
        field("receiver_role", kReceiptPage, {}, 80, rules::text(QStringLiteral("ผู้รับเงิน")));
    const BoxRef rank3b = rankBox("rank3b", kReceiptPage);
    const BoxRef payerName = field("payer_name", kReceiptPage, {}, 80);
    const BoxRef payerRole =
        field("payer_role", kReceiptPage, {}, 80, rules::text(QStringLiteral("ผู้จ่ายเงิน")));
    d.signers.push_back({.id = QStringLiteral("receiver"),
                         .page = kReceiptPage,
                         .caption = kSignatureLine,
                         .rank = rank3a,
                         .name = receiverName,
                         .position = receiverRole});
    // A second signer on the same page, told apart from the receiver by its id and its own three
    // boxes. Its name starts blank.
    d.signers.push_back({.id = QStringLiteral("paid_by"),
                         .page = kReceiptPage,
                         .caption = kSignatureLine,
                         .rank = rank3b,
                         .name = payerName,
                         .position = payerRole});
    // Slots 13 to 16 are left out here because the item loop has already added them; together they
    // cover 7 to 22.
    for (const PrintSlot& s : std::vector<PrintSlot>{{7, Ph::Before, rules::trimmedBox(title3)},
                                                     {8, Ph::Before, rules::trimmedBox(place3)},
                                                     {9, Ph::Before, dateSlot(date3)},
                                                     {10, Ph::Before, rules::trimmedBox(line1)},
                                                     {11, Ph::Before, rules::trimmedBox(line2)},
                                                     {12, Ph::Before, rules::trimmedBox(line3)},
                                                     {17, Ph::Before, rules::trimmedBox(receiverRole)},
                                                     {18, Ph::Before, rules::trimmedBox(receiverName)},
                                                     {19, Ph::Before, rules::trimmedBox(payerRole)},
                                                     {20, Ph::Before, rules::trimmedBox(payerName)},
                                                     {21, Ph::Before, rules::trimmedBox(rank3a)},
                                                     {22, Ph::Before, rules::trimmedBox(rank3b)}})
        receiptSlots.push_back(s);
    printOf(kReceiptPage, "reot3", receiptSlots);

    // --- page 4: the personal advance note
    const BoxRef wording4 = choice("wording4", kAdvance, QStringLiteral("เลือกรายการพิมพ์"),
                                   {QStringLiteral("ข้อความแบบที่ 1 ^M"), QStringLiteral("ข้อความแบบที่ 2 ^N")});
    // Used to show the first two lines of the note under option 2 alone. The sources and print
    // slots test the same choice through firstWording.
    const When secondWording = rules::optionIs(wording4, {2});
    // The counterpart of byWording for this page, reading wording4 in place of wording3.
    const auto byChoice = [wording4](QString first, QString second) {
        return Source([wording4, first, second](const Context& c) {
            return db::Value(firstWording(c, wording4) ? first : second);
        });
    };
    // Empty under the first wording, where the box is hidden; the same goes for the second line.
    // That wording puts its whole sentence in the third line.
    const Source text1 = byChoice(QString(), QStringLiteral("ข้าพเจ้า    ได้จ่ายเงินส่วนตัวทดรองสำหรับเป็นเงินค่า  "));
    const Source text2 = byChoice(QString(), QStringLiteral("ตาม    เลขที่    ลงวันที่"));
    const Source text3 =
        byChoice(QStringLiteral("จำนวนเงินตามใบสำคัญรับเงิน  1  ฉบับ  ข้าพเจ้าได้จ่ายเงินส่วนตัวทดรองไปก่อนแล้ว"),
                 QStringLiteral("จำนวนเงิน    บาท ( บาทถ้วน )"));
    const Source role = byChoice(QStringLiteral("ผู้สำรองจ่าย"), QStringLiteral("ผู้จ่ายเงิน"));
    const BoxRef adv1 = field("advance1", kAdvance, {}, 150, text1);
    const BoxRef adv2 = field("advance2", kAdvance, {}, 150, text2);
    // field() has no parameter for visibility, so the condition is set on the two stored boxes,
    // found by their ids.
    for (const BoxRef& b : {adv1, adv2})
        for (Box& box : d.boxes)
            if (box.id == b) box.shown = secondWording;
    const BoxRef adv3 = field("advance3", kAdvance, {}, 150, text3);
    const BoxRef role4 = field("role4", kAdvance, {}, 80, role);
    // All four texts follow the choice, the signer's position included: it changes along with the
    // sentence it belongs to.
    d.leaves.push_back({wording4, {{adv1, text1}, {adv2, text2}, {adv3, text3}, {role4, role}}});
    const BoxRef rank4 = rankBox("rank4", kAdvance);
    const BoxRef name4 = field("name4", kAdvance, {}, 60);
    d.signers.push_back({.id = QStringLiteral("advancer"),
                         .page = kAdvance,
                         .caption = kSignatureLine,
                         .rank = rank4,
                         .name = name4,
                         .position = role4});
    // A choice from the staff fills rank and name. The position is left out on purpose of the
    // declaration's own rule: role4 takes its text from the wording choice, and a picked position
    // would replace it.
    Button pick = personPicker("staff_pick", kAdvance, kinds::staff(), QStringLiteral("เลือกจากบุคลากร F11"),
                               QStringLiteral("เลือกจากบุคลากร"), rank4, name4, {});
    d.add(pick);
    // Slot 7 hands the chosen option itself to the layout, which the delivery note and the receipt
    // do not do.
    printOf(kAdvance, "reot4",
            {{7, Ph::Before, rules::option(wording4)},
             {8, Ph::Before,
              [adv1, wording4](const Context& c) {
                  // Tests the choice again instead of relying on the box being empty: under option
                  // 1 the box is hidden, and text left in it must not reach the paper. Slot 9 does
                  // the same for the second line.
                  return db::Value(firstWording(c, wording4) ? QString() : c.form.textOf(adv1).trimmed());
              }},
             {9, Ph::Before,
              [adv2, wording4](const Context& c) {
                  return db::Value(firstWording(c, wording4) ? QString() : c.form.textOf(adv2).trimmed());
              }},
             {10, Ph::Before, rules::trimmedBox(adv3)},
             {11, Ph::Before, rules::trimmedBox(role4)},
             {12, Ph::Before, rules::trimmedBox(name4)},
             {13, Ph::Before, rules::trimmedBox(rank4)}});

    // Takes just the third of the kernel's print buttons, since printOf has already given each
    // page its own preview and print buttons. The index relies on the order in which printButtons
    // returns them.
    Button paper = printButtons(-1)[2];
    d.add(paper);
    // Has to come after the last printOf call; a path collected later would stay in the local list
    // and never reach the declaration.
    d.prints = prints;
    return d;
}

} // namespace

// Built on the first call and kept for the rest of the program, so the pointer that declarations()
// stores stays valid.
const DocumentDef& f4other1() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::letters
