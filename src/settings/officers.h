#pragma once
// The year's officers: the default signers of the documents (fields of the year's address row, saved
// together, the last save wins) and the supplies officers (namepas), edited in place cell by cell,
// added under the table's lock, never deleted. The rules of the officers form (code 106).
#include "core/fieldname.h"

#include <QString>

#include <utility>
#include <vector>

namespace mrv::settings::officers {

// The signer fields of the year's row that page 1 writes, besides padmin1 from the option.
const std::vector<FieldName>& signerFields();
// Executive ("บริหาร") or acting ("รักษาการ"), as padmin1 keeps it.
bool executiveChosen();

// Writes every signer field, edited or not, and padmin1 under the row's lock.
void saveSigners(const std::vector<std::pair<QString, QString>>& texts, bool executive);

// A new supplies officer, numbered by its record number; returns that record number.
qint64 addOfficer();
// A cell left with `after` is stored unless it is unchanged (trailing blanks aside) or a blank name
// or position (only the rank may be blank).
bool cellStored(const QString& field, const QString& before, const QString& after);

} // namespace mrv::settings::officers
