#pragma once
// The budget summary by project and department, five pages: every project with its figures and the
// printed summary (1), one department's figures printed through fjad103 (2), the receipts charged
// to one department (3), one project's figures through fjad103 (4), the receipts charged to one
// project (5). It reads the stored allocations and charges and writes only this machine's print
// buffer; the receipts are read from the cases as they are shown. Menu code 404:
//     budget::openFjad106();
#include "budget/charged.h"
#include "core/printlayout.h"
#include "db/cursor.h"
#include "ui/form.h"

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace mrv {
class DateBox;
class MasterGrid;
class MoneyBox;
class PageFrame;
} // namespace mrv

namespace mrv::settings::alloc {
class AmountPanel;
}

namespace mrv::budget {

void openFjad106();

namespace ui {

class fjad106 : public Form {
    Q_OBJECT
public:
    enum Page { All = 0, Department, DepartmentReceipts, Project, ProjectReceipts };
    // The totals boxes of pages 3 and 5.
    enum Total { Allocated = 0, Used, Remaining, AtStart, FromReceipts };

    explicit fjad106(QWidget* parent = nullptr);
    ~fjad106() override;

    PageFrame* pages() const { return pages_; }
    MasterGrid* grid(Page p) const { return grids_[size_t(p)]; }
    // The pointed row's boxes: department number, department name, project name (none on 2 and 3).
    QLineEdit* shown(Page p, int box) const { return shown_[size_t(p)][size_t(box)]; }
    settings::alloc::AmountPanel* figures(Page p) const { return panels_[size_t(p)]; }
    MoneyBox* total(Page p, Total t) const { return totals_[size_t(p == ProjectReceipts)][size_t(t)]; }
    MasterGrid* receipts(Page p) const { return receipts_[size_t(p == ProjectReceipts)]; }
    QLineEdit* pageCountBox(Page p) const { return choosers_[chooserOf(p)].count; }
    QSpinBox* pageSpinner(Page p) const { return choosers_[chooserOf(p)].spinner; }
    DateBox* dateBox(Page p) const { return choosers_[chooserOf(p)].date; }
    QPushButton* todayButton(Page p) const { return choosers_[chooserOf(p)].today; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }

    // The figures of the department or project last pointed at on pages 3 and 5.
    const ChargedTotals& chargedTotals() const { return charged_; }
    // The print of the page in front (pages 1, 3 and 5); false when nothing printed.
    bool printPage(PrintTarget target, const QString& pdfFile = {});
    // On pages 3 and 5: the figures and the list read again when the cases or the allocations moved
    // since they were shown (a posting here or on another machine). Runs every few seconds.
    void refreshIfMoved();

private:
    struct Chooser {
        QLineEdit* count = nullptr;
        QSpinBox* spinner = nullptr;
        DateBox* date = nullptr;
        QPushButton* today = nullptr;
        int pages = 0;
    };
    static size_t chooserOf(Page p) { return p == All ? 0 : p == DepartmentReceipts ? 1 : 2; }

    QWidget* makeListPage(Page p);
    QWidget* makeFiguresPage(Page p);
    QWidget* makeReceiptsPage(Page p);
    QWidget* makeChooser(Page p, const QString& countLabel, QWidget* parent);
    void setUp(Page p);
    void pointed(Page p);
    void setPages(Page p, int pages);
    void showButtons(Page p);
    void formPrint();

    struct Kept {
        db::Filter filter;
        QString order;
        bool showDeleted = false;
    };
    Kept bokoKept_, bokosoKept_;

    int setUpPage_ = -1;  // the page whose set-up ran last
    qint64 computed_ = 0; // the record of pages 2, 3 and 5 last computed
    settings::alloc::Amounts departmentShown_{};
    ChargedTotals charged_{};
    ChargedScope scope_{};
    std::optional<ChargedMark> mark_; // what the figures and list of pages 3 and 5 were read from
    std::array<std::unique_ptr<db::Cursor>, 2> listed_; // the charged cases, on master1

    PageFrame* pages_ = nullptr;
    std::array<MasterGrid*, 5> grids_{};
    std::array<std::array<QLineEdit*, 3>, 5> shown_{};
    std::array<settings::alloc::AmountPanel*, 5> panels_{};
    std::array<std::array<MoneyBox*, 5>, 2> totals_{};
    std::array<MasterGrid*, 2> receipts_{};
    std::array<Chooser, 3> choosers_{};
    QPushButton *preview_ = nullptr, *print_ = nullptr, *close_ = nullptr;
};

} // namespace ui

} // namespace mrv::budget
