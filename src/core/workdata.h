#pragma once
// The working set of a menu entry: `usedata` opens the all-years and local tables, the year chooser
// then opens the chosen year's tables (`openYear`), and `unusedata` closes everything again.
// Cursors are found by table name in session().work(): work()["master1"], work()["login"], ...
#include <QString>

namespace mrv {

// Closes every open database and opens the data folder shared again, trying each shared table
// once so that a table that cannot be opened is reported at once (through the engine's error).
void opendata();
// Opens the tables of areas 5, 6, 8-12, 14, 15, 20-27 and 32, positions login on this machine's
// user, releases every record lock this machine holds and draws a new background.
void usedata();
// After a year is chosen: y_sele, the caption, the year folder opened, its settings row initialised
// the first time (under the row's lock) and the year's tables opened.
void openYear(const QString& yy);
// Plain caption, every record lock released, every work area closed (the year folder too), new background.
void unusedata();

} // namespace mrv
