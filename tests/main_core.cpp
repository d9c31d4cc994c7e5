// The entry of the tests of the widget-free libraries: no widget can be made on this application.
#include "support/testmain.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    return mrv::test::runTests<QGuiApplication>(argc, argv);
}
