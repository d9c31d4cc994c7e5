#pragma once
// The spreadsheet files the program writes (.xlsx, one worksheet): a first row of column titles, then
// one row per record. A text cell is always a string, whatever it begins with ("=", "+", "-", "@"), so
// no spreadsheet program ever runs it as a formula; a whole-number column holds numbers; an amount
// column holds a number shown with two decimals and thousands commas when its text reads as an amount
// ("1,234.50", "  7.00"), a blank cell when it is blank, and the text itself otherwise (a correction
// the user typed). Texts lose their trailing blanks.
//
// The file is written under a temporary name in the target's own folder and put in the target's
// place only by finish(): a writer destroyed before that (an error, a cancel) removes what it wrote,
// so a failed export never leaves half a file and never spoils the file of an earlier export.
#include "db/decimal.h"

#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace mrv {

enum class ColumnKind { Text, Whole, Amount };

struct SheetColumn {
    QString title;
    ColumnKind kind = ColumnKind::Text;
};

using SheetCell = std::variant<QString, qint64, Decimal>;

class SpreadsheetWriter {
public:
    // Starts the file `target` (its folder must exist) with the titles row. db::DbError 202 when the
    // folder cannot take the file.
    SpreadsheetWriter(const QString& target, std::vector<SheetColumn> columns);
    ~SpreadsheetWriter();
    SpreadsheetWriter(const SpreadsheetWriter&) = delete;
    SpreadsheetWriter& operator=(const SpreadsheetWriter&) = delete;

    // One row, a cell per column in column order (fewer cells leave the rest blank).
    void addRow(const std::vector<SheetCell>& cells);
    qint64 rows() const { return rows_; }

    // Completes the file and puts it in the target's place, replacing a file of that name.
    // db::DbError 1002 when the file could not be written, 1705 when the target could not be
    // replaced (held open by another program); the earlier file is then left as it was.
    void finish();

    // The temporary file being written (for tests).
    const QString& temporaryFile() const { return temp_; }

private:
    struct Book;
    void discard();

    QString target_, temp_;
    std::vector<SheetColumn> columns_;
    std::unique_ptr<Book> book_;
    qint64 rows_ = 0;
};

// The number an amount text reads as: thousands commas and surrounding blanks allowed; nothing for
// a blank text or one that is no amount.
std::optional<Decimal> amountOfText(const QString& text);

} // namespace mrv
