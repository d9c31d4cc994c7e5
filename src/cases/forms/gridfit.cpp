/*
 * Sums the marker, scroll bar, frame and column widths into the grid's minimum width, so the
 * columns must have their widths before the call.
 */
#include "cases/forms/gridfit.h"

#include "ui/mastergrid.h"

#include <QHeaderView>
#include <QScrollBar>

namespace mrv::cases {

void showEveryColumn(MasterGrid* grid) {
    QHeaderView* marker = grid->verticalHeader();
    marker->setFixedWidth(marker->fontMetrics().horizontalAdvance(QStringLiteral("▶")) + 10);
    int width = marker->width() + grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth();
    for (int c = 0; c < grid->columnCount(); ++c)
        width += grid->columnWidth(c);
    // Only a minimum: a layout may still make the grid wider.
    grid->setMinimumWidth(width);
}

} // namespace mrv::cases
