#pragma once
// The annual check's discrepancy list without its windows: fchk102 (menu 302) keeps this machine's
// chk101, one row per item whose documents and account disagree, numbered 1..n without gaps, every
// cell written as it is left; fchk103 prints it, 35 rows a page, through rechk102. Freed rows
// (del "*", number 0, deleted) are reused before the table grows. Nothing is locked: the table is
// this machine's own.
#include "catalogue/gridcolumns.h"
#include "catalogue/printchoices.h"

#include "core/printlayout.h"
#include "core/services.h"
#include "db/cursor.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace mrv::catalogue {

// A row's line, 119 characters: number (6, right), item (50), the four quantities (12 each, right,
// 2 decimals), other cause (15).
QString discrepancyLine(const db::Cursor& row);

class DiscrepancyList {
public:
    // Opens chk101 in number order (work area "chk101") on its first row; the destructor closes it.
    DiscrepancyList();
    ~DiscrepancyList();
    DiscrepancyList(const DiscrepancyList&) = delete;
    DiscrepancyList& operator=(const DiscrepancyList&) = delete;

    QString title() const;
    db::Cursor& rows() const;
    // The columns; a quantity column also has its second caption and tooltip.
    static const std::vector<GridColumn>& columns();

    // "ลบรายการ F7", "ล้างข้อมูล F4" and "ฟอร์มพิมพ์ F9" are enabled while this holds.
    bool hasRows() const { return hasRows_; }
    // At opening and on return from the print form: the list on its first row.
    void activated();

    // Where the focus goes after an add, a delete or a clear.
    enum class Focus { ItemCell, NumberColumn, AddButton };

    // F5: a new row numbered after the last, a free row taken first; the list stands on it.
    Focus add();
    // A cell left with what was typed: written at once. The number is not typed.
    bool cellLeft(const QString& field, const db::Value& value);
    // F7, without a question: the row freed and the numbers above it lowered by one. The list then
    // stands on its first row.
    Focus removeCurrent();
    // F4: both questions; only OK to both clears every row.
    static Message clearQuestion();
    static Message clearConfirmation();
    Focus clear(); // after OK to both

    struct Screen {
        QString instruction, addButton, deleteButton, clearButton, printButton, closeButton, helpTip;
        QStringList notes;
        HelpRef help;
    };
    static Screen screen();

private:
    void refreshState();

    bool hasRows_ = false;
};

// fchk103 on the list as fchk102 left it open.
class DiscrepancyPrint {
public:
    DiscrepancyPrint();

    QString title() const { return QStringLiteral("พิมพ์ผลการตรวจสอบวัสดุสิ้นเปลือง"); }
    int pageCount() const { return pages_; }
    int page() const { return page_; }
    // The spinner left: a value outside 1..pageCount is set back to 1.
    void setPage(int typed);
    PrintMode mode() const { return mode_; }
    void setMode(PrintMode m) { mode_ = m; }
    // F8 with preview, F9 straight to the printer: page `page()` into ln1..ln35, dta(5) the mode,
    // then rechk102.
    bool print(PrintTarget target, const QString& pdfFile = {});
    // The lines of page p (at most 35).
    QStringList pageLines(int p) const;

    struct Screen {
        PrintFormTexts form;
        QString countLabel, countTip, pagesWord, pageLabel, previewButton, printButton;
        Message paperAdvice;
    };
    static Screen screen();

private:
    int pages_ = 1;
    int page_ = 1;
    PrintMode mode_ = kPreselectedMode;
};

} // namespace mrv::catalogue
