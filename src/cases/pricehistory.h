#pragma once
// The price history fbi111 without its widgets: every line of the open year that carries one
// transfer code, whatever its case, in the order the lines lie in master2, with its prices without
// and with VAT; printed with layout reraka. It reads and writes nothing else.
//
// The hub and the receipt editor fill dta(7)-dta(11) from the pointed line, then open it in one line:
//     cases::PriceHistory history = cases::PriceHistory::open();
// and call close() when it ends, which gives master2 back to the case (dta(51)).
#include "core/printlayout.h"

#include <QString>
#include <QStringList>

namespace mrv::db {
class Cursor;
}

namespace mrv::cases {

QString priceHistoryTitle(const QString& yy);
constexpr int kPriceHistoryPrintRows = 19;

// The code boxes, cut from dta(7)-dta(10) by their positions.
struct CodeBoxes {
    QString code;                        // "รหัสโอนลงทะเบียน"
    QString registerDigit, registerName; // "หลักที่ 1", "โอนไป"
    QString typeCode, typeName;          // "หลักที่ 2-6", "ประเภท"
    QString kindCode, kindName;          // "หลักที่ 7-13", "ชนิด"
    friend bool operator==(const CodeBoxes&, const CodeBoxes&) = default;
};
inline const QString kCodeTip = QStringLiteral("รหัสโอนของรายการซื้อ/จ้าง (รายการ Pointer ชี้)");

class PriceHistory {
public:
    // master2 filtered to the lines of the code in dta(7), on the first of them.
    static PriceHistory open();

    const CodeBoxes& boxes() const { return boxes_; }
    static QStringList headers();
    static QStringList cells(const db::Cursor& master2);
    // The two group labels over columns 5-6 and 7-8.
    inline static const QString kWithoutVat = QStringLiteral("ไม่รวมภาษี");
    inline static const QString kWithVat = QStringLiteral("รวมภาษี");

    // F9: reraka over the current line and the ones after it, 19 at most.
    bool print(PrintTarget target, const QString& pdfFile = {});
    // Esc: master2 limited to the case's lines again.
    void close();

private:
    PriceHistory() = default;
    CodeBoxes boxes_;
};

} // namespace mrv::cases
