// mrvsetup PROGRAM_FOLDER: makes a fresh installation; --refresh copies the program files into one.
#include "setup/installer.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return mrv::setup::runSetup(QCoreApplication::arguments().mid(1), out, err);
}
