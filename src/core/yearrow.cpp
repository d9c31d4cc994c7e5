#include "core/yearrow.h"

#include "core/printsettings.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "data/address.h"
#include "db/database.h"
#include "db/scopedlock.h"

#include <stdexcept>

namespace mrv {

namespace {

const QString kNoModeField = QStringLiteral("p_f3_6b");

QString defaultPrintSettings(const QString& field) {
    return hasModeDigit(field) ? QStringLiteral("2") + QString(39, QLatin1Char('1'))
                               : QString(40, QLatin1Char('1'));
}

} // namespace

void initYearRow(db::Cursor& address, int yy) {
    const QString y = QStringLiteral("%1").arg(yy, 2, 10, QLatin1Char('0'));
    const int buddhist = 2500 + yy;
    const QString school = session().school.trimmed();
    const QDate first(buddhist - 544, 10, 1);
    const QString running = QString(5, QLatin1Char(' ')) + QStringLiteral("025") + y;
    const QString blank;

    db::Assignments a = {
        {QStringLiteral("yearngob"), buddhist},
        {QStringLiteral("y_select"), y},
        {QStringLiteral("dayall1"), first},
        {QStringLiteral("dayall2"), QDate(buddhist - 543, 9, 30)},
        {QStringLiteral("d_start"), first},
        {QStringLiteral("nomaster"), 0},
        {QStringLiteral("y_bokoso"), buddhist},
        {QStringLiteral("namengob1"), QStringLiteral("เงินงบประมาณ")},
        {QStringLiteral("admin2"), QStringLiteral("ผู้อำนวยการ") + school},
        {QStringLiteral("admin4"), QStringLiteral("รองผู้อำนวยการ") + school},
        {QStringLiteral("admin6"), QStringLiteral("หัวหน้างานจัดสรรงบประมาณ")},
        {QStringLiteral("p_out1"), blank},
        {QStringLiteral("p_out2"), QStringLiteral("กอง/ฝ่าย")},
        {QStringLiteral("p_out3"), QStringLiteral("ผู้สั่งจ่าย")},
    };
    for (const char* f :
         {"runchkin", "runchkout", "runnonote", "runnoorbuy", "runnoanu", "runnosab", "runnojay"})
        a.emplace_back(QString::fromLatin1(f), running);
    for (int n = 2; n <= 10; ++n)
        a.emplace_back(QStringLiteral("namengob%1").arg(n), blank);
    for (const char* f : {"sadmin1", "sadmin3", "sadmin5", "snhmoney", "snhpasdo", "admin1", "admin3",
                          "admin5", "npasdo", "nhmoney", "nhpasdo"})
        a.emplace_back(QString::fromLatin1(f), blank);
    for (const QString& f : data::addressPrintSettings())
        a.emplace_back(f, defaultPrintSettings(f));
    // The VAT rate, the agencies, the abbreviation, the tax id and the executive's mode belong to
    // the school's settings and survive a new year.
    address.replace(a);
}

bool hasModeDigit(const QString& field) {
    return field.compare(kNoModeField, Qt::CaseInsensitive) != 0;
}

QString encodePrintSettings(const PrintSettings& s, bool withMode) {
    QString out;
    auto put = [&out](int d) {
        if (d < 0 || d > 9) throw std::invalid_argument("a print setting is one digit");
        out += QChar(u'0' + d);
    };
    if (withMode) put(s.mode);
    for (int d : s.options)
        put(d);
    for (int d : s.flags)
        put(d);
    return out;
}

PrintSettings decodePrintSettings(const QString& text, int options, int flags, bool withMode) {
    qsizetype pos = 0;
    auto next = [&]() {
        QChar c = pos < text.size() ? text[pos] : QChar(u' ');
        ++pos;
        return c.isDigit() ? c.digitValue() : 0;
    };
    PrintSettings s;
    if (withMode) s.mode = next();
    for (int i = 0; i < options; ++i)
        s.options.push_back(next());
    for (int i = 0; i < flags; ++i)
        s.flags.push_back(next());
    return s;
}

PrintSettings restorePrintSettings(const QString& field, int options, int flags) {
    db::Cursor& address = addressRow();
    // As stored now: another machine may have saved its settings since the row was read.
    return decodePrintSettings(address.curValue(field).toText(), options, flags, hasModeDigit(field));
}

bool savePrintSettings(const QString& field, const PrintSettings& s) {
    const QString text = encodePrintSettings(s, hasModeDigit(field));
    if (!session().confirm(QStringLiteral("เพื่อความรวดเร็ว เก็บค่าตั้งพิมพ์นี้ไว้ใช้ครั้งต่อไป"),
                           QStringLiteral("เก็บค่าตั้งพิมพ์ไว้ใช้ครั้งต่อไป")))
        return false;
    db::Cursor& address = addressRow();
    const db::RowLock lock(address, db::Wait::Forever);
    if (!lock) return false; // the year has no settings row
    // Written straight to the row: an edit of the settings forms pending in the buffer stays there,
    // with the old values its own write check compares.
    address.table().write(address.recno(), {{field, text}});
    if (!address.modified()) address.refresh();
    return true;
}

} // namespace mrv
