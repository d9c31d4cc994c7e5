#pragma once
// The year's officers: page 1 the default signers of the documents (fields of the year's address
// row, saved together), page 2 the supplies officers (namepas), edited in place cell by cell under
// the row's lock after the row's write check, added under the table's lock, never deleted, copied
// from another year (fperson2) and printed.
#include "report/sessionsource.h"
#include "settings/forms/masterlist.h"
#include "settings/rowedit.h"
#include "ui/form.h"

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

namespace mrv {
class MasterGrid;
class PageFrame;
class txtdata;
} // namespace mrv

namespace mrv::settings {

// The officers' list print: the title in dta(5), at most 24 officers from the current row of
// namepas on; afterwards namepas stands on the last one printed, or on its first row when the
// print ran to the end.
bool printOfficers(report::Target target, const QString& pdfFile = {});

class fperson : public Form {
    Q_OBJECT
public:
    explicit fperson(QWidget* parent = nullptr);

    QLabel* heading() const { return heading_; }
    PageFrame* pages() const { return pages_; }
    // Page 1: the boxes by field of address (sadmin1, admin1, admin2, admin2_1, ...).
    txtdata* signerBox(const QString& field) const;
    QRadioButton* executiveOption() const { return executive_; } // "บริหาร"
    QRadioButton* actingOption() const { return acting_; }       // "รักษาการ"
    QPushButton* saveButton() const { return save_; }
    // Page 2.
    MasterGrid* grid() const { return grid_; }
    static int columnOf(const QString& field);
    QPushButton* addButton() const { return add_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }

    void showPage(int page);
    // Each time the form is shown: page 1 from the stored row (unsaved edits go), the list afresh.
    void activate();
    // Whether page 1 holds signers or a position choice not saved since it was shown or saved.
    bool changed() const { return signerEntries() != shownSigners_; }

private:
    void showPosition(bool executive);
    void saveSigners();  // after the user confirms
    void storeSigners(); // page 1 as it stands
    QStringList signerEntries() const;
    void finish(); // "จบ Esc" and the close box
    void cellEntered(const QString& value);
    void cellEdited(const QString& field, const QString& after);
    void addOfficer();
    void copyFromYear();
    void print();

    QLabel* heading_;
    PageFrame* pages_;
    std::vector<std::pair<QString, txtdata*>> signers_;
    QRadioButton *executive_, *acting_;
    MasterGrid* grid_;
    QPushButton *save_, *add_, *copy_, *print_, *close_, *help_;
    RowEdit officer_{QStringLiteral("namepas")};
    QString entered_;
    QStringList shownSigners_; // page 1 as it was shown or last saved
};

} // namespace mrv::settings
