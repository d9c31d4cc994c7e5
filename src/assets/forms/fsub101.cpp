/*
 * Runs the asset register's form: a list of assets, the details of the current one, and the prints
 * of its card and units. The constructor builds the three pages without an asset; the first show
 * queues start(), and from then on the entry step of a page loads it from the session's shared
 * cursors. The current `sub` row ties the pages together: the list moves it, the details show it,
 * and entry into the prints stores the edits and builds card_. The print page stays disabled until
 * the details have been entered. closeSoon() ends the form when a row was freed, and closing_
 * stops later entry steps.
 */
#include "assets/forms/fsub101.h"

#include "assets/details.h"
#include "assets/messages.h"
#include "assets/pictures.h"
#include "assets/register.h"
#include "assets/units.h"

#include "core/errorhandler.h"
#include "core/formregistry.h"
#include "core/help.h"
#include "core/picturefile.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "db/cursor.h"
#include "settings/forms/picker.h"
#include "ui/datebox.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mrv::assets {

// The function and the form class share a name and are told apart by the `ui` namespace. The
// active modal window becomes the parent, so the form stays above whatever opened it, and exec()
// returns when the form is closed.
void fsub101() {
    ui::fsub101 form(QApplication::activeModalWidget());
    form.exec();
}

namespace ui {

namespace {

// The cursor belongs to the session's work area, not to this form. Other forms and the free
// functions of the register move the same cursor, so read it afresh after anything that may have
// changed the current row.
db::Cursor& table_(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

QLabel* note(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// The mask holds one X for each place, so box(5, parent) gives "XXXXX" and the width is a number
// of characters, not of pixels.
txtdata* box(int width, QWidget* parent) {
    auto* t = new txtdata(parent);
    t->setMask(QString(width, u'X'));
    return t;
}

// A money column as formnum writes it.
std::function<QString(const db::Cursor&)> money(const char* field) {
    // The name is copied into a QString that the returned function keeps, because the grid calls
    // it long after this call has ended.
    const QString f = QString::fromLatin1(field);
    return [f](const db::Cursor& c) { return formnum(c.number(f)); };
}

// The number is shown without decimals or separators: a stored 12 gives "12". Amounts go through
// formnum instead.
QString numberText(const db::Cursor& c, const char* f) {
    return QString::number(c.number(QString::fromLatin1(f)).toInt64());
}

} // namespace

// Builds the pages first and binds the keys afterwards. keyTo() copies the button pointers it is
// given, so the three build functions must have created the buttons by then; a button still null
// at that moment would be skipped for the life of the form. mayKeep_ must be set before the pages
// too, since they use it to decide what can be edited.
fsub101::fsub101(QWidget* parent) : Form(parent) {
    Session& s = session();
    mayKeep_ = mayKeepRegister();
    setWindowTitle(QStringLiteral("[ ปีงบประมาณ ") + s.y_sele + QStringLiteral(" ] ทะเบียนคุมทรัพย์สิน"));
    auto* lay = new QVBoxLayout(this);
    pages_ = new PageFrame(PageFrame::Look::Buttons, this);
    pages_->addPage(QStringLiteral("ทะเบียนคุมทรัพย์สินทั้งหมด F2"), buildList());
    pages_->addPage(QStringLiteral("ทะเบียนคุมทรัพย์สินตามเลือก F3"), buildDetails());
    pages_->addPage(QStringLiteral("บันทึก / พิมพ์ทะเบียนคุมทรัพย์สิน F4"), buildPrints());
    // The steps are registered by page index, counted from 0 in the order of the addPage() calls.
    // A page inserted in between shifts these numbers and the currentPage() tests throughout the
    // form.
    pages_->setEntryStep(0, [this] { enterList(); });
    pages_->setEntryStep(1, [this] { enterDetails(); });
    pages_->setEntryStep(2, [this] { enterPrints(); });
    // The prints need a card built from a chosen asset. enterDetails() enables this page and
    // enterList() disables it again, so the way to it leads through the details.
    pages_->setPageEnabled(2, false);
    pages_->bindKeys(*this);
    lay->addWidget(pages_);

    // One key serves buttons on several pages. F8, for instance, adds an asset on the list,
    // chooses the second picture on the details, and previews sheet 2 or a page of units on the
    // prints. The order within a list matters where two of its buttons are visible at once: the
    // earlier one wins.
    keyTo(QKeyCombination(Qt::Key_Escape), {close1_, close2_, close3_});
    keyTo(QKeyCombination(Qt::Key_F8), {add_, choose_[1], cardButtons_[2], unitPreview_});
    keyTo(QKeyCombination(Qt::Key_F9), {delete_, cardButtons_[3], unitPrint_});
    keyTo(QKeyCombination(Qt::Key_F11), {print_, cardButtons_[4]});
    keyTo(QKeyCombination(Qt::Key_F12), {searchButton_, cardButtons_[5], renumber_});
    keyTo(QKeyCombination(Qt::Key_F7), {choose_[0], cardButtons_[1], byDepartment_});
    keyTo(QKeyCombination(Qt::ControlModifier, Qt::Key_P), {cardButtons_[6]});
    keyTo(QKeyCombination(Qt::ControlModifier, Qt::Key_Q), {cardButtons_[7]});
    const Qt::Key sortKeys[] = {Qt::Key_K, Qt::Key_L, Qt::Key_M, Qt::Key_N, Qt::Key_O};
    // The same five keys mean different things on the first and third pages. Ctrl+M is i = 2: sort
    // option 3 on the list, but inner page 0 on the prints. sortKeys has five entries, so
    // kSortOptions must not grow past five without another key here.
    for (int i = 0; i < kSortOptions; ++i)
        bindKey(QKeyCombination(Qt::ControlModifier, sortKeys[i]), [this, i] {
            if (pages_->currentPage() == 0 && sorts_->button(i + 1)->isEnabled()) {
                // A real click is needed here, because the sort hangs on the group's idClicked
                // signal, which setChecked() does not send. The print mode below has no handler
                // and is read when printing, so setting its mark is enough.
                sorts_->button(i + 1)->setFocus();
                sorts_->button(i + 1)->click();
            } else if (pages_->currentPage() == 2 && i <= 1) {
                // Ctrl+K and Ctrl+L on the prints page: form and data, form only.
                mode_->button(i + 2)->setChecked(true);
            } else if (pages_->currentPage() == 2 && i >= 2) {
                inner3_->showPage(i - 2);
            }
        });
    bindKey(QKeyCombination(Qt::ControlModifier, Qt::Key_H), [this] {
        if (pages_->currentPage() == 2) mode_->button(1)->setChecked(true);
    });
    resize(1000, 700);
}

// One binding a key: a key bound again replaces what it did before.
void fsub101::keyTo(QKeyCombination key, std::vector<QPushButton*> buttons) {
    // The buttons are tried in order and the first one that is enabled and on the page being shown
    // is pressed. With none, the key does nothing, which is how a key is silent on pages where it
    // has no button or during a barcode search.
    bindKey(key, [this, buttons] {
        for (QPushButton* b : buttons)
            if (b && b->isEnabled() && b->isVisibleTo(this)) {
                // Focus moves before the click, so a box still being edited is left first and its
                // leave handler runs, just as when the mouse is used.
                b->setFocus(Qt::ShortcutFocusReason);
                b->click();
                return;
            }
    });
}

// A form gets a show event again whenever it comes back after being hidden, as around a print, so
// started_ keeps the loading to the first one. start() is queued because it can put up a question
// or change pages, which should wait until this event has been handled.
void fsub101::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    if (started_) return;
    started_ = true;
    QMetaObject::invokeMethod(
        this, [this] { runGuarded([this] { start(); }); }, Qt::QueuedConnection);
}

// closing_ is set at once, while the closing itself is queued. The handler that found the freed
// row can therefore return through the grid or page frame that called it before the dialog ends,
// and an entry step that runs in between does nothing.
void fsub101::closeSoon() {
    closing_ = true;
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------
// Page 1

QWidget* fsub101::buildList() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(QStringLiteral("คลิกที่คอลัมน์ ชื่อชนิดครุภัณฑ์ เพื่อแสดงทะเบียนคุมทรัพย์สินตามเลือก F3"), page));
    // The handlers below know these columns by position, counted from 0, so a column added or
    // moved here changes the numbers they must use.
    std::vector<GridColumn> cols = {
        {QStringLiteral("เกิดจาก"), QStringLiteral("code")},
        {QStringLiteral("บาร์โค้ด"), QStringLiteral("link")},
        {QStringLiteral("วันลงทะเบียน"), QStringLiteral("day1_t")},
        {QStringLiteral("รายการ"), QStringLiteral("raykan"), false, 220},
        {QStringLiteral("จากใบเสร็จ"), QStringLiteral("m_idno")},
        {QStringLiteral("ลำดับที่"), QStringLiteral("order")},
        {QStringLiteral("ประเภทครุภัณฑ์"), QStringLiteral("typepd3")},
        {QStringLiteral("ชื่อประเภทครุภัณฑ์"), QStringLiteral("n_typepd3"), false, 180},
        {QStringLiteral("ชนิดครุภัณฑ์"), QStringLiteral("chanit")},
        {QStringLiteral("ชื่อชนิดครุภัณฑ์"), QStringLiteral("n_chanit"), false, 180},
        {QStringLiteral("รหัสใช้ประจำที่"), QStringLiteral("idno_part")},
        {QStringLiteral("ใช้ประจำที่"), QStringLiteral("yopart")},
        {QStringLiteral("ผู้ขาย/ผู้รับจ้าง/ผู้บริจาค"), QStringLiteral("ran"), false, 220},
    };
    list_ = new MasterGrid(table_("sub"), cols, page);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Column 9 is n_chanit, the name of the kind. A click there opens the details of the row
    // clicked; a click in another column just selects.
    connect(list_, &MasterGrid::cellClicked, this, [this](int, int column) {
        if (column == 9) pages_->showPage(1);
    });
    connect(list_, &MasterGrid::rowChanged, this, [this](qint64) {
        // Column 2 shows the stored text of the registration date; its header's tip gives the date
        // of the current row written out. With no current row the old tip is left alone.
        db::Cursor& sub = table_("sub");
        if (!sub.eof()) list_->setHeaderToolTip(2, datetocwOrBlank(sub.date(QStringLiteral("day1"))));
    });
    v->addWidget(list_, 1);
    v->addWidget(note(
        QStringLiteral(
            "หมายเหตุ  1. หากต้องการรู้ วันลงทะเบียน คลิก วันลงทะเบียน ที่ตาราง แล้วลากเม้าส์ผ่าน  2. หากพบรายการที่ต้องการ "
            "ให้คลิกที่ตารางช่อง \"ชื่อชนิดครุภัณฑ์\" เพื่อเลือกทำทะเบียนคุมทรัพย์สินตามเลือก F3"),
        page));
    v->addWidget(
        note(QStringLiteral("3. สามารถค้นหาทะเบียนทรัพย์สินได้ตามบาร์โค้ด (บาร์โค้ด ได้จาก พิมพ์ใบเสร็จ ในฟอร์มทำหลักฐานต่างๆ "
                            "หรือจากปุ่มคำสั่ง ภาพก่อนพิมพ์/พิมพ์ ทะเบียนทรัพย์สิน F11)"),
             page));
    v->addWidget(
        note(QStringLiteral(
                 "4. ช่อง \"เกิดจาก\"  เลข 1=โอนจากใบเสร็จลงทะเบียน  เลข 2=สร้างขึ้นเอง  5. สำหรับใบเสร็จที่สร้างขึ้นเอง  "
                 "จะมีรหัสจากใบเสร็จเป็น 0"),
             page));
    auto* row = new QHBoxLayout;
    auto* group = new QGroupBox(QStringLiteral("เรียงลำดับตาม"), page);
    auto* g = new QHBoxLayout(group);
    sorts_ = new QButtonGroup(this);
    // The ids start at 1 and are the very numbers that sortCaption(), sortList() and sortOption_
    // use, so the id can be passed on without conversion.
    for (int i = 1; i <= kSortOptions; ++i) {
        auto* r = new QRadioButton(sortCaption(i), group);
        sorts_->addButton(r, i);
        g->addWidget(r);
    }
    sorts_->button(1)->setChecked(true);
    // This runs on clicks. Places that put the list back to option 1 use setChecked(), which does
    // not come here, so they set sortOption_ themselves and leave the ordering to the function
    // they call.
    connect(sorts_, &QButtonGroup::idClicked, this, [this](int id) {
        runGuarded([this, id] {
            sortOption_ = id;
            sortList(id);
            list_->reload();
            list_->setFocus();
        });
    });
    row->addWidget(group, 1);
    row->addWidget(new QLabel(QStringLiteral("ค้นหาตามบาร์โค้ด"), page));
    searchButton_ = new QPushButton(QStringLiteral("|||"), page);
    searchButton_->setToolTip(QStringLiteral("ค้นหา ทะเบียนทรัพย์สิน ด้วยรหัสบาร์โค้ด"));
    row->addWidget(searchButton_);
    barcode_ = box(11, page);
    barcode_->setToolTip(QStringLiteral("ป้อนรหัสบาร์โค้ด (หยุดคีย์ 0 ตามด้วย Enter)"));
    barcodeHint_ = new QLabel(QStringLiteral("(หยุดคีย์ 0 แล้ว Enter)"), page);
    row->addWidget(barcode_);
    row->addWidget(barcodeHint_);
    // The box and its hint appear during a barcode search; search() shows and hides them together.
    barcode_->hide();
    barcodeHint_->hide();
    v->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpButton(this, QStringLiteral("85 หรือ 3-11"), QStringLiteral("ทะเบียนคุมทรัพย์สิน")));
    add_ = new QPushButton(QStringLiteral("เพิ่มรายการทะเบียนคุมทรัพย์สินใหม่ F8"), page);
    delete_ = new QPushButton(QStringLiteral("ลบรายการ Pointer ชี้ F9"), page);
    print_ = new QPushButton(QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ ทะเบียนทรัพย์สิน F11"), page);
    close1_ = new QPushButton(QStringLiteral("จบ Esc"), page);
    for (QPushButton* b : {add_, delete_, print_, close1_})
        buttons->addWidget(b);
    add_->setEnabled(mayKeep_);
    delete_->setEnabled(mayKeep_);
    v->addLayout(buttons);
    onClick(add_, [this] { add(); });
    onClick(delete_, [this] { remove(); });
    onClick(print_, [this] { printList(); });
    onClick(close1_, [this] { reject(); });
    onClick(searchButton_, [this] { search(true); });
    // Enter, or the box filled, leaves it: each leave is one entry of the search.
    onLeave(barcode_, [this] {
        // Ending a search hides the box, and that makes it lose the focus. search() has cleared
        // searching_ by then, so this last leave is not taken for another barcode.
        if (searching_) searched();
    });
    return page;
}

// Brings the form to its first state: the printed headings take the stored names, the order goes
// back to option 1, and startRegister() says which page comes first. add() calls it too, since the
// entry form may have added a row and changed the shared cursors.
void fsub101::start() {
    Session& s = session();
    affiliation_->setText(addressRow().text(QStringLiteral("sangkad1")).trimmed());
    unit_->setText(s.school.trimmed());
    sortOption_ = 1;
    sorts_->button(1)->setChecked(true);
    // The mode is read from a session slot, so whoever opens the register can ask for the details
    // of an asset directly instead of the list.
    const Start where = startRegister(int(s.dta.number(slot::kAssetMode).toInt64()));
    list_->reload();
    if (where == Start::Details && pages_->currentPage() != 1) {
        pages_->showPage(1);
        return;
    }
    // With the list already current its step is called directly, as there is no change of page to
    // lead to it; from another page the change does it.
    if (pages_->currentPage() == 0)
        enterList();
    else
        pages_->showPage(0);
}

// Reloads the list in the current order and deals with an empty register. The print page is shut
// again here, because the card built for the last asset need not belong to the row chosen next.
void fsub101::enterList() {
    if (closing_) return;
    pages_->setPageEnabled(2, false);
    // The qualifier is required: inside the class the plain name finds this member, which takes no
    // argument, and not the register's function.
    const bool any = assets::enterList(sortOption_);
    list_->reload();
    list_->setFocus();
    if (any) return;
    // Yes opens the entry form, and add() then starts the register again, which leads back here if
    // it is still empty. Cancel shows the help page and then falls into the closing branch, so
    // both Cancel and any other answer end the form.
    switch (session().message(emptyRegisterQuestion())) {
    case Answer::Yes:
        add();
        return;
    case Answer::Cancel:
        hw3(QStringLiteral("93 หรือ 3-18"), QStringLiteral("เพิ่มรายการทะเบียนคุมทรัพย์สินใหม่"));
        [[fallthrough]];
    default:
        closeSoon();
    }
}

// The right is tested here although the button is disabled without it, because the question about
// an empty register also calls this function. The form is hidden while the entry form is open and
// started afresh afterwards.
void fsub101::add() {
    if (!mayKeep_) return;
    runHidden([] { formRegistry().open(QStringLiteral("fsub102")); });
    start();
}

// The list is set up again when the asset was deleted or had been changed meanwhile; with any
// other result nothing on the screen moves.
void fsub101::remove() {
    if (!mayKeep_) return;
    const Deleted d = assets::deleteAsset();
    if (d == Deleted::Deleted || d == Deleted::Changed) {
        sortOption_ = 1;
        sorts_->button(1)->setChecked(true);
        list_->reload();
        // The deleted asset may have been the last one, so the entry step runs again and asks the
        // question about an empty register if need be.
        if (pages_->currentPage() == 0) enterList();
    }
}

// The sort option is handed on with the request for a preview. The grid is reloaded afterwards,
// because printing works with the session's shared cursors.
void fsub101::printList() {
    runHidden([this] { assets::printList(sortOption_, PrintTarget::Preview); });
    list_->reload();
}

// Switches the list between browsing and barcode search. While the search is on, the tabs, the
// grid, the sort options and the buttons are disabled, so the current row cannot be moved under
// it. Since the closing button is among them, Esc presses nothing and the search is left through
// its box.
void fsub101::search(bool on) {
    searching_ = on;
    if (on) {
        // The search is prepared before the reload, so that the grid shows the rows as the search
        // has left them.
        startBarcodeSearch();
        sortOption_ = 1;
        sorts_->button(1)->setChecked(true);
        list_->reload();
    }
    // On the way out a control comes back if the user holds the right, or if it is neither add_
    // nor delete_. Without the right, list_ is enabled again and add_ stays off. The third tab is
    // not listed, as enterList() has already disabled it.
    for (QWidget* w : std::initializer_list<QWidget*>{pages_->tab(0), pages_->tab(1), searchButton_, list_,
                                                      add_, delete_, print_, close1_})
        if (w) w->setEnabled(!on && (mayKeep_ || (w != add_ && w != delete_)));
    for (QAbstractButton* b : sorts_->buttons())
        b->setEnabled(!on);
    barcode_->setVisible(on);
    barcodeHint_->setVisible(on);
    if (on) {
        barcode_->clear();
        barcode_->setFocus();
    } else {
        list_->reload();
        list_->setFocus();
    }
}

// Handles one entry of the box. An entry that ends the search, as the hint beside the box
// explains, restores the list; after any other the box is emptied and takes the focus again, so
// barcodes can be scanned one after another.
void fsub101::searched() {
    const Search r = searchBarcode(barcode_->text());
    if (r == Search::Ended) {
        search(false);
        return;
    }
    list_->reload();
    barcode_->clear();
    barcode_->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Page 2

QWidget* fsub101::buildDetails() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    inner2_ = new PageFrame(PageFrame::Look::Buttons, page);
    auto* card = new QWidget(page);
    auto* grid = new QGridLayout(card);
    int r = 0, c = 0;
    // Puts caption and widget side by side and moves c on by 1 + span, starting a new row once c
    // reaches 6. The test comes after the placing, so a pair may run past column 5. After raykan
    // (c = 3) and codesinka (c = 5), laksana puts its label in column 5 and its box in column 6,
    // and c = 7 starts the next row.
    const auto place = [&](const QString& caption, QWidget* w, int span = 1) {
        auto* label = new QLabel(caption, card);
        grid->addWidget(label, r, c);
        if (w) grid->addWidget(w, r, c + 1, 1, span);
        c += 1 + span;
        if (c >= 6) {
            c = 0;
            ++r;
        }
        return label;
    };
    // Each box is remembered with its key, and enterDetails() fills it by that key. Most keys are
    // field names of `sub`; the others, such as origin, need a branch of their own there.
    const auto shown = [&](const QString& caption, const QString& key, int span = 1) {
        auto* b = new txtbackground(card);
        shown_.emplace_back(key, b);
        return place(caption, b, span);
    };
    shown(QStringLiteral("เกิดจากใบเสร็จ "), QStringLiteral("origin"));
    shown(QStringLiteral("ลงวันที่"), QStringLiteral("d_long"));
    shown(QStringLiteral("รายการในใบเสร็จที่"), QStringLiteral("order"));
    shown(QStringLiteral("ประเภทครุภัณฑ์ "), QStringLiteral("type"), 2);
    shown(QStringLiteral("ชื่อหรือชนิดครุภัณฑ์"), QStringLiteral("kind"), 2);
    shown(QStringLiteral("ชื่อครุภัณฑ์ตามใบเสร็จ "), QStringLiteral("raykan"), 2);
    codesinka_ = box(30, card);
    place(QStringLiteral("รหัส "), codesinka_);
    laksana_ = box(50, card);
    place(QStringLiteral("ลักษณะ/คุณสมบัติ"), laksana_);
    runbab_ = box(50, card);
    place(QStringLiteral("รุ่น/แบบ"), runbab_);
    shown(QStringLiteral("สถานที่ตั้ง/หน่วยงานรับผิดชอบ"), QStringLiteral("yopart"));
    shown(QStringLiteral("ชื่อผู้ขาย/ผู้รับจ้าง/ผู้บริจาค"), QStringLiteral("ran"), 2);
    shown(QStringLiteral("ที่อยู่ "), QStringLiteral("add1"), 2);
    shown(QStringLiteral("โทรศัพท์"), QStringLiteral("tel1"));
    // The option groups on rows of their own, disabled: the register keeps what the posting set.
    const auto choices = [&](size_t n, const QString& caption, const QStringList& options,
                             const char* other) {
        // A row already begun is closed first. The group then takes the caption column and five
        // more, 1 + 5 = 6, so place() moves to a new row by itself after it.
        if (c != 0) ++r;
        c = 0;
        auto* holder = new QWidget(card);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        // The index must agree with the order of the field pairs in enterDetails(): 0 for ngob, 1
        // for dyma, 2 for bab.
        ShownChoice& g = acquired_[n];
        g.group = new QButtonGroup(holder);
        for (int i = 0; i < options.size(); ++i) {
            auto* b = new QRadioButton(options[i], holder);
            b->setEnabled(false);
            // Ids count from 1 like the values stored in the asset, and the last option stands for
            // "other". enterDetails() relies on both: with five options, value 5 also shows the
            // text box beside them.
            g.group->addButton(b, i + 1);
            row->addWidget(b);
        }
        auto* box = new txtbackground(holder);
        box->setMaxLength(50);
        box->setFixedWidth(box->fontMetrics().averageCharWidth() * 30);
        box->setObjectName(QString::fromLatin1(other));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->hide();
        g.other = box;
        row->addWidget(box);
        row->addStretch();
        place(caption, holder, 5);
    };
    choices(0, QStringLiteral("ประเภทเงิน "),
            {QStringLiteral("เงินงบประมาณ"), QStringLiteral("เงินนอกงบประมาณ"),
             QStringLiteral("เงินบริจาค/ช่วยเหลือ"), QStringLiteral("เงินอุดหนุน"), QStringLiteral("อื่นๆ ระบุ")},
            "n_ngob");
    choices(1, QStringLiteral("วิธีการได้มา "),
            {QStringLiteral("จัดซื้อ"), QStringLiteral("จัดจ้าง"), QStringLiteral("รับบริจาค"),
             QStringLiteral("อื่นๆ ระบุ")},
            "n_dyma");
    choices(2, QString(),
            {QStringLiteral("วิธีประกาศเชิญชวนทั่วไป"), QStringLiteral("วิธีคัดเลือก"),
             QStringLiteral("วิธีเฉพาะเจาะจง"), QStringLiteral("อื่นๆ ระบุ")},
            "n_bab");
    // shown() returns the caption's label, so this tip is on the label. The box itself gets the
    // date as its tip when an asset is loaded.
    shown(QStringLiteral("วัน เดือน ปี"), QStringLiteral("day1_t"))
        ->setToolTip(QStringLiteral("วันโอนใบเสร็จลงทะเบียน"));
    agasan_ = box(19, card);
    place(QStringLiteral("ที่เอกสาร"), agasan_);
    shown(QStringLiteral("จำนวนหน่วย"), QStringLiteral("unit"));
    // A caption without a widget still uses up two columns, which keeps the pairs after it in
    // line.
    place(QStringLiteral("ชุด/กลุ่ม"), nullptr); // the unit the count is in
    shown(QStringLiteral("ราคาต่อหน่วย"), QStringLiteral("perunit"));
    shown(QStringLiteral("มูลค่ารวม"), QStringLiteral("s_total"));
    shown(QStringLiteral("อายุใข้งาน"), QStringLiteral("y_use"));
    shown(QStringLiteral("อัตราเสื่อมราคา(%)"), QStringLiteral("p_sub"));
    shown(QStringLiteral("ค่าเสื่อมราคาประจำปี"), QStringLiteral("y_sub"));
    shown(QStringLiteral("ค่าเสื่อมราคาสะสม"), QStringLiteral("s_sub"));
    shown(QStringLiteral("มูลค่าสุทธิ"), QStringLiteral("sut_sub"));
    notesub_ = box(20, card);
    place(QStringLiteral("หมายเหตุ"), notesub_);
    // From here on widgets are placed by row and column directly, so a row left half full by
    // place() must be closed first, or the status line would land on top of it.
    if (c != 0) ++r;
    c = 0;
    statusLabel_ = new QLabel(QStringLiteral("สถานภาพ           1=ใช้งานได้ 2=ใช้งานไม่ได้"), card);
    statusLabel_->setToolTip(QStringLiteral("ใช้งานไม่ได้ คือ ชำรุด,เสื่อมคุณภาพ,สูญหาย หรือ ไม่ใช้"));
    status_ = new txtdata(card);
    status_->setMask(QStringLiteral("9"));
    dateLabel_ = new QLabel(QStringLiteral("เมื่อวันที่"), card);
    statusDate_ = new DateBox(card);
    for (QWidget* w : {static_cast<QWidget*>(dateLabel_), static_cast<QWidget*>(statusDate_)})
        w->setToolTip(QStringLiteral("คีย์ ชำรุด,เสื่อมคุณภาพ,สูญหาย หรือ ไม่ใช้ ตรงช่อง หมายเหตุ"));
    grid->addWidget(statusLabel_, r, 0, 1, 2);
    grid->addWidget(status_, r, 2);
    grid->addWidget(dateLabel_, r, 3);
    grid->addWidget(statusDate_, r, 4);
    ++r;
    // Checks the status when its box is left and shows the date for status 2 alone. Nothing is
    // stored at this point: enterPrints() collects the value with the other edits of the card.
    connect(status_, &txtdata::changedOnLeave, this, [this](const QString& before, const QString& after) {
        runGuarded([&] {
            if (std::optional<Message> m = statusRefusal(after)) {
                session().message(*m);
                // The earlier value returns and the date's visibility is left as it was, since it
                // already fits that value.
                status_->setText(before);
                return;
            }
            dateLabel_->setVisible(after.trimmed() == QStringLiteral("2"));
            statusDate_->setVisible(after.trimmed() == QStringLiteral("2"));
        });
    });
    // A date before the registration date is refused, and the box goes back to the date stored in
    // the row, not to the last one typed. An accepted date waits in the box until the prints are
    // entered.
    connect(statusDate_, &DateBox::dateEntered, this, [this](const QDate& d) {
        runGuarded([&] {
            db::Cursor& sub = table_("sub");
            if (std::optional<Message> m = statusDateRefusal(d, sub.date(QStringLiteral("day1")))) {
                session().message(*m);
                statusDate_->setDate(sub.date(QStringLiteral("d_status1")));
            }
        });
    });
    grid->addWidget(new QLabel(QStringLiteral("คำนวณค่าเสื่อมราคาสะสม"), card), r++, 0, 1, 6);
    // Without the right to keep the register the grid is read-only throughout. With it, the date
    // column still is, because the schedule's years are not the user's to move; the two amount
    // columns are shown through formnum.
    schedule_ = new MasterGrid(
        table_("lisub"),
        {{QStringLiteral("วัน เดือน ปี"), QStringLiteral("day1_t")},
         {QStringLiteral("รายการ"), QStringLiteral("raykan"), mayKeep_, 220},
         {QStringLiteral("ค่าเสื่อมราคาสะสม"), QStringLiteral("s_sub"), mayKeep_, 130, money("s_sub")},
         {QStringLiteral("มูลค่าสุทธิ"), QStringLiteral("sut_sub"), mayKeep_, 130, money("sut_sub")},
         {QStringLiteral("หมายเหตุ"), QStringLiteral("notesub"), mayKeep_, 140}},
        card);
    schedule_->setMinimumHeight(140);
    connect(schedule_, &MasterGrid::cellEdited, this,
            [this](qint64, const QString& field, const QString& before, const QString& after) {
                runGuarded([&] {
                    // Stored and Unchanged need no message. The other two mean that the row on the
                    // screen is no longer the user's to edit, so the form closes. It does so
                    // through closeSoon(), because this handler is still running inside the grid's
                    // signal.
                    switch (storeScheduleCell(field, before, after)) {
                    case CellStore::Freed:
                        session().message(messages::freedRow());
                        closeSoon();
                        return;
                    case CellStore::Conflict:
                        session().message(messages::writeConflict());
                        closeSoon();
                        return;
                    default:
                        break;
                    }
                });
            });
    grid->addWidget(schedule_, r++, 0, 1, 6);
    grid->addWidget(
        new QLabel(QStringLiteral("ประวัติการซ่อมบำรุงทรัพย์สิน (ด้านหลัง) คีย์ข้อมูลเพื่อส่งค่าพิมพ์ ข้อมูลไม่บันทึกจัดเก็บ"), card),
        r++, 0, 1, 6);
    const QString repairCaptions[] = {QStringLiteral("ครั้งที่"), QStringLiteral("วัน เดือน ปี"),
                                      QStringLiteral("รายการ"), QStringLiteral("จำนวนเงิน"),
                                      QStringLiteral("หมายเหตุ")};
    // Captions, widths and boxes run in parallel: number, date, item, amount, note. enterPrints()
    // reads the boxes by the same positions into a RepairLine, so a change of order has to be made
    // there and in openPerUnit() as well.
    const int repairWidths[] = {5, 30, 100, 20, 30};
    auto* repairRow = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        repairRow->addWidget(new QLabel(repairCaptions[i], card));
        repair_[size_t(i)] = box(repairWidths[i], card);
        repairRow->addWidget(repair_[size_t(i)], i == 2 ? 3 : 1);
    }
    grid->addLayout(repairRow, r++, 0, 1, 6);
    grid->addWidget(
        note(QStringLiteral(
                 "คำอธิบาย  1. ค่าที่แก้ไขไม่ได้ เป็นค่าที่กำหนดก่อนโอนลงทะเบียน หากผิดให้ถอนการลงทะเบียนแล้วโอนใหม่  "
                 "2. โปรแกรมคำนวณค่าเสื่อมราคาให้ ไม่มีค่าเสื่อมราคาจะไม่มีตารางคำนวณ "
                 "มีค่าเสื่อมราคาจะมีบรรทัดละปีตามอายุการใช้งาน "
                 "และปีสุดท้ายมีมูลค่าสุทธิ 1 บาท  3. ครุภัณฑ์ที่ใช้งานได้เมื่อครบอายุแล้วยังไม่จำหน่าย ให้คงมูลค่าสุทธิ 1 บาทในปีสุดท้าย "
                 "ครุภัณฑ์ที่ใช้งานไม่ได้และจำหน่ายภายในอายุการใช้งาน ให้กำหนดค่าเสื่อมราคาสะสมปีที่จำหน่ายเท่ากับมูลค่ารวม มูลค่าสุทธิ "
                 "0 "
                 "ปีต่อไปจนถึงปีสุดท้ายเป็น 0 ทั้งสองช่อง แล้วคีย์คำอธิบายในช่องหมายเหตุ "
                 "(ดูเพิ่มเติมที่ฟอร์มเพิ่มรายการทะเบียนคุมทรัพย์สินด้วยตนเอง)"),
             card),
        r++, 0, 1, 6);
    auto* scroll = new QScrollArea(page);
    scroll->setWidget(card);
    scroll->setWidgetResizable(true);
    inner2_->addPage(QStringLiteral("ทะเบียนทรัพย์สิน F5"), scroll);

    auto* pictures = new QWidget(page);
    auto* pg = new QGridLayout(pictures);
    // n counts from 0 for the widget arrays and showPicture(), but the storing functions take the
    // picture's number from 1. For n = 1 the button reads picture 2 and F8, matching the key
    // bindings, and the widgets start in grid column 2.
    for (int n = 0; n < 2; ++n) {
        paths_[size_t(n)] = box(100, pictures);
        choose_[size_t(n)] =
            new QPushButton(QStringLiteral("ตำแหน่ง/ชื่อไฟล์รูปภาพที่ %1 F%2").arg(n + 1).arg(n + 7), pictures);
        frames_[size_t(n)] = new QLabel(pictures);
        // The frame's fixed size is also the size in which showPicture() asks for the image, so a
        // new size here changes both.
        frames_[size_t(n)]->setFixedSize(300, 210);
        frames_[size_t(n)]->setFrameShape(QFrame::Box);
        frames_[size_t(n)]->setAlignment(Qt::AlignCenter);
        captions_[size_t(n)] = box(100, pictures);
        pg->addWidget(paths_[size_t(n)], 0, n * 2, 1, 2);
        pg->addWidget(choose_[size_t(n)], 1, n * 2, 1, 2);
        pg->addWidget(frames_[size_t(n)], 2, n * 2, 1, 2);
        pg->addWidget(new QLabel(QStringLiteral("คำอธิบายใต้ภาพที่ %1").arg(n + 1), pictures), 3, n * 2);
        pg->addWidget(captions_[size_t(n)], 3, n * 2 + 1);
        paths_[size_t(n)]->setEnabled(mayKeep_);
        choose_[size_t(n)]->setEnabled(mayKeep_);
        // A path typed by hand is stored as soon as the box is left, unlike the card's other
        // edits, and the picture is then read again from the row.
        connect(paths_[size_t(n)], &txtdata::changedOnLeave, this,
                [this, n](const QString&, const QString& after) {
                    runGuarded([&] {
                        storePicturePath(n + 1, after);
                        showPicture(n);
                    });
                });
        // Whether or not a file was chosen, the frame is filled again from the row, so it shows
        // what is stored.
        onClick(choose_[size_t(n)], [this, n] {
            choosePicture(n + 1);
            showPicture(n);
        });
    }
    auto* tool = new QGroupBox(QStringLiteral("สร้างโฟลเดอร์เก็บรูปภาพทรัพย์สิน"), pictures);
    auto* tl = new QGridLayout(tool);
    tl->addWidget(
        note(QStringLiteral(
                 "เลือกไดร์ฟ เช่น C:\\ หรือ D:\\ เพื่อให้โฟลเดอร์อยู่ระดับบนสุดของไดร์ฟ หรือเลือกโฟลเดอร์ของโปรแกรม "
                 "โปรแกรมจะสร้าง PIC_SUB\\Y60 ถึง Y99 ไว้ใต้โฟลเดอร์ที่เลือก (Y60 สำหรับรูปภาพทรัพย์สินปี 2560 ถึง Y99 "
                 "สำหรับปี 2599) "
                 "รูปภาพที่เลือกด้วยปุ่ม F7, F8 โปรแกรมจะคัดลอกไว้ในโฟลเดอร์ PIC_SUB ของปีงบประมาณในโฟลเดอร์ข้อมูลให้เอง "
                 "ไฟล์รูปภาพต้องเป็น .JPG หรือ .BMP"),
             tool),
        0, 0, 1, 3);
    auto* chooseRoot = new QPushButton(QStringLiteral("เลือกไดร์ฟ:โฟลเดอร์"), tool);
    folder_ = new txtbackground(tool);
    auto* make = new QPushButton(QStringLiteral("ตกลง  เริ่มสร้างโฟลเดอร์"), tool);
    tl->addWidget(chooseRoot, 1, 0);
    tl->addWidget(folder_, 1, 1);
    tl->addWidget(make, 1, 2);
    // The folder shown so far is passed in and the result takes its place. No folder is made until
    // the other button is pressed.
    onClick(chooseRoot, [this] { folder_->setText(choosePictureRoot(folder_->text())); });
    onClick(make, [this] { makePictureFolders(folder_->text()); });
    auto* lan = new QPushButton(QStringLiteral("แนะนำ  การเลือกไฟล์รูปภาพ กรณีทำงานแบบเครือข่าย"), tool);
    onClick(lan, [] {
        hw3(QStringLiteral("30 หรือ 1-23"), QStringLiteral("การเลือกไฟล์ตราโรงเรียนกรณีทำงานแบบเครือข่าย (Lan)"));
    });
    tl->addWidget(lan, 2, 0, 1, 3);
    pg->addWidget(tool, 4, 0, 1, 4);
    inner2_->addPage(QStringLiteral("รูปภาพทรัพย์สิน F6"), pictures);
    // F5 and F6 act on both the details and the prints, so they are bound once with a test of the
    // page. These functions reach the buttons through the form when the key is pressed; that is
    // why they may name widgets which buildPrints() creates later.
    bindKey(QKeyCombination(Qt::Key_F5), [this] {
        if (pages_->currentPage() == 1) inner2_->showPage(0);
        if (pages_->currentPage() == 2 && close3_->isEnabled()) {
            if (session().message(messages::paperLandscape()) == Answer::No) hw7();
        }
    });
    bindKey(QKeyCombination(Qt::Key_F6), [this] {
        if (pages_->currentPage() == 1)
            inner2_->showPage(1);
        else if (pages_->currentPage() == 2) {
            // The two buttons lie on different inner pages of the prints, so at most one is
            // visible: F6 previews sheet 1 on the card page and opens the register by person on
            // the units page.
            for (QPushButton* b : {cardButtons_[0], byPerson_})
                if (b->isEnabled() && b->isVisibleTo(this)) {
                    b->setFocus(Qt::ShortcutFocusReason);
                    b->click();
                    return;
                }
        }
    });
    v->addWidget(inner2_, 1);
    close2_ = new QPushButton(QStringLiteral("จบ Esc"), page);
    onClick(close2_, [this] { reject(); });
    v->addWidget(close2_, 0, Qt::AlignRight);
    return page;
}

// Fills path, caption and frame for picture n from the current row, where 0 stands for picture1
// with desc1 and another number for picture2 with desc2.
void fsub101::showPicture(int n) {
    db::Cursor& sub = table_("sub");
    const QString path = sub.text(n == 0 ? QStringLiteral("picture1") : QStringLiteral("picture2")).trimmed();
    paths_[size_t(n)]->setText(path);
    captions_[size_t(n)]->setText(
        sub.text(n == 0 ? QStringLiteral("desc1") : QStringLiteral("desc2")).trimmed());
    const QString file = pictureFile(path);
    const QImage img =
        file.isEmpty() ? QImage() : readPicture(path, PictureHome::Data, frames_[size_t(n)]->size());
    // An empty pixmap is set when there is no file or it cannot be read. Without that the frame
    // would go on showing the picture of the asset viewed before.
    frames_[size_t(n)]->setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
}

// Loads the current asset into the details page. A freed row is caught before anything is read
// from it, and the form then closes.
void fsub101::enterDetails() {
    if (closing_) return;
    Session& s = session();
    pages_->setPageEnabled(2, true);
    if (currentAssetFreed()) {
        s.message(messages::freedRow());
        closeSoon();
        return;
    }
    db::Cursor& a = table_("sub");
    // The asset's link goes into slot 48 first, because the schedule is filtered by that slot
    // further down.
    s.dta(48) = a.text(QStringLiteral("link"));
    const auto money = [&](const char* f) { return formnum(a.number(QString::fromLatin1(f))); };
    const bool handMade = a.number(QStringLiteral("code")).toInt64() == 2;
    const std::pair<const char*, const char*> acquired[] = {
        {"ngob", "n_ngob"}, {"dyma", "n_dyma"}, {"bab", "n_bab"}};
    for (size_t n = 0; n < acquired_.size(); ++n) {
        const ShownChoice& g = acquired_[n];
        const int value = int(a.number(QString::fromLatin1(acquired[n].first)).toInt64());
        // Since ids count from 1, the number of buttons is also the id of the last option,
        // "other": 5 for ngob, 4 for dyma and bab.
        const int otherId = int(g.group->buttons().size());
        // A value outside the list selects no option.
        g.group->setExclusive(false);
        for (QAbstractButton* b : g.group->buttons())
            b->setChecked(g.group->id(b) == value);
        g.group->setExclusive(true);
        g.other->setText(a.text(QString::fromLatin1(acquired[n].second)).trimmed());
        // A long text would otherwise be shown from its end; the cursor at 0 brings its beginning
        // into view.
        g.other->setCursorPosition(0);
        g.other->setVisible(value == otherId);
    }
    // Turns each key into the text of its box. Combined values, dates and amounts have their own
    // branches; a key without one is taken as a field name and shown as trimmed text. An asset
    // from receipt 15 of 2567 has the origin "15/2567", while a hand-made one has "0/2567".
    for (auto& [key, box] : shown_) {
        QString t;
        if (key == QStringLiteral("origin"))
            t = (handMade ? QStringLiteral("0") : numberText(a, "m_idno")) + u'/' +
                a.text(QStringLiteral("yearngob")).trimmed();
        else if (key == QStringLiteral("d_long"))
            t = datetocwOrBlank(a.date(QStringLiteral("d_long")));
        else if (key == QStringLiteral("order"))
            t = numberText(a, "order");
        else if (key == QStringLiteral("type"))
            t = a.text(QStringLiteral("typepd3")).trimmed() + u' ' +
                a.text(QStringLiteral("n_typepd3")).trimmed();
        else if (key == QStringLiteral("kind"))
            t = a.text(QStringLiteral("chanit")).trimmed() + u' ' +
                a.text(QStringLiteral("n_chanit")).trimmed();
        else if (key == QStringLiteral("unit") || key == QStringLiteral("perunit") ||
                 key == QStringLiteral("s_total") || key == QStringLiteral("p_sub") ||
                 key == QStringLiteral("y_sub") || key == QStringLiteral("s_sub") ||
                 key == QStringLiteral("sut_sub"))
            t = money(key.toLatin1().constData());
        else
            t = a.text(key).trimmed();
        box->setText(t);
        if (key == QStringLiteral("day1_t")) box->setToolTip(datetocwOrBlank(a.date(QStringLiteral("day1"))));
    }
    // The card's editable boxes are filled for every user but locked without the right, so the
    // text can still be selected and copied.
    for (auto [b, f] : {std::pair{codesinka_, "codesinka"},
                        {laksana_, "laksana"},
                        {runbab_, "runbab"},
                        {agasan_, "agasan"},
                        {notesub_, "notesub"}}) {
        b->setText(a.text(QString::fromLatin1(f)).trimmed());
        b->setReadOnly(!mayKeep_);
    }
    // An empty useful life means an asset without depreciation, and the status line is shown for
    // those alone. The boxes are filled even when hidden, because enterPrints() reads them whether
    // they are visible or not and writes their values back.
    const bool noLife = a.text(QStringLiteral("y_use")).trimmed().isEmpty();
    const QString status = numberText(a, "status1");
    status_->setText(status);
    status_->setReadOnly(!mayKeep_);
    statusDate_->setDate(a.date(QStringLiteral("d_status1")));
    statusLabel_->setVisible(noLife);
    status_->setVisible(noLife);
    dateLabel_->setVisible(noLife && status != QStringLiteral("1"));
    statusDate_->setVisible(noLife && status != QStringLiteral("1"));
    showPicture(0);
    showPicture(1);
    db::Cursor& l = table_("lisub");
    // The filter must be in place before top(), so that the cursor lands on the first line of this
    // asset's schedule; the grid is reloaded last to show the filtered rows.
    l.setFilter(db::Filter::eq(QStringLiteral("link"), s.dta(48)));
    l.top();
    schedule_->reload();
}

// ---------------------------------------------------------------------------------------------
// Page 3

QWidget* fsub101::buildPrints() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->addWidget(
        new QLabel(QStringLiteral("[ ปีงบประมาณ ") + session().y_sele +
                       QStringLiteral(" ] พิมพ์ทะเบียนคุมทรัพย์สิน/รูปภาพ และ พิมพ์ทะเบียนครุภัณฑ์ที่เกิดจากทะเบียนคุมทรัพย์สิน"),
                   page));
    auto* head = new QGridLayout;
    origin_ = new txtbackground(page);
    receiptDate_ = new txtbackground(page);
    receiptLine_ = new txtbackground(page);
    head->addWidget(new QLabel(QStringLiteral("เกิดจาก"), page), 0, 0);
    head->addWidget(origin_, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("ลงวันที่"), page), 0, 2);
    head->addWidget(receiptDate_, 0, 3);
    head->addWidget(new QLabel(QStringLiteral("รายการในใบเสร็จที่"), page), 0, 4);
    head->addWidget(receiptLine_, 0, 5);
    auto* modes = new QGroupBox(QStringLiteral("เลือกพิมพ์แบบ"), page);
    auto* ml = new QHBoxLayout(modes);
    mode_ = new QButtonGroup(this);
    const QString modeCaptions[] = {QStringLiteral("พิมพ์ข้อมูล ^H"), QStringLiteral("พิมพ์ฟอร์มและข้อมูล ^K"),
                                    QStringLiteral("พิมพ์ฟอร์ม ^L")};
    // The ids 1, 2 and 3 are data only, form with data, and form only. They are what Ctrl+H,
    // Ctrl+K and Ctrl+L select and what both kinds of print receive as their mode, so the order of
    // the captions is fixed by them.
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(modeCaptions[i], modes);
        mode_->addButton(r, i + 1);
        ml->addWidget(r);
    }
    // Form with data is the mode offered first. The choice is not reset when another asset is
    // entered.
    mode_->button(2)->setChecked(true);
    head->addWidget(modes, 1, 0, 1, 6);
    affiliation_ = new QLineEdit(page);
    affiliation_->setMaxLength(150);
    unit_ = new QLineEdit(page);
    unit_->setMaxLength(150);
    head->addWidget(new QLabel(QStringLiteral("สังกัด"), page), 2, 0);
    head->addWidget(affiliation_, 2, 1, 1, 2);
    auto* levels = new QHBoxLayout;
    // Each button fills the affiliation from one field of the address row. The empty field name
    // marks the school button, which takes the name from the session instead.
    for (auto [caption, tip, field] : {std::tuple{"กรม", "ระดับกรม", "sangkad1"},
                                       {"จังหวัด", "ระดับจังหวัด", "sangkad2"},
                                       {"โรงเรียน", "ชื่อโรงเรียน", ""}}) {
        auto* b = new QPushButton(QString::fromUtf8(caption), page);
        b->setToolTip(QString::fromUtf8(tip));
        const QString f = QString::fromLatin1(field);
        // f is captured by value, since the loop's variables are gone when the button is pressed.
        onClick(b, [this, f] {
            affiliation_->setText(f.isEmpty() ? session().school.trimmed() : addressRow().text(f).trimmed());
        });
        levels->addWidget(b);
    }
    head->addLayout(levels, 2, 3, 1, 3);
    head->addWidget(new QLabel(QStringLiteral("หน่วยงาน"), page), 3, 0);
    head->addWidget(unit_, 3, 1, 1, 2);
    auto* units = new QHBoxLayout;
    auto* school = new QPushButton(QStringLiteral("โรงเรียน"), page);
    school->setToolTip(QStringLiteral("ชื่อโรงเรียน"));
    onClick(school, [this] { unit_->setText(session().school.trimmed()); });
    auto* office = new QPushButton(QStringLiteral("งานพัสดุ"), page);
    office->setToolTip(QStringLiteral("Marovin"));
    onClick(office, [this] { unit_->setText(QStringLiteral("Marovin")); });
    auto* department = new QPushButton(QStringLiteral("หน่วยงานในโรงเรียน"), page);
    department->setToolTip(QStringLiteral("เลือกหน่วยงานในโรงเรียน"));
    // The picker leaves its choice as the current row of `kgroup`, and the name is taken from
    // there if there is a row. The window is activated afterwards, as the picker had taken the
    // focus.
    onClick(department, [this] {
        settings::fedpart1();
        db::Cursor& k = table_("kgroup");
        if (!k.eof()) unit_->setText(k.text(QStringLiteral("part")).trimmed());
        activateWindow();
    });
    for (QPushButton* b : {school, office, department})
        units->addWidget(b);
    head->addLayout(units, 3, 3, 1, 3);
    v->addLayout(head);

    inner3_ = new PageFrame(PageFrame::Look::Buttons, page);
    // The card prints.
    auto* cards = new QWidget(page);
    auto* cl = new QGridLayout(cards);
    // Builds the same group twice. The schedule's boxes of both sheets share one array, so line k
    // of a sheet is at sheet * kLinesPerSheet + k, and enterPrints() can walk straight through
    // both sheets.
    for (int sheet = 0; sheet < 2; ++sheet) {
        auto* g = new QGroupBox(sheet == 0 ? QStringLiteral("หน้า 1") : QStringLiteral("หน้า 2"), cards);
        auto* gl = new QGridLayout(g);
        sheetAll_[size_t(sheet)] = new QCheckBox(QStringLiteral("พิมพ์ข้อมูลทุกรายการ"), g);
        sheetHeading_[size_t(sheet)] = new QCheckBox(QStringLiteral("พิมพ์หัวกระดาษ"), g);
        sheetDetails_[size_t(sheet)] = new QCheckBox(QStringLiteral("พิมพ์รายละเอียดเสื่อมราคา"), g);
        gl->addWidget(sheetAll_[size_t(sheet)], 0, 0);
        gl->addWidget(sheetHeading_[size_t(sheet)], 0, 1);
        gl->addWidget(sheetDetails_[size_t(sheet)], 0, 2);
        for (int k = 0; k < kLinesPerSheet; ++k) {
            // The caption is a placeholder meaning no data; enterPrints() replaces it with the
            // card's own.
            auto* b = new QCheckBox(QStringLiteral("ไม่มีข้อมูล"), g);
            lines_[size_t(sheet * kLinesPerSheet + k)] = b;
            // Three boxes to a row, starting below the sheet's options: k = 4 goes to row 2,
            // column 1. Rows 1 to 5 hold 15 boxes; row 6 is taken by the status box and row 7 by
            // the buttons.
            gl->addWidget(b, 1 + k / 3, k % 3);
        }
        if (sheet == 0) {
            // The status box exists on sheet 1 alone, which is why the flags of sheet 2 are built
            // without a status.
            status16_ = new QCheckBox(QStringLiteral("พิมพ์สถานภาพ"), g);
            gl->addWidget(status16_, 6, 0);
        }
        for (QCheckBox* b :
             {sheetAll_[size_t(sheet)], sheetHeading_[size_t(sheet)], sheetDetails_[size_t(sheet)]})
            b->setChecked(true);
        // Passes the mark on to the heading, the details and then the schedule's lines in order.
        connect(sheetAll_[size_t(sheet)], &QCheckBox::toggled, this, [this, sheet](bool on) {
            std::vector<QCheckBox*> boxes = {sheetHeading_[size_t(sheet)], sheetDetails_[size_t(sheet)]};
            for (int k = 0; k < kLinesPerSheet; ++k)
                boxes.push_back(lines_[size_t(sheet * kLinesPerSheet + k)]);
            for (QCheckBox* b : boxes) {
                // Disabled boxes are lines without data. The loop stops at the first, so that line
                // and whatever follows it keep their marks.
                if (!b->isEnabled()) break;
                b->setChecked(on);
            }
        });
        auto* preview = new QPushButton(
            sheet == 0 ? QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F6") : QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"), g);
        auto* print = new QPushButton(sheet == 0 ? QStringLiteral("พิมพ์ F7") : QStringLiteral("พิมพ์ F9"), g);
        print->setToolTip(QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์"));
        // The buttons are numbered in pairs, preview then print: 0 and 1 for sheet 1, 2 and 3 for
        // sheet 2, 4 and 5 for the back, 6 and 7 for the pictures. The key bindings and
        // enterPrints() use these numbers.
        cardButtons_[size_t(sheet * 2)] = preview;
        cardButtons_[size_t(sheet * 2 + 1)] = print;
        gl->addWidget(preview, 7, 0);
        gl->addWidget(print, 7, 1);
        // The kind is fixed when the button is built and captured by value, so the loop's counter
        // plays no part when it is pressed.
        const CardPrint which = sheet == 0 ? CardPrint::Sheet1 : CardPrint::Sheet2;
        onClick(preview, [this, which] { printCardSheet(which, PrintTarget::Preview); });
        onClick(print, [this, which] { printCardSheet(which, PrintTarget::Printer); });
        cl->addWidget(g, sheet, 0, 1, 2);
    }
    auto* back = new QGroupBox(QStringLiteral("หน้าหลัง"), cards);
    auto* bl = new QVBoxLayout(back);
    backAll_ = new QCheckBox(QStringLiteral("พิมพ์ข้อมูลทุกรายการ"), back);
    backAll_->setChecked(true);
    bl->addWidget(backAll_);
    cardButtons_[4] = new QPushButton(QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F11"), back);
    cardButtons_[5] = new QPushButton(QStringLiteral("พิมพ์ F12"), back);
    bl->addWidget(cardButtons_[4]);
    bl->addWidget(cardButtons_[5]);
    onClick(cardButtons_[4], [this] { printCardSheet(CardPrint::Back, PrintTarget::Preview); });
    onClick(cardButtons_[5], [this] { printCardSheet(CardPrint::Back, PrintTarget::Printer); });
    cl->addWidget(back, 2, 0);
    auto* pics = new QGroupBox(QStringLiteral("พิมพ์รูปภาพทรัพย์สิน"), cards);
    auto* pl = new QGridLayout(pics);
    // The position carries the meaning: 0 is the master box, 1 the heading, 2 to 4 place, picture
    // and caption of the first picture, and 5 to 7 the same for the second. printCardSheet()
    // passes 1 to 7 on in this order.
    const QString picCaptions[] = {
        QStringLiteral("พิมพ์ข้อมูลทุกรายการ"),    QStringLiteral("พิมพ์หัวกระดาษ"),
        QStringLiteral("พิมพ์ตำแหน่งภาพที่ 1"),    QStringLiteral("พิมพ์รูปภาพที่ 1"),
        QStringLiteral("พิมพ์คำอธิบายใต้ภาพที่ 1"), QStringLiteral("พิมพ์ตำแหน่งภาพที่ 2"),
        QStringLiteral("พิมพ์รูปภาพที่ 2"),        QStringLiteral("พิมพ์คำอธิบายใต้ภาพที่ 2")};
    for (int i = 0; i < 8; ++i) {
        pictureBoxes_[size_t(i)] = new QCheckBox(picCaptions[i], pics);
        pictureBoxes_[size_t(i)]->setChecked(true);
        pl->addWidget(pictureBoxes_[size_t(i)], i / 2, i % 2);
    }
    // The master box sets the other seven, but they do not set it back, so it can stay checked
    // while one of them is off. Printing goes by the seven.
    connect(pictureBoxes_[0], &QCheckBox::toggled, this, [this](bool on) {
        for (int i = 1; i < 8; ++i)
            pictureBoxes_[size_t(i)]->setChecked(on);
    });
    cardButtons_[6] = new QPushButton(QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ ^P"), pics);
    cardButtons_[7] = new QPushButton(QStringLiteral("พิมพ์ ^Q"), pics);
    cardButtons_[7]->setToolTip(QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์"));
    cardButtons_[5]->setToolTip(QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์"));
    pl->addWidget(cardButtons_[6], 4, 0);
    pl->addWidget(cardButtons_[7], 4, 1);
    onClick(cardButtons_[6], [this] { printCardSheet(CardPrint::Pictures, PrintTarget::Preview); });
    onClick(cardButtons_[7], [this] { printCardSheet(CardPrint::Pictures, PrintTarget::Printer); });
    cl->addWidget(pics, 2, 1);
    auto* cardScroll = new QScrollArea(page);
    cardScroll->setWidget(cards);
    cardScroll->setWidgetResizable(true);

    // The units.
    auto* unitsPage = new QWidget(page);
    auto* ul = new QVBoxLayout(unitsPage);
    ul->addWidget(new QLabel(
        QStringLiteral(
            "แก้ไขทะเบียนครุภัณฑ์ที่เกิดจากทะเบียนทรัพย์สิน   (คอลัมน์ สีชมพู=แก้ไขไม่ได้  สีขาว=แก้ไขได้ สีม่วง=คลิกซ้ายเพื่อกำหนด)"),
        unitsPage));
    // Two columns can be typed into, s_bar and s_notekru. Three more, s_idplace, s_place and
    // s_kae, change on a click and are known to the handler below by position, so columns must not
    // be moved without it.
    units_ =
        new MasterGrid(table_("typd32"),
                       {{QStringLiteral("วัน เดือน ปี"), QStringLiteral("day1_t")},
                        {QStringLiteral("เลขที่หรือรหัส(ทะเบียนทรัพย์สิน)"), QStringLiteral("s_bar"), mayKeep_, 150},
                        {QStringLiteral("เลขที่หรือรหัส(ทะเบียนทัพย์สิน)"), QStringLiteral("s_idno"), false, 150},
                        {QStringLiteral("เลขที่หรือรหัส(ทะเบียนครุภัณฑ์)"), QStringLiteral("idno"), false, 150},
                        {QStringLiteral("รหัสใช้ประจำที่"), QStringLiteral("s_idplace")},
                        {QStringLiteral("ใช้ประจำที่"), QStringLiteral("s_place")},
                        {QStringLiteral("ยี่ห้อ ชนิด แบบ"), QStringLiteral("raykan"), false, 180},
                        {QStringLiteral("ราคาต่อหน่วย"), QStringLiteral("perunit"), false, 0, money("perunit")},
                        {QStringLiteral("วิธีการได้มา"), QStringLiteral("dyma")},
                        {QStringLiteral("รหัสใบเสร็จ"), QStringLiteral("idcode")},
                        {QStringLiteral("รายการที่"), QStringLiteral("order")},
                        {QStringLiteral("เลขที่เอกสาร"), QStringLiteral("agasan")},
                        {QStringLiteral("หลักฐานการจ่าย"), QStringLiteral("baijay")},
                        {QStringLiteral("รหัสบุคลากร"), QStringLiteral("idn_berg")},
                        {QStringLiteral("รายการเปลี่ยนแปลง"), QStringLiteral("s_kae")},
                        {QStringLiteral("หมายเหตุ"), QStringLiteral("s_notekru"), mayKeep_, 140}},
                       unitsPage);
    connect(units_, &MasterGrid::cellEdited, this,
            [this](qint64, const QString& field, const QString& before, const QString& after) {
                runGuarded([&] {
                    // One result carries both the message, if there is one, and the news that the
                    // row was freed, upon which the form closes.
                    const UnitEdit e = editUnitText(field, before, after);
                    if (std::optional<Message> m = unitEditMessage(e)) session().message(*m);
                    if (e == UnitEdit::Freed) closeSoon();
                });
            });
    // Columns 4 and 5 are the place's code and name, set together from the picker; column 14 is
    // s_kae, moved on by stepCondition(). Other columns return before the message and the reload.
    connect(units_, &MasterGrid::cellClicked, this, [this](int, int column) {
        if (!mayKeep_) return;
        runGuarded([&] {
            UnitEdit e = UnitEdit::Unchanged;
            if (column == 4 || column == 5) {
                // The picker may leave the grid on another row. The record is noted before it
                // opens and made current again afterwards, so the place goes to the unit that was
                // clicked. Leaving the picker without a choice changes nothing.
                const qint64 at = units_->currentRecno();
                if (!settings::fedpart1()) return;
                db::Cursor& k = table_("kgroup");
                units_->setCurrentRecno(at);
                e = placeUnit(k.number(QStringLiteral("idno")).toInt64(), k.text(QStringLiteral("yopart")));
            } else if (column == 14) {
                e = stepCondition();
            } else {
                return;
            }
            if (std::optional<Message> m = unitEditMessage(e)) session().message(*m);
            if (e == UnitEdit::Freed) closeSoon();
            units_->reload();
        });
    });
    ul->addWidget(units_, 1);
    ul->addWidget(note(
        QStringLiteral(
            "หมายเหตุ  1. ต้องการรู้ วัน เดือน ปี คลิก วัน เดือน ปี ที่ตาราง แล้วลากเม้าส์ผ่าน    "
            "2. ข้อมูลที่แก้ไขได้ ไม่มีผลกระทบกับทะเบียนครุภัณฑ์    3. กรุณาอ่านคำอธิบายทะเบียนครุภัณฑ์ที่เกิดจากทะเบียนทรัพย์สิน ^O"),
        unitsPage));
    auto* u1 = new QHBoxLayout;
    renumber_ = new QPushButton(QStringLiteral("ให้ค่าเลขที่หรือรหัส(ทะเบียนทรัพย์สิน) ใหม่ F12"), unitsPage);
    u1->addWidget(renumber_);
    u1->addWidget(new QLabel(QStringLiteral("แก้อักษรย่อโรงเรียนจากเดิม"), unitsPage));
    oldAbbr_ = new QLineEdit(unitsPage);
    newAbbr_ = new QLineEdit(unitsPage);
    for (QLineEdit* e : {oldAbbr_, newAbbr_}) {
        e->setMaxLength(30);
        e->setToolTip(QStringLiteral("คีย์อักษรย่อโรงเรียน"));
    }
    u1->addWidget(oldAbbr_);
    u1->addWidget(new QLabel(QStringLiteral("แก้เป็น"), unitsPage));
    u1->addWidget(newAbbr_);
    auto* changeAbbr = new QPushButton(QStringLiteral("เริ่มแก้อักษรย่อโรงเรียน"), unitsPage);
    u1->addWidget(changeAbbr);
    ul->addLayout(u1);
    auto* u2 = new QHBoxLayout;
    // The two radio buttons share a parent, and Qt makes such siblings exclude each other without
    // a group. One of them is therefore enough to keep: labels_ unchecked means the detailed list.
    auto* detail = new QRadioButton(QStringLiteral("รายละเอียด"), unitsPage);
    labels_ = new QRadioButton(QStringLiteral("บาร์โค้ด"), unitsPage);
    detail->setChecked(true);
    u2->addWidget(new QLabel(QStringLiteral("เลือกพิมพ์"), unitsPage));
    u2->addWidget(detail);
    u2->addWidget(labels_);
    unitHeading_ = new QCheckBox(QStringLiteral("พิมพ์หัวกระดาษ"), unitsPage);
    unitBarcode_ = new QCheckBox(QStringLiteral("พิมพ์บาร์โค้ด"), unitsPage);
    unitHeading_->setChecked(true);
    unitBarcode_->setChecked(true);
    u2->addWidget(unitHeading_);
    u2->addWidget(unitBarcode_);
    const QString columnCaptions[] = {
        QStringLiteral("พิมพ์คอลัมน์ทะเบียน / เลขที่เอกสารรับ"), QStringLiteral("พิมพ์คอลัมน์ใช้ประจำที่ / เลขที่เอกสารจ่าย"),
        QStringLiteral("พิมพ์คอลัมน์รายการเปลียนแปลง"), QStringLiteral("พิมพ์คอลัมน์หมายเหตุ")};
    auto* colGroup = new QGroupBox(QStringLiteral("เลือกคอลัมน์พิมพ์"), unitsPage);
    auto* cg = new QHBoxLayout(colGroup);
    // The four marks become the characters of a text in printUnitPage(), so their order here is
    // the order the print expects.
    for (int i = 0; i < 4; ++i) {
        columns_[size_t(i)] = new QCheckBox(columnCaptions[i], colGroup);
        columns_[size_t(i)]->setChecked(true);
        cg->addWidget(columns_[size_t(i)]);
    }
    ul->addLayout(u2);
    ul->addWidget(colGroup);
    auto* u3 = new QHBoxLayout;
    u3->addWidget(new QLabel(QStringLiteral("ข้อมูลมีทั้งหมด"), unitsPage));
    pageCount_ = new txtbackground(unitsPage);
    u3->addWidget(pageCount_);
    u3->addWidget(new QLabel(QStringLiteral("หน้า ต้องการพิมพ์หน้า"), unitsPage));
    page_ = new QSpinBox(unitsPage);
    // A provisional range; setUpUnits() sets the real one once the asset's units have been
    // counted.
    page_->setRange(1, 1);
    u3->addWidget(page_);
    unitPreview_ = new QPushButton(QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"), unitsPage);
    unitPrint_ = new QPushButton(QStringLiteral("พิมพ์ F9"), unitsPage);
    unitPrint_->setToolTip(QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์"));
    byPerson_ = new QPushButton(QStringLiteral("บุคลากร F6"), unitsPage);
    byDepartment_ = new QPushButton(QStringLiteral("ฝ่าย/กลุ่มฯ/งาน F7"), unitsPage);
    u3->addWidget(unitPreview_);
    u3->addWidget(unitPrint_);
    u3->addWidget(new QLabel(QStringLiteral("แสดง/แก้ไข/พิมพ์ แยกตาม"), unitsPage));
    u3->addWidget(byPerson_);
    u3->addWidget(byDepartment_);
    ul->addLayout(u3);
    // The grid is reloaded because renumbering changes rows behind it, and the focus returns to it
    // so the user can go on from there.
    onClick(renumber_, [this] {
        if (!mayKeep_) return;
        renumberUnits();
        units_->reload();
        units_->setFocus();
    });
    onClick(changeAbbr, [this] {
        if (!mayKeep_) return;
        // The two boxes are emptied after a successful change alone. Otherwise the text stays, so
        // it can be corrected without typing it again.
        if (changeAbbreviation(oldAbbr_->text(), newAbbr_->text()) == Abbreviation::Changed) {
            oldAbbr_->clear();
            newAbbr_->clear();
        }
        units_->reload();
        units_->setFocus();
    });
    onClick(unitPreview_, [this] { printUnitPage(PrintTarget::Preview); });
    onClick(unitPrint_, [this] { printUnitPage(PrintTarget::Printer); });
    onClick(byPerson_, [this] { openPerUnit(PerUnitBy::Person); });
    onClick(byDepartment_, [this] { openPerUnit(PerUnitBy::Department); });

    auto* about = new QWidget(page);
    auto* al = new QVBoxLayout(about);
    al->addWidget(note(
        QStringLiteral(
            "รายการครุภัณฑ์ใหม่ในใบเสร็จ 1 รายการ เช่น โต๊ะ 10 ตัว ราคาตัวละ 3,500 บาท เมื่อโอนลงทะเบียนจะเกิดทะเบียนดังนี้\n"
            "1. ทะเบียนครุภัณฑ์แบบเดิม ซึ่งปัจจุบันไม่ได้จัดทำแล้ว\n"
            "2. ทะเบียนคุมทรัพย์สิน ซึ่งรหัสโอนเป็นตัวกำหนด มีข้อดีคือควบคุมมูลค่าและค่าเสื่อมราคาได้ทั้งรายการ "
            "ข้อเสียคือไม่แยกรายตัว\n"
            "3. ทะเบียนครุภัณฑ์ที่เกิดจากทะเบียนทรัพย์สิน (หน้านี้) แยกรายตัว เลขที่แผ่นเป็น รหัสใบเสร็จ/รายการที่/ปี/หน้า "
            "และเลขที่หรือรหัสที่เขียนไว้ที่ตัวครุภัณฑ์เป็น อักษรย่อโรงเรียน + รหัสใบเสร็จ/รายการที่/ตัวที่/ปี"),
        about));
    auto* m1 = new QPushButton(QStringLiteral("หน้า 4 สรุปการจัดทำพัสดุและทะเบียนทรัพย์สิน"), about);
    auto* m2 = new QPushButton(QStringLiteral("หน้า 138 หรือ 7-3 ข้อสรุปรวม"), about);
    for (QPushButton* b : {m1, m2}) {
        b->setToolTip(QStringLiteral("วิธีใช้"));
        b->setFocusPolicy(Qt::NoFocus);
        al->addWidget(b);
    }
    onClick(m1, [] { hw3(QStringLiteral("4"), QStringLiteral("สรุปการจัดทำพัสดุและทะเบียนทรัพย์สิน")); });
    onClick(m2, [] { hw3(QStringLiteral("138 หรือ 7-3"), QStringLiteral("ข้อสรุปรวม")); });
    al->addStretch();

    // The order of these pages is tied to the form's Ctrl+M, Ctrl+N and Ctrl+O bindings, which
    // open inner pages 0, 1 and 2 by number.
    inner3_->addPage(QStringLiteral("พิมพ์ทะเบียนคุมทรัพย์สิน ^M"), cardScroll,
                     QKeyCombination(Qt::ControlModifier, Qt::Key_M));
    auto* unitsScroll = new QScrollArea(page);
    unitsScroll->setWidget(unitsPage);
    unitsScroll->setWidgetResizable(true);
    inner3_->addPage(QStringLiteral("พิมพ์ทะเบียนครุภัณฑ์ที่เกิดจากทะเบียนทรัพย์สิน ^N"), unitsScroll,
                     QKeyCombination(Qt::ControlModifier, Qt::Key_N));
    inner3_->addPage(QStringLiteral("คำอธิบายทะเบียนครุภัณฑ์ที่เกิดจากทะเบียนทรัพย์สิน ^O"), about,
                     QKeyCombination(Qt::ControlModifier, Qt::Key_O));
    // The explanation page is the one first seen. Later entries leave the inner page as the user
    // had it.
    inner3_->showPage(2);
    v->addWidget(inner3_, 1);
    auto* foot = new QHBoxLayout;
    auto* paper = new QPushButton(QStringLiteral("ขนาดกระดาษ F5"), page);
    paper->setToolTip(QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์"));
    // Answering No to the question about landscape paper opens the help on setting up the printer;
    // with another answer nothing more happens.
    onClick(paper, [] {
        if (session().message(messages::paperLandscape()) == Answer::No) hw7();
    });
    close3_ = new QPushButton(QStringLiteral("จบ Esc"), page);
    onClick(close3_, [this] { reject(); });
    foot->addWidget(paper);
    foot->addStretch();
    foot->addWidget(close3_);
    v->addLayout(foot);
    return page;
}

// Gathers what the details page holds, stores it, and sets up the prints from the card that comes
// back. This is where the text boxes, the status and the picture captions reach the asset, so
// leaving the form from the details without coming here drops them.
void fsub101::enterPrints() {
    if (closing_) return;
    // An edit still pending in a unit's row is given up before the asset is locked and the card is
    // built.
    table_("typd32").revert();
    CardEdits edits;
    edits.status1 = status_->text().trimmed().toInt();
    edits.d_status1 = statusDate_->date();
    edits.codesinka = codesinka_->text();
    edits.laksana = laksana_->text();
    edits.runbab = runbab_->text();
    edits.agasan = agasan_->text();
    edits.notesub = notesub_->text();
    edits.desc1 = captions_[0]->text();
    edits.desc2 = captions_[1]->text();
    const RepairLine repair{repair_[0]->text(), repair_[1]->text(), repair_[2]->text(), repair_[3]->text(),
                            repair_[4]->text()};
    // Without the right the pointer is null: the card is built from the stored values and the
    // asset is not written. The repair line is passed on in both cases, because it is printed but
    // never kept.
    const std::optional<CardBuffer> card = storeCardAndBuild(mayKeep_ ? &edits : nullptr, repair);
    // No card means that the asset was freed or there was no current row. The message, where there
    // is one, has been shown already, so the form just closes.
    if (!card) {
        closeSoon();
        return;
    }
    card_ = *card;
    origin_->setText(card_.origin);
    receiptDate_->setText(card_.receiptDate);
    receiptLine_->setText(card_.receiptLine);
    status16_->setVisible(card_.statusLine);
    // A line with data is enabled and checked, one without is neither. Marks that were changed for
    // the previous asset are therefore replaced at each entry.
    for (int k = 0; k < kScheduleSlots; ++k) {
        QCheckBox* b = lines_[size_t(k)];
        b->setText(card_.captions[size_t(k)]);
        b->setEnabled(card_.present[size_t(k)]);
        b->setChecked(card_.present[size_t(k)]);
    }
    // A schedule that fits on one sheet leaves the second sheet's controls disabled. As keyTo()
    // passes over disabled buttons, F8 and F9 do not print that sheet either.
    for (QWidget* w : std::initializer_list<QWidget*>{sheetAll_[1], sheetHeading_[1], sheetDetails_[1],
                                                      cardButtons_[2], cardButtons_[3]})
        w->setEnabled(card_.secondSheet);
    setUpUnits();
}

// Lists the current asset's units and fits the controls to the number of pages. With 0 pages the
// count shows 0, the page box keeps the range 1 to 1, and the controls below are disabled, so that
// page 1 cannot be asked for.
void fsub101::setUpUnits() {
    const int pages = listAssetUnits();
    oldAbbr_->clear();
    newAbbr_->clear();
    pageCount_->setText(QString::number(pages));
    page_->setRange(1, std::max(pages, 1));
    // Renumbering also needs the right to keep the register; the other controls only look up or
    // print, so pages alone decide.
    for (QWidget* w : std::initializer_list<QWidget*>{page_, renumber_, unitPreview_, unitPrint_, byPerson_,
                                                      byDepartment_})
        w->setEnabled(pages > 0 && (mayKeep_ || (w != renumber_)));
    units_->reload();
}

// Collects the settings common to every print of the card and then the flags of the one asked for,
// whose form depends on the kind. card_ must come from enterPrints() or openPerUnit() first, since
// it tells whether there is a second sheet.
void fsub101::printCardSheet(CardPrint which, PrintTarget target) {
    CardSettings c;
    c.mode = mode_->checkedId();
    c.affiliation = affiliation_->text();
    c.unit = unit_->text();
    c.secondSheet = card_.secondSheet;
    // Reads one sheet's marks in line order; sheet 1 stands for the second sheet here and starts
    // at kLinesPerSheet in the shared array.
    const auto lineFlags = [&](int sheet) {
        std::vector<bool> f;
        for (int k = 0; k < kLinesPerSheet; ++k)
            f.push_back(lines_[size_t(sheet * kLinesPerSheet + k)]->isChecked());
        return f;
    };
    const bool status = status16_->isChecked();
    switch (which) {
    case CardPrint::Sheet1:
        // The status flag goes by pointer, so that null on the second sheet can say there is no
        // such flag, which is different from one that is off.
        c.flags =
            sheetFlags(sheetHeading_[0]->isChecked(), sheetDetails_[0]->isChecked(), lineFlags(0), &status);
        break;
    case CardPrint::Sheet2:
        c.flags =
            sheetFlags(sheetHeading_[1]->isChecked(), sheetDetails_[1]->isChecked(), lineFlags(1), nullptr);
        break;
    case CardPrint::Back:
        c.flags = backAll_->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case CardPrint::Pictures: {
        db::Cursor& a = table_("sub");
        // Whether each picture has a file is looked up at the time of printing and passed beside
        // the marks, so a checked picture without a file can be told from one that can be printed.
        const bool f1 = !pictureFile(a.text(QStringLiteral("picture1"))).isEmpty();
        const bool f2 = !pictureFile(a.text(QStringLiteral("picture2"))).isEmpty();
        const auto on = [&](int i) { return pictureBoxes_[size_t(i)]->isChecked(); };
        c.flags = pictureFlags(on(1), on(2), on(3), on(4), on(5), on(6), on(7), f1, f2);
        break;
    }
    }
    // The result starts as NotPrinted and is set inside the hidden run. A freed row closes the
    // form after it has been shown again.
    Printed p = Printed::NotPrinted;
    runHidden([&] { p = printCard(which, c, target); });
    if (p == Printed::Freed) closeSoon();
}

void fsub101::printUnitPage(PrintTarget target) {
    UnitPrint p;
    p.labels = labels_->isChecked();
    p.page = page_->value();
    p.mode = mode_->checkedId();
    p.affiliation = affiliation_->text();
    p.unit = unit_->text();
    p.heading = unitHeading_->isChecked();
    p.barcode = unitBarcode_->isChecked();
    p.columns.clear();
    // One character for each column box, in the order they stand on the page: with the third box
    // off the text is "1101".
    for (QCheckBox* b : columns_)
        p.columns += b->isChecked() ? u'1' : u'0';
    runHidden([&] { printUnits(p, target); });
}

void fsub101::openPerUnit(PerUnitBy by) {
    // The person and department registers are one form opened under two names, so the choice is
    // just the name given to the registry.
    runHidden([by] {
        formRegistry().open(by == PerUnitBy::Person ? QStringLiteral("fsub107") : QStringLiteral("fsub108"));
    });
    // Another register used the buffer and the unit list: both set up again for this asset.
    if (std::optional<CardBuffer> card =
            storeCardAndBuild(nullptr, {repair_[0]->text(), repair_[1]->text(), repair_[2]->text(),
                                        repair_[3]->text(), repair_[4]->text()}))
        card_ = *card;
    // The list of units is rebuilt even when no card came back; card_ then keeps its earlier
    // content. The null edits above mean that returning from the other register writes nothing to
    // the asset.
    setUpUnits();
}

} // namespace ui

} // namespace mrv::assets
