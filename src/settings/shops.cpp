/*
 * Adds, saves, deletes and recalls the rows of ran through the one cursor the session's working
 * set keeps under that name. A save writes to that cursor's current row, while remove and recall
 * take a record number and add appends a row. Each change is made under a lock: a row lock where
 * the change concerns one row alone, the table lock where other rows decide whether or how it is
 * made.
 */
#include "settings/shops.h"

#include "core/numtext.h"
#include "core/session.h"
#include "db/codec.h"
#include "db/database.h"
#include "db/scopedlock.h"

namespace mrv::settings::shops {

namespace {

constexpr qint64 kLastNumber = 999999; // six digits
const QString kEight(8, QLatin1Char(' '));

db::Cursor& ran() {
    return session().work()[QStringLiteral("ran")];
}

// Cut first, then filled with blanks, so the result is exactly as wide as asked and the second
// line of add2 starts after 70 characters however short the first is.
QString padded(const QString& s, int width) {
    return db::padToChars(db::cutToChars(s, width), width);
}

} // namespace

const std::vector<ShopBox>& shopBoxes() {
    static const std::vector<ShopBox> boxes = {
        {QStringLiteral("nsale"), 70},  {QStringLiteral("panit"), 16},  {QStringLiteral("idpasee"), 16, true},
        {QStringLiteral("ran"), 70},    {QStringLiteral("nsale3"), 70}, {QStringLiteral("tee"), 16},
        {QStringLiteral("add1"), 100},  {QStringLiteral("tel1"), 30},   {QStringLiteral("idbank"), 20},
        {QStringLiteral("n_bank"), 70}, {QStringLiteral("bank"), 70},   {QStringLiteral("sakabank"), 70},
    };
    return boxes;
}

std::pair<QString, QString> orderLines(const QString& add2) {
    return {db::rtrimmed(add2.left(70)), db::rtrimmed(add2.mid(70, 70))};
}

void save(const ShopEdit& edit) {
    db::Cursor& c = ran();
    // Edits still staged on the shared cursor are dropped, so the write below carries the values
    // built here and no others.
    c.revert();
    if (c.eof()) return;
    db::Assignments values;
    for (const auto& [field, text] : edit.texts)
        values.emplace_back(field, text);
    values.emplace_back(QStringLiteral("dayjdtb"), edit.certificateDate);
    values.emplace_back(QStringLiteral("add2"), padded(edit.orderLine1, 70) + padded(edit.orderLine2, 70));
    // No write check: the last save of a shop wins.
    const db::RowLock lock(c, db::Wait::Forever);
    try {
        c.replace(values);
    } catch (...) {
        // Takes the staged values off the cursor again, so a later use of it does not write them.
        c.revert();
        throw;
    }
}

Message addQuestion() {
    return {kEight + QStringLiteral("โปรแกรมจะเพิ่มชื่อบริษัท/ห้าง/ร้าน ซื้อ-จ้าง ประจำ เพื่อนำไปใช้ในรายงานต่างๆ "
                                    "เพิ่มแล้วไม่สามารถลบออกได้แต่แก้ไขได้ เลือก Ok ตกลง เลือก Cancle ยกเลิก"),
            QStringLiteral("เพิ่มชื่อ บริษัท/ห้าง/ร้าน ซื้อ-จ้าง ประจำ"), Icon::Question, Buttons::OkCancel, 1};
}

qint64 add(const QDate& today) {
    db::Cursor& c = ran();
    c.revert();
    db::Table& t = c.table();
    const db::TableLock lock(t, db::Wait::Forever);
    // The last row counts even when deleted, so a number is never given twice.
    const qint64 n = t.reccount();
    // An empty table counts as last number 0, so the first shop gets 1. A last number of 41 gives
    // idno 42 and bar1 "000042"; 999999 ends the adding before anything is written.
    const qint64 last =
        n == 0 ? 0 : t.readField(n, t.def().fieldIndex(QStringLiteral("idno"))).toNumber().toInt64();
    if (last >= kLastNumber) return 0;
    auto tx = t.database().transaction();
    const qint64 added = t.append({{QStringLiteral("idno"), last + 1},
                                   {QStringLiteral("bar1"), zeroPad(last + 1, 6)},
                                   {QStringLiteral("get"), QStringLiteral("#")},
                                   {QStringLiteral("ran"), QStringLiteral("ชื่อบริษัท/ห้าง/ร้านใหม่")},
                                   {QStringLiteral("nsale"), QStringLiteral("ชื่อเจ้าของหรือผู้ขายใหม่")},
                                   {QStringLiteral("dayjdtb"), today},
                                   {QStringLiteral("add1"), QStringLiteral("ที่อยู่ลงใบเสร็จ")}});
    tx.commit();
    return added;
}

Message fullRefusal() {
    return {QStringLiteral("เพิ่มไม่ได้ เพราะเลขที่ บริษัท/ห้าง/ร้าน ครบ 999999 รายการแล้ว"),
            QStringLiteral("เพิ่มข้อมูลไม่ได้"), Icon::Stop, Buttons::Ok, 1};
}

bool remove(qint64 recno) {
    db::Cursor& c = ran();
    db::Table& t = c.table();
    db::Database& db = t.database();
    // Held from the count to the commit: otherwise two machines deleting the last two shops could
    // each still count the other's as live.
    const db::TableLock lock(t, db::Wait::Forever);
    // Another live shop anywhere keeps the list from running empty.
    db::Cursor others(db.table(c.def(), t.year()));
    // The shop itself is left out of the count, and so are rows marked in del. A cursor made for
    // the count keeps this filter off the shared one.
    others.setFilter(!db::Filter::recnoIn(recno, recno) &&
                     db::Filter::ne(QStringLiteral("del"), QStringLiteral("*")));
    if (others.count() == 0) return false;
    auto tx = db.transaction();
    t.write(recno, {{QStringLiteral("del"), QStringLiteral("*")}});
    t.setDeleted(recno, true);
    tx.commit();
    return true;
}

Message lastLiveRefusal() {
    return {QStringLiteral("ไม่สามารถลบได้  เพราะต้องมีข้อมูลอย่างน้อย 1 รายการ"), QStringLiteral("คงข้อมูลไว้"),
            Icon::Stop, Buttons::Ok, 1};
}

void recall(qint64 recno) {
    db::Cursor& c = ran();
    db::Table& t = c.table();
    // No other shop bears on a recall, so the row's lock is enough.
    const db::RowLock lock(t, recno, db::Wait::Forever);
    auto tx = t.database().transaction();
    t.setDeleted(recno, false);
    t.write(recno, {{QStringLiteral("del"), QStringLiteral(" ")}});
    tx.commit();
}

} // namespace mrv::settings::shops
