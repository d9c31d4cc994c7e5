// The register's list page: the opening by entry mode, the orders, the barcode search, the delete of a
// hand-made asset (re-checked under its locks) and the list print's pages.
#include "assets_fixture.h"

#include "assets/register.h"
#include "core/printlayout.h"

namespace mrv::test {
namespace {

class Register : public AssetsYearTest {
protected:
    // Rows the print was handed, by link.
    std::vector<std::vector<QString>> printed;
    void capturePrints() {
        installLayoutPrinter([this](const QString&, const QString& table, PrintTarget, bool, const QString&) {
            db::Cursor c(s->work()[table].table().database().table(s->work()[table].def(), kYear));
            c.setOrder(s->work()[table].order());
            c.setFilter(s->work()[table].filter());
            std::vector<QString> links;
            for (bool ok = c.top(); ok; ok = c.next())
                links.push_back(c.text(QStringLiteral("link")));
            printed.push_back(links);
            return true;
        });
    }
};

TEST_F(Register, AnEmptyRegisterAsksAndModeTwoWithoutAnAssetOpensTheList) {
    EXPECT_EQ(assets::startRegister(1), assets::Start::Empty);
    EXPECT_EQ(assets::emptyRegisterQuestion().defaultButton, 2); // No
    postFirstCase();
    db::Cursor& sub = work("sub");
    sub.setOrder(QStringLiteral("subnd1"));
    sub.seek({QStringLiteral("00000100001")}); // the consumable line: no asset
    EXPECT_TRUE(sub.eof());
    EXPECT_EQ(assets::startRegister(2), assets::Start::List);
    EXPECT_EQ(sub.text(QStringLiteral("link")), "00000100002");
    sub.seek({QStringLiteral("00000100002")});
    EXPECT_EQ(assets::startRegister(2), assets::Start::Details);
}

TEST_F(Register, TheBarcodeSearchFindsElevenCharactersExactly) {
    postFirstCase();
    ASSERT_TRUE(addByHand(entry(QDate(2020, 3, 1))));
    assets::startBarcodeSearch();
    EXPECT_EQ(assets::searchBarcode(QString()), assets::Search::Waiting);
    EXPECT_EQ(assets::searchBarcode(QStringLiteral("000001")),
              assets::Search::NotFound); // a prefix is not a code
    EXPECT_EQ(s.desktop.messages.last().text, QStringLiteral("บาร์โค้ดที่คีย์ หาไม่พบ"));
    EXPECT_EQ(work("sub").text(QStringLiteral("link")), "00000000001"); // back on the first row
    EXPECT_EQ(assets::searchBarcode(QStringLiteral("00000100002")), assets::Search::Ended);
    EXPECT_EQ(work("sub").text(QStringLiteral("link")), "00000100002");
    EXPECT_EQ(assets::searchBarcode(QStringLiteral("0")), assets::Search::Ended);
    EXPECT_EQ(work("sub").text(QStringLiteral("link")), "00000100002");
}

TEST_F(Register, APostedAssetIsNotDeletedAndAHandMadeOneGoesWithItsSchedule) {
    postFirstCase();
    ASSERT_TRUE(addByHand(entry(QDate(2020, 3, 1))));
    db::Cursor& sub = work("sub");
    assets::sortList(1);
    ASSERT_EQ(sub.text(QStringLiteral("link")), "00000000001");
    sub.next();
    ASSERT_EQ(sub.text(QStringLiteral("link")), "00000100002");
    EXPECT_EQ(assets::deleteAsset(), assets::Deleted::Refused);
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("ลบไม่ได้"));
    EXPECT_EQ(liveRows(data::sub()), 2);
    assets::sortList(1);
    s.desktop.messages.answers.assign(1, Answer::Cancel);
    EXPECT_EQ(assets::deleteAsset(), assets::Deleted::Cancelled);
    s.desktop.messages.answers.assign(1, Answer::Ok);
    EXPECT_EQ(assets::deleteAsset(), assets::Deleted::Deleted);
    EXPECT_EQ(liveRows(data::sub()), 1);
    EXPECT_TRUE(schedule("00000000001").empty());
    EXPECT_EQ(sub.text(QStringLiteral("link")), "00000100002");
    EXPECT_FALSE(table(data::sub())->holdsAny());
}

// The row is read before the question; another machine frees it and a posting takes the freed row
// for one of its assets before this one's locks are granted: the delete must free nothing.
TEST_F(Register, TheDeleteReadsTheRowAgainUnderItsLocks) {
    ASSERT_TRUE(addByHand(entry(QDate(2020, 3, 1))));
    assets::sortList(1);
    const qint64 r = work("sub").recno();
    s.desktop.messages.answers.assign(1, Answer::Ok);
    s.desktop.messages.onShow = [&](const Message& m) {
        if (m.title != QStringLiteral("ลบรายการ Pointer ชี้")) return;
        db::Database other(in.machine(2));
        other.attach(db::Folder::Data, in.data, db::Use::Shared);
        other.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        auto t = other.table(data::sub(), kYear);
        const db::TableLock lock(*t, db::Wait::Forever);
        auto tx = other.transaction();
        t->write(r, {{"code", 1}, {"link", "00000700001"}, {"m_idno", 7}});
        tx.commit();
    };
    EXPECT_EQ(assets::deleteAsset(), assets::Deleted::Changed);
    s.desktop.messages.onShow = nullptr;
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("ลบไม่ได้"));
    EXPECT_EQ(text(data::sub(), r, "link"), "00000700001");
    EXPECT_FALSE(table(data::sub())->isDeleted(r));
    EXPECT_EQ(schedule("00000000001").size(), 6u); // the schedule stays
}

TEST_F(Register, EachListPrintStartsAfterTheLastRowOfThePageBefore) {
    for (int d = 1; d <= 30; ++d)
        ASSERT_TRUE(addByHand(entry(QDate(2020, 4, d), QStringLiteral(" 0"))));
    capturePrints();
    assets::sortList(1);
    ASSERT_TRUE(assets::printList(1, PrintTarget::Preview));
    ASSERT_TRUE(assets::printList(1, PrintTarget::Preview));
    ASSERT_EQ(printed.size(), 2u);
    ASSERT_EQ(printed[0].size(), 28u);
    EXPECT_EQ(printed[0].front(), "00000000001");
    EXPECT_EQ(printed[0].back(), "00000000028");
    // The second page: the two rows left, no row twice; then the list is back on its first row.
    EXPECT_EQ(printed[1], (std::vector<QString>{"00000000029", "00000000030"}));
    EXPECT_EQ(work("sub").text(QStringLiteral("link")), "00000000001");
    EXPECT_EQ(s->dta.number(7), Decimal(1));
}

TEST_F(Register, TheSortOptionsOrderTheListAndTheListSkipsAFreedRow) {
    ASSERT_TRUE(addByHand(entry(QDate(2020, 5, 1))));
    ASSERT_TRUE(addByHand(entry(QDate(2020, 3, 1))));
    assets::sortList(2);
    EXPECT_EQ(work("sub").text(QStringLiteral("link")), "00000000002");
    assets::sortList(1);
    EXPECT_EQ(work("sub").text(QStringLiteral("link")), "00000000001");
    // Another machine frees the first; the list's entry moves off it.
    table(data::sub())->write(work("sub").recno(), {{"del", "*"}});
    table(data::sub())->setDeleted(work("sub").recno(), true);
    EXPECT_TRUE(assets::enterList(1));
    EXPECT_EQ(work("sub").text(QStringLiteral("link")), "00000000002");
    EXPECT_EQ(assets::sortTag(5), QString());
}

} // namespace
} // namespace mrv::test
