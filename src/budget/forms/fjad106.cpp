/*
 * Shows what remains of the budget per department and per project on five pages, and prints it.
 * The pages read two cursors of the session, boko for projects and bokoso for departments, so they
 * share row positions and filters. Entering a page runs setUp, which rewinds the cursor and loads
 * the grid; each row change then runs pointed, which fills the boxes and, on the receipt pages,
 * the list of charged cases and its page count. Printing uses what pointed left behind, so pointed
 * must have run for the current row first. A timer repeats it when the charged cases change.
 */
#include "budget/forms/fjad106.h"

#include "budget/paging.h"
#include "budget/summary.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "data/master1.h"
#include "db/codec.h"
#include "db/database.h"
#include "settings/forms/amountpanel.h"
#include "settings/forms/entries.h"
#include "ui/datebox.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace mrv::budget {

// Runs modally over whichever modal window is open; with none the parent is null and the form
// stands alone. The form lives on the stack, so its destructor has put the cursors' views back
// before this returns.
void openFjad106() {
    ui::fjad106 form(QApplication::activeModalWidget());
    form.exec();
}

namespace ui {

namespace {

const db::Filter kNone = db::Filter::recnoIn(0, 0); // no record has number 0
const QString kTotalTip = QStringLiteral("กำหนดที่ Option งาน/โครงการ/งบจัดสรร");
const QString kSourceTip = QStringLiteral("กำหนดที่ ปุ่มคำสั่ง งาน/โครงการ/งบจัดสรร F4");

// Gives the session's own cursor, not a copy: a filter, order or move made through it is met by
// whatever else uses the same alias.
db::Cursor& work(const QString& alias) {
    return session().work()[alias];
}
db::Cursor& boko() {
    return work(QStringLiteral("boko"));
}
db::Cursor& bokoso() {
    return work(QStringLiteral("bokoso"));
}

// The date comes from a field of the kaddress row, not from the clock of this computer.
QDate serverDate() {
    return kaddressRow().date(QStringLiteral("curentday"));
}

// Chooses the cursor for a page and must agree with the one its grid was built on in the make
// functions: boko for these three pages, bokoso for the other two. Otherwise pointed would read a
// row the grid does not show.
bool onProjects(fjad106::Page p) {
    return p == fjad106::All || p == fjad106::Project || p == fjad106::ProjectReceipts;
}

QLineEdit* shownBox(QWidget* parent, int width) {
    auto* b = new txtbackground(parent);
    b->setFixedWidth(width);
    return b;
}

// The user can neither drag nor resize the columns, so the widths given to the grid stand.
void fixColumns(MasterGrid* g) {
    g->horizontalHeader()->setSectionsMovable(false);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// An empty table gives an empty text, so callers need no end-of-file check of their own.
QString trimmed(const db::Cursor& c, const char* field) {
    return c.eof() ? QString() : db::rtrimmed(c.text(QString::fromLatin1(field))).trimmed();
}

} // namespace

fjad106::fjad106(QWidget* parent) : Form(parent) {
    Session& s = session();
    setWindowTitle(QStringLiteral("[ ปีงบประมาณ ") + s.y_sele +
                   QStringLiteral(" ] สรุปเงินงบประมาณ งาน/โครงการ"));
    // What the form changes of the shared tables' views comes back when it closes.
    bokoKept_ = {boko().filter(), boko().order(), boko().showsDeleted()};
    bokosoKept_ = {bokoso().filter(), bokoso().order(), bokoso().showsDeleted()};
    // These settings hold for all five pages, because the pages share the two cursors. They come
    // after the copies above, which would otherwise keep this form's settings as the ones to
    // restore.
    boko().setShowDeleted(false);
    boko().setOrder(QStringLiteral("bokond1"));
    bokoso().setShowDeleted(false);
    bokoso().setOrder(QString());

    auto* lay = new QVBoxLayout(this);
    pages_ = new PageFrame(PageFrame::Look::Buttons, this);
    pages_->addPage(QStringLiteral("สรุปทุกงาน/โครงการ F2"), makeListPage(All));
    pages_->addPage(QStringLiteral("สรุปทีละหน่วยงาน F3"), makeFiguresPage(Department));
    pages_->addPage(QStringLiteral("สรุปรหัสใบเสร็จ ในแต่ละหน่วยงาน F4"), makeReceiptsPage(DepartmentReceipts));
    pages_->addPage(QStringLiteral("สรุปทีละงาน/โครงการ F5"), makeFiguresPage(Project));
    pages_->addPage(QStringLiteral("สรุปรหัสใบเสร็จ ในแต่ละงาน/โครงการ F6"), makeReceiptsPage(ProjectReceipts));
    // Each page is prepared on entry rather than here, so its figures are read when the user gets
    // there.
    for (int p = All; p <= ProjectReceipts; ++p)
        pages_->setEntryStep(p, [this, p] { setUp(Page(p)); });
    lay->addWidget(pages_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        helpButton(this, QStringLiteral("129 หน้า 5-5"), QStringLiteral("สรุปเงินงบประมาณ งาน/โครงการ")));
    buttons->addStretch();
    preview_ = new cdprint(QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ F8"), this);
    print_ = new cdprint(QStringLiteral("พิมพ์ F9"), this);
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    for (QPushButton* b : {preview_, print_, close_})
        buttons->addWidget(b);
    lay->addLayout(buttons);

    onClick(preview_, [this] { printPage(PrintTarget::Preview); });
    // The two figures pages go through formPrint and its separate form; the three list pages print
    // straight from the chosen page number.
    onClick(print_, [this] {
        const Page p = Page(pages_->currentPage());
        if (p == Department || p == Project)
            formPrint();
        else
            printPage(PrintTarget::Printer);
    });
    onClick(close_, [this] { reject(); });
    pages_->bindKeys(*this);
    bindCaptionKeys();
    // The first page is set up only now because setUp ends in showButtons, which writes to
    // preview_ and print_; called before the buttons exist it would use null pointers.
    setUp(All);
    // Every two seconds the receipt pages check whether their data moved; on other pages the tick
    // returns at once. The timer is a child of the form and ends with it.
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this] { runGuarded([this] { refreshIfMoved(); }); });
    watch->start(2000);
}

// Mirrors the saving in the constructor. A setting added there needs its line here too. Everything
// is caught because an exception leaving a destructor would end the program.
fjad106::~fjad106() {
    try {
        boko().setFilter(bokoKept_.filter);
        boko().setOrder(bokoKept_.order);
        boko().setShowDeleted(bokoKept_.showDeleted);
        bokoso().setFilter(bokosoKept_.filter);
        bokoso().setOrder(bokosoKept_.order);
        bokoso().setShowDeleted(bokosoKept_.showDeleted);
    } catch (...) {
        // Closing after an engine error: the handler deals with the tables.
    }
}

// Builds the page of all projects. The boxes, panel and grid are only created here; pointed fills
// them for the current row.
QWidget* fjad106::makeListPage(Page p) {
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(4, 4, 4, 4);
    grids_[p] = new MasterGrid(boko(),
                               {{QStringLiteral("หน่วยงานที่"), QStringLiteral("idno"), false, 80},
                                {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), false, 330},
                                {QStringLiteral("ชื่องาน/โครงการ"), QStringLiteral("krongkan"), false, 330}},
                               page);
    fixColumns(grids_[p]);
    grids_[p]->setMinimumHeight(170);
    lay->addWidget(grids_[p], 1);

    auto* row = new QHBoxLayout;
    auto* left = new QGridLayout;
    shown_[p][0] = shownBox(page, 60);
    shown_[p][1] = shownBox(page, 300);
    shown_[p][2] = shownBox(page, 300);
    left->addWidget(new lbitem(QStringLiteral("หน่วยงานที่"), page), 0, 0);
    left->addWidget(shown_[p][0], 0, 1, Qt::AlignLeft);
    left->addWidget(new lbitem(QStringLiteral("ชื่อหน่วยงาน"), page), 1, 0);
    left->addWidget(shown_[p][1], 1, 1);
    left->addWidget(new lbitem(QStringLiteral("ชื่องาน/โครงการ"), page), 2, 0);
    left->addWidget(shown_[p][2], 2, 1);
    auto* leftBox = new QVBoxLayout;
    leftBox->addLayout(left);
    leftBox->addStretch();
    row->addLayout(leftBox);
    panels_[p] = new settings::alloc::AmountPanel(false, {}, {}, page);
    // Named before the page goes behind another: a hidden page passes no size change up.
    panels_[p]->setNames(settings::alloc::sourceNames());
    row->addWidget(panels_[p]);
    lay->addLayout(row);
    lay->addWidget(makeChooser(p, QStringLiteral("ใบสรุปเงินงบประมาณ งาน/โครงการมีทั้งหมด"), page));
    // The record number passed is ignored: pointed reads the cursor the grid works on, so a direct
    // call from setUp and a row change take the same path.
    connect(grids_[p], &MasterGrid::rowChanged, this,
            [this, p](qint64) { runGuarded([this, p] { pointed(p); }); });
    return page;
}

// One builder for the department and the project page. The project page adds a grid column and a
// third box; on the department page shown_[p][2] stays unset, which is why pointed tests it before
// use.
QWidget* fjad106::makeFiguresPage(Page p) {
    auto* page = new QWidget(this);
    auto* lay = new QHBoxLayout(page);
    lay->setContentsMargins(4, 4, 4, 4);
    std::vector<GridColumn> columns = {{QStringLiteral("หน่วยงานที่"), QStringLiteral("idno"), false, 80},
                                       {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), false, 260}};
    if (p == Project)
        columns.push_back({QStringLiteral("ชื่องาน/โครงการ"), QStringLiteral("krongkan"), false, 260});
    grids_[p] = new MasterGrid(p == Project ? boko() : bokoso(), columns, page);
    fixColumns(grids_[p]);
    grids_[p]->setMinimumWidth(p == Project ? 380 : 360);
    lay->addWidget(grids_[p], 1);

    auto* right = new QVBoxLayout;
    auto* head = new QGridLayout;
    shown_[p][0] = shownBox(page, 60);
    shown_[p][1] = shownBox(page, 300);
    head->addWidget(new lbitem(QStringLiteral("หน่วยงานที่"), page), 0, 0);
    head->addWidget(shown_[p][0], 0, 1, Qt::AlignLeft);
    head->addWidget(new lbitem(QStringLiteral("ชื่อหน่วยงาน"), page), 1, 0);
    head->addWidget(shown_[p][1], 1, 1);
    if (p == Project) {
        shown_[p][2] = shownBox(page, 300);
        head->addWidget(new lbitem(QStringLiteral("ชื่องาน/โครงการ"), page), 2, 0);
        head->addWidget(shown_[p][2], 2, 1);
    }
    right->addLayout(head);
    panels_[p] = new settings::alloc::AmountPanel(false, kSourceTip, kTotalTip, page);
    panels_[p]->setNames(settings::alloc::sourceNames());
    right->addWidget(panels_[p]);
    right->addStretch();
    lay->addLayout(right);
    connect(grids_[p], &MasterGrid::rowChanged, this,
            [this, p](qint64) { runGuarded([this, p] { pointed(p); }); });
    return page;
}

// Builds either receipt page: a grid to choose the department or project, its five totals, and the
// list of cases charged to it. Members kept per receipt page use index 0 for departments and 1 for
// projects, from the comparison with ProjectReceipts. No AmountPanel is made, so setUp checks
// panels_[p].
QWidget* fjad106::makeReceiptsPage(Page p) {
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(4, 4, 4, 4);
    auto* top = new QHBoxLayout;
    std::vector<GridColumn> columns = {{QStringLiteral("ที่"), QStringLiteral("idno"), false, 50},
                                       {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), false, 220}};
    if (p == ProjectReceipts)
        columns.push_back({QStringLiteral("ชื่องาน/โครงการ"), QStringLiteral("krongkan"), false, 220});
    grids_[p] = new MasterGrid(p == ProjectReceipts ? boko() : bokoso(), columns, page);
    fixColumns(grids_[p]);
    grids_[p]->setFixedHeight(150);
    // The columns together are wider than the minimum width, so the grid takes the width that is
    // left and scrolls instead of pushing the totals aside.
    grids_[p]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    grids_[p]->setMinimumWidth(p == ProjectReceipts ? 420 : 300);
    top->addWidget(grids_[p], 1);

    auto* right = new QGridLayout;
    shown_[p][0] = shownBox(page, 60);
    shown_[p][1] = shownBox(page, 300);
    right->addWidget(new lbitem(QStringLiteral("หน่วยงานที่"), page), 0, 0);
    right->addWidget(shown_[p][0], 0, 1, 1, 2, Qt::AlignLeft);
    right->addWidget(new lbitem(QStringLiteral("ชื่อหน่วยงาน"), page), 1, 0);
    right->addWidget(shown_[p][1], 1, 1, 1, 3);
    // First free grid row below the name boxes. Departments keep 2, so headings, totals and the
    // two parts land in rows 2, 3 and 4; the project name takes row 2 on the other page and moves
    // them to 3, 4 and 5.
    int r = 2;
    if (p == ProjectReceipts) {
        shown_[p][2] = shownBox(page, 300);
        right->addWidget(new lbitem(QStringLiteral("ชื่องาน/โครงการ"), page), r, 0);
        right->addWidget(shown_[p][2], r++, 1, 1, 3);
    }
    auto& boxes = totals_[size_t(p == ProjectReceipts)];
    // The labels stand in the order of the enumerators that index them (Allocated, Used,
    // Remaining, AtStart, FromReceipts); changing one order without the other would put a heading
    // over the wrong figure.
    const char* labels[] = {"งบจัดสรร", "รวมใช้แล้ว", "คงเหลือ", "ใช้แล้วเริ่มต้น", "ใช้แล้วจากใบเสร็จ"};
    for (int t = 0; t < 5; ++t) {
        boxes[size_t(t)] = new MoneyBox(false, page);
        boxes[size_t(t)]->setFixedWidth(130);
        boxes[size_t(t)]->setToolTip(kTotalTip);
    }
    // Allocated, used and remaining in the row "รวม"; the two parts of used below them.
    for (int t = Allocated; t <= Remaining; ++t) {
        auto* h = new lbitem(QString::fromUtf8(labels[t]), page);
        h->setAlignment(Qt::AlignCenter);
        right->addWidget(h, r, t + 1);
    }
    right->addWidget(new lbitem(QStringLiteral("รวม"), page), r + 1, 0);
    for (int t = Allocated; t <= Remaining; ++t)
        right->addWidget(boxes[size_t(t)], r + 1, t + 1);
    right->addWidget(new lbitem(QString::fromUtf8(labels[AtStart]), page), r + 2, 0);
    right->addWidget(boxes[AtStart], r + 2, 1);
    right->addWidget(new lbitem(QString::fromUtf8(labels[FromReceipts]), page), r + 2, 2, Qt::AlignRight);
    right->addWidget(boxes[FromReceipts], r + 2, 3);
    top->addLayout(right);
    lay->addLayout(top);

    // The charged cases themselves, in record order, read only as far as they are shown.
    auto& listed = listed_[size_t(p == ProjectReceipts)];
    const db::Cursor& cases = work(QStringLiteral("master1"));
    // The list gets a cursor of its own on the same table and year, so the filter pointed sets on
    // it leaves the session's master1 cursor alone.
    listed =
        std::make_unique<db::Cursor>(cases.table().database().table(data::master1(), cases.table().year()));
    listed->setFields(chargedFields());
    // The list stays empty until pointed gives it the filter of a department or project.
    listed->setFilter(kNone);
    // Makes a column whose cells are built from the record: chargedRow turns it into a ChargedRow
    // and the given function picks the text. The last argument may stay unset, as for every column
    // here but ngob, which passes false.
    const auto column = [](const char* head, const char* field, int width, auto text,
                           std::optional<bool> number = std::nullopt) {
        return GridColumn{QString::fromUtf8(head),
                          QString::fromLatin1(field),
                          false,
                          width,
                          [text](const db::Cursor& c) { return text(chargedRow(c)); },
                          number};
    };
    auto* list = new MasterGrid(
        *listed,
        {column("รหัสใบเสร็จ", "idno", 70, [](const ChargedRow& r) { return QString::number(r.idno); }),
         column("ประเภท", "typebj", 60, [](const ChargedRow& r) { return r.typebj; }),
         column("ลักษณะ", "typenewold", 105, [](const ChargedRow& r) { return r.typenewold; }),
         column("แบบ", "bab", 90, [](const ChargedRow& r) { return r.bab; }),
         column(
             "ประเภทเงิน", "ngob", 105, [](const ChargedRow& r) { return r.ngob; }, false),
         column("วันโอน", "dayown", 120, [](const ChargedRow& r) { return r.dayown; }),
         column("จำนวนเงิน", "totalsum", 105, [](const ChargedRow& r) { return formnum(r.money); }),
         column("วันที่ใบเสร็จ", "daybj", 120, [](const ChargedRow& r) { return r.daybj; }),
         column("เล่มที่/เลขที่", "bookno", 100, [](const ChargedRow& r) { return r.book_lag; }),
         column("บริษัท/ห้าง/ร้าน ที่อยู่ และโทรศัพท์", "ran", 600, [](const ChargedRow& r) { return r.ranaddtel; })},
        page);
    fixColumns(list);
    // The list scrolls sideways within the form rather than widening it past the screen.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    receipts_[size_t(p == ProjectReceipts)] = list;
    lay->addWidget(list, 1);

    auto* foot = new QHBoxLayout;
    foot->addWidget(makeChooser(p, QStringLiteral("สรุปใบเสร็จ มีทั้งหมด"), page));
    auto* note = new QLabel(QStringLiteral("หมายเหตุ  ใช้แล้วเริ่มต้น = ค่าที่ตั้งจากเมนู กำหนดเงินจัดสรรให้หน่วยงาน"), page);
    note->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    foot->addWidget(note);
    foot->addStretch();
    lay->addLayout(foot);
    connect(grids_[p], &MasterGrid::rowChanged, this,
            [this, p](qint64) { runGuarded([this, p] { pointed(p); }); });
    return page;
}

// Makes the foot of a list page: page count, page to print and date. The controls are kept in the
// page's Chooser, where setPages and printPage find them.
QWidget* fjad106::makeChooser(Page p, const QString& countLabel, QWidget* parent) {
    Chooser& c = choosers_[chooserOf(p)];
    auto* box = new QWidget(parent);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    auto* counts = new QHBoxLayout;
    counts->addWidget(new lbitem(countLabel, box));
    c.count = new txtbackground(box);
    c.count->setFixedWidth(46);
    c.count->setMaxLength(3);
    c.count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counts->addWidget(c.count);
    counts->addWidget(new lbitem(QStringLiteral("หน้า ต้องการพิมพ์หน้า"), box));
    c.spinner = new QSpinBox(box);
    c.spinner->setRange(0, 9999);
    c.spinner->setKeyboardTracking(false); // a typed page counts when the spinner is left or Enter pressed
    counts->addWidget(c.spinner);
    counts->addStretch();
    g->addLayout(counts, 0, 0, 1, 3);
    g->addWidget(new lbitem(QStringLiteral("สรุป ณ วันที่"), box), 1, 0);
    c.date = new DateBox(box);
    c.date->setFixedWidth(190);
    g->addWidget(c.date, 1, 1);
    c.today = new QPushButton(box);
    c.today->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    c.today->setToolTip(QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"));
    c.today->setFocusPolicy(Qt::NoFocus);
    g->addWidget(c.today, 1, 2, Qt::AlignLeft);
    g->setColumnStretch(2, 1);
    // The handlers below keep this pointer for the life of the form, so the elements of choosers_
    // must not move in memory.
    Chooser* cp = &c;
    // Puts a typed page through chosenPage and writes back the result if it differs. Signals are
    // blocked during that write so the handler does not call itself. With no pages the value is
    // left alone.
    connect(c.spinner, &QSpinBox::valueChanged, this, [cp](int typed) {
        const int page = chosenPage(typed, cp->pages);
        if (cp->pages > 0 && page != typed) {
            const QSignalBlocker quiet(cp->spinner);
            cp->spinner->setValue(page);
        }
    });
    onClick(c.today, [cp] { cp->date->setDate(serverDate()); });
    return box;
}

// Stores the count first, since showButtons at the end reads it to enable the buttons. The page
// already chosen is kept as far as chosenPage allows; with no pages the spinner shows 0, which its
// range admits, and is disabled.
void fjad106::setPages(Page p, int pages) {
    Chooser& c = choosers_[chooserOf(p)];
    c.pages = pages;
    c.count->setText(QString::number(pages));
    const QSignalBlocker quiet(c.spinner);
    c.spinner->setEnabled(pages > 0);
    if (pages == 0)
        c.spinner->setValue(0);
    else
        c.spinner->setValue(chosenPage(c.spinner->value(), pages));
    showButtons(p);
}

// Adapts both buttons to the page. Figures pages hide the preview and keep the print button
// enabled; a receipt page with 0 pages disables both. The page of all projects keeps them enabled
// whatever its count, and printPage itself returns false when there are no pages.
void fjad106::showButtons(Page p) {
    const bool list = p == All || p == DepartmentReceipts || p == ProjectReceipts;
    preview_->setVisible(list);
    preview_->setText(p == All ? QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ F8") : QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"));
    print_->setText(list ? QStringLiteral("พิมพ์ F9") : QStringLiteral("ฟอร์มพิมพ์ F9"));
    print_->setToolTip(list ? QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์") : QString());
    const bool enabled = !list || p == All || choosers_[chooserOf(p)].pages > 0;
    preview_->setEnabled(enabled);
    print_->setEnabled(enabled);
}

// Prepares a page on entry; entering the page already set up changes nothing, so its row and date
// stay.
void fjad106::setUp(Page p) {
    if (setUpPage_ == p) return;
    // Set before the grid is touched, because reloading or moving it may call pointed, which
    // accepts a page that is current or being set up.
    setUpPage_ = p;
    const bool departments = p == Department || p == DepartmentReceipts;
    const bool projects = p == Project || p == ProjectReceipts;
    // From the page of all projects every page is open. From a department page only the two
    // department pages are, and likewise for projects, so changing sides leads through the first
    // page, which this loop never disables.
    for (int q = Department; q <= ProjectReceipts; ++q) {
        const bool departmentPage = q == Department || q == DepartmentReceipts;
        pages_->setPageEnabled(q,
                               p == All || (departments && departmentPage) || (projects && !departmentPage));
    }
    // 0 never counts as a match in pointed, so the figures are read anew even if the same record
    // is current again.
    computed_ = 0;
    const QStringList names = settings::alloc::sourceNames();
    if (panels_[p]) panels_[p]->setNames(names);
    db::Cursor& c = onProjects(p) ? boko() : bokoso();
    // Another page may have left the shared cursor on any row; each entry begins without a filter
    // at the first one.
    c.setFilter({});
    c.top();
    MasterGrid* g = grids_[p];
    g->reload();
    if (!c.eof()) g->setCurrentRecno(c.recno());
    if (p == All) setPages(All, pageCount(liveProjects(), kProjectsPerPage, 1));
    // Only these pages have a chooser. The date returns to the server's on each entry, replacing
    // one the user picked earlier.
    if (p == All || p == DepartmentReceipts || p == ProjectReceipts)
        choosers_[chooserOf(p)].date->setDate(serverDate());
    showButtons(p);
    pointed(p);
    g->setFocus(Qt::OtherFocusReason);
}

// Shows the cursor's current row on page p. It is the common end of entry, row changes and
// refreshIfMoved. An empty table blanks the boxes and shows zero or default amounts.
void fjad106::pointed(Page p) {
    // A row change reported by a page that is neither shown nor being set up must not overwrite
    // the figures and scope kept for the current one.
    if (pages_->currentPage() != p && setUpPage_ != p) return;
    db::Cursor& c = onProjects(p) ? boko() : bokoso();
    if (!c.eof()) c.refresh();
    if (p == Department || p == DepartmentReceipts || p == ProjectReceipts) {
        const qint64 recno = c.eof() ? 0 : c.recno();
        const bool receipts = p != Department;
        // Saves repeating the costly sums when the same row is reported twice. For a department,
        // record 12 after record 12 is enough to return; a receipt page also needs an unchanged
        // mark. Record 0, an empty table, always goes on so that the boxes are cleared.
        if (recno == computed_ && recno != 0 && (!receipts || (mark_ && *mark_ == chargedMark()))) return;
        computed_ = recno;
    }
    shown_[p][0]->setText(c.eof() ? QString() : c.number(QStringLiteral("idno")).toString());
    shown_[p][1]->setText(trimmed(c, "part"));
    if (shown_[p][2]) shown_[p][2]->setText(trimmed(c, "krongkan"));
    // Long names show from their beginning rather than from the end.
    for (QLineEdit* b : shown_[p])
        if (b) b->setCursorPosition(0);
    const qint64 department = c.eof() ? 0 : c.number(QStringLiteral("idno")).toInt64();
    switch (p) {
    case All:
    case Project:
        panels_[p]->display(c.eof() ? settings::alloc::Amounts{} : settings::alloc::amountsOf(c));
        return;
    case Department:
        // Kept as well as shown: formPrint hands over these same amounts without summing them
        // again.
        departmentShown_ = c.eof() ? settings::alloc::Amounts{} : departmentAmounts(department);
        panels_[p]->display(departmentShown_);
        return;
    case DepartmentReceipts:
    case ProjectReceipts: {
        // Without a project the scope covers the department as a whole; the project page narrows
        // it by order and record number. It is kept in scope_ so that a print covers the same
        // cases as the list.
        ChargedScope scope{department, std::nullopt, 0};
        if (p == ProjectReceipts && !c.eof()) {
            scope.project = c.number(QStringLiteral("order")).toInt64();
            scope.projectRecno = c.recno();
        }
        scope_ = scope;
        MasterGrid* list = receipts(p);
        {
            // The figures and the rows counted at one moment, and what they were read from.
            db::ReadTransaction read(*session().database());
            mark_ = chargedMark();
            charged_ = c.eof() ? ChargedTotals{} : budget::chargedTotals(scope);
            list->cursor().setFilter(c.eof() ? kNone : chargedFilter(scope));
            list->reload();
        }
        auto& boxes = totals_[size_t(p == ProjectReceipts)];
        boxes[Allocated]->setValue(charged_.allocated);
        boxes[Used]->setValue(charged_.used);
        boxes[Remaining]->setValue(charged_.remaining);
        boxes[AtStart]->setValue(charged_.atStart);
        boxes[FromReceipts]->setValue(charged_.fromReceipts);
        // Comes last: it sets the count, spinner and buttons from the receipts just counted.
        setPages(p, pageCount(charged_.receipts, kReceiptsPerPage, 0));
        return;
    }
    }
}

// Prints the chosen page of the current list. Returns false on the figures pages, when there are
// no pages, and when printReport printed nothing.
bool fjad106::printPage(PrintTarget target, const QString& pdfFile) {
    const Page p = Page(pages_->currentPage());
    if (p == Department || p == Project) return false;
    // The timer may be up to two seconds behind. This must precede the reading of the page count,
    // because the refresh can change it, even to 0.
    if (p != All) refreshIfMoved(); // the page count as the list stands
    const Chooser& c = choosers_[chooserOf(p)];
    if (c.pages == 0) return false;
    const int page = chosenPage(c.spinner->value(), c.pages);
    const QString layout = p == All ? QStringLiteral("rejad104") : QStringLiteral("rejad105");
    // A sheet of receipts whose shops' addresses take two lines runs onto a second page: the label
    // counts the pages of every sheet, not the sheets.
    if (p == All) {
        prepareSummaryPrint(page, c.pages, c.date->date());
    } else {
        // The names come from the current row of the same cursor from which pointed built scope_,
        // so heading and cases belong together.
        const db::Cursor& row = p == ProjectReceipts ? boko() : bokoso();
        ChargedPrint print;
        print.scope = scope_;
        print.departmentName = trimmed(row, "part");
        print.projectName = p == ProjectReceipts ? trimmed(row, "krongkan") : QString();
        print.date = c.date->date();
        prepareChargedPrint(print, page, c.pages);
    }
    bool printed = false;
    // The result is carried out of the lambda by reference, as the printing runs inside runHidden.
    runHidden([&] { printed = printReport(layout, QStringLiteral("prtemp1"), target, false, pdfFile); });
    return printed;
}

// Compares only the mark, which keeps the timer's check light, and reads the figures again just
// when it differs. Before the first receipt page is shown mark_ is unset and nothing happens.
void fjad106::refreshIfMoved() {
    const Page p = Page(pages_->currentPage());
    if ((p != DepartmentReceipts && p != ProjectReceipts) || !mark_ || *mark_ == chargedMark()) return;
    computed_ = 0;
    pointed(p);
}

// Prints a figures page through another form. runFjad103 takes no arguments, so the department's
// figures or the mode must be left for it before the call. With no row, department 0 and an empty
// name are handed over.
void fjad106::formPrint() {
    const Page p = Page(pages_->currentPage());
    if (p == Department) {
        const db::Cursor& row = bokoso();
        handDepartmentFigures(row.eof() ? 0 : row.number(QStringLiteral("idno")).toInt64(),
                              row.eof() ? QString() : row.text(QStringLiteral("part")), departmentShown_);
    } else {
        session().dta(slot::kSummaryMode) = 2;
    }
    runHidden([] { settings::runFjad103(); });
    grids_[p]->setFocus(Qt::OtherFocusReason);
}

} // namespace ui

} // namespace mrv::budget
