/*
 * Converts between table rows and the receipt's header and vendor values, and writes those values
 * to the case. Both writers build a list of field assignments and hand it to writeFields, which
 * runs it as one ReceiptWrite without a lock on the lines. The date helpers and the shop lookup
 * change nothing.
 */
#include "receipt/header.h"

#include "receipt/write.h"

#include "core/thaitext.h"
#include "db/codec.h"
#include "db/cursor.h"

namespace mrv::receipt {

namespace {

constexpr int kBuddhistOffset = 543;

QString fit(const QString& s, int width) {
    return db::padToChars(db::cutToChars(s, width), width);
}

// A refusal from begin goes straight back to the caller, and finish is then not reached.
Result writeFields(Receipt& r, db::Assignments fields) {
    ReceiptWrite w(r, LineLock::None);
    if (std::optional<Result> refused = w.begin(false)) return *refused;
    cases::CaseWrite cw;
    cw.fields = std::move(fields);
    return w.finish(cw);
}

} // namespace

// The values are matched to Header's members by position, so both must keep the same order; two
// swapped texts would still compile. shopOf depends on Shop in the same way.
Header headerOf(const db::Cursor& master1) {
    return {master1.date(QStringLiteral("daybj")),  master1.text(QStringLiteral("ran")),
            master1.text(QStringLiteral("add1")),   master1.text(QStringLiteral("tel1")),
            master1.text(QStringLiteral("bookno")), master1.text(QStringLiteral("lagti"))};
}

Result writeHeader(Receipt& r, const Header& h) {
    return writeFields(r, {{QStringLiteral("daybj"), h.daybj},
                           {QStringLiteral("ran"), h.ran},
                           {QStringLiteral("add1"), h.add1},
                           {QStringLiteral("tel1"), h.tel1},
                           {QStringLiteral("bookno"), h.bookno},
                           {QStringLiteral("lagti"), h.lagti},
                           {QStringLiteral("daybj_t"), datetoct(h.daybj)}});
}

QString dateEntryText(const QDate& d) {
    return datetoct(d);
}

// 05/01/2567 gives 5 January 2024 (2567 - 543). The slashes must stand at positions 2 and 5, a
// blank beside a single digit is accepted, and text past the tenth character is ignored.
std::optional<QDate> typedDate(const QString& text) {
    // Padding keeps at(2) and at(5) inside the text when little or nothing was typed.
    const QString t = text.leftJustified(10, u' ');
    if (t.at(2) != u'/' || t.at(5) != u'/') return std::nullopt;
    bool okD = false, okM = false, okY = false;
    const int day = t.mid(0, 2).trimmed().toInt(&okD);
    const int month = t.mid(3, 2).trimmed().toInt(&okM);
    const int year = t.mid(6, 4).trimmed().toInt(&okY) - kBuddhistOffset;
    const QDate d(year, month, day);
    // toInt gives 0 for unreadable text, and the year 0 - 543 can still form a valid QDate, so the
    // flags are tested as well.
    if (!okD || !okM || !okY || !d.isValid() || year <= 1602) return std::nullopt;
    return d;
}

Shop shopOf(const db::Cursor& ran) {
    auto t = [&](const char* f) { return ran.text(QString::fromLatin1(f)); };
    return {t("bar1"), t("ran"),    t("add1"), t("tel1"),   t("nsale"),  t("panit"), t("idpasee"),
            t("tee"),  t("nsale3"), t("add2"), t("idbank"), t("n_bank"), t("bank"),  t("sakabank")};
}

qint64 shopByBarcode(const std::shared_ptr<db::Table>& ran, const QString& code) {
    db::Cursor c(ran);
    // A longer entry is cut, so it matches on its first six characters; a shorter one is padded
    // with blanks.
    c.setFilter(db::Filter::eq(QStringLiteral("bar1"), fit(code, 6)) &&
                db::Filter::ne(QStringLiteral("del"), QStringLiteral("*")));
    return c.top() ? c.recno() : 0;
}

Result copyShop(Receipt& r, const Shop& shop, const QString& bookno, const QString& lagti, bool withSigner) {
    // The bank field packs four columns of 20, 70, 70 and 70 characters into one text, so even an
    // empty part must keep its full width or the later ones shift.
    db::Assignments a = {
        {QStringLiteral("ran"), shop.ran},
        {QStringLiteral("add1"), shop.add1},
        {QStringLiteral("tel1"), db::cutToChars(shop.tel1, 20)},
        {QStringLiteral("bookno"), bookno},
        {QStringLiteral("lagti"), lagti},
        {QStringLiteral("nsale"), shop.nsale},
        {QStringLiteral("panit"), shop.panit},
        {QStringLiteral("idpasee"), shop.idpasee},
        {QStringLiteral("tee"), shop.tee},
        {QStringLiteral("nsale3"), shop.nsale3},
        {QStringLiteral("add2"), shop.add2},
        {QStringLiteral("bank"),
         fit(shop.idbank, 20) + fit(shop.n_bank, 70) + fit(shop.bank, 70) + fit(shop.sakabank, 70)},
    };
    // The prefix shares the second column's 70 characters, so the end of a name that fills its
    // whole width is cut off.
    if (withSigner)
        a.emplace_back(QStringLiteral("n_sale1"),
                       fit(shop.nsale, 60) + fit(QStringLiteral("เจ้าของ") + fit(shop.ran, 70), 70));
    return writeFields(r, std::move(a));
}

} // namespace mrv::receipt
