/*
 * Keeps labels and boxes in line with a grid's columns by asking the grid for its column edges at
 * each layout. The pieces are only recorded when added; relayout() places them, on a resize, on
 * showing or when the form calls it.
 */
#include "receipt/forms/columnstrip.h"

#include <QHeaderView>
#include <QTableView>

namespace mrv::receipt {

ColumnStrip::ColumnStrip(std::function<QTableView*()> grid, QWidget* parent)
    : QWidget(parent), grid_(std::move(grid)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ColumnStrip::span(QWidget* w, int first, int last) {
    w->setParent(this);
    pieces_.push_back({w, first, last, false});
    updateGeometry();
}

void ColumnStrip::before(QWidget* w, int column) {
    w->setParent(this);
    pieces_.push_back({w, column, column, true});
    updateGeometry();
}

QSize ColumnStrip::sizeHint() const {
    // The width is left to the layout; the height is that of the tallest piece.
    int h = 0;
    for (const Piece& p : pieces_)
        h = std::max(h, p.w->sizeHint().height());
    return {0, h};
}

void ColumnStrip::relayout() {
    QTableView* g = grid_();
    if (!g) return;
    QWidget* top = window();
    // Where a column begins and ends, in the strip's coordinates.
    auto edge = [&](int column, bool end) {
        int x = g->columnViewportPosition(column) + (end ? g->columnWidth(column) : 0);
        // Strip and grid are not parent and child, so the point goes through their common window.
        return mapFrom(top, g->viewport()->mapTo(top, QPoint(x, 0))).x();
    };
    for (const Piece& p : pieces_) {
        const int h = height();
        if (p.before) {
            const int right = edge(p.first, false);
            // With 80 pixels free and 120 wanted, the piece gets 80 and starts at 0.
            const int w = std::min(p.w->sizeHint().width(), std::max(0, right));
            p.w->setGeometry(right - w, 0, w, h);
        } else {
            const int left = edge(p.first, false);
            p.w->setGeometry(left, 0, edge(p.last, true) - left, h);
        }
    }
}

void ColumnStrip::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    relayout();
}

void ColumnStrip::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    relayout();
}

} // namespace mrv::receipt
