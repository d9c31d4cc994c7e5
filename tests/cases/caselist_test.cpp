// The case list's new-case panel: what each choice shows, sets and explains, and what it hands to
// the creation.
#include "cases/caselist.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace mrv::test {
namespace {

using namespace cases;

// The counts 0 and 1 are the two sides of the boundary: one old case is enough to enable the
// controls, and the tips carry text only while they are disabled.
TEST(CaseListTest, TitleAndTheControlsOfAnEmptyYear) {
    EXPECT_EQ(caseListTitle(QStringLiteral("67")), QStringLiteral("จัดซื้อ / จัดจ้าง  ปีงบประมาณ 67"));
    const OldCaseControls none = oldCaseControls(0);
    EXPECT_FALSE(none.enabled);
    EXPECT_EQ(none.chooseTip, QStringLiteral("ไม่มีข้อมูลรายการเก่า"));
    EXPECT_EQ(none.summaryTip, QStringLiteral("ยังไม่มีรายการ"));
    const OldCaseControls some = oldCaseControls(1);
    EXPECT_TRUE(some.enabled);
    EXPECT_TRUE(some.chooseTip.isEmpty() && some.summaryTip.isEmpty());
}

// One panel runs through the whole test, so every block starts from the state the block before it
// left. Moving or removing a step changes what the later ones see.
TEST(CaseListTest, ChoicesOfTheReceiptPanel) {
    NewCasePanel p;
    EXPECT_FALSE(p.okEnabled());
    p.startReceipt(7);
    // OK is enabled as soon as a receipt is started, before any kind is chosen. An incomplete
    // choice is caught by checkChoice, not by the button.
    EXPECT_TRUE(p.okEnabled());
    EXPECT_EQ(p.shownId(), 7);
    EXPECT_EQ(p.idLabel(), QStringLiteral("รหัสใบเสร็จใหม่ "));
    EXPECT_EQ(p.kind(), std::nullopt);
    EXPECT_EQ(p.character(), std::nullopt);
    // The method is preset while kind and character stay empty, so a receipt still lacks a kind at
    // this point.
    EXPECT_EQ(p.method(), Method::Specific);
    EXPECT_EQ(p.explanation()[2],
              QString(8, u' ') + QStringLiteral("การจัดทำใบเบิกพัสดุใหม่  เป็นการเบิกเฉพาะวัสดุสิ้นเปลืองเท่านั้น"));
    EXPECT_EQ(checkChoice(p.choice()), kBadChoice); // no kind yet

    p.chooseKind(Kind::Purchase);
    // Choosing the kind also fills in the character, so a purchase needs no second click.
    EXPECT_EQ(p.character(), Character::New);
    EXPECT_EQ(p.newCharacterCaption(), QStringLiteral("ซื้อของใหม่"));
    EXPECT_FALSE(p.repairEnabled());
    p.chooseCharacter(Character::Repair); // disabled: nothing happens
    EXPECT_EQ(p.character(), Character::New);
    EXPECT_EQ(p.explanation()[0],
              QString(8, u' ') +
                  QStringLiteral("การจัดซื้อ  ต้องได้ของใหม่และต้องลงทะเบียนคุม  ดังนั้น  เวลาเพิ่มรายการในใบเสร็จ"));
    EXPECT_TRUE(p.explanation()[1].startsWith(QStringLiteral(" จะมีรหัสโอน")));
    // The third line held the requisition hint after startReceipt. A purchase has two lines of
    // text, so the old third one has to be cleared.
    EXPECT_TRUE(p.explanation()[2].isEmpty());

    // A donation hides character and method and sets them to their first options ...
    p.chooseKind(Kind::Donation);
    EXPECT_FALSE(p.charactersShown());
    EXPECT_FALSE(p.methodsShown());
    EXPECT_EQ(p.method(), Method::General);
    EXPECT_TRUE(p.explanation()[0].contains(QStringLiteral("การรับบริจาค")));
    // ... so a purchase chosen next shows the general invitation.
    p.chooseKind(Kind::Purchase);
    EXPECT_TRUE(p.methodsShown());
    // Showing the groups again does not bring back Specific, the preset of startReceipt; the
    // General set by the donation stays.
    EXPECT_EQ(p.method(), Method::General);

    p.chooseKind(Kind::Hire);
    EXPECT_TRUE(p.repairEnabled());
    EXPECT_EQ(p.newCharacterCaption(), QStringLiteral("จ้างทำของใหม่"));
    p.chooseCharacter(Character::Repair);
    EXPECT_TRUE(p.explanation()[0].contains(QStringLiteral("ซ่อมครุภัณฑ์เก่าหรือจ้างเหมา")));
    p.chooseMethod(Method::Other);
    EXPECT_TRUE(p.methodNameShown());
    p.setMethodName(QStringLiteral("วิธีพิเศษ"));
    const NewCaseChoice hire = p.choice();
    EXPECT_EQ(hire.kind, Kind::Hire);
    EXPECT_EQ(hire.character, Character::Repair);
    EXPECT_EQ(hire.method, Method::Other);
    EXPECT_EQ(hire.methodName, QStringLiteral("วิธีพิเศษ"));
    EXPECT_EQ(checkChoice(hire), std::nullopt);

    p.chooseKind(Kind::Other);
    EXPECT_TRUE(p.kindNameShown());
    // Method::Other was chosen under the hire, yet its name box is hidden once the kind changes.
    EXPECT_FALSE(p.methodNameShown());
    EXPECT_TRUE(p.explanation()[0].contains(QStringLiteral("อื่นๆ ระบุ")));
    // No name was typed for the kind, and the choice is still accepted.
    EXPECT_EQ(checkChoice(p.choice()), std::nullopt);
}

TEST(CaseListTest, TheRequisitionPanelNeedsNoChoice) {
    NewCasePanel p;
    p.startReceipt(3);
    // Choosing a hire first gives startRequisition a kind to clear.
    p.chooseKind(Kind::Hire);
    p.startRequisition(3);
    EXPECT_EQ(p.idLabel(), QStringLiteral("รหัสใบเบิกใหม่ "));
    EXPECT_FALSE(p.kindsShown() || p.charactersShown() || p.methodsShown() || p.kindNameShown());
    EXPECT_EQ(p.kind(), std::nullopt);
    p.chooseKind(Kind::Purchase); // the groups are hidden: nothing happens
    EXPECT_EQ(p.kind(), std::nullopt);
    // kind() stays empty for a requisition, while choice() reports Kind::Requisition, which is why
    // checkChoice accepts it.
    EXPECT_EQ(p.choice().kind, Kind::Requisition);
    EXPECT_EQ(checkChoice(p.choice()), std::nullopt);
    EXPECT_TRUE(p.explanation()[2].endsWith(QStringLiteral("(โดยไม่ได้จัดซื้อ/จัดจ้าง)")));
    p.reset();
    EXPECT_FALSE(p.okEnabled());
}

} // namespace
} // namespace mrv::test
