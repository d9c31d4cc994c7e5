// The consideration-result and approval-to-order memos, models 1 and 2, through their models: the
// defaults of a blank case and what the save stores, the delivery-date cascade against the date
// loaded, the link lists, the value dialog and the pickers, the print slots and the stored print
// settings, the director by the executive's mode.
#include "approvalfixture.h"

#include "core/thaitext.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

// Expected wherever a date box of a blank case falls back to a default.
const QDate kStart(2024, 2, 4); // the cases' start date

class ApprovalMemoTest : public ApprovalTest {
protected:
    // Reads the current case at each call, so the expected price follows whichever case was
    // created last instead of being a fixed number.
    Decimal caseAmount() { return field("totalsum").toNumber(); } // VAT on top, the fixture's mode
};

TEST_F(ApprovalMemoTest, ABlankCaseShowsItsDefaultsTheSaveStoresThemAndTheyStayWhenTheSettingsChange) {
    start();
    // Each model gets a new case, but the school's settings are shared by both rounds. The end of
    // the loop must therefore put back the names it changes, or the second round would not find
    // its defaults.
    for (const DocumentDef* def : {&approvals::f2anu1(), &approvals::f2anu2()}) {
        SCOPED_TRACE(def->name.toStdString());
        const bool two = def == &approvals::f2anu2();
        newCaseWithLines(Kind::Purchase, 2);
        DocumentModel& m = openForm(*def);
        // Text boxes hold their full width, so the expected texts are padded to it: 70 for
        // captions, vendors and positions, 60 for names, 30 for ranks, 24 for the memo number. An
        // empty box is compared with a padded empty text, not with an empty string.
        const QString head = padded(QStringLiteral("หัวหน้าเจ้าหน้าที่"), 70);
        const QString vendor = padded(QStringLiteral("ร้านสมใจการค้า"), 70);
        struct Shown {
            const char* box;
            db::Value value;
        };
        std::vector<Shown> defaults = {
            {"addressee", head},
            {"anu_number", padded({}, 24)},
            {"item_text", padded({}, 70)}, // it follows the blank request subject
            {"vendor", vendor},
            {"item_vendor", vendor},
            {"offered", caseAmount()},
            {"approved", caseAmount()},
            {"officer_rank", padded(QStringLiteral("นางสาว"), 30)},
            {"officer_name", padded(kOfficer, 60)},
            {"head_rank", padded(QStringLiteral("นาง"), 30)},
            {"head_name", padded(kHeadOfficer, 60)},
            {"d_anu", kStart},
            {"d_anu1", kStart},
            {"d_anu3", kStart},
            {"mode", Decimal(2)},
            {"emblem", Decimal(1)},
            {"wording", Decimal(1)},
        };
        // The director's block is expected in model 2 alone, while model 1 has a caption for its
        // second signer, which starts with the same text as the addressee.
        if (two) {
            defaults.push_back({"director_rank", padded(QStringLiteral("ว่าที่ร้อยตรี"), 30)});
            defaults.push_back({"director_name", padded(kDirector, 60)});
            defaults.push_back({"director_pos1", padded(kDirectorPosition, 70)});
            defaults.push_back({"director_pos2", padded({}, 70)});
            defaults.push_back({"director_date", kStart}); // d_anu3 while the slice is blank
        } else {
            defaults.push_back({"signer2_caption", head});
        }
        for (const Shown& d : defaults)
            EXPECT_EQ(m.value(QString::fromLatin1(d.box)), d.value) << d.box;
        // A blank case has each print flag on: 20 digits 1 for model 1 and 21 for model 2.
        EXPECT_EQ(m.flagDigits(), QString(two ? 21 : 20, u'1'));
        // Before the save the caption carries the case's idno, while the title line checked after
        // it ends at the model number. The 67 is the end of the Buddhist year: 2024 + 543 = 2567.
        EXPECT_EQ(m.caption(),
                  QStringLiteral("[ ปีงบประมาณ 67 ] รายงานผลการพิจารณาและขออนุมัติสั่งซื้อแบบ %1 รหัสใบเสร็จ %2")
                      .arg(two ? 2 : 1)
                      .arg(field("idno").toNumber().toInt64()));

        // Moves d_anu3 away from the date that director_date took from it on opening, so the save
        // can tell them apart: d_anu3 is stored as 20 February, the director's date still as 4
        // February. Without this step both would be equal and the check on the slice would prove
        // nothing.
        ASSERT_TRUE(m.set(QStringLiteral("d_anu3"), QDate(2024, 2, 20)));
        ASSERT_EQ(saveForm(), Outcome::Done);
        EXPECT_EQ(m.titleLine(),
                  QStringLiteral("[ ปีงบประมาณ 67 ] รายงานผลการพิจารณาและขออนุมัติสั่งซื้อแบบ %1").arg(two ? 2 : 1));
        EXPECT_EQ(storedSlice("anu_addressee"), head);
        EXPECT_EQ(storedSlice("anu_officer_name"), padded(kOfficer, 60));
        EXPECT_EQ(storedSlice("anu_officer_rank"), padded(QStringLiteral("นางสาว"), 30));
        EXPECT_EQ(storedSlice("anu_head_name"), padded(kHeadOfficer, 60));
        EXPECT_EQ(storedSlice("anu_after_vendor"), padded({}, 70));
        EXPECT_EQ(field("d_anu3"), db::Value(QDate(2024, 2, 20)));
        if (two) {
            EXPECT_EQ(storedSlice("anu_director_name"), padded(kDirector, 60));
            EXPECT_EQ(storedSlice("anu_director_pos1"), padded(kDirectorPosition, 70));
            // The director's date was the loaded d_anu3; from now on it lives in its own slice.
            EXPECT_EQ(storedSlice("anu_director_date"), QStringLiteral("04/02/24"));
        } else {
            // The caption has a slice with model 1's own prefix. The director's slice must stay
            // blank here even though the school has a director, because a save of model 1 must not
            // fill in values for boxes it does not show.
            EXPECT_EQ(storedSlice("anu1_signer2_caption"), head);
            EXPECT_EQ(storedSlice("anu_director_name"), padded({}, 60)); // model 2's, not written
        }

        // The school names other signers and another supplies officer: what was stored shows.
        setAddress({{QStringLiteral("nhpasdo"), QStringLiteral("นางใหม่ หัวหน้า")},
                    {QStringLiteral("admin1"), QStringLiteral("นายใหม่ มาแทน")}});
        // The write goes to the table itself, so the session's namepas cursor is refreshed
        // afterwards. Without that, the form could still see the old officer and the check would
        // pass for the wrong reason.
        table(data::namepas())->write(1, {{QStringLiteral("name"), QStringLiteral("นายเปลี่ยน คนใหม่")}});
        s->work()[QStringLiteral("namepas")].refresh();
        // The same case is opened again under the new settings. Each name must now come from the
        // slices the save wrote, not from the address or the list of officers.
        DocumentModel& again = openForm(*def);
        EXPECT_EQ(again.textOf(QStringLiteral("officer_name")), padded(kOfficer, 60));
        EXPECT_EQ(again.textOf(QStringLiteral("head_name")), padded(kHeadOfficer, 60));
        if (two) {
            EXPECT_EQ(again.textOf(QStringLiteral("director_name")), padded(kDirector, 60));
            // d_anu3 is 20 February by now, so a date still following it would show that day
            // instead of 4 February.
            EXPECT_EQ(again.dateOf(QStringLiteral("director_date")), kStart); // no longer follows d_anu3
        }
        // Puts the original signers back for the next model, whose defaults are checked against
        // them.
        setAddress({{QStringLiteral("nhpasdo"), kHeadOfficer}, {QStringLiteral("admin1"), kDirector}});
        table(data::namepas())->write(1, {{QStringLiteral("name"), kOfficer}});
        s->work()[QStringLiteral("namepas")].refresh();
    }
}

TEST_F(ApprovalMemoTest, AChangedDeliveryDateReachesTheInspectionAndTheDisbursementMemo) {
    start();
    newCaseWithLines(Kind::Hire, 1);
    // The inspection's date differs from both the stored delivery date and the typed ones, so
    // daymob and d_song show whether the save overwrote them or left them alone.
    const QDate stored(2024, 3, 1), inspectionsOwn(2024, 3, 9);
    struct Case {
        const char* what;
        const DocumentDef* def;
        QDate typed; // none: the copy-date button from the memo date
        // Whether the save must carry the delivery date on to daymob and d_song. What counts is a
        // difference from the date loaded: typing 1 March over a stored 1 March is no change, so
        // both keep 9 March.
        bool runs;
    };
    // Keep the copy-date case last. It moves d_anu2 to 5 March, a field the loop does not reset,
    // while the cases with a typed date expect d_anu2 to be 4 February still.
    const Case cases[] = {
        {"model 1, a new delivery date", &approvals::f2anu1(), QDate(2024, 3, 20), true},
        {"model 2, a new delivery date", &approvals::f2anu2(), QDate(2024, 3, 21), true},
        {"unchanged: the inspection's own dates stay", &approvals::f2anu1(), stored, false},
        {"the memo date copied onward", &approvals::f2anu2(), QDate(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rounds share one case, so the dates an earlier save may have changed are put back.
        // This must come before openForm, which makes 1 March the loaded date that the save
        // compares with.
        writeCaseFields({{QStringLiteral("d_anu1"), stored},
                         {QStringLiteral("daymob"), inspectionsOwn},
                         {QStringLiteral("d_song"), inspectionsOwn},
                         {QStringLiteral("d_anu"), QDate(2024, 3, 5)}});
        DocumentModel& m = openForm(*c.def);
        if (c.typed.isValid())
            ASSERT_TRUE(m.set(QStringLiteral("d_anu1"), c.typed));
        else
            ASSERT_EQ(m.press(QStringLiteral("copy_date")), Outcome::Done);
        const QDate delivery = c.typed.isValid() ? c.typed : QDate(2024, 3, 5);
        // Typing a delivery date leaves d_anu2 alone, while the button copies the memo date into
        // it as well as into d_anu1.
        EXPECT_EQ(m.dateOf(QStringLiteral("d_anu2")), c.typed.isValid() ? kStart : delivery);
        ASSERT_EQ(saveForm(), Outcome::Done);
        EXPECT_EQ(field("d_anu1"), db::Value(delivery));
        EXPECT_EQ(field("daymob"), db::Value(c.runs ? delivery : inspectionsOwn));
        EXPECT_EQ(field("d_song"), db::Value(c.runs ? delivery : inspectionsOwn));
    }
}

TEST_F(ApprovalMemoTest, TheLinkListsCopyTheirDocumentsAndLeaveTheVendorAndThePricesAlone) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    storeRequestMemo();
    // One character longer than the 24 of the memo number's box, so the copy further down must
    // lose the last digit, the final 6.
    writeCaseFields(
        {{QStringLiteral("nonote"), QStringLiteral("ศธ 04002/1234567890123456")}}); // 25 characters
    // Both models work on the same case, and the test never saves the form, so the second model
    // does not start from boxes typed into the first.
    for (const DocumentDef* def : {&approvals::f2anu1(), &approvals::f2anu2()}) {
        SCOPED_TRACE(def->name.toStdString());
        const bool two = def == &approvals::f2anu2();
        DocumentModel& m = openForm(*def);
        // These vendors and the two prices differ from what the case holds, so a pick that touched
        // them by mistake would show. The prices also differ from each other, which would reveal
        // one copied into the other.
        for (const char* box : {"vendor", "item_vendor"})
            ASSERT_TRUE(m.set(QString::fromLatin1(box), QStringLiteral("ร้านอื่น")));
        ASSERT_TRUE(m.set(QStringLiteral("offered"), Decimal("500.00")));
        ASSERT_TRUE(m.set(QStringLiteral("approved"), Decimal("450.00")));
        if (!two) {
            // Typed over so that the request memo's pick has something to put right: the caption
            // must be back to the head officer's afterwards.
            ASSERT_TRUE(m.set(QStringLiteral("signer2_caption"), QStringLiteral("อื่น")));
        }

        // The receipt: the memo date, the request amount and the delivery date only.
        const std::vector<db::Assignments> rows = m.openLink(QStringLiteral("link_all"));
        // One row for each document, the receipt first and the request memo second. pickLink
        // counts rows from 1, while the returned vector is indexed from 0.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(m.pickLink(QStringLiteral("link_all"), 1), Outcome::Done);
        EXPECT_EQ(m.dateOf(QStringLiteral("d_anu")), field("daybj").toDate());
        EXPECT_EQ(m.numberOf(QStringLiteral("anu3")), caseAmount());
        // The receipt gives no delivery date of its own here: the box gets the receipt's date plus
        // 30 days.
        EXPECT_EQ(m.dateOf(QStringLiteral("d_anu1")), field("daybj").toDate().addDays(30));
        EXPECT_EQ(m.textOf(QStringLiteral("anu_number")).trimmed(), QString());

        // The request memo: its values over both pages.
        EXPECT_EQ(m.pickLink(QStringLiteral("link_all"), 2), Outcome::Done);
        struct Shown {
            const char* box;
            db::Value value;
        };
        // One source value can fill several boxes at different widths. The story goes in padded to
        // 100, while anu2 and item_text take its first 70 characters, and the addressee lands in
        // both addressee and anu1.
        const Shown copied[] = {
            {"anu_number", QStringLiteral("ศธ 04002/123456789012345")}, // its first 24 characters
            {"story", padded(kStory, 100)},
            {"addressee", padded(QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว"), 70)},
            {"anu1", padded(QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว"), 70)},
            {"anu2", padded(kStory.left(70), 70)},
            {"item_text", padded(kStory.left(70), 70)},
            {"anu3", Decimal("12345.50")},
            {"officer_rank", padded(QStringLiteral("นาง"), 30)},
            {"officer_name", padded(QStringLiteral("นางปฏิมา ปฏิบัติดี"), 60)},
            {"head_rank", padded(QStringLiteral("นาย"), 30)},
            {"head_name", padded(QStringLiteral("นายศักดิ์ดา ตรวจตรา"), 60)},
        };
        for (const Shown& c : copied)
            EXPECT_EQ(m.value(QString::fromLatin1(c.box)), c.value) << c.box;
        // Four different days, so a date copied into the wrong box cannot pass.
        const std::pair<const char*, QDate> dates[] = {{"d_anu", QDate(2024, 2, 4)},
                                                       {"d_anu1", QDate(2024, 3, 5)},
                                                       {"d_anu2", QDate(2024, 2, 5)},
                                                       {"d_anu3", QDate(2024, 2, 6)}};
        for (const auto& [box, day] : dates)
            EXPECT_EQ(m.dateOf(QString::fromLatin1(box)), day) << box;
        if (two) {
            EXPECT_EQ(m.textOf(QStringLiteral("director_name")), padded(kRequestDirector, 60));
            EXPECT_EQ(m.dateOf(QStringLiteral("director_date")), QDate(2024, 2, 7));
        } else {
            EXPECT_EQ(m.textOf(QStringLiteral("signer2_caption")),
                      padded(QStringLiteral("หัวหน้าเจ้าหน้าที่"), 70));
        }
        EXPECT_EQ(m.textOf(QStringLiteral("vendor")).trimmed(), QStringLiteral("ร้านอื่น"));
        EXPECT_EQ(m.textOf(QStringLiteral("item_vendor")).trimmed(), QStringLiteral("ร้านอื่น"));
        EXPECT_EQ(m.numberOf(QStringLiteral("offered")), Decimal("500.00"));
        EXPECT_EQ(m.numberOf(QStringLiteral("approved")), Decimal("450.00"));

        // Leaving the request subject copies it into item 1, also unchanged; the vendor and the price
        // into item 1's.
        ASSERT_TRUE(m.set(QStringLiteral("item_text"), QStringLiteral("อื่น")));
        // The copy belongs to leaving the box, not to changing it: anu2 still holds what the pick
        // put there, and item_text is overwritten all the same.
        m.leave(QStringLiteral("anu2"));
        EXPECT_EQ(m.textOf(QStringLiteral("item_text")), padded(kStory.left(70), 70));
        ASSERT_TRUE(m.set(QStringLiteral("vendor"), QStringLiteral("ร้านใหม่")));
        m.leave(QStringLiteral("vendor"));
        EXPECT_EQ(m.textOf(QStringLiteral("item_vendor")).trimmed(), QStringLiteral("ร้านใหม่"));
        ASSERT_TRUE(m.set(QStringLiteral("offered"), Decimal("480.00")));
        // A negative price is refused and the box keeps 480.00, which is why leaving it then
        // copies 480.00 and not -1.00 into approved.
        EXPECT_FALSE(m.set(QStringLiteral("offered"), Decimal("-1.00")));
        m.leave(QStringLiteral("offered"));
        EXPECT_EQ(m.numberOf(QStringLiteral("approved")), Decimal("480.00"));

        // The value dialog puts the case amount back into both prices.
        const int dialogs = approvalHost.valueDialogs;
        EXPECT_EQ(m.press(QStringLiteral("value_dialog")), Outcome::Done);
        EXPECT_EQ(approvalHost.valueDialogs, dialogs + 1);
        EXPECT_EQ(m.numberOf(QStringLiteral("offered")), caseAmount());
        EXPECT_EQ(m.numberOf(QStringLiteral("approved")), caseAmount());

        // A list of its own shows the document's value and copies it.
        const std::vector<db::Assignments> amounts = m.openLink(QStringLiteral("link_amount"));
        ASSERT_EQ(amounts.size(), 2u);
        // The last column of a row holds the value on offer. Index 1 is the request memo with
        // 12,345.50; the pick below takes row 1, the receipt, and so changes anu3 from 12,345.50
        // back to the case amount.
        EXPECT_EQ(amounts[1].back().second, db::Value(Decimal("12345.50")));
        EXPECT_EQ(m.pickLink(QStringLiteral("link_amount"), 1), Outcome::Done);
        EXPECT_EQ(m.numberOf(QStringLiteral("anu3")), caseAmount());
    }
}

TEST_F(ApprovalMemoTest, PickersFillTheirBlockAndACancelLeavesEveryBoxAsItWas) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    // With padmin1 at 2 the second position line and the button for the default director become
    // visible. The test of the director in his own post leaves this setting alone and expects both
    // hidden.
    setAddress({{QStringLiteral("padmin1"), 2}}); // an acting director signs with two lines
    DocumentModel& m = openForm(approvals::f2anu2());
    EXPECT_TRUE(m.visible(QStringLiteral("director_pos2")));
    EXPECT_TRUE(m.visible(QStringLiteral("director_default")));
    EXPECT_EQ(m.textOf(QStringLiteral("director_pos1")), padded(kActing1, 70));
    EXPECT_EQ(m.textOf(QStringLiteral("director_pos2")), padded(kActing2, 70));
    // 65 characters fit the box of 70 but not the 60 handed to the picker. If a cancel wrote the
    // picker's copy back, the last five would be lost.
    const QString longPosition = QString(65, u'ก');
    ASSERT_TRUE(m.set(QStringLiteral("director_pos1"), longPosition));

    // Cancelled: every box as it was, the position's 65 characters too.
    EXPECT_EQ(m.press(QStringLiteral("director_staff")), Outcome::Nothing);
    // No person was queued, so the host's picker counts as cancelled and the press returns
    // Nothing. What the picker was handed is still recorded in loaded.
    EXPECT_EQ(approvalHost.loaded.back().position, QString(60, u'ก')); // handed its first 60
    EXPECT_EQ(m.textOf(QStringLiteral("director_pos1")), padded(longPosition, 70));
    EXPECT_EQ(m.textOf(QStringLiteral("director_name")), padded(kDirector, 60));

    // Accepted: rank, name and line 1; line 2 as it was.
    approvalHost.people.push_back(Person{QStringLiteral("นาง"), QStringLiteral("นางกาญจนา ใจงาม"),
                                         QStringLiteral("ครูชำนาญการพิเศษ รักษาการ")});
    EXPECT_EQ(m.press(QStringLiteral("director_staff")), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("director_rank")), padded(QStringLiteral("นาง"), 30));
    EXPECT_EQ(m.textOf(QStringLiteral("director_pos1")),
              padded(QStringLiteral("ครูชำนาญการพิเศษ รักษาการ"), 70));
    EXPECT_EQ(m.textOf(QStringLiteral("director_pos2")), padded(kActing2, 70));
    // Brings the school's director back over the picked person, name and first line alike.
    EXPECT_EQ(m.press(QStringLiteral("director_default")), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("director_name")), padded(kDirector, 60));
    EXPECT_EQ(m.textOf(QStringLiteral("director_pos1")), padded(kActing1, 70));

    // The officer from the supplies officers; the head of supplies from the staff.
    approvalHost.people.push_back(Person{QStringLiteral("นาย"), QStringLiteral("นายสมพงษ์ รักเรียน"), {}});
    EXPECT_EQ(m.press(QStringLiteral("officer_pick")), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("officer_name")), padded(QStringLiteral("นายสมพงษ์ รักเรียน"), 60));
    // The officer pick used up the last queued person, so this press is a cancel and the head
    // officer stays.
    EXPECT_EQ(m.press(QStringLiteral("head_staff")), Outcome::Nothing);
    EXPECT_EQ(m.textOf(QStringLiteral("head_name")), padded(kHeadOfficer, 60));

    // Model 1's position option: the caption, no case check.
    DocumentModel& one = openForm(approvals::f2anu1());
    EXPECT_EQ(one.press(QStringLiteral("caption_agency")), Outcome::Done);
    EXPECT_EQ(one.textOf(QStringLiteral("signer2_caption")), padded(QStringLiteral("หัวหน้าส่วนราชการ"), 70));
    EXPECT_EQ(one.press(QStringLiteral("caption_head")), Outcome::Done);
    EXPECT_EQ(one.textOf(QStringLiteral("signer2_caption")), padded(QStringLiteral("หัวหน้าเจ้าหน้าที่"), 70));
}

TEST_F(ApprovalMemoTest, TheDirectorInHisOwnPostHidesAStoredSecondLineAndStoresItAgain) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    // The second line is put into the case directly, because the form hides that box in this mode.
    writeSlices({{"anu_director_name", kDirector}, {"anu_director_pos2", QStringLiteral("บรรทัดที่สองเดิม")}});
    DocumentModel& m = openForm(approvals::f2anu2());
    EXPECT_FALSE(m.visible(QStringLiteral("director_pos2")));
    EXPECT_FALSE(m.visible(QStringLiteral("director_default")));
    // A hidden button does nothing when pressed, so the stored signer cannot be replaced through
    // it.
    EXPECT_EQ(m.press(QStringLiteral("director_default")), Outcome::Nothing);
    ASSERT_EQ(saveForm(), Outcome::Done);
    // The hidden box keeps its loaded text and the save writes it back, padded to 70. Blanking
    // hidden boxes would lose the line for a case that needs it later.
    EXPECT_EQ(storedSlice("anu_director_pos2"), padded(QStringLiteral("บรรทัดที่สองเดิม"), 70));
}

TEST_F(ApprovalMemoTest, PrintSlotsAndStoredSettingsDigitForDigit) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    writeCaseFields({{QStringLiteral("anu3"), Decimal("1500.25")}});
    struct Case {
        const DocumentDef* def;
        // Model 1 uses slots 20 to 23 and model 2 slots 22 to 25. With 20, the approved price is
        // in slot 22 and its words in slot 23.
        int vendor; // the slot of the vendor; the next three follow it
        int flags;
        const char* field;
    };
    for (const Case& c :
         {Case{&approvals::f2anu1(), 20, 20, "p_anu1"}, Case{&approvals::f2anu2(), 22, 21, "p_anu2"}}) {
        SCOPED_TRACE(c.field);
        DocumentModel& m = openForm(*c.def);
        // A zero price must still print: slot 16 gets the number 0 and slot 18 the Thai words for
        // zero baht, not an empty text.
        ASSERT_TRUE(m.set(QStringLiteral("offered"), Decimal("0")));
        ASSERT_TRUE(m.set(QStringLiteral("approved"), Decimal("1234.56")));
        ASSERT_TRUE(m.set(QStringLiteral("wording"), Decimal(2)));
        ASSERT_TRUE(m.set(QStringLiteral("emblem"), Decimal(4))); // no school picture: none prints
        if (c.def == &approvals::f2anu2()) {
            ASSERT_TRUE(m.set(QStringLiteral("director_date"), QDate(2024, 3, 18)));
        }
        ASSERT_EQ(saveForm(), Outcome::Done);
        // Flags count from 1, so this turns the third digit off and the row becomes 110 followed
        // by ones: 17 of them for model 1, 18 for model 2. It is set after the save, and print and
        // stored settings must both pick it up.
        m.setFlag(3, false);
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        EXPECT_EQ(p.job.layout,
                  c.def == &approvals::f2anu1() ? QStringLiteral("re2anu1") : QStringLiteral("re2anu2"));
        EXPECT_EQ(p.dta[6], db::Value(QStringLiteral("110") + QString(c.flags - 3, u'1')));
        // The print gets 5 although the box holds 4, because there is no picture to show. The box
        // itself is not changed: the stored settings and the reopened form still have 4.
        EXPECT_EQ(p.dta[10], db::Value(Decimal(5)));
        EXPECT_EQ(p.dta[15], db::Value(tmon(Decimal("1500.25"))));
        EXPECT_EQ(p.dta[16], db::Value(Decimal(0)));
        EXPECT_EQ(p.dta[18], db::Value(QStringLiteral("ศูนย์บาทถ้วน")));
        EXPECT_EQ(p.dta[17], db::Value(Decimal(2)));
        EXPECT_EQ(p.dta[size_t(c.vendor)], db::Value(padded(QStringLiteral("ร้านสมใจการค้า"), 70)));
        EXPECT_EQ(p.dta[size_t(c.vendor + 2)], db::Value(Decimal("1234.56")));
        EXPECT_EQ(p.dta[size_t(c.vendor + 3)], db::Value(tmon(Decimal("1234.56"))));
        if (c.def == &approvals::f2anu2()) {
            EXPECT_EQ(p.dta[9], db::Value(QStringLiteral("18 มีนาคม 2567")));
        }

        // Keeping the settings asks for confirmation, so the answer has to be in place before the
        // button is pressed.
        s.desktop.messages.answers = {Answer::Ok};
        ASSERT_EQ(m.press(QStringLiteral("keep_settings")), Outcome::Done);
        db::Cursor& address = s->work()[QStringLiteral("address")];
        // Three option digits come before the flags: the 4 in the middle is the emblem, and the 2
        // on either side agrees with the mode and the wording. Model 1 has 3 + 20 = 23 digits and
        // 17 blanks up to the width of 40, model 2 has 24 digits and 16 blanks.
        const QString digits = QStringLiteral("242") + QStringLiteral("110") + QString(c.flags - 3, u'1');
        EXPECT_EQ(address.curValue(QString::fromLatin1(c.field)).toText(),
                  digits + QString(40 - digits.size(), u' '));
        // Opening the form again proves the way back: the digits just stored are read into the
        // options and flags, with the third flag still off.
        DocumentModel& again = openForm(*c.def);
        EXPECT_EQ(again.optionOf(QStringLiteral("emblem")), 4);
        EXPECT_EQ(again.optionOf(QStringLiteral("wording")), 2);
        EXPECT_EQ(again.flagDigits(), QStringLiteral("110") + QString(c.flags - 3, u'1'));
    }
}

} // namespace
} // namespace mrv::test
