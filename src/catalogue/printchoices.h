#pragma once
// What the print forms of the accounts and the annual check share: the three print modes handed to
// their layouts, the paper advice of their paper buttons and their help references.
#include "core/services.h"

#include <QString>
#include <QStringList>

namespace mrv::catalogue {

enum class PrintMode { DataOnly = 1, FormAndData = 2, FormOnly = 3 };

// "พิมพ์ข้อมูล ^H", "พิมพ์ฟอร์มและข้อมูล ^K" (preselected), "พิมพ์ฟอร์ม ^L", in mode order.
QStringList printModeOptions();
inline constexpr PrintMode kPreselectedMode = PrintMode::FormAndData;

// What the print forms show alike: the headings of their two panels, the print modes, the paper
// button, the close button and the help button's tooltip.
struct PrintFormTexts {
    QString choiceHeading = QStringLiteral("เลือกรายการพิมพ์");
    QString detailHeading = QStringLiteral("รายละเอียดการพิมพ์");
    QStringList modes = printModeOptions();
    QString paperButton = QStringLiteral("ขนาดกระดาษ F5");
    QString paperTip = QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์");
    QString closeButton = QStringLiteral("จบ Esc");
    QString helpTip = QStringLiteral("วิธีใช้");
};

// The paper advice of a landscape form (the account card).
Message landscapePaperAdvice();

// The help procedure's page reference and topic of a form.
struct HelpRef {
    QString page, topic;
};

} // namespace mrv::catalogue
