// The straight-line schedule: first-year months, line texts, dates and amounts worked by hand, the
// last line keeping one baht, lives that are not depreciated, and the hand-made asset's last line.
#include "posting/depreciation.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace mrv::test {
namespace {

using posting::depreciate;
using posting::Depreciation;
using posting::LastLine;

// Checks the depreciation schedule against amounts worked out by hand, without a database or a
// session. A registration date gives the months counted in the first fiscal year, and these with
// the value and the life give one line per 30 September, each holding the amount written off so
// far and what is left. Fixed examples cover partial, full and empty first years, a sweep over
// many values and lives checks the rules that hold for all of them, and the last tests cover the
// anniversary ending and the clean-up of typed lives.
const QString kComputers = QStringLiteral("00012");

// One expected line. The amounts are text so that Decimal takes them exactly, with no binary
// fraction in between.
struct Expected {
    const char* text;
    const char* accumulated;
    const char* net;
};

void expectLines(const Depreciation& d, const std::vector<Expected>& want) {
    // The loop below indexes both lists, so a wrong count must stop here. It leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(d.lines.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(d.lines[i].order, int(i) + 1);
        EXPECT_EQ(d.lines[i].raykan, QString::fromUtf8(want[i].text));
        EXPECT_EQ(d.lines[i].accumulated, Decimal(want[i].accumulated));
        EXPECT_EQ(d.lines[i].net, Decimal(want[i].net));
    }
}

// A month counts whole when the registration falls on its 15th or earlier and not at all from the
// 16th. So 15 October gives 12 and 16 October 11; 29 February leaves March to September, 7; from
// 16 September nothing is left.
TEST(Depreciation, FirstYearMonthsCountFromTheSixteenthToTheFifteenth) {
    const struct {
        QDate day;
        int k;
    } cases[] = {
        {QDate(2019, 10, 1), 12},  {QDate(2019, 10, 15), 12}, {QDate(2019, 10, 16), 11},
        {QDate(2019, 11, 15), 11}, {QDate(2019, 11, 16), 10}, {QDate(2019, 12, 31), 9},
        {QDate(2020, 1, 15), 9},   {QDate(2020, 1, 16), 8},   {QDate(2020, 2, 29), 7},
        {QDate(2020, 6, 15), 4},   {QDate(2020, 9, 15), 1},   {QDate(2020, 9, 16), 0},
        {QDate(2020, 9, 30), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(posting::firstYearMonths(c.day), c.k) << c.day.toString(Qt::ISODate).toStdString();
}

TEST(Depreciation, APartialFirstYearGivesLifePlusOneLinesAndTheLastKeepsOneBaht) {
    // 600.00 over 5 years from 16 January 2563 (k 8): 10.00 a month.
    const Depreciation d =
        depreciate(Decimal("600.00"), QStringLiteral(" 5"), QDate(2020, 1, 16), 63, kComputers);
    EXPECT_TRUE(d.gan);
    EXPECT_EQ(d.y_use, QStringLiteral(" 5"));
    // The yearly rate in percent, 100 / 5 = 20; the amount for a year is 600.00 / 5 = 120.
    EXPECT_EQ(d.p_sub, Decimal(20));
    EXPECT_EQ(d.y_sub, Decimal(120));
    EXPECT_EQ(d.s_sub, Decimal(0));
    EXPECT_EQ(d.sut_sub, Decimal("600.00"));
    // The first line is 8 months of 10.00, each later one adds 120.00. The sixth would come to
    // 680.00, more than the value, and stops at 599.00.
    expectLines(d, {{"ระยะเวลา 8 เดือน", "80.00", "520.00"},
                    {"1 ปี 8 เดือน", "200.00", "400.00"},
                    {"2 ปี 8 เดือน", "320.00", "280.00"},
                    {"3 ปี 8 เดือน", "440.00", "160.00"},
                    {"4 ปี 8 เดือน", "560.00", "40.00"},
                    {"5 ปี 8 เดือน", "599.00", "1.00"}});
    // Every line is dated at the end of a fiscal year, the last one included: six lines run from
    // 30 September 2020 to 30 September 2025.
    for (size_t i = 0; i < d.lines.size(); ++i)
        EXPECT_EQ(d.lines[i].day1, QDate(2020 + int(i), 9, 30));

    // Rounding: each line's accumulated amount from the unrounded monthly amount, its net the rest.
    expectLines(depreciate(Decimal("100.00"), QStringLiteral(" 3"), QDate(2020, 2, 16), 63, kComputers),
                {{"ระยะเวลา 7 เดือน", "19.44", "80.56"},
                 {"1 ปี 7 เดือน", "52.78", "47.22"},
                 {"2 ปี 7 เดือน", "86.11", "13.89"},
                 {"3 ปี 7 เดือน", "99.00", "1.00"}});
}

// With 12 months in the first year the life fits in as many lines as it has years. With 0 months
// the first line writes off nothing and the whole life follows, so two years give three lines.
TEST(Depreciation, AFullFirstYearGivesLifeLinesAndAPostingOnThirtySeptemberStartsWithNone) {
    const Depreciation full =
        depreciate(Decimal("480.00"), QStringLiteral(" 4"), QDate(2019, 10, 1), 63, kComputers);
    expectLines(full, {{"ระยะเวลา 1 ปี - เดือน", "120.00", "360.00"},
                       {"2 ปี - เดือน", "240.00", "240.00"},
                       {"3 ปี - เดือน", "360.00", "120.00"},
                       {"4 ปี - เดือน", "479.00", "1.00"}});
    EXPECT_EQ(full.lines.front().day1, QDate(2020, 9, 30));
    // Four lines starting in 2020 end in 2023, one fiscal year apart.
    EXPECT_EQ(full.lines.back().day1, QDate(2023, 9, 30));

    for (const QDate& late : {QDate(2020, 9, 20), QDate(2020, 9, 30)})
        expectLines(depreciate(Decimal("240.00"), QStringLiteral(" 2"), late, 63, kComputers),
                    {{"ระยะเวลา - เดือน", "0.00", "240.00"},
                     {"1 ปี - เดือน", "120.00", "120.00"},
                     {"2 ปี - เดือน", "239.00", "1.00"}});
}

TEST(Depreciation, ALifeOfOneYearKeepsOneBahtOnItsLastLine) {
    // Registered in the first half of October: one line, which is also the first.
    expectLines(depreciate(Decimal("500.00"), QStringLiteral(" 1"), QDate(2019, 10, 3), 63, kComputers),
                {{"ระยะเวลา 1 ปี - เดือน", "499.00", "1.00"}});
    // April to September is 6 months of 50.00, so half is written off on the first line and the
    // rest, less one baht, on the second.
    expectLines(depreciate(Decimal("600.00"), QStringLiteral(" 1"), QDate(2020, 4, 1), 63, kComputers),
                {{"ระยะเวลา 6 เดือน", "300.00", "300.00"}, {"1 ปี 6 เดือน", "599.00", "1.00"}});
}

// Type 00001 is left out whatever its life, and other types when the life is zero, blank or empty.
TEST(Depreciation, LandAndLivesOfNoYearsAreNotDepreciated) {
    const struct {
        const char* life;
        const char* type;
    } cases[] = {{" 0", "00012"}, {"  ", "00012"}, {"", "00012"}, {"10", "00001"}, {" 5", "00001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.life) + "/" + c.type);
        const Depreciation d = depreciate(Decimal("1500000.00"), QString::fromLatin1(c.life),
                                          QDate(2020, 1, 16), 63, QString::fromLatin1(c.type));
        // Such an asset keeps its full value and gets a blank life of two characters, zero rates
        // and no lines at all, not a single line of zeros.
        EXPECT_FALSE(d.gan);
        EXPECT_EQ(d.y_use, QStringLiteral("  "));
        EXPECT_EQ(d.p_sub, Decimal(0));
        EXPECT_EQ(d.y_sub, Decimal(0));
        EXPECT_EQ(d.sut_sub, Decimal("1500000.00"));
        EXPECT_TRUE(d.lines.empty());
    }
}

// Sweeps 5 values, 24 lives and 4 dates, 480 schedules in all. The dates give first years of 12,
// 9, 5 and 0 months, so both line counts occur.
TEST(Depreciation, EveryLineAddsUpToTheValueAndNeverGoesBack) {
    // Every life, registrations in every window, small and awkward values.
    for (const char* v : {"0.50", "7.00", "200.00", "1234.57", "99999.99"})
        for (int life = 2; life <= 25; ++life)
            for (const QDate& day :
                 {QDate(2019, 10, 2), QDate(2019, 12, 20), QDate(2020, 5, 1), QDate(2020, 9, 29)}) {
                const Decimal value(v);
                const Depreciation d =
                    depreciate(value, QString::number(life).rightJustified(2), day, 63, kComputers);
                SCOPED_TRACE(std::string(v) + " " + std::to_string(life) + " " +
                             day.toString(Qt::ISODate).toStdString());
                // A full first year uses up one year of the life; any other first year, an empty
                // one too, needs one line more.
                const size_t n = posting::firstYearMonths(day) == 12 ? size_t(life) : size_t(life) + 1;
                ASSERT_EQ(d.lines.size(), n);
                Decimal before;
                for (const auto& l : d.lines) {
                    // The sum must match exactly, so rounding the accumulated amount may not lose
                    // or add a satang.
                    EXPECT_EQ(l.accumulated + l.net, value);
                    EXPECT_GE(l.accumulated, before);
                    EXPECT_GE(l.accumulated, Decimal(0));
                    before = l.accumulated;
                }
                // A value under one baht is kept whole. For 0.50 the last line has nothing
                // accumulated, and as the amounts never fall, neither has any line before it.
                const Decimal kept = value < Decimal(1) ? value : Decimal("1.00");
                EXPECT_EQ(d.lines.back().net, kept);
            }
}

// With Anniversary only the last line differs from the usual schedule: it carries the
// registration's own day five years on instead of a 30 September, and its text drops the odd
// months.
TEST(Depreciation, AHandMadeAssetsLastLineIsDatedByTheLifeFromItsRegistration) {
    // 600.00 over 5 years from 20 October 2561 (fiscal year 62, k 11).
    const Depreciation d = depreciate(Decimal("600.00"), QStringLiteral(" 5"), QDate(2018, 10, 20), 62,
                                      kComputers, LastLine::Anniversary);
    ASSERT_EQ(d.lines.size(), 6u);
    EXPECT_EQ(d.lines[0].raykan, QStringLiteral("ระยะเวลา 11 เดือน"));
    EXPECT_EQ(d.lines[0].day1, QDate(2019, 9, 30));
    EXPECT_EQ(d.lines[4].raykan, QStringLiteral("4 ปี 11 เดือน"));
    // 11 months of 10.00 and four years of 120.00: 110 + 480 = 590. The anniversary line then
    // brings it to 599.00.
    EXPECT_EQ(d.lines[4].accumulated, Decimal("590.00"));
    EXPECT_EQ(d.lines[5].raykan, QStringLiteral("5 ปี - เดือน"));
    EXPECT_EQ(d.lines[5].day1, QDate(2023, 10, 20));
    EXPECT_EQ(d.lines[5].accumulated, Decimal("599.00"));
    // 29 February moved on to a year without one.
    const Depreciation leap = depreciate(Decimal("100.00"), QStringLiteral(" 5"), QDate(2020, 2, 29), 63,
                                         kComputers, LastLine::Anniversary);
    // Five years on from 29 February 2020 there is no such day, so the date falls back to 28
    // February and not on to 1 March.
    EXPECT_EQ(leap.lines.back().day1, QDate(2025, 2, 28));
}

// Lives from 2 to 25 are kept, right-justified in two characters: "7 " and "05" become " 7" and "
// 5". All else, such as 1, 26, a sign, a letter or blanks, becomes " 0", which depreciate treats
// as no life.
TEST(Depreciation, TypedLivesAreNormalised) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"1 ", " 0"}, {" 1", " 0"}, {"01", " 0"}, {"00", " 0"}, {"0 ", " 0"},
                 {"26", " 0"}, {"-3", " 0"}, {"  ", " 0"}, {"x5", " 0"}, {"7 ", " 7"},
                 {"05", " 5"}, {"25", "25"}, {" 2", " 2"}};
    for (const auto& c : cases)
        EXPECT_EQ(posting::normalisedLife(QString::fromLatin1(c.typed)), QString::fromLatin1(c.stored))
            << c.typed;
}

} // namespace
} // namespace mrv::test
