// The issue lists by department and by person on the account snapshot: filters and totals, the
// modes, the department scan, and the printed list from a clicked row or from the first.
#include "catalogue/accountrule.h"
#include "catalogue/browser.h"
#include "catalogue/issues.h"
#include "catalogue/snapshot.h"
#include "data/kgroup.h"
#include "data/namebu.h"

#include "accounts_fixture.h"

namespace mrv::test {
namespace {

using catalogue::IssueList;
using catalogue::ReceiverKind;

// Tests the issue list without a form, on a small set of movements with known totals. The set-up
// writes departments, persons and movements through one machine, lets that machine go, starts the
// session and opens the account of the pens. A list takes its receiver from the current row of
// kgroup or namebu, so the tests move that cursor and call setUp() to change receiver. Filters and
// order are laid on the shared snapshot table tpd12tmp, and they are taken off again when the list
// is destroyed.
class Issues : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        {
            auto d = machine(1);
            addType(*d, Register::Consumables, "00001", "วัสดุสำนักงาน");
            addKind(*d, Register::Consumables, "00001", "0000001", "ปากกา");
            addKind(*d, Register::Consumables, "00001", "0000002", "ดินสอ");
            auto kgroup = d->table(data::kgroup());
            // The barcode is the department number padded to three digits, so 7 becomes 007, the
            // form the scan test types.
            for (auto [id, name] : {std::pair{2, "วิชาการ"}, std::pair{7, "การเงิน"}, std::pair{9, "อาคาร"}})
                kgroup->append({{"recno_id", id},
                                {"idno", id},
                                {"bar", QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0'))},
                                {"part", QStringLiteral("กลุ่มงาน%1").arg(name)},
                                {"yopart", name}});
            auto namebu = d->table(data::namebu(), 65);
            namebu->append({{"idno", 7}, {"sname", "นาย"}, {"name", "สมชาย ใจดี"}});
            namebu->append({{"idno", 8}, {"sname", "นางสาว"}, {"name", "สุดา มีสุข"}});
            // 50 issues of pens to department 2 (person 7), documents จ.1/2565 .. จ.50/2565.
            for (int n = 1; n <= 50; ++n)
                post(*d, 65,
                     catalogue::issueMovement(
                         MovementSource::Cut, kindOf(1, 1), 300 + n, 1, QDate(2022, 1, 1).addDays(n),
                         {2, "วิชาการ", 7, "นาย", "สมชาย ใจดี"}, QStringLiteral("%1/2565").arg(n), Decimal(1)));
            // Pencils for the same department but another person: they show up when all kinds are
            // listed, making 51 rows, and leave the pens' total at 50.
            post(*d, 65,
                 catalogue::issueMovement(MovementSource::Cut, kindOf(1, 2), 400, 1, QDate(2022, 2, 1),
                                          {2, "วิชาการ", 8, "นางสาว", "สุดา มีสุข"}, "60/2565", Decimal(3)));
            // The one issue of pens outside department 2. It gives department 7 and person 8 a
            // one-row list with a fractional total.
            post(*d, 65,
                 catalogue::issueMovement(MovementSource::Cut, kindOf(1, 1), 401, 1, QDate(2022, 2, 2),
                                          {7, "การเงิน", 8, "นางสาว", "สุดา มีสุข"}, "61/2565", Decimal("2.5")));
            // A receipt has no receiver, so it belongs to the account but to neither issue list.
            // Its date makes it the account's first row.
            post(*d, 65, received(kindOf(1, 1), QDate(2021, 10, 1), Decimal(100), Decimal(9)));
        }
        start();
        // A fatal failure inside a helper ends that helper alone; this wrapper makes it end the
        // set-up too.
        ASSERT_NO_FATAL_FAILURE(openIssueAccount(1, 1));
    }
    // Walks the list from the top and puts the cursor back there, so any row chosen before the
    // call is lost. An empty list gives an empty result, as top() is then false.
    QStringList documents(IssueList& l) {
        QStringList out;
        for (bool ok = l.rows().top(); ok; ok = l.rows().next())
            out << db::rtrimmed(l.rows().text("agasan"));
        l.rows().top();
        return out;
    }
};

TEST_F(Issues, DepartmentListModesAndTotals) {
    {
        // The list lives in its own block, because the checks after it need its destructor to have
        // run.
        IssueList l(ReceiverKind::Department);
        EXPECT_EQ(l.caption(), "[ ปีงบประมาณ 65 ] บัญชีวัสดุสิ้นเปลือง แยกฝ่าย/กลุ่มฯ/งาน");
        EXPECT_EQ(l.receiver().id, 2);
        EXPECT_EQ(s->dta(37), db::Value(2));
        EXPECT_EQ(l.total(), Decimal(50));
        EXPECT_EQ(l.rows().count(), 50);
        l.showAllKinds();
        EXPECT_EQ(documents(l).size(), 51);
        EXPECT_EQ(documents(l).back(), "จ.60/2565"); // by kind after the department
        // The total still covers the pens alone: the 3 pencils are listed but not added, which
        // would give 53.
        EXPECT_EQ(l.total(), Decimal(50));
        // Another department: the one-kind mode again.
        ASSERT_TRUE(work("kgroup").next());
        l.setUp();
        EXPECT_FALSE(l.allKinds());
        EXPECT_EQ(documents(l), QStringList{"จ.61/2565"});
        EXPECT_EQ(l.total(), Decimal("2.5"));
        // One that received nothing.
        ASSERT_TRUE(work("kgroup").next());
        // Without this call the list would go on showing the previous department, as moving kgroup
        // alone changes nothing in it.
        l.setUp();
        EXPECT_EQ(l.rows().count(), 0);
        EXPECT_EQ(l.total(), Decimal(0));
        // A cell of the list is written into the snapshot only.
        ASSERT_TRUE(work("kgroup").top());
        l.setUp();
        // The text column accepts a new value; the quantity column refuses one, so the total
        // cannot drift from the rows.
        EXPECT_TRUE(l.cellLeft("raykan", QStringLiteral("จ่ายให้ครูเวร")));
        EXPECT_FALSE(l.cellLeft("jay", Decimal(9)));
    }
    // Closed: the account's kind in account order again.
    db::Cursor& rows = work("tpd12tmp");
    EXPECT_EQ(rows.order(), "typd12nd1");
    // 50 issues to department 2, one to department 7 and one receipt make 52; the pencils belong
    // to another kind.
    EXPECT_EQ(rows.count(), 52);
    EXPECT_EQ(db::rtrimmed(rows.text("raykan")), "รับจากร้านสมใจ");
}

TEST_F(Issues, DepartmentScanByBarcode) {
    IssueList l(ReceiverKind::Department);
    l.startScan();
    ASSERT_TRUE(l.scanning());
    // One typed entry and the state expected after it; department is the one that should be
    // current, whether or not the entry found anything.
    struct Step {
        const char* typed;
        bool ended, found;
        qint64 department;
    };
    // The steps build on each other: 007 moves from 2 to 7, the empty and the unknown entry stay
    // on 7, 002 goes back to 2, and the padded zero ends the scan there.
    const std::vector<Step> steps = {
        {"007", false, true, 7}, {"", false, false, 7},   {"999", false, false, 7},
        {"002", false, true, 2}, {" 0 ", true, false, 2},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.typed);
        // Noted before the entry, since scanned() itself changes the box.
        const int shown = l.scanBoxes().shown();
        const IssueList::ScanStep r = l.scanned(QString::fromLatin1(st.typed), false);
        EXPECT_EQ(r.ended, st.ended);
        EXPECT_EQ(r.found, st.found);
        EXPECT_EQ(l.receiver().id, st.department);
        // The table's cursor must agree with the receiver after a failed lookup too, or the next
        // setUp() would switch department.
        EXPECT_EQ(work("kgroup").number("idno"), Decimal(st.department));
        if (!st.ended) {
            EXPECT_NE(l.scanBoxes().shown(), shown); // the other box takes the focus
        }
    }
    EXPECT_FALSE(l.scanning());
    // The zero may stand anywhere among the blanks, but a code that merely contains zeros, such as
    // 100, is still a value.
    for (const char* end : {"0  ", "  0"})
        EXPECT_EQ(catalogue::readDepartmentScan(QString::fromLatin1(end)).kind, catalogue::ScanKind::End)
            << end;
    EXPECT_EQ(catalogue::readDepartmentScan("100").kind, catalogue::ScanKind::Value);
    EXPECT_FALSE(IssueList(ReceiverKind::Person).canScan());
}

TEST_F(Issues, PrintFromTheClickedRowOrEveryRow) {
    IssueList l(ReceiverKind::Department);
    // Nine steps from the first row reach the tenth, document 10.
    for (int n = 1; n < 10; ++n)
        ASSERT_TRUE(l.rows().next());
    ASSERT_EQ(db::rtrimmed(l.rows().text("agasan")), "จ.10/2565");
    EXPECT_EQ(l.printQuestion().text,
              "เลือก Ok พิมพ์ 1 หน้า(ต้องคลิกที่รายการในตารางเพื่อเริ่มต้นพิมพ์) หรือเลือก Cancel พิมพ์ทุกหน้า");
    ASSERT_TRUE(l.print(Answer::Ok, PrintTarget::Pdf, pdf("one")));
    EXPECT_EQ(line(1), report::testing::pad("1  วัสดุสำนักงาน", 250));
    EXPECT_EQ(line(2), report::testing::pad("1  ปากกา", 250));
    EXPECT_EQ(line(3), report::testing::pad("2  วิชาการ", 250));
    EXPECT_EQ(line(4), report::testing::pad("50.00", 250));
    EXPECT_EQ(s->dta(7), db::Value(1));
    const QString one = flatText(pdf("one"));
    EXPECT_EQ(report::testing::pdfPages(pdf("one")), 1);
    // The page starts at document 10 and 48 is its last, so it holds 39 rows; 9 lies before the
    // start and 49 falls off the end. The prefix in the searched text keeps 9 from matching inside
    // 49.
    for (int n : {10, 48})
        EXPECT_TRUE(one.contains(QStringLiteral("จ.%1/2565").arg(n))) << n;
    for (int n : {9, 49})
        EXPECT_FALSE(one.contains(QStringLiteral("จ.%1/2565").arg(n))) << n;
    EXPECT_TRUE(one.contains("แยกฝ่าย/กลุ่มฯ/งาน"));
    EXPECT_EQ(db::rtrimmed(l.rows().text("agasan")), "จ.10/2565"); // the grid keeps its row
    report::testing::keepForViewing(pdf("one"), "acc/repd301");

    l.showAllKinds();
    // The 51 rows need two pages at 39 rows on the first. Cancel ignores the current row and
    // starts at the first.
    ASSERT_TRUE(l.print(Answer::Cancel, PrintTarget::Pdf, pdf("all")));
    EXPECT_EQ(line(1), report::testing::pad("ทุกประเภท", 250));
    // With all kinds on the list one kind's total would mislead, so a dash is printed in its
    // place.
    EXPECT_EQ(line(4), report::testing::pad("-", 250));
    EXPECT_EQ(report::testing::pdfPages(pdf("all")), 2);
    const QString all = flatText(pdf("all"));
    EXPECT_TRUE(all.contains("จ.1/2565"));
    EXPECT_TRUE(all.contains("จ.60/2565"));
}

TEST_F(Issues, PersonList) {
    IssueList l(ReceiverKind::Person);
    EXPECT_EQ(l.caption(), "[ ปีงบประมาณ 65 ] บัญชีวัสดุสิ้นเปลือง แยกตามบุคลากร");
    EXPECT_EQ(l.total(), Decimal(50));
    l.beforePersonPicker();
    EXPECT_EQ(s->dta(45), db::Value(QString(150, u' ')));
    ASSERT_TRUE(work("namebu").next()); // the picker leaves person 8 current
    l.setUp();
    EXPECT_EQ(l.receiver().id, 8);
    // Person 8 received both pens and pencils, so one kind gives one document and all kinds give
    // two.
    EXPECT_EQ(documents(l), QStringList{"จ.61/2565"});
    l.showAllKinds();
    EXPECT_EQ(documents(l).size(), 2);
    EXPECT_EQ(l.printQuestion().text.left(8), QString(8, u' '));
    ASSERT_TRUE(l.print(Answer::Cancel, PrintTarget::Pdf, pdf("person")));
    // The rank and the name are joined with no space between them.
    EXPECT_EQ(line(3), report::testing::pad("8  นางสาวสุดา มีสุข", 250));
    // 2 marks a person's list for the layout, where a department's list sets 1.
    EXPECT_EQ(s->dta(7), db::Value(2));
    EXPECT_TRUE(flatText(pdf("person")).contains("แยกตามบุคลากร"));
    EXPECT_EQ(l.screen().notes.size(), 3);
}

} // namespace
} // namespace mrv::test
