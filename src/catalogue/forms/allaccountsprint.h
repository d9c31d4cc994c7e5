#pragma once
// The catalogue form's "พิมพ์บัญชีวัสดุสิ้นเปลืองทั้งหมด" on screen: the headings chooser first, then the
// questions, then every page of each kind's card (in preview, or straight to the printer), the
// catalogue form hidden while a kind's pages print.
//
//   onClick(printAll_, [this] { catalogue::printAllAccountCards(*this, browser_); refresh(); });
#include "catalogue/allaccounts.h"

namespace mrv {
class Form;
}

namespace mrv::catalogue {

AllAccountsRun printAllAccountCards(Form& catalogueForm, Browser& browser);

} // namespace mrv::catalogue
