// mrvwin: the program's only entry point.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Marovin พรบ.60 V4.04.1"));
    w.resize(1017, 712);
    w.show();
    return app.exec();
}
