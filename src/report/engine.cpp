#include "report/engine.h"

#include "report/pdftarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QSet>

namespace mrv::report {

namespace {

QString& runPrinterName() {
    static QString name;
    return name;
}

QPageLayout pageLayout(const Document& doc) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

std::unique_ptr<QPrinter> makePrinter(const Document& doc, const std::optional<QString>& name) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (name) printer->setPrinterName(*name);
    printer->setFullPage(true);
    printer->setPageLayout(pageLayout(doc));
    printer->setDocName(doc.name);
    return printer;
}

} // namespace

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

std::optional<QString> choosePrinter(const QString& chosen, const PrinterSet& printers) {
    if (!chosen.isEmpty() && printers.names.contains(chosen)) return chosen;
    if (!printers.defaultName.isEmpty() && printers.names.contains(printers.defaultName))
        return printers.defaultName;
    if (!printers.names.isEmpty()) return printers.names.front();
    return std::nullopt;
}

int registerFonts(const QString& folder) {
    static QSet<QString> done;
    int count = 0;
    const QDir dir(folder);
    for (const QFileInfo& f :
         dir.entryInfoList({QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files)) {
        const QString path = f.absoluteFilePath();
        if (done.contains(path)) {
            ++count;
            continue;
        }
        if (QFontDatabase::addApplicationFont(path) >= 0) {
            addPdfFont(path);
            done.insert(path);
            ++count;
        }
    }
    return count;
}

// ---- preview ----

PreviewWindow::PreviewWindow(std::shared_ptr<const Document> document, std::unique_ptr<QPrinter> printer,
                             QWidget* parent)
    : QPrintPreviewDialog(printer.get(), parent), document_(std::move(document)),
      printer_(std::move(printer)) {
    setWindowTitle(QStringLiteral("ภาพก่อนพิมพ์ %1").arg(document_->name));
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { paint(*document_, *p); });
}

PreviewWindow::~PreviewWindow() = default;

int PreviewWindow::pageCount() const {
    const auto* w = findChild<QPrintPreviewWidget*>();
    return w ? w->pageCount() : 0;
}

// ---- engine ----

ReportEngine::ReportEngine(DataSource& data, QString layoutFolder)
    : data_(data), layoutFolder_(std::move(layoutFolder)) {
    if (layoutFolder_.isEmpty())
        layoutFolder_ = QDir(data_.programFolder()).filePath(QStringLiteral("reports"));
    if (!data_.programFolder().isEmpty())
        registerFonts(QDir(data_.programFolder()).filePath(QStringLiteral("fonts")));
}

QString ReportEngine::noPrinterMessage() {
    return QStringLiteral("ไม่พบเครื่องพิมพ์ กรุณาติดตั้งเครื่องพิมพ์ หรือเลือกเครื่องพิมพ์ก่อนพิมพ์");
}
QString ReportEngine::noPrinterTitle() {
    return QStringLiteral("ไม่พบเครื่องพิมพ์");
}

Layout ReportEngine::load(const QString& name) const {
    return loadLayout(layoutFolder_, name);
}

Document ReportEngine::render(const PrintRequest& request) {
    const Layout layout = load(request.layout);
    return layOut(layout, data_, RenderRequest{request.table.toLower(), request.allRows});
}

void ReportEngine::writePdf(const PrintRequest& request, const QString& file) {
    const Document doc = render(request);
    // Written beside the target and renamed at the end, so a failed print leaves no half file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        throw PrintError(PrintError::Kind::Output,
                         QStringLiteral("เขียนไฟล์ %1 ไม่ได้: %2").arg(file, out.errorString()),
                         QStringLiteral("เขียนไฟล์ไม่ได้"));
    const bool ok = writePdfDocument(doc, out, doc.name, QStringLiteral("Marovin"));
    if (!ok || !out.commit())
        throw PrintError(PrintError::Kind::Output, QStringLiteral("เขียนไฟล์ %1 ไม่ได้").arg(file),
                         QStringLiteral("เขียนไฟล์ไม่ได้"));
}

void ReportEngine::print(const PrintRequest& request) {
    print(request, PrinterSet::system());
}

void ReportEngine::print(const PrintRequest& request, const PrinterSet& printers) {
    const std::optional<QString> name = choosePrinter(runPrinter(), printers);
    if (!name) throw PrintError(PrintError::Kind::NoPrinter, noPrinterMessage(), noPrinterTitle());
    const Document doc = render(request);
    auto printer = makePrinter(doc, name);
    if (!printer->isValid() || !paint(doc, *printer))
        throw PrintError(PrintError::Kind::Output, QStringLiteral("พิมพ์ที่เครื่องพิมพ์ %1 ไม่ได้").arg(*name),
                         QStringLiteral("พิมพ์ไม่ได้"));
}

std::unique_ptr<PreviewWindow> ReportEngine::openPreview(const PrintRequest& request, QWidget* parent) {
    auto doc = std::make_shared<const Document>(render(request));
    const std::optional<QString> name = choosePrinter(runPrinter(), PrinterSet::system());
    return std::make_unique<PreviewWindow>(doc, makePrinter(*doc, name), parent);
}

void ReportEngine::preview(const PrintRequest& request, QWidget* parent) {
    std::unique_ptr<PreviewWindow> w = openPreview(request, parent);
    w->exec();
}

} // namespace mrv::report
