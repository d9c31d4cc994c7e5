#pragma once
// The school's identity and address (kaddress, one row for every year) and the chosen year's parent
// agencies, abbreviation and tax id (address): the rules of the school form. Both rows are saved
// together, each under its lock after its write check, and both only when both checks hold.
#include "core/fieldname.h"

#include <QString>

#include <utility>
#include <vector>

namespace mrv::settings::school {

// The boxes of the all-years block.
extern const FieldName kName, kPlace, kAddress, kSubDistrict, kDistrict, kProvince, kPostcode, kTelephone;

// The boxes of the year block, in their order.
struct YearBox {
    const FieldName& field;
    QString caption;
    int width;
    bool digits = false; // takes digits only (the tax number)
};
const std::vector<YearBox>& yearBoxes();

// The place a typed digit stands for: 2 Bangkok, any other a province.
int placeOf(const QString& typed);
// The leading words a district or province text begins with, where the school lies.
QString districtLead(int place);
QString provinceLead(int place);
// The text kept when the box is left: the typed text when it begins as it must ("อำเภอ" or
// "กิ่งอำเภอ" in a province, "เขต" in Bangkok; "จังหวัด" or "กรุงเทพมหานคร"), else the leading word.
QString checkedDistrict(const QString& typed, int place);
QString checkedProvince(const QString& typed, int place);

// A box's text by field, as the form shows it.
using BoxTexts = std::vector<std::pair<QString, QString>>;

enum class Saved { Both, SchoolRowChanged, YearRowChanged };
// Stages the boxes whose text differs from the row as read (a field nobody edited is not written
// back), then checks and writes the school row first and the year's row second, the engine's order,
// both in one transaction. When a check fails nothing is written, every lock is given back and the
// failed row is read again as stored; the other row's edits stay in its boxes for the next save.
// After a save the public variable `school` holds the new name.
Saved save(const BoxTexts& allYears, const BoxTexts& year);

} // namespace mrv::settings::school
