#pragma once
// Driving a real form as the user does: showing it until it is the active window, and typing into a
// box and leaving it.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "support/keys.h"

namespace mrv::test {

// Shows a new form of type F and waits until it is active and has done what it does on showing.
template <class F> std::unique_ptr<F> showForm() {
    auto f = std::make_unique<F>();
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QApplication::processEvents();
    return f;
}

// Types into a box (the box gets the focus, its text is replaced) and leaves it for `next`.
inline void enterAndLeave(QLineEdit* box, const QString& text, QWidget* next) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    box->del();
    typeText(box, text);
    next->setFocus(Qt::TabFocusReason);
}

} // namespace mrv::test
