#pragma once
// The cut of a requisition out of the consumables account and its withdrawal.
//
// The cut writes, in one transaction under the whole-table locks of master1, master3, lichkout and
// typd12 (the engine's order), the case row's cut fields, one issue row of the account (code "1")
// and one slip line (code "1") per line, each taken by free-row reuse, and blanks the lines' notes.
// The withdrawal frees those rows again and puts the requisition back to not cut; the slip dates
// then show the workstation's own date. Both compare the case fingerprint with dta(53) under the
// locks: a requisition another machine changed meanwhile gets nothing written.
//
// The cut checks no quantity: every line is issued as granted, 0 included.
#include "posting/settings.h"

#include "cases/caserow.h"
#include "core/services.h"

#include <QDate>
#include <QString>

#include <functional>

namespace mrv::requisitions {

// The settings of the cut form.
struct CutSettings {
    QDate date;
    QString number; // "จ." number, C25
    qint64 personId = 0;
    QString rank, name, position;
    qint64 departmentId = 0;
    QString department; // short name, C15
    friend bool operator==(const CutSettings&, const CutSettings&) = default;
};

// "[ ปีงบประมาณ 63 ] ตั้งค่าโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง รหัสใบเบิกพัสดุ 7"
QString cutTitle(const QString& yy, qint64 id);
// "( ต้องอยู่ระหว่างวันที่ 1 ตุลาคม 2562 ถึงวันที่ 30 กันยายน 2563 )"
QString yearRangeText(int yy);
// The two lines of the note under the date.
QString cutNote(int yy);

// What the form opens with: the requisition's kept cut (date, number, person, department), or the
// first person and department of the year when it names none.
CutSettings cutDefaults(const cases::CaseRow& c, const posting::FirstRows& first);

namespace notices {
Message confirmCut();
Message cutDateOutsideYear();
Message cutNoNumber();
Message cutNoName();
Message cutChanged();
Message cutDone();
Message confirmCutWithdrawal();
Message cutWithdrawalChanged();
Message cutWithdrawn();
} // namespace notices

enum class CutOutcome {
    Cut,     // committed, its message shown; the form closes
    Stopped, // Cancel or a refusal: nothing written, the form stays open
    Changed, // the requisition changed under the locks: nothing written, the form closes
};
enum class WithdrawOutcome { Withdrawn, Cancelled, Changed };

// Points where a test stands in for another machine or a power cut.
struct CutHooks {
    std::function<void()> underLocks, beforeCommit;
};

// Both work on the session's requisition context (master1 on it, dta(51), dta(53), y_sele).
CutOutcome cut(const CutSettings& settings, const CutHooks& hooks = {});
WithdrawOutcome withdrawCut(const CutHooks& hooks = {});

} // namespace mrv::requisitions
