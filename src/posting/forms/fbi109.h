#pragma once
// The posting settings form: the receipt's lines, where issue quantities and useful lives are set
// (stored a line at a time), the posting's settings with the allocation charge, an explanation page,
// and the posting itself. The hub opens it on a case that is not posted:
//     posting::openFbi109();
#include "posting/post.h"

#include "posting/forms/caseform.h"

#include <array>
#include <optional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace mrv {
class DateBox;
class MoneyBox;
class PageFrame;
class txtdata;
} // namespace mrv

namespace mrv::cases {
class ReceiptPanel;
}

namespace mrv::posting {

void openFbi109();

namespace ui {

class fbi109 : public CaseForm {
    Q_OBJECT
public:
    enum Page { Lines = 0, Details = 1, Explanation = 2 };
    enum DateButton { YearStart, Inspection, YearEnd, ServerDay };

    explicit fbi109(QWidget* parent = nullptr);

    PageFrame* pages() const { return pages_; }
    cases::ReceiptPanel* panel() const { return panel_; }
    QPushButton* postButton() const { return post_; }
    QPushButton* cancelButton() const { return cancel_; }
    DateBox* dateBox() const { return date_; }
    QToolButton* dateButton(DateButton b) const { return dateButtons_[size_t(b)]; }
    txtdata* inspectionBox() const { return inspection_; }
    txtdata* requisitionBox() const { return requisition_; }
    QRadioButton* numberingOption(int n) const { return numbering_[size_t(n - 1)]; }
    QLineEdit* receiverIdBox() const { return receiverId_; }
    QLineEdit* rankBox() const { return rank_; }
    QLineEdit* nameBox() const { return name_; }
    txtdata* positionBox() const { return position_; }
    QPushButton* personButton() const { return person_; }
    QLineEdit* departmentIdBox() const { return departmentId_; }
    QLineEdit* departmentBox() const { return department_; }
    QPushButton* departmentButton() const { return departmentButton_; }
    txtdata* abbreviationBox() const { return abbreviation_; }
    QRadioButton* moneyOption(int n) const { return money_[size_t(n - 1)]; }
    txtdata* otherMoneyBox() const { return otherMoney_; }
    QPushButton* lifeButton() const { return life_; }
    QRadioButton* chargeOption(int n) const { return n == 1 ? chargeProject_ : chargeOther_; }
    QWidget* chargeBlock() const { return block_; }
    QPushButton* projectButton() const { return project_; }
    QLineEdit* projectDepartmentBox() const { return projectDepartment_; }
    QLineEdit* projectNameBox() const { return projectName_; }
    // The charge table: row 0 the total, rows 1..10 the sources; columns allocated, used,
    // remaining, this time, will remain.
    MoneyBox* chargeBox(int row, int column) const { return table_[size_t(row)][size_t(column)]; }
    QLabel* sourceLabel(int n) const { return sourceLabels_[size_t(n - 1)]; }
    // Shown when the case names a project that is no longer there.
    QLabel* missingProjectLabel() const { return missing_; }

    // What the form would hand to the posting now.
    PostingInput input() const;
    const Split& split() const { return split_; }

protected:
    void refresh() override;

private:
    QWidget* makeLinesPage();
    QWidget* makeDetailsPage();
    QWidget* makeExplanationPage();
    QWidget* makeChargeBlock(QWidget* parent);
    void fillDetails(const PostingInput& in);
    void setDate(const QDate& d);
    void chooseCharge(bool project);
    void showProject();
    void resplit();
    void showSplit();
    void editAmount(int n, const Decimal& typed);
    void pickPerson();
    void pickDepartment();
    void pickProject();
    void lineEdited(int vatMode, const QString& field, const QString& after);
    void runPosting();

    int yy_ = 0;
    qint64 caseId_ = 0;
    int named_ = 1;
    PostingInput opening_;
    bool charged_ = false;
    std::optional<qint64> projectRow_;
    Split split_{};
    Decimal splitAmount_;

    PageFrame* pages_ = nullptr;
    cases::ReceiptPanel* panel_ = nullptr;
    QPushButton *post_ = nullptr, *cancel_ = nullptr;
    DateBox* date_ = nullptr;
    std::array<QToolButton*, 4> dateButtons_{};
    txtdata *inspection_ = nullptr, *requisition_ = nullptr, *position_ = nullptr, *abbreviation_ = nullptr,
            *otherMoney_ = nullptr;
    std::array<QRadioButton*, 4> numbering_{};
    QLineEdit *receiverId_ = nullptr, *rank_ = nullptr, *name_ = nullptr, *departmentId_ = nullptr,
              *department_ = nullptr, *otherKind_ = nullptr, *otherMethod_ = nullptr;
    QPushButton *person_ = nullptr, *departmentButton_ = nullptr, *life_ = nullptr, *project_ = nullptr;
    std::array<QRadioButton*, 5> money_{};
    std::array<QRadioButton*, 4> kind_{}, method_{};
    QRadioButton *chargeProject_ = nullptr, *chargeOther_ = nullptr;
    QWidget* block_ = nullptr;
    QLabel* missing_ = nullptr;
    QLineEdit *projectDepartment_ = nullptr, *projectName_ = nullptr;
    std::array<std::array<MoneyBox*, 5>, 11> table_{};
    std::array<QLabel*, kSources> sourceLabels_{};
};

} // namespace ui

} // namespace mrv::posting
