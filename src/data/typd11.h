#pragma once
// Consumable kinds of the catalogue, for all years, with one set of yearly columns per fiscal year
// 60..99: stock limits, brought-forward balance and the twelve reference prices. Rows are only appended.
#include "db/schema.h"

#include <vector>

namespace mrv::data {

inline const db::TableDef& typd11() {
    using namespace db;
    static const TableDef t = [] {
        std::vector<FieldDef> f{
            C(QStringLiteral("get"), 1),
            C(QStringLiteral("get1"), 1), // "#" marks the kind for label printing
            C(QStringLiteral("bar"), 13), // transfer code "1" + typepd1 + chanit
            C(QStringLiteral("typepd1"), 5),
            C(QStringLiteral("chanit"), 7),
            C(QStringLiteral("n_chanit"), 50),
            C(QStringLiteral("size"), 35),
            C(QStringLiteral("unit"), 10),
            C(QStringLiteral("place"), 35),
            C(QStringLiteral("code"), 13),
        };
        // Each yearly column runs through all forty years before the next begins.
        for (int yy = 60; yy <= 99; ++yy)
            f.push_back(N(QStringLiteral("n_high%1").arg(yy), 12, 2));
        for (int yy = 60; yy <= 99; ++yy)
            f.push_back(N(QStringLiteral("n_low%1").arg(yy), 12, 2));
        for (int yy = 60; yy <= 99; ++yy)
            f.push_back(N(QStringLiteral("konglear%1").arg(yy), 12, 2));
        // Twelve slices of 12 characters: six sources including VAT, then the same six without.
        for (int yy = 60; yy <= 99; ++yy)
            f.push_back(C(QStringLiteral("pklang%1").arg(yy), 144));
        return TableDef(
            QStringLiteral("typd11"), Folder::Data, /*lockRank*/ 214, std::move(f),
            {
                {QStringLiteral("typd11nd1"),
                 {QStringLiteral("typepd1"), QStringLiteral("chanit")},
                 false,
                 QStringLiteral("typepd1+chanit")},
                {QStringLiteral("typd11nd2"), {QStringLiteral("bar")}, false, QStringLiteral("bar")},
            });
    }();
    return t;
}

} // namespace mrv::data
