/*
 * Fetches the cursors by alias from the session's working set; one already on a row is returned
 * unmoved.
 */
#include "core/sharedrows.h"

#include "core/session.h"

namespace mrv {

namespace {
db::Cursor& onItsRow(const QString& alias) {
    db::Cursor& c = session().work()[alias];
    if (c.eof()) c.top();
    return c;
}
} // namespace

db::Cursor& kaddressRow() {
    return onItsRow(QStringLiteral("kaddress"));
}

db::Cursor& addressRow() {
    return onItsRow(QStringLiteral("address"));
}

} // namespace mrv
