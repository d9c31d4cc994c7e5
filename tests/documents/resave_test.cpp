// A form saved twice while it stays open: the second save's "changed?" tests compare with what the
// first one stored. A date or a number of days typed, saved, typed back to what the form opened
// with and saved again is stored and printed as typed back; a date another document stored
// meanwhile stays when this form's own box did not change since its save.
#include "docfixture.h"

#include "documents/approvals/approvals.h"
#include "documents/inspections/inspections.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

class ResaveTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        prints.pdfFolder = tmp.path();
    }
    QString printed() {
        EXPECT_EQ(model->print(PrintTarget::Preview), Outcome::Done);
        return prints.prints.empty() ? QString() : squeezed(report::testing::pdfText(prints.last().pdf));
    }
};

// The box the cascade watches, the value it opened with and the one typed in between, and what the
// stored case and its print then hold.
struct Revert {
    const DocumentDef* def;
    Kind kind;
    const char* box;
    db::Value opened, typed;
    std::vector<const char*> follow; // fields that take the value typed back
    QString printedBack, printedTyped;
    int printChoice = 0; // the page printed, where the form offers more than one
};

TEST_F(ResaveTest, AValueTypedBackAfterASaveIsStoredWithItsCascadeAndPrinted) {
    start();
    installLayouts();
    const QDate opened(2024, 3, 1), typed(2024, 3, 20), memo(2024, 3, 1);
    const QString openedText = QStringLiteral("1 มีนาคม 2567"), typedText = QStringLiteral("20 มีนาคม 2567");
    std::vector<Revert> cases = {
        {&approvals::f2anu1(),
         Kind::Purchase,
         "d_anu1",
         opened,
         typed,
         {"d_anu1", "daymob", "d_song"},
         openedText,
         typedText},
        {&approvals::f2anu2(),
         Kind::Hire,
         "d_anu1",
         opened,
         typed,
         {"d_anu1", "daymob", "d_song"},
         openedText,
         typedText},
    };
    for (const DocumentDef* def : {&inspections::f2rub1(), &inspections::f2rubj1(), &inspections::f2rub2(),
                                   &inspections::f2rubj2(), &inspections::f2rub3()}) {
        const bool hire = def == &inspections::f2rubj1() || def == &inspections::f2rubj2();
        cases.push_back({def,
                         hire ? Kind::Hire : Kind::Purchase,
                         "daymob",
                         opened,
                         typed,
                         {"daymob", "d_song"},
                         openedText,
                         typedText});
    }
    // The request memos: the days, and with them every due date counted from the memo date.
    for (const DocumentDef* def : {&requests::f2nob1(), &requests::f2noj1(), &requests::f2nob2(),
                                   &requests::f2noj2(), &requests::f2nob3()}) {
        const bool hire = def == &requests::f2noj1() || def == &requests::f2noj2();
        cases.push_back({def,
                         hire ? Kind::Hire : Kind::Purchase,
                         "w_day",
                         Decimal(15),
                         Decimal(30),
                         {"w_day", "n_dmob"},
                         QStringLiteral("ภายใน15วัน"),
                         QStringLiteral("ภายใน30วัน"),
                         def == &requests::f2nob3() ? 2 : 0}); // its days stand on the second page
    }
    for (const Revert& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString());
        newCaseWithLines(c.kind, 1);
        writeCaseFields({{QStringLiteral("d_note"), memo},
                         {QStringLiteral("w_day"), Decimal(15)},
                         {QStringLiteral("n_dmob"), Decimal(15)},
                         {QStringLiteral("d_anu1"), opened},
                         {QStringLiteral("daymob"), opened},
                         {QStringLiteral("d_song"), opened}});
        DocumentModel& m = open(*c.def);
        const QString box = QString::fromLatin1(c.box);
        ASSERT_EQ(m.value(box), c.opened);
        ASSERT_TRUE(m.set(box, c.typed));
        ASSERT_EQ(saveAll(), Outcome::Done);
        for (const char* f : c.follow)
            EXPECT_EQ(field(f), c.typed) << f;

        ASSERT_EQ(m.showPage(0), Outcome::Done);
        ASSERT_TRUE(m.set(box, c.opened));
        ASSERT_EQ(saveAll(), Outcome::Done);
        for (const char* f : c.follow)
            EXPECT_EQ(field(f), c.opened) << f;
        if (c.opened.isNumber()) {
            // The memo's cascade: every due date 15 days after the memo date again.
            for (const char* f : {"d_anu1", "daymob", "d_song"})
                EXPECT_EQ(field(f), db::Value(memo.addDays(15))) << f;
        }
        if (c.printChoice) {
            ASSERT_TRUE(m.set(QStringLiteral("print_choice"), Decimal(c.printChoice)));
        }
        const QString text = printed();
        EXPECT_TRUE(text.contains(squeezed(c.printedBack))) << c.printedBack.toStdString();
        EXPECT_FALSE(text.contains(squeezed(c.printedTyped))) << c.printedTyped.toStdString();
    }
}

TEST_F(ResaveTest, ASecondSaveWithTheDeliveryDateUnchangedLeavesTheInspectionsDueDate) {
    start();
    const QDate delivery(2024, 3, 20), inspections(2024, 3, 25);
    for (const DocumentDef* def : {&approvals::f2anu1(), &approvals::f2anu2()}) {
        SCOPED_TRACE(def->name.toStdString());
        newCaseWithLines(Kind::Purchase, 1);
        writeCaseFields({{QStringLiteral("d_anu1"), QDate(2024, 3, 1)}});
        DocumentModel& m = open(*def);
        ASSERT_TRUE(m.set(QStringLiteral("d_anu1"), delivery));
        ASSERT_EQ(saveAll(), Outcome::Done);
        ASSERT_EQ(field("daymob"), db::Value(delivery));
        // The inspection report stores its own due date meanwhile.
        writeCaseFields({{QStringLiteral("daymob"), inspections}, {QStringLiteral("d_song"), inspections}});
        ASSERT_EQ(m.showPage(0), Outcome::Done);
        ASSERT_TRUE(m.set(QStringLiteral("anu2"), QStringLiteral("วัสดุสำนักงาน")));
        ASSERT_EQ(saveAll(), Outcome::Done);
        EXPECT_EQ(field("d_anu1"), db::Value(delivery));
        EXPECT_EQ(field("daymob"), db::Value(inspections));
        EXPECT_EQ(field("d_song"), db::Value(inspections));
        EXPECT_EQ(storedText("anu2").trimmed(), QStringLiteral("วัสดุสำนักงาน"));
    }
}

} // namespace
} // namespace mrv::test
