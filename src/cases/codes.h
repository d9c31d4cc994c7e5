#pragma once
// The code sets of a case row: kind, character and method texts as master1 stores them, and the
// numbered choices (VAT mode, reference-price source, inspection, money type, contract, allocation).
// Stored texts are compared over the field's whole width, trailing blanks included: "บริจาค " is a
// donation, "บริจาค" written into a wider field would not be.
#include <QString>

#include <array>
#include <optional>

namespace mrv::cases {

// Field widths of the coded texts.
constexpr int kKindWidth = 7;       // typebj
constexpr int kCharacterWidth = 16; // typenewold
constexpr int kMethodWidth = 25;    // bab
constexpr int kTypedNameWidth = 50; // n_bab, n_dyma

// Case kind: typebj and dyma always agree.
enum class Kind { Purchase = 1, Hire = 2, Donation = 3, Other = 4, Requisition = 9 };

// The seven-character stored text of a kind ("บริจาค ", "อื่นๆ  ", "ใบเบิก " carry their blanks).
QString kindText(Kind k);
// The kind whose stored text equals `typebj` over the whole width; nothing for any other text.
std::optional<Kind> kindOfText(const QString& typebj);
// The kind of a dyma number; nothing for any other number.
std::optional<Kind> kindOfNumber(int dyma);
// Purchase and hire: the kinds whose lines and documents are procurement.
inline bool isProcurement(Kind k) {
    return k == Kind::Purchase || k == Kind::Hire;
}

// Case character (typenewold), purchase and hire only.
inline const QString kCharacterNew = QStringLiteral("ซื้อของใหม่");        // purchase
inline const QString kCharacterMakeNew = QStringLiteral("จ้างทำของใหม่"); // hire, first option
inline const QString kCharacterRepair = QStringLiteral("ซ่อมครุภัณฑ์เก่า");  // hire, second option

// Procurement method (bab), purchase and hire only.
enum class Method { General, Selection, Specific, Other };
inline const QString kMethodGeneral = QStringLiteral("วิธีประกาศเชิญชวนทั่วไป");
inline const QString kMethodSelection = QStringLiteral("วิธีคัดเลือก");
inline const QString kMethodSpecific = QStringLiteral("วิธีเฉพาะเจาะจง");
inline const QString kMethodOther = QStringLiteral("อื่นๆ");
QString methodText(Method m);
std::optional<Method> methodOfText(const QString& bab);

// True when `stored` and `code` are the same text over `width` characters (both padded with blanks).
bool sameCode(const QString& stored, const QString& code, int width);

// VAT mode kidpasee.
constexpr int kVatInside = 1; // item prices include VAT: the columns and totals ending in 7
constexpr int kVatOnTop = 2;  // VAT added on top: the plain columns and totals

// Reference-price source price2y, 1..6: the caption shown beside "ราคากลาง n"; empty outside 1..6.
QString priceSourceCaption(int price2y);
constexpr int kPriceSources = 6;

// Inspection arrangement typekamkan, 1..4.
QString inspectionCaption(int typekamkan);
// Money type ngob, 1..4 (5: the text of n_ngob, the caller's).
QString moneyTypeCaption(int ngob);

// Allocation use chayngob.
constexpr int kChargesProject = 1;
constexpr int kNoProject = 2;

// Posting code of a posted receipt and of a cut requisition.
inline const QString kPostedReceipt = QStringLiteral("2");
inline const QString kCutRequisition = QStringLiteral("1");

} // namespace mrv::cases
