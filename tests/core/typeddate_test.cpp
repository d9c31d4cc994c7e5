// What a date box and a money box take as typed: Buddhist-era dates with four- or two-digit years,
// the 2000-2099 rule of a date kept in an 8-character slice, and amounts within the box's mask.
#include "core/numtext.h"
#include "core/thaitext.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace mrv::test {
namespace {

TEST(TypedDate, BuddhistYearsInFourOrTwoDigitsAndTheSliceRule) {
    struct Case {
        const char* typed;
        QDate date;      // as a date box takes it; null: refused
        QDate sliceDate; // as a box that feeds an 8-character slice takes it
    };
    const QDate none;
    const Case cases[] = {
        {"17/05/2567", QDate(2024, 5, 17), QDate(2024, 5, 17)},
        {"17/05/67  ", QDate(2024, 5, 17), QDate(2024, 5, 17)}, // a two-digit year of the 2500s
        {" 1/ 1/2543", QDate(2000, 1, 1), QDate(2000, 1, 1)},
        {"31/12/2642", QDate(2099, 12, 31), QDate(2099, 12, 31)},
        {"01/01/2643", QDate(2100, 1, 1), none}, // would come back in another century
        {"31/12/2542", QDate(1999, 12, 31), none},
        {"17/05/42  ", QDate(1999, 5, 17), none},
        {"29/02/2567", QDate(2024, 2, 29), QDate(2024, 2, 29)},
        {"29/02/2566", none, none},
        {"31/04/2567", none, none},
        {"01/01/2145", none, none}, // Christian 1602 and earlier
        {"01/01/2146", QDate(1603, 1, 1), none},
        {"  /  /    ", none, none},
        {"17/05", none, none},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> d = typedDate(QString::fromUtf8(c.typed));
        const std::optional<QDate> s = typedDate(QString::fromUtf8(c.typed), true);
        EXPECT_EQ(d.value_or(QDate()), c.date) << c.typed;
        EXPECT_EQ(s.value_or(QDate()), c.sliceDate) << c.typed;
    }
}

TEST(TypedAmount, WithinTheMaskAndNotBelowZero) {
    struct Case {
        const char* typed;
        std::optional<Decimal> amount;
    };
    const Case cases[] = {{"1,234.50", Decimal("1234.50")},
                          {" 1000 ", Decimal(1000)},
                          {"0", Decimal(0)},
                          {"99,999,999,999.99", Decimal("99999999999.99")},
                          {"100000000000", std::nullopt},
                          {"-1", std::nullopt},
                          {"", std::nullopt},
                          {"12a", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(typedAmount(QString::fromUtf8(c.typed)), c.amount) << c.typed;
}

} // namespace
} // namespace mrv::test
