#pragma once
// The kind details panel of the catalogue form and of its copy in the receipt editor: page 1 the
// pointed consumable kind (size, unit, place, code; the chosen year's highest and lowest levels
// and brought-forward balance; its twelve reference prices), page 2 the discontinued register
// (always disabled), page 3 the pointed durable kind (unit and reference prices). Only the page of
// the register shown is enabled. Each box writes when it is left (catalogue/upkeep.h); without the
// catalogue's right every box is read-only.
#include "catalogue/browser.h"
#include "catalogue/prices.h"
#include "catalogue/upkeep.h"

#include "ui/pageframe.h"

#include <array>

class QPushButton;

namespace mrv {
class Form;
class MoneyBox;
class txtdata;
} // namespace mrv

namespace mrv::catalogue {

class KindPanel : public PageFrame {
    Q_OBJECT
public:
    static constexpr int kConsumablesPage = 0, kPermanentPage = 1, kDurablePage = 2;

    KindPanel(Browser& browser, Form& form, QWidget* parent = nullptr);

    // The page of the register shown enabled and in front, the other live one disabled.
    void showRegister();
    // The boxes from the pointed kind as stored (a box being typed in keeps its text).
    void reload();

    txtdata* detailBox(const QString& field) const; // size, unit, place, code of page 1
    txtdata* durableUnit() const { return durableUnit_; }
    MoneyBox* levelBox(YearlyLevel level) const { return levels_[size_t(level)]; }
    // Price box 1..12 of page 1 (consumables) or page 3 (durable).
    MoneyBox* priceBox(Register r, int box) const;
    QPushButton* sources(Register r) const;

private:
    QWidget* pricesBlock(Register r, QWidget* parent);
    QPushButton* sourcesButton(Register r, QWidget* parent);
    void bindDetail(txtdata* box, const QString& field);
    void enterBox();
    void priceLeft(Register r, int box, const Decimal& value);
    int yy() const;

    Browser& browser_;
    Form& form_;
    std::vector<std::pair<QString, txtdata*>> details_;
    txtdata* durableUnit_ = nullptr;
    std::array<MoneyBox*, 3> levels_{};
    std::array<std::array<MoneyBox*, kPriceSlices>, 2> prices_{}; // [0] consumables, [1] durable
    std::array<QPushButton*, 2> sources_{};
    ReferencePrices noted_{}; // the prices as shown when a price box got the focus
};

} // namespace mrv::catalogue
