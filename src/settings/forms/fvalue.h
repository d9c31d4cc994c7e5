#pragma once
// The chosen year's academic year and default VAT rate, saved together under the row's lock after
// its write check.
#include "ui/form.h"

class QLabel;
class QPushButton;

namespace mrv {
class txtdata;
}

namespace mrv::settings {

class fvalue : public Form {
    Q_OBJECT
public:
    explicit fvalue(QWidget* parent = nullptr);

    txtdata* vatRate() const { return pasee_; }
    txtdata* academicYear() const { return year_; }
    QLabel* heading() const { return heading_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void fill();
    void save();

    txtdata *pasee_, *year_;
    QLabel* heading_;
    QPushButton *save_, *cancel_, *help_;
    bool activated_ = false;
};

} // namespace mrv::settings
