/*
 * Borrows the session's shared master2 cursor to show the lines of one transfer code. open() cuts
 * the code boxes out of the dta slots and filters the cursor, print() works on whatever row it
 * then stands on, and close() must follow, since nothing else here gives the case's filter back.
 */
#include "cases/pricehistory.h"

#include "cases/hub.h"
#include "cases/pageprint.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "db/cursor.h"

namespace mrv::cases {

namespace {

db::Cursor& master2() {
    return session().work()[QStringLiteral("master2")];
}

// `from` counts from 1 while mid counts from 0: cut(s, 6, 50) takes characters 6 to 55, the name
// behind a 5-character type code.
QString cut(const QString& s, int from, int length) {
    return db::rtrimmed(s.mid(from - 1, length));
}

} // namespace

QString priceHistoryTitle(const QString& yy) {
    return QStringLiteral("ราคาย้อนหลัง ปีงบประมาณ ") + yy;
}

PriceHistory PriceHistory::open() {
    const ParameterBlock& dta = session().dta;
    PriceHistory h;
    const QString code = dta.text(7);
    h.boxes_.code = code;
    h.boxes_.registerDigit = cut(dta.text(8), 1, 1);
    h.boxes_.registerName = cut(dta.text(8), 2, 50);
    h.boxes_.typeCode = cut(dta.text(9), 1, 5);
    h.boxes_.typeName = cut(dta.text(9), 6, 50);
    h.boxes_.kindCode = cut(dta.text(10), 1, 7);
    h.boxes_.kindName = cut(dta.text(10), 8, 50);
    db::Cursor& c = master2();
    // Replaces the filter the cursor had without saving it; close() builds the case filter afresh.
    c.setFilter(db::Filter::eq(QStringLiteral("codeown"), code));
    c.top();
    return h;
}

QStringList PriceHistory::headers() {
    return {QStringLiteral("รหัสใบเสร็จ"), QStringLiteral("ชื่อสินค้า"),     QStringLiteral("จำนวนหน่วย"),
            QStringLiteral("ชื่อหน่วย"),    QStringLiteral("ราคา/หน่วย"),  QStringLiteral("จำนวนเงินรวม"),
            QStringLiteral("ราคา/หน่วย"), QStringLiteral("จำนวนเงินรวม")};
}

// The order must match headers(), column by column; the first four money and unit columns exclude
// nothing but idno from formnum, which is shown as a plain number.
QStringList PriceHistory::cells(const db::Cursor& c) {
    auto money = [&](const char* f) { return formnum(c.number(QString::fromLatin1(f))); };
    return {c.number(QStringLiteral("idno")).toString(),
            db::rtrimmed(c.text(QStringLiteral("raykan"))),
            money("unit"),
            db::rtrimmed(c.text(QStringLiteral("nameunit"))),
            money("perunit"),
            money("tsum"),
            money("perunit7"),
            money("tsum7")};
}

bool PriceHistory::print(PrintTarget target, const QString& pdfFile) {
    return printPage(QStringLiteral("reraka"), QStringLiteral("master2"), kPriceHistoryPrintRows, target,
                     pdfFile);
}

void PriceHistory::close() {
    db::Cursor& c = master2();
    // The case id is read at closing time, so dta must still hold the case to return to.
    c.setFilter(db::Filter::eq(QStringLiteral("idno"), session().dta(slot::kCaseId)));
    c.top();
}

} // namespace mrv::cases
