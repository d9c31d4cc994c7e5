/*
 * Implements the program's shared form controls: a masked entry box, a display-only box and
 * buttons with preset captions. The entry box turns its mask into a validator, a length limit and
 * an alignment. It remembers its text on entry, and on leaving either restores that text, when a
 * rule refuses the new one, or announces the change with old and new values.
 */
#include "ui/zkclass.h"

#include "core/cp874.h"
#include "core/session.h"
#include "core/slots.h"
#include "db/codec.h"

#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QValidator>

#include <algorithm>

namespace mrv {

lbitem::lbitem(QWidget* parent) : QLabel(QStringLiteral("รหัสผ่าน"), parent) {}
lbtitle::lbtitle(QWidget* parent) : QLabel(QStringLiteral("เพิ่ม ลบ แก้ไข ชื่อ-รหัสผ่าน"), parent) {}

namespace {

// What a mask lets the user type: any Windows-874 text, digits, or a signed decimal number.
class MaskValidator : public QValidator {
public:
    enum class Kind { Text, Digits, Number };
    MaskValidator(Kind kind, int decimals, QObject* parent)
        : QValidator(parent), kind_(kind), decimals_(decimals) {}
    // Answers only Invalid or Acceptable, so a refused key never reaches the box and an empty box
    // passes. With two decimals allowed, "1,234.50" passes, while "1.234" has three digits after
    // the point and is refused.
    State validate(QString& input, int&) const override {
        if (!cp874::containsAll(input)) return Invalid;
        if (db::withoutDropped(input).size() != input.size()) return Invalid; // nothing a field drops
        if (kind_ == Kind::Text) return Acceptable;
        int points = 0, decimals = 0;
        for (int i = 0; i < input.size(); ++i) {
            QChar c = input.at(i);
            // isDigit is also true for Thai digits; the range test admits ASCII ones only.
            if (c.isDigit() && c.unicode() < 0x80) {
                if (points) ++decimals;
                continue;
            }
            if (kind_ == Kind::Number && c == QLatin1Char(',') && !points) continue;
            // The count rises as the first point is accepted, so a second one falls through to
            // Invalid. Without decimals in the mask no point is accepted.
            if (kind_ == Kind::Number && c == QLatin1Char('.') && decimals_ > 0 && !points++) continue;
            if (kind_ == Kind::Number && c == QLatin1Char('-') && i == 0) continue;
            if (c == QLatin1Char(' ')) continue; // right-aligned numbers come padded
            return Invalid;
        }
        return decimals > decimals_ ? Invalid : Acceptable;
    }

private:
    Kind kind_;
    int decimals_;
};

} // namespace

txtdata::txtdata(QWidget* parent) : QLineEdit(parent) {
    setMask({});
}

// An X anywhere makes it a text mask; otherwise a comma or point means a number, and anything else
// digits. "9,999.99" is 8 characters long with its point at index 5, which gives 8 - 5 - 1 = 2
// decimals and a limit of 8 characters.
void txtdata::setMask(const QString& mask) {
    mask_ = mask;
    MaskValidator::Kind kind = MaskValidator::Kind::Text;
    int decimals = 0;
    if (!mask.isEmpty() && !mask.contains(QLatin1Char('X'))) {
        bool number = mask.contains(QLatin1Char(',')) || mask.contains(QLatin1Char('.'));
        kind = number ? MaskValidator::Kind::Number : MaskValidator::Kind::Digits;
        int point = int(mask.indexOf(QLatin1Char('.')));
        decimals = point < 0 ? 0 : int(mask.size()) - point - 1;
    }
    // 32767 stands for no limit, and showWhole tests for the same value.
    width_ = mask.isEmpty() ? 32767 : int(mask.size());
    setMaxLength(width_);
    setValidator(new MaskValidator(kind, decimals, this));
    if (kind != MaskValidator::Kind::Text) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

int wholeTextWidth(const QLineEdit* box, int chars) {
    const QMargins m = box->textMargins();
    // The line edit keeps 2 pixels each side inside its frame, and one for the cursor.
    const int text =
        box->fontMetrics().horizontalAdvance(QString(std::max(1, chars), u'0')) + 5 + m.left() + m.right();
    return text + 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
}

// Qt sets the modified flag on user edits and clears it in setText, so a value filled in by code
// does not count as typing.
bool beingTyped(const QLineEdit* box) {
    return box->hasFocus() && box->isModified();
}

void txtdata::showWhole() {
    setMinimumWidth(wholeTextWidth(this, width_ == 32767 ? 0 : width_));
}

bool txtdata::isNumberMask() const {
    return !mask_.isEmpty() && !mask_.contains(QLatin1Char('X')) &&
           (mask_.contains(QLatin1Char(',')) || mask_.contains(QLatin1Char('.')));
}

void txtdata::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Coming back from another window or a popup is not a new entry; the value to restore stays
    // the one from the real entry.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    entryValue_ = text();
    if (hasSession()) session().dta(slot::kEntryValue) = entryValue_;
}

void txtdata::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A message box or a menu taking the focus is not leaving the box.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    QString now = text();
    // With a rule set, blank text is refused without asking the rule. The old text returns and no
    // signal is sent.
    if (rule_ && (now.trimmed().isEmpty() || !rule_(now))) {
        setText(entryValue_);
        return;
    }
    if (now != entryValue_) {
        QString before = entryValue_;
        // Updated before the signal, so leaving again with the same text announces nothing.
        entryValue_ = now;
        emit changedOnLeave(before, now);
    }
}

void txtdata::keyPressEvent(QKeyEvent* e) {
    // The point typed into an amount that has one already starts its decimals: what stands before
    // the cursor is the whole part. Dropping it would put the satang typed next into the baht
    // ("12345.50" typed into 0.00 became 12,345,500.00).
    const qsizetype point = text().indexOf(QLatin1Char('.'));
    if (e->text() == QStringLiteral(".") && point >= 0 && isNumberMask() && !hasSelectedText() &&
        !isReadOnly()) {
        // With the cursor after the 5 in "123450.00", this keeps "12345" and adds the point; the
        // digits typed next become decimals.
        setText(text().left(std::min(qsizetype(cursorPosition()), point)) + QLatin1Char('.'));
        // setText has just cleared the flag, and beingTyped depends on it.
        setModified(true);
        setCursorPosition(int(text().size()));
        e->accept();
        return;
    }
    // The length before the key shows whether the text grew; replacing a character in a full box
    // does not move on.
    int before = int(text().size());
    QLineEdit::keyPressEvent(e);
    // Typing the last character that fits moves on to the next box.
    if (!e->text().isEmpty() && int(text().size()) > before && int(text().size()) >= width_ &&
        cursorPosition() == int(text().size()))
        focusNextPrevChild(true);
}

// Shows values set by code; the user can neither type in it nor reach it with Tab.
txtbackground::txtbackground(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
}

namespace {
// An empty tip leaves the button without a tooltip.
void preset(QPushButton* b, const QString& caption, const QString& tip) {
    b->setText(caption);
    if (!tip.isEmpty()) b->setToolTip(tip);
}
} // namespace

cdprint::cdprint(QWidget* parent) : QPushButton(parent) {
    preset(this, QStringLiteral("พิมพ์"), QStringLiteral("พิมพ์รายการทั้งหมด"));
}
cdadd::cdadd(QWidget* parent) : QPushButton(parent) {
    preset(this, QStringLiteral("เพิ่ม"), QStringLiteral("เพิ่มรายการใหม่"));
}
cddelete::cddelete(QWidget* parent) : QPushButton(parent) {
    preset(this, QStringLiteral("ลบ"), QStringLiteral("ลบ รายการนี้"));
}
cdnodelete::cdnodelete(QWidget* parent) : QPushButton(parent) {
    preset(this, QStringLiteral("ไม่ลบ"), QStringLiteral("เรียกกลับคีน รายการนี้"));
}
cdlist::cdlist(QWidget* parent) : QPushButton(parent) {
    preset(this, QStringLiteral("แสดง"), QStringLiteral("พิมพ์รายการทั้งหมด"));
}
cdnext::cdnext(QWidget* parent) : QPushButton(parent) {
    // The arrow icon replaces the caption, so the tooltip is the only wording.
    preset(this, QString(), QStringLiteral("ต่อไป"));
    setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
}
cdnext5::cdnext5(QWidget* parent) : QPushButton(parent) {
    preset(this, QStringLiteral("+5"), QStringLiteral("ต่อไป 5 รายการ"));
}
cdnext10::cdnext10(QWidget* parent) : QPushButton(parent) {
    preset(this, QStringLiteral("+10"), QStringLiteral("ต่อไป 10 รายการ"));
}
cdprevious5::cdprevious5(QWidget* parent) : QPushButton(parent) {
    preset(this, QStringLiteral("-5"), QStringLiteral("ก่อนหน้า 5 รายการ"));
}

cdexit::cdexit(QWidget* parent) : QPushButton(QStringLiteral("จบ"), parent) {
    connect(this, &QPushButton::clicked, this, [this] {
        // Looked up at the click, since the button may have been moved to another window after it
        // was made. A dialog is rejected, so its caller sees a cancel; any other window gets an
        // ordinary close.
        QWidget* w = window();
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    });
}

} // namespace mrv
