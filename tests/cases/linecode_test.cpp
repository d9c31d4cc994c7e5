// The change of a receipt line's transfer code: the line rewritten from the kind and the twelve
// totals worked out again in one transaction; refused without a trace when another machine changed
// the case, held a lock, or the administrator locked the case.
#include "cases/linecode.h"

#include "toolsfixture.h"

namespace mrv::test {
namespace {

using namespace cases;

Decimal d(const char* s) {
    return Decimal(s);
}

class LineCodeTest : public CaseToolsTest {
protected:
    // A purchase at 7 % whose lines, without the second, add up to a half in the VAT on top.
    void receipt() {
        start();
        catalogue();
        newCase({Kind::Purchase, Character::New, Method::Specific, {}, {}});
        line(1, kPaperCode, "1000.00", "1070.00", "1100.00", "1177.00");
        line(2, kPaperCode, "500.00", "535.00", "550.00", "588.50"); // the one rewritten
        line(3, kPaperCode, "200.00", "214.00", "220.00", "235.40");
        line(4, kPrinterCode, "34.50", "36.92", "40.00", "42.80");
        storeCounts(4, 4);
        openHub();
        hub->pointAt(2);
    }
    void line(int order, const char* code, const char* tsum, const char* tsum7, const char* ktsum,
              const char* ktsum7) {
        table(data::master2())
            ->append({{QStringLiteral("idno"), 1},
                      {QStringLiteral("order"), order},
                      {QStringLiteral("codeown"), QString::fromLatin1(code)},
                      {QStringLiteral("raykan"), QStringLiteral("รายการที่ %1").arg(order)},
                      {QStringLiteral("unit"), d("5")},
                      {QStringLiteral("unitout"), d("3")},
                      {QStringLiteral("nameunit"), QStringLiteral("กล่อง")},
                      {QStringLiteral("perunit"), d("1.5")},
                      {QStringLiteral("perunit7"), d("1.6")},
                      {QStringLiteral("pric2y"), d("1.7")},
                      {QStringLiteral("pric2y7"), d("1.8")},
                      {QStringLiteral("tsum"), d(tsum)},
                      {QStringLiteral("tsumvat"), d(tsum7) - d(tsum)},
                      {QStringLiteral("tsum7"), d(tsum7)},
                      {QStringLiteral("ktsum"), d(ktsum)},
                      {QStringLiteral("ktsumvat"), d(ktsum7) - d(ktsum)},
                      {QStringLiteral("ktsum7"), d(ktsum7)},
                      {QStringLiteral("note"), QStringLiteral("ด่วน")},
                      {QStringLiteral("y_sub"), code[0] == '3' ? QStringLiteral(" 5") : QString()}});
    }
    db::Value lineField(qint64 recno, const char* f) {
        return field(*table(data::master2()), recno, QString::fromLatin1(f));
    }
};

TEST_F(LineCodeTest, TheLineAndAllTwelveTotalsRewritten) {
    receipt();
    const std::vector<db::Value> before = table(data::master1())->readRow(1);
    const LineCodeResult r = changeLineCode({u'3', QStringLiteral("00005"), QStringLiteral("0000002")});
    ASSERT_EQ(r.outcome, LineCodeOutcome::Saved);
    EXPECT_TRUE(r.closes());

    const QHash<QString, db::Value> rewritten = {
        {"del", " "},        {"idno", 1},           {"codeown", QString::fromLatin1(kPrinterCode)},
        {"order", 2},        {"raykan", kPrinter},  {"unit", 0},
        {"unitout", d("3")}, {"nameunit", "เครื่อง"}, {"note", "            "},
        {"y_sub", " 0"},     {"pric2y", 0},         {"pric2y7", 0},
        {"perunit", 0},      {"perunit7", 0},       {"tsum", 0},
        {"tsumvat", 0},      {"tsum7", 0},          {"ktsum", 0},
        {"ktsumvat", 0},     {"ktsum7", 0}};
    const db::TableDef& lines = data::master2();
    for (int i = 0; i < lines.fieldCount(); ++i) {
        const db::FieldDef& f = lines.field(i);
        ASSERT_TRUE(rewritten.contains(f.name)) << f.name.toStdString();
        const db::Value want = rewritten.value(f.name);
        EXPECT_EQ(lineField(2, f.name.toLatin1().constData()),
                  want.isText() ? db::Value(db::padToChars(want.toText(), f.width)) : want)
            << f.name.toStdString();
    }
    EXPECT_EQ(lineField(3, "tsum"), db::Value(d("200.00"))); // the other lines stay

    // 1,234.50 x 7 % = 86.415: the VAT on top rounds its half up; the VAT taken out of 1,320.92
    // leaves 1,234.504...
    const std::pair<const char*, const char*> totals[] = {
        {"total", "1234.50"},   {"totalvat", "86.42"},   {"totalsum", "1320.92"},
        {"total7", "1234.50"},  {"total7vat", "86.42"},  {"total7sum", "1320.92"},
        {"ktotal", "1360.00"},  {"ktotalvat", "95.20"},  {"ktotalsum", "1455.20"},
        {"ktotal7", "1360.00"}, {"ktotal7vat", "95.20"}, {"ktotal7sum", "1455.20"}};
    QStringList twelve;
    for (const auto& [f, v] : totals) {
        EXPECT_EQ(stored(1, f), db::Value(d(v))) << f;
        twelve << QString::fromLatin1(f);
    }
    const std::vector<db::Value> after = table(data::master1())->readRow(1);
    const db::TableDef& cases = data::master1();
    for (int i = 0; i < cases.fieldCount(); ++i)
        if (!twelve.contains(cases.field(i).name)) {
            EXPECT_EQ(after[size_t(i)], before[size_t(i)]) << cases.field(i).name.toStdString();
        }

    EXPECT_EQ(s->dta(53).toText(), storedFingerprint(master1()));
    EXPECT_EQ(master2().recno(), 4); // the case's last line
    EXPECT_FALSE(table(data::master1())->holdsAny());
    EXPECT_FALSE(table(data::master2())->holdsAny());

    // A durable line given a consumable kind: two blanks for its life.
    hub->refresh();
    hub->pointAt(4);
    ASSERT_EQ(changeLineCode({u'1', QStringLiteral("00001"), QStringLiteral("0000001")}).outcome,
              LineCodeOutcome::Saved);
    EXPECT_EQ(lineField(4, "y_sub").toText(), QStringLiteral("  "));
    EXPECT_EQ(lineField(4, "raykan").toText(), db::padToChars(kPaper, 50));
    EXPECT_EQ(stored(1, "totalsum"), db::Value(d("1284.00"))); // 1,200.00 and its 84.00
}

TEST_F(LineCodeTest, RefusedWithoutATrace) {
    OtherMachine other(in, 2);
    receipt();
    const std::vector<db::Value> caseBefore = table(data::master1())->readRow(1);
    const std::vector<db::Value> lineBefore = table(data::master2())->readRow(2);
    const KindPick printer{u'3', QStringLiteral("00005"), QStringLiteral("0000002")};
    auto unchanged = [&] {
        EXPECT_EQ(table(data::master2())->readRow(2), lineBefore);
        EXPECT_FALSE(table(data::master1())->holdsAny());
        EXPECT_FALSE(table(data::master2())->holdsAny());
    };

    // A kind the catalogue does not have: the form stays for another choice.
    LineCodeResult r = changeLineCode({u'1', QStringLiteral("00009"), QStringLiteral("0000009")});
    EXPECT_EQ(r.outcome, LineCodeOutcome::NoKind);
    EXPECT_FALSE(r.closes());
    unchanged();

    // Another machine holds a line of the year: the form stays, nothing written.
    ASSERT_TRUE(other.lock(QStringLiteral("master2"), kYear, 3));
    s->database()->setWaitForLocks(false);
    r = changeLineCode(printer);
    EXPECT_EQ(r.outcome, LineCodeOutcome::LockRefused);
    EXPECT_EQ(r.notice, notices::kLockRefused);
    EXPECT_FALSE(r.closes());
    unchanged();
    other.unlock(QStringLiteral("master2"), kYear, 3);
    s->database()->setWaitForLocks(true);

    // The administrator locks the case meanwhile: the line written first is rolled back.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("edit_log"), false}});
    r = changeLineCode(printer);
    EXPECT_EQ(r.outcome, LineCodeOutcome::EditLocked);
    EXPECT_EQ(r.notice, notices::kEditLocked);
    unchanged();
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("edit_log"), true}});

    // Another machine changes the VAT rate since the editor took the fingerprint.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("pasee"), d("10.00")}});
    const QString kept = s->dta(53).toText();
    r = changeLineCode(printer);
    EXPECT_EQ(r.outcome, LineCodeOutcome::Changed);
    EXPECT_EQ(r.notice, kLineCaseChanged);
    EXPECT_TRUE(r.closes());
    unchanged();
    EXPECT_EQ(s->dta(53).toText(), kept);
    std::vector<db::Value> caseAfter = table(data::master1())->readRow(1);
    const int pasee = data::master1().fieldIndex(QStringLiteral("pasee"));
    caseAfter[size_t(pasee)] = caseBefore[size_t(pasee)];
    EXPECT_EQ(caseAfter, caseBefore); // the totals untouched
}

} // namespace
} // namespace mrv::test
