#pragma once
// The year's settings: fiscal-year dates, parent agencies, default signers, VAT rate, the case id
// counter, the allocation source names and the stored print settings of every document form.
// No index. Shipped: exactly one row, never appended or deleted; the year initialisation fills it.
#include "db/schema.h"

#include <vector>

namespace mrv::data {

// The print-settings strings p_<document>, one per document form, in record order. Each holds a
// digit string (mode, options, element flags) and defaults to "2" followed by 39 "1"
// (p_f3_6b: 40 "1").
inline const QStringList& addressPrintSettings() {
    static const QStringList names = {
        QStringLiteral("p_nob1"),   QStringLiteral("p_nob2"),  QStringLiteral("p_nob3"),
        QStringLiteral("p_noj1"),   QStringLiteral("p_noj2"),  QStringLiteral("p_anu1"),
        QStringLiteral("p_anu2"),   QStringLiteral("p_anu3"),  QStringLiteral("p_anujay"),
        QStringLiteral("p_sab"),    QStringLiteral("p_buy1"),  QStringLiteral("p_buy2"),
        QStringLiteral("p_jan1"),   QStringLiteral("p_jan2"),  QStringLiteral("p_rub1"),
        QStringLiteral("p_rub2"),   QStringLiteral("p_rub3"),  QStringLiteral("p_rubj1"),
        QStringLiteral("p_rubj2"),  QStringLiteral("p_song"),  QStringLiteral("p_prakad"),
        QStringLiteral("p_bj1"),    QStringLiteral("p_bj2"),   QStringLiteral("p_bj3"),
        QStringLiteral("p_bj4"),    QStringLiteral("p_klang"), QStringLiteral("p_chop"),
        QStringLiteral("p_bogo"),   QStringLiteral("p_tang"),  QStringLiteral("p_out"),
        QStringLiteral("p_out_b"),  QStringLiteral("p_f3_1"),  QStringLiteral("p_f3_2"),
        QStringLiteral("p_f3_3"),   QStringLiteral("p_f3_4"),  QStringLiteral("p_f3_5"),
        QStringLiteral("p_f3_6"),   QStringLiteral("p_f3_6b"), QStringLiteral("p_f3_7"),
        QStringLiteral("p_f3_8"),   QStringLiteral("p_f3_9"),  QStringLiteral("p_f3_10"),
        QStringLiteral("p_bijang"),
    };
    return names;
}

// The officers the year names, their names and positions (the director and the acting lines, the
// deputy, the allocation officer, the heads of supplies and finance, the supplies officer): a print
// keeps each whole wherever a text holds it.
inline const QStringList& addressOfficerNames() {
    static const QStringList names = {
        QStringLiteral("admin1"),   QStringLiteral("admin2"), QStringLiteral("admin2_1"),
        QStringLiteral("admin2_2"), QStringLiteral("admin3"), QStringLiteral("admin4"),
        QStringLiteral("admin5"),   QStringLiteral("admin6"), QStringLiteral("nhpasdo"),
        QStringLiteral("nhmoney"),  QStringLiteral("npasdo"),
    };
    return names;
}

inline const db::TableDef& address() {
    using namespace db;
    static const TableDef t = [] {
        std::vector<FieldDef> f = {
            N(QStringLiteral("yearngob"), 4),
            C(QStringLiteral("y_select"), 2), // the year the row was last initialised for
            D(QStringLiteral("dayall1")),
            D(QStringLiteral("dayall2")),
            D(QStringLiteral("d_start")),
            C(QStringLiteral("sangkad1"), 70),
            C(QStringLiteral("sangkad2"), 70),
            C(QStringLiteral("sangkad3"), 70),
            C(QStringLiteral("coderr"), 8),
            C(QStringLiteral("idpasee"), 13),
            Whole(C(QStringLiteral("sadmin1"), 30)),
            Whole(C(QStringLiteral("admin1"), 60)),
            C(QStringLiteral("admin2"), 70),
            N(QStringLiteral("padmin1"), 1),
            C(QStringLiteral("admin2_1"), 70),
            C(QStringLiteral("admin2_2"), 70),
            Whole(C(QStringLiteral("sadmin3"), 30)),
            Whole(C(QStringLiteral("admin3"), 60)),
            C(QStringLiteral("admin4"), 70),
            Whole(C(QStringLiteral("sadmin5"), 30)),
            Whole(C(QStringLiteral("admin5"), 60)),
            C(QStringLiteral("admin6"), 60),
            Whole(C(QStringLiteral("snhpasdo"), 30)),
            Whole(C(QStringLiteral("nhpasdo"), 60)),
            Whole(C(QStringLiteral("snhmoney"), 30)),
            Whole(C(QStringLiteral("nhmoney"), 60)),
            Whole(C(QStringLiteral("npasdo"), 60)), // a person's name, as the other signers' names
            N(QStringLiteral("pasee"), 5, 2),
            N(QStringLiteral("y_bokoso"), 4),
            N(QStringLiteral("nomaster"), 6), // last case id issued; case ids have six digits
            C(QStringLiteral("runchkin"), 10),
            C(QStringLiteral("runchkout"), 10),
            C(QStringLiteral("runnonote"), 10),
            C(QStringLiteral("runnoorbuy"), 10),
            C(QStringLiteral("runnoanu"), 10),
            C(QStringLiteral("runnosab"), 10),
            C(QStringLiteral("runnojay"), 10),
        };
        for (int n = 1; n <= 10; ++n)
            f.push_back(C(QStringLiteral("namengob%1").arg(n), 25));
        f.push_back(C(QStringLiteral("p_out1"), 200));
        f.push_back(C(QStringLiteral("p_out2"), 20));
        f.push_back(C(QStringLiteral("p_out3"), 20));
        for (const QString& name : addressPrintSettings())
            f.push_back(C(name, 40));
        return TableDef(QStringLiteral("address"), Folder::Year, /*lockRank*/ 200, std::move(f));
    }();
    return t;
}

} // namespace mrv::data
