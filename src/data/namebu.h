#pragma once
// The year's personnel: signers and committee members, each with a signing and an official
// position in full and short form. No index; rows 1-6 are the seeded default signers.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& namebu() {
    using namespace db;
    static const TableDef t(QStringLiteral("namebu"), Folder::Year, /*lockRank*/ 202,
                            {
                                C(QStringLiteral("del"), 1),
                                C(QStringLiteral("get"), 1),
                                N(QStringLiteral("idno"), 6), // person id kept by cases and registers
                                C(QStringLiteral("bar"), 6),
                                Whole(C(QStringLiteral("sname"), 30)),
                                Whole(C(QStringLiteral("name"), 60)),
                                C(QStringLiteral("point"), 60),
                                C(QStringLiteral("yopoint"), 60),
                                C(QStringLiteral("wpoint"), 60),
                                C(QStringLiteral("yowpoint"), 60),
                            });
    return t;
}

} // namespace mrv::data
