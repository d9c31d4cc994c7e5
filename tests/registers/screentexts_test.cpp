// The monthly summary's print page as the user meets it: its title over the month choice, and each
// signer's rank and name between brackets under the signing line, as the summary prints them.
#include "registers/forms/f2skr1.h"
#include "ui/pageframe.h"

#include <QGroupBox>

#include "registers_fixture.h"
#include "support/formdriving.h"
#include "support/screenline.h"

namespace mrv::test {
namespace {

using namespace registers;

class SummaryScreen : public RegistersTest {
protected:
    void SetUp() override {
        RegistersTest::SetUp();
        open();
    }
};

TEST_F(SummaryScreen, ThePrintPageOpensWithItsTitleAndNamesStandInBrackets) {
    addCase(cases::Kind::Purchase, {{"d_skr", QDate(2023, 10, 3)}});
    auto f = openShown<f2skr1>();
    f->pressKey(QKeyCombination(Qt::Key_F3));
    QApplication::processEvents();
    QWidget* page = f->pages()->page(f2skr1::kPrintPage);
    const QLabel* title = shownLabel(page, QStringLiteral("[ ปีงบประมาณ 67 ] พิมพ์แบบ สขร.1"));
    ASSERT_TRUE(title);
    // Above everything else of the page: the month group first among the rest.
    for (QGroupBox* g : page->findChildren<QGroupBox*>())
        EXPECT_GT(rectIn(page, g).top(), rectIn(page, title).bottom()) << g->title().toStdString();
    const QString box = QStringLiteral("[]");
    for (const QString& signer :
         {QStringLiteral("ลงชื่อ ........ เจ้าหน้าที่"), QStringLiteral("ลงชื่อ ........ หัวหน้าเจ้าหน้าที่"),
          QStringLiteral("ลงชื่อ ........")}) {
        const QStringList seen = lineFrom(page, signer).mid(0, 5);
        EXPECT_EQ(seen, (QStringList{signer, QStringLiteral("("), box, box, QStringLiteral(")")}))
            << seen.join(u'|').toStdString();
    }
}

} // namespace
} // namespace mrv::test
