// mrvsetup: a fresh installation, its shipped rows, its refusals and the refresh of program files.
#include "core/help.h"
#include "core/password.h"
#include "data/address.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/chk101.h"
#include "data/srupngob.h"
#include "data/da.h"
#include "data/group.h"
#include "data/kaddress.h"
#include "data/kgroup.h"
#include "data/login.h"
#include "data/mysystem.h"
#include "data/namebu.h"
#include "data/namepas.h"
#include "data/open_pd.h"
#include "data/prtemp1.h"
#include "data/ran.h"
#include "data/screenpic.h"
#include "data/tables.h"
#include "data/tpd11tmp.h"
#include "data/tpd12tmp.h"
#include "data/tpd1tmp.h"
#include "data/tpd31tmp.h"
#include "data/tpd32tmp.h"
#include "data/tpd3tmp.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "data/typd32.h"
#include "db/database.h"
#include "db/table.h"
#include "setup/installer.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <map>

#include "support/printers.h"

using namespace mrv;
using db::Folder;
using setup::SetupError;

namespace {

// Written into the settings text without quotes, so the refusal test can swap in a value with a
// bare semicolon or backslash. It has eight characters and is not in capitals alone, which makes
// it unfit as an initial password.
const QString kAdminPassword = QStringLiteral("Adm#2567");
// Eight capital letters, the form validateSettings accepts here. The refusal test shows that
// "newusers" and "NEW" are turned down.
const QString kInitialPassword = QStringLiteral("NEWUSERS");
// In the order of setup::kAccountNames, so index 0 is the account with the full rights. The values
// cover Thai letters, an inner blank and a semicolon, and none is longer than eight characters,
// because nine are refused.
const std::array<QString, 4> kPasswords = {QStringLiteral("ครูสมใจ"), QStringLiteral("user1pw!"),
                                           QStringLiteral("User 2x9"), QStringLiteral("u3K;q!zP")};
const QString kSchool = QStringLiteral("โรงเรียนบ้านหนองบัว");

// Makes the parent folders first and replaces an existing file, which the refresh test uses to
// change a layout. It returns void because ASSERT_TRUE needs that, and a failed assertion leaves
// this helper but not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// A file that cannot be opened reads as empty bytes, so comparing the result with non-empty
// content also shows that the file exists.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a settings file that passes validation. Other tests spoil it one place at a time, so the
// key names and the unquoted school name and administrator password must stay in the form that
// their text replacements look for.
QString settingsText() {
    // The three values go into one arg call, which fills the places in a single pass, so a percent
    // sign inside a value could not be taken for another place.
    QString t = QStringLiteral("[school]\nname=%1\n[admin]\npassword=%2\n[accounts]\ninitial_password=%3\n")
                    .arg(kSchool, kAdminPassword, kInitialPassword);
    const QString fullNames[] = {QStringLiteral("นายสมชาย ใจดี"), QStringLiteral("นางสาวสมศรี มีสุข"),
                                 QStringLiteral("ผู้ใช้ 2"), QStringLiteral("ผู้ใช้ 3")};
    // One section per account. The password is quoted because an unquoted semicolon, as in the
    // fourth one, would start a comment in an INI file. The first account asks for 38 ones as
    // rights and the other three get the key-in and print rights.
    for (size_t i = 0; i < 4; ++i)
        t += QStringLiteral("[%1]\nfullname=%2\npassword=\"%3\"\nrights=%4\n")
                 .arg(setup::kAccountNames[i], fullNames[i], kPasswords[i],
                      i == 0 ? QStringLiteral("11111111111111111111111111111111111111")
                             : setup::keyInAndPrintRights());
    return t;
}

// A temporary folder with its own layouts and fonts to install from, and a place to install into.
class SetupTest : public ::testing::Test {
protected:
    // Fills the source tree that every install through this fixture copies from. The layout in a
    // subfolder shows that copying goes below the top level, and Other.ttf is there to be left
    // out. A fatal failure here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        sources_.reportsFolder = path(QStringLiteral("src/reports"));
        sources_.fontsFolder = path(QStringLiteral("src/fonts"));
        writeFile(sources_.reportsFolder + QStringLiteral("/rememo.json"), "{\"name\": \"rememo\"}");
        writeFile(sources_.reportsFolder + QStringLiteral("/sub/rejad101.json"), "{\"name\": \"rejad101\"}");
        writeFile(sources_.fontsFolder + QStringLiteral("/Laksaman.ttf"), "laksaman");
        writeFile(sources_.fontsFolder + QStringLiteral("/Laksaman-Bold.ttf"), "laksaman bold");
        writeFile(sources_.fontsFolder + QStringLiteral("/Garuda.ttf"), "garuda");
        writeFile(sources_.fontsFolder + QStringLiteral("/Other.ttf"), "not ours");
        writeFile(path(QStringLiteral("setup.ini")), settingsText().toUtf8());
    }

    // Resolves a name inside the temporary folder, so whatever a test makes through it goes away
    // with tmp_.
    QString path(const QString& rel) const { return QDir(tmp_.path()).filePath(rel); }
    // Reads setup.ini anew on each call, so a caller may change the returned settings without
    // affecting the next case.
    setup::Settings settings() const { return setup::readSettings(path(QStringLiteral("setup.ini"))); }
    // The qualified name is needed, since inside this class a plain install would mean this method
    // itself.
    void install(const QString& folder) { setup::install(folder, settings(), sources_); }

    // Under a name the program's folder rule accepts (no hyphen), as mrvsetup refuses others.
    QTemporaryDir tmp_{QDir::tempPath() + QStringLiteral("/mrvsetup_XXXXXX")};
    // Shared by install and refresh. A test that adds or changes a file in these folders
    // beforehand changes what gets copied.
    setup::Sources sources_;
};

// Opens an installation as the program does: its local tables, the data folder, one year at a time.
class Installed {
public:
    // Attaches the data folder at once but no year folder, so openYear must run before a table of
    // a year is asked for.
    explicit Installed(const QString& program) : program_(program), db_(program) {
        db_.attach(Folder::Data, dataFolder(), db::Use::Shared);
    }
    QString dataFolder() const { return QDir(program_).filePath(setup::kDataFolder); }
    // Detaches the year that was open before attaching the next, so at most one is attached. For
    // 60 and then 61, the first call skips the detach because year_ is still 0, and the second
    // detaches 60. year_ is set last and is what table() passes on.
    void openYear(int yy) {
        if (year_) db_.detach(Folder::Year, year_);
        db_.attach(Folder::Year, QDir(dataFolder()).filePath(setup::yearFolderName(yy)), db::Use::Shared, yy);
        year_ = yy;
    }
    // Passes the open year for tables whose definition belongs to the year folder and 0 for the
    // others, so callers never name the year themselves.
    std::shared_ptr<db::Table> table(const db::TableDef& def) {
        return db_.table(def, def.folder() == Folder::Year ? year_ : 0);
    }
    // Reads one value by record number, counted from 1, and by field name, which must be a field
    // of the definition. An empty row means there is no such record. The exception then fails the
    // test with a clear cause instead of indexing into nothing.
    db::Value field(const db::TableDef& def, qint64 recno, const char* name) {
        auto t = table(def);
        const std::vector<db::Value> row = t->readRow(recno);
        if (row.empty()) throw std::out_of_range("no such row");
        return row[size_t(def.fieldIndex(QString::fromLatin1(name)))];
    }
    // Trims the value, so padding around a stored text does not matter in comparisons and a blank
    // field equals QString().
    QString text(const db::TableDef& def, qint64 recno, const char* name) {
        return field(def, recno, name).toText().trimmed();
    }
    Decimal number(const db::TableDef& def, qint64 recno, const char* name) {
        return field(def, recno, name).toNumber();
    }

private:
    QString program_;
    db::Database db_;
    int year_ = 0;
};

// Every file and folder under `dir` with its size and time of change.
std::map<QString, QString> snapshot(const QString& dir) {
    std::map<QString, QString> out;
    // Hidden and system entries are included, so a leftover work or lock file would show up as a
    // difference too.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        // Keyed by the path relative to dir. The time is kept in milliseconds next to the size, so
        // a file rewritten with the same length still differs once its time of change has moved.
        out[QDir(dir).relativeFilePath(fi.filePath())] =
            QStringLiteral("%1 %2").arg(fi.size()).arg(fi.lastModified().toMSecsSinceEpoch());
    }
    return out;
}

// Gives bare names sorted without regard to case, the default of QDir. A folder that does not
// exist gives an empty list as well, so a check for emptiness needs a separate check that the
// folder is there.
QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

TEST_F(SetupTest, DataFolderHoldsTheAllYearsTablesWithTheirShippedRows) {
    const QString program = path(QStringLiteral("a/b/MRV404")); // missing parents are made
    install(program);
    Installed in(program);
    for (const db::TableDef* t : data::dataFolderTables())
        EXPECT_NO_THROW(in.table(*t)) << t->name().toStdString();

    EXPECT_EQ(in.table(data::open_pd())->reccount(), 1);
    // Compared as text with two decimals, so the expected value is exactly 4.04 and no rounding of
    // a binary fraction comes into it.
    EXPECT_EQ(in.number(data::open_pd(), 1, "version").toString(2), QStringLiteral("4.04"));

    // The assertion is fatal because the reads that follow need record 1.
    ASSERT_EQ(in.table(data::kaddress())->reccount(), 1);
    EXPECT_EQ(in.text(data::kaddress(), 1, "schoolname"), kSchool);
    const QString adminHash = in.text(data::kaddress(), 1, "adminpass");
    // The stored value is a hash, so it can be checked only through verifyPassword. The second
    // check shows that a user's password does not pass for the administrator's.
    EXPECT_TRUE(verifyPassword(adminHash, kAdminPassword));
    EXPECT_FALSE(verifyPassword(adminHash, kPasswords[0]));

    ASSERT_EQ(in.table(data::kgroup())->reccount(), 1);
    EXPECT_EQ(in.number(data::kgroup(), 1, "recno_id"), Decimal(1));
    EXPECT_EQ(in.text(data::kgroup(), 1, "bar"), QStringLiteral("001"));
    ASSERT_EQ(in.table(data::ran())->reccount(), 1);
    // This row must be live. The placeholder rows of other tables also count as one record but are
    // marked deleted.
    EXPECT_FALSE(in.table(data::ran())->isDeleted(1));
    EXPECT_EQ(in.text(data::ran(), 1, "bar1"), QStringLiteral("000001"));

    // The fixed durable types and kinds; no consumables type or kind, no goods barcode.
    auto typd3 = in.table(data::typd3());
    ASSERT_EQ(typd3->reccount(), 2);
    // Joins two fields into one comparison, here 00001 and the type's name, so a failure prints
    // both.
    EXPECT_EQ(in.text(data::typd3(), 1, "idno") + in.text(data::typd3(), 1, "typepd3"),
              QStringLiteral("00001ที่ดิน"));
    EXPECT_EQ(in.text(data::typd3(), 2, "idno") + in.text(data::typd3(), 2, "typepd3"),
              QStringLiteral("00002อาคาร/สิ่งปลูกสร้าง"));
    // Bar code, name and unit of each kind, in record order. The digits after the leading 3 begin
    // with the number of the type: 3000020000002 contains 00002, the second type checked above.
    const QStringList kinds[] = {
        {QStringLiteral("3000010000001"), QStringLiteral("ที่ดิน"), QStringLiteral("ผืน")},
        {QStringLiteral("3000020000001"), QStringLiteral("อาคาร"), QStringLiteral("หลัง")},
        {QStringLiteral("3000020000002"), QStringLiteral("สิ่งปลูกสร้าง"), QStringLiteral("หลัง")},
    };
    ASSERT_EQ(in.table(data::typd31())->reccount(), 3);
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        // Records count from 1 and the array from 0.
        const QStringList& k = kinds[r - 1];
        EXPECT_EQ(in.text(data::typd31(), r, "bar"), k[0]);
        // The bar code without its first digit must equal the two fields joined. For record 3,
        // mid(1) turns 3000020000002 into 000020000002.
        EXPECT_EQ(in.text(data::typd31(), r, "typepd3") + in.text(data::typd31(), r, "chanit"), k[0].mid(1));
        EXPECT_EQ(in.text(data::typd31(), r, "n_chanit"), k[1]);
        EXPECT_EQ(in.text(data::typd31(), r, "unit"), k[2]);
        // One mark is expected in the two fields together, so neither may hold further text.
        EXPECT_EQ(in.text(data::typd31(), r, "get") + in.text(data::typd31(), r, "get1"),
                  QStringLiteral("##"));
        EXPECT_EQ(in.number(data::typd31(), r, "pagestar60"), Decimal(1));
        EXPECT_EQ(in.number(data::typd31(), r, "numstart99"), Decimal(1));
    }
    EXPECT_EQ(in.table(data::typd1())->reccount(), 0);
    EXPECT_EQ(in.table(data::typd11())->reccount(), 0);
}

TEST_F(SetupTest, EveryYearFolderHoldsItsTablesWithTheirShippedRows) {
    const QString program = path(QStringLiteral("MRV404"));
    install(program);
    Installed in(program);
    // Opens the years one after another, and openYear releases the previous one each time.
    // SCOPED_TRACE puts the year into any failure message.
    for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy) {
        SCOPED_TRACE(yy);
        in.openYear(yy);
        for (const db::TableDef* t : data::yearFolderTables())
            ASSERT_NO_THROW(in.table(*t)) << t->name().toStdString();
        EXPECT_EQ(in.table(data::address())->reccount(), 1);
        EXPECT_EQ(in.table(data::group())->reccount(), 1);
        EXPECT_EQ(in.table(data::namepas())->reccount(), 1);
        // The placeholder row of the tables that are never physically empty.
        for (const db::TableDef* t : {&data::typd12(), &data::typd32()}) {
            // reccount includes rows marked deleted, so a table with nothing but its placeholder
            // reports 1. The row has to carry both the deletion mark and the asterisk in its own
            // field.
            ASSERT_EQ(in.table(*t)->reccount(), 1) << t->name().toStdString();
            EXPECT_TRUE(in.table(*t)->isDeleted(1));
            EXPECT_EQ(in.text(*t, 1, "del"), QStringLiteral("*"));
        }
        EXPECT_EQ(in.table(data::namebu())->reccount(), 0); // made by the first-install seeding
    }
    // The loop leaves the last year open, so one year is opened again here as the sample for the
    // field values.
    in.openYear(75);
    EXPECT_EQ(in.number(data::address(), 1, "padmin1"), Decimal(1));
    EXPECT_EQ(in.number(data::group(), 1, "recno_id"), Decimal(1));
    EXPECT_EQ(in.text(data::bokoso(), 1, "part"), QStringLiteral("งบกลาง"));
    EXPECT_FALSE(in.table(data::bokoso())->isDeleted(1));
    EXPECT_EQ(in.text(data::boko(), 1, "krongkan"), QStringLiteral("งบกลาง"));
    EXPECT_EQ(in.number(data::boko(), 1, "idno"), Decimal(1));
    EXPECT_EQ(in.number(data::boko(), 1, "order"), Decimal(1));
}

TEST_F(SetupTest, LocalTablesHoldTheMachinesShippedValues) {
    const QString program = path(QStringLiteral("MRV404"));
    install(program);
    Installed in(program);
    for (const db::TableDef* t : data::localTables())
        EXPECT_NO_THROW(in.table(*t)) << t->name().toStdString();

    ASSERT_EQ(in.table(data::mysystem())->reccount(), 1);
    // Field names with their shipped values. The position is -1 by -1, so the fields must be able
    // to hold negative numbers.
    const std::pair<const char*, int> geometry[] = {
        {"type_com", 0}, {"xleft", -1}, {"ytop", -1}, {"xwidth", 638}, {"yheight", 460}};
    for (const auto& [field, value] : geometry)
        EXPECT_EQ(in.number(data::mysystem(), 1, field), Decimal(value)) << field;
    // The last user names an existing account.
    const qint64 user = in.number(data::mysystem(), 1, "recno_user").toInt64();
    EXPECT_GE(user, 1);
    EXPECT_LE(user, in.table(data::login())->reccount());

    ASSERT_EQ(in.table(data::prtemp1())->reccount(), 1);
    EXPECT_EQ(in.text(data::prtemp1(), 1, "ln1"), QStringLiteral("ติดตั้งและเข้าทำงานครั้งแรก"));
    EXPECT_EQ(in.text(data::prtemp1(), 1, "lnschool"), QString());

    // These are lower bounds, so more rows may ship without breaking the test.
    EXPECT_GE(in.table(data::da())->reccount(), 6);
    EXPECT_GE(in.table(data::screenpic())->reccount(), 1);
    // These work tables ship with a single row marked deleted, so they have a physical record but
    // no live one.
    for (const db::TableDef* t : {&data::tpd1tmp(), &data::tpd11tmp(), &data::tpd12tmp(), &data::tpd3tmp(),
                                  &data::tpd31tmp(), &data::tpd32tmp(), &data::chk101(),
                                  &data::srupngob()}) {
        ASSERT_EQ(in.table(*t)->reccount(), 1) << t->name().toStdString();
        EXPECT_TRUE(in.table(*t)->isDeleted(1)) << t->name().toStdString();
    }
}

TEST_F(SetupTest, AccountsVerifyOnlyTheirOwnPasswordAndNoPasswordIsStoredInTheClear) {
    const QString program = path(QStringLiteral("MRV404"));
    install(program);
    {
        // The inner block closes the tables before the files of the installation are read as raw
        // bytes further down.
        Installed in(program);
        auto login = in.table(data::login());
        ASSERT_EQ(login->reccount(), 4);
        // Tries all four passwords against every account's hash, and only the matching index may
        // verify. For record 2 that is index 1, while 0, 2 and 3 must fail, so swapped or shared
        // hashes would be noticed.
        for (int r = 1; r <= 4; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(in.text(data::login(), r, "cusername"), setup::kAccountNames[size_t(r - 1)]);
            const QString hash = in.text(data::login(), r, "cpassword");
            for (size_t other = 0; other < 4; ++other)
                EXPECT_EQ(verifyPassword(hash, kPasswords[other]), other == size_t(r - 1)) << other;
            EXPECT_FALSE(verifyPassword(hash, kAdminPassword));
            EXPECT_EQ(in.text(data::login(), r, "keypass"), QString());
            EXPECT_EQ(in.text(data::login(), r, "nowuse"), QString());
            EXPECT_EQ(in.text(data::login(), r, "unuse"), QString());
        }
        EXPECT_EQ(in.text(data::login(), 2, "fullname"), QStringLiteral("นางสาวสมศรี มีสุข"));
        // Stored as the accounts form stores rights: the administrator's entries 0.
        EXPECT_EQ(in.text(data::login(), 1, "menupass"), setup::controlLevelRights());
        EXPECT_EQ(in.text(data::login(), 3, "menupass"), setup::keyInAndPrintRights());
    }

    // The program's settings hold the hash of the initial password of new accounts.
    QSettings ini(QDir(program).filePath(setup::kProgramSettingsFile), QSettings::IniFormat);
    const QString initialHash = ini.value(setup::kInitialPasswordHashKey).toString();
    EXPECT_TRUE(verifyPassword(initialHash, kInitialPassword));
    EXPECT_FALSE(verifyPassword(initialHash, kAdminPassword));

    // No file of the installation holds a password, in either encoding a text could be stored in.
    QStringList secrets = {kAdminPassword, kInitialPassword};
    for (const QString& p : kPasswords)
        secrets << p;
    int files = 0;
    // Covers hidden files and all subfolders, so the search is not limited to the tables and the
    // settings file.
    QDirIterator it(program, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QByteArray bytes = readFile(file);
        ++files;
        for (const QString& s : secrets) {
            EXPECT_FALSE(bytes.contains(s.toUtf8())) << file.toStdString() << " holds " << s.toStdString();
            // Views the string's own UTF-16 units as bytes, two for each unit, in the byte order
            // of this machine. A password of eight units gives a pattern of 16 bytes.
            const QByteArray utf16(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
            EXPECT_FALSE(bytes.contains(utf16)) << file.toStdString() << " holds " << s.toStdString();
        }
    }
    // Shows that the search really went over a whole installation. The databases alone make 1 + 1
    // + 40 = 42 files, so the settings, layouts and fonts must push the count above that.
    EXPECT_GT(files, 42); // local.db, pasado.db, forty year.db, the settings, layouts and fonts
}

TEST_F(SetupTest, ProgramFilesAndEmptySchoolFoldersAreInPlace) {
    const QString program = path(QStringLiteral("MRV404"));
    install(program);
    EXPECT_EQ(readFile(program + QStringLiteral("/reports/rememo.json")),
              QByteArray("{\"name\": \"rememo\"}"));
    EXPECT_TRUE(QFileInfo::exists(program + QStringLiteral("/reports/sub/rejad101.json")));
    // Other.ttf lies in the source folder but must be missing here: the installer picks its fonts
    // and does not copy the folder whole.
    QStringList fonts = entriesOf(program + QStringLiteral("/fonts"));
    fonts.sort();
    EXPECT_EQ(fonts, (QStringList{QStringLiteral("Garuda.ttf"), QStringLiteral("Laksaman-Bold.ttf"),
                                  QStringLiteral("Laksaman.ttf")}));
    for (const QString& f : setup::kSchoolFolders) {
        // Checked before the emptiness, because entriesOf also returns an empty list for a folder
        // that is missing.
        EXPECT_TRUE(QFileInfo(QDir(program).filePath(f)).isDir()) << f.toStdString();
        EXPECT_TRUE(entriesOf(QDir(program).filePath(f)).isEmpty()) << f.toStdString();
    }
    // No lock file ships, and the work folder beside the installation is gone.
    QDirIterator locks(program, {QStringLiteral("*.lck")}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(locks.hasNext());
    // Compares the complete listing of the parent folder, so any extra entry left beside the
    // installation fails the test, whatever its name.
    EXPECT_EQ(entriesOf(tmp_.path()),
              (QStringList{QStringLiteral("MRV404"), QStringLiteral("setup.ini"), QStringLiteral("src")}));
}

TEST_F(SetupTest, AFolderHoldingAnInstallationIsRefusedAndLeftUnchanged) {
    const QString program = path(QStringLiteral("MRV404"));
    install(program);
    // Taken while no table is open, so opening the database cannot be the cause of a change.
    const auto before = snapshot(program);
    // Caught by hand instead of with EXPECT_THROW, because the message is checked as well: it must
    // name the folder and give the reason.
    try {
        install(program);
        FAIL() << "a second installation was made";
    } catch (const SetupError& e) {
        EXPECT_TRUE(e.message().contains(program)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("already holds an installation")));
    }
    EXPECT_EQ(snapshot(program), before);

    // The data folder's tables alone make an installation too, and so do its remains.
    const QString other = path(QStringLiteral("other"));
    // The content is no database at all, so the refusal has to come from the file being there and
    // not from opening it.
    writeFile(other + QStringLiteral("/DATA/pasado.db"), "x");
    EXPECT_THROW(install(other), SetupError);
    const QString remains = path(QStringLiteral("remains"));
    // A single year table without pasado.db is enough to be refused.
    writeFile(remains + QStringLiteral("/DATA/DATA60/year.db"), "x");
    EXPECT_THROW(install(remains), SetupError);
    // The refused run added nothing beside what was already in the folder.
    EXPECT_EQ(entriesOf(remains), QStringList{QStringLiteral("DATA")});
    // Any entry with .setup- in its name would be a work folder left beside the target.
    EXPECT_EQ(entriesOf(tmp_.path()).filter(QStringLiteral(".setup-")), QStringList());
}

TEST_F(SetupTest, AFailureHalfwayLeavesNoInstallationBehind) {
    // A layout that cannot be copied fails the installation after its tables were written.
    QFile::link(path(QStringLiteral("nowhere.json")),
                sources_.reportsFolder + QStringLiteral("/broken.json"));
    // The parent folder does not exist yet, so the installer has to make it and, on failure, also
    // remove it.
    const QString program = path(QStringLiteral("new/MRV404"));
    try {
        install(program);
        FAIL() << "installed with a broken layout";
    } catch (const SetupError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("broken.json"))) << e.message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("new")))); // the parent it made is gone too
    EXPECT_EQ(entriesOf(tmp_.path()), (QStringList{QStringLiteral("setup.ini"), QStringLiteral("src")}));
}

TEST_F(SetupTest, AnExistingFolderKeepsItsOtherFiles) {
    const QString program = path(QStringLiteral("MRV404"));
    // Three files that do not make an installation: one at the top, one in a school folder and one
    // in the layouts folder. The installer must therefore merge into folders that already exist
    // instead of requiring an empty target.
    writeFile(program + QStringLiteral("/mrvwin"), "program");
    writeFile(program + QStringLiteral("/pictures/emblem.jpg"), "emblem");
    writeFile(program + QStringLiteral("/reports/old.json"), "old");
    install(program);
    EXPECT_TRUE(setup::holdsInstallation(program));
    EXPECT_EQ(readFile(program + QStringLiteral("/mrvwin")), QByteArray("program"));
    EXPECT_EQ(readFile(program + QStringLiteral("/pictures/emblem.jpg")), QByteArray("emblem"));
    EXPECT_TRUE(QFileInfo::exists(program + QStringLiteral("/reports/rememo.json")));
    EXPECT_TRUE(QFileInfo::exists(program + QStringLiteral("/DATA/DATA99/year.db")));
    EXPECT_TRUE(QFileInfo::exists(program + QStringLiteral("/") + setup::kProgramSettingsFile));
    Installed in(program);
    EXPECT_EQ(in.table(data::login())->reccount(), 4);

    // An empty folder simply becomes the installation.
    const QString empty = path(QStringLiteral("empty"));
    QDir().mkpath(empty);
    install(empty);
    EXPECT_TRUE(setup::holdsInstallation(empty));
    EXPECT_EQ(entriesOf(tmp_.path()).filter(QStringLiteral(".setup-")), QStringList());
}

TEST_F(SetupTest, RefreshCopiesTheLayoutsAndTouchesNoTable) {
    const QString program = path(QStringLiteral("MRV404"));
    install(program);
    // Collected from the disk after the installation, so the comparison covers every database file
    // under the program folder.
    QStringList tables;
    QDirIterator dbs(program, {QStringLiteral("*.db")}, QDir::Files, QDirIterator::Subdirectories);
    while (dbs.hasNext())
        tables << dbs.next();
    // One local table file, pasado.db and forty year files. The count also guards against an empty
    // list, with which the comparisons below would pass without testing anything.
    ASSERT_EQ(tables.size(), 42);
    std::map<QString, QString> before;
    // Takes the snapshot of the folder the table lies in and keeps the entry under the bare file
    // name, which is the relative path there.
    for (const QString& t : tables)
        before[t] = snapshot(QFileInfo(t).absolutePath())[QFileInfo(t).fileName()];

    // One layout changes and one is new, so the refresh has to replace as well as add.
    writeFile(sources_.reportsFolder + QStringLiteral("/rememo.json"), "{\"name\": \"rememo\", \"v\": 2}");
    writeFile(sources_.reportsFolder + QStringLiteral("/re2buy1.json"), "{}");
    setup::refresh(program, sources_);
    EXPECT_EQ(readFile(program + QStringLiteral("/reports/rememo.json")),
              QByteArray("{\"name\": \"rememo\", \"v\": 2}"));
    EXPECT_TRUE(QFileInfo::exists(program + QStringLiteral("/reports/re2buy1.json")));
    for (const QString& t : tables)
        EXPECT_EQ(snapshot(QFileInfo(t).absolutePath())[QFileInfo(t).fileName()], before[t])
            << t.toStdString();
    // No temporary copy with mrvsetup in its name may stay among the layouts after the
    // replacement.
    EXPECT_TRUE(entriesOf(program + QStringLiteral("/reports")).filter(QStringLiteral("mrvsetup")).isEmpty());

    // A folder without an installation is refused.
    QDir().mkpath(path(QStringLiteral("empty")));
    EXPECT_THROW(setup::refresh(path(QStringLiteral("empty")), sources_), SetupError);
    EXPECT_TRUE(entriesOf(path(QStringLiteral("empty"))).isEmpty());
}

TEST_F(SetupTest, TheRepositorysSettingsReadAndTheirBlankPasswordsAreMadeAtRandom) {
    // Reads the settings file that ships in the resources instead of the one written by SetUp, so
    // a change to its names or rights has to be matched here.
    setup::Settings s = setup::readSettings(setup::defaultSettingsFile(setup::defaultResourcesFolder()));
    EXPECT_EQ(s.schoolName, QStringLiteral("ชื่อโรงเรียน"));
    EXPECT_EQ(s.accounts[0].fullName, QStringLiteral("ผู้ควบคุมระบบ"));
    for (const setup::Account& a : s.accounts)
        EXPECT_TRUE(a.rights == setup::controlLevelRights() || a.rights == setup::keyInAndPrintRights());
    EXPECT_THROW(setup::validateSettings(s), SetupError); // no password yet

    // One password is set beforehand to show that only blank ones are filled. It must be absent
    // from the returned list and unchanged in the settings.
    s.accounts[2].password = QStringLiteral("mine");
    // Changes the settings it is given and also returns who got which password. That is why the
    // same object can pass validation at the end.
    const auto made = setup::fillBlankPasswords(s);
    ASSERT_EQ(made.size(), 5u); // administrator, three accounts, new accounts
    EXPECT_EQ(made[0].who, QStringLiteral("administrator"));
    EXPECT_EQ(s.accounts[2].password, QStringLiteral("mine"));
    static const QRegularExpression eightCapitals(QStringLiteral("^[A-Z]{8}$"));
    for (const auto& m : made) {
        EXPECT_TRUE(eightCapitals.match(m.password).hasMatch()) << m.password.toStdString();
        // A made password equal to the administrator's would be refused by validateSettings, so
        // the others are compared with it.
        if (m.who != QStringLiteral("administrator")) {
            EXPECT_NE(m.password, s.adminPassword);
        }
    }
    EXPECT_NO_THROW(setup::validateSettings(s));
}

TEST_F(SetupTest, SettingsTheAccountsCannotTakeAreRefused) {
    // A label for the failure message and a function that spoils valid settings in one respect.
    struct Case {
        const char* what;
        std::function<void(setup::Settings&)> spoil;
    };
    const Case cases[] = {
        {"blank school name", [](auto& s) { s.schoolName = QStringLiteral("   "); }},
        {"school name too long", [](auto& s) { s.schoolName = QString(51, QChar(0x0E01)); }},
        {"password too long", [](auto& s) { s.accounts[1].password = QStringLiteral("123456789"); }},
        {"blank password", [](auto& s) { s.accounts[3].password = QStringLiteral("  "); }},
        {"admin password with a leading blank", [](auto& s) { s.adminPassword = QStringLiteral(" admin"); }},
        {"user password equal to the admin's",
         [](auto& s) { s.accounts[2].password = kAdminPassword + u' '; }},
        {"initial password not capitals", [](auto& s) { s.initialPassword = QStringLiteral("newusers"); }},
        {"initial password too short", [](auto& s) { s.initialPassword = QStringLiteral("NEW"); }},
        {"initial password equal to the admin's",
         [](auto& s) {
             // Both values change because the usual administrator password does not fit the form
             // of an initial password. SAMESAME has eight capitals, so being equal is what remains
             // to be refused.
             s.adminPassword = QStringLiteral("SAMESAME");
             s.initialPassword = QStringLiteral("SAMESAME");
         }},
        {"rights of 37 digits", [](auto& s) { s.accounts[0].rights.chop(1); }},
        {"rights not digits", [](auto& s) { s.accounts[0].rights[5] = QLatin1Char('x'); }},
        {"full name too long", [](auto& s) { s.accounts[0].fullName = QString(51, QChar(0x0E01)); }},
    };
    // The unspoiled settings must pass first, otherwise the refusals below would prove nothing
    // about the spoiled value.
    ASSERT_NO_THROW(setup::validateSettings(settings()));
    for (const Case& c : cases) {
        // Starts from fresh settings each time, so the damage of one case does not carry over to
        // the next.
        setup::Settings s = settings();
        c.spoil(s);
        EXPECT_THROW(setup::validateSettings(s), SetupError) << c.what;
        // The installer has to refuse the same settings by itself, without relying on the caller
        // to validate them first.
        EXPECT_THROW(setup::install(path(QStringLiteral("refused")), s, sources_), SetupError) << c.what;
    }
    // Checked once after all cases: none of the refused installations made its folder.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("refused"))));

    // The file itself: an unknown key, a missing key, a list where one text belongs.
    const QString text = settingsText();
    // Each entry is a whole file derived from the valid text. Unquoted, QSettings reads a comma as
    // a list separator, a semicolon as the start of a comment and a backslash as an escape, so
    // such a value would not arrive as it was typed.
    const std::pair<const char*, QString> files[] = {
        {"unknown key", text + QStringLiteral("[USER4]\npassword=x\n")},
        {"missing key", QString(text).replace(QStringLiteral("rights="), QStringLiteral("right="))},
        {"comma", QString(text).replace(kSchool, QStringLiteral("โรงเรียน, สาขา"))},
        {"unquoted semicolon", QString(text).replace(kAdminPassword, QStringLiteral("ab;cd"))},
        {"unquoted backslash", QString(text).replace(kAdminPassword, QStringLiteral("ab\\cd"))},
        {"web page not http", text + QStringLiteral("[web]\nhome=file:///etc/passwd\n")},
        {"web page without a host", text + QStringLiteral("[web]\nlessons=https://\n")},
    };
    for (const auto& [what, content] : files) {
        // The same file is overwritten for every case, which works because writeFile truncates it.
        writeFile(path(QStringLiteral("bad.ini")), content.toUtf8());
        EXPECT_THROW(setup::readSettings(path(QStringLiteral("bad.ini"))), SetupError) << what;
    }
    EXPECT_THROW(setup::readSettings(path(QStringLiteral("none.ini"))), SetupError);
}

TEST_F(SetupTest, HelpMenuPagesGoIntoTheProgramSettings) {
    writeFile(path(QStringLiteral("web.ini")),
              (settingsText() + QStringLiteral("[web]\nhome=https://example.org/marovin\nhome_label=หน้าแรก\n"
                                               "lessons=http://example.org/lessons\n"))
                  .toUtf8());
    const QString program = path(QStringLiteral("MRV404"));
    setup::install(program, setup::readSettings(path(QStringLiteral("web.ini"))), sources_);
    // Reads the pages back through the class in core/help.h and not by key, so the installer and
    // the reader must agree on the names in the settings file.
    const WebPages w = WebPages::read(program);
    EXPECT_EQ(w.home, QStringLiteral("https://example.org/marovin"));
    EXPECT_EQ(w.homeLabel, QStringLiteral("หน้าแรก"));
    EXPECT_EQ(w.lessons, QStringLiteral("http://example.org/lessons"));
    EXPECT_TRUE(w.editionLessons.isEmpty()); // left out of the file: its entry stays disabled
}

TEST_F(SetupTest, CommandLineShowsTheMadePasswordsOnceAndRefusesASecondRun) {
    // The repository's own settings, layouts and fonts.
    const QString program = path(QStringLiteral("MRV404"));
    QString out, err;
    // The streams buffer their text, so each must be flushed before its string is examined.
    QTextStream o(&out), e(&err);
    ASSERT_EQ(setup::runSetup({program}, o, e), 0) << err.toStdString();
    o.flush();
    std::map<QString, QString> shown;
    // Matches a line with two leading blanks, a name of one or two words and eight capitals. From
    // "  new accounts  ABCDEFGH" it captures "new accounts" and "ABCDEFGH". The multiline option
    // lets the anchors work on each line of the output.
    static const QRegularExpression line(QStringLiteral("^  (\\S+(?: \\S+)?)\\s+([A-Z]{8})$"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        shown[m.captured(1)] = m.captured(2);
    }
    // The administrator, four accounts and the entry for new accounts. With fewer, the lookups
    // below would yield empty passwords.
    ASSERT_EQ(shown.size(), 6u) << out.toStdString();
    {
        // Closes the tables at the end of the block, before the snapshot and the second run.
        Installed in(program);
        EXPECT_TRUE(verifyPassword(in.text(data::kaddress(), 1, "adminpass"),
                                   shown[QStringLiteral("administrator")]));
        for (int r = 1; r <= 4; ++r)
            EXPECT_TRUE(verifyPassword(in.text(data::login(), r, "cpassword"),
                                       shown[setup::kAccountNames[size_t(r - 1)]]));
    }
    QSettings ini(QDir(program).filePath(setup::kProgramSettingsFile), QSettings::IniFormat);
    EXPECT_TRUE(verifyPassword(ini.value(setup::kInitialPasswordHashKey).toString(),
                               shown[QStringLiteral("new accounts")]));
    EXPECT_TRUE(QFileInfo::exists(program + QStringLiteral("/fonts/Laksaman.ttf")));

    const auto before = snapshot(program);
    // Empties the text so that the check below sees the message of the second run alone.
    err.clear();
    // The exit codes tested here are 0 for success, 1 for a refused folder and 2 for a call
    // without arguments.
    EXPECT_EQ(setup::runSetup({program}, o, e), 1);
    e.flush();
    EXPECT_TRUE(err.contains(program)) << err.toStdString();
    EXPECT_EQ(snapshot(program), before);

    EXPECT_EQ(setup::runSetup({QStringLiteral("--refresh"), program}, o, e), 0);
    EXPECT_EQ(setup::runSetup({QStringLiteral("--refresh"), path(QStringLiteral("none"))}, o, e), 1);
    EXPECT_EQ(setup::runSetup({}, o, e), 2);

    // A folder the program would refuse to run in is refused before anything is made.
    for (const char* name : {"MRV-404", "MRV 404", "MRVไทย"}) {
        SCOPED_TRACE(name);
        err.clear();
        const QString bad = path(QString::fromUtf8(name));
        EXPECT_EQ(setup::runSetup({bad}, o, e), 1);
        e.flush();
        EXPECT_TRUE(err.contains(QStringLiteral("would refuse"))) << err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(bad));
    }

    // Another settings file and another folder of layouts: nothing is made at random then.
    out.clear();
    const QString two = path(QStringLiteral("two"));
    // The folder given as resources must contain reports and fonts, which is how SetUp laid out
    // src. All passwords are set in setup.ini, so none has to be made or shown.
    ASSERT_EQ(setup::runSetup({QStringLiteral("--settings"), path(QStringLiteral("setup.ini")),
                               QStringLiteral("--resources"), path(QStringLiteral("src")), two},
                              o, e),
              0);
    o.flush();
    EXPECT_FALSE(out.contains(QStringLiteral("Passwords made"))) << out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(two + QStringLiteral("/reports/sub/rejad101.json")));
    Installed in(two);
    // The password from the given settings file reached the table, so the option was used and not
    // the default settings.
    EXPECT_TRUE(verifyPassword(in.text(data::kaddress(), 1, "adminpass"), kAdminPassword));
}

} // namespace
