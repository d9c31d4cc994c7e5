#pragma once
// The one road of laid-out pages to a printer, whichever way the user prints: the preview's Print
// through the print dialog, or straight to the run's printer. Paper printers are painted on. A PDF is
// always written by the PDF target (writePdfFile, report/engine.h), so its text is the text that was typed: the print
// dialog's "Print to File (PDF)", and a printer chosen by name that makes PDF files rather than paper,
// for which the file is asked (Qt's own PDF writer would carry private-use characters for the marks).
#include "report/engine.h"

#include <QString>

class QPrinter;

namespace mrv::report {

// A printer that makes PDF files, by its name or its driver's ("Microsoft Print to PDF", a CUPS-PDF
// queue).
bool isPdfPrinter(const QString& name, const QString& makeAndModel);

// The pages the printer's page range names, all of them when it names none.
Document chosenPages(const Document& document, const QPrinter& printer);

// The pages written to a PDF file the user is asked for, as a PDF printer would; false when the user
// cancelled (nothing written). Throws PrintError.
bool printToAskedPdf(const Document& document);

// Prints the chosen pages on the printer as the print dialog or the run left it. False when the user
// cancelled the file of a PDF printer (nothing printed). Throws PrintError.
bool printOn(const Document& document, QPrinter& printer);

} // namespace mrv::report
