// Libraries opened at their first use: none of them is in the process before, a missing one or a
// missing function is said rather than crashed on, and the spreadsheet writer opens its own.
#include "core/ondemand.h"
#include "core/spreadsheet.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/loaded.h"

namespace mrv::test {
namespace {

TEST(OnDemand, AMissingLibraryOrFunctionIsSaidAndAPresentOneIsCalled) {
    OnDemandLibraries missing("libmrv-no-such-library.so.9");
    int (*fn)() = nullptr;
    EXPECT_FALSE(missing.resolve(fn, "anything"));
    EXPECT_EQ(fn, nullptr);
    EXPECT_TRUE(missing.error().contains(QStringLiteral("libmrv-no-such-library.so.9")))
        << missing.error().toStdString();

    OnDemandLibraries zlib("libz.so.1");
    const char* (*version)() = nullptr;
    EXPECT_FALSE(zlib.resolve(version, "mrv_no_such_function"));
    EXPECT_TRUE(zlib.error().contains(QStringLiteral("mrv_no_such_function")));
    ASSERT_TRUE(zlib.resolve(version, "zlibVersion"));
    EXPECT_EQ(QByteArray(version()).left(1), QByteArray("1"));
}

TEST(OnDemand, TheSpreadsheetLibraryIsOpenedAtTheFirstSpreadsheetOnly) {
    EXPECT_FALSE(libraryLoaded(QStringLiteral("libxlsxwriter.so")));
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    SpreadsheetWriter w(tmp.filePath(QStringLiteral("skr1.xlsx")),
                        {{QStringLiteral("NO"), ColumnKind::Whole}});
    w.addRow({qint64(1)});
    w.finish();
    EXPECT_TRUE(libraryLoaded(QStringLiteral("libxlsxwriter.so")));
    EXPECT_TRUE(QFile::exists(tmp.filePath(QStringLiteral("skr1.xlsx"))));
}

} // namespace
} // namespace mrv::test
