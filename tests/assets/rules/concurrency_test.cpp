// Two machines: one builds the cross-year report over every year while the other saves hand-made
// assets into one of them. The report takes no table lock and the save takes the engine's one lock
// order, so neither waits on the other for ever, and the next report lists what was saved.
#include "assets/crossyear.h"
#include "assets/handmade.h"

#include "core/workdata.h"
#include "data/typd3.h"
#include "data/typd31.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/yearfixture.h"
#include "support/peer.h"
#include "support/scripted.h"

namespace mrv::test {
namespace {

// The saves are registered on 1 March 2020 onward, one day each, so this must stay between 1 and
// 31 for the dates to be valid.
constexpr int kSaves = 6;

// The durable code is a 3 followed by type 00012 and kind 0000003, the pair the test puts into the
// catalogue. Life " 0" means no depreciation, which places the asset in report kind 2.
assets::HandMadeEntry handMade(int n) {
    assets::HandMadeEntry e;
    e.ran = QStringLiteral("ร้านทดสอบ");
    e.add1 = QStringLiteral("ตำบลในเมือง");
    e.durableCode = QStringLiteral("3000120000003");
    e.raykan = QStringLiteral("โต๊ะทำงานตัวที่ %1").arg(n);
    e.total = e.perunit = Decimal(2500);
    e.life = QStringLiteral(" 0");
    e.registered = QDate(2020, 3, n);
    e.receiptDate = e.registered;
    return e;
}

int itemLines(const QString& prefix) {
    db::Cursor c(session().database()->table(session().work()[QStringLiteral("subsum")].def()));
    c.setFilter(db::Filter::eq(QStringLiteral("del"), QStringLiteral(" ")) &&
                db::Filter::startsWith(QStringLiteral("raykan"), prefix));
    return int(c.count());
}

TEST(AssetsTwoMachines, AReportOverEveryYearAndAHandMadeSaveBothFinish) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    std::vector<int> years;
    for (int yy = 60; yy <= 99; ++yy)
        years.push_back(yy);
    Installation in = makeInstallation(tmp.path(), years);
    addMachine(in, 2);
    {
        db::Database d(in.program);
        d.attach(db::Folder::Data, in.data, db::Use::Shared);
        auto tx = d.transaction();
        d.table(data::typd3())->append({{"idno", "00001"}, {"typepd3", "ที่ดิน"}});
        d.table(data::typd3())->append({{"idno", "00012"}, {"typepd3", "ครุภัณฑ์สำนักงาน"}});
        d.table(data::typd31())->append({{"typepd3", "00012"}, {"chanit", "0000003"}, {"n_chanit", "โต๊ะ"}});
        tx.commit();
    }
    // The peer opens its year before it reports ready and saves nothing until it is told to go, so
    // the saves cannot be over before the builds start.
    Peer other([&](Peer::Channel& ch) {
        TestSession s2;
        startSession(*s2, in, 2);
        usedata();
        openYear(QStringLiteral("63"));
        ch.send("ready");
        ch.receive();
        int saved = 0;
        for (int n = 1; n <= kSaves; ++n)
            saved += assets::saveHandMade(handMade(n)) ? 1 : 0;
        ch.send(std::to_string(saved));
        unusedata();
        return 0;
    });
    TestSession s;
    startSession(*s, in);
    usedata();
    ASSERT_EQ(other.receive(60000), "ready");
    other.send("go");
    int builds = 0;
    // Builds repeat until the peer's count arrives, so that reports and saves can overlap. The
    // bound of 100 ends the loop even if a save hangs, and the timed wait below then fails the
    // test.
    while (!other.ready(0) && builds < 100) {
        assets::buildCrossYear(2, 2560, 2599);
        ++builds;
    }
    ASSERT_TRUE(other.ready(120000)) << "the save did not finish";
    EXPECT_EQ(other.receive(), std::to_string(kSaves));
    EXPECT_EQ(other.wait(), 0);
    EXPECT_GE(builds, 1);
    // Earlier builds may have caught only some of the saves; this one starts after the peer has
    // ended and must list them all.
    const assets::ReportBuilt last = assets::buildCrossYear(2, 2560, 2599);
    EXPECT_EQ(itemLines(QStringLiteral("     โต๊ะทำงาน")), kSaves);
    // A kind heading, its subtotal and the grand total make 3, so six saves give 9 lines.
    EXPECT_EQ(last.lines, 3 + kSaves);
    unusedata();
}

} // namespace
} // namespace mrv::test
