#include "core/spreadsheet.h"

#include "core/ondemand.h"
#include "db/codec.h"
#include "db/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <filesystem>
#include <system_error>

namespace mrv {

namespace {

// libxlsxwriter is opened at the first spreadsheet (core/ondemand.h).
// clang-format off
#define MRV_XLSX_FUNCTIONS(X) \
    X(workbook_new_opt) \
    X(workbook_add_worksheet) \
    X(workbook_add_format) \
    X(workbook_close) \
    X(lxw_workbook_free) \
    X(format_set_num_format) \
    X(worksheet_write_string) \
    X(worksheet_write_number) \
    X(lxw_strerror)
// clang-format on
MRV_XLSX_FUNCTIONS(MRV_ON_DEMAND_POINTER)

// Empty when the library is ready, else why it is not.
QString xlsxMissing() {
    static OnDemandLibraries libraries(MRV_XLSXWRITER_LIBRARIES);
    static const bool ready = true MRV_XLSX_FUNCTIONS(MRV_ON_DEMAND_RESOLVE);
    return ready ? QString() : libraries.error();
}

// A text as its cell holds it: without its trailing blanks, and without a character no text keeps (a
// noncharacter of a text stored before they were dropped), as the stored memos are.
QString cellText(const QString& s) {
    const QString t = db::withoutDropped(s, db::kMemoKeeps);
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1).isSpace())
        --n;
    return t.left(n);
}

std::filesystem::path fsPath(const QString& file) {
#ifdef _WIN32
    return std::filesystem::path(file.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(file).toStdString());
#endif
}

// Numbers of the sheet are doubles; an amount of up to 15 significant digits (99,999,999,999.99 has
// 13) comes back from its exact text as the nearest double, which every spreadsheet shows as written.
double sheetNumber(const Decimal& d) {
    return std::stod(d.toString().toStdString());
}

} // namespace

std::optional<Decimal> amountOfText(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    t.remove(u',');
    Decimal d;
    if (!Decimal::tryParse(t, d)) return std::nullopt;
    return d;
}

struct SpreadsheetWriter::Book {
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* whole = nullptr;
    lxw_format* amount = nullptr;
    QByteArray utf8; // the cell text being written
    ~Book() {
        // A book not completed is freed without writing its file.
        if (workbook) lxw_workbook_free(workbook);
    }
};

SpreadsheetWriter::SpreadsheetWriter(const QString& target, std::vector<SheetColumn> columns)
    : target_(QFileInfo(target).absoluteFilePath()), columns_(std::move(columns)),
      book_(std::make_unique<Book>()) {
    const QFileInfo info(target_);
    if (const QString missing = xlsxMissing(); !missing.isEmpty())
        throw db::DbError(db::condition::kIoError, QStringLiteral("cannot write spreadsheets: ") + missing);
    if (!info.dir().exists())
        throw db::DbError(db::condition::kBadPath, QStringLiteral("no such folder: ") + info.absolutePath());
    {
        // A name of our own beside the target, so the rename is within one folder.
        QTemporaryFile reserve(info.dir().filePath(QStringLiteral("~") + info.completeBaseName() +
                                                   QStringLiteral(".XXXXXX.tmp")));
        reserve.setAutoRemove(false);
        if (!reserve.open())
            throw db::DbError(db::condition::kBadPath, QStringLiteral("cannot write in ") +
                                                           info.absolutePath() + QStringLiteral(": ") +
                                                           reserve.errorString());
        temp_ = reserve.fileName();
    }
    lxw_workbook_options options{};
    options.constant_memory = 1; // rows go to the file as they come
    const QByteArray name = QFile::encodeName(temp_);
    book_->workbook = workbook_new_opt(name.constData(), &options);
    if (!book_->workbook) {
        discard();
        throw db::DbError(db::condition::kIoError, QStringLiteral("cannot start ") + target_);
    }
    book_->sheet = workbook_add_worksheet(book_->workbook, nullptr);
    book_->whole = workbook_add_format(book_->workbook);
    format_set_num_format(book_->whole, "0");
    book_->amount = workbook_add_format(book_->workbook);
    format_set_num_format(book_->amount, "#,##0.00");
    for (size_t c = 0; c < columns_.size(); ++c) {
        book_->utf8 = cellText(columns_[c].title).toUtf8();
        worksheet_write_string(book_->sheet, 0, lxw_col_t(c), book_->utf8.constData(), nullptr);
    }
}

SpreadsheetWriter::~SpreadsheetWriter() {
    discard();
}

void SpreadsheetWriter::discard() {
    book_.reset();
    if (!temp_.isEmpty()) QFile::remove(temp_);
    temp_.clear();
}

void SpreadsheetWriter::addRow(const std::vector<SheetCell>& cells) {
    if (!book_ || !book_->workbook) throw std::logic_error("the spreadsheet is finished");
    const lxw_row_t row = lxw_row_t(++rows_);
    lxw_worksheet* ws = book_->sheet;
    auto text = [&](lxw_col_t col, const QString& s) {
        const QString t = cellText(s);
        if (t.isEmpty()) return LXW_NO_ERROR;
        book_->utf8 = t.toUtf8();
        return worksheet_write_string(ws, row, col, book_->utf8.constData(), nullptr);
    };
    for (size_t c = 0; c < cells.size() && c < columns_.size(); ++c) {
        const auto col = lxw_col_t(c);
        const SheetCell& cell = cells[c];
        lxw_error e = LXW_NO_ERROR;
        const ColumnKind kind = columns_[c].kind;
        if (const QString* s = std::get_if<QString>(&cell)) {
            if (kind == ColumnKind::Amount) {
                if (const std::optional<Decimal> d = amountOfText(cellText(*s)))
                    e = worksheet_write_number(ws, row, col, sheetNumber(*d), book_->amount);
                else
                    e = text(col, *s);
            } else {
                e = text(col, *s);
            }
        } else if (const qint64* n = std::get_if<qint64>(&cell)) {
            e = worksheet_write_number(ws, row, col, double(*n),
                                       kind == ColumnKind::Amount ? book_->amount : book_->whole);
        } else {
            const Decimal& d = std::get<Decimal>(cell);
            e = worksheet_write_number(ws, row, col, sheetNumber(d),
                                       kind == ColumnKind::Whole ? book_->whole : book_->amount);
        }
        if (e != LXW_NO_ERROR)
            throw db::DbError(db::condition::kIoError,
                              QStringLiteral("%1: %2").arg(target_, QString::fromUtf8(lxw_strerror(e))));
    }
}

void SpreadsheetWriter::finish() {
    if (!book_ || !book_->workbook) throw std::logic_error("the spreadsheet is finished");
    lxw_workbook* wb = book_->workbook;
    book_->workbook = nullptr;
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR) {
        discard();
        throw db::DbError(db::condition::kIoError,
                          QStringLiteral("%1: %2").arg(target_, QString::fromUtf8(lxw_strerror(e))));
    }
    // The temporary name was made for this program alone; the file is the user's to open.
    QFile::setPermissions(temp_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ReadOther);
    std::error_code ec;
    std::filesystem::rename(fsPath(temp_), fsPath(target_), ec);
    if (ec) {
        discard();
        throw db::DbError(db::condition::kExclusiveRefused,
                          QStringLiteral("%1: %2").arg(target_, QString::fromStdString(ec.message())));
    }
    temp_.clear();
    book_.reset();
}

} // namespace mrv
