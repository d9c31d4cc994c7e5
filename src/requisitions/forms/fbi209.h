#pragma once
// The cut form: the cut's date, requisition number, the person who draws the goods and the
// department that uses them, and the cut itself. The hub opens it on a requisition that has lines
// and is not cut; it closes at once, writing nothing, when another machine changed the requisition.
#include "requisitions/cut.h"

#include "ui/form.h"

#include <array>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace mrv {
class DateBox;
class txtdata;
} // namespace mrv

namespace mrv::requisitions {

void openFbi209();

namespace ui {

class fbi209 : public Form {
    Q_OBJECT
public:
    enum DateButton { YearStart, Inspection, YearEnd, ServerDay };
    explicit fbi209(QWidget* parent = nullptr);

    DateBox* dateBox() const { return date_; }
    QToolButton* dateButton(DateButton b) const { return dateButtons_[size_t(b)]; }
    txtdata* numberBox() const { return number_; }
    QLineEdit* personIdBox() const { return personId_; }
    QLineEdit* rankBox() const { return rank_; }
    QLineEdit* nameBox() const { return name_; }
    txtdata* positionBox() const { return position_; }
    QLineEdit* departmentIdBox() const { return departmentId_; }
    QLineEdit* departmentBox() const { return department_; }
    QPushButton* okButton() const { return ok_; }

    CutSettings settings() const;

protected:
    bool event(QEvent* e) override;

private:
    void fill(const CutSettings& c);
    void activate();
    void pickPerson();
    void pickDepartment();
    void runCut();

    int yy_ = 0;
    bool activating_ = false, closing_ = false;
    DateBox* date_ = nullptr;
    std::array<QToolButton*, 4> dateButtons_{};
    txtdata *number_ = nullptr, *position_ = nullptr;
    QLineEdit *personId_ = nullptr, *rank_ = nullptr, *name_ = nullptr, *departmentId_ = nullptr,
              *department_ = nullptr;
    QPushButton *person_ = nullptr, *departmentButton_ = nullptr, *ok_ = nullptr, *cancel_ = nullptr;
};

} // namespace ui

} // namespace mrv::requisitions
