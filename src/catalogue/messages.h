#pragma once
// The catalogue's questions, refusals and notices as the forms show them: text (leading blanks
// belong to it), title, icon, buttons and the preselected button.
#include "catalogue/registers.h"
#include "core/services.h"

namespace mrv::catalogue {

Message addTypeQuestion();
Message addKindQuestion();
Message fixedTypeTakesNoKind();
Message typeCodesUsedUp();
Message kindCodesUsedUp();
// Another machine changed the row since it was read (names, details and marks).
Message changedByOther();

Message noSuchType(Register r);
Message noSuchKind(Register r);
Message badRegisterDigit();
Message permanentRegisterDiscontinued();
Message durableAccountDiscontinued();
Message noMovements();

// Goods barcodes.
Message goodsAlreadyThere();    // shown twice in a row
Message transferCodeNotFound(); // shown twice in a row
Message goodsCodesMissing();
QString savedNotice(); // the passing notice after a save
QString scanTip();     // tooltip of every scan box
QString scanHint();    // the hint beside the catalogue's scan boxes

} // namespace mrv::catalogue
