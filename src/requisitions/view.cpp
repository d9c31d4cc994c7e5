/*
 * Builds what the requisition forms show: the cut's state line, the pointed line's kind with its
 * catalogue names, and the line grid's columns. The kind is read from the session's master3 cursor
 * or taken from codes the caller passes in, and both ways end in the same name lookup.
 */
#include "requisitions/view.h"

#include "core/session.h"
#include "db/cursor.h"

namespace mrv::requisitions {

StateLine stateLine(bool cut) {
    if (cut) return {QStringLiteral("รายการตั้งเบิกพัสดุนี้  ได้บันทึกโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลืองแล้ว"), {255, 0, 0}};
    return {QStringLiteral("รายการตั้งเบิกพัสดุนี้  ยังไม่บันทึกโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง"), {0, 0, 160}};
}

PointedKind pointedKind(const QString& type, const QString& kind, const cases::CatalogueNames& names) {
    // Both names are looked up under register 1, and the kind's with the type code too, so a kind
    // code is meaningless without its type.
    const QString reg = QStringLiteral("1");
    return {type, kind, names.typeName(reg, type), names.kindName(reg, type, kind)};
}

PointedKind pointedKind(int orderline, const cases::CatalogueNames& names) {
    const db::Cursor& lines = session().work()[QStringLiteral("master3")];
    // Tested before the row is read: at the end there is none, and the four boxes come back blank.
    if (orderline == 0 || lines.eof()) return {};
    return pointedKind(lines.text(QStringLiteral("typepd")), lines.text(QStringLiteral("chanit")), names);
}

const QStringList& lineFields() {
    // Position decides which header a field gets, so a change here needs the same change in
    // lineHeaders.
    static const QStringList f = {QStringLiteral("order"),    QStringLiteral("chkname"),
                                  QStringLiteral("unitout"),  QStringLiteral("unit"),
                                  QStringLiteral("nameunit"), QStringLiteral("typepd"),
                                  QStringLiteral("chanit")};
    return f;
}

QStringList lineHeaders(const QString& textHeader) {
    return {QStringLiteral("ลำดับที่"),      textHeader,
            QStringLiteral("จำนวนขอเบิก"), QStringLiteral("จำนวนเบิกได้"),
            QStringLiteral("ชื่อหน่วย"),     QStringLiteral("รหัสประเภท"),
            QStringLiteral("รหัสชนิด")};
}

} // namespace mrv::requisitions
