#include "ui/noticelabel.h"

#include "core/notice.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace mrv {

namespace {

class NoticeLabel : public QObject {
public:
    QPointer<QWidget> window;
    QPointer<QLabel> label;
    bool watching = false;

    void show(const QString& text) {
        if (text.isEmpty()) {
            if (label) label->hide();
            watch(false);
            return;
        }
        if (window) {
            if (!label) {
                label = new QLabel(window);
                label->setStyleSheet(QStringLiteral(
                    "QLabel { background: #ffffe0; border: 1px solid #808080; padding: 4px; }"));
            }
            label->setText(text);
            label->adjustSize();
            label->move(8, 8);
            label->raise();
            label->show();
        }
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
