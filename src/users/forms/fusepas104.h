#pragma once
// The accounts form: the administrator creates accounts, renames them, sets their passwords, bars
// them, releases a stale in-use mark and ticks their rights. Writes straight into login.
#include "ui/form.h"
#include "users/forms/focuswatch.h"
#include "users/rights.h"

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace mrv {
class PageFrame;
class txtdata;
class txtbackground;
} // namespace mrv

namespace mrv::users {

class PasswordBox;

// Opens the accounts form; dta(5) tells who opened it: 1 the menu, 0 the login form.
void fusepas104();

namespace ui {

class fusepas104 : public Form {
    Q_OBJECT
public:
    explicit fusepas104(QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }
    int rowCount() const { return int(recnos_.size()); }
    qint64 pointedRecno() const;
    // Points the grid at a row (0-based, loginnd order) and displays it.
    void pointAt(int row);
    txtdata* nameEntry() const { return name_; }
    txtdata* fullNameEntry() const { return fullName_; }
    PasswordBox* passwordEntry() const { return password_; }
    txtdata* descEntry() const { return desc_; }
    QRadioButton* mayWork() const { return mayWork_; }
    QRadioButton* barred() const { return barred_; }
    QWidget* workingBlock() const { return working_; }
    QRadioButton* inUseChoice() const { return inUse_; }
    QRadioButton* otherChoice() const { return other_; }
    txtbackground* timeBox() const { return time_; }
    txtbackground* machineBox() const { return machine_; }
    QCheckBox* rightBox(int position) const { return boxes_[size_t(position - 1)]; }
    PageFrame* pages() const { return pages_; }
    QPushButton* controlPresetButton() const { return control_; }
    QPushButton* keyInPresetButton() const { return keyIn_; }
    QPushButton* newButton() const { return new_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* closeButton() const { return close_; }

private:
    void buildGrid();
    void display();
    void showWorking(const QString& nowuse, const QString& startLogi, const QString& loginFrom);
    void setBoxes(const RightBoxes& b);
    void addAccount();
    void save();

    QTableWidget* grid_;
    std::vector<qint64> recnos_;
    int pointed_ = 0;
    txtdata *name_, *fullName_, *desc_;
    PasswordBox* password_;
    QRadioButton *mayWork_, *barred_, *inUse_, *other_;
    QWidget* working_;
    QLabel *timeLabel_, *machineLabel_;
    txtbackground *time_, *machine_;
    QString shownNowuse_, shownStartLogi_, shownLoginFrom_; // the mark the working block shows
    std::array<QCheckBox*, kRightsCount> boxes_{};
    PageFrame* pages_;
    QPushButton *control_, *keyIn_, *new_, *delete_, *save_, *close_, *help_;
    bool displaying_ = false;
    FocusWatch focusWatch_; // last: it ends before the widgets go
};

} // namespace ui

} // namespace mrv::users
