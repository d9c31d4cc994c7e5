#pragma once
// The start date of a new case: the date last chosen for the year (F11), or a date of the user's
// own (F12), which then becomes the year's last chosen date. The chosen date goes into dta(43).
#include "ui/form.h"

#include <QDate>

class QPushButton;

namespace mrv {
class DateBox;
class txtbackground;
} // namespace mrv

namespace mrv::cases {

// Runs the chooser; true with the date in dta(43), false when cancelled.
bool runFbi103();

class fbi103 : public Form {
    Q_OBJECT
public:
    explicit fbi103(QWidget* parent = nullptr);

    txtbackground* lastBox() const { return last_; }
    DateBox* ownBox() const { return own_; }
    QPushButton* lastButton() const { return chooseLast_; }
    QPushButton* ownButton() const { return chooseOwn_; }
    QPushButton* refillButton() const { return refill_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refill();
    void chooseLast();
    void chooseOwn();

    QDate lastDate_;
    bool ownRefused_ = false;
    txtbackground* last_;
    DateBox* own_;
    QPushButton *chooseLast_, *chooseOwn_, *refill_, *cancel_;
};

} // namespace mrv::cases
