#pragma once
// A list of an accounts form that shows its pointed row again whenever it gets the focus from another
// control of the form (not on opening, not back from a message box or another window).
//
// The watch is the form's own member, declared last: it ends as soon as the form's destructor has
// run, before the form's widgets are taken apart, whose focus moves would otherwise call back into a
// form already half destroyed.
#include <QMetaObject>

#include <functional>

class QWidget;

namespace mrv::users::ui {

class FocusWatch {
public:
    FocusWatch() = default;
    ~FocusWatch();
    FocusWatch(const FocusWatch&) = delete;
    FocusWatch& operator=(const FocusWatch&) = delete;

    void watch(QWidget* form, QWidget* list, std::function<void()> entered);

private:
    QMetaObject::Connection connection_;
};

} // namespace mrv::users::ui
