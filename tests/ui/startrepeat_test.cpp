// The program started again and again, as a school starts it every morning: each start reaches its
// login form (the connection message answered with a key), none hangs before it.
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

#include "startup_fixture.h"

namespace mrv::test {
namespace {

TEST(StartRepeat, EveryStartReachesTheLoginForm) {
    auto tmp = plainTempDir();
    const QString program = QDir(tmp->path()).filePath(QStringLiteral("MRV404"));
    copyInstallation(program);
    setUpAsServer(program);
    constexpr int kStarts = 20;
    for (int start = 1; start <= kStarts; ++start) {
        QProcess p;
        p.setWorkingDirectory(program);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp->path()); // the one-copy lock of this installation alone
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(MRV_LOGIN_PROBE), {});
        const bool ended = p.waitForFinished(30000);
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        ASSERT_TRUE(ended) << "start " << start << " hung";
        ASSERT_EQ(p.exitCode(), 0) << "start " << start << ": " << p.readAllStandardError().toStdString();
        // The probe speaks only at the login form's first paint.
        ASSERT_TRUE(p.readAllStandardOutput().startsWith("peak_kib")) << "start " << start;
    }
}

} // namespace
} // namespace mrv::test
