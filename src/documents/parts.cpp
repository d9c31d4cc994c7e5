/*
 * Builds the ready-made boxes, buttons, signers and captions from which a document's declaration
 * is put together. Two private helpers fill the fields common to boxes and to buttons, and the
 * public builders set the rest on the value they get back. Little is worked out at build time: a
 * box carries a source for its value, and a button carries a press function that later runs on the
 * DocumentModel it is given. The director's block has to be added to the document first, because
 * its signature and its buttons are built from the box references that adding returns.
 */
#include "documents/parts.h"

#include "core/printbuffer.h"
#include "core/printchoices.h"
#include "documents/model.h"
#include "documents/rules.h"

namespace mrv::documents::parts {

namespace {

// Ids are read as Latin-1, so they must stay plain ASCII names; Thai text would come out garbled
// here and goes through QStringLiteral instead.
QString id(const char* s) {
    return QString::fromLatin1(s);
}

// The box keeps the address of kind, not a copy, so the kind must outlive every box made from it.
// A temporary would compile here and leave the pointer dangling.
Box boxOf(const char* boxId, int page, const BoxKind& kind, Binding bind, const QString& label,
          Source source) {
    Box b;
    b.id = id(boxId);
    b.page = page;
    b.kind = &kind;
    b.bind = std::move(bind);
    b.label = label;
    b.source = std::move(source);
    return b;
}

// Sets only the fields every button has. Look, checks, fills and anchor keep their defaults until
// the calling builder sets them.
Button buttonOf(const QString& buttonId, int page, const QString& caption, const QString& tip, Press press) {
    Button b;
    b.id = buttonId;
    b.page = page;
    b.caption = caption;
    b.tip = tip;
    b.press = std::move(press);
    return b;
}

} // namespace

Box text(const char* boxId, int page, Binding bind, const QString& label, Source source) {
    return boxOf(boxId, page, kinds::text(), std::move(bind), label, std::move(source));
}

Box number(const char* boxId, int page, Binding bind, const QString& label, Source source) {
    return boxOf(boxId, page, kinds::number(), std::move(bind), label, std::move(source));
}

// Takes no source, unlike text and number: the box gets an empty one, and a caller that wants a
// default sets it on the result.
Box money(const char* boxId, int page, Binding bind, const QString& label) {
    return boxOf(boxId, page, kinds::money(), std::move(bind), label, {});
}

Box date(const char* boxId, int page, Binding bind, const QString& label) {
    return boxOf(boxId, page, kinds::date(), std::move(bind), label, {});
}

// Replaces whatever write rule the box came with, so the order of wrapping counts: around a
// printedOnly box it overrides Write::Never with the rule given here.
Box hidden(Box b, Write write) {
    b.hidden = true;
    b.write = write;
    return b;
}

// The label is left empty; a caller that needs a caption before the rank sets it on the result, as
// executiveSigner does.
Box rank(const char* boxId, int page, Binding bind, Source source, const BoxRef& blankOf) {
    Box b = text(boxId, page, std::move(bind), QString(), std::move(source));
    b.tip = kRankTip;
    b.blankOf = blankOf;
    return b;
}

// Overwrites the load rule, the source and the write rule together. A source given to the inner
// builder is lost, so the default belongs in the second argument.
Box printedOnly(Box b, Source from) {
    b.load = Load::Default;
    b.source = std::move(from);
    b.write = Write::Never;
    return b;
}

// The choice has no binding and is never written, so it starts from preset rather than from a
// stored value.
Box optionBox(const char* boxId, int page, const QString& label, QStringList options, int preset) {
    Box b =
        printedOnly(boxOf(boxId, page, kinds::option(), Binding::none(), label, {}), rules::number(preset));
    b.options = std::move(options);
    return b;
}

Box checkBox(const char* boxId, int page, const QString& label, int preset) {
    return printedOnly(boxOf(boxId, page, kinds::check(), Binding::none(), label, {}), rules::number(preset));
}

// With the prefix "ab" the slices become "ab_director_rank", "ab_director_name",
// "ab_director_pos1" and "ab_director_pos2".
DirectorBlock directorSigner(DocumentDef& d, int page, const char* slicePrefix, const QString& caption) {
    return executiveSigner(d, page, id(slicePrefix) + QStringLiteral("_director"), caption);
}

// Adds four boxes to d in the order rank, name, first position, second position, and returns their
// references. The box ids are the same at every call; only the slice names follow the argument.
DirectorBlock executiveSigner(DocumentDef& d, int page, const QString& slices, const QString& caption) {
    const auto slice = [slices](const char* part) { return Binding::slice(slices + u'_' + id(part)); };
    DirectorBlock block;
    // The rank stands first but shows its default with the name's, which is added after it.
    // The caption reads before the rank, as "ลงชื่อ" does before every other signer's rank.
    Box r = rank("director_rank", page, slice("rank"), rules::address("sadmin1"));
    r.label = caption;
    block.rank = d.add(r);
    block.name = d.add(text("director_name", page, slice("name"), {}, rules::address("admin1")));
    // The name was added last, so the rank is the box before it. This holds only while nothing is
    // added between the two. The change is made in d.boxes because the local r is no longer the
    // box the document holds.
    d.boxes[d.boxes.size() - 2].blankOf = block.name;
    for (int line = 1; line <= 2; ++line) {
        Box p = text(line == 1 ? "director_pos1" : "director_pos2", page, slice(line == 1 ? "pos1" : "pos2"),
                     {}, rules::directorPosition(line));
        p.blankOf = block.name;
        // The condition is asked when the box is to be shown, not when the declaration is built,
        // so the second position line follows the current setting.
        if (line == 2) p.shown = [](const DocumentModel&) { return rules::actingDirector(); };
        (line == 1 ? block.pos1 : block.pos2) = d.add(p);
    }
    return block;
}

// The block carries no date, so the date box comes separately. The bracket style keeps its default
// unless bracketNames changes it.
Signer directorSignature(const QString& id, int page, const DirectorBlock& block, const BoxRef& date,
                         const QString& caption) {
    return {.id = id,
            .page = page,
            .caption = caption,
            .rank = block.rank,
            .name = block.name,
            .position = block.pos1,
            .position2 = block.pos2,
            .date = date};
}

// The picker has three targets and leaves the second position line out. The other button fills all
// four boxes, and is shown only while rules::actingDirector() holds.
std::vector<Button> directorButtons(int page, const DirectorBlock& director) {
    Button acting = fillButton("director_default", page, QStringLiteral("ให้ค่าเป็น ชื่อ/ตำแหน่ง ตามกำหนดเจ้าหน้าที่"),
                               {{director.rank, rules::address("sadmin1")},
                                {director.name, rules::address("admin1")},
                                {director.pos1, rules::address("admin2_1")},
                                {director.pos2, rules::address("admin2_2")}},
                               director.name);
    acting.shown = [](const DocumentModel&) { return rules::actingDirector(); };
    return {personPicker("director_staff", page, kinds::staff(), {}, kStaffTip, director.rank, director.name,
                         director.pos1),
            acting};
}

// Reaches only the signers already in the document, so it has to be called after the last one is
// added.
void bracketNames(DocumentDef& d) {
    for (Signer& s : d.signers)
        s.bracket = Signer::Bracket::RankAndName;
}

Buffer itemPageBuffer() {
    return {.byItself = addln, .dtaSlots = {10, 13, 14, 15, 16, 17, 18, 20, 23, 24, 25, 26, 27}};
}

Box caseIdBox(int page) {
    Box b =
        printedOnly(number("case_id", page, Binding::none(), QStringLiteral("รหัสใบเสร็จ")), rules::caseId());
    b.width = 6;
    b.readOnly = true;
    return b;
}

// Starts with office line rule 1, the same value that the first of officeLineButtons puts back.
Box officeLine(int page) {
    Box b =
        printedOnly(text("office", page, Binding::none(), QStringLiteral("ส่วนราชการ")), rules::officeLine(1));
    b.width = 200;
    return b;
}

std::vector<Button> officeLineButtons(int page, const BoxRef& office) {
    const std::pair<const char*, const char16_t*> tips[] = {
        {"office_address", u"ให้ค่าเป็น ชื่อสำนักงาน ที่อยู่"},
        {"office_province", u"ให้ค่าเป็น ชื่อสำนักงาน สังกัดระดับจังหวัด"},
        {"office_department", u"ให้ค่าเป็น ชื่อสำนักงาน สังกัดระดับกรม"},
    };
    std::vector<Button> out;
    // Rules count from 1 and the table from 0: rule 2 takes tips[1], "office_province", and fills
    // the office box from officeLine(2).
    for (int rule = 1; rule <= 3; ++rule)
        out.push_back(fillButton(tips[rule - 1].first, page, QString::fromUtf16(tips[rule - 1].second),
                                 {{office, rules::officeLine(rule)}}, office));
    return out;
}

// The press reads the fills from the button it is handed, not from a captured copy, which is why
// they can be stored after the press is made.
Button fillButton(const char* buttonId, int page, const QString& tip, std::vector<Fill> fills,
                  Anchor beside) {
    Button b = buttonOf(id(buttonId), page, {}, tip,
                        [](DocumentModel& m, const Button& self) { return m.fill(self.fills); });
    b.checks = true;
    // The look hangs on the wording of the tip: one that begins with these words gets "default",
    // any other "fill". Rewording a tip can therefore change the button's look.
    b.look = tip.startsWith(QStringLiteral("ให้ค่าเป็น")) ? QStringLiteral("default") : QStringLiteral("fill");
    b.fills = std::move(fills);
    // An anchor given by the caller wins, then the box of the first fill, then none. It reads
    // b.fills because the parameter has just been moved from.
    b.beside = !beside.isEmpty() ? beside : b.fills.empty() ? Anchor() : Anchor(b.fills.front().box);
    return b;
}

// Buttons come out in the order of kinds, and a kind listed twice gives two buttons with the same
// id. Only the Server button uses serverTip.
std::vector<Button> dateButtons(const BoxRef& box, int page, std::initializer_list<DateButton> kinds,
                                const QString& serverTip) {
    std::vector<Button> out;
    auto make = [&](const char* suffix, const QString& tip, Source value) {
        // For a box "d1" the id is "d1_server". The bytes need a named variable, since fillButton
        // takes a bare pointer and copies the text during the call.
        const QByteArray name = (box + QString::fromLatin1(suffix)).toLatin1();
        out.push_back(fillButton(name.constData(), page, tip, {{box, std::move(value)}}));
    };
    for (DateButton k : kinds) {
        switch (k) {
        case DateButton::FiscalStart:
            make("_fy_start", QStringLiteral("วันเดือนปี เริ่มต้นปีงบประมาณ"), rules::fiscalYearStart());
            break;
        case DateButton::Server:
            make("_server", serverTip, rules::serverDate());
            break;
        case DateButton::FiscalEnd:
            make("_fy_end", QStringLiteral("วันเดือนปี สิ้นสุดปีงบประมาณ"), rules::fiscalYearEnd());
            break;
        }
    }
    return out;
}

// Each target gets the value of the source box through rules::boxOf. The button stands beside the
// source box, not beside the first target as fillButton would choose by itself.
Button copyDate(const BoxRef& from, int page, std::initializer_list<BoxRef> to) {
    std::vector<Fill> fills;
    for (const BoxRef& target : to)
        fills.push_back({target, rules::boxOf(from)});
    return fillButton("copy_date", page, QStringLiteral("Link วันเดือนปี ไปทุกช่อง ของฟอร์มนี้"), std::move(fills),
                      from);
}

// The order of the references matters, and an empty one leaves its target empty. The picker kind
// is held by address and must outlive the button.
Button personPicker(const char* buttonId, int page, const PickerKind& picker, const QString& caption,
                    const QString& tip, const BoxRef& first, const BoxRef& second, const BoxRef& third) {
    Button b = buttonOf(id(buttonId), page, caption, tip,
                        [](DocumentModel& m, const Button& self) { return m.pick(self); });
    b.look = QStringLiteral("pick");
    b.checks = true;
    b.picker = &picker;
    b.targets = {first, second, third};
    // The button stands beside the second target, else the third. A first target alone gives no
    // anchor.
    b.beside = !second.isEmpty() ? Anchor(second) : !third.isEmpty() ? Anchor(third) : Anchor();
    return b;
}

Button valueDialogButton(int page, const BoxRef& beside, std::vector<Fill> fills) {
    Button b = buttonOf(QStringLiteral("value_dialog"), page, {}, QStringLiteral("มูลค่าสินค้าหรือบริการ"),
                        [](DocumentModel& m, const Button& self) {
                            // Closed ends the press before any box is touched. Otherwise the fills
                            // run after the form has returned, so they can pick up what was
                            // entered there.
                            if (m.openForm(QStringLiteral("f2money"), false) == Outcome::Closed)
                                return Outcome::Closed;
                            return m.fill(self.fills);
                        });
    b.look = QStringLiteral("value");
    b.beside = beside;
    b.fills = std::move(fills);
    return b;
}

// The press owns the help function. It must hold a callable, since calling an empty std::function
// throws std::bad_function_call.
Button helpButton(const char* buttonId, int page, const QString& caption, const QString& tip,
                  std::function<void()> help) {
    return buttonOf(id(buttonId), page, caption, tip,
                    [help = std::move(help)](DocumentModel&, const Button&) {
                        help();
                        return Outcome::Done;
                    });
}

// Both buttons share one press, and each keeps its own copy of on: true sets all the flags, false
// clears them.
std::vector<Button> printAll(int page) {
    auto make = [page](const char* buttonId, const QString& caption, const QString& tip, bool on) {
        Button b = buttonOf(id(buttonId), page, caption, tip, [on](DocumentModel& m, const Button&) {
            m.setAllFlags(on);
            return Outcome::Done;
        });
        b.checks = true;
        return b;
    };
    return {make("print_all", QStringLiteral("พิมพ์"), QStringLiteral("พิมพ์ทุกรายการ"), true),
            make("print_none", QStringLiteral("ไม่พิมพ์"), QStringLiteral("ไม่พิมพ์ทุกรายการ"), false)};
}

Button viewer() {
    Button b =
        buttonOf(QStringLiteral("viewer"), -1, QStringLiteral("รายการ F5"), {},
                 [](DocumentModel& m, const Button&) { return m.openForm(QStringLiteral("f2a"), false); });
    b.checks = true;
    return b;
}

Box printModeBox(int page) {
    return optionBox("mode", page, kPrintModeLabel, printModeCaptions(), 2);
}

Box emblemBox(int page) {
    // The temporary Latin-1 bytes live until the end of this whole statement, by which time
    // optionBox has copied the id.
    Box b = optionBox(kEmblemBox.toLatin1().constData(), page, QStringLiteral("หัวกระดาษพิมพ์ "),
                      {QStringLiteral("ตราครุฑ"), QStringLiteral("ตราเสมา"), QStringLiteral("ตรา สพฐ"),
                       QStringLiteral("ตราโรงเรียน"), QStringLiteral("ไม่พิมพ์ตรา")},
                      1);
    // Key 4 counts from one: it is the school emblem, the fourth option in the list above.
    b.optionTips = {{4, QStringLiteral("ตราโรงเรียน กำหนดที่ เมนู กำหนดตราโรงเรียน")}};
    return b;
}

Text printChoicesHeading(int page) {
    return Text{page, {}, kPrintModeHeading, {}};
}

// Without the reference amount its caption is an empty string, while the other captions stay the
// same.
PriceCaptions linePriceCaptions(bool referenceAmount) {
    return {.source = true,
            .referenceAmount = referenceAmount ? QStringLiteral("รวม(ราคากลาง)") : QString(),
            .unitPrice = QStringLiteral("ราคา/หน่วย"),
            .amount = QStringLiteral("จำนวนเงินรวม")};
}

PriceCaptions groupedPriceCaptions() {
    return {.unitPrice = QStringLiteral("หน่วยละ"),
            .amount = QStringLiteral("จำนวนเงิน"),
            .reference = QStringLiteral("ราคากลาง")};
}

// Works on a copy, so it can wrap either set of captions without changing the caller's own.
PriceCaptions dotted(PriceCaptions c) {
    c.dottedTotals = true;
    return c;
}

// Sets the flag directly instead of calling hidden, which would ask for a write rule and replace
// the Write::Never set by optionBox.
Box hiddenChoice(const char* boxId, int page, QStringList options, int preset) {
    Box b = optionBox(boxId, page, {}, std::move(options), preset);
    b.hidden = true;
    return b;
}

// Preview and print take the same path through the model and differ only in the target. Keep and
// restore are built beforehand because they need a look set; the list at the end fixes the order
// of all five.
std::vector<Button> printButtons(int page) {
    Button keep = buttonOf(QStringLiteral("keep_settings"), page, {}, QStringLiteral("เก็บค่าตั้งพิมพ์ไว้ใช้ครั้งต่อไป"),
                           [](DocumentModel& m, const Button&) { return m.keepSettings(); });
    keep.look = QStringLiteral("keep");
    Button restore = buttonOf(QStringLiteral("restore_settings"), page, {},
                              QStringLiteral("ให้ค่าตั้งพิมพ์ ตามที่เก็บไว้"), [](DocumentModel& m, const Button&) {
                                  m.restoreSettings();
                                  return Outcome::Done;
                              });
    restore.look = QStringLiteral("restore");
    return {
        buttonOf(QStringLiteral("preview"), page, QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"), {},
                 [](DocumentModel& m, const Button&) { return m.print(PrintTarget::Preview); }),
        buttonOf(QStringLiteral("print"), page, QStringLiteral("พิมพ์ F9"),
                 QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์"),
                 [](DocumentModel& m, const Button&) { return m.print(PrintTarget::Printer); }),
        buttonOf(QStringLiteral("paper"), page, QStringLiteral("ขนาดกระดาษ F7"),
                 QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์"),
                 [](DocumentModel&, const Button&) {
                     askPaper(Paper::Portrait);
                     return Outcome::Done;
                 }),
        keep,
        restore,
    };
}

} // namespace mrv::documents::parts
