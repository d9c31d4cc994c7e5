/*
 * Translates case codes between their stored form and the enums, and supplies captions for
 * numbered choices. The kind lookups share one table, and the method lookup goes through
 * methodText, so each text stands in one place for both directions. Text lookups compare through
 * sameCode. Unknown input gives blanks, an empty text or no value, never an error.
 */
#include "cases/codes.h"

#include "db/codec.h"

namespace mrv::cases {

namespace {

struct KindCode {
    Kind kind;
    const char16_t* text;
};

// As stored: seven characters each.
constexpr std::array<KindCode, 5> kKinds = {{
    {Kind::Purchase, u"จัดซื้อ"},
    {Kind::Hire, u"จัดจ้าง"},
    {Kind::Donation, u"บริจาค "},
    {Kind::Other, u"อื่นๆ  "},
    {Kind::Requisition, u"ใบเบิก "},
}};

} // namespace

// A value missing from the table gives seven blanks, so the result still fills the field.
QString kindText(Kind k) {
    for (const KindCode& c : kKinds)
        if (c.kind == k) return QString::fromUtf16(c.text);
    return QString(kKindWidth, u' ');
}

std::optional<Kind> kindOfText(const QString& typebj) {
    for (const KindCode& c : kKinds)
        if (sameCode(typebj, QString::fromUtf16(c.text), kKindWidth)) return c.kind;
    return std::nullopt;
}

// Compares with the enumerator's own number, not its place in the table: 9 gives Requisition, 5
// gives nothing.
std::optional<Kind> kindOfNumber(int dyma) {
    for (const KindCode& c : kKinds)
        if (int(c.kind) == dyma) return c.kind;
    return std::nullopt;
}

QString methodText(Method m) {
    switch (m) {
    case Method::General:
        return kMethodGeneral;
    case Method::Selection:
        return kMethodSelection;
    case Method::Specific:
        return kMethodSpecific;
    case Method::Other:
        return kMethodOther;
    }
    return {};
}

// The method texts are held without trailing blanks; sameCode pads both sides to the field width.
std::optional<Method> methodOfText(const QString& bab) {
    for (Method m : {Method::General, Method::Selection, Method::Specific, Method::Other})
        if (sameCode(bab, methodText(m), kMethodWidth)) return m;
    return std::nullopt;
}

// Missing trailing blanks do not matter: at width 7, "บริจาค" with six characters equals "บริจาค "
// with seven.
bool sameCode(const QString& stored, const QString& code, int width) {
    // A text longer than the field would never be stored as it stands: it is not this code.
    if (db::charCount(stored) > width || db::charCount(code) > width) return false;
    return db::padToChars(stored, width) == db::padToChars(code, width);
}

QString priceSourceCaption(int price2y) {
    static const std::array<QString, kPriceSources> captions = {
        QStringLiteral("ราคาจากคณะกรรมการราคากลาง(หน่วยละ) -> "),
        QStringLiteral("ราคาจากกรมบัญชีกลาง(หน่วยละ) -> "),
        QStringLiteral("ราคามาตรฐาน(หน่วยละ) -> "),
        QStringLiteral("ราคาที่ได้มาจากการสืบจากท้องตลาด(หน่วยละ) -> "),
        QStringLiteral("ราคาที่เคยซื้อหลังสุดใน 2 ปีงบประมาณ(หน่วยละ) -> "),
        QStringLiteral("ราคาตามหน่วยงานของรัฐ(หน่วยละ) -> "),
    };
    // Must come before the index is formed: 1 reads element 0 and 6 reads element 5, while 0 or 7
    // would fall outside the array.
    if (price2y < 1 || price2y > kPriceSources) return {};
    return captions[size_t(price2y - 1)];
}

QString inspectionCaption(int typekamkan) {
    switch (typekamkan) {
    case 1:
        return QStringLiteral("ผู้ตรวจรับพัสดุ");
    case 2:
        return QStringLiteral("คณะกรรมการตรวจรับพัสดุ");
    case 3:
        return QStringLiteral("ผู้ตรวจรับพัสดุ 1-2 คน");
    case 4:
        return QStringLiteral("ผู้ตรวจรับพัสดุ 1-3 คน");
    }
    // Any number without a case ends here, so callers need no range check of their own.
    return {};
}

QString moneyTypeCaption(int ngob) {
    switch (ngob) {
    case 1:
        return QStringLiteral("เงินงบประมาณ");
    case 2:
        return QStringLiteral("เงินนอกงบประมาณ");
    case 3:
        return QStringLiteral("เงินบริจาค/ช่วยเหลือ");
    case 4:
        return QStringLiteral("เงินอุดหนุน");
    }
    return {};
}

} // namespace mrv::cases
