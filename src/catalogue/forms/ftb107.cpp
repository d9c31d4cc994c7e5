/*
 * Builds and drives a two-page dialog in which kinds are marked and the labels of the marked ones
 * printed. Both pages show the one cursor of marks_, so the entry and leave steps of the page
 * frame switch what it holds and reload the grid that comes to the front. Marks change by click,
 * by key, by a typed entry or for all kinds at once; the two single-row ways end in markWritten(),
 * which reports a conflict and redraws the row. The keys F5, F8 and F9 change their meaning with
 * the page, so entering a page binds them anew.
 */
#include "catalogue/forms/ftb107.h"

#include "catalogue/messages.h"
#include "core/errorhandler.h"
#include "core/help.h"
#include "core/printchoices.h"
#include "core/session.h"
#include "ui/mastergrid.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace mrv::catalogue {

namespace {

const QString kMark = QStringLiteral("#");

// The width is the number of characters the entry box takes; the texts are UTF-8 and are converted
// where the widgets are made.
struct EntryDef {
    const char* option;
    const char* caption;
    int width;
};
// The order must stay that of EntryField, because the index is cast to it and also picks the key:
// entry 0 has F7, entry 1 F8 and entry 2 F9, as the captions say.
constexpr EntryDef kEntries[] = {{"รหัสประเภท F7", "กำหนด  #  ให้แก่ รหัสประเภท", 5},
                                 {"รหัสชนิด F8", "กำหนด  #  ให้แก่ รหัสชนิด", 7},
                                 {"ชื่อชนิด F9", "กำหนด  #  ให้แก่ ชื่อชนิด", 50}};

} // namespace

ftb107::ftb107(Register r, Access access, QWidget* parent) : Form(parent), marks_(r, access) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(marks_.title());
    auto* lay = new QVBoxLayout(this);
    pages_ = new PageFrame(PageFrame::Look::Buttons, this);
    // The pages must be added in this order, since kMarkPage (0) and kPrintPage (1) are their
    // positions.
    pages_->addPage(QStringLiteral("กำหนด # เลือกประเภท/ชนิด F2"), markPage());
    pages_->addPage(QStringLiteral("แสดงรายการที่เลือกพิมพ์ และพิมพ์บาร์โค้ด F3"), printPage());
    // The print page works on the same cursor, so the grid is read afresh when the user comes back
    // from it.
    pages_->setEntryStep(kMarkPage, [this] {
        markGrid_->reload();
        bindPageKeys(kMarkPage);
    });
    pages_->setEntryStep(kPrintPage, [this] { enterPrintPage(); });
    pages_->setLeaveStep(kPrintPage, [this] { marks_.leaveMarked(); });
    lay->addWidget(pages_, 1);
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    onClick(close_, [this] { reject(); });
    lay->addWidget(close_, 0, Qt::AlignRight);
    pages_->bindKeys(*this);
    bindKey(QKeyCombination(Qt::Key_Escape), close_);
    bindPageKeys(kMarkPage);

    // Without the right to keep marks the options and the two buttons for all kinds are disabled.
    // The entry boxes then stay hidden, since chooseEntry() is what shows them, while the print
    // page remains usable.
    if (!marks_.mayKeep()) {
        for (QRadioButton* o : options_)
            o->setEnabled(false);
        clearAll_->setEnabled(false);
        markAll_->setEnabled(false);
    }
}

ftb107::~ftb107() = default;

// Both grids are made here on the same cursor, marks_.kinds(), so whatever moves or filters it
// concerns both. The mark must stay the first column, because the click handler in markPage()
// tests for column 0.
MasterGrid* ftb107::kindsGrid(QWidget* parent) {
    const bool c = marks_.reg() == Register::Consumables;
    const RegisterDef& d = registerDef(marks_.reg());
    auto* g = new MasterGrid(
        marks_.kinds(),
        {{c ? QStringLiteral("เลือกพิมพ์") : QStringLiteral("เลือก"), QStringLiteral("get1"), false, 70},
         {QStringLiteral("รหัสประเภท"), d.kindType, false, 80},
         {QStringLiteral("รหัสชนิด"), QStringLiteral("chanit"), false, 80},
         {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar"), false, 120},
         {c ? QStringLiteral("ชื่อชนิดวัสดุสิ้นเปลือง") : QStringLiteral("ชื่อชนิดครุภัณฑ์"), QStringLiteral("n_chanit"),
          false, 0}},
        parent);
    // Cells can't be typed into; a mark has to go through toggleMark() or setMark(), which also
    // deal with conflicts.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setMinimumSize(560, 380);
    return g;
}

QWidget* ftb107::markPage() {
    auto* w = new QWidget(this);
    auto* h = new QHBoxLayout(w);
    auto* left = new QVBoxLayout;
    auto* choice = new QGroupBox(QStringLiteral("เลือกรายการ"), w);
    auto* cv = new QVBoxLayout(choice);
    for (int i = 0; i < 3; ++i) {
        const EntryDef& e = kEntries[i];
        const auto f = EntryField(i);
        auto* o = new QRadioButton(QString::fromUtf8(e.option), choice);
        options_[size_t(i)] = o;
        cv->addWidget(o);
        onClick(o, [this, f] { chooseEntry(f); });
    }
    for (int i = 0; i < 3; ++i) {
        const EntryDef& e = kEntries[i];
        const auto f = EntryField(i);
        auto* caption = new lbitem(QString::fromUtf8(e.caption), choice);
        auto* box = new txtdata(choice);
        // One X for each character allowed: a width of 5 gives the mask XXXXX.
        box->setMask(QString(e.width, QLatin1Char('X')));
        box->setToolTip(QStringLiteral("คีย์ข้อความบางส่วนได้"));
        caption->hide();
        box->hide();
        captions_[size_t(i)] = caption;
        boxes_[size_t(i)] = box;
        cv->addWidget(caption);
        cv->addWidget(box);
        // textEdited is sent for typing but not for clear(), so blanking the box in chooseEntry()
        // or applyEntry() does not narrow the list again.
        connect(box, &QLineEdit::textEdited, this, [this, f](const QString& text) {
            runGuarded([&] {
                marks_.narrow(f, text);
                markGrid_->reload();
            });
        });
        onLeave(box, [this, f] { applyEntry(f); });
    }
    left->addWidget(choice);
    clearAll_ = new QPushButton(QStringLiteral("ล้าง # หมด F5"), w);
    clearAll_->setToolTip(QStringLiteral("ล้าง # ออกไม่เลือกทั้งหมด"));
    markAll_ = new QPushButton(QStringLiteral("เพิ่ม # หมด F6"), w);
    markAll_->setToolTip(QStringLiteral("เพิ่ม # เลือกทั้งหมด"));
    for (auto [b, marked] : {std::pair{clearAll_, false}, std::pair{markAll_, true}}) {
        left->addWidget(b);
        // The flag is copied into each handler, so the first button keeps false (clear) and the
        // second true (mark) after the loop has ended.
        onClick(b, [this, on = marked] {
            marks_.markAll(on);
            markGrid_->reload();
        });
    }
    for (const char* note : {"หมายเหตุ", "1. รายการที่กำหนด # จะถูกนำไปพิมพ์", "2. กำหนด # ได้  3 วิธี  ได้แก่",
                             "2.1 โดยกำหนดที่เลือกรายการ (ช่องด้านซ้าย)", "2.2 คลิกที่ตารางช่องเลือกพิมพ์ด้านล่าง",
                             "2.3 เคอร์เซอร์อยู่ที่ตารางช่องเลือก กด + / -"})
        left->addWidget(new lbitem(QString::fromUtf8(note), w));
    left->addStretch();
    h->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(new lbitem(QStringLiteral("แสดงรายการ เพื่อเลือกพิมพ์"), w));
    markGrid_ = kindsGrid(w);
    // Lets eventFilter() see "+" and "-" before the grid handles them.
    markGrid_->installEventFilter(this);
    connect(markGrid_, &MasterGrid::cellClicked, this, [this](int row, int column) {
        if (column == 0) runGuarded([&] { toggleMark(row); });
    });
    right->addWidget(markGrid_, 1);
    h->addLayout(right, 1);
    return w;
}

QWidget* ftb107::printPage() {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->addWidget(new lbitem(QStringLiteral("ตารางแสดงรายการที่เลือกพิมพ์"), w));
    markedGrid_ = kindsGrid(w);
    v->addWidget(markedGrid_, 1);
    auto* choice = new QGroupBox(QStringLiteral("เลือกหน้าพิมพ์"), w);
    auto* row = new QHBoxLayout(choice);
    row->addWidget(new lbitem(QStringLiteral("ข้อมูลทั้งหมดมี"), choice));
    pageCount_ = new txtbackground(choice);
    pageCount_->setToolTip(QStringLiteral("หน้าละ 30 รายการ"));
    pageCount_->setFixedWidth(60);
    row->addWidget(pageCount_);
    row->addWidget(new lbitem(QStringLiteral("หน้า  ต้องการพิมพ์หน้าที่ "), choice));
    spinner_ = new QSpinBox(choice);
    spinner_->setFixedWidth(80);
    row->addWidget(spinner_);
    row->addStretch();
    v->addWidget(choice);
    auto* buttons = new QHBoxLayout;
    preview_ = new QPushButton(QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"), w);
    preview_->setToolTip(QStringLiteral("แสดงภาพก่อนพิมพ์จริง"));
    print_ = new QPushButton(QStringLiteral("พิมพ์ F9"), w);
    print_->setToolTip(QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์"));
    paper_ = new QPushButton(QStringLiteral("ขนาดกระดาษ F5"), w);
    paper_->setToolTip(QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์"));
    for (QPushButton* b : {preview_, print_, paper_})
        buttons->addWidget(b);
    buttons->addStretch();
    v->addLayout(buttons);
    onClick(preview_, [this] { printLabels(PrintTarget::Preview); });
    onClick(print_, [this] { printLabels(PrintTarget::Printer); });
    onClick(paper_, [] { askPaper(Paper::Portrait); });
    return w;
}

// The keys F5, F8 and F9 press the buttons of the page in front (F6 and F7 only those of page 1,
// which are not reachable while page 2 is in front).
void ftb107::bindPageKeys(int page) {
    // F5 and F8 serve both pages: F8 is the second option here (F7 + 1) and the preview on the
    // print page. Each page must therefore bind its own set whenever it comes to the front.
    if (page == kMarkPage) {
        bindKey(QKeyCombination(Qt::Key_F5), clearAll_);
        bindKey(QKeyCombination(Qt::Key_F6), markAll_);
        for (int i = 0; i < 3; ++i)
            bindKey(QKeyCombination(Qt::Key(Qt::Key_F7 + i)), options_[size_t(i)]);
        return;
    }
    bindKey(QKeyCombination(Qt::Key_F5), paper_);
    bindKey(QKeyCombination(Qt::Key_F8), preview_);
    bindKey(QKeyCombination(Qt::Key_F9), print_);
}

void ftb107::chooseEntry(EntryField f) {
    // A click on an option can first make the old box lose the focus, and applyEntry() then queues
    // a move to the next option. Clearing the pointer makes that queued move do nothing, so the
    // focus stays in the box chosen here.
    pendingFocus_ = nullptr;
    for (int i = 0; i < 3; ++i) {
        const bool on = i == int(f);
        captions_[size_t(i)]->setVisible(on);
        boxes_[size_t(i)]->setVisible(on);
    }
    options_[size_t(f)]->setChecked(true);
    txtdata* box = boxes_[size_t(f)];
    box->clear();
    // Comes after the loop has made the box visible, as a hidden widget can't take the focus.
    box->setFocus(Qt::OtherFocusReason);
}

// The entry box left (also by a key that acts first): the matching kinds marked, the box blanked
// and hidden, the focus on to the next option.
void ftb107::applyEntry(EntryField f) {
    txtdata* box = boxes_[size_t(f)];
    // A hidden box has already been applied or was never opened, so leaving it again marks
    // nothing.
    if (!box->isVisible()) return;
    // The text is copied before the box is blanked, because the marking below still needs it.
    const QString text = box->text();
    box->clear();
    box->hide();
    captions_[size_t(f)]->hide();
    marks_.markByEntry(f, text);
    markGrid_->reload();
    // Once the focus has left the box; an option chosen meanwhile keeps the focus in its own box.
    QRadioButton* next = options_[size_t(LabelMarks::nextField(f))];
    pendingFocus_ = next;
    // A delay of 0 runs this after the events now being handled. With the button as context object
    // the call is dropped if the form is destroyed first.
    QTimer::singleShot(0, next, [this, next] {
        // Another option chosen, or another box left, in the meantime has changed the pointer, and
        // this older request gives way.
        if (pendingFocus_ != next) return;
        pendingFocus_ = nullptr;
        if (next->isVisible() && next->isEnabled()) next->setFocus(Qt::OtherFocusReason);
    });
}

void ftb107::toggleMark(int row) {
    if (row < 0 || row >= markGrid_->rowCount()) return;
    // The row becomes the current one first, because toggle() takes no row and works on the record
    // the cursor points at.
    if (markGrid_->currentRow() != row) markGrid_->setCurrentCell(row, 0);
    db::Cursor& k = marks_.kinds();
    if (k.eof()) return;
    // The mark is noted before the change, so that finishMark() receives the value from before the
    // toggle and not the new one.
    const QString noted = k.text(QStringLiteral("get1"));
    marks_.toggle();
    markWritten(marks_.finishMark(noted));
}

// Works on the current record and does nothing at the end of the cursor, as with an empty list.
// Unlike a toggle, repeating it leaves the mark as it is.
void ftb107::setMark(bool marked) {
    db::Cursor& k = marks_.kinds();
    if (k.eof()) return;
    const QString noted = k.text(QStringLiteral("get1"));
    marks_.setMark(marked);
    markWritten(marks_.finishMark(noted));
}

void ftb107::markWritten(WriteOutcome outcome) {
    if (outcome == WriteOutcome::Conflict) session().message(changedByOther());
    // The row is redrawn after a conflict too, and not just after a successful write.
    markGrid_->cursorModel()->refreshRow(markGrid_->currentRow());
}

bool ftb107::eventFilter(QObject* watched, QEvent* event) {
    if (watched == markGrid_ && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        // The typed character is compared and not the key code, so the keys of the number pad and
        // of the main keyboard count alike. Returning true keeps the character from the grid.
        if (ke->text() == QLatin1String("+") || ke->text() == QLatin1String("-")) {
            const bool marked = ke->text() == QLatin1String("+");
            runGuarded([&] { setMark(marked); });
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void ftb107::enterPrintPage() {
    // Must run before the reload, so that the grid shows the cursor as this call leaves it; it
    // also gives the number of pages.
    const int pages = marks_.enterMarked();
    markedGrid_->reload();
    pageCount_->setText(QString::number(pages));
    // With 3 pages the spinner runs from 1 to 3 and starts at 1. With none it is fixed at 0 and
    // both print buttons are disabled, so no print can be started from them.
    spinner_->setRange(pages > 0 ? 1 : 0, pages);
    spinner_->setValue(pages > 0 ? 1 : 0);
    spinner_->setReadOnly(pages == 0);
    preview_->setEnabled(pages > 0);
    print_->setEnabled(pages > 0);
    bindPageKeys(kPrintPage);
}

void ftb107::printLabels(PrintTarget target) {
    // The spinner's value goes through pageOf() before it is used as a page, and is read before
    // the form is hidden.
    const int page = marks_.pageOf(spinner_->value());
    runHidden([&] { marks_.printPage(page, target); });
    // Printing works through the same marks object as the grid, so the grid is read again
    // afterwards.
    markedGrid_->reload();
}

void openLabels(Register r, Access access) {
    ftb107 f(r, access);
    f.exec();
}

void openFtb107() {
    // The number 3 selects the durable register; every other number falls to the consumables.
    const Register r = session().dta.number(33) == Decimal(3) ? Register::Durable : Register::Consumables;
    openLabels(r, accessNow(kCatalogueRight));
}

} // namespace mrv::catalogue
