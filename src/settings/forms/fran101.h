#pragma once
// The regular shops (ran, all years): the list with every shop, deleted ones too while the form is
// open, and the boxes of the highlighted shop, filled from its row and written back by the save.
// Shops are added under the table's lock with the next number, deleted and recalled with the pair
// of marks ("*" in del and the engine's deleted mark), never removed.
#include "report/sessionsource.h"
#include "ui/form.h"

class QPushButton;

namespace mrv {
class DateBox;
class MasterGrid;
class txtbackground;
class txtdata;
} // namespace mrv

namespace mrv::settings {

// The list print: at most 28 shops from the current row of ran on, deleted ones included when the
// form shows them; afterwards ran stands on the last one printed, or on its first row when the
// print ran to the end.
bool printShops(report::Target target, const QString& pdfFile = {});

class fran101 : public Form {
    Q_OBJECT
public:
    explicit fran101(QWidget* parent = nullptr);
    ~fran101() override;

    MasterGrid* grid() const { return grid_; }
    // The entry boxes by field; the natural-person ("ข้าพเจ้า") box for nsale and idpasee.
    txtdata* box(const QString& field) const;
    txtdata* byBox() const { return nsaleBy_; }            // "โดย"
    txtdata* juristicTaxBox() const { return idpaseeJp_; } // the juristic person's tax number
    txtdata* orderLine(int line) const { return line == 1 ? add2a_ : add2b_; }
    txtbackground* houseAddress(int copy) const { return copy == 1 ? house1_ : house2_; }
    DateBox* dateBox() const { return date_; }
    QPushButton* todayButton() const { return today_; }
    QPushButton* searchButton() const { return search_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* undeleteButton() const { return undelete_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* closeButton() const { return close_; }

    // The loading step: no filter, the boxes from the current row, the list refreshed and focused.
    void activate();
    // Whether a box holds what was not saved: typed since the shop was shown or last saved.
    bool changed() const { return entries() != shownEntries_; }

private:
    QStringList entries() const; // every box the save writes, as it stands
    void finish();               // "จบ Esc" and the close box
    void load();
    void showMarks();
    void save();
    void search();
    void addShop();
    void deleteShop();
    void undeleteShop();
    void print();

    MasterGrid* grid_;
    std::vector<std::pair<QString, txtdata*>> boxes_;
    txtdata *nsaleBy_, *idpaseeJp_, *add2a_, *add2b_;
    txtbackground *house1_, *house2_;
    DateBox* date_;
    QPushButton *today_, *search_, *add_, *delete_, *undelete_, *print_, *save_, *close_, *help_;
    QStringList shownEntries_; // the boxes as the shop was shown or last saved
};

} // namespace mrv::settings
