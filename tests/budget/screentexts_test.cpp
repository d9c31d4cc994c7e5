// The request to carry out a project as the user reads its screen: every signature, the requester's
// and the three of its second page, on a dotted signing line with the rank and name between
// brackets, as the memo prints them.
#include "budget/forms/fanuyad101.h"

#include "ui/pageframe.h"

#include <QLabel>

#include "budgetforms_fixture.h"
#include "support/screenline.h"

namespace mrv::test {
namespace {

using budget::ui::fanuyad101;

class RequestScreen : public BudgetFormsTest {
protected:
    void SetUp() override {
        BudgetFormsTest::SetUp();
        seed();
        start();
    }
};

TEST_F(RequestScreen, EachSignatureStandsOnADottedLineWithTheNameInBrackets) {
    auto f = showForm<fanuyad101>();
    const QString signing = QStringLiteral("ลงชื่อ") + QString(30, u'.');
    const QStringList reads = {signing, QStringLiteral("("), QStringLiteral("[]"), QStringLiteral("[]"),
                               QStringLiteral(")")};
    for (const int page : {0, 1}) {
        SCOPED_TRACE(page);
        f->pages()->showPage(page);
        QApplication::processEvents();
        QWidget* p = f->pages()->page(page);
        std::vector<QStringList> lines;
        for (QLabel* l : p->findChildren<QLabel*>())
            if (l->text() == signing && l->isVisibleTo(p)) lines.push_back(lineFrom(p, l).mid(0, 5));
        EXPECT_EQ(lines, std::vector<QStringList>(page == 0 ? 1 : 3, reads));
    }
}

} // namespace
} // namespace mrv::test
