#include "settings/school.h"

#include "core/fieldtext.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/writechecks.h"
#include "data/address.h"
#include "data/kaddress.h"
#include "db/database.h"
#include "db/scopedlock.h"

namespace mrv::settings::school {

const FieldName kName(data::kaddress, "schoolname");
const FieldName kPlace(data::kaddress, "place");
const FieldName kAddress(data::kaddress, "add");
const FieldName kSubDistrict(data::kaddress, "tambol");
const FieldName kDistrict(data::kaddress, "amper");
const FieldName kProvince(data::kaddress, "jungwat");
const FieldName kPostcode(data::kaddress, "post");
const FieldName kTelephone(data::kaddress, "telschool");

namespace {

const FieldName kAgency1(data::address, "sangkad1");
const FieldName kAgency2(data::address, "sangkad2");
const FieldName kAgency3(data::address, "sangkad3");
const FieldName kAbbreviation(data::address, "coderr");
const FieldName kTaxId(data::address, "idpasee");

const QString kDistrictWord = QStringLiteral("อำเภอ");
const QString kMinorDistrict = QStringLiteral("กิ่งอำเภอ");
const QString kKhet = QStringLiteral("เขต");
const QString kProvinceWord = QStringLiteral("จังหวัด");
const QString kBangkok = QStringLiteral("กรุงเทพมหานคร");

// Puts the boxes whose text differs from the row as read into the row's buffer; the rest of the row
// stays untouched, so a field another user changed is not written back with this form's old value.
void stage(db::Cursor& c, const BoxTexts& boxes) {
    for (const auto& [field, text] : boxes) {
        const db::Value old = c.oldValue(field);
        if (old.isNumber()) {
            const Decimal now = text.trimmed().isEmpty() ? Decimal(0) : Decimal(text.trimmed());
            if (!(now == old.toNumber())) c.set(field, now);
        } else if (text != gridText(old)) {
            c.set(field, text);
        }
    }
}

} // namespace

const std::vector<YearBox>& yearBoxes() {
    static const std::vector<YearBox> boxes = {
        {kAgency1, QStringLiteral("ชื่อต้นสังกัดระดับกรม"), 70},
        {kAgency2, QStringLiteral("ชื่อต้นสังกัดระดับจังหวัด"), 70},
        {kAgency3, QStringLiteral("สำนักงานเขตพื้นที่การศึกษา"), 70},
        {kAbbreviation, QStringLiteral("อักษรย่อชื่อโรงเรียน"), 8},
        {kTaxId, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), 13, true},
    };
    return boxes;
}

int placeOf(const QString& typed) {
    return typed.trimmed() == QLatin1String("2") ? 2 : 1;
}

QString districtLead(int place) {
    return place == 1 ? kDistrictWord : kKhet;
}

QString provinceLead(int place) {
    return place == 1 ? kProvinceWord : kBangkok;
}

QString checkedDistrict(const QString& typed, int place) {
    if (place == 1)
        return typed.startsWith(kDistrictWord) || typed.startsWith(kMinorDistrict) ? typed : kDistrictWord;
    return typed.startsWith(kKhet) ? typed : kKhet;
}

QString checkedProvince(const QString& typed, int place) {
    const QString& lead = provinceLead(place);
    return typed.startsWith(lead) ? typed : lead;
}

Saved save(const BoxTexts& allYears, const BoxTexts& year) {
    Session& s = session();
    db::Database& db = *s.database();
    db::Cursor& k = kaddressRow();
    db::Cursor& a = addressRow();

    // The school row first, then the year's row: the engine's order of the two tables.
    stage(k, allYears);
    db::RowLock schoolLock(k.table(), k.recno(), db::Wait::Forever);
    if (!chkkaddre1()) {
        k.revert();
        schoolLock.unlock();
        k.go(k.recno()); // the other user's row is what the block shows now
        return Saved::SchoolRowChanged;
    }
    stage(a, year);
    db::RowLock yearLock(a.table(), a.recno(), db::Wait::Forever);
    if (!chkaddre1()) {
        a.revert();
        k.revert(); // its edits stay in the boxes for the next save
        yearLock.unlock();
        schoolLock.unlock();
        a.go(a.recno());
        return Saved::YearRowChanged;
    }
    {
        auto tx = db.transaction();
        k.commit();
        a.commit();
        tx.commit();
    }
    s.school = k.text(kName).trimmed();
    return Saved::Both;
}

} // namespace mrv::settings::school
