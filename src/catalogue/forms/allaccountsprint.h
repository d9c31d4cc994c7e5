#pragma once
// The catalogue form's "พิมพ์บัญชีวัสดุสิ้นเปลืองทั้งหมด" on screen: the headings chooser first (opened
// by its name: without it in the registry of forms the button stays disabled), then the questions,
// then every page of each kind's card (in preview, or straight to the printer), the catalogue form
// hidden while a kind's pages print.
#include "catalogue/allaccounts.h"

#include <QString>

namespace mrv {
class Form;
}

namespace mrv::catalogue {

inline const QString kHeadingsChooser = QStringLiteral("ftb104");

AllAccountsRun printAllAccountCards(Form& catalogueForm, Browser& browser);

} // namespace mrv::catalogue
