#pragma once
// The case chooser: the year's cases in id order, filtered by kind and by id, the barcode search,
// the administrator's edit lock column, the way into the change of kind and the print of the list.
// The case list opens it in one line and the hub of the chosen case when it answers true:
//     if (cases::fbi106()) ...   // master1 stands on the chosen case
#include "cases/casechooser.h"
#include "ui/form.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace mrv {
class MasterGrid;
class txtdata;
} // namespace mrv

namespace mrv::cases {

bool fbi106();

namespace ui {

class LockColumnLook;

class fbi106 : public Form {
    Q_OBJECT
public:
    explicit fbi106(QWidget* parent = nullptr);

    bool chosen() const { return chosen_; }
    const CaseChooser& model() const { return model_; }
    MasterGrid* grid() const { return grid_; }
    txtdata* idBox() const { return id_; }
    txtdata* barcodeBox() const { return barcode_; }
    QLabel* barcodeNote() const { return barcodeNote_; }
    QRadioButton* option(int i) const { return options_[size_t(i - 1)]; }
    QPushButton* firstButton() const { return first_; }
    QPushButton* lastButton() const { return last_; }
    QPushButton* barcodeButton() const { return barcodeStart_; }
    QPushButton* kindButton() const { return kind_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* lockButton() const { return lock_; }
    QPushButton* cancelButton() const { return cancel_; }
    // The colours the lock column is drawn in now (text, background).
    std::pair<QColor, QColor> lockColumnColours() const;

    // Every control enabled, the list read again; after the opening and each child form.
    void activate();

private:
    void showList();
    void chooseOption(int option);
    void choose(qint64 recno);
    void clicked(int row, int column);
    void changeKind();
    void toggleLockColumn();
    void print();
    void startBarcode();
    void enterBarcode();
    void setListMode(bool list);

    CaseChooser model_;
    bool chosen_ = false;
    MasterGrid* grid_;
    LockColumnLook* look_;
    txtdata *id_, *barcode_;
    QLabel* barcodeNote_;
    std::array<QRadioButton*, CaseChooser::kOptions> options_{};
    QPushButton *first_, *last_, *barcodeStart_, *kind_, *print_, *lock_, *help_, *cancel_;
};

} // namespace ui

} // namespace mrv::cases
