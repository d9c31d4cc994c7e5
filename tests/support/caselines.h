#pragma once
// The lines of a case as the tests store them in master2, written once for every fixture: a line by
// its number, text and transfer code (an explanation has number 0 and no code), and a full line
// with its quantity, prices, reference prices and totals.
#include "db/decimal.h"
#include "db/table.h"

#include <QString>

namespace mrv::test {

inline db::Assignments caseLine(qint64 idno, int order, const QString& text, const QString& codeown = {},
                                const db::Assignments& more = {}) {
    db::Assignments a = {{QStringLiteral("idno"), idno},
                         {QStringLiteral("order"), order},
                         {QStringLiteral("codeown"), codeown},
                         {QStringLiteral("raykan"), text}};
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

// "รายการที่ n": quantity 2 at the unit prices given (without and with VAT), reference prices 10 %
// above, each with its line totals; a durable's line carries its useful life.
inline db::Assignments fullCaseLine(qint64 idno, int order, const QString& code, const Decimal& perunit,
                                    const Decimal& perunit7) {
    const Decimal two(2);
    const Decimal k = (perunit * Decimal("1.1")).round(2), k7 = (perunit7 * Decimal("1.1")).round(2);
    return caseLine(idno, order, QStringLiteral("รายการที่ %1").arg(order), code,
                    {{QStringLiteral("unit"), two},
                     {QStringLiteral("unitout"), Decimal(1)},
                     {QStringLiteral("nameunit"), QStringLiteral("ชิ้น")},
                     {QStringLiteral("perunit"), perunit},
                     {QStringLiteral("perunit7"), perunit7},
                     {QStringLiteral("tsum"), perunit * two},
                     {QStringLiteral("tsumvat"), perunit7 * two - perunit * two},
                     {QStringLiteral("tsum7"), perunit7 * two},
                     {QStringLiteral("pric2y"), k},
                     {QStringLiteral("pric2y7"), k7},
                     {QStringLiteral("ktsum"), k * two},
                     {QStringLiteral("ktsumvat"), k7 * two - k * two},
                     {QStringLiteral("ktsum7"), k7 * two},
                     {QStringLiteral("note"), QStringLiteral("ด่วน")},
                     {QStringLiteral("y_sub"), code.startsWith(u'3') ? QStringLiteral(" 5") : QString()}});
}

} // namespace mrv::test
