#pragma once
// The report engine's preview window and printers: a rendered print shown in the preview window
// (from which the user prints), sent straight to the run's printer, or to any target a rule asks
// for. This part needs the widgets; the layouts, the expressions and the PDF target do not
// (report/engine.h).
#include "core/printlayout.h"
#include "report/engine.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include <memory>
#include <optional>

namespace mrv::report {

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

// The message and title shown when there is no printer.
QString noPrinterMessage();
QString noPrinterTitle();

// Straight to the run's printer (or the default), without a dialog; PrintError when there is none.
void print(ReportEngine& engine, const PrintRequest& request);
void print(ReportEngine& engine, const PrintRequest& request, const PrinterSet& printers);
// The preview window, not yet shown; preview() shows it modally.
std::unique_ptr<PreviewWindow> openPreview(ReportEngine& engine, const PrintRequest& request,
                                           QWidget* parent = nullptr);
void preview(ReportEngine& engine, const PrintRequest& request, QWidget* parent = nullptr);
// The print to a target: the preview over the active modal window, the printer, or a PDF file.
void deliver(ReportEngine& engine, const PrintRequest& request, PrintTarget target,
             const QString& pdfFile = {});

// Prints a layout from the session's data: the current row of `table` (or all its rows). A print
// that cannot be delivered (no printer, an unwritable file) and a fault in the layout are shown in a
// message box; a missing layout goes to the error handler (condition 1923). True when it printed.
bool printLayout(const QString& layout, const QString& table, PrintTarget target, bool allRows = false,
                 const QString& pdfFile = {});
// Makes printLayout the printer behind printReport, for the rules (core/printlayout.h).
void installSessionPrinting();

} // namespace mrv::report
