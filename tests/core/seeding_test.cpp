// First-install seeding of all forty years, from an installation that already holds data: what
// every table looks like afterwards, and the refusal while another machine has the data open.
#include "core/seeding.h"

#include "core/errorhandler.h"
#include "core/paths.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/address.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/group.h"
#include "data/kgroup.h"
#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/master3.h"
#include "data/namebu.h"
#include "data/sub.h"
#include "data/tables.h"
#include "data/tpd11tmp.h"
#include "data/tpd12tmp.h"
#include "data/tpd1tmp.h"
#include "data/tpd31tmp.h"
#include "data/tpd32tmp.h"
#include "data/tpd3tmp.h"
#include "data/typd11.h"
#include "data/typd12.h"
#include "data/typd31.h"
#include "data/typd32.h"
#include "db/database.h"
#include "db/error.h"
#include "db/table.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/peer.h"
#include "support/printers.h"
#include "support/scripted.h"
#include "yearfixture.h"

namespace mrv::test {
namespace {

using db::Folder;

// Record numbers count from 1. Text comes back at the field's full width, so expected values go
// through pad() wherever they are shorter than the field.
QString text(db::Table& t, qint64 recno, const QString& name) {
    return field(t, recno, name).toText();
}
// Read as Decimal, so that amounts such as 2.50 compare exactly and not through floating point.
Decimal number(db::Table& t, qint64 recno, const QString& name) {
    return field(t, recno, name).toNumber();
}
// Fills with blanks on the right: pad("ABC", 8) gives ABC and five blanks. leftJustified does not
// cut here, so an expected text longer than the field stays long and the comparison fails.
QString pad(const QString& s, int width) {
    return s.leftJustified(width, QLatin1Char(' '));
}

// Department ids of kgroup in stored order: not equal to the row numbers, so that a realignment by
// row number shows.
const std::vector<int> kDepartments = {1, 2, 4, 5, 7};

// The group rows each year holds before the seeding: five departments against three rows (the usual
// case), seven (surplus rows), none.
int groupRowsBefore(int yy) {
    // Against five departments, three rows need two more, seven rows leave rows 6 and 7 over, and
    // none needs all five. expectYearSeeded calls this again to work out what must be there
    // afterwards, so both sides follow from this one line.
    return yy == 61 ? 7 : yy == 62 ? 0 : 3;
}

// Builds an installation in a temporary folder and fills it with values that differ from the
// seeded ones, so that a column or row the seeding skips is noticed. Tests then call start() on
// their own session and run databegin().
class SeedingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        std::vector<int> years;
        for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy)
            years.push_back(yy);
        in = makeInstallation(tmp.path(), years);
        // The second machine gives the forked peer a program folder of its own, apart from the one
        // the session under test uses.
        addMachine(in, 2);
        // Gone before any peer is forked, so that no child inherits this instance's locks.
        db::Database db(in.program);
        // The shared tables come first, then one year folder after another. Each helper attaches,
        // commits and detaches by itself, so nothing stays attached between them.
        populateShared(db);
        for (int yy : years)
            populateYear(db, yy);
    }

    QString prog(int machine) const { return QDir::cleanPath(in.machine(machine)); }
    QString dataDir() const { return in.data; }
    QString yearDir(int yy) const { return in.year(yy); }

    // The text carries both year and row, for example 60/2, so a price that ended up in another
    // year's column or another row would not match.
    static QString pklang(int yy, qint64 row) { return QStringLiteral("ราคากลาง %1/%2").arg(yy).arg(row); }

    // Fills the department list and the two catalogues in the data folder, then this machine's
    // work tables. The year tables are left to populateYear.
    void populateShared(db::Database& db) {
        db.attach(Folder::Data, dataDir(), db::Use::Exclusive);
        auto tx = db.transaction();
        auto kgroup = db.table(data::kgroup());
        for (int id : kDepartments)
            kgroup->append({{QStringLiteral("recno_id"), id}, {QStringLiteral("idno"), id}});
        auto typd11 = db.table(data::typd11());
        auto typd31 = db.table(data::typd31());
        for (qint64 row = 1; row <= 3; ++row) {
            db::Assignments a11{{QStringLiteral("chanit"), QStringLiteral("000000%1").arg(row)}};
            db::Assignments a31{{QStringLiteral("chanit"), QStringLiteral("000000%1").arg(row)}};
            // Each catalogue row holds a set of columns for every year, so the assignments are
            // gathered first and appended as one record. The numbers 5, 3, 2.50, 9 and 4 are
            // neither 0 nor 1, the values expected after the seeding.
            for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy) {
                a11.emplace_back(QStringLiteral("n_high%1").arg(yy), 5);
                a11.emplace_back(QStringLiteral("n_low%1").arg(yy), 3);
                a11.emplace_back(QStringLiteral("konglear%1").arg(yy), Decimal("2.50"));
                a11.emplace_back(QStringLiteral("pklang%1").arg(yy), pklang(yy, row));
                a31.emplace_back(QStringLiteral("pagestar%1").arg(yy), 9);
                a31.emplace_back(QStringLiteral("numstart%1").arg(yy), 4);
                a31.emplace_back(QStringLiteral("pklang%1").arg(yy), pklang(yy, row));
            }
            typd11->append(a11);
            typd31->append(a31);
        }
        typd11->setDeleted(3, true); // deleted rows are reset too
        typd31->setDeleted(3, true);
        tx.commit();
        // This machine's own file commits apart from the shared ones.
        auto own = db.transaction();
        // Three rows per work table, while one is expected after a seeding and three after a
        // refusal. The first field is taken from the table definition because the tables do not
        // share a field name.
        for (const db::TableDef* t : localWorkTables()) {
            auto local = db.table(*t);
            for (int i = 0; i < 3; ++i)
                local->append({{t->field(0).name, QStringLiteral("#")}}); // each first field is one character
        }
        own.commit();
        db.detach(Folder::Data);
    }

    // Leaves old data in each table of one year. Attach, table and detach all take the year, since
    // every year folder is attached under the same Folder::Year.
    void populateYear(db::Database& db, int yy) {
        db.attach(Folder::Year, yearDir(yy), db::Use::Exclusive, yy);
        auto tx = db.transaction();
        // Record 1 is written, not appended: makeInstallation has already made it, and the checks
        // expect a single record. The seeding must replace y_select, while coderr has to survive
        // it.
        db.table(data::address(), yy)
            ->write(1, {{QStringLiteral("y_select"), QStringLiteral("00")},
                        {QStringLiteral("admin1"), QStringLiteral("นายเก่า ก่อนหน้า")},
                        {QStringLiteral("coderr"), QStringLiteral("ABC")}});
        // Nine rows numbered 101 to 109, one of them deleted. Six live rows numbered 1 to 6 are
        // expected later, so leftovers show in the count as well as in the numbers.
        auto namebu = db.table(data::namebu(), yy);
        for (int i = 1; i <= 9; ++i)
            namebu->append(
                {{QStringLiteral("idno"), 100 + i}, {QStringLiteral("name"), QStringLiteral("คนเก่า")}});
        namebu->setDeleted(2, true);
        // The ids start at 91, clear of every department id, so a row that was not realigned is
        // recognised. The officer names carry the row number to show that they stayed in their
        // row.
        auto group = db.table(data::group(), yy);
        for (int i = 1; i <= groupRowsBefore(yy); ++i)
            group->append({{QStringLiteral("recno_id"), 90 + i},
                           {QStringLiteral("admin"), QStringLiteral("เจ้าหน้าที่ %1").arg(i)},
                           {QStringLiteral("hadmin"), QStringLiteral("หัวหน้า %1").arg(i)}});
        // Blank rows are enough here, because the later checks look at counts and marks. The
        // deleted one in the middle makes sure that emptying a table takes deleted rows too.
        for (const db::TableDef* t : {&data::master1(), &data::master2(), &data::master3(), &data::sub(),
                                      &data::lisub(), &data::lichkout(), &data::typd12(), &data::typd32()}) {
            auto table = db.table(*t, yy);
            for (int i = 0; i < 3; ++i)
                table->append();
            table->setDeleted(2, true);
        }
        auto bokoso = db.table(data::bokoso(), yy);
        auto boko = db.table(data::boko(), yy);
        for (int i = 1; i <= 3; ++i) {
            bokoso->append(
                {{QStringLiteral("idno"), i}, {QStringLiteral("part"), QStringLiteral("ฝ่าย %1").arg(i)}});
            boko->append({{QStringLiteral("idno"), i}, {QStringLiteral("order"), i}});
        }
        // The commit has to come before the detach, which closes the folder the transaction wrote
        // to.
        tx.commit();
        db.detach(Folder::Year, yy);
    }

    // The trailing blank on the school name must not reach the seeded titles, which are expected
    // with the bare name. 66 is a starting year that a successful run changes to 99 and a refused
    // one leaves alone. The hook captures this fixture, which outlives a session declared in the
    // test body.
    void start(TestSession& s) {
        startSession(*s, in);
        s->school = kTestSchool + QStringLiteral(" ");
        s->y_sele = QStringLiteral("66");
        s->hooks.status = [this](const QString& t) { statuses.push_back(t); };
    }

    // Owns the folder everything else lives in and removes it when the fixture is destroyed.
    QTemporaryDir tmp;
    Installation in;
    // Status texts in the order they were shown; the tests look at the first and at the last,
    // which must be empty.
    std::vector<QString> statuses;
};

// Compared character for character, including the eight leading blanks and the double blank in the
// middle.
const QString kFirstText =
    QStringLiteral("        ติดตั้งและเข้าทำงานครั้งแรก  เครื่องแม่ (Server) จะสร้างข้อมูลเริ่มต้น ให้เครื่องลูก (Workstation) "
                   "ทุกเครื่องหยุดการทำงาน โดยจบออกจากโปรแกรม");
const QString kSecondText =
    QStringLiteral("        อีกครั้ง ! ติดตั้งและเข้าทำงานครั้งแรก  เครื่องแม่ (Server) จะสร้างข้อมูลเริ่มต้น ให้เครื่องลูก "
                   "(Workstation) ทุกเครื่องหยุดการทำงาน โดยจบออกจากโปรแกรม");

// Accepts more than two messages because the refusal adds a third; the callers check the exact
// count. A failed ASSERT leaves this helper only, not the test that called it.
void expectTheTwoNotices(const std::vector<Message>& shown) {
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, kFirstText);
    EXPECT_EQ(shown[0].title, QStringLiteral("เครื่องลูก (Workstation) ทุกเครื่องหยุดการทำงาน"));
    EXPECT_EQ(shown[1].text, kSecondText);
    EXPECT_EQ(shown[1].title, QStringLiteral("อีกครั้ง ! เครื่องลูก (Workstation) ทุกเครื่องหยุดการทำงาน"));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(shown[i].icon, Icon::Exclamation);
        EXPECT_EQ(shown[i].buttons, Buttons::Ok);
    }
}

// The caller must have attached the year folder. Table handles are local, so they are gone before
// the caller detaches it. A failed ASSERT ends the checks for this year and the caller goes on
// with the next.
void expectYearSeeded(db::Database& db, int yy, const QString& school) {
    SCOPED_TRACE(yy);
    auto address = db.table(data::address(), yy);
    ASSERT_EQ(address->reccount(), 1);
    EXPECT_EQ(text(*address, 1, QStringLiteral("y_select")), twoDigitYear(yy));
    EXPECT_EQ(number(*address, 1, QStringLiteral("pasee")), Decimal("7.00")); // outside the block
    // Written by populateYear and kept by the seeding; three letters read back as eight
    // characters.
    EXPECT_EQ(text(*address, 1, QStringLiteral("coderr")), pad(QStringLiteral("ABC"), 8));

    // The six seed personnel, named as the year's default signers.
    auto namebu = db.table(data::namebu(), yy);
    ASSERT_EQ(namebu->reccount(), 6);
    const QString expert = QStringLiteral("ครูชำนาญการ");
    // One seeded person: signer is the name of the address field that holds the person's name, the
    // other four are the texts expected in the namebu fields of the same names.
    struct Expected {
        const char* signer;
        QString point, yopoint, wpoint, yowpoint;
    };
    // The order is the record order, since record r is compared with rows[r - 1]. The first two
    // carry the school name in all four titles; the other four have a job title in point and
    // yopoint and the teaching rank in wpoint and yowpoint.
    const Expected rows[] = {
        {"admin1", QStringLiteral("ผู้อำนวยการ") + school, QStringLiteral("ผอ.") + school,
         QStringLiteral("ผู้อำนวยการ") + school, QStringLiteral("ผอ.") + school},
        {"admin3", QStringLiteral("รองผู้อำนวยการ") + school, QStringLiteral("รองฯ ผอ.") + school,
         QStringLiteral("รองผู้อำนวยการ") + school, QStringLiteral("รองฯ ผอ.") + school},
        {"admin5", QStringLiteral("หัวหน้างานจัดสรรงบประมาณ"), QStringLiteral("หน.งานจัดสรรงบประมาณ"), expert,
         expert},
        {"npasdo", QStringLiteral("เจ้าหน้าที่"), QStringLiteral("จนท."), expert, expert},
        {"nhpasdo", QStringLiteral("หัวหน้าเจ้าหน้าที่"), QStringLiteral("หน.เจ้าหน้าที่"), expert, expert},
        {"nhmoney", QStringLiteral("เจ้าหน้าที่การเงิน"), QStringLiteral("จนท.การเงิน"), expert, expert},
    };
    for (qint64 r = 1; r <= 6; ++r) {
        const Expected& e = rows[r - 1];
        SCOPED_TRACE(e.signer);
        EXPECT_FALSE(namebu->isDeleted(r));
        EXPECT_EQ(number(*namebu, r, QStringLiteral("idno")), Decimal(int(r)));
        EXPECT_EQ(text(*namebu, r, QStringLiteral("bar")), QStringLiteral("00000%1").arg(r));
        EXPECT_EQ(text(*namebu, r, QStringLiteral("sname")), QString(30, QLatin1Char(' ')));
        EXPECT_EQ(text(*namebu, r, QStringLiteral("get")), QStringLiteral(" "));
        EXPECT_EQ(text(*namebu, r, QStringLiteral("del")), QStringLiteral(" "));
        // The name is read back from the year's own address record rather than spelled out here,
        // so the check is that both tables agree.
        QString signer = text(*address, 1, QString::fromLatin1(e.signer));
        EXPECT_EQ(text(*namebu, r, QStringLiteral("name")), pad(signer, 60));
        EXPECT_EQ(text(*namebu, r, QStringLiteral("point")), pad(e.point, 60));
        EXPECT_EQ(text(*namebu, r, QStringLiteral("yopoint")), pad(e.yopoint, 60));
        EXPECT_EQ(text(*namebu, r, QStringLiteral("wpoint")), pad(e.wpoint, 60));
        EXPECT_EQ(text(*namebu, r, QStringLiteral("yowpoint")), pad(e.yowpoint, 60));
    }

    // group lined up with kgroup; officers kept where a row was there, surplus rows untouched.
    auto group = db.table(data::group(), yy);
    const int before = groupRowsBefore(yy);
    // The table grows to the number of departments but does not shrink: 3 rows become 5, 7 stay 7
    // and 0 become 5.
    const qint64 after = std::max<qint64>(before, qint64(kDepartments.size()));
    ASSERT_EQ(group->reccount(), after);
    for (qint64 r = 1; r <= after; ++r) {
        SCOPED_TRACE(r);
        // Row 3 must hold department 4, neither 3 nor the old 93. In year 61, row 6 lies beyond
        // the five departments and keeps 96.
        int expectedId = r <= qint64(kDepartments.size()) ? kDepartments[size_t(r - 1)] : 90 + int(r);
        EXPECT_EQ(number(*group, r, QStringLiteral("recno_id")), Decimal(expectedId));
        // Rows the seeding had to add have no officer, so row 4 of a year that began with three is
        // expected as 60 blanks.
        QString officer = r <= before ? QStringLiteral("เจ้าหน้าที่ %1").arg(r) : QString();
        EXPECT_EQ(text(*group, r, QStringLiteral("admin")), pad(officer, 60));
    }

    // reccount includes deleted rows, as the one-row check below relies on, so zero means the rows
    // are really gone and not just marked.
    for (const db::TableDef* t : {&data::master1(), &data::master2(), &data::master3(), &data::sub(),
                                  &data::lisub(), &data::lichkout()})
        EXPECT_EQ(db.table(*t, yy)->reccount(), 0) << t->name().toStdString();
    // These two keep a single row, marked deleted both by the record's own flag and by an asterisk
    // in the del field.
    for (const db::TableDef* t : {&data::typd12(), &data::typd32()}) {
        auto table = db.table(*t, yy);
        ASSERT_EQ(table->reccount(), 1) << t->name().toStdString();
        EXPECT_TRUE(table->isDeleted(1));
        EXPECT_EQ(text(*table, 1, QStringLiteral("del")), QStringLiteral("*"));
    }

    // An old row already had idno 1, so the number alone would prove little; the part text and the
    // # in get tell the seeded row from it.
    auto bokoso = db.table(data::bokoso(), yy);
    ASSERT_EQ(bokoso->reccount(), 1);
    EXPECT_FALSE(bokoso->isDeleted(1));
    EXPECT_EQ(text(*bokoso, 1, QStringLiteral("get")), QStringLiteral("#"));
    EXPECT_EQ(number(*bokoso, 1, QStringLiteral("idno")), Decimal(1));
    EXPECT_EQ(text(*bokoso, 1, QStringLiteral("part")), pad(QStringLiteral("งบกลาง"), 50));
    auto boko = db.table(data::boko(), yy);
    ASSERT_EQ(boko->reccount(), 1);
    EXPECT_FALSE(boko->isDeleted(1));
    EXPECT_EQ(text(*boko, 1, QStringLiteral("get")), QStringLiteral("#"));
    EXPECT_EQ(number(*boko, 1, QStringLiteral("idno")), Decimal(1));
    EXPECT_EQ(number(*boko, 1, QStringLiteral("order")), Decimal(1));
    EXPECT_EQ(text(*boko, 1, QStringLiteral("part")), pad(QStringLiteral("งบกลาง"), 50));
    EXPECT_EQ(text(*boko, 1, QStringLiteral("krongkan")), pad(QStringLiteral("งบกลาง"), 50));
}

TEST_F(SeedingTest, SeedsEveryYearAndReopensTheDataShared) {
    TestSession s;
    start(s);
    // databegin takes no arguments, so the session has to be started beforehand. runGuarded
    // returns true when the call runs through and false when it is refused.
    ASSERT_TRUE(runGuarded([] { databegin(); }));

    ASSERT_EQ(s.desktop.messages.shown.size(), 2u); // no completion message
    expectTheTwoNotices(s.desktop.messages.shown);
    // front() and back() are undefined on an empty vector, hence the fatal check first.
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.front(), QStringLiteral("โปรดรอสักครู่ กำลังจัดกระทำกับข้อมูล"));
    EXPECT_TRUE(statuses.back().isEmpty());
    EXPECT_EQ(s->y_sele, QStringLiteral("99"));

    db::Database& db = *s->database();
    // Whether the folder is attached at all is settled before its mode is asked for and its tables
    // are read.
    ASSERT_TRUE(db.isAttached(Folder::Data));
    EXPECT_EQ(db.useOf(Folder::Data), db::Use::Shared);

    const QString school = kTestSchool;
    // Every year is checked, not a sample, which takes in the special group counts of 61 and 62.
    // Each is detached before the next is attached.
    for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy) {
        db.attach(Folder::Year, yearDir(yy), db::Use::Shared, yy);
        expectYearSeeded(db, yy, school);
        db.detach(Folder::Year, yy);
    }

    // The catalogue's yearly columns, deleted rows included; the reference prices kept.
    auto typd11 = db.table(data::typd11());
    auto typd31 = db.table(data::typd31());
    for (qint64 row = 1; row <= 3; ++row) {
        // Row 3 has its yearly columns reset like the others but must stay deleted.
        EXPECT_EQ(typd11->isDeleted(row), row == 3);
        for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy) {
            SCOPED_TRACE(yy);
            for (const char* f : {"n_high", "n_low", "konglear"})
                EXPECT_EQ(number(*typd11, row, QString::fromLatin1(f) + twoDigitYear(yy)), Decimal(0)) << f;
            EXPECT_EQ(text(*typd11, row, QStringLiteral("pklang%1").arg(yy)), pad(pklang(yy, row), 144));
            // Page and number restart at 1, from 9 and 4, whereas the typd11 quantities and
            // amounts above go to 0.
            EXPECT_EQ(number(*typd31, row, QStringLiteral("pagestar%1").arg(yy)), Decimal(1));
            EXPECT_EQ(number(*typd31, row, QStringLiteral("numstart%1").arg(yy)), Decimal(1));
            EXPECT_EQ(text(*typd31, row, QStringLiteral("pklang%1").arg(yy)), pad(pklang(yy, row), 144));
        }
    }

    for (const db::TableDef* t : localWorkTables()) {
        // The three rows holding # have given way to one deleted row with a blank first field.
        auto local = db.table(*t);
        ASSERT_EQ(local->reccount(), 1) << t->name().toStdString();
        EXPECT_TRUE(local->isDeleted(1));
        EXPECT_EQ(text(*local, 1, t->field(0).name), QStringLiteral(" "));
    }
}

// Another machine holding the data folder, or only one year folder, stops the seeding before it
// changes anything.
class SeedingRefused : public SeedingTest, public ::testing::WithParamInterface<int> {};

TEST_P(SeedingRefused, WhileAnotherMachineHasTheDataOpen) {
    const int heldYear = GetParam(); // 0: the data folder
    // Runs in a forked process, so the folder is held by a real second process. The database
    // object lives until the lambda returns; blocking in receive() therefore keeps the folder
    // attached while the seeding is tried.
    Peer peer([&](Peer::Channel& ch) {
        db::Database other(prog(2));
        if (heldYear)
            other.attach(Folder::Year, yearDir(heldYear), db::Use::Shared, heldYear);
        else
            other.attach(Folder::Data, dataDir(), db::Use::Shared);
        ch.send("open");
        ch.receive();
        return 0;
    });
    // Without this wait databegin() could run before the peer has attached the folder, and would
    // then not be refused.
    ASSERT_EQ(peer.receive(), "open");

    TestSession s;
    start(s);
    EXPECT_FALSE(runGuarded([] { databegin(); }));

    const auto& shown = s.desktop.messages.shown;
    // The two notices come before the refusal, so both are shown even when the seeding cannot go
    // ahead.
    ASSERT_EQ(shown.size(), 3u);
    expectTheTwoNotices(shown);
    EXPECT_EQ(shown[2].text, fixedMessage(db::condition::kExclusiveRefused)->text);
    EXPECT_EQ(shown[2].icon, Icon::Stop);
    // The selected year moves to 99 only on success; here it keeps the value start() gave it.
    EXPECT_EQ(s->y_sele, QStringLiteral("66"));
    EXPECT_TRUE(statuses.back().isEmpty());

    db::Database& db = *s->database();
    // After a refusal the data folder must again be attached as shared, beside the peer that may
    // still hold it, so that the session can go on working.
    ASSERT_TRUE(db.isAttached(Folder::Data));
    EXPECT_EQ(db.useOf(Folder::Data), db::Use::Shared);
    // 5, 9 and three rows are what populateShared wrote; nothing in the catalogues or the local
    // work tables may have been touched.
    EXPECT_EQ(number(*db.table(data::typd11()), 1, QStringLiteral("n_high60")), Decimal(5));
    EXPECT_EQ(number(*db.table(data::typd31()), 1, QStringLiteral("pagestar60")), Decimal(9));
    EXPECT_EQ(db.table(data::tpd1tmp())->reccount(), 3);
    // These years lie on either side of 75. Year 60 still being old shows that the refusal for 75
    // came before any earlier year was changed, not halfway through.
    for (int yy : {60, 99}) {
        SCOPED_TRACE(yy);
        db.attach(Folder::Year, yearDir(yy), db::Use::Shared, yy);
        EXPECT_EQ(db.table(data::namebu(), yy)->reccount(), 9);
        EXPECT_EQ(db.table(data::master1(), yy)->reccount(), 3);
        EXPECT_EQ(db.table(data::group(), yy)->reccount(), 3);
        EXPECT_EQ(text(*db.table(data::address(), yy), 1, QStringLiteral("y_select")), QStringLiteral("00"));
        db.detach(Folder::Year, yy);
    }

    // Any message releases the peer, as it does not look at the text. It is sent after the checks
    // so that the folder stays held throughout; wait() then returns the lambda's 0.
    peer.send("end");
    EXPECT_EQ(peer.wait(), 0);
}

// 0 holds the shared data folder; 75 holds one year from the middle of the range, with years
// before and after it free.
INSTANTIATE_TEST_SUITE_P(DataOrOneYear, SeedingRefused, ::testing::Values(0, 75));

} // namespace
} // namespace mrv::test
