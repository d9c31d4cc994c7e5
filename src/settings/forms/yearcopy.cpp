/*
 * Builds the dialog in which the user clicks a fiscal year or cancels. The outcome travels through
 * a session slot, so the caller reads that slot after the dialog closes.
 */
#include "settings/forms/yearcopy.h"

#include "core/session.h"
#include "core/slots.h"
#include "ui/fyngob.h"
#include "ui/zkclass.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::settings {

YearCopyChooser::YearCopyChooser(const QString& title, QWidget* parent) : Form(parent) {
    // Centred, on top, no close box: the cancel button is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(title);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(title, this));
    lay->addWidget(new lbitem(QStringLiteral("คลิกเลือกปีงบประมาณที่ต้องการ"), this));
    // The grid fills `years_`, which yearButton reads with year minus 60: year 60 is index 0 and
    // year 99 is index 39.
    lay->addLayout(yearGrid(*this, years_, true));
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    lay->addWidget(cancel_, 0, Qt::AlignRight);
    // The slot is cleared before the dialog closes, so no year from an earlier run is left in it.
    onClick(cancel_, [this] {
        session().dta(slot::kChosenYear) = 0;
        reject();
    });
    bindCaptionKeys();
}

} // namespace mrv::settings
