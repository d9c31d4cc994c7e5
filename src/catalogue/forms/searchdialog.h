#pragma once
// The search dialogs of the catalogue and of the goods barcodes: the type search (ftb102), the kind
// search within the current type (ftb103) and the goods search (fsinka102), in the one picker
// window (ui/picker.h) on their definitions (catalogue/search.h). The list narrows at every change of
// the typed text; a click on a cell, or Enter in the list, chooses and leaves the row current;
// "ยกเลิก Esc" puts back the row current at the opening. No close box.
#include "catalogue/search.h"

#include "ui/picker.h"

namespace mrv::catalogue {

class SearchDialog : public Picker {
    Q_OBJECT
public:
    explicit SearchDialog(const SearchDef& def, QWidget* parent = nullptr);

    int option() const { return mode(); }
    QRadioButton* optionButton(int i) const { return Picker::option(i); }
    // An option chosen (a click or its key): the base rows on the first, its box emptied, shown
    // alone and focused.
    void setOption(int option) { setMode(option); }
    // A click on a row of the list, or Enter in it.
    void chooseRow(int row) { chooseCell(row, 0); }
};

// Runs a search dialog modally; true when a row was chosen.
bool runSearch(const SearchDef& def);

} // namespace mrv::catalogue
