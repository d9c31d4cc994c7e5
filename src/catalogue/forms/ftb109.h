#pragma once
// The account page print, opened from the account view on the snapshot: the page, the print mode,
// the two headings, which lines and which column groups print, the page heading and the barcode;
// then that one page of the card through repd103, previewed (F8) or straight to the printer (F9).
#include "catalogue/pageprint.h"
#include "ui/form.h"

#include <array>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace mrv {
class txtbackground;
}

namespace mrv::catalogue {

class HeadingsPanel;
class PrintModeBox;

class ftb109 : public Form {
    Q_OBJECT
public:
    explicit ftb109(QWidget* parent = nullptr);

    AccountPagePrint& model() { return print_; }
    HeadingsPanel* headings() const { return headings_; }
    PrintModeBox* modes() const { return modes_; }
    txtbackground* pageCountBox() const { return pages_; }
    QSpinBox* pageSpinner() const { return page_; }
    QCheckBox* lineBox(int line) const { return lines_[size_t(line - 1)]; }
    QCheckBox* columnBox(int group) const { return columns_[size_t(group - 1)]; }
    QCheckBox* headingBox() const { return heading_; }
    QCheckBox* allBox() const { return all_; }
    QCheckBox* barcodeBox() const { return barcode_; }
    QPushButton* paperButton() const { return paper_; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* printButton() const { return printNow_; }
    QPushButton* closeButton() const { return close_; }

    bool print(PrintTarget target, const QString& pdfFile = {});

private:
    void showChoices();
    void pageTyped(int page);

    AccountPagePrint print_;
    HeadingsPanel* headings_;
    PrintModeBox* modes_;
    txtbackground* pages_;
    QSpinBox* page_;
    std::array<QCheckBox*, 15> lines_{};
    std::array<QCheckBox*, 6> columns_{};
    QCheckBox *heading_, *all_, *barcode_;
    QPushButton *paper_, *preview_, *printNow_, *close_;
};

} // namespace mrv::catalogue
