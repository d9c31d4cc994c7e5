// mrvwin: the program's only entry point. It runs in its program folder (the current folder).
#include "core/application.h"
#include "core/services.h"
#include "core/session.h"
#include "core/startup.h"

#include <QDir>

int main(int argc, char** argv) {
    mrv::Application app(argc, argv);
    mrv::SessionScope session(mrv::desktopServices());
    mrv::Startup startup({QDir::currentPath()});
    if (!startup.run()) return 0;
    return app.exec();
}
