#pragma once
// The slots of the parameter block dta that more than one form, procedure or layout uses, by name.
// A slot has no owner: its meaning is fixed by the caller and callee that use it at that moment, so
// a slot may carry two names, one for each meaning. The numbers are the block's own: the report
// layouts read the print slots by number.
namespace mrv::slot {

// --- scratch (4): everybody's, never relied on after another form was opened
inline constexpr int kEntryValue = 4;   // a box's value when it got the focus, put back on a refusal
inline constexpr int kPickedRecord = 4; // a picker's record: the opening row, then the chosen one
inline constexpr int kFormName = 4;     // the case hub: the name of the document form to open
inline constexpr int kChosenYear = 4;   // a year chooser: the fiscal year picked, 60..99 (0 none)

// --- the case context, valid while a case hub is open (the hub writes them; cases::CaseContext is
// what forms take of them)
inline constexpr int kKindWord = 2;     // kind word of the case ("จัดซื้อ", ...), from sb
inline constexpr int kMethodText = 3;   // procurement-method text of the case, from sb
inline constexpr int kTypeCode = 35;    // the pointed line's type code
inline constexpr int kKindCode = 36;    // the pointed line's kind code
inline constexpr int kCaseId = 51;      // master1.idno of the case
inline constexpr int kFingerprint = 53; // the case fingerprint ChkBi compares
inline constexpr int kVatRate = 57;     // master1.pasee, percent
inline constexpr int kVatMode = 58;     // 1 prices include VAT, 2 VAT on top
inline constexpr int kPriceSource = 59; // reference-price source 1..6
inline constexpr int kBoardPage = 61;   // the hub's page at its next activation
inline constexpr int kFirstActivation = 62;

// --- prints
inline constexpr int kPrintMode = 5;    // 1 data only, 2 form and data, 3 form only; a list's title
inline constexpr int kListTitle = 5;    // the title line of a list print
inline constexpr int kElementFlags = 6; // one "0"/"1" per printable element, in the form's order
inline constexpr int kOfficeLine = 7;   // the "ส่วนราชการ" line of a memo
inline constexpr int kEmblem = 10; // 1 ตราครุฑ, 2 ตราเสมา, 3 ตรา สพฐ, 4 the school's, 5 none
inline constexpr int kPageLabel = 19; // "2/5"
inline constexpr int kContinuationHeading = 28;
inline constexpr int kSignerBlock = 40; // 1 = the extra signer block
inline constexpr int kContinuationNumber = 46;
inline constexpr int kContinuationDate = 47;

// --- the item-page builder addln
inline constexpr int kItemPage = 34;     // the page to build
inline constexpr int kItemVatSplit = 35; // 1 = print the VAT split

// --- the accounts form: who opened it (1 the menu, 0 the login form)
inline constexpr int kAccountsOpener = 5;

// --- the allocation summary print: its mode (1 the current department, 2 the current project, 3 a
// department's figures handed over in 21..36) and what it hands its layout
inline constexpr int kSummaryMode = 3;
inline constexpr int kSummaryDepartmentId = 21;
inline constexpr int kSummaryDepartmentName = 22;
inline constexpr int kSummaryTotals = 23; // 23, 24, 25: allocated, used, remaining
inline constexpr int kSummaryDepartment = 11;
inline constexpr int kSummaryProject = 16;
inline constexpr int kSummaryDate = 34;
// The handed-over figures of allocation source n (1..10): three amounts of 20 characters.
constexpr int summarySourceSlot(int n) {
    return n <= 8 ? 25 + n : 26 + n;
}

// --- a budget department for its projects form: its number and name
inline constexpr int kDepartmentId = 1;
inline constexpr int kDepartmentName = 2;

// --- new cases
inline constexpr int kNewCaseDate = 43;
inline constexpr int kNewCaseId = 44;

// --- the person buffer of the signer pickers: rank 30 + name 60 + position 60
inline constexpr int kPersonBuffer = 45;

// --- modes of the forms behind some menu entries
inline constexpr int kAssetMode = 49;     // 1 the whole register, 2 the pointed receipt line's asset
inline constexpr int kCatalogueMode = 52; // 1 maintain, 2 add a line, 3 change a code, 4, 6 find
inline constexpr int kBarcodeMode = 56;   // 1 browse, 2 back from the catalogue, 3 add slot 54's
inline constexpr int kUnknownBarcode = 54;

// --- document forms: a data page visited since the last save (the save mark)
inline constexpr int kSaveMark = 55;
// --- the catalogue form in modes 4 and 6: transfer code (13) + unit (10)
inline constexpr int kCatalogueResult = 55;

} // namespace mrv::slot
