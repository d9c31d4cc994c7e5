// The copy of a requisition as the user reads it, top to bottom: the model's heading, the heading
// of its lines and that of the list they stand in, then the list and its summary line.
#include "requisitions/rules/requisition_fixture.h"

#include "requisitions/forms/fbi212.h"
#include "requisitions/forms/linepanel.h"
#include "ui/mastergrid.h"

#include "support/formdriving.h"
#include "support/screenline.h"

namespace mrv::test {
namespace {

class CopyScreen : public RequisitionYearTest {
protected:
    void SetUp() override {
        RequisitionYearTest::SetUp();
        standOnId = addRequisition();
        start();
        standOn(standOnId);
    }
    qint64 standOnId = 0;
};

TEST_F(CopyScreen, TheHeadingsStandInTheOrderTheyReadAboveTheLines) {
    auto form = showForm<requisitions::ui::fbi212>();
    QWidget* f = form.get();
    std::vector<int> tops;
    for (const QString& heading :
         {QStringLiteral("เลือกใบเบิกพัสดุต้นแบบ"), QStringLiteral("รายการในรหัสใบเบิกพัสดุที่เลือก"),
          QStringLiteral("รายการตั้งเบิกพัสดุ")}) {
        const QLabel* l = shownLabel(f, heading);
        ASSERT_TRUE(l) << heading.toStdString();
        tops.push_back(rectIn(f, l).top());
    }
    const int grid = rectIn(f, form->panel()->grid()).top();
    const QLabel* summary = shownLabel(f, QStringLiteral("สรุป"));
    ASSERT_TRUE(summary);
    tops.push_back(grid);
    tops.push_back(rectIn(f, summary).top());
    EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()) &&
                std::adjacent_find(tops.begin(), tops.end()) == tops.end())
        << ::testing::PrintToString(tops);
}

} // namespace
} // namespace mrv::test
