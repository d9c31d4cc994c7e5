/*
 * Backs the on-screen account of one consumables kind. The constructor fills the header once from
 * the rows on which tpd1tmp and tpd11tmp stand, so both must be on the wanted kind beforehand. The
 * movements are not copied: rows() hands out the session's tpd12tmp cursor, so cell edits,
 * position and order are shared with whatever else uses that alias. The destructor therefore
 * restores the cursor when the view closes.
 */
#include "catalogue/accountview.h"

#include "catalogue/codes.h"
#include "catalogue/prices.h"
#include "core/session.h"
#include "core/thaitext.h"

namespace mrv::catalogue {

namespace {

db::Cursor& work(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

} // namespace

const std::vector<GridColumn>& accountColumns() {
    // cellLeft() passes this same list to writeCell(), so a field name or flag changed here
    // affects the editing of cells as well as the grid. It is built once, and the returned
    // reference stays valid for the whole run.
    static const std::vector<GridColumn> c = {
        {QStringLiteral("หน้า"), QStringLiteral("n_page"), false},
        {QStringLiteral("บรรทัด"), QStringLiteral("n_line"), false},
        {QStringLiteral("วัน เดือน ปี"), QStringLiteral("day1_t"), false},
        {QStringLiteral("รับจาก/จ่ายให้"), QStringLiteral("raykan"), true},
        {QStringLiteral("รับ"), QStringLiteral("rub"), true},
        {QStringLiteral("จ่าย"), QStringLiteral("jay"), true},
        {QStringLiteral("คงเหลือ"), QStringLiteral("ssum"), true},
        {QStringLiteral("เลขที่เอกสาร"), QStringLiteral("agasan"), true},
        {QStringLiteral("ราคาต่อหน่วย"), QStringLiteral("perunit"), true},
        {QStringLiteral("ใช้ที่"), QStringLiteral("place"), true},
        {QStringLiteral("รหัสใบเสร็จ"), QStringLiteral("idcode"), false},
        {QStringLiteral("รายการที่"), QStringLiteral("order"), false},
        {QStringLiteral("หมายเหตุ"), QStringLiteral("note"), true},
    };
    return c;
}

AccountView::AccountView() {
    const int yy = session().y_sele.toInt();
    const db::Cursor& type = work("tpd1tmp");
    const db::Cursor& kind = work("tpd11tmp");
    // In tpd1tmp the type's code stands in idno and typepd1 holds its name, whereas kindFilter()
    // matches the typepd1 of a movement row against the code. The two must not be swapped.
    header_.typeNumber = codeNumber(type.text(QStringLiteral("idno")));
    header_.kindNumber = codeNumber(kind.text(QStringLiteral("chanit")));
    header_.typeName = type.text(QStringLiteral("typepd1"));
    header_.kindName = kind.text(QStringLiteral("n_chanit"));
    header_.size = kind.text(QStringLiteral("size"));
    header_.unit = kind.text(QStringLiteral("unit"));
    header_.place = kind.text(QStringLiteral("place"));
    header_.code = kind.text(QStringLiteral("code"));
    // The selected year picks the column: with y_sele "68" the brought-forward quantity comes from
    // konglear68. The levels and the quantity stay as read here, even if the year changes while
    // the view is open.
    header_.highest = kind.number(yearField(QStringLiteral("n_high"), yy));
    header_.lowest = kind.number(yearField(QStringLiteral("n_low"), yy));
    header_.broughtForward = kind.number(yearField(QStringLiteral("konglear"), yy));
}

AccountView::~AccountView() {
    // A destructor is noexcept by default, so an exception leaving it would end the program; this
    // is why everything is caught here. The order is reset because the cursor belongs to the
    // session and outlives the view.
    try {
        rows().revert();
        rows().setOrder({});
    } catch (...) {
        // Closing after an engine error: the handler deals with the tables.
    }
}

QString AccountView::title() const {
    return QStringLiteral("[ ปีงบประมาณ ") + session().y_sele +
           QStringLiteral(" ] พิมพ์ บัญชีวัสดุสิ้นเปลือง [ข้อมูลสำเนาเพื่อแสดงและพิมพ์ แก้ไขจะไม่บันทึกจัดเก็บ]");
}

// A const method can return a changeable cursor because the view owns none; it is looked up in the
// session on each call.
db::Cursor& AccountView::rows() const {
    return work("tpd12tmp");
}

void AccountView::activated() {
    db::Cursor& r = rows();
    r.revert();
    // Only a cursor past the last row is moved, so a row selected earlier stays current. In an
    // account without movements top() finds no row, and callers still have to expect that.
    if (r.eof()) r.top();
}

bool AccountView::cellLeft(const QString& field, const db::Value& value) {
    return writeCell(rows(), accountColumns(), field, value);
}

QString AccountView::dateTip() const {
    return dateTipOf(rows());
}

void AccountView::beforeIssueList() {
    // The issue list starts from the same state as a view just activated: the cursor reverted and,
    // where the account has rows, not left past the end.
    activated();
}

AccountView::Screen AccountView::screen() {
    // Only fixed texts are filled in, so the result does not depend on the kind or the year; the
    // values that belong beside these labels are in header_.
    Screen v;
    v.sheetLabel = QStringLiteral("แผ่นที่ ");
    v.typeLabel = QStringLiteral("ประเภท");
    v.kindLabel = QStringLiteral("ชื่อหรือชนิดวัสดุ ");
    v.sizeLabel = QStringLiteral("ขนาดหรือลักษณะ");
    v.unitLabel = QStringLiteral("หน่วยที่นับ");
    v.placeLabel = QStringLiteral("ที่เก็บ");
    v.codeLabel = QStringLiteral("รหัส");
    v.highestLabel = QStringLiteral("จำนวนอย่างสูง");
    v.lowestLabel = QStringLiteral("จำนวนอย่างต่ำ");
    v.broughtForwardLabel = QStringLiteral("คงเหลือยกมาจากปีงบประมาณที่แล้ว");
    v.typeTip = QStringLiteral("ประเภทวัสดุ");
    v.kindTip = QStringLiteral("ชนิดวัสดุ");
    // The second note tells the user that rows are sorted by date, earliest first, and then given
    // page and line numbers. That describes MovementOrder::Date, so the text has to change with
    // that order.
    v.notes = {QStringLiteral("หมายเหตุ  ต้องการรู้ วัน เดือน ปี คลิก วัน เดือน ปี ที่ตาราง แล้วลากเม้าส์ผ่าน"),
               QStringLiteral("ข้อมูลเรียงตาม วัน เดือน ปี ลงทะเบียน จากน้อยไปหามาก แล้วให้ค่าเลขหน้าเลขบรรทัด")};
    // The captions name their keys (F9, F8, F4, Esc) as plain text; changing a caption here does
    // not change what a key does.
    v.printButton = QStringLiteral("ฟอร์มพิมพ์ F9");
    v.departmentButton = QStringLiteral("บัญชีวัสดุสิ้นเปลือง แยกฝ่าย/กลุ่มฯ/งาน F8");
    v.personButton = QStringLiteral("บัญชีวัสดุสิ้นเปลือง แยกตามบุคลากร F4");
    v.closeButton = QStringLiteral("จบ Esc");
    v.helpTip = QStringLiteral("วิธีใช้");
    v.help = {QStringLiteral("81 หรือ 3-7"), QStringLiteral("พิมพ์บัญชีวัสดุสิ้นเปลือง")};
    return v;
}

} // namespace mrv::catalogue
