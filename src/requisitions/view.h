#pragma once
// What the requisition's forms show alike: the state line of the cut, the codes and names of the
// pointed line's kind, and the line grid's columns.
#include "cases/hub.h"

#include <QString>
#include <QStringList>

namespace mrv::requisitions {

// The cut state in words and colour: dark blue not cut, red cut.
struct StateLine {
    QString text;
    cases::Rgb colour;
};
StateLine stateLine(bool cut);

// The four boxes of the pointed line: type and kind code, type and kind name (blank when the
// catalogue no longer holds them).
struct PointedKind {
    QString type, kind, typeName, kindName;
    friend bool operator==(const PointedKind&, const PointedKind&) = default;
};
// The line master3 stands on, blank when the requisition has no lines or master3 stands at its end.
PointedKind pointedKind(int orderline, const cases::CatalogueNames& names);
PointedKind pointedKind(const QString& type, const QString& kind, const cases::CatalogueNames& names);

inline const QString kPointedTip = QStringLiteral("รหัสประเภท/ชนิด ตามบัญชีวัสดุสิ้นเปลือง");
inline const QString kNameTip = QStringLiteral("รหัสโอนของรายการซื้อ/จ้าง (รายการ Pointer ชี้)");

// The line grid's fields in column order, and the headers (the second one as the form names it).
const QStringList& lineFields();
QStringList lineHeaders(const QString& textHeader);

} // namespace mrv::requisitions
