/*
 * Finds the window that others belong to and works out where windows go. ownerWindow tries the
 * active modal window, the active window, then the visible top-level ones; its result may be null,
 * and centreOn without an owner centres on the screen. fittedToScreen passes a saved geometry on
 * to fittedGeometry with the screen's size.
 */
#include "ui/placement.h"

#include "core/session.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QScreen>

namespace mrv {

QWidget* ownerWindow() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w->window();
    // Without a window manager nothing may be active: the newest visible dialog, then the main window.
    QWidget* main = nullptr;
    QWidget* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
        if (qobject_cast<QDialog*>(w))
            dialog = w;
        else if (qobject_cast<QMainWindow*>(w))
            main = w;
    }
    return dialog ? dialog : main;
}

void centreOn(QWidget* window, const QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    const QRect around = owner && owner->isVisible() ? owner->frameGeometry() : free;
    const QSize frame = window->frameGeometry().size();
    QPoint at = around.center() - QPoint(frame.width() / 2, frame.height() / 2);
    // right() is the last pixel inside, hence the + 1. std::max keeps clamp's upper bound from
    // falling below the lower: a frame 1200 wide on 1000 free pixels goes to free.left().
    at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - frame.width())));
    at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height())));
    window->move(at);
}

WindowGeometry fittedToScreen(const WindowGeometry& saved) {
    QSize screen;
    if (hasSession() && session().services.machine) screen = session().services.machine->screenSize();
    // The primary screen stands in when the machine service gave no size; with neither, the saved
    // geometry goes back unchanged.
    if (screen.isEmpty())
        if (const QScreen* s = QGuiApplication::primaryScreen()) screen = s->size();
    return screen.isEmpty() ? saved : fittedGeometry(saved, screen);
}

} // namespace mrv
