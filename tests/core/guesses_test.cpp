// Password guesses slowed down after refusals in a row.
#include "core/guesses.h"

#include <gtest/gtest.h>

namespace mrv::test {
namespace {

TEST(GuessThrottle, WaitsGrowAfterTheFreeGuessesAndStartOverOnceAccepted) {
    const qint64 t0 = 5000; // the steady clock's milliseconds
    GuessThrottle t;
    // Refusals so far -> seconds to wait right after the last one.
    const int expected[] = {0, 0, 2, 4, 8, 16, 32, 60, 60};
    for (int n = 1; n <= 9; ++n) {
        t.refused(t0);
        EXPECT_EQ(t.waitSeconds(t0), expected[n - 1]) << n << " refusals";
    }
    // The wait counts from the last refusal; a second begun is shown whole.
    GuessThrottle u;
    for (int n = 0; n < 3; ++n)
        u.refused(t0);
    EXPECT_EQ(u.waitSeconds(t0 + 1000), 1);
    EXPECT_EQ(u.waitSeconds(t0 + 1500), 1);
    EXPECT_EQ(u.waitSeconds(t0 + 999), 2);
    EXPECT_EQ(u.waitSeconds(t0 + 2000), 0);
    EXPECT_EQ(u.waitSeconds(t0 - 5000), 2); // a reading before the refusal waits the whole time
    u.accepted();
    u.refused(t0);
    EXPECT_EQ(u.waitSeconds(t0), 0);
    EXPECT_TRUE(guessWaitMessage(8).text.contains(QStringLiteral("8 วินาที")));
}

} // namespace
} // namespace mrv::test
