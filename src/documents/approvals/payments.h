#pragma once
// What the payment-approval memo and the disbursement memo share: the payment breakdown's boxes (read
// only; the value dialog is their one editor) with their print slots, the payee and its picker, the
// extra signer and the director as the request memo and the inspection report name them.
#include "documents/approval.h"
#include "documents/approvals/blocks.h"

namespace mrv::documents::approvals {

// The page's breakdown: linked read-only amounts, each followed by "บาท".
struct BreakdownBoxes {
    BoxRef amount, amountWords; // the payee line's amount (requested) and its words, where shown
    BoxRef goods, vat, requested, deductions, tax, penalty, net, netWords;
    BoxRef taxLabel; // hidden: the stored wording the tax line's label shows
};
// `words`: the amount and the net in words under their boxes; `afterAmount` the wording that leads
// from the amount to the figures. The deductions stand under "หัก" before the tax
// (`deductionsFirst`) or after the penalty.
BreakdownBoxes addBreakdown(DocumentDef& d, int page, bool words, const QString& afterAmount,
                            bool deductionsFirst);
// What the value dialog's figures, read again from the case row, put into them.
std::vector<Fill> breakdownFills(const BreakdownBoxes& b);
// dta(13) the stored tax wording trimmed, dta(14)-dta(22) the figures (formnum, tmon) of the row
// under the print's lock.
std::vector<PrintSlot> breakdownSlots();

// The payee: fnamebu2 handed the payee's first 60 characters as a name; a choice gives its rank and
// name, trimmed, joined with no blank between them.
const PickerKind& payeePicker();
// "2. อนุมัติจ่ายเงินให้แก่": `working`, the vendor while blank; the vendor's button and the picker.
BoxRef addPayee(DocumentDef& d, int page);

// The extra signer (the deputy by default: address.sadmin3, admin3, admin4 while the name is blank).
struct ExtraSigner {
    BoxRef rank, name, position, date; // no date where the memo keeps none
};
// The request memo's extra signer (dayrubj1) and the inspection report's approver (its date, the
// server's date while blank) as link rows, each the defaults while its name is blank.
LinkRow extraFromRequest(const ExtraSigner& s);
LinkRow extraFromInspection(const ExtraSigner& s);
// The request memo's and the inspection report's director, the defaults while the name is blank.
parts::DirectorSource requestDirector();
parts::DirectorSource inspectionDirector();
// The extra signer's and the director's link lists on `page`, each with the request memo's row and
// the inspection report's; what each document's rows copy into both blocks, for the memo-wide list.
struct SignerCopies {
    std::vector<Fill> request, inspection;
};
SignerCopies addSignerLists(DocumentDef& d, int page, const ExtraSigner& extra,
                            const parts::ApprovalBlock& director);

// `first` unless it is a blank text, else `otherwise`.
Source orElse(Source first, Source otherwise);
// A slice of an addressee, the director's position (address.admin2) while it is blank.
Source addresseeOf(const char* slice);

// A payment memo's declaration to build on: its name, its title and its three pages.
DocumentDef paymentMemo(const char* name, const QString& title);

// The head of a payment memo: the office line and its buttons, the memo's number (a slice) and date
// (a field) with their date buttons, the subject's wording, the addressee (admin2 while blank) with
// its picker of a signing position.
struct PaymentHead {
    BoxRef office, number, date, addressee;
    TextRef subject;
};
PaymentHead addPaymentHead(DocumentDef& d, int page, const char* numberSlice, const char* dateField,
                           const char* addresseeSlice, const QString& subject);

// Link lists written as the memos' tables read: a row's document, its columns shown, its copies.
LinkRow linkRow(const QString& document, std::vector<std::pair<QString, Source>> columns,
                std::vector<Fill> copies);
void addList(DocumentDef& d, const char* id, int page, const Anchor& beside, std::vector<LinkRow> rows);
std::vector<Fill> joined(std::initializer_list<std::vector<Fill>> parts);

} // namespace mrv::documents::approvals
