#pragma once
// This machine's own settings: working mode, where the data lives, last user, main-window geometry,
// the login and first background pictures and the toolbar position. Exactly one row.
// Shipped: type_com 0 (the working-mode form opens at the first start), xleft -1, ytop -1,
// xwidth 638, yheight 460; recno_user must name an existing login row.
#include "db/schema.h"

namespace mrv::data {

inline const db::TableDef& mysystem() {
    using namespace db;
    static const TableDef t(
        QStringLiteral("mysystem"), Folder::Local, /*lockRank*/ 300,
        {
            // The first five fields, end to end, make the 155-character f_mysystem.
            N(QStringLiteral("type_com"), 1),    // 0 not set up, 1 server/stand-alone, 2 workstation
            C(QStringLiteral("com_name"), 50),   // the server's name; this machine's own in mode 1
            C(QStringLiteral("run_name"), 50),   // the data folder as the server sees it
            N(QStringLiteral("recno_user"), 4),  // the last user's record number in login
            C(QStringLiteral("login_from"), 50), // this computer's name
            C(QStringLiteral("p_toolbar"), 1),   // "0".."3"; blank reads as "0"
            N(QStringLiteral("xleft"), 5),       // left edge; the geometry takes a sign and four digits
            N(QStringLiteral("ytop"), 5),        // top edge
            N(QStringLiteral("xwidth"), 5),      // width
            N(QStringLiteral("yheight"), 5),     // height
            C(QStringLiteral("picture1"), 100),  // the login form's picture
            C(QStringLiteral("picture2"), 100),  // as wide as the other picture paths
        });
    return t;
}

} // namespace mrv::data
