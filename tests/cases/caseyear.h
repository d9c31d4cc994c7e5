#pragma once
// A year with N cases, for tests and benchmarks: purchases, hires, donations and requisitions in
// turn, each with the defaults a new case gets, ids = record numbers and the counter brought to N.
// Needs only the engine (no test framework), so a benchmark can use it on folders of its own.
#include "cases/newcase.h"
#include "core/numtext.h"
#include "data/address.h"
#include "data/master1.h"
#include "db/database.h"
#include "db/table.h"

namespace mrv::test {

inline cases::NewCaseChoice choiceNumber(qint64 i) {
    using namespace cases;
    switch (i % 4) {
    case 0:
        return {Kind::Purchase, Character::New, Method::Specific, {}, {}};
    case 1:
        return {Kind::Hire, Character::Repair, Method::Selection, {}, {}};
    case 2:
        return {Kind::Donation, {}, {}, {}, {}};
    default:
        return {Kind::Requisition, {}, {}, {}, {}};
    }
}

// Appends `n` cases to the year's master1 (the year folder attached to `db` as `yy`), one a day from
// `first`, in one transaction.
inline void fillCases(db::Database& db, int yy, qint64 n, const QDate& first) {
    auto master1 = db.table(data::master1(), yy);
    auto address = db.table(data::address(), yy);
    cases::YearValues year;
    year.yy = QStringLiteral("%1").arg(yy, 2, 10, QLatin1Char('0'));
    year.pasee = Decimal("7.00");
    year.admin2 = QStringLiteral("ผู้อำนวยการโรงเรียน");
    year.admin4 = QStringLiteral("รองผู้อำนวยการโรงเรียน");
    year.dayall1 = QDate(2000 + yy - 44, 10, 1);
    year.dayall2 = QDate(2000 + yy - 43, 9, 30);
    auto tx = db.transaction();
    qint64 last = master1->reccount();
    for (qint64 i = 0; i < n; ++i) {
        db::Assignments a = cases::newCaseFields(choiceNumber(i), first.addDays(i % 300), year, {}, {});
        const qint64 id = last + 1;
        a.emplace_back(QStringLiteral("idno"), id);
        a.emplace_back(QStringLiteral("bar1"), zeroPad(id));
        last = master1->append(a);
    }
    if (address->reccount() == 0) address->append();
    address->write(1, {{QStringLiteral("nomaster"), last}});
    tx.commit();
}

} // namespace mrv::test
