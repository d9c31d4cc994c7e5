#pragma once
// The source chooser of the copy of a receipt: the receipt cases of the year, filtered by kind,
// one chosen by a click or Enter. The copy opens it in one line and shows the row master1 is left
// on (the chosen one, or after Esc the one shown before):
//     cases::fbi113();
#include "cases/casecopy.h"
#include "ui/form.h"

#include <array>

class QPushButton;
class QRadioButton;

namespace mrv {
class MasterGrid;
}

namespace mrv::cases {

void fbi113();

namespace ui {

class fbi113 : public Form {
    Q_OBJECT
public:
    explicit fbi113(QWidget* parent = nullptr);

    MasterGrid* grid() const { return grid_; }
    QRadioButton* option(CopyChooser::Show s) const { return options_[size_t(s) - 1]; }
    QPushButton* firstButton() const { return first_; }
    QPushButton* lastButton() const { return last_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void filter(CopyChooser::Show s);
    void choose(int row);

    CopyChooser model_;
    MasterGrid* grid_;
    std::array<QRadioButton*, 5> options_{};
    QPushButton *first_, *last_, *cancel_;
    bool chosen_ = false;
};

} // namespace ui

} // namespace mrv::cases
