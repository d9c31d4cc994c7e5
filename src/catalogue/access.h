#pragma once
// Who may keep the catalogue and the goods barcodes. The catalogue form checks the catalogue's right
// (rights index 22) and the goods-barcode register the goods barcodes' right (13) whichever form opens
// them: the menu entry has passed the rights gate already (where someone who may authorise it can
// type a password), every other road (the case hub, the requisition hub, the receipt editor, the
// goods-barcode register, the hand-made asset entry) asks whether the logged-in user holds the right.
// Without it the form opens to choose only: it lists, searches, shows, prints and hands a choice
// back, and adds, renames, edits and marks nothing.
#include <functional>

namespace mrv::catalogue {

constexpr int kCatalogueRight = 22;
constexpr int kGoodsBarcodeRight = 13;

enum class Road {
    Menu,  // through the dispatcher and its rights gate
    Other, // opened by another form
};
enum class Access { Upkeep, ChooseOnly };

struct CatalogueHooks {
    // Whether the user logged in on this run holds the right of a rights index (the users'
    // subsystem). Unset: nobody does.
    std::function<bool(int rightsIndex)> userHasRight;
};
CatalogueHooks& catalogueHooks();

Access accessOf(int rightsIndex, Road road);
// The road a form of that rights index was opened by: the menu while the dispatcher runs the entry
// of that very index (its gate has passed), another form otherwise (the case hub under the case
// list's entry, the goods-barcode register's catalogue button under its own entry).
Road roadTo(int rightsIndex);
// The access of a form of that rights index opened now: accessOf(rightsIndex, roadTo(rightsIndex)).
Access accessNow(int rightsIndex);
inline bool mayKeep(Access a) {
    return a == Access::Upkeep;
}

} // namespace mrv::catalogue
