#pragma once
// A row of labels and boxes that stand under (or over) the columns of a grid: each one spans some
// of the grid's columns, or ends where a column begins. The strip follows the grid as the form lays
// it out.
#include <QWidget>

#include <functional>
#include <vector>

class QTableView;

namespace mrv::receipt {

class ColumnStrip : public QWidget {
    Q_OBJECT
public:
    // `grid` gives the grid whose columns count (the one in sight).
    ColumnStrip(std::function<QTableView*()> grid, QWidget* parent = nullptr);

    // Spans the columns first..last.
    void span(QWidget* w, int first, int last);
    // Ends where `column` begins, as wide as it asks to be.
    void before(QWidget* w, int column);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Places the pieces again (the grid moved, or a piece changed).
    void relayout();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    struct Piece {
        QWidget* w;
        int first, last;
        bool before;
    };
    std::function<QTableView*()> grid_;
    std::vector<Piece> pieces_;
};

} // namespace mrv::receipt
