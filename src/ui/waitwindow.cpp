#include "ui/waitwindow.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>

namespace mrv {

namespace {

QPointer<QLabel> showing;

class UntilInput : public QObject {
public:
    explicit UntilInput(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            loop_.quit();
            return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true; // the rest of the key or click that ended the wait
        default:
            return QObject::eventFilter(o, e);
        }
    }

private:
    QEventLoop& loop_;
};

} // namespace

void waitWindow(const QString& text, QWidget* over) {
    // It takes the keyboard: before the main window shows, no other window of ours could get the key
    // the user is asked to press.
    QLabel label(text, over, Qt::Tool | Qt::FramelessWindowHint);
    label.setObjectName(QStringLiteral("waitWindow"));
    label.setStyleSheet(QStringLiteral(
        "QLabel { background: #ffffe0; color: black; border: 1px solid #808080; padding: 4px 8px; }"));
    label.adjustSize();
    const QPoint at = over ? over->geometry().topLeft() : QPoint(0, 0);
    label.move(at + QPoint(8, 8));
    label.show();
    label.activateWindow();
    showing = &label;
    QEventLoop loop;
    UntilInput filter(loop);
    qApp->installEventFilter(&filter);
    loop.exec();
    qApp->removeEventFilter(&filter);
    showing = nullptr;
}

QWidget* currentWaitWindow() {
    return showing.data();
}

} // namespace mrv
