#include "ui/datebox.h"

#include "core/session.h"
#include "core/slots.h"
#include "core/thaitext.h"

#include <QFocusEvent>

#include <algorithm>

namespace mrv {

namespace {
QString entryText(const QDate& d) {
    return d.isValid() ? datetoct(d) : QString();
}
} // namespace

DateBox::DateBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(21);
}

void DateBox::setDate(const QDate& d) {
    date_ = d;
    if (!editing_) {
        setText(datetocwOrBlank(d));
        return;
    }
    // A date put in while the box is being typed in (the server's date): the box shows it as typed,
    // and leaving the box keeps it.
    entryText_ = datetocwOrBlank(d);
    setText(entryText(d));
}

void DateBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Back from a message box or a menu: the entry goes on. The focus the form gives the box as it
    // opens is an entry like any other.
    if (e->reason() == Qt::PopupFocusReason || editing_) return;
    entryText_ = text();
    if (hasSession()) session().dta(slot::kEntryValue) = entryText_;
    editing_ = true;
    setInputMask(QStringLiteral("99/99/9999"));
    setText(entryText(date_));
    selectAll();
}

void DateBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason || !editing_)
        return;
    const QString typed = text();
    editing_ = false;
    setInputMask(QString());
    // A blank box left with nothing typed stays blank: only a date the user types is taken.
    if (!date_.isValid() &&
        std::none_of(typed.begin(), typed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        setText(QString());
        return;
    }
    const std::optional<QDate> d = typedDate(typed, sliceYears_);
    if (!d) {
        setText(entryText_);
        if (hasSession())
            session().refuse(QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่"),
                             QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง"));
        return;
    }
    setDate(*d);
    emit dateEntered(*d);
}

} // namespace mrv
