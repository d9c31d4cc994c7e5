#pragma once
// The print of a requisition's lines fbi207 without its widgets: the options (never stored), the
// guard under the case row's lock, and the print of layout retang over master3, the requisition's
// lines as the hub filtered them. Nothing is written.
#include "core/printlayout.h"
#include "core/services.h"

#include <QString>

namespace mrv::requisitions {

// "[ ปีงบประมาณ 63 ] พิมพ์รายการตั้งเบิกพัสดุ"
QString lineListTitle(const QString& yy);

namespace notices {
Message lineListChanged();
Message paperSize();
} // namespace notices

struct LineListOptions {
    int mode = 2;         // 1 data, 2 form and data, 3 form
    bool summary = false; // "พิมพ์สรุปการโอนตัดยอด"
};

enum class PrintOutcome {
    Printed, // handed to the layout (preview or printer)
    Changed, // the requisition changed since the hub's fingerprint: message shown, the form closes
};

// The print: the case row locked for the fingerprint, then master3's lock waited for; dta(5), dta(6)
// and dta(12) set, master3 on its first line and every lock released before the layout runs.
// `pdfFile` for PrintTarget::Pdf.
PrintOutcome printLineList(const LineListOptions& options, PrintTarget target, const QString& pdfFile = {});

} // namespace mrv::requisitions
