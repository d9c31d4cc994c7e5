/*
 * Shows the requisition hub as a modal dialog and keeps it in step with RequisitionHub, which
 * decides what is enabled and what a button does. Control runs one way: a button, a row change or
 * a window activation calls the hub, then draw repaints title, lines, state and buttons from
 * hub_.view(). The drawing_ flag keeps signals raised by that repaint from reaching the hub again.
 */
#include "requisitions/forms/fbi202.h"

#include "requisitions/forms/linepanel.h"

#include "core/errorhandler.h"
#include "core/formregistry.h"
#include "core/session.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::requisitions {

void openFbi202() {
    ui::fbi202 form(QApplication::activeModalWidget());
    form.exec();
}

namespace ui {

// The hub gets two callbacks, one asking whether a form is registered and one opening it while
// this window is hidden. hub_.open() must come before the widgets, as the title is read from its
// view.
fbi202::fbi202(QWidget* parent)
    : Form(parent), hub_([](const QString& form) { return formRegistry().has(form); },
                         [this](const QString& form) { runHidden([&form] { formRegistry().open(form); }); }) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    hub_.open();
    setWindowTitle(hub_.view().title);

    auto* lay = new QVBoxLayout(this);
    panel_ =
        new LinePanel({QStringLiteral("รายการตั้งเบิกพัสดุ"), QStringLiteral("รายการตั้งเบิก"), false, true}, this);
    lay->addWidget(panel_, 1);

    auto* grid = new QGridLayout;
    const std::pair<HubKey, const char*> captions[] = {
        {HubKey::F2, "แก้ไขรายการตั้งบิกพัสดุ F2"},
        {HubKey::F3, "พิมพ์รายการตั้งเบิกพัสดุ F3"},
        {HubKey::F12, "โอนตัดยอด หรือ ถอนการโอนตัดยอด ออกจากบัญชีวัสดุสิ้นเปลือง  F12"},
        {HubKey::F4, "ทำใบเบิกพัสดุ แบบที่ 1 F4"},
        {HubKey::F5, "ทำใบเบิกพัสดุ แบบที่ 2 F5"},
        {HubKey::F6, "ทะเบียน/ประเภท/ชนิด F6"},
    };
    // Places three buttons to a row in the order of the array: n = 4 (F5) lands in row 1, column
    // 1.
    int n = 0;
    for (const auto& [key, caption] : captions) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        buttons_[key] = b;
        grid->addWidget(b, n / 3, n % 3);
        onClick(b, [this, key = key] { press(key); });
        ++n;
    }
    buttons_[HubKey::F6]->setToolTip(QStringLiteral("แสดง/เพิ่ม/ลบ/แก้ไข/พิมพ์ ทะเบียน/ประเภท/ชนิด"));
    lay->addLayout(grid);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(helpButton(this, QStringLiteral("117 หรือ 3-43"), QStringLiteral("ใบเบิกพัสดุ")));
    bottom->addStretch();
    auto* close = new QPushButton(QStringLiteral("จบ Esc"), this);
    bottom->addWidget(close);
    lay->addLayout(bottom);
    onClick(close, [this] { reject(); });

    connect(panel_->grid(), &MasterGrid::rowChanged, this, [this](qint64 recno) {
        // The reload inside draw can change the current row; without this test that signal would
        // point the hub elsewhere and call draw again from within itself.
        if (drawing_) return;
        runGuarded([&] {
            hub_.pointAt(recno);
            draw();
        });
    });
    bindCaptionKeys();
    refresh();
}

void fbi202::refresh() {
    runGuarded([this] {
        hub_.refresh();
        draw();
    });
}

void fbi202::draw() {
    drawing_ = true;
    const HubView& v = hub_.view();
    setWindowTitle(v.title);
    panel_->grid()->reload();
    panel_->showPointed(v.pointed);
    panel_->showState(v.state);
    for (auto& [key, b] : buttons_) {
        b->setEnabled(hub_.enabled(key));
        if (key == HubKey::F2) b->setToolTip(v.f2.tip);
        if (key == HubKey::F4) b->setToolTip(v.f4.tip);
        if (key == HubKey::F5) b->setToolTip(v.f5.tip);
    }
    drawing_ = false;
}

void fbi202::press(HubKey key) {
    hub_.press(key);
    draw();
}

bool fbi202::event(QEvent* e) {
    // Activation before the window is visible is skipped, as the constructor has already
    // refreshed. Coming back from another form re-reads what was changed there.
    if (e->type() == QEvent::WindowActivate && isVisible()) refresh();
    return Form::event(e);
}

} // namespace ui

} // namespace mrv::requisitions
