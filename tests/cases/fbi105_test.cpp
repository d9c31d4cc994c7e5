// The change of kind as the case chooser opens it: the two columns by the stored kind, the boxes
// each choice shows and hides, the store, and its refusal when another machine added a line.
#include "cases/forms/fbi105.h"
#include "ui/zkclass.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "toolforms_fixture.h"

namespace mrv::test {
namespace {

using namespace cases;
using Change = cases::ui::fbi105;

class KindChangeFormTest : public CaseToolFormsTest {};

TEST_F(KindChangeFormTest, TheNewColumnShowsWhatEachKindTakesAndTheStoreWritesIt) {
    start();
    newCase({Kind::Purchase, Character::New, Method::Other, QStringLiteral("วิธีพิเศษ"), {}});
    auto f = open<Change>();
    EXPECT_EQ(f->windowTitle(),
              QStringLiteral("[ ปีงบประมาณ 67 ] เปลี่ยนรหัสใบเสร็จ/ใบเบิกพัสดุ รหัสใบเสร็จ/ใบเบิกพัสดุเดิม 1"));
    ui::KindColumnBox* before = f->before();
    ui::KindColumnBox* after = f->after();
    EXPECT_TRUE(before->kinds[0]->isChecked());
    EXPECT_FALSE(before->kinds[1]->isEnabled());
    EXPECT_EQ(before->kinds[1]->toolTip(), kOldColumnTip);
    EXPECT_TRUE(before->methods[3]->isChecked());
    EXPECT_EQ(before->methodText->text(), QStringLiteral("วิธีพิเศษ"));
    EXPECT_EQ(after->characters[0]->text(), QStringLiteral("ซื้อของใหม่"));
    EXPECT_FALSE(after->characters[1]->isEnabled());
    EXPECT_TRUE(after->methodText->isVisibleTo(f.get()));
    expectFitsSmallScreen(f.get());
    picture(f.get(), QStringLiteral("fbi105"));

    // A hire opens the repair option; a donation hides character and method; the other kind its text.
    after->kinds[1]->click();
    EXPECT_EQ(after->characters[0]->text(), QStringLiteral("จ้างทำของใหม่"));
    EXPECT_TRUE(after->characters[1]->isEnabled());
    after->kinds[2]->click();
    EXPECT_FALSE(after->characters[0]->isVisibleTo(f.get()));
    EXPECT_FALSE(after->methodLabel->isVisibleTo(f.get()));
    EXPECT_FALSE(after->methodText->isVisibleTo(f.get()));
    after->kinds[3]->click();
    EXPECT_TRUE(after->kindText->isVisibleTo(f.get()));
    EXPECT_TRUE(after->kindText->hasFocus());
    typeText(after->kindText, QStringLiteral("ทดแทนของเดิม"));
    QTest::keyClick(after->kindText, Qt::Key_F12);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(stored(1, "typebj").toText(), kindText(Kind::Other));
    EXPECT_EQ(stored(1, "dyma"), db::Value(4));
    EXPECT_EQ(stored(1, "n_dyma").toText().trimmed(), QStringLiteral("ทดแทนของเดิม"));
    EXPECT_EQ(stored(1, "bab").toText().trimmed(), QString());
    EXPECT_EQ(stored(1, "n_bab").toText().trimmed(), QString());
}

TEST_F(KindChangeFormTest, LinesAddedMeanwhileAreRefusedAndNothingIsWritten) {
    OtherMachine other(in, 2);
    start();
    newCase({Kind::Donation, {}, {}, {}, {}});
    auto f = open<Change>();
    EXPECT_FALSE(f->after()->characters[0]->isVisibleTo(f.get()));
    f->after()->kinds[0]->click();
    EXPECT_TRUE(f->after()->methods[0]->isChecked()); // a donation starts at the first method
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("orderline"), 1}});
    QTest::keyClick(f->okButton(), Qt::Key_F12);
    EXPECT_TRUE(isMessage(
        lastMessage(),
        {.text = kLinesAddedMeanwhile.text, .title = kLinesAddedMeanwhile.title, .icon = Icon::Exclamation}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(stored(1, "typebj").toText(), kindText(Kind::Donation));
}

} // namespace
} // namespace mrv::test
