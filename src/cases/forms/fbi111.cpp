/*
 * Shows the price history in a modal form that cannot be edited. The constructor opens a
 * PriceHistory, fills the code boxes from it once, and lays a grid over the work table master2
 * whose cells come from PriceHistory::cells. The print button hands over to the model and then has
 * the grid read again. The model stays open as long as the dialog runs, and done() closes it.
 */
#include "cases/forms/fbi111.h"

#include "cases/forms/columnlabels.h"
#include "cases/forms/shownbox.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "ui/mastergrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::cases {

void fbi111() {
    // The parent is the dialog that is modal at this moment, so the history opens above its
    // caller; with none the parent is null.
    ui::fbi111 form(QApplication::activeModalWidget());
    form.exec();
}

namespace ui {

namespace {
// Pixel widths by column index. The grid loop runs over headers() and indexes this table and the
// field names without a check, so all three must keep the same order and length.
constexpr int kWidths[] = {90, 250, 90, 80, 95, 110, 95, 110};
}

fbi111::fbi111(QWidget* parent) : Form(parent), model_(PriceHistory::open()) {
    setWindowTitle(priceHistoryTitle(session().y_sele));
    auto* lay = new QVBoxLayout(this);

    const CodeBoxes& c = model_.boxes();
    auto* codes = new QGridLayout;
    auto label = [this](const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setToolTip(kCodeTip);
        return l;
    };
    const QString* texts[] = {&c.code,     &c.registerDigit, &c.registerName, &c.typeCode,
                              &c.typeName, &c.kindCode,      &c.kindName};
    const int widths[] = {130, 28, 360, 64, 360, 84, 360};
    for (int i = 0; i < 7; ++i) {
        boxes_[size_t(i)] = shownBox(this, widths[i]);
        boxes_[size_t(i)]->setText(*texts[i]);
    }
    codes->addWidget(label("รหัสโอนลงทะเบียน"), 0, 0);
    codes->addWidget(boxes_[0], 0, 1, 1, 2, Qt::AlignLeft);
    const char* parts[][2] = {{"หลักที่ 1", "โอนไป"}, {"หลักที่ 2-6", "ประเภท"}, {"หลักที่ 7-13", "ชนิด"}};
    // Each part of the code takes two boxes, the digits and their name: row i uses boxes 1 + 2i
    // and 2 + 2i, so the last row (i = 2) shows boxes 5 and 6. Box 0, the whole code, stands above
    // them.
    for (int i = 0; i < 3; ++i) {
        codes->addWidget(label(parts[i][0]), i + 1, 0);
        codes->addWidget(boxes_[size_t(1 + 2 * i)], i + 1, 1, Qt::AlignLeft);
        codes->addWidget(label(parts[i][1]), i + 1, 2);
        codes->addWidget(boxes_[size_t(2 + 2 * i)], i + 1, 3);
    }
    codes->setColumnStretch(4, 1);
    lay->addLayout(codes);

    const QStringList headers = PriceHistory::headers();
    const char* fields[] = {"idno", "raykan", "unit", "nameunit", "perunit", "tsum", "perunit7", "tsum7"};
    std::vector<GridColumn> columns;
    // The index is captured by value, because the grid calls the cell function long after the loop
    // has ended.
    for (int i = 0; i < int(headers.size()); ++i)
        columns.push_back({headers[i], QString::fromLatin1(fields[i]), false, kWidths[i],
                           [i](const db::Cursor& line) { return PriceHistory::cells(line)[i]; }});
    grid_ = new MasterGrid(session().work()[QStringLiteral("master2")], std::move(columns), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setMinimumSize(960, 330);
    // Each group label spans a pair of columns by index: 4 and 5 without VAT, 6 and 7 with it.
    // Moving a column means changing these numbers too.
    groups_ =
        new ColumnLabels(grid_, {{4, 5, PriceHistory::kWithoutVat}, {6, 7, PriceHistory::kWithVat}}, this);
    lay->addWidget(groups_);
    lay->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    print_ = new QPushButton(QStringLiteral("คลิกที่รายการเพื่อเลือกเริ่มต้นพิมพ์/พิมพ์ F9"), this);
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    buttons->addWidget(print_);
    buttons->addStretch();
    buttons->addWidget(close_);
    lay->addLayout(buttons);

    onClick(print_, [this] {
        runHidden([this] { model_.print(PrintTarget::Preview); });
        grid_->reload();
    });
    onClick(close_, [this] { reject(); });
    bindCaptionKeys();
    grid_->setFocus();
}

// The model is closed before Form::done ends the dialog, so the caller's exec() returns only after
// master2 has been given back.
void fbi111::done(int r) {
    runGuarded([this] { model_.close(); });
    Form::done(r);
}

} // namespace ui

} // namespace mrv::cases
