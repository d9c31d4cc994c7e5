#pragma once
// The window the catalogue form and its copy in the receipt editor share: the browser view filling
// it, the title and colours of the mode (teal keeping the catalogue, orange choosing for another
// form), the kind panel filled again from the stored kind whenever the form becomes active (also on
// its return from any form it opened), and no closing while the barcode entry lasts.
#include "catalogue/access.h"
#include "catalogue/browser.h"

#include "ui/form.h"

namespace mrv::catalogue {

class CatalogueView;

class CatalogueWindow : public Form {
    Q_OBJECT
public:
    CatalogueView* view() const { return view_; }

protected:
    CatalogueWindow(BrowserMode mode, Access access, QWidget* parent);
    ~CatalogueWindow() override;

    // The form became active.
    virtual void activated();
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

    CatalogueView* view_;
};

} // namespace mrv::catalogue
