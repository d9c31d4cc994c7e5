#pragma once
// The catalogue's browser on screen, shared by the catalogue form (ftb101, in its modes) and its
// copy that adds lines to a receipt (ftb101_1): the register choice, the type and kind lists of
// each register with their number and name boxes, the searches, adds, prints and moves, the
// barcode entry, the kind details panel, the account and print-all buttons, the mode button and
// "จบ Esc". It binds every box and key to the rules' Browser (catalogue/browser.h) and shows the
// messages they hand back.
//
// The form that holds it supplies the mode button's action (none: the button is hidden), binds
// its caption keys once the view is built, and asks the view whether it may close.
#include "catalogue/browser.h"
#include "catalogue/upkeep.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace mrv {
class Form;
class MasterGrid;
class txtbackground;
class txtdata;
} // namespace mrv

namespace mrv::catalogue {

class KindPanel;
class ScanBoxes;

class CatalogueView : public QWidget {
    Q_OBJECT
public:
    CatalogueView(BrowserMode mode, Access access, Form& form);
    ~CatalogueView() override;

    Browser& browser() { return *browser_; }
    KindPanel* panel() const { return panel_; }
    // The action of the mode button (F5); the button shows only with one.
    void setModeAction(std::function<void()> action);

    // After any move of a pointer: the lists, boxes and panel of the register shown, its page in front.
    void refresh();
    // The form became active again: the panel from the stored kind (a box being typed in keeps its text).
    void activated();
    // The opening's focus: the register box.
    void focusStart();
    // The form may close: not during the barcode entry.
    bool mayClose() const;

    // --- the controls, for the forms and their tests
    QLabel* modeLabel() const { return modeLabel_; }
    QRadioButton* registerOption(int option) const { return options_[size_t(option - 1)]; }
    txtdata* registerBox() const { return registerBox_; }
    txtdata* typeNumberBox() const { return typeNumber_; }
    txtdata* kindNumberBox() const { return kindNumber_; }
    txtbackground* typeNameBox() const { return typeName_; }
    txtbackground* kindNameBox() const { return kindName_; }
    txtbackground* transferCodeBox() const { return code_; }
    MasterGrid* typeGrid(Register r) const;
    MasterGrid* kindGrid(Register r) const;
    MasterGrid* typeGrid() const { return typeGrid(browser_->shown()); }
    MasterGrid* kindGrid() const { return kindGrid(browser_->shown()); }
    enum class Button {
        SearchType,
        AddType,
        PrintTypes,
        SearchKind,
        AddKind,
        PrintKinds, // ^F ^G ^H ^J ^K ^L
        FirstType,
        LastType,
        FirstKind,
        LastKind, // F6 .. F9
        Barcode,
        Labels, // F12, ^M
        Mode,
        Account,
        PrintAll,
        Explain,
        Close, // F5, F11, -, -, Esc
    };
    QPushButton* button(Button b) const { return buttons_[size_t(b)]; }
    QPushButton* helpButton() const { return help_; }
    ScanBoxes* scanBoxes() const { return scan_; }
    QLabel* scanHint() const { return scanHint_; }

private:
    QWidget* listPair(Register r);
    void bindKeys();
    void showRegister();
    void showBoxes();
    void show(const std::optional<Message>& m);
    bool refused(txtdata* box, const QString& before, const std::optional<Message>& m);
    void selectType();
    void selectKind();
    void renamed(Register r, Level level, qint64 recno, const QString& before, const QString& after);
    void chooseOption(int option);
    void registerLeft(const QString& before, const QString& after);
    void typeNumberLeft(const QString& before, const QString& after);
    void kindNumberLeft(const QString& before, const QString& after);
    void afterKindNumber();
    void searchType();
    void searchKind();
    void addType();
    void addKind();
    void printTypes();
    void printKinds();
    void labels();
    void account();
    void printAll();
    void startBarcode();
    void scanned(const QString& typed, bool full);
    void setBrowsing(bool on);
    void enableUpkeep();

    Form& form_;
    std::unique_ptr<Browser> browser_;
    std::function<void()> modeAction_;
    QLabel* modeLabel_ = nullptr;
    std::array<QRadioButton*, 3> options_{};
    txtdata *registerBox_ = nullptr, *typeNumber_ = nullptr, *kindNumber_ = nullptr;
    txtbackground *typeName_ = nullptr, *kindName_ = nullptr, *code_ = nullptr;
    QStackedWidget* lists_ = nullptr;
    std::array<MasterGrid*, 2> typeGrids_{}, kindGrids_{}; // [0] consumables, [1] durable
    std::array<QPushButton*, 17> buttons_{};
    QPushButton* help_ = nullptr;
    ScanBoxes* scan_ = nullptr;
    QLabel* scanHint_ = nullptr;
    KindPanel* panel_ = nullptr;
    // The name of a list's cell when it got the focus, by record: a rename compares with it.
    struct Noted {
        qint64 recno = 0;
        QString name;
    };
    std::array<Noted, 2> notedName_{}; // [0] type, [1] kind
};

} // namespace mrv::catalogue
