#pragma once
// Goods barcodes mapped to the transfer code of the catalogue kind they are booked under, for all
// years. bar1 is unique: a save updates the row with the same barcode, else appends.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& sinka() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("sinka"), Folder::Data, /*lockRank*/ 125,
        {
            C(QStringLiteral("bar1"), 13), // the product's own barcode
            C(QStringLiteral("bar2"), 13), // transfer code
            C(QStringLiteral("n_sinka"), 50),
            C(QStringLiteral("unit"), 10),
        },
        {
            {QStringLiteral("sinkand1"), {QStringLiteral("bar1")}, false, QStringLiteral("bar1")},
            {QStringLiteral("sinkand2"), {QStringLiteral("bar2")}, false, QStringLiteral("bar2")},
            {QStringLiteral("sinkand3"), {QStringLiteral("n_sinka")}, false, QStringLiteral("n_sinka")},
        });
    return t;
}

} // namespace mrv::data
