#pragma once
// Kind marks and barcode labels (the form ftb107) without the window. The mark is the kind's get1:
// "#" marked for label printing, " " not. Single marks are buffered on the kind cursor and committed
// behind the write check; the marks by entry and the marks of all kinds are written straight into the
// whole table under its lock. Page 2 works on the marked kinds, 30 labels a page, printed through the
// print buffer with the layout repd201.
#include "catalogue/access.h"
#include "catalogue/registers.h"
#include "catalogue/upkeep.h"

#include "core/printlayout.h"
#include "db/cursor.h"

#include <QString>

namespace mrv::catalogue {

constexpr int kLabelsPerPage = 30;

// The 126 characters of one label: the transfer code built from register digit, type and kind code
// (13), the register digit (1), the type and kind numbers right-aligned without their leading zeros
// (5, 7), the type name (50, blank when no type row has the code) and the kind name (50).
QString labelLine(Register r, const QString& type, const QString& kind, const QString& typeName,
                  const QString& kindName);
// int((n - 1) / 30) + 1; 0 for no marked kind.
int labelPages(qint64 marked);

enum class EntryField { TypeCode, KindCode, KindName };

class LabelMarks {
public:
    // The kinds of the register, unfiltered, in type-then-kind order, on the first.
    LabelMarks(Register r, Access access);
    ~LabelMarks(); // the kinds table unfiltered again
    LabelMarks(const LabelMarks&) = delete;
    LabelMarks& operator=(const LabelMarks&) = delete;

    Register reg() const { return reg_; }
    bool mayKeep() const { return catalogue::mayKeep(access_); }
    QString title() const;
    db::Cursor& kinds() const;

    // --- page 1
    // A click on the mark cell toggles, "+" sets, "-" clears: a pending edit of the pointed kind.
    void toggle();
    void setMark(bool marked);
    // The mark cell left; `noted` is the mark as it was when the cell was entered.
    WriteOutcome finishMark(const QString& noted);

    // While the text is typed the list narrows to the kinds it would mark.
    void narrow(EntryField field, const QString& text);
    // The box left: "#" for every matching kind (a blank text marks nothing); all kinds listed again
    // from the first. Answers how many kinds matched.
    qint64 markByEntry(EntryField field, const QString& text);
    static EntryField nextField(EntryField field);
    // "เพิ่ม # หมด F6" and "ล้าง # หมด F5".
    void markAll(bool marked);

    // --- page 2
    // Page 2 entered from page 1: the list limited to the marked kinds, on the first; the page count.
    int enterMarked();
    // Back to page 1: every kind listed.
    void leaveMarked();
    int pages() const { return pages_; }
    qint64 marked() const { return marked_; }
    // The page spinner left with a value outside 1 .. pages: 1.
    int pageOf(int typed) const { return typed >= 1 && typed <= pages_ ? typed : 1; }
    // The labels of page `page` (1..) into the print buffer, under the kinds table's lock, then
    // repd201 printed. False when nothing printed (no marked kind, or the print was not delivered).
    bool printPage(int page, PrintTarget target, const QString& pdfFile = {});

private:
    db::Filter matching(EntryField field, const QString& text) const;

    Register reg_;
    Access access_;
    int pages_ = 0;
    qint64 marked_ = 0;
};

} // namespace mrv::catalogue
