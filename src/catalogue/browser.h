#pragma once
// The catalogue form's browsing without its window, shared by the catalogue form (ftb101, in its
// modes) and its copy in the receipt editor (ftb101_1): the register shown, the pointed type and
// kind (the rows on which the working set's type and kind cursors of that register stand), the
// number boxes, the first/last moves, adding types and kinds, the barcode entry and what the mode
// button hands back. Messages come back as data for the form to show.
//
//   catalogue::Browser b(catalogue::BrowserMode::Keep, catalogue::accessOf(kCatalogueRight, road));
//   b.showRegister(3);                  // F4
//   b.typeNumberLeft(7, 2);             // the type-number box left with 7 (it held 2)
//   ... work()["typd31"] is the pointed kind; b.boxes() what the boxes show
//
// Opening puts the four catalogue tables in code order, unfiltered, on their first rows; closing
// (the destructor) leaves them unfiltered in code order, as the openers rely on.
#include "catalogue/access.h"
#include "catalogue/allocation.h"
#include "catalogue/registers.h"
#include "catalogue/scan.h"

#include "core/services.h"
#include "db/cursor.h"

#include <QString>

#include <optional>
#include <vector>

namespace mrv::catalogue {

enum class BrowserMode {
    Keep = 1,           // the menu, the case hub, the requisition hub
    AddToReceipt = 2,   // the receipt editor's copy ftb101_1
    ChangeLineCode = 3, // the receipt editor: another kind for the pointed line
    ChooseForGoods = 4, // the goods-barcode register: the code a product stands for
    ChooseDurable = 6,  // the hand-made asset entry: a durable kind
};

struct BrowserTexts {
    QString title, modeLabel;
    bool orange = false;   // modes 2, 3, 4 and 6; mode 1 is teal
    QString modeButton;    // empty: no mode button (modes 1 and 2)
    QString accountButton; // per register shown
    QString printAllButton;
    QString consumablesPage, permanentPage, durablePage;
};

// What the type and kind boxes show.
struct BrowserBoxes {
    qint64 typeNumber = 0, kindNumber = 0;
    QString typeName, kindName, transferCode;
};

// The pointed kind as the mode button hands it back.
struct ChosenKind {
    Register reg;
    QString bar, unit, name; // blank-filled to 13, 10 and 50
};

class Browser {
public:
    Browser(BrowserMode mode, Access access);
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    BrowserMode mode() const { return mode_; }
    Access access() const { return access_; }
    bool mayKeep() const { return catalogue::mayKeep(access_); }
    Register shown() const { return shown_; }
    // Mode 6 keeps the durable register for the form's whole life.
    bool registerFixed() const { return mode_ == BrowserMode::ChooseDurable; }
    BrowserTexts texts() const;
    const BrowserBoxes& boxes() const { return boxes_; }
    db::Cursor& types() const;
    db::Cursor& kinds() const;

    // --- the register
    // The options F2, F3, F4 (1, 2, 3): 2 is discontinued and refused with its message.
    std::optional<Message> chooseOption(int option);
    // The register box left with a digit: 1 or 3 switch; any other digit is refused (the box gets
    // its previous digit back).
    std::optional<Message> registerTyped(int digit);

    // --- the pointers
    // The type the type cursor stands on is selected: dta(34), the kind list limited to its kinds, the
    // kind pointer moved into them (the type's first kind when it stood before them in code order, its
    // last when after), the boxes.
    void selectType();
    // The kind the kind cursor stands on is selected: its boxes.
    void selectKind();
    void firstType();
    void lastType();
    void firstKind();
    void lastKind();
    // The number boxes left with a changed number: found, the row is selected; not found, the message
    // (the box gets its previous number back, the pointers stay).
    std::optional<Message> typeNumberLeft(qint64 typed);
    std::optional<Message> kindNumberLeft(qint64 typed);

    // --- upkeep (after the question addTypeQuestion() / addKindQuestion() was answered OK)
    // The new type with its first kind, or the new kind, selected. Without the right nothing is added.
    std::optional<Message> addType();
    std::optional<Message> addKind();

    // --- barcode entry (F12 until "0")
    void startBarcodeEntry();
    bool inBarcodeEntry() const { return scanning_; }
    ScanPair& scanBoxes() { return pair_; }
    struct ScanStep {
        bool ended = false; // "0": every control back, the focus on the account button
        bool found = false; // a kind was found and selected (its register shown)
    };
    ScanStep barcodeScanned(const QString& typed, bool full);

    // --- what the form hands back or on
    // The pointed kind of the register shown; none when the type has no kind.
    std::optional<ChosenKind> pointedKind() const;
    // The mode button of modes 4 and 6: dta(55) = the pointed kind's code, unit (and in mode 6 the
    // kind name as the box shows it). False, dta(55) untouched, when no kind is pointed.
    bool choose();
    // The account button: register 3 refuses with its message; register 1 sets dta(35) and dta(36)
    // to the pointed type and kind for the account snapshot.
    std::optional<Message> prepareAccount();
    // After the account view: a type pointer past the last type goes back to the first.
    void afterAccount();
    // After the label form: both tables of the register unfiltered, in code order, on their first rows.
    void afterLabels();

private:
    void show(Register r);
    void loadBoxes();

    BrowserMode mode_;
    Access access_;
    Register shown_ = Register::Consumables;
    BrowserBoxes boxes_;
    bool scanning_ = false;
    ScanPair pair_;
};

} // namespace mrv::catalogue
