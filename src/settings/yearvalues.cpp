/*
 * Checks the two year boxes and writes them to the chosen year's address row. save stages the
 * changed values on the shared cursor, locks the row, checks it and then commits or takes the
 * values off again.
 */
#include "settings/yearvalues.h"

#include "core/sharedrows.h"
#include "core/writechecks.h"
#include "data/address.h"
#include "db/scopedlock.h"

namespace mrv::settings::yearvalues {

const FieldName kVatRate(data::address, "pasee");
const FieldName kAcademicYear(data::address, "y_bokoso");

bool vatRateFits(const QString& text) {
    // The box's shape 99.99: no sign, at most two digits before the point.
    Decimal d;
    if (!Decimal::tryParse(text.trimmed(), d)) return false;
    return !(d < Decimal(0)) && d < Decimal(100);
}

bool academicYearAllowed(const QString& text) {
    bool ok = false;
    const int y = text.trimmed().toInt(&ok);
    return ok && y >= 2535 && y <= 2579;
}

Decimal boxNumber(const QString& text) {
    Decimal d;
    if (!Decimal::tryParse(text.trimmed(), d)) return Decimal(0);
    return d;
}

bool save(const QString& vatRate, const QString& academicYear) {
    db::Cursor& a = addressRow();
    const Decimal vat = boxNumber(vatRate), year = boxNumber(academicYear);
    // Compared as numbers: a typed "7" equals a stored 7.00, so the field is not staged.
    if (!(vat == a.oldValue(kVatRate).toNumber())) a.set(kVatRate, vat);
    if (!(year == a.oldValue(kAcademicYear).toNumber())) a.set(kAcademicYear, year);
    db::RowLock lock(a.table(), a.recno(), db::Wait::Forever);
    // Asked under the lock, so the row cannot change between check and commit.
    if (!chkaddre1()) {
        a.revert();
        lock.unlock();
        a.go(a.recno()); // the stored row, as the other user left it
        return false;
    }
    a.commit();
    return true;
}

} // namespace mrv::settings::yearvalues
