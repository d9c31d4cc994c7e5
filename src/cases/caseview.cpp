/*
 * Formats one receipt and its line grid for read-only display. caseView() combines a case row with
 * the VAT and price settings handed to it, while pointedOfSession() supplies the transfer code
 * from the line on which the session's master2 stands. The grid comes from two parallel lists,
 * headers and cells, both switched by the same VAT mode.
 */
#include "cases/caseview.h"

#include "core/session.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "db/cursor.h"

namespace mrv::cases {

// Rate, mode and price source are taken from the arguments and not from `c`, so the caller decides
// whose context is shown. Stored texts are padded and are trimmed here. The row must include
// fields such as tel1, bookno and lagti, or reading them throws.
CaseView caseView(const CaseRow& c, const Decimal& vatRate, int vatMode, int priceSource,
                  const PointedLine& pointed) {
    CaseView v;
    v.kindLine = kindMethodLine(c);
    v.posting = postingLine(c.posted());
    v.vendor = db::rtrimmed(c.ran());
    v.address = db::rtrimmed(c.add1());
    v.phone = db::rtrimmed(c.text("tel1"));
    v.book = db::rtrimmed(c.text("bookno"));
    v.number = db::rtrimmed(c.text("lagti"));
    v.dateText = datetocwOrBlank(c.daybj());
    v.vatRate = vatRate;
    v.vatMode = vatMode;
    v.priceButton = priceButtonCaption(priceSource);
    v.priceLabel = priceSourceCaption(priceSource);
    v.shown = shownTotals(c.totals(), vatMode);
    v.pointed = pointed;
    return v;
}

PointedLine pointedOfSession(const CaseRow& c) {
    const db::Cursor& master2 = session().work()[QStringLiteral("master2")];
    // With no current line the code is empty, so no field is read at end of file.
    const QString code = master2.eof() ? QString() : master2.text(QStringLiteral("codeown"));
    return pointedLine(c.orderline(), code, sessionCatalogue());
}

// The order must match lineCells() column by column; a column added or moved in one needs the same
// change in the other. The four price columns share one heading.
QStringList lineHeaders(int vatMode) {
    const QString price = vatMode == kVatInside ? QStringLiteral("รวมภาษี") : QStringLiteral("ไม่รวมภาษี");
    return {QStringLiteral("รหัสโอน"),
            QStringLiteral("ที่"),
            QStringLiteral("รายการ"),
            QStringLiteral("จำนวนหน่วย"),
            QStringLiteral("ชื่อหน่วย"),
            price,
            price,
            price,
            price,
            QStringLiteral("หมายเหตุ"),
            QStringLiteral("จำนวนเบิก"),
            QStringLiteral("อายุ")};
}

QStringList lineCells(const db::Cursor& master2, int vatMode) {
    // The mode selects the whole set of price fields: kVatInside shows pric2y7, ktsum7, perunit7
    // and tsum7, any other mode the same names without the 7. Mixing the sets would put amounts
    // under the wrong heading.
    const bool inside = vatMode == kVatInside;
    auto text = [&](const char* f) { return db::rtrimmed(master2.text(QString::fromLatin1(f))); };
    auto money = [&](const char* f) { return formnum(master2.number(QString::fromLatin1(f))); };
    return {text("codeown"),
            master2.number(QStringLiteral("order")).toString(),
            text("raykan"),
            money("unit"),
            text("nameunit"),
            money(inside ? "pric2y7" : "pric2y"),
            money(inside ? "ktsum7" : "ktsum"),
            money(inside ? "perunit7" : "perunit"),
            money(inside ? "tsum7" : "tsum"),
            text("note"),
            money("unitout"),
            text("y_sub")};
}

} // namespace mrv::cases
