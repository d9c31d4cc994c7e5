/*
 * Takes a report request to the preview window, a printer or a PDF file. A request enters through
 * printLayout or deliver, the engine renders it to a Document, and print or openPreview picks a
 * printer for it, starting from the name kept for the run. Paper printing, from the preview or
 * direct, ends in printOn with a QPrinter set up by makePrinter. Errors travel as exceptions up to
 * printLayout, except that the preview window handles a PrintError from its own Print button.
 */
#include "report/printers/printers.h"

#include "core/session.h"
#include "report/errors.h"
#include "report/printers/printing.h"
#include "report/sessionsource.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QScreen>
#include <QToolBar>

namespace mrv::report {

namespace {

// Holds the one name that setRunPrinter and runPrinter share; the static is created on first use
// and lasts as long as the program.
QString& runPrinterName() {
    static QString name;
    return name;
}

// Margins are zero because the layout's own margins are already counted in the positions on the
// laid-out page; printer margins would come on top of them.
QPageLayout pageLayout(const Document& doc) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// With no name the QPrinter stays on whatever Qt picked at construction, which lets a preview open
// on a machine without printers.
std::unique_ptr<QPrinter> makePrinter(const Document& doc, const std::optional<QString>& name) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (name) printer->setPrinterName(*name);
    printer->setFullPage(true);
    printer->setPageLayout(pageLayout(doc));
    printer->setDocName(doc.name);
    return printer;
}

} // namespace

// Trimming turns a name of blanks into an empty one, which choosePrinter reads as no choice.
void setRunPrinter(const QString& name) {
    runPrinterName() = name.trimmed();
}
QString runPrinter() {
    return runPrinterName();
}

PrinterSet PrinterSet::system() {
    PrinterSet s;
    s.names = QPrinterInfo::availablePrinterNames();
    s.defaultName = QPrinterInfo::defaultPrinterName();
    return s;
}

// A name counts only if it is in the list, the default included. With names B and C, a chosen A
// and default C give C; if the default were D, also absent, the result would be B, the first in
// the list.
std::optional<QString> choosePrinter(const QString& chosen, const PrinterSet& printers) {
    if (!chosen.isEmpty() && printers.names.contains(chosen)) return chosen;
    if (!printers.defaultName.isEmpty() && printers.names.contains(printers.defaultName))
        return printers.defaultName;
    if (!printers.names.isEmpty()) return printers.names.front();
    return std::nullopt;
}

// ---- preview ----

PreviewWindow::PreviewWindow(std::shared_ptr<const Document> document, std::unique_ptr<QPrinter> printer,
                             QWidget* parent)
    : QPrintPreviewDialog(printer.get(), parent), document_(std::move(document)),
      printer_(std::move(printer)) {
    setWindowTitle(QStringLiteral("ภาพก่อนพิมพ์ %1").arg(document_->name));
    // The dialog asks for a paint whenever it needs its pages anew, so the document must live as
    // long as the window; document_ shares its ownership for that.
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { paint(*document_, *p); });
    // The toolbar's Print runs the print dialog and then our own printing in place of the dialog's.
    for (QAction* a : findChildren<QAction*>())
        if (QObject::disconnect(a, SIGNAL(triggered(bool)), this, SLOT(_q_print()))) {
            // disconnect answers true only where that connection existed, so it both finds the
            // Print action and detaches the dialog's own handler. Without the detaching, one click
            // would run both handlers.
            print_ = a;
            connect(a, &QAction::triggered, this, &PreviewWindow::print);
        }
    // Wide enough for the whole toolbar (its Print button otherwise hides behind the overflow), and
    // as tall as the screen lets it be.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        constexpr int kFrameWidth = 16, kFrameHeight = 48;
        const QRect free = screen->availableGeometry();
        const QToolBar* bar = findChild<QToolBar*>();
        // Without a toolbar this is 0 and drops out of the maximum below.
        const int toolbar = bar ? bar->sizeHint().width() + 2 * layout()->contentsMargins().left() + 8 : 0;
        // Takes the widest of toolbar, size hint and four fifths of the screen, but never more
        // than the screen less the frame allowance. On a free width of 1920 with a toolbar of 900
        // and a hint of 800 that is 1536, and the window starts 184 from the left edge.
        const QSize size(std::min(free.width() - kFrameWidth,
                                  std::max({toolbar, sizeHint().width(), free.width() * 4 / 5})),
                         free.height() - kFrameHeight);
        resize(size);
        move(free.left() + (free.width() - size.width() - kFrameWidth) / 2, free.top());
    }
}

void PreviewWindow::print() {
    // The dialog works on printer_ itself, so the printer, page range and output file picked there
    // are what printOn reads next.
    QPrintDialog dialog(printer_.get(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    try {
        if (!printOn(*document_, *printer_)) return; // the file of a PDF printer not chosen
    } catch (const PrintError& e) {
        // The exception has to stop here, since Qt does not support exceptions passing through
        // signal and slot calls.
        if (hasSession()) session().refuse(e.message(), e.title());
        return;
    }
    // Reached only after a successful print; a cancelled dialog, a cancelled file or an error
    // leaves the preview open.
    accept();
}

PreviewWindow::~PreviewWindow() = default;

// Counts the pages the preview widget holds, not those of the document; 0 when there is no such
// widget.
int PreviewWindow::pageCount() const {
    const auto* w = findChild<QPrintPreviewWidget*>();
    return w ? w->pageCount() : 0;
}

QString noPrinterMessage() {
    return QStringLiteral("ไม่พบเครื่องพิมพ์ กรุณาติดตั้งเครื่องพิมพ์ หรือเลือกเครื่องพิมพ์ก่อนพิมพ์");
}
QString noPrinterTitle() {
    return QStringLiteral("ไม่พบเครื่องพิมพ์");
}

void print(ReportEngine& engine, const PrintRequest& request) {
    print(engine, request, PrinterSet::system());
}

void print(ReportEngine& engine, const PrintRequest& request, const PrinterSet& printers) {
    const std::optional<QString> name = choosePrinter(runPrinter(), printers);
    // Checked before rendering, so a missing printer is reported without laying out the report.
    if (!name) throw PrintError(PrintError::Kind::NoPrinter, noPrinterMessage(), noPrinterTitle());
    const Document doc = engine.render(request);
    // A PDF printer writes through our PDF target, also one that is not on this machine's list.
    if (isPdfPrinter(*name, QPrinterInfo::printerInfo(*name).makeAndModel())) {
        printToAskedPdf(doc);
        return;
    }
    // The printer set may come from the caller and name a printer this machine lacks, so the name
    // is checked against the system's current list.
    if (!QPrinterInfo::availablePrinterNames().contains(*name))
        throw PrintError(PrintError::Kind::Output, QStringLiteral("พิมพ์ที่เครื่องพิมพ์ %1 ไม่ได้").arg(*name),
                         QStringLiteral("พิมพ์ไม่ได้"));
    auto printer = makePrinter(doc, name);
    printOn(doc, *printer);
}

std::unique_ptr<PreviewWindow> openPreview(ReportEngine& engine, const PrintRequest& request,
                                           QWidget* parent) {
    // Rendered once; the window paints and prints from this same document without going back to
    // the engine.
    auto doc = std::make_shared<const Document>(engine.render(request));
    const std::optional<QString> name = choosePrinter(runPrinter(), PrinterSet::system());
    return std::make_unique<PreviewWindow>(doc, makePrinter(*doc, name), parent);
}

void preview(ReportEngine& engine, const PrintRequest& request, QWidget* parent) {
    std::unique_ptr<PreviewWindow> w = openPreview(engine, request, parent);
    w->exec();
}

void deliver(ReportEngine& engine, const PrintRequest& request, PrintTarget target, const QString& pdfFile) {
    switch (target) {
    case PrintTarget::Preview:
        // With no modal window open the parent is null, and PreviewWindow then sizes itself to the
        // primary screen.
        preview(engine, request, QApplication::activeModalWidget());
        break;
    case PrintTarget::Printer:
        print(engine, request);
        break;
    case PrintTarget::Pdf:
        engine.writePdf(request, pdfFile);
        break;
    }
}

bool printLayout(const QString& layout, const QString& table, PrintTarget target, bool allRows,
                 const QString& pdfFile) {
    // The engine reads through source, so source is declared first and outlives it; a preview runs
    // modally inside deliver, within the life of both.
    SessionSource source;
    ReportEngine engine(source);
    try {
        deliver(engine, {layout, table, allRows}, target, pdfFile);
        return true;
    } catch (const PrintError& e) {
        session().refuse(e.message(), e.title());
    } catch (const LayoutError& e) {
        session().refuse(e.message(), QStringLiteral("โปรแกรมผิดพลาด"));
    }
    return false;
}

void installSessionPrinting() {
    installLayoutPrinter(
        [](const QString& layout, const QString& table, PrintTarget target, bool allRows,
           const QString& pdfFile) { return report::printLayout(layout, table, target, allRows, pdfFile); });
}

} // namespace mrv::report
