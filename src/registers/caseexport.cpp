/*
 * Copies the year's cases into a work table as ready-made texts, marks rows by date, and writes
 * the marked ones to one of two spreadsheets. copyCases turns a case into a row with
 * caseExportRow; markMonth and markRange both run through markIf, which sets the mark in get1;
 * exportCases reads the marked rows back and hands them to writeExport. The copy has to come
 * first, since marking and writing look at the work table and not at the cases. The remaining
 * functions supply order tags, captions, column lists and messages.
 */
#include "registers/caseexport.h"

#include "cases/codes.h"
#include "cases/slices.h"
#include "cases/totals.h"
#include "core/progress.h"
#include "core/thaitext.h"
#include "db/database.h"
#include "registers/exporttexts.h"

namespace mrv::registers {

namespace {

// The work-table column behind a DateField: d_nob is filled from the case's d_note and d_buy from
// its daysb1 (caseExportRow). The marks compare these date columns, not their text twins d_nob_t
// and d_buy_t.
QString field(DateField f) {
    return f == DateField::Request ? QStringLiteral("d_nob") : QStringLiteral("d_buy");
}

QString sliceOf(const cases::CaseRow& c, const char* name) {
    const cases::Slice& s = cases::slice(QString::fromLatin1(name));
    return cases::sliceText(s, c.value(s.field).toText());
}

// The rows in use whose date passes `keep`, marked.
qint64 markIf(db::Cursor& c, DateField f, const std::function<bool(const QDate&)>& keep) {
    c.revert();
    const QString name = field(f);
    std::vector<qint64> rows;
    // Record numbers are gathered first and written afterwards, so the walk is over before a row
    // changes. The walk follows the cursor's own filter: a row it hides is neither tested nor
    // marked.
    for (bool ok = c.top(); ok; ok = c.next())
        if (keep(c.date(name))) rows.push_back(c.recno());
    // One transaction for the marks: an error midway leaves before the commit, so none of them is
    // kept. Marks are only added here; a row marked earlier stays marked even when its date does
    // not pass.
    auto tx = c.table().database().transaction();
    for (qint64 recno : rows)
        c.table().write(recno, {{QStringLiteral("get1"), kMark}});
    tx.commit();
    c.top();
    return qint64(rows.size());
}

} // namespace

QString exportMethod(const QString& bab) {
    const QString b = bab.trimmed();
    if (b == cases::kMethodGeneral) return QStringLiteral("ประกาศเชิญชวนทั่วไป");
    if (b == cases::kMethodSelection) return QStringLiteral("คัดเลือก");
    if (b == cases::kMethodSpecific) return QStringLiteral("เฉพาะเจาะจง");
    return QStringLiteral("อื่นๆ");
}

db::Assignments caseExportRow(const cases::CaseRow& c) {
    const qint64 id = c.idno();
    const QDate request = c.date("d_note");
    const QDate ordered = c.date("daysb1");
    const qint64 days = c.number("w_day").toInt64();
    const QString number = sliceOf(c, "buy_number");
    const QString project = sliceOf(c, "krongkan_project");
    const QString amount = amountText17(cases::caseAmount(c.totals(), c.kidpasee()));
    // ngob picks the pair of columns: 1 puts project and amount into ngan1 and baht1, any other
    // value into ngan2 and baht2, and the pair not chosen stays empty.
    const bool budget = c.number("ngob") == Decimal(1);
    // The case id goes into idno, no and no_order alike, so the own number that the user may
    // retype later starts out as the case id. timein joins the request date and the date w_day
    // days later: 5 January with 7 days gives 5 January to 12 January in short Thai form. Without
    // a request date only the hyphen is left.
    return {
        {QStringLiteral("del"), QStringLiteral(" ")},
        {QStringLiteral("get1"), kNoMark},
        {QStringLiteral("get2"), QStringLiteral(" ")},
        {QStringLiteral("idno"), id},
        {QStringLiteral("no"), id},
        {QStringLiteral("no_order"), id},
        {QStringLiteral("d_nob"), request},
        {QStringLiteral("d_nob_t"), datetocOrBlank(request)},
        {QStringLiteral("d_buy"), ordered},
        {QStringLiteral("d_buy_t"), datetocOrBlank(ordered)},
        {QStringLiteral("lagtisb1"), number},
        {QStringLiteral("raykan"), c.text("story")},
        {QStringLiteral("timein"),
         shortThaiDate(request) + u'-' + shortThaiDate(request.isValid() ? request.addDays(days) : request)},
        {QStringLiteral("ngan1"), budget ? project : QString()},
        {QStringLiteral("baht1"), budget ? amount : QString()},
        {QStringLiteral("ngan2"), budget ? QString() : project},
        {QStringLiteral("baht2"), budget ? QString() : amount},
        {QStringLiteral("bab"), exportMethod(c.bab())},
        {QStringLiteral("n_dmob"), QString::number(days) + QStringLiteral(" วัน")},
        {QStringLiteral("lagti1"), number},
        {QStringLiteral("ran"), c.ran()},
        {QStringLiteral("note"), QString(10, u' ')},
        {QStringLiteral("lagti2"), number},
        {QStringLiteral("daysanya"), datetocOrBlank(ordered)},
    };
}

namespace {

// The fields of master1 a row of the copy is made of (caseExportRow).
QStringList exportedFields() {
    // The copy's cursor is limited to these, so a field newly read in caseExportRow has to be
    // listed here too. The two slices give their own field names, and the twelve totals are there
    // for the amount.
    QStringList f{QStringLiteral("idno"),  QStringLiteral("d_note"),   QStringLiteral("daysb1"),
                  QStringLiteral("w_day"), QStringLiteral("kidpasee"), QStringLiteral("ngob"),
                  QStringLiteral("story"), QStringLiteral("bab"),      QStringLiteral("ran")};
    for (const char* s : {"buy_number", "krongkan_project"})
        f << cases::slice(QString::fromLatin1(s)).field;
    for (const char* t : {"ktotal", "ktotalvat", "ktotalsum", "ktotal7", "ktotal7vat", "ktotal7sum", "total",
                          "totalvat", "totalsum", "total7", "total7vat", "total7sum"})
        f << QString::fromLatin1(t);
    return f;
}

} // namespace

bool copyCases(db::Table& master1, db::Table& excel1) {
    db::Cursor cases(master1.database().table(master1.def(), master1.year()));
    cases.setFields(exportedFields());
    const qint64 total = cases.count();
    Progress progress(QStringLiteral("กำลังสำเนาข้อมูลจัดซื้อ/จัดจ้าง เพื่อ Export"), total);
    auto tx = excel1.database().transaction();
    // The state of a row left over from a longer earlier copy: del holds a star where
    // caseExportRow writes a blank, and the mark is taken off.
    RowReuse rows(excel1, {{QStringLiteral("del"), QStringLiteral("*")},
                           {QStringLiteral("get1"), kNoMark},
                           {QStringLiteral("get2"), QStringLiteral(" ")}});
    for (bool ok = cases.top(); ok; ok = cases.next()) {
        rows.take(caseExportRow(cases::CaseRow::of(cases)));
        if (!progress.step()) return false; // the transaction rolls back
    }
    // Reached only after the last case, so the old rows are replaced as a whole or not at all.
    tx.commit();
    return true;
}

qint64 markMonth(db::Cursor& excel1, DateField f, int month) {
    return markIf(excel1, f, [month](const QDate& d) { return d.isValid() && d.month() == month; });
}

qint64 markRange(db::Cursor& excel1, DateField f, const QDate& from, const QDate& to) {
    // Sorted first, so 31 March to 1 March marks the same rows as 1 March to 31 March; rows
    // without a date never pass.
    const QDate lo = std::min(from, to), hi = std::max(from, to);
    return markIf(excel1, f, [lo, hi](const QDate& d) { return d.isValid() && d >= lo && d <= hi; });
}

// CaseId gives an empty tag, which names no order. OwnNumber leaves the switch and takes the final
// return, which also catches a value outside the enum.
QString caseOrderTag(CaseOrder o) {
    switch (o) {
    case CaseOrder::CaseId:
        return {};
    case CaseOrder::RequestDate:
        return QStringLiteral("excel_1nd3");
    case CaseOrder::OrderDate:
        return QStringLiteral("excel_1nd4");
    case CaseOrder::OrderNumber:
        return QStringLiteral("excel_1nd5");
    case CaseOrder::OwnNumber:
        break;
    }
    return QStringLiteral("excel_1nd2");
}

// The positions must match the values of CaseOrder, and the form takes the last caption for the
// own number, so new entries belong before it.
QStringList caseOrderCaptions() {
    return {QStringLiteral("รหัสใบเสร็จ"), QStringLiteral("วันเดือนปี รายงานขอซื้อ"),
            QStringLiteral("วันเดือนปี ใบสั่งซื้อ"), QStringLiteral("เลขที่ใบเสั่งซื้อ"), QStringLiteral("เลขกำหนดเอง")};
}

QString caseFileBase(CaseFile f) {
    return f == CaseFile::Customer ? QStringLiteral("excel1") : QStringLiteral("excel2");
}

const std::vector<ExportField>& caseFileFields(CaseFile f) {
    using K = ColumnKind;
    // The 13 columns both files end with. It has to stand before the two lists below, because
    // static locals are initialised as control passes them and both copy from it.
    static const std::vector<ExportField> tail = {
        {QStringLiteral("timein")},  {QStringLiteral("raykan")},
        {QStringLiteral("ngan1")},   {QStringLiteral("baht1"), K::Amount},
        {QStringLiteral("ngan2")},   {QStringLiteral("baht2"), K::Amount},
        {QStringLiteral("bab")},     {QStringLiteral("n_dmob")},
        {QStringLiteral("lagti1")},  {QStringLiteral("ran")},
        {QStringLiteral("note")},    {QStringLiteral("lagti2")},
        {QStringLiteral("daysanya")}};
    static const std::vector<ExportField> customer = [] {
        // 1 + 13 gives 14 columns here; the full list puts 5 in front and has 18.
        std::vector<ExportField> v{{QStringLiteral("no"), K::Whole}};
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    }();
    static const std::vector<ExportField> all = [] {
        std::vector<ExportField> v{{QStringLiteral("no"), K::Whole},
                                   {QStringLiteral("idno"), K::Whole},
                                   {QStringLiteral("d_nob_t")},
                                   {QStringLiteral("d_buy_t")},
                                   {QStringLiteral("lagtisb1")}};
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    }();
    return f == CaseFile::Customer ? customer : all;
}

Message caseExportQuestion(CaseFile f) {
    const bool customer = f == CaseFile::Customer;
    return {QStringLiteral("เลือก Ok=ไป ") + shownFile(caseFileBase(f)) +
                QStringLiteral("  / เลือก Cancel=ยกเลิก"),
            customer ? QStringLiteral("Export ข้อมูลเป็น Excel ตามที่ลูกค้าแนะนำ (ต้องปิดโปรแกรม Excel ก่อน)")
                     : QStringLiteral("Export ข้อมูลเป็น Excel ทุกรายการ (ต้องปิดโปรแกรม Excel ก่อน)"),
            Icon::Question, Buttons::OkCancel, 2};
}

QString caseExportDone(CaseFile f) {
    return f == CaseFile::Customer ? QStringLiteral("การ Export ข้อมูลเป็น Excel ตามที่ลูกค้าแนะนำ ถูกต้อง")
                                   : QStringLiteral("การ Export ข้อมูลเป็น Excel ทุกรายการ ถูกต้อง");
}

ExportOutcome exportCases(db::Cursor& excel1, CaseFile f) {
    excel1.revert();
    // Position and filter are noted before the marked-rows filter goes on, and put back after the
    // writing, whichever outcome it returns.
    const qint64 at = excel1.recno();
    const db::Filter before = excel1.filter();
    excel1.setFilter(markedRows());
    const std::vector<ExportField>& fields = caseFileFields(f);
    bool first = true;
    const ExportOutcome out = writeExport(caseFileBase(f), exportColumns(fields), excel1.count(),
                                          [&](std::vector<SheetCell>& cells) {
                                              // The first call goes to the top and the later ones
                                              // step on, so this row source serves a single pass
                                              // only.
                                              if (!(first ? excel1.top() : excel1.next())) return false;
                                              first = false;
                                              cells = exportCells(excel1, fields);
                                              return true;
                                          });
    excel1.setFilter(before);
    // The earlier row may be gone or free by now; the top of the list is taken instead.
    if (!excel1.go(at) || excel1.deleted()) excel1.top();
    return out;
}

const CaseExportMessages& caseExportMessages() {
    static const CaseExportMessages m = [] {
        CaseExportMessages x;
        x.start = {
            QStringLiteral("        เลือก Yes สำเนาข้อมูลจัดซื้อ/จัดจ้าง เพื่อ Export ใหม่ / เลือก No ทำงาน Export "
                           "ต่อจากครั้งก่อน / เลือก Cancel ยกเลิก"),
            kCaseExportTitle, Icon::Question, Buttons::YesNoCancel, 3};
        x.confirm = {
            QStringLiteral("        โปรแกรมจะลบข้อมูลที่ Export ครั้งก่อนออก และสำเนาข้อมูลจัดซื้อ/จัดจ้าง เพื่อ Export ใหม่"),
            QStringLiteral("ลบข้อมูลที่ Export ครั้งก่อนออก และสำเนาสร้างใหม่"), Icon::Question, Buttons::OkCancel, 2};
        x.confirmAgain = {QStringLiteral("        ถามอีกครั้ง ! โปรแกรมจะลบข้อมูลที่ Export ครั้งก่อนออก "
                                         "และสำเนาข้อมูลจัดซื้อ/จัดจ้าง เพื่อ Export ใหม่"),
                          QStringLiteral("ถามอีกครั้ง ! ลบข้อมูลที่ Export ครั้งก่อนออก และสำเนาสร้างใหม่"),
                          Icon::Question, Buttons::OkCancel, 2};
        x.noCase = {QStringLiteral("ไม่สามารถทำงานได้ เพราะยังไม่มีรายการจัดซื้อ/จัดจ้าง"), QStringLiteral("ทำงานไม่ได้"),
                    Icon::Stop};
        x.nothingCopied = {QStringLiteral("ยังไม่มีข้อมูล จัดซื้อ/จัดจ้าง ที่สำเนา ไม่สามารถทำงานได้"),
                           QStringLiteral("ทำงานต่อจากครั้งก่อน"), Icon::Stop};
        x.nothingMarked = {QStringLiteral("        ยังไม่ได้เลือกรายการจัดซื้อ/จัดจ้าง เพื่อ Export เป็น Excel "
                                          "กรุณาเลือกรายการจัดซื้อ/จัดจ้างใหม่"),
                           QStringLiteral("ยังไม่ได้เลือกรายการจัดซื้อ/จัดจ้าง"), Icon::Stop};
        return x;
    }();
    return m;
}

} // namespace mrv::registers
