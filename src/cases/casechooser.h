#pragma once
// The case chooser fbi106 without its widgets: the list of the year's cases in id order, filtered by
// kind and by id, the barcode search, the administrator's edit lock column, the way into the change
// of kind, and the print of the list with layout rebised. It writes nothing but edit_log, and that
// through the case writer's own edit-lock write.
//
// The case list opens it in one line, and the hub of the chosen case when a choice closed it:
//     cases::CaseChooser chooser = cases::CaseChooser::open();
#include "cases/casewriter.h"
#include "cases/notice.h"
#include "core/printlayout.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace mrv::db {
class Cursor;
}

namespace mrv::cases {

QString chooserTitle(const QString& yy);

inline const Notice kLockedCase{QStringLiteral("ไม่สามารถเลือกได้ เพราะผู้ควบคุมระบบได้กำหนดให้แก้ไขรายการต่างๆ ไม่ได้"),
                                QStringLiteral("เลือกไม่ได้")};
inline const Notice kLockedCaseKind{
    QStringLiteral("        ไม่สามารถเลือกได้ เพราะผู้ควบคุมระบบได้กำหนดให้แก้ไขรายการต่างๆ ไม่ได้"),
    QStringLiteral("เลือกไม่ได้")};
inline const Notice kCaseHasLines{
    QStringLiteral("        ต้องลบรายการในใบเสร็จหรือใบเบิกพัสดุออกหมด จึงจะเปลี่ยนรหัสใบเสร็จหรือใบเบิกพัสดุได้"),
    QStringLiteral("เปลี่ยนรหัสใบเสร็จหรือใบเบิกพัสดุ ไม่ได้"), Icon::Exclamation};
inline const Notice kLockColumnOpened{
    QStringLiteral("        ให้คลิกคอลัมน์  แก้ไขได้  เพื่อให้ค่า T=แก้ไขรายการต่างๆ ได้  F=แก้ไขรายการต่างๆ ไม่ได้"),
    QStringLiteral("รหัสผ่านผู้ควบคุมระบบถูกต้อง"), Icon::Exclamation};

constexpr int kChooserPrintRows = 28;

class CaseChooser {
public:
    // The kind options 1..6: all cases, purchase, hire, donation, other, requisition.
    static constexpr int kOptions = 6;
    static QString optionCaption(int option); // "ทั้งหมด F2" .. "ใบเบิกพัสดุ F7"
    static QStringList headers();
    static QStringList cells(const db::Cursor& master1);
    // The lock column's button.
    QString lockButtonCaption() const;

    // No filter, the first case current and kept in dta(4), the lock column locked.
    static CaseChooser open();

    int option() const { return option_; }
    const QString& idText() const { return idText_; }
    bool lockColumnOpen() const;
    bool barcodeMode() const { return barcode_; }

    // A kind option: the list of that kind from its first row, the id box emptied.
    void chooseOption(int option);
    // Each keystroke in the id box: the rows of the kind whose id is the number the text begins
    // with (a whole number, not a prefix); a blank box leaves the kind filter alone.
    void typeId(const QString& text);
    void first();
    void last();

    struct Choice {
        bool chosen = false; // closes with true: master1 on the case, no filter, record order
        std::optional<Notice> refusal;
    };
    // A click or Enter on a row (not in the lock column while it is open).
    Choice choose(qint64 recno);
    // Esc: no filter, master1 on the case that was first at opening.
    void cancel();

    enum class KindStep {
        ShowAll, // the list was empty: it shows all cases again
        Refused, // the notice says why
        Open,    // hide the chooser, run the change of kind on master1, show the chooser again
    };
    struct KindChangeStep {
        KindStep step = KindStep::Open;
        std::optional<Notice> refusal;
    };
    // The change-of-kind button, Ctrl+B or a right click on the current row.
    KindChangeStep changeKind();

    // Ctrl+A: opens the column after `adminPassword` answers true (its notice follows), or locks it
    // again without asking.
    std::optional<Notice> toggleLockColumn(const std::function<bool()>& adminPassword);
    // A click in the lock column while it is open: that case's edit_log turned over and written at
    // once; the click does not choose. Nothing while the column is locked: the click chooses.
    std::optional<WriteResult> flipEditLock(qint64 recno);

    // Ctrl+C: the kind option into dta(7), rebised over at most 28 rows from the current one.
    bool print(PrintTarget target, const QString& pdfFile = {});

    // F12: the list in barcode order without filter, only the barcode box working.
    void startBarcode();
    enum class BarcodeStep {
        Again,   // nothing found or nothing typed: an empty box takes the focus again
        Back,    // "0": the list again on the row current before the search
        Chosen,  // closes with true
        Refused, // a locked case: the notice, then an empty box again
    };
    struct BarcodeResult {
        BarcodeStep step = BarcodeStep::Again;
        std::optional<Notice> refusal;
    };
    BarcodeResult enterBarcode(const QString& typed);

private:
    CaseChooser() = default;
    void applyFilter();
    void dropFilters();

    int option_ = 1;
    QString idText_;
    bool barcode_ = false;
};

} // namespace mrv::cases
