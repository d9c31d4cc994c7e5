/*
 * Looks up and saves goods rows, splits a transfer code into its named parts, and runs the browse
 * and edit states of the goods register. In browse the boxes mirror the row under the working
 * set's shared cursor; in edit they are a private copy that scans, typed text and the catalogue
 * form change. Nothing reaches the table until save, which goes through the table itself and then
 * moves the cursor to the written row. Most edit steps are refused while a scan is open.
 */
#include "catalogue/goods.h"

#include "catalogue/codes.h"
#include "catalogue/locks.h"
#include "catalogue/lookup.h"
#include "catalogue/messages.h"
#include "core/session.h"
#include "data/sinka.h"
#include "db/codec.h"
#include "db/cursor.h"

namespace mrv::catalogue {

namespace {

const QString kBrowseTitle = QStringLiteral("กำหนด สินค้า/บาร์โค้ด ทุกปีงบประมาณ");
const QString kEditTitle = QStringLiteral("แก้ไข สินค้า/บาร์โค้ด");
const QString kUnknownTitle = QStringLiteral("ไม่รู้จักบาร์โค้ดสินค้าที่คีย์ กรุณาบันทึกเพิ่มสินค้า/บาร์โค้ดใหม่ หรือ ยกเลิก");

constexpr int kNameWidth = 50;
constexpr int kUnitWidth = 10;

// One cursor shared through the session: moving, filtering or reordering it here is seen by
// everything else that uses the working set's sinka.
db::Cursor& sinka() {
    return session().work()[QStringLiteral("sinka")];
}

GoodsBoxes boxesOf(const db::Cursor& c) {
    return {c.text(QStringLiteral("bar1")), c.text(QStringLiteral("bar2")), c.text(QStringLiteral("n_sinka")),
            c.text(QStringLiteral("unit"))};
}

GoodsBoxes newProduct(const QString& bar1) {
    return {fitted(bar1, kScanWidth), fitted({}, kTransferCodeWidth), fitted(kNewGoodsName, kNameWidth),
            fitted(kNewGoodsUnit, kUnitWidth)};
}

// Text of spaces alone counts as blank: typed "   " with noted "box" gives "box" filled to the
// width.
QString kept(const QString& typed, const QString& noted, int width) {
    return fitted(typed.trimmed().isEmpty() ? noted : typed, width);
}

} // namespace

// Searches on a cursor of its own, so the shared one keeps its row and order. A blank code is
// never looked up.
std::optional<qint64> findGoods(db::Database& db, const QString& bar1) {
    const QString key = fitted(bar1, kScanWidth);
    if (key.trimmed().isEmpty()) return std::nullopt;
    db::Cursor c(db.table(data::sinka()));
    c.setOrder(QStringLiteral("sinkand1"));
    if (!c.seek({key})) return std::nullopt;
    return c.recno();
}

// The lock is taken before the lookup and held to the end, so no other station can add the same
// bar1 between the search and the append. Without the lock the outcome stays at its default,
// NotLocked.
GoodsSaved saveGoods(db::Database& db, const GoodsBoxes& boxes) {
    auto t = db.table(data::sinka());
    GoodsSaved out;
    LockSet lock(db, {wholeTable(*t)});
    if (!lock) return out;
    if (boxes.bar1.trimmed().isEmpty() || boxes.bar2.trimmed().isEmpty()) {
        out.outcome = GoodsSave::CodesMissing;
        return out;
    }
    // bar1 is left out because a found row already carries it; only the append below adds it.
    const db::Assignments values = {{QStringLiteral("bar2"), fitted(boxes.bar2, kTransferCodeWidth)},
                                    {QStringLiteral("n_sinka"), fitted(boxes.name, kNameWidth)},
                                    {QStringLiteral("unit"), fitted(boxes.unit, kUnitWidth)}};
    auto tx = db.transaction();
    if (const std::optional<qint64> found = findGoods(db, boxes.bar1)) {
        t->write(*found, values);
        out.recno = *found;
    } else {
        db::Assignments row = values;
        row.emplace_back(QStringLiteral("bar1"), fitted(boxes.bar1, kScanWidth));
        out.recno = t->append(row);
    }
    tx.commit();
    out.outcome = GoodsSave::Saved;
    return out;
}

QString goodsOrderTag(int option) {
    switch (option) {
    case 1:
        return QStringLiteral("sinkand1");
    case 2:
        return QStringLiteral("sinkand2");
    case 3:
        return QStringLiteral("sinkand3");
    // Option 4 lands here: the empty tag stands for stored order.
    default:
        return {};
    }
}

// The code reads as one register character, then the type, then the kind. Filling it to full width
// first lets at(0) work for an empty code too. Type and kind are looked up separately, so an
// unknown kind still shows its type's name.
CodePanel describeTransferCode(db::Database& db, const QString& bar2) {
    const QString code = fitted(bar2, kTransferCodeWidth);
    CodePanel p;
    p.digit = code.left(1);
    p.type = code.mid(1, kTypeCodeWidth);
    p.kind = code.mid(1 + kTypeCodeWidth, kKindCodeWidth);
    const std::optional<Register> r = registerOf(code.at(0));
    if (!r) return p;
    const RegisterDef& d = registerDef(*r);
    p.registerName = d.registerName;
    if (const auto t = findType(db, *r, p.type)) {
        const std::vector<db::Value> row = db.table(*d.typeTable)->readRow(*t);
        p.typeName = row[size_t(d.typeTable->fieldIndex(d.typeName))].toText();
    }
    if (const auto k = findKind(db, *r, p.type, p.kind)) {
        const std::vector<db::Value> row = db.table(*d.kindTable)->readRow(*k);
        p.kindName = row[size_t(d.kindTable->fieldIndex(QStringLiteral("n_chanit")))].toText();
    }
    return p;
}

// --- the register

GoodsRegister::GoodsRegister(Access access) : access_(access) {
    Session& s = session();
    db::Cursor& c = sinka();
    c.revert();
    c.setFilter({});
    c.setOrder(goodsOrderTag(order_));
    c.top();
    if (s.dta.number(56) == Decimal(3) && mayKeep(access_)) {
        state_ = State::Edit;
        title_ = kUnknownTitle;
        const db::Value scanned = s.dta(54);
        boxes_ = newProduct(scanned.isText() ? scanned.toText() : QString());
        openingFocus_ = Focus::CatalogueButton;
    } else {
        // Also replaces a 3 that was refused for lack of the right, so dta(56) agrees with the
        // browse state.
        s.dta(56) = 1;
        title_ = kBrowseTitle;
        loadPointed();
    }
}

void GoodsRegister::loadPointed() {
    // At the end of the table, as when it is empty, there is no row to read and the boxes are
    // blanks of full width.
    const db::Cursor& c = sinka();
    boxes_ = c.eof() ? GoodsBoxes{fitted({}, kScanWidth), fitted({}, kTransferCodeWidth),
                                  fitted({}, kNameWidth), fitted({}, kUnitWidth)}
                     : boxesOf(c);
}

void GoodsRegister::setOrder(int option) {
    if (state_ != State::Browse || option < 1 || option > 4) return;
    order_ = option;
    db::Cursor& c = sinka();
    c.setFilter({});
    c.setOrder(goodsOrderTag(option));
    c.top();
    loadPointed();
}

void GoodsRegister::follow() {
    if (state_ == State::Browse) loadPointed();
}

CodePanel GoodsRegister::codePanel() const {
    const db::Cursor& c = sinka();
    return describeTransferCode(*session().database(), c.eof() ? QString() : c.text(QStringLiteral("bar2")));
}

bool GoodsRegister::startEdit() {
    if (state_ != State::Browse || !mayKeep(access_)) return false;
    // Set before the scan is opened, because openProductScan refuses outside the edit.
    state_ = State::Edit;
    title_ = kEditTitle;
    return openProductScan();
}

bool GoodsRegister::openProductScan() {
    // Both scans share one pair of boxes, so a second cannot start until the first has ended.
    if (state_ != State::Edit || scan_ != Scan::None) return false;
    scan_ = Scan::Product;
    pair_.reset();
    return true;
}

bool GoodsRegister::openTransferScan() {
    if (state_ != State::Edit || scan_ != Scan::None) return false;
    scan_ = Scan::Transfer;
    pair_.reset();
    return true;
}

GoodsRegister::Step GoodsRegister::scanned(const QString& typed, bool full) {
    const ScanEntry e = pair_.leave(typed, full);
    Step step;
    if (scan_ == Scan::Product)
        step = productScanned(e);
    else if (scan_ == Scan::Transfer)
        step = transferScanned(e);
    // Boxes alternate only while the scan goes on; the next scan resets the pair anyway.
    if (step.scanOpen) pair_.swap();
    return step;
}

// A blank entry keeps the scan open; anything else ends it and sends the focus to the name. An end
// entry or a catalogue kind's own code leaves the boxes as they were, a known product loads its
// row, and an unknown one starts a new product.
GoodsRegister::Step GoodsRegister::productScanned(const ScanEntry& e) {
    Step step;
    if (e.kind == ScanKind::Blank) {
        step.scanOpen = true;
        return step;
    }
    endScan();
    step.focus = Focus::Name;
    if (e.kind == ScanKind::End) return step;
    db::Database& db = *session().database();
    // A catalogue kind's own code is no product barcode.
    if (findKindByBar(db, e.value)) return step;
    if (const std::optional<qint64> row = findGoods(db, e.value)) {
        db::Cursor& c = sinka();
        // The shared pointer moves as well, so a later cancel shows this row and not the one the
        // edit began on.
        c.go(*row);
        boxes_ = boxesOf(c);
        step.messages = {goodsAlreadyThere(), goodsAlreadyThere()};
        return step;
    }
    // The new product's transfer code is blank, so save reports missing codes until one is scanned
    // or chosen.
    boxes_ = newProduct(e.value);
    return step;
}

// Unlike the product scan, an unknown code keeps this one open for another try. An end entry
// closes it with bar2 unchanged.
GoodsRegister::Step GoodsRegister::transferScanned(const ScanEntry& e) {
    Step step;
    if (e.kind == ScanKind::Blank) {
        step.scanOpen = true;
        return step;
    }
    if (e.kind == ScanKind::Value && !findKindByBar(*session().database(), e.value)) {
        step.scanOpen = true;
        step.messages = {transferCodeNotFound(), transferCodeNotFound()};
        return step;
    }
    if (e.kind == ScanKind::Value) boxes_.bar2 = e.value;
    endScan();
    step.focus = Focus::TransferCode;
    return step;
}

void GoodsRegister::setName(const QString& typed, const QString& noted) {
    if (state_ == State::Edit && scan_ == Scan::None) boxes_.name = kept(typed, noted, kNameWidth);
}

void GoodsRegister::setUnit(const QString& typed, const QString& noted) {
    if (state_ == State::Edit && scan_ == Scan::None) boxes_.unit = kept(typed, noted, kUnitWidth);
}

bool GoodsRegister::beforeCatalogue() {
    if (state_ != State::Edit || scan_ != Scan::None) return false;
    Session& s = session();
    s.dta(56) = 2;
    // A fixed layout that afterCatalogue cuts at the same place: 13 characters of code, then 10 of
    // unit.
    s.dta(55) = fitted(boxes_.bar2, kTransferCodeWidth) + fitted(boxes_.unit, kUnitWidth);
    s.dta(52) = 4;
    return true;
}

void GoodsRegister::afterCatalogue() {
    const db::Value v = session().dta(55);
    // A value that is not text counts as empty, which blanks both code and unit.
    const QString back = fitted(v.isText() ? v.toText() : QString(), kTransferCodeWidth + kUnitWidth);
    boxes_.bar2 = back.left(kTransferCodeWidth);
    boxes_.unit = back.mid(kTransferCodeWidth, kUnitWidth);
}

GoodsRegister::Saving GoodsRegister::save() {
    Saving out;
    if (state_ != State::Edit || scan_ != Scan::None) return out;
    const GoodsSaved saved = saveGoods(*session().database(), boxes_);
    out.outcome = saved.outcome;
    if (saved.outcome == GoodsSave::CodesMissing) out.messages = {goodsCodesMissing()};
    // On either failure the edit stays open with its boxes intact, so saving can be tried again.
    if (saved.outcome != GoodsSave::Saved) return out;
    out.notice = savedNotice();
    toBrowse();
    db::Cursor& c = sinka();
    // The row was written through the table, so the shared cursor must be sent to it before the
    // boxes are reloaded.
    c.go(saved.recno);
    loadPointed();
    return out;
}

void GoodsRegister::cancel() {
    if (state_ != State::Edit || scan_ != Scan::None) return;
    toBrowse();
    // Rereads the pointed row first, so the boxes drop the edited values for stored ones.
    sinka().refresh();
    loadPointed();
}

// Every way out of the edit passes here, which returns dta(56) to 1 from the 2 or 3 an edit may
// have left.
void GoodsRegister::toBrowse() {
    state_ = State::Browse;
    scan_ = Scan::None;
    title_ = kBrowseTitle;
    session().dta(56) = 1;
}

} // namespace mrv::catalogue
