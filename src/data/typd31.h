#pragma once
// Durable-article kinds of the catalogue, for all years, with one set of yearly columns per fiscal
// year 60..99: register start page, first unit number and the twelve reference prices.
#include "db/schema.h"

#include <vector>

namespace mrv::data {

// The fixed kinds every data folder holds (written back by the restart of all years), each with get
// and get1 "#", bar "3" + type + kind, and pagestar<yy> and numstart<yy> 1 for every year.
struct FixedDurableKind {
    QString type, kind, name, unit;
};
inline const std::vector<FixedDurableKind>& fixedDurableKinds() {
    static const std::vector<FixedDurableKind> k = {
        {QStringLiteral("00001"), QStringLiteral("0000001"), QStringLiteral("ที่ดิน"), QStringLiteral("ผืน")},
        {QStringLiteral("00002"), QStringLiteral("0000001"), QStringLiteral("อาคาร"), QStringLiteral("หลัง")},
        {QStringLiteral("00002"), QStringLiteral("0000002"), QStringLiteral("สิ่งปลูกสร้าง"),
         QStringLiteral("หลัง")},
    };
    return k;
}

inline const db::TableDef& typd31() {
    using namespace db;
    static const TableDef t = [] {
        std::vector<FieldDef> f{
            C(QStringLiteral("get"), 1),       C(QStringLiteral("get1"), 1),
            C(QStringLiteral("bar"), 13), // transfer code "3" + typepd3 + chanit
            C(QStringLiteral("typepd3"), 5),   C(QStringLiteral("chanit"), 7),
            C(QStringLiteral("n_chanit"), 50), // kind name
            C(QStringLiteral("unit"), 10),     // unit of count
        };
        // Page and running numbers: six digits are far more than a year's register needs.
        for (int yy = 60; yy <= 99; ++yy)
            f.push_back(N(QStringLiteral("pagestar%1").arg(yy), 6));
        for (int yy = 60; yy <= 99; ++yy)
            f.push_back(N(QStringLiteral("numstart%1").arg(yy), 6));
        for (int yy = 60; yy <= 99; ++yy)
            f.push_back(C(QStringLiteral("pklang%1").arg(yy), 144));
        return TableDef(
            QStringLiteral("typd31"), Folder::Data, /*lockRank*/ 215, std::move(f),
            {
                {QStringLiteral("typd31nd1"),
                 {QStringLiteral("typepd3"), QStringLiteral("chanit")},
                 false,
                 QStringLiteral("typepd3+chanit")},
                {QStringLiteral("typd31nd2"), {QStringLiteral("bar")}, false, QStringLiteral("bar")},
            });
    }();
    return t;
}

} // namespace mrv::data
