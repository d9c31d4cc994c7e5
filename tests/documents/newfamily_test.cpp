// A family the kernel has never seen (tally/), with a box kind and a page kind of its own, runs on
// the one model and the one form: its box keeps, refuses and stores by its own kind, its page draws
// its own part, and the form draws its box with the family's widget.
#include "docfixture.h"

#include "tally/tallyforms.h"
#include "ui/pageframe.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

class NewFamilyTest : public DocumentTest {};

TEST_F(NewFamilyTest, ItsBoxKindKeepsRefusesAndStoresItsOwnWay) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    DocumentModel& m = open(tally::ftally1());
    // Blank in the case: the default, kept as 13 digits.
    EXPECT_EQ(m.textOf(QStringLiteral("code")).trimmed(), QStringLiteral("1000010000001"));
    struct Typed {
        const char* text;
        bool taken;
    };
    for (const Typed& t :
         {Typed{"3-00005-0000002", true}, Typed{"3000050000002", true}, Typed{"2-00005-0000002", false},
          Typed{"3-00005-000002", false}, Typed{"3-0000A-0000002", false}}) {
        SCOPED_TRACE(t.text);
        const QString before = m.textOf(QStringLiteral("code"));
        EXPECT_EQ(m.set(QStringLiteral("code"), QString::fromLatin1(t.text)), t.taken);
        EXPECT_EQ(m.textOf(QStringLiteral("code")),
                  t.taken ? QStringLiteral("3000050000002").leftJustified(25) : before);
    }
    ASSERT_EQ(m.showPage(1), Outcome::Done);
    EXPECT_EQ(storedText("nonote").trimmed(), QStringLiteral("3000050000002"));
    // Stored now: the next opening shows it, not the default.
    DocumentModel& again = open(tally::ftally1());
    EXPECT_EQ(again.textOf(QStringLiteral("code")).trimmed(), QStringLiteral("3000050000002"));
}

TEST_F(NewFamilyTest, TheOneFormDrawsItsPageAndBoxWithTheFamilysWidgets) {
    start();
    newCaseWithLines(Kind::Purchase, 3);
    tally::registerWidgets();
    openHub();
    FormHost host;
    DocumentForm f(tally::ftally1(), cases::caseContext(), host, prints);
    ASSERT_TRUE(f.opened());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* totals = f.findChild<QLabel*>(QStringLiteral("totals"));
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->text(), tally::totalsLine(f.model()));
    EXPECT_TRUE(totals->text().startsWith(QStringLiteral("รวมเป็นเงิน ")));
    EXPECT_NE(totals->text(), QStringLiteral("รวมเป็นเงิน 0.00"));
    auto* code = qobject_cast<QLineEdit*>(f.box(QStringLiteral("code")));
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text(), QStringLiteral("1-00001-0000001"));

    code->setFocus();
    code->clear();
    QTest::keyClicks(code, QStringLiteral("3000050000002"));
    EXPECT_EQ(f.model().textOf(QStringLiteral("code")).trimmed(), QStringLiteral("3000050000002"));
    f.pages()->showPage(1);
    QApplication::processEvents();
    EXPECT_EQ(storedText("nonote").trimmed(), QStringLiteral("3000050000002"));
}

} // namespace
} // namespace mrv::test
