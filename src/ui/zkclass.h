#pragma once
// The shared controls every form builds on: labels, data boxes and command buttons with their
// default captions and tooltips. Forms give each instance its own caption, tooltip and code.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace mrv {

class lbitem : public QLabel {
    Q_OBJECT
public:
    explicit lbitem(QWidget* parent = nullptr);
    explicit lbitem(const QString& caption, QWidget* parent = nullptr) : lbitem(parent) { setText(caption); }
};

class lbtitle : public QLabel {
    Q_OBJECT
public:
    explicit lbtitle(QWidget* parent = nullptr);
    explicit lbtitle(const QString& caption, QWidget* parent = nullptr) : lbtitle(parent) {
        setText(caption);
    }
};

// The data box. Its mask fixes what may be typed: a row of "X" (any text of that many characters),
// a row of "9" (digits), or a number such as "99,999,999,999.99". Only characters of the Windows-874
// code page are taken. Typing the last character that fits moves on to the next box.
// A box with a rule keeps its value in dta(4) when it gets the focus and, when it is left blank or
// the rule refuses the new value, puts that value back without a message.
class txtdata : public QLineEdit {
    Q_OBJECT
public:
    explicit txtdata(QWidget* parent = nullptr);

    void setMask(const QString& mask);
    const QString& mask() const { return mask_; }
    bool isNumberMask() const;
    // Characters the box holds at most (counted as the tables count them).
    int width() const { return width_; }

    // At least as wide as its whole width of digits, so a code such as a tax id is read whole.
    void showWhole();

    // The rule a new value must pass; a box without a rule keeps whatever is typed.
    using Rule = std::function<bool(const QString&)>;
    void setRule(Rule rule) { rule_ = std::move(rule); }

signals:
    // The box was left with a value other than the one it had when it got the focus (after the rule
    // accepted it): the form stores it.
    void changedOnLeave(const QString& oldValue, const QString& newValue);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString mask_;
    int width_ = 32767;
    Rule rule_;
    QString entryValue_;
};

// The width a box needs to show `chars` digits at once, with its frame and its own margins.
int wholeTextWidth(const QLineEdit* box, int chars);
// Whether a box is being typed in: it has the focus and a key changed it since it was last shown. The
// box the focus has just reached is not: a rule of the box left before may have changed its value, and
// it shows that value (a stale figure would be taken back as typed when it is left).
bool beingTyped(const QLineEdit* box);

// A grey display box: shows its value, takes neither focus nor typing.
class txtbackground : public QLineEdit {
    Q_OBJECT
public:
    explicit txtbackground(QWidget* parent = nullptr);
};

// Plain buttons with their own default caption and tooltip.
#define MRV_BUTTON_CLASS(name)                                                                               \
    class name : public QPushButton {                                                                        \
    public:                                                                                                  \
        explicit name(QWidget* parent = nullptr);                                                            \
        explicit name(const QString& caption, QWidget* parent = nullptr) : name(parent) {                    \
            setText(caption);                                                                                \
        }                                                                                                    \
    };

MRV_BUTTON_CLASS(cdprint)
MRV_BUTTON_CLASS(cdadd)
MRV_BUTTON_CLASS(cddelete)
MRV_BUTTON_CLASS(cdnodelete)
MRV_BUTTON_CLASS(cdlist)
MRV_BUTTON_CLASS(cdnext)
MRV_BUTTON_CLASS(cdnext5)
MRV_BUTTON_CLASS(cdnext10)
MRV_BUTTON_CLASS(cdprevious5)
#undef MRV_BUTTON_CLASS

// Closes and releases the form that holds it.
class cdexit : public QPushButton {
    Q_OBJECT
public:
    explicit cdexit(QWidget* parent = nullptr);
};

} // namespace mrv
