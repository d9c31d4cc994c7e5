#pragma once
// What the allocation forms show alike: the amounts panel of the departments and projects forms, and
// the advice page of the names and departments forms.
#include "settings/allocation.h"

#include <QWidget>

#include <array>

class QLabel;

namespace mrv {
class MoneyBox;
}

namespace mrv::settings::alloc {

// The advice shared by the names and departments forms.
QWidget* advicePage(QWidget* parent);

// One line per source (its name, allocated, used, remaining) and the totals line. The allocated and
// used boxes take typing when the panel is editable; remaining and the totals never do.
class AmountPanel : public QWidget {
    Q_OBJECT
public:
    enum Column { Allocated = 0, Used = 1, Remaining = 2 };
    AmountPanel(bool editable, const QString& sourceTip, const QString& totalTip, QWidget* parent = nullptr);

    // Column labels from the slots; boxes of unnamed sources 2..10 hidden.
    void setNames(const QStringList& names);
    void display(const Amounts& a);
    void clear();
    // Source n (1..10) in `column`; column 3 for the totals line through total().
    MoneyBox* box(int n, Column column) const { return boxes_[size_t(n - 1)][size_t(column)]; }
    QLabel* label(int n) const { return labels_[size_t(n - 1)]; }
    MoneyBox* total(Column column) const { return totals_[size_t(column)]; }
    // What the panel shows now (the amounts an edit starts from).
    const Amounts& shown() const { return shown_; }

signals:
    // A typed box was left with another amount (already checked: not negative, within the mask).
    void edited(int n, bool used, const Decimal& value);

private:
    std::array<std::array<MoneyBox*, 3>, kSources> boxes_{};
    std::array<QLabel*, kSources> labels_{};
    std::array<MoneyBox*, 3> totals_{};
    Amounts shown_;
};

} // namespace mrv::settings::alloc
