/*
 * Opens the catalogue window in the mode held in a session slot and gives its mode button an
 * action only when that mode has a text for it. The button either changes a line code to the
 * pointed kind or chooses that kind, and the form is accepted only if the outcome allows it;
 * otherwise the catalogue stays open.
 */
#include "catalogue/forms/ftb101.h"

#include "cases/linecode.h"
#include "catalogue/forms/catalogueview.h"
#include "core/session.h"
#include "core/slots.h"

namespace mrv::catalogue {

BrowserMode catalogueMode() {
    switch (session().dta.number(slot::kCatalogueMode).toInt64()) {
    case 3:
        return BrowserMode::ChangeLineCode;
    case 4:
        return BrowserMode::ChooseForGoods;
    case 6:
        return BrowserMode::ChooseDurable;
    default:
        return BrowserMode::Keep;
    }
}

ftb101::ftb101(BrowserMode mode, Access access, QWidget* parent) : CatalogueWindow(mode, access, parent) {
    if (!view_->browser().texts().modeButton.isEmpty()) view_->setModeAction([this] { modeButton(); });
    bindCaptionKeys();
    view_->focusStart();
}

void ftb101::modeButton() {
    Browser& b = view_->browser();
    switch (b.mode()) {
    case BrowserMode::ChangeLineCode: {
        const std::optional<ChosenKind> k = b.pointedKind();
        if (!k) return;
        // The code is cut into 1, 5 and 7 characters: 1234567890123 becomes 1, 23456 and 7890123.
        const cases::LineCodeResult r =
            cases::changeLineCode({k->bar.at(0), k->bar.mid(1, 5), k->bar.mid(6, 7)});
        if (r.notice) cases::show(*r.notice);
        if (r.closes()) accept();
        return;
    }
    case BrowserMode::ChooseForGoods:
    case BrowserMode::ChooseDurable:
        if (b.choose()) accept();
        return;
    default:
        return;
    }
}

void openFtb101() {
    ftb101 f(catalogueMode(), accessNow(kCatalogueRight));
    f.exec();
}

} // namespace mrv::catalogue
