// The slice map, the texts of its kinds, the rebuild of a packed field, and the one writer of a case
// row: the row lock, the administrator's edit lock, the guarded save and another machine's slices.
#include "cases/slices.h"

#include "cases/caselist.h"
#include "cases/casewriter.h"
#include "cases/newcase.h"
#include "cases/reportslices.h"
#include "core/thaitext.h"
#include "report/expression.h"

#include <QSet>

#include <map>

#include "casefixture.h"

namespace mrv::test {
namespace {

using namespace cases;

// Checks how values are packed into fixed-width pieces of text fields, and how a case row holding
// them is saved. The first tests need no stored case: they check the map itself, then the path
// from a value through formatSlice and rebuildField to the field text, and back through sliceValue
// or an expression. The CaseWriterTest cases create case 1, let a second machine change or lock
// its row, and then compare the outcome of writeCase or storeTotals with what is stored. Their
// order of steps matters, since the other machine has to act between this machine's reading and
// its saving.
TEST(SliceMapTest, EveryPackedFieldIsTiledExactly) {
    QStringList wanted = {"add2",   "bank",    "rub1",  "nob1",  "nob2",     "nob3", "krongkan", "usengob",
                          "n_buy1", "n_sale1", "sab1",  "sab2",  "baijang2", "qua",  "jay1",     "jay2",
                          "jay3",   "song1",   "song2", "song3", "pra1",     "pra2", "pra3"};
    for (int n = 1; n <= 9; ++n)
        wanted << QStringLiteral("c_re%1").arg(n);
    for (int n = 1; n <= 35; ++n)
        wanted << QStringLiteral("cr%1").arg(n);
    for (int n = 1; n <= 6; ++n)
        wanted << QStringLiteral("skr%1").arg(n);
    // Only presence is checked here, so a further packed field does not fail this loop; the tiling
    // below covers it as well.
    for (const QString& f : wanted)
        EXPECT_TRUE(packedFields().contains(f)) << f.toStdString();

    // The addresses outlive this loop and are compared with findSlice further down, so sliceMap
    // has to hand out the same stored objects at each call.
    std::map<QString, std::vector<const Slice*>> byField;
    for (const Slice& s : sliceMap())
        byField[s.field].push_back(&s);
    for (const QString& f : packedFields()) {
        SCOPED_TRACE(f.toStdString());
        const db::FieldDef& def = data::master1().field(f);
        ASSERT_EQ(def.type, db::FieldType::Text);
        // A packed field without slices gives an empty list here; next then stays 1, and 0 does
        // not match the field's width.
        std::vector<const Slice*> pieces = byField[f];
        // The map need not list a field's slices by position, but the walk below does need them
        // so.
        std::sort(pieces.begin(), pieces.end(), [](auto* a, auto* b) { return a->start < b->start; });
        // Positions count from 1, and next is the first character not yet covered. In c_re2 the
        // slice [1,70] moves it to 71 and [71,60] to 131; the final [191,60] leaves 251, which
        // matches the width of 250.
        int next = 1;
        for (const Slice* s : pieces) {
            EXPECT_EQ(s->start, next) << s->name.toStdString(); // no gap, no overlap
            next = s->start + s->width;
        }
        EXPECT_EQ(next - 1, def.width); // the last piece ends with the field
    }
    // These kinds produce text of one fixed length, so a slice of another width would cut it or
    // shift its neighbours. Kinds missing here may have any width.
    const std::map<SliceKind, int> widths = {{SliceKind::Amount14, 14},
                                             {SliceKind::Amount17, 17},
                                             {SliceKind::Date8, 8},
                                             {SliceKind::ThaiDate21, 21}};
    for (const Slice& s : sliceMap()) {
        if (widths.count(s.kind)) {
            EXPECT_EQ(s.width, widths.at(s.kind)) << s.name.toStdString();
        }
        // Free pieces fill the stretches that have no name, which lets the tiling come out exact
        // without making them reachable by name.
        if (s.kind == SliceKind::Free) {
            EXPECT_TRUE(s.name.isEmpty());
        } else {
            // Comparing addresses also catches a name used twice: the lookup can return only one
            // of the two, so the other fails.
            ASSERT_EQ(findSlice(s.name), &s) << s.name.toStdString();
        }
    }
    // There are two lookups for two needs: findSlice lets the caller test for an unknown name,
    // while slice treats it as a programming error.
    EXPECT_EQ(findSlice(QStringLiteral("no_such_slice")), nullptr);
    EXPECT_THROW(slice(QStringLiteral("no_such_slice")), std::logic_error);
}

TEST(SliceMapTest, RepeatedGroupsLieWhereTheirRowsDo) {
    struct Expect {
        const char* name;
        const char* field;
        int start, width;
        SliceKind kind;
    };
    // A regular group can be computed: usengob_10 starts at 1 + 9 x 14 = 127 and anu3_items4 at 1
    // + 3 x 50 = 151. The f3_6 rows cannot be, because row 5 lies in cr28 while rows 1, 2 and 4
    // lie in cr29.
    const Expect expected[] = {
        {"usengob_1", "usengob", 1, 14, SliceKind::Amount14},
        {"usengob_10", "usengob", 127, 14, SliceKind::Amount14},
        {"f3_6_row1_date", "cr29", 1, 8, SliceKind::Date8},
        {"f3_6_row2_kind", "cr29", 69, 1, SliceKind::Text},
        {"f3_6_row4_receipt", "cr29", 218, 23, SliceKind::Text},
        {"f3_6_row5_date", "cr28", 137, 8, SliceKind::Date8},
        {"f3_6_row5_outstanding", "cr28", 160, 14, SliceKind::Amount14},
        {"anu3_items4", "cr20", 151, 50, SliceKind::Text},
        {"anu3_bidders1", "cr21", 1, 50, SliceKind::Text},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.name);
        // A misspelt name throws here and ends the test, leaving the entries after it unchecked.
        const Slice& s = slice(QString::fromLatin1(e.name));
        EXPECT_EQ(s.field, QString::fromLatin1(e.field));
        EXPECT_EQ(s.start, e.start);
        EXPECT_EQ(s.width, e.width);
        EXPECT_EQ(s.kind, e.kind);
    }
}

TEST(SliceTextTest, DatesAndAmountsInTheirFixedWidths) {
    // Two-digit Christian years, never the four-digit date setting ("04/02/20" for 2024).
    EXPECT_EQ(shortDateText(QDate(2024, 2, 4)), QStringLiteral("04/02/24"));
    EXPECT_EQ(parseShortDate(QStringLiteral("04/02/24")), QDate(2024, 2, 4));
    // The two digits are read as a year from 2000 on, so 99 means 2099 and a date in 1999 has no
    // short text.
    EXPECT_EQ(parseShortDate(QStringLiteral("31/12/99")), QDate(2099, 12, 31));
    // A missing date is eight blanks, which keeps the slice's width, and the first text below
    // shows that blanks read back as no date.
    EXPECT_EQ(shortDateText(QDate()), QString(8, u' '));
    for (const char* bad : {"        ", "04-02-24", "31/02/24", "04/02/2024"})
        EXPECT_FALSE(parseShortDate(QString::fromLatin1(bad)).isValid()) << bad;

    // Thai dates carry the Buddhist year, 543 ahead: 2024 is written 2567 and 2566 is read as
    // 2023. The blanks that pad the slice are accepted, a shortened month name is not.
    EXPECT_EQ(datetocOrBlank(QDate(2024, 2, 4)), QStringLiteral("4 กุมภาพันธ์ 2567"));
    EXPECT_EQ(parseThaiDate(QStringLiteral("30 พฤศจิกายน 2566       ")), QDate(2023, 11, 30));
    EXPECT_FALSE(parseThaiDate(QStringLiteral("30 พฤศจิกา 2566")).isValid());

    struct Amount {
        const char* value;
        int width;
        const char* text; // nullptr: does not fit
    };
    // Halves round away from zero on both sides. Eleven digits, the point and two decimals fill 14
    // characters exactly, so one more digit or a minus sign no longer fits. Width 17 takes twelve
    // digits with two blanks to spare.
    const Amount amounts[] = {
        {"1234.5", 14, "       1234.50"},
        {"0.005", 14, "          0.01"},
        {"-0.005", 14, "         -0.01"},
        {"99999999999.99", 14, "99999999999.99"},
        {"100000000000", 14, nullptr},
        {"-99999999999.99", 14, nullptr},
        {"100000000000", 17, "  100000000000.00"},
    };
    for (const Amount& a : amounts) {
        SCOPED_TRACE(a.value);
        const std::optional<QString> t = amountText(Decimal(a.value), a.width);
        // An amount that is too long gives no text at all, since a cut one would read as another
        // amount. Asserting first keeps the comparison with a null text from being reached.
        ASSERT_EQ(bool(t), a.text != nullptr);
        if (t) {
            EXPECT_EQ(*t, QString::fromLatin1(a.text));
        }
    }
}

TEST(SliceTextTest, FormattingByKind) {
    const Slice& due = slice(QStringLiteral("buy_due_date"));
    const Slice& goods = slice(QStringLiteral("goods_value"));
    const Slice& thai = slice(QStringLiteral("jay_order_date_th"));
    SliceProblem p = SliceProblem::None;
    EXPECT_EQ(formatSlice(due, QDate(2024, 2, 4), &p), QStringLiteral("04/02/24"));
    // A refused value returns empty text and its reason in p. That differs from a cleared slice,
    // which is blanks in the full width.
    EXPECT_EQ(formatSlice(due, QDate(1999, 12, 31), &p), QString());
    EXPECT_EQ(p, SliceProblem::DateOutOfRange);
    EXPECT_EQ(formatSlice(goods, Decimal("-99999999999.99"), &p), QString());
    EXPECT_EQ(p, SliceProblem::AmountTooLarge);
    EXPECT_EQ(formatSlice(goods, QString(), &p), QString(14, u' ')); // cleared: take the totals again
    // p still held AmountTooLarge from the call before, so this also shows that a successful call
    // resets it.
    EXPECT_EQ(p, SliceProblem::None);
    EXPECT_EQ(formatSlice(thai, QDate(2024, 2, 4), &p), db::padToChars(QStringLiteral("4 กุมภาพันธ์ 2567"), 21));
    // A value of the wrong type is a mistake in the calling code, not in the user's input, so it
    // throws instead of setting p. Empty text is the exception for an amount, as it clears the
    // slice.
    EXPECT_THROW(formatSlice(goods, QStringLiteral("12"), &p), std::logic_error);
    EXPECT_THROW(formatSlice(due, Decimal("1"), &p), std::logic_error);

    // goods_value takes characters 163 to 176, hence 162 blanks in front. The field may end right
    // after the slice.
    EXPECT_EQ(sliceValue(goods, QString(162, u' ') + QStringLiteral("       1234.50")),
              db::Value(Decimal("1234.5")));
    // A blank amount reads as empty text and not as zero, so a cleared value stays distinct from
    // an entered 0.00.
    EXPECT_EQ(sliceValue(goods, QString(250, u' ')), db::Value(QString()));
    EXPECT_EQ(sliceValue(due, QStringLiteral("04/02/24")), db::Value(QDate(2024, 2, 4)));
}

TEST(SliceTextTest, RebuildKeepsEverythingOutsideTheFormsSlices) {
    const Slice& first = slice(QStringLiteral("anu1_signer2_caption")); // c_re2 [1,70]
    const Slice& middle = slice(QStringLiteral("anu_officer_name"));    // c_re2 [71,60]
    const Slice& last = slice(QStringLiteral("anu_director_name"));     // c_re2 [191,60]
    // Widths count characters and not bytes: 60 of these letters are kept although each takes
    // three bytes in UTF-8.
    const QString thai65 = QString(65, QChar(0x0E01));                  // 65 Thai letters
    struct Case {
        const char* what;
        QString stored;
        const Slice* slice;
        QString text;
        QString expectedSlice;
    };
    // The filler makes a changed character outside the slice visible, which blanks would hide.
    const QString sentinel(250, u'#');
    const Case cases[] = {
        {"at the start, padded", sentinel, &first, QStringLiteral("หัวหน้าเจ้าหน้าที่"),
         db::padToChars(QStringLiteral("หัวหน้าเจ้าหน้าที่"), 70)},
        {"in the middle, cut to its width", sentinel, &middle, thai65, thai65.left(60)},
        {"at the end of the field", sentinel, &last, QStringLiteral("นายเอก"),
         db::padToChars(QStringLiteral("นายเอก"), 60)},
        {"a field stored short", QStringLiteral("##"), &middle, QStringLiteral("x"),
         db::padToChars(QStringLiteral("x"), 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No problem pointer is needed for these texts, because a long one is cut to the width and
        // not refused.
        const QString out = rebuildField(QStringLiteral("c_re2"), c.stored,
                                         {{c.slice, formatSlice(*c.slice, c.text, nullptr)}});
        ASSERT_EQ(out.size(), 250);
        EXPECT_EQ(out.mid(c.slice->start - 1, c.slice->width), c.expectedSlice);
        // A field stored short is widened before the slice goes in: with only two characters
        // stored, positions 3 to 70 become blanks and the slice still starts at 71.
        const QString kept = db::padToChars(c.stored, 250);
        EXPECT_EQ(out.left(c.slice->start - 1), kept.left(c.slice->start - 1));
        EXPECT_EQ(out.mid(c.slice->start - 1 + c.slice->width),
                  kept.mid(c.slice->start - 1 + c.slice->width));
    }
    // The slice belongs to c_re2, so putting it into c_re3 would overwrite whatever lies at the
    // same positions there.
    EXPECT_THROW(rebuildField(QStringLiteral("c_re3"), sentinel, {{&middle, QString(60, u'x')}}),
                 std::logic_error);
}

TEST(SliceTextTest, LayoutsReadSlicesByName) {
    struct Row : report::EvalContext {
        QString cr30 = QString(162, u' ') + QStringLiteral("      52300.00") + QString(78, u' ');
        QString cre1 = QStringLiteral("04/02/24") + QString(242, u' ');
        // Only the two fields used below are answered, so a slice that read another field or table
        // would get nothing.
        std::optional<db::Value> field(const QString& table, const QString& name) override {
            if (table != QStringLiteral("master1")) return std::nullopt;
            if (name == QStringLiteral("cr30")) return db::Value(cr30);
            if (name == QStringLiteral("c_re1")) return db::Value(cre1);
            return std::nullopt;
        }
        std::optional<db::Value> name(const QString&) override { return std::nullopt; }
        db::Value dta(int) override { return {}; }
    } row;
    report::FunctionTable functions = report::FunctionTable::standard();
    // The standard functions are extended before parsing, because parse takes the table in which
    // it looks names up.
    addSliceFunction(functions);
    EXPECT_EQ(report::Expression::parse(QStringLiteral("slice('goods_value')"), functions).evaluate(row),
              db::Value(Decimal("52300")));
    EXPECT_EQ(report::Expression::parse(QStringLiteral("slice('buy_due_date')"), functions).evaluate(row),
              db::Value(QDate(2024, 2, 4)));
    // An unknown slice name in a layout surfaces as an expression error, unlike the logic_error
    // that slice throws in code.
    EXPECT_THROW(report::Expression::parse(QStringLiteral("slice('goods')"), functions).evaluate(row),
                 report::ExpressionError);
}

// --- the writer, on a stored case and with another machine

class CaseWriterTest : public CaseYearTest {
protected:
    // A new purchase that this machine's form shows.
    void showCase() {
        // The id passed is 1, and the tests below address that record directly. A failed assertion
        // here leaves only this helper, so the calling test would still go on.
        start();
        ASSERT_EQ(createCase({Kind::Purchase, Character::New, Method::Specific, {}, {}}, 1, QDate(2024, 2, 4))
                      .outcome,
                  CreateOutcome::Created);
    }
    QString storedText(const char* f) { return stored(1, f).toText(); }
};

TEST_F(CaseWriterTest, AnotherMachinesSliceOfTheSameFieldSurvives) {
    OtherMachine other(in, 2);
    showCase();
    // Taken before the other machine writes, this copy still has the officer's slice as it was. A
    // save built on it would wipe the name out again.
    const QString shownBefore = master1().text(QStringLiteral("c_re2"));
    // The other machine's approval form saves the officer's name after this form read the row.
    const QString theirs =
        rebuildField(QStringLiteral("c_re2"), shownBefore,
                     {{&slice(QStringLiteral("anu_officer_name")), QStringLiteral("นางสาวบุญมี")}});
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("c_re2"), theirs}});

    // The two slices lie at 1 to 70 and 191 to 250, on both sides of the officer's 71 to 130, so
    // the writer has to merge them into the text now stored.
    const WriteResult r =
        writeCase(master1(), {{},
                              {{QStringLiteral("anu_director_name"), QStringLiteral("นายวิชัย")},
                               {QStringLiteral("anu1_signer2_caption"), QStringLiteral("หัวหน้าเจ้าหน้าที่")}},
                              {},
                              {}});
    ASSERT_TRUE(r.saved());
    const QString now = storedText("c_re2");
    EXPECT_EQ(sliceText(slice(QStringLiteral("anu_officer_name")), now).trimmed(),
              QStringLiteral("นางสาวบุญมี"));
    EXPECT_EQ(sliceText(slice(QStringLiteral("anu_director_name")), now).trimmed(), QStringLiteral("นายวิชัย"));
    EXPECT_EQ(sliceText(slice(QStringLiteral("anu1_signer2_caption")), now).trimmed(),
              QStringLiteral("หัวหน้าเจ้าหน้าที่"));
    // The cursor shows the row as stored, and nothing stays locked.
    EXPECT_EQ(master1().text(QStringLiteral("c_re2")), now);
    // The lock is tested from both ends: this table holds none, and the other machine can take the
    // row. That trial lock is given back at once.
    EXPECT_FALSE(table(data::master1())->holdsAny());
    EXPECT_TRUE(other.lock(QStringLiteral("master1"), kYear, 1));
    other.unlock(QStringLiteral("master1"), kYear, 1);
}

TEST_F(CaseWriterTest, ARefusedLockWritesNothingAndSaysSo) {
    OtherMachine other(in, 2);
    showCase();
    ASSERT_TRUE(other.lock(QStringLiteral("master1"), kYear, 1));
    // The other machine keeps its lock until the end of this test, so the save has to come back
    // refused instead of waiting for it.
    s->database()->setWaitForLocks(false);
    const QString before = storedText("cr30");
    // One plain field and one slice are sent together, to show that neither half gets through.
    const WriteResult r = writeCase(master1(), {{{QStringLiteral("story"), QStringLiteral("จัดซื้อกระดาษ")}},
                                                {{QStringLiteral("goods_value"), Decimal("1200")}},
                                                {},
                                                {}});
    EXPECT_EQ(r.outcome, WriteOutcome::LockRefused);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(*r.notice, notices::kLockRefused);
    EXPECT_EQ(storedText("cr30"), before);
    EXPECT_EQ(storedText("story").trimmed(), QString());
    other.unlock(QStringLiteral("master1"), kYear, 1);
}

TEST_F(CaseWriterTest, TheAdministratorsEditLockRefusesEveryWrite) {
    showCase();
    ASSERT_TRUE(setEditLock(master1(), true).saved());
    // The stored flag runs the other way round from the call: setting the lock stores false, so
    // true in edit_log means that editing is allowed.
    EXPECT_FALSE(stored(1, "edit_log").toBool());

    const CaseWrite story{{{QStringLiteral("story"), QStringLiteral("จัดซื้อกระดาษ")}}, {}, {}, {}};
    const WriteResult r = writeCase(master1(), story);
    EXPECT_EQ(r.outcome, WriteOutcome::EditLocked);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(r.notice->text, QStringLiteral("ไม่สามารถบันทึกได้ เพราะผู้ควบคุมระบบได้กำหนดให้แก้ไขรายการต่างๆ ไม่ได้"));
    // The new line would give the case a total above zero, so the 0 checked below proves that
    // storeTotals was refused as well.
    addLine(1, 1, "1000010000001", "100.00", "107.00");
    EXPECT_EQ(storeTotals(master1(), table(data::master2())).outcome, WriteOutcome::EditLocked);
    EXPECT_EQ(stored(1, "total"), db::Value(Decimal(0)));
    EXPECT_EQ(storedText("story").trimmed(), QString());

    // Lifting the lock has to work while it is in force, otherwise no case could be opened for
    // editing again.
    ASSERT_TRUE(setEditLock(master1(), false).saved());
    EXPECT_TRUE(writeCase(master1(), story).saved());
    EXPECT_EQ(storedText("story").trimmed(), QStringLiteral("จัดซื้อกระดาษ"));
}

TEST_F(CaseWriterTest, AGuardedSaveComparesInsideItsLock) {
    OtherMachine other(in, 2);
    showCase();
    const QString taken = fingerprint(master1());
    // The fourth member carries the fingerprint to compare with. The other tests leave it empty,
    // which saves without a comparison, even over another machine's change.
    const CaseWrite w{{}, {{QStringLiteral("rub_addressee"), QStringLiteral("ผู้อำนวยการ")}}, {}, taken};
    // A reference total is not part of the fingerprint; a line added is.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("ktotal"), Decimal("10")}});
    EXPECT_TRUE(writeCase(master1(), w).saved());
    other.write(QStringLiteral("master1"), kYear, 1,
                {{QStringLiteral("order"), 1},
                 {QStringLiteral("orderline"), 1},
                 {QStringLiteral("total"), Decimal("100")}});
    // Read after the first save, so it already holds the first addressee; the refused second save
    // must not replace it.
    const QString before = storedText("c_re4");
    // The copy keeps the old fingerprint, which no longer matches now that the other machine has
    // changed the line counts and the total.
    CaseWrite again = w;
    again.slices = {{QStringLiteral("rub_addressee"), QStringLiteral("รองผู้อำนวยการ")}};
    const WriteResult r = writeCase(master1(), again);
    EXPECT_EQ(r.outcome, WriteOutcome::Changed);
    EXPECT_EQ(*r.notice, notices::kCaseChanged);
    EXPECT_EQ(storedText("c_re4"), before);
}

TEST_F(CaseWriterTest, APostedCaseKeepsItsDepartmentAndRequisitioner) {
    OtherMachine other(in, 2);
    showCase();
    // The last member, true here, asks for the department and requisitioner to be held back if the
    // stored case is posted.
    CaseWrite w{{{QStringLiteral("idplace"), 9},
                 {QStringLiteral("place"), QStringLiteral("ธุรการ")},
                 {QStringLiteral("nameberg"), QStringLiteral("นายสอง")},
                 {QStringLiteral("story"), QStringLiteral("จัดซื้อกระดาษ")}},
                {{QStringLiteral("berg_rank"), QStringLiteral("นาย")}},
                {},
                {},
                true};
    // Posted by the other machine after this form opened: what the store says counts.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("trantabian"), true}});
    // The save still succeeds: the held fields are left out quietly, while story and the berg_rank
    // slice end up with the texts given.
    ASSERT_TRUE(writeCase(master1(), w).saved());
    EXPECT_EQ(stored(1, "idplace"), db::Value(3));
    EXPECT_EQ(storedText("place").trimmed(), QStringLiteral("วิชาการ"));
    EXPECT_EQ(storedText("nameberg").trimmed(), QStringLiteral("นายประเสริฐ มั่นคง"));
    EXPECT_EQ(storedText("story").trimmed(), QStringLiteral("จัดซื้อกระดาษ"));
    EXPECT_EQ(sliceText(slice(QStringLiteral("berg_rank")), storedText("cr7")).trimmed(),
              QStringLiteral("นาย"));
    // Withdrawn: the documents write them again.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("trantabian"), false}});
    // The same request now writes the department too, so the decision is taken anew from the
    // stored row at each save.
    ASSERT_TRUE(writeCase(master1(), w).saved());
    EXPECT_EQ(stored(1, "idplace"), db::Value(9));
    // The form name follows from the kind's text: the stored purchase gives fbi102, a requisition
    // fbi202.
    EXPECT_EQ(hubOf(storedText("typebj")), QStringLiteral("fbi102"));
    EXPECT_EQ(hubOf(kindText(Kind::Requisition)), QStringLiteral("fbi202"));
}

TEST_F(CaseWriterTest, InsideTheCallersLocksTheTotalsLeaveThemHeld) {
    OtherMachine other(in, 2);
    showCase();
    // The receipt editor holds the case row, then the lines, while it adds a line and saves.
    ASSERT_TRUE(master1().lock(db::Wait::Forever));
    ASSERT_TRUE(table(data::master2())->lockTable(db::Wait::Forever));
    addLine(1, 1, "1000010000001", "2.50", "2.68");
    ASSERT_TRUE(storeTotals(master1(), table(data::master2())).saved());
    EXPECT_EQ(stored(1, "totalvat"), db::Value(Decimal("0.18"))); // 2.50 x 7 / 100 = 0.175
    // storeTotals needs the row lock too, but it must not release one that its caller already
    // held. Otherwise the other machine could get in between the receipt editor's steps.
    EXPECT_TRUE(table(data::master1())->holdsRecord(1));
    EXPECT_FALSE(other.lock(QStringLiteral("master1"), kYear, 1));
    master1().unlock();
    table(data::master2())->unlockTable();
    EXPECT_TRUE(other.lock(QStringLiteral("master1"), kYear, 1));
    other.unlock(QStringLiteral("master1"), kYear, 1);
}

TEST_F(CaseWriterTest, AValueThatCannotBeStoredWritesNothingOfTheSave) {
    showCase();
    // The first two values are good, and only the date is not: 2567 is a Buddhist year given as a
    // Christian one, which the two-digit form cannot hold. One bad value has to stop the whole
    // save, so that no half-written case remains.
    const WriteResult r =
        writeCase(master1(), {{{QStringLiteral("story"), QStringLiteral("จัดซื้อกระดาษ")}},
                              {{QStringLiteral("anu_officer_name"), QStringLiteral("นายเอก")},
                               {QStringLiteral("anu_director_date"), QDate(2567, 2, 4)}},
                              {},
                              {}});
    EXPECT_EQ(r.outcome, WriteOutcome::BadValue);
    EXPECT_EQ(*r.notice, notices::kBadDate);
    EXPECT_EQ(storedText("c_re2").trimmed(), QString());
    EXPECT_EQ(storedText("story").trimmed(), QString());
    // The failed save must leave no lock behind, or other machines would stay shut out of the row.
    EXPECT_FALSE(table(data::master1())->holdsAny());
}

} // namespace
} // namespace mrv::test
