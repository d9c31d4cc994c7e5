// The twelve totals, the fingerprint the hub keeps, what the hub shows, and a case changed by
// another machine while the hub shows it.
#include "cases/hub.h"

#include "cases/casewriter.h"
#include "cases/newcase.h"
#include "data/typd1.h"
#include "data/typd11.h"

#include "casefixture.h"

namespace mrv::test {
namespace {

using namespace cases;

// Builds one receipt line from decimal text, so an amount such as 36.92 reaches the computation
// exactly, with no binary floating-point step. The first sum feeds the totals with VAT added on
// top, the second the totals with VAT taken out. The last two feed the reference totals in the
// same way, and a line that omits them adds zero there.
LineAmounts line(const char* tsum, const char* tsum7, const char* ktsum = "0", const char* ktsum7 = "0") {
    return {Decimal(tsum), Decimal(tsum7), Decimal(ktsum), Decimal(ktsum7)};
}

TEST(TotalsTest, RoundedOnceHalvesAwayFromZero) {
    struct Case {
        const char* what;
        std::vector<LineAmounts> lines;
        const char* rate;
        // total, totalvat, totalsum, total7, total7vat, total7sum, then the reference six
        std::array<const char*, 12> expected;
    };
    // First row: 1000.00 + 200.00 + 34.50 is 1234.50, and 7 percent of that is 86.415, which
    // becomes 86.42. From the other side, 1070.00 + 214.00 + 36.92 is 1320.92, and dividing by
    // 1.07 gives 1234.5046..., kept as 1234.50. In the credit row 1 percent of -0.50 is -0.005 and
    // must become -0.01; rounding halves upwards would give 0 there.
    const Case cases[] = {
        {"a half in the VAT on top",
         {line("1000.00", "1070.00", "1100.00", "1177.00"), line("200.00", "214.00", "220.00", "235.40"),
          line("34.50", "36.92", "40.00", "42.80")},
         "7",
         {"1234.50", "86.42", "1320.92", "1234.50", "86.42", "1320.92", "1360.00", "95.20", "1455.20",
          "1360.00", "95.20", "1455.20"}},
        {"a credit line: negative halves go away from zero",
         {line("-0.50", "-1.01")},
         "1",
         {"-0.50", "-0.01", "-0.51", "-1.00", "-0.01", "-1.01", "0", "0", "0", "0", "0", "0"}},
        {"a half in the VAT taken out",
         {line("0", "0.04")},
         "60",
         {"0", "0", "0", "0.03", "0.01", "0.04", "0", "0", "0", "0", "0", "0"}},
        {"no lines", {}, "7", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"no VAT",
         {line("99.99", "99.99")},
         "0",
         {"99.99", "0", "99.99", "99.99", "0", "99.99", "0", "0", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row with rate 60 fixes which figure is rounded: 0.04 / 1.6 is 0.025, so the net
        // becomes 0.03 and the VAT is the remaining 0.01. Rounding the VAT of 0.015 as well would
        // give 0.02, and net and VAT would no longer add up to 0.04.
        const CaseTotals t = computeTotals(c.lines, Decimal(c.rate));
        // The order has to match the expected columns, because the loop below pairs the two arrays
        // by index alone.
        const Decimal got[] = {t.total,  t.totalvat,  t.totalsum,  t.total7,  t.total7vat,  t.total7sum,
                               t.ktotal, t.ktotalvat, t.ktotalsum, t.ktotal7, t.ktotal7vat, t.ktotal7sum};
        for (size_t i = 0; i < 12; ++i)
            EXPECT_EQ(got[i], Decimal(c.expected[i])) << "total " << i;
    }
    // For 100 and 107 at 7 percent both VAT modes agree on 107, so these two checks cannot tell
    // the modes apart. The line of 100 and 100 further down can: VAT inside must give 100, where 7
    // percent on top would give 107.
    const CaseTotals t = computeTotals({line("100", "107")}, Decimal(7));
    EXPECT_EQ(caseAmount(t, kVatInside), Decimal(107));
    EXPECT_EQ(caseAmount(t, kVatOnTop), Decimal(107));
    EXPECT_EQ(caseAmount(computeTotals({line("100", "100")}, Decimal(7)), kVatInside), Decimal(100));
}

// Puts a hub over a freshly created case 1. Tests read the forms it opened from the recorded list
// and can set a callback that plays the part of the open form, for example by adding lines or
// moving the table position.
class HubTest : public CaseYearTest {
protected:
    // A new case that the hub opens, its form opener recording what it was asked to open.
    Hub& openHub(const NewCaseChoice& kind) {
        // The year has to be set up before a case can be created in it. The check after it is an
        // EXPECT because a fatal ASSERT returns without a value, which does not compile in a
        // function that returns a reference.
        start();
        EXPECT_EQ(createCase(kind, expectedId(), QDate(2024, 2, 4)).outcome, CreateOutcome::Created);
        hub = std::make_unique<Hub>([](const QString&) { return true; },
                                    [this](const QString& form) {
                                        // The form name is recorded before the callback runs. The
                                        // callback is looked up through the fixture at the moment
                                        // of opening, so a test may set or clear it after the hub
                                        // has been built; while it is empty, opening a form has no
                                        // further effect.
                                        opened << form;
                                        if (child) child();
                                    });
        hub->open();
        hub->refresh();
        return *hub;
    }
    // Three lines of the case as the receipt editor leaves them, with a half in the VAT on top.
    void receiptLines(qint64 id) {
        // The three VAT-on-top sums add up to 1234.50, whose 7 percent is 86.415, the half that
        // the fingerprint test depends on. On a table without earlier lines these become records 1
        // to 3, and tests address later lines by the numbers that follow.
        addLine(id, 1, "1000010000001", "1000.00", "1070.00");
        addLine(id, 2, "1000010000002", "200.00", "214.00");
        addLine(id, 3, "3000010000001", "34.50", "36.92");
        // The header's two line counters are written by hand here, since adding the lines goes to
        // the other table. A failing ASSERT leaves this helper alone; the calling test carries on,
        // so its later checks may fail as a consequence.
        ASSERT_TRUE(writeCase(master1(),
                              {{{QStringLiteral("order"), 3}, {QStringLiteral("orderline"), 3}}, {}, {}, {}})
                        .saved());
        // Comes after the lines, because the totals are worked out from the line table as it
        // stands at this moment.
        ASSERT_TRUE(storeTotals(master1(), table(data::master2())).saved());
    }

    std::unique_ptr<Hub> hub;
    QStringList opened;
    std::function<void()> child;
};

TEST_F(HubTest, TheFingerprintOfACaseWithAHalfInItsTotals) {
    Hub& h = openHub({Kind::Purchase, Character::New, Method::Specific, {}, {}});
    receiptLines(1);
    // Neither another case's line nor a freed row counts.
    addLine(2, 1, "1000010000001", "999.00", "999.00");
    // This is record 5: the receipt took 1 to 3 and the other case's line took 4. The record is
    // then freed in both ways, by the mark in its del field and by the table's own deleted flag.
    // Were it counted, the total would be 1789.50 instead of 1234.50; with the other case's line
    // it would be 2233.50.
    addLine(1, 4, "1000010000003", "555.00", "555.00");
    table(data::master2())->write(5, {{QStringLiteral("del"), QStringLiteral("*")}});
    table(data::master2())->setDeleted(5, true);
    ASSERT_TRUE(storeTotals(master1(), table(data::master2())).saved());
    h.refresh();

    // Fixed-width text without separators: short text is padded with blanks on the right, numbers
    // are aligned to the right. A change of one width or of the order shifts what follows and
    // makes an unchanged case look changed.
    const QString expected = QStringLiteral("จัดซื้อ")                      // typebj 7
                             + QStringLiteral("ซื้อของใหม่     ")           // typenewold 16
                             + QStringLiteral("วิธีเฉพาะเจาะจง          ") // bab 25
                             + QStringLiteral("F")                       // trantabian
                             + QStringLiteral("    3    3")              // order, orderline
                             + QStringLiteral("2")                       // kidpasee
                             + QStringLiteral(" 7.00")                   // pasee
                             + QStringLiteral("3")                       // price2y
                             + QStringLiteral("       1234.50")          // total
                             + QStringLiteral("         86.42")          // totalvat: 86.415
                             + QStringLiteral("       1320.92")          // totalsum
                             + QStringLiteral("       1234.50")          // total7: 1234.5046...
                             + QStringLiteral("         86.42")          // total7vat
                             + QStringLiteral("       1320.92");         // total7sum
    // The widths are 7 + 16 + 25 + 1 + 10 + 1 + 5 + 1 = 66 for the fields before the totals and 6
    // x 14 = 84 for the totals. Thai vowel and tone marks count as characters of their own, so a
    // literal padded by eye easily gets the wrong length; this stops the test before the
    // comparison.
    ASSERT_EQ(expected.size(), 150);
    // The kept copy and the one worked out from the stored row must be the same text, or the next
    // key press would report a change that nobody made.
    EXPECT_EQ(s->dta.text(slot::kFingerprint), expected);
    EXPECT_EQ(storedFingerprint(master1()), expected);
    // The first three figures are the reference totals, zero because the lines were added without
    // reference prices.
    EXPECT_EQ(h.view().shown, (TotalsShown{Decimal(0), Decimal(0), Decimal(0), Decimal("1234.50"),
                                           Decimal("86.42"), Decimal("1320.92")}));
}

TEST_F(HubTest, AnotherMachineAddsALineWhileTheHubShowsTheCase) {
    OtherMachine other(in, 2);
    Hub& h = openHub({Kind::Purchase, Character::New, Method::Specific, {}, {}});
    receiptLines(1);
    // Takes the receipt's lines into the kept fingerprint, so the difference found below comes
    // from the other machine alone.
    h.refresh();
    h.turnTo(4);
    // The other machine's receipt editor adds a line and rewrites the totals.
    other.append(QStringLiteral("master2"), kYear,
                 {{QStringLiteral("idno"), 1},
                  {QStringLiteral("order"), 4},
                  {QStringLiteral("tsum"), Decimal("100")}});
    // The figures agree with the added line: 1234.50 + 100 is 1334.50, 7 percent of it is 93.415,
    // rounded to 93.42, and together they make 1427.92. The three totals with VAT taken out are
    // left as they were.
    other.write(QStringLiteral("master1"), kYear, 1,
                {{QStringLiteral("order"), 4},
                 {QStringLiteral("orderline"), 4},
                 {QStringLiteral("total"), Decimal("1334.50")},
                 {QStringLiteral("totalvat"), Decimal("93.42")},
                 {QStringLiteral("totalsum"), Decimal("1427.92")}});

    // F12 re-reads with the refresh alone: the page stays.
    EXPECT_EQ(h.pressFixed(HubKey::F12), PressOutcome::Changed);
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    EXPECT_EQ(s.desktop.messages.last().text, notices::kCaseChanged.text);
    EXPECT_EQ(s.desktop.messages.last().title, notices::kCaseChanged.title);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(h.view().page, 4);
    // The new sum appears because VAT mode 2 shows the on-top totals; those with VAT taken out
    // still say 1320.92.
    EXPECT_EQ(h.view().shown.sum, Decimal("1427.92"));
    // The refresh also replaced the kept fingerprint. Without that, the second press would find
    // the same difference and the user could never get past the notice.
    EXPECT_EQ(s->dta.text(slot::kFingerprint), storedFingerprint(master1()));
    EXPECT_EQ(master2().count(), 4);

    // The same action again proceeds (the vendor is still missing, which the receipt check says).
    EXPECT_EQ(h.pressFixed(HubKey::F12), PressOutcome::Refused);
    EXPECT_EQ(s.desktop.messages.last().text, kReceiptIncomplete.text);

    // F3 re-runs the opening steps: back on the kind's first page and the first line.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("kidpasee"), 1}});
    h.turnTo(4);
    // Page and line are both moved off their starting places first; otherwise the two checks after
    // the press would pass even if nothing had been reset.
    master2().bottom();
    EXPECT_EQ(h.pressFixed(HubKey::F3), PressOutcome::Changed);
    EXPECT_EQ(h.view().page, 1);
    EXPECT_EQ(master2().recno(), 1);
    EXPECT_EQ(h.view().vatMode, 1);
    EXPECT_EQ(h.pressFixed(HubKey::F3), PressOutcome::Opened);
    // A single entry shows that neither the refused F12 nor the F3 that met the change opened a
    // form.
    EXPECT_EQ(opened, QStringList{QStringLiteral("fbi107")});
}

TEST_F(HubTest, WhatItsOwnChildFormSavedIsNoChange) {
    Hub& h = openHub({Kind::Purchase, Character::New, Method::Specific, {}, {}});
    // Runs inside the opener, while the hub still waits for the form to return. The hub therefore
    // has to take its fingerprint again after the form, or the next key would report the user's
    // own work as a change.
    child = [this] { receiptLines(1); }; // the receipt editor adds the lines
    EXPECT_EQ(h.pressFixed(HubKey::F2), PressOutcome::Opened);
    // Cleared so that opening the second form does not add the three lines again.
    child = nullptr;
    EXPECT_EQ(h.pressFixed(HubKey::F3), PressOutcome::Opened);
    EXPECT_TRUE(s.desktop.messages.shown.empty());
    EXPECT_EQ(opened, (QStringList{QStringLiteral("fbi104"), QStringLiteral("fbi107")}));
    EXPECT_EQ(h.view().pointed.registerName, QStringLiteral("บัญชีวัสดุสิ้นเปลือง"));
}

TEST_F(HubTest, ThePriceHistoryOfThePointedLine) {
    Hub& h = openHub({Kind::Purchase, Character::New, Method::Specific, {}, {}});
    auto typd1 = s->database()->table(data::typd1());
    // The field typepd1 holds the name of the type in this table, but in the next one it holds the
    // type's code, which refers to idno here.
    typd1->append({{QStringLiteral("idno"), QStringLiteral("00001")},
                   {QStringLiteral("typepd1"), QStringLiteral("วัสดุสำนักงาน")}});
    s->database()
        ->table(data::typd11())
        ->append({{QStringLiteral("typepd1"), QStringLiteral("00001")},
                  {QStringLiteral("chanit"), QStringLiteral("0000001")},
                  {QStringLiteral("n_chanit"), QStringLiteral("กระดาษ A4")}});
    receiptLines(1);
    addLine(1, 0, "", "0", "0"); // an explanation line
    h.refresh();
    // The 13-character code splits into 1 + 5 + 7: 1000010000001 gives register 1, type 00001 and
    // kind 0000001. The latter two names come from the catalogue rows added above.
    EXPECT_EQ(h.view().pointed,
              (PointedLine{"1", "00001", "0000001", "บัญชีวัสดุสิ้นเปลือง", "วัสดุสำนักงาน", "กระดาษ A4"}));
    // The history moves the lines elsewhere; the hub comes back to the same line.
    child = [this] { master2().go(3); };
    EXPECT_EQ(h.pressPriceHistory(), PressOutcome::Opened);
    EXPECT_EQ(opened, QStringList{QStringLiteral("fbi111")});
    // What the history form receives: first the whole code, then register, type and kind, where
    // the code is joined directly to its name without a separator.
    EXPECT_EQ(s->dta.text(7), QStringLiteral("1000010000001"));
    EXPECT_EQ(s->dta.text(8), QStringLiteral("1บัญชีวัสดุสิ้นเปลือง"));
    EXPECT_EQ(s->dta.text(9), QStringLiteral("00001วัสดุสำนักงาน"));
    EXPECT_EQ(s->dta.text(10), QStringLiteral("0000001กระดาษ A4"));
    EXPECT_EQ(s->dta(11), db::Value(1));
    EXPECT_EQ(master2().recno(), 1);
    // An explanation line has no history.
    h.pointAt(4);
    // The explanation line is record 4, with order 0 and no code, so the panel goes blank and the
    // history is off.
    EXPECT_EQ(h.view().pointed, PointedLine{});
    EXPECT_EQ(h.pressPriceHistory(), PressOutcome::Unavailable);
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(HubTest, ContextAndPagesOfAHireCase) {
    Hub& h = openHub({Kind::Hire, Character::New, Method::General, {}, {}});
    EXPECT_EQ(h.view().title, QStringLiteral("[ ปีงบประมาณ 67 ] ทำหลักฐานต่างๆ รหัสใบเสร็จ 1 [ ฟอร์ม Center ]"));
    EXPECT_EQ(h.view().kindLine, QStringLiteral("1. จัดจ้าง (จ้างทำของใหม่) วิธีประกาศเชิญชวนทั่วไป"));
    EXPECT_EQ(s->dta(slot::kCaseId), db::Value(1));
    EXPECT_EQ(s->dta.text(slot::kKindWord), QStringLiteral("จัดจ้าง"));
    EXPECT_EQ(s->dta.text(slot::kMethodText), QStringLiteral("วิธีประกาศเชิญชวนทั่วไป"));
    EXPECT_EQ(s->dta(slot::kVatRate), db::Value(Decimal("7.00")));
    EXPECT_EQ(s->dta(slot::kVatMode), db::Value(2));
    EXPECT_EQ(s->dta(slot::kPriceSource), db::Value(3));
    EXPECT_EQ(h.view().priceButton, QStringLiteral("ราคากลาง 3"));
    EXPECT_EQ(h.view().priceLabel, QStringLiteral("ราคามาตรฐาน(หน่วยละ) -> "));
    EXPECT_EQ(h.view().posting.text, QStringLiteral("2. ยังไม่ได้โอนลงทะเบียน"));
    EXPECT_EQ(h.view().posting.colour, (Rgb{0, 0, 160}));
    // Index 0 stands for page 1, so a hire has pages 3, 4 and 5 enabled.
    EXPECT_EQ(h.view().pagesEnabled, (std::array<bool, 5>{false, false, true, true, true}));
    // A hire opens on page 3; the advice page does not change the page remembered.
    EXPECT_EQ(h.view().page, 3);
    // Page 2 is remembered, page 5 is shown without being remembered, and so the refresh goes back
    // to 2.
    h.turnTo(2);
    h.turnTo(5);
    EXPECT_EQ(h.view().page, 5);
    h.refresh();
    EXPECT_EQ(h.view().page, 2);
    // No lines: the panel is blank and F4, F5 say why they are off.
    EXPECT_EQ(h.view().pointed, PointedLine{});
    EXPECT_FALSE(h.enabled(HubKey::F4));
    EXPECT_EQ(h.view().f4f5.f5.tooltip, QStringLiteral("เลือกไม่ได้ เพราะยังไม่มีรายการในใช้เสร็จ"));
    EXPECT_EQ(h.pressFixed(HubKey::F4), PressOutcome::Unavailable);
}

TEST(HubTextTest, KindAndMethodLines) {
    struct Case {
        // Rows name just the fields that matter to them. A purchase without typenewold still reads
        // as new goods, a method text that is not recognised is left out, and the free text in
        // n_bab and n_dyma is trimmed before it goes into brackets.
        db::Assignments row;
        const char* line;
    };
    const QString purchase = kindText(Kind::Purchase), hire = kindText(Kind::Hire);
    const Case cases[] = {
        {{{"typebj", purchase}, {"typenewold", "ซื้อของใหม่"}, {"bab", "วิธีเฉพาะเจาะจง"}},
         "1. จัดซื้อ (ซื้อของใหม่) วิธีเฉพาะเจาะจง"},
        {{{"typebj", hire}, {"typenewold", "ซ่อมครุภัณฑ์เก่า"}, {"bab", "อื่นๆ"}, {"n_bab", "  วิธีพิเศษ "}},
         "1. จัดจ้าง (ซ่อมครุภัณฑ์เก่า/จ้างเหมา) อื่นๆ (วิธีพิเศษ)"},
        {{{"typebj", hire}, {"typenewold", "จ้างทำของใหม่"}, {"bab", "อื่นๆ"}}, "1. จัดจ้าง (จ้างทำของใหม่) อื่นๆ "},
        {{{"typebj", purchase}, {"bab", "วิธีตกลงราคา"}}, "1. จัดซื้อ (ซื้อของใหม่) "},
        {{{"typebj", kindText(Kind::Donation)}}, "1. สิ่งของบริจาค "},
        {{{"typebj", kindText(Kind::Other)}, {"n_dyma", " รับโอน "}}, "1. อื่นๆ (รับโอน)"},
        {{{"typebj", kindText(Kind::Other)}}, "1. อื่นๆ "},
        // A field holds its text padded to its width: the literal without its blanks is the same code.
        {{{"typebj", "บริจาค"}}, "1. สิ่งของบริจาค "},
        {{{"typebj", "อื่นๆ"}}, "1. อื่นๆ "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kindMethodLine(CaseRow::of(c.row)), QString::fromUtf8(c.line));
    EXPECT_EQ(kindOfText(QStringLiteral("ใบเบิก")), Kind::Requisition);
    // The text must match as a whole; one that merely begins with the word for a requisition has
    // no kind.
    EXPECT_EQ(kindOfText(QStringLiteral("ใบเบิกพัสดุ")), std::nullopt);
    EXPECT_EQ(postingLine(true).text, QStringLiteral("2. โอนลงทะเบียนแล้ว"));
    EXPECT_EQ(postingLine(true).colour, (Rgb{255, 0, 0}));
}

TEST(HubTextTest, PointedLinePanelAndTotalsShown) {
    const CatalogueNames names{[](const QString& reg, const QString& type) {
                                   return reg == QStringLiteral("1") && type == QStringLiteral("00001")
                                              ? QStringLiteral("วัสดุสำนักงาน")
                                              : QString();
                               },
                               [](const QString& reg, const QString& type, const QString& kind) {
                                   return reg == QStringLiteral("3") && type == QStringLiteral("00002") &&
                                                  kind == QStringLiteral("0000007")
                                              ? QStringLiteral("โต๊ะทำงาน")
                                              : QString();
                               }};
    // Order 0 marks an explanation line and blanks the panel even when a code is present; a code
    // of 13 blanks does the same for a numbered line.
    EXPECT_EQ(pointedLine(0, QStringLiteral("1000010000001"), names), PointedLine{});
    EXPECT_EQ(pointedLine(3, QString(13, u' '), names), PointedLine{});
    EXPECT_EQ(pointedLine(3, QStringLiteral("1000010000001"), names),
              (PointedLine{"1", "00001", "0000001", "บัญชีวัสดุสิ้นเปลือง", "วัสดุสำนักงาน", ""}));
    // The two lookups are independent: the type's name is not found, yet the kind's name is still
    // shown.
    EXPECT_EQ(pointedLine(3, QStringLiteral("3000020000007"), names),
              (PointedLine{"3", "00002", "0000007", "ทะเบียนครุภัณฑ์", "", "โต๊ะทำงาน"}));

    // Different values show which total lands in which place. With VAT inside, the reference sum 8
    // comes from ktotal7sum; with VAT on top, the 7 comes from ktotal. Zeros are totals left
    // unset.
    CaseTotals t;
    t.total = Decimal(1);
    t.totalvat = Decimal(2);
    t.totalsum = Decimal(3);
    t.total7 = Decimal(4);
    t.total7vat = Decimal(5);
    t.total7sum = Decimal(6);
    t.ktotal = Decimal(7);
    t.ktotal7sum = Decimal(8);
    EXPECT_EQ(shownTotals(t, kVatInside), (TotalsShown{0, 0, 8, 4, 5, 6}));
    EXPECT_EQ(shownTotals(t, kVatOnTop), (TotalsShown{7, 0, 0, 1, 2, 3}));
}

} // namespace
} // namespace mrv::test
