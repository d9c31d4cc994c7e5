// The PDF target's libraries (Cairo, Pango, GObject) are not in the process until the first PDF.
#include "report/pdftarget.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include "support/loaded.h"

namespace mrv::report {
namespace {

TEST(PdfOnDemand, CairoAndPangoAreOpenedAtTheFirstPdfOnly) {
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
