// The entry of the tests that build widgets: the widget layer installed as the program installs it.
#include "report/printers/printers.h"
#include "report/sessionsource.h"
#include "support/testmain.h"
#include "ui/uilayer.h"

#include <QApplication>

int main(int argc, char** argv) {
    return mrv::test::runTests<QApplication>(argc, argv, [] {
        mrv::installUiLayer();
        mrv::report::installSessionPrinting();
    });
}
