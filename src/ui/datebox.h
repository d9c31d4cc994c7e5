#pragma once
// The date box: the Thai date text ("ศ 17 พฤษภาคม 2567"), and while it has the focus the date typed
// as dd/mm/yyyy with the Buddhist year ("17/05/2567"; a two-digit year, "17/05/67", is of the 2500s).
// Getting the focus keeps the shown text in dta(4). A typed date that does not exist, or lies in the
// Christian year 1602 or earlier, is refused with the box's invalid-date message and the date of
// before stays; a box that feeds an 8-character date slice (dd/mm/yy of the Christian year) refuses
// years outside 2000-2099 the same way. The empty date shows blank, and a blank box left with nothing
// typed stays blank without a message.
#include <QDate>
#include <QLineEdit>

namespace mrv {

class DateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    QDate date() const { return date_; }
    void setDate(const QDate& d);
    // The box feeds a slice that keeps a two-digit Christian year.
    void setSliceYears(bool on) { sliceYears_ = on; }

signals:
    // The box was left with a date the user typed (accepted, whether changed or not).
    void dateEntered(const QDate& d);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QDate date_;
    QString entryText_;
    bool editing_ = false;
    bool sliceYears_ = false;
};

} // namespace mrv
