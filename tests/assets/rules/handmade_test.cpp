// The hand-made asset entry: the row and schedule it stores, its running numbers, its refusals and
// its field rules.
#include "assets_fixture.h"

#include "assets/register.h"

namespace mrv::test {
namespace {

using assets::HandMadeEntry;

// Each test gets a fresh year 63, which runs from 1 October 2019 to 30 September 2020. The clock
// stands at 3 February 2020, but later registration dates such as 16 September are accepted, so
// the limits come from the fiscal year and not from today.
class HandMade : public AssetsYearTest {};

TEST_F(HandMade, APartialFirstYearStoresTheRowAndItsScheduleWithTheLastLineOnTheAnniversary) {
    const std::optional<assets::HandMadeSaved> saved = addByHand(entry(QDate(2020, 1, 16)));
    ASSERT_TRUE(saved);
    // No case is posted here, so the register has no hand-made rows yet and numbering starts at 1.
    EXPECT_EQ(saved->running, 1);
    EXPECT_EQ(s.desktop.messages.last().text,
              QStringLiteral("การเพิ่มรายการทะเบียนทรัพย์สินด้วยตนเอง (ใบเสร็จที่ 0 ลำดับที่ 1) ถูกต้อง"));
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("ใบเสร็จที่ 0 ลำดับที่ 1"));
    const qint64 r = saved->recno;
    // The link is six digits for the receipt, zero for a hand-made asset, followed by five for the
    // running number. Code 2 goes with such rows.
    EXPECT_EQ(text(data::sub(), r, "link"), "00000000001");
    EXPECT_EQ(number(data::sub(), r, "code"), Decimal(2));
    EXPECT_EQ(number(data::sub(), r, "m_idno"), Decimal(0));
    EXPECT_EQ(number(data::sub(), r, "order"), Decimal(1));
    EXPECT_EQ(text(data::sub(), r, "yearngob"), "2563");
    EXPECT_EQ(text(data::sub(), r, "n_typepd3"), "ครุภัณฑ์คอมพิวเตอร์");
    EXPECT_EQ(text(data::sub(), r, "n_chanit"), "เครื่องคอมพิวเตอร์");
    EXPECT_EQ(text(data::sub(), r, "d_long_t"), "01/05/2553");
    EXPECT_EQ(text(data::sub(), r, "y_use"), " 5");
    EXPECT_TRUE(at(data::sub(), r, "gan").toBool());
    // A life of 5 years gives 20 percent a year, and 600 / 5 = 120. The net still equals the full
    // 600, since the wearing down is kept in the schedule and not in this row.
    EXPECT_EQ(number(data::sub(), r, "p_sub"), Decimal(20));
    EXPECT_EQ(number(data::sub(), r, "y_sub"), Decimal(120));
    EXPECT_EQ(number(data::sub(), r, "sut_sub"), Decimal(600));
    EXPECT_EQ(number(data::sub(), r, "status1"), Decimal(1));
    EXPECT_EQ(at(data::sub(), r, "d_status1").toDate(), QDate(2020, 1, 16));
    // k = 8: six lines; the last on 16 January 2025, "5 ปี - เดือน", one baht kept on the books.
    const std::vector<Row> rows = schedule("00000000001");
    // 120 a year is 10 a month, so the 8 months up to 30 September 2020 take 80 and leave 520.
    // Each full year adds 120 until 560 is reached. The last line would take the remaining 40 but
    // takes 39, giving 599 and 1.
    const std::vector<std::tuple<const char*, const char*, const char*, QDate>> want = {
        {"ระยะเวลา 8 เดือน", "80.00", "520.00", QDate(2020, 9, 30)},
        {"1 ปี 8 เดือน", "200.00", "400.00", QDate(2021, 9, 30)},
        {"2 ปี 8 เดือน", "320.00", "280.00", QDate(2022, 9, 30)},
        {"3 ปี 8 เดือน", "440.00", "160.00", QDate(2023, 9, 30)},
        {"4 ปี 8 เดือน", "560.00", "40.00", QDate(2024, 9, 30)},
        {"5 ปี - เดือน", "599.00", "1.00", QDate(2025, 1, 16)},
    };
    // The count has to stop the test when it differs, because the loop indexes both lists
    // together.
    ASSERT_EQ(rows.size(), want.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].raykan, QString::fromUtf8(std::get<0>(want[i]))) << i;
        EXPECT_EQ(rows[i].accumulated, Decimal(std::get<1>(want[i]))) << i;
        EXPECT_EQ(rows[i].net, Decimal(std::get<2>(want[i]))) << i;
        EXPECT_EQ(rows[i].day1, std::get<3>(want[i])) << i;
    }
    // The register stands on the new asset.
    EXPECT_EQ(work("sub").recno(), r);
    // The save must give back what it holds on the table, or other machines would be kept out of
    // it.
    EXPECT_FALSE(table(data::sub())->holdsAny());
}

// The first-year months by the registration day: as many schedule lines as the life, or one more.
TEST_F(HandMade, TheFirstYearMonthsDecideTheLinesAndTheFirstLineOfTheSchedule) {
    // A registration up to the 15th counts its own month, one from the 16th does not: 15 January
    // gives 9 months to the end of September, 16 January gives 8. Only a full 12 months, as on 15
    // October, fits the life into 5 lines. Any shorter first year leaves a rest for a sixth, even
    // 16 September, whose first line covers no month at all.
    const std::vector<std::tuple<QDate, int, const char*>> cases = {
        {QDate(2019, 10, 15), 5, "ระยะเวลา 1 ปี - เดือน"}, {QDate(2019, 10, 16), 6, "ระยะเวลา 11 เดือน"},
        {QDate(2020, 1, 15), 6, "ระยะเวลา 9 เดือน"},      {QDate(2020, 1, 16), 6, "ระยะเวลา 8 เดือน"},
        {QDate(2020, 2, 29), 6, "ระยะเวลา 7 เดือน"},      {QDate(2020, 6, 15), 6, "ระยะเวลา 4 เดือน"},
        {QDate(2020, 6, 16), 6, "ระยะเวลา 3 เดือน"},      {QDate(2020, 9, 16), 6, "ระยะเวลา - เดือน"},
    };
    // The entries pile up in the same year, so the running number, and with it the link of the
    // schedule to read, grows by one per case.
    int n = 0;
    for (const auto& [date, lines, first] : cases) {
        const std::optional<assets::HandMadeSaved> saved = addByHand(entry(date));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->running, ++n);
        const std::vector<Row> rows = schedule(QStringLiteral("000000") + zeroPad(n, 5));
        // Besides checking the number of lines, this stops the test before front and back are
        // called on an empty list.
        ASSERT_EQ(int(rows.size()), lines) << date.toString().toStdString();
        EXPECT_EQ(rows.front().raykan, QString::fromUtf8(first)) << date.toString().toStdString();
        // The last line on the fifth anniversary; 29 February moves to 28 February.
        EXPECT_EQ(rows.back().day1,
                  date.month() == 2 && date.day() == 29 ? QDate(2025, 2, 28) : date.addYears(5));
    }
}

TEST_F(HandMade, NotDepreciatedEntriesAndLandStoreNoSchedule) {
    for (const auto& [code, life] :
         {std::pair{kComputer, QStringLiteral(" 0")}, std::pair{kLandPlot, QStringLiteral(" 5")}}) {
        // Two ways to the same result: the computer is entered with life 0, while the land has a
        // life of 5 that its code overrules.
        HandMadeEntry e = entry(QDate(2020, 3, 1), life);
        e.durableCode = code;
        const std::optional<assets::HandMadeSaved> saved = addByHand(e);
        ASSERT_TRUE(saved);
        const qint64 r = saved->recno;
        EXPECT_FALSE(at(data::sub(), r, "gan").toBool());
        // The stored life is blank and not " 0", so a reader of the register must treat blank as
        // not depreciated.
        EXPECT_EQ(text(data::sub(), r, "y_use"), "");
        EXPECT_EQ(number(data::sub(), r, "sut_sub"), Decimal(600));
        EXPECT_TRUE(schedule(text(data::sub(), r, "link")).empty());
    }
}

TEST_F(HandMade, RunningNumbersCountTheLiveHandMadeRowsAndAFreedRowIsTakenAgainBlank) {
    ASSERT_TRUE(addByHand(entry(QDate(2020, 3, 1))));
    const std::optional<assets::HandMadeSaved> second = addByHand(entry(QDate(2020, 3, 2)));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->running, 2);
    // Pictures on the second, then it is deleted in the register.
    table(data::sub())->write(second->recno, {{"picture1", "PIC_SUB/Y63/a.jpg"}, {"desc1", "ด้านหน้า"}});
    // deleteAsset takes no argument and works on the row the register's cursor stands on, so the
    // cursor has to be moved there first. The scripted Ok answers its question.
    work("sub").go(second->recno);
    s.desktop.messages.answers.assign(1, Answer::Ok);
    ASSERT_EQ(assets::deleteAsset(), assets::Deleted::Deleted);
    // The link 00000000002 is about to be given out again; schedule lines left behind would then
    // belong to the new asset.
    EXPECT_TRUE(schedule("00000000002").empty());
    const std::optional<assets::HandMadeSaved> again =
        addByHand(entry(QDate(2020, 3, 3), QStringLiteral(" 0")));
    ASSERT_TRUE(again);
    // One live row remains after the deletion, so the next number is 2 again.
    EXPECT_EQ(again->running, 2);
    EXPECT_EQ(again->recno, second->recno); // the freed row, taken again
    // The reused record held a picture and a caption, so the save must clear fields that the entry
    // does not supply.
    EXPECT_EQ(text(data::sub(), again->recno, "picture1"), "");
    EXPECT_EQ(text(data::sub(), again->recno, "desc1"), "");
}

TEST_F(HandMade, TheFirstFailingCheckIsShownAndNothingIsWritten) {
    // Starts from an entry that passes the checks and lets the caller spoil it, so a refusal can
    // come only from what was changed.
    const auto blank = [](auto change) {
        HandMadeEntry e = entry(QDate(2020, 3, 1));
        change(e);
        return e;
    };
    // The first two dates lie one day after and one day before year 63. The second case also
    // clears the name and still expects the date message, which shows that the date is checked
    // before the name. In the last case 10 x 99,999,999,999.99 is exactly the total given, so the
    // total is refused for its size and not for a mismatch.
    const std::vector<std::pair<HandMadeEntry, const char*>> cases = {
        {blank([](HandMadeEntry& e) { e.registered = QDate(2020, 10, 1); }), "กำหนดวันที่ไม่ถูกต้อง"},
        {blank([](HandMadeEntry& e) {
             e.registered = QDate(2019, 9, 30);
             e.ran.clear();
         }),
         "กำหนดวันที่ไม่ถูกต้อง"},
        {blank([](HandMadeEntry& e) { e.ran = QStringLiteral("   "); }), "ชื่อบริษัท/ห้าง/ร้านไม่ถูกต้อง"},
        {blank([](HandMadeEntry& e) { e.add1.clear(); }), "ที่อยู่ไม่ถูกต้อง"},
        {blank([](HandMadeEntry& e) { e.durableCode.clear(); }), "รหัสครุภัณฑ์ไม่ถูกต้อง"},
        // Ten units at the largest price: a total the register cannot hold.
        {blank([](HandMadeEntry& e) {
             e.units = Decimal(10);
             e.perunit = Decimal("99999999999.99");
             e.total = Decimal("999999999999.90");
         }),
         "จำนวนเงิน(รวม)ไม่ถูกต้อง"},
    };
    // Taken once before the loop and compared after it, so a write by any of the refused cases
    // would show.
    const std::string before = snapshot();
    for (const auto& [e, title] : cases) {
        EXPECT_FALSE(addByHand(e));
        EXPECT_EQ(s.desktop.messages.last().title, QString::fromUtf8(title));
        EXPECT_EQ(s.desktop.messages.last().icon, Icon::Stop);
    }
    EXPECT_EQ(snapshot(), before);
    // This reads the message left by the final case, so the case with the oversized total has to
    // stay last in the list.
    EXPECT_EQ(s.desktop.messages.last().text,
              QStringLiteral("จำนวนเงิน(รวม) เกิน 99,999,999,999.99 บาท ไม่สามารถบันทึกได้ กรุณากำหนดให้ถูกต้อง"));
    // The largest total the register holds is stored, with its schedule.
    HandMadeEntry largest = entry(QDate(2020, 3, 1));
    largest.perunit = largest.total = Decimal("99999999999.99");
    const std::optional<assets::HandMadeSaved> saved = addByHand(largest);
    ASSERT_TRUE(saved);
    EXPECT_EQ(number(data::sub(), saved->recno, "s_total"), Decimal("99999999999.99"));
}

TEST_F(HandMade, FieldRulesOfUnitsAndLife) {
    // The first argument is the value already in the field, the second what was typed. Zero
    // quietly keeps the old 3, a fraction such as 2.5 keeps it with a message, and 7 is taken.
    EXPECT_EQ(assets::unitsRule(Decimal(3), Decimal(0)).units, Decimal(3));
    EXPECT_FALSE(assets::unitsRule(Decimal(3), Decimal(0)).message);
    const assets::UnitsRule half = assets::unitsRule(Decimal(3), Decimal("2.5"));
    EXPECT_EQ(half.units, Decimal(3));
    ASSERT_TRUE(half.message);
    EXPECT_EQ(half.message->title, QStringLiteral("จำนวนหน่วยไม่ถูกต้อง"));
    EXPECT_EQ(assets::unitsRule(Decimal(3), Decimal(7)).units, Decimal(7));
    // The result is always two characters, with a single digit on the right: "5 " and "05" both
    // become " 5". Lives of 1 and 26 fall outside what is accepted and turn into " 0", no
    // depreciation, while 25 is still allowed.
    for (const auto& [typed, life] : std::vector<std::pair<const char*, const char*>>{{"00", " 0"},
                                                                                      {"0 ", " 0"},
                                                                                      {"1 ", " 0"},
                                                                                      {"01", " 0"},
                                                                                      {"26", " 0"},
                                                                                      {"5 ", " 5"},
                                                                                      {"05", " 5"},
                                                                                      {"25", "25"}})
        EXPECT_EQ(assets::lifeRule(QString::fromLatin1(typed)).life, QString::fromLatin1(life)) << typed;
    // With a land code even a valid life is set to 0, and the user is told why.
    const assets::LifeRule land = assets::lifeRule(QStringLiteral(" 5"), kLandPlot);
    EXPECT_EQ(land.life, " 0");
    ASSERT_TRUE(land.message);
    EXPECT_EQ(land.message->text, QStringLiteral("ที่ดิน ไม่คิดค่าเสื่อมราคา"));
}

} // namespace
} // namespace mrv::test
