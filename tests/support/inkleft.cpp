#include "support/inkleft.h"

#include <QHash>

#include <gtest/gtest.h>

namespace mrv::test {
namespace {

// pass, then layout: the items still clashing.
const QHash<QString, QHash<QString, QStringList>> kItems = {
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f2anu3_Ordinary"),
     {{QStringLiteral("re2anu3"), {QStringLiteral("item1")}}}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f2out2_Longest"),
     {{QStringLiteral("re2out21"),
       {QStringLiteral("approver.sign_label"), QStringLiteral("assignee_sign.sign_label"),
        QStringLiteral("receiver.sign_label")}}}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f2sab1_Longest"),
     {{QStringLiteral("re2sab2"), {QStringLiteral("disbursement_report.signed_by.sign_label")}}}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f4other1_Longest"),
     {{QStringLiteral("reot2"),
       {QStringLiteral("row1_0"), QStringLiteral("row1_1"), QStringLiteral("row1_3"),
        QStringLiteral("total_income"), QStringLiteral("total_words")}},
      {QStringLiteral("reot3"),
       {QStringLiteral("r0_text"), QStringLiteral("r1_baht"), QStringLiteral("r1_text"),
        QStringLiteral("r2_text"), QStringLiteral("r3_baht"), QStringLiteral("r3_text"),
        QStringLiteral("sign_60.sign_label")}}}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f4other1_Ordinary"),
     {{QStringLiteral("reot2"),
       {QStringLiteral("row0_1"), QStringLiteral("row0_2"), QStringLiteral("row1_0"),
        QStringLiteral("row1_1"), QStringLiteral("row2_2"), QStringLiteral("row2_3")}},
      {QStringLiteral("reot3"),
       {QStringLiteral("r1_baht"), QStringLiteral("r1_text"), QStringLiteral("r2_baht"),
        QStringLiteral("r2_text"), QStringLiteral("sign_60.sign_label")}}}},
    {QStringLiteral("PrintsLongAndOrdinaryValuesClean/Summary:longest values"),
     {{QStringLiteral("re2skr1"),
       {QStringLiteral("executive.sign_label"), QStringLiteral("head.heading"), QStringLiteral("head.school"),
        QStringLiteral("head.sign_label"), QStringLiteral("officer.sign_label")}},
      {QStringLiteral("re2skr2"), {QStringLiteral("head.heading"), QStringLiteral("head.school")}}}},
    {QStringLiteral("PrintsLongAndOrdinaryValuesClean/Summary:ordinary values"),
     {{QStringLiteral("re2skr1"),
       {QStringLiteral("head.school"), QStringLiteral("row14.bidders"), QStringLiteral("row14.chosen")}},
      {QStringLiteral("re2skr2"),
       {QStringLiteral("head.school"), QStringLiteral("row12.chosen"), QStringLiteral("row12.reason"),
        QStringLiteral("row12.row_box"), QStringLiteral("row12.rule1"), QStringLiteral("row12.rule2"),
        QStringLiteral("row12.rule3"), QStringLiteral("row12.rule4"), QStringLiteral("row12.rule5"),
        QStringLiteral("row12.rule6"), QStringLiteral("row12.rule7"), QStringLiteral("row12.rule8"),
        QStringLiteral("row12.rule9"), QStringLiteral("row14.bidders"), QStringLiteral("row14.chosen")}}}},
};

// pass: the layouts whose print takes more pages than its form gives.
const QHash<QString, QStringList> kPages = {
    {QStringLiteral("TheLayoutPrintsTheMemoOfEitherKindWithItsTableSignersAndDates"),
     {QStringLiteral("re2anu3")}},
    {QStringLiteral("LongPlaceBuyerAndAddresseePrintWholeAndOrdinaryOnesKeepThePage"),
     {QStringLiteral("re2rub1"), QStringLiteral("re2rubj1")}},
    {QStringLiteral("EveryLayoutPrintsItsDocumentWithTheCasesWordsDatesAndSigners"),
     {QStringLiteral("re2bj22")}},
    {QStringLiteral("EveryLayoutPrintsItsDocumentWithTheCasesThaiTexts"),
     {QStringLiteral("re2bj3"), QStringLiteral("re2bj4")}},
    {QStringLiteral("EveryLayoutPrintsTheCaseAsTheOfficeFilledItIn"),
     {QStringLiteral("re3_2"), QStringLiteral("re3_5")}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f2anu3_Ordinary"), {QStringLiteral("re2anu3")}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f2bj2_Ordinary"),
     {QStringLiteral("re2bj21"), QStringLiteral("re2bj22")}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f2bj3_Ordinary"), {QStringLiteral("re2bj3")}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f2bj4_Ordinary"), {QStringLiteral("re2bj4")}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f2sab1_Ordinary"),
     {QStringLiteral("re2sab1"), QStringLiteral("re2sab2")}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f3_2_Ordinary"), {QStringLiteral("re3_2")}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f3_5_Ordinary"), {QStringLiteral("re3_5")}},
    {QStringLiteral("EachLayoutOfTheFormPrintsClean/f4other1_Ordinary"), {QStringLiteral("reot2")}},
    {QStringLiteral("PrintsLongAndOrdinaryValuesClean/Summary:ordinary values"),
     {QStringLiteral("re2skr1"), QStringLiteral("re2skr2")}},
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
