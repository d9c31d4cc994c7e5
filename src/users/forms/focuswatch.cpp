/*
 * Calls back when a list gets the focus from another control of the same form.
 */
#include "users/forms/focuswatch.h"

#include <QApplication>
#include <QWidget>

namespace mrv::users::ui {

FocusWatch::~FocusWatch() {
    QObject::disconnect(connection_);
}

void FocusWatch::watch(QWidget* form, QWidget* list, std::function<void()> entered) {
    QObject::disconnect(connection_);
    connection_ = QObject::connect(qApp, &QApplication::focusChanged, list,
                                   [form, list, entered = std::move(entered)](QWidget* old, QWidget* now) {
                                       // A null old means the focus came from outside the
                                       // application; a different window() rules out message
                                       // boxes.
                                       if (now == list && old && old != list && old->window() == form)
                                           entered();
                                   });
}

} // namespace mrv::users::ui
