#pragma once
// The catalogue form ftb101 in the mode its opener put in dta(52): 1 keeping the catalogue (the
// menu, the case hub, the requisition hub), 3 another kind for the receipt line the editor points
// at, 4 the transfer code of a goods barcode, 6 a durable kind for a hand-made asset entry. The
// modes differ in title, mode label, colours, the mode button and, in mode 6, the durable register
// fixed. Without the catalogue's right it opens to choose only.
#include "catalogue/forms/cataloguewindow.h"

namespace mrv::catalogue {

// The mode of dta(52): 3, 4 or 6; anything else keeps the catalogue.
BrowserMode catalogueMode();

class ftb101 : public CatalogueWindow {
    Q_OBJECT
public:
    ftb101(BrowserMode mode, Access access, QWidget* parent = nullptr);

private:
    void modeButton();
};

// The form as the registry opens it: the mode of dta(52), the access of the road it came by.
void openFtb101();

} // namespace mrv::catalogue
