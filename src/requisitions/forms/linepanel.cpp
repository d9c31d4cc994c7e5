/*
 * Builds the widget that shows a requisition's lines: an optional heading, the grid over master3,
 * four boxes about the pointed line and an optional state line. The constructor lays everything
 * out once from its options. The owner then feeds it through showPointed and showState, which put
 * texts into the widgets made here and look nothing up themselves.
 */
#include "requisitions/forms/linepanel.h"

#include "cases/forms/shownbox.h"
#include "core/session.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace mrv::requisitions::ui {

namespace {
// Pixel widths in the order of lineFields(). The constructor indexes both with the same i, so a
// new field needs a width here too. They add up to 820, which goes into the grid's minimum width.
constexpr int kWidths[] = {60, 330, 95, 95, 80, 80, 80};
}

LinePanel::LinePanel(const Options& o, QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    if (!o.gridTitle.isEmpty()) lay->addWidget(new lbtitle(o.gridTitle, this));

    std::vector<GridColumn> columns;
    const QStringList headers = lineHeaders(o.textHeader);
    for (int i = 0; i < lineFields().size(); ++i) {
        // With the editable option on, field 0 and the fields from 4 on still stay closed to
        // typing.
        const bool editable = o.editable && i >= 1 && i <= 3;
        columns.push_back({headers[i], lineFields()[i], editable, kWidths[i], {}});
    }
    grid_ = new MasterGrid(session().work()[QStringLiteral("master3")], std::move(columns), this);
    grid_->horizontalHeader()->setSectionsMovable(false);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every column in sight: the grid scrolls only up and down.
    int width =
        grid_->verticalHeader()->sizeHint().width() + grid_->verticalScrollBar()->sizeHint().width() + 4;
    for (int w : kWidths)
        width += w;
    grid_->setMinimumWidth(width);
    lay->addWidget(grid_, 1);

    auto* boxes = new QGridLayout;
    const char* labels[] = {"รหัสประเภท => ", "รหัสชนิด => ", "ชื่อประเภท", "ชื่อชนิด"};
    const int widths[] = {70, 90, 330, 330};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(labels[i]), this);
        if (i >= 2) l->setToolTip(kNameTip);
        pointed_[size_t(i)] = cases::shownBox(this, widths[i], kPointedTip);
        // Fills downwards first: i = 1 lands in row 1, columns 0 and 1; i = 2 in row 0, columns 2
        // and 3.
        boxes->addWidget(l, i % 2, (i / 2) * 2, Qt::AlignRight);
        boxes->addWidget(pointed_[size_t(i)], i % 2, (i / 2) * 2 + 1, Qt::AlignLeft);
    }
    boxes->setColumnStretch(3, 1);
    lay->addLayout(boxes);

    if (o.stateLine) {
        auto* row = new QHBoxLayout;
        row->addWidget(new lbitem(QStringLiteral("สรุป"), this));
        state_ = new QLabel(this);
        QFont f = state_->font();
        f.setBold(true);
        state_->setFont(f);
        row->addWidget(state_, 1);
        lay->addLayout(row);
    }
}

void LinePanel::showPointed(const PointedKind& p) {
    const QString texts[] = {p.type, p.kind, p.typeName, p.kindName};
    for (int i = 0; i < 4; ++i)
        pointed_[size_t(i)]->setText(texts[i].trimmed());
}

void LinePanel::showState(const StateLine& s) {
    // A panel built with stateLine off has no label, so the call does nothing.
    if (!state_) return;
    state_->setText(s.text);
    state_->setStyleSheet(
        QStringLiteral("color: rgb(%1, %2, %3);").arg(s.colour.r).arg(s.colour.g).arg(s.colour.b));
}

} // namespace mrv::requisitions::ui
