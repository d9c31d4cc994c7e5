/*
 * Builds the keypad and brings clicked buttons and typed keys together in press(), so both ways of
 * entry follow the same rules. The arithmetic is left to state_: press() turns a caption into one
 * call on it, and refresh() then rewrites the display from the state. The display is read-only and
 * is not read back, so the state alone holds the entry.
 */
#include "ui/deskcalculator.h"

#include "ui/zkclass.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv {

DeskCalculator::DeskCalculator(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral("เครื่องคิดเลข"));
    auto* lay = new QVBoxLayout(this);
    display_ = new QLineEdit(this);
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight);
    // No widget placed here takes the focus, so typed keys reach the form's keyPressEvent. A
    // focused button would take Space as a click on itself.
    display_->setFocusPolicy(Qt::NoFocus);
    lay->addWidget(display_);
    auto* grid = new QGridLayout;
    const QStringList rows[] = {
        {QStringLiteral("C"), QStringLiteral("←"), QStringLiteral("±"), QStringLiteral("/")},
        {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("*")},
        {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("-")},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("+")},
        {QStringLiteral("0"), QStringLiteral("."), QStringLiteral("=")}};
    int r = 0;
    for (const QStringList& row : rows) {
        int c = 0;
        for (const QString& caption : row) {
            auto* b = new QPushButton(caption, this);
            // Buttons in a dialog are auto-default unless told otherwise, and Enter could then
            // press one of them; here Enter means "=".
            b->setAutoDefault(false);
            b->setFocusPolicy(Qt::NoFocus);
            b->setMinimumSize(44, 34);
            // The last row has three captions for four columns: "0" sits in column 0, "." in 1,
            // and "=" fills 2 and 3.
            const int span = caption == QStringLiteral("=") ? 2 : 1;
            grid->addWidget(b, r, c, 1, span);
            c += span;
            // The caption is captured by value because the click comes after the constructor, and
            // its rows array, are gone.
            connect(b, &QPushButton::clicked, this, [this, caption] { press(caption); });
        }
        ++r;
    }
    lay->addLayout(grid);
    // Esc closes a form only through its button.
    close_ = new cdexit(this);
    close_->setText(QStringLiteral("จบ Esc"));
    close_->setAutoDefault(false);
    close_->setFocusPolicy(Qt::NoFocus);
    lay->addWidget(close_, 0, Qt::AlignRight);
    bindCaptionKeys();
    refresh();
}

// The four command captions are matched whole, then the first character decides: "+" goes to
// operation(), while "7" and "." both go to digit(). Anything unknown ends in digit() too, so
// callers pass only captions of the grid.
void DeskCalculator::press(const QString& caption) {
    const QChar c = caption.isEmpty() ? QChar() : caption.front();
    if (caption == QStringLiteral("C"))
        state_.clear();
    else if (caption == QStringLiteral("←"))
        state_.backspace();
    else if (caption == QStringLiteral("±"))
        state_.negate();
    else if (caption == QStringLiteral("="))
        state_.equals();
    else if (QStringLiteral("+-*/").contains(c))
        state_.operation(c);
    else
        state_.digit(c);
    refresh();
}

void DeskCalculator::refresh() {
    display_->setText(state_.display());
}

// Enter, Backspace and Delete are told by key code; digits and operators by their text, so the
// main keys and the number pad act alike. Other keys go on to Form.
void DeskCalculator::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || t == QStringLiteral("=")) {
        press(QStringLiteral("="));
    } else if (e->key() == Qt::Key_Backspace) {
        press(QStringLiteral("←"));
    } else if (e->key() == Qt::Key_Delete) {
        press(QStringLiteral("C"));
    } else if (t.size() == 1 && ((t.front() >= QLatin1Char('0') && t.front() <= QLatin1Char('9')) ||
                                 QStringLiteral(".+-*/").contains(t.front()))) {
        press(t);
    } else {
        Form::keyPressEvent(e);
    }
}

// Runs modally on the stack: the state goes with the form, so each opening starts from a new one.
void openCalculator() {
    DeskCalculator d;
    d.exec();
}

} // namespace mrv
