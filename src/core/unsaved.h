#pragma once
// Closing a form whose user typed changes not yet saved: the one question every such form asks,
// "บันทึกการแก้ไขหรือไม่" with Yes (save, as the form's own save does, then close), No (close without
// saving) and Cancel (stay in the form). A form with nothing typed since its last save asks nothing.
#include <QString>

namespace mrv {

enum class UnsavedChoice { Save, Drop, Stay };

// Asks through the session's message service; `title` is the form's.
UnsavedChoice askToSaveChanges(const QString& title);

} // namespace mrv
