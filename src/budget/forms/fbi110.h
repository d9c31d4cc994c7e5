#pragma once
// The allocation use of a receipt: the hub's case with its lines, whether it is charged to a budget
// project or paid from other money, the project's figures with this receipt and what will remain,
// and the print of that use with up to four signers. The hub opens it with F6:
//     budget::openFbi110();
#include "budget/receiptuse.h"
#include "core/printlayout.h"

#include "ui/form.h"

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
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

namespace mrv::settings {
class SignerRows;
}

namespace mrv::budget {

void openFbi110();

namespace ui {

class fbi110 : public Form {
    Q_OBJECT
public:
    enum Page { Use = 0, Receipt = 1 };
    // Columns of the figures block.
    enum Column { Allocated = 0, Used, Remaining, ThisReceipt, WillRemain };

    explicit fbi110(QWidget* parent = nullptr);

    PageFrame* pages() const { return pages_; }
    cases::ReceiptPanel* panel() const { return panel_; }
    QLabel* kindLine() const { return kindLine_; }
    QLabel* postingLine() const { return postingLine_; }
    QRadioButton* choice(int n) const { return n == 1 ? project_ : other_; }
    QLabel* explanationLine(int n) const { return explanation_[size_t(n - 1)]; }
    QLabel* missingNote() const { return missing_; }
    QWidget* projectBlock() const { return block_; }
    QLineEdit* departmentBox() const { return department_; }
    QLineEdit* projectBox() const { return projectName_; }
    QPushButton* pickerButton() const { return picker_; }
    QLabel* usedHeading() const { return usedHeading_; }
    QLabel* heading(Column c) const { return headings_[size_t(c)]; }
    // Row 0 the total, rows 1..10 the sources (their columns Allocated..Remaining only).
    MoneyBox* figure(int row, Column c) const { return boxes_[size_t(row)][size_t(c)]; }
    QLabel* sourceLabel(int n) const { return sourceLabels_[size_t(n - 1)]; }
    QWidget* printSettings() const { return settings_; }
    txtdata* documentBox() const { return document_; }
    DateBox* dateBox() const { return date_; }
    QPushButton* todayButton() const { return today_; }
    settings::SignerRows* signers() const { return signers_; }
    QPushButton* paperButton() const { return paper_; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }

    UseState state() const { return {posted_, charged_}; }
    // The refresh of an activation: the case checked and shown afresh, the figures read again; a
    // changed case closes the form.
    void activate();
    // The print of the use (the form hidden meanwhile); false when nothing printed.
    bool print(PrintTarget target, const QString& pdfFile = {});

protected:
    bool event(QEvent* e) override;

private:
    QWidget* makeUsePage();
    void choose(bool project);
    void pickProject();
    void showState();
    void showFigures();
    void paperSize();
    void closeLater();

    bool posted_ = false, charged_ = false;
    bool activating_ = false, closing_ = false;
    QStringList names_;
    posting::ChargeTable figures_{};

    PageFrame* pages_ = nullptr;
    cases::ReceiptPanel* panel_ = nullptr;
    QLabel *kindLine_ = nullptr, *postingLine_ = nullptr, *missing_ = nullptr, *usedHeading_ = nullptr;
    QRadioButton *project_ = nullptr, *other_ = nullptr;
    std::array<QLabel*, 3> explanation_{};
    QWidget* block_ = nullptr;
    QLineEdit *department_ = nullptr, *projectName_ = nullptr;
    QPushButton* picker_ = nullptr;
    std::array<QLabel*, 5> headings_{};
    std::array<std::array<MoneyBox*, 5>, 11> boxes_{};
    std::array<QLabel*, 10> sourceLabels_{};
    QWidget* settings_ = nullptr;
    txtdata* document_ = nullptr;
    DateBox* date_ = nullptr;
    QPushButton* today_ = nullptr;
    settings::SignerRows* signers_ = nullptr;
    QPushButton *paper_ = nullptr, *preview_ = nullptr, *print_ = nullptr, *close_ = nullptr;
};

} // namespace ui

} // namespace mrv::budget
