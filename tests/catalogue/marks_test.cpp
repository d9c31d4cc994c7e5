// Kind marks and the barcode label sheet: marking, pages, label lines and a sheet whose barcodes a
// scanner reads back as the transfer codes.
#include "catalogue/lookup.h"
#include "catalogue/marks.h"

#include <QProcess>

#include <set>

#include "prints_fixture.h"

namespace mrv::test {
namespace {

using catalogue::EntryField;
using catalogue::LabelMarks;

// Checks the label sheet from the single text line up to barcodes read back from a rendered page.
// A line is 126 characters: the 13-digit transfer code (register digit, five digits of type, seven
// of kind), the register again, both codes without leading zeros in 5 and 7 places, and two names
// of 50. Marks are stored in get1 as "#". enterMarked() narrows the list to the marked kinds and
// gives the page count at 30 labels a page, printPage() prints one of those pages, and
// leaveMarked() lists all kinds again.
TEST(Labels, LineByPosition) {
    const QString l = catalogue::labelLine(Register::Consumables, "00012", "0000007", "วัสดุงานบ้าน", "ไม้กวาด");
    ASSERT_EQ(l.size(), 126);
    EXPECT_EQ(l.mid(0, 13), "1000120000007");
    EXPECT_EQ(l.mid(13, 1), "1");
    EXPECT_EQ(l.mid(14, 5), "   12");
    EXPECT_EQ(l.mid(19, 7), "      7");
    EXPECT_EQ(l.mid(26, 50), QStringLiteral("วัสดุงานบ้าน").leftJustified(50, u' '));
    EXPECT_EQ(l.mid(76, 50), QStringLiteral("ไม้กวาด").leftJustified(50, u' '));
    // A kind whose type row is gone prints a blank type name, the rest filled.
    const QString d = catalogue::labelLine(Register::Durable, "00002", "0000002", "", "สิ่งปลูกสร้าง");
    EXPECT_EQ(d.left(14), "30000200000023");
    EXPECT_EQ(d.mid(26, 50).trimmed(), QString());

    for (auto [marked, pages] : {std::pair{0, 0}, {1, 1}, {30, 1}, {31, 2}, {60, 2}, {61, 3}})
        EXPECT_EQ(catalogue::labelPages(marked), pages) << marked;
}

// Seven kinds whose codes share endings and whose names hold a percent sign, an underscore and an
// apostrophe, so that the entry cases can tell a plain match from a pattern. A newly added kind
// starts out marked.
class Marks : public CataloguePrintTest {
protected:
    void SetUp() override {
        CataloguePrintTest::SetUp();
        {
            auto d = machine(1);
            struct Row {
                const char *type, *kind, *name;
            };
            const Row rows[] = {
                {"00001", "0000001", "กระดาษ A4"}, {"00001", "0000005", "กระดาษ F4"},
                {"00011", "0000015", "ปากกาลูกลื่น"}, {"00021", "0000002", "%ส่วนลด"},
                {"00012", "0000003", "แฟ้ม"},       {"00112", "0000051", "O'Brien ink"},
                {"00002", "0000004", "ดินสอ_2B"},
            };
            for (const Row& r : rows) {
                // Two rows share type 00001, so a type is added just the first time it comes up.
                if (!catalogue::findType(*d, Register::Consumables, r.type))
                    addType(*d, Register::Consumables, r.type, QStringLiteral("ประเภท ") + r.type);
                addKind(*d, Register::Consumables, r.type, r.kind, QString::fromUtf8(r.name));
            }
        }
        start();
    }
    // Reads the marks from the stored table and not from the list's own cursor, so a mark that was
    // set but not yet written does not count. Record numbers start at 1.
    std::set<QString> markedCodes() {
        std::set<QString> out;
        auto t = engine().table(data::typd11());
        for (qint64 r = 1; r <= t->reccount(); ++r)
            if (text(engine(), data::typd11(), r, "get1") == "#")
                out.insert(text(engine(), data::typd11(), r, "bar"));
        return out;
    }
};

TEST_F(Marks, MarkByEntryAddsMarksToWhatMatches) {
    struct Case {
        EntryField field;
        const char* typed;
        std::set<QString> marked;
    };
    // A code matches by its ending: type 1 finds 00001, 00011 and 00021 but not 00012, and kind 5
    // finds 0000005 and 0000015. A name matches by its beginning, so a piece from the middle finds
    // nothing. The percent sign and underscore stand for themselves; read as wildcards they would
    // mark all seven.
    const Case cases[] = {
        {EntryField::TypeCode, "1", {"1000010000001", "1000010000005", "1000110000015", "1000210000002"}},
        {EntryField::TypeCode, "12", {"1000120000003", "1001120000051"}},
        {EntryField::TypeCode, "   ", {}},
        {EntryField::KindCode, "5", {"1000010000005", "1000110000015"}},
        {EntryField::KindCode, "0000051", {"1001120000051"}},
        {EntryField::KindName, "กระดาษ", {"1000010000001", "1000010000005"}},
        {EntryField::KindName, "ดาษ", {}},
        {EntryField::KindName, "%", {"1000210000002"}},
        {EntryField::KindName, "_", {}},
        {EntryField::KindName, "'", {}},
        {EntryField::KindName, "O'", {"1001120000051"}},
        {EntryField::KindCode, "%", {}},
    };
    LabelMarks m(Register::Consumables, catalogue::Access::Upkeep);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // markByEntry() adds to the marks already there, so each case has to start from none.
        m.markAll(false);
        ASSERT_TRUE(markedCodes().empty());
        m.narrow(c.field, c.typed);
        // A blank entry is left out of the count check; for it, the marks alone are compared.
        if (!QString(c.typed).trimmed().isEmpty()) {
            EXPECT_EQ(m.kinds().count(), qint64(c.marked.size()));
        }
        // Gets the same field and text as narrow(), so the kinds marked are the ones the narrowed
        // list has just counted.
        m.markByEntry(c.field, c.typed);
        EXPECT_EQ(markedCodes(), c.marked);
        EXPECT_TRUE(m.kinds().filter().isEmpty()); // every kind listed again, from the first
        EXPECT_EQ(m.kinds().text("bar"), "1000010000001");
        EXPECT_FALSE(m.kinds().table().holdsAny());
    }
    // The fields go round in a ring: after the name comes the type code again.
    EXPECT_EQ(LabelMarks::nextField(EntryField::TypeCode), EntryField::KindCode);
    EXPECT_EQ(LabelMarks::nextField(EntryField::KindName), EntryField::TypeCode);
    m.markAll(true);
    EXPECT_EQ(markedCodes().size(), 7u);
}

TEST_F(Marks, SingleMarksAreCheckedAndNeedTheRight) {
    {
        LabelMarks m(Register::Consumables, catalogue::Access::Upkeep);
        EXPECT_EQ(m.title(), "พิมพ์ บาร์โค้ด/บัญชีวัสดุสิ้นเปลือง");
        // The mark as it was before the change is handed to finishMark(), which weighs the row
        // against it.
        const QString noted = m.kinds().text("get1");
        m.toggle();
        EXPECT_EQ(m.finishMark(noted), catalogue::WriteOutcome::Stored);
        EXPECT_EQ(text(engine(), data::typd11(), m.kinds().recno(), "get1"), "");
        m.setMark(true);
        m.setMark(false);
        // Set and taken away again, the mark equals the noted blank, so there is nothing to write.
        EXPECT_EQ(m.finishMark(" "), catalogue::WriteOutcome::Unchanged);

        // Another machine changes the kind meanwhile: this mark is thrown away.
        m.setMark(true);
        // The other machine changes the name, not the mark, and that is enough for a conflict: the
        // whole row is compared, not just the marked field.
        machine(2)->table(data::typd11())->write(m.kinds().recno(), {{"n_chanit", "กระดาษ A4 70 แกรม"}});
        EXPECT_EQ(m.finishMark(" "), catalogue::WriteOutcome::Conflict);
        EXPECT_EQ(text(engine(), data::typd11(), m.kinds().recno(), "get1"), "");
    }
    // Without the upkeep right the calls do nothing and raise no error: toggle() leaves the row
    // unmodified, markAll() clears no mark and markByEntry() reports 0.
    LabelMarks readOnly(Register::Consumables, catalogue::Access::ChooseOnly);
    readOnly.toggle();
    EXPECT_FALSE(readOnly.kinds().modified());
    readOnly.markAll(false);
    EXPECT_EQ(readOnly.markByEntry(EntryField::TypeCode, "1"), 0);
    EXPECT_EQ(markedCodes().size(), 6u); // all but the one cleared above
}

TEST_F(Marks, PagesOfMarkedKinds) {
    LabelMarks m(Register::Consumables, catalogue::Access::Upkeep);
    m.markAll(false);
    // With nothing marked there are no pages, the list stands at its end, and printPage() refuses
    // without creating a file.
    EXPECT_EQ(m.enterMarked(), 0);
    EXPECT_TRUE(m.kinds().eof());
    EXPECT_FALSE(m.printPage(1, PrintTarget::Pdf, pdf("none")));
    EXPECT_FALSE(QFile::exists(pdf("none")));
    m.leaveMarked();
    EXPECT_EQ(m.kinds().count(), 7);

    // 31 marked kinds: two pages, the second with one label.
    {
        // 24 more kinds on top of the seven make 31, one more than a page holds.
        for (int k = 1; k <= 24; ++k)
            addKind(engine(), Register::Consumables, "00002", catalogue::kindCode(100 + k),
                    QStringLiteral("ชนิด %1").arg(k));
    }
    m.markAll(true);
    EXPECT_EQ(m.enterMarked(), 2);
    EXPECT_EQ(m.marked(), 31);
    // With two pages, a page number outside 1 to 2 falls back to page 1.
    EXPECT_EQ(m.pageOf(3), 1);
    EXPECT_EQ(m.pageOf(0), 1);
    EXPECT_EQ(m.pageOf(2), 2);
    ASSERT_TRUE(m.printPage(2, PrintTarget::Pdf, pdf("page2")));
    // The last marked kind in type-then-kind order.
    EXPECT_EQ(line(1).left(13), "1001120000051");
    // The unused places of the last page must be blank, or labels from an earlier page would be
    // printed again.
    for (int n = 2; n <= 30; ++n)
        EXPECT_TRUE(line(n).trimmed().isEmpty()) << n;
    // Text taken from the PDF may lose the apostrophe, so both spellings pass. The blank in the
    // name is gone because flatText() gives the text without spaces.
    EXPECT_TRUE(flatText(pdf("page2")).contains("OBrienink") ||
                flatText(pdf("page2")).contains("O'Brienink"));
    EXPECT_FALSE(m.kinds().table().holdsAny());
}

// The codes a barcode reader finds on page 1 of a PDF rendered at 300 dpi.
std::set<QString> decodedBarcodes(const QString& pdfFile, const QString& stem) {
    const QString png = report::testing::pdfToPng(pdfFile, 1, stem, 300);
    EXPECT_FALSE(png.isEmpty());
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), png});
    // Also false when the program cannot be started. The failure is added by hand, since a fatal
    // check cannot be used in a function that returns a value.
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << "zbarimg did not finish";
        return {};
    }
    std::set<QString> out;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        out.insert(l.trimmed());
    return out;
}

TEST_F(Marks, ALabelSheetsBarcodesReadBackAsTheTransferCodes) {
    std::set<QString> expected;
    {
        // 23 kinds beside the seven fill one page exactly. Their codes are multiples of 37, the
        // last being 23 * 37 = 851, and the first name is longer than the 50 places a label line
        // gives it.
        for (int k = 1; k <= 23; ++k)
            addKind(engine(), Register::Consumables, "00002", catalogue::kindCode(k * 37),
                    k == 1 ? QStringLiteral("กระดาษถ่ายเอกสารสีขาวขนาดเอสี่หนาแปดสิบแกรมห้าร้อยแผ่น")
                           : QStringLiteral("ชนิดวัสดุสำหรับทดสอบฉลากลำดับที่ %1").arg(k));
    }
    LabelMarks m(Register::Consumables, catalogue::Access::Upkeep);
    m.markAll(true);
    ASSERT_EQ(m.enterMarked(), 1);
    // Collected after enterMarked(), so the expected codes come from the very rows that are about
    // to be printed.
    for (bool ok = m.kinds().top(); ok; ok = m.kinds().next())
        expected.insert(m.kinds().text("bar"));
    ASSERT_EQ(expected.size(), 30u);
    ASSERT_TRUE(m.printPage(1, PrintTarget::Pdf, pdf("labels")));
    EXPECT_EQ(report::testing::pdfPages(pdf("labels")), 1);
    EXPECT_EQ(decodedBarcodes(pdf("labels"), tmp.filePath("labels")), expected);
    const QString text = flatText(pdf("labels"));
    EXPECT_TRUE(text.contains("ชนิดวัสดุสำหรับทดสอบฉลากลำดับที่23"));
    EXPECT_TRUE(text.contains("1000020000851"));
    report::testing::keepForViewing(pdf("labels"), "cat/repd201");
}

TEST_F(Marks, DurableLabelsCarryTheirRegisterDigit) {
    LabelMarks m(Register::Durable, catalogue::Access::Upkeep);
    EXPECT_EQ(m.title(), "พิมพ์ บาร์โค้ด/ทะเบียนครุภัณฑ์");
    ASSERT_EQ(m.enterMarked(), 1); // the fixed kinds start marked
    ASSERT_TRUE(m.printPage(1, PrintTarget::Pdf, pdf("durable")));
    // 3 is the register digit, 00001 the type, 0000001 the kind, and the last 3 the register
    // again.
    EXPECT_EQ(line(1).left(14), "30000100000013");
    EXPECT_EQ(line(1).mid(26, 50).trimmed(), "ที่ดิน");
    EXPECT_EQ(line(3).mid(76, 50).trimmed(), "สิ่งปลูกสร้าง");
    // Comparing whole sets also shows that the empty places of the sheet carry no readable
    // barcode.
    EXPECT_EQ(decodedBarcodes(pdf("durable"), tmp.filePath("durable")),
              (std::set<QString>{"3000010000001", "3000020000001", "3000020000002"}));
}

} // namespace
} // namespace mrv::test
