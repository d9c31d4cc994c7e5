/*
 * Supplies printAllAccounts with the steps that need the screen, as hooks: opening the chooser,
 * asking, printing a composed page and hiding the form. The last hook holds a reference to the
 * catalogue form, so the form must outlive the run.
 */
#include "catalogue/forms/allaccountsprint.h"

#include "catalogue/accountcard.h"
#include "core/formregistry.h"
#include "core/session.h"
#include "ui/form.h"

namespace mrv::catalogue {

AllAccountsRun printAllAccountCards(Form& catalogueForm, Browser& browser) {
    AllAccountsHooks hooks;
    hooks.chooseHeadings = [] { formRegistry().open(kHeadingsChooser); };
    hooks.ask = [](const Message& m) { return session().message(m); };
    hooks.printComposedPage = [](bool preview) {
        return printAccountCard(preview ? PrintTarget::Preview : PrintTarget::Printer);
    };
    hooks.hideForm = [&catalogueForm](bool hidden) {
        // QWidget's own visibility: a dialog's would end the catalogue form's modal run.
        catalogueForm.QWidget::setVisible(!hidden);
        if (!hidden) catalogueForm.activateWindow();
    };
    return printAllAccounts(browser, hooks);
}

} // namespace mrv::catalogue
