/*
 * Composes the receive and issue rows of the consumables accounts, stores them in typd12 and frees
 * them again. receiveMovement and issueMovement only fill a Movement in memory, and writeMovement
 * puts it into a row. freeMovements later finds the rows by source code and document id, so both
 * must be stored exactly as sourceFilter compares them. Storing and freeing throw unless the whole
 * table is locked, and neither opens a transaction.
 */
#include "catalogue/movements.h"

#include "catalogue/codes.h"
#include "catalogue/tablecursor.h"
#include "core/thaitext.h"

#include <stdexcept>

namespace mrv::catalogue {

namespace {

constexpr int kRaykanWidth = 50;
constexpr int kAgasanWidth = 19;
constexpr int kPlaceWidth = 15;

// A missing lock is treated as a programming error and not as a refusal to the user, hence the
// exception.
void requireTableLock(const db::Table& typd12, const char* what) {
    if (!typd12.holdsTable())
        throw std::logic_error(std::string(what) + " without the whole lock of " +
                               typd12.def().name().toStdString());
}

// The id counts only together with its source: withdrawing posting 7 leaves the rows of cut 7
// alone.
db::Filter sourceFilter(MovementSource source, qint64 id) {
    return db::Filter::eq(QStringLiteral("code"), QString(sourceCode(source))) &&
           db::Filter::eq(QStringLiteral("idcode"), id);
}

} // namespace

QChar sourceCode(MovementSource s) {
    return s == MovementSource::Posting ? u'2' : u'1';
}

Movement receiveMovement(const KindKey& key, qint64 receiptId, qint64 order, const QDate& registered,
                         const QString& shop, const QString& inspectionNumber, const Decimal& quantity,
                         const Decimal& unitPrice) {
    Movement m;
    m.key = key;
    m.source = MovementSource::Posting;
    m.idcode = receiptId;
    m.order = order;
    m.day1 = registered;
    m.raykan = QStringLiteral("รับจาก") + shop.trimmed();
    m.agasan = QStringLiteral("ร.") + inspectionNumber.trimmed();
    m.perunit = unitPrice;
    // A receipt fills rub and an issue fills jay; the other one keeps its default, so a row moves
    // stock in one direction only.
    m.rub = quantity;
    return m;
}

Movement issueMovement(MovementSource source, const KindKey& key, qint64 documentId, qint64 order,
                       const QDate& day, const Receiver& to, const QString& requisitionNumber,
                       const Decimal& quantity) {
    Movement m;
    m.key = key;
    m.source = source;
    // The document's id goes into both fields, but a withdrawal searches idcode alone. The unit
    // price is not set on an issue row.
    m.idcode = documentId;
    m.idcodejay = documentId;
    m.order = order;
    m.day1 = day;
    m.raykan = QStringLiteral("จ่ายให้") + to.rank.trimmed() + to.name.trimmed();
    m.agasan = QStringLiteral("จ.") + requisitionNumber.trimmed();
    m.idplace = to.department;
    m.place = to.departmentShortName;
    m.idn_berg = to.person;
    m.jay = quantity;
    return m;
}

qint64 writeMovement(db::Table& typd12, const Movement& m) {
    db::FreeRows rows(typd12);
    return writeMovement(rows, m);
}

qint64 writeMovement(db::FreeRows& typd12Rows, const Movement& m) {
    // The one-row form above ends here too, so this check covers both.
    requireTableLock(typd12Rows.table(), "a movement written");
    // The row may be a reused one, and a column not named here keeps what it held. That is why the
    // zero balance and the empty note are written as well.
    return typd12Rows.take({
        {QStringLiteral("typepd1"), fitted(m.key.type, kTypeCodeWidth)},
        {QStringLiteral("chanit"), fitted(m.key.kind, kKindCodeWidth)},
        {QStringLiteral("code"), QString(sourceCode(m.source))},
        {QStringLiteral("idcode"), m.idcode},
        {QStringLiteral("idcodejay"), m.idcodejay},
        {QStringLiteral("order"), m.order},
        {QStringLiteral("day1"), m.day1},
        {QStringLiteral("day1_t"), datetoct(m.day1)},
        {QStringLiteral("raykan"), fitted(m.raykan, kRaykanWidth)},
        {QStringLiteral("agasan"), fitted(m.agasan, kAgasanWidth)},
        {QStringLiteral("idplace"), m.idplace},
        {QStringLiteral("place"), fitted(m.place, kPlaceWidth)},
        {QStringLiteral("idn_berg"), m.idn_berg},
        {QStringLiteral("perunit"), m.perunit},
        {QStringLiteral("rub"), m.rub},
        {QStringLiteral("jay"), m.jay},
        {QStringLiteral("ssum"), Decimal()},
        {QStringLiteral("note"), QString()},
    });
}

qint64 freeMovements(db::Table& typd12, MovementSource source, qint64 id, const QDate& withdrawn) {
    requireTableLock(typd12, "movements freed");
    // Freed rows carry idcode 0, so 0 never names a document.
    if (id <= 0) return 0;
    const db::Filter rows = sourceFilter(source, id);
    db::Cursor c = cursorOn(typd12);
    c.setFilter(rows);
    // Counted before the update, since afterwards no row matches the filter any more.
    const qint64 n = c.count();
    if (n == 0) return 0;
    // Marked first, while the rows still carry their source; then blanked, deleted rows included.
    typd12.deleteWhere(rows);
    // This clears code and idcode, the fields the filter tests, so a deleteWhere placed after it
    // would find nothing. The final true lets the update reach the rows just marked deleted, and
    // the "*" in del offers them to the next writer.
    typd12.updateWhere(
        {
            {QStringLiteral("del"), QStringLiteral("*")},
            {QStringLiteral("typepd1"), QString()},
            {QStringLiteral("chanit"), QString()},
            {QStringLiteral("raykan"), QString()},
            {QStringLiteral("agasan"), QString()},
            {QStringLiteral("note"), QString()},
            {QStringLiteral("place"), QString()},
            {QStringLiteral("day1_t"), QString()},
            {QStringLiteral("idcodejay"), 0},
            {QStringLiteral("order"), 0},
            {QStringLiteral("perunit"), 0},
            {QStringLiteral("rub"), 0},
            {QStringLiteral("jay"), 0},
            {QStringLiteral("ssum"), 0},
            {QStringLiteral("idplace"), 0},
            {QStringLiteral("idn_berg"), 0},
            {QStringLiteral("day1"), withdrawn},
            {QStringLiteral("code"), QStringLiteral(" ")},
            {QStringLiteral("idcode"), 0},
        },
        rows, true);
    return n;
}

} // namespace mrv::catalogue
