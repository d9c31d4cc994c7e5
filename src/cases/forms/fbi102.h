#pragma once
// The case hub ("ฟอร์ม Center"): one case of the year as the case list leaves master1 on it, its
// kind and method, posting state, vendor and receipt data, VAT settings, lines and totals; the
// fixed buttons and the board open one form at a time on it, each after the hub's guard. The hub
// writes nothing into the case. It re-reads the case at every activation (shown again after a
// child form, the pointer of the grid moved, the grid given the focus) and retakes the
// fingerprint then, so only another machine's change in between counts as a change.
#include "cases/hub.h"
#include "ui/form.h"

#include <array>
#include <map>

class QLabel;
class QPushButton;
class QRadioButton;

namespace mrv {
class MasterGrid;
class txtbackground;
} // namespace mrv

namespace mrv::cases {

class HubBoard;

void openFbi102();

class fbi102 : public Form {
    Q_OBJECT
public:
    explicit fbi102(QWidget* parent = nullptr);

    Hub& hub() { return hub_; }
    HubBoard* board() const { return board_; }
    QPushButton* button(HubKey key) const { return fixed_.at(key); }

    QLabel* kindLine() const { return kindLine_; }
    QLabel* postingLine() const { return postingLine_; }
    QLabel* standingNote() const { return note_; }
    txtbackground* vendorBox() const { return vendor_; }
    txtbackground* addressBox() const { return address_; }
    txtbackground* phoneBox() const { return phone_; }
    txtbackground* bookBox() const { return book_; }
    txtbackground* numberBox() const { return number_; }
    txtbackground* dateBox() const { return date_; }
    txtbackground* vatRateBox() const { return vatRate_; }
    QRadioButton* vatInsideChoice() const { return vatInside_; }
    QRadioButton* vatOnTopChoice() const { return vatOnTop_; }
    QPushButton* priceButton() const { return price_; }
    QLabel* priceLabel() const { return priceLabel_; }
    // The line grid of a VAT mode (1 inside the prices, 2 on top); one of them is shown.
    MasterGrid* grid(int vatMode) const { return grids_[vatMode == kVatInside ? 0 : 1]; }
    MasterGrid* shownGrid() const;
    // The pointed-line panel: register digit, type code, kind code, register, type and kind names.
    txtbackground* pointedBox(int i) const { return pointed_[size_t(i)]; }
    // The totals shown: reference net, VAT and sum, then actual net, VAT and sum.
    txtbackground* totalBox(int i) const { return totals_[size_t(i)]; }

    // The refresh steps and the screen drawn again from them (the grids read anew when `reload`).
    void refresh(bool reload = true);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void build();
    void draw(bool reload);
    void press(HubKey key);
    void pressBoard(const BoardButton& b);
    void priceHistory(const QPoint& at);

    Hub hub_;
    bool drawing_ = false;
    bool sized_ = false;
    QLabel *kindLine_, *postingLine_, *note_;
    txtbackground *vendor_, *address_, *phone_, *book_, *number_, *date_, *vatRate_;
    QRadioButton *vatInside_, *vatOnTop_;
    QPushButton* price_;
    QLabel* priceLabel_;
    std::array<MasterGrid*, 2> grids_{};
    std::array<txtbackground*, 6> pointed_{};
    std::array<txtbackground*, 6> totals_{};
    std::map<HubKey, QPushButton*> fixed_;
    HubBoard* board_;
};

} // namespace mrv::cases
