/*
 * Gathers on three pages what the posting of a receipt needs and hands it to post() as one
 * PostingInput. The constructor gets the starting values from openingInput() and fills the boxes;
 * input() later lays the boxes over those same values. Line edits go straight to the master2
 * cursor, while the charge to a project stays in charged_, projectRow_, split_ and splitAmount_
 * until the posting. Choosing another project or meeting a new case amount leads to resplit(),
 * which makes the split anew and redraws the table.
 */
#include "posting/forms/fbi109.h"

#include "posting/settings.h"

#include "cases/caseview.h"
#include "cases/forms/receiptpanel.h"
#include "cases/forms/shownbox.h"
#include "core/chkbi.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "db/cursor.h"
#include "settings/allocation.h"
#include "settings/forms/picker.h"
#include "ui/datebox.h"
#include "ui/helpbutton.h"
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
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace mrv::posting {

// The active modal widget as parent keeps this form above the dialog that opened it. exec()
// returns after accept() or reject(), and its result is not passed on, so a caller has to look at
// the case itself to learn what happened.
void openFbi109() {
    ui::fbi109 form(QApplication::activeModalWidget());
    form.exec();
}

namespace ui {

namespace {

const QString kNotEditable = QStringLiteral("แก้ไขไม่ได้ เป็นค่าที่กำหนดตั้งแต่เริ่มต้น");
const QString kOtherTip = QStringLiteral("แก้ไขที่ ปุ่มคำสั่ง แสดง/เปลี่ยนรหัสใบเสร็จ F8 ของฟอร์มแรกก่อนทำจัดซื้อ-จัดจ้าง");

db::Cursor& work(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

// The mask is the letter X repeated `width` times, so 8 gives XXXXXXXX; `pixels` sets the size on
// screen and has no link to the mask.
txtdata* textBox(QWidget* parent, int width, int pixels) {
    auto* b = new txtdata(parent);
    b->setMask(QString(width, u'X'));
    b->setFixedWidth(pixels);
    return b;
}

QLabel* label(const QString& text, QWidget* parent, const QString& tip = {}) {
    auto* l = new QLabel(text, parent);
    if (!tip.isEmpty()) l->setToolTip(tip);
    return l;
}

// Takes off trailing blanks only: "  ab  " becomes "  ab", and a tab at the end stops the loop. An
// empty string, or one of blanks alone, comes out empty.
QString trimmedEnd(const QString& s) {
    QString t = s;
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

} // namespace

// The order of the steps matters. yy_ must be set before the details page prints the fiscal year's
// bounds, named_ before the charge table decides which of its boxes can be typed in, and the pages
// must exist before fillDetails() and the charge settings write to their widgets.
fbi109::fbi109(QWidget* parent) : CaseForm(parent) {
    Session& s = session();
    yy_ = s.y_sele.toInt();
    caseId_ = s.dta.number(slot::kCaseId).toInt64();
    setWindowTitle(postingTitle(s.y_sele, caseId_));
    work("master2").setFilter(db::Filter::eq(QStringLiteral("idno"), caseId_));
    work("master2").top();

    const cases::CaseRow c = cases::CaseRow::of(work("master1"));
    opening_ = openingInput(c, sessionFirstRows(), addressRow().text(QStringLiteral("coderr")));
    named_ = namedSources(settings::alloc::sourceNames());

    auto* lay = new QVBoxLayout(this);
    pages_ = new PageFrame(PageFrame::Look::Buttons, this);
    pages_->addPage(QStringLiteral("กำหนดจำนวนเบิกวัสดุสิ้นเปลืองและกำหนดอายุการใช้งาน F4"), makeLinesPage());
    pages_->addPage(QStringLiteral("ข้อมูลเพิ่มเติม F5"), makeDetailsPage());
    pages_->addPage(QStringLiteral("คำอธิบาย ตั้งค่าโอน และ บันทึกโอนลงทะเบียน"), makeExplanationPage());
    // Only the Lines page has an entry step: going there checks the case again, and refresh() then
    // puts the focus into the grid. While the constructor runs the form is not visible, so
    // activate() would return at once.
    pages_->setEntryStep(Lines, [this] { activate(); });
    lay->addWidget(pages_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpButton(this, QStringLiteral("112 หรือ 3-38"), QStringLiteral("โอนใบเสร็จลงทะเบียน")));
    buttons->addStretch();
    post_ = new QPushButton(QStringLiteral("ตกลง บันทึกโอนข้อมูลจากใบเสร็จ ลงทะเบียน F12"), this);
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    buttons->addWidget(post_);
    buttons->addWidget(cancel_);
    lay->addLayout(buttons);

    onClick(post_, [this] { runPosting(); });
    onClick(cancel_, [this] { reject(); });
    pages_->bindKeys(*this);
    bindCaptionKeys();

    fillDetails(opening_);
    // The table is looked up for the year yy_ through the session cursor's database and
    // definition. The charge is worked out on that table, so the session cursor's own position
    // plays no part.
    const OpeningCharge charge =
        openingCharge(c, *work("boko").table().database().table(work("boko").def(), yy_));
    charged_ = charge.charged;
    projectRow_ = charge.project;
    // The case names a project that is gone: said here, and decided by the posting under its locks.
    missing_->setVisible(charge.rememberedMissing);
    if (charge.rememberedMissing)
        missing_->setText(QStringLiteral("งาน/โครงการที่เคยเลือกไว้ (รหัส %1/%2) ไม่มีแล้ว")
                              .arg(charge.remembered.department)
                              .arg(charge.remembered.project));
    (charged_ ? chargeProject_ : chargeOther_)->setChecked(true);
    // setChecked() does not raise idClicked, so chooseCharge() has not run and its work is done
    // here by hand. Calling it instead would replace the project just taken from openingCharge()
    // with the answer of chosenProject().
    block_->setVisible(charged_);
    if (charged_) resplit();
    pages_->showPage(Explanation);
}

QWidget* fbi109::makeLinesPage() {
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    auto* title = new lbtitle(
        QStringLiteral("กำหนดจำนวนเบิกวัสดุสิ้นเปลือง และ กำหนดอายุการใช้งานของครุภัณฑ์  เพื่อหาค่าเสื่อมราคา"), page);
    head->addWidget(title);
    head->addStretch();
    auto* note = new QLabel(QStringLiteral("กำหนดจำนวน\nเบิกและอายุการ\nใช้งานที่นี่ที่เดียว"), page);
    note->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    head->addWidget(note);
    lay->addLayout(head);

    // The two field names given here are the ones lineEdited() has branches for. Another column
    // added to the list needs a branch there too, or its edits end in the last else and are
    // dropped.
    panel_ = new cases::ReceiptPanel(
        work("master2"), {cases::lineHeaders, {}, true, {QStringLiteral("unitout"), QStringLiteral("y_sub")}},
        page);
    panel_->kindLine()->hide();
    panel_->postingLine()->hide();
    panel_->lifeButton()->setToolTip(QStringLiteral("อายุการใช้งาน กำหนดได้ที่นี่ที่เดียว"));
    // Counts through the header boxes as integers, which relies on the enumerators from Vendor to
    // Date being consecutive. One inserted between them gets this tooltip as well.
    for (int b = cases::ReceiptPanel::Vendor; b <= cases::ReceiptPanel::Date; ++b)
        panel_->headerBox(cases::ReceiptPanel::HeaderBox(b))
            ->setToolTip(QStringLiteral("กรุณาตรวจสอบให้ถูกต้อง ก่อนโอนลงทะเบียน"));
    lay->addWidget(panel_, 1);

    // The mode travels with each handler because lineEdited() needs it twice: to find the grid
    // again and to tell editLife() whether the edit came from the VAT-inside grid.
    for (int mode : {cases::kVatInside, cases::kVatOnTop})
        connect(panel_->grid(mode), &MasterGrid::cellEdited, this,
                [this, mode](qint64, const QString& field, const QString&, const QString& after) {
                    runGuarded([&] { lineEdited(mode, field, after); });
                });
    connect(panel_, &cases::ReceiptPanel::gridEntered, this, [this] { activate(); });
    connect(panel_, &cases::ReceiptPanel::linePointed, this, [this](qint64) {
        runGuarded(
            [this] { panel_->showPointed(cases::pointedOfSession(cases::CaseRow::of(work("master1")))); });
    });
    return page;
}

QWidget* fbi109::makeDetailsPage() {
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(4);

    // The posting date with its four buttons and the fiscal year's bounds.
    auto* dateRow = new QHBoxLayout;
    const QString dateTip = QStringLiteral("วันที่โอนลงทะเบียน ควรจะตรงกับวันตรวจรับ");
    dateRow->addWidget(label(QStringLiteral("กำหนดวันที่ลงทะเบียน"), page, dateTip));
    date_ = new DateBox(page);
    date_->setToolTip(dateTip);
    date_->setFixedWidth(190);
    dateRow->addWidget(date_);
    const char* tips[] = {"วันเดือนปี เริ่มต้นปีงบประมาณ", "วันเดือนปี ตามใบตรวจรับพัสดุ", "วันเดือนปี สิ้นสุดปีงบประมาณ",
                          "วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"};
    const QStyle::StandardPixmap icons[] = {QStyle::SP_MediaSkipBackward, QStyle::SP_FileDialogDetailedView,
                                            QStyle::SP_MediaSkipForward, QStyle::SP_ComputerIcon};
    // Tips and icons are matched to the buttons by position, while the connections below use named
    // indexes. The two orders must agree: position 2 holds the tip for the last day of the fiscal
    // year and has to be the YearEnd button.
    for (int b = 0; b < 4; ++b) {
        auto* t = new QToolButton(page);
        t->setIcon(style()->standardIcon(icons[b]));
        t->setToolTip(QString::fromUtf8(tips[b]));
        t->setFocusPolicy(Qt::NoFocus);
        dateButtons_[size_t(b)] = t;
        dateRow->addWidget(t);
    }
    dateRow->addSpacing(8);
    dateRow->addWidget(label(QStringLiteral("( ต้องอยู่ระหว่างวันที่ %1 ถึงวันที่ %2 )")
                                 .arg(datetoc(fiscalYearStart(yy_)), datetoc(fiscalYearEnd(yy_))),
                             page));
    dateRow->addStretch();
    lay->addLayout(dateRow);
    connect(dateButtons_[YearStart], &QToolButton::clicked, this, [this] { setDate(fiscalYearStart(yy_)); });
    connect(dateButtons_[YearEnd], &QToolButton::clicked, this, [this] { setDate(fiscalYearEnd(yy_)); });
    connect(dateButtons_[Inspection], &QToolButton::clicked, this, [this] {
        // No inspection report yet: the date stays as it was.
        const QDate d = work("master1").date(QStringLiteral("dayrub1"));
        if (d.isValid()) setDate(d);
    });
    // The day is read at the click, not when the form was opened, so a form left open past
    // midnight is not tied to the day it started on.
    connect(dateButtons_[ServerDay], &QToolButton::clicked, this,
            [this] { setDate(kaddressRow().date(QStringLiteral("curentday"))); });

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // Raised after each line of the form, so a line can be added in the middle without renumbering
    // those below it.
    int row = 0;
    inspection_ = textBox(page, 25, 200);
    grid->addWidget(label(QStringLiteral("1. ใบตรวจรับพัสดุ เลขที่ ร."), page), row, 0);
    grid->addWidget(inspection_, row, 1, 1, 2, Qt::AlignLeft);
    requisition_ = textBox(page, 25, 200);
    grid->addWidget(label(QStringLiteral("3. ใบเบิกพัสดุ เลขที่ จ."), page), row, 3);
    grid->addWidget(requisition_, row, 4, Qt::AlignLeft);
    ++row;

    grid->addWidget(label(QStringLiteral("2. ทะเบียนครุภัณฑ์  เลขที่หรือรหัส  ให้เรียงลำดับตาม"), page), row, 0);
    auto* numbering = new QHBoxLayout;
    auto* numberingGroup = new QButtonGroup(page);
    const char* orders[] = {"วันเดือนปี ลงทะเบียน", "รหัสใบเสร็จ", "ว่าง", "คงเดิม"};
    // Button n stands for the numbering value n + 1, a mapping that fillDetails() and input() both
    // rely on. Changing the order of the captions alone would change what is handed to the
    // posting.
    for (int n = 0; n < 4; ++n) {
        numbering_[size_t(n)] = new QRadioButton(QString::fromUtf8(orders[n]), page);
        numberingGroup->addButton(numbering_[size_t(n)]);
        numbering->addWidget(numbering_[size_t(n)]);
    }
    numbering->addStretch();
    grid->addLayout(numbering, row, 1, 1, 4);
    ++row;

    grid->addWidget(label(QStringLiteral("ลงชื่อผู้เบิกหรือจ่ายให้"), page), row, 0);
    auto* person = new QHBoxLayout;
    // These boxes are also the form's storage for the receiver: the picker's choice is written
    // into them and input() reads it back from their text, the id included. The department boxes
    // further down work the same way.
    receiverId_ = cases::shownBox(page, 60, QStringLiteral("รหัสบุคลากร เลือกจากปุ่มข้างหลัง F6"));
    rank_ = cases::shownBox(page, 110, QStringLiteral("ยศ เช่น ว่าที่ร้อยตรี เป็นต้น"));
    name_ = cases::shownBox(page, 250, QStringLiteral("ชื่อ-สกุล บุคลาการ เลือกจากปุ่มข้างหลัง F6"));
    person_ = new QPushButton(QStringLiteral("เลือกบุคลากร F6"), page);
    person_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : std::initializer_list<QWidget*>{receiverId_, rank_, name_, person_})
        person->addWidget(w);
    person->addStretch();
    grid->addLayout(person, row, 1, 1, 4);
    ++row;
    grid->addWidget(label(QStringLiteral("ตำแหน่ง"), page), row, 0, Qt::AlignRight);
    position_ = textBox(page, 60, 420);
    grid->addWidget(position_, row, 1, 1, 4, Qt::AlignLeft);
    ++row;

    grid->addWidget(label(QStringLiteral("4. ใช้ประจำที่"), page), row, 0);
    auto* place = new QHBoxLayout;
    departmentId_ = cases::shownBox(page, 50, QStringLiteral("รหัสหน่วยงาน เลือกจากปุ่มข้างหลัง F9"));
    department_ = cases::shownBox(page, 150, QStringLiteral("ชื่อหน่วยงาน เลือกจากปุ่มข้างหลัง F9"));
    departmentButton_ = new QPushButton(QStringLiteral("เลือกหน่วยงาน F9"), page);
    departmentButton_->setFocusPolicy(Qt::NoFocus);
    place->addWidget(departmentId_);
    place->addWidget(department_);
    place->addWidget(departmentButton_);
    place->addSpacing(16);
    place->addWidget(label(QStringLiteral("8. อักษรย่อชื่อโรงเรียน"), page));
    abbreviation_ = textBox(page, 8, 90);
    abbreviation_->setToolTip(QStringLiteral("ค่าเริ่มต้น เมนูกำหนดโรงเรียน"));
    place->addWidget(abbreviation_);
    place->addSpacing(16);
    life_ = new QPushButton(QStringLiteral("กำหนดอายุการใช้งาน ในฟอร์มนี้ F8"), page);
    life_->setToolTip(QStringLiteral("ตารางหน้ากำหนดอายุการใช้งาน F4 คอลัมน์อายุการใช้งาน"));
    life_->setFocusPolicy(Qt::NoFocus);
    place->addWidget(life_);
    place->addStretch();
    grid->addLayout(place, row, 1, 1, 4);
    ++row;

    grid->addWidget(label(QStringLiteral("6. ประเภทเงิน"), page), row, 0);
    auto* money = new QHBoxLayout;
    auto* moneyGroup = new QButtonGroup(page);
    const char* moneys[] = {"เงินงบประมาณ", "เงินนอกงบประมาณ", "เงินบริจาค/เงินช่วยเหลือ", "เงินอุดหนุน", "อื่นๆ ระบุ"};
    for (int n = 0; n < 5; ++n) {
        money_[size_t(n)] = new QRadioButton(QString::fromUtf8(moneys[n]), page);
        // The ids are the values of ngob, counted from 1: the last button, n = 4, gets id 5, the
        // one the handler below tests for to show the free text.
        moneyGroup->addButton(money_[size_t(n)], n + 1);
        money->addWidget(money_[size_t(n)]);
    }
    otherMoney_ = textBox(page, 50, 220);
    money->addWidget(otherMoney_);
    money->addStretch();
    grid->addLayout(money, row, 1, 1, 4);
    // Raised by the user's clicks and not by setChecked(), which is why fillDetails() sets the
    // visibility of the text box itself.
    connect(moneyGroup, &QButtonGroup::idClicked, this, [this](int id) {
        // Hidden, the other-money text is kept and handed to the posting all the same.
        otherMoney_->setVisible(id == 5);
        if (id == 5) otherMoney_->setFocus(Qt::OtherFocusReason);
    });
    ++row;

    grid->addWidget(label(QStringLiteral("7. วิธีการได้มา"), page), row, 0);
    auto* kind = new QHBoxLayout;
    const char* kinds[] = {"จัดซื้อ", "จัดจ้าง", "รับบริจาค", "อื่นๆ ระบุ"};
    const char* methods[] = {"วิธีประกาศเชิญชวนทั่วไป", "วิธีคัดเลือก", "วิธีเฉพาะเจาะจง", "อื่นๆ ระบุ"};
    auto* kindGroup = new QButtonGroup(page);
    auto* methodGroup = new QButtonGroup(page);
    for (int n = 0; n < 4; ++n) {
        kind_[size_t(n)] = new QRadioButton(QString::fromUtf8(kinds[n]), page);
        method_[size_t(n)] = new QRadioButton(QString::fromUtf8(methods[n]), page);
        kindGroup->addButton(kind_[size_t(n)]);
        methodGroup->addButton(method_[size_t(n)]);
        // Kind and method are for display only. input() reads neither these buttons nor their text
        // boxes, so dyma, bab and their texts reach the posting as openingInput() gave them.
        for (QRadioButton* r : {kind_[size_t(n)], method_[size_t(n)]}) {
            r->setEnabled(false);
            r->setToolTip(kNotEditable);
        }
        kind->addWidget(kind_[size_t(n)]);
    }
    otherKind_ = cases::shownBox(page, 160, kOtherTip);
    kind->addWidget(otherKind_);
    kind->addStretch();
    grid->addLayout(kind, row, 1, 1, 4);
    ++row;
    auto* method = new QHBoxLayout;
    for (QRadioButton* r : method_)
        method->addWidget(r);
    otherMethod_ = cases::shownBox(page, 160, kOtherTip);
    method->addWidget(otherMethod_);
    method->addStretch();
    grid->addLayout(method, row, 1, 1, 4);
    grid->setColumnStretch(4, 1);
    lay->addLayout(grid);

    lay->addWidget(makeChargeBlock(page));
    lay->addWidget(
        label(QStringLiteral("หมายเหตุ  บัญชีวัสดุสิ้นเปลืองและทะเบียนคุมทรัพย์สิน เรียงตามวันที่ลงทะเบียน "
                             "แล้วกำหนดเลขหน้าและบรรทัดให้  วันที่ลงทะเบียนต้องอยู่ระหว่างวันเริ่มต้นและวันสิ้นสุดปีงบประมาณ"),
              page));
    lay->addStretch();

    connect(person_, &QPushButton::clicked, this, [this] { runGuarded([this] { pickPerson(); }); });
    connect(departmentButton_, &QPushButton::clicked, this,
            [this] { runGuarded([this] { pickDepartment(); }); });
    connect(life_, &QPushButton::clicked, this, [this] {
        runGuarded([this] {
            pages_->showPage(Lines);
            MasterGrid* g = panel_->grid();
            g->setFocus(Qt::OtherFocusReason);
            // currentRow() is -1 when no cell is current; std::max then makes it row 0, while a
            // real row such as 4 stays 4.
            g->setCurrentCell(std::max(g->currentRow(), 0),
                              columnOf(g->cursorModel()->columns(), QStringLiteral("unitout")));
        });
    });
    return page;
}

QWidget* fbi109::makeChargeBlock(QWidget* parent) {
    auto* box = new QGroupBox(parent);
    auto* lay = new QHBoxLayout;

    auto* left = new QVBoxLayout;
    left->addWidget(label(QStringLiteral("11.  การใช้เงินจัดสรร"), box));
    left->addWidget(label(QStringLiteral("การใช้เงิน"), box));
    chargeProject_ = new QRadioButton(QStringLiteral("ใช้เงินจัดสรร"), box);
    chargeProject_->setToolTip(QStringLiteral("เอายอดรวมใบเสร็จ ตัดยอดการใช้เงินจัดสรร"));
    chargeOther_ = new QRadioButton(QStringLiteral("ใช้เงินอื่น ๆ"), box);
    chargeOther_->setToolTip(QStringLiteral("ไม่เอายอดรวมใบเสร็จ ตัดยอดการใช้เงินจัดสรร (ไม่ทำงานให้งานแผนงาน)"));
    auto* group = new QButtonGroup(box);
    group->addButton(chargeProject_, 1);
    group->addButton(chargeOther_, 2);
    left->addWidget(chargeProject_);
    left->addWidget(chargeOther_);
    // Hidden until the constructor learns from openingCharge() that the project remembered by the
    // case is missing.
    missing_ = new QLabel(box);
    missing_->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    missing_->setWordWrap(true);
    missing_->setFixedWidth(150);
    missing_->hide();
    left->addWidget(missing_);
    left->addStretch();
    lay->addLayout(left);
    // Id 1 is the project button, so it passes true, and id 2 passes false. Runs on clicks only;
    // the first state is set in the constructor.
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { runGuarded([this, id] { chooseCharge(id == 1); }); });

    // A widget of its own, so the project boxes and the whole table are hidden or shown in one
    // call while the radio buttons beside them stay in reach.
    block_ = new QWidget(box);
    auto* b = new QGridLayout(block_);
    b->setContentsMargins(0, 0, 0, 0);
    b->setHorizontalSpacing(4);
    b->setVerticalSpacing(1);
    projectDepartment_ = cases::shownBox(block_, 300);
    projectName_ = cases::shownBox(block_, 300);
    project_ = new QPushButton(QStringLiteral("F7"), block_);
    project_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    project_->setToolTip(QStringLiteral("เลือกงาน/โครงการ"));
    project_->setFocusPolicy(Qt::NoFocus);
    auto* head = new QHBoxLayout;
    head->addWidget(label(QStringLiteral("ใช้งบของ"), block_));
    head->addWidget(projectDepartment_);
    head->addWidget(label(QStringLiteral("งาน/โครงการ"), block_));
    head->addWidget(projectName_);
    head->addWidget(project_);
    head->addStretch();
    b->addLayout(head, 0, 0, 1, 6);
    const char* columns[] = {"งบจัดสรร", "ใช้แล้ว", "คงเหลือ", "ใช้ครั้งนี้", "จะคงเหลือ"};
    for (int c = 0; c < 5; ++c)
        b->addWidget(label(QString::fromUtf8(columns[c]), block_), 1, c + 1, Qt::AlignCenter);
    const QStringList names = settings::alloc::sourceNames();
    // Row 0 is the total and row r is source r, whose name and label are kept at r - 1. The layout
    // places it two rows lower, under the project line and the captions: source 1 is table_[1],
    // sourceLabels_[0] and layout row 3.
    for (int r = 0; r <= kSources; ++r) {
        // value() gives an empty string for a position past the end of the list, so fewer names
        // than kSources does no harm here.
        QLabel* l = label(r == 0 ? QStringLiteral("รวม") : trimmedEnd(names.value(r - 1)).trimmed(), block_);
        if (r > 0) sourceLabels_[size_t(r - 1)] = l;
        b->addWidget(l, r + 2, 0);
        for (int c = 0; c < 5; ++c) {
            // Only the fourth column, the amount used this time, can be typed in, and only for
            // named sources when there are at least two. With named_ = 3, rows 1 to 3 take typing;
            // with named_ = 1 no row does, since a single source leaves nothing to divide. The
            // total in row 0 is never typed.
            const bool typed = c == 3 && r >= 1 && r <= named_ && named_ > 1;
            auto* m = new MoneyBox(typed, block_);
            m->setFixedWidth(112);
            table_[size_t(r)][size_t(c)] = m;
            b->addWidget(m, r + 2, c + 1);
            if (typed)
                connect(m, &MoneyBox::amountEdited, this, [this, r](const Decimal&, const Decimal& after) {
                    runGuarded([this, r, after] { editAmount(r, after); });
                });
        }
        // Row 1 always stands; a source without a name has no boxes.
        const bool shown = r <= 1 || r <= named_;
        l->setVisible(shown);
        for (MoneyBox* m : table_[size_t(r)])
            m->setVisible(shown);
    }
    lay->addWidget(block_, 1);
    auto* outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(lay);
    // The advice under the table, across the block.
    auto* hint =
        new QLabel(QStringLiteral("คำแนะนำ  1. เลือก ใช้เงินจัดสรร เมื่อกำหนดชื่อเงินจัดสรรและจัดสรรเงินให้หน่วยงานแล้ว "
                                  "เพื่อตัดยอดงบของงาน/โครงการให้งานแผนงาน  "
                                  "2. เลือก ใช้เงินอื่น ๆ เมื่อไม่ตัดยอดงาน/โครงการ "
                                  "หรือไม่ได้ควบคุมเงินจัดสรรของงานแผนงาน"),
                   box);
    hint->setWordWrap(true);
    outer->addWidget(hint);
    box->setLayout(outer);
    outer->setContentsMargins(4, 2, 4, 2);
    connect(project_, &QPushButton::clicked, this, [this] { runGuarded([this] { pickProject(); }); });
    return box;
}

// Fixed text only; nothing on this page feeds input(). The figures in it, such as a life of 2 to
// 25 years, are written out by hand, so a change to those rules has to be made here as well.
QWidget* fbi109::makeExplanationPage() {
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    auto* title = new lbtitle(QStringLiteral("ตั้งค่าโอน และ บันทึกโอนลงทะเบียน"), page);
    lay->addWidget(title);
    auto* text = new QLabel(
        QStringLiteral(
            "การโอนลงทะเบียน นำรายการในใบเสร็จที่มีรหัสโอน (ซื้อ/จ้างทำของใหม่) ไปทำบัญชีวัสดุสิ้นเปลือง "
            "ทะเบียนคุมทรัพย์สิน ทะเบียนครุภัณฑ์ และใบเบิกพัสดุ รายการซ่อมครุภัณฑ์เก่า จ้างเหมา คำอธิบาย "
            "ส่วนเพิ่มราคาและส่วนลดราคา ไม่มีรหัสโอน จึงไม่ลงทะเบียน\n\n"
            "หากตั้งค่าผิด ให้ถอนใบเสร็จออกจากการลงทะเบียน (ปุ่ม F12 ของฟอร์มแรก) แล้วตั้งค่าและโอนลงทะเบียนใหม่\n\n"
            "การตั้งค่า\n"
            "- หน้ากำหนดฯ F4: จำนวนเบิกของวัสดุสิ้นเปลือง (ออกใบเบิกและตัดจ่ายในบัญชีวัสดุ) "
            "และอายุการใช้งานของครุภัณฑ์ (คำนวณค่าเสื่อมราคาในทะเบียนคุมทรัพย์สิน)\n"
            "- วันที่ลงทะเบียน: วันที่ของทุกรายการที่ลงทะเบียน ต้องอยู่ในปีงบประมาณ\n"
            "- 1. เลขที่ใบตรวจรับพัสดุ และ 3. เลขที่ใบเบิกพัสดุ: เลขที่เอกสารในบัญชีและทะเบียน\n"
            "- 2. ลำดับเลขที่ครุภัณฑ์: เรียงตามวันที่ลงทะเบียน ตามรหัสใบเสร็จ ว่างไว้ หรือคงเลขเดิม\n"
            "- ผู้เบิกหรือจ่ายให้ และ 4. ใช้ประจำที่: ผู้รับและหน่วยงานที่ใช้พัสดุ\n"
            "- 6. ประเภทเงิน 7. วิธีการได้มา และ 8. อักษรย่อชื่อโรงเรียน: ข้อมูลในทะเบียนและเลขที่ครุภัณฑ์\n"
            "- 11. การใช้เงินจัดสรร: ตัดยอดเงินของงาน/โครงการ หรือใช้เงินอื่น ๆ\n\n"
            "หมายเหตุ\n"
            "- วัสดุสิ้นเปลืองทุกรายการเข้าบัญชีวัสดุสิ้นเปลือง ครุภัณฑ์ทุกรายการเข้าทะเบียนคุมทรัพย์สิน\n"
            "- กำหนดอายุการใช้งานของครุภัณฑ์ตามหลักเกณฑ์ ไม่ว่าราคาเท่าใด ครุภัณฑ์ที่ใช้ได้ไม่เกิน 2 ปี "
            "ไม่ต้องกำหนด (อายุ 2 ถึง 25 ปี)\n"
            "- ครุภัณฑ์หนึ่งรายการในใบเสร็จ เป็นทะเบียนคุมทรัพย์สินหนึ่งรายการ ไม่ว่ามีกี่หน่วย\n"
            "- ทะเบียนครุภัณฑ์ให้เลขที่แต่ละหน่วย เพื่อเขียนไว้ที่ตัวครุภัณฑ์"),
        page);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lay->addWidget(text, 1);
    return page;
}

// The counterpart of input(), run once on the opening values. Choices counted from 1 check the
// button at value - 1, so ngob 5 checks money_[4] and also shows the other-money text.
void fbi109::fillDetails(const PostingInput& in) {
    date_->setDate(in.date);
    inspection_->setText(trimmedEnd(in.inspectionNumber));
    requisition_->setText(trimmedEnd(in.requisitionNumber));
    // Clamped, so one of the four is checked whatever the value: 0 gives the first button, 9 the
    // last. The choices below are tested instead of clamped, and a value out of range leaves their
    // buttons as they are.
    numbering_[size_t(std::clamp(in.numbering, 1, 4) - 1)]->setChecked(true);
    receiverId_->setText(QString::number(in.receiverId));
    rank_->setText(trimmedEnd(in.receiverRank));
    name_->setText(trimmedEnd(in.receiverName));
    position_->setText(trimmedEnd(in.receiverPosition));
    departmentId_->setText(QString::number(in.departmentId));
    department_->setText(trimmedEnd(in.departmentName));
    abbreviation_->setText(trimmedEnd(in.abbreviation));
    if (in.ngob >= 1 && in.ngob <= 5) money_[size_t(in.ngob - 1)]->setChecked(true);
    otherMoney_->setText(trimmedEnd(in.n_ngob));
    otherMoney_->setVisible(in.ngob == 5);
    if (in.dyma >= 1 && in.dyma <= 4) kind_[size_t(in.dyma - 1)]->setChecked(true);
    otherKind_->setText(trimmedEnd(in.n_dyma));
    otherKind_->setVisible(in.dyma == 4);
    if (in.bab >= 1 && in.bab <= 4) method_[size_t(in.bab - 1)]->setChecked(true);
    otherMethod_->setText(trimmedEnd(in.n_bab));
    otherMethod_->setVisible(in.bab == 4);
}

// Starts from a copy of opening_, so whatever the form has no box for, or shows without letting it
// be changed, goes to the posting as it was first read. opening_ itself is not altered, and the
// call can be repeated after a posting that was stopped.
PostingInput fbi109::input() const {
    PostingInput in = opening_;
    in.date = date_->date();
    in.inspectionNumber = inspection_->text();
    in.requisitionNumber = requisition_->text();
    for (int n = 1; n <= 4; ++n)
        if (numbering_[size_t(n - 1)]->isChecked()) in.numbering = n;
    // toLongLong() gives 0 when the text is empty or not a number, so a missing id arrives as 0
    // and raises no error here.
    in.receiverId = receiverId_->text().toLongLong();
    in.receiverRank = rank_->text();
    in.receiverName = name_->text();
    in.receiverPosition = position_->text();
    in.departmentId = departmentId_->text().toLongLong();
    in.departmentName = department_->text();
    in.abbreviation = abbreviation_->text();
    // With no button checked the loop assigns nothing, and ngob keeps its opening value, even one
    // outside 1 to 5.
    for (int n = 1; n <= 5; ++n)
        if (money_[size_t(n - 1)]->isChecked()) in.ngob = n;
    in.n_ngob = otherMoney_->text();
    // Charging needs both the choice and a project: with the project option on but projectRow_
    // empty, the input says not charged and the lookup below is skipped.
    in.charged = charged_ && projectRow_.has_value();
    if (in.charged) {
        // A cursor of its own, so the session's boko cursor stays where it is. The form remembers
        // the project by record number, but the posting is given the key read from that record.
        db::Cursor boko(work("boko").table().database().table(work("boko").def(), yy_));
        if (boko.go(*projectRow_)) in.project = keyOf(boko);
    }
    in.split = split_;
    return in;
}

// An invalid date is ignored and the box keeps what it shows, so a server day that cannot be read
// does not wipe a date already entered.
void fbi109::setDate(const QDate& d) {
    if (d.isValid()) date_->setDate(d);
}

// Turning to other money only hides the block; projectRow_ and split_ keep their values, and
// input() leaves the project out because charged_ is false. Turning back asks chosenProject() for
// the project again and makes a new split, so amounts typed before are gone.
void fbi109::chooseCharge(bool project) {
    charged_ = project;
    block_->setVisible(project);
    if (!project) return;
    projectRow_ = chosenProject(cases::CaseRow::of(work("master1")),
                                *work("boko").table().database().table(work("boko").def(), yy_));
    resplit();
}

// Draws the project's names and all rows of the table from projectRow_, split_ and splitAmount_.
// It changes none of these, so it can be called after any change to them.
void fbi109::showProject() {
    db::Cursor boko(work("boko").table().database().table(work("boko").def(), yy_));
    if (projectRow_ && boko.go(*projectRow_)) {
        projectDepartment_->setText(trimmedEnd(boko.text(QStringLiteral("part"))));
        projectName_->setText(trimmedEnd(boko.text(QStringLiteral("krongkan"))));
    } else {
        // One past the last record, for example 11 in a table of 10, so that chargeTable() is not
        // given the figures of whichever project the new cursor happens to stand on.
        boko.go(boko.reccount() + 1);
    }
    const ChargeTable t = chargeTable(boko, split_, splitAmount_);
    for (int r = 0; r <= kSources; ++r) {
        const ChargeRow& row = r == 0 ? t.total : t.sources[size_t(r - 1)];
        // The order follows the captions in makeChargeBlock(). `now` must stay at index 3, since
        // that is the column whose boxes take typing there.
        const Decimal* values[] = {&row.allocated, &row.used, &row.remaining, &row.now, &row.willRemain};
        for (int c = 0; c < 5; ++c)
            table_[size_t(r)][size_t(c)]->setValue(*values[c]);
    }
}

// Discards typed amounts and starts again from initialSplit(). The amount is stored first because
// the split is made from it, and because editAmount() and refresh() later work against the stored
// value.
void fbi109::resplit() {
    splitAmount_ =
        caseAmount(cases::CaseRow::of(work("master1")), int(session().dta.number(slot::kVatMode).toInt64()));
    split_ = initialSplit(splitAmount_);
    showSplit();
}

void fbi109::showSplit() {
    showProject();
}

// n counts the sources from 1, like the table's rows. editSplit() gets the case amount and the
// number of named sources along with the typed value, and the whole table is redrawn because the
// answer is a complete new split, not one changed cell.
void fbi109::editAmount(int n, const Decimal& typed) {
    split_ = editSplit(split_, n, typed, splitAmount_, named_);
    showSplit();
}

// choosePerson() is handed the rank, name and position boxes; the id is then read from the row on
// which the namebu cursor was left, so nothing may move that cursor in between. When no one is
// chosen the id box is not touched.
void fbi109::pickPerson() {
    settings::PersonBoxes boxes{rank_, name_, position_};
    if (!settings::choosePerson(settings::fnamebu2, boxes)) return;
    receiverId_->setText(QString::number(work("namebu").number(QStringLiteral("idno")).toInt64()));
}

// Id and name are read from the same kgroup row once the picker has returned true, so the two
// boxes always change together.
void fbi109::pickDepartment() {
    if (!settings::fedpart1()) return;
    db::Cursor& kgroup = work("kgroup");
    departmentId_->setText(QString::number(kgroup.number(QStringLiteral("idno")).toInt64()));
    department_->setText(trimmedEnd(kgroup.text(QStringLiteral("yopart"))));
}

void fbi109::pickProject() {
    db::Cursor& boko = work("boko");
    // Puts the session's cursor on the current project before the picker opens. That cursor is
    // also how the answer comes back: the row it stands on afterwards is the choice.
    if (projectRow_) boko.go(*projectRow_);
    settings::fjad104();
    // A cursor at the end of the file means no project and becomes an empty optional. Two empty
    // optionals compare equal, so leaving the picker without a project when there was none before
    // also counts as no change.
    const std::optional<qint64> now = boko.eof() ? std::nullopt : std::optional<qint64>(boko.recno());
    // The split is made anew only when another project is chosen.
    if (now == projectRow_) return;
    projectRow_ = now;
    resplit();
}

void fbi109::lineEdited(int vatMode, const QString& field, const QString& after) {
    MasterGrid* g = panel_->grid(vatMode);
    EditResult r;
    if (field == QStringLiteral("unitout")) {
        Decimal typed;
        // Thousands separators are removed before parsing, so "1,250" is read as 1250. Text that
        // is no number is not passed on; the reload puts the cursor's value back into the cell,
        // without a message.
        if (!Decimal::tryParse(QString(after).remove(u','), typed)) {
            g->reload();
            return;
        }
        r = editIssueQuantity(g->cursor(), typed);
    } else if (field == QStringLiteral("y_sub")) {
        r = editLife(g->cursor(), after, vatMode == cases::kVatInside);
    } else {
        return;
    }
    // Both edit functions report through the same result. The reload follows with or without a
    // message, so the grid shows what the cursor holds after the edit and not what was typed.
    if (r.message) session().message(*r.message);
    g->reload();
}

void fbi109::refresh() {
    showCase(panel_);
    // A typed split stays; only another case amount makes it anew.
    const Decimal amount =
        caseAmount(cases::CaseRow::of(work("master1")), int(session().dta.number(slot::kVatMode).toInt64()));
    // Skipped while other money is chosen, because the table is hidden then and chooseCharge()
    // makes a new split when the project option is picked again.
    if (charged_ && amount != splitAmount_) resplit();
    // Limited to the Lines page, so that coming back to the window while a date or a name is being
    // entered on another page does not pull the focus away.
    if (pages_->currentPage() == Lines && !panel_->grid()->hasFocus())
        panel_->grid()->setFocus(Qt::OtherFocusReason);
}

// Stopped leaves the form open with everything typed still in place, ready for another try. Posted
// and Changed both end it, and closing_ is set before accept() so that an activation during the
// close does not check the case again.
void fbi109::runPosting() {
    switch (post(input())) {
    case PostOutcome::Stopped:
        return;
    case PostOutcome::Posted:
    case PostOutcome::Changed:
        closing_ = true;
        accept();
        return;
    }
}

} // namespace ui

} // namespace mrv::posting
