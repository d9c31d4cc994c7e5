// The hub's board: its buttons and keys, the gates, the receipt check, F4 and F5, and what the
// buttons do on a donation, a purchase without lines, a hire and a posted case.
#include "cases/board.h"

#include "cases/hub.h"
#include "cases/newcase.h"

#include "catalogue/snapshot.h"
#include "data/lichkout.h"
#include "data/sub.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"

#include "casefixture.h"

namespace mrv::test {
namespace {

using namespace cases;

// Builds a case row in memory, with no table behind it. The kind goes in twice, as text in typebj
// and as a number in dyma. The vendor and address defaults are non-blank, so a row made without
// them can fail the receipt check on its line count alone.
CaseRow caseOf(Kind k, int orderline, bool posted, const char* ran = "ร้านดี", const char* add1 = "ถนนใหญ่") {
    return CaseRow::of({{QStringLiteral("typebj"), kindText(k)},
                        {QStringLiteral("dyma"), int(k)},
                        {QStringLiteral("orderline"), orderline},
                        {QStringLiteral("trantabian"), posted},
                        {QStringLiteral("ran"), QString::fromUtf8(ran)},
                        {QStringLiteral("add1"), QString::fromUtf8(add1)}});
}

TEST(BoardTest, PagesButtonsAndTheirKeys) {
    std::map<int, int> perPage;
    for (const BoardButton& b : boardButtons()) {
        // operator[] starts a missing page at zero. A button on a fifth page would add a key to
        // the map and break the comparison after the loop.
        ++perPage[b.page];
        SCOPED_TRACE(b.caption.toStdString());
        EXPECT_TRUE(b.caption.endsWith(QStringLiteral("^") + b.letter()));
        EXPECT_NE(b.letter(), u'J');
        // Compares addresses, not contents: the lookup must hand back this very entry of the list.
        // Two buttons sharing a page and a letter would fail here, because one lookup can return
        // only one of them.
        EXPECT_EQ(buttonOfKey(b.page, b.letter()), &b);
        EXPECT_FALSE(b.form.isEmpty());
    }
    EXPECT_EQ(perPage, (std::map<int, int>{{1, 21}, {2, 10}, {3, 21}, {4, 6}}));
    // Ctrl+K presses button 10, Ctrl+J nothing; page 4 ends at F, the advice page has none.
    EXPECT_EQ(buttonOfKey(2, u'K')->form, QStringLiteral("f3_10"));
    EXPECT_EQ(buttonOfKey(1, u'J'), nullptr);
    EXPECT_EQ(buttonOfKey(4, u'G'), nullptr);
    EXPECT_EQ(buttonOfKey(5, u'A'), nullptr);
    // Five documents open the hire twin on page 3.
    QStringList twins;
    // Looks up the same letter on page 1 and on page 3 and joins the two form names, so B gives
    // "f2nob1/f2noj1". Moving a button to another letter on one page alone breaks the pairing.
    for (QChar k : {u'B', u'C', u'R', u'S', u'T', u'U'})
        twins << buttonOfKey(1, k)->form + u'/' + buttonOfKey(3, k)->form;
    EXPECT_EQ(twins, (QStringList{"f2nob1/f2noj1", "f2nob2/f2noj2", "f2buy1/f2jan1", "f2buy2/f2jan2",
                                  "f2rub1/f2rubj1", "f2rub2/f2rubj2"}));
    EXPECT_EQ(buttonOfKey(1, u'F')->gate, Gate::B);
    EXPECT_EQ(buttonOfKey(1, u'G')->gate, Gate::B);
    EXPECT_EQ(buttonOfKey(4, u'C')->gate, Gate::Posted);
    EXPECT_EQ(buttonOfKey(4, u'E')->gate, Gate::GuardOnly);
    EXPECT_EQ(tipText(buttonOfKey(4, u'A')->tip), QStringLiteral("เป็นรายงานที่มาจาก พรบ.35"));
}

TEST(BoardTest, PagesEnabledByKind) {
    struct Case {
        Kind kind;
        // Index 0 stands for page 1, hence the page - 1 in the loop below.
        std::array<bool, 5> enabled;
        // The lowest page enabled for the kind: a hire has pages 1 and 2 off, so it starts on 3.
        int first;
    };
    const Case cases[] = {
        {Kind::Purchase, {true, true, false, true, true}, 1},
        {Kind::Hire, {false, false, true, true, true}, 3},
        {Kind::Donation, {true, true, true, true, true}, 1},
        {Kind::Other, {true, true, true, true, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        for (int page = 1; page <= 5; ++page)
            EXPECT_EQ(pageEnabled(page, kindText(c.kind)), c.enabled[size_t(page - 1)]) << page;
        EXPECT_EQ(firstPage(kindText(c.kind)), c.first);
    }
    // A form whose subsystem is not built keeps its button shown and disabled.
    const BoardButton& memo = *buttonOfKey(1, u'B');
    // Makes a predicate that reports exactly one form as built. The inner lambda copies the
    // pointer, which stays valid because the callers pass string literals.
    auto only = [](const char* form) {
        return [form](const QString& f) { return f == QLatin1String(form); };
    };
    EXPECT_TRUE(buttonEnabled(memo, kindText(Kind::Purchase), only("f2nob1")));
    EXPECT_FALSE(buttonEnabled(memo, kindText(Kind::Purchase), only("f2nob2")));
    // The form is built here, yet the button is off, because page 1 is disabled for a hire. Both
    // conditions must hold, and with no predicate at all, as in the next check, the button is off
    // too.
    EXPECT_FALSE(buttonEnabled(memo, kindText(Kind::Hire), only("f2nob1")));
    EXPECT_FALSE(buttonEnabled(memo, kindText(Kind::Purchase), nullptr));
}

TEST(BoardTest, TheGatesAndTheChecks) {
    struct Case {
        const char* what;
        CaseRow row;
        // In these four fields a null pointer means that the check lets the case through.
        const Notice* a;      // gate A
        const Notice* b;      // gate B
        const Notice* posted; // the requisition slips
        const Notice* receipt;
    };
    // The rows separate the rules. Gate A looks at the kind, so a purchase without lines passes
    // it. Gate B looks at the kind before the lines: the other case with 0 lines gets
    // kNotProcurement, not kNoLines. The slip gate follows the posted flag whatever the kind. The
    // receipt check wants lines, a vendor and an address, and a vendor of one blank counts as
    // none.
    const Case cases[] = {
        {"a purchase with lines", caseOf(Kind::Purchase, 2, false), nullptr, nullptr, &kSlipNotPosted,
         nullptr},
        {"a purchase without lines", caseOf(Kind::Purchase, 0, false), nullptr, &kNoLines, &kSlipNotPosted,
         &kReceiptIncomplete},
        {"a posted hire", caseOf(Kind::Hire, 1, true), nullptr, nullptr, nullptr, nullptr},
        {"a donation", caseOf(Kind::Donation, 3, false), &kNotProcurement, &kNotProcurement, &kSlipNotPosted,
         nullptr},
        {"a posted other case without lines", caseOf(Kind::Other, 0, true), &kNotProcurement,
         &kNotProcurement, nullptr, &kReceiptIncomplete},
        {"no vendor", caseOf(Kind::Purchase, 2, false, " "), nullptr, nullptr, &kSlipNotPosted,
         &kReceiptIncomplete},
        {"no address", caseOf(Kind::Purchase, 2, false, "ร้านดี", ""), nullptr, nullptr, &kSlipNotPosted,
         &kReceiptIncomplete},
    };
    // Compares notices by value. An expected null matches only an empty result, and got is tested
    // before it is dereferenced, so an unexpected pass fails the test instead of reading an empty
    // optional.
    auto same = [](const std::optional<Notice>& got, const Notice* want) {
        return want ? got && *got == *want : !got;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(same(check(Gate::A, c.row), c.a));
        EXPECT_TRUE(same(check(Gate::B, c.row), c.b));
        EXPECT_TRUE(same(check(Gate::Posted, c.row), c.posted));
        // This gate stops none of the rows, not even the donation or the unposted ones.
        EXPECT_TRUE(same(check(Gate::GuardOnly, c.row), nullptr));
        EXPECT_TRUE(same(receiptCheck(c.row), c.receipt));
    }
    EXPECT_EQ(kNotProcurement.text, QStringLiteral("รายงานนี้ไม่ใช่ การจัดซื้อ/จัดจ้าง ไม่สามารถทำงานได้"));
    EXPECT_EQ(kNotProcurement.title, QStringLiteral("ทำงานไม่ได้"));
    EXPECT_EQ(kNoLines.title, QStringLiteral("ยังไม่มีรายการในใบเสร็จ"));
    EXPECT_TRUE(kReceiptIncomplete.text.startsWith(QString(8, u' ') + QStringLiteral("บริษัท/ห้าง/ร้าน")));
    EXPECT_EQ(kReceiptIncomplete.title, QStringLiteral("ข้อมูลยังไม่ถูกต้อง"));
    EXPECT_EQ(kSlipNotPosted.text, QStringLiteral("ทำใบเบิกพัสดุไม่ได้ เพราะยังไม่ได้โอนลงทะเบียน"));
    EXPECT_EQ(f12Form(true), QStringLiteral("fbi108"));
    EXPECT_EQ(f12Form(false), QStringLiteral("fbi109"));
    // The case number is padded to six digits and the line number to five: 57 and 3 give 000057
    // and 00003, joined without a separator. The F5 test below stores a link of this shape.
    EXPECT_EQ(assetLink(57, 3), QStringLiteral("00005700003"));
}

TEST(BoardTest, F4AndF5FollowThePointedLine) {
    const QString consumable = QStringLiteral("บัญชีวัสดุสิ้นเปลือง (Pointer ชี้) F4");
    const QString durable = QStringLiteral("ทะเบียนครุภัณฑ์ (Pointer ชี้)   F4");
    const QString notPosted = QStringLiteral("เลือกไม่ได้ เพราะยังไม่โอนลงทะเบียน");
    const QString noCode = QStringLiteral("เลือกไม่ได้ เพราะรายการ Pointer ชี้ ไม่มีรหัสโอน");
    const QString notDurable = QStringLiteral("เลือกไม่ได้ เพราะรายการ Pointer ชี้ ไม่ใช่ครุภัณฑ์");
    struct Case {
        const char* what;
        int orderline;
        QString code;
        bool posted;
        QString caption;
        ButtonState f4, f5;
    };
    const ButtonState on{true, {}};
    // The order of the reasons matters when several apply. Having no lines wins over a valid code,
    // and 13 blanks count as no code even on a posted case. For F5 the kind of line comes before
    // posting: an unposted consumable reads notDurable there, while F4 reads notPosted. The
    // caption turns to the durable register for codes that start with 3 and stays on the
    // consumable account otherwise, blank code included.
    const Case cases[] = {
        {"no lines",
         0,
         QStringLiteral("1000010000001"),
         true,
         consumable,
         {false, QStringLiteral("เลือกไม่ได้ เพราะยังไม่มีรายการในใบเสร็จ")},
         {false, QStringLiteral("เลือกไม่ได้ เพราะยังไม่มีรายการในใช้เสร็จ")}},
        {"an explanation line", 2, QString(13, u' '), true, consumable, {false, noCode}, {false, noCode}},
        {"a consumable, posted",
         2,
         QStringLiteral("1000010000001"),
         true,
         consumable,
         on,
         {false, notDurable}},
        {"a consumable, not posted",
         2,
         QStringLiteral("1000010000001"),
         false,
         consumable,
         {false, notPosted},
         {false, notDurable}},
        {"a durable line, posted", 2, QStringLiteral("3000010000001"), true, durable, on, on},
        {"a durable line, not posted",
         2,
         QStringLiteral("3000010000001"),
         false,
         durable,
         {false, notPosted},
         {false, notPosted}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const F4F5 s = f4f5State(c.orderline, c.code, c.posted);
        EXPECT_EQ(s.f4Caption, c.caption);
        EXPECT_EQ(s.f4, c.f4);
        EXPECT_EQ(s.f5, c.f5);
    }
    EXPECT_EQ(f2State(true), (ButtonState{false, QStringLiteral("เลือกไม่ได้ เพราะได้โอนใบเสร็จลงทะเบียนแล้ว")}));
    EXPECT_EQ(f2State(false), ButtonState{});
}

// The buttons pressed on a hub, with every form but one built.
class BoardPressTest : public CaseYearTest {
protected:
    // Starts the program, creates the case and only then builds the hub, so the hub opens on a
    // stored case. The first callback tells the hub which forms are built. The second stands in
    // for showing a form and just notes its name. The returned reference is good until the next
    // call replaces the hub.
    Hub& openHub(const NewCaseChoice& kind) {
        start();
        EXPECT_EQ(createCase(kind, expectedId(), QDate(2024, 2, 4)).outcome, CreateOutcome::Created);
        hub = std::make_unique<Hub>([](const QString& f) { return f != QStringLiteral("f2bj3"); },
                                    [this](const QString& form) { opened << form; });
        hub->open();
        hub->refresh();
        return *hub;
    }
    std::unique_ptr<Hub> hub;
    // Form names in the order they were opened. Refused and unavailable presses leave no entry, so
    // the tests compare the whole list at their end.
    QStringList opened;
};

TEST_F(BoardPressTest, ADonationOpensOnlyWhatIsNotProcurement) {
    // A second workstation on the same data, used below to post the case behind the hub's back.
    OtherMachine other(in, 2);
    Hub& h = openHub({Kind::Donation, {}, {}, {}, {}});
    EXPECT_EQ(h.pressLetter(u'A'), PressOutcome::Refused); // page 1, 1.1
    EXPECT_EQ(s.desktop.messages.last().text, kNotProcurement.text);
    EXPECT_EQ(s.desktop.messages.last().icon, Icon::Stop);
    // The slot holds the pressed button's form name even though the gate refused to open it.
    EXPECT_EQ(s->dta.text(slot::kFormName), QStringLiteral("f2nob3"));
    h.turnTo(4);
    EXPECT_EQ(h.pressLetter(u'B'), PressOutcome::Refused); // 12., through gate A
    EXPECT_EQ(h.pressLetter(u'E'), PressOutcome::Opened);  // the quotation
    EXPECT_EQ(h.pressLetter(u'C'), PressOutcome::Refused); // a slip, not yet posted
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("ทำใบเบิกพัสดุไม่ได้"));
    // Posted elsewhere: the guard re-reads first, then the slip opens on the case's slip lines.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("trantabian"), true}});
    // The slip of case 2 goes in first, so the slip of case 1 is record 2. The cursor checks at
    // the end can then tell a filtered view from one that merely stands on the first row.
    table(data::lichkout())->append({{QStringLiteral("idno"), 2}});
    table(data::lichkout())->append({{QStringLiteral("idno"), 1}});
    // The first press finds the row changed, refreshes the view and opens nothing. The same press
    // again meets an up-to-date row and goes through.
    EXPECT_EQ(h.pressLetter(u'D'), PressOutcome::Changed);
    EXPECT_EQ(h.view().posting.text, QStringLiteral("2. โอนลงทะเบียนแล้ว"));
    EXPECT_FALSE(h.view().f2.enabled);
    EXPECT_EQ(h.pressLetter(u'D'), PressOutcome::Opened);
    EXPECT_EQ(opened, (QStringList{"f2qua1", "f2out2"}));
    db::Cursor& slips = s->work()[QStringLiteral("lichkout")];
    EXPECT_EQ(slips.count(), 1);
    EXPECT_EQ(slips.recno(), 2);
}

TEST_F(BoardPressTest, APurchaseWithoutLines) {
    Hub& h = openHub({Kind::Purchase, Character::New, Method::Specific, {}, {}});
    EXPECT_EQ(h.pressLetter(u'F'), PressOutcome::Refused); // 3.1 through gate B
    EXPECT_EQ(s.desktop.messages.last().text, kNoLines.text);
    // Gate B would refuse this case as well, since it has no lines. Unavailable shows that a
    // missing form is noticed before the gate is asked.
    EXPECT_EQ(h.pressLetter(u'G'), PressOutcome::Unavailable); // 3.2: its form is not built
    EXPECT_FALSE(h.enabled(*buttonOfKey(1, u'G')));
    EXPECT_EQ(h.pressLetter(u'J'), PressOutcome::Unavailable);
    EXPECT_EQ(h.pressLetter(u'K'), PressOutcome::Opened); // 4.3
    h.turnTo(2);
    EXPECT_EQ(h.pressLetter(u'K'), PressOutcome::Opened); // 10. of the small purchase
    EXPECT_EQ(h.pressFixed(HubKey::F12), PressOutcome::Refused);
    EXPECT_EQ(h.pressFixed(HubKey::F6), PressOutcome::Refused);
    EXPECT_EQ(s.desktop.messages.last().text, kReceiptIncomplete.text);
    // With no lines there is nothing to point at, so F4 and F5 are disabled instead of being
    // refused with a message.
    EXPECT_EQ(h.pressFixed(HubKey::F4), PressOutcome::Unavailable);
    EXPECT_EQ(h.pressFixed(HubKey::F5), PressOutcome::Unavailable);
    EXPECT_EQ(h.pressFixed(HubKey::F7), PressOutcome::Opened);
    // F7 and F8 leave a mode of 1 for the form they open. F5 opens the same form as F8 but leaves
    // 2, as the posted case below shows.
    EXPECT_EQ(s->dta(slot::kCatalogueMode), db::Value(1));
    EXPECT_EQ(h.pressFixed(HubKey::F8), PressOutcome::Opened);
    EXPECT_EQ(s->dta(slot::kAssetMode), db::Value(1));
    EXPECT_EQ(opened, (QStringList{"f2anu3", "f3_10", "ftb101", "fsub101"}));
}

TEST_F(BoardPressTest, AHiresPurchasePagesDoNothing) {
    Hub& h = openHub({Kind::Hire, Character::Repair, Method::Specific, {}, {}});
    ASSERT_EQ(h.view().page, 3);
    EXPECT_EQ(h.pressLetter(u'R'), PressOutcome::Opened);
    h.turnTo(1);
    // The letter that opened a form on page 3 does nothing here, although the form f2buy1 is
    // built: the page is off for a hire.
    EXPECT_EQ(h.pressLetter(u'R'), PressOutcome::Unavailable);
    h.turnTo(2);
    EXPECT_EQ(h.pressLetter(u'A'), PressOutcome::Unavailable);
    EXPECT_EQ(opened, QStringList{QStringLiteral("f2jan1")});
    // An unavailable press is silent, whereas a refused one puts up a message.
    EXPECT_TRUE(s.desktop.messages.shown.empty());
}

TEST_F(BoardPressTest, F4AndF5OnAPostedCase) {
    Hub& h = openHub({Kind::Purchase, Character::New, Method::Specific, {}, {}});
    // The 13 characters of a code are a class digit, five digits of type and seven of kind: 1,
    // 00001 and 0000001 here. The type and kind rows added below match this line, and F4 leaves
    // both parts in their slots.
    addLine(1, 1, "1000010000001", "10.00", "10.70");
    addLine(1, 2, "3000020000007", "5000.00", "5350.00");
    table(data::master1())
        ->write(1, {{QStringLiteral("orderline"), 2}, {QStringLiteral("trantabian"), true}});
    table(data::sub())->append({{QStringLiteral("link"), QStringLiteral("00000100002")}});
    s->database()->table(data::typd1())->append({{QStringLiteral("idno"), QStringLiteral("00001")}});
    s->database()
        ->table(data::typd11())
        ->append({{QStringLiteral("typepd1"), QStringLiteral("00001")},
                  {QStringLiteral("chanit"), QStringLiteral("0000001")}});
    // The rows above went straight to the tables, so the hub has to read them again before F4 and
    // F5 can see a posted case with two lines.
    h.refresh();
    // The consumable line's kind has no movement yet.
    EXPECT_EQ(h.pressFixed(HubKey::F4), PressOutcome::Refused);
    EXPECT_EQ(s.desktop.messages.last().text, catalogue::hubNoMovements().text);
    EXPECT_EQ(s->dta.text(slot::kTypeCode), QStringLiteral("00001"));
    EXPECT_EQ(s->dta.text(slot::kKindCode), QStringLiteral("0000001"));
    // With a movement, the view opens on the kind's account built afresh.
    for (const char* kind : {"0000001", "0000002"})
        table(data::typd12())
            ->append({{QStringLiteral("typepd1"), QStringLiteral("00001")},
                      {QStringLiteral("chanit"), QString::fromLatin1(kind)}});
    EXPECT_EQ(h.pressFixed(HubKey::F4), PressOutcome::Opened);
    db::Cursor& account = s->work()[QStringLiteral("tpd12tmp")];
    // Two movements were added, one for kind 0000001 and one for 0000002. A count of 1 shows that
    // the other kind stays out of the account.
    EXPECT_EQ(account.count(), 1);
    EXPECT_EQ(account.text(QStringLiteral("chanit")), QStringLiteral("0000001"));
    EXPECT_FALSE(h.enabled(HubKey::F5));
    // Another machine holds the kind's row and this one does not wait: refused and said so, no view.
    {
        OtherMachine other(in, 2);
        ASSERT_TRUE(other.lock(QStringLiteral("typd11"), 0, 1));
        // With waiting on, the press would wait for a lock that this test itself releases only
        // after the press. Waiting is switched back on and the row unlocked before the block ends,
        // so the later presses run under normal conditions.
        s->database()->setWaitForLocks(false);
        EXPECT_EQ(h.pressFixed(HubKey::F4), PressOutcome::Refused);
        EXPECT_EQ(s.desktop.messages.last().text, notices::kLockRefused.text);
        s->database()->setWaitForLocks(true);
        other.unlock(QStringLiteral("typd11"), 0, 1);
    }

    h.pointAt(2); // the durable line
    EXPECT_EQ(h.view().f4f5.f4Caption, QStringLiteral("ทะเบียนครุภัณฑ์ (Pointer ชี้)   F4"));
    // On a posted durable line F4 is enabled, so the press is accepted and then answered with a
    // message that the register is no longer in use. That is why the result is Refused and not
    // Unavailable.
    EXPECT_EQ(h.pressFixed(HubKey::F4), PressOutcome::Refused);
    EXPECT_EQ(s.desktop.messages.last().text,
              QStringLiteral("ทะเบียนครุภัณฑ์ ยกเลิกการใช้งาน ใช้ทะเบียนคุมทรัพย์สินแทน"));
    EXPECT_EQ(s.desktop.messages.last().icon, Icon::Exclamation);
    EXPECT_EQ(h.pressFixed(HubKey::F5), PressOutcome::Opened);
    EXPECT_EQ(s->dta(slot::kAssetMode), db::Value(2));
    db::Cursor& sub = s->work()[QStringLiteral("sub")];
    // The asset cursor must be left in link order and on the entry of the pointed line, since the
    // form opens on that row.
    EXPECT_EQ(sub.order(), QStringLiteral("subnd1"));
    EXPECT_EQ(sub.recno(), 1);
    EXPECT_EQ(opened, (QStringList{"ftb108", "fsub101"}));
    EXPECT_EQ(h.pressFixed(HubKey::F12), PressOutcome::Refused); // no vendor yet

    // Without the catalogue to build the account, F4 is shown disabled and does nothing.
    h.pointAt(1);
    // Makes sure F4 is on beforehand, so that its going off can only come from clearing the hooks.
    // No refresh follows: the hub consults the hooks whenever it is asked.
    ASSERT_TRUE(h.enabled(HubKey::F4));
    hubHooks() = {};
    EXPECT_FALSE(h.enabled(HubKey::F4));
    EXPECT_EQ(h.pressFixed(HubKey::F4), PressOutcome::Unavailable);
    EXPECT_EQ(opened.size(), 2);
}

} // namespace
} // namespace mrv::test
