#pragma once
// The purchase-order register (ทะเบียนคุมใบสั่งซื้อ, the form fkumbuy) without the window: the mark
// get1 of each case that is not a requisition, set one at a time behind the row's write check or in
// bulk under the table's lock, and the print of the marked cases, twenty at a time from the pointed
// one, through the layout rekumbuy. The marks are shared by every user of the year.
#include "core/printlayout.h"
#include "core/services.h"
#include "db/cursor.h"

#include <QDate>
#include <QString>

namespace mrv::registers {

constexpr int kRegisterRows = 20;

// The form's caption, " [ ปีงบประมาณ 67 ] ทะเบียนคุมใบสั่งซื้อ".
QString registerTitle(const QString& yy);
// "ทะเบียนคุมใบสั่งซื้อ ปีงบประมาณ 2567", the header's preset.
QString registerHeaderDefault(const QString& yy);
// dta(2): "วันที่ 5 มกราคม พ.ศ. 2567".
QString registerDateLine(const QDate& d);

// The selection page entered: master1 lists every case but the requisitions in case-id order, on
// the first; false when there is none (the form then closes after the message).
bool listRegisterCases(db::Cursor& master1);
// The print page entered: only the marked cases, on the first; their count.
qint64 listMarkedCases(db::Cursor& master1);

// One mark of the pointed case: a click toggles (blank to "#", anything else to blank), + sets and -
// clears. It is written behind the row's write check: false when another user changed the row since
// it was read (the refusal has been shown and the row shows its stored mark again).
bool toggleRegisterMark(db::Cursor& master1);
bool setRegisterMark(db::Cursor& master1, bool marked);

// The bulk marks, under master1's table lock: every listed case, or the posted or not yet posted
// ones, or those of money type 1..5 (marks are only added), or no mark at all. The list is then all
// the cases again, on the first.
enum class RegisterGroup { All, Posted, NotPosted, MoneyType };
void markRegister(db::Cursor& master1, RegisterGroup group, int moneyType = 0);
void clearRegister(db::Cursor& master1);
// While the money-type digit is typed: the list narrowed to that money type (nothing written).
void previewMoneyType(db::Cursor& master1, int moneyType);

// dta(1) and dta(2), then rekumbuy over the marked cases from the current one, twenty at most.
bool printRegister(db::Cursor& master1, const QString& header, const QDate& date, PrintTarget target,
                   const QString& pdfFile = {});

struct RegisterMessages {
    Message noCases, paperSize;
};
const RegisterMessages& registerMessages();

} // namespace mrv::registers
