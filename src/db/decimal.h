#pragma once
// Exact decimal numbers for money, quantities and rates. Never converted through binary floating point.

#include <QString>

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace mrv {

__extension__ typedef __int128 Int128; // GCC and Clang: exact 38-digit mantissas

class DecimalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Decimal {
public:
    // Digits kept after the point by a division; enough for every ROUND(x, 2) of a money figure.
    static constexpr int kDivisionScale = 18;
    static constexpr int kMaxScale = 18;

    constexpr Decimal() = default;
    constexpr Decimal(int v) : m_(v) {}       // NOLINT: integers are exact decimals
    constexpr Decimal(long v) : m_(v) {}      // NOLINT
    constexpr Decimal(long long v) : m_(v) {} // NOLINT
    // "1234.50", "-0.5", "+3", " 12 ", "1,234.50" (thousands commas are ignored). Throws DecimalError.
    explicit Decimal(std::string_view text);
    explicit Decimal(const char* text) : Decimal(std::string_view(text)) {}
    explicit Decimal(const QString& text);

    // mantissa × 10^-scale
    static Decimal fromScaled(Int128 mantissa, int scale);
    // Parses without throwing; false on a malformed text.
    static bool tryParse(QStringView text, Decimal& out);

    Int128 mantissa() const { return m_; }
    int scale() const { return s_; }

    // The value rounded to `decimals` places and scaled to an integer (storage form of N(w,d)).
    // Throws DecimalError when it does not fit 64 bits.
    std::int64_t toScaled(int decimals) const;

    // ROUND(x, d): halves away from zero. d may be negative (ROUND(1250, -2) = 1300).
    Decimal round(int decimals) const;
    // INT(x): the whole part, toward zero.
    Decimal trunc() const;
    Decimal abs() const { return m_ < 0 ? -*this : *this; }
    int sign() const { return m_ > 0 ? 1 : (m_ < 0 ? -1 : 0); }
    bool isZero() const { return m_ == 0; }
    bool isInteger() const;

    // Plain text: "-1234.5", "0", "17.25" (no trailing zeros, no commas).
    QString toString() const;
    // Fixed number of decimals, rounded half away from zero: toString(2) of 3 is "3.00".
    QString toString(int decimals) const;
    std::string toStdString() const { return toString().toStdString(); }
    // Whole part as a 64-bit integer (after trunc); throws when it does not fit.
    std::int64_t toInt64() const;

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& o);
    Decimal& operator-=(const Decimal& o);
    Decimal& operator*=(const Decimal& o);
    // Quotient to kDivisionScale places, the last one rounded half away from zero. Throws on zero.
    Decimal& operator/=(const Decimal& o);
    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
    friend Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        return compare(a, b) <=> 0;
    }

private:
    static int compare(const Decimal& a, const Decimal& b);
    void normalize();

    Int128 m_ = 0;
    int s_ = 0;
};

// ROUND(x, d) in the spelling the procedures use.
inline Decimal round(const Decimal& x, int decimals) {
    return x.round(decimals);
}

} // namespace mrv
