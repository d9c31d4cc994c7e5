// What the order print hands its layout beyond the stored order: the clauses' texts and the item
// area of the print buffer.
#include "cases/caserow.h"
#include "cases/codes.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "db/cursor.h"
#include "documents/continuation.h"
#include "documents/model.h"
#include "documents/orders/orders.h"

namespace mrv::documents::orders {

// The word is matched at the very start of the name, so a leading blank or an empty name gives the
// fallback. Only that word and the last one, chosen by hire, vary in the clause.
QString clauseSix(const QString& school, bool hire) {
    // Tried in this order at the start of the name: "มหาวิทยาลัย" is not taken for "วิทยาลัย".
    static const QStringList words = {QStringLiteral("โรงเรียน"), QStringLiteral("สำนักงาน"),
                                      QStringLiteral("วิทยาลัย"),  QStringLiteral("มหาวิทยาลัย"),
                                      QStringLiteral("สถาบัน"),   QStringLiteral("ศูนย์การศึกษาพิเศษ")};
    QString word = words.front();
    for (const QString& w : words)
        if (school.startsWith(w)) {
            word = w;
            break;
        }
    return QStringLiteral("6. ") + word +
           QStringLiteral("สงวนสิทธิ์ที่จะไม่รับมอบถ้าปรากฏว่าสินค้านั้นมีลักษณะไม่ตรงตามรายการที่ระบุไว้ใน") +
           (hire ? QStringLiteral("ใบสั่งจ้าง") : QStringLiteral("ใบสั่งซื้อ"));
}

// Option 1 ignores both percent and baht. Any other option value prints them, with percent as its
// stored text, trimmed but neither parsed nor rounded.
QString purchaseClauseFive(int option, const QString& percent, const Decimal& baht) {
    const QString head = QStringLiteral("5. สงวนสิทธิ์ค่าปรับกรณีส่งมอบเกินกำหนด โดยคิดค่าปรับเป็นรายวัน ในอัตราร้อยละ ");
    if (option == 1) return head + QStringLiteral("0.20 ของราคาสิ่งของที่ยังไม่ได้รับมอบ");
    // Two decimals, no thousands commas.
    return head + percent.trimmed() + QStringLiteral(" วันละ ") + baht.round(2).toString(2) +
           QStringLiteral(" บาท ของราคาสิ่งของที่ยังไม่ได้รับมอบ");
}

// Rounds once, after the division: 0.20 percent of 1,234.00 is 2.468, which gives 2.47.
Decimal penaltyPerDay(const Decimal& percent, const Decimal& amount) {
    return (percent * amount / Decimal(100)).round(2);
}

// Works on the session's shared prtemp1 cursor. The clearing comes before the first row is put,
// and the commit after the last.
void fillItemArea(const Context& c) {
    db::Cursor& buffer = session().work()[QStringLiteral("prtemp1")];
    clearln();
    const int lines = c.row.orderline();
    // Each row is made exactly 250 characters: shorter ones are padded with blanks, longer ones
    // cut by the true argument.
    auto put = [&buffer](int n, const QString& row) {
        buffer.set(QStringLiteral("ln%1").arg(n), row.leftJustified(250, u' ', true));
    };
    // With kInlineLines at 5, an order of 5 lines fills ln1 to ln5, while one of 6 puts only the
    // summary in ln1.
    if (continuation::offered(lines, kInlineLines)) {
        put(1, continuation::summaryRow(continuation::sheetCount(lines), c.row.order(),
                                        cases::caseAmount(c.row.totals(), c.row.kidpasee())));
    } else {
        int n = 1;
        for (const continuation::Line& l : continuation::caseLines(c.row))
            put(n++, continuation::sheetRow(l));
    }
    buffer.commit();
}

} // namespace mrv::documents::orders
