#pragma once
// The menu dispatcher: every working entry of the main menu and of the toolbar runs `wmenu` with its
// code. The dispatcher disables the toolbar, applies the entry's gate (the user's right for it, or
// the administrator password, and for whole-data entries the server-only test and the work-alone
// confirmation), asks for the fiscal year where the entry works on one year, runs the entry's form
// (by its name, from the registry of forms), closes the working set and enables the toolbar again,
// whatever the entry did.
#include <QString>

#include <functional>
#include <vector>

namespace mrv {

// The codes of the menu entries: 101-120, 201-206, 301-302, 401-404.
const std::vector<int>& menuCodes();
bool isMenuCode(int code);
// The entry's text in the main menu.
QString menuCaption(int code);
// The name of the form the entry opens ("fschool"; "printer" for the printer chooser, "delrein" for
// the pack), and the rights index its gate checks (0 for the entries behind other gates).
QString menuFormName(int code);
int menuRightsIndex(int code);
// The entry's form is in the registry of forms: its subsystem is built. Otherwise the menu line and
// the toolbar button are disabled and the dispatcher does nothing for it.
bool menuEntryStands(int code);

// Runs the entry of `code`. Does nothing for a code without a form, and while an entry or any other
// modal form is open: one entry runs at a time.
void wmenu(int code);

// The form of code 104: the system's printer chooser; the printer chosen becomes the printer of every
// later print of this run (AppHooks::setRunPrinter); a cancel keeps the one in force.
void chooseRunPrinter();

// An entry is being run by the dispatcher.
bool entryRunning();
// Told when an entry starts (true) and ends (false); the main menu disables its skipped bars.
void setEntryObserver(std::function<void(bool running)> observer);

// Re-reads the current row of login (of kaddress) from the shared file, so that it shows what other
// machines wrote; answers whether that row is marked deleted.
bool relogin();
bool rekadd();

} // namespace mrv
