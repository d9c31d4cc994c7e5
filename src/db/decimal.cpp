/*
 * Keeps a decimal as a 128-bit whole mantissa and a count of places from 0 to 18, and does all
 * arithmetic on those integers. Results that need a new scale pass through fromScaled, which
 * rounds away places past the 18th and has normalize strip trailing zeros, so one value has one
 * representation. Addition and comparison first bring both mantissas to the larger scale with
 * rescale. A result that cannot be held throws DecimalError instead of wrapping.
 */
#include "db/decimal.h"

#include <array>
#include <limits>
#include <string>

namespace mrv {
namespace {

using i128 = Int128;

// 10^38 is the highest power of ten below 2^127, so the table in pow10 ends there.
constexpr int kMaxPow = 38;
__extension__ typedef unsigned __int128 u128;
// The lowest 128-bit value, whose negation does not exist.
constexpr i128 kMinMantissa = static_cast<i128>(u128(1) << 127);

i128 pow10(int n) {
    static const auto table = [] {
        std::array<i128, kMaxPow + 1> t{};
        t[0] = 1;
        for (int i = 1; i <= kMaxPow; ++i)
            t[i] = t[i - 1] * 10;
        return t;
    }();
    if (n < 0 || n > kMaxPow) throw DecimalError("decimal scale out of range");
    return table[n];
}

bool mulOverflow(i128 a, i128 b, i128* out) {
    return __builtin_mul_overflow(a, b, out);
}

// a / b rounded half away from zero.
i128 divRound(i128 a, i128 b) {
    // C++ division cuts toward zero and gives the remainder the dividend's sign, so q is corrected
    // outward below.
    i128 q = a / b;
    i128 r = a % b;
    if (r != 0) {
        i128 ar = r < 0 ? -r : r;
        i128 ab = b < 0 ? -b : b;
        // Asks whether 2 * ar >= ab without the doubling, which could overflow. The direction
        // comes from a and b because q may be 0: -5 / 10 gives q = 0, r = -5, and must become -1.
        if (ar >= ab - ar) q += ((a < 0) != (b < 0)) ? -1 : 1;
    }
    return q;
}

// Mantissa at a larger scale; false when it would overflow.
bool rescale(i128 m, int from, int to, i128* out) {
    if (to == from) {
        *out = m;
        return true;
    }
    // Needs to >= from; a smaller target makes pow10 throw.
    return !mulOverflow(m, pow10(to - from), out);
}

[[noreturn]] void overflow() {
    throw DecimalError("decimal overflow");
}

std::string digitsOf(i128 v) { // v >= 0
    // The loops below write nothing for zero.
    if (v == 0) return "0";
    char buf[48];
    char* end = buf + sizeof buf;
    char* p = end;
    // In 64 bits once the value fits: the 128-bit division is the slow part.
    while (v > std::numeric_limits<std::int64_t>::max()) {
        *--p = char('0' + int(v % 10));
        v /= 10;
    }
    for (auto w = static_cast<std::int64_t>(v); w > 0; w /= 10)
        *--p = char('0' + int(w % 10));
    return std::string(p, end);
}

bool parse(std::string_view t, Decimal& out) {
    size_t i = 0, n = t.size();
    while (i < n && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    while (n > i && (t[n - 1] == ' ' || t[n - 1] == '\t'))
        --n;
    bool neg = false;
    if (i < n && (t[i] == '-' || t[i] == '+')) neg = t[i++] == '-';
    i128 m = 0;
    int scale = 0, digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        char c = t[i];
        // Commas before the point are skipped wherever they stand, so "1,2" reads as 12; one after
        // the point fails the digit test.
        if (c == ',' && !point) continue;
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        if (point) {
            // The character has passed the digit test, so junk this far out is still refused; the
            // digit itself is cut, not rounded.
            if (scale == Decimal::kMaxScale) continue; // further digits cannot matter at 18 places
            ++scale;
        }
        // A text past the mantissa's 38 digits is refused, never wrapped round to another number.
        if (mulOverflow(m, 10, &m) || __builtin_add_overflow(m, i128(c - '0'), &m)) return false;
        ++digits;
    }
    // Refuses "", "-" and "."; "5." and ".5" pass.
    if (digits == 0) return false;
    out = Decimal::fromScaled(neg ? -m : m, scale);
    return true;
}

} // namespace

Decimal::Decimal(std::string_view text) {
    if (!parse(text, *this)) throw DecimalError("not a number: " + std::string(text));
}

// The temporary std::string lives until the delegated constructor returns, so the view stays valid
// while it is parsed.
Decimal::Decimal(const QString& text) : Decimal(std::string_view(text.toStdString())) {}

bool Decimal::tryParse(QStringView text, Decimal& out) {
    return parse(text.toString().toStdString(), out);
}

Decimal Decimal::fromScaled(i128 mantissa, int scale) {
    // The one mantissa without a negation: every value keeps one, so -x and abs() cannot overflow.
    if (mantissa == kMinMantissa) overflow();
    Decimal d;
    if (scale < 0) {
        // A negative scale is multiplied out: mantissa 13 at scale -2 is stored as 1300 at scale
        // 0.
        if (mulOverflow(mantissa, pow10(-scale), &d.m_)) overflow();
        d.s_ = 0;
    } else if (scale > kMaxScale) {
        d.m_ = divRound(mantissa, pow10(scale - kMaxScale));
        d.s_ = kMaxScale;
    } else {
        d.m_ = mantissa;
        d.s_ = scale;
    }
    d.normalize();
    return d;
}

void Decimal::normalize() {
    if (m_ == 0) {
        s_ = 0;
        return;
    }
    if (m_ >= std::numeric_limits<std::int64_t>::min() && m_ <= std::numeric_limits<std::int64_t>::max()) {
        // Stored amounts fit 64 bits: the same steps without 128-bit division.
        auto m = static_cast<std::int64_t>(m_);
        while (s_ > 0 && m % 10 == 0) {
            m /= 10;
            --s_;
        }
        m_ = m;
        return;
    }
    while (s_ > 0 && m_ % 10 == 0) {
        m_ /= 10;
        --s_;
    }
}

std::int64_t Decimal::toScaled(int decimals) const {
    Decimal r = round(decimals);
    i128 m;
    // Rounding may have stripped zeros, which are put back here: 12.30 is held as 123 at scale 1
    // and gives 1230 for two decimals.
    if (!rescale(r.m_, r.s_, decimals, &m)) overflow();
    if (m > std::numeric_limits<std::int64_t>::max() || m < std::numeric_limits<std::int64_t>::min())
        overflow();
    return static_cast<std::int64_t>(m);
}

Decimal Decimal::round(int decimals) const {
    if (decimals >= s_) return *this;
    if (decimals >= 0) return fromScaled(divRound(m_, pow10(s_ - decimals)), decimals);
    // Fraction and dropped whole digits go in one division, so nothing is rounded twice: 1250 at
    // -2 is 1250 / 100 = 13, which fromScaled turns into 1300.
    i128 whole = divRound(m_, pow10(s_ - decimals)); // units of 10^-decimals
    return fromScaled(whole, decimals);
}

Decimal Decimal::trunc() const {
    if (s_ == 0) return *this;
    return fromScaled(m_ / pow10(s_), 0);
}

bool Decimal::isInteger() const {
    return s_ == 0;
}

std::int64_t Decimal::toInt64() const {
    i128 w = trunc().m_;
    if (w > std::numeric_limits<std::int64_t>::max() || w < std::numeric_limits<std::int64_t>::min())
        overflow();
    return static_cast<std::int64_t>(w);
}

QString Decimal::toString() const {
    i128 a = m_ < 0 ? -m_ : m_;
    std::string d = digitsOf(a);
    if (s_ > 0) {
        // Pads so that a digit stands before the point: 0.05 has the digits "5" at scale 2,
        // becomes "005", then "0.05".
        if (int(d.size()) <= s_) d.insert(0, size_t(s_ - int(d.size()) + 1), '0');
        d.insert(d.size() - size_t(s_), 1, '.');
    }
    if (m_ < 0) d.insert(0, 1, '-');
    return QString::fromLatin1(d.data(), qsizetype(d.size()));
}

QString Decimal::toString(int decimals) const {
    if (decimals < 0) decimals = 0;
    Decimal r = round(decimals);
    i128 m;
    if (!rescale(r.m_, r.s_, decimals, &m)) overflow();
    // The sign is taken after rounding, so -0.004 at two decimals prints "0.00".
    bool neg = m < 0;
    std::string d = digitsOf(neg ? -m : m);
    if (decimals > 0) {
        if (int(d.size()) <= decimals) d.insert(0, size_t(decimals - int(d.size()) + 1), '0');
        d.insert(d.size() - size_t(decimals), 1, '.');
    }
    if (neg) d.insert(0, 1, '-');
    return QString::fromLatin1(d.data(), qsizetype(d.size()));
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.m_ = -m_;
    return d;
}

Decimal& Decimal::operator+=(const Decimal& o) {
    int s = std::max(s_, o.s_);
    i128 a, b, r;
    // Throws also when only the alignment overflows, even if the sum would fit at fewer places.
    if (!rescale(m_, s_, s, &a) || !rescale(o.m_, o.s_, s, &b) || __builtin_add_overflow(a, b, &r))
        overflow();
    *this = fromScaled(r, s);
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& o) {
    return *this += -o;
}

Decimal& Decimal::operator*=(const Decimal& o) {
    i128 r;
    // The exact product must fit 128 bits before fromScaled rounds it; its scale can reach 36.
    if (mulOverflow(m_, o.m_, &r)) overflow();
    *this = fromScaled(r, s_ + o.s_);
    return *this;
}

Decimal& Decimal::operator/=(const Decimal& o) {
    if (o.m_ == 0) throw DecimalError("division by zero");
    // q = (m_ / 10^s_) / (o.m_ / 10^o.s_), wanted at scale t: m_ * 10^(t - s_ + o.s_) / o.m_
    for (int t = kDivisionScale; t >= 0; --t) {
        int e = t - s_ + o.s_;
        // Both are set afresh on each pass, since a failed multiplication leaves a wrapped value
        // in num.
        i128 num = m_, den = o.m_;
        if (e >= 0) {
            if (mulOverflow(num, pow10(e), &num)) continue; // fewer places for a huge dividend
        } else if (mulOverflow(den, pow10(-e), &den)) {
            *this = Decimal(); // divisor so large that the quotient rounds to 0 at this scale
            return *this;
        }
        *this = fromScaled(divRound(num, den), t);
        return *this;
    }
    // Reached when the dividend cannot be scaled up even for a quotient without decimals.
    overflow();
}

int Decimal::compare(const Decimal& a, const Decimal& b) {
    int s = std::max(a.s_, b.s_);
    i128 x, y;
    if (rescale(a.m_, a.s_, s, &x) && rescale(b.m_, b.s_, s, &y)) return x < y ? -1 : (x > y ? 1 : 0);
    // Too large to align exactly: whole parts decide, else the fractions at 18 places.
    i128 wa = a.m_ / pow10(a.s_), wb = b.m_ / pow10(b.s_);
    if (wa != wb) return wa < wb ? -1 : 1;
    // The remainder keeps its number's sign, so negative fractions order correctly, and each stays
    // below 10^18 in size, so this scaling cannot overflow.
    i128 fa = (a.m_ % pow10(a.s_)) * pow10(kMaxScale - a.s_);
    i128 fb = (b.m_ % pow10(b.s_)) * pow10(kMaxScale - b.s_);
    return fa < fb ? -1 : (fa > fb ? 1 : 0);
}

} // namespace mrv
