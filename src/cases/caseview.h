#pragma once
// A receipt shown read-only, as the case viewer f2a and the copy's source panel show it: the kind
// and method line, the posting line, the header, VAT, the reference-price source, the totals of the
// VAT mode, the line grid of the VAT mode and the pointed line's transfer code.
#include "cases/caserow.h"
#include "cases/hub.h"

#include <QString>
#include <QStringList>

namespace mrv::db {
class Cursor;
}

namespace mrv::cases {

struct CaseView {
    QString kindLine;
    PostingLine posting;
    QString vendor, address, phone, book, number, dateText;
    Decimal vatRate;
    int vatMode = kVatOnTop;
    QString priceButton, priceLabel;
    TotalsShown shown;
    PointedLine pointed;
};

// The view of case `c` in a VAT mode with a rate and a reference-price source (the hub's context,
// or the case's own fields), the pointed line already split and named.
CaseView caseView(const CaseRow& c, const Decimal& vatRate, int vatMode, int priceSource,
                  const PointedLine& pointed);

// The pointed line of the session's master2 for case `c`, named from the session's catalogue.
PointedLine pointedOfSession(const CaseRow& c);

// The line grid: twelve columns, the four price columns by the VAT mode (headed "รวมภาษี" in mode 1,
// "ไม่รวมภาษี" in mode 2).
constexpr int kLineColumns = 12;
QStringList lineHeaders(int vatMode);
// The cells of the line a cursor on master2 stands on.
QStringList lineCells(const db::Cursor& master2, int vatMode);

} // namespace mrv::cases
