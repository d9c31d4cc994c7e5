#pragma once
// The goods-barcode register fsinka101: the list of the products' own barcodes with the transfer
// code each is booked under, browsed in one of four orders, and the edit of one product through the
// two scans (the product's barcode, F12 and at once with F6; a transfer code, F11), the catalogue
// form (F2, mode 4) and the save (F8) or cancel (F7). Opened from the menu, or by the receipt
// editor for a barcode it did not find (dta(56) = 3, the barcode in dta(54)). Without the goods
// barcodes' right it only browses, searches and prints.
#include "catalogue/goods.h"

#include "ui/form.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace mrv {
class MasterGrid;
class txtbackground;
class txtdata;
} // namespace mrv

namespace mrv::catalogue {

class ScanBoxes;

class fsinka101 : public Form {
    Q_OBJECT
public:
    explicit fsinka101(Access access, QWidget* parent = nullptr);
    ~fsinka101() override;

    GoodsRegister& model() { return model_; }
    QLabel* titleLabel() const { return title_; }
    MasterGrid* grid() const { return grid_; }
    QRadioButton* orderOption(int option) const { return orders_[size_t(option - 1)]; }
    txtdata* productBox() const { return bar1_; }
    txtdata* transferBox() const { return bar2_; }
    txtdata* nameBox() const { return name_; }
    txtdata* unitBox() const { return unit_; }
    ScanBoxes* scanBoxes() const { return scan_; }
    // The code panel: digit, type, kind, register, type name, kind name.
    txtbackground* panelBox(int i) const { return panel_[size_t(i)]; }
    enum class Button { ProductScan, Catalogue, TransferScan, Search, Print, Edit, Cancel, Save, Close };
    QPushButton* button(Button b) const { return buttons_[size_t(b)]; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void showState();
    void showBoxes();
    void showPanel();
    void openScan(bool product);
    void scanned(const QString& typed, bool full);
    void catalogue();
    void save();
    void cancel();
    void search();
    void print();
    void setOrder(int option);

    GoodsRegister model_;
    QLabel* title_ = nullptr;
    MasterGrid* grid_ = nullptr;
    std::array<QRadioButton*, 4> orders_{};
    txtdata *bar1_ = nullptr, *bar2_ = nullptr, *name_ = nullptr, *unit_ = nullptr;
    ScanBoxes* scan_ = nullptr;
    QLabel* scanHint_ = nullptr;
    std::array<txtbackground*, 6> panel_{};
    std::array<QPushButton*, 9> buttons_{};
    QPushButton* help_ = nullptr;
};

// The register as the registry opens it, with the access of the road it came by.
void openFsinka101();
// The goods search fsinka102 on the register's list: true when a row was chosen.
bool fsinka102();

} // namespace mrv::catalogue
