// The value dialog: the figures it opens with (never saved or saved, both VAT modes), the request
// memo it shows, the link list over da, and its save: the slices of cr30 and cr34 it writes and the
// characters it leaves, the stored rate of a case never saved, a refused lock and the edit lock.
#include "cases/valuedialog.h"

#include "cases/newcase.h"
#include "data/da.h"
#include "db/codec.h"

#include "casefixture.h"

namespace mrv::test {
namespace {

using namespace cases;

// Amounts are built from their decimal text, so an expected 1153.74 is exactly that and not a
// rounded binary fraction.
Decimal d(const char* s) {
    return Decimal(s);
}

// Receipt totals with different figures in the two views, so that a mix-up shows.
db::Assignments receiptTotals() {
    // Each group of three adds up: 1153.74 + 80.76 = 1234.50 and 1234.50 + 86.42 = 1320.92, and
    // likewise 1214.95 + 85.05 = 1300.00 and 1300.00 + 91.00 = 1391.00. Change one figure and its
    // partners have to follow. The rate rub3 must stay the last entry, because newPurchase() drops
    // it with pop_back().
    return {{QStringLiteral("total"), d("1234.50")},     {QStringLiteral("totalvat"), d("86.42")},
            {QStringLiteral("totalsum"), d("1320.92")},  {QStringLiteral("total7"), d("1153.74")},
            {QStringLiteral("total7vat"), d("80.76")},   {QStringLiteral("total7sum"), d("1234.50")},
            {QStringLiteral("ktotal"), d("1300.00")},    {QStringLiteral("ktotalvat"), d("91.00")},
            {QStringLiteral("ktotalsum"), d("1391.00")}, {QStringLiteral("ktotal7"), d("1214.95")},
            {QStringLiteral("ktotal7vat"), d("85.05")},  {QStringLiteral("ktotal7sum"), d("1300.00")},
            {QStringLiteral("sum2"), d("1400.00")},      {QStringLiteral("rub3"), d("0.20")}};
}

// Positions count from 1, as in the slice notes such as [163,14]: at(s, 163, 14) reads the indexes
// 162 to 175. Thai vowel and tone marks count as characters of their own, so "ส่งคืน" is six.
QString at(const QString& s, int start, int width) {
    return s.mid(start - 1, width);
}

// Works on rows built in memory and calls openingFigures() directly, so neither a session nor a
// stored case is involved.
TEST(ValueDialogFiguresTest, WhatTheDialogOpensWith) {
    const QString blank30(254, u' ');
    // cr30 with the value and VAT slices written: [163,14] and [194,14].
    auto saved = [](const char* value, const char* vat) {
        // The replaced stretch and the new text are both 14 wide, so cr30 keeps its 254 characters
        // and the second slice is not shifted by the first.
        QString cr30(254, u' ');
        cr30.replace(162, 14, QString::fromLatin1(value).rightJustified(14));
        cr30.replace(193, 14, QString::fromLatin1(vat).rightJustified(14));
        return cr30;
    };
    // The amounts are kept as text and turned into Decimal at the comparison. The net comes before
    // the days here, so a new row has to follow this order.
    struct Case {
        const char* what;
        QString cr30;
        int vatMode;
        const char *value, *vat, *total, *tax, *penalty, *rate, *net;
        int days;
    };
    // The nets by hand: 1000.00 + 70.00 - 10.00 - 5.35 = 1054.65, and 0 - 10.00 - 5.35 = -15.35,
    // so an opening net may be negative. The last row would open with 1153.74 if a stored zero
    // were taken for a missing value.
    const Case cases[] = {
        {"never saved, VAT inside: the totals ending in 7 and the stored rate", blank30, kVatInside,
         "1153.74", "80.76", "1234.50", "0", "0", "0.20", "1234.50", 0},
        {"never saved, VAT on top", blank30, kVatOnTop, "1234.50", "86.42", "1320.92", "0", "0", "0.20",
         "1320.92", 0},
        {"saved: the stored figures, the net worked out again", saved("1000.00", "70.00"), kVatOnTop,
         "1000.00", "70.00", "1070.00", "10.00", "5.35", "0.10", "1054.65", 5},
        {"a value saved as 0.00 is a saved figure", saved("0.00", "0.00"), kVatInside, "0", "0", "0", "10.00",
         "5.35", "0.10", "-15.35", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db::Assignments row = receiptTotals();
        row.emplace_back(QStringLiteral("cr30"), c.cr30);
        // A blank cr30 stands for a case never saved. Its row gets no tax, days or penalty at all,
        // and the dialog is expected to show them as 0.
        if (!c.cr30.trimmed().isEmpty()) {
            row.emplace_back(QStringLiteral("paseedy"), d("10.00"));
            row.emplace_back(QStringLiteral("rub2"), 5);
            row.emplace_back(QStringLiteral("rub4"), d("5.35"));
            row.emplace_back(QStringLiteral("rub5"), d("999.99")); // never read: the net is recomputed
            // receiptTotals() has already put rub3 = 0.20 into the row; the expected rate of 0.10
            // relies on the later assignment winning.
            row.emplace_back(QStringLiteral("rub3"), d("0.10"));
        }
        const CaseRow r = CaseRow::of(row);
        const PaymentFigures f = openingFigures(r, c.vatMode);
        EXPECT_EQ(f.value, d(c.value));
        EXPECT_EQ(f.vat, d(c.vat));
        EXPECT_EQ(f.total, d(c.total));
        EXPECT_EQ(f.tax, d(c.tax));
        EXPECT_EQ(f.penalty, d(c.penalty));
        EXPECT_EQ(f.rate, d(c.rate));
        EXPECT_EQ(f.days, c.days);
        EXPECT_EQ(f.net, d(c.net));
        // The deductions have no column in the table of cases; they must agree with the two parts,
        // for instance 10.00 + 5.35 = 15.35.
        EXPECT_EQ(f.deductions, f.tax + f.penalty);
        EXPECT_EQ(figuresNeverSaved(r), c.cr30.trimmed().isEmpty());
    }
}

// The row is the same for all four arrangements except for typekamkan, so differences in captions,
// numbers and the count of inspectors come from that field alone.
TEST(ValueDialogFiguresTest, RequestMemoAndInspectorsByArrangement) {
    // The inspectors are spread over three texts. The first has his title in cr9 and his name and
    // position in cr1 at 0 and 80; the second has the name in cr1 at 140 but the position in cr2
    // at 0; the third has both in cr2, at 60 and 140.
    QString cr1(254, u' '), cr2(254, u' '), cr9(254, u' ');
    cr9.replace(0, 30, QStringLiteral("นาย").leftJustified(30));
    cr1.replace(0, 60, QStringLiteral("สมชาย ใจดี").leftJustified(60));
    cr1.replace(80, 60, QStringLiteral("ครูชำนาญการ").leftJustified(60));
    cr1.replace(140, 60, QStringLiteral("สมหญิง รักดี").leftJustified(60));
    cr2.replace(0, 60, QStringLiteral("ครู").leftJustified(60));
    cr2.replace(60, 60, QStringLiteral("สมศรี มีสุข").leftJustified(60));
    cr2.replace(140, 60, QStringLiteral("ครูผู้ช่วย").leftJustified(60));
    // One field holds both texts: the plan fills the first 70 characters with its padding and the
    // project starts right after them. Without the padding the project would slide into the plan.
    QString krongkan = QStringLiteral("แผนงานพื้นฐาน").leftJustified(70) + QStringLiteral("โครงการห้องสมุด");
    QString cr27(254, u' ');
    // Three characters take the place of five blanks, so this text ends up 252 long. What moves up
    // is blank, and the clause still starts at index 208.
    cr27.replace(208, 5, QStringLiteral("3.2"));

    // A lone inspector gets an empty number; as soon as there are two or more, they are numbered
    // from (1).
    struct Case {
        int arrangement;
        std::vector<std::pair<const char*, const char*>> captions; // caption, number
    };
    const Case cases[] = {
        {1, {{"ผู้ตรวจรับพัสดุ", ""}}},
        {2, {{"ประธานกรรมการ", "(1)"}, {"กรรมการ", "(2)"}, {"กรรมการ", "(3)"}}},
        {3, {{"ผู้ตรวจรับพัสดุ", "(1)"}, {"ผู้ตรวจรับพัสดุ", "(2)"}}},
        {4, {{"ผู้ตรวจรับพัสดุ", "(1)"}, {"ผู้ตรวจรับพัสดุ", "(2)"}, {"ผู้ตรวจรับพัสดุ", "(3)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrangement);
        const CaseRow r = CaseRow::of({{QStringLiteral("cr1"), cr1},
                                       {QStringLiteral("cr2"), cr2},
                                       {QStringLiteral("cr9"), cr9},
                                       {QStringLiteral("krongkan"), krongkan},
                                       {QStringLiteral("cr27"), cr27},
                                       {QStringLiteral("sum1"), d("50000.00")},
                                       {QStringLiteral("ksum2"), d("1391.00")},
                                       {QStringLiteral("sum2"), d("1400.00")},
                                       {QStringLiteral("typekamkan"), c.arrangement}});
        const RequestMemo m = requestMemo(r);
        EXPECT_EQ(m.plan, QStringLiteral("แผนงานพื้นฐาน"));
        EXPECT_EQ(m.project, QStringLiteral("โครงการห้องสมุด"));
        EXPECT_EQ(m.clause, QStringLiteral("3.2"));
        EXPECT_EQ(m.allocated, d("50000"));
        // The three sums come from three fields: allocated from sum1, reference from ksum2 and
        // requested from sum2. Their values differ, so a swap shows.
        EXPECT_EQ(m.reference, d("1391"));
        EXPECT_EQ(m.requested, d("1400"));
        for (int i = 0; i < 4; ++i) {
            // Arrangements count from 1 and the choices from 0, so arrangement 3 marks choices[2]
            // and leaves the other three clear.
            EXPECT_EQ(m.choices[size_t(i)].marked, i + 1 == c.arrangement);
        }
        EXPECT_EQ(m.choices[3].caption, QStringLiteral("ผู้ตรวจรับพัสดุ 1-3 คน"));
        // Has to be an ASSERT: the loop below indexes the inspectors by the number of expected
        // captions and would run past a shorter list.
        ASSERT_EQ(m.inspectors.size(), c.captions.size());
        for (size_t i = 0; i < c.captions.size(); ++i) {
            EXPECT_EQ(m.inspectors[i].caption, QString::fromUtf8(c.captions[i].first));
            EXPECT_EQ(m.inspectors[i].number, QString::fromUtf8(c.captions[i].second));
        }
        // Caption and number are taken from the line itself, having been checked in the loop
        // above; what this compares is the title, name and position.
        EXPECT_EQ(m.inspectors[0],
                  (InspectorLine{m.inspectors[0].caption, m.inspectors[0].number, QStringLiteral("นาย"),
                                 QStringLiteral("สมชาย ใจดี"), QStringLiteral("ครูชำนาญการ")}));
        // Arrangements 2 and 4 have three inspectors, which brings in the slices that begin in cr1
        // and go on in cr2.
        if (c.captions.size() == 3) {
            EXPECT_EQ(m.inspectors[1].name, QStringLiteral("สมหญิง รักดี"));
            EXPECT_EQ(m.inspectors[1].position, QStringLiteral("ครู"));
            EXPECT_EQ(m.inspectors[2].name, QStringLiteral("สมศรี มีสุข"));
            EXPECT_EQ(m.inspectors[2].position, QStringLiteral("ครูผู้ช่วย"));
        }
    }
}

// A test calls start() first and newPurchase() next. The new case is record 1 of master1, and the
// helpers and checks read and write that record by number.
class ValueDialogTest : public CaseYearTest {
protected:
    // A new purchase (default penalty rate 0.20) with its receipt totals, the hub's VAT mode set.
    void newPurchase(int vatMode) {
        // A failed ASSERT in a helper leaves the helper only; the calling test carries on and
        // fails at its own checks.
        ASSERT_EQ(createCase({Kind::Purchase, Character::New, Method::Specific, {}, {}}, expectedId(),
                             QDate(2024, 2, 4))
                      .outcome,
                  CreateOutcome::Created);
        db::Assignments t = receiptTotals();
        t.pop_back(); // the rate stays the new case's own
        // This writes to the table directly and not through the session's cursor, hence the
        // refresh before a dialog is opened on the case.
        table(data::master1())->write(1, t);
        master1().refresh();
        // The VAT mode lives in the session and not in the case. ValueDialogModel::open() takes no
        // argument, so this has to be set before it is called.
        s->dta(58) = vatMode;
    }
    QString storedText(const char* f) { return stored(1, f).toText(); }
};

// The record is compared field by field before and after the save. Four fields have expectations
// of their own, and the rest must come back exactly as they were.
TEST_F(ValueDialogTest, AFirstSaveKeepsTheDefaultRateAndWritesOnlyItsSlices) {
    start();
    newPurchase(kVatInside);
    // Every character of cr30 and cr34 a sentinel, so that anything written outside the slices shows.
    table(data::master1())
        ->write(1,
                {{QStringLiteral("cr30"), QString(254, u'#')}, {QStringLiteral("cr34"), QString(254, u'#')}});
    // A saved slice is never blank, so this case's figures count as saved unless the slice is blank.
    QString cr30(254, u'#');
    // Blanks the value slice alone; the VAT slice keeps its sentinels. The dialog still opens with
    // the receipt totals, so the value slice is what decides whether figures were saved.
    cr30.replace(162, 14, QString(14, u' '));
    table(data::master1())->write(1, {{QStringLiteral("cr30"), cr30}});
    master1().refresh();
    // Taken after the sentinels are in, since this is what the untouched fields are compared with.
    const std::vector<db::Value> before = table(data::master1())->readRow(1);

    ValueDialogModel dialog = ValueDialogModel::open();
    EXPECT_EQ(dialog.vatMode(), kVatInside);
    EXPECT_EQ(dialog.figures().rate, d("0.2")); // not 0: the purchase's default rate
    EXPECT_EQ(dialog.figures().value, d("1153.74"));
    // The totals with a k come first and then those without, both from the set ending in 7 because
    // the VAT is inside the price.
    EXPECT_EQ(dialog.receipt(),
              (TotalsShown{d("1214.95"), d("85.05"), d("1300.00"), d("1153.74"), d("80.76"), d("1234.50")}));
    // The 50 sentinels of the label slice in cr34 are shown instead of the default label. The save
    // writes the same characters back, which is why cr34 is expected unchanged below.
    EXPECT_EQ(dialog.taxLabel(), QString(50, u'#')); // a label of its own is a label

    // Another document writes a slice of cr30 behind the dialog's back; it survives the save.
    table(data::master1())->write(1, {{QStringLiteral("cr30"), QStringLiteral("ส่งคืน") + cr30.mid(6)}});
    // The save must lay its two slices over cr30 as the table holds it now. Using the text read
    // when the dialog opened would bring back six sentinels at the start.
    ASSERT_TRUE(dialog.save().saved());

    const std::vector<db::Value> after = table(data::master1())->readRow(1);
    const db::TableDef& def = data::master1();
    for (int i = 0; i < def.fieldCount(); ++i) {
        const QString f = def.field(i).name;
        SCOPED_TRACE(f.toStdString());
        if (f == QLatin1String("cr30")) {
            // The six stretches cover the whole text without a gap: 6 + 156 + 14 + 17 + 14 + 47 =
            // 254.
            const QString t = after[size_t(i)].toText();
            EXPECT_EQ(at(t, 1, 6), QStringLiteral("ส่งคืน"));
            EXPECT_EQ(at(t, 7, 156), QString(156, u'#'));
            EXPECT_EQ(at(t, 163, 14), QStringLiteral("       1153.74"));
            EXPECT_EQ(at(t, 177, 17), QString(17, u'#'));
            EXPECT_EQ(at(t, 194, 14), QStringLiteral("         80.76"));
            EXPECT_EQ(at(t, 208, 47), QString(47, u'#'));
        } else if (f == QLatin1String("cr34")) {
            EXPECT_EQ(after[size_t(i)].toText(), QString(254, u'#'));
        } else if (f == QLatin1String("rub3")) {
            EXPECT_EQ(after[size_t(i)], db::Value(d("0.2")));
        } else if (f == QLatin1String("rub5")) {
            // Nothing is deducted yet, so the net equals the total: 1153.74 + 80.76 = 1234.50.
            EXPECT_EQ(after[size_t(i)], db::Value(d("1234.50")));
        } else {
            EXPECT_EQ(after[size_t(i)], before[size_t(i)]);
        }
    }
    // The save takes a lock on the record and has to give it back, or other machines would stay
    // shut out of the case.
    EXPECT_FALSE(table(data::master1())->holdsAny());
}

TEST_F(ValueDialogTest, FiguresLabelAndTickStoredAsShown) {
    start();
    newPurchase(kVatOnTop);
    ValueDialogModel dialog = ValueDialogModel::open();
    // cr34 of a new case has no label, so the default appears, padded to the 50 characters of its
    // slice.
    EXPECT_EQ(dialog.taxLabel(), db::padToChars(kIncomeTax, 50));
    EXPECT_EQ(dialog.enterAmount(AmountBox::Value, d("10000.00")), Entry::Accepted);
    EXPECT_EQ(dialog.enterAmount(AmountBox::Vat, d("700.00")), Entry::Accepted);
    dialog.tickOnePercent(true);
    EXPECT_EQ(dialog.enterRate(d("0.10")), Entry::Accepted);
    EXPECT_EQ(dialog.enterDays(5), Entry::Accepted);
    // The refused number does not stick: the dialog keeps the 5 days entered before, as the stored
    // rub2 shows below.
    EXPECT_EQ(dialog.enterDays(1000), Entry::Refused); // 10,700.00 + 100.00 > 10,700.00
    dialog.chooseLabel(kWithholdingTax);
    // What comes back is the default kIncomeTax and not the label chosen a moment ago, so the
    // label is chosen again before the save.
    dialog.enterLabel(QString());
    EXPECT_EQ(dialog.taxLabel(), db::padToChars(kIncomeTax, 50)); // a label cleared comes back
    dialog.chooseLabel(kWithholdingTax);
    ASSERT_TRUE(dialog.save().saved());

    // The tax is one percent of the value without VAT, 10,000.00 x 1% = 100.00. The penalty is
    // reckoned on the total: 10,700.00 x 0.10% x 5 days = 53.50. The net is then 10,700.00 -
    // 100.00 - 53.50 = 10,546.50.
    EXPECT_EQ(stored(1, "paseedy"), db::Value(d("100.00")));
    EXPECT_EQ(stored(1, "rub2"), db::Value(5));
    EXPECT_EQ(stored(1, "rub3"), db::Value(d("0.10")));
    EXPECT_EQ(stored(1, "rub4"), db::Value(d("53.50")));
    EXPECT_EQ(stored(1, "rub5"), db::Value(d("10546.50")));
    EXPECT_EQ(at(storedText("cr30"), 163, 14), QStringLiteral("      10000.00"));
    EXPECT_EQ(at(storedText("cr30"), 194, 14), QStringLiteral("        700.00"));
    // The label takes positions 71 to 120 of cr34; the 70 characters before it must stay blank.
    EXPECT_EQ(at(storedText("cr34"), 71, 50), db::padToChars(kWithholdingTax, 50));
    EXPECT_EQ(at(storedText("cr34"), 1, 70).trimmed(), QString());

    // Opened again: the saved figures, the tick off, the stored label.
    ValueDialogModel again = ValueDialogModel::open();
    // The tick itself is not stored, only the tax it led to. Opening with the tick off therefore
    // must not reset the 100.00, which the next check covers.
    EXPECT_FALSE(again.onePercent());
    EXPECT_EQ(again.figures(), dialog.figures());
    EXPECT_EQ(again.taxLabel(), db::padToChars(kWithholdingTax, 50));
}

TEST_F(ValueDialogTest, LinkListInBothVatModes) {
    start();
    // An earlier list left six rows of da, some with texts of their own.
    {
        // These rows carry text and numbers in the fields the list uses, so a list that merely
        // overwrote its first two rows would show the other four as well.
        auto da = s->database()->table(data::da());
        for (int i = 1; i <= 6; ++i)
            da->append({{QStringLiteral("raykan"), QStringLiteral("เก่า %1").arg(i)},
                        {QStringLiteral("d_char50"), QStringLiteral("ค้าง")},
                        {QStringLiteral("d_num14_2"), d("9.99")}});
    }
    newPurchase(kVatInside);
    // The receipt amount is the total with VAT; value and vat are the parts it must split into
    // when that entry is picked.
    struct Case {
        int vatMode;
        const char *receipt, *value, *vat;
    };
    for (const Case& c :
         {Case{kVatInside, "1234.50", "1153.74", "80.76"}, Case{kVatOnTop, "1320.92", "1234.50", "86.42"}}) {
        SCOPED_TRACE(c.vatMode);
        s->dta(58) = c.vatMode;
        ValueDialogModel dialog = ValueDialogModel::open();
        // Penalty, tick and label are set first so that the picks below show which entries are
        // replaced and which are kept.
        ASSERT_EQ(dialog.enterAmount(AmountBox::Penalty, d("10.00")), Entry::Accepted);
        dialog.tickOnePercent(true);
        dialog.chooseLabel(kWithholdingTax);
        // Besides returning the entries, this call fills the work table da that the grid reads;
        // the loop below checks that both agree.
        const std::vector<LinkEntry> list = dialog.linkList();
        EXPECT_EQ(list, (std::vector<LinkEntry>{{kLinkReceipt, d(c.receipt)}, {kLinkRequest, d("1400.00")}}));

        // The list as the grid shows it: the two rows, nothing left of the earlier ones.
        db::Cursor& da = s->work()[QStringLiteral("da")];
        std::vector<LinkEntry> shown;
        for (bool ok = da.top(); ok; ok = da.next()) {
            shown.push_back(
                {db::rtrimmed(da.text(QStringLiteral("raykan"))), da.number(QStringLiteral("d_num14_2"))});
            EXPECT_EQ(da.text(QStringLiteral("d_char50")).trimmed(), QString());
        }
        EXPECT_EQ(shown, list);
        // The list reuses the rows already there: two are shown, yet the table still counts six
        // and has not grown.
        EXPECT_EQ(da.reccount(), 6);

        // Entries are picked by a number from 1. The entry's amount becomes total and net, and
        // tax, penalty, rate, days and deductions fall back to zero, even though the one percent
        // tick stays on.
        dialog.pick(1);
        EXPECT_EQ(dialog.figures(),
                  (PaymentFigures{d(c.value), d(c.vat), d(c.receipt), {}, {}, {}, d(c.receipt), 0, {}}));
        EXPECT_TRUE(dialog.onePercent()); // the tick and the label stay
        EXPECT_EQ(dialog.taxLabel(), db::padToChars(kWithholdingTax, 50));
        dialog.pick(2);
        // The requested sum has no VAT part, so in both modes 1400.00 is value, total and net at
        // once.
        EXPECT_EQ(dialog.figures(),
                  (PaymentFigures{d("1400.00"), {}, d("1400.00"), {}, {}, {}, d("1400.00"), 0, {}}));
    }
}

TEST_F(ValueDialogTest, ARefusedLockOrTheEditLockWritesNothingAndKeepsTheDialog) {
    OtherMachine other(in, 2);
    start();
    newPurchase(kVatOnTop);
    ValueDialogModel dialog = ValueDialogModel::open();
    // An entry not yet saved: it has to outlive both refusals and be what the last save writes.
    ASSERT_EQ(dialog.enterAmount(AmountBox::Value, d("500.00")), Entry::Accepted);
    const std::vector<db::Value> before = table(data::master1())->readRow(1);

    ASSERT_TRUE(other.lock(QStringLiteral("master1"), kYear, 1));
    // Without this the save would wait for the other machine, which does not let go until after
    // the check.
    s->database()->setWaitForLocks(false);
    WriteResult r = dialog.save();
    EXPECT_EQ(r.outcome, WriteOutcome::LockRefused);
    EXPECT_EQ(r.notice, notices::kLockRefused);
    EXPECT_EQ(table(data::master1())->readRow(1), before);
    // Must be released before the next step, or the save would be refused for the record lock
    // again and never show the edit lock.
    other.unlock(QStringLiteral("master1"), kYear, 1);

    // The edit lock is the field edit_log set to false; true means the case is open for changes.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("edit_log"), false}});
    r = dialog.save();
    EXPECT_EQ(r.outcome, WriteOutcome::EditLocked);
    EXPECT_EQ(r.notice, notices::kEditLocked);
    // Compares cr30 and not the whole row, because the other machine has itself changed edit_log
    // since the row was read.
    EXPECT_EQ(stored(1, "cr30"), before[size_t(data::master1().fieldIndex(QStringLiteral("cr30")))]);

    // The same dialog saves once the case is open again.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("edit_log"), true}});
    ASSERT_TRUE(dialog.save().saved());
    EXPECT_EQ(at(storedText("cr30"), 163, 14), QStringLiteral("        500.00"));
}

} // namespace
} // namespace mrv::test
