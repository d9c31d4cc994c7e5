/*
 * Lets the user pick the receipt case that a copy is made from. The grid shows master1 as the
 * CopyChooser model has filtered and positioned it, so each handler changes the model first and
 * reloads the grid after. A click and the Enter key both end in choose(), which accepts once;
 * cancelling tells the model before the dialog closes. The result is the row master1 stands on,
 * not a return value.
 */
#include "cases/forms/fbi113.h"

#include "cases/forms/enterkey.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "ui/mastergrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv::cases {

void fbi113() {
    ui::fbi113 chooser(QApplication::activeModalWidget());
    chooser.exec();
}

namespace ui {

namespace {
// One width for each column, in the order of headers() and of the field names below; the loop
// indexes both by the header's position.
constexpr int kWidths[] = {80, 70, 130, 160, 90, 70, 300};
}

fbi113::fbi113(QWidget* parent) : Form(parent), model_(CopyChooser::open()) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(CopyChooser::kTitle);
    auto* lay = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("แสดงรหัสใบเสร็จ"), this));
    auto* group = new QButtonGroup(this);
    // Show values count from 1 and the buttons from 0: i = 2 makes Show(3), and filter() finds its
    // button again at options_[3 - 1].
    for (int i = 0; i < 5; ++i) {
        const auto s = CopyChooser::Show(i + 1);
        auto* r = new QRadioButton(CopyChooser::showCaption(s), this);
        // The options take no focus, so the arrow keys and Enter go on working in the grid after a
        // click on one.
        r->setFocusPolicy(Qt::NoFocus);
        group->addButton(r);
        options_[size_t(i)] = r;
        top->addWidget(r);
        onClick(r, [this, s] { filter(s); });
    }
    // Checking the button in code is not a click, so filter() does not run here; the list first
    // appears as CopyChooser::open() left it.
    options_[0]->setChecked(true);
    top->addStretch();
    first_ = new QPushButton(this);
    first_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    first_->setToolTip(QStringLiteral("ไปรายการแรก F8"));
    last_ = new QPushButton(this);
    last_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    last_->setToolTip(QStringLiteral("ไปรายการสุดท้าย F9"));
    for (QPushButton* b : {first_, last_}) {
        b->setFocusPolicy(Qt::NoFocus);
        top->addWidget(b);
    }
    lay->addLayout(top);

    const QStringList headers = CopyChooser::headers();
    const char* fields[] = {"idno", "typebj", "typenewold", "bab", "order", "trantabian", "story"};
    std::vector<GridColumn> columns;
    for (int i = 0; i < int(headers.size()); ++i)
        columns.push_back({headers[i], QString::fromLatin1(fields[i]), false, kWidths[i],
                           [i](const db::Cursor& c) { return CopyChooser::cells(c)[i]; }});
    grid_ = new MasterGrid(session().work()[QStringLiteral("master1")], std::move(columns), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setMinimumSize(960, 360);
    lay->addWidget(grid_, 1);
    lay->addWidget(new QLabel(QStringLiteral("หมายเหตุ  พบรหัสใบเสร็จ ให้คลิกซ้าย  ที่ตารางตำแหน่งที่พบ  "
                                             "หรือ กดปุ่ม  Enter  เพื่อเลือกทำงาน"),
                              this));
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    lay->addWidget(cancel_, 0, Qt::AlignRight);

    connect(grid_, &MasterGrid::cellClicked, this,
            [this](int row, int) { runGuarded([&] { choose(row); }); });
    onEnterKey(grid_, [this] { choose(grid_->currentRow()); });
    // The model moves the record, and the reload brings the grid to it. The focus goes back to the
    // grid so that Enter can choose the row at once.
    onClick(first_, [this] {
        model_.first();
        grid_->reload();
        grid_->setFocus(Qt::OtherFocusReason);
    });
    onClick(last_, [this] {
        model_.last();
        grid_->reload();
        grid_->setFocus(Qt::OtherFocusReason);
    });
    // The model cancels before the dialog closes, so master1 is back on the earlier row by the
    // time fbi112 shows its source again.
    onClick(cancel_, [this] {
        model_.cancel();
        reject();
    });
    bindCaptionKeys();
    // These two buttons carry only an icon, with no caption to name a key, so F8 and F9 are bound
    // by hand.
    bindKey(QKeyCombination(Qt::Key_F8), first_);
    bindKey(QKeyCombination(Qt::Key_F9), last_);
    grid_->setFocus();
}

void fbi113::filter(CopyChooser::Show s) {
    model_.show(s);
    options_[size_t(s) - 1]->setChecked(true);
    grid_->reload();
    grid_->setFocus(Qt::OtherFocusReason);
}

// chosen_ lets one choice through: a second click or Enter arriving while the dialog closes does
// nothing. The row test covers Enter on an empty list, where the current row is -1. The model is
// given the record number, since a grid row means something only under the present filter.
void fbi113::choose(int row) {
    if (chosen_ || row < 0 || row >= grid_->rowCount()) return;
    chosen_ = true;
    model_.choose(grid_->cursorModel()->recnoAt(row));
    accept();
}

} // namespace ui

} // namespace mrv::cases
