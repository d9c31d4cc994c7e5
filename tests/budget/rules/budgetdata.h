#pragma once
// A large budget year, the same for the budget benchmark and for the test that keeps its outputs:
// ten departments, `projects` projects over them (some deleted, some spare), and `receipts` cases
// charged to department 1 among cases that are not (not posted, posted without a project, deleted),
// with the variety the list's columns meet: prices with VAT inside or on top, repairs, long methods,
// blank books, numbers and telephones, every money type, blank and dated postings.
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/master1.h"
#include "db/database.h"
#include "db/table.h"

#include <QDate>
#include <QString>

namespace mrv::test {

struct BudgetData {
    static constexpr int kDepartments = 10;
    int projects = 300;
    int receipts = 3000; // charged to department 1

    // Every 41st project is deleted, every 53rd a spare row (del "*"): neither is summarised.
    static bool projectDeleted(int p) { return p % 41 == 40; }
    static bool projectSpare(int p) { return p % 53 == 52; }
    int liveProjects() const {
        int n = 0;
        for (int p = 0; p < projects; ++p)
            n += !projectDeleted(p) && !projectSpare(p);
        return n;
    }
    // Every 10th case is not charged to department 1: not posted, charged elsewhere, not to a project,
    // or deleted.
    static bool charged(int r) { return r % 10 != 9; }

    void fill(db::Database& d, int yy) const {
        auto tx = d.transaction();
        auto so = d.table(data::bokoso(), yy);
        auto ko = d.table(data::boko(), yy);
        for (int dep = 1; dep <= kDepartments; ++dep)
            so->append({{QStringLiteral("idno"), dep},
                        {QStringLiteral("part"), QStringLiteral("กลุ่มงานที่ %1").arg(dep)}});
        for (int p = 0; p < projects; ++p) {
            db::Assignments row{
                {QStringLiteral("idno"), p % kDepartments + 1},
                {QStringLiteral("order"), p / kDepartments + 1},
                {QStringLiteral("part"), QStringLiteral("กลุ่มงานที่ %1").arg(p % kDepartments + 1)},
                {QStringLiteral("krongkan"), QStringLiteral("โครงการพัฒนาคุณภาพการศึกษา %1").arg(p)},
                {QStringLiteral("jadsan1"), Decimal(10000 + p)},
                {QStringLiteral("jadsan2"), Decimal(500)},
                {QStringLiteral("jadsan7"), Decimal(p % 7) + Decimal("0.75")},
                {QStringLiteral("chay1"), Decimal(p) + Decimal("0.25")},
                {QStringLiteral("chay2"), Decimal(p % 3 == 0 ? 900 : 0)}, // over its allocation
                {QStringLiteral("chay10"), Decimal("12.05")}};
            if (projectSpare(p)) row.emplace_back(QStringLiteral("del"), QStringLiteral("*"));
            const qint64 recno = ko->append(row);
            if (projectDeleted(p)) ko->setDeleted(recno, true);
        }
        auto m1 = d.table(data::master1(), yy);
        static const char* const kMethods[] = {"วิธีเฉพาะเจาะจง", "วิธีประกาศเชิญชวนทั่วไป", "วิธีคัดเลือก", "อื่นๆ"};
        int listed = 0;
        for (int r = 1; listed < receipts; ++r) {
            const bool inside = r % 3 == 0;
            const Decimal amount = Decimal(r) + Decimal("0.50");
            const int other = charged(r) ? -1 : r / 10 % 4;
            const qint64 recno = m1->append({
                {QStringLiteral("idno"), r},
                {QStringLiteral("typebj"), r % 4 == 0 ? QStringLiteral("จัดจ้าง") : QStringLiteral("จัดซื้อ")},
                {QStringLiteral("typenewold"),
                 r % 4 == 0 ? QStringLiteral("ซ่อมครุภัณฑ์เก่า") : QStringLiteral("ซื้อของใหม่")},
                {QStringLiteral("bab"), QString::fromUtf8(kMethods[r % 4])},
                {QStringLiteral("ngob"), r % 6},
                {QStringLiteral("ran"), QStringLiteral("ร้านสมใจพาณิชย์ สาขาที่ %1").arg(r % 17)},
                {QStringLiteral("add1"), QStringLiteral("12 ถนนมิตรภาพ อำเภอเมือง จังหวัดขอนแก่น")},
                {QStringLiteral("tel1"), r % 5 == 0 ? QString() : QStringLiteral("043-123456")},
                {QStringLiteral("bookno"), r % 3 == 1 ? QString() : QString::number(r % 40 + 1)},
                {QStringLiteral("lagti"), r % 7 == 0 ? QString() : QString::number(r)},
                {QStringLiteral("daybj"), QDate(2023, 10, 1).addDays(r % 360)},
                {QStringLiteral("dayown"), r % 11 == 0 ? QDate() : QDate(2023, 10, 8).addDays(r % 355)},
                {QStringLiteral("kidpasee"), inside ? 1 : 2},
                {QStringLiteral("totalsum"), amount},
                {QStringLiteral("total7sum"), inside ? amount + Decimal(7) : Decimal()},
                {QStringLiteral("trantabian"), other != 0},
                {QStringLiteral("chayngob"), other == 2 ? 2 : 1},
                {QStringLiteral("nongob"), other == 1 ? 2 : 1},
                {QStringLiteral("orderngob"), r % 30 + 1},
            });
            if (other == 3) m1->setDeleted(recno, true);
            listed += charged(r);
        }
        tx.commit();
    }
};

} // namespace mrv::test
