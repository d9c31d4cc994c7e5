#include "cases/linklist.h"

#include "core/session.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"

namespace mrv::cases {

void fillLinkList(const std::vector<LinkEntry>& entries) {
    db::Cursor& da = session().work()[QStringLiteral("da")];
    db::Table& t = da.table();
    const db::TableDef& def = t.def();
    db::Assignments blank;
    for (int i = 0; i < def.fieldCount(); ++i)
        blank.emplace_back(def.field(i).name, db::blankValue(def.field(i)));

    auto tx = t.database().transaction();
    const qint64 rows = t.reccount();
    for (qint64 r = 1; r <= rows; ++r)
        t.setDeleted(r, true);
    for (size_t i = 0; i < entries.size(); ++i) {
        db::Assignments values = blank;
        for (auto& [field, v] : values)
            if (field == QLatin1String("raykan"))
                v = entries[i].name;
            else if (field == QLatin1String("d_num14_2"))
                v = entries[i].amount;
        const qint64 r = qint64(i) + 1;
        if (r > t.reccount()) t.append();
        t.write(r, values);
        t.setDeleted(r, false);
    }
    tx.commit();
    da.top();
}

} // namespace mrv::cases
