#pragma once
// A new case of the year: the choice made in the case list's panel, every default of the new row,
// and its creation under the locks of the year's settings row, master1 and group.
//
// The id is the new row's record number. When the counter address.nomaster and the table disagree
// the new case takes its record number, the counter is brought to it and the user is told; the ids
// of the cases already stored are never touched, so their lines, postings and links stay theirs.
#include "cases/codes.h"
#include "cases/notice.h"
#include "db/table.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace mrv::cases {

// The two character options of the panel: "ซื้อของใหม่" / "จ้างทำของใหม่", and "ซ่อมครุภัณฑ์เก่า/จ้างเหมา".
enum class Character { New, Repair };

struct NewCaseChoice {
    std::optional<Kind> kind;
    std::optional<Character> character;
    std::optional<Method> method;
    QString methodName; // typed for the method "อื่นๆ ระบุ"
    QString kindName;   // typed for the kind "อื่นๆ ระบุ"
};

inline const Notice kBadChoice{QStringLiteral("กรุณากำหนด ประเภท/แบบ/ลักษณะ ของรายการใหม่ ให้ถูกต้อง"),
                               QStringLiteral("กำหนด ประเภท/แบบ/ลักษณะ ไม่ถูกต้อง")};
inline const Notice kIdTaken{QStringLiteral("รหัสรายการใหม่ ถูกเปลี่ยนแปลงโดยผู้ใช้ท่านอื่น"),
                             QStringLiteral("บันทึก รหัสรายการใหม่ ไม่ได้")};

// A receipt needs a kind, and a purchase or hire a character and a method as well (a purchase has
// no repair option); a requisition needs nothing. Nothing when the choice will do.
std::optional<Notice> checkChoice(const NewCaseChoice& c);

// What the defaults read besides the choice and the start date.
struct YearValues {
    QString yy; // two-digit fiscal year "67"
    Decimal pasee;
    QString admin2, admin3, admin4, nhpasdo;
    QDate dayall1, dayall2;
};
struct DepartmentRow { // the current row of kgroup
    qint64 idno = 0;
    QString yopart, part;
};
struct PersonRow { // the current row of the year's namebu
    qint64 idno = 0;
    QString name, point;
};

// Every field of the new row that is not blank, 0, empty or false, with d the start date. The id,
// the barcode and the counter are the creation's.
db::Assignments newCaseFields(const NewCaseChoice& c, const QDate& d, const YearValues& year,
                              const DepartmentRow& department, const PersonRow& person);

// The id the panel shows: the year's counter as stored now, plus one.
qint64 expectedId();

enum class CreateOutcome { Created, BadChoice, IdTaken, LockRefused };
struct CreateResult {
    CreateOutcome outcome = CreateOutcome::Created;
    qint64 id = 0;                // the new case's id and record number
    std::optional<Notice> notice; // the refusal, or what the user must know about the new id
};

// Appends a case row inside the caller's transaction, under its locks of the settings row and the
// whole master1: the id and the barcode are the new row's record number, and the counter follows.
// Answers the record number.
qint64 appendCaseRow(db::Table& master1, db::Table& address, qint64 settingsRow,
                     const db::Assignments& fields);
// What the user is told when a new case's id is not the one promised (the id shown, or the counter
// + 1 when the counter was out of step with the table); nothing when it is.
std::optional<Notice> newIdNotice(qint64 id, qint64 promised);

// Creates the case on the session's year tables; master1 then stands on the new row. `shownId` is
// the id the panel showed; another machine's case made since then refuses the creation.
CreateResult createCase(const NewCaseChoice& c, qint64 shownId, const QDate& start);

} // namespace mrv::cases
