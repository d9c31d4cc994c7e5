#pragma once
// The receipt print of the hub's case: its boxes filled from the case as the form opens, edited for
// the print only and never stored; one chosen page at a time, with preview or straight to the
// printer, as often as the user likes.
#include "core/printlayout.h"
#include "receipt/print.h"
#include "ui/form.h"

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace mrv {
class DateBox;
class txtbackground;
class txtdata;
} // namespace mrv

namespace mrv::receipt {

// Runs the form modally on the case the hub stands on.
void openFbi107();

class fbi107 : public Form {
    Q_OBJECT
public:
    explicit fbi107(QWidget* parent = nullptr);

    // The boxes as the print takes them.
    PrintBoxes boxes() const;

    txtbackground* idBox() const { return id_; }
    txtdata* titleBox() const { return title_; }
    DateBox* dateBox() const { return date_; }
    txtdata* bookBox() const { return book_; }
    txtdata* numberBox() const { return number_; }
    txtdata* vendorBox() const { return vendor_; }
    txtdata* addressBox() const { return address_; }
    txtdata* phoneBox() const { return phone_; }
    txtdata* noteBox() const { return note_; }
    txtbackground* pagesBox() const { return pages_; }
    QSpinBox* pageBox() const { return page_; }
    QRadioButton* modeOption(int mode) const { return modes_[size_t(mode - 1)]; }
    QRadioButton* layoutOption(int layout) const { return layouts_[size_t(layout - 1)]; }
    QCheckBox* vatBox() const { return vat_; }
    QPushButton* nowButton() const { return now_; }
    QPushButton* paperButton() const { return paper_; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* endButton() const { return end_; }

private:
    void print(PrintTarget target);
    void paperHelp();

    int pageCount_ = 0;
    txtbackground *id_, *pages_;
    txtdata *title_, *book_, *number_, *vendor_, *address_, *phone_, *note_;
    DateBox* date_;
    QSpinBox* page_;
    std::array<QRadioButton*, 3> modes_{};
    std::array<QRadioButton*, 2> layouts_{};
    QCheckBox* vat_;
    QPushButton *now_, *paper_, *preview_, *print_, *end_;
};

} // namespace mrv::receipt
