/*
 * Gathers what the allocation form shows for one receipt and lays it out for printing. The opening
 * choice and the figures come from the posting module, so this code only formats them.
 * fillUsePrint takes a filled UsePrint, writes the session's dta slots and returns the layout's
 * name, and its posted flag decides both the length of the totals line and that layout.
 */
#include "budget/receiptuse.h"

#include "budget/charged.h"
#include "core/numtext.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/cursor.h"

namespace mrv::budget {

namespace {

QString amount14(const Decimal& d) {
    return str(d, 14, 2);
}

constexpr int kFirstSourceSlot = 8, kTotalsSlot = 18, kDepartmentSlot = 19, kProjectSlot = 20,
              kDocumentSlot = 21, kFirstSignerSlot = 22, kDateSlot = 26;

} // namespace

UseOpening useOpening(const cases::CaseRow& c, db::Table& boko) {
    const posting::OpeningCharge o = posting::openingCharge(c, boko);
    return {o.charged, o.project, o.rememberedMissing};
}

QStringList explanation(const UseState& s) {
    // The posted test comes first, so an unposted receipt gets this text whether or not it is
    // charged.
    if (!s.posted)
        return {QStringLiteral("        ใบเสร็จฉบับนี้  ยังไม่ได้โอนลงทะเบียน  ดังนั้น  สามารถเลือก"),
                QStringLiteral("  การใช้เงินจัดสรรเพื่อตรวจสอบเงินจัดสรร  ที่ได้รับ  ใช้แล้ว"),
                QStringLiteral("  คงเหลือ  ใช้ครั้งนี้  จะคงเหลือ  และตั้งค่าพิมพ์เพื่อพิมพ์เงินจัดสรร")};
    if (s.charged)
        return {QStringLiteral("        ใบเสร็จฉบับนี้  โอนลงทะเบียนแล้ว  โดยเลือกลงทะเบียนแบบ"),
                QStringLiteral("  ใช้เงินจัดสรรตามที่แสดง  ดังนั้น  ไม่สามารถเลือกการใช้เงิน"),
                QStringLiteral("  จัดสรรอีกได้  กรุณาตั้งค่าพิมพ์เพื่อพิมพ์สรุปการใช้เงินจัดสรร")};
    return {QStringLiteral("        ใบเสร็จฉบับนี้  โอนลงทะเบียนแล้ว  โดยเลือกลงทะเบียนแบบ"),
            QStringLiteral("  ใช้เงินอื่นๆ  ดังนั้น  ไม่สามารถเลือกการใช้เงินจัดสรรอีกได้  และ"),
            QStringLiteral("  ไม่สามารถพิมพ์สรุปการใช้เงินจัดสรรได้")};
}

QString documentLine(const cases::CaseRow& c) {
    // Character positions count from 0, so the number is taken from the 126th to the 150th
    // character of cr19 and then trimmed.
    if (c.posted())
        return QStringLiteral("เลขที่ใบตรวจรับพัสดุ ร. ") + c.text("cr19").mid(125, 25).trimmed() +
               QStringLiteral(" ลงวันที่ ") + datetocOrBlank(c.date("dayrub1"));
    const bool purchase = c.kind() == cases::Kind::Purchase;
    return (purchase ? QStringLiteral("เลขที่รายงานขอซื้อ ") : QStringLiteral("เลขที่รายงานจ้าง ")) +
           c.text("nonote").trimmed() + QStringLiteral(" ลงวันที่ ") + datetocOrBlank(c.date("d_note"));
}

posting::ChargeTable useFigures(const db::Cursor& boko, const Decimal& caseAmount) {
    // This receipt is not split over the sources here: only the total row carries it.
    return posting::chargeTable(boko, posting::Split{}, caseAmount);
}

QString sourceLine(const QString& name, const posting::ChargeRow& r) {
    // The blank line is as long as a named one: 1 + 67 = 68, against 1 + 25 + 3 × 14 = 68. Change
    // a width below and this 67 must follow.
    if (name.trimmed().isEmpty()) return QStringLiteral("2") + QString(67, u' ');
    return QStringLiteral("1") + name.trimmed().leftJustified(25, u' ', true) + amount14(r.allocated) +
           amount14(r.used) + amount14(r.remaining);
}

QString totalsLine(const posting::ChargeRow& t, bool posted) {
    QString line = amount14(t.allocated) + amount14(t.used) + amount14(t.remaining);
    if (!posted) line += amount14(t.now) + amount14(t.willRemain);
    return line;
}

QString fillUsePrint(const UsePrint& p) {
    ParameterBlock& dta = session().dta;
    // Sources count from 1 and slots from 8, so source 10 lands in slot 17, just before the
    // totals. value() gives an empty name past the end of a short list, which prints as a blank
    // source.
    for (int n = 1; n <= posting::kSources; ++n)
        dta(kFirstSourceSlot + n - 1) = sourceLine(p.names.value(n - 1), p.figures.sources[size_t(n - 1)]);
    dta(kTotalsSlot) = totalsLine(p.figures.total, p.posted);
    dta(kDepartmentSlot) = p.department.trimmed();
    dta(kProjectSlot) = p.project.trimmed();
    dta(kDocumentSlot) = p.document.trimmed();
    // Ticked signers move up without gaps: with only the first and third ticked, they take slots
    // 22 and 23.
    int slot = kFirstSignerSlot;
    for (const settings::SummarySigner& s : p.signers)
        if (s.ticked) dta(slot++) = settings::summarySignatureLine(s);
    // The signer slots left over, up to 25, are blanked because dta belongs to the session and
    // could still hold signers of an earlier print.
    for (; slot < kDateSlot; ++slot)
        dta(slot) = QString(175, u' ');
    dta(kDateSlot) = datetocOrBlank(p.date);
    return p.posted ? QStringLiteral("rejad103") : QStringLiteral("rejad102");
}

} // namespace mrv::budget
