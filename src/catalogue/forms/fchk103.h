#pragma once
// The print of the discrepancy list, opened from the list: its page count (35 rows a page), the page
// to print, the print mode, and rechk102 previewed (F8) or straight to the printer (F9).
#include "catalogue/discrepancy.h"
#include "ui/form.h"

class QPushButton;
class QSpinBox;

namespace mrv {
class txtbackground;
}

namespace mrv::catalogue {

class PrintModeBox;

class fchk103 : public Form {
    Q_OBJECT
public:
    explicit fchk103(QWidget* parent = nullptr);

    DiscrepancyPrint& model() { return print_; }
    txtbackground* pageCountBox() const { return pages_; }
    QSpinBox* pageSpinner() const { return page_; }
    PrintModeBox* modes() const { return modes_; }
    QPushButton* paperButton() const { return paper_; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* printButton() const { return printNow_; }
    QPushButton* closeButton() const { return close_; }

    bool print(PrintTarget target, const QString& pdfFile = {});

private:
    DiscrepancyPrint print_;
    txtbackground* pages_;
    QSpinBox* page_;
    PrintModeBox* modes_;
    QPushButton *paper_, *preview_, *printNow_, *close_;
};

} // namespace mrv::catalogue
