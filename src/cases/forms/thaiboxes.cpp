#include "cases/forms/thaiboxes.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace mrv::cases {

namespace {
// A consonant with an upper vowel and a tone mark, and one with a lower vowel and a tone mark.
const QString kTallest = QStringLiteral("ปั้ญู้");
} // namespace

void fitThaiBoxes(QWidget* form) {
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        const QFontMetrics fm = box->fontMetrics();
        const int extra = fm.boundingRect(kTallest).height() - fm.height();
        if (extra > 0) box->setMinimumHeight(box->sizeHint().height() + extra);
    }
}

} // namespace mrv::cases
