// Fragments: named pieces of layout that layouts place with `use`, their parameters and their faults.
#include "db/error.h"
#include "report/engine.h"
#include "report_support.h"

#include <QDirIterator>

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;
using Row = MemoryDataSource::Row;

// Checks how layouts draw in shared pieces through items of type "use": where the pieces land,
// which parameters they see and how their faults are named. Layouts are written into a temporary
// folder and fragments into its "fragments" subfolder, and a new engine then renders the layout by
// name. Tests look up the drawn texts in the resulting document, or catch the fault and compare
// its layout, item path and detail. Files and data have to be in place before the render, since a
// finished document does not change with them.
class Fragments : public ::testing::Test {
protected:
    void SetUp() override {
        registerSystemThaiFonts();
        ASSERT_TRUE(dir.isValid());
        // The fragments are written straight into this folder, so it has to exist before the first
        // one.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("fragments")));
        data.setProgramFolder(dir.path());
        data.setRow(QStringLiteral("prtemp1"), {{QStringLiteral("ln1"), QStringLiteral("สมชาย")},
                                                {QStringLiteral("ln2"), QStringLiteral("สมหญิง")}});
    }
    void layout(const char* name, const char* json) {
        writeLayout(dir.path(), QLatin1String(name), QByteArray(json));
    }
    void fragment(const char* name, const char* json) {
        writeLayout(dir.filePath(QStringLiteral("fragments")), QLatin1String(name), QByteArray(json));
    }
    // The program's own fragments, for layouts written here.
    void shippedFragments() {
        QDirIterator it(reportsFolder() + QStringLiteral("/fragments"), {QStringLiteral("*.json")});
        while (it.hasNext()) {
            const QString f = it.next();
            // QFile::copy does not overwrite, so this fails if a test has already written a
            // fragment of the same name. ASSERT leaves only this helper; the test itself goes on.
            ASSERT_TRUE(QFile::copy(f, dir.filePath(QStringLiteral("fragments/") + it.fileName())));
        }
    }
    // Builds a new engine for each call, so a second render starts without anything the first
    // engine held. With allRows the detail band runs over the rows of the table.
    Document render(const char* name, bool allRows = false, const char* table = "prtemp1") {
        return ReportEngine(data, dir.path()).render({QLatin1String(name), QLatin1String(table), allRows});
    }
    // Renders and hands back the layout fault, or nothing if the layout printed. Only LayoutError
    // is turned into a result; an exception that is not one leaves the function and fails the
    // test.
    std::optional<LayoutError> faultOf(const char* name) {
        try {
            render(name);
        } catch (const LayoutError& e) {
            return e;
        }
        return std::nullopt;
    }
    QTemporaryDir dir;
    MemoryDataSource data;
};

// A signer: "ลงชื่อ" and the name under it, guarded by an element flag the use chooses.
const char* kSigner = R"j({
  "params": {"who": {}, "element": {"kind": "number", "default": 0}},
  "items": [
    {"type": "label", "name": "caption", "w": 20, "h": 8, "text": "ลงชื่อ", "element": "$element"},
    {"type": "field", "name": "who", "y": 9, "w": 60, "h": 8, "expr": "'(' + alltrim(who) + ')'",
     "element": "$element"}]
})j";

TEST_F(Fragments, EachUsePlacesTheItemsAtItsOffsetWithItsOwnParameters) {
    fragment("signer", kSigner);
    // "who" is an expression, so a fixed text needs its own quotes inside it, as in 'สมศรี'.
    // "element" is a number, which the fragment takes over as "$element".
    layout("resigners", R"j({
      "flags": "dta(6)",
      "summary": {"height": 60, "items": [
        {"type": "use", "name": "first", "fragment": "signer", "with": {"who": "line(1)", "element": 1}},
        {"type": "use", "name": "second", "fragment": "signer", "x": 80, "y": 10,
         "with": {"who": "line(2)", "element": 3}},
        {"type": "use", "name": "third", "fragment": "signer", "x": 40, "y": 30,
         "with": {"who": "'สมศรี'", "element": 2}}]}
    })j");
    // The string has two digits, but the second use has element 3. An element beyond the end of
    // the string prints, so all three uses appear, with two texts each.
    data.setDta(6, QStringLiteral("11"));
    Document d = render("resigners");
    const auto first = whereDrawn(d, 0, QStringLiteral("(สมชาย)"));
    const auto second = whereDrawn(d, 0, QStringLiteral("(สมหญิง)"));
    const auto third = whereDrawn(d, 0, QStringLiteral("(สมศรี)"));
    ASSERT_TRUE(first && second && third);
    // Distances between uses are compared, not positions on the page, so neither the margins nor
    // the name's offset within the fragment matters.
    EXPECT_NEAR(second->x() - first->x(), mm(80), 0.5);
    EXPECT_NEAR(second->y() - first->y(), mm(10), 0.5);
    EXPECT_NEAR(third->x() - first->x(), mm(40), 0.5);
    EXPECT_NEAR(third->y() - first->y(), mm(30), 0.5);
    EXPECT_EQ(drawnTexts(d, 0).size(), 6u);

    // Element 3 is the second use's: only its caption and name go.
    data.setDta(6, QStringLiteral("110"));
    // The flags are read during a render, so the earlier document still shows six texts. In "110"
    // the third digit is 0, which removes the caption and the name of element 3 and leaves four.
    d = render("resigners");
    EXPECT_TRUE(whereDrawn(d, 0, QStringLiteral("(สมชาย)")));
    EXPECT_FALSE(whereDrawn(d, 0, QStringLiteral("(สมหญิง)")));
    EXPECT_TRUE(whereDrawn(d, 0, QStringLiteral("(สมศรี)")));
    EXPECT_EQ(drawnTexts(d, 0).size(), 4u);
}

TEST_F(Fragments, UseInsideARepeatHandsTheIndexOnAsAParameter) {
    fragment("signer", kSigner);
    // With two copies across, both stand in one row, the second 80 mm to the right. k is 1 and
    // then 2, so "who" becomes line(1) and line(2). The use passes the index on because the
    // fragment cannot read k itself.
    layout("rerows", R"j({
      "summary": {"height": 60, "items": [
        {"type": "repeat", "from": 1, "count": 2, "across": 2, "dx": 80, "items": [
          {"type": "use", "fragment": "signer", "with": {"who": "line(k)"}}]}]}
    })j");
    const Document d = render("rerows");
    const auto first = whereDrawn(d, 0, QStringLiteral("(สมชาย)"));
    const auto second = whereDrawn(d, 0, QStringLiteral("(สมหญิง)"));
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(second->x() - first->x(), mm(80), 0.5);
    EXPECT_NEAR(second->y(), first->y(), 0.5);
}

TEST_F(Fragments, FragmentsNestAndHandTheirNumbersOn) {
    fragment("signer", kSigner);
    // A pair of signers whose elements and column gap the use chooses.
    fragment("pair", R"j({
      "params": {"left": {}, "right": {}, "element": {"kind": "number"}, "gap": {"kind": "number", "default": 70}},
      "items": [
        {"type": "use", "name": "l", "fragment": "signer", "with": {"who": "left", "element": "$element"}},
        {"type": "use", "name": "r", "fragment": "signer", "x": "$gap", "with": {"who": "right", "element": "$element"}}]
    })j");
    // Values pass through two levels: "left" is line(1) in the layout, the pair hands it to its
    // signer as "who", and the signer prints it in brackets. The second use gives no gap and so
    // gets 70.
    layout("repair", R"j({
      "flags": "dta(6)",
      "page": {"margins": {"left": 30, "right": 20, "top": 20, "bottom": 20}},
      "summary": {"height": 60, "items": [
        {"type": "use", "fragment": "pair", "x": 5, "with": {"left": "line(1)", "right": "line(2)", "element": 2, "gap": 90}},
        {"type": "use", "fragment": "pair", "y": 30, "with": {"left": "'ก'", "right": "'ข'", "element": 1}}]}
    })j");
    data.setDta(6, QStringLiteral("11"));
    Document d = render("repair");
    const auto left = whereDrawn(d, 0, QStringLiteral("(สมชาย)"));
    const auto right = whereDrawn(d, 0, QStringLiteral("(สมหญิง)"));
    const auto other = whereDrawn(d, 0, QStringLiteral("(ข)"));
    ASSERT_TRUE(left && right && other);
    // Offsets add up from the left margin: 30 + 5 = 35 mm for the left signer, and 90 more, 125
    // mm, for the right one. The second pair has no x of its own, so its right signer stands at 30
    // + 70 = 100 mm.
    EXPECT_NEAR(left->x(), mm(30 + 5), 0.5);
    EXPECT_NEAR(right->x(), mm(30 + 5 + 90), 0.5);
    EXPECT_NEAR(other->x(), mm(30 + 70), 0.5); // the default gap

    // Element 2 is now off. It was given to the first pair as a whole, so both of its signers go,
    // while the second pair with element 1 stays.
    data.setDta(6, QStringLiteral("10"));
    d = render("repair");
    EXPECT_FALSE(whereDrawn(d, 0, QStringLiteral("(สมชาย)")));
    EXPECT_FALSE(whereDrawn(d, 0, QStringLiteral("(สมหญิง)")));
    EXPECT_TRUE(whereDrawn(d, 0, QStringLiteral("(ข)")));
}

TEST_F(Fragments, MissingOrUnreadableFragmentIsCondition1923NamingLayoutAndFragment) {
    // The JSON breaks off after the key. The file exists but cannot be read, and it must give the
    // same condition as a missing one.
    fragment("broken", "{ \"items\": ");
    layout("remissing", R"j({"title": {"height": 10, "items": [{"type": "use", "fragment": "nothere"}]}})j");
    layout("rebroken", R"j({"title": {"height": 10, "items": [{"type": "use", "fragment": "broken"}]}})j");
    const std::pair<const char*, const char*> cases[] = {{"remissing", "nothere"}, {"rebroken", "broken"}};
    for (const auto& [layoutName, fragmentName] : cases) {
        SCOPED_TRACE(layoutName);
        try {
            render(layoutName);
            // Does not end the test, unlike FAIL(), so the second layout is still tried.
            ADD_FAILURE() << "no error";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.condition(), db::condition::kLayoutMissing);
            // The layout is what the user asked for and the fragment is what has to be repaired,
            // so the message needs both names.
            EXPECT_TRUE(e.message().contains(QLatin1String(layoutName))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QLatin1String(fragmentName))) << e.message().toStdString();
        }
    }
    // Nothing is written for it.
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    EXPECT_THROW(ReportEngine(data, dir.path())
                     .writePdf({QStringLiteral("remissing"), QStringLiteral("prtemp1")}, pdf),
                 db::DbError);
    // The fault has to come up before the output file is created; otherwise an empty or partial
    // PDF would stay behind.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(Fragments, FaultsNameTheLayoutTheUseAndTheFragment) {
    fragment("signer", kSigner);
    fragment("loop_a", R"j({"items": [{"type": "use", "fragment": "loop_b"}]})j");
    fragment("loop_b", R"j({"items": [{"type": "use", "fragment": "loop_a"}]})j");
    fragment("self", R"j({"items": [{"type": "label", "text": "x"}, {"type": "use", "fragment": "self"}]})j");
    fragment("badexpr", R"j({"items": [{"type": "field", "name": "sum", "expr": "1 +"}]})j");
    // Valid as an expression, since names are not checked in parsing. It fails only in printing,
    // as used by "rescope" at the end of this test.
    fragment("readsk", R"j({"items": [{"type": "field", "name": "index", "expr": "str(k)"}]})j");
    fragment("badnumber", R"j({"items": [{"type": "label", "name": "l", "text": "x", "x": "$nowhere"}]})j");
    fragment("badkind", R"j({"params": {"p": {"kind": "text"}}, "items": []})j");
    // What a layout should report: the path of the item at fault and a piece of the detail text.
    struct Case {
        const char* json;
        const char* item;
        const char* contains;
    };
    // The path is built from names joined by dots. A use goes by its own name, or by its
    // fragment's if it has none: "total" placing "badexpr" with the item "sum" gives "total.sum".
    // An item with neither is named by its band and its position counted from 1, as in "title.1".
    // A faulty parameter is added in brackets after the use.
    const Case cases[] = {
        // a fragment that uses itself, directly or through another
        {R"j({"title": {"items": [{"type": "use", "fragment": "loop_a"}]}})j", "loop_a.loop_b.loop_a",
         "loop_a → loop_b → loop_a"},
        {R"j({"title": {"items": [{"type": "use", "fragment": "self"}]}})j", "self.self", "self → self"},
        // parameters the fragment does not have, or lacks
        {R"j({"title": {"items": [{"type": "use", "fragment": "signer", "with": {"who": "1", "whom": "2"}}]}})j",
         "signer", "whom"},
        {R"j({"title": {"items": [{"type": "use", "name": "sig", "fragment": "signer"}]}})j", "sig", "who"},
        {R"j({"title": {"items": [{"type": "use", "fragment": "signer", "with": {"who": "1", "element": "2"}}]}})j",
         "signer (ชิ้นส่วน signer พารามิเตอร์ element)", "element"},
        {R"j({"title": {"items": [{"type": "use", "fragment": "signer", "with": {"who": "left("}}]}})j",
         "signer (ชิ้นส่วน signer พารามิเตอร์ who)", "left("},
        {R"j({"title": {"items": [{"type": "use", "fragment": "badkind"}]}})j",
         "badkind (ชิ้นส่วน badkind พารามิเตอร์ p)", "kind"},
        // a fault inside the fragment is named under the use
        {R"j({"title": {"items": [{"type": "use", "name": "total", "fragment": "badexpr"}]}})j", "total.sum",
         "1 +"},
        {R"j({"title": {"items": [{"type": "use", "fragment": "badnumber"}]}})j", "badnumber.l", "nowhere"},
        // "$name" belongs to fragments; a fragment name is a name, not a path
        {R"j({"title": {"items": [{"type": "label", "text": "x", "y": "$top"}]}})j", "title.1", "$top"},
        {R"j({"title": {"items": [{"type": "use", "fragment": "../fragments/signer"}]}})j",
         "../fragments/signer", "../fragments/signer"},
        {R"j({"title": {"items": [{"type": "use"}]}})j", "title.1", "fragment"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Numbers the layouts rebad1, rebad2 and so on, so that each case has a file of its own
        // and the layout named in the fault can be checked against it.
        const QByteArray name = "rebad" + QByteArray::number(++n);
        layout(name.constData(), c.json);
        const auto e = faultOf(name.constData());
        ASSERT_TRUE(e);
        EXPECT_EQ(e->layout(), QString::fromLatin1(name));
        EXPECT_EQ(e->item(), QString::fromUtf8(c.item));
        EXPECT_TRUE(e->detail().contains(QString::fromUtf8(c.contains))) << e->detail().toStdString();
    }

    // While printing: a parameter that fails where the fragment is placed, and a fragment that reads a name
    // of the place it stands in (the repeat's k) instead of a parameter.
    layout(
        "reparam",
        R"j({"title": {"items": [{"type": "use", "fragment": "signer", "with": {"who": "dta(1) + 1"}}]}})j");
    // The parameter parses, but dta(1) was never set and adding 1 to it fails. The fault is
    // reported at the use, with the parameter's name, and not at the item inside the fragment that
    // reads "who".
    auto e = faultOf("reparam");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->item(), QStringLiteral("signer"));
    EXPECT_TRUE(e->detail().contains(QStringLiteral("who"))) << e->detail().toStdString();
    layout("rescope", R"j({"title": {"items": [
        {"type": "repeat", "count": 1, "items": [{"type": "use", "fragment": "readsk"}]}]}})j");
    e = faultOf("rescope");
    ASSERT_TRUE(e);
    // The repeat does provide k, but a fragment sees its own parameters and not the names around
    // the use. The fault therefore lies with the item in the fragment.
    EXPECT_EQ(e->item(), QStringLiteral("readsk.index"));
}

// A chain of 4,500 fragments, each using the next, ran the reader out of stack. Nesting is bounded
// like the expressions': a deep chain is a layout fault naming where it went too deep, and so are
// repeats inside repeats; a chain within the bound prints.
TEST_F(Fragments, NestingBeyondItsBoundIsALayoutFaultNotACrash) {
    // Writes the fragments prefix0 to prefix(length - 1). Each one uses the next and the last
    // holds a label: for "near" and 8, near0 leads through seven uses to the label in near7.
    const auto chain = [this](const QString& prefix, int length) {
        for (int i = 0; i < length; ++i) {
            const QByteArray next = i + 1 < length ? R"j({"type": "use", "fragment": ")j" +
                                                         (prefix + QString::number(i + 1)).toLatin1() + "\"}"
                                                   : QByteArray(R"j({"type": "label", "text": "ปลายทาง"})j");
            // The temporary strings behind constData() live until the call ends, and fragment()
            // makes its own copy of the JSON, so no pointer is kept.
            fragment((prefix + QString::number(i)).toLatin1().constData(),
                     ("{\"items\": [" + next + "]}").constData());
        }
    };
    chain(QStringLiteral("deep"), 4500);
    chain(QStringLiteral("near"), 8);
    QByteArray repeats = R"j({"type": "label", "text": "x"})j";
    // Wraps the label from the inside out, one repeat for each round. A count of 1 keeps the
    // number of items small, so depth is the only thing that grows.
    for (int i = 0; i < 200; ++i)
        repeats = R"j({"type": "repeat", "count": 1, "items": [)j" + repeats + "]}";
    layout("redeep", R"j({"title": {"height": 10, "items": [{"type": "use", "fragment": "deep0"}]}})j");
    layout("rerepeats", ("{\"title\": {\"height\": 10, \"items\": [" + repeats + "]}}").constData());
    for (const char* name : {"redeep", "rerepeats"}) {
        SCOPED_TRACE(name);
        const auto e = faultOf(name);
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->detail().contains(QStringLiteral("ซ้อนกันลึกเกินไป"))) << e->detail().toStdString();
    }
    layout("renear", R"j({"title": {"height": 10, "items": [{"type": "use", "fragment": "near0"}]}})j");
    // Shows that the bound leaves room for ordinary nesting: the label at the end of the eight
    // fragments is drawn.
    EXPECT_TRUE(whereDrawn(render("renear"), 0, QStringLiteral("ปลายทาง")));
}

TEST_F(Fragments, ShippedSignatureAndPageFooterPrintTheirParts) {
    shippedFragments();
    // page_footer is placed twice, once in the page footer without parameters, where it prints the
    // page number, and once in the summary with a label from dta(19).
    layout("relist", R"j({
      "pageFooter": {"height": 10, "items": [{"type": "use", "fragment": "page_footer"}]},
      "detail": {"height": 30, "items": [{"type": "field", "w": 100, "h": 8, "expr": "typd12.name"}]},
      "summary": {"height": 30, "items": [
        {"type": "use", "fragment": "signature", "x": 60,
         "with": {"rank": "'ว่าที่ร้อยตรี'", "name": "'สมชาย ใจดี   '", "position": "'หัวหน้างานพัสดุ'"}},
        {"type": "use", "fragment": "page_footer", "y": 26, "with": {"label": "dta(19)"}}]}
    })j");
    std::vector<Row> rows;
    // Nine bands of 30 mm are 270 mm, and with the 30 mm summary 300 mm. That is more than the 297
    // mm of an A4 page, so the report needs a second page and the summary falls on it.
    for (int i = 1; i <= 9; ++i)
        rows.push_back({{QStringLiteral("name"), QStringLiteral("วัสดุ %1").arg(i)}});
    data.setRows(QStringLiteral("typd12"), rows);
    data.setDta(19, QStringLiteral("แผ่นสุดท้าย"));
    const Document d = render("relist", true, "typd12");
    ASSERT_EQ(d.pages.size(), 2u);
    // The first page already shows the total of 2, so the number of pages has to be known when its
    // footer is drawn.
    EXPECT_TRUE(whereDrawn(d, 0, QStringLiteral("หน้า 1/2")));
    EXPECT_TRUE(whereDrawn(d, 1, QStringLiteral("หน้า 2/2")));
    EXPECT_TRUE(whereDrawn(d, 1, QStringLiteral("แผ่นสุดท้าย")));

    // The rank stands after "ลงชื่อ" on its line, the name in brackets and the position under it.
    const auto sign = whereDrawn(d, 1, QStringLiteral("ลงชื่อ"));
    const auto rank = whereDrawn(d, 1, QStringLiteral("ว่าที่ร้อยตรี"));
    // The name was passed with three blanks at its end. Finding it with the bracket right after it
    // shows that the fragment trims it.
    const auto name = whereDrawn(d, 1, QStringLiteral("(สมชาย ใจดี)"));
    const auto position = whereDrawn(d, 1, QStringLiteral("หัวหน้างานพัสดุ"));
    ASSERT_TRUE(sign && rank && name && position);
    EXPECT_NEAR(rank->y(), sign->y(), 0.5);
    // Being on the same line is not enough: the rank must start more than 14 mm to the right of
    // the caption's start, so that it does not print over it.
    EXPECT_GT(rank->x(), sign->x() + mm(14));
    EXPECT_GT(name->y(), sign->y());
    EXPECT_GT(position->y(), name->y());
}

} // namespace
} // namespace mrv::report
