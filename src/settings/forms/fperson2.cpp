#include "settings/forms/fperson2.h"

#include "core/session.h"
#include "core/slots.h"
#include "data/namepas.h"

#include <QApplication>

namespace mrv::settings {

namespace {
// Documents keep a supplies officer by rank and name, never by number: the copy re-points nothing.
YearCopy officers() {
    return {data::namepas(), QStringLiteral("เจ้าหน้าที่พัสดุ")};
}
} // namespace

fperson2::fperson2(QWidget* parent)
    : YearCopyChooser(QStringLiteral("สำเนาเจ้าหน้าที่พัสดุ ปีงบประมาณอื่น มาเป็นของปีงบประมาณ ") + session().y_sele,
                      parent) {}

void runFperson2() {
    {
        fperson2 chooser(QApplication::activeModalWidget());
        if (chooser.exec() != QDialog::Accepted) session().dta(slot::kChosenYear) = 0;
    }
    copyAfterChoice(officers());
}

void copyOfficers(int fromYear) {
    copyFromYear(officers(), fromYear);
}

} // namespace mrv::settings
