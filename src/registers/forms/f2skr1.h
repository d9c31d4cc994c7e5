/*
 * Declares the form as one object that holds its widgets as members and hands them out through
 * pointer accessors. Private slots of work sit behind them: entering a page, loading a case,
 * choosing a month, printing and exporting. Input for the summary passes in and out as whole
 * values, through boxes(), setBoxes() and printChoices(). Both pages live in the same object, so
 * state such as the chosen month outlasts a change of page.
 */
#pragma once
// The monthly procurement summary of the chosen year (แบบ สขร.1): page 1 keeps each case's row of the
// summary and its contract date, page 2 prints one month seven cases a page and writes it to the
// spreadsheet skr1.
#include "registers/summary.h"
#include "ui/form.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace mrv {
class DateBox;
class MasterGrid;
class MoneyBox;
class PageFrame;
class txtbackground;
class txtdata;
} // namespace mrv

namespace mrv::registers {

void openF2skr1();

class f2skr1 : public Form {
    Q_OBJECT
public:
    explicit f2skr1(QWidget* parent = nullptr);
    ~f2skr1() override;

    bool opened() const { return opened_; }
    PageFrame* pages() const { return pages_; }
    MasterGrid* casesGrid() const { return grid_; }

    // Page 1.
    txtbackground* subjectBox() const { return subject_; }
    DateBox* contractDateBox() const { return dskr_; }
    QPushButton* dateButton(DateSource s) const;
    // The enum value is the array index and operator[] does not check it, so Link values must stay
    // within 0 to 12, the size of links_.
    QPushButton* linkButton(Link l) const { return links_[size_t(l)]; }
    QPushButton* saveButton() const { return save_; }
    SummaryBoxes boxes() const;
    void setBoxes(const SummaryBoxes& b);
    // Valid lines are 0 to 2; a larger or negative number reads outside work_.
    txtdata* workBox(int line) const { return work_[size_t(line)]; }
    MoneyBox* budgetBox() const { return budget_; }

    // Page 2.
    QRadioButton* monthOption(int i) const { return months_[size_t(i)]; }
    txtdata* headingBox() const { return heading_; }
    QSpinBox* pageSpinner() const { return page_; }
    txtbackground* pageCountBox() const { return pageCount_; }
    QRadioButton* signatureOption(Signatures s) const { return signatures_[size_t(s)]; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* exportButton() const { return export_; }
    QLineEdit* executivePosition2() const { return execPos2_; }
    QPushButton* executiveReset() const { return execReset_; }
    // What page 2 hands the print.
    SummaryPrint printChoices() const;

    static constexpr int kDataPage = 0;
    static constexpr int kPrintPage = 1;

private:
    QWidget* dataPage();
    QWidget* printPage();
    void enterData();
    void enterPrint();
    void loadCase();
    void setDate(DateSource source, const QDate& d);
    void chooseMonth(int i);
    void print(PrintTarget target);
    void exportMonth();

    // The pointers start as null, so nothing may read a signer's boxes before the code that builds
    // the page has filled them.
    struct SignerBoxes {
        QLineEdit *rank = nullptr, *name = nullptr;
        DateBox* date = nullptr;
    };

    PageFrame* pages_;
    // Starts as true, so opened() reports false just when some code has cleared it.
    bool opened_ = true;
    bool pageOneShown_ = false;
    MasterGrid* grid_;
    QLabel *subjectLabel_, *linkLabel_;
    txtbackground *subject_, *seq_;
    DateBox* dskr_;
    std::array<QPushButton*, 4> dateButtons_{};
    std::array<txtdata*, 3> work_{}, bidders_{}, chosen_{}, reasons_{};
    std::array<txtdata*, 2> agency_{};
    txtdata *method_, *contractLine_, *contractDate_;
    MoneyBox *budget_, *reference_;
    // The braces fill the array with nulls, while the plain pointers nearby have no defined value
    // until the constructor sets them.
    std::array<QPushButton*, 13> links_{};
    QPushButton *save_, *close_;

    std::array<QRadioButton*, 12> months_{};
    QButtonGroup* monthGroup_;
    int monthIndex_ = 0;
    txtdata* heading_;
    txtbackground* school_;
    DateBox* reportDate_;
    SignerBoxes officer_, head_, exec_;
    QLineEdit *execPos1_, *execPos2_;
    QPushButton* execReset_;
    bool execTwoLines_ = false;
    // Indexed by Signatures in signatureOption(), so a new enum value needs a larger array here.
    std::array<QRadioButton*, 3> signatures_{};
    QCheckBox *printForm_, *printPageNumber_;
    QSpinBox *fontSize_, *page_;
    txtbackground* pageCount_;
    QPushButton *preview_, *print_, *paper_, *export_;
};

} // namespace mrv::registers
