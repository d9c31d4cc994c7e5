/*
 * Works the list of the asset register: its opening, orders, barcode search, delete and page
 * print. The functions share the session's sub cursor, so the filter, order and row that one
 * leaves are what the next starts from; printList, for instance, prints in the order that sortList
 * or enterList set. deleteAsset is the one that changes table rows, and it does so under locks and
 * in one transaction.
 */
#include "assets/register.h"

#include "assets/messages.h"

#include "catalogue/access.h"
#include "catalogue/prints.h"
#include "core/session.h"
#include "core/slots.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/freerows.h"
#include "db/scopedlock.h"
#include "posting/registers.h"

namespace mrv::assets {

namespace {

db::Cursor& cursor(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

const QString kLinkOrder = QStringLiteral("subnd1");

// The row is read again because the cursor may still hold values from before another user freed
// it. A freed row can stay in the table for reuse, so a leading * in del counts as well as the
// deleted flag. Past the end counts as freed too.
bool standsOnFreedRow(db::Cursor& c) {
    if (c.eof()) return true;
    c.refresh();
    return c.deleted() || c.text(QStringLiteral("del")).startsWith(u'*');
}

} // namespace

bool mayKeepRegister() {
    return catalogue::mayKeep(catalogue::accessNow(kRegisterRight));
}

QString sortCaption(int option) {
    switch (option) {
    case 2:
        return QStringLiteral("วันลงทะเบียน ^L");
    case 3:
        return QStringLiteral("ประเภท/ชนิด ^M");
    case 4:
        return QStringLiteral("หน่วยงานรับผิดชอบ ^N");
    case 5:
        return QStringLiteral("ไม่เรียงลำดับ ^O");
    default:
        return QStringLiteral("บาร์โค้ด ^K");
    }
}

// An option outside 2 to 5 falls back to the link order, matching the fallback of sortCaption.
QString sortTag(int option) {
    switch (option) {
    case 2:
        return QStringLiteral("subnd2");
    case 3:
        return QStringLiteral("subnd3");
    case 4:
        return QStringLiteral("subnd4");
    case 5:
        return {};
    default:
        return kLinkOrder;
    }
}

// Past the end, the first row under the filter in force is tried first; the filter is dropped only
// if that finds nothing, so Empty means that no row is left even without a filter. On a row, mode
// 2 leaves filter, order and position untouched so that the pointed asset opens.
Start startRegister(int entryMode) {
    db::Cursor& sub = cursor("sub");
    if (sub.eof()) {
        sub.top();
        if (sub.eof()) {
            sub.setFilter({});
            sub.setOrder(kLinkOrder);
            sub.top();
            return sub.eof() ? Start::Empty : Start::List;
        }
        return Start::List;
    }
    if (entryMode == 2) return Start::Details;
    sub.setFilter({});
    sub.setOrder(kLinkOrder);
    sub.top();
    return sub.eof() ? Start::Empty : Start::List;
}

bool enterList(int sortOption) {
    db::Cursor& lisub = cursor("lisub");
    lisub.revert();
    db::Cursor& sub = cursor("sub");
    // The row is kept by its record number across the change of filter and order. With no row to
    // keep, 0 skips go(), and a cursor past its end is then sent to the first row by the test
    // below.
    const qint64 at = sub.eof() ? 0 : sub.recno();
    sub.setFilter({});
    sub.setOrder(sortTag(sortOption));
    if (at > 0) sub.go(at);
    if (standsOnFreedRow(sub)) sub.top();
    return !sub.eof();
}

void sortList(int sortOption) {
    db::Cursor& sub = cursor("sub");
    sub.setFilter({});
    sub.setOrder(sortTag(sortOption));
    sub.top();
}

bool currentAssetFreed() {
    db::Cursor& sub = cursor("sub");
    if (sub.eof()) return true;
    // Waiting for the lock lets a change that another user is making under it finish before the
    // row is read.
    const db::RowLock lock(sub, db::Wait::Forever);
    return standsOnFreedRow(sub);
}

Message emptyRegisterQuestion() {
    return {QStringLiteral("        ทำงานไม่ได้ เพราะยังไม่มีรายการในทะเบียนคุมทรัพย์สิน "
                           "ต้องการเพิ่มรายการทะเบียนคุมทรัพย์สินใหม่ด้วยตนเองหรือไม่ (ศึกษาเพิ่มเติมจากคู่มือเรื่อง "
                           "ทะเบียนคุมทรัพย์สิน หัวข้อการเกิดรายการในทะเบียนคุมทรัพย์สิน หรือคลิก Cancel ช่วยเหลือ)"),
            QStringLiteral("ยังไม่มีรายการในทะเบียนคุมทรัพย์สิน"), Icon::Question, Buttons::YesNoCancel, 2};
}

void startBarcodeSearch() {
    sortList(1);
}

Search searchBarcode(const QString& entry) {
    if (entry.isEmpty()) return Search::Waiting;
    if (entry == QStringLiteral("0")) return Search::Ended;
    db::Cursor& sub = cursor("sub");
    sub.setOrder(kLinkOrder);
    // The padding makes the entry a whole link: "12" is sought with nine blanks after it and so
    // does not find "00000000012".
    if (sub.seek({entry.leftJustified(11, u' ', true)})) return Search::Ended;
    session().message(messages::barcodeNotFound());
    sub.top();
    return Search::NotFound;
}

Message deletePostedRefusal() {
    return {QStringLiteral("ลบไม่ได้ เพราะรายการนี้ เกิดจากการลงทะเบียนจากใบเสร็จ "), QStringLiteral("ลบไม่ได้"),
            Icon::Exclamation};
}

Message deleteChangedRefusal() {
    return {QStringLiteral("ลบไม่ได้ เพราะรายการนี้ ถูกลบหรือถูกแก้ไขโดยผู้ใช้ท่านอื่นแล้ว กรุณาตรวจสอบอีกครั้ง"),
            QStringLiteral("ลบไม่ได้"), Icon::Stop};
}

// The question is asked before the locks are taken, so other users are not held up while it is
// open. The price is that the row may change meanwhile, which is why it is read and compared again
// under the locks.
Deleted deleteAsset() {
    Session& s = session();
    db::Cursor& sub = cursor("sub");
    if (sub.eof()) return Deleted::Cancelled;
    sub.refresh();
    if (sub.number(QStringLiteral("code")).toInt64() == 1) {
        s.message(deletePostedRefusal());
        return Deleted::Refused;
    }
    if (!s.confirm(QStringLiteral("ต้องการลบรายการ Pointer ชี้ "), QStringLiteral("ลบรายการ Pointer ชี้")))
        return Deleted::Cancelled;
    const qint64 recno = sub.recno();
    // The link identifies the asset, since a freed row can be reused: the same record number may
    // by then hold another one.
    const QString link = sub.text(QStringLiteral("link"));
    db::Table& subT = sub.table();
    db::Table& lisubT = cursor("lisub").table();
    {
        db::LockSet locks(*s.database(), {{&subT, 0}, {&lisubT, 0}}, db::Wait::Forever);
        // What was asked about must still be there: the same live hand-made asset.
        const std::vector<db::Value> row = subT.readRow(recno);
        const auto at = [&](const char* f) {
            return row[size_t(subT.def().fieldIndex(QString::fromLatin1(f)))];
        };
        // The test for an empty row must come first, because at() indexes into it.
        const bool same = !row.empty() && !subT.isDeleted(recno) && at("del").toText().trimmed().isEmpty() &&
                          at("code").toNumber().toInt64() == 2 && at("link").toText() == link;
        if (!same) {
            // The locks are released before the message, which would otherwise keep the tables
            // locked until it is answered.
            locks.unlock();
            s.message(deleteChangedRefusal());
            sortList(1);
            return Deleted::Changed;
        }
        const QDate today = s.services.clock->today();
        // Asset and schedule are freed in one transaction, so that neither is left without the
        // other.
        auto tx = s.database()->transaction();
        db::freeRows(subT, db::Filter::recnoIn(recno, recno), posting::freedValues(subT.def(), today));
        db::freeRows(lisubT, posting::scheduleOf(link), posting::freedValues(lisubT.def(), today));
        tx.commit();
    }
    cursor("lisub").setFilter({});
    sortList(1);
    return Deleted::Deleted;
}

bool printList(int sortOption, PrintTarget target, const QString& pdfFile) {
    session().dta(7) = sortOption;
    db::Cursor& sub = cursor("sub");
    const catalogue::PagePrinted p = catalogue::printRowsFromCurrent(
        QStringLiteral("resub102"), QStringLiteral("sub"), kListRows, target, pdfFile);
    // With 40 rows from the first, one press prints rows 1 to 28 and leaves the list on 29; the
    // next prints 29 to 40 and returns to the first row. When nothing was printed and the end was
    // not reached, the cursor is not moved here.
    if (p.reachedEnd)
        sub.top();
    else if (p.printed)
        sub.next();
    return p.printed;
}

} // namespace mrv::assets
