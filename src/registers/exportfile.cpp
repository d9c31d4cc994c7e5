/*
 * Writes one spreadsheet from a row source into the export folder and builds the paths and
 * messages that go with it. writeExport settles the folder and the overwriting before it opens the
 * writer, then pulls rows until the source answers false. exportFile gives the path used for
 * writing and shownFile the same path for display.
 */
#include "registers/exportfile.h"

#include "core/machinesettings.h"
#include "core/paths.h"
#include "core/progress.h"
#include "core/session.h"
#include "db/error.h"

#include <QDir>
#include <QFileInfo>

namespace mrv::registers {

QString exportFolder() {
    return localPath(kExportFolder, MachineSettings::read(session().programFolder));
}

QString exportFile(const QString& base) {
    return QDir(exportFolder()).filePath(base + QStringLiteral(".xlsx"));
}

QString shownFile(const QString& base) {
    return QDir::toNativeSeparators(exportFile(base));
}

Message overwriteQuestion(const QString& base) {
    return {QStringLiteral("        แฟ้ม ") + shownFile(base) +
                QStringLiteral(" มีอยู่แล้ว เลือก Yes เขียนทับแฟ้มเดิม / เลือก No ยกเลิก"),
            QStringLiteral("เขียนทับแฟ้ม Excel"), Icon::Question, Buttons::YesNo, 2};
}

void informWritten(const QString& text, const QString& base) {
    session().inform(text + QStringLiteral("\nแฟ้มอยู่ที่ ") + shownFile(base),
                     QStringLiteral("การ Export ถูกต้อง"));
}

ExportOutcome writeExport(const QString& base, const std::vector<SheetColumn>& columns, qint64 rows,
                          const RowSource& next) {
    const QString folder = exportFolder();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        throw db::DbError(db::condition::kBadPath, QStringLiteral("cannot make ") + folder);
    const QString file = exportFile(base);
    // Asked before the writer exists, so a No leaves the old file untouched.
    if (QFileInfo::exists(file) && session().message(overwriteQuestion(base)) != Answer::Yes)
        return ExportOutcome::Declined;
    SpreadsheetWriter sheet(file, columns);
    Progress progress(QStringLiteral("กำลัง Export เป็น Excel ไปที่ ") + shownFile(base), rows);
    std::vector<SheetCell> cells;
    for (;;) {
        // Emptied for each call, so a source may append to it without keeping the cells of the row
        // before.
        cells.clear();
        if (!next(cells)) break;
        sheet.addRow(cells);
        if (!progress.step()) return ExportOutcome::Stopped; // the writer removes its file
    }
    // Only here is the file complete; the early return above skips this call.
    sheet.finish();
    return ExportOutcome::Written;
}

} // namespace mrv::registers
