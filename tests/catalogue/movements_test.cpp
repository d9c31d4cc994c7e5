// The movements as their writers make and free them, and the account rule that numbers them.
#include "catalogue/accountrule.h"
#include "catalogue/movements.h"

#include "accounts_fixture.h"

namespace mrv::test {
namespace {

using catalogue::AccountRule;

// Follows movements from the text they carry, through the row they are stored in, to the page,
// line and balance they get. post() and withdraw() write and free rows in the year's table, where
// a freed row is emptied and used again before the table grows. AccountRule does the numbering as
// plain arithmetic, 15 lines a page with a running balance, and numberKind() applies it to the
// stored rows of one kind.
class Movements : public AccountsTest {
protected:
    // Reads one field by name. Text loses its trailing blanks so that it can be compared with a
    // short literal; other values are returned as stored.
    static db::Value at(db::Table& t, qint64 recno, const char* field) {
        db::Value v = t.readRow(recno)[size_t(data::typd12().fieldIndex(field))];
        return v.isText() ? db::Value(db::rtrimmed(v.toText())) : v;
    }
};

TEST_F(Movements, FirstFreeRowIsTakenBeforeTheTableGrows) {
    auto d = machine(1);
    auto t = d->table(data::typd12(), 65);
    ASSERT_EQ(t->reccount(), 1); // the placeholder
    const KindKey k = kindOf(1, 1);
    // The table already counts one row, yet the first movement gets record 1: the placeholder is a
    // free row like any other.
    EXPECT_EQ(post(*d, 65, received(k, QDate(2021, 10, 1), Decimal(10), Decimal(3), 5)), 1);
    EXPECT_EQ(post(*d, 65, issued(k, QDate(2021, 10, 2), Decimal(4), 2, 7, 5)), 2);
    EXPECT_EQ(post(*d, 65, issued(k, QDate(2021, 10, 3), Decimal(1), 2, 7, 6)), 3);
    EXPECT_EQ(post(*d, 65, issued(k, QDate(2021, 10, 4), Decimal(1), 2, 7, 5)), 4);
    // The cut of requisition 5 withdrawn: rows 2 and 4 freed; the receipt of posting 5 stays.
    EXPECT_EQ(withdraw(*d, 65, MovementSource::Cut, 5, QDate(2021, 11, 1)), 2);
    EXPECT_EQ(withdraw(*d, 65, MovementSource::Cut, 5, QDate(2021, 11, 1)), 0);
    for (qint64 r : {2, 4}) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(t->isDeleted(r));
        EXPECT_EQ(at(*t, r, "del"), db::Value(QStringLiteral("*")));
        // A freed row keeps one value, the day it was withdrawn, in place of the movement's own
        // date.
        EXPECT_EQ(at(*t, r, "day1"), db::Value(QDate(2021, 11, 1)));
        for (const char* text : {"typepd1", "chanit", "code", "raykan", "agasan", "place", "note", "day1_t"})
            EXPECT_EQ(at(*t, r, text), db::Value(QString())) << text;
        for (const char* number :
             {"idcode", "idcodejay", "order", "perunit", "rub", "jay", "ssum", "idplace", "idn_berg"})
            EXPECT_EQ(at(*t, r, number), db::Value(Decimal())) << number;
    }
    EXPECT_FALSE(t->isDeleted(1));
    EXPECT_FALSE(t->isDeleted(3));
    // The next writers take row 2, then row 4, then a new row.
    EXPECT_EQ(post(*d, 65, issued(k, QDate(2022, 1, 5), Decimal(2))), 2);
    EXPECT_EQ(post(*d, 65, issued(k, QDate(2022, 1, 6), Decimal(2))), 4);
    EXPECT_EQ(post(*d, 65, issued(k, QDate(2022, 1, 7), Decimal(2))), 5);
    EXPECT_FALSE(t->isDeleted(4));
    EXPECT_EQ(at(*t, 4, "del"), db::Value(QString()));
    // Reuse clears the deletion mark and writes the date as text in the Buddhist era: 2022 + 543 =
    // 2565.
    EXPECT_EQ(at(*t, 4, "day1_t"), db::Value(QStringLiteral("06/01/2565")));

    // Writers hold the table's lock.
    EXPECT_THROW(catalogue::writeMovement(*t, issued(k, QDate(2022, 1, 8), Decimal(1))), std::logic_error);
    EXPECT_THROW(catalogue::freeMovements(*t, MovementSource::Posting, 5, QDate(2022, 1, 8)),
                 std::logic_error);
}

TEST_F(Movements, RowsCarryTheTextsOfTheirSource) {
    const KindKey k = kindOf(3, 12);
    const Movement r = catalogue::receiveMovement(k, 41, 2, QDate(2022, 3, 1), "  หจก. เครื่องเขียนไทย  ",
                                                  " 55/2565 ", Decimal(6), Decimal("12.75"));
    const catalogue::Receiver to{4, "การเงิน", 31, " ว่าที่ร้อยตรี ", " สมศักดิ์ รักดี "};
    const Movement i =
        catalogue::issueMovement(MovementSource::Posting, k, 41, 2, QDate(2022, 3, 1), to, " 9 ", Decimal(6));
    // Blanks around the shop, the names and the document numbers are trimmed before the prefixes
    // are put on; blanks inside a name stay.
    EXPECT_EQ(r.raykan, "รับจากหจก. เครื่องเขียนไทย");
    EXPECT_EQ(r.agasan, "ร.55/2565");
    EXPECT_EQ(r.idcodejay, 0);
    EXPECT_EQ(i.raykan, "จ่ายให้ว่าที่ร้อยตรีสมศักดิ์ รักดี");
    EXPECT_EQ(i.agasan, "จ.9");
    // An issue points back to the item it was taken from, here 41, while a receipt carries 0. An
    // issue also has no price of its own.
    EXPECT_EQ(i.idcodejay, 41);
    EXPECT_EQ(i.idplace, 4);
    EXPECT_EQ(i.rub, Decimal());

    auto d = machine(1);
    const QString longShop = QString(60, u'ก');
    const qint64 row =
        post(*d, 65,
             catalogue::receiveMovement(k, 41, 1, QDate(2022, 3, 1), longShop, "1", Decimal(1), Decimal(1)));
    auto t = d->table(data::typd12(), 65);
    // The field holds 50 characters: the prefix takes 6, so 44 of the shop's 60 remain and the
    // rest is cut off without an error.
    EXPECT_EQ(at(*t, row, "raykan"), db::Value(QStringLiteral("รับจาก") + QString(44, u'ก')));
    EXPECT_EQ(at(*t, row, "code"), db::Value(QStringLiteral("2")));
    EXPECT_EQ(at(*t, row, "typepd1"), db::Value(QStringLiteral("00003")));
}

TEST(AccountRule, PagesLinesAndBalances) {
    struct Case {
        const char* name;
        Decimal broughtForward;
        std::vector<std::pair<int, int>> moves;                    // received, issued
        std::vector<std::tuple<size_t, int, int, Decimal>> expect; // row (0-based), page, line, balance
        int pages;
        Decimal closing;
    };
    // 31 receipts of one piece make the balance equal to the row's number, so a wrong page break
    // shows at once.
    const std::vector<std::pair<int, int>> thirtyOne(31, {1, 0});
    const std::vector<Case> cases = {
        {"negative balances stay",
         Decimal(10),
         {{5, 0}, {0, 3}, {0, 20}},
         {{0, 1, 1, Decimal(15)}, {1, 1, 2, Decimal(12)}, {2, 1, 3, Decimal(-8)}},
         1,
         Decimal(-8)},
        {"the 30th row ends page 2, the 31st opens page 3",
         Decimal(0),
         thirtyOne,
         {{14, 1, 15, Decimal(15)},
          {15, 2, 1, Decimal(16)},
          {29, 2, 15, Decimal(30)},
          {30, 3, 1, Decimal(31)}},
         3,
         Decimal(31)},
        {"no movement", Decimal(7), {}, {}, 0, Decimal(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccountRule rule(c.broughtForward);
        std::vector<catalogue::AccountPlace> places;
        for (auto [in, out] : c.moves)
            places.push_back(rule.add(Decimal(in), Decimal(out)));
        // Just the rows named in the case are compared; the case without movements has none, and
        // its checks are the ones after this loop.
        for (const auto& [row, page, line, balance] : c.expect) {
            EXPECT_EQ(places[row].page, page) << row;
            EXPECT_EQ(places[row].line, line) << row;
            EXPECT_EQ(places[row].balance, balance) << row;
        }
        EXPECT_EQ(rule.pages(), c.pages);
        EXPECT_EQ(rule.closing(), c.closing);
        // Page 1 brings forward the opening balance, even when there are no pages at all.
        EXPECT_EQ(rule.broughtForward(1), c.broughtForward);
    }
    AccountRule rule(Decimal(0));
    for (auto [in, out] : thirtyOne)
        rule.add(Decimal(in), Decimal(out));
    // A later page brings forward the balance of the last row before it: 15 rows of one piece give
    // 15 for page 2.
    EXPECT_EQ(rule.broughtForward(2), Decimal(15));
    EXPECT_EQ(rule.broughtForward(3), Decimal(30)); // the balance of the 30th row
}

// Date order for the accounts, stored order for the year's listings: the rows' places differ, the
// closing balance does not.
TEST_F(Movements, NumberingInDateAndInStoredOrder) {
    auto d = machine(1);
    const KindKey k = kindOf(2, 2);
    // Posted first but dated last, so that stored order and date order disagree.
    const qint64 late = post(*d, 65, issued(k, QDate(2022, 5, 1), Decimal(4)));
    const qint64 early = post(*d, 65, received(k, QDate(2021, 12, 1), Decimal(9), Decimal(1)));
    post(*d, 65, received(kindOf(2, 3), QDate(2021, 11, 1), Decimal(50), Decimal(1))); // another kind
    auto t = d->table(data::typd12(), 65);
    for (auto [order, lateLine, lateBalance] :
         {std::tuple{catalogue::MovementOrder::Date, 2, Decimal(6)},
          std::tuple{catalogue::MovementOrder::Stored, 1, Decimal(-3)}}) {
        // Numbering writes into the rows, so it runs in a transaction that is committed before
        // they are read. The second round overwrites the numbers of the first.
        auto tx = d->transaction();
        const catalogue::KindAccount a = catalogue::numberKind(*t, k, Decimal(1), order);
        tx.commit();
        EXPECT_EQ(a.rows, 2);
        EXPECT_EQ(a.pages, 1);
        EXPECT_EQ(a.closing, Decimal(6));
        EXPECT_EQ(at(*t, late, "n_line"), db::Value(lateLine));
        EXPECT_EQ(at(*t, late, "ssum"), db::Value(lateBalance));
        EXPECT_EQ(at(*t, early, "n_line"), db::Value(3 - lateLine));
    }
}

} // namespace
} // namespace mrv::test
