#include "core/printchoices.h"

#include "core/help.h"
#include "core/session.h"

namespace mrv {

QStringList printModeCaptions() {
    return {QStringLiteral("พิมพ์ข้อมูล ^H"), QStringLiteral("พิมพ์ฟอร์มและข้อมูล ^K"), QStringLiteral("พิมพ์ฟอร์ม ^L")};
}

Message paperQuestion(Paper p) {
    const QString setting = QString(8, u' ') + QStringLiteral("กำหนด Setting Printer ");
    const QString a4 = QStringLiteral("ขนาดกระดาษ A4 หรือ กว้าง=21 ซม. สูง=29.7 ซม. ");
    const QString no = QStringLiteral(" คลิก No แสดงการตั้งเครื่องพิมพ์");
    QString text;
    switch (p) {
    case Paper::Portrait:
        text = setting + a4 + QStringLiteral("พิมพ์แนวตั้ง") + no;
        break;
    case Paper::Landscape:
        text = setting + a4 + QStringLiteral("พิมพ์แนวนอน") + no;
        break;
    case Paper::LandscapeCard:
        text = setting + QStringLiteral("พิมพ์แนวนอน ตั้งเครื่องพิมพ์ขนาดกระดาษ A4") + no;
        break;
    }
    return {text, QStringLiteral("ขนาดกระดาษ"), Icon::Question, Buttons::YesNo, 1};
}

void askPaper(const Message& question) {
    if (session().message(question) == Answer::No) hw7();
}

} // namespace mrv
