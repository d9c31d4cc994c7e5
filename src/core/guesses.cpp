/*
 * Counts refused attempts in a row and turns the count and the time of the last refusal into a
 * wait that doubles with each further refusal.
 */
#include "core/guesses.h"

#include <algorithm>

namespace mrv {

int GuessThrottle::waitSeconds(qint64 nowMs) const {
    if (refusals_ < kFreeGuesses || !last_) return 0;
    // The third refusal gives shift 1 and 2 s, the fourth 4 s; shift stops at 6, where 64 is cut
    // to 60.
    const int shift = std::min(refusals_ - kFreeGuesses + 1, 6);
    const qint64 wait = qint64(std::min(1 << shift, kMaxWaitSeconds)) * 1000;
    const qint64 passed = std::max<qint64>(nowMs - *last_, 0);
    return passed >= wait ? 0 : int((wait - passed + 999) / 1000); // a second begun counts whole
}

void GuessThrottle::refused(qint64 nowMs) {
    ++refusals_;
    last_ = nowMs;
}

Message guessWaitMessage(int seconds) {
    return {QStringLiteral("คีย์รหัสผ่านไม่ถูกต้องหลายครั้ง กรุณารอ %1 วินาที แล้วจึงคีย์ใหม่").arg(seconds),
            QStringLiteral("รหัสผ่านไม่ถูกต้อง"), Icon::Stop, Buttons::Ok, 1};
}

} // namespace mrv
