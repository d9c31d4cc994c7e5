/*
 * A masked line edit that takes at most kPasswordWidth characters, each checked by its validator.
 * The focus and key handlers let QLineEdit act first, then emit a signal or move the focus on,
 * judging by the resulting state.
 */
#include "users/forms/passwordbox.h"

#include "core/cp874.h"
#include "core/password.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QValidator>

namespace mrv::users {

namespace {
class Cp874Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        if (!cp874::containsAll(input)) return Invalid;
        for (QChar c : input)
            if (c.unicode() < 0x20) return Invalid;
        return Acceptable;
    }
};

// Switching windows or opening a popup doesn't count as leaving the box, so neither signal is
// emitted for it, going or coming back.
bool leavingTheForm(Qt::FocusReason r) {
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
}
} // namespace

PasswordBox::PasswordBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kPasswordWidth);
    setEchoMode(QLineEdit::Password);
    setValidator(new Cp874Validator(this));
    setContextMenuPolicy(Qt::NoContextMenu);
}

void PasswordBox::showTyped(bool show) {
    setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
}

void PasswordBox::follow(QCheckBox* box) {
    connect(box, &QCheckBox::toggled, this, [this](bool on) { showTyped(on); });
    // toggled reports later changes only, so the present state is applied once here.
    showTyped(box->isChecked());
}

void PasswordBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (!leavingTheForm(e->reason())) emit entered();
}

void PasswordBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (!leavingTheForm(e->reason())) emit left();
}

void PasswordBox::keyPressEvent(QKeyEvent* e) {
    const int before = int(text().size());
    QLineEdit::keyPressEvent(e);
    // A refused key or a replaced selection leaves the text no longer than before, so the focus
    // stays.
    if (!e->text().isEmpty() && int(text().size()) > before && int(text().size()) >= kPasswordWidth &&
        cursorPosition() == int(text().size()))
        focusNextPrevChild(true);
}

int randomColourComponent() {
    const int k = int(QRandomGenerator::global()->bounded(100));
    // Whole-number division: k = 0 gives 0, 50 gives 128 and 99 gives 255.
    return k * 255 / 99;
}

} // namespace mrv::users
