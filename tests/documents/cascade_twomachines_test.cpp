// Two machines on one data folder: the other machine stores the days, or a delivery date, of a case
// while this machine has a form open on it showing another value. This form's save stores what its
// box showed, with every date that follows it, and the print says the same.
#include "docfixture.h"

#include "documents/approvals/approvals.h"
#include "documents/inspections/inspections.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

class CascadeTwoMachinesTest : public DocumentTest {};

// The box a cascade watches: what this form shows, what the other machine stores meanwhile, the
// fields that follow the box, and the print's words for the two values.
struct Meanwhile {
    const DocumentDef* def;
    Kind kind;
    const char* box;
    db::Value shown, theirs;
    std::vector<std::pair<const char*, db::Value>> stored; // after this form's save
    QString printedShown, printedTheirs;
    int printChoice = 0; // the page printed, where the form offers more than one
};

TEST_F(CascadeTwoMachinesTest, TheBoxThisFormShowedIsStoredAndPrintedOverTheOtherMachinesValue) {
    const QDate memo(2024, 3, 1), shownDate(2024, 3, 8), theirDate(2024, 3, 20);
    const QString shownText = QStringLiteral("8 มีนาคม 2567"), theirText = QStringLiteral("20 มีนาคม 2567");
    std::vector<Meanwhile> cases;
    // The request memos' days, and every due date counted from the memo date with them.
    for (const DocumentDef* def : {&requests::f2nob1(), &requests::f2noj1(), &requests::f2nob2(),
                                   &requests::f2noj2(), &requests::f2nob3()}) {
        const bool hire = def == &requests::f2noj1() || def == &requests::f2noj2();
        const db::Value due = memo.addDays(15);
        cases.push_back({def,
                         hire ? Kind::Hire : Kind::Purchase,
                         "w_day",
                         Decimal(15),
                         Decimal(30),
                         {{"w_day", Decimal(15)},
                          {"n_dmob", Decimal(15)},
                          {"d_anu1", due},
                          {"daymob", due},
                          {"d_song", due}},
                         QStringLiteral("ภายใน15วัน"),
                         QStringLiteral("ภายใน30วัน"),
                         def == &requests::f2nob3() ? 2 : 0});
    }
    // The approval memos' delivery date, with the inspection's due date and the delivery-note date.
    for (const DocumentDef* def : {&approvals::f2anu1(), &approvals::f2anu2()})
        cases.push_back({def,
                         def == &approvals::f2anu2() ? Kind::Hire : Kind::Purchase,
                         "d_anu1",
                         shownDate,
                         theirDate,
                         {{"d_anu1", shownDate}, {"daymob", shownDate}, {"d_song", shownDate}},
                         shownText,
                         theirText});
    // The inspection reports' due date, with the delivery-note date.
    for (const DocumentDef* def : {&inspections::f2rub1(), &inspections::f2rubj1(), &inspections::f2rub2(),
                                   &inspections::f2rubj2(), &inspections::f2rub3()}) {
        const bool hire = def == &inspections::f2rubj1() || def == &inspections::f2rubj2();
        cases.push_back({def,
                         hire ? Kind::Hire : Kind::Purchase,
                         "daymob",
                         shownDate,
                         theirDate,
                         {{"daymob", shownDate}, {"d_song", shownDate}},
                         shownText,
                         theirText});
    }

    // The other machine opens the same form on each case the test sends, types its value and saves.
    Peer other([&](Peer::Channel& ch) {
        for (const Meanwhile& c : cases) {
            const int saved = onTheCaseSent(ch, [&] {
                ScriptedHost theirHost;
                CapturedPrints theirPrints;
                DocumentModel form(*c.def, cases::caseContext(), theirHost, theirPrints);
                if (form.open() != Outcome::Done || !form.set(QString::fromLatin1(c.box), c.theirs))
                    return false;
                return form.showPage(c.def->savePage()) == Outcome::Done;
            });
            if (saved != 0) return saved;
        }
        return 0;
    });
    start();
    installLayouts();
    prints.pdfFolder = tmp.path();

    for (const Meanwhile& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString());
        const qint64 id = newCaseWithLines(c.kind, 1);
        writeCaseFields({{QStringLiteral("d_note"), memo},
                         {QStringLiteral("w_day"), Decimal(15)},
                         {QStringLiteral("n_dmob"), Decimal(15)},
                         {QStringLiteral("d_anu1"), shownDate},
                         {QStringLiteral("daymob"), shownDate},
                         {QStringLiteral("d_song"), shownDate}});
        DocumentModel& m = open(*c.def);
        const QString box = QString::fromLatin1(c.box);
        ASSERT_EQ(m.value(box), c.shown);

        other.send(std::to_string(id));
        ASSERT_EQ(other.receive(), "saved");
        ASSERT_EQ(field(c.box), c.theirs);

        ASSERT_EQ(saveAll(), Outcome::Done);
        EXPECT_EQ(m.value(box), c.shown);
        for (const auto& [f, v] : c.stored)
            EXPECT_EQ(field(f), v) << f;
        if (c.printChoice) {
            ASSERT_TRUE(m.set(QStringLiteral("print_choice"), Decimal(c.printChoice)));
        }
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const QString text = squeezed(report::testing::pdfText(prints.last().pdf));
        EXPECT_TRUE(text.contains(squeezed(c.printedShown))) << c.printedShown.toStdString();
        EXPECT_FALSE(text.contains(squeezed(c.printedTheirs))) << c.printedTheirs.toStdString();
    }
    EXPECT_EQ(other.wait(), 0);
}

} // namespace
} // namespace mrv::test
