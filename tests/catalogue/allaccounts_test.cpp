// The print of all consumables accounts: the headings chooser first, the kinds with movements only,
// every page with its question, a stop after any page, and the pointed kind alone.
#include "catalogue/allaccounts.h"
#include "catalogue/cardheadings.h"

#include "accounts_fixture.h"

namespace mrv::test {
namespace {

using catalogue::AllAccountsEnd;

class AllAccounts : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        {
            // The inner block closes this engine before start() opens the session, as the base
            // fixture requires.
            auto d = machine(1);
            for (int t : {1, 2}) {
                addType(*d, Register::Consumables, catalogue::typeCode(t),
                        QStringLiteral("ประเภท %1").arg(t));
                for (int k = 1; k <= 3; ++k)
                    addKind(*d, Register::Consumables, catalogue::typeCode(t), catalogue::kindCode(k),
                            QStringLiteral("ชนิด %1-%2").arg(t).arg(k));
            }
            // Kind 1/2 fills two pages, kind 2/3 one; the others have no movement.
            for (int i = 0; i < 16; ++i)
                post(*d, 65, issued(kindOf(1, 2), QDate(2022, 1, 1).addDays(i), Decimal(1)));
            // With movements on 1/2 and 2/3 alone, a full run has to skip 1/1 and then pass 1/3,
            // 2/1 and 2/2 to reach its last page.
            post(*d, 65, received(kindOf(2, 3), QDate(2022, 1, 1), Decimal(4), Decimal(2)));
        }
        start();
    }

    // Runs the print with scripted answers, recording what happened in order.
    catalogue::AllAccountsRun run(catalogue::Browser& b, std::deque<Answer> answers) {
        // The hooks stand in for the chooser, the messages and the printer. All three write to one
        // list, so a test can check the order between them and not just the counts.
        catalogue::AllAccountsHooks h;
        h.chooseHeadings = [&] {
            events << "headings";
            catalogue::HeadingsChooser c;
            c.headings.chooseUnit(catalogue::UnitChoice::SuppliesOffice);
            // ok() hands the chosen texts on to the session, where dta(10) is checked later.
            c.ok();
        };
        // The lambda keeps its own copy of the answers and takes one per message, hence mutable.
        // Once they run out it answers Ok, so a test lists only the answers that matter: {Yes,
        // Yes} means all kinds with preview, then on after each page.
        h.ask = [&, answers](const Message& m) mutable {
            events << tag(m);
            if (answers.empty()) return Answer::Ok;
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        };
        h.printComposedPage = [&](bool preview) {
            // The page label is read from the session as the page is printed, since the next page
            // overwrites it.
            events << QStringLiteral("print %1 %2").arg(s->dta.text(19), preview ? "preview" : "printer");
            return true;
        };
        return catalogue::printAllAccounts(b, h);
    }
    // The questions and messages by their exact texts.
    static QString tag(const Message& m) {
        const std::vector<std::pair<const char*, const char*>> known = {
            {"which",
             "        เลือก Yes พิมพ์ทุกประเภท/ชนิด เลือก No=พิมพ์เฉพาะประเภท/ชนิดที่ Pointer ชี้ เลือก Cancel=ยกเลิก"},
            {"preview", "        เลือก Yes แสดงภาพก่อนพิมพ์/พิมพ์ (แสดงและพิมพ์เรื่อยๆ ทีละหน้า)  เลือก "
                        "No=พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์ (หากปริมาณมาก อาจทำให้เครื่องพิมพ์ผิดพลาด หรือ Error ได้)"},
            {"go on", "เลือก Ok ทำงานต่อ เลือก Cancel=หยุดพิมพ์"},
            {"no movements", "ประเภท/ชนิด วัสดุสิ้นเปลือง ที่เลือก ยังไม่มีรายการรับ-รายการจ่าย"},
            {"durable", "ทะเบียนครุภัณฑ์ ยกเลิกการใช้งาน ใช้ทะเบียนคุมทรัพย์สินแทน"},
        };
        for (const auto& [name, text] : known)
            if (m.text == QString::fromUtf8(text)) return QString::fromLatin1(name);
        // An unknown text is recorded in full, so a changed wording shows itself in the failed
        // comparison.
        return "other: " + m.text;
    }
    QStringList events;
};

TEST_F(AllAccounts, EveryKindWithMovementsEveryPage) {
    catalogue::Browser b(catalogue::BrowserMode::Keep, catalogue::Access::Upkeep);
    const catalogue::AllAccountsRun r = run(b, {Answer::Yes, Answer::Yes});
    EXPECT_EQ(r.end, AllAccountsEnd::Done);
    EXPECT_EQ(r.kinds, 2);
    EXPECT_EQ(r.pages, 3);
    // Nine events: the headings, two questions, then a print and a question for each of three
    // pages. The question follows the last page too.
    EXPECT_EQ(events, (QStringList{"headings", "which", "preview", "print 1/2/1 (1/2565) preview", "go on",
                                   "print 1/2/2 (2/2565) preview", "go on", "print 2/3/1 (1/2565) preview",
                                   "go on"}));
    EXPECT_EQ(s->dta(10), db::Value(QStringLiteral("Marovin")));
    // All 15 line ticks are set, although the last page printed holds a single movement.
    EXPECT_EQ(s->dta(6), db::Value(QString(15, u'1')));
    EXPECT_EQ(s->dta(5), db::Value(2));
    // The type pointer went past the last type: back on the first.
    EXPECT_EQ(work("typd1").text("idno"), "00001");
}

TEST_F(AllAccounts, StopsCancelsAndThePointedKindAlone) {
    catalogue::Browser b(catalogue::BrowserMode::Keep, catalogue::Access::Upkeep);
    struct Case {
        const char* name;
        int kind; // the pointed kind of type 1
        std::deque<Answer> answers;
        AllAccountsEnd end;
        int pages;
        QString lastEvent;
    };
    const std::vector<Case> cases = {
        {"Cancel after page 1 stops everything",
         1,
         {Answer::Yes, Answer::No, Answer::Cancel},
         AllAccountsEnd::Stopped,
         1,
         "go on"},
        {"Cancel at the first question: headings asked, nothing printed",
         1,
         {Answer::Cancel},
         AllAccountsEnd::Cancelled,
         0,
         "which"},
        {"the pointed kind without movements",
         1,
         {Answer::No, Answer::Yes},
         AllAccountsEnd::Refused,
         0,
         "no movements"},
        {"the pointed kind's pages, straight to the printer",
         2,
         {Answer::No, Answer::No},
         AllAccountsEnd::Done,
         2,
         "go on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // The run before may have moved the type pointer, so each case starts again from type 1
        // before pointing at its kind.
        b.firstType();
        ASSERT_FALSE(b.kindNumberLeft(c.kind));
        const catalogue::AllAccountsRun r = run(b, c.answers);
        EXPECT_EQ(r.end, c.end);
        EXPECT_EQ(r.pages, c.pages);
        // The headings come before the first question, even in the case that is cancelled there.
        EXPECT_EQ(events.front(), "headings");
        EXPECT_EQ(events.back(), c.lastEvent);
    }
    // The list still holds the events of the last case, the pointed kind 1/2, whose second page
    // must have gone to the printer without a preview.
    EXPECT_TRUE(events.contains("print 1/2/2 (2/2565) printer"));

    // On option 3 the run is refused before the chooser opens, so the message is the only event.
    ASSERT_FALSE(b.chooseOption(3));
    events.clear();
    EXPECT_EQ(run(b, {}).end, AllAccountsEnd::Refused);
    EXPECT_EQ(events, QStringList{"durable"});
}

TEST_F(AllAccounts, HeadingsOfferTheYearsAgencyTheSchoolAndADepartment) {
    work("address").top();
    // The spaces after one text and before the other are there to be trimmed off.
    work("address").replace(
        {{"sangkad1", "สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน  "}, {"sangkad2", "  จังหวัดขอนแก่น"}});
    // The new row becomes the current one, which is why the department heading below takes its
    // name.
    work("kgroup").append({{"idno", 3}, {"part", "กลุ่มบริหารงานทั่วไป"}});
    catalogue::CardHeadings h;
    EXPECT_EQ(h.affiliation(), "สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน");
    EXPECT_EQ(h.unit(), kTestSchool);
    h.chooseAffiliation(catalogue::AffiliationChoice::Province);
    EXPECT_EQ(h.affiliation(), "จังหวัดขอนแก่น");
    h.chooseAffiliation(catalogue::AffiliationChoice::School);
    EXPECT_EQ(h.affiliation(), kTestSchool);
    h.chooseUnit(catalogue::UnitChoice::SchoolDepartment); // whatever the picker answered
    EXPECT_EQ(h.unit(), "กลุ่มบริหารงานทั่วไป");
    // A typed unit of 160 characters is cut to 150, not refused.
    h.typeUnit(QString(160, u'ก'));
    EXPECT_EQ(h.unit().size(), 150);
}

} // namespace
} // namespace mrv::test
