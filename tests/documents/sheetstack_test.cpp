// The documents that print a case's list one sheet at a time (the item-list attachments, the small
// purchase's line list, the continuation sheets of an order), printed sheet after sheet through their
// forms as a school prints the stack it files: its pages read 1..N across the sheets, however many
// pages a sheet of long lines or long boxes takes (support/ink.h: stackLabels).
#include "docfixture.h"

#include "documents/registry.h"
#include "support/inkprints.h"
#include "support/longthai.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

class SheetStack : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        prints.pdfFolder = tmp.path(); // the model's prints reach the report engine
    }
    // A case of `lines` lines, each item as long as its field takes.
    void longLines(int lines) {
        const qint64 id = newCaseWithLines(Kind::Purchase, lines);
        auto t = table(data::master2());
        const int idno = data::master2().fieldIndex(QStringLiteral("idno"));
        for (qint64 r = 1; r <= t->reccount(); ++r)
            if (t->readField(r, idno) == db::Value(Decimal(id)))
                t->write(r, {{QStringLiteral("raykan"), longThai(50, int(r))},
                             {QStringLiteral("nameunit"), longThai(10, int(r) + 5)}});
    }
    // Every text and date box the school types into at its longest: each sheet of the
    // request report's item pages (re2bj4) then takes two pages.
    static void longBoxes(DocumentModel& m) {
        int seed = 0;
        for (const Box& b : m.def().boxes) {
            if (b.readOnly || !m.visible(b.id) || b.kind->choice) continue;
            if (b.kind == &kinds::date())
                m.set(b.id, QDate(2024, 11, 28)); // พฤศจิกายน, the longest month
            else if (b.kind->field == db::FieldType::Text)
                m.set(b.id, longThai(m.width(b.id), seed++)); // a value the box refuses leaves its own
        }
    }
};

TEST_F(SheetStack, EverySheetOfAListIsLabelledByThePagesOfTheWholeStack) {
    start();
    installLayouts();
    longLines(61); // four item pages of 20, three continuation sheets of 28
    const struct Case {
        const char* form;
        const char* sheet;                                // the box of the sheet to print
        std::vector<std::pair<const char*, int>> choices; // what the print page is set to first
    } cases[] = {
        {"f2bj1", "page", {}}, {"f2bj2", "page", {{"signatures", 2}}},
        {"f2bj3", "page", {}}, {"f2bj4", "page", {}},
        {"f3_2", "page", {}},  {"f2buy1", "sheet", {{"print_choice", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const DocumentDef* def = declaration(QString::fromLatin1(c.form));
        ASSERT_TRUE(def);
        DocumentModel& m = open(*def);
        ASSERT_EQ(saveAll(), Outcome::Done);
        longBoxes(m); // stored by the first print
        for (const auto& [box, choice] : c.choices)
            ASSERT_TRUE(m.set(QString::fromLatin1(box), Decimal(choice)));
        const QString sheet = QString::fromLatin1(c.sheet);
        const int sheets = int(m.numberOf(def->prints.back().sheets ? def->prints.back().sheets->pages
                                                                    : def->prints.front().sheets->pages)
                                   .toInt64());
        ASSERT_GE(sheets, 3);
        InkPrints ink;
        for (int n = 1; n <= sheets; ++n) {
            ASSERT_TRUE(m.set(sheet, Decimal(n)));
            ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        }
        ASSERT_EQ(int(ink.prints.size()), sheets);
        std::vector<const report::Document*> stack;
        for (const InkPrints::Print& p : ink.prints)
            stack.push_back(&p.document);
        const auto found = ink::stackLabels(stack);
        EXPECT_TRUE(found.empty()) << ink::describe(found).toStdString();
        model.reset();
    }
}

} // namespace
} // namespace mrv::test
