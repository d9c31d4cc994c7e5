/*
 * Puts notice texts on screen as a label and takes them down at the next input. A text reaches
 * show through the function that installNoticeDisplay registers; an empty text hides the label.
 * While a notice is up, an application-wide event filter watches for a key, click or wheel turn
 * and then calls clearNotice. The one object behind state() holds the window, the label and
 * whether the filter is on.
 */
#include "ui/noticelabel.h"

#include "core/notice.h"
#include "ui/placement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace mrv {

namespace {

class NoticeLabel : public QObject {
public:
    QPointer<QWidget> window;
    // A child of the window it lies on and deleted with it; the QPointer then turns null and show
    // makes a new label.
    QPointer<QLabel> label;
    bool watching = false;

    void show(const QString& text) {
        if (text.isEmpty()) {
            if (label) label->hide();
            watch(false);
            return;
        }
        // Over the form it belongs to, centred on it; over the main window at its corner.
        QWidget* form = ownerWindow();
        if (!qobject_cast<QDialog*>(form)) form = nullptr;
        QWidget* on = form ? form : window.data();
        if (on) {
            if (label && label->parentWidget() != on) {
                delete label;
                label = nullptr;
            }
            if (!label) {
                label = new QLabel(on);
                label->setObjectName(QStringLiteral("notice"));
                label->setStyleSheet(QStringLiteral(
                    "QLabel { background: #ffffe0; border: 1px solid #808080; padding: 4px; }"));
            }
            label->setText(text);
            label->adjustSize();
            if (form)
                label->move((on->width() - label->width()) / 2, (on->height() - label->height()) / 2);
            else
                label->move(8, 8);
            label->raise();
            label->show();
        }
        // Also done when no window is there to carry a label.
        watch(true);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            clearNotice();
            break;
        default:
            break;
        }
        // The event is passed on, so the key or click that ends a notice still does its usual
        // work.
        return QObject::eventFilter(o, e);
    }

private:
    void watch(bool on) {
        if (on == watching || !qApp) return;
        if (on)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
        watching = on;
    }
};

NoticeLabel& state() {
    static NoticeLabel* s = new NoticeLabel; // lives for the run
    return *s;
}

} // namespace

void installNoticeDisplay() {
    setNoticeDisplay([](const QString& text) { state().show(text); });
}

void setNoticeWindow(QWidget* window) {
    NoticeLabel& s = state();
    s.window = window;
    delete s.label;
    s.label = nullptr;
}

} // namespace mrv
