/*
 * Lets the user pick a fiscal year. A click stores the year in the session's chosen-year slot and
 * accepts the form; chooseYear then reads the slot back and opens that year. Because the slot is
 * the only channel, yearGrid works with whichever Form it is given.
 */
#include "ui/fyngob.h"

#include "core/paths.h"
#include "core/session.h"
#include "core/slots.h"
#include "core/workdata.h"
#include "data/tables.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv {

QString fyngob::yearTip(int yy) {
    if (yy == data::kFirstYear) return QStringLiteral("23 สค 60 - 30 กย 60");
    // The span starts in October of the year before: 61 gives "1 ตค 60 - 30 กย 61".
    return QStringLiteral("1 ตค %1 - 30 กย %2").arg(yy - 1).arg(yy);
}

QGridLayout* yearGrid(Form& form, std::array<QPushButton*, 40>& buttons, bool flat) {
    auto* grid = new QGridLayout;
    for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy) {
        auto* b = new QPushButton(twoDigitYear(yy), &form);
        b->setToolTip(fyngob::yearTip(yy));
        b->setAutoDefault(false);
        if (flat) {
            b->setFlat(true);
            b->setCursor(Qt::PointingHandCursor);
        }
        // Counted from the first year: with 60 first, year 73 has i = 13 and stands in row 1,
        // column 3.
        const int i = yy - data::kFirstYear;
        grid->addWidget(b, i / 10, i % 10);
        buttons[size_t(i)] = b;
        form.onClick(b, [&form, yy] {
            session().dta(slot::kChosenYear) = yy;
            form.accept();
        });
    }
    return grid;
}

fyngob::fyngob(QWidget* parent) : Form(parent) {
    // No title text and no close box: the cancel button is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new lbtitle(
        QStringLiteral("เลือกปีงบประมาณทำงาน [ ") + session().name_menu + QStringLiteral(" ]"), this));
    layout->addWidget(new lbitem(QStringLiteral("คลิกเลือกปีงบประมาณที่ต้องการ"), this));

    layout->addLayout(yearGrid(*this, years_));

    cancel_ = new cdexit(this);
    cancel_->setText(QStringLiteral("ยกเลิก Esc"));
    cancel_->setAutoDefault(false);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    bindCaptionKeys();
}

bool chooseYear() {
    int result = 0;
    {
        // The inner block destroys the form before openYear starts its work.
        fyngob form;
        result = form.exec();
    }
    if (result != QDialog::Accepted) return false;
    openYear(twoDigitYear(session().dta.number(slot::kChosenYear).toInt64()));
    return true;
}

} // namespace mrv
