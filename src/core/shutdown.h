#pragma once
// Shut-down: the exit without its dialog and the final quit (the exit entry with its dialog is
// ui/fexit.h).
namespace mrv {

// The user's in-use mark released and the final quit: the exit entry after its dialog, and the exit
// after a restore. Cancelling the release leaves the program running.
void end2();
// The final quit: the main menu removed, every table and database closed, the event loop left.
void end1();

// Blanks the in-use mark of the login row current in the work area login, taking the row's lock with
// attempts that fail at once; while another machine holds it the user chooses Retry or Cancel.
// True when released.
bool releaseInUseMark();

} // namespace mrv
