/*
 * Turns a named layout and a data source into laid-out pages, or into a PDF file. The constructor
 * settles the layout folder and registers the program folder's fonts, so both are in place before
 * the first render. Writing a PDF lays out the whole print first, so a fault in the layout is
 * thrown before the output file is opened.
 */
#include "report/engine.h"

#include "report/errors.h"
#include "report/pdftarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSaveFile>
#include <QSet>

namespace mrv::report {

void writePdfFile(const Document& document, const QString& file) {
    const auto outputError = [](const QString& message) {
        return PrintError(PrintError::Kind::Output, message, QStringLiteral("เขียนไฟล์ไม่ได้"));
    };
    // Written beside the target and renamed at the end, so a failed print leaves no half file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        throw outputError(QStringLiteral("เขียนไฟล์ %1 ไม่ได้: %2").arg(file, out.errorString()));
    // A document that failed partway is not committed, because || stops at the first failure; an
    // earlier file of that name then stays as it was.
    if (!writePdfDocument(document, out, document.name, QStringLiteral("Marovin")) || !out.commit())
        throw outputError(QStringLiteral("เขียนไฟล์ %1 ไม่ได้").arg(file));
}

int registerFonts(const QString& folder) {
    // Shared by all engines in the process: a file already done is not loaded again but still
    // counts in the answer.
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
        // A negative id means failure; the path is not remembered, so a later call tries it again.
        if (QFontDatabase::addApplicationFont(path) >= 0) {
            addPdfFont(path);
            done.insert(path);
            ++count;
        }
    }
    return count;
}

// ---- engine ----

ReportEngine::ReportEngine(DataSource& data, QString layoutFolder)
    : data_(data), layoutFolder_(std::move(layoutFolder)) {
    if (layoutFolder_.isEmpty())
        layoutFolder_ = QDir(data_.programFolder()).filePath(QStringLiteral("reports"));
    if (!data_.programFolder().isEmpty())
        registerFonts(QDir(data_.programFolder()).filePath(QStringLiteral("fonts")));
}

Layout ReportEngine::load(const QString& name) const {
    return loadLayout(layoutFolder_, name);
}

Document ReportEngine::render(const PrintRequest& request) {
    const Layout layout = load(request.layout);
    return layOut(layout, data_, RenderRequest{request.table.toLower(), request.allRows});
}

void ReportEngine::writePdf(const PrintRequest& request, const QString& file) {
    writePdfFile(render(request), file);
}

} // namespace mrv::report
