#pragma once
// The change of a receipt line's transfer code: the pointed line rewritten as a fresh line of the
// kind chosen in the catalogue (its name and unit, quantity, prices and amounts cleared) and the
// case's twelve totals worked out again from its lines, in one transaction under the case row's
// and the line table's locks, after the case fingerprint compared inside those locks.
//
// The catalogue form in its receipt mode calls it in one line with the kind it shows:
//     cases::LineCodeResult r = cases::changeLineCode({u'1', type, kind});
// It works on what the receipt editor set up: master1 on the case, master2 limited to the case and
// on the pointed line, dta(51) the case id, dta(53) the fingerprint.
#include "cases/notice.h"
#include "db/table.h"

#include <QString>

#include <optional>

namespace mrv::cases {

inline const Notice kLineCaseChanged{QStringLiteral("มีผู้ใช้ท่านอื่น แก้ไข รายการหรือใบเสร็จ"),
                                     QStringLiteral("มีการแก้ไข รายการหรือใบเสร็จ")};
inline const Notice kNoSuchKind{QStringLiteral("ไม่พบชนิดที่เลือกในทะเบียน/ประเภท/ชนิด กรุณาเลือกใหม่"),
                                QStringLiteral("เลือกไม่ได้")};
inline const Notice kNoPointedLine{QStringLiteral("ไม่สามารถเลือกได้ เพราะรายการที่เลือก ไม่มีรหัสโอน"),
                                   QStringLiteral("เลือกไม่ได้")};

// A kind of the catalogue: register "1" (consumables) or "3" (durables), type and kind codes.
struct KindPick {
    QChar registerDigit;
    QString typeCode; // 5 digits
    QString kindCode; // 7 digits
};

// What the line takes from the kind.
struct LineKind {
    QString code, name, unit;
    QString life; // y_sub: two blanks for a consumable, " 0" for a durable
    friend bool operator==(const LineKind&, const LineKind&) = default;
};
// The kind as the catalogue table stores it now; nothing when there is no such kind.
std::optional<LineKind> catalogueKind(const KindPick& pick);
// The fields of the rewritten line (order, del and unitout are not among them: they stay).
db::Assignments rewrittenLine(const LineKind& k, qint64 idno);

enum class LineCodeOutcome {
    Saved,       // dta(53) renewed, master2 on the case's last line: the form closes
    Changed,     // another machine changed the case: nothing written, the form closes
    EditLocked,  // the administrator locked the case: nothing written, the form closes
    LockRefused, // nothing written, the form stays open
    NoKind,      // the kind is gone from the catalogue: nothing written, the form stays open
    NoLine,      // master2 stands on no line of the case: nothing written, the form closes
};
struct LineCodeResult {
    LineCodeOutcome outcome = LineCodeOutcome::Saved;
    std::optional<Notice> notice;
    bool closes() const {
        return outcome != LineCodeOutcome::LockRefused && outcome != LineCodeOutcome::NoKind;
    }
};

LineCodeResult changeLineCode(const KindPick& pick);

} // namespace mrv::cases
