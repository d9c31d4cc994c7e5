#pragma once
// The look every window of the program shares, set once at start: the Thai face and its size, the
// style that gives every box room for Thai, and the program's caption on every window that has no
// title of its own.
class QString;

namespace mrv {

void installProgramLook();

// The caption a window without a title of its own shows: the main window's, else the program's.
QString untitledCaption();

} // namespace mrv
