#pragma once
// The two heading texts of the account card on screen, as the page print (ftb109) and the headings
// chooser (ftb104) show them: "สังกัด" and "หน่วยงาน", each a box of 150 characters and three options
// that fill it; "หน่วยงานในโรงเรียน" first opens the department picker.
#include "catalogue/cardheadings.h"

#include <QWidget>

#include <array>

class QRadioButton;

namespace mrv {
class txtdata;
}

namespace mrv::catalogue {

class HeadingsPanel : public QWidget {
    Q_OBJECT
public:
    HeadingsPanel(CardHeadings& headings, QWidget* parent = nullptr);

    txtdata* affiliationBox() const { return affiliation_; }
    txtdata* unitBox() const { return unit_; }
    QRadioButton* affiliationOption(AffiliationChoice c) const {
        return affiliationOptions_[size_t(int(c) - 1)];
    }
    QRadioButton* unitOption(UnitChoice c) const { return unitOptions_[size_t(int(c) - 1)]; }

private:
    void refresh();

    CardHeadings& headings_;
    txtdata *affiliation_, *unit_;
    std::array<QRadioButton*, 3> affiliationOptions_{}, unitOptions_{};
};

} // namespace mrv::catalogue
