#pragma once
// The school's identity and address (kaddress, one row for every year) and the chosen year's parent
// agencies, abbreviation and tax id (address), edited on one screen and saved together: each row
// under its lock after its write check, both written only when both checks hold.
#include "ui/form.h"

#include <QString>

#include <vector>

class QLabel;
class QPushButton;

namespace mrv {
class txtdata;
}

namespace mrv::settings {

class fschool : public Form {
    Q_OBJECT
public:
    explicit fschool(QWidget* parent = nullptr);

    txtdata* schoolName() const { return schoolname_; }
    txtdata* place() const { return place_; }
    txtdata* houseAddress() const { return add_; }
    txtdata* subDistrict() const { return tambol_; }
    txtdata* district() const { return amper_; }
    txtdata* province() const { return jungwat_; }
    txtdata* postcode() const { return post_; }
    txtdata* telephone() const { return tel_; }
    // The year block: sangkad1, sangkad2, sangkad3, coderr, idpasee.
    txtdata* yearBox(const QString& field) const;
    QLabel* tambolLabel() const { return tambolLabel_; }
    QLabel* khwaengLabel() const { return khwaengLabel_; }
    QLabel* amperLabel() const { return amperLabel_; }
    QLabel* khetLabel() const { return khetLabel_; }
    QLabel* yearHeading() const { return yearHeading_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    struct Box {
        txtdata* box;
        QString field;
    };
    void fillAllYears();
    void fillYear();
    // The labels and the province box for a place: 1 a province, anything else Bangkok.
    void showPlace(int place);
    void placeLeft();
    void districtLeft();
    void provinceLeft();
    // The district and province rules follow the labels shown: only place 1 is a province until the
    // place box is left.
    bool inProvince() const;
    void save();
    void cancel();

    txtdata *schoolname_, *place_, *add_, *tambol_, *amper_, *jungwat_, *post_, *tel_;
    QLabel *tambolLabel_, *khwaengLabel_, *amperLabel_, *khetLabel_, *yearHeading_;
    QPushButton *save_, *cancel_, *help_;
    std::vector<Box> allYears_, year_;
};

} // namespace mrv::settings
