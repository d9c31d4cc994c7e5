/*
 * Gets the count, last record number and sums from one aggregate SELECT over an inner SELECT. For
 * the k-th chosen number the loop adds an inner column, an outer sum over it and its scale, so the
 * three stay in step.
 */
#include "db/runsums.h"

#include "db/codec.h"
#include "db/database.h"
#include "db/sqlite.h"
#include "db/table.h"

#include <stdexcept>

namespace mrv::db {

RunSums runSums(Table& t, const Filter& where, const std::vector<ChosenNumber>& numbers, qint64 rows) {
    t.use();
    const TableDef& def = t.def();
    std::vector<Bound> binds;
    QString made, cols;
    std::vector<int> decimals;
    for (const ChosenNumber& n : numbers) {
        const int a = def.fieldIndex(n.then), b = def.fieldIndex(n.otherwise);
        // The sums add stored integers, so both fields need one scale: 1.50 is 150 with two
        // decimals but 1500 with three.
        if (a < 0 || b < 0 || def.field(a).type != FieldType::Number ||
            def.field(b).type != FieldType::Number || def.field(a).decimals != def.field(b).decimals)
            throw std::logic_error("no number fields " + n.then.toStdString() + ", " +
                                   n.otherwise.toStdString() + " of one scale in " +
                                   def.name().toStdString());
        const int k = int(decimals.size());
        made += QStringLiteral(", CASE WHEN %1 THEN %2 ELSE %3 END AS n%4")
                    .arg(n.when.toSql(def, binds), sql::ident(n.then), sql::ident(n.otherwise))
                    .arg(k);
        cols += QStringLiteral(", coalesce(sum(n%1), 0)").arg(k);
        decimals.push_back(def.field(a).decimals);
    }
    // The chosen numbers' marks come first: their CASEs stand before the WHERE.
    QString run = QStringLiteral("SELECT recno%1 FROM %2 WHERE _del=0 AND %3")
                      .arg(made, t.sqlName(), where.toSql(def, binds));
    // Without the order the limit could keep arbitrary rows; a limit of 0 gives a count and last
    // record of 0.
    if (rows >= 0) run += QStringLiteral(" ORDER BY recno LIMIT ?");
    Database& db = t.database();
    sql::Stmt st(
        db.handle(),
        db.prepare(QStringLiteral("SELECT count(*), coalesce(max(recno), 0)%1 FROM (%2)").arg(cols, run)));
    int i = 1;
    for (const Bound& b : binds)
        bindBound(st, i++, b);
    // After the loop i stands at the limit's mark, the last one in the text.
    if (rows >= 0) st.bind(i, std::int64_t(rows));
    st.step();
    RunSums out;
    out.rows = st.int64(0);
    out.lastRecno = st.int64(1);
    // Sum k sits in column k + 2, behind the count and the last record number.
    for (size_t k = 0; k < decimals.size(); ++k)
        out.sums.push_back(Decimal::fromScaled(st.int64(int(k) + 2), decimals[k]));
    return out;
}

} // namespace mrv::db
