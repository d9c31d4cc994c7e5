#pragma once
// The report engine: a named layout, laid out over the print's data, to a PDF file, a printer or the
// preview window (from which the user prints).
//
//   mrv::report::ReportEngine engine(source);           // layouts from <program folder>/reports
//   engine.preview({"rejad101", "prtemp1"}, parent);    // or print(...), writePdf(..., file)
//
// Failures: a missing or unreadable layout throws db::DbError(condition::kLayoutMissing); a fault in a
// layout or one of its expressions throws LayoutError naming the layout and the item; no printer, or
// output that cannot be written, throws PrintError with a Thai message for the caller to show.

#include "db/error.h"
#include "report/datasource.h"
#include "report/document.h"
#include "report/layout.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace mrv::report {

struct PrintRequest {
    QString layout;       // "rejad101"
    QString table;        // alias of the printed table: its current row, or its rows with allRows
    bool allRows = false; // detail band once per row of the table, from its first row
};

// The run's printer, as menu code 104's printer chooser sets it; empty for the system's default.
void setRunPrinter(const QString& name);
QString runPrinter();

// The printers a print can go to.
struct PrinterSet {
    QStringList names;
    QString defaultName;
    static PrinterSet system();
};
// The chosen printer when it is there, else the default, else any; empty when there is no printer.
std::optional<QString> choosePrinter(const QString& chosen, const PrinterSet& printers);

// Registers every .ttf file of a folder with the application's font database (once per file).
// Answers how many files are registered from it.
int registerFonts(const QString& folder);

// The preview window: shows the laid-out pages; its print button opens the print dialog and prints
// them the one way every print goes (printing.h), so a PDF made from here carries the typed text. It
// opens large enough to show its whole toolbar.
class PreviewWindow : public QPrintPreviewDialog {
    Q_OBJECT
public:
    PreviewWindow(std::shared_ptr<const Document> document, std::unique_ptr<QPrinter> printer,
                  QWidget* parent);
    ~PreviewWindow() override;
    const Document& document() const { return *document_; }
    int pageCount() const;
    QAction* printAction() const { return print_; }

private:
    void print();

    std::shared_ptr<const Document> document_;
    std::unique_ptr<QPrinter> printer_;
    QAction* print_ = nullptr;
};

class ReportEngine {
public:
    // Layouts are read from layoutFolder, or from <program folder>/reports when it is empty. The
    // program folder's fonts/ are registered the first time.
    explicit ReportEngine(DataSource& data, QString layoutFolder = {});

    Layout load(const QString& name) const;
    Document render(const PrintRequest& request);

    void writePdf(const PrintRequest& request, const QString& file);
    // Straight to the run's printer (or the default), without a dialog.
    void print(const PrintRequest& request);
    void print(const PrintRequest& request, const PrinterSet& printers);
    // The preview window, not yet shown; preview() shows it modally.
    std::unique_ptr<PreviewWindow> openPreview(const PrintRequest& request, QWidget* parent = nullptr);
    void preview(const PrintRequest& request, QWidget* parent = nullptr);

    // The message and title shown when there is no printer.
    static QString noPrinterMessage();
    static QString noPrinterTitle();

private:
    DataSource& data_;
    QString layoutFolder_;
};

} // namespace mrv::report
