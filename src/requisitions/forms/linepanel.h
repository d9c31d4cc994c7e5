#pragma once
// The requisition's lines as its forms show them: the grid over master3 (the requisition's lines in
// line order), the four boxes of the pointed line's kind and, in the hub and the copy, the state
// line of the cut. The editor makes the text and the two quantities editable.
#include "requisitions/view.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace mrv {
class MasterGrid;
}

namespace mrv::requisitions::ui {

class LinePanel : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString gridTitle;  // the heading above the grid
        QString textHeader; // the item column's heading
        bool editable = false;
        bool stateLine = true;
    };
    LinePanel(const Options& options, QWidget* parent = nullptr);

    MasterGrid* grid() const { return grid_; }
    // 0 type code, 1 kind code, 2 type name, 3 kind name.
    QLineEdit* pointedBox(int i) const { return pointed_[size_t(i)]; }
    QLabel* state() const { return state_; }

    void showPointed(const PointedKind& p);
    void showState(const StateLine& s);

private:
    MasterGrid* grid_ = nullptr;
    std::array<QLineEdit*, 4> pointed_{};
    QLabel* state_ = nullptr;
};

} // namespace mrv::requisitions::ui
