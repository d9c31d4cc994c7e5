/*
 * Moves the session's shared master1 cursor through the list of cases, and keeps what must outlast
 * a single call in numbered session slots. The option and the id text are members from which the
 * filter is rebuilt at each change. A caller starts with open() and ends with choose() or
 * cancel(), both of which remove the filter and order before placing the cursor, since other code
 * uses the same cursor. Barcode search is a mode in between: startBarcode() must come before
 * enterBarcode(), whose seek needs the order set there.
 */
#include "cases/casechooser.h"

#include "cases/caserow.h"
#include "cases/kindfilter.h"
#include "cases/pageprint.h"
#include "core/chkbi.h"
#include "core/session.h"
#include "db/codec.h"
#include "db/cursor.h"

namespace mrv::cases {

namespace {

// The record cancel() returns to. CopyChooser keeps its record in the same slot 4, so the two
// choosers overwrite each other's value.
constexpr int kKeptRecord = 4;
// Set by startBarcode() and read when 0 is typed to leave the search.
constexpr int kSearchStart = 5;
constexpr int kColumnOpen = 6;
constexpr int kPrintOption = 7;

db::Cursor& master1() {
    return session().work()[QStringLiteral("master1")];
}

// The number the text begins with (after blanks); 0 when it begins with no digit.
qint64 leadingNumber(const QString& text) {
    const QString t = text.trimmed();
    qint64 n = 0;
    for (QChar ch : t) {
        // isDigit() also accepts Thai and other Unicode digits; the second test stops at those,
        // because subtracting '0' would give a wrong value. So 12ab gives 12.
        if (!ch.isDigit() || ch.unicode() > '9') break;
        if (n > 99999999) break; // no id is that long; a longer run matches nothing anyway
        n = n * 10 + (ch.unicode() - '0');
    }
    return n;
}

} // namespace

QString chooserTitle(const QString& yy) {
    return QStringLiteral("[ ปีงบประมาณ ") + yy + QStringLiteral(" ] เลือกใบเสร็จ/ใบเบิกพัสดุเก่า");
}

QString CaseChooser::optionCaption(int option) {
    static const char16_t* captions[] = {u"ทั้งหมด F2", u"จัดซื้อ F3", u"จัดจ้าง F4",
                                         u"บริจาค F5", u"อื่นๆ F6",  u"ใบเบิกพัสดุ F7"};
    return option >= 1 && option <= kOptions ? QString::fromUtf16(captions[option - 1]) : QString();
}

QStringList CaseChooser::headers() {
    return {QStringLiteral("รหัสใบเสร็จ/เบิก"),
            QStringLiteral("แก้ไขได้"),
            QStringLiteral("ประเภท"),
            QStringLiteral("ลักษณะ"),
            QStringLiteral("แบบ"),
            QStringLiteral("รายการทั้งหมด"),
            QStringLiteral("ลงทะเบียน/ตัดยอด"),
            QStringLiteral("เรื่องรายงานขอซื้อ/ขอจ้าง")};
}

QStringList CaseChooser::cells(const db::Cursor& master1) {
    const CaseRow c = CaseRow::of(master1);
    // The column shows whether the case can be edited, hence the negation of the lock.
    return {QString::number(c.idno()), L2C(!c.editLocked()),
            db::rtrimmed(c.typebj()),  db::rtrimmed(c.typenewold()),
            db::rtrimmed(c.bab()),     QString::number(c.order()),
            L2C(c.posted()),           db::rtrimmed(c.text("story"))};
}

QString CaseChooser::lockButtonCaption() const {
    return lockColumnOpen() ? QStringLiteral("ปิดแก้ไขคอลัมน์ แก้ไขได้ ^A")
                            : QStringLiteral("เปิดแก้ไขคอลัมน์ แก้ไขได้ ^A");
}

CaseChooser CaseChooser::open() {
    Session& s = session();
    db::Cursor& c = master1();
    c.setOrder({});
    c.setFilter({});
    c.top();
    s.dta(kColumnOpen) = false;
    // Taken after top() with no filter or order, so it is the first case of the whole list and not
    // the row current before opening.
    s.dta(kKeptRecord) = c.recno();
    return CaseChooser();
}

bool CaseChooser::lockColumnOpen() const {
    const db::Value& v = session().dta(kColumnOpen);
    // Any value that is not a logical one counts as closed.
    return v.isLogical() && v.toBool();
}

void CaseChooser::applyFilter() {
    db::Filter f;
    // Option 1 adds no kind condition; option 2 takes the first offered kind, index 0, and option
    // 6 index 4.
    if (option_ > 1) f = kindIs(kKindsOffered[size_t(option_ - 2)]);
    // A text that is not blank but starts with no digit still adds a condition, on id 0.
    if (!idText_.trimmed().isEmpty())
        f = f && db::Filter::eq(QStringLiteral("idno"), db::Value(leadingNumber(idText_)));
    master1().setFilter(f);
}

void CaseChooser::chooseOption(int option) {
    if (option < 1 || option > kOptions) return;
    option_ = option;
    // Emptied before the filter is rebuilt, or the old id would go on narrowing the new kind.
    idText_.clear();
    applyFilter();
    master1().top();
}

void CaseChooser::typeId(const QString& text) {
    idText_ = text;
    applyFilter();
    // A blank box keeps the current row; a number shows its case first.
    if (!text.trimmed().isEmpty()) master1().top();
}

void CaseChooser::first() {
    master1().top();
}

void CaseChooser::last() {
    master1().bottom();
}

// Places no row itself: callers that need a particular case call go() afterwards.
void CaseChooser::dropFilters() {
    db::Cursor& c = master1();
    c.setFilter({});
    c.setOrder({});
    option_ = 1;
    idText_.clear();
}

CaseChooser::Choice CaseChooser::choose(qint64 recno) {
    db::Cursor& c = master1();
    // Looked up in the table by record number, independent of the row the cursor stands on.
    const std::optional<CaseRow> stored = CaseRow::stored(c.table(), recno);
    // Not chosen and no notice: the row is gone, and the caller has nothing to show.
    if (!stored) return {false, std::nullopt};
    // Returns before anything is changed, so filter, kept record and barcode mode survive a
    // refusal.
    if (stored->editLocked()) return {false, kLockedCase};
    session().dta(kKeptRecord) = recno;
    dropFilters();
    barcode_ = false;
    c.go(recno);
    return {true, std::nullopt};
}

void CaseChooser::cancel() {
    dropFilters();
    barcode_ = false;
    master1().go(session().dta.number(kKeptRecord).toInt64());
}

CaseChooser::KindChangeStep CaseChooser::changeKind() {
    db::Cursor& c = master1();
    if (c.eof()) {
        chooseOption(1);
        return {KindStep::ShowAll, std::nullopt};
    }
    // Read again so that the lock and the line count are judged on the current row.
    c.refresh();
    const CaseRow row = CaseRow::of(c);
    if (row.editLocked()) return {KindStep::Refused, kLockedCaseKind};
    // A locked case leaves the filter alone, while a case refused for its lines has already lost
    // it.
    dropFilters();
    if (row.orderline() != 0) return {KindStep::Refused, kCaseHasLines};
    return {KindStep::Open, std::nullopt};
}

std::optional<Notice> CaseChooser::toggleLockColumn(const std::function<bool()>& adminPassword) {
    Session& s = session();
    if (lockColumnOpen()) {
        s.dta(kColumnOpen) = false;
        return std::nullopt;
    }
    // A missing callback and a wrong password look the same: no notice, and the column stays
    // closed. Closing also gives no notice, so ask lockColumnOpen() for the state.
    if (!adminPassword || !adminPassword()) return std::nullopt;
    s.dta(kColumnOpen) = true;
    return kLockColumnOpened;
}

std::optional<WriteResult> CaseChooser::flipEditLock(qint64 recno) {
    db::Cursor& c = master1();
    if (!lockColumnOpen()) return std::nullopt;
    if (!c.go(recno)) return WriteResult{WriteOutcome::Gone, notices::kCaseGone};
    // Without this the negation below could start from an old value and write the state the case
    // already has.
    c.refresh();
    return setEditLock(c, !CaseRow::of(c).editLocked());
}

bool CaseChooser::print(PrintTarget target, const QString& pdfFile) {
    session().dta(kPrintOption) = option_;
    return printPage(QStringLiteral("rebised"), QStringLiteral("master1"), kChooserPrintRows, target,
                     pdfFile);
}

void CaseChooser::startBarcode() {
    Session& s = session();
    db::Cursor& c = master1();
    // Must precede setOrder(), because dropFilters() clears the order too.
    dropFilters();
    c.setOrder(QStringLiteral("master1nd1"));
    if (c.eof()) c.top();
    s.dta(kSearchStart) = c.recno();
    barcode_ = true;
}

CaseChooser::BarcodeResult CaseChooser::enterBarcode(const QString& typed) {
    db::Cursor& c = master1();
    const QString t = db::rtrimmed(typed);
    if (t.isEmpty()) return {};
    if (t == QStringLiteral("0")) {
        dropFilters();
        barcode_ = false;
        c.go(session().dta.number(kSearchStart).toInt64());
        return {BarcodeStep::Back, std::nullopt};
    }
    // Kept because a failed seek may move the cursor; the miss then leaves the row as it was.
    const qint64 back = c.recno();
    // Only a whole barcode: the typed characters as they stand, never as the start of one.
    if (!c.seek({typed.left(6)})) {
        c.go(back);
        return {};
    }
    // On success choose() also ends the barcode mode; on refusal the mode stays on for the next
    // barcode.
    const Choice choice = choose(c.recno());
    if (choice.chosen) return {BarcodeStep::Chosen, std::nullopt};
    c.setOrder(QStringLiteral("master1nd1"));
    return {BarcodeStep::Refused, choice.refusal};
}

} // namespace mrv::cases
