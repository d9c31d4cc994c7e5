#pragma once
// The print choices every print form shares: the three print modes handed to the layouts, their
// captions, and the paper-size question of the paper buttons.
#include "core/services.h"

#include <QString>
#include <QStringList>

namespace mrv {

enum class PrintMode { DataOnly = 1, FormAndData = 2, FormOnly = 3 };
inline constexpr PrintMode kPreselectedMode = PrintMode::FormAndData;
inline const QString kPrintModeHeading = QStringLiteral("เลือกรายการพิมพ์");

// "พิมพ์ข้อมูล ^H", "พิมพ์ฟอร์มและข้อมูล ^K", "พิมพ์ฟอร์ม ^L", in mode order.
QStringList printModeCaptions();

// The paper a print needs: A4 upright, A4 across, or the account card's A4 across.
enum class Paper { Portrait, Landscape, LandscapeCard };
// The paper advice as a Yes/No question titled "ขนาดกระดาษ".
Message paperQuestion(Paper p);
// The paper button: the advice asked; No opens the printer manual.
void askPaper(const Message& question);
inline void askPaper(Paper p) {
    askPaper(paperQuestion(p));
}

} // namespace mrv
