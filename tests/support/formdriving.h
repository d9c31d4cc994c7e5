#pragma once
// Driving a form as the user does: shown and active, a box typed into (the focus, its text
// replaced) and left for the next one; its picture kept with keepPicture (support/viewing.h).
#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

#include "support/keys.h"
#include "support/viewing.h"

namespace mrv::test {

template <class F, class... A> std::unique_ptr<F> showForm(A&&... args) {
    auto f = std::make_unique<F>(std::forward<A>(args)...);
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QApplication::processEvents(); // what the form does once it is active
    return f;
}

// The colour a box is drawn in `x` pixels from its left edge (from its right edge when negative),
// halfway down: its ground, where no text stands there.
inline QColor groundOf(QWidget* box, int x = -8) {
    const QImage img = box->grab().toImage();
    return img.pixelColor(x < 0 ? img.width() + x : x, img.height() / 2);
}

// Whether a box shows its whole text at once: its room (the box less its frame and its own margins)
// holds the text.
inline bool showsWholeText(const QLineEdit* e) {
    const int room = e->width() - 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) - 4;
    return e->fontMetrics().horizontalAdvance(e->text()) <= room;
}

template <class F> std::unique_ptr<F> openShown() {
    return showForm<F>();
}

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
