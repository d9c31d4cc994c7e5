#pragma once
// The receipt editor's line picker (ftb101_1) beyond the catalogue's browsing: the append of the
// pointed kind as a new line of the receipt, and what its page of the receipt's lines shows.
//
// The picker works on what the receipt editor set up: master1 on the case, master2 limited to the
// case's lines, dta(53) the fingerprint, dta(59) the case's reference-price source. The append is
// the receipt's own insert: under the case row's and the lines' locks, after the fingerprint
// compared; a case another machine changed gets nothing written, and the picker then closes.
#include "catalogue/browser.h"

#include "cases/notice.h"

#include <QString>

#include <optional>

namespace mrv::catalogue {

enum class AppendOutcome {
    Appended, // the new line is the case's last; dta(53) retaken
    NoKind,   // no kind pointed (a type without kinds): nothing written
    Refused,  // a lock refused or the administrator's edit lock: nothing written, the picker stays
    Changed,  // another machine changed the case: nothing written, the picker closes
};

struct Appended {
    AppendOutcome outcome = AppendOutcome::NoKind;
    std::optional<cases::Notice> notice; // to show in an OK box
    QString passing;                     // the passing notice after an append
    bool closes() const { return outcome == AppendOutcome::Changed; }
};

// The pointed kind of the register shown: code from register, type and kind codes, its name and
// unit, quantity 1, no money; useful life " 0" for a durable kind, two blanks otherwise.
Appended appendPointedKind(const Browser& browser);

// The page of the receipt's lines: the grid of the case's VAT view, the source button and label.
struct ReceiptLinesPage {
    QString caption;        // the page's tab
    bool vatInside = false; // master1.kidpasee = 1: the prices including VAT
    QString sourceButton;   // "ราคากลาง " + the source
    QString sourceLabel;    // what the case's source is, "(หน่วยละ) -> " at its end
};
ReceiptLinesPage receiptLinesPage();

} // namespace mrv::catalogue
