#pragma once
// The yearly columns of a kind and the twelve reference prices packed into pklang<yy>: slice i
// (1..12) is characters 12i-11 .. 12i, a price right-aligned in 12 characters with 2 decimals and
// no separators. Slices 1-6 include VAT, 7-12 exclude it, each run for the six sources in order.
// A blank slice reads as 0.
#include "db/decimal.h"

#include <QString>

#include <array>

namespace mrv::catalogue {

constexpr int kPriceSources = 6;
constexpr int kPriceSlices = 12;
constexpr int kSliceWidth = 12;

using ReferencePrices = std::array<Decimal, kPriceSlices>; // slice i at index i - 1

ReferencePrices unpackPrices(const QString& packed);
// The 144 characters, every slice written (0.00 where the price is 0).
QString packPrices(const ReferencePrices& prices);
// The slice of a source (1..6): including VAT, or excluding it (slice source + 6).
int priceSlice(int source, bool includingVat);

struct PriceSource {
    QString label; // "แบบที่ 1": heading of the source's column of boxes
    QString text;  // what the source is: the heading's and the boxes' tooltip
};
const std::array<PriceSource, kPriceSources>& priceSources();
// Row labels of the two runs of boxes.
QString includingVatLabel();
QString excludingVatLabel();

// The largest yearly level or price a box takes (mask "999,999,999.99").
Decimal largestYearlyValue();

// A yearly column: yearField("pklang", 65) is "pklang65".
QString yearField(const QString& stem, int yy);

} // namespace mrv::catalogue
