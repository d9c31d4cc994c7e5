#pragma once
// The value dialog: the payment figures of the current case (value, VAT, tax deducted with its
// label, penalty for late delivery, deductions and net), beside what the request memo and the
// receipt hold of the case. A document form's value button opens it in one line and re-reads the
// case row afterwards:
//     cases::f2money();   // true when the figures were saved
// It checks no fingerprint and writes none of its fields; a refused save keeps it open.
#include "cases/valuedialog.h"
#include "ui/form.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mrv {
class MasterGrid;
class MoneyBox;
class txtdata;
} // namespace mrv

namespace mrv::cases {

bool f2money();

namespace ui {

class f2money : public Form {
    Q_OBJECT
public:
    explicit f2money(QWidget* parent = nullptr);

    bool saved() const { return saved_; }
    const ValueDialogModel& model() const { return model_; }

    // Block 1: the request memo.
    QLineEdit* planBox() const { return plan_; }
    QLineEdit* projectBox() const { return project_; }
    QLineEdit* clauseBox() const { return clause_; }
    MoneyBox* requestAmount(int i) const { return request_[size_t(i)]; } // sum1, ksum2, sum2
    QRadioButton* arrangement(int i) const { return arrangements_[size_t(i - 1)]; }
    struct InspectorBoxes {
        QLabel *caption, *number, *positionCaption;
        QLineEdit *rank, *name, *position;
    };
    const InspectorBoxes& inspector(int line) const { return inspectors_[size_t(line - 1)]; }
    // Block 2: rows 0 value, 1 VAT, 2 total; the reference column or the receipt's.
    MoneyBox* receiptTotal(int row, bool reference) const {
        return (reference ? refTotals_ : totals_)[size_t(row)];
    }
    // Block 3.
    MasterGrid* linkList() const { return links_; }
    MoneyBox* valueBox() const { return value_; }
    MoneyBox* vatBox() const { return vat_; }
    MoneyBox* totalBox() const { return total_; }
    txtdata* labelBox() const { return label_; }
    QRadioButton* labelChoice(int i) const { return i == 1 ? income_ : withholding_; }
    QCheckBox* onePercentBox() const { return onePercent_; }
    MoneyBox* taxBox() const { return tax_; }
    txtdata* daysBox() const { return days_; }
    txtdata* rateBox() const { return rate_; }
    MoneyBox* penaltyBox() const { return penalty_; }
    MoneyBox* deductionsBox() const { return deductions_; }
    MoneyBox* netBox() const { return net_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QWidget* requestBlock();
    QWidget* receiptBlock();
    QWidget* linkBlock();
    QWidget* figuresBlock();
    void showFigures();
    void amount(AmountBox box, const Decimal& typed);
    void answer(Entry e);
    void fillLinks();
    void pickLink(int row);
    void chooseLabel(QRadioButton* choice);
    void save();

    ValueDialogModel model_;
    bool saved_ = false;
    QLineEdit *plan_, *project_, *clause_;
    std::array<MoneyBox*, 3> request_{};
    std::array<QRadioButton*, 4> arrangements_{};
    std::array<InspectorBoxes, 3> inspectors_{};
    std::array<MoneyBox*, 3> totals_{}, refTotals_{};
    MasterGrid* links_;
    MoneyBox *value_, *vat_, *total_, *tax_, *penalty_, *deductions_, *net_;
    txtdata *label_, *days_, *rate_;
    QRadioButton *income_, *withholding_;
    QButtonGroup* labels_;
    QCheckBox* onePercent_;
    QPushButton *save_, *cancel_;
};

} // namespace ui

} // namespace mrv::cases
