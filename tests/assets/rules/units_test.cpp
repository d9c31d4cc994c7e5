// An asset's units: their pages and print lines, their edits, renumbering and the abbreviation change;
// and the card buffer of the register's third page.
#include "assets_fixture.h"

#include "assets/calculator.h"
#include "assets/card.h"
#include "assets/details.h"
#include "assets/units.h"

namespace mrv::test {
namespace {

// These helpers set up a state, and the tests then work through whatever row a work cursor stands
// on. The order of calls therefore matters: post, stand on the asset, list its units, then edit or
// print.
class Units : public AssetsYearTest {
protected:
    // Case 2: a printer line of 16 units posted, and the register on its asset.
    void postSixteen() {
        {
            // The inner block ends the transaction object before postCase starts its own work on
            // the same database.
            auto tx = s->database()->transaction();
            addCase(*s->database(), {{kPrinter, 1, QStringLiteral("เครื่องพิมพ์เลเซอร์"), Decimal(16), Decimal(16),
                                      Decimal(4500), " 5"}});
            tx.commit();
        }
        // An ASSERT in a helper returns from the helper alone, so after a failed posting the test
        // body still runs on.
        ASSERT_EQ(postCase(2, example()), posting::PostOutcome::Posted);
        db::Cursor& sub = work("sub");
        sub.setFilter({});
        sub.setOrder(QStringLiteral("subnd1"));
        ASSERT_TRUE(sub.seek({QStringLiteral("00000200001")}));
    }
    // Reads one field of the listed units in list order, trimmed; an empty list gives an empty
    // vector.
    std::vector<QString> numbers(const char* field) {
        std::vector<QString> out;
        db::Cursor& u = work("typd32");
        for (bool ok = u.top(); ok; ok = u.next())
            out.push_back(u.text(QString::fromLatin1(field)).trimmed());
        // The walk ends past the last row. Callers go on to edit the current unit, so the cursor
        // is put back on the first.
        u.top();
        return out;
    }
    // Stands in for the layout printer and reports success, so printUnits can finish and the tests
    // read the buffer lines it filled.
    void captureNothing() {
        installLayoutPrinter(
            [](const QString&, const QString&, PrintTarget, bool, const QString&) { return true; });
    }
};

TEST_F(Units, SixteenUnitsPrintOnTwoPagesTheSecondWithOneUnit) {
    postSixteen();
    // Fifteen units fit a page, so 16 make one full page and one page with a single unit.
    EXPECT_EQ(assets::listAssetUnits(), 2);
    EXPECT_EQ(s->dta.number(16), Decimal(2));
    EXPECT_EQ(s->dta.number(17), Decimal(1));
    EXPECT_EQ(numbers("s_bar").size(), 16u);
    captureNothing();
    assets::UnitPrint p;
    p.labels = true;
    p.page = 1;
    ASSERT_TRUE(assets::printUnits(p, PrintTarget::Preview));
    EXPECT_EQ(line(51).trimmed(), "2/1/63/1");
    // Unit i of a page takes two buffer lines: 60 + i for its details and 80 + i for its label.
    // Both are cut at fixed columns, so a changed field width shifts every check to its right.
    for (int i = 1; i <= 15; ++i) {
        const QString label = line(80 + i);
        EXPECT_EQ(label.left(12).trimmed(), "2/1");
        EXPECT_EQ(label.mid(12, 3), "  3");
        EXPECT_EQ(label.mid(15, 32).trimmed(), QStringLiteral("*2/1/%1/63*").arg(i));
        EXPECT_EQ(label.mid(47, 32).trimmed(), QStringLiteral("2/1/%1/63").arg(i));
        EXPECT_EQ(line(60 + i).mid(18, 30).trimmed(), QStringLiteral("รร2/1/%1/63").arg(i));
        EXPECT_EQ(line(60 + i).mid(78, 50).trimmed(), QStringLiteral("เครื่องพิมพ์เลเซอร์"));
        EXPECT_EQ(line(60 + i).mid(128, 14).trimmed(), "4,500.00");
    }
    p.page = 2;
    ASSERT_TRUE(assets::printUnits(p, PrintTarget::Preview));
    EXPECT_EQ(line(51).trimmed(), "2/1/63/2");
    EXPECT_EQ(line(81).mid(15, 32).trimmed(), "*2/1/16/63*");
    // Page 1 filled these slots just before. If they were not blanked, page 2 would print units 2
    // to 15 a second time.
    for (int i = 2; i <= 15; ++i) {
        EXPECT_TRUE(line(60 + i).trimmed().isEmpty()) << i;
        EXPECT_TRUE(line(80 + i).trimmed().isEmpty()) << i;
    }
    // A page past the count prints page 1; the card's lines 1-50 stay.
    work("prtemp1").replace(QStringLiteral("ln31"), QStringLiteral("card"));
    p.page = 3;
    ASSERT_TRUE(assets::printUnits(p, PrintTarget::Preview));
    EXPECT_EQ(line(51).trimmed(), "2/1/63/1");
    EXPECT_EQ(line(31).trimmed(), "card");
    EXPECT_EQ(s->dta.text(18), "1111");
}

TEST_F(Units, PageCountsAndConditions) {
    // Units divided by 15, rounded up: 15 still fit one page, 31 need three, and no units give no
    // page.
    for (const auto& [units, pages] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {15, 1}, {16, 2}, {31, 3}})
        EXPECT_EQ(assets::unitPageCount(Decimal(units)), pages) << units;
    QString c;
    const QStringList want = {"ชำรุด", "เสื่อมคุณภาพ", "สูญหาย", "ไม่ใช้", ""};
    // Each answer is fed into the next call, so this walks the whole cycle: from blank through the
    // four conditions and back to blank.
    for (const QString& w : want)
        EXPECT_EQ(c = assets::nextCondition(c), w);
    // A condition outside the cycle steps to blank, from where the cycle can start again.
    EXPECT_EQ(assets::nextCondition(QStringLiteral("อื่นๆ")), "");
}

TEST_F(Units, EditsOfAUnitRebuildItsNumberAndRefuseAnotherUsersChange) {
    postSixteen();
    assets::listAssetUnits();
    db::Cursor& u = work("typd32");
    const qint64 first = u.recno();
    // The arguments are the field, the text the user saw and the new text. Storing X1 as the bar
    // number also rebuilds s_idno as the abbreviation followed by X1.
    EXPECT_EQ(assets::editUnitText("s_bar", "2/1/1/63", "X1"), assets::UnitEdit::Stored);
    EXPECT_EQ(text(data::typd32(), first, "s_idno"), "รรX1");
    EXPECT_EQ(assets::editUnitText("s_bar", "X1", "X1"), assets::UnitEdit::Unchanged);
    EXPECT_EQ(assets::stepCondition(), assets::UnitEdit::Stored);
    EXPECT_EQ(text(data::typd32(), first, "s_kae"), "ชำรุด");
    EXPECT_EQ(assets::placeUnit(1, QStringLiteral("บริหาร")), assets::UnitEdit::Stored);
    EXPECT_EQ(number(data::typd32(), first, "s_idplace"), Decimal(1));
    // Another machine writes the row after it was read here: the note is refused, the other's stands.
    u.go(first);
    // The write goes to the table and not through the cursor, so the edit below still offers a
    // blank as the old note while the row already holds another text.
    table(data::typd32())->write(first, {{"s_notekru", "ของอีกเครื่อง"}});
    EXPECT_EQ(assets::editUnitText("s_notekru", "", "ของเครื่องนี้"), assets::UnitEdit::Conflict);
    EXPECT_EQ(text(data::typd32(), first, "s_notekru"), "ของอีกเครื่อง");
    ASSERT_TRUE(assets::unitEditMessage(assets::UnitEdit::Conflict));
    // A unit freed meanwhile (the posting withdrawn) is never written.
    u.go(first);
    table(data::typd32())->write(first, {{"del", "*"}});
    // The row has also changed since it was read, yet the answer is Freed and not Conflict. The
    // condition stays at the first step instead of moving to the second.
    EXPECT_EQ(assets::stepCondition(), assets::UnitEdit::Freed);
    EXPECT_EQ(text(data::typd32(), first, "s_kae"), "ชำรุด");
}

TEST_F(Units, RenumberingAndTheAbbreviationChangeTouchOnlyTheListedUnits) {
    postFirstCase(); // case 1's three computers stay as numbered
    postSixteen();
    assets::listAssetUnits();
    for (int i = 0; i < 3; ++i)
        work("typd32").next();
    // Three steps from the first row lead to the fourth unit. Its numbers are spoiled here so that
    // renumbering has something to repair.
    table(data::typd32())->write(work("typd32").recno(), {{"s_bar", "ผิด"}, {"s_idno", "รรผิด"}});
    s.desktop.messages.answers.assign(1, Answer::Ok);
    ASSERT_TRUE(assets::renumberUnits());
    std::vector<QString> bars = numbers("s_bar");
    ASSERT_EQ(bars.size(), 16u);
    // Numbers follow the list order from 1, so the spoiled fourth unit becomes 2/1/4/63 again.
    for (size_t i = 0; i < bars.size(); ++i)
        EXPECT_EQ(bars[i], QStringLiteral("2/1/%1/63").arg(i + 1));
    // The old abbreviation must head every listed unit's two numbers.
    s.desktop.messages.answers.assign(1, Answer::Ok);
    // The stored numbers begin with the abbreviation without dots, so the dotted one does not
    // match and nothing is changed.
    EXPECT_EQ(assets::changeAbbreviation(QStringLiteral("ร.ร."), QStringLiteral("AB.")),
              assets::Abbreviation::Mismatch);
    EXPECT_EQ(numbers("s_idno").front(), "รร2/1/1/63");
    s.desktop.messages.answers.assign(1, Answer::Ok);
    // An empty text heads every number, so the check of the old abbreviation could not stop it; it
    // has its own refusal.
    EXPECT_EQ(assets::changeAbbreviation(QStringLiteral(""), QStringLiteral("AB.")),
              assets::Abbreviation::OldBlank);
    s.desktop.messages.answers.assign(1, Answer::Ok);
    EXPECT_EQ(assets::changeAbbreviation(QStringLiteral("รร"), QStringLiteral("AB.")),
              assets::Abbreviation::Changed);
    // Just the prefix is exchanged, in s_idno and idno alike. The bar number carries no
    // abbreviation and stays.
    EXPECT_EQ(numbers("s_idno").front(), "AB.2/1/1/63");
    EXPECT_TRUE(numbers("idno").front().startsWith(QStringLiteral("AB.12/4/")));
    EXPECT_EQ(numbers("s_bar").front(), "2/1/1/63");
    // Case 1's units keep theirs.
    db::Cursor other(table(data::typd32()));
    // A cursor of its own, free of the list's filter, is needed to reach the units of case 1.
    other.setFilter(db::Filter::eq(QStringLiteral("idcode"), 1));
    ASSERT_TRUE(other.top());
    EXPECT_TRUE(other.text(QStringLiteral("s_idno")).startsWith(QStringLiteral("รร1/2/")));
}

TEST_F(Units, TheCardBufferOfAnAssetAndItsStatusLines) {
    assets::HandMadeEntry e = entry(QDate(2020, 1, 16), QStringLiteral(" 0"), Decimal("12500.50"));
    e.units = Decimal(1);
    ASSERT_TRUE(addByHand(e));
    const assets::CardEdits edits{2,          QDate(2020, 8, 5), "PC-01", "สีดำ", "รุ่น X",
                                  "ร.9/2563", "ชำรุดแล้ว",         "",      ""};
    std::optional<assets::CardBuffer> card =
        assets::storeCardAndBuild(&edits, {"1", "5 ส.ค. 63", "เปลี่ยนจอ", "1,200.00", ""});
    ASSERT_TRUE(card);
    EXPECT_EQ(card->origin, QStringLiteral("สร้างเอง/2563"));
    EXPECT_EQ(card->receiptLine, "1");
    EXPECT_TRUE(card->statusLine);
    EXPECT_FALSE(card->secondSheet);
    // Printed years are Buddhist: 2020 + 543 = 2563.
    EXPECT_EQ(line(39).trimmed(), QStringLiteral("ใช้งานไม่ได้5 สิงหาคม 2563"));
    EXPECT_EQ(line(40).trimmed(), QStringLiteral("ปีงบประมาณ2563"));
    EXPECT_EQ(line(33).mid(50, 30).trimmed(), "PC-01");
    EXPECT_EQ(line(38).mid(115, 14).trimmed(), "12,500.50");
    EXPECT_EQ(line(38).mid(179, 20).trimmed(), QStringLiteral("ชำรุดแล้ว"));
    // A useful life of 0 gives no schedule, so the first caption says there is no data.
    EXPECT_EQ(card->captions[0], QStringLiteral("ไม่มีข้อมูล"));
    EXPECT_EQ(s->dta.text(13), QStringLiteral("เปลี่ยนจอ"));
    EXPECT_FALSE(table(data::sub())->holdsAny());
    EXPECT_FALSE(table(data::lisub())->holdsAny());
    // Usable again: no status lines.
    const assets::CardEdits usable{1, QDate(2020, 8, 5), "PC-01", "", "", "", "", "", ""};
    card = assets::storeCardAndBuild(&usable, {});
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->statusLine);
    // The same buffer held the status text a moment ago, so the second build has to blank the
    // line.
    EXPECT_TRUE(line(39).trimmed().isEmpty());
}

TEST_F(Units, ACardOfFourteenLinesHasASecondSheet) {
    // 13,000 over 13 years is 1,000 a year. The first fiscal year counts 8 months, 1,000 × 8 / 12
    // = 666.67, and the 4 months left over make a fourteenth row.
    ASSERT_TRUE(addByHand(entry(QDate(2020, 1, 16), QStringLiteral("13"), Decimal(13000))));
    std::optional<assets::CardBuffer> card = assets::storeCardAndBuild(nullptr, {});
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->secondSheet);
    EXPECT_TRUE(card->present[13]);
    EXPECT_FALSE(card->present[14]);
    EXPECT_EQ(card->captions[0], QStringLiteral("พิมพ์ 30 กันยายน 2563 ระยะเวลา 8 เดือน"));
    EXPECT_EQ(line(1).mid(68, 14).trimmed(), "666.67");
    // The last row keeps a net value of 1.00 and does not go down to zero.
    EXPECT_EQ(line(14).mid(82, 14).trimmed(), "1.00");
    EXPECT_EQ(assets::sheetFlags(true, false, {true, false}, nullptr), "1010");
    const bool status = true;
    // Two leading flags, 13 for the rows and one for the status make 16; with a null status, as
    // above, that last flag is left out.
    EXPECT_EQ(assets::sheetFlags(true, true, std::vector<bool>(13, true), &status).size(), 16);
    EXPECT_EQ(assets::pictureFlags(true, true, true, true, true, true, true, true, false), "1111101");
}

TEST_F(Units, TheCalculatorShowsTheScheduleAndHandsItsBuffer) {
    // 600.00 over 5 years from 20 October 2561 in fiscal year 2562: k = 11, six rows.
    const assets::Calculation c =
        assets::calculate(Decimal(600), QStringLiteral(" 5"), QDate(2018, 10, 20), 2562);
    ASSERT_FALSE(c.refusal);
    EXPECT_EQ(c.rows[0].date, QStringLiteral("30 กันยายน 2562"));
    EXPECT_EQ(c.rows[0].period, QStringLiteral("ระยะเวลา 11 เดือน"));
    // 600 / 5 is 120 a year or 10 a month, so 11 months give 110.00 and leave 490.00. Amounts are
    // right-aligned in 14 characters.
    EXPECT_EQ(c.rows[0].accumulated, QStringLiteral("        110.00"));
    EXPECT_EQ(c.rows[0].net, QStringLiteral("        490.00"));
    EXPECT_EQ(c.rows[5].date, QStringLiteral("30 กันยายน 2567"));
    EXPECT_EQ(c.rows[5].period, QStringLiteral("5 ปี 11 เดือน"));
    EXPECT_EQ(c.rows[5].net.trimmed(), "1.00");
    EXPECT_TRUE(c.rows[6].date.isEmpty());
    EXPECT_EQ(assets::calculate(Decimal(600), QStringLiteral(" 0"), QDate(2018, 10, 20), 2562).refusal->text,
              QStringLiteral("ยังไม่ได้กำหนดอายุการใช้งาน"));
    // 1 October 2019 already belongs to fiscal year 2563, so it is refused for 2562.
    EXPECT_EQ(assets::calculate(Decimal(600), QStringLiteral(" 5"), QDate(2019, 10, 1), 2562).refusal->title,
              QStringLiteral("กำหนดวันที่ไม่ถูกต้อง"));
    // 2559 and 2600 lie just outside 2560 to 2599; either one falls back to the year passed first.
    EXPECT_EQ(assets::calculatorYearLeft(2562, 2559), 2562);
    EXPECT_EQ(assets::calculatorYearLeft(2562, 2600), 2562);
    assets::CalculatorInputs in{2562,         Decimal(2),           Decimal(300),
                                Decimal(600), QStringLiteral(" 5"), QDate(2018, 10, 20)};
    assets::fillCalculatorBuffer(c.rows, in);
    EXPECT_EQ(line(1).left(50).trimmed(), QStringLiteral("30 กันยายน 2562"));
    EXPECT_EQ(line(1).mid(150, 50).trimmed(), "490.00");
    EXPECT_TRUE(line(7).trimmed().isEmpty());
    EXPECT_EQ(line(31).trimmed(), "2562");
    // Compared untrimmed on purpose: the number is right-aligned in 14 characters and the line is
    // padded to 250.
    EXPECT_EQ(line(32), QStringLiteral("          2.00").leftJustified(250));
    EXPECT_EQ(line(35).left(2), " 5");
    EXPECT_EQ(line(36).trimmed(), QStringLiteral("20 ตุลาคม 2561"));
}

} // namespace
} // namespace mrv::test
