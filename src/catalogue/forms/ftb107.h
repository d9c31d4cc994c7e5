#pragma once
// Kind marks and barcode labels (ftb107): page 1 marks the kinds of one register for printing (a
// click on the mark cell, "+" and "-" in it, marking by type code, kind code or the start of the
// name, marking or clearing all), page 2 lists the marked kinds and prints a page of 30 labels.
// Opened by the catalogue form and its copy in the receipt editor for the register they show;
// without the catalogue's right it only prints.
#include "catalogue/marks.h"

#include "ui/form.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace mrv {
class MasterGrid;
class PageFrame;
class txtbackground;
class txtdata;
} // namespace mrv

namespace mrv::catalogue {

class ftb107 : public Form {
    Q_OBJECT
public:
    ftb107(Register r, Access access, QWidget* parent = nullptr);
    ~ftb107() override;

    static constexpr int kMarkPage = 0, kPrintPage = 1;

    LabelMarks& marks() { return marks_; }
    PageFrame* pages() const { return pages_; }
    MasterGrid* markGrid() const { return markGrid_; }
    MasterGrid* markedGrid() const { return markedGrid_; }
    QRadioButton* entryOption(EntryField f) const { return options_[size_t(f)]; }
    txtdata* entryBox(EntryField f) const { return boxes_[size_t(f)]; }
    QLabel* entryCaption(EntryField f) const { return captions_[size_t(f)]; }
    QPushButton* clearAllButton() const { return clearAll_; }
    QPushButton* markAllButton() const { return markAll_; }
    txtbackground* pageCount() const { return pageCount_; }
    QSpinBox* pageSpinner() const { return spinner_; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* paperButton() const { return paper_; }
    QPushButton* closeButton() const { return close_; }

    // A click on a row's mark cell toggles it; "+" sets and "-" clears the mark of the pointed kind.
    void toggleMark(int row);
    void setMark(bool marked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* markPage();
    QWidget* printPage();
    MasterGrid* kindsGrid(QWidget* parent);
    void chooseEntry(EntryField f);
    void applyEntry(EntryField f);
    void markWritten(WriteOutcome outcome);
    void enterPrintPage();
    void bindPageKeys(int page);
    void printLabels(PrintTarget target);

    LabelMarks marks_;
    PageFrame* pages_ = nullptr;
    MasterGrid *markGrid_ = nullptr, *markedGrid_ = nullptr;
    std::array<QRadioButton*, 3> options_{};
    std::array<txtdata*, 3> boxes_{};
    std::array<QLabel*, 3> captions_{};
    QPushButton *clearAll_ = nullptr, *markAll_ = nullptr;
    txtbackground* pageCount_ = nullptr;
    QSpinBox* spinner_ = nullptr;
    QPushButton *preview_ = nullptr, *print_ = nullptr, *paper_ = nullptr, *close_ = nullptr;
    QWidget* pendingFocus_ = nullptr; // the next option, once the entry box has been left
};

// The form for the register `r`; the access of the form that opens it.
void openLabels(Register r, Access access);
// The form as the registry opens it: the register in dta(33), the access of the road it came by.
void openFtb107();

} // namespace mrv::catalogue
