#include "settings/forms/fnamebu4.h"

#include "core/session.h"
#include "core/slots.h"
#include "data/namebu.h"

namespace mrv::settings {

namespace {
YearCopy personnel() {
    return {data::namebu(), QStringLiteral("บุคลากร")};
}
} // namespace

fnamebu4::fnamebu4(QWidget* parent)
    : YearCopyChooser(QStringLiteral("สำเนาบุคลากร ปีงบประมาณอื่น มาเป็นของปีงบประมาณ ") + session().y_sele,
                      parent) {}

void runFnamebu4() {
    {
        fnamebu4 chooser;
        if (chooser.exec() != QDialog::Accepted) session().dta(slot::kChosenYear) = 0;
    }
    copyAfterChoice(personnel());
}

void copyPersonnel(int fromYear) {
    copyFromYear(personnel(), fromYear);
}

} // namespace mrv::settings
