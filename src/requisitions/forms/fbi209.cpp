/*
 * Collects the settings of a cut and runs it. The constructor points master3 at the session's
 * requisition, builds the boxes and fills them from cutDefaults; the pickers and date buttons then
 * change the boxes, which are the one place the values are held until settings() reads them back
 * for cut(). Each time the window becomes active, activate() asks ChkBi whether the form must
 * close.
 */
#include "requisitions/forms/fbi209.h"

#include "cases/caserow.h"
#include "cases/forms/shownbox.h"
#include "core/chkbi.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/slots.h"
#include "db/cursor.h"
#include "posting/post.h"
#include "settings/forms/picker.h"
#include "ui/datebox.h"
#include "ui/helpbutton.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace mrv::requisitions {

void openFbi209() {
    ui::fbi209 form(QApplication::activeModalWidget());
    form.exec();
}

namespace ui {

namespace {

db::Cursor& work(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

// The mask is one X per character, so width limits the text while pixels sets only the size on
// screen: 25 and 220 for the number box.
txtdata* textBox(QWidget* parent, int width, int pixels) {
    auto* b = new txtdata(parent);
    b->setMask(QString(width, u'X'));
    b->setFixedWidth(pixels);
    return b;
}

// Drops trailing spaces only: "ab  " becomes "ab", while leading and inner spaces stay. Empty text
// comes back empty.
QString trimmedEnd(QString t) {
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

} // namespace

fbi209::fbi209(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Session& s = session();
    yy_ = s.y_sele.toInt();
    const qint64 id = s.dta.number(slot::kCaseId).toInt64();
    setWindowTitle(cutTitle(s.y_sele, id));
    // The filter is set before the move to the top, so the cursor lands on the first line of this
    // requisition and not of the whole table.
    work("master3").setFilter(db::Filter::eq(QStringLiteral("idno"), id));
    work("master3").top();

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(QStringLiteral("ตั้งค่าโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง"), this));

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(QStringLiteral("กำหนดวันที่ตัดยอด"), this));
    date_ = new DateBox(this);
    date_->setFixedWidth(190);
    dateRow->addWidget(date_);
    // Tips, icons and dateButtons_ share the order of DateButton: YearStart 0, Inspection 1,
    // YearEnd 2, ServerDay 3. The connections below pick buttons by that enum, so a change of
    // order must be made in all of them.
    const char* tips[] = {"วันเดือนปี เริ่มต้นปีงบประมาณ", "วันเดือนปี ตามใบตรวจรับพัสดุ", "วันเดือนปี สิ้นสุดปีงบประมาณ",
                          "วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"};
    const QStyle::StandardPixmap icons[] = {QStyle::SP_MediaSkipBackward, QStyle::SP_FileDialogDetailedView,
                                            QStyle::SP_MediaSkipForward, QStyle::SP_ComputerIcon};
    for (int b = 0; b < 4; ++b) {
        auto* t = new QToolButton(this);
        t->setIcon(style()->standardIcon(icons[b]));
        t->setToolTip(QString::fromUtf8(tips[b]));
        // Without focus of its own, a clicked button leaves the keyboard in the box the user was
        // editing.
        t->setFocusPolicy(Qt::NoFocus);
        dateButtons_[size_t(b)] = t;
        dateRow->addWidget(t);
    }
    dateRow->addSpacing(8);
    dateRow->addWidget(new QLabel(yearRangeText(yy_), this));
    dateRow->addStretch();
    lay->addLayout(dateRow);
    // An invalid date, such as one from an empty field, is ignored, so the date already in the box
    // survives the click. The connections copy this lambda because it is local to the constructor.
    const auto setDate = [this](const QDate& d) {
        if (d.isValid()) date_->setDate(d);
    };
    connect(dateButtons_[YearStart], &QToolButton::clicked, this,
            [=, this] { setDate(posting::fiscalYearStart(yy_)); });
    connect(dateButtons_[YearEnd], &QToolButton::clicked, this,
            [=, this] { setDate(posting::fiscalYearEnd(yy_)); });
    // The row is read at the click, not when the form is built, so the date comes from wherever
    // master1 stands at that moment.
    connect(dateButtons_[Inspection], &QToolButton::clicked, this,
            [=] { setDate(work("master1").date(QStringLiteral("dayrub1"))); });
    connect(dateButtons_[ServerDay], &QToolButton::clicked, this,
            [=] { setDate(kaddressRow().date(QStringLiteral("curentday"))); });

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->addWidget(new QLabel(QStringLiteral("3. ใบเบิกพัสดุ เลขที่ จ."), this), 0, 0);
    number_ = textBox(this, 25, 220);
    grid->addWidget(number_, 0, 1, Qt::AlignLeft);

    grid->addWidget(new QLabel(QStringLiteral("ลงชื่อผู้เบิกหรือจ่ายให้"), this), 1, 0);
    auto* person = new QHBoxLayout;
    personId_ = cases::shownBox(this, 60, QStringLiteral("รหัสบุคลากร เลือกจากปุ่มข้างหลัง F6"));
    rank_ = cases::shownBox(this, 110, QStringLiteral("ยศ เช่น ว่าที่ร้อยตรี เป็นต้น"));
    name_ = cases::shownBox(this, 260, QStringLiteral("ชื่อ-สกุล บุคลาการ เลือกจากปุ่มข้างหลัง F6"));
    person_ = new QPushButton(QStringLiteral("F6"), this);
    person_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    person_->setToolTip(QStringLiteral("เลือกบุคลากร"));
    person_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : std::initializer_list<QWidget*>{personId_, rank_, name_, person_})
        person->addWidget(w);
    person->addStretch();
    grid->addLayout(person, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("ตำแหน่ง"), this), 2, 0, Qt::AlignRight);
    position_ = textBox(this, 60, 440);
    grid->addWidget(position_, 2, 1, Qt::AlignLeft);

    grid->addWidget(new QLabel(QStringLiteral("4. ใช้ประจำที่"), this), 3, 0);
    auto* place = new QHBoxLayout;
    departmentId_ = cases::shownBox(this, 50, QStringLiteral("รหัสหน่วยงาน เลือกจากปุ่มข้างหลัง F9"));
    department_ = cases::shownBox(this, 150, QStringLiteral("ชื่อหน่วยงาน เลือกจากปุ่มข้างหลัง F9"));
    departmentButton_ = new QPushButton(QStringLiteral("F9"), this);
    departmentButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    departmentButton_->setToolTip(QStringLiteral("เลือกหน่วยงาน"));
    departmentButton_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : std::initializer_list<QWidget*>{departmentId_, department_, departmentButton_})
        place->addWidget(w);
    place->addStretch();
    grid->addLayout(place, 3, 1);
    grid->setColumnStretch(1, 1);
    lay->addLayout(grid);

    auto* note = new QLabel(cutNote(yy_), this);
    note->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    lay->addWidget(note);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        helpButton(this, QStringLiteral("120 หรือ 3-46"), QStringLiteral("ตั้งค่าโอนตัดยอดวัสดุสิ้นเปลือง")));
    buttons->addStretch();
    ok_ = new QPushButton(QStringLiteral("ตกลง บันทึกโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง F12"), this);
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    lay->addLayout(buttons);

    onClick(ok_, [this] { runCut(); });
    onClick(cancel_, [this] { reject(); });
    onClick(person_, [this] { pickPerson(); });
    onClick(departmentButton_, [this] { pickDepartment(); });
    bindCaptionKeys();

    // Filling comes last because fill() writes straight into boxes that must already exist.
    fill(cutDefaults(cases::CaseRow::of(work("master1")), posting::sessionFirstRows()));
}

// Stored texts are stripped of trailing spaces so that the user can type on right after the last
// visible character.
void fbi209::fill(const CutSettings& c) {
    date_->setDate(c.date);
    number_->setText(trimmedEnd(c.number));
    personId_->setText(QString::number(c.personId));
    rank_->setText(trimmedEnd(c.rank));
    name_->setText(trimmedEnd(c.name));
    position_->setText(trimmedEnd(c.position));
    departmentId_->setText(QString::number(c.departmentId));
    department_->setText(trimmedEnd(c.department));
}

// Reads the boxes as they stand, without trimming. An id box that is empty or holds no number
// gives 0, because toLongLong returns 0 when it cannot convert.
CutSettings fbi209::settings() const {
    CutSettings c;
    c.date = date_->date();
    c.number = number_->text();
    c.personId = personId_->text().toLongLong();
    c.rank = rank_->text();
    c.name = name_->text();
    c.position = position_->text();
    c.departmentId = departmentId_->text().toLongLong();
    c.department = department_->text();
    return c;
}

// choosePerson is handed the rank, name and position boxes; the id has no place among them, so it
// is taken here from the current row of namebu. A false result returns first and leaves the old id
// in place.
void fbi209::pickPerson() {
    settings::PersonBoxes boxes{rank_, name_, position_};
    if (!settings::choosePerson(settings::fnamebu2, boxes)) return;
    personId_->setText(QString::number(work("namebu").number(QStringLiteral("idno")).toInt64()));
}

// Both values come from the row of kgroup that is current after the choice, so id and name belong
// together. Giving up the choice changes neither box.
void fbi209::pickDepartment() {
    if (!settings::fedpart1()) return;
    db::Cursor& kgroup = work("kgroup");
    departmentId_->setText(QString::number(kgroup.number(QStringLiteral("idno")).toInt64()));
    department_->setText(trimmedEnd(kgroup.text(QStringLiteral("yopart"))));
}

// Runs on each window activation. activating_ stops a second entry if the check itself shows a
// window and activation returns here; closing_ stops further checks once the form is on its way
// out. A false ChkBi leaves the form open.
void fbi209::activate() {
    if (activating_ || closing_ || !isVisible()) return;
    activating_ = true;
    runGuarded([this] {
        if (!ChkBi()) return;
        closing_ = true;
        // The rejection is queued so that the activation event finishes before the dialog closes.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    });
    activating_ = false;
}

bool fbi209::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) activate();
    return Form::event(e);
}

// Stopped keeps the form open with the entries intact, so the user can correct them and try again.
// With another outcome closing_ is set before accept(), so an activation during the close does not
// start the check again.
void fbi209::runCut() {
    if (cut(settings()) == CutOutcome::Stopped) return;
    closing_ = true;
    accept();
}

} // namespace ui

} // namespace mrv::requisitions
