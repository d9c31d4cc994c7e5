#include "catalogue/forms/searchdialog.h"

#include "ui/zkclass.h"

#include <QApplication>

namespace mrv::catalogue {

namespace {

// The catalogue's searches as their window has always looked: the type above the kinds' list,
// narrower boxes, the first column's width and the last column taking what is left.
PickerDef windowOf(const SearchDef& def) {
    PickerDef p = def.picker;
    p.headingLabel = def.typeLabel;
    if (!def.typeLabel.isEmpty()) p.headingValues = {def.typeCode, def.typeName};
    p.firstTip = kFirstRowTip;
    p.lastTip = kLastRowTip;
    p.look = {.charPixels = 12,
              .boxCap = 300,
              .spacing = 10,
              .gridWidth = 640,
              .gridHeight = 320,
              .stretchLast = true};
    for (size_t i = 0; i + 1 < p.columns.size(); ++i)
        p.columns[i].width = i == 0 && p.columns.size() <= 2 ? 110 : 130;
    return p;
}

} // namespace

SearchDialog::SearchDialog(const SearchDef& def, QWidget* parent) : Picker(windowOf(def), parent) {
    // The letters typed first go into the search: the box has the focus as the dialog opens.
    if (!def.picker.modes.empty()) searchBox(option())->setFocus(Qt::OtherFocusReason);
}

bool runSearch(const SearchDef& def) {
    SearchDialog d(def, QApplication::activeModalWidget());
    d.exec();
    return d.run().choseRow() && d.result() == QDialog::Accepted;
}

} // namespace mrv::catalogue
