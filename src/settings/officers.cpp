/*
 * Reads and saves the year's default signers on the address row, and adds and checks supplies
 * officers in namepas. Signers are written together under a row lock, while a new officer needs
 * the whole table's lock because its number comes from the append.
 */
#include "settings/officers.h"

#include "core/session.h"
#include "core/sharedrows.h"
#include "data/address.h"
#include "db/codec.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "settings/masterrows.h"

namespace mrv::settings::officers {

namespace {
// Named at namespace scope: a field the year's row lacks stops the program as it starts.
const std::vector<FieldName> kSignerFields = {
    {data::address, "sadmin1"},  {data::address, "admin1"},   {data::address, "admin2"},
    {data::address, "admin2_1"}, {data::address, "admin2_2"}, {data::address, "sadmin3"},
    {data::address, "admin3"},   {data::address, "admin4"},   {data::address, "sadmin5"},
    {data::address, "admin5"},   {data::address, "admin6"},   {data::address, "snhpasdo"},
    {data::address, "nhpasdo"},  {data::address, "snhmoney"}, {data::address, "nhmoney"}};
} // namespace

const std::vector<FieldName>& signerFields() {
    return kSignerFields;
}

bool executiveChosen() {
    db::Cursor& a = addressRow();
    // With no address row the answer is executive; otherwise only the value 1 counts as executive.
    return a.eof() || a.number(QStringLiteral("padmin1")) == Decimal(1);
}

void saveSigners(const std::vector<std::pair<QString, QString>>& texts, bool executive) {
    db::Cursor& a = addressRow();
    if (a.eof()) return;
    // Drops any pending edit of the shared row, so only the values gathered below are written.
    a.revert();
    db::Assignments values;
    for (const auto& [field, text] : texts)
        values.emplace_back(field, text);
    // Stored as 1 or 2, the coding executiveChosen reads back.
    values.emplace_back(QStringLiteral("padmin1"), executive ? 1 : 2);
    // Every field, edited or not, under the row's lock; the last save wins.
    const db::RowLock lock(a, db::Wait::Forever);
    try {
        a.replace(values);
    } catch (...) {
        // Clears the failed edit from the shared cursor before the exception travels on.
        a.revert();
        throw;
    }
}

qint64 addOfficer() {
    db::Cursor& c = session().work()[QStringLiteral("namepas")];
    c.revert();
    db::Table& t = c.table();
    const db::TableLock lock(t, db::Wait::Forever);
    // Declared after the lock, so the transaction is destroyed before the lock is released. The
    // commit follows both the append and the numbering, which keeps a row without idno and bar
    // from being committed.
    auto tx = t.database().transaction();
    const qint64 added = appendNumbered(t, {{QStringLiteral("sname"), QString(30, QLatin1Char(' '))},
                                            {QStringLiteral("name"), QStringLiteral("ชื่อ-สกุล รายการใหม่")},
                                            {QStringLiteral("point"), QStringLiteral("เจ้าหน้าที่")}});
    tx.commit();
    return added;
}

bool cellStored(const QString& field, const QString& before, const QString& after) {
    // For the field "name", changing "A" to "A  " or to blanks gives false and changing it to "B"
    // gives true; for "sname", blanks replacing "A" give true.
    const bool blankRefused = field != QLatin1String("sname") && after.trimmed().isEmpty();
    return db::rtrimmed(after) != db::rtrimmed(before) && !blankRefused;
}

} // namespace mrv::settings::officers
