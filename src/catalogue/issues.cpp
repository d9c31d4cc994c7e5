/*
 * Shows one receiver's rows of the account snapshot by filtering the shared tpd12tmp cursor, and
 * prints them. setUp reads the current department or person row, then filters and totals; the mode
 * switches only filter again. A barcode scan moves the department cursor and runs the same setUp.
 * Because the cursors belong to the session's working set, the list changes what other users of
 * tpd12tmp see, and the destructor restores the account's filter and order.
 */
#include "catalogue/issues.h"

#include "catalogue/accountrule.h"
#include "catalogue/codes.h"
#include "catalogue/prints.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "db/database.h"

namespace mrv::catalogue {

namespace {

constexpr int kPersonBufferWidth = 150;

db::Cursor& work(const QString& alias) {
    return session().work()[alias];
}

QString receiverAlias(ReceiverKind k) {
    return k == ReceiverKind::Department ? QStringLiteral("kgroup") : QStringLiteral("namebu");
}

// The movement column compared with the receiver's number in receiverFilter.
QString matchedField(ReceiverKind k) {
    return k == ReceiverKind::Department ? QStringLiteral("idplace") : QStringLiteral("idn_berg");
}

// Read from dta(35) and dta(36) at each call, so the list and its destructor follow whatever those
// slots hold at that moment.
KindKey accountKind() {
    const Session& s = session();
    return {s.dta.text(35), s.dta.text(36)};
}

// Goes back to a row after a print walked the table.
struct KeepRow {
    db::Cursor& c;
    qint64 recno;
    bool wasEof;
    explicit KeepRow(db::Cursor& cursor) : c(cursor), recno(cursor.recno()), wasEof(cursor.eof()) {}
    ~KeepRow() {
        // If the cursor stood past the end, or the remembered row can't be reached, the first row
        // is taken instead.
        if (wasEof || !c.go(recno)) c.top();
    }
};

} // namespace

ScanEntry readDepartmentScan(const QString& typed) {
    // The value keeps its fixed width of three for the barcode comparison; only the tests below
    // use the trimmed text. An entry of 0 ends the scan, while 00 is looked up as a barcode.
    const QString value = fitted(digitsFromThaiLayout(typed), kDepartmentScanWidth);
    const QString inner = value.trimmed();
    if (inner.isEmpty()) return {ScanKind::Blank, value};
    if (inner == QStringLiteral("0")) return {ScanKind::End, value};
    return {ScanKind::Value, value};
}

IssueList::IssueList(ReceiverKind kind) : kind_(kind) {
    setUp();
}

IssueList::~IssueList() {
    // An exception leaving a destructor would end the program, so none may get out of here.
    try {
        db::Cursor& r = rows();
        r.revert();
        r.setFilter(kindFilter(accountKind()));
        // The account's own order; the list itself runs in typd12nd2.
        r.setOrder(QStringLiteral("typd12nd1"));
        r.top();
    } catch (...) {
        // Closing after an engine error: the handler deals with the tables.
    }
}

QString IssueList::caption() const {
    return QStringLiteral("[ ปีงบประมาณ ") + session().y_sele +
           (kind_ == ReceiverKind::Department ? QStringLiteral(" ] บัญชีวัสดุสิ้นเปลือง แยกฝ่าย/กลุ่มฯ/งาน")
                                              : QStringLiteral(" ] บัญชีวัสดุสิ้นเปลือง แยกตามบุคลากร"));
}

const std::vector<GridColumn>& IssueList::columns() const {
    // One table serves both kinds of list. The flag in each row is what cellLeft obeys through
    // writeCell.
    static const std::vector<GridColumn> c = {
        {QStringLiteral("รหัสหน่วยงานที่ใช้"), QStringLiteral("idplace"), false},
        {QStringLiteral("ชื่อหน่วยงานที่ใช้"), QStringLiteral("place"), false},
        {QStringLiteral("ประเภท"), QStringLiteral("typepd1"), false},
        {QStringLiteral("ชนิด"), QStringLiteral("chanit"), false},
        {QStringLiteral("วัน เดือน ปี"), QStringLiteral("day1_t"), false},
        {QStringLiteral("จ่ายให้"), QStringLiteral("raykan"), true},
        {QStringLiteral("จำนวนจ่าย"), QStringLiteral("jay"), false},
        {QStringLiteral("เลขที่เอกสาร"), QStringLiteral("agasan"), true},
    };
    return c;
}

db::Cursor& IssueList::rows() const {
    return work(QStringLiteral("tpd12tmp"));
}

db::Filter IssueList::receiverFilter() const {
    // Receive rows carry 0 as department and person: a receiver without a row matches nothing.
    if (receiver_.id == 0) return !db::Filter();
    return db::Filter::eq(matchedField(kind_), receiver_.id);
}

void IssueList::applyFilter() {
    db::Cursor& r = rows();
    r.revert();
    // The && belongs wholly to the second branch, so the receiver condition holds in both modes
    // and the kind condition only in the one-kind mode.
    r.setFilter(allKinds_ ? receiverFilter() : kindFilter(accountKind()) && receiverFilter());
    r.setOrder(QStringLiteral("typd12nd2"));
    r.top();
}

void IssueList::showAllKinds() {
    allKinds_ = true;
    applyFilter();
}

void IssueList::showOneKind() {
    allKinds_ = false;
    applyFilter();
}

void IssueList::setUp() {
    // Must precede applyFilter: the total is summed over the filtered rows and has to cover the
    // account's kind alone.
    allKinds_ = false;
    const db::Cursor& type = work(QStringLiteral("tpd1tmp"));
    const db::Cursor& kind = work(QStringLiteral("tpd11tmp"));
    kindBoxes_ = {codeNumber(type.text(QStringLiteral("idno"))),
                  codeNumber(kind.text(QStringLiteral("chanit"))), type.text(QStringLiteral("typepd1")),
                  kind.text(QStringLiteral("n_chanit"))};

    db::Cursor& who = work(receiverAlias(kind_));
    who.revert();
    if (who.eof()) who.top();
    // Cleared first, so an empty receiver table leaves id 0, which gives an empty list and a zero
    // total.
    receiver_ = {};
    if (!who.eof()) {
        receiver_.id = who.number(QStringLiteral("idno")).toInt64();
        if (kind_ == ReceiverKind::Department) {
            receiver_.shortName = who.text(QStringLiteral("yopart"));
        } else {
            receiver_.rank = who.text(QStringLiteral("sname"));
            receiver_.name = who.text(QStringLiteral("name"));
        }
    }
    session().dta.set(37, receiver_.id);

    applyFilter();
    db::Cursor& r = rows();
    total_ = Decimal();
    // The only place the total is worked out: issues of 5 and 3 give 8. The loop starts from the
    // row applyFilter chose and runs through the filtered rows.
    for (bool ok = !r.eof(); ok; ok = r.next())
        total_ += r.number(QStringLiteral("jay"));
    // Summing leaves the cursor past the last row; the grid starts at the first.
    r.top();
}

void IssueList::beforePersonPicker() {
    session().dta.set(45, QString(kPersonBufferWidth, u' '));
}

void IssueList::startScan() {
    // A person list ignores the call and stays out of scanning.
    if (!canScan()) return;
    scanning_ = true;
    pair_.reset();
}

IssueList::ScanStep IssueList::scanned(const QString& typed, bool full) {
    ScanStep step;
    if (!scanning_) return step;
    pair_.leave(typed, full); // the boxes' turns; the entry itself is three characters wide
    const ScanEntry e = readDepartmentScan(typed);
    // The end entry returns before the swap and leaves the receiver and rows untouched.
    if (e.kind == ScanKind::End) {
        scanning_ = false;
        step.ended = true;
        return step;
    }
    if (e.kind == ScanKind::Value) {
        // The search uses a cursor of its own, so an unknown barcode leaves the working department
        // where it was.
        db::Cursor find(session().database()->table(work(QStringLiteral("kgroup")).def()));
        find.setFilter(db::Filter::eq(QStringLiteral("bar"), e.value));
        if (find.top()) {
            db::Cursor& kgroup = work(QStringLiteral("kgroup"));
            kgroup.revert();
            // setUp reads the receiver from the working cursor, so that cursor must be on the
            // found row first. It also returns the list to the one-kind mode.
            kgroup.go(find.recno());
            setUp();
            step.found = true;
        }
    }
    // Reached after blank and unknown entries as well as after a found department, so scanning
    // goes on in the other box.
    pair_.swap();
    return step;
}

bool IssueList::cellLeft(const QString& field, const db::Value& value) {
    return writeCell(rows(), columns(), field, value);
}

QString IssueList::dateTip() const {
    return dateTipOf(rows());
}

Message IssueList::printQuestion() const {
    const QString text =
        QStringLiteral("เลือก Ok พิมพ์ 1 หน้า(ต้องคลิกที่รายการในตารางเพื่อเริ่มต้นพิมพ์) หรือเลือก Cancel พิมพ์ทุกหน้า");
    return {kind_ == ReceiverKind::Person ? QString(8, u' ') + text : text, QStringLiteral("เลือกหน้าพิมพ์"),
            Icon::Question, Buttons::OkCancel, 1};
}

bool IssueList::print(Answer answer, PrintTarget target, const QString& pdfFile) {
    Session& s = session();
    clearln();
    // The heading is the number, two blanks and the name: for person 7, rank and name follow each
    // other with no blank between them.
    QString who = QString::number(receiver_.id) + QStringLiteral("  ");
    who += kind_ == ReceiverKind::Department ? db::rtrimmed(receiver_.shortName)
                                             : receiver_.rank.trimmed() + receiver_.name.trimmed();
    // The fourth entry is a dash for all kinds because total_ covers only the account's kind.
    const QStringList head =
        allKinds_ ? QStringList{QStringLiteral("ทุกประเภท"), QStringLiteral("ทุกชนิด"), who, QStringLiteral("-")}
                  : QStringList{QString::number(kindBoxes_.typeNumber) + QStringLiteral("  ") +
                                    kindBoxes_.typeName.trimmed(),
                                QString::number(kindBoxes_.kindNumber) + QStringLiteral("  ") +
                                    kindBoxes_.kindName.trimmed(),
                                who, formnum(total_)};
    db::Assignments lines;
    for (qsizetype i = 0; i < head.size(); ++i)
        lines.emplace_back(QStringLiteral("ln%1").arg(i + 1), head[i]);
    work(QStringLiteral("prtemp1")).replace(lines);
    s.dta.set(6, 1);
    // Tells the two lists apart in dta(7): 1 for a department, 2 for a person.
    s.dta.set(7, kind_ == ReceiverKind::Department ? 1 : 2);

    db::Cursor& r = rows();
    r.revert();
    // Lives until either return below, so the grid's row is restored after both the one-page and
    // the full print.
    KeepRow keep(r);
    if (answer == Answer::Ok) {
        // With no current row, the single page starts at the first one.
        if (r.eof()) r.top();
        return printRowsFromCurrent(QStringLiteral("repd301"), QStringLiteral("tpd12tmp"), kIssueRowsPerPage,
                                    target, pdfFile)
            .printed;
    }
    return printReport(QStringLiteral("repd301"), QStringLiteral("tpd12tmp"), target, true, pdfFile);
}

IssueList::Screen IssueList::screen() const {
    const bool dept = kind_ == ReceiverKind::Department;
    Screen v;
    v.modeLabel = QStringLiteral("แสดงและพิมพ์แบบ");
    v.allKindsOption = QStringLiteral("รวมทุกประเภท/ชนิด F4");
    v.oneKindOption = QStringLiteral("เฉพาะประเภท/ชนิดที่เลือก F5");
    v.typeLabel = QStringLiteral("ประเภท");
    v.kindLabel = QStringLiteral("ชนิด");
    v.totalLabel = QStringLiteral("จำนวนจ่ายทั้งหมด");
    v.receiverLabel = dept ? QStringLiteral("ฝ่าย/กลุ่มฯ/งาน") : QStringLiteral("บุคลากร");
    v.receiverTip = dept ? QStringLiteral("รหัสหน่วยงาน") : QStringLiteral("รหัสบุคลากร เลือกจากปุ่มคำสั่งข้างหลัง F7");
    // Texts that belong to one kind of list stay empty in the other: rank and name here, the scan
    // texts further down for a department.
    if (!dept) {
        v.rankTip = QStringLiteral("ยศ เช่น ว่าที่ร้อยตรี เป็นต้น");
        v.nameTip = QStringLiteral("ชื่อ-สกุล บุคลากร เลือกจากปุ่มคำสั่งข้างหลัง F7");
    }
    v.chooserTip = dept ? QStringLiteral("เลือกหน่วยงาน") : QStringLiteral("เลือกบุคลากร");
    if (dept) {
        v.scanTip = QStringLiteral("ค้นหา ฝ่าย/กลุ่มฯ/งาน ด้วยรหัสบาร์โค้ด");
        v.scanHint = QStringLiteral("(หยุดคีย์ 0 แล้ว Enter)");
        v.scanBoxTip = QStringLiteral("ป้อนรหัสบาร์โค้ด (หยุดคีย์ 0 ตามด้วย Enter)");
    }
    v.printButton = QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ F9");
    v.closeButton = QStringLiteral("จบ Esc");
    v.notes = {
        QStringLiteral("หมายเหตุ 1. ต้องการรู้ วัน เดือน ปี คลิก วัน เดือน ปี ที่ตาราง แล้วลากเม้าส์ผ่าน"),
        QStringLiteral("2. ข้อมูลสำเนามาจากบัญชีวัสดุสิ้นเปลือง  เพื่อแสดงและพิมพ์  สามารถแก้ไขบางส่วนได้  แต่ไม่บันทึกจัดเก็บ")};
    if (!dept)
        v.notes << QStringLiteral("3. หากข้อมูลโอนมาจาก V3.00 หรือ V3.01 ชื่อบุคลากรผู้เบิกกับทะเบียนอาจไม่ตรงกัน  "
                                  "ให้ถอนการลงทะเบียน  แล้วโอนลงทะเบียนใหม่");
    return v;
}

} // namespace mrv::catalogue
