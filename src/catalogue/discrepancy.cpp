/*
 * Keeps the numbered discrepancy rows of chk101 and lays them out in pages for printing.
 * DiscrepancyList holds a named work area open from its constructor to its destructor, and its
 * methods move that one cursor; counting, the search for a freed row, the renumbering and the page
 * reading use cursors of their own, so the list's row stays where it is. Adding, removing and
 * clearing each write inside one transaction and afterwards set hasRows_ again from the table.
 * DiscrepancyPrint fixes its page count when it is constructed and reads a page's rows on request.
 */
#include "catalogue/discrepancy.h"

#include "catalogue/codes.h"
#include "catalogue/listpager.h"
#include "catalogue/messages.h"
#include "core/numtext.h"
#include "core/printchoices.h"
#include "core/session.h"
#include "data/chk101.h"
#include "db/database.h"

namespace mrv::catalogue {

namespace {

const QString kAlias = QStringLiteral("chk101");

// Looks the cursor up by its alias at each call, so it relies on the work area that the
// DiscrepancyList constructor opened.
db::Cursor& list() {
    return session().work()[kAlias];
}

// A free row: every field blank or 0, del "*".
const db::Assignments& freeRow() {
    // Shared by removeCurrent and clear, so that both leave rows in the one form add searches for.
    // Built once, on first use.
    static const db::Assignments a = {{QStringLiteral("del"), QStringLiteral("*")},
                                      {QStringLiteral("idno"), 0},
                                      {QStringLiteral("raykan"), QString()},
                                      {QStringLiteral("agsanrub"), 0},
                                      {QStringLiteral("banrub"), 0},
                                      {QStringLiteral("agsanjay"), 0},
                                      {QStringLiteral("banjay"), 0},
                                      {QStringLiteral("other"), QString()}};
    return a;
}

// Counts through a fresh cursor, which leaves the list's position alone. Freed rows carry the
// deleted flag and are not counted, since a cursor shows such rows only after setShowDeleted.
qint64 liveRows() {
    db::Cursor c(session().database()->table(data::chk101()));
    return c.count();
}

} // namespace

// The number takes characters 1-6, the item 7-56, the quantities 57-104 and the other cause
// 105-119. The print passes these lines on as they are, so a width changed here shifts whatever
// stands to its right.
QString discrepancyLine(const db::Cursor& row) {
    QString line = strInt(row.number(QStringLiteral("idno")).toInt64(), 6) +
                   fitted(row.text(QStringLiteral("raykan")), 50);
    for (const char* f : {"agsanrub", "banrub", "agsanjay", "banjay"})
        line += str(row.number(QString::fromLatin1(f)), 12, 2);
    return line + fitted(row.text(QStringLiteral("other")), 15);
}

DiscrepancyList::DiscrepancyList() {
    db::Cursor& c = session().work().open(data::chk101(), 0, kAlias);
    c.setOrder(QStringLiteral("c101nd1"));
    activated();
}

DiscrepancyList::~DiscrepancyList() {
    // A destructor is noexcept by default, so an exception leaving it would end the program; hence
    // the catch around the close.
    try {
        session().work().close(kAlias);
    } catch (...) {
        // Closing after an engine error: the handler deals with the tables.
    }
}

QString DiscrepancyList::title() const {
    return QStringLiteral("[ ปีงบประมาณ ") + session().y_sele + QStringLiteral(" ] ทำผลการตรวจสอบวัสดุสิ้นเปลือง");
}

db::Cursor& DiscrepancyList::rows() const {
    return list();
}

// banrub and banjay have the same header text; the second caption, received or issued, tells them
// apart. idno is the one column closed to typing, because add and removeCurrent assign the
// numbers.
const std::vector<GridColumn>& DiscrepancyList::columns() {
    static const std::vector<GridColumn> c = {
        {QStringLiteral("เลขที่"), QStringLiteral("idno"), false, {}, {}},
        {QStringLiteral("รายการ"), QStringLiteral("raykan"), true, {}, {}},
        {QStringLiteral("เอกสารฝ่ายรับ"), QStringLiteral("agsanrub"), true, QStringLiteral("จำนวนรับใน"),
         QStringLiteral("จำนวนรับในใบตรวจรับพัสดุ")},
        {QStringLiteral("บัญชีหรือทะเบียน"), QStringLiteral("banrub"), true, QStringLiteral("จำนวนรับใน"),
         QStringLiteral("จำนวนรับในบัญชีวัสดุสิ้นเปลือง")},
        {QStringLiteral("เอกสารฝ่ายจ่าย"), QStringLiteral("agsanjay"), true, QStringLiteral("จำนวนจ่ายใน"),
         QStringLiteral("จำนวนจ่ายในใบเบิกพัสดุ")},
        {QStringLiteral("บัญชีหรือทะเบียน"), QStringLiteral("banjay"), true, QStringLiteral("จำนวนจ่ายใน"),
         QStringLiteral("จำนวนจ่ายในบัญชีวัสดุสิ้นเปลือง")},
        {QStringLiteral("เหตุอื่นๆ"), QStringLiteral("other"), true, {}, {}},
    };
    return c;
}

// hasRows_ is a stored copy, so a method that adds or frees rows has to end with this call or with
// activated.
void DiscrepancyList::refreshState() {
    hasRows_ = liveRows() > 0;
}

void DiscrepancyList::activated() {
    list().revert();
    list().top();
    refreshState();
}

DiscrepancyList::Focus DiscrepancyList::add() {
    db::Cursor& c = list();
    c.revert();
    // The list stands in number order, so its last row holds the highest number: after rows 1 to 7
    // the new one gets 8, and an empty list starts at 1.
    const qint64 number = c.bottom() ? c.number(QStringLiteral("idno")).toInt64() + 1 : 1;
    db::Table& t = c.table();
    db::Database& db = *session().database();
    auto tx = db.transaction();
    // Freed rows are flagged deleted, so this cursor has to show deleted rows to find one; the
    // filter on del then keeps the live rows out.
    db::Cursor free(db.table(data::chk101()));
    free.setShowDeleted(true);
    free.setFilter(db::Filter::eq(QStringLiteral("del"), QStringLiteral("*")));
    const qint64 recno = free.top() ? free.recno() : t.append();
    // The full set of fields is written, so a reused row and an appended one start alike. The
    // blank in del and the deleted flag are separate marks, and both have to be reset for the row
    // to count as live.
    t.write(recno, {{QStringLiteral("del"), QStringLiteral(" ")},
                    {QStringLiteral("idno"), number},
                    {QStringLiteral("raykan"), QString()},
                    {QStringLiteral("agsanrub"), 0},
                    {QStringLiteral("banrub"), 0},
                    {QStringLiteral("agsanjay"), 0},
                    {QStringLiteral("banjay"), 0},
                    {QStringLiteral("other"), QString()}});
    t.setDeleted(recno, false);
    tx.commit();
    c.go(recno);
    refreshState();
    return Focus::ItemCell;
}

bool DiscrepancyList::cellLeft(const QString& field, const db::Value& value) {
    return writeCell(list(), columns(), field, value);
}

DiscrepancyList::Focus DiscrepancyList::removeCurrent() {
    db::Cursor& c = list();
    c.revert();
    // With the cursor past the end there is no row to free, and the focus goes where the present
    // state of the list allows.
    if (c.eof()) return hasRows_ ? Focus::NumberColumn : Focus::AddButton;
    // Read before the row is blanked, because freeRow sets idno to 0 and the renumbering needs the
    // old value.
    const qint64 removed = c.number(QStringLiteral("idno")).toInt64();
    db::Table& t = c.table();
    // One transaction: the numbers never stand with a gap.
    auto tx = session().database()->transaction();
    t.write(c.recno(), freeRow());
    t.setDeleted(c.recno(), true);
    // The numbers above it close the gap, in whatever order the rows are stored.
    db::Cursor stored(session().database()->table(data::chk101()));
    // Removing number 3 from rows 1 to 5 picks rows 4 and 5, which become 3 and 4. The row just
    // freed holds 0 and stays out.
    stored.setFilter(db::Filter::gt(QStringLiteral("idno"), removed));
    // The new numbers are gathered first and written after the walk, so no idno changes while a
    // cursor filtered on idno is still moving.
    std::vector<std::pair<qint64, qint64>> lowered;
    for (bool ok = stored.top(); ok; ok = stored.next())
        lowered.emplace_back(stored.recno(), stored.number(QStringLiteral("idno")).toInt64() - 1);
    for (const auto& [recno, number] : lowered)
        t.write(recno, {{QStringLiteral("idno"), number}});
    tx.commit();
    activated();
    return hasRows_ ? Focus::NumberColumn : Focus::AddButton;
}

Message DiscrepancyList::clearQuestion() {
    return {
        QStringLiteral(
            "        ล้างข้อมูลออกหมด เพื่อเริ่มต้นทำผลการตรวจสอบวัสดุสิ้นเปลืองใหม่ กด Ok ล้างข้อมูล กด Cancel ข้อมูลคงเดิม"),
        QStringLiteral("ล้างข้อมูลออกหมด"), Icon::Question, Buttons::OkCancel, 2};
}

Message DiscrepancyList::clearConfirmation() {
    return {QStringLiteral("เพื่อความแน่ใจ กด Ok อีก 1 ครั้งเพื่อล้างข้อมูล กด Cancel ข้อมูลคงเดิม"),
            QStringLiteral("ล้างข้อมูลออกหมด"), Icon::Question, Buttons::OkCancel, 2};
}

// Marks the rows as free before deleting them: add finds reusable rows by the "*" in del, so rows
// that were merely deleted would not be taken again.
DiscrepancyList::Focus DiscrepancyList::clear() {
    db::Table& t = list().table();
    auto tx = session().database()->transaction();
    t.updateWhere(freeRow(), {}, true);
    t.deleteWhere({});
    tx.commit();
    activated();
    return Focus::AddButton;
}

DiscrepancyList::Screen DiscrepancyList::screen() {
    Screen v;
    v.instruction = QStringLiteral("กำหนดรายละเอียดผลการตรวจสอบ (เพิ่มและคีย์เฉพาะรายการที่ไม่ถูกต้อง)");
    v.addButton = QStringLiteral("เพิ่มรายการ F5");
    v.deleteButton = QStringLiteral("ลบรายการ F7");
    v.clearButton = QStringLiteral("ล้างข้อมูล F4");
    v.printButton = QStringLiteral("ฟอร์มพิมพ์ F9");
    v.closeButton = QStringLiteral("จบ Esc");
    v.helpTip = QStringLiteral("วิธีใช้");
    v.notes = {QStringLiteral("หมายเหตุ    1. จำนวนรับในเอกสารฝ่ายรับ  หมายถึง  จำนวนรับทั้งหมดในใบตรวจรับพัสดุ  "
                              "2. จำนวนรับในบัญชีหรือทะเบียน  หมายถึง  จำนวนรับในบัญชีวัสดุสิ้นเปลือง (ช่องรับจาก)"),
               QStringLiteral("3. จำนวนจ่ายในเอกสารฝ่ายจ่าย  หมายถึง  จำนวนจ่ายทั้งหมดในใบเบิกพัสดุ     "
                              "4. จำนวนจ่ายในบัญชีหรือทะเบียน  หมายถึง  จำนวนจ่ายในบัญชีวัสดุสิ้นเปลือง (ช่องจ่ายให้)")};
    v.help = {QStringLiteral("123 หรือ 4-2"), QStringLiteral("ทำผลการตรวจสอบวัสดุสิ้นเปลือง")};
    return v;
}

DiscrepancyPrint::DiscrepancyPrint() {
    const qint64 n = liveRows();
    // Rounds up: 35 rows give 34 / 35 + 1 = 1 page, 36 rows give 2. With no rows, -1 / 35 is cut
    // to 0, so the count is still 1 and page 1 stays valid.
    pages_ = int((n - 1) / kListLines) + 1;
}

void DiscrepancyPrint::setPage(int typed) {
    page_ = typed >= 1 && typed <= pages_ ? typed : 1;
}

QStringList DiscrepancyPrint::pageLines(int p) const {
    db::Cursor c(session().database()->table(data::chk101()));
    c.setOrder(QStringLiteral("c101nd1"));
    QStringList lines;
    // Rows of earlier pages are walked over in number order: page 2 passes 35 rows and takes the
    // 36th to the 70th. A page beyond the last row gives an empty list.
    qint64 skip = qint64(kListLines) * (p - 1);
    for (bool ok = c.top(); ok && lines.size() < kListLines; ok = c.next()) {
        if (skip > 0) {
            --skip;
            continue;
        }
        lines << discrepancyLine(c);
    }
    return lines;
}

bool DiscrepancyPrint::print(PrintTarget target, const QString& pdfFile) {
    const QStringList lines = pageLines(page_);
    session().dta.set(5, int(mode_));
    return printBufferPage(QStringLiteral("rechk102"), lines, target, pdfFile);
}

DiscrepancyPrint::Screen DiscrepancyPrint::screen() {
    Screen v;
    v.countLabel = QStringLiteral("จำนวนข้อมูลทั้งหมดมี ");
    v.countTip = QStringLiteral("หน้าละ 35 รายการ");
    v.pagesWord = QStringLiteral("หน้า");
    v.pageLabel = QStringLiteral("ต้องการพิมพ์หน้าที่ ");
    v.previewButton = QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8");
    v.printButton = QStringLiteral("พิมพ์ F9");
    v.paperAdvice = paperQuestion(Paper::Portrait);
    return v;
}

} // namespace mrv::catalogue
