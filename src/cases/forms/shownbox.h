#pragma once
// The read-only boxes of the case tools: a value shown, never typed into, outside the tab order,
// with the tooltip that says where it is edited.
#include <QString>

class QLineEdit;
class QWidget;

namespace mrv {
class MoneyBox;
}

namespace mrv::cases {

QLineEdit* shownBox(QWidget* parent, int width, const QString& tip = {});
// An amount as formnum writes it, right-aligned.
MoneyBox* shownMoney(QWidget* parent, const QString& tip = {});

} // namespace mrv::cases
