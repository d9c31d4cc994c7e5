#pragma once
// The chosen year's academic year and default VAT rate (address.y_bokoso, address.pasee): the rules
// of their form, saved together under the row's lock after its write check.
#include "core/fieldname.h"
#include "db/decimal.h"

#include <QString>

namespace mrv::settings::yearvalues {

extern const FieldName kVatRate, kAcademicYear;

// The academic years the box takes (2535..2579); another is put back as it was.
bool academicYearAllowed(const QString& text);
// A VAT rate that fits the box's shape 99.99; another is put back as it was.
bool vatRateFits(const QString& text);
// A box's number; a blank or anything but a number reads as 0.
Decimal boxNumber(const QString& text);

// Writes the fields whose value differs from the row as read. False when another machine changed
// the row meanwhile: nothing is written and the row is read again as stored.
bool save(const QString& vatRate, const QString& academicYear);

} // namespace mrv::settings::yearvalues
