#pragma once
// The catalogue form ftb101 in the mode its opener put in dta(52): 1 keeping the catalogue (the
// menu, the case hub, the requisition hub), 3 another kind for the receipt line the editor points
// at, 4 the transfer code of a goods barcode, 6 a durable kind for a hand-made asset entry. The
// modes differ in title, mode label, colours, the mode button and, in mode 6, the durable register
// fixed. Without the catalogue's right it opens to choose only.
#include "catalogue/access.h"
#include "catalogue/browser.h"

#include "ui/form.h"

namespace mrv::catalogue {

class CatalogueView;

// The mode of dta(52): 3, 4 or 6; anything else keeps the catalogue.
BrowserMode catalogueMode();

class ftb101 : public Form {
    Q_OBJECT
public:
    ftb101(BrowserMode mode, Access access, QWidget* parent = nullptr);
    ~ftb101() override;

    CatalogueView* view() const { return view_; }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void modeButton();

    CatalogueView* view_;
};

// The form as the registry opens it: the mode of dta(52), the access of the road it came by.
void openFtb101();

// The window colours of a mode: teal while keeping the catalogue, orange while choosing for another form.
void paintMode(QWidget& form, bool orange);

} // namespace mrv::catalogue
