// The balances at 30 September: the listing's lines against lines worked out by hand, the numbering
// it stores in the year's movements, its pages and the continue question, the printed page.
#include "catalogue/yearend.h"

#include "accounts_fixture.h"

namespace mrv::test {
namespace {

using report::testing::pad;
using report::testing::padLeft;

// Pages as the listing hands them over, and the answers to the continue question.
struct Recorder {
    // One entry for each page handed over, so pages.size() is the number of pages and an entry's
    // size its number of lines.
    std::vector<QStringList> pages;
    std::deque<bool> answers; // empty: go on
    int asked = 0;
    // Both callbacks hold a pointer to this Recorder, so it must outlive the pager and stay where
    // it is. The tests declare it before the pager for that reason.
    catalogue::ListPager pager() {
        return catalogue::ListPager([this](const QStringList& lines) { pages.push_back(lines); },
                                    [this] {
                                        ++asked;
                                        // Answers are used up from the front. With none left the
                                        // listing goes on, so a test that expects no question
                                        // needs no answers and checks `asked` instead.
                                        if (answers.empty()) return true;
                                        const bool a = answers.front();
                                        answers.pop_front();
                                        return a;
                                    });
    }
};

class YearEnd : public AccountsTest {
protected:
    // Reads the row straight from year 65's movement table and not through a cursor, so it shows
    // what the listing really stored.
    static qint64 pageOf(db::Database& d, qint64 recno) {
        return d.table(data::typd12(), 65)
            ->readRow(recno)[size_t(data::typd12().fieldIndex("n_page"))]
            .toNumber()
            .toInt64();
    }
    static db::Value stored(db::Database& d, qint64 recno, const char* field) {
        return d.table(data::typd12(), 65)->readRow(recno)[size_t(data::typd12().fieldIndex(field))];
    }
};

// Covers one listing from seeded rows to printed text and stored numbers. A line's key is
// type/kind/last page: 1/1/2 means that the movements of type 1, kind 1 end on page 2, and 1/2/0
// that kind 2 has no movements.
TEST_F(YearEnd, LinesAndStoredNumberingAsWorkedOutByHand) {
    auto d = machine(1);
    addType(*d, Register::Consumables, "00001", "วัสดุสำนักงาน");
    addKind(*d, Register::Consumables, "00001", "0000001", "ปากกาลูกลื่น",
            {{"unit", "ด้าม"}, {"konglear65", Decimal(5)}});
    addKind(*d, Register::Consumables, "00001", "0000002", "ดินสอ",
            {{"unit", "แท่ง"}, {"konglear65", Decimal(4)}});
    // A deleted kind is left out of the listing. So is a kind that is not deleted itself but
    // belongs to a deleted type, which the next type tests.
    const qint64 gone = addKind(*d, Register::Consumables, "00001", "0000003", "ยางลบ", {{"unit", "ก้อน"}});
    d->table(data::typd11())->setDeleted(gone, true);
    const qint64 goneType = addType(*d, Register::Consumables, "00009", "ประเภทที่ลบแล้ว");
    addKind(*d, Register::Consumables, "00009", "0000001", "ไม่แสดง", {{"unit", "ชิ้น"}});
    d->table(data::typd1())->setDeleted(goneType, true);
    addType(*d, Register::Consumables, "00012", "วัสดุงานบ้านงานครัว");
    addKind(*d, Register::Consumables, "00012", "0000007", "น้ำยาล้างจาน", {{"unit", "ขวด"}});
    // Kind 1: 20 movements stored against date order (each later row an earlier date).
    std::vector<qint64> rows;
    // Rows 0, 4, 8, 12 and 16 are receipts of 3, the other fifteen are issues of 1. Dates run
    // backwards from 30 September, so numbering by date would give a different result from
    // numbering by stored order.
    for (int i = 0; i < 20; ++i)
        rows.push_back(
            i % 4 == 0 ? post(*d, 65,
                              received(kindOf(1, 1), QDate(2022, 9, 30).addDays(-i), Decimal(3), Decimal(10)))
                       : post(*d, 65, issued(kindOf(1, 1), QDate(2022, 9, 30).addDays(-i), Decimal(1))));
    post(*d, 65, issued(kindOf(12, 7), QDate(2022, 1, 10), Decimal("3.5")));
    // A withdrawn posting's row counts nowhere.
    post(*d, 65, received(kindOf(12, 7), QDate(2022, 1, 11), Decimal(100), Decimal(1), 77));
    // Must happen before the listing runs. If the withdrawn receipt of 100 still counted, kind
    // 12/7 would show 96.50 and not -3.50, and its last page would cover two movements.
    ASSERT_EQ(withdraw(*d, 65, MovementSource::Posting, 77, QDate(2022, 2, 1)), 1);

    Recorder r;
    catalogue::ListPager pager = r.pager();
    ASSERT_TRUE(catalogue::runYearEndListing(*d, 65, pager));
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(r.asked, 0); // no question after a page that is not full
    // 5 + 5 x 3 - 15 x 1 = 5; 20 rows: pages 1 and 2.
    EXPECT_EQ(
        r.pages[0],
        (QStringList{
            pad("1/1/2", 20) + pad("วัสดุสำนักงาน", 50) + pad("ปากกาลูกลื่น", 50) + "        5.00" + pad("ด้าม", 10),
            pad("1/2/0", 20) + pad("วัสดุสำนักงาน", 50) + pad("ดินสอ", 50) + "        4.00" + pad("แท่ง", 10),
            pad("12/7/1", 20) + pad("วัสดุงานบ้านงานครัว", 50) + pad("น้ำยาล้างจาน", 50) + "       -3.50" +
                pad("ขวด", 10),
        }));
    // The column widths add up: 20 for the key, 50 for the type, 50 for the kind, 12 for the
    // balance and 10 for the unit.
    EXPECT_EQ(r.pages[0][0].size(), 142);
    // Numbered in the order the rows are stored: the first stored row is line 1, the 16th opens page 2.
    EXPECT_EQ(stored(*d, rows[0], "n_line"), db::Value(1));
    // `ssum` is the running balance after the row: 5 brought forward plus the first receipt of 3.
    EXPECT_EQ(stored(*d, rows[0], "ssum"), db::Value(Decimal(8)));
    // A page of movements has 15 lines: index 14 is the 15th row and still on page 1, index 15
    // opens page 2 and its line number starts again at 1.
    EXPECT_EQ(pageOf(*d, rows[14]), 1);
    EXPECT_EQ(pageOf(*d, rows[15]), 2);
    EXPECT_EQ(stored(*d, rows[15], "n_line"), db::Value(1));
    // The last row's running balance equals the balance on the listing's own line, 5.00.
    EXPECT_EQ(stored(*d, rows[19], "ssum"), db::Value(Decimal(5)));
}

// A listing page has 35 lines, so 36 kinds are the smallest number that needs a second page. The
// one movement belongs to the 36th kind, and its stored page shows whether numbering got past the
// question.
TEST_F(YearEnd, AQuestionAfterEveryFullPageAndCancelStopsTheNumbering) {
    qint64 last = 0;
    {
        // The block closes this database before the cases open their own; only the record number
        // is carried out of it.
        auto d = machine(1);
        addType(*d, Register::Consumables, "00001", "วัสดุสำนักงาน");
        for (int k = 1; k <= 36; ++k)
            addKind(*d, Register::Consumables, "00001", catalogue::kindCode(k),
                    QStringLiteral("ชนิดที่ %1").arg(k), {{"unit", "ชิ้น"}});
        last = post(*d, 65, received(kindOf(1, 36), QDate(2022, 5, 1), Decimal(2), Decimal(1)));
    }
    struct Case {
        const char* name;
        int kinds;
        std::deque<bool> answers;
        size_t pages;
        int lastPageLines, asked;
        qint64 numbered; // the page stored in the 36th kind's movement
    };
    // With OK the 36th kind is listed and its movement gets page 1. With Cancel the listing stops
    // after 35 lines and the movement keeps 0.
    const std::vector<Case> cases = {
        {"36 kinds, OK: a second page of one line", 36, {true}, 2, 1, 1, 1},
        {"36 kinds, Cancel: nothing more is numbered", 36, {false}, 1, 35, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = machine(1);
        // The first case leaves a page number in this row. It is set back to 0 so that the Cancel
        // case cannot pass or fail on an old value.
        d->table(data::typd12(), 65)->write(last, {{"n_page", 0}});
        Recorder r;
        r.answers = c.answers;
        catalogue::ListPager pager = r.pager();
        // Each case has a single answer, and the listing returns true when it was allowed to
        // finish and false when it was cancelled.
        EXPECT_EQ(catalogue::runYearEndListing(*d, 65, pager), c.answers.back());
        EXPECT_EQ(r.pages.size(), c.pages);
        EXPECT_EQ(r.pages.back().size(), c.lastPageLines);
        EXPECT_EQ(r.asked, c.asked);
        EXPECT_EQ(pageOf(*d, last), c.numbered);
        // Every lock was given up.
        EXPECT_FALSE(d->table(data::typd12(), 65)->holdsAny());
        EXPECT_FALSE(d->table(data::typd11())->holdsAny());
    }
    // Exactly 35 kinds: one page, the question once, no second page either way.
    {
        // Deletes the last kind, so that exactly one full page remains. The question follows the
        // full page itself and does not depend on whether more kinds come.
        auto d = machine(1);
        d->table(data::typd11())->setDeleted(36, true);
    }
    for (bool answer : {true, false}) {
        auto d = machine(1);
        // Guards the setup: count() must leave out the deleted row, or the loop would test 36
        // kinds again.
        ASSERT_EQ(db::Cursor(d->table(data::typd11())).count(), 35);
        Recorder r;
        r.answers = {answer};
        catalogue::ListPager pager = r.pager();
        catalogue::runYearEndListing(*d, 65, pager);
        EXPECT_EQ(r.pages.size(), 1u);
        EXPECT_EQ(r.asked, 1);
    }
}

TEST_F(YearEnd, PrintedPagesReadBack) {
    {
        auto d = machine(1);
        addType(*d, Register::Consumables, "00003", "วัสดุคอมพิวเตอร์");
        // Kind k brings forward k, so each balance is known from its number. The 37 kinds fill one
        // page of 35 and leave two for the second.
        for (int k = 1; k <= 37; ++k)
            addKind(*d, Register::Consumables, "00003", catalogue::kindCode(k),
                    QStringLiteral("หมึกพิมพ์รุ่นที่ %1").arg(k), {{"unit", "ตลับ"}, {"konglear65", Decimal(k)}});
        post(*d, 65, issued(kindOf(3, 37), QDate(2022, 6, 1), Decimal("1234.5")));
    }
    start();
    // One answer is enough: the first page is full and asks, the second has two lines and does
    // not.
    s.desktop.messages.answers = {Answer::Ok};
    ASSERT_TRUE(
        catalogue::printYearEnd(catalogue::PrintMode::FormAndData, PrintTarget::Pdf, tmp.filePath("sept")));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "ต้องการพิมพ์ต่อหรือไม่ เลือก Ok พิมพ์ต่อ เลือก Cancel หยุดพิมพ์");
    EXPECT_EQ(messages()[0].title, "พิมพ์ต่อหรือไม่");
    // The year in full: 65 becomes 2565.
    EXPECT_EQ(s->dta(2), db::Value(QStringLiteral("2565")));
    // Each page becomes a file of its own, numbered after the given name. The expected parts are
    // written without blanks to match the flattened text.
    const QString first = flatText(tmp.filePath("sept-1.pdf"));
    for (const char* part : {"บัญชีรายการวัสดุสิ้นเปลืองคงเหลือณวันที่30กันยายน2565", "เพื่อตรวจสอบพัสดุประจำปีปีงบประมาณ2565",
                             "3/1/0", "วัสดุคอมพิวเตอร์", "หมึกพิมพ์รุ่นที่1", "35.00", "ตลับ"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(first.contains("หมึกพิมพ์รุ่นที่36"));
    const QString second = flatText(tmp.filePath("sept-2.pdf"));
    EXPECT_TRUE(second.contains("3/37/1"));
    // Kind 37 brings forward 37 and issues 1234.5, which leaves -1197.50, printed with a thousands
    // separator.
    EXPECT_TRUE(second.contains("-1,197.50"));
    EXPECT_TRUE(line(1).trimmed().isEmpty()); // the buffer blanked after the last page
    report::testing::keepForViewing(tmp.filePath("sept-1.pdf"), "acc/rechk101");
}

} // namespace
} // namespace mrv::test
