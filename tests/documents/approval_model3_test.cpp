// The consideration-result memo of model 3 through its model: the defaults of a blank case and the
// slices its save stores, the wording by the case kind, the link lists of the request memo and the
// receipt, the quick fills, pickers and the value dialog, the director by the executive's mode, the
// print slots and the stored print settings digit for digit; and its layout printed to PDF and read
// back. The PDFs and their pages as PNG images stay in the folder named MRV_KEEP_PRINTS, when set.
#include "approvalfixture.h"

#include "core/session.h"
#include "core/thaitext.h"
#include "support/inkleft.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

const QDate kStart(2024, 2, 4);   // the cases' start date
const QDate kServer(2024, 5, 17); // kaddress.curentday
// The length matters: the link test expects the name cut at 40 characters, which leaves 30 for the
// second bidder line. That test asserts the 70, so a change to the name that alters its length
// fails there first.
const QString kVendor = QStringLiteral("ห้างหุ้นส่วนจำกัด ศักดิ์ศรีวิทยาภัณฑ์และเครื่องเขียนพื้นฐานการศึกษาไทย"); // 70

// Amounts are stored as text set to the right in 17 characters: "0.00" gets 13 blanks in front,
// "99999999999.99" gets 3. Input longer than 17 would come back uncut, as rightJustified does not
// truncate by default.
QString amount17(const char* a) {
    return QString::fromLatin1(a).rightJustified(17);
}

// Adds to the shared approval fixture what the tests of this memo have in common: its opening, the
// office line it should start with, and its fixed texts in the wording of the open case.
class Model3Test : public ApprovalTest {
protected:
    // Tests call this again after writing slices, case fields or settings directly, because the
    // boxes are expected to take stored values at the opening. Continue with the reference
    // returned last.
    DocumentModel& openMemo() { return openForm(approvals::f2anu3()); }
    // The school's name followed by its address. It is both the default of the office box and the
    // result of the office_address button, so one change here moves both expectations.
    QString officeDefault() {
        return session().school.trimmed() + QStringLiteral(" ตำบลในเมือง อำเภอเมืองขอนแก่น จังหวัดขอนแก่น");
    }
    // The wording of the memo's fixed texts on a page, as it shows them.
    QStringList texts(const DocumentModel& m, int page) {
        QStringList out;
        // The definition keeps the texts of both pages in one list, with pages counted from 0.
        // m.text gives the wording for the open case, so the word for buying or hiring is already
        // in the result.
        for (const Text& t : m.def().texts)
            if (t.page == page) out << m.text(t);
        return out;
    }
};

// Runs the same path once for each case kind: open a case with nothing stored for this memo,
// compare the boxes, captions and wordings, then save and compare what reached the case row. The
// word of the kind is the one part of the expected texts that changes between the rounds.
TEST_F(Model3Test, ABlankCaseShowsItsDefaultsAndTheSaveStoresEverySliceOfBothPages) {
    start();
    struct Kind2 {
        Kind kind;
        const char* word; // ซื้อ or จ้าง
    };
    for (const Kind2& k : {Kind2{Kind::Purchase, "ซื้อ"}, Kind2{Kind::Hire, "จ้าง"}}) {
        const QString word = QString::fromUtf8(k.word);
        SCOPED_TRACE(word.toStdString());
        newCaseWithLines(k.kind, 2);
        if (k.kind == Kind::Hire) {
            // A case chosen from the list: no form has put the school's row under its cursor yet.
            db::Cursor& school = session().work()[QStringLiteral("kaddress")];
            // Moving to the last row and one step further leaves the cursor at the end of the
            // table, with no school row under it. The office default is still expected below, so
            // the opening must find the row by itself.
            school.bottom();
            school.next();
            ASSERT_TRUE(school.eof());
        }
        DocumentModel& m = openMemo();
        const QString head = padded(kHeadOfficer, 60);
        struct Shown {
            const char* box;
            db::Value value;
        };
        // Texts are compared at their full stored width, trailing blanks included, so a box that
        // lost its padding fails. A zero total still has words: the amount text for 0 is written
        // out in brackets, not left blank. The memo date and the first two signing dates come from
        // the case, unlike the two dates marked as the server's.
        const Shown defaults[] = {
            {"office", padded(officeDefault(), 200)},
            {"anu_number", padded({}, 24)},
            {"d_anu", kStart},
            {"addressee", padded(QStringLiteral("หัวหน้าเจ้าหน้าที่"), 70)},
            {"method", padded(QStringLiteral("โดยวิธีเฉพาะเจาะจง  ดังนี้"), 80)},
            {"anu3_items1", padded({}, 50)},
            {"anu3_bidders4", padded({}, 50)},
            {"anu3_offered", Decimal(0)},
            {"anu3_agreed", Decimal(0)},
            {"anu3_total", Decimal(0)},
            {"words", padded(QStringLiteral("(ศูนย์บาทถ้วน)"), 150)},
            {"anu3_body", padded({}, 100)},
            {"officer_rank", padded(QStringLiteral("นางสาว"), 30)},
            {"officer_name", padded(kOfficer, 60)},
            {"d_anu2", kStart},
            {"head_rank", padded(QStringLiteral("นาง"), 30)},
            {"head_name", head},
            {"d_anu3", kStart},
            {"extra_rank", padded(QStringLiteral("นาย"), 30)},
            {"extra_name", padded(kAdmin3, 60)},
            {"extra_pos", padded(kAdmin4, 70)},
            {"extra_date", kServer}, // the server's, not a date of the case
            {"director_rank", padded(QStringLiteral("ว่าที่ร้อยตรี"), 30)},
            {"director_name", padded(kDirector, 60)},
            {"director_pos1", padded(kDirectorPosition, 70)},
            {"director_pos2", padded({}, 70)},
            {"director_date", kServer},
            {"mode", Decimal(2)},
            {"emblem", Decimal(1)},
        };
        for (const Shown& d : defaults)
            EXPECT_EQ(m.value(QString::fromLatin1(d.box)), d.value) << d.box;
        // One digit for each of the 26 print flags; a blank case starts with them all on.
        EXPECT_EQ(m.flagDigits(), QString(26, u'1'));
        // The caption ends with this id written as a whole number, so it is read from the case row
        // rather than fixed here. The title line checked after the save has the same wording
        // without the id.
        const qint64 id = field("idno").toNumber().toInt64();
        EXPECT_EQ(m.caption(),
                  QStringLiteral("[ ปีงบประมาณ 67 ] รายงานผลการพิจารณาและขออนุมัติสั่ง%1แบบ 3 รหัสใบเสร็จ %2")
                      .arg(word)
                      .arg(id));
        // Every wording of both pages by the case kind.
        const QStringList wording = texts(m, 0) + texts(m, 1);
        // The list compares whole strings, so a sentence with one extra blank or word does not
        // match. Joining both pages first keeps the check independent of the page a sentence
        // stands on.
        for (const QString& t :
             {QStringLiteral("เรื่อง  รายงานผลการพิจารณาและอนุมัติสั่ง") + word,
              QStringLiteral("ขอรายงานผลการพิจารณาและอนุมัติสั่ง") + word,
              QStringLiteral("* ราคาที่เสนอ และราคาที่ตกลง") + word +
                  QStringLiteral(" เป็นราคารวมภาษีมูลค่าเพิ่มและภาษีอื่นๆ ค่าขนส่ง ค่าจะทะเบียน และค่าใช้จ่ายอื่นๆ ทั้งปวง"),
              QStringLiteral("พิจารณาแล้ว  เห็นสมควร") + word + QStringLiteral("  จากผู้เสนอราคาดังกล่าว"),
              QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณา  หากเห็นชอบขอได้โปรดอนุมัติให้สั่ง") + word +
                  QStringLiteral("จากผู้เสนอราคาดังกล่าว")})
            EXPECT_TRUE(wording.contains(t)) << t.toStdString();
        // The kind's word also goes into the label of an input box, which is not among the fixed
        // texts collected above and so needs its own check.
        EXPECT_EQ(m.label(*m.def().box(QStringLiteral("anu3_agreed"))), QStringLiteral("ราคาที่ตกลง") + word);

        ASSERT_EQ(saveForm(), Outcome::Done);
        EXPECT_EQ(m.titleLine(),
                  QStringLiteral("[ ปีงบประมาณ 67 ] รายงานผลการพิจารณาและขออนุมัติสั่ง%1แบบ 3").arg(word));
        // The stored form differs from the boxes: amounts become text of 17 characters set to the
        // right, and the server date 17 May 2024 becomes "17/05/24", day first with a two-digit
        // year. Some names differ too, such as addressee, which is stored as anu_addressee.
        const std::pair<const char*, QString> slices[] = {
            {"anu_number", padded({}, 24)},
            {"anu_addressee", padded(QStringLiteral("หัวหน้าเจ้าหน้าที่"), 70)},
            {"anu3_items1", padded({}, 50)},
            {"anu3_offered", amount17("0.00")},
            {"anu3_agreed", amount17("0.00")},
            {"anu3_total", amount17("0.00")},
            {"anu3_bidders1", padded({}, 50)},
            {"anu3_body", padded({}, 100)},
            {"anu_officer_rank", padded(QStringLiteral("นางสาว"), 30)},
            {"anu_officer_name", padded(kOfficer, 60)},
            {"anu_head_name", head},
            {"anu3_extra_rank", padded(QStringLiteral("นาย"), 30)},
            {"anu3_extra_name", padded(kAdmin3, 60)},
            {"anu3_extra_pos", padded(kAdmin4, 70)},
            {"anu3_extra_date", QStringLiteral("17/05/24")},
            {"anu_director_name", padded(kDirector, 60)},
            {"anu_director_pos1", padded(kDirectorPosition, 70)},
            {"anu_director_date", QStringLiteral("17/05/24")},
        };
        for (const auto& [name, text] : slices)
            EXPECT_EQ(storedSlice(name), text) << name;
        // These three dates are fields of the case row holding real date values, so they are read
        // with field and not as text slices like the dates of the extra signer and the director.
        EXPECT_EQ(field("d_anu"), db::Value(kStart));
        EXPECT_EQ(field("d_anu2"), db::Value(kStart));
        EXPECT_EQ(field("d_anu3"), db::Value(kStart));
    }
}

// A stored name decides for the signer's whole block: rank and position then show what is stored
// with it, even when that is blank, and are not filled from the settings. The date is judged on
// its own slice.
TEST_F(Model3Test, AStoredSignerShowsAsStoredAndTheSettingsNoLongerReachIt) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    // The extra signer stored without a rank and position, the director's date written.
    writeSlices({{"anu3_extra_name", QStringLiteral("นางกาญจนา พื้นฐานดี")},
                 {"anu_director_name", kRequestDirector},
                 {"anu_director_date", QStringLiteral("01/03/24")}});
    DocumentModel& m = openMemo();
    EXPECT_EQ(m.textOf(QStringLiteral("extra_rank")), padded({}, 30));
    EXPECT_EQ(m.textOf(QStringLiteral("extra_pos")), padded({}, 70));
    EXPECT_EQ(m.textOf(QStringLiteral("director_rank")), padded({}, 30));
    // The stored text is read day first, so "01/03/24" is 1 March 2024 and not 3 January.
    EXPECT_EQ(m.dateOf(QStringLiteral("director_date")), QDate(2024, 3, 1));
    EXPECT_EQ(m.dateOf(QStringLiteral("extra_date")), kServer); // its own slice is still blank
}

TEST_F(Model3Test, TheLinkListsCopyTheRequestMemoAndTheReceiptAndLeaveTheOfficeAndTheConsideringPartyAlone) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    storeRequestMemo();
    // The values are chosen to reach the cuts: the number is one character longer than its
    // 24-character box, and the story is filled with x to exactly 100 characters so that both item
    // lines of 50 have text.
    writeCaseFields({{QStringLiteral("nonote"), QStringLiteral("ศธ 04002/1234567890123456")}, // 25 characters
                     {QStringLiteral("story"), kStory.leftJustified(100, u'x', true)},
                     {QStringLiteral("ran"), kVendor}});
    ASSERT_EQ(kVendor.size(), 70);
    DocumentModel& m = openMemo();
    // Values typed before the link is picked. The office and the considering party must survive
    // it, while the third item line must be blanked, which would go unnoticed if it were empty
    // from the start.
    ASSERT_TRUE(m.set(QStringLiteral("office"), QStringLiteral("สำนักงานที่พิมพ์เอง")));
    ASSERT_TRUE(m.set(QStringLiteral("anu3_body"), QStringLiteral("คณะกรรมการตรวจรับพัสดุ")));
    ASSERT_TRUE(m.set(QStringLiteral("anu3_items3"), QStringLiteral("บรรทัดที่สามเดิม")));

    // The request memo: its values over both pages.
    const QString story = kStory.leftJustified(100, u'x', true);
    // Entries are counted from 1: in this list 1 is the receipt and 2 the request memo.
    EXPECT_EQ(m.pickLink(QStringLiteral("link_all"), 2), Outcome::Done);
    struct Shown {
        const char* box;
        db::Value value;
    };
    // The 100-character story splits into 50 and 50, but the vendor splits at 40 although its
    // lines hold 50: 70 characters give 40 and 30. The lines left over are cleared, and the one
    // amount of the request memo goes into the offered, agreed and total boxes, with its words.
    const Shown copied[] = {
        {"anu_number", QStringLiteral("ศธ 04002/123456789012345")}, // its first 24 characters
        {"d_anu", QDate(2024, 2, 4)},
        {"addressee", padded(QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว"), 70)},
        {"story", story},
        {"anu3_items1", story.left(50)},
        {"anu3_items2", story.mid(50)},
        {"anu3_items3", padded({}, 50)},
        {"anu3_bidders1", padded(kVendor.left(40), 50)},
        {"anu3_bidders2", padded(kVendor.mid(40), 50)},
        {"anu3_bidders3", padded({}, 50)},
        {"anu3_offered", Decimal("12345.50")},
        {"anu3_agreed", Decimal("12345.50")},
        {"anu3_total", Decimal("12345.50")},
        {"words", padded(u'(' + tmon(Decimal("12345.50")).trimmed() + u')', 150)},
        {"officer_name", padded(QStringLiteral("นางปฏิมา ปฏิบัติดี"), 60)},
        {"d_anu2", QDate(2024, 2, 5)},
        {"head_name", padded(QStringLiteral("นายศักดิ์ดา ตรวจตรา"), 60)},
        {"d_anu3", QDate(2024, 2, 6)},
        {"extra_rank", padded(QStringLiteral("นาง"), 30)},
        {"extra_name", padded(QStringLiteral("นางกาญจนา พื้นฐานดี"), 60)},
        {"extra_pos", padded(QStringLiteral("รองผู้อำนวยการฝ่ายบริหารงานทั่วไป"), 70)},
        {"extra_date", QDate(2024, 2, 8)},
        {"director_name", padded(kRequestDirector, 60)},
        {"director_date", QDate(2024, 2, 7)},
        // what no list fills
        {"office", padded(QStringLiteral("สำนักงานที่พิมพ์เอง"), 200)},
        {"anu3_body", padded(QStringLiteral("คณะกรรมการตรวจรับพัสดุ"), 100)},
    };
    for (const Shown& c : copied)
        EXPECT_EQ(m.value(QString::fromLatin1(c.box)), c.value) << c.box;

    // The receipt: the memo date and the case amount only.
    EXPECT_EQ(m.pickLink(QStringLiteral("link_all"), 1), Outcome::Done);
    EXPECT_EQ(m.dateOf(QStringLiteral("d_anu")), field("daybj").toDate());
    const Decimal amount = field("totalsum").toNumber(); // VAT on top: the fixture's mode
    for (const char* box : {"anu3_offered", "anu3_agreed", "anu3_total"})
        EXPECT_EQ(m.numberOf(QString::fromLatin1(box)), amount) << box;
    EXPECT_EQ(m.textOf(QStringLiteral("words")).trimmed(), u'(' + tmon(amount).trimmed() + u')');
    // The officer copied from the request memo is still there, which shows that picking the
    // receipt does not clear the boxes for which it has no value.
    EXPECT_EQ(m.textOf(QStringLiteral("officer_name")), padded(QStringLiteral("นางปฏิมา ปฏิบัติดี"), 60));

    // A list of its own shows its document's value and copies it.
    const std::vector<db::Assignments> prices = m.openLink(QStringLiteral("link_prices"));
    // Each entry is a row of assignments: the first holds the document's name and the last the
    // value it would copy. The receipt comes first here as well, so pick 2 below brings back
    // 12345.50 over the receipt's amount.
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0].front().second, db::Value(parts::kReceipt));
    EXPECT_EQ(prices[1].back().second, db::Value(Decimal("12345.50")));
    EXPECT_EQ(m.pickLink(QStringLiteral("link_prices"), 2), Outcome::Done);
    EXPECT_EQ(m.numberOf(QStringLiteral("anu3_agreed")), Decimal("12345.50"));
    // The receipt has no such signer, so this list has a single entry and the request memo is
    // number 1 here, not 2. Its last value is the date as datetocw writes it, not a date value.
    const std::vector<db::Assignments> extra = m.openLink(QStringLiteral("link_extra"));
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(extra[0].back().second, db::Value(datetocw(QDate(2024, 2, 8))));
    // The box already holds the name the link would copy, so it is overwritten first; otherwise
    // the pick below would pass without doing anything.
    ASSERT_EQ(m.set(QStringLiteral("extra_name"), QStringLiteral("อื่น")), true);
    EXPECT_EQ(m.pickLink(QStringLiteral("link_extra"), 1), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("extra_name")), padded(QStringLiteral("นางกาญจนา พื้นฐานดี"), 60));
}

// Works through the buttons on one open memo, so later steps start from what earlier ones left.
// Keep the order when adding a step, or set the boxes it depends on first.
TEST_F(Model3Test, QuickFillsPickersTheCopiedDateAndTheValueDialog) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    DocumentModel& m = openMemo();

    // Who considered: each fill leaves the whole 100 characters.
    struct Party {
        const char* button;
        int typekamkan;
        QString value;
    };
    // For the inspection button, typekamkan 2 gives the committee's name, while 1, 3 and 4 give
    // the single inspector's.
    const Party parties[] = {
        {"body_school", 1, session().school.trimmed()},
        {"body_inspection", 1, QStringLiteral("ผู้ตรวจรับพัสดุ")},
        {"body_inspection", 2, QStringLiteral("คณะกรรมการตรวจรับพัสดุ")},
        {"body_inspection", 3, QStringLiteral("ผู้ตรวจรับพัสดุ")},
        {"body_inspection", 4, QStringLiteral("ผู้ตรวจรับพัสดุ")},
        {"body_executive", 1, kDirectorPosition},
    };
    for (const Party& p : parties) {
        SCOPED_TRACE(std::string(p.button) + " " + std::to_string(p.typekamkan));
        // The memo is already open at this point, so the button has to use the typekamkan that the
        // case holds at the press and not one remembered from the opening.
        writeCaseFields({{QStringLiteral("typekamkan"), p.typekamkan}});
        // Filling the box to its full 100 characters first makes leftovers visible: a fill that
        // wrote just its own length would leave a tail of the old text behind the new one.
        ASSERT_TRUE(m.set(QStringLiteral("anu3_body"), QString(100, u'ก')));
        EXPECT_EQ(m.press(QString::fromLatin1(p.button)), Outcome::Done);
        EXPECT_EQ(m.textOf(QStringLiteral("anu3_body")), padded(p.value, 100));
    }
    // The office line's fills.
    EXPECT_EQ(m.press(QStringLiteral("office_department")), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("office")).trimmed(),
              session().school.trimmed() + QStringLiteral(" สังกัดสำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน"));
    // This press follows the department fill, so it also shows that the line is replaced as a
    // whole and not added to.
    EXPECT_EQ(m.press(QStringLiteral("office_address")), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("office")).trimmed(), officeDefault());

    // The addressee's picker hands the position only and takes the position back.
    ASSERT_TRUE(m.set(QStringLiteral("addressee"), QString(65, u'ข')));
    // People queued here are what the picker hands back, and approvalHost.loaded records what it
    // was given at the press. The 65 characters typed above must arrive cut to 60, while the
    // answer is padded to the box's 70.
    approvalHost.people.push_back(
        Person{QStringLiteral("นาย"), QStringLiteral("นายหนึ่ง"), QStringLiteral("ผู้อำนวยการโรงเรียน"), 20});
    EXPECT_EQ(m.press(QStringLiteral("addressee_pick")), Outcome::Done);
    EXPECT_EQ(approvalHost.loaded.back().name, QString());
    EXPECT_EQ(approvalHost.loaded.back().position, QString(60, u'ข'));
    EXPECT_EQ(m.textOf(QStringLiteral("addressee")), padded(QStringLiteral("ผู้อำนวยการโรงเรียน"), 70));

    // The extra signer's picker: the position's first 60 characters in and out; a cancel keeps all.
    const QString longPosition = QString(66, u'ค');
    ASSERT_TRUE(m.set(QStringLiteral("extra_pos"), longPosition));
    // No person is queued at this point, so the picker ends without a choice and the press answers
    // Nothing. The box must keep its 66 characters although the picker was handed 60 of them.
    EXPECT_EQ(m.press(QStringLiteral("extra_staff")), Outcome::Nothing);
    EXPECT_EQ(approvalHost.loaded.back().position, QString(60, u'ค'));
    EXPECT_EQ(m.textOf(QStringLiteral("extra_pos")), padded(longPosition, 70));
    approvalHost.people.push_back(Person{QStringLiteral("นาง"), QStringLiteral("นางกาญจนา ใจงาม"),
                                         QStringLiteral("ครูชำนาญการพิเศษ"), 15});
    EXPECT_EQ(m.press(QStringLiteral("extra_staff")), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("extra_rank")), padded(QStringLiteral("นาง"), 30));
    EXPECT_EQ(m.textOf(QStringLiteral("extra_name")), padded(QStringLiteral("นางกาญจนา ใจงาม"), 60));
    EXPECT_EQ(m.textOf(QStringLiteral("extra_pos")), padded(QStringLiteral("ครูชำนาญการพิเศษ"), 70));

    // The memo date into the four dates of page 2.
    ASSERT_TRUE(m.set(QStringLiteral("d_anu"), QDate(2024, 3, 15)));
    EXPECT_EQ(m.press(QStringLiteral("copy_date")), Outcome::Done);
    for (const char* box : {"d_anu2", "d_anu3", "extra_date", "director_date"})
        EXPECT_EQ(m.dateOf(QString::fromLatin1(box)), QDate(2024, 3, 15)) << box;
    // The copy above has just put 15 March into this box, so the change back to the server's date
    // can be seen.
    EXPECT_EQ(m.press(QStringLiteral("extra_date_server")), Outcome::Done);
    EXPECT_EQ(m.dateOf(QStringLiteral("extra_date")), kServer);

    // A typed total stands apart from the agreed price; its words follow it alone.
    ASSERT_TRUE(m.set(QStringLiteral("anu3_agreed"), Decimal("900.00")));
    ASSERT_TRUE(m.set(QStringLiteral("anu3_total"), Decimal("1000.25")));
    // Leaving the box plays the user moving on after typing. The words are then those of 1000.25,
    // the total, although the agreed price is 900.00.
    m.leave(QStringLiteral("anu3_total"));
    EXPECT_EQ(m.textOf(QStringLiteral("words")).trimmed(), u'(' + tmon(Decimal("1000.25")).trimmed() + u')');
    ASSERT_EQ(saveForm(), Outcome::Done);
    EXPECT_EQ(storedSlice("anu3_agreed"), amount17("900.00"));
    EXPECT_EQ(storedSlice("anu3_total"), amount17("1000.25"));
    EXPECT_FALSE(m.set(QStringLiteral("anu3_total"), Decimal("100000000000.00"))); // beyond 99,999,999,999.99
    // The largest amount accepted takes 14 characters as text, so it still fits the 17 of its
    // slice.
    ASSERT_TRUE(m.set(QStringLiteral("anu3_total"), Decimal("99999999999.99")));
    ASSERT_EQ(m.showPage(0), Outcome::Done);
    ASSERT_EQ(saveForm(), Outcome::Done);
    EXPECT_EQ(storedSlice("anu3_total"), amount17("99999999999.99"));

    // The value dialog, whatever it stored, leaves the case amount of the VAT mode in the three
    // boxes, with its words.
    for (int vatMode : {1, 2}) {
        SCOPED_TRACE(vatMode);
        writeCaseFields({{QStringLiteral("kidpasee"), vatMode}});
        DocumentModel& v = openMemo();
        // The callback runs while the press is under way and stores figures of its own. The
        // expected amount is read from the case after the press: total7sum in mode 1, totalsum in
        // mode 2.
        approvalHost.onValueDialog = [this] { storeValueDialog("1.00", "0.07", "0", "0"); };
        EXPECT_EQ(v.press(QStringLiteral("value_dialog")), Outcome::Done);
        const Decimal amount = field(vatMode == 1 ? "total7sum" : "totalsum").toNumber();
        for (const char* box : {"anu3_offered", "anu3_agreed", "anu3_total"})
            EXPECT_EQ(v.numberOf(QString::fromLatin1(box)), amount) << box;
        EXPECT_EQ(v.textOf(QStringLiteral("words")).trimmed(), u'(' + tmon(amount).trimmed() + u')');
    }
    // The callback holds a pointer to this test object, so it is removed once the presses that
    // need it are done.
    approvalHost.onValueDialog = nullptr;
}

// Hiding the second position line is a matter of display: in both modes its value must load,
// survive a picked person, be saved, and be replaced by the director link.
TEST_F(Model3Test, TheDirectorInHisOwnPostHidesTheSecondLineYetItIsStoredAndLinked) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    storeRequestMemo();
    // Gives the request memo a second line of its own, different from the one stored for this
    // memo, so that the copy made by link_director further down can be told apart.
    writeSlices({{"nob_director_pos2", QStringLiteral("รักษาราชการแทน")}});
    for (int padmin1 : {1, 2}) {
        SCOPED_TRACE(padmin1);
        setAddress({{QStringLiteral("padmin1"), padmin1}});
        // Written again in each round, because the save at the end of the first round leaves the
        // linked text in the slice.
        writeSlices(
            {{"anu_director_name", kDirector}, {"anu_director_pos2", QStringLiteral("บรรทัดที่สองเดิม")}});
        DocumentModel& m = openMemo();
        // With padmin1 at 1 both the second line and the button for its default disappear; with 2
        // both are shown.
        EXPECT_EQ(m.visible(QStringLiteral("director_pos2")), padmin1 != 1);
        EXPECT_EQ(m.visible(QStringLiteral("director_default")), padmin1 != 1);
        EXPECT_EQ(m.textOf(QStringLiteral("director_pos2")), padded(QStringLiteral("บรรทัดที่สองเดิม"), 70));
        // The picker never touches the second line.
        approvalHost.people.push_back(
            Person{QStringLiteral("นาง"), QStringLiteral("นางหนึ่ง"), QStringLiteral("รอง"), 3});
        EXPECT_EQ(m.press(QStringLiteral("director_staff")), Outcome::Done);
        EXPECT_EQ(m.textOf(QStringLiteral("director_pos2")), padded(QStringLiteral("บรรทัดที่สองเดิม"), 70));
        ASSERT_EQ(saveForm(), Outcome::Done);
        EXPECT_EQ(storedSlice("anu_director_pos2"), padded(QStringLiteral("บรรทัดที่สองเดิม"), 70));
        EXPECT_EQ(m.showPage(1), Outcome::Done);
        EXPECT_EQ(m.pickLink(QStringLiteral("link_director"), 1), Outcome::Done);
        EXPECT_EQ(m.textOf(QStringLiteral("director_pos2")), padded(QStringLiteral("รักษาราชการแทน"), 70));
        ASSERT_EQ(saveForm(), Outcome::Done);
        EXPECT_EQ(storedSlice("anu_director_pos2"), padded(QStringLiteral("รักษาราชการแทน"), 70));
    }
}

// Follows the print options both ways: from the boxes into the values handed to the layout and the
// 28-digit setting, then from stored settings back into the boxes. What is shown and what is
// handed over can differ, so each table lists both.
TEST_F(Model3Test, PrintSlotsAndStoredSettingsDigitForDigit) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    DocumentModel& m = openMemo();
    // The blanks at both ends are deliberate: the layout must receive the office line trimmed,
    // which the check of dta[7] relies on.
    ASSERT_TRUE(m.set(QStringLiteral("office"), QStringLiteral("  โรงเรียนบ้านหนองบัว  ")));
    ASSERT_TRUE(m.set(QStringLiteral("anu3_total"), Decimal("575.00")));
    m.leave(QStringLiteral("anu3_total"));
    ASSERT_EQ(saveForm(), Outcome::Done);

    struct Case {
        const char* what;
        bool none; // "ไม่พิมพ์" first
        std::vector<int> cleared;
        int mode, emblem;
        int handedMode, handedEmblem;
        QString settings; // what the keep button stores
    };
    // A setting is the mode digit, the emblem digit and then the 26 flags. In the second case mode
    // 1 and emblem 4 give "14", and clearing flags 2 and 20 puts a 0 in the second and the
    // twentieth flag position. Emblem 4 has no picture, so the layout gets 5, the value for no
    // emblem, while the setting keeps the 4 that was chosen.
    const Case cases[] = {
        {"every flag on, form and data, the Garuda",
         false,
         {},
         2,
         1,
         2,
         1,
         QStringLiteral("21") + QString(26, u'1')},
        {"data only, A2 and A20 off, the school's emblem without its picture",
         false,
         {2, 20},
         1,
         4,
         1,
         5,
         QStringLiteral("14") + QStringLiteral("1011111111111111111") + QStringLiteral("0111111")},
        {"every flag off, no emblem", true, {}, 3, 5, 3, 5, QStringLiteral("35") + QString(26, u'0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.settings.size(), 28);
        // One memo serves all the cases, so the flags are first set together by a button;
        // otherwise those cleared in one case would still be off in the next.
        EXPECT_EQ(m.press(c.none ? QStringLiteral("print_none") : QStringLiteral("print_all")),
                  Outcome::Done);
        // Flags are numbered from 1, so flag n is the digit at index n - 1 of the flag text.
        for (int n : c.cleared)
            m.setFlag(n, false);
        ASSERT_TRUE(m.set(QStringLiteral("mode"), Decimal(c.mode)));
        ASSERT_TRUE(m.set(QStringLiteral("emblem"), Decimal(c.emblem)));
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        EXPECT_EQ(p.job.layout, QStringLiteral("re2anu3"));
        EXPECT_EQ(p.job.table, QStringLiteral("master1"));
        EXPECT_EQ(p.dta[5], db::Value(Decimal(c.handedMode)));
        // The layout gets the flags as one text of 26 digits, without the two option digits in
        // front.
        EXPECT_EQ(p.dta[6], db::Value(c.settings.mid(2)));
        EXPECT_EQ(p.dta[7], db::Value(QStringLiteral("โรงเรียนบ้านหนองบัว")));
        EXPECT_EQ(p.dta[10], db::Value(Decimal(c.handedEmblem)));
        EXPECT_EQ(p.dta[25], db::Value(QStringLiteral("(ห้าร้อยเจ็ดสิบห้าบาทถ้วน)")));
        EXPECT_EQ(p.dta[26], db::Value(QStringLiteral("โดยวิธีเฉพาะเจาะจง  ดังนี้")));

        // Keeping the settings asks for confirmation, so the answer must be in place before the
        // button is pressed.
        s.desktop.messages.answers = {Answer::Ok};
        ASSERT_EQ(m.press(QStringLiteral("keep_settings")), Outcome::Done);
        db::Cursor& address = s->work()[QStringLiteral("address")];
        // The field is 40 characters wide, so the 28 digits are followed by 12 blanks.
        EXPECT_EQ(address.curValue(QStringLiteral("p_anu3")).toText(), c.settings.leftJustified(40));
    }

    // What the settings row holds comes back at the opening; a blank or a letter reads as 0.
    struct Stored {
        QString field;
        int mode, emblem;
        QString flags;
        int handedMode, handedEmblem;
    };
    // The first row fills all 40 characters, and what follows the 28th is ignored. In the last row
    // the blank and the x make both options 0, and "1 1a" reads as flags 1010; the layout is then
    // handed mode 2 and emblem 5 in place of the zeros.
    const Stored stored[] = {
        {QStringLiteral("2") + QString(39, u'1'), 2, 1, QString(26, u'1'), 2, 1},
        {QStringLiteral("35") + QStringLiteral("01").repeated(13), 3, 5, QStringLiteral("01").repeated(13), 3,
         5},
        {QStringLiteral(" x") + QStringLiteral("1 1a") + QString(22, u'1'), 0, 0,
         QStringLiteral("1010") + QString(22, u'1'), 2, 5},
    };
    for (const Stored& st : stored) {
        SCOPED_TRACE(st.field.toStdString());
        setAddress({{QStringLiteral("p_anu3"), st.field}});
        DocumentModel& again = openMemo();
        EXPECT_EQ(again.optionOf(QStringLiteral("mode")), st.mode);
        EXPECT_EQ(again.optionOf(QStringLiteral("emblem")), st.emblem);
        EXPECT_EQ(again.flagDigits(), st.flags);
        ASSERT_EQ(again.print(PrintTarget::Printer), Outcome::Done);
        EXPECT_EQ(prints.last().dta[5], db::Value(Decimal(st.handedMode)));
        EXPECT_EQ(prints.last().dta[10], db::Value(Decimal(st.handedEmblem)));
    }

    // A case changed by another user: the print closes the memo and prints nothing.
    const size_t printed = prints.prints.size();
    // The order matters: the memo is opened first and the case row changes afterwards, so the memo
    // is out of date when the print is asked for.
    DocumentModel& late = openMemo();
    writeCaseFields({{QStringLiteral("totalsum"), Decimal("1.00")}});
    EXPECT_EQ(late.print(PrintTarget::Preview), Outcome::Closed);
    EXPECT_TRUE(late.closed());
    EXPECT_EQ(prints.prints.size(), printed);
}

// Prints the memo through its real layout for a purchase and a hire and looks for the expected
// texts in the PDF, then prints one more memo whose extra signer has no name.
TEST_F(Model3Test, TheLayoutPrintsTheMemoOfEitherKindWithItsTableSignersAndDates) {
    PageCheck check(inkPass());
    start();
    installLayouts();
    const QString keep = qEnvironmentVariable("MRV_KEEP_PRINTS");
    prints.pdfFolder = keep.isEmpty() ? tmp.path() : keep;
    for (const Kind kind : {Kind::Purchase, Kind::Hire}) {
        const bool hire = kind == Kind::Hire;
        SCOPED_TRACE(hire ? "hire" : "purchase");
        newCaseWithLines(kind, 3);
        storeRequestMemo();
        // The 2 makes the inspection button below give the committee's name, which the list of
        // expected texts relies on.
        writeCaseFields({{QStringLiteral("ran"), kVendor}, {QStringLiteral("typekamkan"), 2}});
        // The purchase prints with the director in mode 1 and the hire in mode 2, so two rounds
        // take the layout through both modes.
        setAddress({{QStringLiteral("padmin1"), hire ? 2 : 1}});
        DocumentModel& m = openMemo();
        // The link comes before the typed values because it overwrites the same boxes and blanks
        // the third item and bidder lines, which are filled in by hand next.
        ASSERT_EQ(m.pickLink(QStringLiteral("link_all"), 2), Outcome::Done);
        // The offered price differs from the agreed one, and the last two dates from those of the
        // request memo, so that each has its own text to find on the page.
        const std::pair<const char*, db::Value> typed[] = {
            {"anu_number", QStringLiteral("ศธ 04002/131")},
            {"d_anu", QDate(2024, 3, 15)},
            {"anu3_items3", QStringLiteral("ชุดทดลองปฏิบัติการฟิสิกส์พื้นฐาน")},
            {"anu3_bidders3", QStringLiteral("ร้านกาญจนาศึกษาภัณฑ์")},
            {"anu3_offered", Decimal("12500.00")},
            {"anu3_agreed", Decimal("12345.50")},
            {"anu3_total", Decimal("12345.50")},
            {"extra_date", QDate(2024, 3, 16)},
            {"director_date", QDate(2024, 3, 18)},
        };
        for (const auto& [box, v] : typed)
            ASSERT_TRUE(m.set(QString::fromLatin1(box), v)) << box;
        m.leave(QStringLiteral("anu3_total"));
        ASSERT_EQ(m.press(QStringLiteral("body_inspection")), Outcome::Done);
        ASSERT_EQ(saveForm(), Outcome::Done);
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        ASSERT_TRUE(QFile::exists(p.pdf));
        const QString text = squeezed(report::testing::pdfText(p.pdf));
        const QString word = hire ? QStringLiteral("จ้าง") : QStringLiteral("ซื้อ");
        // Printed dates have the month in Thai and the Buddhist year, 543 ahead: 15 March 2024
        // appears with the year 2567. The 5 February date was not typed; it is the officer's,
        // copied from the request memo.
        QStringList expected = {QStringLiteral("บันทึกข้อความ"),
                                QStringLiteral("ศธ 04002/131"),
                                QStringLiteral("15 มีนาคม 2567"),
                                QStringLiteral("รายงานผลการพิจารณาและอนุมัติสั่ง") + word,
                                QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว"),
                                QStringLiteral("โดยวิธีเฉพาะเจาะจง  ดังนี้"),
                                QStringLiteral("ราคาที่ตกลง") + word,
                                kStory.left(50),
                                kVendor.left(40),
                                QStringLiteral("ชุดทดลองปฏิบัติการฟิสิกส์พื้นฐาน"),
                                QStringLiteral("ร้านกาญจนาศึกษาภัณฑ์"),
                                QStringLiteral("12,500.00"),
                                QStringLiteral("12,345.50"),
                                u'(' + tmon(Decimal("12345.50")).trimmed() + u')',
                                QStringLiteral("คณะกรรมการตรวจรับพัสดุ"),
                                QStringLiteral("เห็นสมควร") + word,
                                QStringLiteral("นางปฏิมา ปฏิบัติดี"),
                                QStringLiteral("นายศักดิ์ดา ตรวจตรา"),
                                QStringLiteral("นางกาญจนา พื้นฐานดี"),
                                QStringLiteral("รองผู้อำนวยการฝ่ายบริหารงานทั่วไป"),
                                kRequestDirector,
                                QStringLiteral("5 กุมภาพันธ์ 2567"),
                                QStringLiteral("16 มีนาคม 2567"),
                                QStringLiteral("18 มีนาคม 2567")};
        // Page text and expected text both pass through squeezed, so they are compared in the same
        // form.
        for (const QString& t : expected)
            EXPECT_TRUE(text.contains(squeezed(t))) << t.toStdString();
        const int pages = report::testing::pdfPages(p.pdf);
        check.expect(p.job.layout, size_t(pages), 1);
        for (int page = 1; page <= pages; ++page)
            report::testing::pdfToPng(
                p.pdf, page,
                QDir(prints.pdfFolder)
                    .filePath(QStringLiteral("re2anu3_%1_p%2").arg(hire ? "hire" : "buy").arg(page)));
    }
    // A signer without a name gets a dotted line in the brackets to write it on.
    newCaseWithLines(Kind::Purchase, 1);
    // The extra signer's default name comes from admin3, so it is blanked before the memo opens;
    // the new case has no stored name to take its place.
    setAddress({{QStringLiteral("admin3"), QString()}});
    DocumentModel& blank = openMemo();
    ASSERT_EQ(saveForm(), Outcome::Done);
    ASSERT_EQ(blank.print(PrintTarget::Preview), Outcome::Done);
    // Exactly 45 dots between the brackets are expected, so a change to the line's length in the
    // layout has to be made here too.
    EXPECT_TRUE(squeezed(report::testing::pdfText(prints.last().pdf))
                    .contains(QStringLiteral("(") + QString(45, u'.') + QStringLiteral(")")));
}

} // namespace
} // namespace mrv::test
