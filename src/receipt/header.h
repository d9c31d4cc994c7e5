#pragma once
// The receipt's header and vendor: date, book number and number, the vendor's name, address and
// telephone, and the vendor's particulars copied from a regular shop (picked, or found by the shop's
// six-character barcode). None of these fields is part of the fingerprint: the last writer wins, and
// a header write always writes all six header values from the writer's screen.
#include "receipt/receipt.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

namespace mrv::db {
class Cursor;
class Table;
} // namespace mrv::db

namespace mrv::receipt {

struct Header {
    QDate daybj;
    QString ran, add1, tel1, bookno, lagti;
    friend bool operator==(const Header&, const Header&) = default;
};
Header headerOf(const db::Cursor& master1);

// Writes the six header values and daybj_t (the date as dd/mm/yyyy of the Buddhist era).
Result writeHeader(Receipt& r, const Header& h);

// The date box while it is edited: dd/mm/yyyy with the Buddhist year; and the date typed there.
// Nothing when it is no date or its Christian year is 1602 or earlier (Buddhist 2145 or earlier).
QString dateEntryText(const QDate& d);
std::optional<QDate> typedDate(const QString& text);

// The particulars of a regular shop (a row of ran).
struct Shop {
    QString bar1, ran, add1, tel1, nsale, panit, idpasee, tee, nsale3, add2, idbank, n_bank, bank, sakabank;
};
Shop shopOf(const db::Cursor& ran);
// The record of the live shop whose barcode is the six typed characters, first in stored order;
// 0 when there is none.
qint64 shopByBarcode(const std::shared_ptr<db::Table>& ran, const QString& code);

// Copies the shop into the case with the book number and number as the boxes show them; the shop
// picker also writes the seller's signer (n_sale1), the shop's barcode leaves it as it was.
Result copyShop(Receipt& r, const Shop& shop, const QString& bookno, const QString& lagti, bool withSigner);

} // namespace mrv::receipt
