#pragma once
// The catalogue form's "พิมพ์บัญชีวัสดุสิ้นเปลืองทั้งหมด" without the window: the headings chooser, then
// the account cards of every kind (or of the pointed kind), every page of each, with the question to
// go on after each page. The snapshot is built again for each kind printed. The form supplies the
// chooser, the answers and the printing of a composed page (repd103 in preview or straight to the
// printer), and hides itself around each kind's pages.
#include "catalogue/browser.h"

#include "core/services.h"

#include <functional>

namespace mrv::catalogue {

struct AllAccountsHooks {
    std::function<void()> chooseHeadings;                // ftb104: sets dta(9) and dta(10)
    std::function<Answer(const Message&)> ask;           // the questions and the refusals
    std::function<bool(bool preview)> printComposedPage; // repd103 for the buffer as composed
    std::function<void(bool hidden)> hideForm;           // around each kind's pages; may be empty
};

enum class AllAccountsEnd {
    Refused,   // the durable register, or the pointed kind without movements: the message shown
    Cancelled, // Cancel at the first question
    Stopped,   // Cancel after a page
    Done,
};
struct AllAccountsRun {
    AllAccountsEnd end = AllAccountsEnd::Done;
    int kinds = 0; // kinds whose cards printed
    int pages = 0;
};

// The three questions, as the run asks them.
Message allAccountsWhich();
Message allAccountsPreview();
Message allAccountsGoOn();

// Runs on the browser's type and kind pointers; at the end a type pointer past the last type goes
// back to the first and the type list is selected again.
AllAccountsRun printAllAccounts(Browser& browser, const AllAccountsHooks& hooks);

} // namespace mrv::catalogue
