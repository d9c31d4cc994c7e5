#include "support/inkleft.h"

#include <QHash>

#include <gtest/gtest.h>

namespace mrv::test {
namespace {

// pass, then layout: the items still clashing.
const QHash<QString, QHash<QString, QStringList>> kItems = {
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f3_10_Longest"),
     {{QStringLiteral("re3_10"),
       {QStringLiteral("director.signer_name"), QStringLiteral("responsible.sign_label"),
        QStringLiteral("title_f38")}}}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f3_6_Longest"),
     {{QStringLiteral("re3_6"), {QStringLiteral("detail_l6")}}}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f3_6_Ordinary"),
     {{QStringLiteral("re3_6"), {QStringLiteral("detail_l6")}}}},
};

// pass: the layouts whose print takes more pages than its form gives.
const QHash<QString, QStringList> kPages = {
    {QStringLiteral("EveryLayoutPrintsItsDocumentWithTheCasesWordsDatesAndSigners"),
     {QStringLiteral("re2nob32")}},
    {QStringLiteral("EveryLayoutPrintsTheCaseAsTheOfficeFilledItIn"),
     {QStringLiteral("re3_1"), QStringLiteral("re3_10"), QStringLiteral("re3_2")}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f3_10_Ordinary"), {QStringLiteral("re3_10")}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f3_1_Ordinary"), {QStringLiteral("re3_1")}},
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

void PageCheck::expect(const QString& layout, size_t got, size_t expected) {
    const bool kept = got == expected || (longest_ && got == expected + 1);
    if (kPages.value(pass_).contains(layout)) {
        if (!left_.contains(layout)) left_ << layout;
        if (!kept && !short_.contains(layout)) short_ << layout;
        return;
    }
    EXPECT_TRUE(kept) << layout.toStdString() << ": " << got << " pages, its form gives " << expected
                      << (longest_ ? " (one more at the longest values)" : "");
}

PageCheck::~PageCheck() {
    for (const QString& layout : left_)
        EXPECT_TRUE(short_.contains(layout))
            << layout.toStdString() << " keeps its pages now: take it off the list";
}

} // namespace mrv::test
