#pragma once
// Goods barcodes: the table sinka maps a product's own barcode (bar1) to the transfer code of the
// catalogue kind it is booked under (bar2), with the product's name and unit of count, for all years.
// Rows are added and updated, never deleted; bar1 is unique.
//
// GoodsRegister is the register form fsinka101 without its window: its states (browse, edit, and the
// product-barcode and transfer-code scans inside the edit), its boxes, title and code panel, and what
// each key does to them. It works on the working set's sinka cursor; messages come back as data for
// the form to show (some twice in a row, as the register shows them).
#include "catalogue/access.h"
#include "catalogue/registers.h"
#include "catalogue/scan.h"

#include "core/services.h"
#include "db/database.h"

#include <QString>

#include <optional>
#include <vector>

namespace mrv::catalogue {

inline const QString kNewGoodsName = QStringLiteral("ชื่อสินค้าใหม่");
inline const QString kNewGoodsUnit = QStringLiteral("อัน");

struct GoodsBoxes {
    QString bar1, bar2, name, unit; // blank-filled to 13, 13, 50, 10
};

// The row whose bar1 is the 13 characters of `bar1`.
std::optional<qint64> findGoods(db::Database& db, const QString& bar1);

enum class GoodsSave { Saved, CodesMissing, NotLocked };
struct GoodsSaved {
    GoodsSave outcome = GoodsSave::NotLocked;
    qint64 recno = 0;
};
// Under the whole table's lock: the row with the same bar1 gets bar2, name and unit; else a row is
// appended. Nothing is written when either code is blank.
GoodsSaved saveGoods(db::Database& db, const GoodsBoxes& boxes);

// The sort options of the register's list (dta(6) for the layout rebarcode): 1 product barcode,
// 2 transfer code, 3 product name, 4 the order in which rows were stored.
QString goodsOrderTag(int option);

// What the code panel says of a transfer code: its three parts, the register and the names of its
// type and kind (blank when the code names none).
struct CodePanel {
    QString digit, type, kind;
    QString registerName, typeName, kindName;
};
CodePanel describeTransferCode(db::Database& db, const QString& bar2);

class GoodsRegister {
public:
    enum class State { Browse, Edit };
    enum class Scan { None, Product, Transfer };
    enum class Focus { None, Name, TransferCode, CatalogueButton };

    struct Step {
        bool scanOpen = false;         // the scan stays open: the other box comes up
        Focus focus = Focus::None;     // where the focus goes when the scan ended
        std::vector<Message> messages; // to show, in order
    };

    // Opens as dta(56) says: 3 (from the receipt editor) starts a new product for the barcode in
    // dta(54), otherwise browse. Without the right there is no edit: mode 3 opens in browse.
    explicit GoodsRegister(Access access);

    Access access() const { return access_; }
    State state() const { return state_; }
    Scan scan() const { return scan_; }
    const GoodsBoxes& boxes() const { return boxes_; }
    QString title() const { return title_; }
    Focus openingFocus() const { return openingFocus_; }
    bool canClose() const { return state_ == State::Browse; }
    int order() const { return order_; }
    ScanPair& scanBoxes() { return pair_; }

    // Browse: the list in a sort option's order (1-4), no filter, on its first row.
    void setOrder(int option);
    // Browse: the boxes follow the row under the list's pointer.
    void follow();
    // The code panel of the row under the pointer (not of the boxes being edited).
    CodePanel codePanel() const;

    // F6: the edit of the pointed row, with the product-barcode scan open at once. False without the
    // right or outside browse.
    bool startEdit();
    // F12 and F11 in the edit.
    bool openProductScan();
    bool openTransferScan();
    // The shown scan box was left (see ScanPair).
    Step scanned(const QString& typed, bool full);

    // Name and unit boxes left: a blank one gets back what it held when it got the focus.
    void setName(const QString& typed, const QString& noted);
    void setUnit(const QString& typed, const QString& noted);

    // F2: the catalogue form in its mode 4, from dta(55) (transfer code and unit) and back.
    bool beforeCatalogue();
    void afterCatalogue();

    // F8. Saved: the passing notice, browse on the saved row. Codes missing: the message, the edit
    // goes on.
    struct Saving {
        GoodsSave outcome = GoodsSave::NotLocked;
        std::vector<Message> messages;
        QString notice;
    };
    Saving save();
    // F7: browse again, nothing written.
    void cancel();

private:
    Step productScanned(const ScanEntry& e);
    Step transferScanned(const ScanEntry& e);
    void endScan() { scan_ = Scan::None; }
    void toBrowse();
    void loadPointed();

    Access access_;
    State state_ = State::Browse;
    Scan scan_ = Scan::None;
    GoodsBoxes boxes_;
    QString title_;
    Focus openingFocus_ = Focus::None;
    int order_ = 1;
    ScanPair pair_;
};

} // namespace mrv::catalogue
