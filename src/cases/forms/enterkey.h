#pragma once
// Enter pressed in a box or a list that acts on it (a chooser's list choosing its highlighted row,
// a barcode box): the key is taken there, so it does not also move the focus on.
#include <functional>

class QWidget;

namespace mrv::cases {

void onEnterKey(QWidget* w, std::function<void()> action);

} // namespace mrv::cases
