#pragma once
// The payment breakdown of a case, as the payment memos show and print it: the goods or service value,
// its VAT, the amount requested, the income tax and the penalty deducted, the deductions and the net
// payable. It is read from what the value dialog f2money stored on the case row; while that dialog
// was never saved for the case (its goods value blank), from the receipt's totals of the VAT mode with
// no tax and no penalty. The arithmetic is the value dialog's own (cases/payment.h): exact decimals,
// deductions = round(tax + penalty, 2), net = round(requested - (tax + penalty), 2).
#include "cases/caserow.h"
#include "cases/payment.h"
#include "documents/declaration.h"

#include <optional>

namespace mrv::documents {

// What the breakdown is worked out from.
struct PaymentInputs {
    std::optional<Decimal> goods; // the dialog's goods value; none: never saved
    Decimal vat;                  // the dialog's VAT (0 when its slice is blank)
    Decimal tax, penalty;         // paseedy, rub4
    // The receipt's value, VAT and total in the case's VAT mode.
    Decimal receiptValue, receiptVat, receiptTotal;
};

// The figures; `total` is the amount requested. Days and rate are not part of it.
cases::PaymentFigures paymentBreakdown(const PaymentInputs& in);

// The inputs as the case row holds them, in VAT mode `vatMode` (1 prices include VAT).
PaymentInputs paymentInputs(const cases::CaseRow& row, int vatMode);
cases::PaymentFigures paymentBreakdown(const cases::CaseRow& row, int vatMode);

// The wording of the income-tax line: the stored label trimmed, blank while never stored.
QString storedTaxLabel(const cases::CaseRow& row);
// The line's label as the screen shows it: the wording, "ภาษีเงินได้" when blank, and a row of dots.
QString taxLineLabel(const QString& storedLabel);

namespace rules {
// A figure of the breakdown of the case as the context's row holds it, in the hub's VAT mode.
Source breakdown(Decimal cases::PaymentFigures::*figure);
Source breakdownText(Decimal cases::PaymentFigures::*figure);  // through formnum
Source breakdownWords(Decimal cases::PaymentFigures::*figure); // tmon, trimmed, no brackets
// The net payable the save stores in rub5: worked out from the row as stored under the save's lock,
// so a value dialog saved meanwhile on another machine is what the net follows.
SaveRule netPayable();
} // namespace rules

} // namespace mrv::documents
