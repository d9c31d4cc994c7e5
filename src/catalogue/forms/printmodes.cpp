/*
 * Holds three mutually exclusive radio buttons and converts between a mode's number and its slot
 * in the array.
 */
#include "catalogue/forms/printmodes.h"

#include "core/help.h"
#include "core/session.h"
#include "ui/form.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace mrv::catalogue {

PrintModeBox::PrintModeBox(const QString& heading, QWidget* parent) : QGroupBox(heading, parent) {
    auto* lay = new QVBoxLayout(this);
    const QStringList captions = printModeCaptions();
    for (int i = 0; i < 3; ++i) {
        options_[size_t(i)] = new QRadioButton(captions[i], this);
        lay->addWidget(options_[size_t(i)]);
    }
    // Only now, since setMode reaches into the options filled above.
    setMode(kPreselectedMode);
}

// Slots count from 0 and modes from 1: the second button checked gives PrintMode(2).
PrintMode PrintModeBox::mode() const {
    for (int i = 0; i < 3; ++i)
        if (options_[size_t(i)]->isChecked()) return PrintMode(i + 1);
    return kPreselectedMode;
}

void PrintModeBox::setMode(PrintMode m) {
    option(m)->setChecked(true);
}

void PrintModeBox::bindKeys(Form& form) {
    const Qt::Key keys[3] = {Qt::Key_H, Qt::Key_K, Qt::Key_L};
    // Keys and options pair by index, so their orders must agree.
    for (int i = 0; i < 3; ++i)
        form.bindKey(QKeyCombination(Qt::ControlModifier, keys[i]), options_[size_t(i)]);
}

} // namespace mrv::catalogue
