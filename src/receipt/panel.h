#pragma once
// The pointed line's kind panel and the reference-price source of the case: page 1 for consumables
// (and for lines without a code), page 3 for durable articles, with the kind's twelve reference
// prices of the fiscal year; the one of the case's source in the case's VAT view shows red.
#include "receipt/catalogue.h"

#include "cases/hub.h"

#include <QString>

#include <array>

namespace mrv::receipt {

// The six sources: the name shown as the options' and the panel columns' tooltip.
QString sourceName(int price2y);

struct KindPanel {
    int page = 1; // shown: 1 consumables, 3 durable articles
    bool page1Enabled = true;
    bool page3Enabled = false;
    QString size, unit, place, code; // page 1
    Decimal high, low, broughtForward;
    QString durableUnit; // page 3's unit box
    // The twelve reference boxes; not refilled (kept as they were) on a line without a code.
    bool pricesFilled = false;
    std::array<Decimal, 12> prices{};
    int red = 0; // the box shown red, 1..12

    friend bool operator==(const KindPanel&, const KindPanel&) = default;
};

inline constexpr cases::Rgb kRed{255, 0, 0};
inline constexpr cases::Rgb kDarkBlue{0, 0, 160};

// The red box: the source's slot in VAT mode 1, the slot six further in mode 2.
int redBox(int vatMode, int source);

// The panel of the pointed line (`codeown` blank, or no lines: the empty page 1).
KindPanel kindPanel(int orderline, const QString& codeown, Catalogue& catalogue, int vatMode, int source);
// The code and name boxes above the pages.
cases::PointedLine pointedNames(int orderline, const QString& codeown, Catalogue& catalogue);

} // namespace mrv::receipt
