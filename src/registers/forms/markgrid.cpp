/*
 * Routes clicks and the "+" and "-" keys in one column of a grid to two callbacks, then redraws
 * the current row. The click handler and the key filter share the MarkKeys object and its
 * refresh(). The grid is its parent, so filter, connection and callbacks go when the grid goes.
 */
#include "registers/forms/markgrid.h"

#include "core/errorhandler.h"
#include "ui/mastergrid.h"

#include <QKeyEvent>

namespace mrv::registers {

namespace {

class MarkKeys : public QObject {
public:
    MarkKeys(MasterGrid* grid, int column, MarkActions actions)
        : QObject(grid), grid_(grid), column_(column), actions_(std::move(actions)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool plus = ke->text() == QLatin1String("+"), minus = ke->text() == QLatin1String("-");
        // The keypad flag is dropped and Shift tolerated, since "+" is a shifted key on many
        // keyboards; with Ctrl or Alt held the key goes on to the grid.
        const auto mods = ke->modifiers() & ~Qt::KeypadModifier;
        if ((!plus && !minus) || (mods & ~Qt::ShiftModifier) || grid_->currentColumn() != column_)
            return QObject::eventFilter(watched, event);
        runGuarded([&] { actions_.set(plus); });
        refresh();
        return true;
    }

public:
    void refresh() {
        if (grid_->currentRow() >= 0) grid_->cursorModel()->refreshRow(grid_->currentRow());
    }

private:
    MasterGrid* grid_;
    int column_;
    MarkActions actions_;
};

} // namespace

void bindMarkColumn(MasterGrid* grid, int column, MarkActions actions) {
    auto* keys = new MarkKeys(grid, column, actions);
    grid->installEventFilter(keys);
    QObject::connect(grid, &MasterGrid::cellClicked, keys, [grid, column, keys, actions](int row, int col) {
        if (col != column || row < 0 || row >= grid->rowCount()) return;
        // toggle() is given no row, so the clicked row must be current before it runs.
        if (grid->currentRow() != row) grid->setCurrentCell(row, column);
        runGuarded([&] { actions.toggle(); });
        keys->refresh();
    });
}

} // namespace mrv::registers
