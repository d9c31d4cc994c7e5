// The register tables' free-row reuse, the rows of a receipt that a withdrawal frees, and the
// numbers and texts the registers carry.
#include "posting/registers.h"

#include "registers_fixture.h"

namespace mrv::test {
namespace {

using posting::assetLink;
using posting::freedValues;
using posting::freeReceiptRows;

// A typd32 entry for one case, with the same id in idcode and idcodejay. It names neither "del"
// nor "s_bar", so what those hold after a take comes from the row reuse itself and not from the
// entry.
db::Assignments unit(qint64 caseId, qint64 line, const QString& dyma = QStringLiteral("เงินงบประมาณ")) {
    return {{QStringLiteral("code"), QStringLiteral("2")},
            {QStringLiteral("idcode"), caseId},
            {QStringLiteral("idcodejay"), caseId},
            {QStringLiteral("order"), line},
            {QStringLiteral("typepd3"), QStringLiteral("00012")},
            {QStringLiteral("day1"), QDate(2020, 1, 16)},
            {QStringLiteral("dyma"), dyma}};
}

// The case number in m_idno is read back from the first six characters of the link: "00004500001"
// gives 45, while the hand-made "00000000001" gives 0. The dates, path and texts are filled so
// that freeing has something to clear.
db::Assignments asset(const QString& link, qint64 code) {
    return {{QStringLiteral("link"), link},
            {QStringLiteral("code"), code},
            {QStringLiteral("m_idno"), link.left(6).toLongLong()},
            {QStringLiteral("raykan"), QStringLiteral("เครื่องคอมพิวเตอร์")},
            {QStringLiteral("ngob"), 4},
            {QStringLiteral("status1"), 2},
            {QStringLiteral("day1"), QDate(2020, 1, 16)},
            {QStringLiteral("picture1"), QStringLiteral("C:\\PIC_SUB\\Y63\\pc.jpg")},
            {QStringLiteral("desc1"), QStringLiteral("ห้องคอมพิวเตอร์")},
            {QStringLiteral("s_total"), Decimal("18000.00")}};
}

// The receipt or requisition number goes into both idno and idcode, so only the code tells apart
// two slip lines carrying the same number.
db::Assignments slipLine(const char* code, qint64 idno) {
    return {{QStringLiteral("idno"), idno},
            {QStringLiteral("code"), QString::fromLatin1(code)},
            {QStringLiteral("idcode"), idno},
            {QStringLiteral("chkname"), QStringLiteral("กระดาษ A4")},
            {QStringLiteral("unit"), 4}};
}

TEST_F(RegisterTablesTest, RowsAreTakenFromTheFirstFreeRowOnAndFreedRowsAreReusedBeforeTheTableGrows) {
    // The placeholder of the reset year is the first row taken.
    EXPECT_EQ(take(*typd32, {unit(45, 2), unit(45, 2), unit(45, 2), unit(46, 1)}),
              (std::vector<qint64>{1, 2, 3, 4}));
    // The fixture left row 1 deleted with "*" in its del field. Taking it has to undo both,
    // although the entry mentions neither.
    EXPECT_FALSE(typd32->isDeleted(1));
    EXPECT_EQ(text(*typd32, 1, "del"), QString());

    const QDate withdrawn(2020, 3, 2);
    {
        // One call frees rows in four tables, so all four are locked first. The enclosing block
        // ends the lock before take() sets its own on typd32 further down.
        db::LockSet lock(*d, {{typd32.get(), 0}, {lichkout.get(), 0}, {sub.get(), 0}, {lisub.get(), 0}});
        // Rows 1 to 3 belong to case 45 and row 4 to case 46, hence three.
        EXPECT_EQ(freeReceiptRows({*sub, *lisub, *typd32, *lichkout}, 45, withdrawn).typd32, 3);
    }
    EXPECT_EQ(typd32->reccount(), 4); // freed, never removed
    // A freed row carries the deletion flag and the "*" mark together. Its texts go blank and its
    // numbers to 0, but its date becomes the day of the withdrawal, not an empty date.
    for (qint64 r : {1, 2, 3}) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(typd32->isDeleted(r));
        EXPECT_EQ(text(*typd32, r, "del"), QStringLiteral("*"));
        EXPECT_EQ(at(*typd32, r, "day1"), db::Value(withdrawn));
        EXPECT_EQ(text(*typd32, r, "code"), QString());
        EXPECT_EQ(text(*typd32, r, "dyma"), QString());
        EXPECT_EQ(at(*typd32, r, "idcode"), db::Value(Decimal()));
        EXPECT_EQ(at(*typd32, r, "order"), db::Value(Decimal()));
    }
    EXPECT_FALSE(typd32->isDeleted(4));

    // The next units take rows 1, 2 and 3 in that order, then the table grows. A text longer than
    // its field is cut to it (the money text holds 20 characters).
    const QString longText = QStringLiteral("เงินรายได้สถานศึกษาประเภทอื่นๆ"); // 30 characters
    // The cut below is only proved if the text is longer than the 20 characters the field holds,
    // so the length is checked before it is relied on.
    ASSERT_EQ(longText.size(), 30);
    // Row 4 still belongs to case 46 and is passed over, so the fourth entry cannot be placed in a
    // freed row and is appended as row 5.
    EXPECT_EQ(take(*typd32, {unit(47, 1, longText), unit(47, 1), unit(47, 1), unit(47, 1)}),
              (std::vector<qint64>{1, 2, 3, 5}));
    EXPECT_EQ(text(*typd32, 1, "dyma"), longText.left(20));
    EXPECT_EQ(at(*typd32, 3, "idcode"), db::Value(Decimal(47)));
    // A field the entry leaves out keeps the freed row's neutral value.
    EXPECT_EQ(text(*typd32, 2, "s_bar"), QString());
}

// Each table gets rows of receipt 45 mixed with rows that resemble them, and the record numbers
// deleted afterwards show exactly which were matched.
TEST_F(RegisterTablesTest, AWithdrawalFreesOnlyTheRowsItsPostingWrote) {
    // A link is the case number in six digits and the line in five: 45 and 1 give "00004500001",
    // 450 gives "00045000001" and 4500 gives "00450000001". Matching on the bare digits 45 would
    // also catch the last two, so the case must be compared at its full width.
    const QString own = assetLink(45, 1), handMade = QStringLiteral("00000000001"), other = assetLink(450, 1),
                  later = assetLink(4500, 1);
    // Rows 1 and 5 are two different lines of case 45, so the withdrawal must find assets by the
    // case part of the link and not by one complete link.
    take(*sub,
         {asset(own, 1), asset(handMade, 2), asset(other, 1), asset(later, 1), asset(assetLink(45, 3), 1)});
    // These rows carry no case number of their own here, only the link of their asset. Rows 1 and
    // 3 share the link of the first asset and go with it.
    take(*lisub, {{{QStringLiteral("link"), own}, {QStringLiteral("order"), 1}},
                  {{QStringLiteral("link"), handMade}, {QStringLiteral("order"), 1}},
                  {{QStringLiteral("link"), own}, {QStringLiteral("order"), 2}},
                  {{QStringLiteral("link"), other}, {QStringLiteral("order"), 1}}});
    // Slip lines of the receipt (code 2) and of requisition 45's cut (code 1).
    take(*lichkout, {slipLine("2", 45), slipLine("1", 45), slipLine("2", 46)});
    // Case 45 lands in row 1, the placeholder of the reset year, and case 46 is appended as row 2.
    take(*typd32, {unit(45, 1), unit(46, 1)});

    const QDate today(2020, 3, 2);
    posting::FreedCounts n;
    {
        db::LockSet lock(*d, {{typd32.get(), 0}, {lichkout.get(), 0}, {sub.get(), 0}, {lisub.get(), 0}});
        n = freeReceiptRows({*sub, *lisub, *typd32, *lichkout}, 45, today);
    }
    EXPECT_EQ(n.sub, 2);
    EXPECT_EQ(n.lisub, 2);
    EXPECT_EQ(n.lichkout, 1);
    EXPECT_EQ(n.typd32, 1);
    const auto deletedRows = [](db::Table& t) {
        std::vector<qint64> out;
        // Record numbers start at 1, and reccount still includes deleted rows, so the loop has to
        // run up to and including it.
        for (qint64 r = 1; r <= t.reccount(); ++r)
            if (t.isDeleted(r)) out.push_back(r);
        return out;
    };
    EXPECT_EQ(deletedRows(*sub), (std::vector<qint64>{1, 5}));
    EXPECT_EQ(deletedRows(*lisub), (std::vector<qint64>{1, 3}));
    EXPECT_EQ(deletedRows(*lichkout), (std::vector<qint64>{1}));
    EXPECT_EQ(deletedRows(*typd32), (std::vector<qint64>{1}));

    // A freed asset keeps 1 in its codes, today in its dates and nothing of the asset it held.
    for (const char* one : {"ngob", "dyma", "bab", "status1"})
        EXPECT_EQ(at(*sub, 1, one), db::Value(Decimal(1))) << one;
    for (const char* date : {"d_long", "day1", "d_status1"})
        EXPECT_EQ(at(*sub, 1, date), db::Value(today)) << date;
    for (const char* blank : {"link", "raykan", "picture1", "desc1"})
        EXPECT_EQ(text(*sub, 1, blank), QString()) << blank;
    EXPECT_EQ(text(*sub, 1, "del"), QStringLiteral("*"));
    // The remaining numbers go to 0, unlike the four checked above that keep 1. The asset was
    // stored with ngob 4 and status1 2, so those ones were written by the freeing and are not left
    // over.
    EXPECT_EQ(at(*sub, 1, "code"), db::Value(Decimal()));
    EXPECT_EQ(at(*sub, 1, "gan"), db::Value(false));
    EXPECT_EQ(at(*sub, 1, "s_total"), db::Value(Decimal()));
    EXPECT_EQ(text(*lichkout, 1, "chkname"), QString());
    EXPECT_EQ(at(*lichkout, 1, "unit"), db::Value(Decimal()));
    // The entries never gave a day1, so this date can only come from the freeing.
    EXPECT_EQ(at(*lisub, 1, "day1"), db::Value(today));
}

TEST_F(RegisterTablesTest, RowsAreTakenAndFreedOnlyUnderTheWholeTablesLock) {
    // Making the FreeRows object needs no lock; the refusal comes from take().
    db::FreeRows rows(*sub);
    EXPECT_THROW(rows.take(asset(assetLink(1, 1), 1)), std::logic_error);
    EXPECT_THROW(db::freeRows(*sub, posting::receiptAssets(1), freedValues(data::sub(), QDate(2020, 1, 1))),
                 std::logic_error);
    // The refused take must throw before it appends, or the table would be left with a stray row.
    EXPECT_EQ(sub->reccount(), 0);
}

TEST(RegisterNumbers, DurableAndUnitNumbersAndTheMoneyText) {
    // The prefix loses its padding and both zero-padded numbers lose their leading zeros: "00007"
    // and "0000012" become 7 and 12, followed by 3 and the year 62.
    EXPECT_EQ(posting::durableNumber(QStringLiteral("รร      "), QStringLiteral("00007"),
                                     QStringLiteral("0000012"), 3, 62),
              QStringLiteral("รร7/12/3/62"));
    EXPECT_EQ(posting::durableNumber(QStringLiteral(" สบ "), QStringLiteral("00012"),
                                     QStringLiteral("0000003"), 7, 63),
              QStringLiteral("สบ12/3/7/63"));
    // The unit number is written without padding, while the asset link just below is always
    // padded, since its first six characters are read as the case number.
    EXPECT_EQ(posting::unitBar(45, 2, 3, 63), QStringLiteral("45/2/3/63"));
    EXPECT_EQ(assetLink(45, 2), QStringLiteral("00004500002"));

    const struct {
        int ngob;
        const char* other;
        const char* text;
    } money[] = {
        {1, "", "เงินงบประมาณ"},
        {2, "ระบุ", "เงินนอกงบประมาณ"},
        {3, "", "เงินบริจาค/ช่วยเหลือ"},
        {4, "", "เงินอุดหนุน"},
        {5, "  ", "อื่นๆ"},
        {5, " เงินรายได้ ", "เงินรายได้"},
    };
    // The typed text counts only for source 5, where it is trimmed and a blank one falls back to
    // the fixed wording. Source 2 keeps its own wording although a text is given.
    for (const auto& m : money)
        EXPECT_EQ(posting::moneyTypeText(m.ngob, QString::fromUtf8(m.other)), QString::fromUtf8(m.text))
            << m.ngob << m.other;
}

} // namespace
} // namespace mrv::test
