#pragma once
// Thai texts of dates, numbers and baht amounts as forms show them and documents print them.
// Dates are shown in the Buddhist era (Gregorian year + 543). A null (or invalid) QDate is the empty date.

#include "db/decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace mrv {

// The first family reads the empty date as 1 January 2543.
QString dayth(const QDate& date);   // "5"; "1" for the empty date
QString monthth(const QDate& date); // full month name padded with blanks to 10 characters
int yearth(const QDate& date);      // Buddhist year; 2543 for the empty date

// The second family makes no exception: the empty date is day 0, January, year 0.
QString daytoc(const QDate& date);    // "5"; "0" for the empty date
QString monthtoc(const QDate& date);  // full month name, no padding
QString monthtoc1(const QDate& date); // abbreviated month name ("ม.ค.")
QString yeartoc(const QDate& date);   // "2567"; "543" for the empty date
QString yeartoc1(const QDate& date);  // third and fourth characters of yeartoc ("67"; "3" for the empty date)

QString datetoc(const QDate& date); // "1 มกราคม 2567": daytoc, monthtoc and yeartoc with a blank between
// The datetoc text, blank for the empty date.
QString datetocOrBlank(const QDate& date);
QString datetocw(const QDate& date); // "จ 1 มกราคม 2567"
// What a date box or a list shows: the datetocw text, blank for the empty date (never 1 January 2543).
QString datetocwOrBlank(const QDate& date);
QString datetoct(const QDate& date); // "05/03/2567"

// A date as a date box takes it: day/month/year with the Buddhist year in four digits ("17/05/2567")
// or in two ("17/05/67", a year of the 2500s), blanks around each part ignored. Nothing for a day that
// does not exist or a Christian year of 1602 or earlier; with `sliceYears` (a date kept in an
// 8-character slice, dd/mm/yy of the Christian year) also nothing outside 2000-2099.
std::optional<QDate> typedDate(const QString& text, bool sliceYears = false);
QString day_ngob(const QDate& date); // fiscal year, held between "2535" and "2599"

QString formnum(const Decimal& value); // "-1,234,567.89"
// The amount in Thai words ("หนึ่งร้อยเอ็ดบาทถ้วน"); empty when its size exceeds 999,999,999,999.99.
QString tmon(const Decimal& amount);
QString ko(const QString& digit); // word of one digit character; "0" and anything else give ""

// The case-row fields that sb reads.
struct SbRow {
    int dyma = 0;   // case kind: 1 purchase, 2 hire, 3 donation, 4 other, 9 stand-alone requisition
    QString bab;    // procurement method text, as stored (C25)
    QString n_bab;  // method typed when bab is "อื่นๆ", as stored (C50)
    QString n_dyma; // name of the "other" kind, as stored (C50)
};

// What sb puts into the parameter block; an empty optional leaves that slot as it was.
struct SbTexts {
    std::optional<QString> kind;   // dta(2)
    std::optional<QString> method; // dta(3)
};

SbTexts sb(const SbRow& row);

} // namespace mrv
