#pragma once
// The receipt editor's line picker ftb101_1: the catalogue's browser (the same lists, searches,
// upkeep, details, prints, labels and barcode entry as the catalogue form) with a fourth page of
// the receipt's lines and the button that appends the pointed kind as a new line of the receipt
// (F5). Opened by the receipt editor on the case it edits; several kinds may be appended in one
// visit. A case another machine changed closes it after the message.
#include "catalogue/forms/cataloguewindow.h"

class QPushButton;

namespace mrv {
class MasterGrid;
}
namespace mrv::cases {
class ColumnLabels;
}

namespace mrv::catalogue {

class ftb101_1 : public CatalogueWindow {
    Q_OBJECT
public:
    explicit ftb101_1(Access access, QWidget* parent = nullptr);

    static constexpr int kReceiptPage = 3; // after the three pages of the kind details

    // The case's lines in the VAT view of the case.
    MasterGrid* linesGrid() const { return lines_; }
    QPushButton* sourceButton() const { return source_; }
    // The price columns' labels: the case's reference-price source, "รวม(ราคากลาง)", "ราคา/หน่วย"
    // and "จำนวนเงิน", each over its column.
    cases::ColumnLabels* priceLabels() const { return priceLabels_; }

protected:
    // Activated, the page of the register shown comes to the front.
    void activated() override;

private:
    QWidget* receiptPage();
    void append();

    MasterGrid* lines_ = nullptr;
    QPushButton* source_ = nullptr;
    cases::ColumnLabels* priceLabels_ = nullptr;
};

// The picker as the registry opens it, with the access of the road it came by.
void openFtb101_1();

} // namespace mrv::catalogue
