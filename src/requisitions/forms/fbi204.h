#pragma once
// The requisition's line editor: the lines grid (text and quantities edited in place), the delete
// of the pointed line, and the four add modes (barcode scan, kinds, types and their kinds, goods
// barcodes), each with its lists, searches and texts. Every change is stored when it is made; the
// editor closes as soon as it finds the requisition changed by another machine.
#include "requisitions/entry.h"

#include "catalogue/scan.h"
#include "ui/form.h"

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace mrv {
class MasterGrid;
class txtdata;
} // namespace mrv

namespace mrv::catalogue {
class ScanBoxes;
}

namespace mrv::requisitions {

void openFbi204();

namespace ui {

class LinePanel;

class fbi204 : public Form {
    Q_OBJECT
public:
    explicit fbi204(QWidget* parent = nullptr);
    ~fbi204() override;

    EntryMode mode() const { return mode_; }
    LinePanel* panel() const { return panel_; }
    QRadioButton* option(EntryMode m) const { return options_[size_t(int(m) - 1)]; }
    QLabel* heading() const { return heading_; }
    QLabel* explanation(int i) const { return lines_[size_t(i)]; }
    QPushButton* closeButton() const { return close_; }
    QPushButton* cancelAddButton() const { return cancelAdd_; }
    catalogue::ScanBoxes* scan() const { return scan_; }
    MasterGrid* kindList() const { return kinds_; }
    MasterGrid* typeList() const { return types_; }
    MasterGrid* typeKindList() const { return typeKinds_; }
    MasterGrid* goodsList() const { return goods_; }
    txtdata* kindSearch() const { return kindSearch_; }
    txtdata* typeSearch() const { return typeSearch_; }
    txtdata* typeKindSearch() const { return typeKindSearch_; }
    txtdata* goodsBarSearch() const { return goodsBar_; }
    txtdata* goodsNameSearch() const { return goodsName_; }

    // Chooses an option as its click or key does.
    void choose(EntryMode m);

private:
    QWidget* makeBarcodePage();
    QWidget* makeKindPage();
    QWidget* makeTypeKindPage();
    QWidget* makeGoodsPage();
    void editMode();
    void enterAdd(EntryMode m);
    void add(const LineItem& item);
    void closeNow();
    void showLine();
    void scanned(const QString& typed, bool full);
    void chooseType();
    void narrow(MasterGrid* list, db::Cursor& c, const db::Filter& base, const QString& field,
                const QString& typed);
    void firstLast(bool last);

    EntryMode mode_ = EntryMode::Edit;
    bool closing_ = false;
    catalogue::ScanPair pair_;
    std::unique_ptr<db::Cursor> kindCursor_, typeCursor_, typeKindCursor_, goodsCursor_;
    db::Filter typeKindBase_;
    std::function<void()> showKind_;
    LinePanel* panel_ = nullptr;
    QButtonGroup* group_ = nullptr;
    std::array<QRadioButton*, 5> options_{};
    QLabel *heading_ = nullptr, *title_ = nullptr;
    std::array<QLabel*, 4> lines_{};
    QStackedWidget* pages_ = nullptr;
    QPushButton *close_ = nullptr, *cancelAdd_ = nullptr;
    catalogue::ScanBoxes* scan_ = nullptr;
    MasterGrid *kinds_ = nullptr, *types_ = nullptr, *typeKinds_ = nullptr, *goods_ = nullptr;
    txtdata *kindSearch_ = nullptr, *typeSearch_ = nullptr, *typeKindSearch_ = nullptr, *goodsBar_ = nullptr,
            *goodsName_ = nullptr;
    QLineEdit *kindType_ = nullptr, *kindTypeName_ = nullptr, *kindCode_ = nullptr, *chosenType_ = nullptr,
              *typeKindCode_ = nullptr, *goodsTransfer_ = nullptr;
    std::array<QPushButton*, 4> firstLast_{}; // first/last of the list (pair) in front
};

} // namespace ui

} // namespace mrv::requisitions
