/*
 * Prints the lines of a requisition through the layout retang. Under locks it checks that the
 * requisition is still the one the hub showed, then leaves the options in the session's dta slots
 * and puts master3 on its first line. The report runs after that block and relies on both.
 */
#include "requisitions/linelist.h"

#include "core/chkbi.h"
#include "core/printchoices.h"
#include "core/session.h"
#include "core/slots.h"
#include "db/cursor.h"
#include "db/scopedlock.h"

namespace mrv::requisitions {

namespace {
constexpr int kBarcodeSlot = 12;
} // namespace

QString lineListTitle(const QString& yy) {
    return QStringLiteral("[ ปีงบประมาณ ") + yy + QStringLiteral(" ] พิมพ์รายการตั้งเบิกพัสดุ");
}

namespace notices {

Message lineListChanged() {
    return {QStringLiteral("มีผู้ใช้ท่านอื่น แก้ไข รายการตั้งเบิกพัสดุ"), QStringLiteral("มีการแก้ไข รายการตั้งเบิกพัสดุ"),
            Icon::Stop, Buttons::Ok, 1};
}

Message paperSize() {
    return paperQuestion(Paper::Portrait);
}

} // namespace notices

PrintOutcome printLineList(const LineListOptions& options, PrintTarget target, const QString& pdfFile) {
    Session& s = session();
    db::Cursor& master1 = s.work()[QStringLiteral("master1")];
    db::Cursor& lines = s.work()[QStringLiteral("master3")];
    {
        db::RowLock row(master1.table(), master1.recno(), db::Wait::Forever);
        // Compares the stored row, not the cursor's copy, with the fingerprint the hub took.
        if (storedCaseFingerprint(master1) != s.dta.text(slot::kFingerprint)) {
            // Released before the message, so nobody waits on the row while the user reads it.
            row.unlock();
            s.message(notices::lineListChanged());
            return PrintOutcome::Changed;
        }
        // Waits for another machine's add or delete to finish: the lines are whole when printed.
        db::TableLock table(lines.table(), db::Wait::Forever);
        s.dta(slot::kPrintMode) = options.mode;
        s.dta(slot::kElementFlags) = options.summary ? 1 : 0;
        s.dta(kBarcodeSlot) = master1.text(QStringLiteral("bar1"));
        // An uncommitted edit in the cursor is dropped.
        lines.revert();
        lines.top();
    }
    printReport(QStringLiteral("retang"), QStringLiteral("master3"), target, true, pdfFile);
    return PrintOutcome::Printed;
}

} // namespace mrv::requisitions
