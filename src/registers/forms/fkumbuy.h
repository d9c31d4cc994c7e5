#pragma once
// The purchase-order register of the chosen year: the selection page, where the cases are marked
// one by one in the list or in bulk, and the print page, where the marked cases print twenty at a
// time from the pointed one.
#include "ui/form.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace mrv {
class DateBox;
class MasterGrid;
class PageFrame;
class txtdata;
} // namespace mrv

namespace mrv::registers {

void openFkumbuy();

class fkumbuy : public Form {
    Q_OBJECT
public:
    explicit fkumbuy(QWidget* parent = nullptr);

    PageFrame* pages() const { return pages_; }
    MasterGrid* casesGrid() const { return cases_; }
    MasterGrid* markedGrid() const { return marked_; }
    QPushButton* markAllButton() const { return markAll_; }
    QPushButton* clearAllButton() const { return clearAll_; }
    QRadioButton* postingOption() const { return postingOption_; }
    QRadioButton* moneyOption() const { return moneyOption_; }
    QRadioButton* postedChoice() const { return posted_; }
    QRadioButton* notPostedChoice() const { return notPosted_; }
    txtdata* moneyBox() const { return money_; }
    txtdata* headerBox() const { return header_; }
    DateBox* dateBox() const { return date_; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* printButton() const { return print_; }
    // False when the year had no case and the form closed at once.
    bool opened() const { return opened_; }

    static constexpr int kSelectionPage = 0;
    static constexpr int kPrintPage = 1;

private:
    QWidget* selectionPage();
    QWidget* printPage();
    void enterSelection();
    void enterPrint();
    void showGroupChoice(int which); // 0 none, 1 posting state, 2 money type
    void bulkDone();
    void printMarked(int target);

    PageFrame* pages_;
    MasterGrid *cases_ = nullptr, *marked_ = nullptr;
    QPushButton *markAll_, *clearAll_, *preview_, *print_, *paper_, *serverDate_, *close_;
    QButtonGroup* groups_;
    QRadioButton *postingOption_, *moneyOption_, *posted_, *notPosted_;
    QLabel *groupLabel_, *moneyKeys_;
    QWidget* postingChoices_;
    txtdata *money_, *header_;
    DateBox* date_;
    bool printFresh_ = true;
    bool opened_ = true;
};

} // namespace mrv::registers
