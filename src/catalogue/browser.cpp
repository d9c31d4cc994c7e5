/*
 * Keeps a type cursor, a kind cursor and the boxes in step for the register shown. The cursors
 * belong to the session's working set, so other code may move them; each move made here ends in
 * selectType or selectKind, which read the rows under the cursors and refill the boxes. selectType
 * also narrows the kind list to the type, while a change of register goes through show first.
 * Several results leave through the session's dta slots, where later steps pick them up.
 */
#include "catalogue/browser.h"

#include "catalogue/codes.h"
#include "catalogue/lookup.h"
#include "catalogue/messages.h"
#include "core/session.h"
#include "db/database.h"

namespace mrv::catalogue {

namespace {

constexpr int kUnitWidth = 10;
constexpr int kNameWidth = 50;

// Restores filter and order but chooses no row; the constructor and afterLabels call top()
// afterwards for that.
void resetTables(const RegisterDef& d) {
    WorkingSet& w = session().work();
    for (const auto& [alias, tag] : {std::pair{d.typeAlias, d.typeTag}, std::pair{d.kindAlias, d.kindTag}}) {
        db::Cursor& c = w[alias];
        c.revert();
        c.setFilter({});
        c.setOrder(tag);
    }
}

} // namespace

Browser::Browser(BrowserMode mode, Access access) : mode_(mode), access_(access) {
    // Both registers are prepared although one is shown, since a switch or a scanned code can turn
    // to the other without resetting it.
    for (Register r : {Register::Consumables, Register::Durable}) {
        const RegisterDef& d = registerDef(r);
        resetTables(d);
        session().work()[d.typeAlias].top();
        session().work()[d.kindAlias].top();
    }
    show(registerFixed() ? Register::Durable : Register::Consumables);
    selectType();
}

// An exception leaving a destructor would end the program, hence the catch for everything.
Browser::~Browser() {
    try {
        for (Register r : {Register::Consumables, Register::Durable})
            resetTables(registerDef(r));
    } catch (...) {
        // Closing after an engine error: the handler deals with the tables.
    }
}

// The cursor depends on shown_, so a reference fetched before show() still means the former
// register.
db::Cursor& Browser::types() const {
    return session().work()[registerDef(shown_).typeAlias];
}

db::Cursor& Browser::kinds() const {
    return session().work()[registerDef(shown_).kindAlias];
}

BrowserTexts Browser::texts() const {
    const QString yy = session().y_sele;
    BrowserTexts t;
    switch (mode_) {
    case BrowserMode::Keep:
        t.title = QStringLiteral("ทะเบียน / ประเภท / ชนิด");
        t.modeLabel = QStringLiteral("เพิ่ม/ลบ/แก้ไข ทะเบียน");
        break;
    case BrowserMode::AddToReceipt:
        t.title = QStringLiteral("[ ปีงบประมาณ ") + yy + QStringLiteral(" ] เพิ่มรายการในใบเสร็จใหม่");
        t.modeLabel = QStringLiteral("เลือกเพิ่มรายการในใบเสร็จใหม่ จาก");
        t.modeButton = QStringLiteral("บันทึก เพิ่มรายการใหม่ (ลงใบเสร็จ) F5");
        break;
    case BrowserMode::ChangeLineCode:
        t.title = QStringLiteral("[ ปีงบประมาณ ") + yy + QStringLiteral(" ] แก้ไขรหัสโอน");
        t.modeLabel = QStringLiteral("เลือกแก้ไขรหัสโอนใบเสร็จใหม่ จาก");
        t.modeButton = QStringLiteral("บันทึก แก้ไขรหัสโอน (ลงใบเสร็จ) F5");
        break;
    case BrowserMode::ChooseForGoods:
        t.title = QStringLiteral("กำหนด บาร์โค้ดโอนหรือรหัสโอน ให้สินค้า");
        t.modeLabel = QStringLiteral("เลือก บาร์โค้ดรหัสโอน จาก");
        t.modeButton = QStringLiteral("เลือก บาร์โค้ดโอนหรือรหัสโอน F5");
        break;
    case BrowserMode::ChooseDurable:
        t.title = QStringLiteral("หารหัสครุภัณฑ์ให้ฟอร์ม เพิ่มรายการทะเบียนทรัพย์สินด้วยตนเอง");
        t.modeLabel = QStringLiteral("เลือก รหัสครุภัณฑ์ จาก");
        t.modeButton = QStringLiteral("เลือก รหัสครุภัณฑ์(ตาม Pointer ชี้) F5");
        break;
    }
    t.orange = mode_ != BrowserMode::Keep;
    // These captions follow the register shown, so they are out of date after a switch until
    // texts() is called again.
    const bool c = shown_ == Register::Consumables;
    t.accountButton = c ? QStringLiteral("บัญชีวัสดุสิ้นเปลือง F11") : QStringLiteral("ทะเบียนครุภัณฑ์ F11");
    t.printAllButton = c ? QStringLiteral("พิมพ์บัญชีวัสดุสิ้นเปลืองทั้งหมด") : QStringLiteral("พิมพ์ทะเบียนครุภัณฑ์ทั้งหมด");
    t.consumablesPage = QStringLiteral("บัญชีวัสดุสิ้นเปลือง ปีงบประมาณ ") + yy;
    t.permanentPage = QStringLiteral("บัญชีวัสดุถาวร ยกเลิก");
    t.durablePage = QStringLiteral("ทะเบียนครุภัณฑ์ ยกเลิก");
    return t;
}

// Changes no cursor and no box. Every caller goes on to selectType, without which the boxes would
// still describe the former register.
void Browser::show(Register r) {
    shown_ = r;
    session().dta(33) = number(r);
}

std::optional<Message> Browser::chooseOption(int option) {
    // Tested before registerFixed(), so the message comes in mode 6 too, where options 1 and 3 are
    // passed over silently.
    if (option == 2) return permanentRegisterDiscontinued();
    if (registerFixed() || (option != 1 && option != 3)) return std::nullopt;
    show(option == 1 ? Register::Consumables : Register::Durable);
    selectType();
    return std::nullopt;
}

std::optional<Message> Browser::registerTyped(int digit) {
    if (registerFixed()) return std::nullopt;
    if (digit != 1 && digit != 3) return badRegisterDigit();
    show(digit == 1 ? Register::Consumables : Register::Durable);
    selectType();
    return std::nullopt;
}

void Browser::selectType() {
    const RegisterDef& d = registerDef(shown_);
    db::Cursor& t = types();
    db::Cursor& k = kinds();
    t.revert();
    k.revert();
    const QString code = t.eof() ? QString() : t.text(QStringLiteral("idno"));
    session().dta(34) = code;
    // Type and record number of the kind pointer are taken before the filter changes, because
    // afterwards the cursor may no longer stand on that row.
    const bool had = !k.eof();
    const QString before = had ? k.text(d.kindType) : QString();
    const qint64 at = k.recno();
    // With no type pointed, the negated empty filter matches no row, so the kind list is empty
    // rather than unfiltered.
    k.setFilter(t.eof() ? !db::Filter() : db::Filter::eq(d.kindType, code));
    // Coming from a kind of type 00003, selecting 00005 gives its first kind and selecting 00002
    // its last; selecting 00003 again keeps the row. If no kind was pointed before, the last one
    // is taken.
    if (had && before == code)
        k.go(at);
    else if (had && before < code)
        k.top();
    else
        k.bottom();
    loadBoxes();
}

void Browser::selectKind() {
    kinds().revert();
    loadBoxes();
}

void Browser::loadBoxes() {
    const RegisterDef& d = registerDef(shown_);
    const db::Cursor& t = types();
    const db::Cursor& k = kinds();
    // Cleared first, so a type without kinds shows kind number 0 and empty names instead of those
    // of the kind shown before.
    boxes_ = {};
    if (!t.eof()) {
        boxes_.typeNumber = codeNumber(t.text(QStringLiteral("idno")));
        boxes_.typeName = t.text(d.typeName);
    }
    if (!k.eof()) {
        boxes_.kindNumber = codeNumber(k.text(QStringLiteral("chanit")));
        boxes_.kindName = k.text(QStringLiteral("n_chanit"));
        boxes_.transferCode = k.text(QStringLiteral("bar"));
    }
}

// The kind pointer follows by the rule in selectType: going from type 00004 to 00001 lands on the
// last kind of 00001, not its first.
void Browser::firstType() {
    types().revert();
    types().top();
    selectType();
}

void Browser::lastType() {
    types().revert();
    types().bottom();
    selectType();
}

// The filter set by selectType is still on, so top is the first kind of the selected type, not of
// the table.
void Browser::firstKind() {
    kinds().revert();
    kinds().top();
    selectKind();
}

void Browser::lastKind() {
    kinds().revert();
    kinds().bottom();
    selectKind();
}

std::optional<Message> Browser::typeNumberLeft(qint64 typed) {
    // The range test comes first, so zero, a negative number or one too large for the code is
    // refused without a search.
    const std::optional<qint64> found = typed > 0 && typed <= kLastTypeNumber
                                            ? findType(*session().database(), shown_, typeCode(typed))
                                            : std::nullopt;
    if (!found) return noSuchType(shown_);
    types().revert();
    types().go(*found);
    selectType();
    return std::nullopt;
}

std::optional<Message> Browser::kindNumberLeft(qint64 typed) {
    // The type is taken from the box, where 0 means no type is pointed; every kind number is then
    // refused.
    const qint64 type = boxes_.typeNumber;
    const std::optional<qint64> found =
        typed > 0 && typed <= kLastKindNumber && type > 0 && type <= kLastTypeNumber
            ? findKind(*session().database(), shown_, typeCode(type), kindCode(typed))
            : std::nullopt;
    if (!found) return noSuchKind(shown_);
    kinds().revert();
    kinds().go(*found);
    selectKind();
    return std::nullopt;
}

std::optional<Message> Browser::addType() {
    if (!mayKeep()) return std::nullopt;
    types().revert();
    kinds().revert();
    const NewRows added = allocateType(*session().database(), shown_);
    if (added.outcome == AddOutcome::Full) return typeCodesUsedUp();
    if (added.outcome != AddOutcome::Added) return std::nullopt;
    types().go(added.typeRecno);
    // Putting the kind cursor on the new row first lets selectType see its type equal to the
    // selected code and keep that row.
    kinds().go(added.kindRecno);
    selectType();
    return std::nullopt;
}

std::optional<Message> Browser::addKind() {
    if (!mayKeep()) return std::nullopt;
    types().revert();
    kinds().revert();
    const QString type = types().eof() ? QString() : types().text(QStringLiteral("idno"));
    const NewRows added = allocateKind(*session().database(), shown_, type);
    // NoType and NotLocked end without a message, like success, but leave the selection as it was.
    // After Added, selectKind is enough because the list is already limited to this type.
    switch (added.outcome) {
    case AddOutcome::FixedType:
        return fixedTypeTakesNoKind();
    case AddOutcome::Full:
        return kindCodesUsedUp();
    case AddOutcome::Added:
        kinds().go(added.kindRecno);
        selectKind();
        break;
    case AddOutcome::NoType:
    case AddOutcome::NotLocked:
        break;
    }
    return std::nullopt;
}

void Browser::startBarcodeEntry() {
    scanning_ = true;
    // Starts with a fresh pair, so nothing scanned in an earlier session of entry is carried over.
    pair_.reset();
}

Browser::ScanStep Browser::barcodeScanned(const QString& typed, bool full) {
    ScanStep step;
    if (!scanning_) return step;
    const ScanEntry e = pair_.leave(typed, full);
    if (e.kind == ScanKind::End) {
        scanning_ = false;
        step.ended = true;
        return step;
    }
    const std::optional<TransferCode> code =
        e.kind == ScanKind::Value ? splitTransferCode(e.value) : std::nullopt;
    // While the register is fixed, a code of another register counts as not found instead of
    // switching the form.
    if (code && !(registerFixed() && code->reg != Register::Durable)) {
        db::Database& db = *session().database();
        // Both rows are looked up before anything moves, so an unknown code leaves register,
        // pointers and boxes alone.
        const std::optional<qint64> kind = findKind(db, code->reg, code->type, code->kind);
        const std::optional<qint64> type = kind ? findType(db, code->reg, code->type) : std::nullopt;
        if (kind && type) {
            // Must precede types() and kinds(), which otherwise return the cursors of the former
            // register.
            show(code->reg);
            types().revert();
            kinds().revert();
            types().go(*type);
            kinds().go(*kind);
            selectType();
            step.found = true;
        }
    }
    // Reached after every entry except the closing one, whether or not a kind was found.
    pair_.swap();
    return step;
}

std::optional<ChosenKind> Browser::pointedKind() const {
    const db::Cursor& k = kinds();
    if (k.eof()) return std::nullopt;
    return ChosenKind{shown_, fitted(k.text(QStringLiteral("bar")), kTransferCodeWidth),
                      fitted(k.text(QStringLiteral("unit")), kUnitWidth),
                      fitted(k.text(QStringLiteral("n_chanit")), kNameWidth)};
}

bool Browser::choose() {
    if (mode_ != BrowserMode::ChooseForGoods && mode_ != BrowserMode::ChooseDurable) return false;
    const std::optional<ChosenKind> k = pointedKind();
    if (!k) return false;
    // A reader of the slot depends on fixed places: code 13 and unit 10 make 23 characters, and in
    // mode 6 the name fills the next 50, 73 in all.
    QString slot = k->bar + k->unit;
    if (mode_ == BrowserMode::ChooseDurable) slot += fitted(boxes_.kindName, kNameWidth);
    session().dta(55) = slot;
    return true;
}

std::optional<Message> Browser::prepareAccount() {
    if (shown_ == Register::Durable) return durableAccountDiscontinued();
    Session& s = session();
    // Without a pointed row the slots are emptied, so codes of an earlier account do not linger;
    // the refusal above leaves them untouched.
    s.dta(35) = types().eof() ? QString() : types().text(QStringLiteral("idno"));
    s.dta(36) = kinds().eof() ? QString() : kinds().text(QStringLiteral("chanit"));
    return std::nullopt;
}

void Browser::afterAccount() {
    types().revert();
    // Needed before selectType, which would otherwise empty the kind list for a cursor past its
    // end.
    if (types().eof()) types().top();
    selectType();
}

void Browser::afterLabels() {
    const RegisterDef& d = registerDef(shown_);
    resetTables(d);
    types().top();
    kinds().top();
    // Limits the kinds to the first type again, so the kind list does not stay unfiltered after
    // the reset.
    selectType();
}

} // namespace mrv::catalogue
