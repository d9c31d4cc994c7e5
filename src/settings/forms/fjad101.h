#pragma once
// The names of the year's allocation sources (menu code 109). A save moves the names up into the
// first slots without gaps; the amounts stay in their columns, and the columns whose slot ends up
// blank are cleared in every department and project. After a save the departments form follows.
#include "ui/form.h"

#include <QStringList>

#include <array>

class QPushButton;

namespace mrv {
class PageFrame;
class txtdata;
} // namespace mrv

namespace mrv::settings {

class fjad101 : public Form {
    Q_OBJECT
public:
    explicit fjad101(QWidget* parent = nullptr);

    // Box n, 1..10.
    txtdata* nameBox(int n) const { return boxes_[size_t(n - 1)]; }
    PageFrame* pages() const { return pages_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void fill();
    QStringList boxTexts() const;
    void save();

    std::array<txtdata*, 10> boxes_{};
    PageFrame* pages_;
    QPushButton *save_, *cancel_, *help_;
};

} // namespace mrv::settings
