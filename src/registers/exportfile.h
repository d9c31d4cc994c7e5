#pragma once
// Where the registers' spreadsheets go and how one is written: the export folder C:\MRV_EXCEL\ of
// this machine (through the path layer), made when missing; a file of the same name replaced only
// after the user agreed; the rows written under the wait window, whose Cancel leaves no file.
#include "core/services.h"
#include "core/spreadsheet.h"

#include <QString>

#include <functional>
#include <vector>

namespace mrv::registers {

inline const QString kExportFolder = QStringLiteral("C:\\MRV_EXCEL\\");

// The export folder as this machine has it.
QString exportFolder();
// The file `base` ("skr1") of the export folder, with its .xlsx ending, as this machine writes it.
QString exportFile(const QString& base);
// The file as the questions and messages name it: this machine's path in its own separators.
QString shownFile(const QString& base);

enum class ExportOutcome { Written, Declined, Stopped };

// The rows of an export: each call fills the next row's cells and answers true, or answers false
// at the end.
using RowSource = std::function<bool(std::vector<SheetCell>& cells)>;

// Writes `rows` rows from `next` into the export file `base`, headed by the columns' titles. The
// folder is made when missing (db::DbError 202 when it cannot be); an existing file is replaced only
// when the user answers Yes to the overwrite question (Declined otherwise, nothing written); Cancel
// in the wait window stops the export (Stopped, no file written, the earlier one kept).
ExportOutcome writeExport(const QString& base, const std::vector<SheetColumn>& columns, qint64 rows,
                          const RowSource& next);

// The question before replacing an existing export file.
Message overwriteQuestion(const QString& base);
// A success message of an export, with the place of the file after the message's own text.
void informWritten(const QString& text, const QString& base);

} // namespace mrv::registers
