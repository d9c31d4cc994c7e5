#pragma once
// The PDF target. Qt's PDF writer maps each drawn glyph back to one character, so Thai comes back from
// the file with private-use characters and lost marks. Here the laid-out pages are drawn with Cairo and
// each line of text is set by Pango at the place the layout gave it, so the file carries the typed text
// with its clusters: what pdftotext, copying and searching read is what was printed. Preview and
// printer keep painting with QPainter; the pages are the same.

#include "report/document.h"

#include <QIODevice>
#include <QString>

namespace mrv::report {

// Writes every page of the document to out. Answers false when the file could not be written.
bool writePdfDocument(const Document& document, QIODevice& out, const QString& title, const QString& creator);

// Makes a font file known to the PDF target's text setting, as registerFonts does for Qt. Answers
// whether the file was taken.
bool addPdfFont(const QString& file);

} // namespace mrv::report
