#pragma once
// The hand-made asset entry (fsub102): an asset added to the register of the session's year without a
// posted receipt, with its schedule by the one depreciation rule (its last line on the anniversary of
// the registration). The field rules of its boxes, which the depreciation calculator shares, the two
// barcode look-ups and the save.
#include "core/services.h"
#include "db/decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace mrv::assets {

// Fiscal year yy (60..99, Buddhist 25yy) runs from 1 October of the Christian year 25yy - 544 to
// 30 September of 25yy - 543.
QDate fiscalYearStart(int yy);
QDate fiscalYearEnd(int yy);

// A unit count left: below 1 takes back the count before, silently; a fraction takes it back with the
// message. The count that stands afterwards, and the message when there is one.
struct UnitsRule {
    Decimal units;
    std::optional<Message> message;
};
UnitsRule unitsRule(const Decimal& before, const Decimal& typed);
// A life left with another value: the life rule, then land (type "00001" in characters 2-6 of the
// durable code) takes " 0" with its notice.
struct LifeRule {
    QString life;
    std::optional<Message> message;
};
LifeRule lifeRule(const QString& typed, const QString& durableCode = {});

// The shop scan: the first shop in record order whose barcode is the entry.
struct Shop {
    QString ran, add1, tel1;
};
std::optional<Shop> shopByBarcode(const QString& entry);
// The durable scan: a kind by its 13-character transfer code ("3..."): its code, unit name and name.
struct DurableKind {
    QString bar, unit, name;
};
std::optional<DurableKind> durableByBarcode(const QString& entry);

struct HandMadeEntry {
    QString ran, add1, tel1;
    QDate receiptDate;
    QString durableCode; // "3" + type 5 + kind 7
    QString raykan = QStringLiteral("รายการทรัพย์สิน");
    Decimal units = Decimal(1), perunit, total;
    QString life = QStringLiteral(" 0");
    QDate registered;
    qint64 departmentId = 0;
    QString departmentShort;
    int ngob = 1, dyma = 1, bab = 3;
    QString n_ngob, n_dyma, n_bab;
};

// The checks before the save, in order: the registration date inside the year, the seller's name,
// the address, the durable code, an amount the register can hold. The first that fails.
std::optional<Message> entryRefusal(const HandMadeEntry& e, int yy);

struct HandMadeSaved {
    qint64 running = 0; // its running number n, link "000000" + n in 5 digits
    qint64 recno = 0;
};
// The save: the checks (the first failure shown, nothing written), then under the whole tables' locks
// of sub, lisub, typd3, typd31 and typd32 in one transaction the next running number, the `sub` row by
// free-row reuse and its schedule; the success message; `sub` left on the new row.
std::optional<HandMadeSaved> saveHandMade(const HandMadeEntry& e);

} // namespace mrv::assets
