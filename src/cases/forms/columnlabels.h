#pragma once
// Texts standing over groups of a grid's columns ("ไม่รวมภาษี" over two price columns), drawn in a
// strip above the grid and kept over their columns as the grid scrolls; the groups in column order.
#include <QString>
#include <QWidget>

#include <vector>

class QTableView;

namespace mrv::cases {

class ColumnLabels : public QWidget {
    Q_OBJECT
public:
    struct Group {
        int first = 0, last = 0; // columns, inclusive
        QString text;
        QString tip = {}; // shown while the pointer rests on the text (empty: none)
    };
    ColumnLabels(QTableView* grid, std::vector<Group> groups, QWidget* parent = nullptr);
    const std::vector<Group>& groups() const { return groups_; }
    // Where a group's text stands, in this strip's coordinates.
    QRect groupRect(size_t group) const;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QTableView* grid_;
    std::vector<Group> groups_;
};

} // namespace mrv::cases
