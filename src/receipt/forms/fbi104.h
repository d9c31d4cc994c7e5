#pragma once
// The receipt editor of the hub's case: the header and vendor, the VAT rate and mode, the
// reference-price source, the seven line actions with their barcode boxes, the two line grids (with
// VAT, without it), the twelve total boxes and the pointed line's kind panel. It is a binding of
// ReceiptEditor: every box, cell and key is handed to it as it is left or pressed, and the screen
// then shows what it says. The line picker, the code change from the catalogue, the goods-barcode
// form, the shop picker and the price history are opened by their names; a line action whose form
// is not built stays disabled.
#include "receipt/editor.h"
#include "receipt/forms/scanbox.h"
#include "ui/form.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace mrv {
class DateBox;
class MasterGrid;
class MoneyBox;
class txtdata;
} // namespace mrv

namespace mrv::receipt {

class ColumnStrip;
class KindPages;

// Runs the editor modally on the case the hub stands on.
void openFbi104();

class fbi104 : public Form {
    Q_OBJECT
public:
    explicit fbi104(QWidget* parent = nullptr);
    ~fbi104() override;

    ReceiptEditor& editor() { return editor_; }

    // --- header and vendor
    DateBox* dateBox() const { return date_; }
    QPushButton* serverDateButton() const { return now_; }
    QPushButton* shopButton() const { return shop_; }
    QPushButton* shopBarcodeButton() const { return shopBar_; }
    txtdata* headerBox(HeaderBox b) const { return header_[size_t(b)]; }
    ScanBox* shopScanBox() const { return shopScan_; }

    // --- the case's values
    txtdata* rateBox() const { return rate_; }
    QRadioButton* vatOption(int mode) const { return vat_[size_t(mode - 1)]; }
    QRadioButton* sourceOption(int n) const { return sources_[size_t(n - 1)]; }
    QPushButton* sourceButton() const { return sourceButton_; }
    QLabel* sourceLabel() const { return sourceLabel_; }
    QPushButton* setEqualButton() const { return setEqual_; }
    MoneyBox* totalBox(TotalBox b) const { return totals_[size_t(b)]; }

    // --- lines
    QRadioButton* action(LineAction a) const { return actions_[size_t(a)]; }
    ScanBox* lineScanBox() const { return lineScan_; }
    QLabel* scanHint() const { return lineHint_; }
    // G1 (VAT mode 1) or G2 (mode 2).
    MasterGrid* grid(int vatMode) const { return vatMode == 1 ? g1_ : g2_; }
    MasterGrid* visibleGrid() const;
    // The grid column of a cell.
    static int columnOf(MoneyCell c);
    static constexpr int kItemColumn = 2, kUnitNameColumn = 4, kNoteColumn = 9;

    // --- the pointed line
    QLineEdit* pointedBox(int n) const { return pointed_[size_t(n - 11)]; } // T11..T16
    KindPages* kindPages() const { return kind_; }
    QPushButton* codeHelpButton() const { return codeHelp_; }
    QPushButton* exitButton() const { return exit_; }

    // The right click on a line's item cell.
    void itemMenu(int row);

protected:
    void done(int r) override;

private:
    // What follows an action (a button, an option, a key): the screen anew, the grid reloaded, the
    // focus where the step says.
    void settle(Step s);
    // What follows a box or cell that was left: the screen anew, the focus where the user put it.
    void settleEdit(Step s);
    void showView();
    void reloadGrids();
    void focusGrid();
    void focusQuantity();
    void scanned(ScanBox* box);
    void cellEdited(const QString& field, const QString& after);
    void gridEntered();

    TableCatalogue catalogue_;
    ReceiptEditor editor_;
    bool closing_ = false;
    bool focusing_ = false; // the form moves the focus itself: no activation for it
    bool scanning_ = false;

    DateBox* date_;
    QPushButton *now_, *shop_, *shopBar_;
    std::array<txtdata*, 5> header_{};
    ScanBox* shopScan_;
    QLabel* shopHint_;
    txtdata* rate_;
    std::array<QRadioButton*, 2> vat_{};
    std::array<QRadioButton*, 6> sources_{};
    QPushButton *sourceButton_, *setEqual_;
    QLabel* sourceLabel_;
    std::array<QRadioButton*, kLineActions> actions_{};
    ScanBox* lineScan_;
    QLabel* lineHint_;
    QStackedWidget* grids_;
    MasterGrid *g1_, *g2_;
    std::array<ColumnStrip*, 4> strips_{};
    std::array<MoneyBox*, 12> totals_{};
    std::array<QLineEdit*, 6> pointed_{};
    KindPages* kind_;
    QPushButton *codeHelp_, *help_, *exit_;
};

} // namespace mrv::receipt
