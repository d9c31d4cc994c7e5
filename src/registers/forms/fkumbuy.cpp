/*
 * Marks cases of one year's register and prints the marked ones, on two pages that share the work
 * cursor master1. Entering the selection page lists the register's cases into that cursor, and
 * entering the print page lists the marked ones, so a page's rows count only after its entry step
 * has run. Marks are set by a click in the grid or in bulk, and the bulk ways end in bulkDone,
 * which enters the selection page again. printFresh_ links the pages: selection sets it, and the
 * print page lists again only while it is set. The constructor does the first listing itself and
 * leaves the result in opened_.
 */
#include "registers/forms/fkumbuy.h"

#include "core/errorhandler.h"
#include "core/help.h"
#include "core/numtext.h"
#include "core/printchoices.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/thaitext.h"
#include "registers/forms/markgrid.h"
#include "registers/orderregister.h"
#include "ui/datebox.h"
#include "ui/helpbutton.h"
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

namespace {

// Returned by reference, since both grids, the marking calls and the printing must act on the same
// rows and the same current position.
db::Cursor& master1() {
    return session().work()[QStringLiteral("master1")];
}

// At end of file there is no row to read, so an empty list gives a blank cell instead of a
// formatted zero.
QString money(const db::Cursor& c, const char* field) {
    return c.eof() ? QString() : formnum(c.number(QString::fromLatin1(field)));
}

// The mark column get1 has to stay first, because selectionPage binds the marking to column 0.
// Columns with a function at the end take their cell text from it.
std::vector<GridColumn> registerColumns() {
    return {
        {QStringLiteral("เลือกพิมพ์"), QStringLiteral("get1"), false, 64},
        {QStringLiteral("รหัสใบเสร็จ"), QStringLiteral("idno"), false, 72},
        {QStringLiteral("เล่มที่"), QStringLiteral("bookno"), false, 70},
        {QStringLiteral("เลขที่"), QStringLiteral("lagti"), false, 70},
        {QStringLiteral("วันเดือนปี"), QStringLiteral("daybj_t"), false, 84},
        {QStringLiteral("บริษัท/ห้าง/ร้าน"), QStringLiteral("ran"), false, 180},
        {QStringLiteral("การคิดภาษี"), QStringLiteral("kidpasee"), false, 64},
        {QStringLiteral("อัตราภาษี"), QStringLiteral("pasee"), false, 60},
        // A case of VAT mode 1 (VAT inside the prices) has its amount in total7sum, as everywhere.
        {QStringLiteral("รวม(ภาษีรวมในสินค้า)"), QStringLiteral("total7sum"), false, 120,
         [](const db::Cursor& c) { return money(c, "total7sum"); }},
        {QStringLiteral("รวม(ภาษีไม่รวมในสินค้า)"), QStringLiteral("totalsum"), false, 130,
         [](const db::Cursor& c) { return money(c, "totalsum"); }},
        {QStringLiteral("โอนใบเสร็จลงทะเบียน"), QStringLiteral("trantabian"), false, 110,
         [](const db::Cursor& c) {
             // End of file is tested before the field is read. Without that test an empty list
             // would show F, which the notes on the form explain as not yet posted.
             return c.eof()                                   ? QString()
                    : c.logical(QStringLiteral("trantabian")) ? QStringLiteral("T")
                                                              : QStringLiteral("F");
         }},
        {QStringLiteral("ประเภทเงิน"), QStringLiteral("ngob"), false, 64},
        {QStringLiteral("เรื่อง"), QStringLiteral("story"), false, 300},
    };
}

// Used for both pages, so their columns stay alike. Typing into cells is switched off; marks
// change only where bindMarkColumn is added, which is done for the selection grid and not for the
// print grid.
MasterGrid* registerGrid(QWidget* parent) {
    auto* g = new MasterGrid(master1(), registerColumns(), parent);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setMinimumSize(900, 260);
    return g;
}

} // namespace

// The constructor has already tried to list the cases. A reject() before exec() would not keep the
// dialog from opening, so opened() is what decides here.
void openFkumbuy() {
    fkumbuy f;
    if (f.opened()) f.exec();
}

// Both pages are built before any key is bound and before the first listing, because those steps
// use the buttons and grids that selectionPage and printPage create.
fkumbuy::fkumbuy(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setWindowTitle(registerTitle(session().y_sele));
    auto* lay = new QVBoxLayout(this);
    pages_ = new PageFrame(PageFrame::Look::Buttons, this);
    pages_->addPage(QStringLiteral("เลือกใบเสร็จ F2"), selectionPage());
    pages_->addPage(QStringLiteral("แสดงใบเสร็จที่เลือก / พิมพ์ F3"), printPage());
    pages_->setEntryStep(kSelectionPage, [this] { enterSelection(); });
    pages_->setEntryStep(kPrintPage, [this] { enterPrint(); });
    lay->addWidget(pages_, 1);
    auto* bottom = new QHBoxLayout;
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    onClick(close_, [this] { reject(); });
    bottom->addWidget(close_);
    bottom->addStretch();
    bottom->addWidget(helpButton(this, QStringLiteral("127 หรือ 5-3"), QStringLiteral("ทะเบียนคุมใบสั่งซื้อ")));
    lay->addLayout(bottom);
    pages_->bindKeys(*this);
    bindCaptionKeys();
    bindKey(QKeyCombination(Qt::Key_Escape), close_);
    // F8 and F9 are the buttons of the page in front.
    connect(pages_, &PageFrame::pageShown, this, [this](int page) {
        bindKey(QKeyCombination(Qt::Key_F8), page == kSelectionPage ? clearAll_ : preview_);
        bindKey(QKeyCombination(Qt::Key_F9), page == kSelectionPage ? markAll_ : print_);
    });
    // The handler above runs only when a page is shown later, so the keys of the starting page are
    // bound here by hand.
    bindKey(QKeyCombination(Qt::Key_F8), clearAll_);
    bindKey(QKeyCombination(Qt::Key_F9), markAll_);
    // The form is not visible yet, so with an empty register this call gives the message and
    // clears opened_ without calling reject().
    enterSelection();
}

QWidget* fkumbuy::selectionPage() {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    auto* listBox = new QGroupBox(QStringLiteral("เลือกใบเสร็จที่จะพิมพ์"), w);
    auto* lv = new QVBoxLayout(listBox);
    cases_ = registerGrid(listBox);
    // Two ways to mark the current row: the first function flips its mark, the second sets it to
    // the state it is given.
    bindMarkColumn(cases_, 0,
                   {[] { toggleRegisterMark(master1()); }, [](bool on) { setRegisterMark(master1(), on); }});
    lv->addWidget(cases_, 1);
    v->addWidget(listBox, 1);

    auto* lower = new QHBoxLayout;
    auto* buttons = new QVBoxLayout;
    markAll_ = new QPushButton(QStringLiteral("เพิ่ม # หมด F9"), w);
    clearAll_ = new QPushButton(QStringLiteral("ล้าง # หมด F8"), w);
    buttons->addWidget(markAll_);
    buttons->addWidget(clearAll_);
    buttons->addStretch();
    lower->addLayout(buttons);
    onClick(markAll_, [this] {
        markRegister(master1(), RegisterGroup::All);
        bulkDone();
    });
    onClick(clearAll_, [this] {
        clearRegister(master1());
        bulkDone();
    });

    auto* choice = new QGroupBox(QStringLiteral("เลือกรายการ"), w);
    auto* cv = new QVBoxLayout(choice);
    groups_ = new QButtonGroup(this);
    postingOption_ = new QRadioButton(QStringLiteral("โอนใบเสร็จลงทะเบียน"), choice);
    moneyOption_ = new QRadioButton(QStringLiteral("ประเภทเงิน"), choice);
    groups_->addButton(postingOption_);
    groups_->addButton(moneyOption_);
    postingOption_->setChecked(true);
    auto* optionRow = new QHBoxLayout;
    optionRow->addWidget(postingOption_);
    optionRow->addWidget(moneyOption_);
    optionRow->addStretch();
    cv->addLayout(optionRow);
    groupLabel_ = new lbitem(QStringLiteral("กำหนด  #  ให้แก่ ใบเสร็จ....."), choice);
    cv->addWidget(groupLabel_);
    postingChoices_ = new QWidget(choice);
    auto* pc = new QHBoxLayout(postingChoices_);
    pc->setContentsMargins(0, 0, 0, 0);
    posted_ = new QRadioButton(QStringLiteral("โอนใบเสร็จลงทะเบียนแล้ว"), postingChoices_);
    notPosted_ = new QRadioButton(QStringLiteral("ยังไม่ได้โอนใบเสร็จลงทะเบียน"), postingChoices_);
    // A separate group, so that choosing a posting state leaves the posting or money option above
    // it checked.
    auto* postingGroup = new QButtonGroup(this);
    postingGroup->addButton(posted_);
    postingGroup->addButton(notPosted_);
    pc->addWidget(posted_);
    pc->addWidget(notPosted_);
    pc->addStretch();
    cv->addWidget(postingChoices_);
    auto* moneyRow = new QHBoxLayout;
    money_ = new txtdata(choice);
    money_->setMask(QStringLiteral("9"));
    money_->setFixedWidth(40);
    moneyKeys_ = new lbitem(
        QStringLiteral("คีย์ 1=งบประมาณ 2=เงินนอกงบประมาณ 3=เงินบริจาค/ช่วยเหลือ 4=เงินอุดหนุน 5=อื่นๆ"), choice);
    moneyRow->addWidget(money_);
    moneyRow->addWidget(moneyKeys_, 1);
    cv->addLayout(moneyRow);
    lower->addWidget(choice, 1);
    // Hides the second level at the start, although the posting option is already checked; it
    // appears only after a click. The call needs the label, the posting row and the money box, so
    // it comes after all of them are created.
    showGroupChoice(0);

    onClick(postingOption_, [this] { showGroupChoice(1); });
    onClick(moneyOption_, [this] { showGroupChoice(2); });
    // A click marks at once, hides the second level and lists again. The init capture copies the
    // group because a structured binding cannot be captured by name before C++20.
    for (auto [b, group] :
         {std::pair{posted_, RegisterGroup::Posted}, std::pair{notPosted_, RegisterGroup::NotPosted}})
        onClick(b, [this, group = group] {
            markRegister(master1(), group);
            showGroupChoice(0);
            bulkDone();
        });
    // textEdited reports typing only, not setText, so the starting value is previewed by
    // showGroupChoice instead. An emptied box gives 0 here.
    connect(money_, &QLineEdit::textEdited, this, [this](const QString& t) {
        runGuarded([&] {
            previewMoneyType(master1(), t.toInt());
            cases_->reload();
        });
    });
    // Leaving the box turns the preview into real marks. Hiding a focused box makes it lose the
    // focus again, and the visibility test stops that second pass. For example, 3 marks money type
    // 3, while 7 or an empty box (0) marks nothing; the list is entered again in either case.
    onLeave(money_, [this] {
        if (!money_->isVisible()) return;
        const int digit = money_->text().toInt();
        showGroupChoice(0);
        if (digit >= 1 && digit <= 5) markRegister(master1(), RegisterGroup::MoneyType, digit);
        bulkDone();
    });

    auto* notes = new QVBoxLayout;
    for (const char* n :
         {"หมายเหตุ  1. ใบเสร็จที่กำหนด # ในช่องเลือกพิมพ์จะถูกนำไปพิมพ์",
          "2. กำหนด # ได้  3 วิธี  ได้แก่   2.1 โดยกำหนดที่เลือกรายการ   2.2 คลิกที่ตารางช่องเลือกพิมพ์   2.3  "
          "เคอร์เซอร์อยู่ที่ตาราง"
          "ช่องเลือกพิมพ์ กด + / -",
          "3. การคิดภาษี 1=รวมในราคาสินค้า  ดูจำนวนเงินรวม(ภาษีรวมในสินค้า)  2=ไม่รวมในราคาสินค้า  "
          "ดูจำนวนเงินรวม(ภาษีไม่รวมในสินค้า)",
          "4. ประเภทเงิน  1=งบประมาณ 2=นอกงบประมาณ 3=เงินบริจาค 4=เงินอุดหนุน 5=อื่นๆ   5. โอนใบเสร็จลงทะเบียน  "
          "T=โอนใบเสร็จลงทะเบียนแล้ว  F=ยังไม่ได้โอนใบเสร็จลงทะเบียน"}) {
        auto* l = new lbitem(QString::fromUtf8(n), w);
        l->setWordWrap(true);
        notes->addWidget(l);
    }
    v->addLayout(lower);
    v->addLayout(notes);
    return w;
}

QWidget* fkumbuy::printPage() {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->addWidget(new lbitem(QStringLiteral("ใบเสร็จที่เลือกพิมพ์ (คลิกที่รายการ เพื่อเลือกเริ่มต้นพิมพ์)"), w));
    marked_ = registerGrid(w);
    v->addWidget(marked_, 1);
    auto* headerRow = new QHBoxLayout;
    headerRow->addWidget(new lbitem(QStringLiteral("ข้อความหัวกระดาษ"), w));
    header_ = new txtdata(w);
    header_->setMask(QString(150, u'X'));
    header_->setText(registerHeaderDefault(session().y_sele));
    headerRow->addWidget(header_, 1);
    v->addLayout(headerRow);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new lbitem(QStringLiteral("สรุป ณ วันที่"), w));
    date_ = new DateBox(w);
    // Starts with the day of the session clock; the Server button replaces it with curentday, read
    // at the moment of the click.
    date_->setDate(session().services.clock->today());
    date_->setFixedWidth(200);
    dateRow->addWidget(date_);
    serverDate_ = new cdprint(QStringLiteral("Server"), w);
    serverDate_->setToolTip(QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server) "));
    onClick(serverDate_, [this] { date_->setDate(kaddressRow().date(QStringLiteral("curentday"))); });
    dateRow->addWidget(serverDate_);
    dateRow->addStretch();
    v->addLayout(dateRow);
    auto* buttons = new QHBoxLayout;
    preview_ = new cdprint(QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"), w);
    print_ = new cdprint(QStringLiteral("พิมพ์ F9"), w);
    print_->setToolTip(QStringLiteral("พิมพ์โดยไม่แสดงภาพก่อนพิมพ์"));
    paper_ = new cdprint(QStringLiteral("ขนาดกระดาษ F7"), w);
    paper_->setToolTip(QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์"));
    for (QPushButton* b : {preview_, print_, paper_})
        buttons->addWidget(b);
    buttons->addStretch();
    v->addLayout(buttons);
    onClick(preview_, [this] { printMarked(int(PrintTarget::Preview)); });
    onClick(print_, [this] { printMarked(int(PrintTarget::Printer)); });
    onClick(paper_, [] { askPaper(registerMessages().paperSize); });
    return w;
}

// At most one second level is visible: 1 shows the posting choices, 2 the money box with its key
// list, and 0 hides both together with the label.
void fkumbuy::showGroupChoice(int which) {
    groupLabel_->setVisible(which != 0);
    postingChoices_->setVisible(which == 1);
    money_->setVisible(which == 2);
    moneyKeys_->setVisible(which == 2);
    if (which == 1) {
        for (QRadioButton* b : {posted_, notPosted_}) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
        posted_->setFocus(Qt::OtherFocusReason);
    }
    if (which == 2) {
        // setText does not emit textEdited, so the preview for type 1 is run below to make the
        // list agree with the digit shown.
        money_->setText(QStringLiteral("1"));
        money_->setFocus(Qt::OtherFocusReason);
        runGuarded([this] {
            previewMoneyType(master1(), 1);
            cases_->reload();
        });
    }
}

// With the form as context object, the pending call is dropped if the form is destroyed first.
void fkumbuy::bulkDone() {
    // Once the focus has left the box that marked: the selection page entered again.
    QTimer::singleShot(0, this, [this] { runGuarded([this] { enterSelection(); }); });
}

// The flag is set before listing, so any marks changed from here on reach the print page at its
// next entry. With no cases the form closes, but reject() is called only when it is on screen;
// during construction opened_ carries the result.
void fkumbuy::enterSelection() {
    printFresh_ = true;
    if (!listRegisterCases(master1())) {
        session().message(registerMessages().noCases);
        opened_ = false;
        if (isVisible()) reject();
        return;
    }
    cases_->reload();
    // Taking the focus from the money box would trigger its leave handler and mark before the user
    // has finished typing.
    if (!money_->hasFocus()) cases_->setFocus(Qt::OtherFocusReason);
}

// Lists once for each entry of the selection page. Coming here again without such an entry keeps
// the rows and the pointed row, from which printing starts. With nothing marked, both print
// buttons are disabled.
void fkumbuy::enterPrint() {
    if (!printFresh_) return;
    printFresh_ = false;
    const qint64 marked = listMarkedCases(master1());
    marked_->reload();
    preview_->setEnabled(marked > 0);
    print_->setEnabled(marked > 0);
    if (marked > 0) marked_->setFocus(Qt::OtherFocusReason);
}

void fkumbuy::printMarked(int target) {
    // enterPrint switches both buttons together, so testing the preview button covers direct
    // printing too.
    if (!preview_->isEnabled()) return;
    runHidden([&] { printRegister(master1(), header_->text(), date_->date(), PrintTarget(target)); });
    // The grid shows the same cursor that the printing has just worked on, so it is loaded again.
    marked_->reload();
}

} // namespace mrv::registers
