#include "support/inkleft.h"

#include <QHash>

#include <gtest/gtest.h>

namespace mrv::test {
namespace {

// pass, then layout: the items still clashing.
const QHash<QString, QHash<QString, QStringList>> kItems = {
//ITEMS
};

// pass: the layouts whose print takes more pages than its form gives.
const QHash<QString, QStringList> kPages = {
//PAGES
};

} // namespace

QString inkPass(const QString& length) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString pass = info ? QString::fromLatin1(info->name()) : QString();
    if (!length.isEmpty()) pass += u':' + length;
    return pass;
}

QStringList inkLeftToMend(const QString& pass, const QString& layout) {
    return kItems.value(pass).value(layout);
}

void expectPages(const QString& pass, const QString& layout, size_t got, size_t expected) {
    if (kPages.value(pass).contains(layout)) {
        EXPECT_NE(got, expected) << layout.toStdString() << " keeps its pages now: take it off the list";
        return;
    }
    if (got != expected && qEnvironmentVariableIsSet("MRV_INK_LEFT"))
        qWarning("PAGES\t%s\t%s", qPrintable(pass), qPrintable(layout));
    EXPECT_EQ(got, expected) << layout.toStdString();
}

} // namespace mrv::test
