#pragma once
// The price history: every line of the open year that carries the pointed line's transfer code,
// with its prices without and with VAT. The hub and the receipt editor fill dta(7)-dta(11) from the
// pointed line and open it in one line:
//     cases::fbi111();
// When it closes, master2 is limited to the case's lines again (dta(51)).
#include "cases/pricehistory.h"
#include "ui/form.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace mrv {
class MasterGrid;
}

namespace mrv::cases {

class ColumnLabels;

void fbi111();

namespace ui {

class fbi111 : public Form {
    Q_OBJECT
public:
    explicit fbi111(QWidget* parent = nullptr);

    MasterGrid* grid() const { return grid_; }
    ColumnLabels* groupLabels() const { return groups_; }
    // 0 code, 1 register digit, 2 register name, 3 type code, 4 type name, 5 kind code, 6 kind name.
    QLineEdit* codeBox(int i) const { return boxes_[size_t(i)]; }
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }

protected:
    void done(int r) override;

private:
    PriceHistory model_;
    MasterGrid* grid_;
    ColumnLabels* groups_;
    std::array<QLineEdit*, 7> boxes_{};
    QPushButton *print_, *close_;
};

} // namespace ui

} // namespace mrv::cases
