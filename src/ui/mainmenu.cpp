/*
 * Builds the menu bar's pads and keeps their entries enabled or disabled as forms open and close.
 * Entries with a code go to the dispatcher through wmenu; the others call a procedure through
 * runHelp, under the error guard. Entries are recorded in bars_, which refresh walks when a pad is
 * about to show and when the entry observer calls. One instance is kept by installMainMenu and
 * removeMainMenu.
 */
#include "ui/mainmenu.h"

#include "core/dispatcher.h"
#include "core/errorhandler.h"
#include "core/help.h"
#include "core/shutdown.h"
#include "ui/fexit.h"
#include "ui/fmprog.h"
#include "ui/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace mrv {

namespace {

// A guarded pointer: it reads null once the menu object is deleted, whoever deletes it.
QPointer<MainMenu> installed;

QKeySequence alt(Qt::Key k) {
    return QKeySequence(QKeyCombination(Qt::AltModifier, k));
}

void runHelp(const std::function<void()>& f) {
    // Only a modal widget stops the call. A running entry without one does not, unlike in
    // formOpen.
    if (QApplication::activeModalWidget()) return;
    runGuarded(f);
}

} // namespace

bool formOpen() {
    return entryRunning() || QApplication::activeModalWidget() != nullptr;
}

MainMenu::MainMenu(QMainWindow& window) : menuBar_(window.menuBar()) {
    QMenuBar* bar = menuBar_;
    bar->clear(); // the system's own menu goes first

    auto pad = [&](const QString& title, Qt::Key key) {
        auto* m = new QMenu(title, bar);
        bar->addMenu(m);
        connect(m, &QMenu::aboutToShow, this, [this] { refresh(); });
        // Taken before the push_back below, so it is the pad's own position: the first pad gets 0.
        // The shortcut captures this number rather than the menu pointer, and openPad checks it
        // again.
        const int index = int(pads_.size());
        auto* s = new QShortcut(alt(key), &window);
        connect(s, &QShortcut::activated, this, [this, index] { openPad(index); });
        padKeys_.push_back(s);
        pads_.push_back(m);
        return m;
    };
    const QKeySequence none;
    auto code = [&](QMenu* m, int c, const QKeySequence& key = QKeySequence(), bool skipped = true) {
        add(m, menuCaption(c), key, c, skipped);
    };

    QMenu* system = pad(QStringLiteral("จัดการระบบ"), Qt::Key_F);
    add(system, QStringLiteral("การทำงานแบบหลายเครื่องพร้อมกัน"), none, 0, true, hw4);
    system->addSeparator();
    code(system, 101, alt(Qt::Key_F2));
    system->addSeparator();
    code(system, 102);
    code(system, 103);
    code(system, 104);
    system->addSeparator();
    code(system, 105, alt(Qt::Key_F3));
    code(system, 106, alt(Qt::Key_F5));
    code(system, 107, alt(Qt::Key_F6));
    code(system, 108);
    code(system, 109);
    code(system, 110);
    code(system, 111, alt(Qt::Key_F7));
    code(system, 112, alt(Qt::Key_F8));
    system->addSeparator();
    code(system, 113, alt(Qt::Key_F9));
    system->addSeparator();
    code(system, 114);
    code(system, 115, alt(Qt::Key_F11));
    system->addSeparator();
    code(system, 116);
    system->addSeparator();
    code(system, 117, alt(Qt::Key_F12));
    system->addSeparator();
    code(system, 118);
    system->addSeparator();
    code(system, 119);
    system->addSeparator();
    code(system, 120);
    system->addSeparator();
    add(system, QStringLiteral("จบการทำงาน"), alt(Qt::Key_F4), 0, false, [] {
        // Never from under a form: the exit dialog would end the run beneath it.
        if (!formOpen()) end();
    });

    QMenu* registers = pad(QStringLiteral("ทะเบียนและจัดซื้อ/จัดจ้าง"), Qt::Key_O);
    code(registers, 201, alt(Qt::Key_A));
    registers->addSeparator();
    assets_ = new QMenu(QStringLiteral("ทะเบียนทรัพย์สิน"), registers);
    registers->addMenu(assets_);
    // The sub-menu is recorded by hand because it does not come from add. Its code is 0, so it is
    // found by caption only, and it has no availability test.
    bars_.push_back({assets_->menuAction(), 0, true, {}});
    connect(assets_, &QMenu::aboutToShow, this, [this] { refresh(); });
    registers->addSeparator();
    code(registers, 206, alt(Qt::Key_I));
    code(assets_, 202, alt(Qt::Key_B));
    assets_->addSeparator();
    code(assets_, 203, alt(Qt::Key_D));
    assets_->addSeparator();
    code(assets_, 204, alt(Qt::Key_E));
    assets_->addSeparator();
    code(assets_, 205, alt(Qt::Key_G));

    QMenu* check = pad(QStringLiteral("ตรวจสอบพัสดุประจำปี"), Qt::Key_C);
    code(check, 301, alt(Qt::Key_J));
    check->addSeparator();
    code(check, 302, alt(Qt::Key_N));

    QMenu* print = pad(QStringLiteral("แสดง/พิมพ์"), Qt::Key_L);
    code(print, 401, alt(Qt::Key_T));
    print->addSeparator();
    code(print, 402, alt(Qt::Key_U));
    print->addSeparator();
    code(print, 403, alt(Qt::Key_V));
    print->addSeparator();
    // The one coded entry that is not skipped: it stays enabled under an open form as long as the
    // dispatcher has its entry.
    code(print, 404, alt(Qt::Key_X), false);

    QMenu* help = pad(QStringLiteral("วิธีใช้"), Qt::Key_H);
    add(help, QStringLiteral("วิธีใช้"), QKeySequence(Qt::Key_F1), 0, false,
        [] { hw3(QStringLiteral("1"), QStringLiteral("คู่มือการใช้งาน")); });
    add(help, QStringLiteral("แสดง/ไม่แดง แถบเครื่องมือMarovin"), none, 0, false, sh_tool);
    // An address may hold "&", which a menu would take for a key mark.
    add(help, webSiteCaption().replace(QLatin1Char('&'), QStringLiteral("&&")), none, 0, true, hw1,
        [] { return isWebAddress(webPages().home); });
    add(help, QStringLiteral("VDO สอนการใช้งาน"), none, 0, true, hw2,
        [] { return isWebAddress(webPages().lessons); });
    add(help, QStringLiteral("เกี่ยวกับMarovin พรบ.60"), none, 0, true, openFmprog);

    // The observer captures this object, so the destructor has to clear it.
    setEntryObserver([this](bool) { refresh(); });
    refresh();
}

MainMenu::~MainMenu() {
    // Cleared first, so that no entry starting or ending later calls refresh on a deleted menu.
    setEntryObserver({});
    // The shortcuts belong to the window and would outlive this object; the guarded pointers skip
    // those the window has already destroyed.
    for (const QPointer<QShortcut>& s : padKeys_)
        if (s) s->deleteLater();
    // Later: the bar that ended the run may still be delivering its click.
    for (const QPointer<QMenu>& m : pads_) {
        if (!m) continue;
        if (menuBar_) menuBar_->removeAction(m->menuAction());
        m->deleteLater();
    }
}

QAction* MainMenu::add(QMenu* menu, const QString& caption, const QKeySequence& key, int code, bool skipped,
                       std::function<void()> run, std::function<bool()> available) {
    QAction* a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    if (code) {
        connect(a, &QAction::triggered, this, [code] { wmenu(code); });
        // For a coded entry the dispatcher decides: this replaces an availability test passed in,
        // and a passed procedure is not connected.
        available = [code] { return menuEntryStands(code); };
    } else if (run) {
        connect(a, &QAction::triggered, this, [run] { runHelp(run); });
    }
    bars_.push_back({a, code, skipped, std::move(available)});
    return a;
}

QAction* MainMenu::bar(int code) const {
    for (const Bar& b : bars_)
        if (b.code == code && code != 0) return b.action;
    return nullptr;
}

QAction* MainMenu::bar(const QString& caption) const {
    // The text is compared as the menu holds it: a caption whose "&" was doubled is found only in
    // its doubled form.
    for (const Bar& b : bars_)
        if (b.action && b.action->text() == caption) return b.action;
    return nullptr;
}

void MainMenu::openPad(int index) {
    if (!menuBar_ || index < 0 || index >= int(pads_.size()) || !pads_[size_t(index)]) return;
    menuBar_->setActiveAction(pads_[size_t(index)]->menuAction());
}

void MainMenu::refresh() {
    const bool open = formOpen();
    for (const Bar& b : bars_) {
        if (!b.action) continue;
        // An entry without a test counts as there. A skipped entry whose test passes is still
        // disabled while a form is open, and its shortcut with it.
        const bool there = !b.available || b.available();
        b.action->setEnabled(there && !(b.skipped && open));
    }
}

void installMainMenu(QMainWindow& window) {
    setToolbarWindow(&window);
    showtool(true);
    // The old menu goes before the new one is built: its destructor clears the entry observer,
    // which would otherwise cut off the new menu's.
    if (installed) delete installed.data();
    installed = new MainMenu(window);
}

void removeMainMenu() {
    setToolbarWindow(nullptr);
    if (installed) {
        MainMenu* m = installed;
        // Emptied before the deferred deletion, so that mainMenu answers null at once.
        installed = nullptr;
        m->deleteLater();
    }
}

MainMenu* mainMenu() {
    return installed;
}

} // namespace mrv
