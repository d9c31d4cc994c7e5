/*
 * Makes the boxes that show a text or an amount; the parent passed in owns them.
 */
#include "cases/forms/shownbox.h"

#include "ui/moneybox.h"

#include <QLineEdit>

namespace mrv::cases {

QLineEdit* shownBox(QWidget* parent, int width, const QString& tip) {
    auto* b = new QLineEdit(parent);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    // A width of 0 or less leaves the size to the layout.
    if (width > 0) b->setFixedWidth(width);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

MoneyBox* shownMoney(QWidget* parent, const QString& tip) {
    auto* b = new MoneyBox(false, parent);
    b->setFixedWidth(150);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

} // namespace mrv::cases
