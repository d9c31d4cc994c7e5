// The least a Qt Widgets program does to show a window: the baseline of the start-up benchmark. With
// MRV_BARE_THAI set the window holds a wrapped Thai label, the least a program that shows Thai does.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    if (qEnvironmentVariableIsSet("MRV_BARE_THAI")) {
        auto* label = new QLabel(QStringLiteral("รหัสผ่าน ชื่อผู้ใช้งาน วัน - เวลา เข้าทำงาน กำลังทำงานที่เครื่อง"));
        label->setWordWrap(true);
        (new QVBoxLayout(&w))->addWidget(label);
    }
    w.resize(640, 480);
    w.show();
    return app.exec();
}
