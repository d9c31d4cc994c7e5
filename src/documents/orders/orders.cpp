// The four order forms: purchase or hire, type 1 (the head of supplies orders) or type 2 (the school
// executive orders, with a seventh clause). One builder; each form is its variant.
#include "documents/orders/orders.h"
#include "documents/continuation.h"
#include "documents/model.h"
#include "documents/parts.h"
#include "documents/rules.h"

#include "core/thaitext.h"

namespace mrv::documents::orders {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

// What sets one order form apart from the next. `hire` switches the wording, the penalty boxes and
// the print slots; `type2` brings in the director as orderer, a second position line and clause 7.
// The four functions at the end name only what differs from these defaults, so a flag left out is
// false. `name`, `settings` and `layout` are given by all four.
struct Variant {
    const char* name = nullptr;
    bool hire = false;
    bool type2 = false;
    const char* settings = nullptr;
    const char* layout = nullptr;
};

// Page numbers as boxes, texts, buttons and flags name them. They are positions in the `d.pages`
// list set in build(), so a page inserted or moved there needs these changed with it.
constexpr int kHeader = 0, kLines = 1, kConditions = 2, kPrint = 3;

// Titles of the two earlier memos as they appear in the link lists; each list row built from a
// memo carries one of them.
const QString kRequest = QStringLiteral("รายงานขอซื้อ/ขอจ้าง");
const QString kConsideration = QStringLiteral("รายงานผลการพิจารณา");
// This wording does two jobs: type 1 writes it as the orderer's position, and directorOrders()
// looks for it in the stored position. If it changes, cases stored with the former words are no
// longer recognised as signed by the head of supplies.
const QString kHeadPosition = QStringLiteral("หัวหน้าเจ้าหน้าที่");

// A value that is not text counts as empty, so the blank tests below treat a null, a number and a
// run of spaces alike.
QString trimmed(const db::Value& v) {
    return v.isText() ? v.toText().trimmed() : QString();
}

// Anything but a date comes back as an invalid QDate, so callers need just the one isValid() test
// before they add days or choose a fallback.
QDate dateIn(const db::Value& v) {
    return v.isDate() ? v.toDate() : QDate();
}

Source fixedText(const QString& t) {
    return rules::text(t);
}

Source thaiDate(const char* field) {
    return rules::shownDate(field);
}

// A value of the request memo's (or the consideration memo's) signer, or the settings' when the
// memo holds no name for that signer.
Source unlessBlank(const char* nameSlice, Source stored, Source fallback) {
    // The test looks at `nameSlice`, not at the value being fetched. With a name stored but its
    // rank blank, the rank stays blank instead of being taken from the settings, so one signer's
    // name is never joined with another's rank. The pointer itself is captured, so it has to be a
    // string literal or something that lives as long.
    return [=](const Context& c) { return trimmed(c.slice(nameSlice)).isEmpty() ? fallback(c) : stored(c); };
}

// The due date: a date box plus the days box.
Source dueFrom(const BoxRef& date, const BoxRef& days) {
    // Both values come from the boxes, not from the stored row, so edits not yet saved count. An
    // order date of 10 June with 7 days gives 17 June; a blank date gives a blank due date.
    // Because it reads the boxes, it is listed after the fills of the date and days boxes wherever
    // they share a list.
    return [=](const Context& c) {
        const QDate d = dateIn(c.box(date));
        return db::Value(d.isValid() ? d.addDays(c.form.numberOf(days).toInt64()) : QDate());
    };
}

// Type 2: the year's director takes the place of an orderer not yet written, or of the head of
// supplies a new case holds.
bool directorOrders(const Context& c) {
    // Both tests read the stored row, not the boxes. The position is matched by its beginning, so
    // a longer title that starts with the same words also counts as the head of supplies, and the
    // director replaces that person.
    return trimmed(c.slice("buy_orderer_name")).isEmpty() ||
           trimmed(c.slice("buy_orderer_pos1")).startsWith(kHeadPosition);
}

// Rank, name and both position lines go through the same directorOrders() test, so the four switch
// together and never mix the stored orderer with the director.
Source type2Orderer(const char* slice, Source director) {
    return [=](const Context& c) { return directorOrders(c) ? director(c) : c.slice(slice); };
}

// Builds one whole declaration. Boxes are added first, because add() returns the reference that
// the texts, buttons, link lists, leave rules, save items and print slots further down use to name
// them. The rules stored in the declaration run long after this function has returned, so they
// capture by value; the helpers that capture by reference are called only in here.
DocumentDef build(const Variant& v) {
    const bool hire = v.hire;
    const QString buy = hire ? QStringLiteral("จ้าง") : QStringLiteral("ซื้อ");
    const QString order = QStringLiteral("ใบสั่ง") + buy;
    const QString seller = hire ? QStringLiteral("ผู้รับจ้าง") : QStringLiteral("ผู้ขาย");
    DocumentDef d;
    d.name = QString::fromLatin1(v.name);
    d.title = order + (v.type2 ? QStringLiteral(" แบบที่ 2") : QStringLiteral(" แบบที่ 1"));
    d.pageTitle = hire ? order : d.title;
    d.hire = [hire](const Context&) { return hire; };
    d.pages = {{QStringLiteral("หน้า 1 F2")},
               {QStringLiteral("รายการ F3"), &kinds::caseLinesPage(), linePriceCaptions(false)},
               {QStringLiteral("หน้า 1 ต่อ F4")},
               {QStringLiteral("บันทึก / พิมพ์ F5"), &kinds::continuationPage()}};

    // --- page 1: the seller, the order, the school, the quotation sentence
    const auto shown = [&d](const char* id, int width, const QString& label, Source from) {
        // These boxes have no field behind them: they show a value worked out from the case, the
        // settings or the school, and have no item in the save. With no field to take a width
        // from, the width is given by the caller.
        Box b = printedOnly(text(id, kHeader, B::none(), label), std::move(from));
        b.width = width;
        return d.add(b);
    };
    const auto joined = [](const char* a, const char* b) {
        return [a, b](const Context& c) {
            // Each part is trimmed before joining, so padding in the school's row does not open a
            // gap; exactly one space stands between the two parts.
            return db::Value(trimmed(c.kaddress(a)) + u' ' + trimmed(c.kaddress(b)));
        };
    };
    const Source school = [](const Context& c) { return db::Value(c.school()); };
    d.add(caseIdBox(kHeader));
    const BoxRef sellerName = shown("seller_name", 70, seller, rules::field("ran"));
    const BoxRef address1 =
        d.add(text("add2_1", kHeader, B::slice("vendor_address1"), QStringLiteral("ที่อยู่")));
    const BoxRef address2 = d.add(text("add2_2", kHeader, B::slice("vendor_address2"), {}));
    // The box takes what the record keeps: 20 characters.
    const BoxRef phone = d.add(text("tel1", kHeader, B::field("tel1"), QStringLiteral("โทรศัพท์")));
    const BoxRef taxId =
        d.add(text("idpasee", kHeader, B::field("idpasee"), QStringLiteral("เลขประจำตัวผู้เสียภาษี")));
    d.showWhole(taxId); // the vendor's, as the receipt keeps it
    const BoxRef account = d.add(
        text("bank_number", kHeader, B::slice("bank_account_number"), QStringLiteral("เลขบัญชีเงินฝากธนาคาร")));
    const BoxRef accountName =
        d.add(text("bank_account", kHeader, B::slice("bank_account_name"), QStringLiteral("ชื่อบัญชี")));
    const BoxRef bank = d.add(text("bank_name", kHeader, B::slice("bank_name"), QStringLiteral("ธนาคาร")));
    const BoxRef branch =
        d.add(text("bank_branch", kHeader, B::slice("bank_branch"), QStringLiteral("สาขา")));
    const BoxRef orderNo =
        d.add(text("buy_number", kHeader, B::slice("buy_number"), order + QStringLiteral("เลขที่")));
    const BoxRef orderDate = d.add(date("daysb1", kHeader, B::field("daysb1"), QStringLiteral("วันที่")));
    const BoxRef schoolName = shown("school_name", 70, {}, school);
    const BoxRef school1 = shown("school_address1", 70, QStringLiteral("ที่อยู่"), joined("add", "tambol"));
    const BoxRef school2 = shown("school_address2", 70, {}, joined("amper", "jungwat"));
    const BoxRef schoolPhone =
        shown("school_phone", 30, QStringLiteral("โทรศัพท์"), rules::kaddress("telschool"));
    const BoxRef schoolTax =
        shown("school_tax_id", 16, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), rules::address("idpasee"));
    d.showWhole(schoolTax);
    const BoxRef offeredBy = shown("offered_by", 70, QStringLiteral("ตามที่"), rules::field("ran"));
    const BoxRef quotation =
        d.add(text("buy", kHeader, B::field("buy"), QStringLiteral("ได้เสนอราคา  ตามใบเสนอราคาเลขที่")));
    const BoxRef quotationDate = d.add(date("daysb2", kHeader, B::field("daysb2"), QStringLiteral("ลงวันที่")));
    const BoxRef offeredTo = shown("offered_to", 70, QStringLiteral("ไว้ต่อ"), school);
    // The seller's second address line, the bank, the order, the school and the quotation sentence
    // each begin a row.
    for (const BoxRef& first : {address2, account, orderNo, schoolName, school2, offeredBy})
        for (Box& b : d.boxes)
            if (b.id == first) b.rowStart = true;
    d.add(Text{kHeader, {}, order, {}});
    d.add(Text{kHeader,
               offeredTo,
               QStringLiteral("ซึ่งได้รับราคาและตกลง") + buy + QStringLiteral("  ตามรายการดังต่อไปนี้"),
               {}});

    // --- page 3: the conditions and the signers
    const BoxRef days = d.add(number("n_dmob", kConditions, B::field("n_dmob"),
                                     QStringLiteral("1. กำหนดส่งมอบภายใน"), rules::field("w_day")));
    Box dueBox =
        date("due_date", kConditions, B::slice("buy_due_date"), QStringLiteral("2. ครบกำหนดส่งมอบวันที่"));
    // Works from the stored order date and delivery days, whereas dueFrom() works from the boxes.
    // The arithmetic has to stay the same in both: 10 June and 5 days give 15 June, and a missing
    // order date gives a blank one.
    dueBox.source = [](const Context& c) {
        const QDate ordered = dateIn(c.field("daysb1"));
        return db::Value(ordered.isValid() ? ordered.addDays(c.field("n_dmob").toNumber().toInt64())
                                           : QDate());
    };
    const BoxRef due = d.add(dueBox);
    const BoxRef place =
        d.add(text("placesb", kConditions, B::field("placesb"), QStringLiteral("3. สถานที่ส่งมอบ")));
    const BoxRef warranty =
        d.add(text("c_pragan", kConditions, B::field("c_pragan"), QStringLiteral("4. ระยะเวลารับประกัน")));
    Box penaltyBox;
    penaltyBox.id = QStringLiteral("n_prub");
    penaltyBox.page = kConditions;
    penaltyBox.kind = &kinds::option();
    penaltyBox.bind = B::field("n_prub");
    penaltyBox.label = QStringLiteral("5. สงวนสิทธิ์ค่าปรับกรณีส่งมอบเกินกำหนด  โดยคิดค่าปรับเป็นรายวัน");
    penaltyBox.rowStart = true;
    penaltyBox.options = {QStringLiteral("พิมพ์"), QStringLiteral("พิมพ์")};
    penaltyBox.load = Load::Default; // 1 stays 1; any other value is option 2
    // A case where the option was never set therefore opens on option 2. `storedOption` below
    // repeats this mapping for the print; change both together, or the paper will show another
    // option than the form.
    penaltyBox.source = [](const Context& c) {
        return db::Value(Decimal(c.field("n_prub").toNumber() == Decimal(1) ? 1 : 2));
    };
    const BoxRef penalty = d.add(penaltyBox);
    // Each wording line stands on a row of its own, its boxes open while its option is chosen.
    auto whileOption = [penalty](int n) {
        // The test asks the form, not the stored row, so the boxes of a line open and close as
        // soon as the option changes. A closed box keeps its value, and the save still stores it.
        return [penalty, n](const DocumentModel& m) { return m.optionOf(penalty) == n; };
    };
    // `bound` tells the box that is tied to `prubsb` from the hire's second one, which shows the
    // same field but has no binding. Two boxes tied to one field would leave it open which amount
    // is kept; the save settles that with its own rule for the hire.
    auto bahtBox = [&d](const char* id, const QString& label, bool bound) {
        Box b = money(id, kConditions, bound ? B::field("prubsb") : B::none(), label);
        // Replaces the kind that money() gave, so the amount is held to 0 up to 999999999.99,
        // which fits the 12 characters of the field.
        b.kind = &penaltyBahtKind();
        // The hire's second box shows the same stored amount; the save stores the chosen option's.
        if (!bound) b = printedOnly(b, rules::field("prubsb"));
        return b;
    };
    Box percentBox = text("c_prub", kConditions, B::field("c_prub"), QStringLiteral("ในอัตราร้อยละ"));
    // The field is text, but the box takes a number: percentKind() accepts 0 to 9.99 and keeps it
    // as four characters, so 0.2 becomes "0.20".
    percentBox.kind = &percentKind();
    percentBox.enabled = whileOption(2);
    percentBox.rowStart = true;
    Box baht1Box = bahtBox("prubsb", hire ? QStringLiteral("ในอัตราวันละ") : QStringLiteral("วันละ"), true);
    // On a hire order option 1 is a plain amount per day, so its baht box opens with option 1. On
    // a purchase order option 1 is a fixed rate with nothing to type, and the baht box belongs to
    // option 2 beside the percent.
    baht1Box.enabled = whileOption(hire ? 1 : 2);
    // Declared here because the two variants add them in a different order. `baht2` stays empty on
    // the purchase orders, so it may be used only under `hire`.
    BoxRef percent, baht1, baht2;
    if (hire) {
        // Hire: the first amount has a row to itself for option 1, then the percent begins a
        // second row which the second amount shares for option 2. Purchase: percent and amount
        // share one row.
        baht1Box.rowStart = true;
        baht1 = d.add(baht1Box);
        percent = d.add(percentBox);
        Box second = bahtBox("prubsb2", QStringLiteral("วันละ"), false);
        second.enabled = whileOption(2);
        baht2 = d.add(second);
    } else {
        percent = d.add(percentBox);
        baht1 = d.add(baht1Box);
    }
    // Choosing a line puts the focus into its first box.
    for (Box& b : d.boxes)
        if (b.id == penalty)
            b.focusOnChoice = hire ? std::vector<std::pair<int, BoxRef>>{{1, baht1}, {2, percent}}
                                   : std::vector<std::pair<int, BoxRef>>{{2, percent}};

    // Clause 6, worded once at the opening by how the school's name begins; it stands after the
    // penalty clause, before the signers.
    Box sixBox = printedOnly(text("clause6", kConditions, B::none(), {}),
                             [hire](const Context& c) { return db::Value(clauseSix(c.school(), hire)); });
    // No field stands behind this text, so its width is set by hand, and it is read-only because
    // the wording follows from the school's name and the kind of order.
    sixBox.width = 120;
    sixBox.readOnly = true;
    sixBox.rowStart = true;
    const BoxRef clauseSixBox = d.add(sixBox);

    const BoxRef ordererRank = d.add(rank("orderer_rank", kConditions, B::slice("buy_orderer_rank")));
    const BoxRef ordererName = d.add(text("orderer_name", kConditions, B::slice("buy_orderer_name"), {}));
    Box pos1Box = text("orderer_pos1", kConditions, B::slice("buy_orderer_pos1"),
                       v.type2 ? QString() : QStringLiteral("ตำแหน่ง"));
    const BoxRef ordererPos1 = d.add(pos1Box);
    // Stays an empty reference for type 1, where the signer block is given no second position
    // line.
    BoxRef ordererPos2;
    if (v.type2) {
        Box p2 = text("orderer_pos2", kConditions, B::slice("buy_orderer_pos2"), {});
        // The second line shows only while the settings name an acting director. The box exists on
        // every type 2 form all the same, so its value is still loaded and saved while hidden.
        p2.shown = [](const DocumentModel&) { return rules::actingDirector(); };
        ordererPos2 = d.add(p2);
    }
    // The orderer at the opening: type 1 the stored one, the head of supplies while no name is stored;
    // type 2 the year's director in place of a blank orderer or of the head of supplies.
    auto orderer = [&d](const BoxRef& box) -> Box& {
        // Hands out a reference into the declaration's own box list, since add() has already taken
        // the box. Use it at once: adding another box may move the list's elements.
        for (Box& b : d.boxes)
            if (b.id == box) return b;
        // Reached only when a box was never added, which is a mistake in the declaration; it
        // surfaces when the form's declaration is first built.
        throw std::logic_error("no box");
    };
    if (v.type2) {
        const std::pair<BoxRef, Source> director[] = {
            {ordererRank, type2Orderer("buy_orderer_rank", rules::address("sadmin1"))},
            {ordererName, type2Orderer("buy_orderer_name", rules::address("admin1"))},
            {ordererPos1, type2Orderer("buy_orderer_pos1", rules::directorPosition(1))},
            {ordererPos2, type2Orderer("buy_orderer_pos2", rules::directorPosition(2))},
        };
        for (const auto& [box, source] : director) {
            // Load::Default lets the source decide even when a value is stored. That is needed
            // here because a stored head of supplies must give way to the director; in the other
            // cases the source itself returns the stored slice, so nothing is lost.
            orderer(box).load = Load::Default;
            orderer(box).source = source;
        }
    } else {
        orderer(ordererRank).source = rules::address("snhpasdo");
        // The rank's default hangs on the name being blank, not on the rank. An orderer stored
        // with a name and no rank keeps the blank rank instead of taking the head of supplies'
        // one.
        orderer(ordererRank).blankOf = ordererName;
        orderer(ordererName).source = rules::address("nhpasdo");
    }
    const BoxRef ordererDate = d.add(date("daysb3", kConditions, B::field("daysb3"), {}));
    const BoxRef sellerRank = d.add(rank("seller_rank", kConditions, B::slice("buy_seller_rank")));
    const BoxRef sellerSigner = d.add(text("seller_signer", kConditions, B::slice("sale_signer_name"), {}));
    const BoxRef sellerPosition =
        d.add(text("seller_position", kConditions, B::slice("sale_signer_pos"), QStringLiteral("ตำแหน่ง")));
    const BoxRef sellerDate = d.add(date("daysb4", kConditions, B::field("daysb4"), {}));
    d.signers = {
        {.id = QStringLiteral("orderer"),
         .page = kConditions,
         .caption = kSignatureLine + QStringLiteral("ผู้สั่ง") + buy,
         .rank = ordererRank,
         .name = ordererName,
         .position = ordererPos1,
         .position2 = ordererPos2,
         .date = ordererDate},
        {.id = QStringLiteral("seller"),
         .page = kConditions,
         .caption = kSignatureLine + seller,
         .rank = sellerRank,
         .name = sellerSigner,
         .position = sellerPosition,
         .date = sellerDate},
    };

    const QString conditions = QStringLiteral("การสั่ง") + buy + QStringLiteral("  อยู่ภายใต้เงื่อนไขต่อไปนี้");
    d.add(Text{kConditions, {}, conditions, {}});
    d.add(Text{
        kConditions, days, QStringLiteral("วัน  นับถัดจากวันที่") + seller + QStringLiteral("ได้รับ") + order, {}});
    if (hire) {
        d.add(Text{kConditions, baht1, QStringLiteral("บาท  นับตั้งแต่วันที่ล่วงเลยกำหนดแล้วเสร็จตามใบสั่งจ้างจนถึง"), {}});
        d.add(Text{kConditions, baht2, QStringLiteral("บาท นับตั้งแต่วันที่ล่วงเลยกำหนดแล้วเสร็จตามใบสั่งจ้างจนถึง"), {}});
        d.add(Text{kConditions, baht2, QStringLiteral("วันที่งานแล้วเสร็จสมบูรณ์"), {}});
    }
    // Each "พิมพ์" of clause 5 stands at the head of the wording line it prints.
    std::vector<Anchor> penaltyLines = {Anchor(baht1), Anchor(percent)};
    // On a purchase order option 1 has no box to stand beside, so its fixed-rate sentence gets an
    // id and serves as the anchor. The order of `penaltyLines` is the order of the options: the
    // first entry belongs to option 1, the second to option 2.
    if (!hire) {
        const TextRef fixedRate = d.add(Text{kConditions,
                                             penalty,
                                             QStringLiteral("ในอัตราร้อยละ 0.20  ของราคาสิ่งของที่ยังไม่ได้รับมอบ"),
                                             {},
                                             QStringLiteral("penalty_fixed_rate")});
        d.add(Text{kConditions, baht1, QStringLiteral("บาท  ของราคาสิ่งของที่ยังไม่ได้รับมอบ"), {}});
        penaltyLines = {Anchor(fixedRate), Anchor(percent)};
    }
    // Set this late because the anchors exist only once the baht boxes and the fixed-rate text
    // have been added.
    for (Box& b : d.boxes)
        if (b.id == penalty) b.optionRows = penaltyLines;
    if (v.type2)
        d.add(Text{kConditions,
                   clauseSixBox,
                   QStringLiteral("7. การประเมินผลการปฎิบัติงานของผู้ประกอบการ  "
                                  "หน่วยงานของรัฐสามารถนำผลการปฎิบัติงานแล้วเสร็จตามสัญญาหรือข้อตกลงของคู่สัญญาเพื่อนำมาประเ"
                                  "มินผลการปฎิบัติงานของผู้ประกอบการ"),
                   {}});

    // --- page 4: save and print
    d.add(printChoicesHeading(kPrint));
    const BoxRef mode = d.add(printModeBox(kPrint));
    const BoxRef emblem = d.add(emblemBox(kPrint));
    Box choiceBox = optionBox("print_choice", kPrint, QStringLiteral("เลือกพิมพ์ "),
                              {QStringLiteral("พิมพ์") + order + QStringLiteral(" ^M"),
                               QStringLiteral("พิมพ์ใบต่อ") + order + QStringLiteral(" ^N")},
                              1);
    choiceBox.refusedTip = QStringLiteral("เลือกไม่ได้ เพราะไม่มีใบต่อ");
    // Before a case row is loaded only the order itself can be chosen. Afterwards the continuation
    // sheet is offered by the case's order lines measured against `kInlineLines`, the number the
    // note at the foot of this page also quotes.
    choiceBox.choices = [](const DocumentModel& m) {
        return m.row() && continuation::offered(m.row()->orderline(), kInlineLines) ? std::vector<int>{1, 2}
                                                                                    : std::vector<int>{1};
    };
    const BoxRef choice = d.add(choiceBox);
    const BoxRef vat = d.add(checkBox("vat_box", kPrint, QStringLiteral("พิมพ์ภาษีมูลค่าเพิ่ม"), 1));
    const continuation::PageBoxes sheets = continuation::addPageBoxes(d, kPrint);
    d.add(Text{kPrint, {}, QStringLiteral("หมายเหตุ"), {}});
    d.add(Text{kPrint,
               {},
               QStringLiteral("หากรายการ") + buy +
                   QStringLiteral("ไม่เกิน %1 รายการ จะไม่มีพิมพ์ใบต่อพัสดุที่จะ").arg(kInlineLines) + buy,
               {}});

    // --- buttons of page 1
    auto quotationButton = [&](const char* id, const QString& caption) {
        // Shared by two buttons that differ only in id, caption and tip. Each copies the
        // quotation's number and date from the case into the boxes; the row itself changes only
        // with the next save.
        Button b = fillButton(id, kHeader, QStringLiteral("ตรงกับ ที่/วันที่ ใบเสนอราคา"),
                              {{quotation, rules::field("qua1")}, {quotationDate, rules::field("d_qua1")}});
        b.caption = caption;
        return b;
    };
    d.add(quotationButton("quotation", QStringLiteral("A")));
    Button linkQuotation = quotationButton("quotation_link", QStringLiteral("Link ใบเสนอราคา A"));
    linkQuotation.tip.clear();
    d.add(linkQuotation);
    // The order date's buttons move the due date with it.
    std::vector<Button> orderDateButtons =
        dateButtons(orderDate, kHeader, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd});
    // Appended behind the button's own fill, because dueFrom() reads the order date box and must
    // find the new date there.
    for (Button& b : orderDateButtons)
        b.fills.push_back({due, dueFrom(orderDate, days)});
    d.add(orderDateButtons);
    d.add(copyDate(orderDate, kHeader, {quotationDate, ordererDate, sellerDate}));
    d.add(dateButtons(quotationDate, kHeader, {DateButton::Server}));
    d.add(valueDialogButton(kHeader, orderNo, {}));
    // Print all or none: the flags, and on the purchase orders the VAT lines too.
    auto printEvery = [&](const char* id, const QString& caption, const QString& tip, bool on) {
        Button b;
        b.id = QString::fromLatin1(id);
        b.page = kHeader;
        b.caption = caption;
        b.tip = tip;
        b.checks = true;
        // Captures by value, since it runs when the button is pressed, long after build() has
        // returned. On a hire order the VAT box is left as it stands; on a purchase order it goes
        // to 1 or 0 with the flags.
        b.press = [on, hire, vat](DocumentModel& m, const Button&) {
            m.setAllFlags(on);
            if (!hire) m.set(vat, Decimal(on ? 1 : 0));
            return Outcome::Done;
        };
        return b;
    };
    d.add(printEvery("print_all", QStringLiteral("พิมพ์"), QStringLiteral("พิมพ์ทุกรายการ"), true));
    d.add(printEvery("print_none", QStringLiteral("ไม่พิมพ์"), QStringLiteral("ไม่พิมพ์ทุกรายการ"), false));

    // --- buttons of page 3
    d.add(fillButton("place_store", kConditions, QStringLiteral("ให้ค่าเป็น ห้องพัสดุโรงเรียน"),
                     {{place, fixedText(QStringLiteral("ห้องพัสดุโรงเรียน"))}}));
    // Each unit starts with a space so that the number can be typed in front of it: the button
    // gives " วัน", and typing 7 before it makes "7 วัน". The fill replaces what the warranty box
    // held.
    const std::pair<const char*, const char16_t*> units[] = {
        {"warranty_days", u" วัน"}, {"warranty_months", u" เดือน"}, {"warranty_years", u" ปี"}};
    for (const auto& [id, unit] : units)
        d.add(fillButton(id, kConditions,
                         QStringLiteral("ให้ค่าเป็น") + QString::fromUtf16(unit) +
                             QStringLiteral(" แล้วเติมตัวเลขต่อ"),
                         {{warranty, fixedText(QString::fromUtf16(unit))}}));
    d.add(personPicker("orderer_pick", kConditions, kinds::staff(), {}, kStaffTip, ordererRank, ordererName,
                       ordererPos1));
    if (v.type2) {
        Button acting =
            fillButton("orderer_director", kConditions, QStringLiteral("ให้ค่าเป็น ชื่อ/ตำแหน่ง ตามกำหนดเจ้าหน้าที่"),
                       {{ordererName, rules::address("admin1")},
                        {ordererPos1, rules::address("admin2_1")},
                        {ordererPos2, rules::address("admin2_2")}},
                       ordererName);
        // The same condition as the second position line, so the button and the box it fills
        // appear and vanish together.
        acting.shown = [](const DocumentModel&) { return rules::actingDirector(); };
        d.add(acting);
    } else {
        d.add(fillButton("orderer_head", kConditions, QStringLiteral("ให้ชื่อและตำแหน่งเป็น หัวหน้าเจ้าหน้าที่"),
                         {{ordererRank, rules::address("snhpasdo")},
                          {ordererName, rules::address("nhpasdo")},
                          {ordererPos1, fixedText(kHeadPosition)}},
                         ordererName));
    }
    d.add(fillButton("seller_owner", kConditions, QStringLiteral("ให้ค่าเป็น เจ้าของบริษัท/ห้างหุ้นส่วนจำกัด/ร้าน"),
                     {{sellerPosition, fixedText(QStringLiteral("เจ้าของบริษัท/ห้างหุ้นส่วนจำกัด/ร้าน"))}}));
    for (const BoxRef& b : {due, ordererDate, sellerDate})
        d.add(dateButtons(b, kConditions, {DateButton::Server}));
    d.add(printButtons(kPrint));

    // --- link lists
    d.links.push_back(
        {QStringLiteral("link_number"),
         kHeader,
         orderNo,
         {{kRequest,
           {{QStringLiteral("d_char25"), rules::field("nonote")}},
           {{orderNo, rules::field("nonote")}}},
          {kConsideration,
           {{QStringLiteral("d_char25"),
             [](const Context& c) { return db::Value(c.slice("anu_number").toText() + u' '); }}},
           {{orderNo, [](const Context& c) { return db::Value(c.slice("anu_number").toText() + u' '); }}}}}});
    // Each row of a link list has a title, the columns it shows and the boxes it fills when
    // picked. The column holds the date in its shown form, while the fill takes the field itself,
    // because the target is a date box and needs a date, not text.
    d.links.push_back(
        {QStringLiteral("link_date"),
         kHeader,
         orderDate,
         {{parts::kReceipt,
           {{QStringLiteral("d_tday"), thaiDate("daybj")}},
           {{orderDate, rules::field("daybj")}}},
          {kRequest, {{QStringLiteral("d_tday"), thaiDate("d_note")}}, {{orderDate, rules::field("d_note")}}},
          {kConsideration,
           {{QStringLiteral("d_tday"), thaiDate("d_anu")}},
           {{orderDate, rules::field("d_anu")}}}}});

    // The orderer as the request memo and the consideration memo name them.
    const Source headRank = rules::address("snhpasdo"), headName = rules::address("nhpasdo");
    const Source headPos = fixedText(kHeadPosition);
    // The order within these two lists matters: rank, name, first position, then second position
    // for type 2. columnsOf() hands out the column names by place, so a fill moved here would show
    // its value under the wrong column.
    std::vector<Fill> fromRequest, fromConsideration;
    if (v.type2) {
        // Type 2 takes the director of the request memo. All four values hang on that one name: if
        // it is blank, rank, name and positions come together from the year's settings.
        fromRequest = {{ordererRank, unlessBlank("nob_director_name", rules::sliceOf("nob_director_rank"),
                                                 rules::address("sadmin1"))},
                       {ordererName, unlessBlank("nob_director_name", rules::sliceOf("nob_director_name"),
                                                 rules::address("admin1"))},
                       {ordererPos1, unlessBlank("nob_director_name", rules::sliceOf("nob_director_pos1"),
                                                 rules::directorPosition(1))},
                       {ordererPos2, unlessBlank("nob_director_name", rules::sliceOf("nob_director_pos2"),
                                                 rules::directorPosition(2))},
                       {ordererDate, rules::field("dayb3")}};
        // Here the two position lines are tested on the first position slice and not on the name.
        // Both use the same test, so a stored first line with a blank second one is kept as it is
        // and not completed from the settings.
        fromConsideration = {
            {ordererRank, unlessBlank("anu_director_name", rules::sliceOf("anu_director_rank"),
                                      rules::address("sadmin1"))},
            {ordererName,
             unlessBlank("anu_director_name", rules::sliceOf("anu_director_name"), rules::address("admin1"))},
            {ordererPos1, unlessBlank("anu_director_pos1", rules::sliceOf("anu_director_pos1"),
                                      rules::directorPosition(1))},
            {ordererPos2, unlessBlank("anu_director_pos1", rules::sliceOf("anu_director_pos2"),
                                      rules::directorPosition(2))},
            {ordererDate, [](const Context& c) {
                 // The director's own signing date comes first; when that slice holds no valid
                 // date, the memo's general date `d_anu3` is used.
                 const QDate signedOn = dateIn(c.slice("anu_director_date"));
                 return signedOn.isValid() ? db::Value(signedOn) : c.field("d_anu3");
             }}};
    } else {
        // Type 1 takes the head of supplies from the memo. The position is the fixed wording in
        // both lists, since no stored position is read for this signer.
        fromRequest = {{ordererRank, unlessBlank("nob_head_name", rules::sliceOf("nob_head_rank"), headRank)},
                       {ordererName, unlessBlank("nob_head_name", rules::sliceOf("nob_head_name"), headName)},
                       {ordererPos1, headPos},
                       {ordererDate, rules::field("dayb2")}};
        fromConsideration = {
            {ordererRank, unlessBlank("anu_head_name", rules::sliceOf("anu_head_rank"), headRank)},
            {ordererName, unlessBlank("anu_head_name", rules::sliceOf("anu_head_name"), headName)},
            {ordererPos1, headPos},
            {ordererDate, rules::field("d_anu3")}};
    }
    // The header list: the order's head and its signers from one earlier document.
    std::vector<Fill> allFromRequest = {{orderNo, rules::field("nonote")},
                                        {orderDate, rules::field("d_note")},
                                        {days, rules::field("w_day")},
                                        {due, dueFrom(orderDate, days)}};
    // The signer fills go behind the header ones. Within the header part the due date is last,
    // because it is worked out from the order date and days boxes filled just before it.
    allFromRequest.insert(allFromRequest.end(), fromRequest.begin(), fromRequest.end());
    allFromRequest.push_back({sellerDate, rules::field("dayb2")});
    std::vector<Fill> allFromConsideration = {
        {orderNo, [](const Context& c) { return db::Value(c.slice("anu_number").toText() + u' '); }},
        {orderDate, rules::field("d_anu")}};
    allFromConsideration.insert(allFromConsideration.end(), fromConsideration.begin(),
                                fromConsideration.end());
    allFromConsideration.push_back({sellerDate, rules::field("d_anu3")});
    // This list belongs to no single box and shows no columns, only the titles of the documents.
    // The receipt offers just a date for the order, while the two memos fill the order's number,
    // date and signers in one go.
    d.links.push_back({QStringLiteral("link_all"),
                       kHeader,
                       {},
                       {{parts::kReceipt, {}, {{orderDate, rules::field("daybj")}}},
                        {kRequest, {}, allFromRequest},
                        {kConsideration, {}, allFromConsideration}}});

    // Picking the days also moves the due date. The days fill is listed first so that dueFrom()
    // reads the new number.
    d.links.push_back({QStringLiteral("link_days"),
                       kConditions,
                       days,
                       {{kRequest,
                         {{QStringLiteral("d_num5"), rules::field("w_day")}},
                         {{days, rules::field("w_day")}, {due, dueFrom(orderDate, days)}}}}});
    // Derives the visible columns from the fills themselves, so the list shows what a pick would
    // bring. For type 2 the rank goes to d_char30, the name to d_char60 and the two positions to
    // d_char70_1 and d_char70_2; type 1 leaves the last one out.
    auto columnsOf = [&](const std::vector<Fill>& fills) {
        std::vector<std::pair<QString, Source>> cols;
        const char* names[] = {"d_char30", "d_char60", "d_char70_1", "d_char70_2"};
        size_t n = 0;
        for (const Fill& f : fills) {
            // The date is recognised by its target box and not by its place, so it takes no number
            // from the text columns. A fifth text value would get no column, as there are four
            // names.
            if (f.box == ordererDate) {
                const Source date = f.value;
                cols.push_back({QStringLiteral("d_tday"), rules::shownDate(date)});
            } else if (n < 4) {
                cols.push_back({QString::fromLatin1(names[n++]), f.value});
            }
        }
        return cols;
    };
    d.links.push_back({QStringLiteral("link_orderer"),
                       kConditions,
                       ordererName,
                       {{kRequest, columnsOf(fromRequest), fromRequest},
                        {kConsideration, columnsOf(fromConsideration), fromConsideration}}});
    d.links.push_back(
        {QStringLiteral("link_seller_date"),
         kConditions,
         sellerDate,
         {{kRequest, {{QStringLiteral("d_tday"), thaiDate("dayb2")}}, {{sellerDate, rules::field("dayb2")}}},
          {kConsideration,
           {{QStringLiteral("d_tday"), thaiDate("d_anu3")}},
           {{sellerDate, rules::field("d_anu3")}}}}});

    // --- leaving a box
    d.leaves.push_back({days, {{due, dueFrom(orderDate, days)}}});
    d.leaves.push_back({orderDate, {{due, dueFrom(orderDate, days)}}});
    // The percent sets the baht per day from the case amount including VAT (both boxes of a hire).
    const Source perDay = [percent](const Context& c) {
        // The percent is read from the box as it stands, the amount from the case, so a percent
        // just typed counts before it is saved.
        return db::Value(penaltyPerDay(c.form.numberOf(percent), rules::caseAmount()(c).toNumber()));
    };
    std::vector<Fill> fromPercent = {{baht1, perDay}};
    if (hire) {
        // A hire has two amount boxes over one stored field. The percent fills both, and leaving
        // either copies it to the other, so the amount stays the same whichever option is then
        // chosen.
        fromPercent.push_back({baht2, perDay});
        d.leaves.push_back({baht1, {{baht2, rules::boxOf(baht1)}}});
        d.leaves.push_back({baht2, {{baht1, rules::boxOf(baht2)}}});
    }
    d.leaves.push_back({percent, fromPercent});

    // --- element flags: A1-A19 by the header's values, A20-A27 by the conditions and signers
    for (const Anchor& beside :
         std::vector<Anchor>{sellerName, address1, phone, taxId, account, accountName, bank, branch, orderNo,
                             orderDate, schoolName, school1, school2, schoolPhone, schoolTax, offeredBy,
                             quotation, quotationDate, offeredTo})
        d.flag(kHeader, beside);
    // Flags are numbered in the order they are added: 19 on the header page, then 8 here, so
    // `days` is A20 and `sellerDate` A27. A flag inserted earlier shifts every later number, and
    // with it what the flags in print slot 6 refer to.
    for (const Anchor& beside :
         std::vector<Anchor>{days, due, place, warranty, penalty, ordererDate, sellerSigner, sellerDate})
        d.flag(kConditions, beside);
    (void)address2;

    // --- the save, in the order's order
    for (const BoxRef& b :
         {address1, address2, phone, taxId, account, accountName, bank, branch, orderDate, quotation,
          quotationDate, orderNo, days, due, place, warranty, ordererName, ordererPos1})
        d.save.push_back(SaveItem::box(b));
    if (v.type2)
        d.save.push_back(SaveItem::box(ordererPos2));
    else
        // Type 1 writes the name and one position line: the second line becomes blank.
        d.save.push_back(
            SaveItem::named(QStringLiteral("one position line"),
                            [](const Context&) {
                                // Both types write the same orderer slices. Without this blank, a
                                // case that was saved as type 2 before would keep the director's
                                // second position line beside the type 1 orderer.
                                return RuleWrites{{}, {{QStringLiteral("buy_orderer_pos2"), QString()}}};
                            },
                            {}, {QStringLiteral("buy_orderer_pos2")}));
    for (const BoxRef& b : {ordererDate, sellerSigner, sellerPosition, sellerDate, penalty, percent})
        d.save.push_back(SaveItem::box(b));
    if (hire)
        // The baht box of the option chosen.
        d.save.push_back(SaveItem::named(
            QStringLiteral("penalty of the option"),
            [penalty, baht1, baht2](const Context& c) {
                // Both amounts are read from the form, and just one is written: option 1 stores
                // the first box, option 2 the second. This is the single place where a hire's
                // `prubsb` is stored, so the order of the boxes on the page has no influence.
                return RuleWrites{
                    {{QStringLiteral("prubsb"), c.box(c.form.optionOf(penalty) == 1 ? baht1 : baht2)}}, {}};
            },
            {baht1}, {QStringLiteral("prubsb")}));
    else
        d.save.push_back(SaveItem::box(baht1));
    d.save.push_back(SaveItem::box(ordererRank));
    d.save.push_back(SaveItem::box(sellerRank));

    // The print mode, the emblem and the VAT lines are what this form keeps as print settings. The
    // choice between order and continuation sheet is not among them.
    d.settings = {QString::fromLatin1(v.settings), {mode, emblem, vat}};

    // --- the prints: one continuation sheet, or the order
    const auto vatLines = [vat](const Context& c) { return c.form.optionOf(vat) == 1; };
    const std::vector<PrintSlot> common = {{5, Ph::Before, rules::printMode(mode)},
                                           {6, Ph::Before, rules::flags()}};
    // Applies when print choice 2 is taken. It shares `common` with the order, so print mode and
    // element flags reach both papers in the same slots.
    continuation::PrintDef sheet{.when = rules::optionIs(choice, {2}),
                                 .boxes = sheets,
                                 .heading = hire ? continuation::Heading::HireOrder
                                                 : continuation::Heading::PurchaseOrder,
                                 .vatLines = vatLines,
                                 .values = common};
    PrintPath orderPrint;
    orderPrint.id = QStringLiteral("order");
    orderPrint.layouts = {QString::fromLatin1(v.layout)};
    orderPrint.table = QStringLiteral("prtemp1");
    // The item area is filled while the row's lock is held, so the printed lines belong to the
    // same stored case as the amounts in the slots marked UnderLock.
    orderPrint.buffer = Buffer{.underLock = fillItemArea};
    auto byMode = [](const char* insideField, const char* onTopField) {
        // Picks one of two stored fields by the case's VAT mode: with mode 1 (prices include VAT)
        // the first name is read, with any other mode the second. For the total that means
        // `total7sum` or `totalsum`.
        return [=](const Context& c) { return c.field(c.row.kidpasee() == 1 ? insideField : onTopField); };
    };
    auto split = [vatLines, byMode](const char* insideField, const char* onTopField) -> Source {
        const auto stored = byMode(insideField, onTopField);
        // With the VAT lines switched off the amount becomes 0 and not blank, so these slots carry
        // a number in both cases.
        return [=](const Context& c) { return vatLines(c) ? stored(c) : db::Value(Decimal(0)); };
    };
    const auto total = byMode("total7sum", "totalsum");
    orderPrint.values = common;
    const auto boxText = [](const BoxRef& b) { return rules::boxOf(b); };
    // These slots print what the boxes show, taken before the lock. The boxes themselves are
    // filled from the case, the settings and the school, and no save item stores them.
    for (const auto& [slot, box] : std::vector<std::pair<int, BoxRef>>{{36, sellerName},
                                                                       {37, schoolName},
                                                                       {38, school1},
                                                                       {39, school2},
                                                                       {41, schoolPhone},
                                                                       {42, schoolTax},
                                                                       {43, offeredBy},
                                                                       {44, offeredTo}})
        orderPrint.values.push_back({slot, Ph::Before, boxText(box)});
    // Worked out again from the school's name with the same function as the box on page 3, so
    // screen and paper carry the same clause.
    orderPrint.values.push_back(
        {9, Ph::Before, [hire](const Context& c) { return db::Value(clauseSix(c.school(), hire)); }});
    orderPrint.values.push_back({10, Ph::UnderLock, rules::emblem(emblem)});
    // Reads the stored slice and not the box, so the paper shows the due date as the record holds
    // it under the lock.
    orderPrint.values.push_back({7, Ph::UnderLock, [](const Context& c) {
                                     const QDate when = dateIn(c.slice("buy_due_date"));
                                     return db::Value(datetoc(when));
                                 }});
    // The type 1 hire is the one form that does not send this slot; both purchase orders and the
    // type 2 hire do.
    if (!hire || v.type2) orderPrint.values.push_back({13, Ph::Before, rules::option(penalty)});
    const auto storedOption = [](const Context& c) {
        // The same reading as the option box uses at the opening: 1 is option 1, and a blank, 0 or
        // other number is option 2. This one reads the stored row, so the clause agrees with the
        // record being printed.
        return c.field("n_prub").toNumber() == Decimal(1) ? 1 : 2;
    };
    if (hire) {
        orderPrint.values.push_back({30, Ph::UnderLock, rules::amountText("prubsb")});
        orderPrint.values.push_back({31, Ph::UnderLock, rules::words("prubsb")});
        orderPrint.values.push_back({32, Ph::UnderLock, [storedOption](const Context& c) {
                                         return db::Value(Decimal(storedOption(c)));
                                     }});
        orderPrint.values.push_back({33, Ph::UnderLock, [storedOption](const Context& c) {
                                         // The percent belongs to option 2. Under option 1 the
                                         // slot is blank, even though the record may still hold a
                                         // percent from an earlier choice.
                                         return storedOption(c) == 2
                                                    ? db::Value(c.field("c_prub").toText().trimmed())
                                                    : db::Value(QString());
                                     }});
    } else {
        // A purchase order gets clause 5 as one finished sentence, made from the stored option,
        // percent and amount. The hire sends the parts in slots 30 to 33 instead.
        orderPrint.values.push_back({8, Ph::UnderLock, [storedOption](const Context& c) {
                                         return db::Value(purchaseClauseFive(storedOption(c),
                                                                             c.field("c_prub").toText(),
                                                                             c.field("prubsb").toNumber()));
                                     }});
    }
    orderPrint.values.push_back({23, Ph::UnderLock, [vatLines](const Context& c) {
                                     return db::Value(Decimal(vatLines(c) ? 1 : 0));
                                 }});
    // The total does not go through split(), so it prints whether or not the VAT lines are shown.
    orderPrint.values.push_back({14, Ph::UnderLock, total});
    orderPrint.values.push_back({15, Ph::UnderLock, [total](const Context& c) {
                                     // The same total written in words. It is trimmed first so
                                     // that the brackets close directly around the words.
                                     return db::Value(u'(' + tmon(total(c).toNumber()).trimmed() + u')');
                                 }});
    // The two amounts behind the total follow the VAT box: stored values while it is ticked, 0
    // while it is not.
    orderPrint.values.push_back({25, Ph::UnderLock, split("total7", "total")});
    orderPrint.values.push_back({24, Ph::UnderLock, split("total7vat", "totalvat")});
    orderPrint.values.push_back({27, Ph::UnderLock, [vatLines](const Context& c) {
                                     // Without the VAT lines there is nothing for the remark to
                                     // explain, so it stays blank. Otherwise it says whether the
                                     // prices include tax, by the same mode that picks the
                                     // amounts.
                                     if (!vatLines(c)) return db::Value(QString());
                                     return db::Value(c.row.kidpasee() == 1
                                                          ? QStringLiteral("(ราคารวมภาษี)")
                                                          : QStringLiteral("(ราคาไม่รวมภาษี)"));
                                 }});
    // The sheet's path has a condition, print choice 2, while the order's has none, so the
    // conditional path stands first.
    d.prints = {continuation::printPath(sheet), orderPrint};
    // Runs last, on the declaration with its boxes and signers complete.
    bracketNames(d);
    return d;
}

} // namespace

const DocumentDef& f2buy1() {
    // Built on the first call and kept until the program ends. DocumentModel holds a reference to
    // its declaration, so it must not be a temporary. The other three forms are kept the same way.
    static const DocumentDef d = build({.name = "f2buy1", .settings = "p_buy1", .layout = "re2buy1"});
    return d;
}

const DocumentDef& f2jan1() {
    static const DocumentDef d =
        build({.name = "f2jan1", .hire = true, .settings = "p_jan1", .layout = "re2jan1"});
    return d;
}

const DocumentDef& f2buy2() {
    // The layout's number does not follow the form's: type 2 prints with `re2buy3`, and the type 2
    // hire likewise with `re2jan3`.
    static const DocumentDef d =
        build({.name = "f2buy2", .type2 = true, .settings = "p_buy2", .layout = "re2buy3"});
    return d;
}

const DocumentDef& f2jan2() {
    static const DocumentDef d =
        build({.name = "f2jan2", .hire = true, .type2 = true, .settings = "p_jan2", .layout = "re2jan3"});
    return d;
}

const std::vector<const DocumentDef*>& declarations() {
    // The first call builds all four declarations. The pointers stay valid because each points to
    // a static object inside its own function.
    static const std::vector<const DocumentDef*> all = {&f2buy1(), &f2buy2(), &f2jan1(), &f2jan2()};
    return all;
}

} // namespace mrv::documents::orders
