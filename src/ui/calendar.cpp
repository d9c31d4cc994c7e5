/*
 * Builds a modal month calendar from a QCalendarWidget with its own header, a line for the chosen
 * day and a button row. Turning a page or choosing a day, by button or in the grid, ends in a
 * signal of calendar_, and both signals run refresh(), which rewrites both labels from the
 * widget's state. The widget thus holds the month and day, and the labels are just derived from
 * it.
 */
#include "ui/calendar.h"

#include "core/session.h"
#include "core/thaitext.h"
#include "ui/zkclass.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace mrv {

DeskCalendar::DeskCalendar(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral("ปฏิทิน"));
    auto* lay = new QVBoxLayout(this);

    auto* head = new QHBoxLayout;
    previous_ = new QPushButton(QStringLiteral("<"), this);
    next_ = new QPushButton(QStringLiteral(">"), this);
    month_ = new QLabel(this);
    month_->setAlignment(Qt::AlignCenter);
    head->addWidget(previous_);
    head->addWidget(month_, 1);
    head->addWidget(next_);
    lay->addLayout(head);

    calendar_ = new QCalendarWidget(this);
    calendar_->setLocale(QLocale(QLocale::Thai, QLocale::Thailand));
    calendar_->setNavigationBarVisible(false); // its own bar would show the Christian year
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setFirstDayOfWeek(Qt::Sunday);
    // Without a session or its clock the computer's date is used. The date is taken once: the red
    // mark and the today button keep it while the form stays open.
    const QDate today =
        hasSession() && session().services.clock ? session().services.clock->today() : QDate::currentDate();
    QTextCharFormat mark;
    mark.setForeground(Qt::red);
    mark.setFontWeight(QFont::Bold);
    calendar_->setDateTextFormat(today, mark);
    calendar_->setSelectedDate(today);
    lay->addWidget(calendar_);

    day_ = new QLabel(this);
    day_->setAlignment(Qt::AlignCenter);
    lay->addWidget(day_);

    auto* buttons = new QHBoxLayout;
    today_ = new QPushButton(QStringLiteral("วันนี้"), this);
    close_ = new cdexit(this);
    close_->setText(QStringLiteral("ปิด Esc"));
    buttons->addWidget(today_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    lay->addLayout(buttons);
    for (QPushButton* b : {previous_, next_, today_, close_})
        b->setAutoDefault(false);

    // Paging changes the month on show but not the selected day, so the two labels can name
    // different months.
    connect(previous_, &QPushButton::clicked, calendar_, &QCalendarWidget::showPreviousMonth);
    connect(next_, &QPushButton::clicked, calendar_, &QCalendarWidget::showNextMonth);
    // With today already selected but another month on show, setSelectedDate changes nothing, so
    // showSelectedDate is needed to turn the page back.
    connect(today_, &QPushButton::clicked, this, [this, today] {
        calendar_->setSelectedDate(today);
        calendar_->showSelectedDate();
    });
    connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this] { refresh(); });
    connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] { refresh(); });
    bindCaptionKeys();
    // The first selection was made before the signals were connected, so the labels are filled
    // here once by hand.
    refresh();
}

void DeskCalendar::refresh() {
    const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1);
    month_->setText(monthtoc(first) + QLatin1Char(' ') + yeartoc(first));
    day_->setText(datetocw(calendar_->selectedDate()));
}

// Returns when the form is closed; the form lives on the stack, so each opening starts again at
// today.
void openCalendar() {
    DeskCalendar d;
    d.exec();
}

} // namespace mrv
