#pragma once
// The asset control register of the chosen year: the list (page 1), one asset's card, schedule and
// pictures (page 2), and its prints and units (page 3). Opened by the menu (code 202) and by the case
// hub's F8 and F5 with the entry mode in dta(49):
//     assets::fsub101();
// It checks the register's right itself at its opening: without it, it shows and prints only.
#include "assets/card.h"
#include "assets/perunit.h"
#include "ui/form.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace mrv {
class DateBox;
class MasterGrid;
class PageFrame;
class txtdata;
} // namespace mrv

namespace mrv::assets {

void fsub101();

namespace ui {

class fsub101 : public Form {
    Q_OBJECT
public:
    explicit fsub101(QWidget* parent = nullptr);

    PageFrame* pages() const { return pages_; }
    MasterGrid* list() const { return list_; }
    MasterGrid* schedule() const { return schedule_; }
    MasterGrid* units() const { return units_; }
    bool mayKeep() const { return mayKeep_; }
    txtdata* codeBox() const { return codesinka_; }
    txtdata* noteBox() const { return notesub_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }
    // The opening steps (again after an add).
    void start();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* buildList();
    QWidget* buildDetails();
    QWidget* buildPrints();
    void enterList();
    void enterDetails();
    void enterPrints();
    void add();
    void remove();
    void printList();
    void search(bool on);
    void searched();
    void showPicture(int n);
    void printCardSheet(CardPrint which, PrintTarget target);
    void printUnitPage(PrintTarget target);
    void setUpUnits();
    void openPerUnit(PerUnitBy by);
    void closeSoon();
    // A key that presses the first of its buttons that is shown and enabled.
    void keyTo(QKeyCombination key, std::vector<QPushButton*> buttons);

    bool mayKeep_ = false;
    bool started_ = false, closing_ = false, searching_ = false;
    int sortOption_ = 1;
    CardBuffer card_;

    PageFrame* pages_ = nullptr;
    // page 1
    MasterGrid* list_ = nullptr;
    QButtonGroup* sorts_ = nullptr;
    QPushButton *add_ = nullptr, *delete_ = nullptr, *print_ = nullptr, *searchButton_ = nullptr,
                *close1_ = nullptr;
    txtdata* barcode_ = nullptr;
    QLabel* barcodeHint_ = nullptr;
    // page 2
    PageFrame* inner2_ = nullptr;
    std::vector<std::pair<QString, QLineEdit*>> shown_;
    // How the asset was paid for and acquired, shown only: each group with its "other" text.
    struct ShownChoice {
        QButtonGroup* group = nullptr;
        QLineEdit* other = nullptr;
    };
    std::array<ShownChoice, 3> acquired_{};
    txtdata *codesinka_ = nullptr, *laksana_ = nullptr, *runbab_ = nullptr, *agasan_ = nullptr,
            *notesub_ = nullptr;
    txtdata* status_ = nullptr;
    QLabel *statusLabel_ = nullptr, *dateLabel_ = nullptr;
    DateBox* statusDate_ = nullptr;
    MasterGrid* schedule_ = nullptr;
    std::array<txtdata*, 5> repair_{};
    std::array<txtdata*, 2> paths_{}, captions_{};
    std::array<QLabel*, 2> frames_{};
    std::array<QPushButton*, 2> choose_{};
    QLineEdit* folder_ = nullptr;
    QPushButton* close2_ = nullptr;
    // page 3
    PageFrame* inner3_ = nullptr;
    QButtonGroup* mode_ = nullptr;
    QLineEdit *affiliation_ = nullptr, *unit_ = nullptr;
    QLineEdit *origin_ = nullptr, *receiptDate_ = nullptr, *receiptLine_ = nullptr;
    std::array<QCheckBox*, 2> sheetAll_{}, sheetHeading_{}, sheetDetails_{};
    std::array<QCheckBox*, 26> lines_{};
    QCheckBox *status16_ = nullptr, *backAll_ = nullptr;
    std::array<QCheckBox*, 8> pictureBoxes_{};
    std::array<QPushButton*, 8> cardButtons_{};
    MasterGrid* units_ = nullptr;
    QLineEdit *oldAbbr_ = nullptr, *newAbbr_ = nullptr, *pageCount_ = nullptr;
    QSpinBox* page_ = nullptr;
    QRadioButton* labels_ = nullptr;
    QCheckBox *unitHeading_ = nullptr, *unitBarcode_ = nullptr;
    std::array<QCheckBox*, 4> columns_{};
    QPushButton *renumber_ = nullptr, *unitPreview_ = nullptr, *unitPrint_ = nullptr, *byPerson_ = nullptr,
                *byDepartment_ = nullptr, *close3_ = nullptr;
};

} // namespace ui

} // namespace mrv::assets
