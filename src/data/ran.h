#pragma once
// The regular shops and companies, for all years; no index: rows lie in number order and are only
// appended; a deleted shop carries "*" in del together with the deleted mark.
// Shipped: at least one live row (the delete never marks the last one).
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& ran() {
    using namespace db;
    static const TableDef t(QStringLiteral("ran"), Folder::Data, /*lockRank*/ 120,
                            {
                                C(QStringLiteral("del"), 1),
                                N(QStringLiteral("idno"), 6),
                                C(QStringLiteral("bar1"), 6), // idno with leading zeros; the shop's barcode
                                C(QStringLiteral("get"), 1),
                                Whole(C(QStringLiteral("ran"), 70)),
                                Whole(C(QStringLiteral("nsale"), 70)),
                                C(QStringLiteral("panit"), 16),
                                C(QStringLiteral("idpasee"), 16),
                                C(QStringLiteral("nsale3"), 70),
                                C(QStringLiteral("tee"), 16),
                                D(QStringLiteral("dayjdtb")),
                                C(QStringLiteral("add1"), 100),
                                C(QStringLiteral("add2"), 140), // two order-address lines of 70
                                C(QStringLiteral("tel1"), 30),
                                // The four bank fields are joined into one 230-character text of the case.
                                C(QStringLiteral("idbank"), 20),
                                C(QStringLiteral("n_bank"), 70),
                                C(QStringLiteral("bank"), 70),
                                C(QStringLiteral("sakabank"), 70),
                            });
    return t;
}

} // namespace mrv::data
