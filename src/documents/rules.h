#pragma once
// The small named rules that many document forms share: default sources, the values of fixed-value
// and date buttons, the amounts of the case by its VAT mode, print-slot values, the delivery-date
// cascade. A form's own rules stand beside its declaration.
#include "documents/declaration.h"

#include <QDate>

namespace mrv::documents::rules {

// --- plain sources
Source text(const QString& t);
Source number(int n);
Source field(const char* name);   // the case row's field
Source sliceOf(const char* name); // a slice of the case row, as a value of its kind
Source boxOf(const QString& id);  // another box of the form, as it stands
Source address(const char* name); // the year's settings row
Source kaddress(const char* name);
Source currentRow(const char* table, const char* name); // where the table stands (namepas)
Source firstRow(const char* table, const char* name);   // its first row (namebu, kgroup)
Source caseId();

// --- the case's amounts by the VAT mode dta(58): 1 takes the totals ending in 7
Source caseAmount();      // total7sum or totalsum
Source referenceAmount(); // ktotal7sum or ktotalsum

// --- dates
Source fiscalYearStart(); // 1 October that opens the fiscal year y_sele
Source fiscalYearEnd();   // 30 September that closes it
Source serverDate();      // kaddress.curentday
// A date as the link lists show it (datetocw), blank for the empty date.
Source shownDate(Source date);
Source shownDate(const char* dateField);
QDate fiscalYearStartOf(int yy);
QDate fiscalYearEndOf(int yy);

// --- the memo's office line ("ส่วนราชการ"): 1 the school and its address, 2 with the provincial
// parent agencies, 3 with the department-level one. Each part trimmed.
Source officeLine(int rule);
// The school director's position: line 1 admin2 and a blank line 2 while address.padmin1 is 1
// (the director in his own post), else the acting director's two lines admin2_1 and admin2_2.
Source directorPosition(int line);
// address.padmin1 is not 1: an acting director signs with two position lines.
bool actingDirector();

// --- print slots
Source printMode(const QString& box);         // the option; no choice prints form and data
Source emblem(const QString& box);            // 4 only when the school's picture file exists, else 5
Source flags();                               // dta(6): the element flags as "0"/"1"
Source option(const QString& box);            // an option box's number
Source trimmedBox(const QString& id);         // a text box without its blanks
Source words(const char* field);              // the stored amount in Thai words, trimmed
Source anyFlag(std::initializer_list<int> n); // 1 when one of the flags is ticked, else 0
Source amountText(const char* field);         // formnum of a stored amount

// --- conditions
When optionIs(const QString& box, std::initializer_list<int> values);
When flagSet(int n);

// --- cascades inside a save. The cascade runs only when its box differs from the field as stored
// when the save runs (the row a save rule sees is read under the save's lock), never from what the
// form loaded: a value another machine stored meanwhile is replaced by the box's, cascade and all,
// so what prints is what the box showed. Otherwise it writes nothing.
SaveRule whenChanged(const QString& box, const char* storedField, SaveRule cascade);

// The delivery-date cascade of the request memos, when the days box differs from the stored w_day:
// w_day and n_dmob the days; d_anu1, daymob and d_song the memo date written by this save plus the
// days; the order's due date c_re1 [1,8] the stored order date daysb1 plus the days, as dd/mm/yy.
SaveRule dueDateCascade(const QString& daysBox, const QString& memoDateBox);
inline const QStringList kCascadeWrites = {QStringLiteral("w_day"),  QStringLiteral("d_anu1"),
                                           QStringLiteral("daymob"), QStringLiteral("d_song"),
                                           QStringLiteral("n_dmob"), QStringLiteral("buy_due_date")};

} // namespace mrv::documents::rules
