/*
 * Keeps one user's save from overwriting what another user has stored since the row was read. For
 * each table there is a list of fields; the values the cursor first read are compared with the row
 * as now stored, and a difference in any listed field refuses the write. The chk functions only
 * answer the question, while commitChecked runs the whole sequence of lock, comparison, commit or
 * revert, unlock and message. Changes in fields outside the list do not stop a write.
 */
#include "core/writechecks.h"

#include "core/session.h"
#include "data/master1.h"
#include "db/database.h"

#include <stdexcept>

namespace mrv {

namespace {

// Skipping empty parts means that a doubled or trailing blank in a list does not produce an empty
// field name.
QStringList words(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Per-year columns: every year 60..99 of the first prefix, then of the next.
QStringList yearly(const char* prefixes) {
    // "pagestar numstart" gives pagestar60 to pagestar99, then numstart60 to numstart99: 40 names
    // for each prefix.
    QStringList out;
    for (const QString& p : words(prefixes))
        for (int yy = 60; yy <= 99; ++yy)
            out << p + QString::number(yy);
    return out;
}

// Taken from the table definition, so a column added there is compared without a change here.
QStringList allFields(const db::TableDef& def) {
    QStringList out;
    for (const auto& f : def.fields())
        out << f.name;
    return out;
}

// Lines and registers speak of the file; the master rows of the data get the longer wording.
const QStringList& shortWordingTables() {
    // Names must be spelled as in rowChecks, because the lookup in writeRefusalText is
    // case-sensitive.
    static const QStringList t = words("master2 master3 lichkout lisub typd32");
    return t;
}

} // namespace

const std::vector<RowCheck>& rowChecks() {
    // Built once, at the first call, and never changed after that, so the references rowCheckOf
    // hands out stay valid.
    static const std::vector<RowCheck> checks = [] {
        const QStringList requisitionLine =
            words("del idno code idcode tb typepd chanit order chkname unitout unit nameunit note");
        QStringList namengob;
        for (int n = 1; n <= 10; ++n)
            namengob << QStringLiteral("namengob%1").arg(n);
        std::vector<RowCheck> c = {
            {QStringLiteral("chkmas1"), QStringLiteral("master1"), allFields(data::master1())},
            {QStringLiteral("chkmas2"), QStringLiteral("master2"),
             words("del idno codeown order raykan unit unitout nameunit pric2y pric2y7 ktsum ktsumvat ktsum7 "
                   "perunit perunit7 tsum tsumvat tsum7 note y_sub")},
            {QStringLiteral("chkmas3"), QStringLiteral("master3"), requisitionLine},
            {QStringLiteral("chkliout"), QStringLiteral("lichkout"), requisitionLine},
            {QStringLiteral("chklisub"), QStringLiteral("lisub"),
             words("del link order day1 day1_t raykan s_sub sut_sub notesub")},
            // idn_berg, the person the unit is lent to, is not compared.
            {QStringLiteral("chktypd32"), QStringLiteral("typd32"),
             words("del typepd3 chanit n_page n_line code idcode idcodejay noberg order day1 day1_t idno "
                   "raykan "
                   "tabain perunit dyma agasan idplace place baijay kae nokae yearkae notekru s_idno s_bar "
                   "s_idplace s_place s_kae s_notekru")},
            {QStringLiteral("chktypd1"), QStringLiteral("typd1"), words("get idno typepd1")},
            {QStringLiteral("chktypd11"), QStringLiteral("typd11"),
             words("get get1 bar typepd1 chanit n_chanit size unit place code") +
                 yearly("n_high n_low konglear pklang")},
            {QStringLiteral("chktypd3"), QStringLiteral("typd3"), words("get idno typepd3")},
            {QStringLiteral("chktypd31"), QStringLiteral("typd31"),
             words("get get1 bar typepd3 chanit n_chanit unit") + yearly("pagestar numstart pklang")},
            {QStringLiteral("chkkgroup"), QStringLiteral("kgroup"), words("recno_id idno bar part yopart")},
            {QStringLiteral("chkgroup"), QStringLiteral("group"),
             words("recno_id sadmin admin padmin shadmin hadmin phadmin")},
            {QStringLiteral("chklogin1"), QStringLiteral("login"),
             words("del cusername fullname cpassword keypass unuse desc nowuse start_logi login_from "
                   "menupass")},
            // Neither the server's date stamp nor the administrator password's hash.
            {QStringLiteral("chkkaddre1"), QStringLiteral("kaddress"),
             words("place add tambol amper jungwat post idschool telschool bakrestore imagepp1 schoolname")},
            // The print-settings strings and p_out1..p_out3 are not compared.
            {QStringLiteral("chkaddre1"), QStringLiteral("address"),
             words(
                 "yearngob y_select dayall1 dayall2 d_start sangkad1 sangkad2 sangkad3 coderr sadmin1 admin1 "
                 "admin2 sadmin3 admin3 admin4 sadmin5 admin5 admin6 npasdo snhmoney nhmoney snhpasdo "
                 "nhpasdo "
                 "pasee nomaster runchkin runchkout runnonote runnoorbuy runnoanu runnosab runnojay "
                 "y_bokoso") +
                 namengob + words("idpasee padmin1 admin2_1 admin2_2")},
            {QStringLiteral("chknamebu"), QStringLiteral("namebu"),
             words("del get idno bar sname name point yopoint wpoint yowpoint")},
            {QStringLiteral("chknamepas"), QStringLiteral("namepas"),
             words("del get idno bar sname name point")},
        };
        return c;
    }();
    return checks;
}

const RowCheck& rowCheckOf(const QString& table) {
    // Letter case is ignored here, and callers go on with the spelling in c.table. A table without
    // a list is a programming error and throws, so it cannot pass as unchanged.
    for (const RowCheck& c : rowChecks())
        if (c.table.compare(table, Qt::CaseInsensitive) == 0) return c;
    throw std::logic_error("no write check for " + table.toStdString());
}

bool rowUnchanged(const db::Cursor& c, const QStringList& fields) {
    // At the end of the table there is no row to compare, which counts as unchanged.
    if (c.eof()) return true;
    // One read of the stored row for the whole list (typd11 compares 170 fields).
    const std::vector<db::Value> stored = c.table().readRow(c.recno());
    // An empty result means there is no stored row to compare with, and that counts as changed.
    if (stored.empty()) return false;
    for (const QString& f : fields) {
        // A misspelled name in a list throws instead of being skipped, as skipping would quietly
        // leave that field uncompared.
        int i = c.def().fieldIndex(f);
        if (i < 0)
            throw std::logic_error("no field " + f.toStdString() + " in " + c.def().name().toStdString());
        // Compares the value as first read, not as edited. If the form read 5 and the user typed
        // 7, a stored 5 lets the write through, while a stored 6 means somebody else changed it.
        if (!(c.oldValue(i) == stored[size_t(i)])) return false;
    }
    return true;
}

// The table's cursor must be open in the working set; the lookup throws otherwise.
bool checkRow(const QString& table) {
    const RowCheck& c = rowCheckOf(table);
    return rowUnchanged(session().work()[c.table], c.fields);
}

// This and the chk functions below return true when the row is still as it was read. They take no
// lock, so the answer is sure to hold only while the caller has the row locked.
bool chkmas1() {
    return checkRow(QStringLiteral("master1"));
}
bool chkmas2() {
    return checkRow(QStringLiteral("master2"));
}
bool chkmas3() {
    return checkRow(QStringLiteral("master3"));
}
bool chkliout() {
    return checkRow(QStringLiteral("lichkout"));
}
bool chklisub() {
    return checkRow(QStringLiteral("lisub"));
}
bool chktypd32() {
    return checkRow(QStringLiteral("typd32"));
}
bool chktypd1() {
    return checkRow(QStringLiteral("typd1"));
}
bool chktypd11() {
    return checkRow(QStringLiteral("typd11"));
}
bool chktypd3() {
    return checkRow(QStringLiteral("typd3"));
}
bool chktypd31() {
    return checkRow(QStringLiteral("typd31"));
}
bool chkkgroup() {
    return checkRow(QStringLiteral("kgroup"));
}
bool chkgroup() {
    return checkRow(QStringLiteral("group"));
}
bool chklogin1() {
    return checkRow(QStringLiteral("login"));
}
bool chkkaddre1() {
    return checkRow(QStringLiteral("kaddress"));
}
bool chkaddre1() {
    return checkRow(QStringLiteral("address"));
}
bool chknamebu() {
    return checkRow(QStringLiteral("namebu"));
}
bool chknamepas() {
    return checkRow(QStringLiteral("namepas"));
}

QString writeRefusalText(const QString& table) {
    const RowCheck& c = rowCheckOf(table);
    // Tests c.table and not the argument, so the caller's letter case does not affect the wording.
    if (shortWordingTables().contains(c.table))
        return QStringLiteral("ไม่สามารถเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น");
    return QStringLiteral("ไม่สามารถจัดการเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น");
}

void refuseWrite(const QString& table) {
    session().refuse(writeRefusalText(table), QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้"));
}

// Returns true when the edits were stored or there were none, and false when they were dropped
// because the row had changed.
bool commitChecked(const QString& table) {
    const RowCheck& check = rowCheckOf(table);
    db::Cursor& c = session().work()[check.table];
    // Without edits there is nothing to overwrite, so neither lock nor comparison is needed, and
    // no message appears even if another user changed the row.
    if (!c.modified()) {
        c.revert();
        return true;
    }
    // The lock comes before the comparison; otherwise another user could store the row between the
    // comparison and the commit. The wait has no time limit.
    c.lock(db::Wait::Forever);
    const bool unchanged = rowUnchanged(c, check.fields);
    if (unchanged) {
        c.commit();
    } else {
        // The other user's row is what the form shows next.
        c.revert();
        // revert drops this user's edits and refresh then fetches the stored row, so the next
        // comparison starts from the current values.
        c.refresh();
    }
    c.unlock();
    // The message waits until the lock is released, so a box left open on the screen does not
    // block other users from the row.
    if (!unchanged) refuseWrite(check.table);
    return unchanged;
}

} // namespace mrv
