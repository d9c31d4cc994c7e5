#include "core/programfolder.h"

#include "core/session.h"

#include <QDir>

namespace mrv {

QString pathWithoutDrive(const QString& folder, PathStyle style) {
    QString p = QDir::cleanPath(folder);
    if (style == PathStyle::Posix) return p;
    p = QDir::toNativeSeparators(p).replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (p.size() >= 2 && p[1] == QLatin1Char(':')) p = p.mid(2);
    return p;
}

FolderVerdict checkProgramFolder(const QString& path, PathStyle style) {
    if (style == PathStyle::Windows) {
        if (path.startsWith(QStringLiteral("\\PROGRAM FILES\\"), Qt::CaseInsensitive))
            return FolderVerdict::InProgramFiles;
        if (path.startsWith(QStringLiteral("\\PROGRAM FILES (X86)\\"), Qt::CaseInsensitive))
            return FolderVerdict::InProgramFilesX86;
    }
    const QChar separator = style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        const bool digit = c >= u'0' && c <= u'9';
        if (i == 1 && digit) return FolderVerdict::StartsWithDigit;
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!digit && !letter && path[i] != separator && c != u'_') return FolderVerdict::BadCharacter;
    }
    return FolderVerdict::Accepted;
}

bool programFolderAccepted(const QString& folder, PathStyle style) {
    Session& s = session();
    const QString cannot = QStringLiteral("ทำงานไม่ได้");
    switch (checkProgramFolder(pathWithoutDrive(folder, style), style)) {
    case FolderVerdict::Accepted:
        return true;
    case FolderVerdict::InProgramFiles:
        s.refuse(QStringLiteral("ไม่อนุญาตให้โฟลเดอร์โปรแกรม อยู่ในโฟลเดอร์ Program Files"), cannot);
        return false;
    case FolderVerdict::InProgramFilesX86:
        s.refuse(QStringLiteral("ไม่อนุญาตให้โฟลเดอร์โปรแกรม อยู่ในโฟลเดอร์ Program Files (x86)"), cannot);
        return false;
    case FolderVerdict::StartsWithDigit:
        s.refuse(QStringLiteral("โฟลเดอร์โปรแกรม ห้ามขึ้นต้นด้วยตัวเลข"), cannot);
        return false;
    case FolderVerdict::BadCharacter:
        s.refuse(QStringLiteral("    โฟลเดอร์โปรแกรม ต้องเป็นภาษาอังกฤษ ห้ามเป็นภาษาไทย ห้ามมีเว้นวรรค "
                                "ห้ามมีอักษรคณิตศาตร์ อาจมี \"ตัวเลข\" หรือ \"_\" ผสมอยู่ได้"),
                 cannot);
        s.inform(QStringLiteral("    หากติดตั้งโปรแกรมเป็น โฟลเดอร์ X:\\MRV404 เมื่อ X แทน ไดร์ฟ C หรือ ไดร์ฟ D "
                                "หรือ ไดร์ฟ ... จะไม่ค่อยมีปัญหาสำรองข้อมูล และ เรียกใช้ข้อมูลสำรอง"),
                 QStringLiteral("แนะนำ"), Icon::Exclamation);
        return false;
    }
    return false;
}

std::optional<Message> otherDataFolderQuestion(const QString& stored, const QString& programFolder,
                                               PathStyle style) {
    const QString own = serverDataPath(programFolder, style);
    if (sameFolder(stored, own, style)) return std::nullopt;
    return Message{QStringLiteral("        ข้อมูลที่เครื่องนี้กำหนดไว้ จัดเก็บที่ ") + stored +
                       QStringLiteral(" ไม่ใช่ข้อมูลในโฟลเดอร์โปรแกรมนี้ ") + own +
                       QStringLiteral(" (โฟลเดอร์โปรแกรมนี้อาจคัดลอกมาจากที่อื่น) เลือก Ok ทำงานกับข้อมูลที่ ") + stored +
                       QStringLiteral(" เลือก Cancel จบออก หากต้องการใช้ข้อมูลในโฟลเดอร์นี้ กรุณากำหนดวิธีการทำงานใหม่ "
                                      "ที่ปุ่ม เปลี่ยนระบบการทำงาน F5 ของฟอร์มรับชื่อ-รหัสผ่าน"),
                   QStringLiteral("ข้อมูลไม่ใช่ของโฟลเดอร์โปรแกรมนี้"), Icon::Question, Buttons::OkCancel, 2};
}

} // namespace mrv
