/*
 * Turns the year's numbered case lines into rows of display texts in a work table, and later
 * writes the marked rows to a spreadsheet file. copyLines() drives the first half: it loads the
 * catalogue names, opens a transaction, groups the lines by case, then joins the case's texts, the
 * line's texts and the code's names into one row. exportLines() is the second half and reads only
 * that work table, so it shows the values as they stood at the copy. The filters, order tags and
 * field lists between them rely on the field names and texts that the copy wrote.
 */
#include "registers/lineexport.h"

#include "cases/codes.h"
#include "cases/slices.h"
#include "core/numtext.h"
#include "core/progress.h"
#include "core/thaitext.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "db/database.h"
#include "registers/caseexport.h"
#include "registers/exporttexts.h"

#include <QHash>

#include <map>

namespace mrv::registers {

namespace {

// The slice itself says which field of the case it is cut from, so callers give only the slice's
// name.
QString slicePart(const cases::CaseRow& c, const char* name) {
    const cases::Slice& s = cases::slice(QString::fromLatin1(name));
    return cases::sliceText(s, c.value(s.field).toText());
}

// Money type 5 has its wording in the case's own field n_ngob; the other types take a fixed
// caption by number.
QString moneyText(const cases::CaseRow& c) {
    const int ngob = int(c.number("ngob").toInt64());
    if (ngob == 5) return c.text("n_ngob");
    return cases::moneyTypeCaption(ngob);
}

} // namespace

// copyLines() calls this once per case and copies the result for each line, so nothing that
// differs from line to line may be added here.
db::Assignments lineCaseTexts(const cases::CaseRow& c) {
    const QString rank = bare(slicePart(c, "berg_rank"));
    return {
        {QStringLiteral("idno"), c.idno()},
        {QStringLiteral("bookno"), c.text("bookno")},
        {QStringLiteral("lagti"), c.text("lagti")},
        {QStringLiteral("no_jay"), slicePart(c, "requisition_number")},
        {QStringLiteral("trantabian"), c.posted() ? kPostedText : kNotPostedText},
        {QStringLiteral("pasee"), str(c.pasee(), 5, 2)},
        {QStringLiteral("kidpasee"), c.kidpasee() == cases::kVatInside
                                         ? QStringLiteral("ภาษีรวมในราคาสินค้า")
                                         : QStringLiteral("ภาษีไม่รวมในราคาสินค้า")},
        {QStringLiteral("name_berg"), rank + bare(c.text("nameberg"))},
        {QStringLiteral("day_berg"), datetocOrBlank(c.date("day1"))},
        {QStringLiteral("ngob"), moneyText(c)},
        {QStringLiteral("place"), c.text("place")},
        {QStringLiteral("dyma"), bare(c.typebj()) + u'/' + bare(c.typenewold()) + u'/' + bare(c.bab())},
        {QStringLiteral("ran"), c.ran()},
        {QStringLiteral("day_rub"), datetocOrBlank(c.date("dayown"))},
    };
}

// The cursor must already stand on the line. With VAT inside the price the figures come from
// perunit7 and tsum7, otherwise from perunit and tsum. Both pairs land in the same two fields of
// the work table, so the export needs no VAT mode of its own.
db::Assignments lineTexts(const db::Cursor& l, int kidpasee) {
    const bool inside = kidpasee == cases::kVatInside;
    return {
        {QStringLiteral("order"), l.number(QStringLiteral("order"))},
        {QStringLiteral("raykan"), l.text(QStringLiteral("raykan"))},
        {QStringLiteral("unit"), figureText(l.number(QStringLiteral("unit")), 12)},
        {QStringLiteral("nameunit"), l.text(QStringLiteral("nameunit"))},
        {QStringLiteral("perunit"),
         figureText(l.number(inside ? QStringLiteral("perunit7") : QStringLiteral("perunit")), 12)},
        {QStringLiteral("total_sum"),
         figureText(l.number(inside ? QStringLiteral("tsum7") : QStringLiteral("tsum")), 12)},
    };
}

// Four maps filled once by the constructor, and `known`, which grows as codes are asked for. The
// kind maps are keyed by type code and kind code joined, because a kind code is looked up within
// its type.
struct CodeNamer::Impl {
    QHash<QString, QString> types1, kinds1, types3, kinds3; // by type code, by type and kind code
    QHash<QString, CodeNames> known;
    // The names of a table by its key fields, as a seek in `tag` finds them: the first in its order.
    static QHash<QString, QString> names(db::Database& db, const db::TableDef& def, const QString& tag,
                                         const QStringList& key, const QString& name) {
        QHash<QString, QString> out;
        db::Cursor c(db.table(def));
        c.setOrder(tag);
        for (bool ok = c.top(); ok; ok = c.next()) {
            QString k;
            // The key fields are joined without a separator, in the order given. names() below
            // joins type + kind the same way, and the two must stay alike or no kind would be
            // found.
            for (const QString& f : key)
                k += c.text(f);
            // Rows come in index order, so keeping the first and passing over later duplicates
            // gives what a seek would stop at.
            if (!out.contains(k)) out.insert(k, c.text(name));
        }
        return out;
    }
};

// Reads the four tables through to the end here; names() afterwards works from memory alone.
CodeNamer::CodeNamer(db::Database& db) : impl_(std::make_unique<Impl>()) {
    const QString name = QStringLiteral("n_chanit"), kind = QStringLiteral("chanit");
    // Mind the field names: in typd1 the code is idno and typepd1 holds the name, while in typd11
    // typepd1 is the first half of the key and the name is n_chanit. typd3 and typd31 follow the
    // same pattern.
    impl_->types1 = Impl::names(db, data::typd1(), QStringLiteral("typd1nd1"), {QStringLiteral("idno")},
                                QStringLiteral("typepd1"));
    impl_->kinds1 =
        Impl::names(db, data::typd11(), QStringLiteral("typd11nd1"), {QStringLiteral("typepd1"), kind}, name);
    impl_->types3 = Impl::names(db, data::typd3(), QStringLiteral("typd3nd1"), {QStringLiteral("idno")},
                                QStringLiteral("typepd3"));
    impl_->kinds3 =
        Impl::names(db, data::typd31(), QStringLiteral("typd31nd1"), {QStringLiteral("typepd3"), kind}, name);
}
CodeNamer::~CodeNamer() = default;

// Splits a code into 1 + 5 + 7 characters: "1000120000345" is register "1", type "00012" and kind
// "0000345", so the type is looked up under "00012" and the kind under "000120000345". A code that
// starts with neither 1 nor 3 gives three empty texts.
CodeNames CodeNamer::names(const QString& codeown) {
    // Padding comes first: it gives an empty code a character to test at position 0, and lets the
    // cuts below count on fixed places.
    const QString code = db::padToChars(codeown, 13);
    if (auto it = impl_->known.constFind(code); it != impl_->known.constEnd()) return *it;
    CodeNames n;
    const QString type = code.mid(1, 5), kind = code.mid(6, 7);
    if (code.at(0) == u'1') {
        n.tabian = kConsumablesText;
        // A code the catalogue lacks gives an empty name here, while the register text stays set
        // from the first character.
        n.type = impl_->types1.value(type);
        n.chanit = impl_->kinds1.value(type + kind);
    } else if (code.at(0) == u'3') {
        n.tabian = kDurablesText;
        n.type = impl_->types3.value(type);
        n.chanit = impl_->kinds3.value(type + kind);
    }
    // Codes without names are remembered too, so a repeated one costs a single lookup.
    impl_->known.insert(code, n);
    return n;
}

// Works in two passes: the first collects the record numbers of the lines under their case, the
// second walks the cases and goes back to each line by its number. `copied` is set only after the
// commit, so a stopped copy leaves the caller's variable as it was.
bool copyLines(db::Table& master1, db::Table& master2, db::Table& excel2, qint64* copied) {
    db::Database& db = excel2.database();
    // The catalogue's names are read before the transaction: inside it the data folder's file would be
    // taken after the year's, out of the engine's order of files, and a machine holding the catalogue
    // (a posting, a cut) would make the export fail busy instead of wait.
    CodeNamer namer(db);
    auto tx = db.transaction();
    // The lines are read inside it, with the cases: another machine's edit of the lines between the
    // two reads would put one case's lines under another.
    std::map<qint64, std::vector<qint64>> lines; // numbered lines by case, each in record (line) order
    db::Cursor l(db.table(master2.def(), master2.year()));
    // Lines without a number, and lines that belong to no case, are left out from the start.
    l.setFilter(db::Filter::gt(QStringLiteral("order"), 0) && db::Filter::gt(QStringLiteral("idno"), 0));
    for (bool ok = l.top(); ok; ok = l.next())
        lines[l.number(QStringLiteral("idno")).toInt64()].push_back(l.recno());
    qint64 total = 0;
    for (const auto& [id, recnos] : lines)
        total += qint64(recnos.size());

    db::Cursor cases(db.table(master1.def(), master1.year()));
    // The total counts lines, not cases, to match the one step() made for each row copied.
    Progress progress(QStringLiteral("กำลังสำเนาข้อมูลรายการในจัดซื้อ/จัดจ้าง เพื่อ Export"), total);
    RowReuse rows(excel2, {{QStringLiteral("del"), QStringLiteral("*")}, {QStringLiteral("get1"), kNoMark}});
    qint64 running = 0;
    for (bool ok = cases.top(); ok; ok = cases.next()) {
        const cases::CaseRow c = cases::CaseRow::of(cases);
        // A case whose own order is 0 is passed over even when it has numbered lines.
        if (c.order() == 0) continue;
        const auto it = lines.find(c.idno());
        if (it == lines.end()) continue;
        const db::Assignments caseTexts = lineCaseTexts(c);
        for (qint64 recno : it->second) {
            // Back to a line collected in the first pass; lineTexts() and the codeown lookup below
            // both read from this position.
            l.go(recno);
            db::Assignments row = caseTexts;
            // The two fields given to RowReuse are set again for each row taken: del blank instead
            // of "*", and no mark, so a fresh copy starts with nothing chosen for export.
            row.emplace_back(QStringLiteral("del"), QStringLiteral(" "));
            row.emplace_back(QStringLiteral("get1"), kNoMark);
            // The number runs on across cases: a case with two lines followed by a case with one
            // gives 1, 2 and 3. The increment stands after the skips above, so the numbers have no
            // gaps.
            row.emplace_back(QStringLiteral("no_order"), ++running);
            const db::Assignments own = lineTexts(l, c.kidpasee());
            row.insert(row.end(), own.begin(), own.end());
            const CodeNames n = namer.names(l.text(QStringLiteral("codeown")));
            row.emplace_back(QStringLiteral("tabian"), n.tabian);
            row.emplace_back(QStringLiteral("type"), n.type);
            row.emplace_back(QStringLiteral("chanit"), n.chanit);
            rows.take(row);
            // Leaves before the commit, so the transaction is dropped with the rows written so
            // far.
            if (!progress.step()) return false;
        }
    }
    tx.commit();
    if (copied) *copied = running;
    return true;
}

// The groups are found by the display texts that copyLines() stored. These constants are therefore
// keys as well as captions: if one is reworded, rows copied earlier no longer match until the copy
// is made anew.
db::Filter lineGroupFilter(LineGroup g) {
    switch (g) {
    case LineGroup::Posted:
        return db::Filter::eq(QStringLiteral("trantabian"), kPostedText);
    case LineGroup::NotPosted:
        return db::Filter::eq(QStringLiteral("trantabian"), kNotPostedText);
    case LineGroup::Consumables:
        return db::Filter::eq(QStringLiteral("tabian"), kConsumablesText);
    case LineGroup::Durables:
        return db::Filter::eq(QStringLiteral("tabian"), kDurablesText);
    // Uncoded rows are those whose register text CodeNamer left empty, which is the case for codes
    // starting with neither 1 nor 3.
    case LineGroup::Uncoded:
        break;
    }
    return db::Filter::eq(QStringLiteral("tabian"), QString());
}

// An empty tag means no index: the rows then come in record order, as the copy laid them down.
QString lineOrderTag(LineOrder o) {
    switch (o) {
    case LineOrder::CaseId:
        return {};
    case LineOrder::Item:
        return QStringLiteral("excel2_nd1");
    case LineOrder::Posting:
        return QStringLiteral("excel2_nd2");
    case LineOrder::Register:
        return QStringLiteral("excel2_nd3");
    case LineOrder::OwnNumber:
        break;
    }
    return QStringLiteral("excel2_nd4");
}

// The captions stand in the order of the LineOrder values. Keep both lists in step when one of
// them changes.
QStringList lineOrderCaptions() {
    return {QStringLiteral("รหัสใบเสร็จ"), QStringLiteral("รายการ"), QStringLiteral("โอนลงทะเบียน"),
            QStringLiteral("ทะเบียน"), QStringLiteral("เลขกำหนดเอง")};
}

QString lineFileBase(LineFile f) {
    return f == LineFile::Page ? QStringLiteral("excel11") : QStringLiteral("excel12");
}

// The lists are built at the first call and live as long as the program, so the reference returned
// stays valid. The names must be fields that copyLines() fills, and their sequence is the column
// sequence of the file. A new field has to be entered in both lists.
const std::vector<ExportField>& lineFileFields(LineFile f) {
    // Each field once with the way a spreadsheet takes it; the files differ only in their order.
    auto fields = [](std::initializer_list<const char*> names) {
        std::vector<ExportField> out;
        for (const char* n : names) {
            const QString name = QString::fromLatin1(n);
            // Text is the default, so a new numeric field left out of the two tests below would go
            // to the sheet as text: bookno is Text, order is Whole and perunit is Amount.
            ColumnKind k = ColumnKind::Text;
            if (name == u"idno" || name == u"order") k = ColumnKind::Whole;
            if (name == u"unit" || name == u"perunit" || name == u"total_sum" || name == u"pasee")
                k = ColumnKind::Amount;
            out.push_back({name, k});
        }
        return out;
    };
    static const std::vector<ExportField> page =
        fields({"idno",      "order",    "raykan", "unit",   "nameunit", "perunit", "total_sum", "trantabian",
                "tabian",    "type",     "chanit", "bookno", "lagti",    "no_jay",  "pasee",     "kidpasee",
                "name_berg", "day_berg", "ngob",   "place",  "dyma",     "ran",     "day_rub"});
    static const std::vector<ExportField> customer =
        fields({"idno",      "bookno",    "lagti", "no_jay",   "order",      "raykan", "unit",   "nameunit",
                "perunit",   "total_sum", "pasee", "kidpasee", "trantabian", "tabian", "type",   "chanit",
                "name_berg", "day_berg",  "ngob",  "place",    "dyma",       "ran",    "day_rub"});
    return f == LineFile::Page ? page : customer;
}

// The file name comes from lineFileBase(), which exportLines() uses too, so the question names the
// file that will be written.
Message lineExportQuestion(LineFile f) {
    const bool page = f == LineFile::Page;
    return {QStringLiteral("เลือก Ok=ไป ") + shownFile(lineFileBase(f)) +
                QStringLiteral("  / เลือก Cancel=ยกเลิก"),
            page ? QStringLiteral("Export เป็น Excel ตามข้อมูลด้านบน (ต้องปิดโปรแกรม Excel ก่อน)")
                 : QStringLiteral("Export เป็น Excel ตามลูกค้าแนะนำ (ต้องปิดโปรแกรม Excel ก่อน)"),
            Icon::Question, Buttons::OkCancel, 2};
}

QString lineExportDone(LineFile f) {
    return f == LineFile::Page ? QStringLiteral("การ Export ข้อมูลเป็น Excel ตามข้อมูลด้านบน ถูกต้อง")
                               : QStringLiteral("การ Export ข้อมูลเป็น Excel ตามลูกค้าแนะนำ ถูกต้อง");
}

// Reads through a cursor of its own, so the filter, order and position of the caller's list stay
// as they are. writeExport() pulls the rows: each call of the lambda fills the cells of one row,
// and false tells it there are no more.
ExportOutcome exportLines(db::Cursor& excel2, LineFile f) {
    db::Cursor c(excel2.table().database().table(excel2.def()));
    c.setFilter(markedRows());
    c.setOrder(QStringLiteral("excel2_nd5"));
    const std::vector<ExportField>& fields = lineFileFields(f);
    bool first = true;
    return writeExport(lineFileBase(f), exportColumns(fields), c.count(), [&](std::vector<SheetCell>& cells) {
        // The first call must go to the top and later ones move on; calling next() at once would
        // lose the first row.
        if (!(first ? c.top() : c.next())) return false;
        first = false;
        cells = exportCells(c, fields);
        return true;
    });
}

// Built once at the first call and shared afterwards. The text for a year without cases is taken
// from the case export, so both exports say the same.
const LineExportMessages& lineExportMessages() {
    static const LineExportMessages m = [] {
        LineExportMessages x;
        x.start = {QStringLiteral("        เลือก Yes สำเนาข้อมูลในรายการจัดซื้อ/จัดจ้าง เพื่อ Export ใหม่ / เลือก No "
                                  "ทำงาน Export ต่อจากครั้งก่อน / เลือก Cancel ยกเลิก"),
                   kLineExportTitle, Icon::Question, Buttons::YesNoCancel, 3};
        x.confirm = {
            QStringLiteral("        โปรแกรมจะลบข้อมูลที่ Export ครั้งก่อนออก และสำเนาข้อมูลรายการในจัดซื้อ/จัดจ้าง "
                           "เพื่อ Export ใหม่"),
            QStringLiteral("ลบข้อมูลที่ Export ครั้งก่อนออก และสำเนาสร้างใหม่"), Icon::Question, Buttons::OkCancel, 2};
        x.confirmAgain = {QStringLiteral("        ถามอีกครั้ง ! โปรแกรมจะลบข้อมูลที่ Export ครั้งก่อนออก "
                                         "และสำเนาข้อมูลรายการในจัดซื้อ/จัดจ้าง เพื่อ Export ใหม่"),
                          QStringLiteral("ถามอีกครั้ง ! ลบข้อมูลที่ Export ครั้งก่อนออก และสำเนาสร้างใหม่"),
                          Icon::Question, Buttons::OkCancel, 2};
        x.noCase = caseExportMessages().noCase;
        x.noLines = {QStringLiteral("ยังไม่มีข้อมูล ในรายการจัดซื้อ/จัดจ้าง ทุกรหัสใบเสร็จ ไม่สามารถทำงานได้"),
                     QStringLiteral("ไม่สามารถทำงานได้"), Icon::Stop};
        x.nothingCopied = {QStringLiteral("ยังไม่มีข้อมูล ในรายการจัดซื้อ/จัดจ้าง ที่สำเนา ไม่สามารถทำงานได้"),
                           QStringLiteral("ทำงานต่อจากครั้งก่อน"), Icon::Stop};
        x.nothingMarked = {QStringLiteral("        ยังไม่ได้เลือกรายการในจัดซื้อ/จัดจ้าง เพื่อ Export เป็น Excel "
                                          "กรุณาเลือกรายการในจัดซื้อ/จัดจ้างใหม่"),
                           QStringLiteral("ยังไม่ได้เลือกรายการในจัดซื้อ/จัดจ้าง"), Icon::Stop};
        return x;
    }();
    return m;
}

} // namespace mrv::registers
