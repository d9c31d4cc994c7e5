/*
 * Shows the rows of a DiscrepancyList in an editable grid and hands cell edits, adding, deleting
 * and clearing to that list. The list changes the data and answers with a Focus, which focus()
 * turns into a grid cell or the add button once the grid is reloaded. activate() brings list, grid
 * and buttons into step when the form is built and again after fchk103 closes.
 */
#include "catalogue/forms/fchk102.h"

#include "catalogue/forms/accountgrid.h"
#include "catalogue/forms/fchk103.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::catalogue {

void openFchk102() {
    fchk102 f;
    f.exec();
}

namespace {

const std::vector<int> kWidths = {56, 300, 110, 110, 110, 110, 140};

// A quantity column's header carries its second caption above it.
std::vector<GridColumn> shownColumns() {
    // The headers are changed in a local copy, so the list's own column definitions stay as they
    // are. A caption2 of "A" over a header of "B" gives a two-line header, A above B; a column
    // with no caption2 keeps its single line.
    std::vector<GridColumn> columns = DiscrepancyList::columns();
    for (GridColumn& c : columns)
        if (!c.caption2.isEmpty()) c.header = c.caption2 + u'\n' + c.header;
    return columns;
}

} // namespace

fchk102::fchk102(QWidget* parent) : Form(parent) {
    // The window itself has no caption; the title label carries it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const DiscrepancyList::Screen texts = DiscrepancyList::screen();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(list_.title(), this));
    lay->addWidget(new lbitem(texts.instruction, this));

    grid_ = accountGrid(list_.rows(), shownColumns(), kWidths, this);
    grid_->horizontalHeader()->setSectionsMovable(false);
    grid_->setMinimumHeight(380);
    lay->addWidget(grid_, 1);
    for (const QString& note : texts.notes) {
        auto* l = new lbitem(note, this);
        l->setWordWrap(true);
        lay->addWidget(l);
    }

    auto* buttons = new QHBoxLayout;
    add_ = new cdadd(texts.addButton, this);
    delete_ = new cddelete(texts.deleteButton, this);
    clear_ = new QPushButton(texts.clearButton, this);
    print_ = new cdprint(texts.printButton, this);
    close_ = new QPushButton(texts.closeButton, this);
    help_ = helpButton(this, texts.help.page, texts.help.topic);
    for (QPushButton* b : {add_, delete_, clear_, print_, close_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(help_);
    lay->addLayout(buttons);

    // A cell is written as it is left.
    connect(grid_, &MasterGrid::cellEdited, this,
            [this](qint64, const QString& field, const QString&, const QString& after) {
                // Text that typedValue() cannot turn into a value for the field yields nothing,
                // and cellLeft() is then not called.
                runGuarded([&] {
                    if (auto v = typedValue(list_.rows().def().field(field), after))
                        list_.cellLeft(field, *v);
                });
            });
    onClick(add_, [this] { add(); });
    onClick(delete_, [this] { removeCurrent(); });
    onClick(clear_, [this] { clear(); });
    onClick(print_, [this] { openPrint(); });
    onClick(close_, [this] { reject(); });
    bindCaptionKeys();
    // Comes last because it uses the grid and the buttons made above.
    activate();
}

// The list goes first, so that the grid and the button states are taken from its refreshed rows.
void fchk102::activate() {
    list_.activated();
    grid_->reload();
    showButtons();
    grid_->setFocus(Qt::OtherFocusReason);
}

// Once the last row is deleted these three go grey, leaving add and close to work with.
void fchk102::showButtons() {
    for (QPushButton* b : {delete_, clear_, print_})
        b->setEnabled(list_.hasRows());
}

void fchk102::focus(DiscrepancyList::Focus where) {
    // Reloading comes before the row lookup, since a record just added has no place in the grid
    // until then.
    grid_->reload();
    showButtons();
    // At the end of the rows there is no current record to ask for its number, so 0 is looked up
    // instead.
    const int row = grid_->rowOf(list_.rows().eof() ? 0 : list_.rows().recno());
    switch (where) {
    case DiscrepancyList::Focus::ItemCell:
        grid_->setCurrentCell(row, columnOf(grid_->cursorModel()->columns(), QStringLiteral("raykan")));
        grid_->setFocus(Qt::OtherFocusReason);
        break;
    case DiscrepancyList::Focus::NumberColumn:
        // A negative row is raised to 0, so -1 selects the first row's first column.
        grid_->setCurrentCell(std::max(row, 0), 0);
        grid_->setFocus(Qt::OtherFocusReason);
        break;
    case DiscrepancyList::Focus::AddButton:
        add_->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void fchk102::add() {
    focus(list_.add());
}

void fchk102::removeCurrent() {
    focus(list_.removeCurrent());
}

void fchk102::clear() {
    Session& s = session();
    // The second question appears only after Ok to the first, and any other answer to either
    // leaves the list untouched.
    if (s.message(DiscrepancyList::clearQuestion()) != Answer::Ok) return;
    if (s.message(DiscrepancyList::clearConfirmation()) != Answer::Ok) return;
    focus(list_.clear());
}

// fchk103 lives inside the lambda and is destroyed before activate() takes up the list again.
void fchk102::openPrint() {
    runHidden([] {
        fchk103 f;
        f.exec();
    });
    activate();
}

} // namespace mrv::catalogue
