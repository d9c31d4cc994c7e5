// What the two slips share: the frame, the head, the requisitioner, the save/print page and the two
// prints.
#include "documents/slips/common.h"

#include "cases/codes.h"
#include "core/thaitext.h"
#include "documents/model.h"
#include "documents/rules.h"

namespace mrv::documents::slips {

using namespace parts;
using B = Binding;

// The answer steers more than the caption: the line grid hands it to slipColumns and storeCell,
// where a requisition turns the requested quantity of slip 2 into a linked, read-only column.
bool requisition(const Context& c) {
    return cases::sameCode(c.row.typebj(), cases::kindText(cases::Kind::Requisition), cases::kKindWidth);
}

// Type 2 gives f2out2 and any other number f2out1, while the title prints the number as passed.
// The order of d.pages must match kPage1, kPage2 and kPage3, the indexes 0, 1 and 2 by which boxes
// are placed.
void frame(DocumentDef& d, int type) {
    d.name = type == 2 ? QStringLiteral("f2out2") : QStringLiteral("f2out1");
    d.title = QStringLiteral("ใบเบิกพัสดุ แบบที่ ") + QString::number(type);
    d.hire = [](const Context&) { return false; };
    // A function and not a fixed text, because one definition serves requisitions and receipts,
    // and the kind is known only from the case row.
    d.idWording = [](const Context& c) {
        return requisition(c) ? QStringLiteral("รหัสใบเบิกพัสดุ") : QStringLiteral("รหัสใบเสร็จ");
    };
    d.pages = {{QStringLiteral("หน้า 1 F2"), &linesPage(type)},
               {QStringLiteral("หน้า 1 ต่อ F3")},
               {QStringLiteral("บันทึก / พิมพ์ F4"), &kinds::savePrintPage()}};
    d.legendPage = kPage2; // under the signers, whose boxes it explains
}

Head addHead(DocumentDef& d) {
    Head h;
    Box id = caseIdBox(kPage1);
    id.label = QStringLiteral("รหัสใบเบิกพัสดุ");
    h.id = d.add(id);
    Box number =
        text("requisition_number", kPage1, B::slice("requisition_number"), QStringLiteral("เลขที่ จ."));
    number.readOnly = true;
    number.write = Write::Never;
    number.tip = kLinkedTip;
    h.number = d.add(number);
    return h;
}

Requisitioner addRequisitioner(DocumentDef& d, int page) {
    // Works on its own copy of the box, closes it to typing and saving, and returns the reference
    // the signer block needs. A box given straight to d.add would miss both settings.
    auto linked = [&d](Box b) {
        b.readOnly = true;
        b.write = Write::Never;
        return d.add(b);
    };
    Requisitioner r;
    r.rank = linked(rank("berg_rank", page, B::slice("berg_rank")));
    Box name = text("nameberg", page, B::field("nameberg"), {});
    name.tip = kLinkedTip;
    r.name = linked(name);
    Box position = text("pointer", page, B::field("pointer"), QStringLiteral("ตำแหน่ง"));
    position.tip = kLinkedTip;
    r.position = linked(position);
    // The signer refers to the three boxes, so they are added first. addSigner sets its block on
    // kPage2 whatever `page` says; the empty argument leaves the signer without a date box.
    addSigner(d, "requisitioner", kSigning + QStringLiteral("ผู้เบิก"), r.rank, r.name, r.position, {}, true);
    d.add(Text{
        page,
        r.position,
        QStringLiteral("(ผู้เบิก แก้ไขที่ฟอร์ม Center ปุ่มคำสั่ง โอนใบเสร็จลงทะเบียน\nหรือ ถอนใบเสร็จจากการลงทะเบียน F12)"),
        {}});
    return r;
}

PrintPage addPrintPage(DocumentDef& d) {
    PrintPage p;
    Box mode = printModeBox(kPage3);
    mode.label = QStringLiteral("พิมพ์แบบ");
    p.mode = d.add(mode);
    // Sheets from the case as stored: none up to 16 lines.
    p.sheets = continuation::addPageBoxes(d, kPage3, [](const Context& c) {
        return db::Value(Decimal(continuationSheets(c.row.number("orderberg").toInt64())));
    });
    const BoxRef count = p.sheets.pages;
    // Reads the count box anew at each call, so the choices offered and the boxes displayed follow
    // the current count.
    auto hasSheets = [count](const DocumentModel& m) { return m.numberOf(count) > Decimal(0); };
    Box choice = optionBox("sheet_choice", kPage3, QStringLiteral("เลือกพิมพ์"),
                           {QStringLiteral("พิมพ์ใบเบิกพัสดุ ^M"), QStringLiteral("พิมพ์ใบต่อใบเบิกพัสดุ ^N")}, 1);
    choice.refusedTip = QStringLiteral("เลือกไม่ได้ เพราะไม่มีใบต่อ");
    choice.choices = [hasSheets](const DocumentModel& m) {
        return hasSheets(m) ? std::vector<int>{1, 2} : std::vector<int>{1};
    };
    p.choice = d.add(choice);
    p.notes1 = d.add(checkBox("notes_first", kPage3, QStringLiteral("พิมพ์หมายเหตุรายการที่เบิก"), 1));
    Box notes2 = checkBox("notes_next", kPage3, QStringLiteral("พิมพ์หมายเหตุรายการที่เบิก"), 1);
    notes2.shown = hasSheets;
    p.notes2 = d.add(notes2);
    // addPageBoxes has already put the count and sheet boxes into d.boxes, so they are found there
    // by id to get their condition.
    for (Box& b : d.boxes)
        if (b.id == count || b.id == p.sheets.page) b.shown = hasSheets;
    // Without a continuation sheet the first sheet is chosen, whatever the stored settings say.
    const BoxRef chosen = p.choice;
    // Keeps the chosen option while the count is above 0, else gives 1. With 20 lines a 2 stays 2;
    // with 12 lines the count is 0 and the 2 becomes 1.
    const Fill firstUnlessSheets{chosen, [chosen, count](const Context& c) {
                                     const int o = c.form.optionOf(chosen);
                                     return db::Value(Decimal(c.form.numberOf(count) > Decimal(0) ? o : 1));
                                 }};
    d.afterSave.push_back(firstUnlessSheets);

    std::vector<Button> buttons = printButtons(kPage3);
    // The sheet choice is one of the settings digits, so restoring can bring back a 2 for a slip
    // without sheets. The fill has to follow restoreSettings; run before it, its 1 would be
    // overwritten.
    for (Button& b : buttons)
        if (b.id == QLatin1String("restore_settings"))
            b.press = [firstUnlessSheets](DocumentModel& m, const Button&) {
                m.restoreSettings();
                return m.fill({firstUnlessSheets});
            };
    d.add(buttons);
    d.add(Text{kPage3, p.sheets.page, QStringLiteral("เลือกรายการพิมพ์"), {}});
    d.settings.digits = {p.mode, p.choice, p.notes1, p.notes2};
    return p;
}

// Builds two paths whose conditions negate each other, so exactly one applies. Both carry the
// slip's own values and slots 5 and 6; they differ in the layout, the notes box behind slot 17,
// the sheet given to fillSheet, and slot 19, which only the continuation adds.
void addPrints(DocumentDef& d, const PrintPage& p, const QString& first, const QString& next, bool requested,
               std::vector<PrintSlot> values) {
    const BoxRef choice = p.choice, count = p.sheets.pages, sheet = p.sheets.page;
    // The count is tested beside the option, so a 2 left in the choice box of a slip without
    // sheets still prints the first sheet.
    auto continuationChosen = [choice, count](const DocumentModel& m) {
        return m.optionOf(choice) == 2 && m.numberOf(count) > Decimal(0);
    };
    // Counts the sheets from the row's orderberg, not from the count box, and brings the sheet box
    // into range: of 3 sheets, 0 gives 1 and 5 gives 3. The minimum of 1 for n is needed because
    // std::clamp requires an upper bound not below the lower one.
    auto sheetOf = [sheet](const Context& c) {
        const int n = std::max(1, continuationSheets(c.row.number("orderberg").toInt64()));
        return std::clamp(int(c.form.numberOf(sheet).toInt64()), 1, n);
    };
    values.push_back({5, PrintSlot::Phase::Before, rules::printMode(p.mode)});
    values.push_back({6, PrintSlot::Phase::Before, rules::flags()});

    PrintPath one;
    one.id = QStringLiteral("first_sheet");
    one.when = [continuationChosen](const DocumentModel& m) { return !continuationChosen(m); };
    one.layouts = {first};
    one.table = QStringLiteral("prtemp1");
    // Copied, not moved: the second path still needs the list and takes it over below.
    one.values = values;
    one.values.push_back({17, PrintSlot::Phase::Before, rules::option(p.notes1)});
    one.buffer = Buffer{.underLock = [requested](const Context& c) {
        fillSheet(c.row.idno(), c.row.number("orderberg").toInt64(), 0, requested);
    }};
    d.prints.push_back(one);

    PrintPath more;
    more.id = QStringLiteral("continuation_sheet");
    more.when = continuationChosen;
    more.layouts = {next};
    more.table = QStringLiteral("prtemp1");
    more.values = std::move(values);
    more.values.push_back({17, PrintSlot::Phase::Before, rules::option(p.notes2)});
    // Takes the sheet from the same sheetOf as the buffer below, so the label and the printed
    // lines agree. Sheet 2 of 3 prints as 2/3.
    more.values.push_back({19, PrintSlot::Phase::UnderLock, [sheetOf](const Context& c) {
                               const int n = continuationSheets(c.row.number("orderberg").toInt64());
                               return db::Value(QString::number(sheetOf(c)) + u'/' + QString::number(n));
                           }});
    more.buffer = Buffer{.underLock = [requested, sheetOf](const Context& c) {
        fillSheet(c.row.idno(), c.row.number("orderberg").toInt64(), sheetOf(c), requested);
    }};
    d.prints.push_back(more);
}

void addSigner(DocumentDef& d, const char* id, const QString& caption, const BoxRef& rank, const BoxRef& name,
               const BoxRef& position, const BoxRef& date, bool bracketed) {
    d.signers.push_back({.id = QString::fromLatin1(id),
                         .page = kPage2,
                         .caption = caption,
                         .rank = rank,
                         .name = name,
                         .position = position,
                         .date = date,
                         .bracket = bracketed ? Signer::Bracket::RankAndName : Signer::Bracket::None});
}

Source inspectionDateText() {
    return rules::shownDate("dayrub1");
}

Button valueButton(const char* id, int page, const QString& tip, std::vector<Fill> fills) {
    Button b = fillButton(id, page, tip, std::move(fills));
    b.checks = false;
    return b;
}

Button pickThenFill(Button picker, std::vector<Fill> fills) {
    picker.fills = std::move(fills);
    // Only Closed stops here; any other result of pick goes on to the fills. They are read from
    // the button at the press, so they have to stay in picker.fills.
    picker.press = [](DocumentModel& m, const Button& self) {
        if (m.pick(self) == Outcome::Closed) return Outcome::Closed;
        return m.fill(self.fills);
    };
    return picker;
}

// Runs `test` first and `value` only when needed. A result that is not text, such as a number,
// counts as blank too, so `test` has to be a source that gives text.
Source unlessBlank(Source test, Source value) {
    return [test = std::move(test), value = std::move(value)](const Context& c) {
        const db::Value t = test(c);
        if (!t.isText() || t.toText().trimmed().isEmpty()) return db::Value(QString());
        return value(c);
    };
}

} // namespace mrv::documents::slips
