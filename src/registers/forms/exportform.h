#pragma once
// The one form of the two exports to spreadsheets (fexport1 of the cases, fexport2 of the case
// lines) over their work table: page 1 marks the rows (a click or +/- in the mark column, all, none,
// and the export's own marking options), page 2 chooses their order (an own number typed in one
// order), page 3 numbers the marked rows 1..n in that order, takes corrections of their texts and
// writes one of the export's two files. Page 3 is open only from page 2 with a row marked.
#include "core/services.h"
#include "ui/cursormodel.h"
#include "ui/form.h"

#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace mrv::db {
class Cursor;
}

namespace mrv {
class MasterGrid;
class PageFrame;
} // namespace mrv

namespace mrv::registers {

struct ExportFormDef {
    QString title;
    QString alias; // the work table in the working set
    std::array<QString, 3> pageCaptions;
    QString guidance;
    std::vector<GridColumn> markColumns;  // page 1; the mark column first
    std::vector<GridColumn> orderColumns; // page 2; the mark, then the own number, then the rest
    std::vector<GridColumn> editColumns;  // page 3
    QStringList legend;                   // under the page 3 list
    QStringList orderCaptions;            // the last one is the own number
    std::function<QString(int option)> orderTag;
    Message nothingMarked;
    std::array<QString, 2> exportCaptions;    // F8, F9
    std::function<void(int file)> exportFile; // asks, writes and tells
};

class ExportForm : public Form {
    Q_OBJECT
public:
    ExportForm(ExportFormDef plan, QWidget* parent = nullptr);

    PageFrame* pages() const { return pages_; }
    MasterGrid* markGrid() const { return markGrid_; }
    MasterGrid* orderGrid() const { return orderGrid_; }
    MasterGrid* editGrid() const { return editGrid_; }
    QPushButton* clearAllButton() const { return clearAll_; }
    QPushButton* markAllButton() const { return markAll_; }
    QRadioButton* orderOption(int i) const { return orders_[size_t(i)]; }
    QPushButton* exportButton(int file) const { return exports_[size_t(file)]; }
    db::Cursor& table() const;

    static constexpr int kMarkPage = 0;
    static constexpr int kOrderPage = 1;
    static constexpr int kEditPage = 2;

protected:
    // The box beside the list of page 1 where the export puts its own marking options.
    QWidget* optionsArea() const { return options_; }
    // A marking option is in progress: the list, the buttons and page 2 wait for it.
    void setMarking(bool busy);
    // The marks changed: the list read again from its first row.
    void marked();

private:
    QWidget* markPage();
    QWidget* orderPage();
    QWidget* editPage();
    void enterMarks();
    void enterOrder();
    void enterEdit();
    void chooseOrder(int option);

    ExportFormDef plan_;
    PageFrame* pages_;
    MasterGrid *markGrid_, *orderGrid_, *editGrid_;
    QWidget* options_;
    QPushButton *clearAll_, *markAll_;
    std::vector<QRadioButton*> orders_;
    QButtonGroup* orderGroup_;
    int order_ = 0;
    std::array<QPushButton*, 2> exports_{};
};

} // namespace mrv::registers
