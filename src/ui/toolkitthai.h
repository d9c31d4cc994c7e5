#pragma once
// The toolkit's own texts in Thai: the buttons of every message box and the print dialog with its
// properties, page set-up, print preview and the file chooser it opens, which the toolkit writes in
// English. A Thai translation the toolkit ships in its translations folder is taken too, for texts
// the program's own list does not hold; where there is none the program still starts, and those
// texts stay in English.
#include <QList>

class QTranslator;

namespace mrv {

// Installs both on the application (which owns them); returns what was installed, the program's
// own list last so that it is asked first.
QList<QTranslator*> installToolkitThai();

// The Thai of one toolkit text (its context and English source); empty when the list has none.
QString toolkitThai(const char* context, const char* source);

} // namespace mrv
