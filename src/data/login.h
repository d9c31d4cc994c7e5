#pragma once
// User accounts: name, password hash, status, the 38 menu rights and the in-use mark of a live login.
// Rows are only appended and changed, so record numbers stay valid in mysystem.recno_user.
// Shipped: four accounts "ADMIN", "USER1", "USER2", "USER3"; their passwords and rights are the
// installation's to choose.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& login() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("login"), Folder::Data, /*lockRank*/ 115,
        {
            C(QStringLiteral("del"), 1),        // no form writes it
            C(QStringLiteral("cusername"), 20), // never blank
            C(QStringLiteral("fullname"), 50),
            // Argon2id hash string of the user's password, never the password.
            Secret(C(QStringLiteral("cpassword"), 128)),
            C(QStringLiteral("keypass"), 8), // the login list's entry cell; always stored blank
            C(QStringLiteral("unuse"), 7),   // blank, or "ห้ามใช้"
            C(QStringLiteral("desc"), 50),   // free description
            C(QStringLiteral("nowuse"), 15), // in-use mark ...
            C(QStringLiteral("start_logi"),
              27), // ... login time text, whole ("28 กุมภาพันธ์ 2568 23:59:58") ...
            C(QStringLiteral("login_from"), 50), // ... and the machine of the login
            C(QStringLiteral("menupass"), 38),   // one "1"/"0" per rights index
        },
        {
            {QStringLiteral("loginnd"), {QStringLiteral("cusername")}, false, QStringLiteral("cusername")},
        });
    return t;
}

} // namespace mrv::data
