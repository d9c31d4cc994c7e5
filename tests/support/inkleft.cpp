/*
 * Page counts are judged at two moments: a layout off the list fails as soon as its count is
 * wrong, while a listed one is only noted and judged when its PageCheck is destroyed. With both
 * lists empty, as here, every count is judged at once.
 */
#include "support/inkleft.h"

#include <QHash>

#include <gtest/gtest.h>

namespace mrv::test {
namespace {

// pass, then layout: the items still clashing.
const QHash<QString, QHash<QString, QStringList>> kItems = {};

// pass: the layouts whose print takes more pages than its form gives.
const QHash<QString, QStringList> kPages = {};

} // namespace

QString inkPass(const QString& length) {
    // Null when no test is running; the name part then stays empty.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString pass = info ? QString::fromLatin1(info->name()) : QString();
    if (!length.isEmpty()) pass += u':' + length;
    return pass;
}

QStringList inkLeftToMend(const QString& pass, const QString& layout) {
    return kItems.value(pass).value(layout);
}

void PageCheck::expect(const QString& layout, size_t got, size_t expected, bool longest) {
    // With 2 expected, 2 passes, 3 only at the longest values, 1 or 4 never.
    const bool kept = got == expected || (longest && got == expected + 1);
    if (kPages.value(pass_).contains(layout)) {
        if (!left_.contains(layout)) left_ << layout;
        if (!kept && !short_.contains(layout)) short_ << layout;
        return;
    }
    EXPECT_TRUE(kept) << layout.toStdString() << ": " << got << " pages, its form gives " << expected
                      << (longest ? " (one more at the longest values)" : "");
}

PageCheck::~PageCheck() {
    // A listed layout that was never printed is not in left_, so it cannot fail here.
    for (const QString& layout : left_)
        EXPECT_TRUE(short_.contains(layout))
            << layout.toStdString() << " keeps its pages now: take it off the list";
}

} // namespace mrv::test
