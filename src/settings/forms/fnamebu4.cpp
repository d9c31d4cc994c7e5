/*
 * Copies another budget year's personnel into the working year; the year passes from the chooser
 * to the copy in a session slot, or comes straight from the caller.
 */
#include "settings/forms/fnamebu4.h"

#include "core/session.h"
#include "core/slots.h"
#include "data/master1.h"
#include "data/namebu.h"
#include "data/typd12.h"
#include "data/typd32.h"

namespace mrv::settings {

namespace {
// Cases and both registers keep a person by number.
YearCopy personnel() {
    // Three tables refer to a person through idn_berg, so they are handed over with the copy.
    return {data::namebu(),
            QStringLiteral("บุคลากร"),
            {{data::master1(), QStringLiteral("idn_berg")},
             {data::typd12(), QStringLiteral("idn_berg")},
             {data::typd32(), QStringLiteral("idn_berg")}}};
}
} // namespace

fnamebu4::fnamebu4(QWidget* parent)
    : YearCopyChooser(QStringLiteral("สำเนาบุคลากร ปีงบประมาณอื่น มาเป็นของปีงบประมาณ ") + session().y_sele,
                      parent) {}

void runFnamebu4() {
    {
        fnamebu4 chooser;
        // A cancelled chooser leaves no earlier year behind in the slot.
        if (chooser.exec() != QDialog::Accepted) session().dta(slot::kChosenYear) = 0;
    }
    copyAfterChoice(personnel());
}

void copyPersonnel(int fromYear) {
    copyFromYear(personnel(), fromYear);
}

} // namespace mrv::settings
