/*
 * Shows one case's receipt in a modal dialog and offers the withdrawal of its posting. The
 * constructor narrows master2 to the case and wires the panel; each activation handled by CaseForm
 * then ends in refresh(), which redraws the receipt and locks or unlocks the controls by the
 * case's posted state. The form keeps no copy of the case: it reads the session's master1 and
 * master2 cursors each time.
 */
#include "posting/forms/fbi108.h"

#include "posting/settings.h"
#include "posting/withdraw.h"

#include "cases/caseview.h"
#include "cases/forms/receiptpanel.h"
#include "core/chkbi.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "core/slots.h"
#include "db/cursor.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::posting {

void fbi108() {
    ui::fbi108 form(QApplication::activeModalWidget());
    form.exec();
}

namespace ui {

namespace {
db::Cursor& master1() {
    return session().work()[QStringLiteral("master1")];
}
db::Cursor& master2() {
    return session().work()[QStringLiteral("master2")];
}
} // namespace

fbi108::fbi108(QWidget* parent) : CaseForm(parent) {
    Session& s = session();
    const cases::CaseRow c = cases::CaseRow::of(master1());
    setWindowTitle(withdrawalTitle(s.y_sele, c.idno()));
    // The filter stands before the panel is built over this cursor, so the panel starts with this
    // case's lines only.
    master2().setFilter(db::Filter::eq(QStringLiteral("idno"), s.dta.number(slot::kCaseId)));
    master2().top();

    auto* lay = new QVBoxLayout(this);
    panel_ = new cases::ReceiptPanel(master2(),
                                     {cases::lineHeaders,
                                      {},
                                      true,
                                      {QStringLiteral("note")},
                                      {{QStringLiteral("ราคา/หน่วย")},
                                       {QStringLiteral("รวม(ราคากลาง)")},
                                       {QStringLiteral("ราคา/หน่วย")},
                                       {QStringLiteral("จำนวนเงินรวม")}},
                                      true},
                                     this);
    lay->addWidget(panel_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        helpButton(this, QStringLiteral("115 หรือ 3-41"), QStringLiteral("ถอนใบเสร็จจากการโอนลงทะเบียน")));
    buttons->addStretch();
    withdraw_ = new QPushButton(QStringLiteral("ถอนรายการลงทะเบียน  F12"), this);
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    buttons->addWidget(withdraw_);
    buttons->addWidget(close_);
    lay->addLayout(buttons);

    // Each VAT mode has a grid of its own, so both are wired. The handler holds the grid it was
    // made for and edits through that grid's cursor.
    for (int mode : {cases::kVatInside, cases::kVatOnTop}) {
        MasterGrid* g = panel_->grid(mode);
        connect(g, &MasterGrid::cellEdited, this,
                [this, g](qint64, const QString& field, const QString&, const QString& after) {
                    if (field != QStringLiteral("note")) return;
                    runGuarded([&] {
                        const EditResult r = editNote(g->cursor(), after);
                        if (r.message) session().message(*r.message);
                        // Reloaded whether or not editNote() had a message, so the cell is drawn
                        // from the cursor again and not left with the typed text.
                        g->reload();
                    });
                });
    }
    connect(panel_, &cases::ReceiptPanel::gridEntered, this, [this] { activate(); });
    connect(panel_, &cases::ReceiptPanel::linePointed, this, [this](qint64) {
        runGuarded([this] { panel_->showPointed(cases::pointedOfSession(cases::CaseRow::of(master1()))); });
    });
    onClick(withdraw_, [this] { withdrawPosting(); });
    onClick(close_, [this] { reject(); });
    bindCaptionKeys();
}

void fbi108::refresh() {
    showCase(panel_);
    const bool posted = cases::CaseRow::of(master1()).posted();
    withdraw_->setEnabled(posted);
    withdraw_->setToolTip(posted ? QString() : QStringLiteral("เลือกไม่ได้ เพราะยังไม่ได้โอนลงทะเบียน"));
    for (int mode : {cases::kVatInside, cases::kVatOnTop})
        panel_->grid(mode)->setEditTriggers(posted ? cases::kTypingTriggers
                                                   : QAbstractItemView::NoEditTriggers);
    // Focus moves only when it is elsewhere. Setting it can raise gridEntered, whose activate()
    // returns at once because the activation that called refresh() is still running.
    if (!panel_->grid()->hasFocus()) panel_->grid()->setFocus(Qt::OtherFocusReason);
}

// A cancelled withdrawal leaves the form open. Withdrawn and Changed both close it, since the case
// it shows is no longer the one it was opened on; closing_ is set before accept() so that an
// activation during the close does no more work.
void fbi108::withdrawPosting() {
    switch (withdraw()) {
    case WithdrawOutcome::Cancelled:
        return;
    case WithdrawOutcome::Withdrawn:
    case WithdrawOutcome::Changed:
        closing_ = true;
        accept();
        return;
    }
}

} // namespace ui

} // namespace mrv::posting
