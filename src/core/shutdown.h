#pragma once
// Shut-down: the exit entry, its form without the dialog, and the final quit.
namespace mrv {

// The exit entry: the exit dialog, then the user's in-use mark released and the final quit. Staying,
// or cancelling the release, leaves the program running.
void end();
// The exit without the dialog (after a restore).
void end2();
// The final quit: the main menu removed, every table and database closed, the event loop left.
void end1();

// Blanks the in-use mark of the login row current in the work area login, taking the row's lock with
// attempts that fail at once; while another machine holds it the user chooses Retry or Cancel.
// True when released.
bool releaseInUseMark();

} // namespace mrv
