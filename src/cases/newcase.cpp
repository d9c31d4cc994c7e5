/*
 * Builds and stores a new case row. createCase is the path through it: it checks the choice, locks
 * the settings row, master1 and group, compares the stored counter with the id the panel showed,
 * gathers the year, department and person values, and lets newCaseFields turn them into
 * assignments. appendCaseRow then writes the row, its id and the counter inside one transaction.
 * expectedId reads the same counter without a lock, which is why createCase reads it again under
 * its own.
 */
#include "cases/newcase.h"

#include "core/numtext.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "data/master1.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/scopedlock.h"

namespace mrv::cases {

namespace {

// Follows a 60-character name in both n_buy1 and qua, so it starts at character 61 of the first
// and 109 of the second.
const QString kHeadOfficer = QStringLiteral("หัวหน้าเจ้าหน้าที่");

// `text` in exactly `width` characters, so that the next part starts where its slice does.
QString part(const QString& text, int width) {
    // The cut bounds a long text and the padding fills a short one: a 12-character name at width
    // 60 gets 48 characters of padding.
    return db::padToChars(db::cutToChars(text, width), width);
}

// A purchase has a single text whatever `c` holds; for the other kinds New means made to order.
QString characterText(Kind kind, Character c) {
    if (kind == Kind::Purchase) return kCharacterNew;
    return c == Character::Repair ? kCharacterRepair : kCharacterMakeNew;
}

// Positions come from `def`, so `row` must have been read from the table that `def` describes.
QString textOf(const std::vector<db::Value>& row, const db::TableDef& def, const char* field) {
    return row[size_t(def.fieldIndex(QString::fromLatin1(field)))].toText();
}

db::Value valueOf(const db::Cursor& c, const char* field) {
    return c.value(QString::fromLatin1(field));
}

} // namespace

std::optional<Notice> checkChoice(const NewCaseChoice& c) {
    if (!c.kind) return kBadChoice;
    // Outside purchase and hire the character and the method are not looked at, so stale panel
    // options cannot block the choice.
    if (!isProcurement(*c.kind)) return std::nullopt;
    if (!c.character || !c.method) return kBadChoice;
    if (*c.kind == Kind::Purchase && *c.character == Character::Repair) return kBadChoice;
    return std::nullopt;
}

// Works only on its arguments and checks nothing: an unset kind becomes Requisition, an unset
// method Specific and an unset character New. An incomplete choice therefore still yields a full
// row, and checkChoice has to run first, as createCase does.
db::Assignments newCaseFields(const NewCaseChoice& c, const QDate& d, const YearValues& year,
                              const DepartmentRow& department, const PersonRow& person) {
    const Kind kind = c.kind.value_or(Kind::Requisition);
    const QString blank;
    db::Assignments a;
    // Appends without looking for an earlier entry, so a field should be set once per path through
    // this function.
    auto set = [&a](const char* field, const db::Value& v) { a.emplace_back(QString::fromLatin1(field), v); };

    set("edit_log", true);
    set("typebj", kindText(kind));
    // For other kinds typenewold, bab and n_bab are left out of the assignments altogether.
    if (isProcurement(kind)) {
        const Method method = c.method.value_or(Method::Specific);
        set("typenewold", characterText(kind, c.character.value_or(Character::New)));
        set("bab", methodText(method));
        set("n_bab", method == Method::Other ? c.methodName : blank);
    }
    set("dyma", int(kind));
    if (kind == Kind::Other) set("n_dyma", c.kindName);

    // The receipt.
    set("daybj", d);
    set("daybj_t", datetoct(d));
    set("bookno", QStringLiteral("-"));
    set("lagti", QStringLiteral("-"));
    set("kidpasee", 2);
    set("pasee", year.pasee);
    set("price2y", 3);
    // Posting and allocation.
    set("ngob", 1);
    set("chayngob", kNoProject);
    set("dayown", d);
    // Request memo.
    for (const char* f : {"d_note", "dayb1", "dayb2", "dayb3", "day4", "day5"})
        set(f, d);
    set("nob1", year.admin2);
    set("namepart", department.part);
    set("idplace", department.idno);
    set("place", department.yopart);
    set("idn_berg", person.idno);
    set("nameberg", person.name);
    set("pointer", person.point);
    // Approval report.
    for (const char* f : {"d_anu", "d_anu1", "d_anu2", "d_anu3"})
        set(f, d);
    // Order.
    for (const char* f : {"daysb1", "daysb2", "daysb3", "daysb4"})
        set(f, d);
    set("placesb", QStringLiteral("ห้องพัสดุโรงเรียน"));
    set("c_pragan", QStringLiteral("1 ปี"));
    set("n_prub", 1);
    set("n_buy1", part(year.nhpasdo, 60) + kHeadOfficer);
    // Picks the rate that is stored twice, as text in c_prub and as a number in rub3: 0.20 for a
    // purchase and 0.10 for any other kind, a requisition included. The two lines have to change
    // together.
    const bool purchase = kind == Kind::Purchase;
    set("c_prub", purchase ? QStringLiteral("0.20") : QStringLiteral("0.10"));
    // Inspection.
    for (const char* f :
         {"dayrub1", "dayrub2", "daymob", "daykrob", "daypasadu1", "daypasadu2", "daypasadu3"})
        set(f, d);
    set("typekamkan", 1);
    set("rub3", purchase ? Decimal("0.2") : Decimal("0.1"));
    // Disbursement memo.
    for (const char* f : {"d_sab1", "daylong", "d_song", "daykrob1", "d_sab2"})
        set(f, d);
    set("sab1", part(year.admin2, 70) + year.admin4);
    set("casebj", 1);
    set("yearngob", QStringLiteral("25") + year.yy);
    // Fills dayrubj1 to dayrubj10; the names are built at run time, so this bypasses `set`, which
    // takes a literal.
    for (int n = 1; n <= 10; ++n)
        a.emplace_back(QStringLiteral("dayrubj%1").arg(n), d);
    set("ngod1", QStringLiteral(" 1"));
    set("ngod2", QStringLiteral(" 1"));
    set("baijang1", part(year.admin2, 70) + year.admin2);
    // Payment approval.
    for (const char* f : {"d_jay1", "d_jay2", "d_jay3", "d_jay4"})
        set(f, d);
    set("jay1", year.admin2);
    set("jay2", part(year.admin3, 60) + year.admin4);
    // Requisition slip.
    for (const char* f : {"day1", "d_mob", "day2", "day3"})
        set(f, d);
    set("admin3", year.admin3);
    set("admin4", year.admin4);
    // Quotation.
    set("d_qua1", d);
    set("d_qua2", d);
    set("qua", part(QStringLiteral("ไทย"), 20) + part(QStringLiteral("ไทย"), 20) + QStringLiteral("   30") +
                   QStringLiteral("  7") + part(year.nhpasdo, 60) + kHeadOfficer);
    // Monthly summary: a start date outside the fiscal year counts from its first day.
    set("d_skr", d >= year.dayall1 && d <= year.dayall2 ? d : year.dayall1);
    // Reserves.
    for (int n = 1; n <= 4; ++n)
        a.emplace_back(QStringLiteral("n1_re%1").arg(n), 1);
    return a;
}

// Nothing is reserved here: two machines may both be shown 42 while the counter is 41, and
// createCase then turns the later one away.
qint64 expectedId() {
    db::Cursor& address = session().work()[QStringLiteral("address")];
    if (address.eof()) address.top();
    return address.curValue(QStringLiteral("nomaster")).toNumber().toInt64() + 1;
}

// The outcome is decided in a fixed order: bad choice, refused lock, id taken, created. The first
// three return before anything is written.
CreateResult createCase(const NewCaseChoice& c, qint64 shownId, const QDate& start) {
    if (std::optional<Notice> bad = checkChoice(c)) return {CreateOutcome::BadChoice, 0, bad};

    Session& s = session();
    WorkingSet& work = s.work();
    db::Cursor& address = work[QStringLiteral("address")];
    db::Cursor& master1 = work[QStringLiteral("master1")];
    db::Cursor& group = work[QStringLiteral("group")];
    // Puts the cursor on a row before recno() is taken, because that number names the row to lock,
    // read and write.
    if (address.eof()) address.top();
    db::Table& settings = address.table();
    db::Table& cases = master1.table();
    db::Table& groups = group.table();
    const qint64 settingsRow = address.recno();
    db::Database& db = cases.database();

    // Settings row, then the whole master1, then the whole group (nothing in group is written).
    const db::LockSet locks(cases.database(), {{&settings, settingsRow}, {&cases, 0}, {&groups, 0}});
    if (!locks) return {CreateOutcome::LockRefused, 0, notices::kLockRefused};

    // Read from the table only once the locks are held, so the counter compared below is still the
    // stored one when appendCaseRow replaces it.
    const std::vector<db::Value> year = settings.readRow(settingsRow);
    const db::TableDef& def = settings.def();
    const qint64 counter = year[size_t(def.fieldIndex(QStringLiteral("nomaster")))].toNumber().toInt64();
    // With 41 shown while the counter stood at 40, a case made elsewhere moves the counter to 41;
    // now 41 differs from 42 and the creation stops.
    if (shownId != counter + 1) return {CreateOutcome::IdTaken, 0, kIdTaken};

    YearValues values;
    // Two digits such as 67, which newCaseFields writes into yearngob as 2567.
    values.yy = s.y_sele;
    values.pasee = year[size_t(def.fieldIndex(QStringLiteral("pasee")))].toNumber();
    values.admin2 = textOf(year, def, "admin2");
    values.admin3 = textOf(year, def, "admin3");
    values.admin4 = textOf(year, def, "admin4");
    values.nhpasdo = textOf(year, def, "nhpasdo");
    values.dayall1 = year[size_t(def.fieldIndex(QStringLiteral("dayall1")))].toDate();
    values.dayall2 = year[size_t(def.fieldIndex(QStringLiteral("dayall2")))].toDate();
    // Keeps idno 0 and empty texts when kgroup is not open; the person below does the same for
    // namebu.
    DepartmentRow department;
    // The rows the tables stand on: the first row as the year was opened, unless a picker moved them.
    if (work.isOpen(QStringLiteral("kgroup"))) {
        db::Cursor& k = work[QStringLiteral("kgroup")];
        if (k.eof()) k.top();
        department = {valueOf(k, "idno").toNumber().toInt64(), valueOf(k, "yopart").toText(),
                      valueOf(k, "part").toText()};
    }
    PersonRow person;
    if (work.isOpen(QStringLiteral("namebu"))) {
        db::Cursor& p = work[QStringLiteral("namebu")];
        if (p.eof()) p.top();
        person = {valueOf(p, "idno").toNumber().toInt64(), valueOf(p, "name").toText(),
                  valueOf(p, "point").toText()};
    }

    // Declared after `locks` and so destroyed before it: the transaction is over by the time the
    // locks go.
    auto tx = db.transaction();
    const qint64 n =
        appendCaseRow(cases, settings, settingsRow, newCaseFields(c, start, values, department, person));
    tx.commit();

    master1.go(n);
    // The counter was written through the table and not through this cursor, so the cursor is
    // brought up to date.
    address.refresh();
    return {CreateOutcome::Created, n, newIdNotice(n, shownId)};
}

// The row is appended first because its record number, which becomes the id, is not known earlier.
// Without the caller's transaction a failure between the three steps could leave a row with no id
// or a counter that lags behind.
qint64 appendCaseRow(db::Table& master1, db::Table& address, qint64 settingsRow,
                     const db::Assignments& fields) {
    const qint64 n = master1.append(fields);
    master1.write(n, {{QStringLiteral("idno"), n}, {QStringLiteral("bar1"), zeroPad(n)}});
    // Sets the counter to the record number instead of adding one, which repairs a mismatch: with
    // the counter at 40 and 45 rows stored, the new row is 46 and so is the counter, while the
    // panel had promised 41.
    address.write(settingsRow, {{QStringLiteral("nomaster"), n}});
    return n;
}

std::optional<Notice> newIdNotice(qint64 id, qint64 promised) {
    if (id == promised) return std::nullopt;
    return Notice{QStringLiteral("รายการใหม่ได้รหัส ") + zeroPad(id) + QStringLiteral(" แทนรหัส ") +
                      zeroPad(promised) +
                      QStringLiteral(" ที่แสดงไว้ เพราะตัวนับรหัสของปีงบประมาณไม่ตรงกับจำนวนรายการในแฟ้ม "
                                     "รายการเดิมทุกรายการยังคงรหัสเดิม"),
                  QStringLiteral("รหัสรายการใหม่"), Icon::Exclamation};
}

} // namespace mrv::cases
