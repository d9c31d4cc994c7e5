/*
 * Takes an asset entered by hand from the checks on single inputs to its rows in the register. The
 * small rules and barcode lookups write nothing and hand back a value, with a message where one is
 * due. saveHandMade() first puts the whole entry through entryRefusal(), then numbers the asset,
 * computes its depreciation and writes one row to sub and one per schedule line to lisub, joined
 * by the same link text. Those writes share one transaction under table locks, in the tables of
 * the session's selected year.
 */
#include "assets/handmade.h"

#include "assets/messages.h"

#include "core/numtext.h"
#include "core/paths.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "data/ran.h"
#include "data/sub.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/freerows.h"
#include "db/scopedlock.h"
#include "posting/depreciation.h"

namespace mrv::assets {

namespace {

// The type code of land, compared with the five characters after the first one of a durable code.
const QString kLand = QStringLiteral("00001");

// The largest amount a number field of sub keeps: its width less the point and the decimals, in nines.
Decimal largestIn(const QString& name) {
    // The limit follows the field definition: a width of 12 with 2 decimals gives up 3 places to
    // the point and the decimals, which leaves 9 digits and 999999999.99.
    const db::FieldDef& f = data::sub().field(data::sub().fieldIndex(name));
    const int whole = f.width - (f.decimals > 0 ? f.decimals + 1 : 0);
    return Decimal(QString(whole, u'9') + u'.' + QString(std::max(f.decimals, 0), u'9'));
}

// The highest running number of the live hand-made rows, + 1.
qint64 nextRunning(db::Table& sub) {
    // A cursor of its own leaves the session's work cursor where it is. Rows numbered 1, 2 and 5
    // give 6, as gaps are not filled; without such rows the number is 1. It stays unique only if
    // the caller holds the lock on sub from here until the new row is committed.
    db::Cursor c(sub.database().table(sub.def(), sub.year()));
    c.setOrder(QStringLiteral("subnd5"));
    c.setFilter(db::Filter::eq(QStringLiteral("m_idno"), 0));
    return c.bottom() ? c.number(QStringLiteral("order")).toInt64() + 1 : 1;
}

// In typd3 the code is in idno and typepd3 holds the name, whereas in typd31 typepd3 holds the
// code. An unknown type gives an empty name, which does not stop the save.
QString typeName(db::Database& db, const QString& type) {
    db::Cursor c(db.table(data::typd3()));
    c.setFilter(db::Filter::eq(QStringLiteral("idno"), type));
    return c.top() ? c.text(QStringLiteral("typepd3")) : QString();
}

QString kindName(db::Database& db, const QString& type, const QString& kind) {
    db::Cursor c(db.table(data::typd31()));
    c.setFilter(db::Filter::eq(QStringLiteral("typepd3"), type) &&
                db::Filter::eq(QStringLiteral("chanit"), kind));
    return c.top() ? c.text(QStringLiteral("n_chanit")) : QString();
}

} // namespace

// The argument counts from 2500 in the Buddhist era. The fiscal year opens in the calendar year
// before its own, hence 544 and not 543: 60 gives 2560 - 544, so 1 October 2016.
QDate fiscalYearStart(int yy) {
    return QDate(2500 + yy - 544, 10, 1);
}

// Closes in its own calendar year: 60 gives 30 September 2017.
QDate fiscalYearEnd(int yy) {
    return QDate(2500 + yy - 543, 9, 30);
}

// The order of the tests decides who gets a message: 0, -2 and 0.5 fall below 1 and silently
// restore the earlier value, while 2.5 restores it with a message. A 3 is accepted.
UnitsRule unitsRule(const Decimal& before, const Decimal& typed) {
    if (typed < Decimal(1)) return {before, std::nullopt};
    if (!typed.isInteger()) return {before, messages::unitsNotWhole()};
    return {typed, std::nullopt};
}

LifeRule lifeRule(const QString& typed, const QString& durableCode) {
    LifeRule r{posting::normalisedLife(typed), std::nullopt};
    // A code such as 300001 yields 00001 and forces the life to 0, whatever was typed. A code too
    // short to hold the five characters cannot match and keeps the normalised life.
    if (durableCode.mid(1, 5) == kLand) {
        r.life = QStringLiteral(" 0");
        r.message = Message{QStringLiteral("ที่ดิน ไม่คิดค่าเสื่อมราคา"), QString(), Icon::Exclamation};
    }
    return r;
}

std::optional<Shop> shopByBarcode(const QString& entry) {
    db::Cursor c(session().database()->table(data::ran()));
    c.setFilter(db::Filter::eq(QStringLiteral("bar1"), entry.trimmed()));
    if (!c.top()) return std::nullopt;
    return Shop{c.text(QStringLiteral("ran")).trimmed(), c.text(QStringLiteral("add1")).trimmed(),
                c.text(QStringLiteral("tel1")).trimmed()};
}

std::optional<DurableKind> durableByBarcode(const QString& entry) {
    const QString code = entry.trimmed();
    // Codes not starting with 3, the empty one included, are turned away before the table is
    // opened.
    if (!code.startsWith(u'3')) return std::nullopt;
    db::Cursor c(session().database()->table(data::typd31()));
    c.setOrder(QStringLiteral("typd31nd2"));
    if (!c.seek({code})) return std::nullopt;
    return DurableKind{c.text(QStringLiteral("bar")).trimmed(), c.text(QStringLiteral("unit")).trimmed(),
                       c.text(QStringLiteral("n_chanit")).trimmed()};
}

// The first failing check supplies the message; nullopt means the entry may be saved. Both ends of
// the fiscal year are accepted: for 60, 1 October 2016 and 30 September 2017 pass. Amounts equal
// to the limit pass too.
std::optional<Message> entryRefusal(const HandMadeEntry& e, int yy) {
    if (!e.registered.isValid() || e.registered < fiscalYearStart(yy) || e.registered > fiscalYearEnd(yy))
        return messages::registrationOutsideYear();
    if (e.ran.trimmed().isEmpty())
        return Message{QStringLiteral("ชื่อบริษัท/ห้าง/ร้าน ยังเป็นว่าง กรุณากำหนดให้ถูกต้อง"),
                       QStringLiteral("ชื่อบริษัท/ห้าง/ร้านไม่ถูกต้อง"), Icon::Stop};
    if (e.add1.trimmed().isEmpty())
        return Message{QStringLiteral("ที่อยู่ ยังเป็นว่าง กรุณากำหนดให้ถูกต้อง"), QStringLiteral("ที่อยู่ไม่ถูกต้อง"),
                       Icon::Stop};
    if (e.durableCode.trimmed().isEmpty())
        return Message{QStringLiteral("รหัสครุภัณฑ์ ยังเป็นว่าง กรุณากำหนดให้ถูกต้อง"),
                       QStringLiteral("รหัสครุภัณฑ์ไม่ถูกต้อง"), Icon::Stop};
    // A total the register cannot hold (ten units of the largest price) is refused before anything
    // is written; the engine's overflow would come only inside the save.
    const Decimal largest = largestIn(QStringLiteral("s_total"));
    if (e.total > largest || e.perunit > largestIn(QStringLiteral("perunit")))
        return Message{QStringLiteral("จำนวนเงิน(รวม) เกิน ") + formnum(largest) +
                           QStringLiteral(" บาท ไม่สามารถบันทึกได้ กรุณากำหนดให้ถูกต้อง"),
                       QStringLiteral("จำนวนเงิน(รวม)ไม่ถูกต้อง"), Icon::Stop};
    return std::nullopt;
}

// Returns nullopt after showing the refusal, with nothing written. On success it also moves the
// session's work cursor on sub to the new asset.
std::optional<HandMadeSaved> saveHandMade(const HandMadeEntry& e) {
    Session& s = session();
    const int yy = s.y_sele.toInt();
    if (std::optional<Message> m = entryRefusal(e, yy)) {
        s.message(*m);
        return std::nullopt;
    }
    db::Database& db = *s.database();
    const auto sub = db.table(s.work()[QStringLiteral("sub")].def(), yy);
    const auto lisub = db.table(s.work()[QStringLiteral("lisub")].def(), yy);
    const auto typd32 = db.table(s.work()[QStringLiteral("typd32")].def(), yy);
    const auto typd3 = db.table(data::typd3());
    const auto typd31 = db.table(data::typd31());
    // The first character is skipped, the next 5 are the type and the following 7 the kind:
    // 3000120000034 splits into 00012 and 0000034.
    const QString type = e.durableCode.mid(1, 5), kind = e.durableCode.mid(6, 7);
    HandMadeSaved saved;
    {
        // The inner block ends before the success message, so the tables are not kept locked while
        // the user reads it. The transaction is declared after the locks and is therefore
        // destroyed before they are released.
        db::LockSet locks(
            db, {{sub.get(), 0}, {lisub.get(), 0}, {typd3.get(), 0}, {typd31.get(), 0}, {typd32.get(), 0}},
            db::Wait::Forever);
        auto tx = db.transaction();
        // Has to run under the locks; otherwise two saves at the same time could read the same
        // highest number.
        saved.running = nextRunning(*sub);
        // Number 7 gives 00000000007: six zeros, then the number padded to five digits. The
        // schedule lines below carry the same text, which ties them to this asset.
        const QString link = QStringLiteral("000000") + zeroPad(saved.running, 5);
        const posting::Depreciation d =
            posting::depreciate(e.total, e.life, e.registered, yy, type, posting::LastLine::Anniversary);
        // m_idno 0 is what nextRunning() filters on, so it marks the row as hand-made and lets the
        // next save count it.
        db::Assignments row = {
            {QStringLiteral("link"), link},
            {QStringLiteral("code"), 2},
            {QStringLiteral("m_idno"), 0},
            {QStringLiteral("yearngob"), QStringLiteral("25") + twoDigitYear(yy)},
            {QStringLiteral("d_long"), e.receiptDate},
            {QStringLiteral("d_long_t"), datetoct(e.receiptDate)},
            {QStringLiteral("order"), saved.running},
            {QStringLiteral("raykan"), e.raykan},
            {QStringLiteral("codesinka"), QString()},
            {QStringLiteral("laksana"), QString()},
            {QStringLiteral("runbab"), QString()},
            {QStringLiteral("idno_part"), e.departmentId},
            {QStringLiteral("yopart"), e.departmentShort},
            {QStringLiteral("ran"), e.ran},
            {QStringLiteral("add1"), e.add1},
            {QStringLiteral("tel1"), e.tel1},
            {QStringLiteral("ngob"), e.ngob},
            {QStringLiteral("n_ngob"), e.n_ngob},
            {QStringLiteral("dyma"), e.dyma},
            {QStringLiteral("n_dyma"), e.n_dyma},
            {QStringLiteral("bab"), e.bab},
            {QStringLiteral("n_bab"), e.n_bab},
            {QStringLiteral("day1"), e.registered},
            {QStringLiteral("day1_t"), datetoct(e.registered)},
            {QStringLiteral("agasan"), QString()},
            {QStringLiteral("unit"), e.units},
            {QStringLiteral("perunit"), e.perunit},
            {QStringLiteral("s_total"), e.total},
            {QStringLiteral("typepd3"), type},
            {QStringLiteral("n_typepd3"), typeName(db, type)},
            {QStringLiteral("chanit"), kind},
            {QStringLiteral("n_chanit"), kindName(db, type, kind)},
            {QStringLiteral("status1"), 1},
            {QStringLiteral("d_status1"), e.registered},
            {QStringLiteral("picture1"), QString()},
            {QStringLiteral("picture2"), QString()},
            {QStringLiteral("desc1"), QString()},
            {QStringLiteral("desc2"), QString()},
        };
        for (auto& f : posting::assetFields(d))
            row.push_back(f);
        db::FreeRows assets(*sub), schedules(*lisub);
        saved.recno = assets.take(row);
        for (const posting::ScheduleLine& l : d.lines)
            schedules.take(posting::scheduleEntry(link, l));
        tx.commit();
    }
    const QString n = QString::number(saved.running);
    s.inform(QStringLiteral("การเพิ่มรายการทะเบียนทรัพย์สินด้วยตนเอง (ใบเสร็จที่ 0 ลำดับที่ ") + n +
                 QStringLiteral(") ถูกต้อง"),
             QStringLiteral("ใบเสร็จที่ 0 ลำดับที่ ") + n);
    db::Cursor& c = s.work()[QStringLiteral("sub")];
    // Dropping the filter first keeps an earlier selection from hiding the new row. The cursor
    // stays unfiltered and in subnd1 order after the return.
    c.setFilter({});
    c.setOrder(QStringLiteral("subnd1"));
    c.go(saved.recno);
    return saved;
}

} // namespace mrv::assets
