// The restore: what each data version leads to, a 4.04 backup coming back whole, the upgrades of
// backups made in the layouts of 4.00, 4.02 and 4.03 (built here as the tests' fixtures), backups
// that are not whole refused before anything changes, and the refusals of the dialog.
#include "maintenance/restore.h"

#include "data/address.h"
#include "data/back_pd.h"
#include "data/group.h"
#include "data/kaddress.h"
#include "data/open_pd.h"
#include "data/sub.h"
#include "db/backup.h"
#include "db/codec.h"
#include "maintenance/backup.h"
#include "maintenance/folders.h"
#include "maintenance/upgrade.h"

#include "maintenance_fixture.h"
#include "support/messages.h"

namespace mrv::test {
namespace {

using maintenance::DataVersion;
using maintenance::RestoreEnd;
using maintenance::Route;

// Fixed-width fields come back from a table with their trailing blanks, so the exact comparisons
// below need the expected text filled up to the same width. The count is in characters, which
// matters for the Thai texts.
QString pad(const QString& s, int n) {
    return db::padToChars(s, n);
}
QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// The table fixes both ends of each route and the gaps between them. 3.50 is still the older
// edition, while 3.60 and 3.99 lead nowhere although they lie between it and 4.00, so a plain
// "below 4.00" test would not pass. 4.04 alone is current, and 4.05 already counts as newer.
TEST(RestoreRoute, EachVersionLeadsWhereItShould) {
    const std::vector<std::pair<const char*, Route>> cases = {
        {"2.00", Route::None},         {"2.99", Route::None},         {"3.00", Route::OlderEdition},
        {"3.25", Route::OlderEdition}, {"3.50", Route::OlderEdition}, {"3.60", Route::None},
        {"4.00", Route::Upgrade},      {"4.01", Route::Upgrade},      {"4.02", Route::Upgrade},
        {"4.03", Route::Upgrade},      {"4.04", Route::Current},      {"4.05", Route::Newer},
        {"5.00", Route::Newer},        {"3.99", Route::None},
    };
    for (const auto& [v, route] : cases)
        EXPECT_EQ(maintenance::routeOf(Decimal(v)), route) << v;
}

// Covers the two rules the upgrades rest on without needing a backup: how a number and its year
// are joined into one fixed-width text, and which date a summary gets.
TEST(UpgradeRules, NumberPairsBecomeOneTextAndTheSummaryDateFollowsTheYear) {
    struct Case {
        const char *number, *year;
        int width;
        QString text;
    };
    // "15" and "61" make the five characters "15/61", leaving 20 blanks at width 25 and 19 at
    // width 24. An empty number gives blanks even with a year, while an empty year keeps the
    // slash: "15/" and 22 blanks. In the last case the number is 22 characters long, so after the
    // slash just two places remain and the year 2567 is cut to "25".
    const std::vector<Case> cases = {
        {"15", "61", 25, QStringLiteral("15/61") + blanks(20)},
        {"15", "61", 24, QStringLiteral("15/61") + blanks(19)},
        {"", "61", 25, blanks(25)},
        {" 15/2", "61", 25, QStringLiteral("15/2/61") + blanks(18)},
        // Blank in its first six characters: a right-aligned number is lost, whatever it holds.
        {"      15", "61", 25, blanks(25)},
        {"15", "", 25, QStringLiteral("15/") + blanks(22)},
        {"ศธ 04123/2567 ลงวันที่", "2567", 25, QStringLiteral("ศธ 04123/2567 ลงวันที่/25")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            maintenance::numberPairText(QString::fromUtf8(c.number), QString::fromUtf8(c.year), c.width),
            c.text)
            << c.number << " " << c.year;

    // A date within first to last, both ends included, is kept. One day after the end, 1 October
    // 2024, falls back to the first day, and so does an invalid QDate.
    const QDate first(2023, 10, 1), last(2024, 9, 30);
    EXPECT_EQ(maintenance::summaryDate(QDate(2023, 11, 15), first, last), QDate(2023, 11, 15));
    EXPECT_EQ(maintenance::summaryDate(first, first, last), first);
    EXPECT_EQ(maintenance::summaryDate(last, first, last), last);
    EXPECT_EQ(maintenance::summaryDate(QDate(2024, 10, 1), first, last), first);
    EXPECT_EQ(maintenance::summaryDate(QDate(), first, last), first);
}

// Gives each test an empty place for a backup and two ways to fill it: makeBackup for the current
// layout, or makeOldBackup followed by fillOld for an earlier one. The test then calls restoreFrom
// on that folder and reads the result through the data folder's own tables.
class RestoreTest : public MaintenanceTest {
protected:
    // The base class runs first, as the path is built on its drive folder. The closing slash
    // belongs to the value: lastFolder() is compared with this text as it stands. The 404 in the
    // name has no say in the route, since the tests with older versions use the same folder and
    // change only the version stored inside.
    void SetUp() override {
        MaintenanceTest::SetUp();
        backup = QDir(drive).filePath(QStringLiteral("BAK_MRV404")) + QLatin1Char('/');
    }
    // A backup of this data, made by the backup itself.
    void makeBackup() {
        // The messages of the backup are dropped so that shown()[0] is the first message of the
        // restore that follows.
        ASSERT_TRUE(maintenance::backupTo(backup));
        shown().clear();
    }
    // A backup of an earlier version: this data's own file as its Data (open_pd saying `v`), and
    // forty year files in the layouts of v.
    void makeOldBackup(DataVersion v) {
        // The folder tree comes first because the data file and the year folders are written into
        // it. The version comes last, since setBackupVersion writes into the copied
        // Data/pasado.db, which until then says whatever this data's own file said.
        maintenance::makeFolderTree(backup);
        db::backupFile(dataFile(), QDir(backup).filePath(QStringLiteral("Data/pasado.db")));
        for (int yy : allYears())
            db::Database::createFolder(backupYear(yy), db::Folder::Year, maintenance::backupYearLayouts(v));
        setBackupVersion(maintenance::versionText(v));
    }
    // Year 67 gives Data/Data67 below the backup. The two digits are those of the Buddhist year:
    // 67 is 2567, whose budget year runs from 1 October 2023 to 30 September 2024 in the settings
    // filled in below.
    QString backupYear(int yy) const {
        return QDir(backup).filePath(QStringLiteral("Data/Data") + twoDigitYear(yy));
    }
    // Changes record 1 of the backup's open_pd and nothing else, so one whole backup can pass for
    // any version. The Database is a local object and is gone before the test calls restoreFrom on
    // the same files.
    void setBackupVersion(const QString& v) {
        db::Database d(tmp.path());
        d.attach(db::Folder::Data, QDir(backup).filePath(QStringLiteral("Data")), db::Use::Exclusive);
        d.table(data::open_pd())->write(1, {{QStringLiteral("version"), Decimal(v)}});
    }
    // Rows of an old backup's year, in the layout of v.
    void fillOld(int yy, DataVersion v,
                 const std::function<void(db::Database&,
                                          const db::TableDef& (*)(const db::TableDef&, DataVersion))>& fill) {
        // The callback gets this database and a function that turns a current table definition
        // into the one of an earlier version. Rows of a changed table must be written through that
        // function; a table whose layout stayed the same, such as master2 below, can be named
        // directly.
        db::Database d(tmp.path());
        d.attach(db::Folder::Year, backupYear(yy), db::Use::Exclusive, yy);
        (void)v;
        // Captures nothing, because it has to convert to the plain function pointer that fill
        // takes. That is why the callbacks pass the version themselves at each call.
        fill(d, [](const db::TableDef& t, DataVersion dv) -> const db::TableDef& {
            return maintenance::yearTableIn(t, dv);
        });
    }
    // Used for two tables that mean different things after a restore: open_pd tells the version of
    // the data in use, back_pd that of the backup last chosen. After an upgrade from 4.02 they
    // read 4.04 and 4.02.
    Decimal version(const db::TableDef& def) {
        return field(table(def), 1, QStringLiteral("version")).toNumber();
    }

    // Set in SetUp, but nothing exists there until makeBackup or makeOldBackup has run.
    QString backup;
};

TEST_F(RestoreTest, A404BackupComesBackWholeAndTheSchoolsOwnFilesStay) {
    makeBackup();
    // Taken before the data is changed, so the later comparison shows that the restore undid the
    // change and did not merely leave the data alone.
    const TreeContent saved = backupContent(backup);
    // The data changes after the backup; the school keeps a folder of its own in the data folder.
    table(data::master1(), 66).append({{QStringLiteral("idno"), 4}});
    QDir().mkpath(QDir(in.data).filePath(QStringLiteral("letters")));
    QFile note(QDir(in.data).filePath(QStringLiteral("letters/note.txt")));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("kept");
    note.close();
    // A second file of the school's own, this time inside a year folder, where the restore
    // replaces the data right beside it.
    QFile yearNote(QDir(in.year(67)).filePath(QStringLiteral("readme.txt")));
    ASSERT_TRUE(yearNote.open(QIODevice::WriteOnly));
    yearNote.close();
    // The tables held by the fixture are let go before their folders are detached, and the data is
    // opened again before the restore starts.
    tables_.clear();
    s->database()->detachAll();
    opendata();

    // No answer is queued, so the question takes its preselected button, the first one, which is
    // Ok.
    const RestoreEnd end = maintenance::restoreFrom(backup);
    EXPECT_TRUE(end.close);
    EXPECT_TRUE(end.restored);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_TRUE(isMessage(shown()[0], {.text = QStringLiteral("เลือก Ok ใช้ข้อมูลสำรอง เลือก Cancel ใช้ข้อมูลเดิม "),
                                       .title = QStringLiteral("ใช้ข้อมูลอะไร"),
                                       .icon = Icon::Question,
                                       .buttons = Buttons::OkCancel,
                                       .defaultButton = 1}));
    EXPECT_TRUE(
        isMessage(shown()[1], {.title = QStringLiteral("เรียกใช้ข้อมูลสำรองถูกต้อง"), .icon = Icon::Exclamation}));
    // Only the years are compared. The data folder's own file is meant to differ from the backup,
    // as the restore notes the version and the folder there. The row with idno 4 added to year 66
    // has to be gone for this to hold.
    EXPECT_TRUE(sameContent(yearsOf(dataContent(in.data)), yearsOf(saved)));
    EXPECT_EQ(version(data::open_pd()), Decimal("4.04"));
    EXPECT_EQ(version(data::back_pd()), Decimal("4.04"));
    EXPECT_EQ(maintenance::lastFolder(), backup);
    EXPECT_TRUE(QFileInfo(QDir(in.data).filePath(QStringLiteral("letters/note.txt"))).isFile());
    EXPECT_TRUE(QFileInfo(QDir(in.year(67)).filePath(QStringLiteral("readme.txt"))).isFile());
    // Nothing of the work is left beside the data folder.
    EXPECT_EQ(QDir(in.program).entryList({QStringLiteral(".DATA*")}, QDir::AllEntries | QDir::Hidden),
              QStringList());
    // However the restore holds the data folder while it works, the program must find it attached
    // as shared again afterwards.
    EXPECT_EQ(s->database()->useOf(db::Folder::Data), db::Use::Shared);
}

TEST_F(RestoreTest, A402BackupIsConvertedIntoTheCurrentLayout) {
    makeOldBackup(DataVersion::V402);
    const DataVersion v = DataVersion::V402;
    // d_start lies between dayall1 and dayall2, so it is a valid summary date for the cases of
    // this year. p_nob1 and p_f3_6b get values other than the defaults, so that their reset can be
    // seen.
    fillOld(67, v, [&](db::Database& d, auto layout) {
        d.table(layout(data::address(), v), 67)
            ->append({{QStringLiteral("yearngob"), 2567},
                      {QStringLiteral("y_select"), QStringLiteral("67")},
                      {QStringLiteral("dayall1"), QDate(2023, 10, 1)},
                      {QStringLiteral("dayall2"), QDate(2024, 9, 30)},
                      {QStringLiteral("d_start"), QDate(2023, 11, 15)},
                      {QStringLiteral("admin1"), QStringLiteral("นายผู้อำนวยการ เดิม")},
                      {QStringLiteral("npasdo"), QStringLiteral("นางสาวพัสดุ เดิม")},
                      {QStringLiteral("nomaster"), 3},
                      {QStringLiteral("p_nob1"), QStringLiteral("3000")},
                      {QStringLiteral("p_f3_6b"), QStringLiteral("0000")}});
        // Case 1 carries each kind of number pair: lagtisb1 with its year, lagrub2 as a year
        // without a number, and nojay as a number without a year. Case 3 has six blanks before its
        // number, which the joining rule treats as no number.
        auto cases = d.table(layout(data::master1(), v), 67);
        cases->append({{QStringLiteral("idno"), 1},
                       {QStringLiteral("story"), QStringLiteral("ซื้อวัสดุสำนักงาน")},
                       {QStringLiteral("lagtisb1"), QStringLiteral("12")},
                       {QStringLiteral("lagtisb2"), QStringLiteral("67")},
                       {QStringLiteral("lagrub2"), QStringLiteral("67")},
                       {QStringLiteral("nojay"), QStringLiteral("7")},
                       {QStringLiteral("noanu"), QStringLiteral("15")},
                       {QStringLiteral("ynoanu"), QStringLiteral("67")},
                       {QStringLiteral("pratan"), QStringLiteral("นายหนึ่ง ประธาน")},
                       {QStringLiteral("ppratan"), QStringLiteral("ครู")},
                       {QStringLiteral("kamkan1"), QStringLiteral("นายสอง กรรมการ")},
                       {QStringLiteral("pkamkan1"), QStringLiteral("ครูชำนาญการ")},
                       {QStringLiteral("kamkan2"), QStringLiteral("นางสาม กรรมการ")},
                       {QStringLiteral("pkamkan2"), QStringLiteral("ครูผู้ช่วย")},
                       {QStringLiteral("skr1"), QStringLiteral("สรุปเดิม")},
                       {QStringLiteral("c_re1"), QStringLiteral("ข้อความเดิม")}});
        // append returns the new record number, which setDeleted needs. The deleted case stands
        // between two live ones, so an upgrade that skipped it would move case 3 to record 2.
        cases->setDeleted(cases->append({{QStringLiteral("idno"), 2}}), true);
        cases->append({{QStringLiteral("idno"), 3},
                       {QStringLiteral("lagtisb1"), QStringLiteral("      15")},
                       {QStringLiteral("lagtisb2"), QStringLiteral("67")}});
        d.table(layout(data::namebu(), v), 67)
            ->append({{QStringLiteral("idno"), 1}, {QStringLiteral("name"), QStringLiteral("นายบุคคล")}});
        d.table(layout(data::namepas(), v), 67)
            ->append({{QStringLiteral("idno"), 1}, {QStringLiteral("name"), QStringLiteral("นางเจ้าหน้าที่")}});
        d.table(layout(data::group(), v), 67)
            ->append(
                {{QStringLiteral("recno_id"), 1}, {QStringLiteral("admin"), QStringLiteral("นายหัวหน้า")}});
        d.table(data::master2(), 67)
            ->append({{QStringLiteral("idno"), 1}, {QStringLiteral("raykan"), QStringLiteral("กระดาษ")}});
    });

    // One Ok for the choice of data and one for the upgrade. The second has to be given, as the
    // upgrade question preselects its second button, Cancel.
    s.desktop.messages.answers = {Answer::Ok, Answer::Ok};
    const RestoreEnd end = maintenance::restoreFrom(backup);
    // The two questions and one message after them.
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_TRUE(isMessage(shown()[1], {.text = QStringLiteral("        ข้อมูลที่เรียกใช้ เป็นข้อมูลจากเวอร์ชั่น 4.02 "
                                                              "ต้องการปรับเป็นเวอร์ชั่น 4.04 หรือไม่"),
                                       .title = QStringLiteral("ปรับเวอร์ชั่น"),
                                       .icon = Icon::Question,
                                       .buttons = Buttons::OkCancel,
                                       .defaultButton = 2}));
    EXPECT_TRUE(end.restored);

    // The numbers into cr19 and cr16, the committee into cr1 and cr2, the summary date from the settings.
    EXPECT_EQ(text(data::master1(), 67, 1, "cr19"), blanks(100) + pad(QStringLiteral("12/67"), 25) +
                                                        blanks(25) + pad(QStringLiteral("7/"), 25) +
                                                        blanks(79));
    // After 230 blanks only 24 of the 254 characters remain, so this pair is joined at width 24,
    // not 25.
    EXPECT_EQ(text(data::master1(), 67, 1, "cr16"), blanks(230) + pad(QStringLiteral("15/67"), 24));
    // Name, 20 blanks, position and the next name take 60 + 20 + 60 + 60 = 200 characters. The 54
    // left are too few for another 60, and the position of the first member stands at the start of
    // cr2.
    EXPECT_EQ(text(data::master1(), 67, 1, "cr1"),
              pad(QStringLiteral("นายหนึ่ง ประธาน"), 60) + blanks(20) + pad(QStringLiteral("ครู"), 60) +
                  pad(QStringLiteral("นายสอง กรรมการ"), 60) + blanks(54));
    EXPECT_EQ(text(data::master1(), 67, 1, "cr2"),
              pad(QStringLiteral("ครูชำนาญการ"), 60) + pad(QStringLiteral("นางสาม กรรมการ"), 60) + blanks(20) +
                  pad(QStringLiteral("ครูผู้ช่วย"), 60) + blanks(54));
    // This is d_start of the settings, taken over because it falls within the year; outside it the
    // date would be 1 October 2023.
    EXPECT_EQ(field(table(data::master1(), 67), 1, QStringLiteral("d_skr")).toDate(), QDate(2023, 11, 15));
    EXPECT_EQ(text(data::master1(), 67, 1, "skr1").trimmed(), QStringLiteral("สรุปเดิม"));
    EXPECT_EQ(text(data::master1(), 67, 1, "c_re1").trimmed(), QStringLiteral("ข้อความเดิม"));
    // A text that receives nothing is stored as blanks over its whole width.
    EXPECT_EQ(text(data::master1(), 67, 1, "cr3"), blanks(254));
    // The deleted case at its own record number; the right-aligned number lost.
    ASSERT_EQ(table(data::master1(), 67).reccount(), 3);
    EXPECT_TRUE(table(data::master1(), 67).isDeleted(2));
    EXPECT_EQ(field(table(data::master1(), 67), 3, QStringLiteral("idno")), db::Value(3));
    // lagtisb2 still held "67", but without a usable number the year is dropped too and no "/67"
    // is left over.
    EXPECT_EQ(text(data::master1(), 67, 3, "cr19"), blanks(254));
    // The settings, the ranks blank, every print setting back to its default.
    EXPECT_EQ(text(data::address(), 67, 1, "admin1").trimmed(), QStringLiteral("นายผู้อำนวยการ เดิม"));
    EXPECT_EQ(text(data::address(), 67, 1, "sadmin1").trimmed(), QString());
    // Each setting is 40 characters long: a 2 followed by 39 ones, except p_f3_6b, which is all
    // ones. The "3000" and "0000" written above must not survive.
    for (const QString& f : data::addressPrintSettings())
        EXPECT_EQ(field(table(data::address(), 67), 1, f).toText(),
                  f == QStringLiteral("p_f3_6b") ? QString(40, QLatin1Char('1'))
                                                 : QStringLiteral("2") + QString(39, QLatin1Char('1')))
            << f.toStdString();
    // fillOld wrote settings for year 67 only, yet year 80 must also end up with a first record
    // holding the defaults.
    EXPECT_EQ(text(data::address(), 80, 1, "p_nob1"), QStringLiteral("2") + QString(39, QLatin1Char('1')));
    // The people keep their names, their ranks start blank; the unchanged lines come over.
    EXPECT_EQ(text(data::namebu(), 67, 1, "name").trimmed(), QStringLiteral("นายบุคคล"));
    EXPECT_EQ(table(data::namebu(), 67).reccount(), 1);
    EXPECT_EQ(text(data::namepas(), 67, 1, "name").trimmed(), QStringLiteral("นางเจ้าหน้าที่"));
    EXPECT_EQ(text(data::group(), 67, 1, "admin").trimmed(), QStringLiteral("นายหัวหน้า"));
    EXPECT_EQ(text(data::group(), 67, 1, "sadmin").trimmed(), QString());
    EXPECT_EQ(text(data::master2(), 67, 1, "raykan").trimmed(), QStringLiteral("กระดาษ"));
    EXPECT_EQ(table(data::master1(), 66).reccount(), 0); // every year comes from the backup
    EXPECT_EQ(version(data::back_pd()), Decimal("4.02"));
    EXPECT_EQ(version(data::open_pd()), Decimal("4.04"));
}

// Here the officer comes from npasdo in the settings and is written into the officers the data
// folder already has, unlike 4.02, whose namepas rows come over themselves.
TEST_F(RestoreTest, A400BackupFillsTheFirstOfficerAndJoinsTheRequestNumber) {
    const DataVersion v = DataVersion::V400;
    makeOldBackup(v);
    fillOld(67, v, [&](db::Database& d, auto layout) {
        d.table(layout(data::address(), v), 67)
            ->append({{QStringLiteral("npasdo"), QStringLiteral("นางสาวพัสดุ สี่ร้อย")}});
        d.table(layout(data::master1(), v), 67)
            ->append({{QStringLiteral("idno"), 1},
                      {QStringLiteral("nonote"), QStringLiteral("5")},
                      {QStringLiteral("ynonote"), QStringLiteral("2567")}});
        d.table(layout(data::sub(), v), 67)
            ->append({{QStringLiteral("link"), QStringLiteral("00000100001")}});
    });
    s.desktop.messages.answers = {Answer::Ok, Answer::Ok};
    EXPECT_TRUE(maintenance::restoreFrom(backup).restored);
    // The data folder's own officers stay, the first named after the 4.00 officer.
    ASSERT_EQ(table(data::namepas(), 67).reccount(), 3);
    EXPECT_EQ(text(data::namepas(), 67, 1, "name").trimmed(), QStringLiteral("นางสาวพัสดุ สี่ร้อย"));
    EXPECT_EQ(text(data::namepas(), 67, 1, "sname").trimmed(), QString());
    // Record 1 takes the new name while marked as deleted; writing the name does not bring the
    // record back.
    EXPECT_TRUE(table(data::namepas(), 67).isDeleted(1));
    EXPECT_EQ(text(data::namepas(), 67, 2, "name").trimmed(), QStringLiteral("เจ้าหน้าที่ 2"));
    // nonote and ynonote become one field by the same joining rule: "5" and "2567" give "5/2567"
    // and 19 blanks.
    EXPECT_EQ(text(data::master1(), 67, 1, "nonote"), pad(QStringLiteral("5/2567"), 25));
    EXPECT_EQ(text(data::sub(), 67, 1, "link"), QStringLiteral("00000100001"));
    EXPECT_EQ(text(data::sub(), 67, 1, "picture1").trimmed(), QString());
    EXPECT_EQ(version(data::back_pd()), Decimal("4.00"));
}

// 4.03 already has d_skr and the cr texts, so they must be copied. Working them out again, as for
// 4.02, would overwrite what the school entered.
TEST_F(RestoreTest, A403BackupKeepsItsSummaryAndStartsTheNewTextsBlank) {
    const DataVersion v = DataVersion::V403;
    makeOldBackup(v);
    fillOld(67, v, [&](db::Database& d, auto layout) {
        // No settings row is written for this backup, so 4 February 2024 can only come from the
        // case itself, and "กรรมการเดิม" in cr1 only from the old cr1.
        d.table(layout(data::master1(), v), 67)
            ->append({{QStringLiteral("idno"), 1},
                      {QStringLiteral("d_skr"), QDate(2024, 2, 4)},
                      {QStringLiteral("skr2"), QStringLiteral("ลำดับ 4")},
                      {QStringLiteral("n_re1"), Decimal("12.50")},
                      {QStringLiteral("cr1"), QStringLiteral("กรรมการเดิม")}});
    });
    s.desktop.messages.answers = {Answer::Ok, Answer::Ok};
    EXPECT_TRUE(maintenance::restoreFrom(backup).restored);
    EXPECT_EQ(field(table(data::master1(), 67), 1, QStringLiteral("d_skr")).toDate(), QDate(2024, 2, 4));
    EXPECT_EQ(text(data::master1(), 67, 1, "skr2").trimmed(), QStringLiteral("ลำดับ 4"));
    EXPECT_EQ(field(table(data::master1(), 67), 1, QStringLiteral("n_re1")).toNumber(), Decimal("12.50"));
    EXPECT_EQ(text(data::master1(), 67, 1, "cr1").trimmed(), QStringLiteral("กรรมการเดิม"));
    EXPECT_EQ(text(data::master1(), 67, 1, "cr26"), blanks(254));
    // 4.03 keeps its people as they are: the data folder's namebu is the backup's (empty here).
    EXPECT_EQ(table(data::namebu(), 67).reccount(), 0);
}

TEST_F(RestoreTest, DecliningTheUpgradeRestoresNothing) {
    makeOldBackup(DataVersion::V401);
    const TreeContent before = dataContent(in.data);
    s.desktop.messages.answers = {Answer::Ok}; // then the preselected Cancel
    const RestoreEnd end = maintenance::restoreFrom(backup);
    // close and restored are separate answers: declining the upgrade ends the dialog though
    // nothing was restored, whereas Cancel at the first question keeps it open.
    EXPECT_TRUE(end.close);
    EXPECT_FALSE(end.restored);
    // Only the years must be unchanged. The chosen backup is still noted in the data folder's own
    // file, as the next two checks require.
    EXPECT_TRUE(sameContent(yearsOf(dataContent(in.data)), yearsOf(before)));
    EXPECT_EQ(version(data::back_pd()), Decimal("4.01"));
    EXPECT_EQ(maintenance::lastFolder(), backup);
}

TEST_F(RestoreTest, OtherVersionsAreRefusedWithTheirMessagesAndNothingRestored) {
    makeBackup();
    struct Case {
        const char* version;
        QString text; // empty: no message after the question
    };
    // Both versions of the older edition share one message, and 4.05 has its own. 3.60 and 2.00
    // belong to no route and end silently after the question.
    const std::vector<Case> cases = {
        {"3.00",
         QStringLiteral("        ข้อมูลที่เรียกใช้ เป็นข้อมูลของโปรแกรมBoravel พรบ.35 ไม่สามารถนำมาใช้กับโปรแกรมนี้ได้")},
        {"3.50",
         QStringLiteral("        ข้อมูลที่เรียกใช้ เป็นข้อมูลของโปรแกรมBoravel พรบ.35 ไม่สามารถนำมาใช้กับโปรแกรมนี้ได้")},
        {"3.60", {}},
        {"2.00", {}},
        {"4.05", QStringLiteral("เวอร์ชั่นข้อมูล สูงกว่า เวอร์ชั่นโปรแกรม ไม่สามารถเรียกข้อมูลสำรองได้")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The same whole backup serves every case, so the stored version is the only thing that
        // can cause the refusal.
        setBackupVersion(QString::fromLatin1(c.version));
        const TreeContent before = dataContent(in.data);
        shown().clear();
        const RestoreEnd end = maintenance::restoreFrom(backup);
        EXPECT_TRUE(end.close);
        EXPECT_FALSE(end.restored);
        // The first message is the question about which data to use, answered by its preselected
        // Ok. The refusal, where there is one, is the second.
        ASSERT_EQ(shown().size(), c.text.isEmpty() ? 1u : 2u);
        if (!c.text.isEmpty()) {
            EXPECT_TRUE(isMessage(
                shown()[1], {.text = c.text, .title = QStringLiteral("โปรแกรมผิดพลาด"), .icon = Icon::Stop}));
        }
        EXPECT_TRUE(sameContent(yearsOf(dataContent(in.data)), yearsOf(before)));
        // Even a refused backup leaves its version in back_pd.
        EXPECT_EQ(version(data::back_pd()), Decimal(c.version));
        tables_.clear();
    }
}

TEST_F(RestoreTest, ABackupThatIsNotWholeIsRefusedBeforeAnythingChanges) {
    makeBackup();
    const QString yearFile = QStringLiteral("/year.db");
    struct Case {
        const char* what;
        std::function<void()> spoil;
        QString named;
    };
    const std::vector<Case> cases = {
        {"a year file gone", [&] { QFile::remove(backupYear(75) + yearFile); },
         QStringLiteral("Data75 ไม่มีแฟ้มข้อมูล")},
        {"a table gone",
         [&] {
             // The table is dropped through SQLite itself, leaving a sound database file that
             // merely lacks master2. The check therefore has to look at the tables, not just at
             // whether the file is there.
             sqlite3* db = nullptr;
             sqlite3_open(QFile::encodeName(backupYear(80) + yearFile).constData(), &db);
             sqlite3_exec(db, "DROP TABLE master2", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         QStringLiteral("Data80 ไม่มีแฟ้ม master2")},
        {"a file damaged",
         [&] {
             QFile f(backupYear(81) + yearFile);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // Overwrites bytes 4096 to 12287 and leaves the start of the file, with its SQLite
             // header, intact. The file still looks like a database, and the damage shows only
             // when the contents are read.
             f.seek(4096);
             f.write(QByteArray(8192, '\x5a'));
         },
         QStringLiteral("Data81")},
    };
    const TreeContent before = dataContent(in.data);
    // The damage adds up, as nothing is mended between the turns. In the second turn Data75 still
    // has no file, and the message must name Data80 all the same; in the third it must name Data81
    // beside both.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        shown().clear();
        const RestoreEnd end = maintenance::restoreFrom(backup);
        EXPECT_FALSE(end.restored);
        // The last message is examined, so the check does not depend on how many came before it.
        EXPECT_TRUE(
            isMessage(shown().back(), {.title = QStringLiteral("ข้อมูลสำรองไม่ครบถ้วน"), .icon = Icon::Stop}));
        EXPECT_TRUE(shown().back().text.contains(c.named)) << shown().back().text.toStdString();
        EXPECT_TRUE(sameContent(yearsOf(dataContent(in.data)), yearsOf(before)));
    }
}

TEST_F(RestoreTest, TheDialogsRefusalsKeepItOpenWithNothingChanged) {
    makeBackup();
    // The whole data file is compared here, more strictly than in the tests above: while the
    // dialog stays open, not even the version or the folder of the backup may be noted.
    const QString before = contentOf(dataFile());
    // A folder whose data entry, in any letter case, is a link to the data folder.
    const QString linked = tmp.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QDir().mkpath(linked));
    // The entry is named DATA, not Data, so on a file system that tells letter case apart it is
    // found only by a search that ignores case, and it must then be followed to the data folder it
    // points to.
    ASSERT_TRUE(QFile::link(in.data, QDir(linked).filePath(QStringLiteral("DATA"))));
    struct Case {
        const char* what;
        QString folder;
        QString title;
        Answer answer;
    };
    // The drive folder is the parent of the backup just made and is still refused, so a backup is
    // not looked for in the folders below the chosen one. The last case needs its explicit Cancel,
    // because the preselected Ok would start the restore.
    const std::vector<Case> cases = {
        {"a missing folder", tmp.filePath(QStringLiteral("gone")),
         QStringLiteral("ไม่มีไดร์ฟ หรือ โฟลเดอร์ตามที่เลือก"), Answer::Ok},
        {"the data folder", in.data, QStringLiteral("ตำแหน่งไดร์ฟ:โฟลเดอร์ตัวเดียวกัน"), Answer::Ok},
        {"the program folder", in.program, QStringLiteral("ตำแหน่งไดร์ฟ:โฟลเดอร์ตัวเดียวกัน"), Answer::Ok},
        {"a folder whose Data links to the data folder", linked, QStringLiteral("ตำแหน่งไดร์ฟ:โฟลเดอร์ตัวเดียวกัน"),
         Answer::Ok},
        {"a folder without a backup", drive, QStringLiteral("ไม่มีข้อมูลสำรอง"), Answer::Ok},
        {"cancel at the question", backup, QStringLiteral("ใช้ข้อมูลอะไร"), Answer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown().clear();
        // Assigned anew each turn, so an answer that was not used up cannot serve the next case.
        s.desktop.messages.answers = {c.answer};
        const RestoreEnd end = maintenance::restoreFrom(c.folder);
        EXPECT_FALSE(end.close);
        // Exactly one message: the refusals come before the question about which data to use, and
        // Cancel at that question brings no further one.
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].title, c.title);
        EXPECT_EQ(contentOf(dataFile()), before); // back_pd and bakrestore as they were
    }
}

} // namespace
} // namespace mrv::test
