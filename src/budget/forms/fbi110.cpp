/*
 * Shows how one receipt uses allocated project money, lets the user choose the project while the
 * receipt is unposted, and prints a summary. The constructor builds the pages and settles the
 * opening choice; activate() then rereads the receipt and redraws everything whenever the window
 * becomes active or a choice is made. posted_ locks the choice, and charged_ decides whether
 * project figures and print settings are shown at all. showFigures() stores its results in
 * figures_, which print() later hands to the report. The rows come from cursors shared through the
 * session, so moving one here moves it for its other users too.
 */
#include "budget/forms/fbi110.h"

#include "cases/caseview.h"
#include "cases/forms/receiptpanel.h"
#include "cases/forms/shownbox.h"
#include "core/chkbi.h"
#include "core/errorhandler.h"
#include "core/help.h"
#include "core/printchoices.h"
#include "core/printlayout.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/slots.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "settings/allocation.h"
#include "settings/forms/picker.h"
#include "settings/forms/signerrows.h"
#include "ui/datebox.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv::budget {

// Runs as a modal dialog over the active one and returns only after it is closed.
void openFbi110() {
    ui::fbi110 form(QApplication::activeModalWidget());
    form.exec();
}

namespace ui {

namespace {

const QString kPostedTip = QStringLiteral("เลือกไม่ได้ เพราะได้โอนรายการลงทะเบียนแล้ว");

// Returns a reference to the session's own cursor, not a copy, so filters and moves made through
// it last beyond the call.
db::Cursor& work(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

QDate serverDate() {
    return kaddressRow().date(QStringLiteral("curentday"));
}

int vatMode() {
    return int(session().dta.number(slot::kVatMode).toInt64());
}

} // namespace

fbi110::fbi110(QWidget* parent) : Form(parent) {
    // CustomizeWindowHint drops the default title bar buttons, leaving the title and the close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Session& s = session();
    setWindowTitle(QStringLiteral("[ ปีงบประมาณ ") + s.y_sele +
                   QStringLiteral(" ] เงินจัดสรร งาน/โครงการ รหัสใบเสร็จ ") +
                   s.dta.text(slot::kCaseId).trimmed());
    // Limits the lines to the session's current receipt. This has to happen before the receipt
    // panel is created on the same cursor further down.
    work("master2").setFilter(db::Filter::eq(QStringLiteral("idno"), s.dta.number(slot::kCaseId)));
    // The cursor may stand past the last row after filtering, so it goes back to the first. With
    // no lines at all it remains at the end.
    if (work("master2").eof()) work("master2").top();
    const cases::CaseRow c = cases::CaseRow::of(work("master1"));
    // Read once at opening and used from then on to lock the choice, the picker and the two
    // columns about this receipt.
    posted_ = c.posted();
    // Must be loaded before makeUsePage(), which takes the row labels from it and hides sources
    // without a name.
    names_ = settings::alloc::sourceNames();

    auto* lay = new QVBoxLayout(this);
    auto* lines = new QHBoxLayout;
    kindLine_ = new QLabel(this);
    QFont bold = kindLine_->font();
    bold.setBold(true);
    kindLine_->setFont(bold);
    postingLine_ = new QLabel(this);
    postingLine_->setFont(bold);
    lines->addWidget(kindLine_);
    lines->addSpacing(24);
    lines->addWidget(postingLine_);
    lines->addStretch();
    lay->addLayout(lines);

    pages_ = new PageFrame(PageFrame::Look::Buttons, this);
    pages_->addPage(QStringLiteral("การใช้เงินจัดสรร F2"), makeUsePage());
    auto* receipt = new QWidget(this);
    auto* receiptLay = new QVBoxLayout(receipt);
    receiptLay->setContentsMargins(0, 0, 0, 0);
    panel_ = new cases::ReceiptPanel(work("master2"), {cases::lineHeaders, {}, true}, receipt);
    // The form shows the kind and posting lines above both pages, so the panel's own copies are
    // hidden to avoid showing them twice.
    panel_->kindLine()->hide();
    panel_->postingLine()->hide();
    receiptLay->addWidget(panel_);
    pages_->addPage(QStringLiteral("รายการในใบเสร็จ F3"), receipt);
    lay->addWidget(pages_, 1);

    auto* buttons = new QHBoxLayout;
    paper_ = new QPushButton(QStringLiteral("ขนาดกระดาษ F4"), this);
    paper_->setToolTip(QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์"));
    preview_ = new cdprint(QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F5"), this);
    print_ = new cdprint(QStringLiteral("พิมพ์ F6"), this);
    print_->setToolTip(QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์"));
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    buttons->addStretch();
    for (QPushButton* b : {paper_, preview_, print_, close_})
        buttons->addWidget(b);
    lay->addLayout(buttons);

    connect(panel_, &cases::ReceiptPanel::gridEntered, this, [this] { activate(); });
    // Pointing at another line redraws only the pointed part of the panel and spares the full
    // refresh that activate() would do.
    connect(panel_, &cases::ReceiptPanel::linePointed, this, [this](qint64) {
        runGuarded(
            [this] { panel_->showPointed(cases::pointedOfSession(cases::CaseRow::of(work("master1")))); });
    });
    onClick(paper_, [this] { paperSize(); });
    onClick(preview_, [this] { print(PrintTarget::Preview); });
    onClick(print_, [this] { print(PrintTarget::Printer); });
    onClick(close_, [this] { reject(); });
    onClick(picker_, [this] { pickProject(); });
    onClick(today_, [this] { date_->setDate(serverDate()); });
    pages_->bindKeys(*this);
    bindCaptionKeys();
    // F7 presses the same picker button as the mouse. makeUsePage() creates that button, so the
    // binding comes after the pages.
    bindKey(QKeyCombination(Qt::Key_F7), picker_);

    // The choice at opening; nothing is written, a charged project that is gone is only told.
    const UseOpening o = useOpening(
        c, *work("boko").table().database().table(work("boko").def(), work("boko").table().year()));
    charged_ = o.charged;
    // Without a project to go to, the cursor keeps its row, and showFigures() deals with one
    // standing at the end.
    if (o.project) work("boko").go(*o.project);
    missing_->setVisible(o.rememberedMissing);
    (charged_ ? project_ : other_)->setChecked(true);
    document_->setText(documentLine(c));
    document_->setCursorPosition(0);
    date_->setDate(serverDate());
    // Only the state is shown here. The figures follow with the first window activation, because
    // activate() does nothing while the form is still hidden.
    showState();
}

// Builds the page with the choice, the project figures and the print settings. It only creates
// widgets and leaves their contents and visibility mainly to showState() and showFigures().
QWidget* fbi110::makeUsePage() {
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(4);

    // The choice and what the state means.
    auto* top = new QHBoxLayout;
    auto* choiceBox = new QGroupBox(QStringLiteral("การใช้เงิน"), page);
    auto* choiceLay = new QVBoxLayout(choiceBox);
    project_ = new QRadioButton(QStringLiteral("ใช้เงินจัดสรร"), choiceBox);
    other_ = new QRadioButton(QStringLiteral("ใช้เงินอื่น ๆ"), choiceBox);
    auto* group = new QButtonGroup(choiceBox);
    group->addButton(project_, 1);
    group->addButton(other_, 2);
    choiceLay->addWidget(project_);
    choiceLay->addWidget(other_);
    top->addWidget(choiceBox);
    auto* explain = new QVBoxLayout;
    explain->setSpacing(0);
    // The loop variable is a reference to the pointer, so each new label is stored in explanation_
    // itself for showState() to fill.
    for (QLabel*& l : explanation_) {
        l = new QLabel(page);
        l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
        explain->addWidget(l);
    }
    missing_ = new QLabel(QStringLiteral("งาน/โครงการที่ใบเสร็จนี้เคยเลือกไว้ ไม่มีแล้ว"), page);
    missing_->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    explain->addWidget(missing_);
    top->addLayout(explain, 1);
    lay->addLayout(top);
    // idClicked comes from user clicks only, so checking a button in the constructor does not
    // start choose(). Id 1 stands for allocated money, id 2 for other money.
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { runGuarded([this, id] { choose(id == 1); }); });

    // The project and its figures.
    block_ = new QWidget(page);
    auto* b = new QGridLayout(block_);
    b->setContentsMargins(0, 0, 0, 0);
    b->setHorizontalSpacing(4);
    b->setVerticalSpacing(1);
    department_ = cases::shownBox(block_, 300);
    projectName_ = cases::shownBox(block_, 300);
    picker_ = new QPushButton(QStringLiteral("F7"), block_);
    picker_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    picker_->setFocusPolicy(Qt::NoFocus);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("ใช้งบของ"), block_));
    head->addWidget(department_);
    head->addWidget(new QLabel(QStringLiteral("งาน/โครงการ"), block_));
    head->addWidget(projectName_);
    head->addWidget(picker_);
    head->addStretch();
    b->addLayout(head, 0, 0, 1, 6);
    const char* columns[] = {"งบจัดสรร", "ใช้แล้ว", "คงเหลือ", "ใช้ครั้งนี้", "จะคงเหลือ"};
    // The captions follow the order of the Column values used to index headings_ and boxes_. Grid
    // column 0 belongs to the row labels, so caption 0 goes to column 1.
    for (int c = 0; c < 5; ++c) {
        headings_[size_t(c)] = new QLabel(QString::fromUtf8(columns[c]), block_);
        b->addWidget(headings_[size_t(c)], 1, c + 1, Qt::AlignCenter);
    }
    usedHeading_ = headings_[Used];
    // Row 0 is the total and the rows after it are the sources, numbered from 1 while names_
    // counts from 0. Source 1 thus takes name 0 and lands in grid row 3, below the project line,
    // the headings and the total in row 2.
    for (int r = 0; r <= posting::kSources; ++r) {
        auto* l = new QLabel(r == 0 ? QStringLiteral("รวม") : names_.value(r - 1).trimmed(), block_);
        if (r > 0) sourceLabels_[size_t(r - 1)] = l;
        b->addWidget(l, r + 2, 0);
        const bool named = r == 0 || settings::alloc::named(names_.value(r - 1));
        l->setVisible(named); // a source without a name takes no row
        // Only the total has boxes for this receipt and for what will remain. A source row stops
        // after three, so nothing may index its last two columns.
        for (int c = 0; c < (r == 0 ? 5 : 3); ++c) {
            auto* m = new MoneyBox(false, block_);
            m->setFixedWidth(128);
            // Boxes of unnamed sources are hidden but still created, which lets showFigures() fill
            // every source without checking for a name.
            m->setVisible(named);
            boxes_[size_t(r)][size_t(c)] = m;
            b->addWidget(m, r + 2, c + 1);
        }
    }
    b->setColumnStretch(6, 1);
    lay->addWidget(block_);

    // What the print takes.
    settings_ = new QGroupBox(QStringLiteral("ตั้งค่าพิมพ์"), page);
    auto* set = new QGridLayout(settings_);
    set->setContentsMargins(4, 2, 4, 2);
    set->addWidget(new QLabel(QStringLiteral("รายละเอียด"), settings_), 0, 0);
    document_ = new txtdata(settings_);
    document_->setMask(QString(150, QLatin1Char('X')));
    set->addWidget(document_, 0, 1, 1, 3);
    set->addWidget(new QLabel(QStringLiteral("สรุป ณ วันที่"), settings_), 1, 0);
    date_ = new DateBox(settings_);
    date_->setFixedWidth(190);
    today_ = new QPushButton(settings_);
    today_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    today_->setToolTip(QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"));
    today_->setFocusPolicy(Qt::NoFocus);
    set->addWidget(date_, 1, 1);
    set->addWidget(today_, 1, 2, Qt::AlignLeft);
    signers_ = new settings::SignerRows(settings::defaultSummarySigners(), settings_);
    set->addWidget(signers_, 2, 0, 1, 4);
    set->setColumnStretch(3, 1);
    lay->addWidget(settings_);
    lay->addStretch();
    return page;
}

// Brings labels, buttons and visibility in line with posted_ and charged_. It reads no figures, so
// it can run in the constructor before the window is shown.
void fbi110::showState() {
    const UseState st = state();
    const QStringList lines = explanation(st);
    // value() gives an empty string past the end of the list, so a short explanation clears the
    // labels left over from a longer one.
    for (size_t i = 0; i < explanation_.size(); ++i)
        explanation_[i]->setText(lines.value(int(i)));
    for (QRadioButton* r : {project_, other_}) {
        r->setEnabled(!posted_);
        r->setToolTip(posted_ ? kPostedTip : QString());
    }
    project_->setToolTip(posted_ ? kPostedTip : QString());
    block_->setVisible(charged_);
    settings_->setVisible(charged_);
    picker_->setEnabled(!posted_);
    picker_->setToolTip(posted_ ? kPostedTip : QStringLiteral("เลือกหน่วยงาน/งาน/โครงการ/งบจัดสรร"));
    preview_->setEnabled(st.printable());
    print_->setEnabled(st.printable());
    usedHeading_->setText(posted_ ? QStringLiteral("ใช้แล้วรวมครั้งนี้") : QStringLiteral("ใช้แล้ว"));
    // Once the receipt is posted, its amount is already part of the used column, as that heading
    // then says. Showing it separately would invite counting it twice.
    for (Column c : {ThisReceipt, WillRemain}) {
        headings_[size_t(c)]->setVisible(!posted_);
        boxes_[0][size_t(c)]->setVisible(!posted_);
    }
}

// Recalculates the project's figures and writes them to the boxes. With other money it returns at
// once, leaving figures_ as it was, which does no harm because the block is hidden and print()
// declines.
void fbi110::showFigures() {
    if (!charged_) return;
    db::Cursor& boko = work("boko");
    // An unposted receipt falls back to the first project when the cursor is at the end. A posted
    // one does not, since that would show a project it was not charged to; its names stay blank
    // instead.
    if (!posted_ && boko.eof()) boko.top();
    // Another machine's posting to the project shows from this activation on.
    if (!boko.eof()) boko.refresh();
    const cases::CaseRow c = cases::CaseRow::of(work("master1"));
    figures_ = useFigures(boko, posting::caseAmount(c, vatMode()));
    department_->setText(boko.eof() ? QString() : db::rtrimmed(boko.text(QStringLiteral("part"))));
    projectName_->setText(boko.eof() ? QString() : db::rtrimmed(boko.text(QStringLiteral("krongkan"))));
    for (QLineEdit* e : {department_, projectName_})
        e->setCursorPosition(0);
    const posting::ChargeRow& t = figures_.total;
    // The pointers must stand in the order of the columns, because the position in this array
    // selects the box in the total row.
    const Decimal* total[] = {&t.allocated, &t.used, &t.remaining, &t.now, &t.willRemain};
    for (int col = 0; col < 5; ++col)
        boxes_[0][size_t(col)]->setValue(*total[col]);
    for (int n = 1; n <= posting::kSources; ++n) {
        const posting::ChargeRow& r = figures_.sources[size_t(n - 1)];
        boxes_[size_t(n)][Allocated]->setValue(r.allocated);
        boxes_[size_t(n)][Used]->setValue(r.used);
        boxes_[size_t(n)][Remaining]->setValue(r.remaining);
    }
}

void fbi110::activate() {
    // A window shown during the refresh can activate this one again, and activating_ stops that
    // from nesting. closing_ keeps a form already due to close from reading its cursors again.
    if (activating_ || closing_ || !isVisible()) return;
    activating_ = true;
    runGuarded([this] {
        // The return leaves only the lambda, so activating_ is still reset at the end of the
        // method.
        if (ChkBi()) {
            closeLater();
            return;
        }
        Session& s = session();
        db::Cursor& master2 = work("master2");
        if (master2.eof()) master2.top();
        const cases::CaseRow c = cases::CaseRow::of(work("master1"));
        const cases::CaseView v =
            cases::caseView(c, s.dta.number(slot::kVatRate), vatMode(),
                            int(s.dta.number(slot::kPriceSource).toInt64()), cases::pointedOfSession(c));
        panel_->showView(v);
        kindLine_->setText(v.kindLine);
        postingLine_->setText(v.posting.text);
        postingLine_->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);")
                                        .arg(v.posting.colour.r)
                                        .arg(v.posting.colour.g)
                                        .arg(v.posting.colour.b));
        showState();
        showFigures();
    });
    activating_ = false;
}

// Switches between allocated and other money for this form and redraws it. Only charged_ changes
// here, and a posted receipt ignores the call.
void fbi110::choose(bool project) {
    if (posted_) return;
    charged_ = project;
    activate();
}

// Opens the project list and then refreshes, so the figures follow whichever row boko stands on
// afterwards. It does nothing for a posted receipt or when other money is used.
void fbi110::pickProject() {
    if (posted_ || !charged_) return;
    settings::fjad104();
    activate();
}

// Prints the summary from what the screen holds: the figures stored by the last refresh, the
// project names, the detail line, the signers and the date. It returns false with other money,
// when ChkBi() closes the form, or when the report was not printed.
bool fbi110::print(PrintTarget target, const QString& pdfFile) {
    if (!charged_) return false;
    if (ChkBi()) {
        closeLater();
        return false;
    }
    UsePrint p;
    p.posted = cases::CaseRow::of(work("master1")).posted();
    p.names = names_;
    p.figures = figures_;
    p.department = department_->text();
    p.project = projectName_->text();
    p.document = document_->text();
    p.signers = signers_->signers();
    p.date = date_->date();
    // Filling the print data also decides which layout applies, so it must come before
    // printReport().
    const QString layout = fillUsePrint(p);
    bool printed = false;
    runHidden([&] { printed = printReport(layout, QStringLiteral("master1"), target, false, pdfFile); });
    return printed;
}

void fbi110::paperSize() {
    askPaper(Paper::Landscape);
}

void fbi110::closeLater() {
    // Set before the call is queued, so an activation arriving in between is ignored.
    closing_ = true;
    // The callers are still running inside the form, so reject() is queued and takes effect once
    // they have returned to the event loop.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

bool fbi110::event(QEvent* e) {
    // Returning from another window, such as the project list, also arrives here and refreshes the
    // data. The event still goes on to the base class.
    if (e->type() == QEvent::WindowActivate) activate();
    return Form::event(e);
}

} // namespace ui

} // namespace mrv::budget
