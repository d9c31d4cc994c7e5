#pragma once
// Driving a catalogue form as the user does: shown and active, a box typed into and left.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "support/keys.h"

namespace mrv::test {

template <class F, class... A> std::unique_ptr<F> showForm(A&&... args) {
    auto f = std::make_unique<F>(std::forward<A>(args)...);
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QApplication::processEvents();
    return f;
}

// The box gets the focus and its text is replaced by what is typed.
inline void enter(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    box->del();
    typeText(box, text);
}

// Typed into and left for `next`; the form's steps queued on the leave run.
inline void enterAndLeave(QLineEdit* box, const QString& text, QWidget* next) {
    enter(box, text);
    if (box->hasFocus()) next->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

} // namespace mrv::test
