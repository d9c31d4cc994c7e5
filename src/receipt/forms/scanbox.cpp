/*
 * Wraps a line edit that reports a scanned code by signal: Enter gives entered, losing the focus
 * gives left. Focus changes from window activation or a popup count on neither side, so a message
 * box over the form neither empties the box nor ends the entry.
 */
#include "receipt/forms/scanbox.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace mrv::receipt {

ScanBox::ScanBox(int width, QWidget* parent) : QLineEdit(parent) {
    setMaxLength(width);
    // Room for two digits more than the box accepts, plus 8 pixels.
    setFixedWidth(fontMetrics().horizontalAdvance(QString(width + 2, u'8')) + 8);
    setToolTip(QStringLiteral("ป้อนรหัสบาร์โค้ด (หยุดคีย์ 0 ตามด้วย Enter)"));
    setFocusPolicy(Qt::ClickFocus);
    hide();
}

void ScanBox::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        e->accept();
        emit entered();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void ScanBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) clear();
}

void ScanBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) emit left();
}

} // namespace mrv::receipt
