/*
 * Refills da in one transaction by reusing its records by number. With 5 records and 3 rows,
 * records 1 to 3 are rewritten and recalled while 4 and 5 stay deleted.
 */
#include "cases/linklist.h"

#include "core/session.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"

namespace mrv::cases {

void fillLinkRows(const std::vector<db::Assignments>& rows) {
    db::Cursor& da = session().work()[QStringLiteral("da")];
    db::Table& t = da.table();
    const db::TableDef& def = t.def();

    auto tx = t.database().transaction();
    const qint64 count = t.reccount();
    for (qint64 r = 1; r <= count; ++r)
        t.setDeleted(r, true);
    for (size_t i = 0; i < rows.size(); ++i) {
        db::Assignments values;
        // Each column is written, blank when not given, so nothing of an earlier list survives in
        // a reused record.
        for (int f = 0; f < def.fieldCount(); ++f) {
            const db::FieldDef& field = def.field(f);
            db::Value v = db::blankValue(field);
            for (const auto& [name, given] : rows[i])
                if (name.compare(field.name, Qt::CaseInsensitive) == 0) v = given;
            values.emplace_back(field.name, v);
        }
        const qint64 r = qint64(i) + 1;
        // r is at most one past the count, so a single append is enough to create it.
        if (r > t.reccount()) t.append();
        t.write(r, values);
        t.setDeleted(r, false);
    }
    tx.commit();
    da.top();
}

void fillLinkList(const std::vector<LinkEntry>& entries) {
    std::vector<db::Assignments> rows;
    for (const LinkEntry& e : entries)
        rows.push_back({{QStringLiteral("raykan"), e.name}, {QStringLiteral("d_num14_2"), e.amount}});
    fillLinkRows(rows);
}

} // namespace mrv::cases
