#pragma once
// What the print forms of the accounts and the annual check share: the three print modes handed to
// their layouts, the paper advice of their paper buttons and their help references.
#include "core/printchoices.h"
#include "core/services.h"

#include <QString>
#include <QStringList>

namespace mrv::catalogue {

using mrv::kPreselectedMode;
using mrv::PrintMode;

// What the print forms show alike: the headings of their two panels, the print modes, the paper
// button, the close button and the help button's tooltip.
struct PrintFormTexts {
    QString choiceHeading = kPrintModeHeading;
    QString detailHeading = QStringLiteral("รายละเอียดการพิมพ์");
    QStringList modes = printModeCaptions();
    QString paperButton = QStringLiteral("ขนาดกระดาษ F5");
    QString paperTip = QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์");
    QString closeButton = QStringLiteral("จบ Esc");
    QString helpTip = QStringLiteral("วิธีใช้");
};

// The help procedure's page reference and topic of a form.
struct HelpRef {
    QString page, topic;
};

} // namespace mrv::catalogue
