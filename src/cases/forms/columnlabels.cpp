/*
 * Paints captions over groups of grid columns and shows their tips. Painting and tip lookup both
 * ask groupRect, which works out the position anew from the grid at each call, so nothing has to
 * be kept in step; a scroll or a column resize only triggers a repaint.
 */
#include "cases/forms/columnlabels.h"

#include <algorithm>

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>

namespace mrv::cases {

ColumnLabels::ColumnLabels(QTableView* grid, std::vector<Group> groups, QWidget* parent)
    : QWidget(parent), grid_(grid), groups_(std::move(groups)) {
    setFixedHeight(sizeHint().height());
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
}

QRect ColumnLabels::groupRect(size_t group) const {
    const Group& g = groups_[group];
    QWidget* view = grid_->viewport();
    const int left = grid_->columnViewportPosition(g.first);
    const int right = grid_->columnViewportPosition(g.last) + grid_->columnWidth(g.last);
    // The window serves as common ground between the viewport and this strip. With the viewport at
    // window x 12 and the strip at 10, a column at viewport x 40 starts at strip x 42.
    const QPoint a = view->mapTo(window(), QPoint(left, 0));
    const QPoint b = view->mapTo(window(), QPoint(right, 0));
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    QRect r(a.x() - origin.x(), 0, b.x() - a.x(), height());
    // A text wider than its columns grows to the left, over columns without a text of their own
    // (the reference-price source, whose "->" points at its column), never over the group before.
    const int needed = fontMetrics().horizontalAdvance(g.text) + 8;
    // For example, a group at 200 to 259 needing 100 pixels moves its left edge to 160; if the
    // group before ends at 179, it stops at 180. The recursion uses that group's widened
    // rectangle, hence the need for column order.
    if (needed > r.width()) {
        const int floor = group > 0 ? groupRect(group - 1).right() + 1 : 0;
        r.setLeft(std::max(floor, r.right() + 1 - needed));
    }
    return r;
}

QSize ColumnLabels::sizeHint() const {
    return QSize(100, fontMetrics().height() + 6);
}

bool ColumnLabels::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    auto* help = static_cast<QHelpEvent*>(e);
    for (size_t i = 0; i < groups_.size(); ++i) {
        const QRect r = groupRect(i);
        if (!groups_[i].tip.isEmpty() && r.contains(help->pos())) {
            QToolTip::showText(help->globalPos(), groups_[i].tip, this, r);
            return true;
        }
    }
    // Clears a tip still showing from another group.
    QToolTip::hideText();
    e->ignore();
    return true;
}

void ColumnLabels::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (size_t i = 0; i < groups_.size(); ++i) {
        const QRect r = groupRect(i);
        // drawRect's outline reaches one pixel past the width and height, so the rectangle is
        // shrunk to keep it inside.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r, Qt::AlignCenter, groups_[i].text);
    }
}

} // namespace mrv::cases
