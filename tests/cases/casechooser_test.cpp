// The case chooser: kind and id filters, choosing and the administrator's edit lock, the lock
// column, the barcode search with whole barcodes only, the way into the change of kind, and the
// print of the list.
#include "cases/casechooser.h"

#include "cases/caselist.h"
#include "cases/newcase.h"

#include "../report/report_support.h"
#include "casefixture.h"
#include "caseyear.h"

#include <QFile>
#include <QRegularExpression>

namespace mrv::test {
namespace {

using namespace cases;

class CaseChooserTest : public CaseYearTest {
protected:
    // n cases: purchases 1, 5, 9, ..., hires 2, 6, ..., donations 3, 7, ..., requisitions 4, 8, ...
    void year(qint64 n) {
        start();
        fillCases(*s->database(), kYear, n, QDate(2023, 10, 2));
        master1().top();
    }
    std::vector<qint64> listed() {
        db::Cursor& c = master1();
        const qint64 at = c.eof() ? 0 : c.recno();
        std::vector<qint64> out;
        for (bool ok = c.top(); ok; ok = c.next())
            out.push_back(c.recno());
        if (at) c.go(at);
        return out;
    }
    void lockCase(qint64 recno) {
        table(data::master1())->write(recno, {{QStringLiteral("edit_log"), false}});
    }
};

TEST_F(CaseChooserTest, KindAndIdFilters) {
    year(12);
    master1().go(7);
    master1().setFilter(db::Filter::eq(QStringLiteral("idno"), 7)); // what an earlier form left
    CaseChooser chooser = CaseChooser::open();
    EXPECT_EQ(chooserTitle(QStringLiteral("67")), QStringLiteral("[ ปีงบประมาณ 67 ] เลือกใบเสร็จ/ใบเบิกพัสดุเก่า"));
    EXPECT_EQ(listed().size(), 12u);
    EXPECT_EQ(master1().recno(), 1);
    EXPECT_EQ(s->dta(4), db::Value(1));
    EXPECT_EQ(s->dta(6), db::Value(false));

    struct Case {
        const char* what;
        int option;
        const char* typed; // nullptr: the option alone
        std::vector<qint64> rows;
    };
    const Case cases[] = {
        {"hires", 3, nullptr, {2, 6, 10}},
        {"case 6 is a hire", 3, "6", {6}},
        {"case 5 is not", 3, "5", {}},
        {"a number, not a text: 06 is 6", 3, "06", {6}},
        {"12 is case 12 alone, not 1 or 2", 1, "12", {12}},
        {"the leading digits of the text", 1, "4ab", {4}},
        {"no leading digit: nothing", 1, "x4", {}},
        {"requisitions", 6, nullptr, {4, 8, 12}},
        {"other kinds: none in this year", 5, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chooser.chooseOption(c.option);
        EXPECT_EQ(chooser.idText(), QString());
        if (c.typed) chooser.typeId(QString::fromUtf8(c.typed));
        EXPECT_EQ(listed(), c.rows);
        if (!c.rows.empty()) {
            EXPECT_EQ(master1().recno(), c.rows.front());
        }
    }
    // Emptying the box shows the kind again and keeps the current row.
    chooser.chooseOption(3);
    chooser.last();
    chooser.typeId(QStringLiteral("6"));
    chooser.typeId(QStringLiteral("   "));
    EXPECT_EQ(listed(), (std::vector<qint64>{2, 6, 10}));
    EXPECT_EQ(master1().recno(), 6);

    EXPECT_EQ(CaseChooser::cells(master1()),
              (QStringList{"6", "T", "จัดจ้าง", "ซ่อมครุภัณฑ์เก่า", "วิธีคัดเลือก", "0", "F", ""}));
    chooser.cancel();
    EXPECT_EQ(master1().recno(), 1);
    EXPECT_TRUE(master1().filter().isEmpty());
}

TEST_F(CaseChooserTest, ALockedCaseIsRefusedUntilTheAdministratorOpensIt) {
    year(8);
    lockCase(5);
    CaseChooser chooser = CaseChooser::open();
    chooser.chooseOption(2);
    CaseChooser::Choice c = chooser.choose(5);
    EXPECT_FALSE(c.chosen);
    EXPECT_EQ(c.refusal, kLockedCase);
    EXPECT_EQ(listed(), (std::vector<qint64>{1, 5})); // the list as it was

    // The lock column: a wrong password changes nothing; the right one opens it.
    EXPECT_EQ(chooser.toggleLockColumn([] { return false; }), std::nullopt);
    EXPECT_FALSE(chooser.lockColumnOpen());
    EXPECT_EQ(chooser.lockButtonCaption(), QStringLiteral("เปิดแก้ไขคอลัมน์ แก้ไขได้ ^A"));
    int asked = 0;
    EXPECT_EQ(chooser.toggleLockColumn([&] { return ++asked > 0; }), kLockColumnOpened);
    EXPECT_TRUE(chooser.lockColumnOpen());
    EXPECT_EQ(s->dta(6), db::Value(true));
    EXPECT_EQ(chooser.lockButtonCaption(), QStringLiteral("ปิดแก้ไขคอลัมน์ แก้ไขได้ ^A"));
    ASSERT_TRUE(chooser.flipEditLock(5)->saved());
    EXPECT_EQ(stored(5, "edit_log"), db::Value(true));
    ASSERT_TRUE(chooser.flipEditLock(1)->saved());
    EXPECT_EQ(stored(1, "edit_log"), db::Value(false));
    EXPECT_FALSE(table(data::master1())->holdsAny());
    // Locking the column again asks nothing.
    EXPECT_EQ(chooser.toggleLockColumn([&] { return ++asked > 5; }), std::nullopt);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(chooser.flipEditLock(1)); // a click there chooses again
    EXPECT_EQ(stored(1, "edit_log"), db::Value(false));

    c = chooser.choose(5);
    ASSERT_TRUE(c.chosen);
    EXPECT_EQ(master1().recno(), 5);
    EXPECT_TRUE(master1().filter().isEmpty());
    EXPECT_EQ(master1().order(), QString());

    // A requisition chosen opens the requisition hub.
    CaseChooser::open().choose(8);
    EXPECT_EQ(master1().recno(), 8);
    EXPECT_EQ(hubOf(CaseRow::of(master1()).typebj()), hubOf(kindText(Kind::Requisition)));
    EXPECT_NE(hubOf(kindText(Kind::Requisition)), hubOf(kindText(Kind::Purchase)));
}

TEST_F(CaseChooserTest, BarcodeSearchFindsWholeBarcodesOnly) {
    year(12);
    lockCase(9);
    CaseChooser chooser = CaseChooser::open();
    chooser.chooseOption(3);
    chooser.last(); // case 10
    chooser.startBarcode();
    EXPECT_TRUE(chooser.barcodeMode());
    EXPECT_EQ(chooser.option(), 1);
    EXPECT_EQ(master1().order(), QStringLiteral("master1nd1"));
    EXPECT_EQ(s->dta(5), db::Value(10));

    struct Step {
        const char* typed;
        CaseChooser::BarcodeStep step;
    };
    const Step steps[] = {
        {"      ", CaseChooser::BarcodeStep::Again},
        {"7", CaseChooser::BarcodeStep::Again},      // the id without its zeros is no barcode
        {"00000", CaseChooser::BarcodeStep::Again},  // nor is the start of one
        {"000099", CaseChooser::BarcodeStep::Again}, // no such case
        {"000009", CaseChooser::BarcodeStep::Refused},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.typed);
        const CaseChooser::BarcodeResult r = chooser.enterBarcode(QString::fromLatin1(st.typed));
        EXPECT_EQ(r.step, st.step);
        EXPECT_EQ(bool(r.refusal), st.step == CaseChooser::BarcodeStep::Refused);
        EXPECT_TRUE(chooser.barcodeMode());
    }
    // "0": the list again, on the row current before the search.
    EXPECT_EQ(chooser.enterBarcode(QStringLiteral("0     ")).step, CaseChooser::BarcodeStep::Back);
    EXPECT_FALSE(chooser.barcodeMode());
    EXPECT_EQ(master1().recno(), 10);
    EXPECT_EQ(master1().order(), QString());
    EXPECT_EQ(listed().size(), 12u);

    chooser.startBarcode();
    EXPECT_EQ(chooser.enterBarcode(QStringLiteral("000007")).step, CaseChooser::BarcodeStep::Chosen);
    EXPECT_EQ(master1().recno(), 7);
    EXPECT_EQ(master1().order(), QString());
    EXPECT_TRUE(master1().filter().isEmpty());
}

TEST_F(CaseChooserTest, TheWayIntoTheChangeOfKind) {
    year(8);
    lockCase(6);
    // Case 3 has one explanation line and nothing else.
    table(data::master1())->write(3, {{QStringLiteral("order"), 0}, {QStringLiteral("orderline"), 1}});
    CaseChooser chooser = CaseChooser::open();

    chooser.chooseOption(5); // no other kinds: an empty list
    EXPECT_EQ(chooser.changeKind().step, CaseChooser::KindStep::ShowAll);
    EXPECT_EQ(chooser.option(), 1);
    EXPECT_EQ(listed().size(), 8u);

    chooser.chooseOption(3);
    chooser.last();
    EXPECT_EQ(master1().recno(), 6);
    CaseChooser::KindChangeStep k = chooser.changeKind();
    EXPECT_EQ(k.step, CaseChooser::KindStep::Refused);
    EXPECT_EQ(k.refusal, kLockedCaseKind);
    EXPECT_EQ(chooser.option(), 3); // the list as it was

    chooser.chooseOption(4);
    k = chooser.changeKind();
    EXPECT_EQ(k.step, CaseChooser::KindStep::Refused);
    EXPECT_EQ(k.refusal, kCaseHasLines);
    EXPECT_EQ(chooser.option(), 1); // the list shows all cases, on the case
    EXPECT_EQ(listed().size(), 8u);
    EXPECT_EQ(master1().recno(), 3);

    chooser.chooseOption(2);
    chooser.last();
    k = chooser.changeKind();
    EXPECT_EQ(k.step, CaseChooser::KindStep::Open);
    EXPECT_EQ(master1().recno(), 5);
    EXPECT_EQ(chooser.idText(), QString());
}

TEST_F(CaseChooserTest, PrintsTwentyEightRowsOfTheListFromTheCurrentOne) {
    year(150); // purchases 1, 5, ..., 149: 38 of them
    QDir(in.program).mkpath(QStringLiteral("reports"));
    ASSERT_TRUE(QFile::copy(report::testing::reportsFolder() + QStringLiteral("/rebised.json"),
                            in.program + QStringLiteral("/reports/rebised.json")));
    table(data::master1())
        ->write(41, {{QStringLiteral("story"), QStringLiteral("ขอซื้อวัสดุสำนักงาน ภาคเรียนที่ 2")}});
    lockCase(45);
    CaseChooser chooser = CaseChooser::open();
    chooser.chooseOption(2);
    for (int i = 1; i < 10; ++i)
        master1().next();
    ASSERT_EQ(master1().recno(), 37); // the tenth purchase

    const QString pdf = tmp.filePath(QStringLiteral("rebised.pdf"));
    ASSERT_TRUE(chooser.print(PrintTarget::Pdf, pdf));
    EXPECT_EQ(s->dta(7), db::Value(2));
    // Runs of blanks and line ends as single blanks, however the text layer spaces its words.
    const QString text = report::testing::pdfText(pdf).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("ปีงบประมาณ 2567"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("แสดงรหัสใบเสร็จ/ใบเบิก : จัดซื้อ")));
    const QString flat = QString(text).remove(QRegularExpression(QStringLiteral("\\s")));
    for (const char* head : {"รหัสใบเสร็จ/เบิก", "แก้ไขได้", "ลงทะเบียน/ตัดยอด", "เรื่องรายงานขอซื้อ/ขอจ้าง"})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(head))) << head;
    EXPECT_TRUE(text.contains(QStringLiteral("ขอซื้อวัสดุสำนักงาน ภาคเรียนที่ 2")));
    // The lock and posting columns in Thai, as a school reads them.
    EXPECT_TRUE(text.contains(QStringLiteral("000045 ไม่ได้ จัดซื้อ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("000041 ได้ จัดซื้อ")));
    EXPECT_TRUE(text.contains(QStringLiteral(" ยัง "))) << "the posting column";
    int rows = 0;
    for (qint64 id = 1; id <= 150; ++id) {
        const bool printed = text.contains(QStringLiteral("%1 ").arg(id, 6, 10, QLatin1Char('0')));
        EXPECT_EQ(printed, id % 4 == 1 && id >= 37 && id <= 145) << id;
        rows += printed;
    }
    EXPECT_EQ(rows, 28);
    EXPECT_EQ(report::testing::pdfPages(pdf), 1);
    EXPECT_EQ(master1().recno(), 145);
    report::testing::keepForViewing(pdf, QStringLiteral("tools_rebised"));

    // From one of the last rows: the rest, then the list's first row.
    master1().go(145);
    const QString rest = tmp.filePath(QStringLiteral("rest.pdf"));
    ASSERT_TRUE(chooser.print(PrintTarget::Pdf, rest));
    const QString tail = report::testing::pdfText(rest).simplified();
    EXPECT_TRUE(tail.contains(QStringLiteral("000145 ")));
    EXPECT_TRUE(tail.contains(QStringLiteral("000149 ")));
    EXPECT_FALSE(tail.contains(QStringLiteral("000141 ")));
    EXPECT_EQ(master1().recno(), 1);
    EXPECT_EQ(listed().size(), 38u); // the filter as it was
}

} // namespace
} // namespace mrv::test
