#pragma once
// The copy of a receipt fbi112 and its source chooser fbi113 without their widgets. The copy is a
// new receipt case of the year holding every field and every line of an older receipt case, under a
// new id, unposted and charged to no project; the source stays as it was.
//
// The new case follows the rule of every new case: its id and barcode are its record number and the
// year's counter follows (newcase.h), so the id shown beforehand is only what is expected.
//
// The case list opens the copy in one line and the hub on the new case when it answers true:
//     cases::CaseCopy copy = cases::CaseCopy::open();
#include "cases/caseview.h"
#include "cases/notice.h"
#include "core/services.h"
#include "db/table.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace mrv::db {
class Cursor;
}

namespace mrv::cases {

inline const QString kCopyTitle = QStringLiteral("สร้างใบเสร็จใหม่จากใบเสร็จเก่า");
inline const QString kNoSourceTip = QStringLiteral("ยังไม่มีรายการจัดซื้อ-จัดจ้าง-บริจาค หรือ อื่นๆ");
inline const Notice kNoSource{QStringLiteral("ทำงานไม่ได้ เพราะยังไม่มีรายการ จัดซื้อ,จัดจ้าง,บริจาค หรือ อื่นๆ"),
                              QStringLiteral("ทำงานไม่ได้")};
inline const Notice kCopied{QStringLiteral("การสร้างใบเสร็จใหม่ จากใบเสร็จเก่าถูกต้อง"),
                            QStringLiteral("การสร้างใบเสร็จใหม่ จากใบเสร็จเก่าถูกต้อง"), Icon::Exclamation};
// Asked before the copy is made; Cancel (preselected) leaves the form as it was.
Message copyQuestion();

// The source's line grid: the viewer's columns, the last one headed "อายุ ".
QStringList copyLineHeaders(int vatMode);

// What the form shows of the source.
struct CopySource {
    qint64 expectedId = 0; // the counter + 1, read without a lock
    qint64 sourceId = 0;
    CaseView view; // in the source's own VAT mode, rate and reference-price source
    QStringList headers;
};

enum class CopyOutcome { Copied, LockRefused, Gone };
struct CopyResult {
    CopyOutcome outcome = CopyOutcome::Copied;
    qint64 id = 0;
    // Shown in this order: what the user must know about the new id, then kCopied; or the refusal
    // (the form then stays open).
    std::vector<Notice> notices;
};

class CaseCopy {
public:
    // master1 filtered to the receipt kinds on its first such row, the catalogue on its first tags.
    static CaseCopy open();

    // False when the year has no receipt case: the buttons are disabled with kNoSourceTip, the form
    // shows kNoSource on activation and cancels.
    bool hasSource() const { return hasSource_; }

    // Each activation, after the chooser, and when a cell of the grid takes the focus: the source
    // on which master1 stands; its id and VAT context into dta(51), dta(57)-(59), its lines into
    // master2.
    const CopySource& refresh();
    void pointAt(qint64 master2Recno);
    const CopySource& source() const { return source_; }

    // F12 after copyQuestion() was answered OK. Copied: master1 stands on the new case with no
    // filter on master1 or master2 and the form closes with true.
    CopyResult copy();
    // Esc, and the end of a year without receipt cases: the filters dropped, the result false.
    void cancel();

private:
    CaseCopy() = default;
    bool hasSource_ = false;
    CopySource source_;
};

// The copy of the case master1 stands on, as a new case of the year: every field of its row with
// `overrides`, and its live lines of the working-set table `linesAlias` appended after every row
// (free rows are not reused), all under the locks of the settings row, master1 and the line table
// in one transaction. Copied: master1 stands on the new case, master1 and the lines unfiltered, and
// the notices end with `done`.
CopyResult copyStandingCase(const db::Assignments& overrides, const QString& linesAlias, const Notice& done);

// The chooser fbi113 over master1 as the copy filtered it.
class CopyChooser {
public:
    inline static const QString kTitle = QStringLiteral("เลือกใบเสร็จ");
    enum class Show { All = 1, Purchase, Hire, Donation, Other };
    static QString showCaption(Show s); // "ทั้งหมด F2" .. "อื่นๆ F6"

    // Keeps the current row's record number in dta(4).
    static CopyChooser open();
    void show(Show s); // filters the list and goes to its first row
    void first();
    void last();
    // A click or Enter on a row: it becomes the source. The filter goes back to the four kinds.
    void choose(qint64 recno);
    // Esc: the source stays the one shown before.
    void cancel();

    static QStringList headers();
    static QStringList cells(const db::Cursor& master1);

private:
    CopyChooser() = default;
    void close();
};

} // namespace mrv::cases
