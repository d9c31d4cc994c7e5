/*
 * Looks up the emblem's picture and, only when none is found, builds a notice whose advice depends
 * on the code.
 */
#include "documents/emblem.h"

#include "report/document.h"
#include "report/sessionsource.h"

#include <QDir>

namespace mrv::documents {

std::optional<Message> missingEmblem(int code) {
    // Also guards the index below: code 4 reads emblems[3], the last entry, while 0 or 5 would
    // read outside the array.
    if (code < 1 || code > 4) return std::nullopt;
    report::SessionSource source;
    if (!report::emblemFile(code, source).isEmpty()) return std::nullopt;
    static const char* const emblems[] = {"ตราครุฑ", "ตราเสมา", "ตรา สพฐ", "ตราโรงเรียน"};
    const QString emblem = QString::fromUtf8(emblems[code - 1]);
    QString where;
    if (code == 4) {
        where = QStringLiteral("กำหนดรูปตราโรงเรียนที่ เมนู กำหนดตราโรงเรียน");
    } else {
        // One arg call fills all three places, so a "%1" inside the folder path stays as it is.
        const QString name = report::emblemName(code);
        const QString folder =
            QDir::toNativeSeparators(QDir(source.programFolder()).filePath(QStringLiteral("pictures")));
        where = QStringLiteral("วางรูป%1ไว้ในโฟลเดอร์ %2 ชื่อไฟล์ %3.png, %3.jpg หรือ %3.bmp แล้วพิมพ์ใหม่")
                    .arg(emblem, folder, name);
    }
    return Message{QStringLiteral("ไม่พบรูป%1 เอกสารนี้จึงพิมพ์โดยไม่มีตรา\n%2").arg(emblem, where),
                   QStringLiteral("ไม่พบรูปตรา"), Icon::Information, Buttons::Ok, 1};
}

} // namespace mrv::documents
