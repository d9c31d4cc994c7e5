#pragma once
// The inspection reports of a case, as declarations: the inspector's (or the committee's) certificate
// that the goods or the work were delivered, inspected and found correct, with the fine and the
// amount payable.
//   f2rub1   purchase, type 1 (with the memo to the director)          layouts re2rub1, re2rub2, re2rub3
//   f2rubj1  hire, type 1                                              layouts re2rubj1, re2rubj2, re2rubj3
//   f2rub2   purchase, type 2 (with the payment approval)              layouts re2rub1, re2rub22, re2rub23
//   f2rubj2  hire, type 2                                              layouts re2rubj1, re2rubj22, re2rubj23
//   f2rub3   type 3, purchase or hire by the case (the payment note)   layout  re2rub4
// Each prints the case's lines on the continuation sheets (re2buy2, documents/continuation.h) as its
// second print choice. Types 1 and 2 share their first page and, without the appended memo, their
// layouts: a flag of that page means the same in both.
#include "cases/caserow.h"
#include "documents/declaration.h"

#include <vector>

namespace mrv::documents::inspections {

const DocumentDef& f2rub1();
const DocumentDef& f2rubj1();
const DocumentDef& f2rub2();
const DocumentDef& f2rubj2();
const DocumentDef& f2rub3();

// The family, in the order of the hub's board.
const std::vector<const DocumentDef*>& declarations();

// --- what the forms show of the value dialog's figures
// The figures of the amounts block: the stored ones once the goods value was written, else the
// receipt's value, VAT and total in the VAT mode, nothing deducted. The rate is the stored one
// either way (a case keeps its kind's rate until the dialog changes it).
struct Amounts {
    Decimal value, vat, tax, rate, penalty, net;
    int days = 0;
};
Amounts amountsOf(const cases::CaseRow& row, int vatMode);
// What is payable: rub5 once the goods value was written, else the case amount of the VAT mode.
Decimal payable(const cases::CaseRow& row, int vatMode);

// --- the numbers a form offers from the seller's receipt (book and number)
// Types 1 and 2: book and number, each without blanks, joined by "/" (a new case gives "-/-").
QString deliveryLetter(const cases::CaseRow& row);
// Type 3: blank without a number; the number alone without a book; a book without a number gives
// blank; both joined by "/"; cut to 40 characters.
QString invoiceNumber(const cases::CaseRow& row);

// The order's due date: the date the orders keep in c_re1 [1,8], else the order date plus the
// delivery days.
QDate orderDueDate(const cases::CaseRow& row);

// The family's box kinds: the report number, which refuses typing once the case is posted; the payee
// kind, one digit of text drawn as options.
const BoxKind& reportNumberKind();
const BoxKind& payeeKindKind();

} // namespace mrv::documents::inspections
