#include "cases/forms/columnlabels.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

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
    const QPoint a = view->mapTo(window(), QPoint(left, 0));
    const QPoint b = view->mapTo(window(), QPoint(right, 0));
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    return QRect(a.x() - origin.x(), 0, b.x() - a.x(), height());
}

QSize ColumnLabels::sizeHint() const {
    return QSize(100, fontMetrics().height() + 6);
}

void ColumnLabels::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (size_t i = 0; i < groups_.size(); ++i) {
        const QRect r = groupRect(i);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r, Qt::AlignCenter, groups_[i].text);
    }
}

} // namespace mrv::cases
