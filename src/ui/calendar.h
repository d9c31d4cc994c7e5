#pragma once
// The calendar of the toolbar: a month at a time in Thai, years in the Buddhist era, today marked;
// the chosen day is shown in words. Nothing it shows is stored.
#include "ui/form.h"

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace mrv {

class DeskCalendar : public Form {
    Q_OBJECT
public:
    explicit DeskCalendar(QWidget* parent = nullptr);
    QCalendarWidget* calendar() const { return calendar_; }
    // "พฤษภาคม 2567": the month on show.
    QLabel* monthLabel() const { return month_; }
    // The chosen day in words: "ศ 17 พฤษภาคม 2567".
    QLabel* dayLabel() const { return day_; }
    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }

private:
    void refresh();
    QCalendarWidget* calendar_;
    QLabel *month_, *day_;
    QPushButton *previous_, *next_, *today_, *close_;
};

void openCalendar();

} // namespace mrv
