#pragma once
// The names of the year's allocation sources (menu code 109). A save moves the names up into the
// first slots without gaps; the amounts stay in their columns, and the columns whose slot ends up
// blank are cleared in every department and project. After a save the departments form follows.
#include "ui/form.h"

#include <QStringList>

#include <array>

class QPushButton;

namespace mrv {
class txtdata;
}

namespace mrv::settings {

namespace alloc {
class PageFrame;
}

class fjad101 : public Form {
    Q_OBJECT
public:
    explicit fjad101(QWidget* parent = nullptr);

    // Box n, 1..10.
    txtdata* nameBox(int n) const { return boxes_[size_t(n - 1)]; }
    alloc::PageFrame* pages() const { return pages_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }

    // For i = 1..10: a blank box i takes the text of the first non-blank box after it, which is
    // blanked. The names keep their order and end up in the first boxes.
    static QStringList compact(QStringList boxes);
    // In one transaction: the ten slots of the year's row, then jadsan<n> and chay<n> set to 0 in
    // every row of bokoso and boko (deleted ones too) for each n = 2..10 whose name is blank.
    static void storeNames(const QStringList& names);

private:
    void fill();
    QStringList boxTexts() const;
    void save();

    std::array<txtdata*, 10> boxes_{};
    alloc::PageFrame* pages_;
    QPushButton *save_, *cancel_, *help_;
};

} // namespace mrv::settings
