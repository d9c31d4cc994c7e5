#pragma once
// The allocation summary print: the allocated, used and remaining amounts per allocation source of
// one budget department (mode 1: the current bokoso row; 3: figures handed over in dta) or of one
// project (mode 2: the current boko row), signed by up to four people, printed with rejad101 from
// the print buffer. dta(3) holds the mode.
#include "report/sessionsource.h"
#include "settings/allocsummary.h"
#include "settings/forms/signerrows.h"
#include "ui/form.h"

#include <QDate>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace mrv {
class DateBox;
class txtbackground;
class txtdata;
} // namespace mrv

namespace mrv::settings {

class fjad103 : public Form {
    Q_OBJECT
public:
    explicit fjad103(QWidget* parent = nullptr);

    int mode() const { return mode_; }
    txtbackground* departmentShown() const { return department_; }
    txtbackground* projectShown() const { return project_; }
    DateBox* dateBox() const { return date_; }
    QPushButton* todayButton() const { return today_; }
    QCheckBox* tick(int row) const { return rows_->tick(row); }
    txtdata* rankBox(int row) const { return rows_->rankBox(row); }
    txtdata* nameBox(int row) const { return rows_->nameBox(row); }
    txtdata* positionBox(int row) const { return rows_->positionBox(row); }
    // Rows 1 and 2 only.
    QPushButton* pickerButton(int row) const { return rows_->pickerButton(row); }
    QPushButton* paperButton() const { return paper_; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* endButton() const { return end_; }

    // The four signer rows as they stand.
    std::array<SummarySigner, 4> signers() const;
    // Fills the buffer and prints rejad101 (the form hidden meanwhile); true when it printed.
    bool print(report::Target target, const QString& pdfFile = {});

private:
    void paperSize();

    int mode_ = 1;
    txtbackground *department_, *project_;
    DateBox* date_;
    QPushButton* today_;
    SignerRows* rows_;
    QPushButton *paper_, *preview_, *print_, *end_;
};

} // namespace mrv::settings
