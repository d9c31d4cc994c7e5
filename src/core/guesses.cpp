#include "core/guesses.h"

#include <algorithm>

namespace mrv {

int GuessThrottle::waitSeconds(const QDateTime& now) const {
    if (refusals_ < kFreeGuesses || !last_.isValid()) return 0;
    const int shift = std::min(refusals_ - kFreeGuesses + 1, 6);
    const int wait = std::min(1 << shift, kMaxWaitSeconds);
    const qint64 passed = last_.secsTo(now);
    return passed >= wait ? 0 : int(wait - std::max<qint64>(passed, 0));
}

void GuessThrottle::refused(const QDateTime& now) {
    ++refusals_;
    last_ = now;
}

Message guessWaitMessage(int seconds) {
    return {QStringLiteral("คีย์รหัสผ่านไม่ถูกต้องหลายครั้ง กรุณารอ %1 วินาที แล้วจึงคีย์ใหม่").arg(seconds),
            QStringLiteral("รหัสผ่านไม่ถูกต้อง"), Icon::Stop, Buttons::Ok, 1};
}

} // namespace mrv
