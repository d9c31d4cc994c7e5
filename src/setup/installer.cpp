/*
 * Makes a new program folder, or refreshes the reports and fonts of an existing one, as the
 * command line asks. runSetup reads the arguments and the settings file, has blank passwords
 * filled and calls install. install checks everything it can first, then builds the whole
 * installation in a work folder beside the target and moves it into place by renames, so the
 * target is not touched while the tables are being made. Helpers report trouble by throwing
 * SetupError, which runSetup turns into a message and exit code 1.
 */
#include "setup/installer.h"

#include "core/help.h"
#include "core/password.h"
#include "core/programfolder.h"
#include "data/address.h"
#include "data/back_pd.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/chk101.h"
#include "data/da.h"
#include "data/excel_skr1.h"
#include "data/group.h"
#include "data/kaddress.h"
#include "data/kgroup.h"
#include "data/login.h"
#include "data/mysystem.h"
#include "data/namepas.h"
#include "data/open_pd.h"
#include "data/prtemp1.h"
#include "data/ran.h"
#include "data/screenpic.h"
#include "data/srupngob.h"
#include "data/tables.h"
#include "data/tpd11tmp.h"
#include "data/tpd12tmp.h"
#include "data/tpd1tmp.h"
#include "data/tpd31tmp.h"
#include "data/tpd32tmp.h"
#include "data/tpd3tmp.h"
#include "data/typd12.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "data/typd32.h"
#include "db/codec.h"
#include "db/database.h"
#include "db/table.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTextStream>

#include <sodium.h>

#include <filesystem>
#include <system_error>

#ifndef MRV_SOURCE_DIR
// Without a definition from the build, the default resources folder is the current directory.
#define MRV_SOURCE_DIR "."
#endif

namespace mrv::setup {

namespace {

// The help menu's pages, kept in the program's settings file under [web].
std::vector<std::pair<QString, QString>> webKeys(const Settings& s) {
    // One list serves three uses: the keys readSettings knows, the addresses it checks and the
    // values writeProgramSettings stores. A new key added here must also be read into its field in
    // readSettings, or it is accepted and then stored blank.
    return {{QStringLiteral("web/home"), s.webHome},
            {QStringLiteral("web/home_label"), s.webHomeLabel},
            {QStringLiteral("web/lessons"), s.webLessons},
            {QStringLiteral("web/edition_lessons"), s.webEditionLessons}};
}

using db::Assignments;
using db::Folder;
using db::Value;

const QString kFirstInstallMarker = QStringLiteral("ติดตั้งและเข้าทำงานครั้งแรก");
const QString kSystemFontsFolder = QStringLiteral("/usr/share/fonts/truetype/tlwg");
const QStringList kFontFamilies = {QStringLiteral("Laksaman"), QStringLiteral("Garuda")};

// Rights positions the accounts form forces: gated by the administrator password instead, and
// the entries everyone has.
constexpr int kAdminPositions[] = {2, 9, 10, 16, 18, 19, 20};
// Positions in a rights string count from 1, so position p is character p - 1. The pattern in
// validateSettings and the range 34 to 38 in normalisedRights spell this length out again and must
// change with it.
constexpr int kRightsLength = 38;

// Random passwords use capital letters only, without I and O, which read as 1 and 0.
const char kPasswordLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";

std::filesystem::path fsPath(const QString& p) {
#ifdef _WIN32
    // The wide form keeps Thai letters in a path, which a conversion to the system's 8-bit code
    // page could lose.
    return std::filesystem::path(p.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(p).toStdString());
#endif
}

QString join(const QString& dir, const QString& name) {
    return QDir(dir).filePath(name);
}

// Widths come from the table definitions, so the checks in validateSettings follow a changed
// column without an edit there.
int fieldWidth(const db::TableDef& t, const char* field) {
    return t.field(QString::fromLatin1(field)).width;
}

bool isEmptyDir(const QString& dir) {
    // Hidden and system entries count too. A folder holding nothing but a dot file is therefore
    // not empty, and install goes the way that keeps other files instead of trying to remove the
    // folder.
    return QDir(dir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

void renameOrThrow(const QString& from, const QString& to) {
    std::error_code ec;
    // Unlike QFile::rename, this replaces a file already at the destination; copyReplacing relies
    // on that.
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (ec)
        throw SetupError(QStringLiteral("cannot move %1 to %2: %3")
                             .arg(from, to, QString::fromLocal8Bit(ec.message().c_str())));
}

// Reports failure by its result instead of throwing, because placeBeside calls it while it is
// already handling an error.
bool tryRename(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    return !ec;
}

void mkdirOrThrow(const QString& dir) {
    if (!QDir().mkpath(dir)) throw SetupError(QStringLiteral("cannot create the folder %1").arg(dir));
}

// Copies one file over `to`, which is replaced at once or not at all.
void copyReplacing(const QString& from, const QString& to) {
    QFileInfo src(from);
    // isFile follows links, so a broken link would fail the next test as well; testing it here
    // first gives it a message that names the cause.
    if (src.isSymLink() && !src.exists())
        throw SetupError(QStringLiteral("%1 is a link to a missing file").arg(from));
    if (!src.isFile()) throw SetupError(QStringLiteral("%1 is not a regular file").arg(from));
    // The copy is written next to its destination, so the final rename stays within one folder. A
    // part file left by an interrupted run is removed first, since QFile::copy does not overwrite.
    const QString part = to + QStringLiteral(".mrvsetup-new");
    QFile::remove(part);
    if (!QFile::copy(from, part)) {
        QFile::remove(part);
        throw SetupError(QStringLiteral("cannot copy %1 to %2").arg(from, to));
    }
    try {
        renameOrThrow(part, to);
    } catch (...) {
        QFile::remove(part);
        throw;
    }
}

// Every file under `from` (hidden ones aside) to the same place under `to`.
void copyTree(const QString& from, const QString& to) {
    mkdirOrThrow(to);
    const QDir src(from);
    // QDir::System makes broken links and special files show up in the listing on Unix.
    // copyReplacing then throws on them, where they would otherwise be missing from the copy
    // without a word. Files that exist only under the destination are left there, and empty source
    // folders are not made.
    QDirIterator it(from, QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // For the source /a/reports, the file /a/reports/x/y.txt gives x/y.txt, which is then put
        // under the destination with its folder made first.
        const QString rel = src.relativeFilePath(file);
        const QString dst = join(to, rel);
        mkdirOrThrow(QFileInfo(dst).absolutePath());
        copyReplacing(file, dst);
    }
}

QStringList fontFiles(const QString& folder, const QString& family) {
    QStringList out;
    // Files that cannot be read are left out, so checkSources treats a family with no readable
    // file as not installed.
    const QStringList names =
        QDir(folder).entryList({family + QStringLiteral("*.ttf")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& n : names)
        out << join(folder, n);
    return out;
}

// Called before anything is written, so a missing layouts folder or font package ends the run
// while there is nothing to undo.
void checkSources(const Sources& sources) {
    if (!QFileInfo(sources.reportsFolder).isDir())
        throw SetupError(
            QStringLiteral("the report layouts folder %1 does not exist").arg(sources.reportsFolder));
    for (const QString& family : kFontFamilies)
        if (fontFiles(sources.fontsFolder, family).isEmpty())
            throw SetupError(QStringLiteral("no %1*.ttf in %2: install the packages fonts-tlwg-laksaman-ttf "
                                            "and fonts-tlwg-garuda-ttf")
                                 .arg(family, sources.fontsFolder));
}

void copyProgramFiles(const Sources& sources, const QString& programFolder) {
    // Reports are taken whole with their subfolders; of the fonts, only files whose names begin
    // with a listed family go along, all into one flat folder.
    copyTree(sources.reportsFolder, join(programFolder, QStringLiteral("reports")));
    const QString fonts = join(programFolder, QStringLiteral("fonts"));
    mkdirOrThrow(fonts);
    for (const QString& family : kFontFamilies)
        for (const QString& file : fontFiles(sources.fontsFolder, family))
            copyReplacing(file, join(fonts, QFileInfo(file).fileName()));
}

void ensureSodium() {
    // sodium_init gives 0 the first time and 1 when it was already done, so just a negative result
    // is a failure and calling this again does no harm.
    if (sodium_init() < 0) throw SetupError(QStringLiteral("libsodium cannot be initialised"));
}

QString randomPassword() {
    ensureSodium();
    QString p;
    // sizeof counts the closing null of the letters, so 1 is taken off: 24 letters, drawn evenly
    // as index 0 to 23. validateSettings wants exactly 8 capitals for the initial password, so a
    // kPasswordWidth other than 8 would make a generated one fail there.
    for (int i = 0; i < kPasswordWidth; ++i)
        p += QLatin1Char(kPasswordLetters[randombytes_uniform(sizeof kPasswordLetters - 1)]);
    return p;
}

// --- the shipped rows

struct Hashes {
    QString admin;
    // In the order of kAccountNames and Settings::accounts; writeDataFolder joins the three by
    // index.
    std::array<QString, 4> accounts;
    QString initial;
};

void appendDeleted(db::Table& t, const Assignments& values) {
    // append gives back the new record number, which is then marked deleted. The row stays in the
    // table, so the table has a record but no live one.
    t.setDeleted(t.append(values), true);
}

// Fills the tables shared by all years. The folder is attached for exclusive use and all rows go
// in as one transaction, so this step writes either the full set or, when an append throws, no
// committed row.
void writeDataFolder(db::Database& db, const QString& folder, const Settings& s, const Hashes& h) {
    db.attach(Folder::Data, folder, db::Use::Exclusive);
    auto tx = db.transaction();
    // Built from text, so the value is exactly 4.04, which a binary floating-point number cannot
    // hold. Both version rows take it from here and so agree.
    const Decimal version("4.04");
    db.table(data::open_pd())->append({{QStringLiteral("version"), version}});
    db.table(data::back_pd())->append({{QStringLiteral("version"), version}});
    db.table(data::kaddress())
        ->append({{QStringLiteral("schoolname"), s.schoolName.trimmed()},
                  {QStringLiteral("place"), 1},
                  {QStringLiteral("adminpass"), h.admin}});
    // The first department: the documents' default one, named as the departments form names a new one.
    db.table(data::kgroup())
        ->append({{QStringLiteral("recno_id"), 1},
                  {QStringLiteral("idno"), 1},
                  {QStringLiteral("bar"), "001"},
                  {QStringLiteral("part"), "รายการใหม่"},
                  {QStringLiteral("yopart"), "รายการใหม่"}});
    auto login = db.table(data::login());
    // The order matters: in the new, empty table the first account becomes record 1, the record
    // that recno_user names in writeLocalTables.
    for (size_t i = 0; i < kAccountNames.size(); ++i)
        login->append({{QStringLiteral("cusername"), kAccountNames[i]},
                       {QStringLiteral("fullname"), s.accounts[i].fullName.trimmed()},
                       {QStringLiteral("cpassword"), h.accounts[i]},
                       {QStringLiteral("menupass"), normalisedRights(s.accounts[i].rights)}});
    // One live shop, as the shops form fills a new one; the delete never removes the last.
    db.table(data::ran())
        ->append({{QStringLiteral("idno"), 1},
                  {QStringLiteral("bar1"), "000001"},
                  {QStringLiteral("get"), "#"},
                  {QStringLiteral("ran"), "ชื่อบริษัท/ห้าง/ร้านใหม่"},
                  {QStringLiteral("nsale"), "ชื่อเจ้าของหรือผู้ขายใหม่"},
                  {QStringLiteral("dayjdtb"), QDate::currentDate()},
                  {QStringLiteral("add1"), "ที่อยู่ลงใบเสร็จ"}});
    // The fixed durable types and kinds: land and buildings.
    auto typd3 = db.table(data::typd3());
    typd3->append({{QStringLiteral("get"), "#"},
                   {QStringLiteral("idno"), "00001"},
                   {QStringLiteral("typepd3"), "ที่ดิน"}});
    typd3->append({{QStringLiteral("get"), "#"},
                   {QStringLiteral("idno"), "00002"},
                   {QStringLiteral("typepd3"), "อาคาร/สิ่งปลูกสร้าง"}});
    struct Kind {
        const char *type, *kind, *name, *unit;
    };
    // Kind numbers start again at 1 within each type, so a kind is told apart by type and number
    // together. The type values must be those of the two typd3 rows above.
    const Kind kinds[] = {{"00001", "0000001", "ที่ดิน", "ผืน"},
                          {"00002", "0000001", "อาคาร", "หลัง"},
                          {"00002", "0000002", "สิ่งปลูกสร้าง", "หลัง"}};
    auto typd31 = db.table(data::typd31());
    for (const Kind& k : kinds) {
        // bar is "3", the five digits of the type and the seven of the kind: type 00002 with kind
        // 0000001 gives 3000020000001, 13 digits.
        Assignments row = {{QStringLiteral("get"), "#"},
                           {QStringLiteral("get1"), "#"},
                           {QStringLiteral("bar"),
                            QStringLiteral("3") + QString::fromLatin1(k.type) + QString::fromLatin1(k.kind)},
                           {QStringLiteral("typepd3"), k.type},
                           {QStringLiteral("chanit"), k.kind},
                           {QStringLiteral("n_chanit"), k.name},
                           {QStringLiteral("unit"), k.unit}};
        // The table has a pair of columns for each year, and both start at 1. A yy of 68 fills
        // pagestar68 and numstart68, so a wider range of years needs the matching columns in the
        // table definition.
        for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy) {
            row.emplace_back(QStringLiteral("pagestar%1").arg(yy), 1);
            row.emplace_back(QStringLiteral("numstart%1").arg(yy), 1);
        }
        typd31->append(row);
    }
    // Committed before the detach, so the transaction does not outlive the folder it wrote to.
    tx.commit();
    db.detach(Folder::Data);
}

// Fills one year's tables. The year is detached at the end, so build has one year folder attached
// at a time while it goes through the range.
void writeYearFolder(db::Database& db, const QString& folder, int yy) {
    db.attach(Folder::Year, folder, db::Use::Exclusive, yy);
    auto tx = db.transaction();
    // The year initialisation fills the rest at the first start; it leaves these alone.
    db.table(data::address(), yy)
        ->append({{QStringLiteral("pasee"), Decimal("7.00")}, {QStringLiteral("padmin1"), 1}});
    // The first department's row of the year, which the first-install seeding lines up first.
    db.table(data::group(), yy)->append({{QStringLiteral("recno_id"), 1}});
    // The officer list is never empty; the first officer as the officers form adds one.
    db.table(data::namepas(), yy)
        ->append({{QStringLiteral("idno"), 1},
                  {QStringLiteral("bar"), "000001"},
                  {QStringLiteral("name"), "ชื่อ-สกุล รายการใหม่"},
                  {QStringLiteral("point"), "เจ้าหน้าที่"}});
    // At least one live budget department with its project at all times.
    db.table(data::bokoso(), yy)
        ->append(
            {{QStringLiteral("get"), "#"}, {QStringLiteral("idno"), 1}, {QStringLiteral("part"), "งบกลาง"}});
    db.table(data::boko(), yy)
        ->append({{QStringLiteral("get"), "#"},
                  {QStringLiteral("idno"), 1},
                  {QStringLiteral("order"), 1},
                  {QStringLiteral("part"), "งบกลาง"},
                  {QStringLiteral("krongkan"), "งบกลาง"}});
    // Never physically empty: a deleted placeholder stands in an empty year.
    appendDeleted(*db.table(data::typd12(), yy), {{QStringLiteral("del"), "*"}});
    // The del mark and the deleted mark are set together, the same pair the shops form uses for a
    // deleted row.
    appendDeleted(*db.table(data::typd32(), yy), {{QStringLiteral("del"), "*"}});
    tx.commit();
    db.detach(Folder::Year, yy);
}

// Needs no attach, unlike the two functions above: these tables are in the folder the Database
// itself was opened on.
void writeLocalTables(db::Database& db) {
    auto tx = db.transaction();
    // Mode 0 opens the working-mode form at the first start; the geometry is replaced by one for
    // the screen; the last user names the first account.
    db.table(data::mysystem())
        ->append({{QStringLiteral("type_com"), 0},
                  {QStringLiteral("recno_user"), 1},
                  {QStringLiteral("xleft"), -1},
                  {QStringLiteral("ytop"), -1},
                  {QStringLiteral("xwidth"), 638},
                  {QStringLiteral("yheight"), 460}});
    db.table(data::prtemp1())->append({{QStringLiteral("ln1"), kFirstInstallMarker}});
    // No picture ships: one row, switched off.
    db.table(data::screenpic())->append({{QStringLiteral("usepic"), false}});
    // The longest link list has six entries; a list recalls the rows it fills.
    auto da = db.table(data::da());
    // The rows are blank and deleted; what counts is that six records exist to be recalled.
    for (int i = 0; i < 6; ++i)
        appendDeleted(*da, {});
    for (const db::TableDef* t : data::localWorkCopies())
        appendDeleted(*db.table(*t), {});
    appendDeleted(*db.table(data::chk101()), {{QStringLiteral("del"), "*"}});
    appendDeleted(*db.table(data::excel_skr1()), {});
    appendDeleted(*db.table(data::srupngob()), {});
    tx.commit();
}

void removeLockFiles(const QString& dir) {
    // Looks through all subfolders, since the year folders lie two levels down. Must run after the
    // database is closed, when the locks are no longer in use.
    QDirIterator it(dir, {QStringLiteral("*.lck")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::remove(it.next());
}

void writeProgramSettings(const QString& programFolder, const Hashes& h, const Settings& s) {
    const QString file = join(programFolder, kProgramSettingsFile);
    QSettings ini(file, QSettings::IniFormat);
    // Of the passwords, this file gets just the hash of the initial one; the administrator's and
    // the accounts' hashes are in the tables.
    ini.setValue(kInitialPasswordHashKey, h.initial);
    for (const auto& [key, value] : webKeys(s))
        ini.setValue(key, value);
    // setValue may keep values in memory. Writing them out here makes a full disk or a refused
    // write visible in status(), where the destructor would write without telling anyone.
    ini.sync();
    if (ini.status() != QSettings::NoError) throw SetupError(QStringLiteral("cannot write %1").arg(file));
}

// Makes a complete installation under dir, which install passes as its work folder. Folders come
// first, since the table files are created in them, then the rows, then reports, fonts and
// settings. Nothing is cleaned up here on failure: the caller's Staging removes the folder as a
// whole.
void build(const QString& dir, const Settings& s, const Sources& sources) {
    Hashes h;
    h.admin = hashPassword(s.adminPassword);
    for (size_t i = 0; i < s.accounts.size(); ++i)
        h.accounts[i] = hashPassword(s.accounts[i].password);
    h.initial = hashPassword(s.initialPassword);

    const QString dataDir = join(dir, kDataFolder);
    mkdirOrThrow(dataDir);
    for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy)
        mkdirOrThrow(join(dataDir, yearFolderName(yy)));
    for (const QString& f : kSchoolFolders)
        mkdirOrThrow(join(dir, f));

    // Three kinds of table files: the local one in the program folder itself, the shared one in
    // the data folder, and one for each year in its own folder inside the data folder.
    db::Database::createFolder(dir, Folder::Local, data::localTables());
    db::Database::createFolder(dataDir, Folder::Data, data::dataFolderTables());
    for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy)
        db::Database::createFolder(join(dataDir, yearFolderName(yy)), Folder::Year, data::yearFolderTables());
    {
        // The block closes the database before the lock files are deleted and before install
        // renames the folder, which Windows refuses while a file in it is open.
        db::Database db(dir);
        writeDataFolder(db, dataDir, s, h);
        for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy)
            writeYearFolder(db, join(dataDir, yearFolderName(yy)), yy);
        writeLocalTables(db);
    }
    removeLockFiles(dir);
    copyProgramFiles(sources, dir);
    writeProgramSettings(dir, h, s);
}

// What a folder must not hold for an installation to be made beside its other files.
void checkNoRemains(const QString& target) {
    const QString data = join(target, kDataFolder);
    QFileInfo di(data);
    // An empty data folder is let through, because placeBeside can remove it; a file of that name,
    // or a folder with anything in it, is not.
    if (di.exists() && (!di.isDir() || !isEmptyDir(data)))
        throw SetupError(QStringLiteral("%1 already holds %2 without its tables, the remains of an "
                                        "installation; move it away first. Nothing was changed.")
                             .arg(target, data));
    if (QFileInfo::exists(join(target, kProgramSettingsFile)))
        throw SetupError(QStringLiteral("%1 already holds %2, the remains of an installation; move it "
                                        "away first. Nothing was changed.")
                             .arg(target, kProgramSettingsFile));
    // A folder that is already there is no obstacle, since placeBeside merges into it or leaves
    // it. A file of the same name is, and finding it now spares a stop halfway through the
    // placing.
    for (const QString& f : kProgramFileFolders + kSchoolFolders) {
        QFileInfo fi(join(target, f));
        if (fi.exists() && !fi.isDir())
            throw SetupError(QStringLiteral("%1 is a file where the installation needs a folder. Nothing was "
                                            "changed.")
                                 .arg(fi.filePath()));
    }
}

// Moves a built installation into a folder that already holds other files: the program files first,
// the tables last, taken back again if a step fails.
void placeBeside(const QString& staging, const QString& target) {
    for (const QString& f : kProgramFileFolders + kSchoolFolders) {
        const QString to = join(target, f);
        // Three cases: a folder the target lacks is moved in whole; an existing reports or fonts
        // folder gets the new files copied over its own; any other existing folder keeps its
        // contents, and the new one goes away with the work folder.
        if (!QFileInfo::exists(to))
            renameOrThrow(join(staging, f), to);
        else if (kProgramFileFolders.contains(f))
            copyTree(join(staging, f), to);
        // the school's own pictures and manuals stay as they are
    }
    QStringList moved;
    try {
        const QString data = join(target, kDataFolder);
        // rmdir removes a folder only when it is empty, as checkNoRemains required. It has to go,
        // because a folder cannot be renamed onto an existing one on every platform.
        if (QFileInfo::exists(data)) QDir().rmdir(data);
        // These three make the folder an installation, so they come after all copying. If the move
        // of the data folder fails, moved holds just the settings file, which goes back to the
        // work folder; the target then passes checkNoRemains again on a second try.
        for (const QString& name : {kProgramSettingsFile, kDataFolder, db::databaseFileName(Folder::Local)}) {
            renameOrThrow(join(staging, name), join(target, name));
            moved << name;
        }
    } catch (...) {
        // A failure to move back is passed over, so the rethrow below carries the error that
        // started it.
        for (const QString& name : moved)
            tryRename(join(target, name), join(staging, name));
        throw;
    }
}

// A uniquely named sibling folder, removed unless kept.
class Staging {
public:
    Staging(const QString& parent, const QString& name) {
        // mkdir fails on a name that exists, so success means this run made the folder and may
        // delete it later. The name "mrv" and the number 42 give ".mrv.setup-000042"; after 100
        // failed tries the run gives up, which also covers a parent that cannot be written to.
        for (int attempt = 0; attempt < 100 && path_.isEmpty(); ++attempt) {
            const QString candidate =
                join(parent, QStringLiteral(".%1.setup-%2")
                                 .arg(name)
                                 .arg(randombytes_uniform(1000000), 6, 10, QLatin1Char('0')));
            if (QDir(parent).mkdir(QFileInfo(candidate).fileName())) path_ = candidate;
        }
        if (path_.isEmpty())
            throw SetupError(QStringLiteral("cannot create a work folder in %1").arg(parent));
    }
    ~Staging() {
        // After a rename into place the path is gone and nothing is removed. After placeBeside, or
        // when a step threw, what is left in the work folder is deleted.
        if (!path_.isEmpty() && QFileInfo::exists(path_)) QDir(path_).removeRecursively();
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    const QString& path() const { return path_; }

private:
    QString path_;
};

// Creates the missing ancestors of a folder; removes them again unless kept.
class Parents {
public:
    explicit Parents(const QString& dir) {
        QString d = dir;
        // Climbs from dir to the nearest folder that exists, putting each missing one in front, so
        // the outermost is made first. With /srv present, /srv/a/b gives /srv/a and then /srv/a/b.
        while (!QFileInfo::exists(d)) {
            missing_.prepend(d);
            const QString up = QFileInfo(d).absolutePath();
            // The root is its own parent, so a missing drive would keep the loop going for ever
            // without this.
            if (up == d) break;
            d = up;
        }
        for (const QString& m : missing_)
            if (!QDir().mkdir(m)) {
                // A constructor that throws never gets its destructor run, so the folders made so
                // far are removed here.
                undo();
                throw SetupError(QStringLiteral("cannot create the folder %1").arg(m));
            }
    }
    ~Parents() {
        if (!kept_) undo();
    }
    Parents(const Parents&) = delete;
    Parents& operator=(const Parents&) = delete;
    void keep() { kept_ = true; }

private:
    void undo() {
        // Innermost first, since rmdir takes only empty folders. For the same reason a folder into
        // which something else was put meanwhile stays, and so do those above it.
        for (auto it = missing_.crbegin(); it != missing_.crend(); ++it)
            QDir().rmdir(*it);
    }
    QStringList missing_;
    bool kept_ = false;
};

QString installationFile(const QString& folder) {
    // Either file is enough, so half an installation also counts and install will not write over
    // it. The result is the path within the folder, for the message, and is empty when neither is
    // there.
    for (const QString& rel : {db::databaseFileName(Folder::Local),
                               kDataFolder + QLatin1Char('/') + db::databaseFileName(Folder::Data)})
        if (QFileInfo::exists(join(folder, rel))) return rel;
    return {};
}

} // namespace

QString yearFolderName(int yy) {
    // The data folder's name with the year's number behind it; the callers place it inside the
    // data folder.
    return kDataFolder + QString::number(yy);
}

QString controlLevelRights() {
    // Starts with every right granted and takes away the seven forced positions, which leaves 31
    // of 38.
    QString r(kRightsLength, QLatin1Char('1'));
    for (int p : kAdminPositions)
        r[p - 1] = QLatin1Char('0');
    return r;
}

QString keyInAndPrintRights() {
    QString r = controlLevelRights();
    // Takes positions 3 and 17 away as well, so 29 rights are left.
    r[3 - 1] = QLatin1Char('0');
    r[17 - 1] = QLatin1Char('0');
    return r;
}

QString normalisedRights(const QString& rights) {
    QString r = rights;
    // A string of another length is returned as it came, since the indexes below would run past a
    // short one. install never gets here with such a string, because validateSettings refuses it
    // first.
    if (r.size() != kRightsLength) return r;
    for (int p : kAdminPositions)
        r[p - 1] = QLatin1Char('0');
    // These five do not overlap the administrator positions, so the order of the two loops makes
    // no difference. A string of 38 zeros comes out with ones in the last five places only.
    for (int p = 34; p <= 38; ++p)
        r[p - 1] = QLatin1Char('1');
    return r;
}

Settings readSettings(const QString& file) {
    if (!QFileInfo(file).isFile())
        throw SetupError(QStringLiteral("the settings file %1 does not exist").arg(file));
    // Unquoted, the INI reader would end a value at a semicolon and take a backslash as an escape:
    // a password would silently lose characters.
    {
        QFile raw(file);
        if (!raw.open(QIODevice::ReadOnly))
            throw SetupError(QStringLiteral("the settings file %1 cannot be read").arg(file));
        // Captures the key and the text after the first "=". Blank lines, comments and section
        // headings do not match and are passed over. password=ab;cd is refused, password="ab;cd"
        // goes through.
        static const QRegularExpression entry(QStringLiteral("^\\s*([^;#\\[\\s][^=]*)=\\s*(.*)$"));
        for (const QString& line : QString::fromUtf8(raw.readAll()).split(QLatin1Char('\n'))) {
            const auto m = entry.match(line);
            const QString value = m.hasMatch() ? m.captured(2) : QString();
            if (!value.startsWith(QLatin1Char('"')) &&
                (value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('\\'))))
                throw SetupError(
                    QStringLiteral("%1: the value of %2 holds ; or \\ and must be put in double quotes")
                        .arg(file, m.captured(1).trimmed()));
        }
    }
    QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw SetupError(QStringLiteral("the settings file %1 cannot be read as an INI file").arg(file));

    QStringList known = {QStringLiteral("school/name"), QStringLiteral("admin/password"),
                         QStringLiteral("accounts/initial_password")};
    // Called with blank settings, because just the key names are wanted here.
    for (const auto& [key, value] : webKeys(Settings()))
        known << key;
    for (const QString& a : kAccountNames)
        known << a + QStringLiteral("/fullname") << a + QStringLiteral("/password")
              << a + QStringLiteral("/rights");
    // Without this a misspelt optional key would simply read as blank, and nobody would learn that
    // its value was dropped.
    for (const QString& k : ini.allKeys())
        if (!known.contains(k)) throw SetupError(QStringLiteral("%1: unknown key %2").arg(file, k));

    auto text = [&](const QString& key) {
        if (!ini.contains(key)) throw SetupError(QStringLiteral("%1: the key %2 is missing").arg(file, key));
        const QVariant v = ini.value(key);
        // The INI reader turns an unquoted value with a comma into a list of strings, so name=A, B
        // would not come back as the text typed. A key that is present but blank is accepted here;
        // blank passwords are filled later and a blank school name is refused by validateSettings.
        if (v.typeId() != QMetaType::QString)
            throw SetupError(
                QStringLiteral("%1: the value of %2 holds a comma; put it in double quotes").arg(file, key));
        return v.toString();
    };
    Settings s;
    s.schoolName = text(QStringLiteral("school/name"));
    s.adminPassword = text(QStringLiteral("admin/password"));
    s.initialPassword = text(QStringLiteral("accounts/initial_password"));
    for (size_t i = 0; i < kAccountNames.size(); ++i) {
        const QString& a = kAccountNames[i];
        s.accounts[i].fullName = text(a + QStringLiteral("/fullname"));
        s.accounts[i].password = text(a + QStringLiteral("/password"));
        s.accounts[i].rights = text(a + QStringLiteral("/rights"));
    }
    // Optional: a settings file of before they existed leaves them blank.
    auto optional = [&](const QString& key) { return ini.contains(key) ? text(key).trimmed() : QString(); };
    s.webHome = optional(QStringLiteral("web/home"));
    s.webHomeLabel = optional(QStringLiteral("web/home_label"));
    s.webLessons = optional(QStringLiteral("web/lessons"));
    s.webEditionLessons = optional(QStringLiteral("web/edition_lessons"));
    // The label is words for the menu and not an address, so it is left out; a blank address is
    // allowed.
    for (const auto& [key, address] : webKeys(s))
        if (key != QStringLiteral("web/home_label") && !address.isEmpty() && !isWebAddress(address))
            throw SetupError(QStringLiteral("%1: %2 must be an http or https address").arg(file, key));
    return s;
}

// Fills the passwords that are blank in s and returns just those, so the caller can show them. It
// must run before install, whose validation refuses a blank password. Passwords of nothing but
// blanks count as blank too.
std::vector<MadePassword> fillBlankPasswords(Settings& s) {
    std::vector<MadePassword> made;
    if (db::rtrimmed(s.adminPassword).isEmpty()) {
        s.adminPassword = randomPassword();
        made.push_back({QStringLiteral("administrator"), s.adminPassword});
    }
    // Settled before the others are made, since none of them may equal it.
    const QString admin = db::rtrimmed(s.adminPassword);
    auto otherThanAdmin = [&] {
        QString p;
        // Draws again on a match; validateSettings would otherwise refuse a password the program
        // chose itself.
        do
            p = randomPassword();
        while (p == admin);
        return p;
    };
    for (size_t i = 0; i < s.accounts.size(); ++i)
        if (db::rtrimmed(s.accounts[i].password).isEmpty()) {
            s.accounts[i].password = otherThanAdmin();
            made.push_back({kAccountNames[i], s.accounts[i].password});
        }
    if (db::rtrimmed(s.initialPassword).isEmpty()) {
        s.initialPassword = otherThanAdmin();
        made.push_back({QStringLiteral("new accounts"), s.initialPassword});
    }
    return made;
}

// Throws at the first rule that is broken and changes nothing. Lengths are compared with the
// column widths here, before any table exists, so a text too long is reported by name and not cut
// or refused during the writing.
void validateSettings(const Settings& s) {
    const int schoolWidth = fieldWidth(data::kaddress(), "schoolname");
    const QString school = s.schoolName.trimmed();
    if (school.isEmpty()) throw SetupError(QStringLiteral("the school name is blank"));
    if (school.size() > schoolWidth)
        throw SetupError(QStringLiteral("the school name is longer than %1 characters").arg(schoolWidth));

    auto checkPassword = [](const QString& who, const QString& password) {
        // Trailing blanks do not count: "ABC" followed by spaces has length 3. The trimmed text is
        // returned, so the comparisons with the administrator password below are made without them
        // as well.
        const QString p = db::rtrimmed(password);
        if (p.isEmpty()) throw SetupError(QStringLiteral("the password of %1 is blank").arg(who));
        if (p.size() > kPasswordWidth)
            throw SetupError(QStringLiteral("the password of %1 is longer than %2 characters")
                                 .arg(who)
                                 .arg(kPasswordWidth));
        // Catches tabs and other control characters that a settings file can hold.
        for (QChar c : p)
            if (!c.isPrint())
                throw SetupError(
                    QStringLiteral("the password of %1 holds a character that cannot be typed").arg(who));
        return p;
    };
    const QString admin = checkPassword(QStringLiteral("the administrator"), s.adminPassword);
    // The administrator gate removes leading blanks before it compares.
    if (admin.front() == QLatin1Char(' '))
        throw SetupError(QStringLiteral("the administrator password begins with a blank"));

    const int nameWidth = fieldWidth(data::login(), "fullname");
    static const QRegularExpression rightsPattern(QStringLiteral("^[01]{38}$"));
    for (size_t i = 0; i < s.accounts.size(); ++i) {
        const Account& a = s.accounts[i];
        const QString& who = kAccountNames[i];
        // Only the width is checked, so an account may have a blank full name.
        if (a.fullName.trimmed().size() > nameWidth)
            throw SetupError(
                QStringLiteral("the full name of %1 is longer than %2 characters").arg(who).arg(nameWidth));
        if (checkPassword(who, a.password) == admin)
            throw SetupError(QStringLiteral("the password of %1 equals the administrator password").arg(who));
        if (!rightsPattern.match(a.rights).hasMatch())
            throw SetupError(QStringLiteral("the rights of %1 are not 38 digits 0 or 1").arg(who));
    }

    static const QRegularExpression initialPattern(QStringLiteral("^[A-Z]{8}$"));
    const QString initial = db::rtrimmed(s.initialPassword);
    // Stricter than the rule for the other passwords: neither small letters nor digits, and no
    // shorter or longer text.
    if (!initialPattern.match(initial).hasMatch())
        throw SetupError(QStringLiteral("the initial password of new accounts is not 8 capital letters"));
    if (initial == admin)
        throw SetupError(
            QStringLiteral("the initial password of new accounts equals the administrator password"));
}

QString defaultResourcesFolder() {
    return QStringLiteral(MRV_SOURCE_DIR);
}

Sources sourcesIn(const QString& resourcesFolder) {
    // --resources changes where the layouts come from; the fonts are taken from the system's
    // folder in either case.
    return {join(resourcesFolder, QStringLiteral("reports")), kSystemFontsFolder};
}

QString defaultSettingsFile(const QString& resourcesFolder) {
    return join(resourcesFolder, QStringLiteral("resources/setup.ini"));
}

// Gives an empty text when the folder is accepted, else a reason worded to follow the colon in
// runSetup's message. The switch has no default, so a compiler can warn when a new verdict is not
// handled; the return after it serves values outside the list.
QString folderRuleBroken(const QString& programFolder) {
    switch (checkProgramFolder(pathWithoutDrive(programFolder))) {
    case FolderVerdict::Accepted:
        return {};
    case FolderVerdict::InProgramFiles:
    case FolderVerdict::InProgramFilesX86:
        return QStringLiteral("it lies under Program Files");
    case FolderVerdict::StartsWithDigit:
        return QStringLiteral("its first folder name begins with a digit");
    case FolderVerdict::BadCharacter:
        return QStringLiteral("its path may hold only English letters, digits and \"_\" "
                              "(no blank, hyphen, Thai letter or other sign)");
    }
    return {};
}

bool holdsInstallation(const QString& programFolder) {
    return !installationFile(programFolder).isEmpty();
}

void install(const QString& programFolder, const Settings& settings, const Sources& sources) {
    validateSettings(settings);
    // Takes off a closing slash and resolves "..": "/srv/mrv/" becomes "/srv/mrv", whose last name
    // "mrv" is used for the work folder. A root has no last name and is refused below.
    const QString target = QDir::cleanPath(QDir(programFolder).absolutePath());
    const QFileInfo ti(target);
    if (ti.fileName().isEmpty())
        throw SetupError(QStringLiteral("%1 cannot be a program folder").arg(target));
    if (ti.exists() && !ti.isDir())
        throw SetupError(QStringLiteral("%1 is a file, not a folder").arg(target));
    const QString found = installationFile(target);
    if (!found.isEmpty())
        throw SetupError(QStringLiteral("%1 already holds an installation (it has %2). Nothing was changed.")
                             .arg(target, found));
    // Decides the way of placing: a missing or empty target is replaced by the work folder as a
    // whole, any other gets the parts moved in beside its files.
    const bool beside = ti.exists() && !isEmptyDir(target);
    if (beside) checkNoRemains(target);
    checkSources(sources);
    // Needed before Staging draws its random name, and not done yet when the settings file held
    // all passwords.
    ensureSodium();

    // Declared before the work folder, so it is destroyed after it: the new parent folders are
    // empty again by the time they are to be removed. The work folder shares the target's parent,
    // which keeps the rename within one file system in the usual case.
    Parents parents(ti.absolutePath());
    try {
        Staging staging(ti.absolutePath(), ti.fileName());
        build(staging.path(), settings, sources);
        if (beside) {
            placeBeside(staging.path(), target);
        } else {
            // An empty folder gives way to the installation; it comes back if the move fails.
            const bool wasThere = ti.exists();
            if (wasThere) QDir().rmdir(target);
            try {
                renameOrThrow(staging.path(), target);
            } catch (...) {
                // Puts the empty folder back, so a failed move leaves the target as it was found.
                if (wasThere) QDir().mkdir(target);
                throw;
            }
        }
    } catch (const SetupError&) {
        // Passed on as it is, so its message does not get the general wording that the next
        // handler puts before other errors.
        throw;
    } catch (const std::exception& e) {
        throw SetupError(
            QStringLiteral("the installation could not be made: %1").arg(QString::fromUtf8(e.what())));
    }
    // Reached only when the placing has succeeded; after an exception the destructor removes the
    // parent folders made above.
    parents.keep();
}

// Both database files must be there, whereas install already stops at one of them, so half an
// installation can be neither refreshed nor installed over. Existing layouts and fonts are
// replaced by name, and files the sources do not have stay.
void refresh(const QString& programFolder, const Sources& sources) {
    const QString target = QDir::cleanPath(QDir(programFolder).absolutePath());
    for (const QString& rel : {db::databaseFileName(Folder::Local),
                               kDataFolder + QLatin1Char('/') + db::databaseFileName(Folder::Data)})
        if (!QFileInfo::exists(join(target, rel)))
            throw SetupError(
                QStringLiteral("%1 is not an installation (it has no %2); make one with: mrvsetup %1")
                    .arg(target, rel));
    checkSources(sources);
    copyProgramFiles(sources, target);
}

// Returns 0 when done or when help was asked for, 1 when the work failed or the folder was
// refused, and 2 for wrong arguments. Usage goes to out for --help and to err for a mistake.
int runSetup(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString usage =
        QStringLiteral("usage: mrvsetup [--settings FILE] [--resources DIR] PROGRAM_FOLDER\n"
                       "       mrvsetup --refresh [--resources DIR] PROGRAM_FOLDER\n");
    bool doRefresh = false;
    QString settingsFile, resources = defaultResourcesFolder(), folder;
    // An option's value is the next argument, taken by moving i on. --settings as the last
    // argument has none, so it falls through to the test for a leading "-" and ends with the usage
    // text, as a second folder name does.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("--refresh")) {
            doRefresh = true;
        } else if ((a == QStringLiteral("--settings") || a == QStringLiteral("--resources")) &&
                   i + 1 < args.size()) {
            (a == QStringLiteral("--settings") ? settingsFile : resources) = args[++i];
        } else if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            out << usage;
            return 0;
        } else if (a.startsWith(QLatin1Char('-')) || !folder.isEmpty()) {
            err << usage;
            return 2;
        } else {
            folder = a;
        }
    }
    // A refresh reads no settings, so naming a file for it is treated as a mistake and not passed
    // over.
    if (folder.isEmpty() || (doRefresh && !settingsFile.isEmpty())) {
        err << usage;
        return 2;
    }
    try {
        if (doRefresh) {
            refresh(folder, sourcesIn(resources));
            out << "Program files refreshed in " << QDir(folder).absolutePath() << "\n";
            return 0;
        }
        // The program refuses to run in a folder its backups could not copy: refuse to make one there.
        const QString target = QDir::cleanPath(QDir(folder).absolutePath());
        // Asked before the settings are read and only for a new installation; a refresh does not
        // test the folder's path.
        if (const QString why = folderRuleBroken(target); !why.isEmpty()) {
            err << "mrvsetup: the program would refuse to run in " << QDir::toNativeSeparators(target) << ": "
                << why << ". Nothing was made.\n";
            return 1;
        }
        Settings s = readSettings(settingsFile.isEmpty() ? defaultSettingsFile(resources) : settingsFile);
        // The passwords made are kept here until install has succeeded, so a failed run shows
        // none.
        const std::vector<MadePassword> made = fillBlankPasswords(s);
        install(folder, s, sourcesIn(resources));
        out << "Made a fresh installation in " << QDir::cleanPath(QDir(folder).absolutePath()) << "\n";
        if (!made.empty()) {
            out << "Passwords made for this installation. Note them now: they are stored only as hashes\n"
                   "and are shown nowhere again.\n";
            // The names are filled to 16 characters, so the passwords line up: "administrator" has
            // 13 and gets 3 blanks.
            for (const MadePassword& m : made)
                out << "  " << m.who.leftJustified(16) << m.password << "\n";
        }
        return 0;
    } catch (const SetupError& e) {
        err << "mrvsetup: " << e.message() << "\n";
        return 1;
    } catch (const std::exception& e) {
        err << "mrvsetup: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
}

} // namespace mrv::setup
