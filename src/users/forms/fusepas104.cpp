/*
 * Runs the modal form in which an account's name, password, status, mark of use and menu rights
 * are edited. buildGrid() reads the login table into recnos_, pointed_ is an index into that list,
 * and display() fills the controls from the record it leads to. save() gathers the controls into
 * an AccountEdit, hands it to saveAccount() and displays again, so the screen goes back to what is
 * stored. The displaying_ flag is up while display() fills the controls, because filling them
 * raises the same signals as the user's own moves. The mark of use last shown is kept by
 * showWorking() and goes back with the save.
 */
#include "users/forms/fusepas104.h"

#include "core/apphooks.h"
#include "core/notice.h"
#include "core/session.h"
#include "core/slots.h"
#include "db/cursor.h"
#include "ui/helpbutton.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"
#include "users/accounts.h"
#include "users/forms/passwordbox.h"
#include "users/secret.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mrv::users {

// exec() blocks until the form closes and the form lives on the stack, so edits not saved by then
// are gone when the call returns.
void fusepas104() {
    ui::fusepas104 f;
    f.exec();
}

namespace ui {

namespace {

// The two captions of the one radio button other_. showWorking() swaps them according to the mark
// of use; they are for display, and save() decides by the state of inUse_, not by these texts.
const QString kNotInUseNow = QStringLiteral("ตอนนี้ไม่ได้ใช้โปรแกรม");
const QString kReleaseChoice = QStringLiteral("ถอนการใช้โปรแกรม");

// The rights boxes under the headings of the main menu's pads.
struct Group {
    // Held as UTF-8 bytes, hence the fromUtf8() where the box is made.
    const char* heading;
    // Rights numbers counted from 1; the box of number n is kept in boxes_[n - 1].
    std::vector<int> positions;
};
// Between them the groups hold each number from 1 to 38 once. setBoxes() and save() walk boxes_
// from 1 to kRightsCount with no null test, so a number left out here would leave them a slot
// without a box. The order of the groups matters too: the constructor places them by their index.
const std::vector<Group>& groups() {
    static const std::vector<Group> g{
        {"จัดการระบบ", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"จัดการระบบ (ต่อ)", {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {"ทะเบียนและจัดซื้อ/จัดจ้าง", {22, 27}},
        {"ทะเบียนทรัพย์สิน", {23, 24, 25, 26}},
        {"ตรวจสอบพัสดุประจำปี", {28, 29}},
        {"แสดง/พิมพ์", {30, 31, 32, 33}},
        {"วิธีใช้", {34, 35, 36, 37, 38}},
    };
    return g;
}

// One text joined from adjacent literals, with a blank line between the points. Point 1 quotes
// kReleaseChoice and point 5 the captions of the F5 and F6 buttons, so a change of those captions
// has to be made here as well.
const char* const kAdvice =
    "1. ชื่อผู้ใช้ที่แสดงการทำงาน \"กำลังใช้โปรแกรม\" ทั้งที่ไม่มีผู้ใดใช้อยู่ เกิดจากการจบออกจากโปรแกรมที่ไม่ได้ผ่านโปรแกรม "
    "เช่น ไฟฟ้าดับ ปิดเครื่อง หรือเครื่องค้าง ให้เลือก \"ถอนการใช้โปรแกรม\" แล้วบันทึก\n\n"
    "2. \"ห้ามใช้\" คือ ชื่อ-รหัสผ่านนี้ ไม่สามารถเข้าใช้โปรแกรมได้อีก\n\n"
    "3. \"ไม่ได้ใช้โปรแกรม\" คือ ตอนนี้ไม่มีผู้ใดทำงานด้วยชื่อ-รหัสผ่านนี้\n\n"
    "4. ช่องที่เลือก (มีเครื่องหมาย) คือ ให้สิทธิ์เข้าเมนูนั้น ช่องที่ไม่เลือก คือ ไม่ให้สิทธิ์ "
    "ช่องสีจางที่เลือกไว้ คือ เมนูที่ผู้ใช้ทุกคนต้องมี ช่องสีจางที่ไม่เลือก คือ เมนูสำหรับเจ้าหน้าที่ควบคุมระบบเท่านั้น\n\n"
    "5. ปุ่ม ค่าสิทธิการใช้ทั่วไป ระดับควบคุม ให้สิทธิ์ทุกเมนู ยกเว้นเมนูของเจ้าหน้าที่ควบคุมระบบ "
    "ปุ่ม ค่าสิทธิการใช้ทั่วไป ระดับคีย์และพิมพ์ ให้สิทธิ์บางเมนูเท่านั้น";

} // namespace

// Builds all the controls first, then connects the signals, and fills the form last, since
// display() touches nearly every control, the rights boxes included.
fusepas104::fusepas104(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral("กำหนด ชื่อ-รหัสผ่าน-สิทธิการใช้"));
    // The accounts beside their data, the rights under both, the buttons at the foot: the form fits
    // a 1024x768 screen.
    auto* top = new QVBoxLayout(this);
    top->setSpacing(2);
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);

    // The accounts.
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("เลือก ชื่อ (User Name)"), this));
    grid_ = new QTableWidget(this);
    grid_->setColumnCount(3);
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("ชื่อ (User Name)"), QStringLiteral("สถานภาพ"), QStringLiteral("การทำงาน")});
    // The table is a view; changes go through the entries beside it and save().
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // Three times the heading's width in the current font, so the minimum follows the font instead
    // of a fixed number of pixels.
    grid_->setMinimumWidth(grid_->fontMetrics().horizontalAdvance(QStringLiteral("ชื่อ (User Name)")) * 3);
    left->addWidget(grid_, 1);
    upper->addLayout(left, 2);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    auto* data = new QGroupBox(QStringLiteral("กำหนดข้อมูล"), this);
    auto* form = new QGridLayout(data);
    form->setVerticalSpacing(2);
    // The mask is as long as the given width: text(20) makes twenty X characters. The entry is a
    // child of the group box, which deletes it.
    auto text = [data](int width) {
        auto* t = new txtdata(data);
        t->setMask(QString(width, QLatin1Char('X')));
        return t;
    };
    name_ = text(20);
    // A blank user name is put back to the name it had when the entry got the focus.
    name_->setRule([](const QString&) { return true; });
    fullName_ = text(50);
    password_ = new PasswordBox(data);
    password_->showTyped(true);
    desc_ = text(50);
    form->addWidget(new QLabel(QStringLiteral("ชื่อ (User Name) : "), data), 0, 0, Qt::AlignRight);
    form->addWidget(name_, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("ชื่อเต็ม : "), data), 1, 0, Qt::AlignRight);
    form->addWidget(fullName_, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("รหัสผ่าน : "), data), 2, 0, Qt::AlignRight);
    form->addWidget(password_, 2, 1, Qt::AlignLeft);
    form->addWidget(new QLabel(QStringLiteral("คำอธิบาย : "), data), 3, 0, Qt::AlignRight);
    form->addWidget(desc_, 3, 1);

    form->addWidget(new QLabel(QStringLiteral("สถานภาพ : "), data), 4, 0, Qt::AlignRight);
    auto* status = new QHBoxLayout;
    mayWork_ = new QRadioButton(QStringLiteral("ทำงานได้"), data);
    barred_ = new QRadioButton(kBarred, data);
    // Each pair of radio buttons has its own group, so choosing a status does not clear the choice
    // about the mark of use, and the other way round.
    auto* statusGroup = new QButtonGroup(this);
    statusGroup->addButton(mayWork_);
    statusGroup->addButton(barred_);
    status->addWidget(mayWork_);
    status->addWidget(barred_);
    status->addStretch();
    form->addLayout(status, 4, 1);

    // A container for everything about the mark of use, so that barring an account hides it in one
    // call. The time and machine fields inside are also shown and hidden on their own, and keep
    // that state while the container is hidden.
    working_ = new QWidget(data);
    auto* wl = new QGridLayout(working_);
    wl->setContentsMargins(0, 0, 0, 0);
    wl->addWidget(new QLabel(QStringLiteral("การทำงาน : "), working_), 0, 0, Qt::AlignRight);
    auto* choices = new QHBoxLayout;
    inUse_ = new QRadioButton(kInUse, working_);
    other_ = new QRadioButton(kNotInUseNow, working_);
    auto* workGroup = new QButtonGroup(this);
    workGroup->addButton(inUse_);
    workGroup->addButton(other_);
    choices->addWidget(inUse_);
    choices->addWidget(other_);
    choices->addStretch();
    // Spans columns 1 and 2 because the row below needs three columns: the label, the time and the
    // machine.
    wl->addLayout(choices, 0, 1, 1, 2);
    timeLabel_ = new QLabel(QStringLiteral("วัน - เวลา เข้าทำงาน : "), working_);
    time_ = new txtbackground(working_);
    time_->setMaxLength(27);
    machineLabel_ = new QLabel(QStringLiteral("ทำงานที่เครื่อง : "), working_);
    machine_ = new txtbackground(working_);
    machine_->setMaxLength(50);
    wl->addWidget(timeLabel_, 1, 0, Qt::AlignRight);
    wl->addWidget(time_, 1, 1);
    auto* machineRow = new QHBoxLayout; // beside the time: one line less when the account is in use
    machineRow->addWidget(machineLabel_);
    machineRow->addWidget(machine_, 1);
    wl->addLayout(machineRow, 1, 2);
    form->addWidget(working_, 5, 0, 1, 2);
    upper->addWidget(data, 3);

    // The rights and the advice.
    pages_ = new PageFrame(PageFrame::Look::TabBar, this);
    auto* rights = new QWidget(this);
    auto* rl = new QVBoxLayout(rights);
    // A size smaller than the form's: the 38 rights fit on one page of a 1024x768 screen.
    QFont small = rights->font();
    // For example, a 10 point font becomes 8.5 points. The boxes made below inherit it from this
    // page.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    rights->setFont(small);
    rl->setContentsMargins(4, 2, 4, 2);
    rl->setSpacing(0);
    rl->addWidget(new QLabel(QStringLiteral("กำหนดสิทธิการใช้"), rights));
    auto* columns = new QGridLayout;
    // The hook is optional: it is tested before the call, and without it the captions are made
    // with an empty string.
    const QString site = appHooks().webSiteCaption ? appHooks().webSiteCaption() : QString();
    int g = 0;
    for (const Group& group : groups()) {
        auto* box = new QGroupBox(QString::fromUtf8(group.heading), rights);
        auto* bl = new QVBoxLayout(box);
        bl->setSpacing(0);
        bl->setContentsMargins(4, 0, 4, 0);
        for (int n : group.positions) {
            auto* c = new QCheckBox(rightCaption(n, site), box);
            // Boxes of the kinds Admin, All and Kept are locked against clicks, but setBoxes() can
            // still change them and save() still reads them, so their ticks go into the saved
            // rights like the others.
            const RightKind kind = rightEntry(n).kind;
            if (kind == RightKind::Admin) {
                c->setToolTip(QStringLiteral("สำหรับ เจ้าหน้าที่ควบคุมระบบเท่านั้น"));
                c->setEnabled(false);
            } else if (kind == RightKind::All || kind == RightKind::Kept) {
                c->setToolTip(QStringLiteral("ผู้ใช้โปรแกรมทุกคน ต้องเลือกได้"));
                c->setEnabled(false);
            }
            boxes_[size_t(n - 1)] = c;
            bl->addWidget(c);
        }
        // Keeps the ticks at the top where the grid makes the box taller than its contents.
        bl->addStretch();
        // Four columns: the two long headings side by side, the short ones stacked.
        static const int at[7][3] = {{0, 0, 3}, {0, 1, 3}, {0, 2, 1}, {1, 2, 1},
                                     {2, 2, 1}, {0, 3, 1}, {1, 3, 2}};
        // An entry of the table is row, column and row span. Group 2 has {0, 2, 1} and stands at
        // the top of the third column, group 3 with {1, 2, 1} just below it, and group 6 with {1,
        // 3, 2} fills two rows of the last column. An added group needs an entry of its own, or
        // at[g] would run past the end.
        columns->addWidget(box, at[g][0], at[g][1], at[g][2], 1);
        ++g;
    }
    columns->setHorizontalSpacing(2);
    columns->setVerticalSpacing(0);
    rl->addLayout(columns);
    pages_->addPage(QStringLiteral("กำหนดสิทธิการใช้แต่ละเมนู F2"), rights);
    auto* advice = new QLabel(QString::fromUtf8(kAdvice), this);
    advice->setWordWrap(true);
    advice->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    pages_->addPage(QStringLiteral("คำแนะนำ  F3"), advice);
    auto* readAdvice = new QLabel(QStringLiteral("[ อ่านคำแนะนำกด  F3 ]"), this);
    right->addWidget(pages_, 1);

    auto* buttons = new QGridLayout;
    control_ = new QPushButton(QStringLiteral("ค่าสิทธิการใช้ทั่วไป ระดับควบคุม F5"), this);
    keyIn_ = new QPushButton(QStringLiteral("ค่าสิทธิการใช้ทั่วไป ระดับคีย์และพิมพ์ F6"), this);
    new_ = new QPushButton(QStringLiteral("เพิ่มผู้ใช้รายใหม่ F7"), this);
    delete_ = new QPushButton(QStringLiteral("ลบผู้ใช้ตาม Pointer ชี้ F8"), this);
    save_ = new QPushButton(QStringLiteral("บันทึก F12"), this);
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    help_ = helpButton(this, QStringLiteral("42 หรือ 2-4"), QStringLiteral("กำหนด ชื่อ-รหัสผ่าน-สิทธิการใช้"),
                       HelpLook::Mark);
    buttons->setHorizontalSpacing(2);
    buttons->addWidget(control_, 0, 0);
    buttons->addWidget(keyIn_, 0, 1);
    buttons->addWidget(new_, 0, 2);
    buttons->addWidget(delete_, 0, 3);
    buttons->addWidget(save_, 0, 4);
    buttons->addWidget(close_, 0, 5);
    buttons->addWidget(help_, 0, 6);
    left->addWidget(readAdvice);
    right->addLayout(buttons);
    top->addLayout(right, 1);

    // What the choices do between displays.
    connect(mayWork_, &QRadioButton::clicked, this, [this] {
        // The row is read again, so a mark of use changed since the last display is picked up.
        // clicked comes from the user's click and not from setChecked(), so display() does not set
        // this off.
        if (auto row = readLoginRow(pointedRecno())) showWorking(row->nowuse, row->startLogi, row->loginFrom);
        working_->show();
    });
    // Hides the block and writes nothing; the bar takes effect with save().
    connect(barred_, &QRadioButton::clicked, this, [this] { working_->hide(); });
    connect(other_, &QRadioButton::clicked, this, [this] {
        // A disabled inUse_ means that the account was not in use or that its release is already
        // chosen, so nothing is left to do.
        if (!inUse_->isEnabled()) return;
        // A release chosen cannot be taken back but by a new display.
        inUse_->setEnabled(false);
        for (QWidget* w : {static_cast<QWidget*>(timeLabel_), static_cast<QWidget*>(time_),
                           static_cast<QWidget*>(machineLabel_), static_cast<QWidget*>(machine_)})
            w->hide();
    });
    // The grid given the focus from another control of the form (not on opening, not back from a
    // message box) displays the pointed account again.
    focusWatch_.watch(this, grid_, [this] {
        // display() itself gives the grid the focus while the flag is up; without the test that
        // would count as the user's return to the grid.
        if (!displaying_) display();
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int prev, int) {
        // Passes over the cell changes display() makes itself, the loss of a current cell (row -1)
        // and moves between columns of one row. A real change of row reloads the entries, so edits
        // not saved for the former account are dropped.
        if (displaying_ || row < 0 || row == prev) return;
        pointed_ = row;
        display();
    });

    // The presets change the ticks on screen; the stored rights stay as they are until save().
    onClick(control_, [this] { setBoxes(presetBoxes(false)); });
    onClick(keyIn_, [this] { setBoxes(presetBoxes(true)); });
    onClick(new_, [this] { addAccount(); });
    // No record is deleted here: the message tells the administrator to set the status to barred
    // instead.
    onClick(delete_, [] {
        session().refuse(QStringLiteral("ลบ ชื่อ-รหัสผ่าน รายนี้ไม่ได้ หากต้องการลบให้แก้ไข สถานภาพ เป็น ห้ามใช้"),
                         QStringLiteral("ลบชื่อ-รหัสผ่าน ไม่ได้"));
    });
    onClick(save_, [this] { save(); });
    // A close request that comes when the form is already hidden is ignored, so reject() is not
    // run again.
    onClick(close_, [this] {
        if (isVisible()) reject();
    });
    bindCaptionKeys();
    pages_->bindKeys(*this);

    buildGrid();
    display();
    resize(1000, 700); // room to spare on a 1024x768 screen, frame and title bar included
}

// Returns 0 when no row is pointed at, as with an empty table. save() takes 0 as nothing to save,
// and the callers of readLoginRow() test its result.
qint64 fusepas104::pointedRecno() const {
    return pointed_ >= 0 && pointed_ < rowCount() ? recnos_[size_t(pointed_)] : 0;
}

// A row outside the list is ignored and the present account stays on screen.
void fusepas104::pointAt(int row) {
    if (row < 0 || row >= rowCount()) return;
    pointed_ = row;
    display();
}

// Fills recnos_ and the grid in the same pass order, so grid row r is the record recnos_[r].
// pointed_ is not adjusted here: display() and addAccount() do that after the rebuild.
void fusepas104::buildGrid() {
    recnos_.clear();
    db::Cursor c(loginTable());
    c.setOrder(QStringLiteral("loginnd"));
    for (bool ok = c.top(); ok; ok = c.next())
        recnos_.push_back(c.recno());
    grid_->setRowCount(int(recnos_.size()));
    for (int r = 0; r < rowCount(); ++r) {
        // A record that cannot be read leaves three empty cells but keeps its row, so the rows
        // below still match recnos_.
        auto row = readLoginRow(recnos_[size_t(r)]);
        const QStringList texts =
            row ? QStringList{row->userName, row->unuse, row->nowuse} : QStringList{{}, {}, {}};
        // Items are made once and then reused; the table owns them after setItem().
        for (int col = 0; col < 3; ++col) {
            auto* item = grid_->item(r, col);
            if (!item) grid_->setItem(r, col, item = new QTableWidgetItem);
            item->setText(texts[col]);
        }
    }
    grid_->resizeColumnsToContents();
}

// Reads the table afresh and shows the pointed account, replacing whatever was typed but not
// saved. A call made while another is filling the controls returns at once.
void fusepas104::display() {
    if (displaying_) return;
    displaying_ = true;
    buildGrid();
    // The list may have become shorter: with pointed_ at 5 and four rows left it becomes 3. With
    // no rows it becomes -1, for which pointedRecno() gives 0.
    if (pointed_ >= rowCount()) pointed_ = rowCount() - 1;
    const auto row = readLoginRow(pointedRecno());
    if (row) {
        // The record mark.
        for (int r = 0; r < rowCount(); ++r) {
            // An empty header item is set on the other rows too, otherwise the table would show
            // its own row numbers there.
            auto* h = grid_->verticalHeaderItem(r);
            if (!h) grid_->setVerticalHeaderItem(r, h = new QTableWidgetItem);
            h->setText(r == pointed_ ? QStringLiteral("►") : QString());
        }
        // Raises currentCellChanged, which the handler passes over because displaying_ is still
        // up.
        grid_->setCurrentCell(pointed_, 0);
        name_->setText(row->userName);
        fullName_->setText(row->fullName);
        // The stored password is not shown. Emptying the entry also keeps a password typed for one
        // account from being carried to the next.
        password_->setText(QString());
        desc_->setText(row->desc);
        if (row->barred()) {
            barred_->setChecked(true);
            working_->hide();
        } else {
            mayWork_->setChecked(true);
            working_->show();
            showWorking(row->nowuse, row->startLogi, row->loginFrom);
        }
        // The stored rights string becomes ticks here; save() turns the ticks back with
        // rightsString().
        setBoxes(boxesOf(row->menupass));
    }
    // Must come before the flag is lowered, or the focus watch would start another display.
    grid_->setFocus(Qt::OtherFocusReason);
    displaying_ = false;
    const db::Value& opener = session().dta(slot::kAccountsOpener);
    // The type is tested before the number is read. While the value is a numeric zero the notice
    // follows every full display, twice in a row under two titles.
    if (opener.isNumber() && opener.toNumber().isZero()) {
        const QString notice = QStringLiteral("        กรุณาจดบันทึก ชื่อ-รหัสผ่าน ตามตารางซ้าย-บน และจบออกจากฟอร์มนี้ "
                                              "แล้วเลือกชื่อและคีย์รหัสผ่านเพื่อเข้าใช้โปรแกรมในฟอร์มถัดไป");
        session().message({notice, QStringLiteral("แจ้งให้ทราบ !"), Icon::Question, Buttons::Ok, 1});
        session().message({notice, QStringLiteral("แจ้งให้ทราบ ! อีกครั้ง"), Icon::Question, Buttons::Ok, 1});
    }
}

// Shows the mark of use. Any text other than exactly kInUse counts as not in use. The three values
// are kept as received because save() needs them even after the fields on screen are blanked or
// hidden.
void fusepas104::showWorking(const QString& nowuse, const QString& startLogi, const QString& loginFrom) {
    const bool live = nowuse == kInUse;
    shownNowuse_ = nowuse;
    shownStartLogi_ = startLogi;
    shownLoginFrom_ = loginFrom;
    for (QWidget* w : {static_cast<QWidget*>(timeLabel_), static_cast<QWidget*>(time_),
                       static_cast<QWidget*>(machineLabel_), static_cast<QWidget*>(machine_)})
        w->setVisible(live);
    // Enabled for a live mark alone, so an idle account cannot be set to in use by hand.
    inUse_->setEnabled(live);
    if (live) {
        inUse_->setChecked(true);
        // On a live account the second choice means releasing it, on an idle one it just states
        // the fact, hence the change of caption.
        other_->setText(kReleaseChoice);
        time_->setText(startLogi);
        machine_->setText(loginFrom);
    } else {
        other_->setChecked(true);
        other_->setText(kNotInUseNow);
        time_->setText(QString());
        machine_->setText(QString());
    }
}

void fusepas104::setBoxes(const RightBoxes& b) {
    for (int n = 1; n <= kRightsCount; ++n)
        boxes_[size_t(n - 1)]->setChecked(b[size_t(n - 1)]);
}

// The closing display() runs after a refusal too, so unsaved edits of the shown account are
// dropped either way.
void fusepas104::addAccount() {
    Session& s = session();
    if (s.confirm(QStringLiteral("ต้องการเพิ่มผู้ใช้รายใหม่"), QStringLiteral("เพิ่มผู้ใช้รายใหม่"))) {
        const qint64 recno = appendAccount();
        passingNotice(QStringLiteral("การเพิ่มผู้ใช้รายใหม่ ถูกต้อง"));
        buildGrid();
        // The list is in loginnd order, so the new account need not be the last row; it is found
        // by its record number.
        for (int r = 0; r < rowCount(); ++r)
            if (recnos_[size_t(r)] == recno) pointed_ = r;
    }
    display();
}

void fusepas104::save() {
    Session& s = session();
    RightBoxes b{};
    for (int n = 1; n <= kRightsCount; ++n)
        b[size_t(n - 1)] = boxes_[size_t(n - 1)]->isChecked();
    const qint64 recno = pointedRecno();
    // With no account pointed at, the question is not even asked.
    if (recno > 0 && s.confirm(QStringLiteral("ต้องการบันทึกข้อมูล"), QStringLiteral("บันทึกข้อมูล"))) {
        AccountEdit e;
        e.userName = name_->text();
        e.fullName = fullName_->text();
        e.desc = desc_->text();
        e.newPassword = takeText(password_);
        e.barred = barred_->isChecked();
        // The mark is kept when the account may work and "in use" is chosen and enabled. An idle
        // account or a chosen release has inUse_ disabled and gives false. A barred one gives
        // false even if inUse_ is still checked in the hidden block.
        e.keepMark = !e.barred && inUse_->isChecked() && inUse_->isEnabled();
        // The mark as it was last shown goes along with the edit, not a fresh reading of the
        // record.
        e.shownNowuse = shownNowuse_;
        e.shownStartLogi = shownStartLogi_;
        e.shownLoginFrom = shownLoginFrom_;
        e.menupass = rightsString(b);
        if (saveAccount(recno, e) == SaveOutcome::AdminPassword)
            s.refuse(QStringLiteral("ห้ามกำหนดรหัสผ่าน ตรงกับรหัสผู้ควบคุมระบบ"),
                     QStringLiteral("กำหนดรหัสผ่านไม่ถูกต้อง"));
        else
            passingNotice(QStringLiteral("การบันทึกข้อมูล ถูกต้อง"));
    }
    // Runs after success, a refused password and a declined question alike, so the entries show
    // the stored data again and the password entry is empty.
    display();
}

} // namespace ui

} // namespace mrv::users
