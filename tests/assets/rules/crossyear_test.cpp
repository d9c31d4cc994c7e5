// The cross-year asset report: its title, its lines and pages in subsum, and how each asset is judged.
#include "assets/crossyear.h"

#include "core/numtext.h"
#include "core/thaitext.h"
#include "core/workdata.h"
#include "data/kaddress.h"
#include "data/lisub.h"
#include "data/sub.h"
#include "data/subsum.h"
#include "data/typd3.h"
#include "data/typd31.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/yearfixture.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {
namespace {

// One line of a depreciation schedule. The amounts are text so that Decimal takes them exactly,
// without a detour through floating point.
struct ScheduleRow {
    QDate day1;
    const char* accumulated;
    const char* net;
};

// The session under test builds reports as the first machine, while assets are written through a
// separate database opened as machine 2. Each test starts from empty years 62 to 66 and the same
// small catalogue, so line positions can be checked by index.
class CrossYear : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), {62, 63, 64, 65, 66});
        addMachine(in, 2);
        {
            // Kind 2 of the buildings is appended before kind 1 on purpose: the report has to sort
            // by kind, and record order would give the wrong headings. The block closes this
            // database before the session starts.
            db::Database d(in.program);
            d.attach(db::Folder::Data, in.data, db::Use::Shared);
            auto tx = d.transaction();
            auto typd3 = d.table(data::typd3());
            typd3->append({{"idno", "00001"}, {"typepd3", "ที่ดิน"}});
            typd3->append({{"idno", "00002"}, {"typepd3", "อาคารและสิ่งก่อสร้าง"}});
            auto typd31 = d.table(data::typd31());
            typd31->append({{"typepd3", "00001"}, {"chanit", "0000001"}, {"n_chanit", "ที่ดิน"}});
            typd31->append({{"typepd3", "00002"}, {"chanit", "0000002"}, {"n_chanit", "อาคารชั่วคราว"}});
            typd31->append({{"typepd3", "00002"}, {"chanit", "0000001"}, {"n_chanit", "อาคารถาวร"}});
            tx.commit();
        }
        startSession(*s, in);
        usedata();
    }
    void TearDown() override { unusedata(); }

    void addType(const QString& code, const QString& name, const QString& kind, const QString& kindName) {
        db::Database& d = *s->database();
        auto tx = d.transaction();
        d.table(data::typd3())->append({{"idno", code}, {"typepd3", name}});
        d.table(data::typd31())->append({{"typepd3", code}, {"chanit", kind}, {"n_chanit", kindName}});
        tx.commit();
    }
    // An asset of year yy (its folder attached for the write, as another session would have it).
    void addAsset(int yy, const QString& type, const QString& kind, const QString& link,
                  const QString& raykan, const Decimal& value, const QString& life, const QDate& registered,
                  int status, const std::vector<ScheduleRow>& rows = {}) {
        // The first six digits of the link become m_idno, so link 00001500001 gives 15. Life must
        // be blank or a number other than zero, because the yearly amount is the value divided by
        // it: 100000 over " 3" gives 33333.33 when shown, and a blank life gives 0.
        db::Database d(in.machine(2));
        d.attach(db::Folder::Year, in.year(yy), db::Use::Shared, yy);
        auto tx = d.transaction();
        d.table(data::sub(), yy)
            ->append(
                {{"link", link},
                 {"code", 1},
                 {"m_idno", link.left(6).toInt()},
                 {"yearngob", QStringLiteral("25%1").arg(yy)},
                 {"typepd3", type},
                 {"chanit", kind},
                 {"raykan", raykan},
                 {"day1", registered},
                 {"s_total", value},
                 {"y_use", life},
                 {"y_sub", life.trimmed().isEmpty() ? Decimal(0) : value / Decimal(life.trimmed().toInt())},
                 {"status1", status},
                 {"s_sub", Decimal(0)},
                 {"sut_sub", value}});
        auto lisub = d.table(data::lisub(), yy);
        // Schedule lines are numbered from 1 in the order given, so callers must pass them by
        // date.
        int n = 0;
        for (const ScheduleRow& r : rows)
            lisub->append({{"link", link},
                           {"order", ++n},
                           {"day1", r.day1},
                           {"s_sub", Decimal(r.accumulated)},
                           {"sut_sub", Decimal(r.net)}});
        tx.commit();
    }
    // The help panel's asset: 100000.00 over 3 years from 1 October 2561 (fiscal year 2562).
    void addExample(const char* second = "33333.33", const char* last = "1.00",
                    const char* secondAcc = "66666.67", const char* lastAcc = "100000.00") {
        // With the defaults the asset is worn down over three fiscal years and its last line keeps
        // a net of 1.00, which leaves it on the books. A caller that passes a net of 0.00 for the
        // second line turns that year into a write-off.
        addAsset(62, "00002", "0000001", "00001500001", "อาคารเรียน", Decimal(100000), " 3",
                 QDate(2018, 10, 1), 1,
                 {{QDate(2019, 9, 30), "33333.33", "66666.67"},
                  {QDate(2020, 9, 30), secondAcc, second},
                  {QDate(2021, 9, 30), lastAcc, last}});
    }
    // The amounts stay as trimmed text, since the tests must tell a blank column from one that
    // shows 0.00.
    struct Line {
        int page, line;
        QString raykan, bised, day1, total, life, yearly, accumulated, net;
    };
    // Rows with another del are spare ones left by a longer build and are skipped. Only the right
    // side of raykan is trimmed, because its leading spaces tell item and total lines from
    // headings.
    std::vector<Line> lines() {
        std::vector<Line> out;
        db::Cursor c(s->database()->table(data::subsum()));
        c.setFilter(db::Filter::eq(QStringLiteral("del"), QStringLiteral(" ")));
        for (bool ok = c.top(); ok; ok = c.next()) {
            const auto t = [&](const char* f) { return c.text(QString::fromLatin1(f)).trimmed(); };
            out.push_back({int(c.number(QStringLiteral("page1")).toInt64()),
                           int(c.number(QStringLiteral("line1")).toInt64()),
                           c.text(QStringLiteral("raykan")).trimmed().isEmpty()
                               ? QString()
                               : db::rtrimmed(c.text(QStringLiteral("raykan"))),
                           t("bised"), t("day1"), t("s_total"), t("y_use"), t("y_sub"), t("s_sub"),
                           t("sut_sub")});
        }
        return out;
    }
    // The item line of an asset in a build, when it is listed.
    std::optional<Line> item(const QString& raykan) {
        // Item lines are indented by five spaces, so a heading or total with similar words cannot
        // match. No match means that the report left the asset out.
        for (const Line& l : lines())
            if (l.raykan == QStringLiteral("     ") + raykan) return l;
        return std::nullopt;
    }

    // Members are destroyed in reverse order, so the folder, declared first, is removed only after
    // the session has gone.
    QTemporaryDir tmp;
    Installation in;
    TestSession s;
};

// Kind 1 is assets on the books, kind 2 those off the books and kind 3 those disposed of; the
// other tests use these numbers. A range whose two ends are equal is worded as a single year.
TEST_F(CrossYear, TitlesOfOneYearAndOfARange) {
    EXPECT_EQ(assets::reportTitle(1, 2563, 2563),
              QStringLiteral("รายงานทรัพย์สินที่ขึ้นบัญชี ประจำปีงบประมาณ พ.ศ. 2563"));
    EXPECT_EQ(assets::reportTitle(3, 2560, 2599),
              QStringLiteral("รายงานทรัพย์สินที่จำหน่ายออกจากบัญชี ตั้งแต่ปีงบประมาณ พ.ศ. 2560 ถึงปีงบประมาณ พ.ศ. 2599"));
    EXPECT_EQ(assets::reportKindTitle(2), QStringLiteral("รายงานทรัพย์สินที่ไม่ขึ้นบัญชี"));
}

// The first argument is the range before the edit, the second the year typed. An accepted first
// year pulls the last year to itself, so 2565 in 2560-2599 ends at 2565. A first year beyond 2599
// is refused, and the last year then falls to the old first year, 2562. A last year before the
// first, or beyond 2599, comes back as 2565.
TEST_F(CrossYear, TheYearBoxesKeepARangeInsideTheYears) {
    using assets::YearRange;
    const YearRange all{2560, 2599};
    EXPECT_EQ(assets::firstYearLeft(all, 2565).last, 2565);
    EXPECT_EQ(assets::firstYearLeft(all, 2559).first, 2560);
    EXPECT_EQ(assets::firstYearLeft({2562, 2599}, 2600).last, 2562);
    EXPECT_EQ(assets::lastYearLeft({2565, 2565}, 2564).last, 2565);
    EXPECT_EQ(assets::lastYearLeft({2565, 2565}, 2570).last, 2570);
    EXPECT_EQ(assets::lastYearLeft({2565, 2565}, 2600).last, 2565);
}

TEST_F(CrossYear, OnlyTheFixedKindsGiveTheirHeadingsAndZeroTotals) {
    // This land has a blank life, status 1 and a year inside the range, so nothing but its type
    // keeps it out of the report.
    addAsset(63, "00001", "0000001", "00000200001", "ที่ดินแปลงหนึ่ง", Decimal(50000), "  ", QDate(2020, 1, 5), 1);
    const assets::ReportBuilt b = assets::buildCrossYear(2, 2562, 2566);
    EXPECT_EQ(b.pages, 1);
    const std::vector<Line> l = lines();
    // Two kinds with a heading and a subtotal each, plus the grand total, make five lines even
    // though no asset is listed.
    ASSERT_EQ(l.size(), 5u);
    // Kinds in type-and-kind order; land never appears.
    EXPECT_EQ(l[0].raykan, QStringLiteral("ประเภท 2 อาคารและสิ่งก่อสร้าง ชนิด 1 อาคารถาวร"));
    EXPECT_EQ(l[1].raykan, QStringLiteral("          รวม"));
    EXPECT_EQ(l[1].total, "0.00");
    EXPECT_EQ(l[1].accumulated, "0.00");
    EXPECT_EQ(l[1].net, "0.00");
    EXPECT_EQ(l[2].raykan, QStringLiteral("ประเภท 2 อาคารและสิ่งก่อสร้าง ชนิด 2 อาคารชั่วคราว"));
    EXPECT_EQ(l[4].raykan, QStringLiteral("          รวมทั้งหมด(ทุกประเภท/ชนิด)"));
    EXPECT_EQ(l[4].line, 5);
}

TEST_F(CrossYear, AnAssetWithALifeIsJudgedAtTheFirstDayOfTheLastYear) {
    addExample();
    struct Case {
        int kind, first, last;
        bool listed;
        const char* accumulated;
        const char* net;
    };
    // With 2563 as the last year, the figures are those of the line dated 30 September 2020, which
    // closes that fiscal year. With 2566 the schedule is long over and its final line counts; the
    // net of 1.00 keeps the asset in kind 1 and out of kind 3. A range from 2563 misses it because
    // it belongs to year 2562.
    for (const Case& c : std::vector<Case>{{1, 2562, 2563, true, "66666.67", "33333.33"},
                                           {1, 2562, 2566, true, "100000.00", "1.00"},
                                           {3, 2562, 2566, false, "", ""},
                                           {1, 2563, 2566, false, "", ""}}) {
        assets::buildCrossYear(c.kind, c.first, c.last);
        const std::optional<Line> l = item(QStringLiteral("อาคารเรียน"));
        ASSERT_EQ(bool(l), c.listed) << c.kind << " " << c.first << "-" << c.last;
        if (!l) continue;
        // The 15 comes from the first six digits of the link and 2562 from the year folder the
        // asset was written to.
        EXPECT_EQ(l->bised, "15/2562");
        EXPECT_EQ(l->day1, QStringLiteral("1 ตุลาคม 2561"));
        EXPECT_EQ(l->total, "100000.00");
        EXPECT_EQ(l->life, "3");
        EXPECT_EQ(l->yearly, "33333.33");
        EXPECT_EQ(l->accumulated, c.accumulated);
        EXPECT_EQ(l->net, c.net);
        // The kind's subtotal adds what the line shows.
        const std::vector<Line> all = lines();
        // The asset's kind is the first in the report, so its heading, its single item and its
        // subtotal stand at 0, 1 and 2.
        EXPECT_EQ(all[2].raykan, QStringLiteral("          รวม"));
        EXPECT_EQ(all[2].net, c.net);
    }
}

TEST_F(CrossYear, AWriteOffWithinTheLifeMovesTheAssetToTheDisposedOnes) {
    // The arguments are net, net, accumulated, accumulated: the 2020 line gets 100000.00 with a
    // net of 0.00, and the 2021 line gets 0.00 for both. The accumulated 100000.00 expected below
    // therefore cannot have been copied from the last line.
    addExample("0.00", "0.00", "100000.00", "0.00");
    assets::buildCrossYear(3, 2562, 2566);
    std::optional<Line> l = item(QStringLiteral("อาคารเรียน"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->accumulated, "100000.00");
    EXPECT_EQ(l->net, "0.00");
    assets::buildCrossYear(1, 2562, 2566);
    EXPECT_FALSE(item(QStringLiteral("อาคารเรียน")));
    // Ending the range at 2562 judges the asset before its write-off, so it is still on the books
    // with the net of its first line.
    assets::buildCrossYear(1, 2562, 2562);
    l = item(QStringLiteral("อาคารเรียน"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->net, "66666.67");
}

TEST_F(CrossYear, AnAssetWithoutALifeFollowsItsStatus) {
    // Both assets have a blank life and no schedule, so status1 alone decides: 2 goes to the
    // disposed report, 1 to the one for assets off the books.
    addAsset(64, "00002", "0000002", "00000300001", "เต็นท์", Decimal("4500.00"), "  ", QDate(2021, 1, 5), 2);
    addAsset(64, "00002", "0000002", "00000300002", "โต๊ะ", Decimal("3200.00"), "  ", QDate(2021, 1, 5), 1);
    assets::buildCrossYear(3, 2562, 2566);
    std::optional<Line> l = item(QStringLiteral("เต็นท์"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->accumulated, "0.00");
    EXPECT_EQ(l->net, "0.00");
    EXPECT_EQ(l->life, "");
    EXPECT_FALSE(item(QStringLiteral("โต๊ะ")));
    const std::vector<Line> all = lines();
    EXPECT_EQ(all.back().total, "4500.00"); // its value still adds up
    assets::buildCrossYear(2, 2562, 2566);
    l = item(QStringLiteral("โต๊ะ"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->net, "3200.00");
    // The stored amount is 0, yet here the column stays blank, whereas the disposed asset above
    // shows 0.00.
    EXPECT_EQ(l->accumulated, "");
    EXPECT_FALSE(item(QStringLiteral("เต็นท์")));
    // A range that does not reach back to its year does not list it.
    assets::buildCrossYear(2, 2565, 2566);
    EXPECT_FALSE(item(QStringLiteral("โต๊ะ")));
}

TEST_F(CrossYear, ASubtotalNeverLeavesTheNextLineOnTheLastLineOfAPage) {
    // Kind 1 with 15 assets: heading on 1, items on 2..16, subtotal on 17; the next heading on page 2.
    for (int n = 1; n <= 15; ++n)
        addAsset(63, "00002", "0000001", QStringLiteral("0000%1").arg(n + 10) + QStringLiteral("00001"),
                 QStringLiteral("ห้อง %1").arg(n), Decimal(1000), "  ", QDate(2020, 2, 1), 1);
    assets::ReportBuilt b = assets::buildCrossYear(2, 2563, 2563);
    std::vector<Line> l = lines();
    ASSERT_EQ(l[16].raykan, QStringLiteral("          รวม"));
    EXPECT_EQ(l[16].line, 17);
    EXPECT_EQ(l[16].total, "15000.00");
    EXPECT_EQ(l[17].page, 2);
    EXPECT_EQ(l[17].line, 1);
    EXPECT_EQ(b.pages, 2);
    // One more: the subtotal on line 18, directly followed by line 1 of page 2.
    addAsset(63, "00002", "0000001", "00009900001", "ห้องสุดท้าย", Decimal(1000), "  ", QDate(2020, 2, 1), 1);
    assets::buildCrossYear(2, 2563, 2563);
    l = lines();
    EXPECT_EQ(l[17].line, 18);
    EXPECT_EQ(l[18].page, 2);
    EXPECT_EQ(l[18].line, 1);
    // A shorter build after a longer one: the rest of the rows are spare and out of sight.
    const qint64 rows = s->database()->table(data::subsum())->reccount();
    assets::buildCrossYear(2, 2562, 2562);
    EXPECT_EQ(lines().size(), 5u);
    EXPECT_EQ(s->database()->table(data::subsum())->reccount(), rows);
}

} // namespace
} // namespace mrv::test
