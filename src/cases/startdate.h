#pragma once
// The start date of a new case (the chooser fbi103): the date last chosen for the year, or a date
// of the user's own, which then becomes the year's last chosen date.
#include "cases/notice.h"

#include <QDate>
#include <QString>

#include <optional>

namespace mrv::cases {

QString startDateTitle(const QString& yy);

struct StartDates {
    QDate last; // address.d_start: line 1
    QDate own;  // kaddress.curentday, the server's date: line 2, editable
};
// Both lines as stored now.
StartDates startDates();

// Line 2's choice: the date stored as the year's d_start under the settings row's lock. A refused
// lock stores nothing and answers the notice; the chooser then stays open.
std::optional<Notice> keepStartDate(const QDate& date);

} // namespace mrv::cases
