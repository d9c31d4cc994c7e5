/*
 * Shows a two-page form for a project permission memo and prints it. The constructor builds both
 * pages, which register their boxes and radio buttons in lookup tables by enum, and then fills in
 * the defaults held in request_. Typed texts stay in their boxes until request() collects them,
 * while amounts go through amountLeft() into the figures kept in request_ as each box is left.
 * refused_ links the two paths: while it points to a box, showAmounts() leaves that box alone and
 * print() declines. The pages must exist before anything calls box(), amounts_.at() or wires a
 * button, because they create those widgets.
 */
#include "budget/forms/fanuyad101.h"

#include "core/errorhandler.h"
#include "core/numtext.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "settings/forms/picker.h"
#include "ui/datebox.h"
#include "ui/helpbutton.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace mrv::budget {

void openFanuyad101() {
    // The form lives on the stack and exec() blocks until it is closed, so everything typed
    // disappears with it on return.
    ui::fanuyad101 form(QApplication::activeModalWidget());
    form.exec();
}

namespace ui {

namespace {

// Tells the user that nothing is saved and that the memo should be printed before leaving. Both
// pages carry it at the top, in red.
const QString kNotice = QStringLiteral("ข้อมูลจะไม่บันทึกจัดเก็บ ควรจัดทำจนถึงพิมพ์ออกกระดาษ แล้วจึงจบออกจากฟอร์มนี้");

QLabel* label(const QString& text, QWidget* parent) {
    return new lbitem(text, parent);
}

// Adds an empty horizontal line to the page and returns it for filling. The page layout owns it,
// so callers may reuse one pointer for the next row without losing the earlier one.
QHBoxLayout* row(QVBoxLayout* into) {
    auto* r = new QHBoxLayout;
    r->setSpacing(4);
    into->addLayout(r);
    return r;
}

// A signature as it prints: the dotted signing line, then the rank and name between brackets.
const QString kSigningLine = QStringLiteral("ลงชื่อ") + QString(30, u'.');

QLabel* notice(QWidget* parent) {
    auto* l = new QLabel(kNotice, parent);
    l->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    return l;
}

} // namespace

fanuyad101::fanuyad101(QWidget* parent) : Form(parent) {
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("อนุญาตดำเนินงานตามโครงการ"));
    const Session& s = session();
    // The opening date comes from the session's clock when there is one, and from this computer
    // otherwise. It is needed here because defaultRequest() builds the defaults around it.
    request_ = defaultRequest(s.services.clock ? s.services.clock->today() : QDate::currentDate());

    auto* lay = new QVBoxLayout(this);
    pages_ = new PageFrame(PageFrame::Look::Buttons, this);
    // Building the pages fills texts_, amounts_, options_, office_, pickers_, date_ and today_.
    // All the wiring and default values below rely on them, so these two calls have to stay first.
    pages_->addPage(QStringLiteral("หน้า 1 F2"), makeFirstPage());
    pages_->addPage(QStringLiteral("หน้า 1 ต่อ F3"), makeSecondPage());
    lay->addWidget(pages_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        helpButton(this, QStringLiteral("125 หรือ 5-1"), QStringLiteral("ขออนุญาตดำเนินงานตามโครงการ")));
    buttons->addStretch();
    formAndData_ = new cdprint(QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ (พิมพ์ทั้งฟอร์มและข้อมูล) F8"), this);
    formOnly_ = new cdprint(QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ (พิมพ์ฟอร์ม) F9"), this);
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    for (QPushButton* b : {formAndData_, formOnly_, close_})
        buttons->addWidget(b);
    lay->addLayout(buttons);

    // Both buttons run the same print(); only the mode differs, 2 for form and data and 3 for the
    // form alone.
    onClick(formAndData_, [this] { print(2); });
    onClick(formOnly_, [this] { print(3); });
    onClick(close_, [this] { reject(); });
    // Takes the date from the shared address row, which the tooltip describes as the server's day,
    // and not from the clock used for the opening default.
    onClick(today_, [this] { date_->setDate(kaddressRow().date(QStringLiteral("curentday"))); });
    // Each of the three office buttons replaces the whole text of the Office box with another
    // wording, so anything typed there is lost.
    onClick(office_[size_t(OfficeLine::Address)],
            [this] { box(Office)->setText(officeLine(OfficeLine::Address)); });
    onClick(office_[size_t(OfficeLine::Province)],
            [this] { box(Office)->setText(officeLine(OfficeLine::Province)); });
    onClick(office_[size_t(OfficeLine::Department)],
            [this] { box(Office)->setText(officeLine(OfficeLine::Department)); });
    // Relies on the Picker values running without gaps from AddresseePicker to ExecutivePicker. p
    // is captured by value, so each button keeps its own number after the loop has moved on.
    for (int p = AddresseePicker; p <= ExecutivePicker; ++p)
        onClick(pickers_[size_t(p)], [this, p] { pick(Picker(p)); });
    pages_->bindKeys(*this);
    bindCaptionKeys();

    // The defaults, every time the form opens.
    const Request& r = request_;
    // Only texts that have a default are listed. The others, such as the memo number or the
    // requester, start empty, and amounts are shown separately by showAmounts().
    const std::pair<Text, QString> shown[] = {{Office, r.office},
                                              {Addressee, r.addressee},
                                              {Purpose, r.purpose},
                                              {PlannerRank, r.planner.rank},
                                              {PlannerName, r.planner.name},
                                              {FinancierRank, r.financier.rank},
                                              {FinancierName, r.financier.name},
                                              {ExecutiveRank, r.executive.rank},
                                              {ExecutiveName, r.executive.name},
                                              {Position1, r.position1},
                                              {Position2, r.position2}};
    for (const auto& [t, value] : shown) {
        box(t)->setText(value);
        // setText() leaves the cursor at the end, which would scroll a long text to its tail.
        // Moving it to the start keeps the beginning readable.
        box(t)->setCursorPosition(0);
    }
    // The loop after this line checks the first button of every option group. setChecked() does
    // not raise idClicked, so the Decision handler stays silent and decide(1) has to be called by
    // hand further down.
    date_->setDate(r.date);
    for (int o = Money; o <= Emblem; ++o)
        options_[size_t(o)][0]->setChecked(true);
    // Hiding the second position line does not empty it: request() still reads its text.
    box(Position2)->setVisible(executiveActs());
    showAmounts();
    decide(1);
    box(Office)->setFocus(Qt::OtherFocusReason);
}

// Creates a text box and registers it under t. box(t) looks it up with at(), which throws for a
// missing key, so a box can be reached only after this has run for it. The width sets the number
// of X places in the mask: Number gets XXXXXX in 80 pixels.
txtdata* fanuyad101::text(Text t, int width, int pixels, QWidget* parent) {
    auto* b = new txtdata(parent);
    b->setMask(QString(width, QLatin1Char('X')));
    b->setFixedWidth(pixels);
    texts_[t] = b;
    return b;
}

// Creates an amount box the user fills in. Leaving it runs amountLeft() for its own AmountBox,
// which is how a typed figure reaches the memo. The calculated boxes are made directly in the
// pages and have no such handler.
MoneyBox* fanuyad101::money(AmountBox b, QWidget* parent) {
    auto* m = new MoneyBox(true, parent);
    m->setFixedWidth(140);
    amounts_[b] = m;
    onLeave(m, [this, b] { amountLeft(b); });
    return m;
}

// Builds one group of radio buttons in a row. Button ids count from 1 while options_ counts from
// 0, so the third caption sits at index 2 and reports id 3; request() and decide() work with the
// ids. options_ has five places for a group, so captions must not exceed five, and shorter groups
// leave the rest null.
QWidget* fanuyad101::options(Option o, const QStringList& captions, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* l = new QHBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    groups_[size_t(o)] = new QButtonGroup(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* r = new QRadioButton(captions[i], box);
        options_[size_t(o)][size_t(i)] = r;
        groups_[size_t(o)]->addButton(r, i + 1);
        l->addWidget(r);
    }
    l->addStretch();
    return box;
}

QPushButton* fanuyad101::picker(Picker p, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    b->setToolTip(p == AddresseePicker ? QStringLiteral("เลือกตำแหน่งลงชื่อ")
                                       : QStringLiteral("เลือกจากบุคลากร/ตำแหน่ง (ลงชื่อ)"));
    // Without focus the button can be clicked while the cursor stays in the box being edited.
    b->setFocusPolicy(Qt::NoFocus);
    pickers_[size_t(p)] = b;
    return b;
}

// Lays the memo out as running text, with the boxes standing in the sentences. A sentence may
// therefore begin on one row and end on the next, as with the labels that start with the word for
// baht.
QWidget* fanuyad101::makeFirstPage() {
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    lay->setSpacing(3);
    lay->addWidget(notice(page));
    auto* title = new lbtitle(QStringLiteral("บันทึกข้อความ"), page);
    title->setAlignment(Qt::AlignCenter);
    lay->addWidget(title);

    QHBoxLayout* r = row(lay);
    r->addWidget(label(QStringLiteral("ส่วนราชการ"), page));
    r->addWidget(text(Office, 200, 560, page));
    const char* officeTips[] = {"ให้ค่าเป็น ชื่อสำนักงาน ที่อยู่", "ให้ค่าเป็น ชื่อสำนักงาน สังกัดระดับจังหวัด",
                                "ให้ค่าเป็น ชื่อสำนักงาน สังกัดระดับกรม"};
    for (int i = 0; i < 3; ++i) {
        office_[size_t(i)] = new QPushButton(QString::number(i + 1), page);
        office_[size_t(i)]->setToolTip(QString::fromUtf8(officeTips[i]));
        office_[size_t(i)]->setFocusPolicy(Qt::NoFocus);
        office_[size_t(i)]->setFixedWidth(30);
        r->addWidget(office_[size_t(i)]);
    }
    r->addStretch();

    r = row(lay);
    r->addWidget(label(QStringLiteral("ที่"), page));
    r->addWidget(text(Number, 6, 80, page));
    r->addWidget(label(QStringLiteral("/"), page));
    r->addWidget(text(NumberYear, 4, 60, page));
    r->addSpacing(30);
    r->addWidget(label(QStringLiteral("วันที่"), page));
    date_ = new DateBox(page);
    date_->setFixedWidth(190);
    r->addWidget(date_);
    today_ = new QPushButton(page);
    today_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    today_->setToolTip(QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server) "));
    today_->setFocusPolicy(Qt::NoFocus);
    r->addWidget(today_);
    r->addStretch();

    lay->addWidget(label(QStringLiteral("เรื่อง ขออนุญาตดำเนินงานตามโครงการ"), page));
    r = row(lay);
    r->addWidget(label(QStringLiteral("เรียน"), page));
    r->addWidget(text(Addressee, 70, 420, page));
    r->addWidget(picker(AddresseePicker, page));
    r->addStretch();

    r = row(lay);
    r->addWidget(label(QStringLiteral("ด้วย ฝ่าย/กลุ่มฯ/งาน"), page));
    r->addWidget(text(Section, 50, 320, page));
    r->addStretch();
    r = row(lay);
    r->addWidget(label(QStringLiteral("ได้รับจัดสรรเงินตามแผนงาน/โครงการ"), page));
    r->addWidget(text(ProjectName, 50, 320, page));
    r->addWidget(label(QStringLiteral("เป็นเงิน"), page));
    r->addWidget(money(AmountBox::Allocated, page));
    r->addStretch();
    lay->addWidget(label(QStringLiteral("บาท มีความประสงค์จะดำเนินงานตามโครงการดังกล่าว"), page));
    r = row(lay);
    r->addWidget(label(QStringLiteral("เพื่อ"), page));
    r->addWidget(text(Purpose, 50, 320, page));
    r->addStretch();
    r = row(lay);
    r->addWidget(label(QStringLiteral("โดยใช้เงิน"), page));
    r->addWidget(options(Money,
                         {QStringLiteral("งบประมาณ"), QStringLiteral("รายได้สถานศึกษา"),
                          QStringLiteral("อุดหนุน"), QStringLiteral("บริจาค"), QStringLiteral("อื่นๆ")},
                         page));
    r->addWidget(label(QStringLiteral("ระบุ"), page));
    r->addWidget(text(OtherMoney, 50, 240, page));
    r->addStretch();
    r = row(lay);
    r->addWidget(label(QStringLiteral("ของโครงการ"), page));
    r->addWidget(text(Project2, 50, 320, page));
    r->addStretch();
    r = row(lay);
    r->addWidget(label(QStringLiteral("โดยมีเงินเหลือจากครั้งก่อนจำนวน"), page));
    r->addWidget(money(AmountBox::Left, page));
    r->addWidget(label(QStringLiteral("บาท ขอใช้ในครั้งนี้จำนวน"), page));
    r->addWidget(money(AmountBox::Asked, page));
    r->addStretch();
    r = row(lay);
    r->addWidget(label(QStringLiteral("บาท คงเหลือเงินตามโครงการจำนวน"), page));
    // This box and approve_ hold results and are not entered in amounts_. showAmounts() sets them
    // by name.
    remaining_ = new MoneyBox(false, page);
    remaining_->setFixedWidth(140);
    r->addWidget(remaining_);
    r->addWidget(label(QStringLiteral("บาท "), page));
    r->addStretch();
    r = row(lay);
    r->addWidget(label(QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณาอนุมัติเงินเพื่อดำเนินงานตามโครงการในครั้งนี้จำนวน"), page));
    approve_ = new MoneyBox(false, page);
    approve_->setFixedWidth(140);
    r->addWidget(approve_);
    r->addStretch();
    r = row(lay);
    r->addWidget(label(QStringLiteral("บาท พร้อมนี้ได้จัดส่งประมาณการ"), page));
    r->addWidget(options(EstimateOf, {QStringLiteral("จัดซื้อ"), QStringLiteral("จัดจ้าง")}, page));
    r->addWidget(label(QStringLiteral("มาด้วยแล้ว"), page));
    r->addStretch();

    r = row(lay);
    r->addWidget(label(kSigningLine, page));
    r->addWidget(label(QStringLiteral("("), page));
    r->addWidget(text(RequesterRank, 30, 130, page));
    r->addWidget(text(RequesterName, 60, 260, page));
    r->addWidget(label(QStringLiteral(")"), page));
    r->addWidget(picker(RequesterPicker, page));
    r->addStretch();
    r = row(lay);
    r->addWidget(text(RequesterPosition, 60, 320, page));
    r->addWidget(label(QStringLiteral("หัวหน้าฝ่าย/กลุ่มฯ/งาน"), page));
    r->addStretch();
    // The tooltip can be set only now, since text() above is what registers the RequesterRank box.
    box(RequesterRank)->setToolTip(QStringLiteral("ยศ เช่น ว่าที่ร้อยตรี เป็นต้น"));
    lay->addStretch();

    // A new project name carries into its second mention, which may then be edited alone.
    onEnter(box(ProjectName), [this] { projectAtEntry_ = box(ProjectName)->text(); });
    // Comparing with the text noted on entry means that merely passing through the box leaves
    // Project2 alone. If the name was A and Project2 was edited to B, leaving with A keeps B, but
    // leaving with C puts C in both.
    onLeave(box(ProjectName), [this] {
        if (box(ProjectName)->text() != projectAtEntry_) box(Project2)->setText(box(ProjectName)->text());
    });
    return page;
}

QWidget* fanuyad101::makeSecondPage() {
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    lay->setSpacing(3);
    lay->addWidget(notice(page));

    // Lays out one signature row: signing line, rank and name between brackets, picker button and,
    // when given, a caption. The executive's row passes an empty caption because the position
    // lines below it serve instead.
    auto signer = [this, page, lay](const QString& caption, Text rank, Text name, Picker p) {
        QHBoxLayout* r = row(lay);
        r->addWidget(label(kSigningLine, page));
        r->addWidget(label(QStringLiteral("("), page));
        r->addWidget(text(rank, 30, 130, page));
        r->addWidget(text(name, 60, 260, page));
        r->addWidget(label(QStringLiteral(")"), page));
        r->addWidget(picker(p, page));
        if (!caption.isEmpty()) r->addWidget(label(caption, page));
        r->addStretch();
        box(rank)->setToolTip(QStringLiteral("ยศ เช่น ว่าที่ร้อยตรี เป็นต้น"));
    };

    QHBoxLayout* r = row(lay);
    r->addWidget(label(QStringLiteral("ความเห็นหัวหน้างานแผนงาน"), page));
    r->addWidget(options(
        Planning, {QStringLiteral("โครงการปรากฏในแผนฯ"), QStringLiteral("โครงการไม่ปรากฏในแผนฯ")}, page));
    signer(QStringLiteral("หัวหน้างานแผนงาน"), PlannerRank, PlannerName, PlannerPicker);

    r = row(lay);
    r->addWidget(label(QStringLiteral("ความเห็นหัวหน้างานการเงิน"), page));
    r->addWidget(
        options(Finance, {QStringLiteral("สามารถดำเนินการได้"), QStringLiteral("ไม่สามารถดำเนินการได้")}, page));
    r = row(lay);
    r->addWidget(label(QStringLiteral("ได้รับเงินจัดสรร"), page));
    r->addWidget(money(AmountBox::Allocated2, page));
    r->addWidget(label(QStringLiteral("ใช้ไปแล้ว"), page));
    r->addWidget(money(AmountBox::Used2, page));
    r->addWidget(label(QStringLiteral("คงเหลือเงิน"), page));
    remaining2_ = new MoneyBox(false, page);
    remaining2_->setFixedWidth(140);
    r->addWidget(remaining2_);
    r->addStretch();
    signer(QStringLiteral("หัวหน้างานการเงิน"), FinancierRank, FinancierName, FinancierPicker);

    r = row(lay);
    r->addWidget(label(QStringLiteral("ความเห็นผู้บริหารสถานศึกษา"), page));
    r->addWidget(
        options(Decision, {QStringLiteral("อนุมัติให้ดำเนินการได้"), QStringLiteral("ไม่อนุมัติให้ดำเนินการ")}, page));
    reasonLabel_ = label(QStringLiteral("เนื่องจาก"), page);
    r->addWidget(reasonLabel_);
    r->addWidget(text(Reason, 35, 250, page));
    r->addStretch();
    signer({}, ExecutiveRank, ExecutiveName, ExecutivePicker);
    r = row(lay);
    r->addWidget(text(Position1, 70, 440, page));
    r->addStretch();
    r = row(lay);
    r->addWidget(text(Position2, 70, 440, page));
    r->addStretch();

    r = row(lay);
    r->addWidget(label(QStringLiteral("หัวกระดาษพิมพ์ "), page));
    r->addWidget(options(Emblem,
                         {QStringLiteral("ตราครุฑ"), QStringLiteral("ตราเสมา"), QStringLiteral("ตรา สพฐ"),
                          QStringLiteral("ตราโรงเรียน"), QStringLiteral("ไม่พิมพ์ตรา")},
                         page));
    // Index 3 is the fourth emblem, the school's own, which request() reports as id 4.
    options_[Emblem][3]->setToolTip(QStringLiteral("ตราโรงเรียน กำหนดที่ เมนู กำหนดตราโรงเรียน"));
    lay->addStretch();

    // The group exists only after options() has run for Decision, so the connection waits until
    // here. idClicked reports clicks by the user and not setChecked().
    connect(groups_[Decision], &QButtonGroup::idClicked, this, [this](int id) { decide(id); });
    return page;
}

// Shows the reason box only for decision 2, the refusal, and moves the cursor into it. Any other
// decision hides the box and empties it, because request() would otherwise carry the hidden reason
// onto the paper. Switching to approval and back therefore loses the reason.
void fanuyad101::decide(int decision) {
    const bool refused = decision == 2;
    reasonLabel_->setVisible(refused);
    box(Reason)->setVisible(refused);
    if (refused) {
        box(Reason)->setFocus(Qt::OtherFocusReason);
    } else {
        box(Reason)->clear();
    }
}

// Copies the amounts held in request_ to the screen. The box in refused_ is skipped so that the
// figure to be corrected is not overwritten; the calculated boxes are refreshed regardless.
void fanuyad101::showAmounts() {
    const RequestAmounts& a = request_.amounts;
    const std::pair<AmountBox, Decimal> typed[] = {{AmountBox::Allocated, a.allocated},
                                                   {AmountBox::Left, a.left},
                                                   {AmountBox::Asked, a.asked},
                                                   {AmountBox::Allocated2, a.allocated2},
                                                   {AmountBox::Used2, a.used2}};
    for (const auto& [b, v] : typed)
        if (amounts_.at(b) != refused_) amounts_.at(b)->setValue(v);
    remaining_->setValue(a.remaining);
    approve_->setValue(a.approve);
    remaining2_->setValue(a.remaining2);
}

// Takes over one amount when its box is left. Unreadable input brings back the old figures, a
// refused amount stays on screen with a message, and an accepted one leads to a redraw of every
// amount, since one change can alter the calculated boxes.
void fanuyad101::amountLeft(AmountBox b) {
    MoneyBox* m = amounts_.at(b);
    const std::optional<Decimal> typed = typedAmount(m->text());
    // Garbage or a negative amount: the box has put back its amount of before, without a word.
    if (!typed) {
        // Must come before showAmounts(), which would otherwise skip this box and leave the
        // unreadable text standing. A refusal that belongs to a different box is kept.
        if (refused_ == m) refused_ = nullptr;
        showAmounts();
        return;
    }
    const AmountEdit e = editAmount(request_.amounts, b, *typed);
    if (e.refusal) {
        // The typed amount stays in the box to be corrected; the memo keeps the amount of before.
        refused_ = m;
        session().message(*e.refusal);
        // The focus is still moving to another widget while this runs, so returning it waits for
        // the next turn of the event loop. Passing m as context cancels the call if the box is
        // destroyed first.
        QTimer::singleShot(0, m, [m] {
            m->setFocus(Qt::OtherFocusReason);
            m->selectAll();
        });
        return;
    }
    // The corrected amount releases the box, so showAmounts() writes to it again and print() is no
    // longer held back.
    if (refused_ == m) refused_ = nullptr;
    showAmounts();
}

// Opens the person list for one signature and hands over the boxes to be filled. A null entry
// means the form has no box for that part: the addressee passes only the last one, the requester,
// planner and financier pass rank and name, and the executive passes all three, with Position1 as
// the last.
void fanuyad101::pick(Picker p) {
    using settings::PersonBoxes;
    switch (p) {
    case AddresseePicker:
        settings::choosePerson(settings::fnamebu2, PersonBoxes{nullptr, nullptr, box(Addressee)});
        return;
    case RequesterPicker:
        settings::choosePerson(settings::fnamebu2,
                               PersonBoxes{box(RequesterRank), box(RequesterName), nullptr});
        return;
    case PlannerPicker:
        settings::choosePerson(settings::fnamebu2, PersonBoxes{box(PlannerRank), box(PlannerName), nullptr});
        return;
    case FinancierPicker:
        settings::choosePerson(settings::fnamebu2,
                               PersonBoxes{box(FinancierRank), box(FinancierName), nullptr});
        return;
    case ExecutivePicker:
        settings::choosePerson(settings::fnamebu2,
                               PersonBoxes{box(ExecutiveRank), box(ExecutiveName), box(Position1)});
        return;
    }
}

Request fanuyad101::request() const {
    // Starting from a copy of request_ brings the amounts along, since they are not read from the
    // boxes. A refused figure still on screen is therefore not part of the result.
    Request r = request_;
    auto t = [this](Text x) { return texts_.at(x)->text(); };
    r.office = t(Office);
    r.number = t(Number);
    r.numberYear = t(NumberYear);
    r.date = date_->date();
    r.addressee = t(Addressee);
    r.section = t(Section);
    r.project = t(ProjectName);
    r.purpose = t(Purpose);
    r.otherMoney = t(OtherMoney);
    r.project2 = t(Project2);
    r.requester = {t(RequesterRank), t(RequesterName)};
    r.requesterPosition = t(RequesterPosition);
    r.planner = {t(PlannerRank), t(PlannerName)};
    r.financier = {t(FinancierRank), t(FinancierName)};
    r.reason = t(Reason);
    r.executive = {t(ExecutiveRank), t(ExecutiveName)};
    r.position1 = t(Position1);
    r.position2 = t(Position2);
    // The order must match the Option enum, because the loop below uses the enum value as the
    // index. A new option needs its place in both.
    int* chosen[] = {&r.money, &r.estimateOf, &r.planning, &r.finance, &r.decision, &r.emblem};
    // checkedId() gives -1 when no button is checked, and the maximum with 1 turns that into the
    // first choice. A checked third button gives 3 unchanged.
    for (int o = Money; o <= Emblem; ++o)
        *chosen[o] = std::max(groups_[size_t(o)]->checkedId(), 1);
    return r;
}

bool fanuyad101::print(int printMode, PrintTarget target, const QString& pdfFile) {
    // A refused amount waits in its box: the memo does not print what the screen does not show.
    if (refused_) {
        // Puts the cursor in the box that blocks printing, so the user sees which amount has to be
        // corrected.
        refused_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The print data is filled from the current screen on every call, before printReport() runs,
    // so a later edit shows in the next print.
    fillRequestPrint(request(), printMode);
    bool printed = false;
    // The lambda sets printed by reference, so it has to finish before runHidden() returns. If it
    // does not get as far as a result, the answer stays false.
    runHidden([&] {
        printed = printReport(QStringLiteral("reanuyad"), QStringLiteral("prtemp1"), target, false, pdfFile);
    });
    return printed;
}

} // namespace ui

} // namespace mrv::budget
