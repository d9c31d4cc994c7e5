/*
 * Runs a three-page form in which rows are marked, put in order, corrected and exported, with the
 * texts, columns and actions of a particular export supplied by the plan. The three grids and
 * their handlers work on one shared cursor, so the entry steps of the first two pages set its
 * filter and order before a grid reads it. Entering page 1 closes page 3, and page 2 opens it
 * again once a marked row is found. order_ carries the chosen order from page 2 to the numbering
 * on page 3.
 */
#include "registers/forms/exportform.h"

#include "core/errorhandler.h"
#include "core/session.h"
#include "registers/forms/markgrid.h"
#include "registers/worktable.h"
#include "ui/mastergrid.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace mrv::registers {

// The pages are built before their entry steps are set, because the steps use the grids. The work
// table must already be in the working set, as building the grids asks for it. enterMarks is
// called by hand to prepare the first page.
ExportForm::ExportForm(ExportFormDef plan, QWidget* parent) : Form(parent), plan_(std::move(plan)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setWindowTitle(plan_.title);
    auto* lay = new QVBoxLayout(this);
    pages_ = new PageFrame(PageFrame::Look::Buttons, this);
    pages_->addPage(plan_.pageCaptions[0], markPage());
    pages_->addPage(plan_.pageCaptions[1], orderPage());
    pages_->addPage(plan_.pageCaptions[2], editPage());
    pages_->setEntryStep(kMarkPage, [this] { enterMarks(); });
    pages_->setEntryStep(kOrderPage, [this] { enterOrder(); });
    pages_->setEntryStep(kEditPage, [this] { enterEdit(); });
    lay->addWidget(pages_, 1);
    auto* close = new QPushButton(QStringLiteral("จบ Esc"), this);
    onClick(close, [this] { reject(); });
    lay->addWidget(close, 0, Qt::AlignRight);
    pages_->bindKeys(*this);
    bindCaptionKeys();
    bindKey(QKeyCombination(Qt::Key_Escape), close);
    enterMarks();
}

// Looked up on each call instead of being kept, so the form holds no reference that could go
// stale.
db::Cursor& ExportForm::table() const {
    return session().work()[plan_.alias];
}

QWidget* ExportForm::markPage() {
    auto* w = new QWidget(this);
    auto* h = new QHBoxLayout(w);
    auto* left = new QVBoxLayout;
    auto* choose = new QGroupBox(QStringLiteral("เลือกรายการ"), w);
    // As wide as its widest marking option needs from the start, so showing one does not widen the form.
    choose->setFixedWidth(350);
    auto* cv = new QVBoxLayout(choose);
    options_ = new QWidget(choose);
    cv->addWidget(options_);
    left->addWidget(choose);
    clearAll_ = new cdprint(QStringLiteral("ล้าง # หมด F5"), w);
    clearAll_->setToolTip(QStringLiteral("ล้าง # ออกจากจัดซื้อ/จัดจ้างทั้งหมด"));
    markAll_ = new cdprint(QStringLiteral("เพิ่ม # หมด F6"), w);
    markAll_->setToolTip(QStringLiteral("เพิ่ม # ให้แก่จัดซื้อ/จัดจ้างทั้งหมด"));
    for (auto [b, on] : {std::pair{clearAll_, false}, std::pair{markAll_, true}}) {
        left->addWidget(b);
        // on is copied by name because a lambda in C++17 cannot capture a structured binding
        // directly.
        onClick(b, [this, on = on] {
            markAll(table(), on);
            marked();
        });
    }
    left->addStretch();
    h->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(new lbitem(QStringLiteral("แสดงรายการ เพื่อเลือก"), w));
    markGrid_ = new MasterGrid(table(), plan_.markColumns, w);
    markGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    markGrid_->setMinimumSize(560, 300);
    bindMarkColumn(markGrid_, 0,
                   {[this] { toggleMark(table()); }, [this](bool on) { setMark(table(), on); }});
    right->addWidget(markGrid_, 1);
    auto* guide = new lbitem(plan_.guidance, w);
    guide->setWordWrap(true);
    right->addWidget(guide);
    h->addLayout(right, 1);
    return w;
}

QWidget* ExportForm::orderPage() {
    auto* w = new QWidget(this);
    auto* h = new QHBoxLayout(w);
    auto* box = new QGroupBox(QStringLiteral("เรียงลำดับตาม"), w);
    auto* bv = new QVBoxLayout(box);
    orderGroup_ = new QButtonGroup(this);
    for (int i = 0; i < plan_.orderCaptions.size(); ++i) {
        auto* o = new QRadioButton(plan_.orderCaptions[i], box);
        orders_.push_back(o);
        orderGroup_->addButton(o);
        bv->addWidget(o);
        onClick(o, [this, i] { chooseOrder(i); });
    }
    bv->addStretch();
    h->addWidget(box);
    auto* right = new QVBoxLayout;
    right->addWidget(new lbitem(QStringLiteral("เลือกการเรียงลำดับ"), w));
    orderGrid_ = new MasterGrid(table(), plan_.orderColumns, w);
    orderGrid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    orderGrid_->setMinimumSize(560, 300);
    connect(orderGrid_, &MasterGrid::cellEdited, this,
            [this](qint64 recno, const QString& field, const QString&, const QString& after) {
                runGuarded([&] {
                    // Only the own number is stored from this page. A blank or non-numeric text, a
                    // negative number or one above 999999 is not stored; 12 typed with blanks
                    // around it is stored as 12.
                    if (field != QStringLiteral("no_order")) return;
                    bool ok = false;
                    const qint64 n = after.trimmed().toLongLong(&ok);
                    if (!ok || n < 0 || n > 999999) return;
                    db::Cursor& c = table();
                    c.revert();
                    c.replace(field, n);
                    // The row moves to its place in the own order at once.
                    orderGrid_->reload();
                    // The row index may have changed with the new order, so the row is found again
                    // by its record number.
                    orderGrid_->setCurrentRecno(recno);
                });
            });
    right->addWidget(orderGrid_, 1);
    h->addLayout(right, 1);
    return w;
}

QWidget* ExportForm::editPage() {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->addWidget(new lbitem(QStringLiteral("แก้ไขข้อมูล"), w));
    editGrid_ = new MasterGrid(table(), plan_.editColumns, w);
    editGrid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    editGrid_->setMinimumSize(640, 220);
    connect(editGrid_, &MasterGrid::cellEdited, this,
            [this](qint64, const QString& field, const QString&, const QString& after) {
                runGuarded([&] {
                    // Stored at once and as typed, without trimming; this page has no save step.
                    db::Cursor& c = table();
                    c.revert();
                    c.replace(field, after);
                });
            });
    v->addWidget(editGrid_, 1);
    // The explanation lines as one text that wraps at the page's width.
    auto* legend = new lbitem(plan_.legend.join(u' '), w);
    legend->setWordWrap(true);
    legend->setMinimumHeight(legend->fontMetrics().lineSpacing() * 6);
    v->addWidget(legend);
    auto* buttons = new QHBoxLayout;
    for (size_t i = 0; i < 2; ++i) {
        exports_[i] = new cdprint(plan_.exportCaptions[i], w);
        buttons->addWidget(exports_[i]);
        onClick(exports_[i], [this, i] { plan_.exportFile(int(i)); });
    }
    buttons->addStretch();
    v->addLayout(buttons);
    return w;
}

// Page 3 needs no switch here, since enterMarks has already closed it while page 1 is in use.
void ExportForm::setMarking(bool busy) {
    markGrid_->setEnabled(!busy);
    clearAll_->setEnabled(!busy);
    markAll_->setEnabled(!busy);
    pages_->setPageEnabled(kOrderPage, !busy);
}

void ExportForm::marked() {
    db::Cursor& c = table();
    c.top();
    markGrid_->reload();
    markGrid_->setCurrentCell(0, 0);
    markGrid_->setFocus(Qt::OtherFocusReason);
}

void ExportForm::enterMarks() {
    // Closed because the marks can change from here on; enterOrder opens it again after checking
    // them.
    pages_->setPageEnabled(kEditPage, false);
    db::Cursor& c = table();
    c.revert();
    // Page 2 leaves the marked-rows filter on the shared cursor; without lifting it the unmarked
    // rows could not be listed here.
    c.setFilter({});
    c.setOrder({});
    marked();
}

void ExportForm::enterOrder() {
    db::Cursor& c = table();
    c.revert();
    c.setOrder({});
    c.setFilter(markedRows());
    if (!c.top()) {
        session().message(plan_.nothingMarked);
        // Deferred to the event loop so that this entry step returns before the page changes under
        // it.
        QTimer::singleShot(0, this, [this] { pages_->showPage(kMarkPage); });
        return;
    }
    pages_->setPageEnabled(kEditPage, true);
    // setChecked does not emit clicked, so the order has to be applied by a direct call.
    orders_[0]->setChecked(true);
    chooseOrder(0);
}

void ExportForm::chooseOrder(int option) {
    order_ = option;
    db::Cursor& c = table();
    c.revert();
    c.setOrder(plan_.orderTag(option));
    c.top();
    // With five captions the own number is option 4; only then does column 1 show, and the current
    // cell starts in it for typing.
    const bool own = option == int(orders_.size()) - 1;
    orderGrid_->setColumnHidden(1, !own);
    orderGrid_->reload();
    orderGrid_->setCurrentCell(0, own ? 1 : 0);
    orderGrid_->setFocus(Qt::OtherFocusReason);
}

void ExportForm::enterEdit() {
    // order_ still holds the option last chosen on page 2, so the numbers follow the order the
    // user saw there.
    numberMarked(table(), plan_.orderTag(order_));
    editGrid_->reload();
    editGrid_->setCurrentCell(0, 0);
}

} // namespace mrv::registers
