// Printing from the running session: the working set's rows, dta and the public variables.
#include "report/printers/printers.h"
#include "report/sessionsource.h"

#include "db/database.h"

#include "report_support.h"
#include "support/scripted.h"

namespace mrv::report {
namespace {

using namespace testing;

// printLayout is handed no session or data source: what it prints must come from the session set
// up here. The test first prints a good layout, then tries two that ask for a hash, and last a
// layout that does not exist.
TEST(SessionPrint, ReadsTheWorkingSetDtaAndVariables) {
    registerSystemThaiFonts();
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("prog/reports"));
    QDir(tmp.path()).mkpath(QStringLiteral("data"));
    db::TableDef dept(QStringLiteral("dept"), db::Folder::Data, 190, {db::C(QStringLiteral("part"), 40)});
    // The table's files are created before the folder is attached and the cursor opened on it.
    db::Database::createFolder(tmp.filePath(QStringLiteral("data")), db::Folder::Data, {&dept});

    test::TestSession s;
    s->programFolder = tmp.filePath(QStringLiteral("prog"));
    s->school = QStringLiteral("โรงเรียนบ้านนา");
    // The made-up hash contains the word "secret", which the checks on the messages below look
    // for.
    s->password = QStringLiteral("$argon2id$secret-hash");
    s->dta(7) = QStringLiteral("กลุ่มบริหารงบประมาณ");
    // The database is built with the program folder, so that is set first. Attaching the data
    // folder needs the database in place, and opening the table follows both.
    s->setDatabase(std::make_unique<db::Database>(s->programFolder));
    s->database()->attach(db::Folder::Data, tmp.filePath(QStringLiteral("data")), db::Use::Shared);
    db::Cursor& c = s->work().open(dept);
    c.append({{QStringLiteral("part"), "งานพัสดุ"}});
    c.append({{QStringLiteral("part"), "งานการเงิน"}});

    // The title mixes a public variable with a dta slot, the detail reads a field of the working
    // set. The raw string needs its own delimiter because dta(7) is followed by a quote, which
    // would end a plain one.
    writeLayout(s->programFolder + QStringLiteral("/reports"), QStringLiteral("t1"), R"json({
      "title": {"height": 20, "items": [
        {"type": "field", "x": 0, "y": 0, "w": 150, "h": 8, "expr": "school + ' / ' + dta(7)"}]},
      "detail": {"height": 8, "items": [
        {"type": "field", "x": 0, "y": 0, "w": 150, "h": 8, "expr": "trim(dept.part)"}]}
    })json");
    QString pdf = tmp.filePath(QStringLiteral("out.pdf"));
    // Both appended rows are expected in the PDF from this call, in the order they were appended.
    ASSERT_TRUE(printLayout(QStringLiteral("t1"), QStringLiteral("dept"), Target::Pdf, true, pdf));
    QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("โรงเรียนบ้านนา / กลุ่มบริหารงบประมาณ"))) << text.toStdString();
    qsizetype a = text.indexOf(QStringLiteral("งานพัสดุ")), b = text.indexOf(QStringLiteral("งานการเงิน"));
    EXPECT_GE(a, 0);
    // As the first position is at least 0, this also fails when the second row is missing and its
    // position is -1.
    EXPECT_GT(b, a);

    // The administrator password's hash is not a variable a layout can print.
    writeLayout(s->programFolder + QStringLiteral("/reports"), QStringLiteral("t2"), R"json({
      "detail": {"height": 8, "items": [{"type": "field", "x": 0, "y": 0, "w": 150, "h": 8, "expr": "password"}]}
    })json");
    // A refused expression comes back as false with a message on the desktop, unlike the missing
    // layout at the end, which throws.
    EXPECT_FALSE(printLayout(QStringLiteral("t2"), QStringLiteral("dept"), Target::Pdf, false, pdf));
    // Must hold before last() is read below.
    ASSERT_FALSE(s.desktop.messages.shown.empty());
    // The value must not leak through the error text either.
    EXPECT_FALSE(s.desktop.messages.last().text.contains(QStringLiteral("secret")));

    // Nor is a password hash field, whatever alias its table is open under.
    db::TableDef keys(QStringLiteral("keys"), db::Folder::Data, 191,
                      {db::C(QStringLiteral("name"), 8), db::Secret(db::C(QStringLiteral("hash"), 40))});
    db::Database::createFolder(tmp.filePath(QStringLiteral("data")), db::Folder::Data, {&keys});
    // The table is opened as "acct", and the layout asks for acct.hash, so a refusal tied to the
    // table name "keys" would not be enough. The print itself still runs over dept.
    s->work()
        .open(keys, 0, QStringLiteral("acct"))
        .append({{QStringLiteral("name"), "ADMIN"}, {QStringLiteral("hash"), "$argon2id$secret-hash"}});
    writeLayout(s->programFolder + QStringLiteral("/reports"), QStringLiteral("t3"), R"json({
      "detail": {"height": 8, "items": [{"type": "field", "x": 0, "y": 0, "w": 150, "h": 8, "expr": "acct.hash"}]}
    })json");
    EXPECT_FALSE(printLayout(QStringLiteral("t3"), QStringLiteral("dept"), Target::Pdf, false, pdf));
    EXPECT_FALSE(s.desktop.messages.last().text.contains(QStringLiteral("secret")));

    // A layout that is not there goes to the error handler as condition 1923.
    try {
        printLayout(QStringLiteral("nothere"), QStringLiteral("dept"), Target::Pdf, false, pdf);
        // Reached only when printLayout returns normally. An exception other than DbError is not
        // caught here and fails the test as well.
        ADD_FAILURE() << "no error for a missing layout";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.condition(), db::condition::kLayoutMissing);
    }
}

} // namespace
} // namespace mrv::report
