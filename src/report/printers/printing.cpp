/*
 * Sends laid-out pages either to paper by painting or to a PDF file through writePdfFile. printOn
 * first cuts the document to the printer's page range, then picks the way from the output format
 * and the printer's name. A PDF without a file name goes through printToAskedPdf, which asks the
 * user for one, and an empty answer means cancelled all the way up.
 */
#include "report/printers/printing.h"

#include "core/session.h"
#include "report/errors.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace mrv::report {

namespace {

PrintError outputError(const QString& message) {
    return PrintError(PrintError::Kind::Output, message, QStringLiteral("เขียนไฟล์ไม่ได้"));
}

// The file a PDF printer writes, asked of the user; empty when cancelled.
QString askPdfFile(const Document& document) {
    // The file dialog belongs to the session's services, so without them the print fails with an
    // error and is not mistaken for a cancel.
    if (!hasSession() || !session().services.files) throw outputError(QStringLiteral("เลือกไฟล์ PDF ไม่ได้"));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    const QString name =
        (document.name.isEmpty() ? QStringLiteral("report") : document.name) + QStringLiteral(".pdf");
    QString file = session().services.files->saveFile(
        QStringLiteral("บันทึกเป็นไฟล์ PDF"), QDir(folder).filePath(name), QStringLiteral("ไฟล์ PDF (*.pdf)"));
    // An empty answer must stay empty, as it is the sign of a cancel. Otherwise "bill" becomes
    // "bill.pdf", while "BILL.PDF" is left alone.
    if (!file.isEmpty() && !file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    return file;
}

} // namespace

// A plain substring test in either text, ignoring case, so a queue renamed by the user is still
// caught by its driver's name.
bool isPdfPrinter(const QString& name, const QString& makeAndModel) {
    return name.contains(QLatin1String("pdf"), Qt::CaseInsensitive) ||
           makeAndModel.contains(QLatin1String("pdf"), Qt::CaseInsensitive);
}

Document chosenPages(const Document& document, const QPrinter& printer) {
    const QPageRanges ranges = printer.pageRanges();
    if (ranges.isEmpty()) return document;
    Document chosen{document.name, document.landscape, {}};
    // Page ranges count from 1 and the vector from 0: a range of 2-3 keeps the pages at indexes 1
    // and 2.
    for (size_t i = 0; i < document.pages.size(); ++i)
        if (ranges.contains(int(i) + 1)) chosen.pages.push_back(document.pages[i]);
    return chosen;
}

bool printToAskedPdf(const Document& document) {
    const QString file = askPdfFile(document);
    if (file.isEmpty()) return false;
    writePdfFile(document, file);
    return true;
}

bool printOn(const Document& document, QPrinter& printer) {
    const Document pages = chosenPages(document, printer);
    // The format is tested before the name, because printing to a file can already carry the path
    // picked in the dialog, and then nothing is asked.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (printer.outputFileName().isEmpty()) return printToAskedPdf(pages);
        writePdfFile(pages, printer.outputFileName());
        return true;
    }
    const QString name = printer.printerName();
    if (isPdfPrinter(name, QPrinterInfo::printerInfo(name).makeAndModel())) return printToAskedPdf(pages);
    // An invalid printer fails before painting starts; both cases give the same error.
    if (!printer.isValid() || !paint(pages, printer))
        throw PrintError(PrintError::Kind::Output, QStringLiteral("พิมพ์ที่เครื่องพิมพ์ %1 ไม่ได้").arg(name),
                         QStringLiteral("พิมพ์ไม่ได้"));
    return true;
}

} // namespace mrv::report
