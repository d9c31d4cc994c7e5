#pragma once
// The case list of the chosen year: every case in id order (read as the rows are shown, so a year
// of tens of thousands of cases opens at once), and from it an old case, a new receipt or
// requisition, a copy, the monthly summary and the exports. A new case is made in the panel with
// "ตกลง F12", after the start-date chooser; its id is the one the panel showed, confirmed again
// under the locks.
//
// Every form it opens goes through the registry of forms by name: one whose subsystem is not built
// leaves its option or button shown and disabled.
#include "cases/caselist.h"
#include "ui/form.h"

#include <array>
#include <functional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace mrv {
class MasterGrid;
class txtbackground;
class txtdata;
} // namespace mrv

namespace mrv::cases {

void openFbi101();

class fbi101 : public Form {
    Q_OBJECT
public:
    explicit fbi101(QWidget* parent = nullptr);

    MasterGrid* grid() const { return grid_; }
    QRadioButton* oldCaseOption() const { return old_; }        // F3
    QRadioButton* newReceiptOption() const { return receipt_; } // F4
    QRadioButton* newRequisitionOption() const { return req_; } // F5
    QRadioButton* summaryOption() const { return summary_; }    // F6
    QPushButton* copyReceiptButton() const { return copyReceipt_; }
    QPushButton* copyRequisitionButton() const { return copyRequisition_; }
    QPushButton* exportCasesButton() const { return exportCases_; }
    QPushButton* exportLinesButton() const { return exportLines_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* closeButton() const { return close_; }

    // The new-case panel.
    QWidget* panel() const { return panel_; }
    QLabel* idLabel() const { return idLabel_; }
    txtbackground* idBox() const { return idBox_; }
    QWidget* kindRow() const { return kinds_; }
    QWidget* characterRow() const { return characters_; }
    QWidget* methodRow() const { return methods_; }
    QRadioButton* kindOption(Kind k) const;
    QRadioButton* characterOption(Character c) const { return character_[c == Character::New ? 0 : 1]; }
    QRadioButton* methodOption(Method m) const { return method_[size_t(m)]; }
    txtdata* kindNameBox() const { return kindName_; }
    txtdata* methodNameBox() const { return methodName_; }
    QLabel* explanationLine(int line) const { return explanation_[size_t(line)]; }

    // The list becomes active: on opening and whenever a form it opened closes.
    void activate();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // No option chosen, the panel hidden, the controls by the year's cases and the forms built.
    void idle();
    void startPanel(NewCasePanel::Mode mode);
    void showPanel();
    void create();
    // Runs a form of the registry while the list is hidden; when it answers true and `then` is
    // given, the form `then` names (read afterwards: the first form moves master1) runs too.
    void runChild(const QString& form, const std::function<QString()>& then = {});

    NewCasePanel model_;
    bool sized_ = false;
    MasterGrid* grid_;
    QButtonGroup* options_;
    QRadioButton *old_, *receipt_, *req_, *summary_;
    QPushButton *copyReceipt_, *copyRequisition_, *exportCases_, *exportLines_, *ok_, *close_;
    QWidget* panel_;
    QLabel* idLabel_;
    txtbackground* idBox_;
    QWidget *kinds_, *characters_, *methods_;
    QButtonGroup *kindGroup_, *characterGroup_, *methodGroup_;
    std::array<QRadioButton*, 4> kind_{};
    std::array<QRadioButton*, 2> character_{};
    std::array<QRadioButton*, 4> method_{};
    txtdata *kindName_, *methodName_;
    std::array<QLabel*, 3> explanation_{};
};

} // namespace mrv::cases
