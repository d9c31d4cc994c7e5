/*
 * Runs the line editor as a set of modes held in mode_. editMode is the resting state with the
 * line grid open; choose leads from it either to a delete, which returns at once, or to enterAdd,
 * which locks the grid and shows one of four add pages. Each page turns the user's pick into a
 * LineItem and hands it to add, which stores it through addmas3 and reloads the grid. The search
 * slots in the session's dta tell row-change handlers whether a search box is being typed in and
 * must be left alone. An outcome of Changed ends in closeNow.
 */
#include "requisitions/forms/fbi204.h"

#include "requisitions/forms/linepanel.h"

#include "cases/forms/shownbox.h"
#include "catalogue/forms/scanboxes.h"
#include "core/chkbi.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "core/slots.h"
#include "data/sinka.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "db/database.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv::requisitions {

void openFbi204() {
    ui::fbi204 form(QApplication::activeModalWidget());
    form.exec();
}

namespace ui {

namespace {

// dta slots of the editor's modes.
constexpr int kModeSlot = 57, kSearchSlot = 58, kKindSearchSlot = 59, kChosenTypeSlot = 34;

// Gives the session's shared work cursor itself, not a copy, so moving or reverting it here is
// seen by other code that uses the same alias.
db::Cursor& work(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

// Each list gets a cursor of its own, ordered by the tag and set on its first row. That is why the
// kind page and the type/kind page can both run over typd11 and still be filtered and positioned
// independently.
std::unique_ptr<db::Cursor> listCursor(const db::TableDef& def, const char* tag) {
    auto c = std::make_unique<db::Cursor>(session().database()->table(def));
    c->setOrder(QString::fromLatin1(tag));
    c->top();
    return c;
}

// The click handlers of both kind lists add a line on column 1, the kind's name. Moving that
// column here means changing the number in both handlers.
std::vector<GridColumn> kindColumns() {
    return {{QStringLiteral("รหัสชนิด"), QStringLiteral("chanit"), false, 75, {}},
            {QStringLiteral("ชนิด"), QStringLiteral("n_chanit"), false, 300, {}},
            {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar"), false, 120, {}},
            {QStringLiteral("หน่วยนับ"), QStringLiteral("unit"), false, 70, {}},
            {QStringLiteral("ขนาด/ลักษณะ"), QStringLiteral("size"), false, 120, {}},
            {QStringLiteral("ที่เก็บ"), QStringLiteral("place"), false, 100, {}},
            {QStringLiteral("รหัส"), QStringLiteral("code"), false, 100, {}}};
}

// The width sets both the mask, one X for each character, and the size on screen: the 13-character
// barcode box is 140 pixels wide, the 50-character name boxes 300.
txtdata* searchBox(QWidget* parent, int width, const QString& tip) {
    auto* b = new txtdata(parent);
    b->setMask(QString(width, u'X'));
    b->setToolTip(tip);
    b->setFixedWidth(width > 13 ? 300 : 140);
    return b;
}

// Without a focus policy the button does not take the focus when clicked; the handler then gives
// it to the list. The parent must not be null, since the icon comes from its style.
QPushButton* edgeButton(QWidget* parent, bool last, const QString& tip) {
    auto* b = new QPushButton(parent);
    b->setIcon(
        parent->style()->standardIcon(last ? QStyle::SP_MediaSkipForward : QStyle::SP_MediaSkipBackward));
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Cuts trailing blanks only; leading ones stay and count in a search. Text of nothing but blanks
// becomes empty, which narrow treats as no search.
QString rtrim(QString t) {
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

// The search slots hold 0 while the boxes follow the pointed row. On the goods page kSearchSlot is
// 1 for a barcode search and 2 for a name search; elsewhere 1 marks the search as on.
void setSlot(int slot, int value) {
    session().dta(slot) = value;
}
int slotValue(int slot) {
    return int(session().dta.number(slot).toInt64());
}

} // namespace

// The four list cursors are made before the pages, because each page binds its grid to one of them
// by reference. The slots are cleared first so that row signals raised while building find no
// search left from an earlier editor.
fbi204::fbi204(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Session& s = session();
    setWindowTitle(editorTitle(s.y_sele, s.dta.number(slot::kCaseId).toInt64()));
    setSlot(kSearchSlot, 0);
    setSlot(kKindSearchSlot, 0);
    kindCursor_ = listCursor(data::typd11(), "typd11nd1");
    typeCursor_ = listCursor(data::typd1(), "typd1nd1");
    typeKindCursor_ = listCursor(data::typd11(), "typd11nd1");
    goodsCursor_ = listCursor(data::sinka(), "sinkand1");

    auto* lay = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* group = new QGroupBox(QStringLiteral("เลือกดำเนินการ"), this);
    auto* gl = new QVBoxLayout(group);
    group_ = new QButtonGroup(this);
    // Button i stands for EntryMode(i + 1): 0 is Barcode and 4 is Delete. editMode and choose rely
    // on options_[4] being the delete option, and enterAdd finds its button by the mode less one.
    for (int i = 0; i < 5; ++i) {
        const auto m = EntryMode(i + 1);
        auto* r = new QRadioButton(optionCaption(m), group);
        r->setFocusPolicy(Qt::NoFocus);
        group_->addButton(r);
        options_[size_t(i)] = r;
        gl->addWidget(r);
        onClick(r, [this, m] { choose(m); });
    }
    top->addWidget(group);
    auto* texts = new QVBoxLayout;
    heading_ = new lbtitle(this);
    title_ = new lbitem(this);
    texts->addWidget(heading_);
    texts->addWidget(title_);
    texts->addWidget(new lbitem(QStringLiteral("คำอธิบาย"), this));
    for (QLabel*& l : lines_) {
        l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        texts->addWidget(l);
    }
    texts->addStretch();
    top->addLayout(texts, 1);
    lay->addLayout(top);

    pages_ = new QStackedWidget(this);
    // The page index equals the EntryMode value, so the empty first page stands for Edit and the
    // add pages must follow in the order of the enum. Delete has no page, as it never goes through
    // enterAdd.
    pages_->addWidget(new QWidget(pages_));
    pages_->addWidget(makeBarcodePage());
    pages_->addWidget(makeKindPage());
    pages_->addWidget(makeTypeKindPage());
    pages_->addWidget(makeGoodsPage());
    lay->addWidget(pages_);

    panel_ = new LinePanel({QStringLiteral("รายการตั้งเบิกพัสดุ"), QStringLiteral("รายการตั้งเบิกพัสดุ"), true, false},
                           this);
    lay->addWidget(panel_, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(helpButton(this, QStringLiteral("118 หรือ 3-44"), QStringLiteral("ตั้งรายการเบิกพัสดุ")));
    bottom->addStretch();
    cancelAdd_ = new QPushButton(QStringLiteral("ยกเลิก การเพิ่ม F12"), this);
    cancelAdd_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    close_ = new QPushButton(QStringLiteral("บันทึก/จบ Esc"), this);
    bottom->addWidget(cancelAdd_);
    bottom->addWidget(close_);
    lay->addLayout(bottom);
    onClick(cancelAdd_, [this] { editMode(); });
    onClick(close_, [this] { accept(); });

    MasterGrid* lines = panel_->grid();
    connect(lines, &MasterGrid::rowChanged, this, [this](qint64) { runGuarded([this] { showLine(); }); });
    // Keeps the value the cell held on entry in the session's slot before an edit of that cell is
    // passed to editLine.
    connect(lines, &MasterGrid::cellEntered, this, [this](qint64, const QString&, const QString& value) {
        runGuarded([&] {
            showLine();
            session().dta(slot::kEntryValue) = value;
        });
    });
    connect(lines, &MasterGrid::cellEdited, this,
            [this](qint64, const QString& field, const QString&, const QString& after) {
                runGuarded([&] {
                    // The grid is reloaded whatever the outcome, so the cell shows what the table
                    // holds rather than what was typed. Only a changed requisition closes the
                    // editor as well.
                    const EditOutcome o = editLine(panel_->grid()->cursor(), field, after);
                    panel_->grid()->reload();
                    if (o == EditOutcome::Changed) closeNow();
                });
            });

    bindCaptionKeys();
    // F6 and F7 serve the type list alone and go through the button, so they do nothing while a
    // search has the buttons disabled. F8 and F9 serve three pages and let firstLast pick the list
    // from the mode.
    bindKey(QKeyCombination(Qt::Key_F6), [this] {
        if (mode_ == EntryMode::TypeKind && firstLast_[0]->isEnabled()) firstLast_[0]->click();
    });
    bindKey(QKeyCombination(Qt::Key_F7), [this] {
        if (mode_ == EntryMode::TypeKind && firstLast_[1]->isEnabled()) firstLast_[1]->click();
    });
    bindKey(QKeyCombination(Qt::Key_F8), [this] { firstLast(false); });
    bindKey(QKeyCombination(Qt::Key_F9), [this] { firstLast(true); });

    // Comes last because editMode touches the pages, the scan boxes, the panel and the bottom
    // buttons, which must all exist by then.
    runGuarded([this] { editMode(); });
}

fbi204::~fbi204() = default;

// Both boxes work on pair_, which outlives a single scan and keeps track of which of the two is in
// turn. Leaving a box calls scanned with its text, and from there the scan is resolved and the
// next box opened.
QWidget* fbi204::makeBarcodePage() {
    auto* page = new QWidget(this);
    auto* row = new QHBoxLayout(page);
    row->addWidget(new QLabel(QStringLiteral("บาร์โค้ด"), page));
    scan_ = new catalogue::ScanBoxes(pair_, page);
    scan_->box(0)->setToolTip(QStringLiteral("ป้อนรหัสบาร์โค้ด (หยุดคีย์ 0 ตามด้วย Enter)"));
    scan_->box(1)->setToolTip(scan_->box(0)->toolTip());
    scan_->setMaximumWidth(220);
    row->addWidget(scan_);
    row->addWidget(new QLabel(QStringLiteral("(หยุดคีย์ 0 แล้ว Enter)"), page));
    row->addStretch();
    scan_->onLeft = [this](const QString& typed, bool full) { scanned(typed, full); };
    return page;
}

// Lists all kinds of all types in one grid. The boxes above it show the pointed kind, and the
// first of them doubles as the search box that narrows the list by the start of the name.
QWidget* fbi204::makeKindPage() {
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    kindSearch_ = searchBox(page, 50, QStringLiteral("ค้นหาตามชื่อชนิด"));
    kindType_ = cases::shownBox(page, 60, QStringLiteral("รหัสประเภท"));
    kindTypeName_ = cases::shownBox(page, 220, QStringLiteral("ชื่อประเภท"));
    kindCode_ = cases::shownBox(page, 80, QStringLiteral("รหัสชนิด"));
    auto* first = edgeButton(page, false, QStringLiteral("ไป ชนิด รายการแรก F8"));
    auto* last = edgeButton(page, true, QStringLiteral("ไป ชนิด รายการสุดท้าย F9"));
    row->addWidget(new QLabel(QStringLiteral("ค้นหาชนิด"), page));
    for (QWidget* w :
         std::initializer_list<QWidget*>{kindSearch_, kindType_, kindTypeName_, kindCode_, first, last})
        row->addWidget(w);
    row->addStretch();
    lay->addLayout(row);
    kinds_ = new MasterGrid(*kindCursor_, kindColumns(), page);
    kinds_->setMinimumHeight(150);
    lay->addWidget(kinds_);

    // Kept as a member because enterAdd calls it too when the page opens. On an empty list it
    // leaves the boxes as they are. The name goes into the search box only while slot 58 is 0;
    // otherwise each row change during a search would overwrite what the user is typing.
    showKind_ = [this] {
        const db::Cursor& c = *kindCursor_;
        if (c.eof()) return;
        kindCode_->setText(c.text(QStringLiteral("chanit")));
        if (slotValue(kSearchSlot) == 0) kindSearch_->setText(rtrim(c.text(QStringLiteral("n_chanit"))));
        const PointedKind p =
            pointedKind(c.text(QStringLiteral("typepd1")), QString(), cases::sessionCatalogue());
        kindType_->setText(p.type);
        kindTypeName_->setText(rtrim(p.typeName));
    };
    connect(kinds_, &MasterGrid::rowChanged, this, [this](qint64) { runGuarded(showKind_); });
    connect(kinds_, &MasterGrid::cellClicked, this, [this](int row, int column) {
        runGuarded([&] {
            if (column != 1) return;
            // Places the cursor on the clicked row explicitly instead of relying on the row change
            // having moved it there.
            kindCursor_->go(kinds_->cursorModel()->recnoAt(row));
            // The item is read before the filter is dropped, since after that the cursor need not
            // stand on the clicked kind. Setting the slot to 0 first lets the search box follow
            // the pointed row again.
            const LineItem item = kindItem(*kindCursor_);
            setSlot(kSearchSlot, 0);
            kindCursor_->setFilter({});
            add(item);
            kinds_->reload();
        });
    });
    connect(kindSearch_, &QLineEdit::textEdited, this, [this](const QString& t) {
        runGuarded([&] { narrow(kinds_, *kindCursor_, {}, QStringLiteral("n_chanit"), t); });
    });
    // The slot is set before the box is cleared, so row changes from now on leave the box alone.
    // Clearing from code does not raise textEdited, so the list stays as it was until the first
    // key.
    onEnter(kindSearch_, [this] {
        setSlot(kSearchSlot, 1);
        kindSearch_->clear();
        firstLast_[2]->setEnabled(false);
        firstLast_[3]->setEnabled(false);
    });
    // A search that matched nothing or was left blank is given up and the whole list returns. One
    // with matches keeps its filter, so the user can move into the narrowed list and click a kind
    // there. The slot goes back to 0 before the reload so that the box takes the pointed name.
    onLeave(kindSearch_, [this] {
        if (kindCursor_->count() == 0 || kindSearch_->text().trimmed().isEmpty()) {
            setSlot(kSearchSlot, 0);
            narrow(kinds_, *kindCursor_, {}, QStringLiteral("n_chanit"), QString());
        }
        firstLast_[2]->setEnabled(true);
        firstLast_[3]->setEnabled(true);
    });
    connect(first, &QPushButton::clicked, this, [this] {
        kinds_->setCurrentCell(0, 0);
        kinds_->setFocus();
    });
    connect(last, &QPushButton::clicked, this, [this] {
        kinds_->setCurrentCell(kinds_->rowCount() - 1, 0);
        kinds_->setFocus();
    });
    return page;
}

// Two linked lists: the row pointed at in the type list decides, through chooseType, which kinds
// the right-hand list shows. Each side has its own search box and slot, 58 for the types and 59
// for the kinds, and while one box is in use the other side is locked.
QWidget* fbi204::makeTypeKindPage() {
    auto* page = new QWidget(this);
    auto* lay = new QHBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);

    auto* left = new QVBoxLayout;
    auto* tr = new QHBoxLayout;
    typeSearch_ = searchBox(page, 50, QStringLiteral("ค้นหาตามชื่อประเภท"));
    chosenType_ = cases::shownBox(page, 60, QStringLiteral("รหัสประเภท"));
    firstLast_[0] = edgeButton(page, false, QStringLiteral("ไป ประเภท รายการแรก F6"));
    firstLast_[1] = edgeButton(page, true, QStringLiteral("ไป ประเภท รายการสุดท้าย F7"));
    for (QWidget* w : std::initializer_list<QWidget*>{chosenType_, typeSearch_, firstLast_[0], firstLast_[1]})
        tr->addWidget(w);
    left->addLayout(tr);
    types_ = new MasterGrid(*typeCursor_,
                            {{QStringLiteral("รหัสประเภท"), QStringLiteral("idno"), false, 80, {}},
                             {QStringLiteral("ประเภท"), QStringLiteral("typepd1"), false, 260, {}}},
                            page);
    types_->setMinimumHeight(150);
    left->addWidget(types_);
    lay->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* kr = new QHBoxLayout;
    typeKindSearch_ = searchBox(page, 50, QStringLiteral("ค้นหาตามชื่อชนิด"));
    typeKindCode_ = cases::shownBox(page, 80, QStringLiteral("รหัสชนิด"));
    firstLast_[2] = edgeButton(page, false, QStringLiteral("ไป ชนิด รายการแรก F8"));
    firstLast_[3] = edgeButton(page, true, QStringLiteral("ไป ชนิด รายการสุดท้าย F9"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{typeKindCode_, typeKindSearch_, firstLast_[2], firstLast_[3]})
        kr->addWidget(w);
    right->addLayout(kr);
    typeKinds_ = new MasterGrid(*typeKindCursor_, kindColumns(), page);
    typeKinds_->setMinimumHeight(150);
    right->addWidget(typeKinds_);
    lay->addLayout(right, 1);

    connect(types_, &MasterGrid::rowChanged, this, [this](qint64) {
        // chooseType resets the kind search and refills the right-hand list, so a type row change
        // during a kind search must not reach it.
        if (slotValue(kKindSearchSlot) == 1) return;
        runGuarded([this] { chooseType(); });
    });
    connect(typeKinds_, &MasterGrid::rowChanged, this, [this](qint64) {
        runGuarded([this] {
            if (typeKindCursor_->eof()) return;
            typeKindCode_->setText(typeKindCursor_->text(QStringLiteral("chanit")));
            if (slotValue(kKindSearchSlot) == 0)
                typeKindSearch_->setText(rtrim(typeKindCursor_->text(QStringLiteral("n_chanit"))));
        });
    });
    // Unlike the click on the kind page, this one drops neither filter nor search: the kinds of
    // the chosen type stay listed, and several can be added one after another.
    connect(typeKinds_, &MasterGrid::cellClicked, this, [this](int row, int column) {
        runGuarded([&] {
            if (column != 1) return;
            typeKindCursor_->go(typeKinds_->cursorModel()->recnoAt(row));
            add(kindItem(*typeKindCursor_));
        });
    });
    connect(typeSearch_, &QLineEdit::textEdited, this, [this](const QString& t) {
        runGuarded([&] { narrow(types_, *typeCursor_, {}, QStringLiteral("typepd1"), t); });
    });
    // The typed name narrows within typeKindBase_, the filter on the chosen type, so kinds of
    // other types never appear here.
    connect(typeKindSearch_, &QLineEdit::textEdited, this, [this](const QString& t) {
        runGuarded(
            [&] { narrow(typeKinds_, *typeKindCursor_, typeKindBase_, QStringLiteral("n_chanit"), t); });
    });
    // The box being typed in is passed as keep, because disabling the widget that has the focus
    // would take the focus away from it. Passing nullptr applies the state to all four widgets.
    // After locking, the enter handlers turn their own list back on so that its narrowed rows can
    // be picked.
    const auto lockOthers = [this](bool on, QWidget* keep) {
        for (QPushButton* b : firstLast_)
            b->setEnabled(on);
        for (QWidget* w : std::initializer_list<QWidget*>{typeSearch_, types_, typeKindSearch_, typeKinds_})
            if (w != keep) w->setEnabled(on);
    };
    onEnter(typeSearch_, [=, this] {
        setSlot(kSearchSlot, 1);
        setSlot(kKindSearchSlot, 0);
        typeSearch_->clear();
        lockOthers(false, typeSearch_);
        types_->setEnabled(true);
    });
    // An empty or fruitless type search is dropped and the full list restored. The kind search box
    // opens again only once no type search is in force. chooseType comes last, so that the
    // right-hand list matches the type the cursor ends on, whether the filter was kept or dropped.
    onLeave(typeSearch_, [=, this] {
        if (typeCursor_->count() == 0 || typeSearch_->text().trimmed().isEmpty()) {
            narrow(types_, *typeCursor_, {}, QStringLiteral("typepd1"), QString());
            setSlot(kSearchSlot, 0);
        }
        lockOthers(true, nullptr);
        typeKindSearch_->setEnabled(slotValue(kSearchSlot) == 0);
        chooseType();
    });
    onEnter(typeKindSearch_, [=, this] {
        setSlot(kKindSearchSlot, 1);
        typeKindSearch_->clear();
        lockOthers(false, typeKindSearch_);
        typeKinds_->setEnabled(true);
    });
    onLeave(typeKindSearch_, [=, this] {
        const bool none = typeKindCursor_->count() == 0 || typeKindSearch_->text().trimmed().isEmpty();
        lockOthers(true, nullptr);
        // When the search gave nothing, chooseType brings back the full set of kinds of the type.
        // A search with matches stays in force, filter and slot included.
        if (none) {
            setSlot(kKindSearchSlot, 0);
            chooseType();
        }
    });
    connect(firstLast_[0], &QPushButton::clicked, this, [this] {
        types_->setCurrentCell(0, 0);
        types_->setFocus();
    });
    connect(firstLast_[1], &QPushButton::clicked, this, [this] {
        types_->setCurrentCell(types_->rowCount() - 1, 0);
        types_->setFocus();
    });
    connect(firstLast_[2], &QPushButton::clicked, this, [this] {
        typeKinds_->setCurrentCell(0, 0);
        typeKinds_->setFocus();
    });
    connect(firstLast_[3], &QPushButton::clicked, this, [this] {
        typeKinds_->setCurrentCell(typeKinds_->rowCount() - 1, 0);
        typeKinds_->setFocus();
    });
    return page;
}

// Lists the goods with two search boxes, by barcode and by name, of which one can be in use at a
// time. A goods row becomes a line through goodsItem, so a pick can be refused here, which the two
// kind lists do not do.
QWidget* fbi204::makeGoodsPage() {
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    goodsBar_ = searchBox(page, 13, QStringLiteral("ค้นหาตามบาร์โค้ดสินค้า"));
    goodsName_ = searchBox(page, 50, QStringLiteral("ค้นหาตามชื่อสินค้า"));
    goodsTransfer_ = cases::shownBox(page, 120, QStringLiteral("บาร์โค้ดประเภท/ชนิด"));
    auto* first = edgeButton(page, false, QStringLiteral("ไปรายการแรก F8"));
    auto* last = edgeButton(page, true, QStringLiteral("ไปรายการสุดท้าย F9"));
    for (QWidget* w : std::initializer_list<QWidget*>{goodsBar_, goodsName_, goodsTransfer_, first, last})
        row->addWidget(w);
    row->addStretch();
    lay->addLayout(row);
    goods_ = new MasterGrid(*goodsCursor_,
                            {{QStringLiteral("บาร์โค้ดสินค้า"), QStringLiteral("bar1"), false, 120, {}},
                             {QStringLiteral("บาร์โค้ดประเภท/ชนิด"), QStringLiteral("bar2"), false, 140, {}},
                             {QStringLiteral("ชื่อสินค้า"), QStringLiteral("n_sinka"), false, 320, {}},
                             {QStringLiteral("หน่วยนับ"), QStringLiteral("unit"), false, 80, {}}},
                            page);
    goods_->setMinimumHeight(150);
    lay->addWidget(goods_);

    connect(goods_, &MasterGrid::rowChanged, this, [this](qint64) {
        runGuarded([this] {
            const db::Cursor& c = *goodsCursor_;
            if (c.eof()) return;
            goodsTransfer_->setText(c.text(QStringLiteral("bar2")));
            // With slot 0 both boxes show the pointed goods; with 1, a barcode search, only the
            // name box follows; with 2, a name search, neither is written.
            const int search = slotValue(kSearchSlot);
            if (search == 0) goodsBar_->setText(rtrim(c.text(QStringLiteral("bar1"))));
            if (search <= 1) goodsName_->setText(rtrim(c.text(QStringLiteral("n_sinka"))));
        });
    });
    connect(goods_, &MasterGrid::cellClicked, this, [this](int row, int column) {
        runGuarded([&] {
            if (column != 2) return;
            goodsCursor_->go(goods_->cursorModel()->recnoAt(row));
            const std::optional<LineItem> item = goodsItem(*goodsCursor_);
            // The refusal comes before the search is touched, so after the message the user is
            // still in the same narrowed list.
            if (!item) {
                session().message(notices::goodsNotConsumable());
                return;
            }
            // An accepted pick ends the search: slot and filter are cleared, and both boxes are
            // enabled again because the search had disabled one of them.
            setSlot(kSearchSlot, 0);
            goodsCursor_->setFilter({});
            goodsBar_->setEnabled(true);
            goodsName_->setEnabled(true);
            add(*item);
            goods_->reload();
        });
    });
    // Wires one search box with its partner. Entering it disables the partner, which comes back
    // only when the search is given up, when goods are added or when the page is opened anew; a
    // search with matches therefore keeps the other box closed. The handlers capture by copy,
    // since they run long after this function has returned.
    const auto search = [this, first, last](txtdata* box, txtdata* other, int state, const QString& field) {
        connect(box, &QLineEdit::textEdited, this, [=, this](const QString& t) {
            runGuarded([&] { narrow(goods_, *goodsCursor_, {}, field, t); });
        });
        onEnter(box, [=, this] {
            setSlot(kSearchSlot, state);
            box->clear();
            other->setEnabled(false);
            first->setEnabled(false);
            last->setEnabled(false);
        });
        onLeave(box, [=, this] {
            if (goodsCursor_->count() == 0 || box->text().trimmed().isEmpty()) {
                narrow(goods_, *goodsCursor_, {}, field, QString());
                setSlot(kSearchSlot, 0);
                other->setEnabled(true);
            }
            first->setEnabled(true);
            last->setEnabled(true);
        });
    };
    search(goodsBar_, goodsName_, 1, QStringLiteral("bar1"));
    search(goodsName_, goodsBar_, 2, QStringLiteral("n_sinka"));
    connect(first, &QPushButton::clicked, this, [this] {
        goods_->setCurrentCell(0, 0);
        goods_->setFocus();
    });
    connect(last, &QPushButton::clicked, this, [this] {
        goods_->setCurrentCell(goods_->rowCount() - 1, 0);
        goods_->setFocus();
    });
    return page;
}

// Filters the list by the start of a field on top of a fixed base. Empty text leaves the base
// alone, an empty base leaves the text alone, and with both a row must meet both: "ab " typed over
// a type base shows that type's kinds whose name starts with "ab". The cursor goes to the top
// before the reload, as its old row may no longer pass the filter.
void fbi204::narrow(MasterGrid* list, db::Cursor& c, const db::Filter& base, const QString& field,
                    const QString& typed) {
    const QString text = rtrim(typed);
    c.setFilter(text.isEmpty() ? base
                               : (base.isEmpty() ? db::Filter::startsWith(field, text)
                                                 : base && db::Filter::startsWith(field, text)));
    c.top();
    list->reload();
}

// Makes the type under the type cursor the chosen one: its code goes to dta(34) and the box, and
// becomes the base filter of the kinds, which also ends a kind search. The type's name is written
// to the search box only when no type search is on. If the type has no kinds, the kind boxes are
// emptied rather than left showing the previous type's.
void fbi204::chooseType() {
    if (typeCursor_->eof()) typeCursor_->top();
    const QString type = typeCursor_->eof() ? QString() : typeCursor_->text(QStringLiteral("idno"));
    setSlot(kKindSearchSlot, 0);
    session().dta(kChosenTypeSlot) = type;
    chosenType_->setText(type);
    if (slotValue(kSearchSlot) == 0)
        typeSearch_->setText(rtrim(typeCursor_->text(QStringLiteral("typepd1"))));
    typeKindBase_ = db::Filter::eq(QStringLiteral("typepd1"), type);
    narrow(typeKinds_, *typeKindCursor_, typeKindBase_, QStringLiteral("n_chanit"), QString());
    const bool any = !typeKindCursor_->eof();
    typeKindCode_->setText(any ? typeKindCursor_->text(QStringLiteral("chanit")) : QString());
    typeKindSearch_->setText(any ? rtrim(typeKindCursor_->text(QStringLiteral("n_chanit"))) : QString());
}

// Finds the list that belongs to the mode; in Edit and Barcode there is none and the key does
// nothing. On the type/kind page the state of the button tells whether a search has the page
// locked. The test for zero rows keeps rowCount() - 1 from becoming -1.
void fbi204::firstLast(bool last) {
    MasterGrid* list = nullptr;
    if (mode_ == EntryMode::Kind) list = kinds_;
    if (mode_ == EntryMode::TypeKind) list = firstLast_[2]->isEnabled() ? typeKinds_ : nullptr;
    if (mode_ == EntryMode::Goods) list = goods_;
    if (!list || !list->isEnabled() || list->rowCount() == 0) return;
    list->setCurrentCell(last ? list->rowCount() - 1 : 0, 0);
    list->setFocus(Qt::OtherFocusReason);
}

// Takes the line from the case row's orderline(), not from the grid's selection, so master1's work
// cursor must stand on the requisition.
void fbi204::showLine() {
    const cases::CaseRow c = cases::CaseRow::of(work("master1"));
    panel_->showPointed(pointedKind(c.orderline(), cases::sessionCatalogue()));
}

// The reject is queued so that the grid or box signal now being handled finishes before the dialog
// goes away. From the constructor it also takes effect only once exec runs; a direct reject there
// would come too early to end it. closing_ keeps a second call from queueing another.
void fbi204::closeNow() {
    if (closing_) return;
    closing_ = true;
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

// The way back from each add mode and from a delete, and the editor's starting state. ChkBi is
// asked before anything on screen is reset; when it returns true the editor closes instead. It
// does nothing once closing has begun.
void fbi204::editMode() {
    if (closing_) return;
    work("master3").revert();
    if (ChkBi()) {
        closeNow();
        return;
    }
    mode_ = EntryMode::Edit;
    setSlot(kModeSlot, 0);
    setSlot(kSearchSlot, 0);
    setSlot(kKindSearchSlot, 0);
    // typeKindCursor_ is left out because chooseType sets its filter and position anew each time
    // its page opens.
    for (std::unique_ptr<db::Cursor>* c : {&kindCursor_, &typeCursor_, &goodsCursor_}) {
        (*c)->setFilter({});
        (*c)->top();
    }
    if (scan_->isOpen()) scan_->close();
    pages_->setCurrentIndex(0);
    pages_->setEnabled(false);
    pages_->hide();
    cancelAdd_->hide();
    // No option is chosen in edit mode.
    group_->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is off
    // during this loop and restored right after it.
    for (QRadioButton* r : options_) {
        r->setEnabled(true);
        r->setChecked(false);
    }
    group_->setExclusive(true);
    const cases::CaseRow c = cases::CaseRow::of(work("master1"));
    // Delete works on the line the case row points at, so it is offered only when that number is
    // above 0.
    options_[4]->setEnabled(c.orderline() > 0);
    panel_->setEnabled(true);
    close_->setEnabled(true);
    const ModeTexts& t = modeTexts(EntryMode::Edit);
    heading_->setText(t.heading);
    title_->setText(t.title);
    for (size_t i = 0; i < 4; ++i)
        lines_[i]->setText(t.lines[i]);
    panel_->grid()->reload();
    showLine();
    panel_->grid()->setFocus(Qt::OtherFocusReason);
}

// Outside edit mode a click or key for an option is ignored, so an add in progress cannot be
// switched for another. A delete leaves mode_ at Edit and shows its texts only while delmas3 runs;
// editMode then puts back the edit texts and clears the option, whether or not a line was deleted.
void fbi204::choose(EntryMode m) {
    if (mode_ != EntryMode::Edit || closing_) return;
    if (m == EntryMode::Delete) {
        options_[4]->setChecked(true);
        const ModeTexts& t = modeTexts(EntryMode::Delete);
        heading_->setText(t.heading);
        title_->setText(t.title);
        for (size_t i = 0; i < 4; ++i)
            lines_[i]->setText(t.lines[i]);
        const LineOutcome o = delmas3();
        if (o == LineOutcome::Changed) {
            closeNow();
            return;
        }
        editMode();
        return;
    }
    enterAdd(m);
}

// The check comes before any change of state, so a refused entry leaves nothing half switched.
// Afterwards the options, the line grid and the close button are disabled: the user has to end the
// add before editing lines or closing.
void fbi204::enterAdd(EntryMode m) {
    if (ChkBi()) {
        closeNow();
        return;
    }
    mode_ = m;
    setSlot(kModeSlot, int(m));
    setSlot(kSearchSlot, 0);
    setSlot(kKindSearchSlot, 0);
    options_[size_t(int(m) - 1)]->setChecked(true);
    for (QRadioButton* r : options_)
        r->setEnabled(false);
    panel_->setEnabled(false);
    close_->setEnabled(false);
    pages_->setEnabled(true);
    pages_->setCurrentIndex(int(m));
    pages_->show();
    // Barcode mode shows no cancel button; it is left by keying 0, which scanned turns into
    // editMode.
    cancelAdd_->setVisible(m != EntryMode::Barcode);
    const ModeTexts& t = modeTexts(m);
    heading_->setText(t.heading);
    title_->setText(t.title);
    for (size_t i = 0; i < 4; ++i)
        lines_[i]->setText(t.lines[i]);
    switch (m) {
    case EntryMode::Barcode:
        pair_.reset();
        scan_->open();
        break;
    case EntryMode::Kind:
        kinds_->reload();
        kinds_->setFocus(Qt::OtherFocusReason);
        // Called directly so that the boxes are filled even if the reload leaves the current row
        // unchanged and raises no signal.
        showKind_();
        break;
    case EntryMode::TypeKind:
        types_->reload();
        chooseType();
        types_->setFocus(Qt::OtherFocusReason);
        break;
    case EntryMode::Goods:
        // An add cancelled during a search can leave one of the two boxes disabled, and editMode
        // does not touch them.
        goodsBar_->setEnabled(true);
        goodsName_->setEnabled(true);
        goods_->reload();
        goods_->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

// Shared end of all four add pages. The grid is reloaded before the new record is made current,
// because the row is not in the list until then. On Changed nothing is reloaded and the editor
// closes.
void fbi204::add(const LineItem& item) {
    qint64 recno = 0;
    if (addmas3(item, &recno) == LineOutcome::Changed) {
        closeNow();
        return;
    }
    MasterGrid* lines = panel_->grid();
    lines->reload();
    lines->setCurrentRecno(recno);
    showLine();
}

// The text is recorded in pair_ before it is resolved. End and Changed return without opening
// another box. A blank, unknown or refused code goes on like an added one: the pair is swapped
// first and the next box opened after it, ready for the next scan.
void fbi204::scanned(const QString& typed, bool full) {
    pair_.leave(typed, full);
    const Scanned s = resolveScan(typed);
    switch (s.result) {
    case ScanResult::End:
        editMode();
        return;
    case ScanResult::Changed:
        closeNow();
        return;
    case ScanResult::Item:
        add(s.item);
        // add may have found the requisition changed and queued the close, in which case no
        // further box should open.
        if (closing_) return;
        break;
    default:
        break;
    }
    pair_.swap();
    scan_->next();
}

} // namespace ui

} // namespace mrv::requisitions
