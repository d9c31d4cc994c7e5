#pragma once
// Fixed-width number texts for fingerprints, packed fields and record numbers.

#include "db/decimal.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace mrv {

// The number rounded half away from zero to `decimals` places, with a point when decimals > 0 and a
// leading minus when negative, padded on the left with blanks to exactly `width` characters:
// str(7, 5, 2) is " 7.00". A number that does not fit gives `width` asterisks.
QString str(const Decimal& value, int width, int decimals);

// A whole number right-aligned in `width` characters (record numbers, line counts); asterisks when it
// does not fit.
QString strInt(std::int64_t value, int width);

// A whole number in `width` digits with leading zeros, as ids and barcodes are written: zeroPad(7) is
// "000007". A number that does not fit gives `width` asterisks rather than a shortened, wrong id.
QString zeroPad(std::int64_t value, int width = 6);

// An amount as a money box takes it: a number, thousands commas allowed, from 0 up to
// 99,999,999,999.99 (the mask "99,999,999,999.99"); nothing otherwise.
std::optional<Decimal> typedAmount(const QString& text);

} // namespace mrv
