// Reading layouts: the missing-layout condition, and faults that name their layout and item.
#include "db/error.h"
#include "report/engine.h"
#include "report_support.h"

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;

// Prints small JSON layouts from a temporary folder through a ReportEngine and checks which
// exception comes out and what it names. A test first puts its layout in place with write, then
// conditionOf or faultOf prints it against the single prtemp1 row stored in SetUp. Each of these
// two helpers builds its own engine and catches one exception type, turning it into a value the
// test can compare.
class Layouts : public ::testing::Test {
protected:
    void SetUp() override {
        registerSystemThaiFonts();
        // A fatal failure here makes GoogleTest skip the test body, so no layout is written to a
        // folder that does not exist.
        ASSERT_TRUE(dir.isValid());
        data.setProgramFolder(dir.path());
        data.setRow(QStringLiteral("prtemp1"), {{QStringLiteral("ln1"), QStringLiteral("ข้อความ")}});
    }
    void write(const char* name, const char* json) {
        writeLayout(dir.path(), QLatin1String(name), QByteArray(json));
    }
    int conditionOf(const QString& name) {
        try {
            ReportEngine(data, dir.path()).render({name, QStringLiteral("prtemp1")});
        } catch (const db::DbError& e) {
            return e.condition();
        }
        // 0 stands for a print that threw no DbError, so the comparison proves something only
        // while the expected condition is not 0.
        return 0;
    }
    // The LayoutError of a print, loading or laying out.
    std::optional<LayoutError> faultOf(const char* name) {
        try {
            ReportEngine(data, dir.path()).render({QLatin1String(name), QStringLiteral("prtemp1")});
        } catch (const LayoutError& e) {
            // Returned by value, because the caught exception ends with its handler while the
            // tests read its layout, item and detail afterwards.
            return e;
        }
        // Empty means the print went through, so callers assert on the result before dereferencing
        // it.
        return std::nullopt;
    }
    QTemporaryDir dir;
    MemoryDataSource data;
};

TEST_F(Layouts, MissingOrUnreadableLayoutIsCondition1923) {
    // One file stops in the middle of its JSON, the next is well-formed JSON with an array at its
    // root: both must give the same condition as a file that is not there.
    write("rebroken", "{ \"title\": ");
    write("rearray", "[1, 2]");
    EXPECT_EQ(conditionOf(QStringLiteral("renothere")), db::condition::kLayoutMissing);
    EXPECT_EQ(conditionOf(QStringLiteral("rebroken")), db::condition::kLayoutMissing);
    EXPECT_EQ(conditionOf(QStringLiteral("rearray")), db::condition::kLayoutMissing);
    // A name is a name, not a path out of the layouts folder.
    EXPECT_EQ(conditionOf(QStringLiteral("../rebroken")), db::condition::kLayoutMissing);
    EXPECT_EQ(conditionOf(QString()), db::condition::kLayoutMissing);

    // Nothing is written for a print whose layout is missing.
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    EXPECT_THROW(ReportEngine(data, dir.path())
                     .writePdf({QStringLiteral("renothere"), QStringLiteral("prtemp1")}, pdf),
                 db::DbError);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(Layouts, LayoutsOfTheProgramLoad) {
    // Reads the real layouts folder instead of the temporary one, and only loads, so no rows are
    // needed for what these layouts print.
    ReportEngine engine(data, reportsFolder());
    for (const char* name : {"rejad101", "rememo"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(engine.load(QLatin1String(name)));
    }
}

TEST_F(Layouts, BadExpressionNamesLayoutAndItemWhenLoaded) {
    // The expression opens two parentheses and closes one. The literal needs its own delimiter j,
    // because the )" after dta(14 would end a plain raw string.
    write("rebad", R"j({"detail": {"height": 10, "items": [
        {"type": "label", "text": "ok"},
        {"type": "field", "name": "amount", "expr": "formnum(dta(14)"}]}})j");
    const auto e = faultOf("rebad");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->layout(), QStringLiteral("rebad"));
    EXPECT_EQ(e->item(), QStringLiteral("amount"));
    EXPECT_TRUE(e->message().contains(QStringLiteral("rebad")));
    EXPECT_TRUE(e->message().contains(QStringLiteral("amount")));
    EXPECT_TRUE(e->message().contains(QStringLiteral("formnum(dta(14)")));
}

TEST_F(Layouts, FailingExpressionNamesLayoutAndItemWhenPrinted) {
    // Unnamed items are named by their band and place, also inside a repeat.
    write("retype", R"j({"summary": {"height": 10, "items": [
        {"type": "label", "text": "ok"},
        {"type": "repeat", "count": 2, "dy": 5, "items": [
            {"type": "field", "expr": "line(k) + 1"}]}]}})j");
    auto e = faultOf("retype");
    ASSERT_TRUE(e);
    // Places count from 1: the repeat is the second item of the summary and the field the first
    // inside it, hence summary.2.1.
    EXPECT_EQ(e->item(), QStringLiteral("summary.2.1"));
    EXPECT_TRUE(e->detail().contains(QStringLiteral("line(k) + 1"))) << e->detail().toStdString();

    // Here the failing expression belongs to the band itself, so the item is the band's name with
    // no place after it.
    write("rewhen", R"j({"detail": {"height": 10, "when": "dta(1) + 1", "items": []}})j");
    e = faultOf("rewhen");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->item(), QStringLiteral("detail"));

    // A blank page is never the answer: nothing is written.
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    EXPECT_THROW(
        ReportEngine(data, dir.path()).writePdf({QStringLiteral("retype"), QStringLiteral("prtemp1")}, pdf),
        LayoutError);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(Layouts, StructuralFaultsAreNamed) {
    struct Case {
        const char* json;
        const char* item;
        const char* contains;
    };
    // An item with a name is reported by it (pic, f), one without by its place (detail.1), and a
    // total under its own prefix (totals.s).
    const Case cases[] = {
        {R"j({"detail": {"items": [{"type": "label", "text": "a", "wehn": "true"}]}})j", "detail.1", "wehn"},
        {R"j({"detail": {"items": [{"type": "circle"}]}})j", "detail.1", "type"},
        {R"j({"detail": {"items": [{"name": "pic", "type": "picture", "w": 10, "h": 10}]}})j", "pic", "path"},
        {R"j({"detail": {"items": [{"type": "field", "name": "f"}]}})j", "f", "expr"},
        {R"j({"detail": {"items": [{"type": "label", "text": "a", "font": {"size": 200}}]}})j", "detail.1",
         "size"},
        {R"j({"detail": {"items": [{"type": "label", "text": "a", "floor": 14}]}})j", "detail.1", "floor"},
        {R"j({"page": {"size": "Letter"}})j", "page", "Letter"},
        {R"j({"totals": [{"name": "s", "expr": "1", "reset": "nogroup"}]})j", "totals.s", "nogroup"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Counting up first gives rebad1, rebad2 and so on, a separate layout file for each case.
        const QByteArray name = "rebad" + QByteArray::number(++n);
        writeLayout(dir.path(), QString::fromLatin1(name), QByteArray(c.json));
        const auto e = faultOf(name.constData());
        // A fatal assertion leaves the whole test, so a case that raises no fault also stops the
        // cases after it.
        ASSERT_TRUE(e);
        EXPECT_EQ(e->item(), QString::fromUtf8(c.item));
        EXPECT_TRUE(e->detail().contains(QString::fromUtf8(c.contains))) << e->detail().toStdString();
    }
}

TEST_F(Layouts, LayoutIsReadAtEveryPrint) {
    write("rechange", R"j({"detail": {"height": 10, "items": [{"type": "label", "text": "ก่อน"}]}})j");
    // One engine serves both prints on purpose: with a new one for the second, a layout kept in
    // memory from the first would go unnoticed.
    ReportEngine engine(data, dir.path());
    const PrintRequest r{QStringLiteral("rechange"), QStringLiteral("prtemp1")};
    EXPECT_TRUE(whereDrawn(engine.render(r), 0, QStringLiteral("ก่อน")));
    write("rechange", R"j({"detail": {"height": 10, "items": [{"type": "label", "text": "หลัง"}]}})j");
    EXPECT_TRUE(whereDrawn(engine.render(r), 0, QStringLiteral("หลัง")));
}

} // namespace
} // namespace mrv::report
