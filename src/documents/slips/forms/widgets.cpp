/*
 * Puts a grid of the case's slip lines on the first page of both slips. registerWidgets ties a
 * builder to the name of each lines page. The builder takes its columns from slipColumns and its
 * rows from slipCursor, which hands out the session's shared lichkout cursor. An edited cell goes
 * through storeCell to that same cursor, and the grid is then reloaded.
 */
#include "documents/slips/forms/widgets.h"

#include "core/errorhandler.h"
#include "documents/forms/documentform.h"
#include "documents/forms/kindwidgets.h"
#include "documents/slips/common.h"
#include "ui/mastergrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace mrv::documents::slips {

namespace {

// A linked column: read-only on a light-cyan ground.
class LinkedColumn : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The ground goes first, since the base class draws the text over it; in the other order the
    // fill would hide the text.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->fillRect(option.rect, QColor(210, 255, 255));
        QStyledItemDelegate::paint(p, option, index);
    }
};

void slipLines(DocumentForm& form, QWidget* page, QVBoxLayout* lay, int type) {
    if (!form.opened() || !form.model().row()) return;
    const DocumentModel& m = form.model();
    const bool requisition = slips::requisition(Context{*m.row(), m});
    std::vector<GridColumn> columns;
    const QFontMetrics fm(form.font());
    for (const slips::SlipColumn& c : slips::slipColumns(type, requisition)) {
        // Room for what a column holds, so that the nine columns fit a 1024-pixel screen.
        const int chars = c.field == QLatin1String("chkname") ? 26
                          : c.field == QLatin1String("note")  ? 12
                          : c.field == QLatin1String("tb")    ? 0
                                                              : 6;
        // The wider of header and expected content wins, plus 14 pixels; tb asks for 0 characters,
        // so its header alone sets the width.
        const int width =
            std::max(fm.horizontalAdvance(c.header), fm.horizontalAdvance(QString(chars, u'ก'))) + 14;
        columns.push_back({c.header, c.field, c.editable, width, {}});
    }
    auto* grid = new MasterGrid(slips::slipCursor(m.row()->idno()), columns, page);
    grid->setObjectName(QStringLiteral("slip_lines"));
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // `columns` was filled in slipColumns order, so i means the same column in both. The stretch
    // has to follow the Fixed call above, which sets the mode of all sections.
    for (int i = 0; i < int(columns.size()); ++i) {
        if (slips::slipColumns(type, requisition)[size_t(i)].linked)
            grid->setItemDelegateForColumn(i, new LinkedColumn(grid));
        // The item text takes what the other columns leave of the page's width.
        if (columns[size_t(i)].field == QLatin1String("chkname"))
            grid->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
    }
    const int rows = 6;
    // Equal minimum and maximum fix the height: a font height of 20 gives 6 * 26 + 30 = 186
    // pixels.
    grid->setMinimumHeight(rows * (fm.height() + 6) + 30);
    grid->setMaximumHeight(rows * (fm.height() + 6) + 30);
    QObject::connect(
        grid, &MasterGrid::cellEdited, &form,
        [grid, type, requisition](qint64, const QString& field, const QString&, const QString& after) {
            // The reload follows whatever storeCell answers, so a discarded entry gives way to the
            // row's own value.
            runGuarded([&] {
                slips::storeCell(type, requisition, field, after);
                grid->reload();
            });
        });
    lay->addWidget(grid);
}

} // namespace

void registerWidgets() {
    for (int type : {1, 2})
        registerPagePart(linesPage(type).name, [type](DocumentForm& f, QWidget* page, QVBoxLayout* lay) {
            slipLines(f, page, lay, type);
        });
}

} // namespace mrv::documents::slips
