#include "core/notice.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace mrv {

namespace {

class NoticeState : public QObject {
public:
    QPointer<QWidget> window;
    QPointer<QLabel> label;
    QString text;
    bool watching = false;

    void clear() {
        text.clear();
        if (label) label->hide();
        if (watching) {
            qApp->removeEventFilter(this);
            watching = false;
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            clear();
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }
};

NoticeState& state() {
    static NoticeState* s = new NoticeState; // lives for the run
    return *s;
}

} // namespace

void setNoticeWindow(QWidget* window) {
    NoticeState& s = state();
    s.window = window;
    delete s.label;
    s.label = nullptr;
}

void passingNotice(const QString& text) {
    NoticeState& s = state();
    s.clear();
    s.text = text;
    if (s.window) {
        if (!s.label) {
            s.label = new QLabel(s.window);
            s.label->setStyleSheet(
                QStringLiteral("QLabel { background: #ffffe0; border: 1px solid #808080; padding: 4px; }"));
        }
        s.label->setText(text);
        s.label->adjustSize();
        s.label->move(8, 8);
        s.label->raise();
        s.label->show();
    }
    if (qApp && !s.watching) {
        qApp->installEventFilter(&s);
        s.watching = true;
    }
}

QString currentNotice() {
    return state().text;
}

void clearNotice() {
    state().clear();
}

} // namespace mrv
