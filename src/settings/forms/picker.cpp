/*
 * Runs each settings picker by handing its definition to the shared runner, and carries a person
 * between a form's boxes and the person buffer around such a run. The pickers take no arguments,
 * so the buffer is the only channel for the person.
 */
#include "settings/forms/picker.h"

#include "core/errorhandler.h"
#include "core/session.h"
#include "db/codec.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <stdexcept>

namespace mrv::settings {

bool choosePerson(const std::function<bool()>& picker, const PersonBoxes& boxes) {
    auto textOf = [](QLineEdit* b) { return b ? b->text() : QString(); };
    // Must come before the picker runs; an absent box is loaded as an empty string.
    PersonBuffer::load(textOf(boxes.rank), textOf(boxes.name), textOf(boxes.position));
    if (!picker()) return false;
    // Only a choice touches the boxes: a cancel leaves a 70-character position whole.
    if (boxes.rank) boxes.rank->setText(db::rtrimmed(PersonBuffer::rank()));
    if (boxes.name) boxes.name->setText(db::rtrimmed(PersonBuffer::name()));
    if (boxes.position) boxes.position->setText(db::rtrimmed(PersonBuffer::position()));
    return true;
}

bool fedpart1() {
    return runPicker(fedpart1Def());
}

bool fran102() {
    return runPicker(fran102Def());
}

bool fperson3() {
    return runPicker(fperson3Def());
}

bool fnamebu2() {
    return runPicker(fnamebu2Def());
}

bool fnamebu3() {
    return runPicker(fnamebu3Def());
}

void fjad104() {
    // The runner's answer is dropped, so a caller learns the outcome from the row boko is left on.
    runPicker(fjad104Def());
}

} // namespace mrv::settings
