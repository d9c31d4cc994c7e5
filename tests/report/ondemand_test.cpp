// The PDF target's libraries (Cairo, Pango, GObject) are not in the process until the first PDF.
#include "report/pdftarget.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "support/loaded.h"

namespace mrv::report {
namespace {

// Set in the process the test starts for its check.
constexpr char kFresh[] = "MRV_PDF_ON_DEMAND_FRESH";

// What is mapped is the whole process's, and a library once opened stays: a test before this one in
// the same process that wrote a PDF has opened them already. The check runs in a process of its own,
// this test program started again for this test alone.
TEST(PdfOnDemand, CairoAndPangoAreOpenedAtTheFirstPdfOnly) {
    if (!qEnvironmentVariableIsSet(kFresh)) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kFresh), QStringLiteral("1"));
        QProcess fresh;
        fresh.setProcessEnvironment(env);
        fresh.setProcessChannelMode(QProcess::MergedChannels);
        fresh.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=%1.%2")
                         .arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name()))});
        ASSERT_TRUE(fresh.waitForFinished(60000));
        const std::string out = fresh.readAll().toStdString();
        EXPECT_EQ(fresh.exitStatus(), QProcess::NormalExit) << out;
        EXPECT_EQ(fresh.exitCode(), 0) << out;
        EXPECT_NE(out.find("[  PASSED  ] 1 test."), std::string::npos) << out; // it ran, and passed
        return;
    }
    for (const char* stem : {"libcairo.so", "libpango-1.0.so", "libpangocairo-1.0.so", "libgobject-2.0.so"})
        EXPECT_FALSE(test::libraryLoaded(QString::fromLatin1(stem))) << stem;
    Document d;
    d.pages.emplace_back();
    QBuffer out;
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_TRUE(writePdfDocument(d, out, QStringLiteral("t"), QStringLiteral("Marovin")));
    EXPECT_TRUE(out.data().startsWith("%PDF-"));
    EXPECT_TRUE(test::libraryLoaded(QStringLiteral("libcairo.so")));
    EXPECT_TRUE(test::libraryLoaded(QStringLiteral("libpango-1.0.so")));
}

} // namespace
} // namespace mrv::report
