#pragma once
// The tests' entry: one application object for the whole run, offscreen unless told otherwise, on a
// screen of a common laptop's size (the offscreen default is a small square one).
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace mrv::test {

template <class App> int runTests(int argc, char** argv, const std::function<void()>& wire = {}) {
    QTemporaryDir dir;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString config = dir.filePath(QStringLiteral("offscreen.json"));
        QFile f(config);
        if (dir.isValid() && f.open(QIODevice::WriteOnly)) {
            f.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                    R"( "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})");
            f.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    App app(argc, argv);
    if (wire) wire();
    return RUN_ALL_TESTS();
}

} // namespace mrv::test
