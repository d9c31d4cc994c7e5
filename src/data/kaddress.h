#pragma once
// The school's identity and address, emblem, last backup folder, the server's date and the
// administrator password's hash: one row for all years, no index.
// Shipped: exactly one row (never appended or deleted); its first values, the school name and the
// administrator password's hash among them, are the installation's to choose.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& kaddress() {
    using namespace db;
    static const TableDef t(QStringLiteral("kaddress"), Folder::Data, /*lockRank*/ 105,
                            {
                                C(QStringLiteral("schoolname"), 50),
                                N(QStringLiteral("place"), 1), // 1 a province, 2 Bangkok
                                C(QStringLiteral("add"), 45),
                                C(QStringLiteral("tambol"), 45),
                                C(QStringLiteral("amper"), 45),   // stored with its leading word
                                C(QStringLiteral("jungwat"), 45), // stored with its leading word
                                C(QStringLiteral("post"), 5),
                                C(QStringLiteral("telschool"), 20),
                                C(QStringLiteral("idschool"), 10), // a ten-digit school code fits
                                C(QStringLiteral("bakrestore"), 100),
                                C(QStringLiteral("imagepp1"), 100),
                                D(QStringLiteral("curentday")), // stamped at each start of the server
                                // Argon2id hash string of the administrator password, never the password.
                                Secret(C(QStringLiteral("adminpass"), 128)),
                            });
    return t;
}

} // namespace mrv::data
