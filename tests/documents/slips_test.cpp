// The requisition slips: their print line and sheets worked by hand, what they show at the opening of
// a cut requisition and of a posted receipt, what they store, their pickers, lists and settings, the
// sheet they print with its buffer and slots, the note stored under the line's check, and another
// machine's change met on the way.
#include "docfixture.h"

#include "core/thaitext.h"
#include "data/address.h"
#include "data/lichkout.h"
#include "db/codec.h"
#include "documents/slips/common.h"
#include "support/messages.h"

#include <QRegularExpression>

namespace mrv::test {
namespace {

using namespace documents;
using slips::SlipLine;

// --- the print line and the sheets, worked by hand

TEST(SlipLines, ThePrintLineAndTheSummaryLineAsWorkedByHand) {
    // The line is given in its aggregate order: a leading 0, the order, the item, the granted
    // quantity, the requested quantity, the unit name and the note. The requested quantity reaches
    // the text only when `requested` is true, so the first case carries a 12 that must not show up
    // in its expected line.
    struct Case {
        SlipLine line;
        bool requested;
        QString expected;
    };
    const QString paper = QStringLiteral("กระดาษถ่ายเอกสาร ขนาด A4 ชนิดพื้นฐาน");
    const Case cases[] = {
        // order 6, item 50, granted 20, unit 10, note 12: 98 characters.
        {{0, 1, paper, Decimal(10), Decimal(12), QStringLiteral("รีม"), QStringLiteral("ด่วน")},
         false,
         QStringLiteral("     1") + paper + QString(50 - paper.size(), u' ') + QString(18, u' ') +
             QStringLiteral("10") + QStringLiteral("รีม") + QString(7, u' ') + QStringLiteral("ด่วน") +
             QString(8, u' ')},
        // 2.5 keeps its decimals; thousands take commas; slip 2 adds the requested quantity (118).
        {{0, 12, QStringLiteral("ปากกา"), Decimal("2.5"), Decimal(1234), QStringLiteral("ด้าม"), QString()},
         true,
         QStringLiteral("    12") + QStringLiteral("ปากกา") + QString(45, u' ') + QString(16, u' ') +
             QStringLiteral("2.50") + QStringLiteral("ด้าม") + QString(6, u' ') + QString(12, u' ') +
             QString(15, u' ') + QStringLiteral("1,234")},
        // An item and a note longer than their columns are cut to them.
        {{0, 3, QString(55, u'ก'), Decimal("1234567.25"), Decimal(0), QStringLiteral("กล่องใหญ่พิเศษ"),
          QStringLiteral("รับที่ห้องพัสดุชั้นสอง")},
         false,
         QStringLiteral("     3") + QString(50, u'ก') + QString(8, u' ') + QStringLiteral("1,234,567.25") +
             QStringLiteral("กล่องใหญ่พ") + QStringLiteral("รับที่ห้องพั")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The quantities are set to the right of their columns and the texts to the left. In the
        // second case 2.5 becomes "2.50" after 16 blanks, which fills 20 characters, and the empty
        // note still takes its 12 blanks, so that the requested quantity begins at character 98.
        const QString line = slips::printLine(c.line, c.requested);
        EXPECT_EQ(line, c.expected);
        // The length counts characters and not what the eye sees: a tone mark or an upper vowel
        // takes a place of its own. The note cut to 12 in the third case therefore ends on a vowel
        // mark.
        EXPECT_EQ(line.size(), c.requested ? 118 : 98);
    }
    // 45 lines: two continuation sheets named in the item column, 45 in the quantity column.
    const QString summary = QString(6, u' ') + QStringLiteral("ตามรายการที่แนบ 2 หน้า ") + QString(27, u' ') +
                            QString(18, u' ') + QStringLiteral("45") + QStringLiteral("รายการ    ") +
                            QString(12, u' ');
    // The summary line keeps the columns of a print line: 6 blanks for the order, 23 characters of
    // text and 27 blanks for the item, 18 blanks and "45" for the quantity, 10 for the unit and 12
    // for the note, 98 in all.
    EXPECT_EQ(slips::summaryLine(2, 45, false), summary);
    // On slip 2 the requested column of the summary stays blank: 20 more spaces bring it to 118
    // characters, and no count is printed there.
    EXPECT_EQ(slips::summaryLine(2, 45, true), summary + QString(20, u' '));
}

TEST(SlipLines, TheSheetsOfASlipHoldItsLinesSixteenFirstThenThirtyASheet) {
    struct Case {
        int lines;
        int sheets;
        // sheet -> (first line, last line); 0 0: empty; -1: the summary line alone
        std::vector<std::pair<int, int>> held;
    };
    // The counts stand on both sides of each limit: 16 and 17 for the first sheet, 30 and 31 for a
    // full continuation sheet. Sheet 0 is the first sheet, so each `held` list has one entry more
    // than `sheets`.
    const Case cases[] = {
        {0, 0, {{0, 0}}},
        {16, 0, {{1, 16}}},
        {17, 1, {{-1, -1}, {1, 17}}},
        {30, 1, {{-1, -1}, {1, 30}}},
        {31, 2, {{-1, -1}, {1, 30}, {31, 31}}},
        {45, 2, {{-1, -1}, {1, 30}, {31, 45}}},
        {61, 3, {{-1, -1}, {1, 30}, {31, 60}, {61, 61}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        std::vector<SlipLine> lines;
        for (int i = 1; i <= c.lines; ++i)
            lines.push_back({0,
                             i,
                             QStringLiteral("รายการที่ %1").arg(i),
                             Decimal(i),
                             Decimal(i),
                             QStringLiteral("ชิ้น"),
                             {}});
        EXPECT_EQ(slips::continuationSheets(c.lines), c.sheets);
        for (int sheet = 0; sheet < int(c.held.size()); ++sheet) {
            SCOPED_TRACE(sheet);
            const QStringList got = slips::sheetLines(lines, c.lines, sheet, false);
            const auto [from, to] = c.held[size_t(sheet)];
            if (from == -1) {
                EXPECT_EQ(got, QStringList{slips::summaryLine(c.sheets, c.lines, false)});
                continue;
            }
            QStringList want;
            // The test `from > 0` serves the case without lines: its pair is 0 0, and without the
            // test the loop would run once and read the element before the first. As it is, `want`
            // stays empty.
            for (int i = from; from > 0 && i <= to; ++i)
                want << slips::printLine(lines[size_t(i - 1)], false);
            EXPECT_EQ(got, want);
        }
    }
}

// --- the slips on a case

const QString kRequester = QStringLiteral("นางกาญจนา ศักดิ์สิทธิ์พื้นฐาน");
const QString kInspector = QStringLiteral("นายปฏิบัติ ญาณวิทย์");

// The fixture for a slip opened on a real case. slipCase writes the case, its slices and its lines
// and leaves their numbers in `id` and `rows`; the tests then open a slip model and compare its
// boxes, the stored records and the captured prints with those values.
class SlipTest : public DocumentTest {
protected:
    // A case as the cut (a requisition) or the posting (a receipt) leaves it, with `lines` slip lines.
    qint64 slipCase(bool requisition, int lines) {
        const qint64 id =
            newCase({cases::Kind::Purchase, cases::Character::New, cases::Method::Specific, {}, {}});
        // Code "1" marks a requisition and "2" a receipt, here and on each line below. The two
        // approver fields admin3 and admin4 are left blank, which is what makes a slip opened on
        // this case show the year's default approver.
        writeCaseFields(
            {{QStringLiteral("trantabian"), true},
             {QStringLiteral("code"), requisition ? QStringLiteral("1") : QStringLiteral("2")},
             {QStringLiteral("orderberg"), lines},
             {QStringLiteral("nameberg"), kRequester},
             {QStringLiteral("pointer"), QStringLiteral("ครูชำนาญการพิเศษ")},
             {QStringLiteral("buyfor"), QStringLiteral("ใช้ในการจัดการเรียนการสอนวิชาวิทยาศาสตร์พื้นฐาน")},
             {QStringLiteral("dayrub1"), QDate(2024, 3, 8)},
             {QStringLiteral("admin3"), QString()},
             {QStringLiteral("admin4"), QString()}});
        if (requisition)
            writeCaseFields(
                {{QStringLiteral("typebj"), QStringLiteral("ใบเบิก ")}, {QStringLiteral("dyma"), 9}});
        // The inspector's rank and name go into slices of the case, apart from the requester's
        // name in nameberg. Later tests meet them again when the inspection report is picked from
        // a link list.
        writeSlices({{"requisition_number", QStringLiteral("15/2567")},
                     {"berg_rank", QStringLiteral("นาง")},
                     {"inspector1_rank", QStringLiteral("ว่าที่ร้อยตรี")},
                     {"inspector1_name", kInspector}});
        auto slips = table(data::lichkout());
        // Line i gets order i, unitout i + 1 and unit i. The two quantities differ on each line,
        // so a slip that took one for the other would not match.
        for (int i = 1; i <= lines; ++i)
            rows.push_back(slips->append(
                {{QStringLiteral("idno"), id},
                 {QStringLiteral("code"), requisition ? QStringLiteral("1") : QStringLiteral("2")},
                 {QStringLiteral("idcode"), id},
                 {QStringLiteral("tb"), QStringLiteral("1")},
                 {QStringLiteral("typepd"), QStringLiteral("00001")},
                 {QStringLiteral("chanit"), QStringLiteral("0000001")},
                 {QStringLiteral("order"), i},
                 {QStringLiteral("chkname"), QStringLiteral("กระดาษถ่ายเอกสาร %1").arg(i)},
                 {QStringLiteral("unitout"), Decimal(i + 1)},
                 {QStringLiteral("unit"), Decimal(i)},
                 {QStringLiteral("nameunit"), QStringLiteral("รีม")}}));
        // The session's cursor on the lines is narrowed to this case. A test that calls slipCase
        // twice moves the filter on to the newer case, while the lines of the older one stay in
        // the table.
        s->work()[QStringLiteral("lichkout")].setFilter(db::Filter::eq(QStringLiteral("idno"), id));
        // The local `id` hides the member of the same name, hence the `this->`. Tests that call
        // slipLines(id) or slipCursor(id) rely on the member being set here.
        this->id = id;
        return id;
    }
    // Reads the field from the table by record number and not from the session's cursor, so a test
    // can tell what is stored from what the cursor still shows. Trailing blanks are dropped;
    // leading ones remain.
    QString lineText(qint64 recno, const char* f) {
        return db::rtrimmed(table(data::lichkout())
                                ->readField(recno, data::lichkout().fieldIndex(QString::fromLatin1(f)))
                                .toText());
    }
    // Reads the address record the session's cursor stands on. The text comes back with its
    // padding, because the settings are digits found by their position; callers trim it where they
    // compare words.
    QString addressText(const char* f) {
        db::Cursor& a = s->work()[QStringLiteral("address")];
        return a.table().readField(a.recno(), data::address().fieldIndex(QString::fromLatin1(f))).toText();
    }
    std::vector<qint64> rows;
    // The number of the case slipCase made last.
    qint64 id = 0;
};

TEST_F(SlipTest, TheCaptionNamesARequisitionOrAReceiptAndTheDefaultsFollowTheStoredNames) {
    start();
    struct Case {
        bool requisition;
        QString caption;
    };
    // The caption differs only in the words before the number: a requisition or a receipt. The %1
    // takes the case number, which is known once the case has been made.
    for (const Case& c : {Case{true, QStringLiteral("[ ปีงบประมาณ 67 ] ใบเบิกพัสดุ แบบที่ 1 รหัสใบเบิกพัสดุ %1")},
                          Case{false, QStringLiteral("[ ปีงบประมาณ 67 ] ใบเบิกพัสดุ แบบที่ 1 รหัสใบเสร็จ %1")}}) {
        const qint64 id = slipCase(c.requisition, 2);
        DocumentModel& m = open(slips::f2out1());
        EXPECT_EQ(m.caption(), c.caption.arg(id));
        EXPECT_EQ(m.textOf(QStringLiteral("requisition_number")).trimmed(), QStringLiteral("15/2567"));
        EXPECT_EQ(m.textOf(QStringLiteral("office")).trimmed(), session().school.trimmed());
        // No approver stored: the year's default approver, with its rank; no receiver on behalf: none.
        EXPECT_EQ(m.textOf(QStringLiteral("approver_rank")).trimmed(), QStringLiteral("นาย"));
        EXPECT_EQ(m.textOf(QStringLiteral("admin3")).trimmed(), kAdmin3);
        EXPECT_EQ(m.textOf(QStringLiteral("admin4")).trimmed(), kAdmin4);
        EXPECT_EQ(m.textOf(QStringLiteral("receiver_name")).trimmed(), QString());
        EXPECT_EQ(m.textOf(QStringLiteral("nameberg")).trimmed(), kRequester);
    }
    // A case made with the year's approver copied in and no rank stored: that approver, no rank; the
    // receiver on behalf stands for the receiver not yet stored, with its rank.
    writeCaseFields({{QStringLiteral("admin3"), QStringLiteral("นางสาวสมใจ ใจดี")},
                     {QStringLiteral("admin4"), QStringLiteral("หัวหน้าเจ้าหน้าที่")},
                     {QStringLiteral("mob"), kInspector}});
    // Two different ranks are stored, so the boxes below show which slice each one reads:
    // out_rank1 turns up as the receiver's rank on slip 1, out_rank3 as the assignee's on slip 2.
    writeSlices({{"out_rank1", QStringLiteral("ว่าที่ร้อยตรี")}, {"out_rank3", QStringLiteral("ยศเก่า")}});
    DocumentModel& m = open(slips::f2out1());
    EXPECT_EQ(m.textOf(QStringLiteral("approver_rank")).trimmed(), QString());
    EXPECT_EQ(m.textOf(QStringLiteral("admin3")).trimmed(), QStringLiteral("นางสาวสมใจ ใจดี"));
    EXPECT_EQ(m.textOf(QStringLiteral("admin4")).trimmed(), QStringLiteral("หัวหน้าเจ้าหน้าที่"));
    EXPECT_EQ(m.textOf(QStringLiteral("receiver_rank")).trimmed(), QStringLiteral("ว่าที่ร้อยตรี"));
    EXPECT_EQ(m.textOf(QStringLiteral("receiver_name")).trimmed(), kInspector);
    // Slip 2: the assignment follows the receiver and the requisitioner until it is stored.
    DocumentModel& two = open(slips::f2out2());
    // Name and rank come from different places: the name follows the receiver, while the rank is
    // the stored out_rank3 and not the ว่าที่ร้อยตรี that goes with the receiver.
    EXPECT_EQ(two.textOf(QStringLiteral("assignee_rank")).trimmed(), QStringLiteral("ยศเก่า"));
    EXPECT_EQ(two.textOf(QStringLiteral("assignee_name")).trimmed(), kInspector);
    EXPECT_EQ(two.textOf(QStringLiteral("assigner_rank")).trimmed(), QStringLiteral("นาง"));
    EXPECT_EQ(two.textOf(QStringLiteral("assigner_name")).trimmed(), kRequester);
}

TEST_F(SlipTest, EnteringThePrintPageStoresTheSlipsFieldsAndSlicesWhichTheNextOpeningShows) {
    start();
    slipCase(true, 3);
    // A slice that belongs to another document is put beside the slip's own before the slip opens.
    // A save that rewrote all the slices, instead of changing just its own, would lose it.
    writeSlices({{"sab_head_rank", QStringLiteral("ของเอกสารอื่น")}});
    DocumentModel& m = open(slips::f2out1());
    ASSERT_TRUE(m.set(QStringLiteral("chay"), QStringLiteral("กิจกรรมวันวิทยาศาสตร์")));
    ASSERT_TRUE(m.set(QStringLiteral("day1"), QDate(2024, 3, 9)));
    ASSERT_EQ(m.showPage(slips::kPage2), Outcome::Done);
    ASSERT_TRUE(m.set(QStringLiteral("behalf_rank"), QStringLiteral("นาย")));
    ASSERT_TRUE(m.set(QStringLiteral("mob"), QStringLiteral("นายสมชาย รับแทน")));
    m.leave(QStringLiteral("mob")); // the receiver follows the receiver on behalf
    ASSERT_TRUE(m.set(QStringLiteral("pumob"), QStringLiteral("นางมอบ ให้ไว้")));
    ASSERT_TRUE(m.set(QStringLiteral("approver_rank"), QStringLiteral("ดร.")));
    // This step does the storing; no save is pressed. What was set on the first two pages is read
    // back from the case record and its slices below, not from the model.
    ASSERT_EQ(m.showPage(slips::kPage3), Outcome::Done);
    EXPECT_EQ(m.titleLine(), QStringLiteral("[ ปีงบประมาณ 67 ] ใบเบิกพัสดุ แบบที่ 1"));

    EXPECT_EQ(storedText("chay").trimmed(), QStringLiteral("กิจกรรมวันวิทยาศาสตร์"));
    EXPECT_EQ(field("day1"), db::Value(QDate(2024, 3, 9)));
    EXPECT_EQ(storedText("mob").trimmed(), QStringLiteral("นายสมชาย รับแทน"));
    EXPECT_EQ(storedSlice("out1_receiver_name").trimmed(), QStringLiteral("นายสมชาย รับแทน"));
    // The rank typed for the receiver on behalf goes to out_rank1. No step here gives a value for
    // out_rank2, so that slice must come out blank.
    EXPECT_EQ(storedSlice("out_rank1").trimmed(), QStringLiteral("นาย"));
    EXPECT_EQ(storedSlice("out_rank2").trimmed(), QString());
    EXPECT_EQ(storedSlice("out1_approver_rank").trimmed(), QStringLiteral("ดร."));
    // The approver was blank in the record and was not typed in this test: the default shown at
    // opening is stored with the rest. From then on the case has an approver of its own.
    EXPECT_EQ(storedText("admin3").trimmed(), kAdmin3);
    EXPECT_EQ(storedText("pumob").trimmed(), QStringLiteral("นางมอบ ให้ไว้"));
    // The requester the cut wrote and the other documents' slices stay.
    EXPECT_EQ(storedSlice("berg_rank").trimmed(), QStringLiteral("นาง"));
    EXPECT_EQ(storedSlice("sab_head_rank").trimmed(), QStringLiteral("ของเอกสารอื่น"));

    DocumentModel& again = open(slips::f2out1());
    EXPECT_EQ(again.textOf(QStringLiteral("approver_rank")).trimmed(), QStringLiteral("ดร."));
    EXPECT_EQ(again.textOf(QStringLiteral("receiver_name")).trimmed(), QStringLiteral("นายสมชาย รับแทน"));
    // Edits and Esc: nothing stored.
    const std::vector<db::Value> before = table(data::master1())->readRow(master1().recno());
    ASSERT_TRUE(again.set(QStringLiteral("chay"), QStringLiteral("แก้แล้วไม่เก็บ")));
    again.close();
    // The whole record is compared, not just the edited field, so a close that wrote any column of
    // it would show.
    EXPECT_EQ(table(data::master1())->readRow(master1().recno()), before);
}

TEST_F(SlipTest, PickersListsAndTheirCascadesFillTheSignersAsTheSlipsSay) {
    start();
    slipCase(false, 2);
    DocumentModel& m = open(slips::f2out1());
    ASSERT_TRUE(m.set(QStringLiteral("behalf_rank"), QStringLiteral("นาย")));
    ASSERT_TRUE(m.set(QStringLiteral("mob"), QStringLiteral("นายเดิม ก่อนเลือก")));
    // "เป็นผู้รับของแทน F5" cancelled: the receiver on behalf stays and the receiver becomes it.
    ASSERT_EQ(m.press(QStringLiteral("behalf_pick")), Outcome::Done);
    // host.people is still empty at this press, so the picker ends without a person. The receiver
    // takes over the name and rank of the receiver on behalf all the same: the cascade runs after
    // a cancelled pick too.
    EXPECT_EQ(m.textOf(QStringLiteral("mob")).trimmed(), QStringLiteral("นายเดิม ก่อนเลือก"));
    EXPECT_EQ(m.textOf(QStringLiteral("receiver_name")).trimmed(), QStringLiteral("นายเดิม ก่อนเลือก"));
    EXPECT_EQ(m.textOf(QStringLiteral("receiver_rank")).trimmed(), QStringLiteral("นาย"));
    // The approver's picker hands over 60 characters of the position and takes 60 back.
    host.people.push_back(
        Person{QStringLiteral("นาง"), QStringLiteral("นางอนุมัติ ใจกว้าง"), QString(60, u'ต'), 7});
    ASSERT_EQ(m.press(QStringLiteral("approver_pick")), Outcome::Done);
    // The position goes to the picker at exactly 60 characters: cut if it is longer, padded with
    // blanks if it is shorter.
    EXPECT_EQ(host.loaded.back().position, db::padToChars(db::cutToChars(kAdmin4, 60), 60));
    // The box itself is 70 characters wide, so the 60 taken back are followed by 10 blanks. The
    // text is compared untrimmed to show that nothing of the old position is left at its end.
    EXPECT_EQ(m.textOf(QStringLiteral("admin4")), QString(60, u'ต') + QString(10, u' '));
    ASSERT_EQ(m.press(QStringLiteral("giver_is_approver")), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("pumob")).trimmed(), QStringLiteral("นางอนุมัติ ใจกว้าง"));
    // The inspection report in the general list: the slip date, the three dates, both receivers.
    const std::vector<db::Assignments> offered = m.openLink(QStringLiteral("link_all"));
    ASSERT_EQ(offered.size(), 2u);
    ASSERT_EQ(m.pickLink(QStringLiteral("link_all"), 2), Outcome::Done);
    // 8 March 2024 is the dayrub1 that slipCase stored. One pick has to carry it into all four
    // date boxes.
    for (const char* day : {"day1", "d_mob", "day2", "day3"})
        EXPECT_EQ(m.dateOf(QString::fromLatin1(day)), QDate(2024, 3, 8)) << day;
    // The name comes from the inspector1_name slice and replaces the person typed at the start of
    // the test in both boxes.
    for (const char* name : {"mob", "receiver_name"})
        EXPECT_EQ(m.textOf(QString::fromLatin1(name)).trimmed(), kInspector) << name;
    ASSERT_EQ(m.pickLink(QStringLiteral("link_all"), 1), Outcome::Done);
    // The first entry offered fills the purpose from the case's buyfor, held to 50 characters.
    EXPECT_EQ(m.textOf(QStringLiteral("chay")).trimmed(),
              QStringLiteral("ใช้ในการจัดการเรียนการสอนวิชาวิทยาศาสตร์พื้นฐาน").left(50));

    // Slip 2: the receiver picked fills the assignment from the receiver and the requisitioner; a
    // receiver left blank blanks the names; the requisitioner as receiver blanks the assignment.
    DocumentModel& two = open(slips::f2out2());
    host.people.push_back(Person{QStringLiteral("นาย"), QStringLiteral("นายรับของ สมบูรณ์"), {}, 9});
    ASSERT_EQ(two.press(QStringLiteral("receiver_pick")), Outcome::Done);
    EXPECT_EQ(two.textOf(QStringLiteral("assignee_name")).trimmed(), QStringLiteral("นายรับของ สมบูรณ์"));
    EXPECT_EQ(two.textOf(QStringLiteral("assignee_rank")).trimmed(), QStringLiteral("นาย"));
    // A pick of the receiver also fills the other side of the assignment: the assigner becomes the
    // requisitioner, with the rank from berg_rank.
    EXPECT_EQ(two.textOf(QStringLiteral("assigner_name")).trimmed(), kRequester);
    EXPECT_EQ(two.textOf(QStringLiteral("assigner_rank")).trimmed(), QStringLiteral("นาง"));
    ASSERT_TRUE(two.set(QStringLiteral("mob"), QString()));
    two.leave(QStringLiteral("mob"));
    EXPECT_EQ(two.textOf(QStringLiteral("assignee_name")).trimmed(), QString());
    EXPECT_EQ(two.textOf(QStringLiteral("assigner_name")).trimmed(), QString());
    EXPECT_EQ(two.textOf(QStringLiteral("assignee_rank")).trimmed(), QStringLiteral("นาย")); // ranks stay
    // When the requisitioner receives the goods in person there is nobody to assign, so the
    // receiver's name is filled and the assignee's rank, still นาย from the pick above, is
    // cleared.
    ASSERT_EQ(two.press(QStringLiteral("receiver_is_requisitioner")), Outcome::Done);
    EXPECT_EQ(two.textOf(QStringLiteral("mob")).trimmed(), kRequester);
    EXPECT_EQ(two.textOf(QStringLiteral("assignee_rank")).trimmed(), QString());
    // "เลือกหน่วยงาน" takes the department it ends on.
    host.departments.push_back(Department{QStringLiteral("กลุ่มบริหารงานวิชาการ"), 3, QStringLiteral("วิชาการ")});
    ASSERT_EQ(two.press(QStringLiteral("fay_department")), Outcome::Done);
    EXPECT_EQ(two.textOf(QStringLiteral("fay")).trimmed(), QStringLiteral("กลุ่มบริหารงานวิชาการ"));
}

TEST_F(SlipTest, ThePrintTakesItsSheetFromTheStoredLinesWithItsSlots) {
    start();
    slipCase(true, 45);
    DocumentModel& m = open(slips::f2out1());
    // The blanks around the school's name are typed on purpose: the print slot further down
    // expects the name without them.
    ASSERT_TRUE(m.set(QStringLiteral("office"), QStringLiteral("  โรงเรียนบ้านหนองบัว  ")));
    ASSERT_EQ(m.showPage(slips::kPage3), Outcome::Done);
    EXPECT_TRUE(m.visible(QStringLiteral("sheets")));
    EXPECT_EQ(m.numberOf(QStringLiteral("sheets")), Decimal(2));
    // Both choices are offered because 45 lines do not fit the first sheet. With 16 lines or fewer
    // the list holds 1 alone.
    EXPECT_EQ(m.choices(QStringLiteral("sheet_choice")), (std::vector<int>{1, 2}));
    m.setFlag(3, false);

    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    const CapturedPrints::Print first = prints.last();
    EXPECT_EQ(first.job.layout, QStringLiteral("re2out11"));
    EXPECT_EQ(first.job.table, QStringLiteral("prtemp1"));
    // The buffer is read from index 1, and each row is padded to 250 characters whatever the
    // length of the line in it. Row 1 holds the summary and row 2 is blank, since none of the 45
    // lines is printed on this sheet.
    EXPECT_EQ(first.buffer[1], padded(slips::summaryLine(2, 45, false), 250));
    EXPECT_EQ(first.buffer[2].trimmed(), QString());
    EXPECT_EQ(first.dta[5], db::Value(Decimal(2)));
    // One digit for each of the 15 flags, in order. Flag 3 was switched off above, so the third
    // digit is the 0.
    EXPECT_EQ(first.dta[6], db::Value(QStringLiteral("110111111111111")));
    EXPECT_EQ(first.dta[7], db::Value(QStringLiteral("โรงเรียนบ้านหนองบัว")));
    // Slot 17 carries the notes setting of the layout being printed. It is 1 here for the first
    // sheet and 0 in the next print, where notes_next was set to 0; the two settings do not touch
    // each other.
    EXPECT_EQ(first.dta[17], db::Value(Decimal(1)));

    // Sheet 2 of 2: lines 31 to 45, its label, the continuation sheets' notes box.
    ASSERT_TRUE(m.set(QStringLiteral("sheet_choice"), Decimal(2)));
    ASSERT_TRUE(m.set(QStringLiteral("sheet"), Decimal(2)));
    ASSERT_TRUE(m.set(QStringLiteral("notes_next"), Decimal(0)));
    ASSERT_EQ(m.print(PrintTarget::Printer), Outcome::Done);
    const CapturedPrints::Print next = prints.last();
    EXPECT_EQ(next.job.layout, QStringLiteral("re2out12"));
    EXPECT_EQ(next.dta[19], db::Value(QStringLiteral("2/2")));
    EXPECT_EQ(next.dta[17], db::Value(Decimal(0)));
    const std::vector<SlipLine> lines = slips::slipLines(id);
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(next.buffer[size_t(n)], padded(slips::printLine(lines[size_t(29 + n)], false), 250)) << n;
    EXPECT_EQ(next.buffer[16].trimmed(), QString());
    // A sheet typed outside 1..N becomes 1 when the box is left.
    ASSERT_TRUE(m.set(QStringLiteral("sheet"), Decimal(5)));
    m.leave(QStringLiteral("sheet"));
    // The 5 does not fall back to the nearest sheet, 2, but to the first.
    EXPECT_EQ(m.numberOf(QStringLiteral("sheet")), Decimal(1));
}

TEST_F(SlipTest, ASlipOfSixteenLinesPrintsItsFirstSheetWhateverTheStoredChoiceAndTheSettingsKeepTheirDigits) {
    start();
    // Stored: form and data, the continuation sheet, notes off on the first sheet, flag A2 off.
    setAddress({{QStringLiteral("p_out"), QStringLiteral("2201") + QStringLiteral("101111111111111")},
                {QStringLiteral("p_out_b"), QStringLiteral("3211") + QString(17, u'1')}});
    slipCase(false, 16);
    // The stored text is read by position: mode 2, sheet choice 2, notes 0 for the first sheet, 1
    // for the continuation sheets, then the 15 flags, of which the second is 0.
    DocumentModel& m = open(slips::f2out1());
    EXPECT_EQ(m.optionOf(QStringLiteral("mode")), 2);
    EXPECT_FALSE(m.flag(2));
    ASSERT_EQ(m.showPage(slips::kPage3), Outcome::Done);
    // The stored choice is 2, the continuation sheet, but 16 lines have none. The choice is
    // brought back to 1 on the way to the print page, and the sheet controls are hidden with it.
    EXPECT_EQ(m.optionOf(QStringLiteral("sheet_choice")), 1);
    EXPECT_EQ(m.choices(QStringLiteral("sheet_choice")), std::vector<int>{1});
    for (const char* hidden : {"sheets", "sheet", "notes_next"})
        EXPECT_FALSE(m.visible(QString::fromLatin1(hidden))) << hidden;
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().job.layout, QStringLiteral("re2out11"));
    // This 0 comes from the third stored digit, so the notes setting survives although the sheet
    // choice beside it was overruled.
    EXPECT_EQ(prints.last().dta[17], db::Value(Decimal(0)));
    const std::vector<SlipLine> lines = slips::slipLines(id);
    ASSERT_EQ(lines.size(), 16u);
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(prints.last().buffer[size_t(n)],
                  padded(slips::printLine(lines[size_t(n - 1)], false), 250));
    // The restore button keeps the first sheet too.
    ASSERT_EQ(m.press(QStringLiteral("restore_settings")), Outcome::Done);
    // The stored digits still name the continuation sheet, so restoring them has to apply the same
    // limit as entering the print page did.
    EXPECT_EQ(m.optionOf(QStringLiteral("sheet_choice")), 1);

    // Keep: 19 digits into p_out, 21 into p_out_b, the rest blank; the next opening restores them.
    struct Case {
        const DocumentDef* def;
        const char* field;
        // Four settings digits and one for each flag: 4 + 15 = 19 for slip 1 and 4 + 17 = 21 for
        // slip 2.
        int digits;
    };
    for (const Case& c : {Case{&slips::f2out1(), "p_out", 19}, Case{&slips::f2out2(), "p_out_b", 21}}) {
        DocumentModel& k = open(*c.def);
        ASSERT_TRUE(k.set(QStringLiteral("mode"), Decimal(3)));
        k.setFlag(1, false);
        // Keeping the settings asks first; the answer has to be in place before the button is
        // pressed.
        s.desktop.messages.answers.assign(1, Answer::Ok);
        ASSERT_EQ(k.press(QStringLiteral("keep_settings")), Outcome::Done);
        const QString stored = addressText(c.field);
        EXPECT_EQ(db::rtrimmed(stored).size(), c.digits);
        EXPECT_TRUE(stored.startsWith(QStringLiteral("3"))) << stored.toStdString();
        // Index 4 is the first place after the four settings digits, which is flag 1, switched off
        // above. The mode 3 stands at index 0.
        EXPECT_EQ(stored[4], u'0');
        DocumentModel& again = open(*c.def);
        EXPECT_EQ(again.optionOf(QStringLiteral("mode")), 3);
        EXPECT_FALSE(again.flag(1));
    }
}

TEST_F(SlipTest, TheHeadingsOfSlipTwoAreKeptOnlyByTheirButtonsAfterTheQuestion) {
    start();
    slipCase(false, 1);
    DocumentModel& m = open(slips::f2out2());
    // Nothing is stored for the headings in this test, so the boxes open with their standard
    // wordings.
    EXPECT_EQ(m.textOf(QStringLiteral("agency")).trimmed(),
              QStringLiteral("สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน"));
    EXPECT_EQ(m.textOf(QStringLiteral("section_label")).trimmed(), QStringLiteral("กอง/ฝ่าย"));
    EXPECT_EQ(m.textOf(QStringLiteral("approver_title")).trimmed(), QStringLiteral("ผู้สั่งจ่าย"));
    ASSERT_EQ(m.press(QStringLiteral("affiliation_default")), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("affiliation")).trimmed(),
              QStringLiteral("สำนักงานเขตพื้นที่การศึกษาประถมศึกษาขอนแก่น เขต 1"));
    ASSERT_EQ(m.press(QStringLiteral("approver_title_default")), Outcome::Done);
    s.desktop.messages.answers.assign(1, Answer::Cancel);
    // The default button above changed the box alone. The refused question leaves the address
    // field empty and reports Nothing instead of Done, while the box keeps its new text for this
    // slip.
    ASSERT_EQ(m.press(QStringLiteral("affiliation_keep")), Outcome::Nothing);
    EXPECT_EQ(addressText("p_out1").trimmed(), QString());
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.text = QStringLiteral("เก็บค่านี้ไว้ใช้ครั้งต่อไป"),
                                                      .title = QStringLiteral("เก็บค่านี้ไว้ใช้ครั้งต่อไป"),
                                                      .icon = Icon::Question}));
    // Two answers, one for each of the keep buttons pressed next: each button asks its own
    // question and stores its own heading.
    s.desktop.messages.answers.assign(2, Answer::Ok);
    ASSERT_EQ(m.press(QStringLiteral("affiliation_keep")), Outcome::Done);
    ASSERT_EQ(m.press(QStringLiteral("approver_title_keep")), Outcome::Done);
    EXPECT_EQ(addressText("p_out1").trimmed(), QStringLiteral("สำนักงานเขตพื้นที่การศึกษาประถมศึกษาขอนแก่น เขต 1"));
    EXPECT_EQ(addressText("p_out3").trimmed(), QStringLiteral("หัวหน้าหน่วยพัสดุ"));
    // The heading lines print from the boxes through their slots.
    ASSERT_EQ(m.showPage(slips::kPage3), Outcome::Done);
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().job.layout, QStringLiteral("re2out21"));
    EXPECT_EQ(prints.last().dta[8], db::Value(QStringLiteral("สำนักงานเขตพื้นที่การศึกษาประถมศึกษาขอนแก่น เขต 1")));
    EXPECT_EQ(prints.last().dta[10], db::Value(QStringLiteral("หัวหน้าหน่วยพัสดุ")));
    EXPECT_EQ(prints.last().buffer[1].size(), 250);
    // Slip 2 prints its lines with the requested quantity, so the line fills the first 118 of the
    // 250 characters; slip 1 would end at 98.
    EXPECT_EQ(prints.last().buffer[1].left(118), slips::printLine(slips::slipLines(id)[0], true));
}

TEST_F(SlipTest, ACellIsStoredUnderItsLinesCheckAndOnlyTheColumnsThatTakeTypingStore) {
    OtherMachine other(in, 2);
    start();
    slipCase(false, 2);
    open(slips::f2out2());
    db::Cursor& lines = slips::slipCursor(id);
    // storeCell takes no record number: it writes to the line this cursor stands on. The test
    // checks that it is the first line, because the stored values are read back from rows[0].
    ASSERT_EQ(lines.recno(), rows[0]);
    struct Case {
        bool requisition;
        const char* field;
        QString typed;
        slips::CellOutcome outcome;
        QString stored;
    };
    // The cases run in order on the same line, so each starts from what the last one left. "1,250"
    // is stored as 1250, and the refused entries after it, a word, a negative number and a
    // quantity of a requisition, must all find 1250 still there. The note is cut to its 12
    // characters.
    const Case cases[] = {
        {false, "note", QStringLiteral("ส่งห้องวิทย์ชั้นสอง"), slips::CellOutcome::Stored,
         QStringLiteral("ส่งห้องวิทย์")},
        {false, "unitout", QStringLiteral("1,250"), slips::CellOutcome::Stored, QStringLiteral("1250")},
        {false, "unitout", QStringLiteral("สิบ"), slips::CellOutcome::Discarded, QStringLiteral("1250")},
        {false, "unitout", QStringLiteral("-3"), slips::CellOutcome::Discarded, QStringLiteral("1250")},
        {true, "unitout", QStringLiteral("9"), slips::CellOutcome::Discarded, QStringLiteral("1250")},
        // The unit name is read-only: nothing reaches the line without its check.
        {false, "nameunit", QStringLiteral("กล่อง"), slips::CellOutcome::Discarded, QStringLiteral("รีม")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + (": " + c.typed).toStdString());
        EXPECT_EQ(slips::storeCell(2, c.requisition, QString::fromLatin1(c.field), c.typed), c.outcome);
        const db::Value v =
            table(data::lichkout())
                ->readField(rows[0], data::lichkout().fieldIndex(QString::fromLatin1(c.field)));
        // Quantities are compared as numbers and not by their text, so the decimals a field stores
        // make no difference; the note and the unit name are compared without their padding.
        if (v.isNumber()) {
            EXPECT_EQ(v.toNumber(), Decimal(c.stored.toLatin1().constData()));
        } else {
            EXPECT_EQ(db::rtrimmed(v.toText()), c.stored);
        }
        // After a refused entry too the cursor must hold no pending change. One left behind could
        // be written later together with the next cell.
        EXPECT_FALSE(lines.modified());
    }
    EXPECT_FALSE(slips::slipColumns(1, true)[3].editable); // slip 1's unit name
    // Another machine changes the line meanwhile: the note is dropped with the refusal, the line
    // shows what is stored.
    lines.refresh();
    // The order matters: the cursor has just read the line, and this write then makes its copy out
    // of date. With the refresh after the write there would be no difference left for the check to
    // find.
    other.write(QStringLiteral("lichkout"), kYear, rows[0],
                {{QStringLiteral("note"), QStringLiteral("ของเขา")}});
    EXPECT_EQ(slips::storeCell(1, false, QStringLiteral("note"), QStringLiteral("ของเรา")),
              slips::CellOutcome::Conflict);
    EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                          {.text = QStringLiteral("ไม่สามารถเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น"),
                           .title = QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้"),
                           .icon = Icon::Stop}));
    EXPECT_EQ(lineText(rows[0], "note"), QStringLiteral("ของเขา"));
    // The cursor has to be brought up to date along with the refusal. If it kept the old copy, the
    // user would not see the other note and the next entry would be refused again.
    EXPECT_EQ(db::rtrimmed(lines.text(QStringLiteral("note"))), QStringLiteral("ของเขา"));
}

TEST_F(SlipTest, AnotherMachinesChangeOfTheCaseClosesTheSlipBeforeItStoresOrPrints) {
    OtherMachine other(in, 2);
    start();
    slipCase(true, 2);
    struct Case {
        const char* step;
        std::function<Outcome(DocumentModel&)> act;
    };
    const Case cases[] = {
        {"entering the print page", [](DocumentModel& m) { return m.showPage(slips::kPage3); }},
        {"a date button", [](DocumentModel& m) { return m.press(QStringLiteral("day1_server")); }},
        {"a picker", [](DocumentModel& m) { return m.press(QStringLiteral("giver_pick")); }},
        {"the print", [](DocumentModel& m) { return m.print(PrintTarget::Preview); }},
    };
    // Counts the passes, so orderline is written as 11, 12, 13 and 14. A number written twice
    // would leave the record as it was, and there would be no change to notice.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        DocumentModel& m = open(slips::f2out1());
        ASSERT_TRUE(m.set(QStringLiteral("chay"), QStringLiteral("ไม่ควรถูกเก็บ")));
        // The print needs its page, and entering that page stores the slip. It is done before the
        // other machine writes; afterwards it would close the slip itself and the print would not
        // be reached.
        if (std::string(c.step) == "the print") {
            ASSERT_EQ(m.showPage(slips::kPage3), Outcome::Done);
        }
        // Another machine withdraws the cut and cuts again with another line count.
        other.write(QStringLiteral("master1"), kYear, master1().recno(),
                    {{QStringLiteral("orderline"), 10 + ++n}});
        // Taken after the other machine's write, so the comparison below asks whether the slip
        // added anything to that record. For the print case it already holds the text stored on
        // entering the page.
        const std::vector<db::Value> before = table(data::master1())->readRow(master1().recno());
        const size_t printed = prints.prints.size();
        EXPECT_EQ(c.act(m), Outcome::Closed);
        EXPECT_TRUE(m.closed());
        EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.icon = Icon::Stop}));
        EXPECT_EQ(table(data::master1())->readRow(master1().recno()), before);
        EXPECT_EQ(prints.prints.size(), printed);
        // Brings the cursor up to the other machine's record before the next pass opens a slip on
        // it. The slip of this pass is closed, so each pass opens a new one.
        master1().refresh();
    }
}

} // namespace
} // namespace mrv::test

namespace mrv::test {
namespace {

// The four layouts printed to PDF with the Thai of a real slip (stacked marks, lower vowels, long
// names), read back: each sheet holds its own lines and the signers' names on one page.
TEST_F(SlipTest, TheFourLayoutsPrintTheirSheetsWithTheSlipsThai) {
    start();
    installLayouts();
    // With this variable set, the PDFs and pictures go to the folder it names and can be looked at
    // after the run; unset or empty, they go to the test's temporary folder.
    const QString keep = qEnvironmentVariable("MRV_KEEP_PRINTS");
    prints.pdfFolder = keep.isEmpty() ? tmp.path() : keep;
    slipCase(true, 45);
    table(data::lichkout())
        ->write(rows[0], {{QStringLiteral("chkname"), QStringLiteral("กระดาษถ่ายเอกสาร ปฏิบัติการพื้นฐาน ศักดิ์สิทธิ์")},
                          {QStringLiteral("note"), QStringLiteral("ด่วนที่สุด")}});
    table(data::lichkout())
        ->write(rows[44], {{QStringLiteral("chkname"), QStringLiteral("หมึกพิมพ์กาญจนาภิเษก")}});
    writeCaseFields({{QStringLiteral("mob"), QStringLiteral("นางสาวกาญจนา ปฏิบัติดี")},
                     {QStringLiteral("pumob"), QStringLiteral("นายศักดิ์ชัย พื้นฐานดี")},
                     {QStringLiteral("chay"), QStringLiteral("กิจกรรมปฏิบัติการวิทยาศาสตร์พื้นฐาน")},
                     {QStringLiteral("fay"), QStringLiteral("กลุ่มบริหารงานวิชาการ")},
                     {QStringLiteral("booknoout"), QStringLiteral("3")},
                     {QStringLiteral("lagtiout"), QStringLiteral("27")}});
    // The rank of the receiver on behalf stands right before the name, not at the far end of its slice.
    writeSlices({{"out_rank1", QStringLiteral("ว่าที่ร้อยตรีหญิง")}});
    // At most one blank may stand between rank and name. A rank printed with the padding of its
    // slice would leave a gap, and the match would fail.
    const QRegularExpression behalf(QStringLiteral("ว่าที่ร้อยตรีหญิง ?นางสาวกาญจนา ปฏิบัติดี"));
    struct Case {
        const DocumentDef* def;
        int choice, sheet;
        QString layout;
        QStringList texts;
    };
    const QString first = QStringLiteral("กระดาษถ่ายเอกสาร ปฏิบัติการพื้นฐาน ศักดิ์สิทธิ์");
    const Case cases[] = {
        {&slips::f2out1(),
         1,
         1,
         QStringLiteral("re2out11"),
         {QStringLiteral("ใบเบิกพัสดุ"), QStringLiteral("ตามรายการที่แนบ 2 หน้า"), QStringLiteral("15/2567"),
          kRequester, QStringLiteral("นางสาวกาญจนา ปฏิบัติดี"), QStringLiteral("นายศักดิ์ชัย พื้นฐานดี"), kAdmin3,
          QStringLiteral("อนุญาตให้เบิกได้"), QStringLiteral("ผู้สั่งจ่าย")}},
        {&slips::f2out1(),
         2,
         1,
         QStringLiteral("re2out12"),
         {QStringLiteral("ใบต่อใบเบิกพัสดุ"), first, QStringLiteral("ด่วนที่สุด"), QStringLiteral("1/2")}},
        {&slips::f2out1(),
         2,
         2,
         QStringLiteral("re2out12"),
         {QStringLiteral("หมึกพิมพ์กาญจนาภิเษก"), QStringLiteral("2/2")}},
        {&slips::f2out2(),
         1,
         1,
         QStringLiteral("re2out21"),
         {QStringLiteral("สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน"), QStringLiteral("กลุ่มบริหารงานวิชาการ"),
          QStringLiteral("ตามรายการที่แนบ 2 หน้า"), kRequester, QStringLiteral("นางสาวกาญจนา ปฏิบัติดี"),
          QStringLiteral("อนุญาตให้เบิกจ่ายได้"), QStringLiteral("ผู้สั่งจ่าย"), QStringLiteral("ได้ตรวจ หักจำนวนแล้ว")}},
        {&slips::f2out2(),
         2,
         1,
         QStringLiteral("re2out22"),
         {QStringLiteral("จำนวนขอเบิก"), first, QStringLiteral("1/2")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.toStdString() + " " + std::to_string(c.sheet));
        DocumentModel& m = open(*c.def);
        ASSERT_EQ(saveAll(), Outcome::Done);
        ASSERT_TRUE(m.set(QStringLiteral("sheet_choice"), Decimal(c.choice)));
        ASSERT_TRUE(m.set(QStringLiteral("sheet"), Decimal(c.sheet)));
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        // A stop and not just a failure: the texts below belong to this layout and would say
        // nothing about another one.
        ASSERT_EQ(p.job.layout, c.layout);
        EXPECT_EQ(report::testing::pdfPages(p.pdf), 1);
        // Both sides are squeezed the same way, so the spacing the PDF reader puts between pieces
        // of Thai does not decide the comparison.
        const QString text = squeezed(report::testing::pdfText(p.pdf));
        for (const QString& t : c.texts)
            EXPECT_TRUE(text.contains(squeezed(t))) << t.toStdString();
        // The first sheets alone carry the signers. The text is read again without squeezing,
        // because here the blank between rank and name is the very thing tested.
        if (c.layout == QLatin1String("re2out11") || c.layout == QLatin1String("re2out21")) {
            EXPECT_TRUE(behalf.match(report::testing::pdfText(p.pdf)).hasMatch());
        }
        // The sheet number is part of the file name, since re2out12 is printed for two sheets and
        // the second picture would otherwise replace the first.
        report::testing::pdfToPng(
            p.pdf, 1, QDir(prints.pdfFolder).filePath(c.layout + QStringLiteral("_%1").arg(c.sheet)), 110);
    }
}

} // namespace
} // namespace mrv::test

#include "documents/forms/documentform.h"
#include "documents/slips/forms/widgets.h"
#include "support/keys.h"
#include "ui/mastergrid.h"
#include "ui/pageframe.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace mrv::test {
namespace {

// The slips as the user sees them: the lines' grid on the first page, the note typed into its cell
// and left for another page stored, the unit name and a requisition's requested quantity not
// taking typing, the continuation controls hidden for a short slip.
TEST_F(SlipTest, TheFormsGridStoresANoteLeftForAnotherPageAndOnlyTheNoteColumnsTakeTyping) {
    start();
    slipCase(true, 3);
    slips::registerWidgets();
    openHub();
    FormHost formHost;
    DocumentForm f(slips::f2out2(), cases::caseContext(), formHost, prints);
    ASSERT_TRUE(f.opened());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("[ ปีงบประมาณ 67 ] ใบเบิกพัสดุ แบบที่ 2 รหัสใบเบิกพัสดุ %1").arg(id));
    auto* grid = f.findChild<MasterGrid*>(QStringLiteral("slip_lines"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->headerText(2), QStringLiteral("จำนวนขอเบิก"));
    // Columns of slip 2's grid, counted from 0. Another column put before one of them would shift
    // these numbers.
    const int note = 5, unit = 4, requested = 2;
    EXPECT_TRUE(grid->cellEditable(0, note));
    EXPECT_FALSE(grid->cellEditable(0, unit));
    EXPECT_FALSE(grid->cellEditable(0, requested)); // a requisition's: linked
    keepPicture(&f, QStringLiteral("slips/f2out2_page1.png"));

    // Typed into the second line's note, then F3: the cell is left and the note stored.
    grid->setFocus();
    // Row 1 is the second line, so the note is looked for in rows[1] afterwards. A cell stored at
    // the first line instead would be caught.
    grid->setCurrentCell(1, note);
    grid->edit(grid->model()->index(1, note));
    QApplication::processEvents();
    // The open cell editor holds the focus. If the cell had not gone into editing, the cast would
    // give null and the test would stop at the next line.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    typeText(editor, QStringLiteral("ห้องวิทย์"));
    // The key goes to the editor and not to the form, as it does for a user still typing in the
    // cell. The page change has to close the editor and store its text first.
    QTest::keyClick(editor, Qt::Key_F3);
    QApplication::processEvents();
    EXPECT_EQ(f.pages()->currentPage(), slips::kPage2);
    EXPECT_EQ(lineText(rows[1], "note"), QStringLiteral("ห้องวิทย์"));
    keepPicture(&f, QStringLiteral("slips/f2out2_page2.png"));
    QTest::keyClick(&f, Qt::Key_F4);
    QApplication::processEvents();
    EXPECT_EQ(f.pages()->currentPage(), slips::kPage3);
    // Three lines fit the first sheet, so there is no number of continuation sheets to show.
    EXPECT_FALSE(f.box(QStringLiteral("sheets"))->isVisible());
    keepPicture(&f, QStringLiteral("slips/f2out2_page3.png"));
    f.reject();
}

} // namespace
} // namespace mrv::test
