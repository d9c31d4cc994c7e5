/*
 * Turns the answer to the session's message box into a choice; only an explicit Yes or No lets the
 * form close.
 */
#include "core/unsaved.h"

#include "core/session.h"

namespace mrv {

UnsavedChoice askToSaveChanges(const QString& title) {
    switch (session().message(
        {QStringLiteral("บันทึกการแก้ไขหรือไม่"), title, Icon::Question, Buttons::YesNoCancel, 1})) {
    case Answer::Yes:
        return UnsavedChoice::Save;
    case Answer::No:
        return UnsavedChoice::Drop;
    default:
        return UnsavedChoice::Stay; // Cancel, or the box closed
    }
}

} // namespace mrv
