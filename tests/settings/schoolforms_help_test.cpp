// The help buttons of the school settings forms: each asks for its own manual page and topic; the
// emblem form's advice line asks the reader for the page on choosing the emblem on a LAN.
#include "core/apphooks.h"
#include "settings/forms/flogo.h"
#include "settings/forms/fnamebu1.h"
#include "settings/forms/fschool.h"
#include "settings/forms/ftra.h"
#include "settings/forms/fvalue.h"

#include <QPushButton>

#include "schoolforms_fixture.h"

namespace mrv::test {
namespace {

// Opens each settings form, clicks its help button and compares the manual page and topic asked
// for. SetUp replaces two application hooks with lambdas that only record their arguments: hw
// fills asked, for the help buttons, and hw3 fills read, for the advice line of the emblem form.
class SchoolFormsHelpTest : public SchoolFormsTest {
protected:
    void SetUp() override {
        SchoolFormsTest::SetUp();
        saved = appHooks();
        appHooks().hw = [this](const QString& page, const QString& topic) { asked.push_back({page, topic}); };
        appHooks().hw3 = [this](const QString& page, const QString& topic) { read.push_back({page, topic}); };
    }
    // The hooks outlive the fixture and the lambdas hold its this pointer, so leaving them in
    // place would let a later test call into a destroyed object.
    void TearDown() override { appHooks() = saved; }

    // Finds the button by its tooltip, which works for any form; the result is null when no button
    // carries it.
    static QPushButton* helpOf(QWidget& form) {
        for (QPushButton* b : form.findChildren<QPushButton*>())
            if (b->toolTip() == QStringLiteral("วิธีใช้")) return b;
        return nullptr;
    }
    template <class F> std::pair<QString, QString> helpAsked() {
        // Cleared first, so that the single call expected below can only come from this form.
        asked.clear();
        auto f = open<F>();
        QPushButton* help = helpOf(*f);
        if (!help) {
            ADD_FAILURE() << "no help button";
            return {};
        }
        EXPECT_TRUE(help->isEnabled());
        help->click();
        EXPECT_EQ(asked.size(), 1u);
        f->reject();
        // The size check above does not stop the function, so an empty list has to be handled
        // before back().
        return asked.empty() ? std::pair<QString, QString>{} : asked.back();
    }

    AppHooks saved;
    std::vector<std::pair<QString, QString>> asked, read;
};

TEST_F(SchoolFormsHelpTest, EachFormAsksForItsOwnManualPage) {
    start();
    using Page = std::pair<QString, QString>;
    EXPECT_EQ(helpAsked<settings::fschool>(), (Page{"47 หรือ 2-9", "กำหนดสังกัด/ที่อยู่"}));
    EXPECT_EQ(helpAsked<settings::fvalue>(), (Page{"52 หรือ 2-14", "กำหนด ปีการศึกษา/ภาษี"}));
    EXPECT_EQ(helpAsked<settings::ftra>(), (Page{"62 หรือ 2-24", "กำหนดตราโรงเรียน"}));
    EXPECT_EQ(helpAsked<settings::flogo>(), (Page{"63 หรือ 2-25", "กำหนดภาพพื้นจอภาพ"}));
    EXPECT_EQ(helpAsked<settings::fnamebu1>(), (Page{"58 หรือ 2-20", "กำหนดบุคลากร"}));

    auto f = open<settings::ftra>();
    EXPECT_EQ(f->lanAdvice()->text(), QStringLiteral("แนะนำ  การเลือกไฟล์ตราโรงเรียน กรณีทำงานแบบเครือข่าย"));
    // This click goes through hw3, so it lands in read and not in asked.
    f->lanAdvice()->click();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.back(), (Page{"30 หรือ 1-23", "การเลือกไฟล์ตราโรงเรียนกรณีทำงานแบบเครือข่าย (Lan)"}));
    EXPECT_EQ(messageCount(), 0u);
}

} // namespace
} // namespace mrv::test
