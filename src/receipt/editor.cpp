/*
 * Carries out what the user does in the receipt form and keeps view_, the state the form shows. An
 * editing step typically builds a Receipt from the session's shared cursors and stored
 * fingerprint, passes it to a storage function and hands the result to settle(). settle() keeps
 * the new fingerprint, shows any notice and closes the editor when the result calls for it.
 * Afterwards load() rebuilds the view from the stored rows, or activate() does so after checking
 * the case and ending any barcode entry. Once closed_ is set, the user's steps answer Closed and
 * write nothing.
 */
#include "receipt/editor.h"

#include "receipt/scan.h"
#include "receipt/storage.h"

#include "cases/hub.h"
#include "core/chkbi.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"

namespace mrv::receipt {

namespace {

using cases::ButtonState;

const QString kCoded = QStringLiteral("มีรหัสโอน เมื่อโอนลงทะเบียน จะสร้างทะเบียนคุมต่างๆ ให้");
const QString kRepair = QStringLiteral("เลือกไม่ได้ เพราะซ่อมครุภัณฑ์เก่า ไม่ต้องมีรหัสโอน");
const QString kUncoded = QStringLiteral("ไม่มีรหัสโอน เมื่อโอนลงทะเบียน จะไม่สร้างทะเบียนคุมต่างๆ ให้");
const QString kNoLines = QStringLiteral("เลือกไม่ได้ เพราะยังไม่มีรายการในใบเสร็จ");
const QString kExplanationTip =
    QStringLiteral("คำอธิบาย จำนวนเงิน(รวม) เป็น 0 / ส่วนเพิ่ม จำนวนเงิน(รวม) เป็น + /  ส่วนลด จำนวนเงิน(รวม) เป็น -");

// Gives the working set's own cursor, not a copy: a move made here is seen by the other users of
// the same alias, and a form opened from here can move it too.
db::Cursor& cursor(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

const QString& uncodedText() {
    static const QString t = QStringLiteral("ชื่อสินค้า/รายการจ้าง");
    return t;
}
const QString& explanationText() {
    static const QString t = QStringLiteral("คำอธิบาย/ส่วนเพิ่มราคา/ส่วนลดราคา");
    return t;
}

Answer ask(const Question& q) {
    return session().message({q.text, q.title, q.icon, q.buttons, q.defaultButton});
}

// A hire with any character code other than make-new counts as a repair.
bool repairHire(const cases::CaseRow& c) {
    return c.kind() == cases::Kind::Hire &&
           !cases::sameCode(c.typenewold(), cases::kCharacterMakeNew, cases::kCharacterWidth);
}

} // namespace

const QString& actionCaption(LineAction a) {
    // Indexed by the numeric value of LineAction, so the order here must follow the enum, as must
    // the indexes in actionStates().
    static const std::array<QString, kLineActions> captions = {
        QStringLiteral("เพิ่มรายการใหม่ [มีรหัสโอน] ใช้บาร์โค้ด ............................... F3"),
        QStringLiteral("เพิ่มรายการใหม่ [มีรหัสโอน] ใช้ทะเบียน/ประเภท/ชนิด ........ F4"),
        QStringLiteral("เพิ่มรายการใหม่ [ไม่มีรหัสโอน] ............................................. F5"),
        QStringLiteral("เพิ่มคำอธิบาย/ส่วนเพิ่มราคา/ส่วนลดราคา ............................. F6"),
        QStringLiteral("แก้ไขรหัสโอนรายการ Pointer ชี้ ใช้บาร์โค้ด ........................ F7"),
        QStringLiteral("แก้ไขรหัสโอนรายการ Pointer ชี้ ใช้ทะเบียน/ประเภท/ชนิด..F8"),
        QStringLiteral("ลบรายการ Pointer ชี้ .......................................................... F9"),
    };
    return captions[size_t(a)];
}

// Slots 0 and 1 add coded lines, 2 an uncoded line, 3 an explanation, 4 and 5 change a code, 6
// deletes. A repair hire refuses codes altogether; a purchase or a make-new hire refuses uncoded
// lines; other kinds take both. Explanations stay open in each case, while deleting needs at least
// one line.
std::array<ButtonState, kLineActions> actionStates(const cases::CaseRow& c) {
    std::array<ButtonState, kLineActions> s;
    const bool lines = c.orderline() > 0;
    s[3] = {true, kExplanationTip};
    if (repairHire(c)) {
        s[0] = s[1] = {false, kRepair};
        s[2] = {true, {}};
        s[4] = s[5] = {false, kRepair};
    } else {
        s[0] = s[1] = {true, kCoded};
        // A case without a kind is treated as Other, so uncoded lines are allowed. A hire that
        // gets here is a make-new one, since repairs were taken by the branch above.
        switch (c.kind().value_or(cases::Kind::Other)) {
        case cases::Kind::Purchase:
            s[2] = {false, QStringLiteral("เลือกไม่ได้ เพราะซื้อของใหม่ ต้องมีรหัสโอน")};
            break;
        case cases::Kind::Hire:
            s[2] = {false, QStringLiteral("เลือกไม่ได้ เพราะจ้างทำของใหม่ ต้องมีรหัสโอน")};
            break;
        default:
            s[2] = {true, kUncoded};
            break;
        }
        s[4] = s[5] = lines ? ButtonState{true, {}} : ButtonState{false, kNoLines};
    }
    s[6] = lines ? ButtonState{true, {}} : ButtonState{false, kNoLines};
    return s;
}

QString editorCaption(const QString& yy, const cases::CaseRow& c) {
    // The kind and method as the hub's first line shows them, without its "1. ".
    return QStringLiteral("[ ปีงบประมาณ ") + yy + QStringLiteral(" ] เพิ่ม/ลบ/แก้ไข ใบเสร็จ เป็นใบเสร็จของ") +
           cases::kindMethodLine(c).mid(3) + QStringLiteral(" รหัสใบเสร็จ ") + QString::number(c.idno());
}

QString consumablesPageCaption(const QString& yy) {
    return QStringLiteral("บัญชีวัสดุสิ้นเปลือง ปีงบประมาณ ") + yy;
}

// Gives the record number of the first coded line whose quantity is zero or negative, or 0 when
// there is none. Uncoded lines and explanations may go without a quantity.
qint64 lineWithoutQuantity(const std::vector<ReceiptLine>& lines) {
    for (const ReceiptLine& l : lines)
        if (l.coded() && l.money.unit.sign() <= 0) return l.recno;
    return 0;
}

// Vendor, address and receipt number must hold more than blanks; phone, book number and date are
// not checked.
bool headerComplete(const Header& h) {
    return !h.ran.trimmed().isEmpty() && !h.add1.trimmed().isEmpty() && !h.lagti.trimmed().isEmpty();
}

// --- the editor

ReceiptEditor::ReceiptEditor(Catalogue& catalogue, Opener open)
    : catalogue_(catalogue), open_(std::move(open)) {}

// Built anew for each operation, so it starts from the fingerprint last kept in the session. The
// operation can change the fingerprint inside the Receipt, so the same object must go to settle()
// afterwards.
Receipt ReceiptEditor::receipt() const {
    return Receipt{cursor("master1"), cursor("master2"), session().dta.text(cases::slot::kFingerprint), {}};
}

// Done and Unchanged both count as success. Any other outcome that does not close the editor
// answers Stays.
Step ReceiptEditor::settle(const Receipt& r, const Result& res) {
    // Must come before close(), which builds another Receipt from this slot; with the old value
    // there, the user's own change would look like one made elsewhere.
    session().dta(cases::slot::kFingerprint) = r.fingerprint;
    if (res.notice) cases::show(*res.notice);
    if (res.closes()) {
        close();
        return Step::Closed;
    }
    return res.outcome == Outcome::Done || res.outcome == Outcome::Unchanged ? Step::Done : Step::Stays;
}

// A true answer from ChkBi() closes the editor. Callers must stop on Closed, since close() has
// then already done its final writing.
Step ReceiptEditor::guardCase() {
    if (closed_) return Step::Closed;
    if (!ChkBi()) return Step::Done;
    close();
    return Step::Closed;
}

// The two captions are set once here; load() leaves them alone.
Step ReceiptEditor::open() {
    const cases::CaseRow c = cases::CaseRow::of(cursor("master1"));
    view_.caption = editorCaption(session().y_sele, c);
    view_.page1Caption = consumablesPageCaption(session().y_sele);
    return activate();
}

// Rereads both rows before taking any value, then copies the case's VAT rate, VAT mode and price
// source to the session slots and rebuilds the view from the same row. It leaves view_.scan alone,
// so it can run in the middle of a barcode entry.
void ReceiptEditor::load() {
    Session& s = session();
    db::Cursor& master1 = cursor("master1");
    db::Cursor& master2 = cursor("master2");
    master1.refresh();
    master2.refresh();
    // A cursor past the last line goes back to the first. If it is still at the end, the case
    // shows no line and the code below stays empty.
    if (master2.eof()) master2.top();
    const cases::CaseRow c = cases::CaseRow::of(master1);
    s.dta(cases::slot::kVatRate) = c.pasee();
    s.dta(cases::slot::kVatMode) = c.kidpasee();
    s.dta(cases::slot::kPriceSource) = c.price2y();

    view_.header = headerOf(master1);
    view_.dateText = datetocw(view_.header.daybj);
    view_.rate = c.pasee();
    // The rate can be edited only until the first line exists, which is why firstLineConfirmed()
    // asks at that moment.
    view_.rateEditable = c.orderline() == 0;
    view_.vatMode = c.kidpasee();
    view_.source = c.price2y();
    view_.sourceButton = cases::priceButtonCaption(c.price2y());
    view_.sourceLabel = cases::priceSourceCaption(c.price2y());
    view_.actions = actionStates(c);
    const QString code = master2.eof() ? QString() : master2.text(QStringLiteral("codeown"));
    view_.pointed = pointedNames(c.orderline(), code, catalogue_);
    const KindPanel panel = kindPanel(c.orderline(), code, catalogue_, c.kidpasee(), c.price2y());
    // Copied before the new panel overwrites them. Prices kept this way are for show only:
    // clickReference() ignores clicks while pricesFilled is false.
    const std::array<Decimal, 12> kept = view_.panel.prices;
    view_.panel = panel;
    if (!panel.pricesFilled) view_.panel.prices = kept; // the reference boxes are not refilled
    view_.totals = c.totals();
}

// The full return to the form: checks the case, ends any barcode entry and reloads. Use load()
// alone where an entry has to go on.
Step ReceiptEditor::activate() {
    if (guardCase() == Step::Closed) return Step::Closed;
    view_.scan = ScanMode::None;
    load();
    return Step::Done;
}

Step ReceiptEditor::pointAt(qint64 master2Recno) {
    if (closed_) return Step::Closed;
    db::Cursor& master2 = cursor("master2");
    master2.revert();
    master2.go(master2Recno);
    return activate();
}

// --- line actions

bool ReceiptEditor::firstLineConfirmed() {
    // The question comes up only while the case has no line. When it is refused, the callers send
    // the user to the rate box, which can still be edited then.
    if (cases::CaseRow::of(cursor("master1")).orderline() != 0) return true;
    return ask(notices::kFirstLine) == Answer::Ok;
}

// Enabled states come from the last load(), so a key pressed for a disabled button does nothing,
// as does any action during a barcode entry. The case is checked after that, before anything is
// asked or written.
Step ReceiptEditor::press(LineAction a) {
    if (closed_) return Step::Closed;
    if (view_.scan != ScanMode::None || !view_.actions[size_t(a)].enabled) return Step::Done;
    if (guardCase() == Step::Closed) return Step::Closed;
    Session& s = session();
    db::Cursor& master2 = cursor("master2");
    switch (a) {
    case LineAction::ByBarcode:
        // Nothing is written yet: the mode only tells scan() what to do with the codes that
        // follow.
        view_.scan = ScanMode::NewLines;
        return Step::Scanning;
    case LineAction::FromCatalogue:
        if (!firstLineConfirmed()) {
            activate();
            return Step::FocusRate;
        }
        // Set before the form opens: 2 goes with adding lines from the catalogue, 3 further down
        // with changing the code of the line pointed at.
        s.dta(cases::slot::kCatalogueMode) = 2;
        master2.revert();
        open_(QStringLiteral("ftb101_1"));
        return activate();
    case LineAction::Uncoded:
    case LineAction::Explanation: {
        if (!firstLineConfirmed()) {
            activate();
            return Step::FocusRate;
        }
        NewLine l;
        // Code and unit name are filled with blanks to their full widths. An uncoded line and an
        // explanation differ only in their text and in whether the line is numbered.
        l.codeown = QString(kCodeWidth, u' ');
        l.raykan = a == LineAction::Uncoded ? uncodedText() : explanationText();
        l.nameunit = QString(kUnitNameWidth, u' ');
        l.numbered = a == LineAction::Uncoded;
        Receipt r = receipt();
        if (settle(r, insertline(r, l)) == Step::Closed) return Step::Closed;
        return activate();
    }
    case LineAction::CodeByBarcode:
    case LineAction::CodeFromCatalogue:
        // Only a line that already has a transfer code can have it changed; with no line, or on an
        // uncoded one, the user gets a notice and nothing is opened.
        if (master2.eof() || !lineOf(master2).coded()) {
            cases::show(notices::kNoTransferCode);
            if (a == LineAction::CodeFromCatalogue) activate();
            return Step::Stays;
        }
        if (a == LineAction::CodeByBarcode) {
            view_.scan = ScanMode::CodeChange;
            return Step::Scanning;
        }
        s.dta(cases::slot::kCatalogueMode) = 3;
        master2.revert();
        open_(QStringLiteral("ftb101"));
        return activate();
    case LineAction::Delete: {
        // Any answer but Ok leaves the line and the view as they were.
        if (ask(notices::kDelete) != Answer::Ok) return Step::Done;
        Receipt r = receipt();
        if (settle(r, deleteline(r)) == Step::Closed) return Step::Closed;
        return activate();
    }
    }
    return Step::Done;
}

// Takes the text of the scan box and acts by the mode in force. Shop codes have a width of their
// own and go to scanShop(); new lines and code changes share the path below. A blank box keeps
// waiting, and the end input leaves the entry through activate().
Step ReceiptEditor::scan(const QString& box) {
    if (closed_) return Step::Closed;
    switch (view_.scan) {
    case ScanMode::None:
        return Step::Done;
    case ScanMode::Shop:
        return scanShop(box);
    default:
        break;
    }
    switch (classify(box, kScanWidth)) {
    case ScanInput::Blank:
        return Step::Scanning;
    case ScanInput::End:
        if (activate() == Step::Closed) return Step::Closed;
        return Step::ScanEnded;
    case ScanInput::Code:
        break;
    }
    const QString code = scanned(box, kScanWidth);
    return scanCode(code);
}

// Ok opens a form with the unknown code handed over in the session slots, then ends the entry; the
// code is not put on the receipt, so the user is asked to scan it again. Any other answer goes on
// scanning.
Step ReceiptEditor::notFound(const QString& code) {
    if (ask(notices::kNotFound) != Answer::Ok) return Step::Scanning;
    Session& s = session();
    // Both slots must be filled before open_(), because the form gets nothing else from here but
    // its name.
    s.dta(56) = 3;
    s.dta(54) = code;
    open_(QStringLiteral("fsinka101"));
    if (activate() == Step::Closed) return Step::Closed;
    cases::show(notices::kScanAgain);
    return Step::ScanEnded;
}

// Resolves the code first and writes only when a kind was found. Depending on the mode, the item
// becomes a new line or replaces the code of the line pointed at.
Step ReceiptEditor::scanCode(const QString& code) {
    const QString fp = session().dta.text(cases::slot::kFingerprint);
    // The callback compares the stored case's fingerprint with the one this editor holds, so that
    // the lookup can report a case changed elsewhere as Changed, which closes the editor instead
    // of asking about an unknown code.
    const Resolved found =
        resolveCode(catalogue_, code, [&] { return storedCaseFingerprint(cursor("master1")) == fp; });
    switch (found.how) {
    case Resolution::Found:
        break;
    case Resolution::KindMissing:
        cases::show(notices::kKindMissing);
        return Step::Scanning;
    case Resolution::Changed:
        cases::show(notices::kCaseChanged);
        close();
        return Step::Closed;
    case Resolution::NotFound:
        return notFound(code);
    }
    Receipt r = receipt();
    const bool newLine = view_.scan == ScanMode::NewLines;
    const Result res = newLine ? insertline(r, scannedLine(found.item)) : changeCode(r, found.item, false);
    if (settle(r, res) == Step::Closed) return Step::Closed;
    if (newLine) {
        // activate() would set the scan mode to None and end the entry after one line. An insert
        // that was refused without closing also comes here, so the next code can be scanned.
        load(); // the grid shows the new line; the entry goes on
        return Step::Scanning;
    }
    // One changed code ends the entry.
    if (activate() == Step::Closed) return Step::Closed;
    return Step::ScanEnded;
}

// --- the grid

Step ReceiptEditor::leaveNumber(MoneyCell cell, const Decimal& typed) {
    // Compares the typed number with what the cell shows in the present VAT mode and stores the
    // value enterCell() settles on, not the typed one. On a durable line with quantity 2, typing
    // 2.5 shows the fraction notice and stores 2 again.
    if (closed_) return Step::Closed;
    db::Cursor& master2 = cursor("master2");
    if (master2.eof()) return Step::Done;
    master2.revert();
    const ReceiptLine line = lineOf(master2);
    const int mode = view_.vatMode;
    // The old value is read from the row itself, after revert(), and not from the grid, so the
    // comparison is with the line's data.
    const CellEntry e = enterCell(cell, cellValue(line.money, cell, mode), typed, line.durable());
    if (e.unchanged) return Step::Done;
    if (e.fractionRefused)
        cases::show(mode == cases::kVatInside ? notices::kFractionG1 : notices::kFractionG2);
    Receipt r = receipt();
    const Step step = settle(r, storeCell(r, cell, e.value));
    // Runs after a refusal too, so that the grid shows the stored values in place of the typed
    // one.
    if (step != Step::Closed) load();
    return step;
}

Step ReceiptEditor::leaveText(TextCell cell, const QString& typed) {
    // The text is not compared here: storeText() gets it as typed, and the reload shows what the
    // line really holds.
    if (closed_) return Step::Closed;
    Receipt r = receipt();
    const Step step = settle(r, storeText(r, cell, typed));
    if (step != Step::Closed) load();
    return step;
}

// Hands the line's code and its register, type and kind names to another form through slots 7 to
// 11. The names come from view_.pointed, which load() worked out for the line then pointed at, so
// a move of the cursor must go through pointAt() to keep the two in step.
Step ReceiptEditor::rightClickItem() {
    if (guardCase() == Step::Closed) return Step::Closed;
    db::Cursor& master2 = cursor("master2");
    if (master2.eof() || !lineOf(master2).coded()) return Step::Done;
    Session& s = session();
    const cases::PointedLine& p = view_.pointed;
    s.dta(7) = master2.text(QStringLiteral("codeown"));
    s.dta(8) = p.registerDigit + p.registerName.trimmed();
    s.dta(9) = p.typeCode + p.typeName.trimmed();
    s.dta(10) = p.kindCode + p.kindName.trimmed();
    // The opened form can move the shared cursor, so the record number is remembered and the
    // cursor put back before the reload, which reads the line it stands on.
    const qint64 line = master2.recno();
    s.dta(11) = line;
    master2.revert();
    open_(QStringLiteral("fbi111"));
    master2.go(line);
    return activate();
}

// --- the case's values

Step ReceiptEditor::leaveRate(const Decimal& before, const Decimal& typed) {
    // Both the old and the typed rate go to setRate(), which decides what is stored; the reload
    // then brings the box, lines and totals in step with it.
    if (closed_) return Step::Closed;
    Receipt r = receipt();
    const Step step = settle(r, setRate(r, before, typed));
    if (step != Step::Closed) load();
    return step;
}

Step ReceiptEditor::chooseVatMode(int mode) {
    // A choice made during a barcode entry is ignored, because the activate() at the end would
    // break off the entry. A closed editor still answers Closed first.
    if (closed_ || view_.scan != ScanMode::None) return closed_ ? Step::Closed : Step::Done;
    Receipt r = receipt();
    if (settle(r, setVatMode(r, mode)) == Step::Closed) return Step::Closed;
    return activate();
}

// Follows the same path as chooseVatMode(). The reload also renews the source's button, label and
// session slot.
Step ReceiptEditor::chooseSource(int source) {
    if (closed_ || view_.scan != ScanMode::None) return closed_ ? Step::Closed : Step::Done;
    Receipt r = receipt();
    if (settle(r, setSource(r, source)) == Step::Closed) return Step::Closed;
    return activate();
}

// Like leaveRate(), passes on the value before the edit as well as the typed one, and reloads
// unless the editor closed.
Step ReceiptEditor::leaveTotal(TotalBox box, const Decimal& before, const Decimal& typed) {
    if (closed_) return Step::Closed;
    Receipt r = receipt();
    const Step step = settle(r, typeTotal(r, box, before, typed));
    if (step != Step::Closed) load();
    return step;
}

Step ReceiptEditor::clickReference(int box) {
    if (closed_) return Step::Closed;
    // Boxes count from 1 and the array from 0: box 7 takes prices[6], the first price without VAT.
    // With pricesFilled false the boxes may still show an earlier line's prices, which must not be
    // copied to this one.
    if (box < 1 || box > 12 || !view_.panel.pricesFilled) return Step::Done;
    Receipt r = receipt();
    // The namespace has to be written out: inside the class the plain name would find this method,
    // not the free function that stores the price. setEqual() and scanShop() do the same.
    if (settle(r, receipt::clickReference(r, box, view_.panel.prices[size_t(box - 1)])) == Step::Closed)
        return Step::Closed;
    return activate();
}

Step ReceiptEditor::setEqual() {
    if (closed_) return Step::Closed;
    const Answer a = ask(notices::kSetEqual);
    // Yes and No both write, passing true and false as the direction; any other answer only
    // reloads.
    if (a == Answer::Yes || a == Answer::No) {
        Receipt r = receipt();
        if (settle(r, receipt::setEqual(r, a == Answer::Yes)) == Step::Closed) return Step::Closed;
    }
    return activate();
}

// --- header and vendor

Step ReceiptEditor::leaveHeader(HeaderBox box, const QString& typed) {
    if (guardCase() == Step::Closed) return Step::Closed;
    // Works on a copy, so view_ is untouched until load() reads the case back. The whole header is
    // written even though one box changed, so the other fields go along as the view holds them.
    Header h = view_.header;
    QString* field = nullptr;
    switch (box) {
    case HeaderBox::Vendor:
        field = &h.ran;
        break;
    case HeaderBox::Address:
        field = &h.add1;
        break;
    case HeaderBox::Phone:
        field = &h.tel1;
        break;
    case HeaderBox::Book:
        field = &h.bookno;
        break;
    case HeaderBox::Number:
        field = &h.lagti;
        break;
    }
    // Trailing blanks do not count as a change: a field holding "A12  " and a box holding "A12"
    // write nothing.
    if (db::rtrimmed(*field) == db::rtrimmed(typed)) return Step::Done;
    *field = typed;
    Receipt r = receipt();
    const Step step = settle(r, writeHeader(r, h));
    if (step != Step::Closed) load();
    return step;
}

// Text that is not a date changes nothing and keeps the user in the box. A readable one is written
// without comparing it with the old date.
Step ReceiptEditor::leaveDate(const QString& typed) {
    if (closed_) return Step::Closed;
    const std::optional<QDate> d = typedDate(typed);
    if (!d) {
        cases::show(notices::kBadDate);
        return Step::Stays;
    }
    view_.header.daybj = *d;
    view_.dateText = datetocw(*d);
    if (guardCase() == Step::Closed) return Step::Closed;
    Receipt r = receipt();
    const Step step = settle(r, writeHeader(r, view_.header));
    if (step != Step::Closed) load();
    return step;
}

// Puts the date from kaddress in the view only. It reaches the case with a later header write,
// from leaveDate() or from a changed box in leaveHeader(); a load() before that shows the stored
// date again.
Step ReceiptEditor::serverDate() {
    if (guardCase() == Step::Closed) return Step::Closed;
    db::Cursor& kaddress = cursor("kaddress");
    if (kaddress.eof()) kaddress.top();
    view_.header.daybj = kaddress.date(QStringLiteral("curentday"));
    view_.dateText = datetocw(view_.header.daybj);
    return Step::Done;
}

Step ReceiptEditor::pickShop() {
    if (guardCase() == Step::Closed) return Step::Closed;
    const bool chosen = open_(QStringLiteral("fran102"));
    // Checked a second time because the case may have changed while the shop list was open. This
    // comes before looking at the choice, so even a cancelled list can end in Closed.
    if (guardCase() == Step::Closed) return Step::Closed;
    if (!chosen) return Step::Done;
    Receipt r = receipt();
    // The vendor's data come from the row the ran cursor stands on after the list; book and
    // receipt number belong to this receipt and are taken from the view.
    if (settle(r, copyShop(r, shopOf(cursor("ran")), view_.header.bookno, view_.header.lagti, true)) ==
        Step::Closed)
        return Step::Closed;
    return activate();
}

Step ReceiptEditor::shopByBarcode() {
    if (closed_ || view_.scan != ScanMode::None) return closed_ ? Step::Closed : Step::Done;
    if (guardCase() == Step::Closed) return Step::Closed;
    // Only starts the entry; the code itself comes later through scan(), which passes it to
    // scanShop().
    view_.scan = ScanMode::Shop;
    return Step::Scanning;
}

Step ReceiptEditor::scanShop(const QString& box) {
    switch (classify(box, kShopScanWidth)) {
    case ScanInput::Blank:
        return Step::Scanning;
    case ScanInput::End:
        if (activate() == Step::Closed) return Step::Closed;
        return Step::ScanEnded;
    case ScanInput::Code:
        break;
    }
    db::Cursor& ran = cursor("ran");
    // Searches the table and not the shared cursor, so ran moves only when a shop is found. 0
    // means no match, and the entry waits for another code.
    const qint64 shop = receipt::shopByBarcode(ran.table().database().table(ran.def()), box);
    if (shop == 0) return Step::Scanning;
    ran.revert();
    ran.go(shop);
    Receipt r = receipt();
    if (settle(r, copyShop(r, shopOf(ran), view_.header.bookno, view_.header.lagti, false)) == Step::Closed)
        return Step::Closed;
    if (activate() == Step::Closed) return Step::Closed;
    return Step::ScanEnded;
}

// --- closing

Step ReceiptEditor::exit() {
    // The checks run in a fixed order: the case, the header, then the quantities. The first that
    // fails keeps the editor open, and close() is reached only when all have passed. During a
    // barcode entry the request is ignored.
    if (closed_) return Step::Closed;
    if (view_.scan != ScanMode::None) return Step::Done;
    if (guardCase() == Step::Closed) return Step::Closed;
    if (!headerComplete(view_.header)) {
        cases::show(notices::kIncomplete);
        return Step::Stays;
    }
    const Receipt r = receipt();
    // Kept in a member so the line is still known after this call; it is 0 when no coded line
    // lacks a quantity. The cursor is moved to that line so the user can type the missing number
    // there.
    quantityLine_ = lineWithoutQuantity(caseLines(r.lines(), r.idno()));
    if (quantityLine_ != 0) {
        cases::show(notices::kQuantityMissing);
        db::Cursor& master2 = cursor("master2");
        master2.revert();
        master2.go(quantityLine_);
        return Step::FocusQuantity;
    }
    close();
    return Step::Closed;
}

// The one way out, used by exit(), guardCase(), settle() and a scan that finds the case changed.
// closed_ is set before the writing, so a second call returns at once and setunitout() runs only
// once.
void ReceiptEditor::close() {
    if (closed_) return;
    closed_ = true;
    view_.scan = ScanMode::None;
    // A case another machine changed or posted keeps its issue quantities: the fingerprint under
    // the lock no longer matches, and setunitout writes nothing.
    Receipt r = receipt();
    setunitout(r);
    session().dta(cases::slot::kFingerprint) = r.fingerprint;
}

} // namespace mrv::receipt
