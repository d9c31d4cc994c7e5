#pragma once
// The allocation summary print: the allocated, used and remaining amounts per allocation source of
// one budget department (mode 1: the current bokoso row; 3: figures handed over in dta) or of one
// project (mode 2: the current boko row), signed by up to four people, printed with rejad101 from
// the print buffer. dta(3) holds the mode.
#include "report/sessionsource.h"
#include "ui/form.h"

#include <QDate>
#include <QLineEdit>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace mrv {
class txtbackground;
class txtdata;
} // namespace mrv

namespace mrv::settings {

struct SummarySigner {
    bool ticked = false;
    QString rank, name, position;
};

// One signature line of the buffer: the signature part (55 characters: "ลงชื่อ" and 49 dots, or
// "ลงชื่อ " with the rank and dots up to 55), the position padded to 60, "( name )".
QString summarySignatureLine(const SummarySigner& s);

// What the print hands to rejad101: prtemp1 ln0 (the totals), ln1..ln10 (the named sources),
// ln11 on (the ticked signers, without gaps); dta(11) the department, dta(16) the project text,
// dta(34) the date text. Modes 1 and 2 read the current bokoso or boko row, mode 3 dta(22)..dta(36).
void fillAllocationSummary(int mode, const QString& projectText, const QDate& date,
                           const std::array<SummarySigner, 4>& signers);

// The summary date box: the Thai date text, and while it has the focus the date as dd/mm/yyyy of
// the Buddhist year; a typed date that is no date (or before 1603) is refused and the earlier one stays.
class SummaryDateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit SummaryDateBox(QWidget* parent = nullptr);
    QDate date() const { return date_; }
    void setDate(const QDate& d);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QDate date_;
    QString entryText_;
    bool editing_ = false;
};

class fjad103 : public Form {
    Q_OBJECT
public:
    explicit fjad103(QWidget* parent = nullptr);

    int mode() const { return mode_; }
    txtbackground* departmentShown() const { return department_; }
    txtbackground* projectShown() const { return project_; }
    SummaryDateBox* dateBox() const { return date_; }
    QPushButton* todayButton() const { return today_; }
    QCheckBox* tick(int row) const { return rows_[size_t(row - 1)].tick; }
    txtdata* rankBox(int row) const { return rows_[size_t(row - 1)].rank; }
    txtdata* nameBox(int row) const { return rows_[size_t(row - 1)].name; }
    txtdata* positionBox(int row) const { return rows_[size_t(row - 1)].position; }
    // Rows 1 and 2 only.
    QPushButton* pickerButton(int row) const { return rows_[size_t(row - 1)].picker; }
    QPushButton* paperButton() const { return paper_; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* endButton() const { return end_; }

    // The four signer rows as they stand.
    std::array<SummarySigner, 4> signers() const;
    // Fills the buffer and prints rejad101 (the form hidden meanwhile); true when it printed.
    bool print(report::Target target, const QString& pdfFile = {});

private:
    void pickSigner(int row);
    void paperSize();

    struct SignerRow {
        QCheckBox* tick = nullptr;
        txtdata *rank = nullptr, *name = nullptr, *position = nullptr;
        QPushButton* picker = nullptr;
    };
    int mode_ = 1;
    txtbackground *department_, *project_;
    SummaryDateBox* date_;
    QPushButton* today_;
    std::array<SignerRow, 4> rows_{};
    QPushButton *paper_, *preview_, *print_, *end_;
};

} // namespace mrv::settings
