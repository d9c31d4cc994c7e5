// The print buffer and the item-page builder, on a small installation of their own: a program folder
// with the buffer and one year folder with the cases and their lines. Every expected figure below was
// worked out by hand from the page rules.
#include "core/printbuffer.h"

#include "core/session.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/prtemp1.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

#include "support/printers.h"
#include "support/scripted.h"

namespace mrv {
namespace {

using test::TestSession;

QString u8(const char* s) {
    return QString::fromUtf8(s);
}
// Cells as the page writes them: text left-aligned, figures right-aligned, both blank-padded.
QString left(const char* s, int width) {
    // Padding never cuts, so a text longer than its width would push the later columns out of
    // place. The width counts UTF-16 units, so Thai vowel and tone marks take a place each
    // although they show above or below a letter.
    return u8(s).leftJustified(width);
}
QString right(const char* s, int width) {
    return u8(s).rightJustified(width);
}
QString blanks(int n) {
    return QString(n, u' ');
}
// Every line of the buffer has 250 places, so a blank line is 250 blanks and not an empty text.
QString line250(const QString& s) {
    return s.leftJustified(250);
}

// SetUp puts this into ln1, where it must vanish once lines are cleared or a page is built; the
// school name lies in a field of its own and must survive.
const char* kMarker = "ติดตั้งและเข้าทำงานครั้งแรก";
const char* kSchool = "โรงเรียนบ้านหนองบัว";

// One item line of master2, the fields of both VAT modes.
struct Item {
    // A line with order 0 is unnumbered, and its number column stays blank.
    int order;
    const char* raykan;
    // The quantity, despite its name; the word printed beside it is in `nameunit`.
    const char* unit;
    const char* nameunit;
    // In both groups the order is reference price, price, amount, reference amount, while the page
    // prints price after reference price and amount before reference amount. Figures are kept as
    // text so that each Decimal is made from exact digits.
    const char *pric2y, *perunit, *tsum, *ktsum;     // VAT on top
    const char *pric2y7, *perunit7, *tsum7, *ktsum7; // prices include VAT
};

// Each test gets a fresh temporary installation with one buffer row, one year folder and the
// session's three cursors on them. A test adds its cases and lines first, then calls standOnCase()
// and build().
class Installation : public ::testing::Test {
protected:
    // The number serves as record number for go() and as idno in the filter. It is right for both
    // only because addCases appends case 1 first and this case second.
    static constexpr int kCase = 2; // record and id of the case; case 1 is another one

    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The nested path creates prog and DATA on the way. prog2 is the program folder of the
        // second machine in the locking tests.
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("prog/DATA/DATA66")));
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("prog2")));
        db::Database::createFolder(progDir(), db::Folder::Local, {&data::prtemp1()});
        db::Database::createFolder(yearDir(), db::Folder::Year, {&data::master1(), &data::master2()});
        s->setDatabase(std::make_unique<db::Database>(progDir()));
        db().attach(db::Folder::Year, yearDir(), db::Use::Shared, 66);
        // This is the one row the buffer ever has; readRow(1) in ln() relies on it, and building
        // pages must rewrite it and never add another.
        db().table(data::prtemp1())
            ->append({{QStringLiteral("ln1"), u8(kMarker)}, {QStringLiteral("lnschool"), u8(kSchool)}});
        buf = &s->work().open(data::prtemp1());
        m1 = &s->work().open(data::master1(), 66);
        m2 = &s->work().open(data::master2(), 66);
    }

    QString progDir() const { return tmp.filePath(QStringLiteral("prog")); }
    QString yearDir() const { return tmp.filePath(QStringLiteral("prog/DATA/DATA66")); }
    db::Database& db() { return *s->database(); }

    // Case 1 (another case, whose lines must never show) and the case itself, with its stored totals.
    void addCases(int kidpasee) {
        // Case 1 gets the other VAT mode, since 3 - 1 is 2 and 3 - 2 is 1, and totals of 9.99. A
        // page read from the wrong record would show it both in its layout and in its sums.
        auto t = db().table(data::master1(), 66);
        t->append({{QStringLiteral("idno"), 1},
                   {QStringLiteral("kidpasee"), 3 - kidpasee},
                   {QStringLiteral("totalsum"), Decimal("9.99")},
                   {QStringLiteral("total7sum"), Decimal("9.99")}});
        // The stored totals do not match the sum of any test's lines, and all of them differ. A
        // last page that added up its lines, or took the field of the other VAT mode, would
        // therefore fail: mode 1 shows 2140.21 and mode 2 shows 1070.11.
        t->append({{QStringLiteral("idno"), kCase},
                   {QStringLiteral("kidpasee"), kidpasee},
                   {QStringLiteral("pasee"), Decimal("7.00")},
                   {QStringLiteral("total"), Decimal("1000.10")},
                   {QStringLiteral("totalvat"), Decimal("70.01")},
                   {QStringLiteral("totalsum"), Decimal("1070.11")},
                   {QStringLiteral("total7"), Decimal("2000.20")},
                   {QStringLiteral("total7vat"), Decimal("140.01")},
                   {QStringLiteral("total7sum"), Decimal("2140.21")},
                   {QStringLiteral("ktotal"), Decimal("3000.30")},
                   {QStringLiteral("ktotalvat"), Decimal("210.02")},
                   {QStringLiteral("ktotalsum"), Decimal("3210.32")},
                   {QStringLiteral("ktotal7"), Decimal("4000.40")},
                   {QStringLiteral("ktotal7vat"), Decimal("280.03")},
                   {QStringLiteral("ktotal7sum"), Decimal("4280.43")}});
    }

    void appendItem(int idno, const Item& it, bool deleted = false) {
        auto t = db().table(data::master2(), 66);
        auto n = [](const char* v) { return db::Value(Decimal(v)); };
        // The record number is kept because a deleted line is marked twice, by the "*" in its del
        // field and by the table's own deletion mark.
        qint64 r = t->append({{QStringLiteral("del"), deleted ? QStringLiteral("*") : QString()},
                              {QStringLiteral("idno"), idno},
                              {QStringLiteral("order"), it.order},
                              {QStringLiteral("raykan"), u8(it.raykan)},
                              {QStringLiteral("unit"), n(it.unit)},
                              {QStringLiteral("nameunit"), u8(it.nameunit)},
                              {QStringLiteral("pric2y"), n(it.pric2y)},
                              {QStringLiteral("perunit"), n(it.perunit)},
                              {QStringLiteral("tsum"), n(it.tsum)},
                              {QStringLiteral("ktsum"), n(it.ktsum)},
                              {QStringLiteral("pric2y7"), n(it.pric2y7)},
                              {QStringLiteral("perunit7"), n(it.perunit7)},
                              {QStringLiteral("tsum7"), n(it.tsum7)},
                              {QStringLiteral("ktsum7"), n(it.ktsum7)}});
        if (deleted) t->setDeleted(r, true);
    }

    // A stranger line between the case's lines: another case's, or a deleted one of the case.
    void appendStranger(int idno, bool deleted) {
        // The amounts are large on purpose: one stranger counted by mistake moves a
        // brought-forward sum by 5000.00, and one printed shows the order 99.
        appendItem(idno,
                   {99, "ไม่ใช่รายการของหน้านี้", "1", "ชิ้น", "5000.00", "5000.00", "5000.00", "5000.00", "5000.00",
                    "5000.00", "5000.00", "5000.00"},
                   deleted);
    }

    // As the case hub leaves the working set: on the case, its lines filtered, deleted ones hidden.
    void standOnCase() {
        // The filter works on the idno field while go() takes a record number; both are 2 here.
        m2->setFilter(db::Filter::eq(QStringLiteral("idno"), kCase));
        ASSERT_TRUE(m1->go(kCase));
    }

    // addln() takes no arguments and reads the session's slots: 34 holds the page, counted from 1,
    // and 35 tells whether the price before VAT and the VAT are shown apart (1) or the total alone
    // (0).
    void build(int page, int split) {
        s->dta(34) = page;
        s->dta(35) = split;
        addln();
    }

    // A line of the buffer as the file holds it.
    QString ln(int n) { return db().table(data::prtemp1())->readRow(1).at(size_t(n)).toText(); }
    // Line numbers run from 0 to 100, so the last of the 101 lines is checked as well; a call with
    // 0 expects a wholly blank page.
    void expectBlankFrom(int first) {
        for (int n = first; n <= 100; ++n)
            EXPECT_EQ(ln(n), blanks(250)) << "ln" << n;
    }

    // Declared before the session so that it is destroyed after it: the database is closed before
    // its folder is removed.
    QTemporaryDir tmp;
    TestSession s;
    // The three cursors belong to the session's work area; SetUp fills in the pointers, and they
    // are null before that.
    db::Cursor* buf = nullptr;
    db::Cursor* m1 = nullptr;
    db::Cursor* m2 = nullptr;
};

using PrintBuffer = Installation;

TEST_F(PrintBuffer, ClearlnBlanksEveryLineAndKeepsTheSchoolName) {
    // The last line is filled as well as ln1, so a clearing that stops one short is noticed.
    db().table(data::prtemp1())->write(1, {{QStringLiteral("ln100"), QStringLiteral("x")}});
    clearln();
    for (int n = 0; n <= 100; ++n)
        EXPECT_EQ(ln(n), blanks(250)) << "ln" << n;
    auto t = db().table(data::prtemp1());
    EXPECT_EQ(t->reccount(), 1);
    // The school name is the row's last column, which is why back() finds it.
    EXPECT_EQ(t->readRow(1).back().toText().trimmed(), u8(kSchool));
    // The cursor must end on the row with nothing left unsaved, as ln() reads the table and not
    // the cursor.
    EXPECT_EQ(buf->recno(), 1);
    EXPECT_FALSE(buf->modified());
}

// ---------------------------------------------------------------------------------------------------
// The slots a page leaves for its layout.
struct Slots {
    // The choice given in slot 35 comes back in slot 23, where the layout reads it.
    int split;
    // `words` is the total spelled out in Thai, filled on a last page and empty on a carried one.
    // `l16` and `l26` are two places for the carried-forward label, of which at most one is
    // filled; `basis` tells whether the prices include VAT.
    const char *total, *before, *vat, *words, *l16, *l26, *basis;
    // The same figures for the reference prices, with `l18` and `l10` as the places for their
    // label.
    const char *refTotal, *refBefore, *refVat, *l18, *l10;
};

void expectSlots(const Session& s, const Slots& e) {
    auto num = [](const char* v) { return db::Value(Decimal(v)); };
    auto txt = [](const char* v) { return db::Value(QString::fromUtf8(v)); };
    // The number is compared as a Decimal value, so the slot has to hold a number and not a text
    // that looks like one. Unused figures must be 0 and unused labels empty, so nothing of an
    // earlier page may stay behind.
    EXPECT_EQ(s.dta(23), db::Value(Decimal(e.split))) << "slot 23";
    EXPECT_EQ(s.dta(14), num(e.total)) << "slot 14";
    EXPECT_EQ(s.dta(25), num(e.before)) << "slot 25";
    EXPECT_EQ(s.dta(24), num(e.vat)) << "slot 24";
    EXPECT_EQ(s.dta(15), txt(e.words)) << "slot 15";
    EXPECT_EQ(s.dta(16), txt(e.l16)) << "slot 16";
    EXPECT_EQ(s.dta(26), txt(e.l26)) << "slot 26";
    EXPECT_EQ(s.dta(27), txt(e.basis)) << "slot 27";
    EXPECT_EQ(s.dta(20), num(e.refTotal)) << "slot 20";
    EXPECT_EQ(s.dta(13), num(e.refBefore)) << "slot 13";
    EXPECT_EQ(s.dta(17), num(e.refVat)) << "slot 17";
    EXPECT_EQ(s.dta(18), txt(e.l18)) << "slot 18";
    EXPECT_EQ(s.dta(10), txt(e.l10)) << "slot 10";
}

// Line i of the paged cases: quantity i at 10.01 (10.71 with VAT), reference price 11.03 (11.80).
// Figures of one VAT mode, by hand: sums over lines 1..n are price x n(n+1)/2.
struct ModeFigures {
    int kidpasee;
    const char *price, *refPrice;
    // Only the lines that the tests compare in full are listed; asking item() for another one
    // makes at() throw.
    std::map<int, std::pair<const char*, const char*>> amounts; // line i: amount, reference amount
    std::pair<const char*, const char*> bf20, bf40, bf45;       // sums before pages 2, 3 and 4
    Slots lastSplit, lastTotalOnly, carry20Split, carry20TotalOnly, carry40Split, carry40TotalOnly;
};

const ModeFigures& figures(int kidpasee) {
    // Prices include VAT, so the carried sum is the total and the VAT is taken out of it. The VAT
    // is what remains after rounding the price before VAT, 2249.10 - 2101.96 = 147.14, so the two
    // always add up to the total. The label goes to slots 16 and 18.
    static const ModeFigures inside{
        1,
        "10.71",
        "11.80",
        {{1, {"10.71", "11.80"}},
         {20, {"214.20", "236.00"}},
         {21, {"224.91", "247.80"}},
         {40, {"428.40", "472.00"}},
         {41, {"439.11", "483.80"}},
         {45, {"481.95", "531.00"}}},
        {"2,249.10", "2,478.00"},
        {"8,782.20", "9,676.00"},
        {"11,084.85", "12,213.00"},
        {1, "2140.21", "2000.20", "140.01", "(สองพันหนึ่งร้อยสี่สิบบาทยี่สิบเอ็ดสตางค์)", "", "", "(ราคารวมภาษี)",
         "4280.43", "4000.40", "280.03", "", ""},
        {0, "2140.21", "0", "0", "(สองพันหนึ่งร้อยสี่สิบบาทยี่สิบเอ็ดสตางค์)", "", "", "", "4280.43", "0", "0", "", ""},
        // 2249.10 x 100 / 107 = 2101.9626; 2478.00 x 100 / 107 = 2315.8879
        {1, "2249.10", "2101.96", "147.14", "", "(ยอดยกไป)", "", "(ราคารวมภาษี)", "2478.00", "2315.89",
         "162.11", "(ยอดยกไป)", ""},
        {0, "2249.10", "0", "0", "", "ยอดยกไป", "", "", "2478.00", "0", "0", "ยอดยกไป", ""},
        // 8782.20 x 100 / 107 = 8207.6636; 9676.00 x 100 / 107 = 9042.9907
        {1, "8782.20", "8207.66", "574.54", "", "(ยอดยกไป)", "", "(ราคารวมภาษี)", "9676.00", "9042.99",
         "633.01", "(ยอดยกไป)", ""},
        {0, "8782.20", "0", "0", "", "ยอดยกไป", "", "", "9676.00", "0", "0", "ยอดยกไป", ""},
    };
    // VAT comes on top, so the carried sum is the figure before VAT and the total is built from
    // the rounded tax: 2102.10 + 147.15 = 2249.25. With VAT apart the label moves to slots 26 and
    // 10. With the total alone no VAT is added to the carried sum, which stays 2102.10.
    static const ModeFigures onTop{
        2,
        "10.01",
        "11.03",
        {{1, {"10.01", "11.03"}},
         {20, {"200.20", "220.60"}},
         {21, {"210.21", "231.63"}},
         {40, {"400.40", "441.20"}},
         {41, {"410.41", "452.23"}},
         {45, {"450.45", "496.35"}}},
        {"2,102.10", "2,316.30"},
        {"8,208.20", "9,044.60"},
        {"10,360.35", "11,416.05"},
        {1, "1070.11", "1000.10", "70.01", "(หนึ่งพันเจ็ดสิบบาทสิบเอ็ดสตางค์)", "", "", "(ราคาไม่รวมภาษี)", "3210.32",
         "3000.30", "210.02", "", ""},
        {0, "1070.11", "0", "0", "(หนึ่งพันเจ็ดสิบบาทสิบเอ็ดสตางค์)", "", "", "", "3210.32", "0", "0", "", ""},
        // VAT 2102.10 x 7% = 147.147, 2316.30 x 7% = 162.141
        {1, "2249.25", "2102.10", "147.15", "", "", "(ยอดยกไป)", "(ราคาไม่รวมภาษี)", "2478.44", "2316.30",
         "162.14", "", "(ยอดยกไป)"},
        {0, "2102.10", "0", "0", "", "ยอดยกไป", "", "", "2316.30", "0", "0", "ยอดยกไป", ""},
        // VAT 8208.20 x 7% = 574.574, 9044.60 x 7% = 633.122
        {1, "8782.77", "8208.20", "574.57", "", "", "(ยอดยกไป)", "(ราคาไม่รวมภาษี)", "9677.72", "9044.60",
         "633.12", "", "(ยอดยกไป)"},
        {0, "8208.20", "0", "0", "", "ยอดยกไป", "", "", "9044.60", "0", "0", "ยอดยกไป", ""},
    };
    return kidpasee == 1 ? inside : onTop;
}

class AddlnPages : public Installation, public ::testing::WithParamInterface<int> {
protected:
    const ModeFigures& f() const { return figures(GetParam()); }

    // A case of `count` lines, with another case's lines and a deleted line of its own among them.
    void makeCase(int count) {
        addCases(f().kidpasee);
        appendStranger(1, false);
        for (int i = 1; i <= count; ++i) {
            // The byte arrays are named so that they outlive the call below; Item only borrows
            // their characters through plain pointers.
            const QByteArray text = QStringLiteral("รายการที่ %1").arg(i).toUtf8();
            const QByteArray unit = QByteArray::number(i);
            auto times = [i](const char* price) { return (Decimal(price) * i).toString(2).toUtf8(); };
            const QByteArray tsum = times("10.01"), ktsum = times("11.03");
            const QByteArray tsum7 = times("10.71"), ktsum7 = times("11.80");
            appendItem(kCase,
                       {i, text.constData(), unit.constData(), "ชิ้น", "11.03", "10.01", tsum.constData(),
                        ktsum.constData(), "11.80", "10.71", tsum7.constData(), ktsum7.constData()});
            if (i % 7 == 0) appendStranger(1, false);
            if (i == 3) appendStranger(kCase, true);
        }
        // Last, when the case and its lines are in the tables; the cursor cannot go to record 2
        // before addCases has made it.
        standOnCase();
    }

    QString item(int i) const {
        const QByteArray n = QByteArray::number(i);
        const QByteArray text = QStringLiteral("รายการที่ %1").arg(i).toUtf8();
        const auto& [amount, refAmount] = f().amounts.at(i);
        // The columns are 5, 50, 20, 10 and four times 20 places wide, 165 in all, and blanks fill
        // the rest up to 250.
        return line250(right(n.constData(), 5) + left(text.constData(), 50) + right(n.constData(), 20) +
                       left("ชิ้น", 10) + right(f().refPrice, 20) + right(f().price, 20) + right(amount, 20) +
                       right(refAmount, 20));
    }

    // The 70 blanks stand for quantity, unit name and both prices, 20 + 10 + 20 + 20, so the two
    // sums fall exactly under the amount columns of the item lines.
    static QString broughtForward(std::pair<const char*, const char*> sums) {
        return line250(blanks(5) + u8("          ยอดยกมา                                 ") + blanks(70) +
                       right(sums.first, 20) + right(sums.second, 20));
    }
};

INSTANTIATE_TEST_SUITE_P(VatModes, AddlnPages, ::testing::Values(1, 2),
                         [](const auto& p) { return p.param == 1 ? "Inside" : "OnTop"; });

// Without lines the first page is also the last, so it shows the stored totals although nothing is
// listed.
TEST_P(AddlnPages, NoLinesGivesBlankLinesAndTheStoredTotals) {
    makeCase(0);
    build(1, 1);
    expectBlankFrom(0); // the first-install marker in ln1 goes too
    expectSlots(*s, f().lastSplit);
    build(1, 0);
    expectBlankFrom(0);
    expectSlots(*s, f().lastTotalOnly);
    // Past the last page: the brought-forward line shows 0.00.
    build(2, 1);
    EXPECT_EQ(ln(0), broughtForward({"0.00", "0.00"}));
    expectBlankFrom(1);
    expectSlots(*s, f().lastSplit);
}

// Twenty is the edge: the lines fill page 1 exactly, and it must count as the last page with the
// stored totals, not as one that carries forward.
TEST_P(AddlnPages, TwentyLinesMakeOneLastPage) {
    makeCase(20);
    build(1, 1);
    EXPECT_EQ(ln(0), item(1));
    EXPECT_EQ(ln(19), item(20));
    for (int n = 1; n < 19; ++n)
        EXPECT_EQ(ln(n).left(5), QString::number(n + 1).rightJustified(5)) << "ln" << n;
    expectBlankFrom(20);
    expectSlots(*s, f().lastSplit);
    build(1, 0);
    expectSlots(*s, f().lastTotalOnly);
}

// One line more than a page holds: page 1 now shows the running sum and its label, and the stored
// totals wait for page 2.
TEST_P(AddlnPages, TwentyOneLinesCarryToASecondPage) {
    makeCase(21);
    build(1, 1);
    EXPECT_EQ(ln(0), item(1));
    EXPECT_EQ(ln(19), item(20));
    expectBlankFrom(20);
    expectSlots(*s, f().carry20Split);
    build(1, 0);
    expectSlots(*s, f().carry20TotalOnly);

    build(2, 1);
    EXPECT_EQ(ln(0), broughtForward(f().bf20));
    EXPECT_EQ(ln(1), item(21));
    expectBlankFrom(2);
    expectSlots(*s, f().lastSplit);
    build(2, 0);
    expectSlots(*s, f().lastTotalOnly);
}

TEST_P(AddlnPages, FortyFiveLinesOverThreePagesAndOnePast) {
    makeCase(45);
    build(2, 1);
    EXPECT_EQ(ln(0), broughtForward(f().bf20));
    EXPECT_EQ(ln(1), item(21));
    EXPECT_EQ(ln(20), item(40));
    expectBlankFrom(21);
    expectSlots(*s, f().carry40Split);
    build(2, 0);
    expectSlots(*s, f().carry40TotalOnly);

    build(3, 1);
    EXPECT_EQ(ln(0), broughtForward(f().bf40));
    EXPECT_EQ(ln(1), item(41));
    EXPECT_EQ(ln(5), item(45));
    expectBlankFrom(6);
    expectSlots(*s, f().lastSplit);

    // A page past the end is not refused: it brings forward the sum of all 45 lines, lists nothing
    // and repeats the stored totals.
    build(4, 0);
    EXPECT_EQ(ln(0), broughtForward(f().bf45));
    expectBlankFrom(1);
    expectSlots(*s, f().lastTotalOnly);
}

// ---------------------------------------------------------------------------------------------------
// The columns of an item line: numbered and unnumbered lines, whole and broken quantities, zero cells.
class AddlnItemLines : public Installation, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(VatModes, AddlnItemLines, ::testing::Values(1, 2),
                         [](const auto& p) { return p.param == 1 ? "Inside" : "OnTop"; });

TEST_P(AddlnItemLines, ColumnsOfEachKindOfLine) {
    const bool inside = GetParam() == 1;
    addCases(GetParam());
    // Both price sets multiply out, 5 x 120.00 = 600.00 and 5 x 128.40 = 642.00, so a column taken
    // from the wrong VAT mode shows a different figure.
    appendItem(kCase, {1, "กระดาษถ่ายเอกสาร A4 80 แกรม", "5", "รีม", "125.00", "120.00", "600.00", "625.00",
                       "133.75", "128.40", "642.00", "668.75"});
    appendItem(kCase, {0, "ค่าขนส่ง", "0", "เที่ยว", "0", "0", "150.00", "0", "0", "0", "160.50", "0"});
    // A broken quantity with no reference price: 2.5 x 1234.56 = 3086.40. The zero reference cells
    // must print as blanks and not as 0.00.
    appendItem(kCase, {2, "ปากกาลูกลื่นสีน้ำเงิน", "2.5", "โหล", "0", "1234.56", "3086.40", "0", "0", "1320.98",
                       "3302.45", "0"});
    appendItem(kCase, {345, "แฟ้มเอกสาร", "1234", "แฟ้ม", "1.25", "1.20", "1480.80", "1542.50", "1.34", "1.28",
                       "1579.52", "1653.56"});
    standOnCase();
    build(1, 1);

    const QString paper = ln(0);
    // Fatal, because the slices below are cut at fixed places and mean nothing on a line of
    // another length.
    ASSERT_EQ(paper.size(), 250);
    EXPECT_EQ(paper.mid(0, 5), u8("    1"));
    EXPECT_EQ(paper.mid(5, 50), left("กระดาษถ่ายเอกสาร A4 80 แกรม", 50));
    EXPECT_EQ(paper.mid(55, 20), blanks(19) + u8("5")); // a whole quantity drops its ".00"
    EXPECT_EQ(paper.mid(75, 10), u8("รีม       "));
    EXPECT_EQ(paper.mid(85, 20), blanks(14) + u8(inside ? "133.75" : "125.00"));
    EXPECT_EQ(paper.mid(105, 20), blanks(14) + u8(inside ? "128.40" : "120.00"));
    EXPECT_EQ(paper.mid(125, 20), blanks(14) + u8(inside ? "642.00" : "600.00"));
    EXPECT_EQ(paper.mid(145, 20), blanks(14) + u8(inside ? "668.75" : "625.00"));
    EXPECT_EQ(paper.mid(165), blanks(85));

    // Unnumbered, no quantity (so no unit name either): only its amount shows.
    EXPECT_EQ(ln(1), line250(blanks(5) + left("ค่าขนส่ง", 50) + blanks(30) + blanks(40) +
                             right(inside ? "160.50" : "150.00", 20)));
    // A broken quantity keeps two places, 2.50, while a whole one loses them. Thousands are parted
    // by commas, and the blank reference amount merges into the padding at the end.
    EXPECT_EQ(ln(2), line250(u8("    2") + left("ปากกาลูกลื่นสีน้ำเงิน", 50) + right("2.50", 20) + left("โหล", 10) +
                             blanks(20) + right(inside ? "1,320.98" : "1,234.56", 20) +
                             right(inside ? "3,302.45" : "3,086.40", 20)));
    EXPECT_EQ(ln(3), line250(u8("  345") + left("แฟ้มเอกสาร", 50) + right("1,234", 20) + left("แฟ้ม", 10) +
                             right(inside ? "1.34" : "1.25", 20) + right(inside ? "1.28" : "1.20", 20) +
                             right(inside ? "1,579.52" : "1,480.80", 20) +
                             right(inside ? "1,653.56" : "1,542.50", 20)));
    expectBlankFrom(4);
    // The totals are still those stored in the case, although these lines add up to other sums.
    expectSlots(*s, figures(GetParam()).lastSplit);
    EXPECT_EQ(db().table(data::prtemp1())->reccount(), 1);
}

// ---------------------------------------------------------------------------------------------------
// The case row's lock: waited for, held while the page is built, given back afterwards.
class AddlnLocking : public Installation {
protected:
    // The base set-up must run first, since the cases go into its tables. The second database has
    // a program folder of its own but attaches the same year folder, so both compete for the same
    // record locks.
    void SetUp() override {
        Installation::SetUp();
        addCases(2);
        standOnCase();
        other = std::make_unique<db::Database>(tmp.filePath(QStringLiteral("prog2")));
        other->attach(db::Folder::Year, yearDir(), db::Use::Shared, 66);
        otherCases = other->table(data::master1(), 66);
    }
    // These members go before the base class's temporary folder does, and the table goes before
    // the database it came from.
    std::unique_ptr<db::Database> other; // a second machine on the same year folder
    std::shared_ptr<db::Table> otherCases;
};

TEST_F(AddlnLocking, WaitsForTheCaseRowReadsItAfreshAndGivesItBack) {
    ASSERT_TRUE(otherCases->lockRecord(kCase, db::Wait::FailAtOnce));
    // Written after the session's cursor already stood on the record, so a page built from what
    // the cursor had read would show the old total, 1070.11.
    otherCases->write(kCase, {{QStringLiteral("totalsum"), Decimal("5.00")}});
    int waited = 0;
    // The build waits in this same thread, so the lock can only be given up from inside the wait
    // step; the count proves that the build really had to wait.
    db().setWaitStep([&] {
        ++waited;
        otherCases->unlockRecord(kCase);
    });
    build(1, 0);
    EXPECT_GE(waited, 1);
    EXPECT_EQ(s->dta(14), db::Value(Decimal("5.00"))); // the total stored by the other machine
    EXPECT_EQ(s->dta(15), db::Value(u8("(ห้าบาทถ้วน)")));
    // The lock's release is seen from both sides: the session no longer holds it, and the other
    // machine gets it without waiting.
    EXPECT_FALSE(m1->table().holdsRecord(kCase));
    EXPECT_TRUE(otherCases->lockRecord(kCase, db::Wait::FailAtOnce));
}

// The build gives back only a lock it took itself. Dropping the caller's would let another machine
// write the case while the caller still counts on holding it.
TEST_F(AddlnLocking, LeavesALockTheCallerAlreadyHeld) {
    ASSERT_TRUE(m1->lock(db::Wait::FailAtOnce));
    build(1, 0);
    EXPECT_TRUE(m1->table().holdsRecord(kCase));
    EXPECT_FALSE(otherCases->lockRecord(kCase, db::Wait::FailAtOnce));
}

} // namespace
} // namespace mrv
