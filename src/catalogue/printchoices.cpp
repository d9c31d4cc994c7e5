/*
 * Supplies the captions of the print modes and the question about landscape A4 paper, in whose
 * text No is the answer that shows the printer setup.
 */
#include "catalogue/printchoices.h"

namespace mrv::catalogue {

QStringList printModeOptions() {
    return {QStringLiteral("พิมพ์ข้อมูล ^H"), QStringLiteral("พิมพ์ฟอร์มและข้อมูล ^K"), QStringLiteral("พิมพ์ฟอร์ม ^L")};
}

Message landscapePaperAdvice() {
    return {QStringLiteral(
                "        กำหนด Setting Printer พิมพ์แนวนอน ตั้งเครื่องพิมพ์ขนาดกระดาษ A4 คลิก No แสดงการตั้งเครื่องพิมพ์"),
            QStringLiteral("ขนาดกระดาษ"), Icon::Question, Buttons::YesNo, 1};
}

} // namespace mrv::catalogue
