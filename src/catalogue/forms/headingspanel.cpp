/*
 * Shows the two heading texts with three options each and writes every choice or typed change
 * straight into the CardHeadings it was given. That object is held by reference and must outlive
 * the panel. An option changes the headings first and refresh() then shows the result; typing goes
 * the other way and needs no refresh.
 */
#include "catalogue/forms/headingspanel.h"

#include "core/errorhandler.h"
#include "settings/forms/picker.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>

namespace mrv::catalogue {

HeadingsPanel::HeadingsPanel(CardHeadings& headings, QWidget* parent) : QWidget(parent), headings_(headings) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto box = [this] {
        auto* b = new txtdata(this);
        b->setMask(QString(kHeadingWidth, u'X'));
        b->setMinimumWidth(420);
        return b;
    };
    affiliation_ = box();
    unit_ = box();
    grid->addWidget(new lbitem(CardHeadings::affiliationLabel(), this), 0, 0);
    grid->addWidget(affiliation_, 0, 1);
    grid->addWidget(new lbitem(CardHeadings::unitLabel(), this), 1, 0);
    grid->addWidget(unit_, 1, 1);

    // The position in the array is the choice's number less one, which affiliationOption() and
    // unitOption() rely on.
    auto options = [this](const std::array<HeadingOption, 3>& defs, std::array<QRadioButton*, 3>& out) {
        auto* row = new QHBoxLayout;
        for (size_t i = 0; i < 3; ++i) {
            out[i] = new QRadioButton(defs[i].caption, this);
            out[i]->setToolTip(defs[i].tip);
            row->addWidget(out[i]);
        }
        row->addStretch();
        return row;
    };
    grid->addLayout(options(CardHeadings::affiliationOptions(), affiliationOptions_), 0, 2);
    grid->addLayout(options(CardHeadings::unitOptions(), unitOptions_), 1, 2);
    // Checking a button from code does not emit clicked, so opening the panel neither refills the
    // texts nor opens the picker.
    affiliationOption(headings_.affiliationChoice())->setChecked(true);
    unitOption(headings_.unitChoice())->setChecked(true);

    for (int i = 0; i < 3; ++i) {
        // The choices count from 1: button 0 stands for choice 1, button 2 for choice 3.
        const auto a = AffiliationChoice(i + 1);
        connect(affiliationOptions_[size_t(i)], &QRadioButton::clicked, this, [this, a] {
            runGuarded([&] {
                headings_.chooseAffiliation(a);
                refresh();
            });
        });
        const auto u = UnitChoice(i + 1);
        connect(unitOptions_[size_t(i)], &QRadioButton::clicked, this, [this, u] {
            runGuarded([&] {
                // The department's name is taken whatever the picker answered.
                if (u == UnitChoice::SchoolDepartment) settings::fedpart1();
                headings_.chooseUnit(u);
                refresh();
            });
        });
    }
    // textEdited fires for the user's typing but not for setText(), so refresh() does not come
    // back here as a typed heading.
    connect(affiliation_, &QLineEdit::textEdited, this,
            [this](const QString& t) { headings_.typeAffiliation(t); });
    connect(unit_, &QLineEdit::textEdited, this, [this](const QString& t) { headings_.typeUnit(t); });
    refresh();
}

void HeadingsPanel::refresh() {
    affiliation_->setText(headings_.affiliation());
    unit_->setText(headings_.unit());
    affiliation_->setCursorPosition(0);
    unit_->setCursorPosition(0);
}

} // namespace mrv::catalogue
