/*
 * Brings one year of an old backup into the current tables by copying fields that share a name,
 * then rebuilding the few whose form differs by version. upgradeYear drives it: unchanged tables
 * go first, then the settings row, then the other converted tables, because the cases and the 4.00
 * officer draw on the converted settings. The version decides which tables fall in which group and
 * which old layout a table is read in. carryRows does the copying, and a RowConversion may
 * override its assignments before a row is written.
 */
#include "maintenance/upgrade.h"

#include "core/printsettings.h"
#include "data/address.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/group.h"
#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/master3.h"
#include "data/namebu.h"
#include "data/namepas.h"
#include "data/sub.h"
#include "data/typd12.h"
#include "data/typd32.h"
#include "db/codec.h"
#include "db/database.h"
#include "db/table.h"

namespace mrv::maintenance {

namespace {

using Tables = std::vector<const db::TableDef*>;

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// Cuts before padding, so long and short texts both fill their slot and whatever is joined behind
// them starts at a fixed position.
QString fixed(const QString& s, int width) {
    return db::padToChars(db::cutToChars(s, width), width);
}

// The 50 settings of the year row an old backup carries over; the print settings are not among them.
const QStringList& carriedSettings() {
    static const QStringList f = [] {
        QStringList l;
        for (const char* n :
             {"yearngob", "y_select", "dayall1",  "dayall2",   "d_start",   "sangkad1",   "sangkad2",
              "sangkad3", "coderr",   "idpasee",  "sadmin1",   "admin1",    "admin2",     "padmin1",
              "admin2_1", "admin2_2", "sadmin3",  "admin3",    "admin4",    "sadmin5",    "admin5",
              "admin6",   "snhpasdo", "nhpasdo",  "snhmoney",  "nhmoney",   "npasdo",     "pasee",
              "y_bokoso", "nomaster", "runchkin", "runchkout", "runnonote", "runnoorbuy", "runnoanu",
              "runnosab", "runnojay", "p_out1",   "p_out2",    "p_out3"})
            l << QString::fromLatin1(n);
        for (int n = 1; n <= 10; ++n)
            l << QStringLiteral("namengob%1").arg(n);
        return l;
    }();
    return f;
}

// A field the layout lacks gives a null value instead of an error, so the same conversion code can
// read the layouts of several versions.
db::Value valueOf(const db::FileReader::Row& row, const db::TableDef& layout, const char* field) {
    const int i = layout.fieldIndex(QString::fromLatin1(field));
    return i < 0 ? db::Value() : row.values[size_t(i)];
}

// A missing field and one that holds no text both read as an empty string, which later becomes a
// blank slot of full width.
QString textOf(const db::FileReader::Row& row, const db::TableDef& layout, const char* field) {
    const db::Value v = valueOf(row, layout, field);
    return v.isText() ? v.toText() : QString();
}

// The settings step: the data row gets the backup's settings, the print settings their defaults.
// Returns the row as converted, for the steps that follow it.
db::Assignments convertSettings(const db::FileReader& backup, db::Table& address, DataVersion v) {
    const db::TableDef& layout = yearTableIn(data::address(), v);
    const std::vector<db::FileReader::Row> rows = backup.rows(layout);
    db::Assignments a;
    if (!rows.empty())
        for (const QString& f : carriedSettings()) {
            // A setting the old layout does not have is left out of the assignments, so no null is
            // written for it.
            const int i = layout.fieldIndex(f);
            if (i >= 0) a.emplace_back(f, rows.front().values[size_t(i)]);
        }
    if (v != DataVersion::V403)
        for (const char* f : {"sadmin1", "sadmin3", "sadmin5", "snhmoney", "snhpasdo"})
            a.emplace_back(QString::fromLatin1(f), blanks(30));
    // Both forms are 40 characters long: a leading "2" with 39 "1"s for a field with a mode digit,
    // otherwise 40 "1"s.
    for (const QString& f : data::addressPrintSettings())
        a.emplace_back(f, hasModeDigit(f) ? QStringLiteral("2") + QString(39, QLatin1Char('1'))
                                          : QString(40, QLatin1Char('1')));
    // The settings are record 1. This table is not emptied as carryRows would do, so that record
    // is overwritten if it exists and added only when the table has no row.
    if (address.reccount() < 1)
        address.append(a);
    else
        address.write(1, a);
    return a;
}

db::Value settingOf(const db::Assignments& a, const QString& field) {
    for (const auto& [name, value] : a)
        if (name == field) return value;
    return {};
}

// Puts a value in place of the one carried over by name, if any.
void put(db::Assignments& a, const QString& field, const db::Value& v) {
    // The carried names are spelled as in the old layout, hence the comparison without case.
    // Replacing the value in place keeps a field from appearing twice in the assignments.
    for (auto& [name, value] : a)
        if (name.compare(field, Qt::CaseInsensitive) == 0) {
            value = v;
            return;
        }
    a.emplace_back(field, v);
}

// The returned function holds the layout by reference, so the layout must outlive it; the version
// and the summary date are copied. Rows of 4.03 pass through with their carried values only.
RowConversion caseConversion(const db::TableDef& layout, DataVersion v, const QDate& summary) {
    return [&layout, v, summary](const db::FileReader::Row& row, db::Assignments& into) {
        if (v == DataVersion::V403) return;
        const auto pair = [&](const NumberPair& p) {
            return numberPairText(textOf(row, layout, p.number), textOf(row, layout, p.year), p.width);
        };
        // cr19 is a text of fixed slices: 100 blanks, the number pairs in the order of
        // documentNumberPairs, then 4 blanks. A blank pair still takes its full width, so changing
        // the order or a width moves every slice behind it.
        QString cr19 = blanks(100);
        for (const NumberPair& p : documentNumberPairs())
            cr19 += pair(p);
        cr19 += blanks(4);
        const auto person = [&](const char* f) { return fixed(textOf(row, layout, f), 60); };
        put(into, QStringLiteral("cr19"), cr19);
        put(into, QStringLiteral("cr16"), blanks(230) + pair(approvalNumberPair()));
        // Names stand at fixed offsets: in cr1 pratan at 0, ppratan at 80 and kamkan1 at 140, and
        // the closing 54 blanks bring the text to 254 characters. cr2 has the same length, with
        // its 20 blank characters at 120 instead of 60.
        put(into, QStringLiteral("cr1"),
            person("pratan") + blanks(20) + person("ppratan") + person("kamkan1") + blanks(54));
        put(into, QStringLiteral("cr2"),
            person("pkamkan1") + person("kamkan2") + blanks(20) + person("pkamkan2") + blanks(54));
        if (v == DataVersion::V400) put(into, QStringLiteral("nonote"), pair(requestNumberPair()));
        put(into, QStringLiteral("d_skr"), summary);
    };
}

} // namespace

QString numberPairText(const QString& number, const QString& year, int width) {
    // Only the number decides whether the text is blank. With "  15  ", "2560" and width 12 the
    // result is "15/2560" and five blanks; a blank year would still leave "15/".
    if (db::padToChars(number, 6).left(6).trimmed().isEmpty()) return blanks(width);
    return fixed(number.trimmed() + QLatin1Char('/') + year.trimmed(), width);
}

QDate summaryDate(const QDate& start, const QDate& first, const QDate& last) {
    // Both ends of the year count as inside it. If one of the three dates is invalid the result is
    // the first day, which may itself be invalid.
    return start.isValid() && first.isValid() && last.isValid() && start >= first && start <= last ? start
                                                                                                   : first;
}

std::vector<const db::TableDef*> convertedTables(DataVersion v) {
    switch (v) {
    case DataVersion::V400:
        return {&data::address(), &data::namepas(), &data::namebu(),
                &data::group(),   &data::master1(), &data::sub()};
    case DataVersion::V401:
    case DataVersion::V402:
        return {&data::address(), &data::namepas(), &data::namebu(), &data::group(), &data::master1()};
    case DataVersion::V403:
        return {&data::address(), &data::master1()};
    case DataVersion::V404:
        break;
    }
    return {};
}

std::vector<const db::TableDef*> unchangedTables(DataVersion v) {
    Tables t{&data::lichkout(), &data::lisub(),   &data::master2(), &data::sub(),
             &data::typd12(),   &data::typd32(),  &data::bokoso(),  &data::boko(),
             &data::master3(),  &data::namepas(), &data::namebu(),  &data::group()};
    const Tables converted = convertedTables(v);
    // Keeps a table from being handled twice, as converted and as unchanged. Definitions are
    // compared by address. For 4.00 four entries drop out, among them sub; for 4.03 none does,
    // since address and master1 are not in the list above.
    std::erase_if(t, [&](const db::TableDef* d) {
        return std::find(converted.begin(), converted.end(), d) != converted.end();
    });
    return t;
}

std::vector<const db::TableDef*> backupYearLayouts(DataVersion v) {
    Tables out;
    for (const db::TableDef* t : unchangedTables(v))
        out.push_back(t);
    for (const db::TableDef* t : convertedTables(v))
        // 4.00 kept its one supplies officer in the settings: no table of them is read.
        if (!(v == DataVersion::V400 && t == &data::namepas())) out.push_back(&yearTableIn(*t, v));
    return out;
}

void carryRows(const db::FileReader& from, const db::TableDef& layout, db::Table& to,
               const RowConversion& convert) {
    const db::TableDef& def = to.def();
    // The fields are matched once, before the rows are read. A field only the old layout has is
    // dropped, and one only the new layout has gets a value here only if convert supplies it.
    std::vector<std::pair<int, QString>> shared; // layout index, field name
    for (int i = 0; i < layout.fieldCount(); ++i)
        if (def.fieldIndex(layout.field(i).name) >= 0) shared.emplace_back(i, layout.field(i).name);
    to.zap();
    db::Assignments a;
    from.forEachRow(layout, [&](const db::FileReader::Row& row) {
        a.clear();
        for (const auto& [i, name] : shared)
            a.emplace_back(name, row.values[size_t(i)]);
        if (convert) convert(row, a);
        // Deleted rows are appended too and marked afterwards. Were row 3 left out, old row 4
        // would become record 3 and links by record number would point to the wrong row.
        const qint64 recno = to.append(a);
        if (row.deleted) to.setDeleted(recno, true);
    });
}

void upgradeYear(db::Database& db, int yy, const db::FileReader& backupYear, DataVersion v) {
    for (const db::TableDef* t : unchangedTables(v))
        carryRows(backupYear, *t, *db.table(*t, yy));

    // The settings first: the 4.00 officer and the cases' summary date come from the row as converted.
    const db::Assignments settings = convertSettings(backupYear, *db.table(data::address(), yy), v);
    // A setting that is missing or is not a date becomes an invalid QDate, which summaryDate
    // answers with the year's first day.
    const auto date = [&](const char* f) {
        const db::Value v = settingOf(settings, QString::fromLatin1(f));
        return v.isDate() ? v.toDate() : QDate();
    };
    const QDate summary = summaryDate(date("d_start"), date("dayall1"), date("dayall2"));
    for (const db::TableDef* t : convertedTables(v)) {
        // The settings are already written; carrying the table here would empty it and lose the
        // converted row.
        if (t == &data::address()) continue;
        auto table = db.table(*t, yy);
        if (t == &data::namepas() && v == DataVersion::V400) {
            // The one officer of 4.00 becomes the first officer row; the other rows stay.
            const db::Value officer = settingOf(settings, QStringLiteral("npasdo"));
            // Without a text officer or an existing first row nothing is written. sname is blanked
            // so that the row's earlier value does not stay beside the new name.
            if (officer.isText() && table->reccount() > 0)
                table->write(1, {{QStringLiteral("name"), officer}, {QStringLiteral("sname"), blanks(30)}});
            continue;
        }
        // Apart from the cases, these tables need no conversion beyond matching fields by name.
        const db::TableDef& layout = yearTableIn(*t, v);
        carryRows(backupYear, layout, *table,
                  t == &data::master1() ? caseConversion(layout, v, summary) : RowConversion{});
    }
}

} // namespace mrv::maintenance
