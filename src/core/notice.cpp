/*
 * Keeps the notice text and one display function in a shared state; a new display replaces the old
 * one.
 */
#include "core/notice.h"

namespace mrv {

namespace {

struct Notice {
    QString text;
    std::function<void(const QString&)> display;
};

Notice& notice() {
    static Notice n;
    return n;
}

} // namespace

void passingNotice(const QString& text) {
    Notice& n = notice();
    // Stored first, so a display that calls currentNotice() gets the new text.
    n.text = text;
    if (n.display) n.display(text);
}

QString currentNotice() {
    return notice().text;
}

void clearNotice() {
    Notice& n = notice();
    // Noted before the clearing, so clearing twice tells the display once.
    const bool showing = !n.text.isEmpty();
    n.text.clear();
    if (showing && n.display) n.display(QString());
}

void setNoticeDisplay(std::function<void(const QString&)> display) {
    notice().display = std::move(display);
}

std::function<void(const QString&)> noticeDisplay() {
    return notice().display;
}

} // namespace mrv
