#pragma once
// Typing Thai into a widget: QTest's key clicks take only ASCII, so send the characters as text.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace mrv::test {

inline void typeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

} // namespace mrv::test
