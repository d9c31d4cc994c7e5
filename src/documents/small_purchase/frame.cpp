#include "documents/small_purchase/frame.h"

#include "core/session.h"
#include "core/thaitext.h"
#include "documents/model.h"
#include "documents/requests/requests.h"
#include "documents/rules.h"

#include "db/codec.h"

namespace mrv::documents::small_purchase {

namespace {

using Ph = PrintSlot::Phase;

QDate dateIn(const db::Value& v) {
    return v.isDate() ? v.toDate() : QDate();
}

} // namespace

Source today() {
    return [](const Context&) {
        const Session& s = session();
        return db::Value(s.services.clock ? s.services.clock->today() : QDate::currentDate());
    };
}

Box dateSlice(const char* id, int page, const char* slice, const QString& label) {
    Box b = parts::date(id, page, Binding::slice(slice), label);
    b.source = today();
    return b;
}

Box printedDate(const char* id, int page, const char* slice, const QString& label) {
    Box b = dateSlice(id, page, slice, label);
    b.write = Write::Never;
    return b;
}

Box printedText(const char* id, int page, const QString& label, Source from, int width) {
    Box b = parts::printedOnly(parts::text(id, page, Binding::none(), label), std::move(from));
    b.width = width;
    return b;
}

const BoxKind& storedAmount() {
    static const BoxKind k = [] {
        BoxKind out = kinds::money();
        // The slice as read: a number once written, blank text before.
        out.blank = [](const db::Value& v) { return !v.isNumber(); };
        return out;
    }();
    return k;
}

Box amountSlice(const char* id, int page, const char* slice, const QString& label, Source whenBlank) {
    Box b = parts::money(id, page, Binding::slice(slice), label);
    b.kind = &storedAmount();
    b.source = std::move(whenBlank);
    return b;
}

Digit addDigit(DocumentDef& d, const char* id, int page, const char* slice, const QString& label,
               QStringList options, int preset) {
    const QString name = QString::fromLatin1(slice);
    Box b = parts::optionBox(id, page, label, std::move(options), preset);
    // Loaded from its digit at every opening; the save item writes it back.
    b.source = [name, preset](const Context& c) {
        const int digit = c.slice(name.toLatin1().constData()).toText().trimmed().toInt();
        return db::Value(Decimal(digit >= 1 ? digit : preset));
    };
    const BoxRef box = d.add(b);
    SaveItem save =
        SaveItem::named(name,
                        [box, name](const Context& c) {
                            RuleWrites w;
                            w.slices.push_back({name, db::Value(QString::number(c.form.optionOf(box)))});
                            return w;
                        },
                        {}, {name});
    return {box, save};
}

Source responsibleRank() {
    return rules::sliceOf("inspector1_rank");
}

Source responsibleName() {
    return rules::sliceOf("inspector1_name");
}

Source responsiblePosition() {
    return rules::sliceOf("inspector1_pos");
}

Source dayTextOf(const QString& box) {
    return [box](const Context& c) { return db::Value(datetocOrBlank(c.form.dateOf(box))); };
}

Source dayTextOfSlice(const char* slice) {
    return [slice](const Context& c) { return db::Value(datetocOrBlank(dateIn(c.slice(slice)))); };
}

Source amountOf(const QString& box) {
    return [box](const Context& c) { return db::Value(formnum(c.form.numberOf(box))); };
}

Source wordsOf(const QString& box) {
    return [box](const Context& c) { return db::Value(tmon(c.form.numberOf(box)).trimmed()); };
}

Source rankAndName(const QString& rank, const QString& name) {
    return [rank, name](const Context& c) {
        return db::Value(c.form.textOf(rank).trimmed() + c.form.textOf(name).trimmed());
    };
}

LinkRow memoRow(std::vector<std::pair<QString, Source>> columns, std::vector<Fill> copies) {
    return LinkRow{
        .name = QStringLiteral("รายงานขอซื้อ"), .columns = std::move(columns), .copies = std::move(copies)};
}

Source memoDateText() {
    return rules::shownDate("d_note");
}

DatedDirector addDatedDirector(DocumentDef& d, int page, const char* prefix, Signer::Bracket bracket) {
    const parts::DirectorBlock director = parts::directorSigner(d, page, prefix, QStringLiteral("ลงชื่อ"));
    const QByteArray dateSlice = QByteArray(prefix) + "_director_date";
    const BoxRef date = d.add(small_purchase::dateSlice("director_date", page, dateSlice.constData(), {}));
    d.signers.push_back(parts::directorSignature(QStringLiteral("director"), page, director, date));
    d.signers.back().bracket = bracket;
    return {director, date};
}

std::vector<Fill> memoDirectorFills(const parts::DirectorBlock& director) {
    return {{director.rank, rules::sliceOf("nob_director_rank")},
            {director.name, rules::sliceOf("nob_director_name")},
            {director.pos1, rules::sliceOf("nob_director_pos1")},
            {director.pos2, rules::sliceOf("nob_director_pos2")}};
}

std::vector<Fill> memoDirectorFills(const parts::DirectorBlock& director, const BoxRef& date) {
    std::vector<Fill> fills = memoDirectorFills(director);
    fills.push_back({date, rules::field("dayb3")});
    return fills;
}

LinkList memoDirectorLink(int page, const parts::DirectorBlock& director, std::vector<Fill> copies) {
    return {QStringLiteral("link_director"),
            page,
            director.name,
            {memoRow({{QStringLiteral("d_char30"), rules::sliceOf("nob_director_rank")},
                      {QStringLiteral("d_char60"), rules::sliceOf("nob_director_name")},
                      {QStringLiteral("d_char70"), rules::sliceOf("nob_director_pos1")},
                      {QStringLiteral("d_char70_1"), rules::sliceOf("nob_director_pos2")}},
                     std::move(copies))}};
}

void addMemoHeadLinks(DocumentDef& d, int page, const BoxRef& number, const BoxRef& date,
                      const BoxRef& addressee) {
    if (!number.isEmpty())
        d.links.push_back({QStringLiteral("link_number"),
                           page,
                           number,
                           {memoRow({{QStringLiteral("d_char25"), rules::field("nonote")}},
                                    {{number, rules::field("nonote")}})}});
    if (!date.isEmpty())
        d.links.push_back(
            {QStringLiteral("link_date"),
             page,
             date,
             {memoRow({{QStringLiteral("d_tday"), memoDateText()}}, {{date, rules::field("d_note")}})}});
    if (!addressee.isEmpty())
        d.links.push_back({QStringLiteral("link_addressee"),
                           page,
                           addressee,
                           {memoRow({{QStringLiteral("d_char70"), rules::sliceOf("nob_addressee")}},
                                    {{addressee, rules::sliceOf("nob_addressee")}})}});
}

std::vector<Page> memoPages() {
    return {{QStringLiteral("หน้า 1 F2")},
            {QStringLiteral("หน้า 1 ต่อ F3")},
            {QStringLiteral("บันทึก / พิมพ์ F4"), &kinds::savePrintPage()}};
}

MemoPrint addMemoPrintPage(DocumentDef& d, int page, bool attachments) {
    d.add(parts::printChoicesHeading(page));
    Box emblem = parts::emblemBox(page);
    emblem.label = QStringLiteral("พิมพ์"); // these memos word the letterhead choice so
    MemoPrint p{d.add(parts::printModeBox(page)), d.add(emblem)};
    if (attachments) {
        Button list;
        list.id = QStringLiteral("attachments");
        list.page = page;
        list.caption = QStringLiteral("พิมพ์รายการซื้อ F6");
        list.press = [](DocumentModel& m, const Button&) { return requests::askAttachments(m); };
        d.add(list);
    }
    d.add(parts::printButtons(page));
    return p;
}

PrintPath memoPrint(const char* layout, const MemoPrint& p, std::vector<PrintSlot> own) {
    PrintPath path;
    path.id = QStringLiteral("memo");
    path.layouts = {QString::fromLatin1(layout)};
    path.values = {{5, Ph::UnderLock, rules::printMode(p.mode)},
                   {6, Ph::UnderLock, rules::flags()},
                   {10, Ph::UnderLock, rules::emblem(p.emblem)}};
    for (PrintSlot& s : own) {
        if (s.phase == Ph::Before) s.phase = Ph::UnderLock;
        path.values.push_back(std::move(s));
    }
    return path;
}

ItemPages addItemPagesPage(DocumentDef& d, int page) {
    ItemPages p;
    Box pages = parts::printedOnly(
        parts::number("pages", page, Binding::none(), QStringLiteral("ข้อมูลทั้งหมดมี")), rules::number(1));
    pages.width = 3;
    pages.readOnly = true;
    p.pages = d.add(pages);
    Box one = parts::printedOnly(
        parts::number("page", page, Binding::none(), QStringLiteral("หน้า ต้องการพิมพ์หน้า")), rules::number(1));
    one.width = 3;
    p.page = d.add(one);
    d.add(parts::printChoicesHeading(page));
    p.mode = d.add(parts::printModeBox(page));
    // Each printed extra by its name, its check box "พิมพ์".
    d.add(Text{page, p.mode, QStringLiteral("ภาษีมูลค่าเพิ่ม"), {}});
    p.vat = d.add(parts::checkBox("vat_lines", page, QStringLiteral("พิมพ์"), 1));
    d.add(Text{page, p.vat, QStringLiteral("เลขหน้า"), {}});
    p.numbers = d.add(parts::checkBox("page_numbers", page, QStringLiteral("พิมพ์"), 1));
    p.signature = d.add(parts::optionBox("signature", page, QStringLiteral("พิมพ์ลงชื่อ"),
                                         {QStringLiteral("ทุกหน้า"), QStringLiteral("เฉพาะหน้าสุดท้าย")}, 1));
    d.add(parts::printButtons(page));

    const BoxRef pagesBox = p.pages, pageBox = p.page;
    auto inRange = [pagesBox, pageBox](const Context& c, int count) {
        const int n = int(c.form.numberOf(pageBox).toInt64());
        return db::Value(Decimal(n >= 1 && n <= count ? n : 1));
    };
    // A page outside 1..n becomes 1 when its box is left; the count follows each save.
    d.leaves.push_back({p.page, {{p.page, [inRange, pagesBox](const Context& c) {
                                      return inRange(c,
                                                     std::max(1, int(c.form.numberOf(pagesBox).toInt64())));
                                  }}}});
    d.afterSave = {
        {p.pages, [](const Context& c) { return db::Value(Decimal(itemPageCount(c.row.orderline()))); }},
        {p.page, [inRange](const Context& c) { return inRange(c, itemPageCount(c.row.orderline())); }}};
    return p;
}

int itemPageCount(int orderline) {
    return requests::attachmentPages(orderline);
}

PrintPath itemPagesPrint(const char* layout, const ItemPages& p, std::vector<PrintSlot> own) {
    PrintPath path;
    path.id = QStringLiteral("item_page");
    path.layouts = {QString::fromLatin1(layout)};
    path.table = QStringLiteral("prtemp1");
    path.lock = false; // addln takes the case row's lock itself
    path.buffer = parts::itemPageBuffer();
    path.sheets = Sheets{p.page, p.pages};
    const BoxRef pages = p.pages, page = p.page, signature = p.signature;
    auto count = [pages](const DocumentModel& m) { return std::max(1, int(m.numberOf(pages).toInt64())); };
    auto chosen = [page](const DocumentModel& m) { return int(m.numberOf(page).toInt64()); };
    path.values = {
        {5, Ph::Before, rules::printMode(p.mode)},
        {6, Ph::Before, rules::flags()},
        {19, Ph::Before,
         [count, chosen](const Context& c) {
             return db::Value(QStringLiteral("%1/%2").arg(chosen(c.form)).arg(count(c.form)));
         }},
        {22, Ph::Before, rules::option(p.numbers)},
        {33, Ph::Before,
         [signature, count, chosen](const Context& c) {
             const bool every = c.form.optionOf(signature) == 1;
             return db::Value(Decimal(every || chosen(c.form) == count(c.form) ? 1 : 0));
         }},
        {34, Ph::Before, rules::boxOf(p.page)},
        {35, Ph::Before, rules::option(p.vat)},
    };
    for (PrintSlot& s : own)
        path.values.push_back(std::move(s));
    return path;
}

} // namespace mrv::documents::small_purchase

#include "cases/caserow.h"
#include "documents/continuation.h"

namespace mrv::documents::small_purchase {

namespace {

int caseLines(const DocumentModel& m) {
    return m.row() ? m.row()->orderline() : 0;
}

// The document sheet of a case under the print's lock: with more than `limit` lines ln1 points to
// the continuation sheets, else every line from ln1 on; the totals are the case's stored ones.
void fillDocumentSheet(const Context& c, int limit, bool vatLines) {
    const std::vector<continuation::Line> lines = continuation::caseLines(c.row);
    const continuation::Figures f = continuation::figuresOf(c.row);
    continuation::Request last;
    last.pages = continuation::sheetCount(int(lines.size()));
    last.page = last.pages;
    last.vatLines = vatLines;
    continuation::Sheet sheet = continuation::buildSheet(lines, f, last); // the last sheet's case totals
    sheet.rows = QStringList(continuation::kBufferRows, QString());
    if (int(lines.size()) > limit) {
        sheet.rows[1] = continuation::summaryRow(last.pages, c.row.order(), sheet.total);
    } else {
        for (size_t i = 0; i < lines.size() && int(i) + 1 < continuation::kBufferRows; ++i)
            sheet.rows[int(i) + 1] = continuation::sheetRow(lines[i]);
    }
    sheet.pageLabel.clear();
    continuation::writeSheet(sheet, last);
}

} // namespace

SheetPrint addSheetPrintPage(DocumentDef& d, int page, int limit, const QString& sheetCaption,
                             const QString& continuationCaption) {
    SheetPrint p;
    d.add(parts::printChoicesHeading(page));
    p.mode = d.add(parts::printModeBox(page));
    d.add(Text{page, p.mode, QStringLiteral("ภาษีมูลค่าเพิ่ม"), {}});
    p.vat = d.add(parts::checkBox("vat_lines", page, QStringLiteral("พิมพ์"), 1));
    Box choice = parts::optionBox("sheet_choice", page, QStringLiteral("เลือกพิมพ์"),
                                  {sheetCaption, continuationCaption}, 1);
    choice.choices = [limit](const DocumentModel& m) {
        return caseLines(m) > limit ? std::vector<int>{1, 2} : std::vector<int>{1};
    };
    choice.refusedTip = QStringLiteral("เลือกไม่ได้ เพราะไม่มีใบต่อ");
    p.choice = d.add(choice);
    const continuation::PageBoxes boxes = continuation::addPageBoxes(d, page);
    p.pages = boxes.pages;
    p.page = boxes.page;
    const When more = [limit](const DocumentModel& m) { return caseLines(m) > limit; };
    for (Box& b : d.boxes)
        if (b.id == p.pages || b.id == p.page) b.shown = more;
    d.add(parts::printButtons(page));
    return p;
}

std::vector<PrintPath> sheetPrints(const char* layout, const SheetPrint& p, int limit, int kind,
                                   const BoxRef& number, const BoxRef& date, std::vector<PrintSlot> own) {
    const BoxRef vat = p.vat;
    PrintPath sheet;
    sheet.id = QStringLiteral("sheet");
    sheet.when = rules::optionIs(p.choice, {1});
    sheet.layouts = {QString::fromLatin1(layout)};
    sheet.table = QStringLiteral("prtemp1");
    sheet.buffer =
        Buffer{.underLock =
                   [vat, limit](const Context& c) { fillDocumentSheet(c, limit, c.form.optionOf(vat) == 1); },
               .dtaSlots = continuation::sheetSlots()};
    sheet.values = {{5, Ph::Before, rules::printMode(p.mode)}, {6, Ph::Before, rules::flags()}};
    for (PrintSlot& s : own)
        sheet.values.push_back(std::move(s));

    continuation::PrintDef plan;
    plan.boxes = {p.pages, p.page};
    plan.heading = continuation::Heading(kind);
    plan.vatLines = [vat](const Context& c) { return c.form.optionOf(vat) == 1; };
    plan.number = rules::boxOf(number); // as typed, not trimmed
    plan.date = rules::boxOf(date);
    plan.values = {{5, Ph::Before, rules::printMode(p.mode)}, {6, Ph::Before, rules::flags()}};
    return {sheet, continuation::printPath(plan)};
}

} // namespace mrv::documents::small_purchase
