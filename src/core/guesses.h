#pragma once
// Password guesses slowed down. The administrator password opens the gates and the own-password save
// refuses it, and the rights gate accepts any account's password, so a logged-in user could otherwise
// try guesses as fast as one check takes. After kFreeGuesses refused attempts in a row, each further
// attempt must wait 2, 4, 8 ... seconds (at most a minute) after the last refusal; an accepted one
// starts over. The wait is timed on the steady clock (Clock::steadyMs): the machine's clock set back
// meanwhile neither lengthens it nor keeps it from ending.
#include "core/services.h"

#include <optional>

namespace mrv {

class GuessThrottle {
public:
    static constexpr int kFreeGuesses = 3;
    static constexpr int kMaxWaitSeconds = 60;

    // Seconds still to wait at the steady clock's `nowMs` before an attempt is taken; 0 when it may
    // go ahead.
    int waitSeconds(qint64 nowMs) const;
    void refused(qint64 nowMs);
    void accepted() { refusals_ = 0; }
    int refusals() const { return refusals_; }

private:
    int refusals_ = 0;
    std::optional<qint64> last_;
};

// What a form shows instead of checking an attempt made too soon.
Message guessWaitMessage(int seconds);

} // namespace mrv
