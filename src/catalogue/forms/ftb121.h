#pragma once
// The issues of one person on the account snapshot: ftb115's list with the person as receiver,
// chosen with the person picker (F7), without the barcode search.
#include "catalogue/forms/ftb115.h"

namespace mrv::catalogue {

class ftb121 : public ftb115 {
    Q_OBJECT
public:
    explicit ftb121(QWidget* parent = nullptr) : ftb115(ReceiverKind::Person, parent) {}
};

} // namespace mrv::catalogue
