#include "users/forms/fusepas105.h"

#include "core/apphooks.h"
#include "core/session.h"
#include "db/cursor.h"
#include "ui/helpbutton.h"
#include "users/accounts.h"
#include "users/forms/gates.h"
#include "users/forms/machineblock.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mrv::users {

void fusepas105() {
    ui::fusepas105 f;
    f.exec();
}

namespace ui {

fusepas105::fusepas105(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral("แสดง ผู้ใช้งานและระบบการทำงาน"));
    auto* lay = new QVBoxLayout(this);
    machine_ = new MachineBlock(this);
    lay->addWidget(machine_);
    list_ = new QTableWidget(this);
    list_->setColumnCount(5);
    list_->setHorizontalHeaderLabels({QStringLiteral("ชื่อ (User Name)"), QStringLiteral("สถานภาพ"),
                                      QStringLiteral("การทำงาน"), QStringLiteral("วัน - เวลา เข้าทำงาน"),
                                      QStringLiteral("ทำงานที่เครื่อง")});
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    release_ = new QPushButton(QStringLiteral("ถอน กำลังใช้โปรแกรม F7"), this);
    release_->setEnabled(false);
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    help_ = helpButton(this, QStringLiteral("40 หรือ 2-2"), QStringLiteral("แสดงผู้ใช้งานและระบบการทำงาน"),
                       HelpLook::Mark);
    buttons->addWidget(release_);
    buttons->addStretch();
    buttons->addWidget(close_);
    buttons->addWidget(help_);
    lay->addLayout(buttons);

    onClick(release_, [this] { releasePointed(); });
    onClick(close_, [this] {
        if (isVisible()) reject();
    });
    // Any cell given the focus from another control of the form refreshes the pointed row.
    focusWatch_.watch(this, list_, [this] {
        if (!pointing_) point(pointed_);
    });
    connect(list_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (!pointing_ && row >= 0) point(row);
    });
    bindCaptionKeys();
    fill();
    point(0);
    resize(1000, 640);
}

void fusepas105::fill() {
    recnos_.clear();
    db::Cursor c(loginTable());
    c.setOrder(QStringLiteral("loginnd"));
    for (bool ok = c.top(); ok; ok = c.next())
        recnos_.push_back(c.recno());
    list_->setRowCount(rowCount());
    for (int r = 0; r < rowCount(); ++r) {
        auto row = readLoginRow(recnos_[size_t(r)]);
        const QStringList texts =
            row ? QStringList{row->userName, row->unuse, row->nowuse, row->startLogi, row->loginFrom}
                : QStringList{{}, {}, {}, {}, {}};
        for (int col = 0; col < 5; ++col) {
            auto* item = list_->item(r, col);
            if (!item) list_->setItem(r, col, item = new QTableWidgetItem);
            item->setText(texts[col]);
        }
    }
    list_->resizeColumnsToContents();
}

void fusepas105::pointAt(int row) {
    if (row >= 0 && row < rowCount()) point(row);
}

// The pointed row: the form refreshed, the release button captioned with its name and enabled only
// for a row in use.
void fusepas105::point(int row) {
    if (rowCount() == 0) return;
    pointing_ = true;
    pointed_ = row;
    fill();
    list_->setCurrentCell(row, list_->currentColumn() < 0 ? 0 : list_->currentColumn());
    const auto r = readLoginRow(recnos_[size_t(row)]);
    release_->setText(QStringLiteral("ถอน ") + (r ? r->userName : QString()) +
                      QStringLiteral(" กำลังใช้โปรแกรม F7"));
    release_->setEnabled(r && r->inUse());
    pointing_ = false;
}

void fusepas105::releasePointed() {
    if (rowCount() == 0) return;
    Session& s = session();
    const auto r = readLoginRow(recnos_[size_t(pointed_)]);
    if (!r) return;
    if (const std::optional<Message> refusal = releaseRefusal(*r)) {
        s.message(*refusal);
    } else if (users::fopass()) {
        releaseRetrying(r->recno);
    }
    list_->setFocus(Qt::OtherFocusReason);
    point(pointed_);
}

} // namespace ui

} // namespace mrv::users
