#pragma once
// The report engine without widgets: a named layout, laid out over the print's data into pages of
// drawing operations, or written to a PDF file. The preview window and the printers are the
// printers part (report/printers/printers.h), which only what shows or prints links.
//
//   mrv::report::ReportEngine engine(source);           // layouts from <program folder>/reports
//   engine.writePdf({"rejad101", "prtemp1"}, file);     // or render(...) for the pages
//
// Failures: a missing or unreadable layout throws db::DbError(condition::kLayoutMissing); a fault in a
// layout or one of its expressions throws LayoutError naming the layout and the item; output that
// cannot be written throws PrintError with a Thai message for the caller to show.

#include "db/error.h"
#include "report/datasource.h"
#include "report/document.h"
#include "report/layout.h"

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

// Writes the pages to a PDF file through the PDF target, whole or not at all. Throws PrintError.
void writePdfFile(const Document& document, const QString& file);

// Registers every .ttf file of a folder with the application's font database (once per file).
// Answers how many files are registered from it.
int registerFonts(const QString& folder);

class ReportEngine {
public:
    // Layouts are read from layoutFolder, or from <program folder>/reports when it is empty. The
    // program folder's fonts/ are registered the first time.
    explicit ReportEngine(DataSource& data, QString layoutFolder = {});

    Layout load(const QString& name) const;
    Document render(const PrintRequest& request);
    void writePdf(const PrintRequest& request, const QString& file);

private:
    DataSource& data_;
    QString layoutFolder_;
};

} // namespace mrv::report
