/*
 * Adds the parts that payment memos share to a DocumentDef and builds the sources that fill them.
 * paymentMemo gives the definition to start from; the add functions append boxes and return their
 * references, which breakdownFills and the signer rows then take as targets. The amounts have no
 * stored field of their own: boxes, fills and print slots each work them out from the case row
 * through the payment breakdown. A signer row pairs the columns it shows with the fills it copies,
 * and addSignerLists also returns those fills joined per source document.
 */
#include "documents/approvals/payments.h"

#include "core/thaitext.h"
#include "documents/model.h"
#include "documents/payment.h"
#include "documents/rules.h"
#include "settings/pickers.h"

namespace mrv::documents::approvals {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;
using F = cases::PaymentFigures;

namespace r = documents::rules;

// The value itself is tested: a text of two blanks trims to nothing and gives way to `otherwise`,
// while a value that is not text passes through unchanged. Both sources are captured by value,
// since the returned function runs after this call has ended.
Source orElse(Source first, Source otherwise) {
    return [first, otherwise](const Context& c) {
        const db::Value v = first(c);
        return v.isText() && v.toText().trimmed().isEmpty() ? otherwise(c) : v;
    };
}

Source addresseeOf(const char* slice) {
    return orElse(r::sliceOf(slice), r::address("admin2"));
}

DocumentDef paymentMemo(const char* name, const QString& title) {
    DocumentDef d;
    d.name = QString::fromLatin1(name);
    d.title = title;
    d.pages = {{QStringLiteral("หน้า 1 F2")},
               {QStringLiteral("หน้า 1 ต่อ F3")},
               {QStringLiteral("บันทึก / พิมพ์ F4"), &kinds::savePrintPage()}};
    return d;
}

PaymentHead addPaymentHead(DocumentDef& d, int page, const char* numberSlice, const char* dateField,
                           const char* addresseeSlice, const QString& subject) {
    PaymentHead h;
    d.add(Text{page, {}, kMemoHeading, {}});
    h.office = d.add(officeLine(page));
    // The slice name is also the box id, as the field name is for the date below, so changing
    // either one renames the box too.
    h.number = d.add(text(numberSlice, page, B::slice(numberSlice), QStringLiteral("ที่")));
    h.date = d.add(date(dateField, page, B::field(dateField), QStringLiteral("วันที่")));
    h.subject = d.add(Text{page, h.date, QStringLiteral("เรื่อง ") + subject, {}, QStringLiteral("subject")});
    h.addressee = d.add(
        text("addressee", page, B::slice(addresseeSlice), QStringLiteral("เรียน"), r::address("admin2")));
    d.add(officeLineButtons(page, h.office));
    d.add(dateButtons(h.date, page, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}));
    // The rank and name targets are left empty, so a choice reaches only the addressee, as a
    // position.
    d.add(personPicker("addressee_pick", page, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {},
                       h.addressee));
    return h;
}

LinkRow linkRow(const QString& document, std::vector<std::pair<QString, Source>> columns,
                std::vector<Fill> copies) {
    return LinkRow{.name = document, .columns = std::move(columns), .copies = std::move(copies)};
}

void addList(DocumentDef& d, const char* id, int page, const Anchor& beside, std::vector<LinkRow> rows) {
    d.links.push_back({QString::fromLatin1(id), page, beside, std::move(rows)});
}

SignerCopies addSignerLists(DocumentDef& d, int page, const ExtraSigner& extra,
                            const parts::ApprovalBlock& director) {
    // Each row is built once and used twice, in the list beside its signer and in the returned
    // copies, so both ways of copying give the same values.
    const LinkRow extraRequest = extraFromRequest(extra), extraInspection = extraFromInspection(extra);
    addList(d, "link_extra", page, extra.name, {extraRequest, extraInspection});
    const LinkRow directorRequest = directorRow(director, requestDirector()),
                  directorInspection = directorRow(director, inspectionDirector());
    addList(d, "link_director", page, director.director.name, {directorRequest, directorInspection});
    return {joined({extraRequest.copies, directorRequest.copies}),
            joined({extraInspection.copies, directorInspection.copies})};
}

// Order is kept and nothing is dropped: lists of 3 and 2 fills give 5, even when two of them name
// the same box.
std::vector<Fill> joined(std::initializer_list<std::vector<Fill>> parts) {
    std::vector<Fill> out;
    for (const std::vector<Fill>& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

namespace {

const QString kAmountTip =
    QStringLiteral("แก้ไขที่ ปุ่มคำสั่ง มูลค่าสินค้าหรือบริการ (ปุ่มด้านบนรูปเปิดเอกสารสี่น้ำเงิน หน้า 1 F2)");

Box figure(const char* id, int page, const QString& label, Decimal F::*part) {
    Box b = printedOnly(money(id, page, B::none(), label), r::breakdown(part));
    b.readOnly = true;
    b.tip = kAmountTip;
    return b;
}

// tmon's result is trimmed so that the brackets close tightly round the words. breakdownFills
// repeats this expression for the same boxes; the two must stay alike, or a refill would change
// the text's form.
Box words(const char* id, int page, Decimal F::*part) {
    Box b = printedOnly(text(id, page, B::none(), {}), [part](const Context& c) {
        return db::Value(QStringLiteral("(") + tmon(paymentBreakdown(c.row, c.vatMode()).*part).trimmed() +
                         QStringLiteral(")"));
    });
    b.width = 200;
    b.readOnly = true;
    return b;
}

} // namespace

BreakdownBoxes addBreakdown(DocumentDef& d, int page, bool withWords, const QString& afterAmount,
                            bool deductionsFirst) {
    BreakdownBoxes b;
    const QString baht = QStringLiteral("บาท");
    Box label = printedOnly(text("tax_label", page, B::none(), {}),
                            [](const Context& c) { return db::Value(storedTaxLabel(c.row)); });
    label.width = 50;
    label.hidden = true;
    b.taxLabel = d.add(label);
    b.amount = d.add(figure("pay_amount", page, QStringLiteral("เป็นเงิน"), &F::total));
    if (withWords) b.amountWords = d.add(words("pay_amount_words", page, &F::total));
    d.add(Text{page, withWords ? b.amountWords : b.amount, afterAmount, {}});
    b.goods = d.add(figure("goods", page, QStringLiteral("มูลค่าสินค้าหรือบริการ"), &F::value));
    d.add(Text{page, b.goods, baht, {}});
    b.vat = d.add(figure("vat", page, QStringLiteral("บวก  ภาษีมูลค่าเพิ่ม"), &F::vat));
    d.add(Text{page, b.vat, baht, {}});
    b.requested = d.add(figure("requested", page, QStringLiteral("จำนวนเงินที่ขอเบิกทั้งสิ้น"), &F::total));
    d.add(Text{page, b.requested, baht, {}});
    // With deductionsFirst the word หัก is the label of the deductions box itself. Otherwise it is
    // plain text after the requested amount, and the figure follows the penalty under รวมหัก. The
    // two tests of the flag are opposites, so the box is added exactly once.
    if (deductionsFirst) {
        b.deductions = d.add(figure("deductions", page, QStringLiteral("หัก"), &F::deductions));
        d.add(Text{page, b.deductions, baht, {}});
    } else {
        d.add(Text{page, b.requested, QStringLiteral("หัก"), {}});
    }
    Box tax = figure("tax", page, {}, &F::tax);
    // The id is copied into the lambda, which outlives the local `b`. The label is computed from
    // the model's text for the hidden box, which is why that box is added before this one.
    const QString labelId = b.taxLabel;
    tax.labelOf = [labelId](const DocumentModel& m) { return taxLineLabel(m.textOf(labelId)); };
    b.tax = d.add(tax);
    d.add(Text{page, b.tax, baht, {}});
    b.penalty = d.add(figure("penalty", page, QStringLiteral("ค่าปรับ"), &F::penalty));
    d.add(Text{page, b.penalty, baht, {}});
    if (!deductionsFirst) {
        b.deductions = d.add(figure("deductions", page, QStringLiteral("รวมหัก"), &F::deductions));
        d.add(Text{page, b.deductions, baht, {}});
    }
    b.net = d.add(figure("net", page, QStringLiteral("คงเหลือจ่ายจริงเป็นเงิน"), &F::net));
    if (withWords) b.netWords = d.add(words("net_words", page, &F::net));
    d.add(Text{page, withWords ? b.netWords : b.net, baht, {}});
    return b;
}

std::vector<Fill> breakdownFills(const BreakdownBoxes& b) {
    // The sources read the row of the context they are given when a fill is applied, not when this
    // list is built. The total goes to two boxes, the payee line's amount and the requested sum.
    std::vector<Fill> out = {{b.taxLabel, [](const Context& c) { return db::Value(storedTaxLabel(c.row)); }},
                             {b.amount, r::breakdown(&F::total)},
                             {b.goods, r::breakdown(&F::value)},
                             {b.vat, r::breakdown(&F::vat)},
                             {b.requested, r::breakdown(&F::total)},
                             {b.deductions, r::breakdown(&F::deductions)},
                             {b.tax, r::breakdown(&F::tax)},
                             {b.penalty, r::breakdown(&F::penalty)},
                             {b.net, r::breakdown(&F::net)}};
    // addBreakdown leaves these references empty when called without words; skipping them keeps
    // fills with no target out of the list.
    for (const auto& [box, part] : {std::pair{b.amountWords, &F::total}, std::pair{b.netWords, &F::net}})
        if (!box.isEmpty())
            out.push_back({box, [part](const Context& c) {
                               return db::Value(QStringLiteral("(") +
                                                tmon(paymentBreakdown(c.row, c.vatMode()).*part).trimmed() +
                                                QStringLiteral(")"));
                           }});
    return out;
}

// The slot numbers, not the page's order, decide where a value goes: the total is 14 as a figure
// and 15 in words, the net 21 and 22. Deductions stay in 18, before the tax, whichever way the
// page arranges them.
std::vector<PrintSlot> breakdownSlots() {
    return {{13, Ph::UnderLock, [](const Context& c) { return db::Value(storedTaxLabel(c.row)); }},
            {14, Ph::UnderLock, r::breakdownText(&F::total)},
            {15, Ph::UnderLock, r::breakdownWords(&F::total)},
            {16, Ph::UnderLock, r::breakdownText(&F::value)},
            {17, Ph::UnderLock, r::breakdownText(&F::vat)},
            {18, Ph::UnderLock, r::breakdownText(&F::deductions)},
            {19, Ph::UnderLock, r::breakdownText(&F::tax)},
            {20, Ph::UnderLock, r::breakdownText(&F::penalty)},
            {21, Ph::UnderLock, r::breakdownText(&F::net)},
            {22, Ph::UnderLock, r::breakdownWords(&F::net)}};
}

const PickerKind& payeePicker() {
    // Static, so that the address addPayee stores in its button stays valid.
    static const PickerKind k{
        .opener = QStringLiteral("fnamebu2"),
        .parts = {QStringLiteral("payee")},
        .widths = {{QStringLiteral("payee"), 60}},
        .load =
            [](const Picked& loaded) {
                auto it = loaded.find(QStringLiteral("payee"));
                // The payee is one text with no separate rank, so it is loaded whole as the name;
                // a missing part loads as an empty one.
                settings::PersonBuffer::load({}, it != loaded.end() ? it->second.toText() : QString(), {});
            },
        .chosen = []() -> std::optional<Picked> {
            // Each half is trimmed before joining: rank "A " and name " B" give "AB". An empty
            // buffer gives an empty text, not nullopt.
            return Picked{{QStringLiteral("payee"), settings::PersonBuffer::rank().trimmed() +
                                                        settings::PersonBuffer::name().trimmed()}};
        },
    };
    return k;
}

BoxRef addPayee(DocumentDef& d, int page) {
    const BoxRef payee = d.add(
        text("working", page, B::field("working"), QStringLiteral("2. อนุมัติจ่ายเงินให้แก่"), r::field("ran")));
    // The button fills from the same field the box shows as its default, so it can put the vendor
    // back after another payee was entered.
    d.add(fillButton("payee_vendor", page, QStringLiteral("ให้ค่าเป็นชื่อ บริษัท/ห้างฯ/ร้าน"),
                     {{payee, r::field("ran")}}));
    Button pick;
    pick.id = QStringLiteral("payee_pick");
    pick.page = page;
    pick.tip = QStringLiteral("เลือกจากบุคลากร");
    pick.look = QStringLiteral("pick");
    pick.checks = true;
    pick.picker = &payeePicker();
    pick.targets = {payee};
    pick.beside = payee;
    pick.press = [](DocumentModel& m, const Button& self) { return m.pick(self); };
    d.add(pick);
    return payee;
}

namespace {

LinkRow extraRow(const ExtraSigner& s, const QString& document, const char* rank, Source name,
                 Source position, Source date) {
    // The name decides for the whole row, unlike orElse, which tests each value by itself. With a
    // blank name a stored rank is passed over for sadmin3; with a name present a blank position
    // stays blank. This keeps one person's rank from being joined to another's name.
    auto orDefault = [name](Source stored, Source fallback) {
        return [name, stored, fallback](const Context& c) {
            const db::Value n = name(c);
            return n.isText() && n.toText().trimmed().isEmpty() ? fallback(c) : stored(c);
        };
    };
    const Source rankValue = orDefault(r::sliceOf(rank), r::address("sadmin3"));
    const Source nameValue = orDefault(name, r::address("admin3"));
    const Source positionValue = orDefault(position, r::address("admin4"));
    LinkRow row{.name = document,
                .columns = {{QStringLiteral("d_char30"), rankValue},
                            {QStringLiteral("d_char60"), nameValue},
                            {QStringLiteral("d_char70"), positionValue}},
                .copies = {{s.rank, rankValue}, {s.name, nameValue}, {s.position, positionValue}}};
    // An empty reference means the memo has no date box, so neither column nor copy is made. The
    // date stands outside the name rule: it comes from `date` even when the defaults supply the
    // person.
    if (!s.date.isEmpty()) {
        row.columns.emplace_back(QStringLiteral("d_tday"), r::shownDate(date));
        row.copies.push_back({s.date, date});
    }
    return row;
}

} // namespace

LinkRow extraFromRequest(const ExtraSigner& s) {
    return extraRow(s, kRequestMemo, "nob_extra_rank", r::field("work1"), r::sliceOf("nob_extra_pos"),
                    r::field("dayrubj1"));
}

LinkRow extraFromInspection(const ExtraSigner& s) {
    // A slice that holds no date, or an invalid one, gives way to curentday. The column and the
    // copy both receive this source, so they follow the same rule.
    const Source date = [](const Context& c) {
        const db::Value d = c.slice("rub3_approver_date");
        return d.isDate() && d.toDate().isValid() ? d : c.kaddress("curentday");
    };
    return extraRow(s, kInspection, "rub3_approver_rank", r::sliceOf("rub3_approver_name"),
                    r::sliceOf("rub3_approver_pos"), date);
}

// addApprovalDirector names the same slices and date field but does not set fallback; here it is
// on, so a blank name brings in the defaults.
DirectorSource requestDirector() {
    return {.document = kRequestMemo,
            .rank = "nob_director_rank",
            .name = "nob_director_name",
            .pos1 = "nob_director_pos1",
            .pos2 = "nob_director_pos2",
            .date = r::field("dayb3"),
            .fallback = true};
}

DirectorSource inspectionDirector() {
    return {.document = kInspection,
            .rank = "rub_director_rank",
            .name = "rub_director_name",
            .pos1 = "rub_director_pos1",
            .pos2 = "rub_director_pos2",
            .date = r::field("dayrubj2"),
            .fallback = true};
}

} // namespace mrv::documents::approvals
