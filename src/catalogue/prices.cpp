/*
 * Converts the twelve reference prices between their packed text and an array, and supplies the
 * slice numbers, labels, limit and field names that go with them. packPrices() and unpackPrices()
 * share the same slice width, so text written by one is cut at the same places by the other.
 */
#include "catalogue/prices.h"

#include "core/numtext.h"

namespace mrv::catalogue {

ReferencePrices unpackPrices(const QString& packed) {
    ReferencePrices out{};
    for (int i = 0; i < kPriceSlices; ++i) {
        // Slice index 1 covers characters 12 to 23, counted from 0. A text that is too short
        // yields empty slices, which stay at the default value like those that do not parse.
        const QString slice = packed.mid(i * kSliceWidth, kSliceWidth).trimmed();
        Decimal d;
        if (!slice.isEmpty() && Decimal::tryParse(slice, d)) out[size_t(i)] = d;
    }
    return out;
}

QString packPrices(const ReferencePrices& prices) {
    QString out;
    out.reserve(kPriceSlices * kSliceWidth);
    for (const Decimal& p : prices)
        out += str(p, kSliceWidth, 2);
    return out;
}

int priceSlice(int source, bool includingVat) {
    // The result counts from 1: source 2 without VAT is slice 8, found at array index 7.
    return includingVat ? source : source + kPriceSources;
}

const std::array<PriceSource, kPriceSources>& priceSources() {
    static const std::array<PriceSource, kPriceSources> s = {{
        {QStringLiteral("แบบที่ 1"), QStringLiteral("ราคาจากคณะกรรมการราคากลาง")},
        {QStringLiteral("แบบที่ 2"), QStringLiteral("ราคาจากกรมบัญชีกลาง")},
        {QStringLiteral("แบบที่ 3"), QStringLiteral("ราคามาตรฐาน")},
        {QStringLiteral("แบบที่ 4"), QStringLiteral("ราคาที่ได้มาจากการสืบจากท้องตลาด")},
        {QStringLiteral("แบบที่ 5"), QStringLiteral("ราคาที่เคยซื้อหลังสุดใน 2 ปีงบประมาณ")},
        {QStringLiteral("แบบที่ 6"), QStringLiteral("ราคาตามหน่วยงานของรัฐ")},
    }};
    return s;
}

QString includingVatLabel() {
    return QStringLiteral("รวมภาษี ");
}

QString excludingVatLabel() {
    return QStringLiteral("ไม่รวมภาษี ");
}

Decimal largestYearlyValue() {
    static const Decimal d("999999999.99");
    return d;
}

QString yearField(const QString& stem, int yy) {
    return stem + QString::number(yy);
}

} // namespace mrv::catalogue
