/*
 * Runs the login form: a list of accounts with a password entry in each row, and below it this
 * machine's settings and window size. Pointing at a row puts the shared login cursor on it with a
 * pending edit; leaving the entry hands the typed text to tryLogin, and the outcome closes the
 * form, shows a refusal or offers a retry. The flags pointing_, attempting_ and finished_ keep the
 * focus and selection signals set off by these steps from starting them again. Closing goes
 * through done, which drops the pending edit and turns the toolbar back on.
 */
#include "users/forms/fusepas101.h"

#include "core/apphooks.h"
#include "core/errorhandler.h"
#include "core/picturefile.h"
#include "core/session.h"
#include "core/slots.h"
#include "core/writechecks.h"
#include "db/database.h"
#include "db/table.h"
#include "ui/helpbutton.h"
#include "ui/zkclass.h"
#include "users/accounts.h"
#include "users/forms/fusepas104.h"
#include "users/forms/gates.h"
#include "users/forms/machineblock.h"
#include "users/forms/passwordbox.h"
#include "users/machinesettings.h"
#include "users/secret.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace mrv::users {

// True means that the user wants to try again; attempt() closes the form on false.
bool fnotpa() {
    ui::RetryDialog d(QStringLiteral("ชื่อ-รหัสผ่านไม่ถูกต้อง"));
    return d.exec() == QDialog::Accepted;
}

// Blocks until the form closes. The form gives Accepted after a successful login alone;
// cancelling, declining a retry and resetting the working mode all give false.
bool fusepas101() {
    ui::fusepas101 f;
    return f.exec() == QDialog::Accepted;
}

namespace ui {

namespace {

// The order must match the header labels set in the constructor. kEntry holds a PasswordBox as
// cell widget; the other columns hold plain items.
enum Column { kName, kEntry, kStatus, kWork, kTime, kMachine };

QString releaseCaption(const QString& userName) {
    return QStringLiteral("ถอน ") + userName + QStringLiteral(" กำลังใช้โปรแกรม F7");
}

} // namespace

fusepas101::fusepas101(QWidget* parent) : Form(parent) {
    setWindowFlags(noCloseBoxFlags());
    setWindowTitle(QString());
    Session& s = session();

    background_ = new QLabel(this);
    // The picture label is in no layout: it lies below the other controls and resizeEvent gives it
    // the form's size.
    background_->setScaledContents(true);
    background_->lower();

    auto* lay = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Marovin พรบ.60"), this);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 2);
    title->setFont(big);
    lay->addWidget(title);
    lay->addWidget(new QLabel(QStringLiteral("Version 4.04.1"), this));
    auto* forRow = new QHBoxLayout;
    forRow->addWidget(new QLabel(QStringLiteral("สำหรับ"), this));
    school_ = new QLabel(s.school, this);
    QFont bold = school_->font();
    bold.setBold(true);
    school_->setFont(bold);
    forRow->addWidget(school_);
    forRow->addStretch();
    lay->addLayout(forRow);

    list_ = new QTableWidget(this);
    list_->setColumnCount(6);
    list_->setHorizontalHeaderLabels({QStringLiteral("ชื่อ"), QStringLiteral("รหัสผ่าน"),
                                      QStringLiteral("สถานภาพ"), QStringLiteral("การทำงาน"),
                                      QStringLiteral("วัน - เวลา เข้าทำงาน"),
                                      QStringLiteral("กำลังทำงานที่เครื่อง")});
    // The items are for display; typing goes to the PasswordBox widgets of the entry column.
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setToolTip(QStringLiteral("แสดง/กำหนด รหัสผ่าน,สถานภาพและการทำงาน ที่ปุ่มคำสั่ง รหัสผ่าน F4"));
    list_->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(list_, 1);

    show_ = new QCheckBox(QStringLiteral("แสดงอักษรที่คีย์"), this);
    // Without focus of its own, a click here does not take the focus out of the entry being typed.
    show_->setFocusPolicy(Qt::NoFocus);
    lay->addWidget(show_);

    machine_ = new MachineBlock(this);
    lay->addWidget(machine_);

    auto* geo = new QHBoxLayout;
    const char* const labels[] = {" :   ตำแหน่งซ้าย", "ตำแหน่งบน", "กว้าง", "สูง"};
    const char* const tips[] = {"ตำแหน่งซ้าย -10 ถึง 100", "ตำแหน่งบน -10 ถึง 100", "กว้าง 638 ถึง 2048",
                                "สูง 460 ถึง 1536"};
    for (int i = 0; i < 4; ++i) {
        auto* box = new txtdata(this);
        // Left and top get three places, enough for -10 and 100; the validator takes a minus with
        // at most two digits, so -100 cannot be typed. Width and height get four digits and no
        // sign.
        const int digits = i < 2 ? 3 : 4;
        box->setMask(QString(digits, QLatin1Char('9')));
        // The left and top edges may be negative.
        box->setValidator(new QRegularExpressionValidator(
            QRegularExpression(i < 2 ? QStringLiteral("-?\\d{0,2}|\\d{0,3}") : QStringLiteral("\\d{0,4}")),
            box));
        box->setToolTip(QString::fromUtf8(tips[i]));
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        // The rule runs before changedOnLeave is emitted, so storeGeometry receives accepted
        // values. i is captured by value, which ties each box to its own setting.
        box->setRule([i](const QString& v) { return geometryAccepted(i, v); });
        connect(box, &txtdata::changedOnLeave, this,
                [this, i](const QString&, const QString& v) { storeGeometry(i, v.trimmed().toInt()); });
        // The position in geometry_ is the number that storedGeometry and storeGeometry use for
        // the setting: 0 left, 1 top, 2 width, 3 height.
        geometry_.push_back(box);
        geo->addWidget(new QLabel(QString::fromUtf8(labels[i]), this));
        geo->addWidget(box);
    }
    geo->addStretch();
    lay->addLayout(geo);
    saveSize_ = new QPushButton(QStringLiteral("คีย์ตัวเลขข้างบน หรือ ขยายขนาดหน้าจอด้านล่างฟอร์มนี้ แล้วคลิกปุ่มนี้ "
                                               "เพื่อบันทึกค่าขนาดหน้าจอด้านล่างไว้"),
                                this);
    saveSize_->setToolTip(QStringLiteral("บันทึกขนาดหน้าจอโปรแกรม (ฟอร์มด้านล่าง) เท่าที่เห็น"));
    sizeSetter_ = new QPushButton(QStringLiteral("กำหนดขนาดหน้าจอโปรแกรม"), this);
    sizeSetter_->setToolTip(QStringLiteral("คลิก เพื่อกำหนดขนาดหน้าจอโปรแกรม"));
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(saveSize_, 1);
    sizeRow->addWidget(sizeSetter_);
    lay->addLayout(sizeRow);

    auto* buttons = new QHBoxLayout;
    accounts_ = new QPushButton(QStringLiteral("รหัสผ่าน F4"), this);
    accounts_->setToolTip(QStringLiteral("เจ้าหน้าที่ควบคุมระบบ"));
    mode_ = new QPushButton(QStringLiteral("เปลี่ยนระบบการทำงาน F5"), this);
    release_ = new QPushButton(QStringLiteral("ถอน กำลังใช้โปรแกรม F7"), this);
    // Stays off until point() finds the row in use.
    release_->setEnabled(false);
    about_ = new QPushButton(QStringLiteral("เกี่ยวกับโปรแกรม F8"), this);
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    cancel_->setToolTip(QStringLiteral("จบออกจากโปรแกรม"));
    help_ = helpButton(this, QStringLiteral("25 หรือ 1-18"), QStringLiteral("การทำงานในฟอร์มรับชื่อ-รหัสผ่าน"),
                       HelpLook::Mark);
    thai_ = new QPushButton(QStringLiteral("ก"), this);
    thai_->setToolTip(QStringLiteral("กรณี แบบอักษรไม่เป็นภาษาไทย"));
    for (QPushButton* b : {accounts_, mode_, release_, about_, cancel_, help_, thai_})
        buttons->addWidget(b);
    lay->addLayout(buttons);

    onClick(accounts_, [this] { openAccounts(); });
    onClick(mode_, [this] { resetMode(); });
    onClick(release_, [this] { releasePointed(); });
    onClick(about_, [this] {
        if (finished()) return;
        // The hooks are filled in elsewhere and may be empty; calling an empty std::function would
        // throw, so each is tested first.
        if (appHooks().fmprog) appHooks().fmprog();
    });
    onClick(cancel_, [this] {
        if (!finished()) done(QDialog::Rejected);
    });
    onClick(thai_, [] {
        if (appHooks().fthai) appHooks().fthai();
    });
    onClick(saveSize_, [this] { saveSize(); });
    onClick(sizeSetter_, [this] { setSize(); });
    connect(show_, &QCheckBox::toggled, this, [this](bool on) {
        for (PasswordBox* e : entries_)
            e->showTyped(on);
        // Puts the user back in the entry of the pointed row, if there is one.
        if (pointed_ >= 0) entries_[size_t(pointed_)]->setFocus(Qt::OtherFocusReason);
    });
    connect(list_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // setCurrentCell inside point() emits this signal too; pointing_ stops it from pointing a
        // second time. The row is negative when the table has no current cell.
        if (row >= 0 && !pointing_ && !attempting_) pointAt(row);
    });
    bindCaptionKeys();

    // Opening: the toolbar off, the machine's settings, then the list on this machine's last user.
    s.enableToolbar(false);
    loadGeometry();
    showPicture();
    buildList();
    // The first row is the fallback when this machine's last user is no longer in the list.
    int start = 0;
    const qint64 last = s.f_mysystem.userRecno();
    for (size_t i = 0; i < recnos_.size(); ++i)
        if (recnos_[i] == last) start = int(i);
    // With no accounts nothing is pointed, and the methods that need a row return at once.
    if (!recnos_.empty()) point(start);
    resize(960, 720);
}

fusepas101::~fusepas101() {
    // For a form destroyed without done(): the pending edit that point() began must not stay on
    // the cursor, which others share.
    if (hasSession() && session().work().isOpen(QStringLiteral("login"))) loginCursor().revert();
}

PasswordBox* fusepas101::entry(int row) const {
    return entries_.at(size_t(row));
}

// Fills recnos_ and entries_ in step, so that one index serves both and the table row. It walks
// the accounts with a cursor of its own, leaving the shared one where it stands.
void fusepas101::buildList() {
    recnos_.clear();
    entries_.clear();
    db::Cursor c(loginTable());
    c.setOrder(QStringLiteral("loginnd"));
    for (bool ok = c.top(); ok; ok = c.next())
        recnos_.push_back(c.recno());
    list_->setRowCount(int(recnos_.size()));
    for (int r = 0; r < int(recnos_.size()); ++r) {
        for (int col : {kName, kStatus, kWork, kTime, kMachine})
            list_->setItem(r, col, new QTableWidgetItem);
        auto* e = new PasswordBox(list_);
        e->showTyped(show_->isChecked());
        e->installEventFilter(this);
        connect(e, &PasswordBox::entered, this, [this, r] {
            // Getting the focus points at the row, except while point() or a login attempt is
            // itself moving things, or when the row is pointed already.
            if (!pointing_ && !attempting_ && r != pointed_) point(r);
        });
        // Leaving the entry is what starts a login; attempt() decides whether this row counts.
        connect(e, &PasswordBox::left, this, [this, r] { attempt(r); });
        // The table takes ownership and deletes the box an earlier build put in this cell;
        // entries_ was cleared above, so it keeps no pointer to that one.
        list_->setCellWidget(r, kEntry, e);
        entries_.push_back(e);
    }
    refreshRows();
}

void fusepas101::refreshRows() {
    for (int r = 0; r < int(recnos_.size()); ++r) {
        auto row = readLoginRow(recnos_[size_t(r)]);
        // A record that cannot be read keeps the texts it last showed.
        if (!row) continue;
        list_->item(r, kName)->setText(row->userName);
        list_->item(r, kStatus)->setText(row->unuse);
        list_->item(r, kWork)->setText(row->nowuse);
        list_->item(r, kTime)->setText(row->startLogi);
        list_->item(r, kMachine)->setText(row->loginFrom);
    }
    list_->resizeColumnsToContents();
}

void fusepas101::pointAt(int row) {
    if (row < 0 || row >= rowCount()) return;
    // Points before the focus moves, so the entry's own signal finds the row already pointed and
    // does nothing.
    if (row != pointed_) point(row);
    entries_[size_t(row)]->setFocus(Qt::OtherFocusReason);
}

// The pointed row: the form refreshed, the shared cursor on the row with its buffer begun (the
// entry cell's edit, kept blank: the typed text stays in the entry alone), the release button's
// caption.
void fusepas101::point(int row) {
    // Set for the whole method because setCurrentCell below sends currentCellChanged, which would
    // lead back here.
    pointing_ = true;
    pointed_ = row;
    refreshRows();
    db::Cursor& login = loginCursor();
    // The former row's pending edit is dropped before the cursor moves, so that it is not carried
    // along or written.
    login.revert();
    login.go(recnos_[size_t(row)]);
    // Begins the buffer that tryLogin and releaseChecked rely on: the write check compares against
    // the values read now.
    login.set(QStringLiteral("keypass"), QString());
    const LoginRow r = rowOf(login);
    release_->setText(releaseCaption(r.userName));
    release_->setEnabled(r.inUse());
    list_->setCurrentCell(row, kEntry);
    pointing_ = false;
}

void fusepas101::activate() {
    if (finished_ || pointed_ < 0) return;
    // Points again even at the same row, so the list, the buffer and the release button follow
    // what the table holds now.
    point(pointed_);
    entries_[size_t(pointed_)]->setFocus(Qt::OtherFocusReason);
}

void fusepas101::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    // Delayed until the event loop runs again, when the form is shown and can take the focus. With
    // this as context the call is dropped if the form is gone by then.
    QTimer::singleShot(0, this, [this] { activate(); });
}

void fusepas101::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    background_->setGeometry(rect());
}

bool fusepas101::eventFilter(QObject* watched, QEvent* event) {
    // Up and Down move between the rows' entry cells, as in a grid.
    if (event->type() == QEvent::KeyPress && pointed_ >= 0) {
        auto* e = static_cast<QKeyEvent*>(event);
        auto it = std::find(entries_.begin(), entries_.end(), watched);
        if (it != entries_.end() && e->modifiers() == Qt::NoModifier &&
            (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
            // From row 2, Up goes to 1 and Down to 3. At either end the focus stays, yet the key
            // is still consumed.
            const int to = int(it - entries_.begin()) + (e->key() == Qt::Key_Up ? -1 : 1);
            if (to >= 0 && to < rowCount()) entries_[size_t(to)]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void fusepas101::attempt(int row) {
    // The shared cursor stands on the pointed row, so text left in any other row's entry must not
    // be tried against it.
    if (attempting_ || finished_ || row != pointed_) return;
    // The attempt may wait for a lock or show a dialog, and the focus moves this causes would
    // otherwise start another attempt.
    attempting_ = true;
    Session& s = session();
    PasswordBox* e = entries_[size_t(row)];
    QString typed = takeText(e);
    LoginOutcome outcome = LoginOutcome::Blank;
    const bool ran = runGuarded([&] { outcome = tryLogin(loginCursor(), typed); });
    // tryLogin wipes the text itself; this covers an error raised before it was entered.
    wipe(typed);
    attempting_ = false;
    if (!ran) return;
    // Done before any message, so the list behind it already shows the current state.
    refreshRows();
    switch (outcome) {
    case LoginOutcome::Success:
        done(QDialog::Accepted);
        return;
    case LoginOutcome::Changed:
        refuseWrite(QStringLiteral("login"));
        break;
    case LoginOutcome::Blank:
        break;
    case LoginOutcome::Barred:
    case LoginOutcome::InUse:
        // Both outcomes have a message in loginRefusal, so the dereference holds.
        s.message(*loginRefusal(outcome));
        break;
    case LoginOutcome::Wrong:
        // Also the administrator password: the refusal does not tell whose password the text is.
        if (!fnotpa()) {
            done(QDialog::Rejected);
            return;
        }
        // The Enter or Tab that left the entry had moved the focus to the next row's entry: the
        // retry is of the account tried, so the focus the form gets back is on its entry.
        pointAt(row);
        break;
    }
}

void fusepas101::releasePointed() {
    if (finished_ || pointed_ < 0) return;
    Session& s = session();
    db::Cursor& login = loginCursor();
    // Asked before the password, so nobody has to type it for a row that cannot be released
    // anyway.
    if (const std::optional<Message> refusal = releaseRefusal(rowOf(login))) {
        s.message(*refusal);
    } else if (users::fopass()) {
        if (!releaseChecked(login)) refuseWrite(QStringLiteral("login"));
    }
    // The release ended the buffer, whether written or refused; pointing again starts a new one
    // and updates the button.
    if (!finished_) activate();
}

void fusepas101::openAccounts() {
    if (finished_) return;
    if (!users::fopass()) {
        activate();
        return;
    }
    Session& s = session();
    loginCursor().revert(); // the accounts form writes straight into the table
    s.dta(slot::kAccountsOpener) = 0;
    runHidden([] { users::fusepas104(); });
    // Accounts may have been added, removed or renamed, so the rows are built anew instead of
    // refreshed.
    buildList();
    // If the last of six rows (5) was pointed and one account is gone, row 4 is pointed. An empty
    // list gives -1, which activate() ignores.
    if (pointed_ >= rowCount()) pointed_ = rowCount() - 1;
    activate();
}

void fusepas101::resetMode() {
    if (finished_) return;
    Session& s = session();
    if (!s.confirm(
            QStringLiteral("        ต้องการเปลี่ยนระบบการทำงาน เนื่องจาก Computer Name,ตำแหน่งโปรแกรม,ตำแหน่งข้อมูล,"
                           "Server,Workstation เปลี่ยน"),
            QStringLiteral("เปลี่ยนระบบการทำงาน"))) {
        activate();
        return;
    }
    resetWorkingMode();
    // Rejected, so the caller sees no login after the working mode was reset.
    done(QDialog::Rejected);
}

void fusepas101::loadGeometry() {
    for (int i = 0; i < 4; ++i)
        geometry_[size_t(i)]->setText(QString::number(storedGeometry(i)));
}

void fusepas101::storeGeometry(int which, int value) {
    // The users:: prefix is needed: without it the name finds this method and calls itself
    // forever.
    users::storeGeometry(which, value);
    // Must follow the store, because placeWindow reads the stored values back.
    placeWindow();
    session().newBackground();
}

void fusepas101::placeWindow() {
    if (appHooks().setMainWindowGeometry) appHooks().setMainWindowGeometry(storedWindow());
}

void fusepas101::saveSize() {
    if (finished_) return;
    Session& s = session();
    // On Cancel nothing is stored, which gives the user time to resize the main window first.
    if (!s.confirm(QStringLiteral("        กรุณาปรับขนาดหน้าจอโปรแกรม (ฟอร์มด้านล่าง) แล้วเลือก Ok เพื่อบันทึกค่าเท่าที่เห็น "
                                  "เลือก Cancel เพื่อออกไปปรับขนาดหน้าจอโปรแกรม (ฟอร์มด้านล่าง) ก่อน"),
                   QStringLiteral("บันทึกค่าขนาดหน้าจอภาพเท่าที่เห็น")))
        return;
    if (!appHooks().mainWindowGeometry) return;
    // Read after the question, so it takes the size the window has once the user agreed.
    const QRect g = appHooks().mainWindowGeometry();
    storeWindow(g);
    loadGeometry();
    if (appHooks().stretchBackground) appHooks().stretchBackground(g.size());
    s.newBackground();
}

void fusepas101::setSize() {
    if (finished_) return;
    if (appHooks().fmonitor) appHooks().fmonitor();
    // Reads the stored values again, since the size form may have changed them, and then moves the
    // main window to match.
    loadGeometry();
    placeWindow();
    session().newBackground();
}

void fusepas101::showPicture() {
    const QImage picture = readPicture(loginPictureFile(), PictureHome::Program);
    // Without a readable picture the background stays empty and the form works as usual.
    if (!picture.isNull()) background_->setPixmap(QPixmap::fromImage(picture));
}

void fusepas101::done(int r) {
    // A second call does nothing, so the toolbar and the base class are handled once.
    if (finished_) return;
    finished_ = true;
    if (hasSession()) {
        // Drops the blank edit begun by point(). After a successful login the mark is already
        // committed, so it is not lost here.
        if (session().work().isOpen(QStringLiteral("login"))) loginCursor().revert();
        session().enableToolbar(true);
    }
    Form::done(r);
}

} // namespace ui

} // namespace mrv::users
