#pragma once
// The two heading texts of the account card, as the page print (ftb109) and the headings chooser
// (ftb104) offer them: the affiliation ("สังกัด") and the unit that keeps the account ("หน่วยงาน"),
// each a box of 150 characters the user may type in, and three options that fill it.
#include <QString>

#include <array>

namespace mrv::catalogue {

constexpr int kHeadingWidth = 150;

enum class AffiliationChoice { Department = 1, Province = 2, School = 3 };
enum class UnitChoice { School = 1, SuppliesOffice = 2, SchoolDepartment = 3 };

struct HeadingOption {
    QString caption, tip;
};

class CardHeadings {
public:
    // The year's parent agency at department level and the school's name; options 1 preselected.
    CardHeadings();

    const QString& affiliation() const { return affiliation_; }
    const QString& unit() const { return unit_; }
    AffiliationChoice affiliationChoice() const { return affiliationChoice_; }
    UnitChoice unitChoice() const { return unitChoice_; }

    void typeAffiliation(const QString& text);
    void typeUnit(const QString& text);
    void chooseAffiliation(AffiliationChoice c);
    // SchoolDepartment: after the department picker, whatever it answered, the name of the kgroup
    // row it leaves current.
    void chooseUnit(UnitChoice c);

    static const std::array<HeadingOption, 3>& affiliationOptions();
    static const std::array<HeadingOption, 3>& unitOptions();
    static QString affiliationLabel() { return QStringLiteral("สังกัด"); }
    static QString unitLabel() { return QStringLiteral("หน่วยงาน"); }

private:
    QString affiliation_, unit_;
    AffiliationChoice affiliationChoice_ = AffiliationChoice::Department;
    UnitChoice unitChoice_ = UnitChoice::School;
};

// The headings chooser ftb104, opened first by the print of all accounts. Its one button sets
// dta(9) and dta(10) to the trimmed texts and closes; there is no other way out.
class HeadingsChooser {
public:
    CardHeadings headings;
    static QString title() { return QStringLiteral("เลือกสังกัดและหน่วยงาน"); }
    static QString okButton() { return QStringLiteral("ตกลง   Esc"); }
    void ok() const;
};

} // namespace mrv::catalogue
