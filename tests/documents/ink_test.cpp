// Every document's layouts printed through its form for a case of each kind with long Thai values in
// every box it has (as many characters as each takes) and long names in its receipt, each choice of
// the print page tried until every layout of the form has printed; no ink of a text meets a line, a
// rule or another text, and none enters the right or bottom margin (support/ink.h).
#include "docfixture.h"

#include "documents/registry.h"
#include "support/inkprints.h"
#include "support/longthai.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

constexpr int kLines = 25; // over a page of every item list

class DocumentInk : public DocumentTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        prints.pdfFolder = tmp.path(); // the model's prints reach the report engine
    }

    // A case of the kind whose vendor, address and item lines are as long as their fields take.
    void longCase(Kind kind) {
        const qint64 id = newCaseWithLines(kind, kLines);
        writeCaseFields({{QStringLiteral("ran"), longThai(70, 1)},
                         {QStringLiteral("add1"), longThai(100, 2)},
                         {QStringLiteral("tel1"), QStringLiteral("043-123456-9 ต่อ 1234")}});
        auto lines = table(data::master2());
        const int idno = data::master2().fieldIndex(QStringLiteral("idno"));
        for (qint64 r = 1; r <= lines->reccount(); ++r)
            if (lines->readField(r, idno) == db::Value(Decimal(id)))
                lines->write(r, {{QStringLiteral("raykan"), longThai(50, int(r))},
                                 {QStringLiteral("nameunit"), longThai(10, int(r) + 5)}});
    }

    // Every box the user types into takes the longest value of its kind.
    static void fillLong(DocumentModel& m) {
        int seed = 0;
        for (const Box& b : m.def().boxes) {
            if (b.readOnly || !m.visible(b.id) || b.kind->choice) continue;
            db::Value v;
            if (b.kind == &kinds::money())
                v = Decimal("98765432.10");
            else if (b.kind == &kinds::number())
                v = Decimal(m.width(b.id) >= 3 ? 999 : m.width(b.id) == 2 ? 99 : 9);
            else if (b.kind == &kinds::date())
                v = QDate(2024, 11, 28); // พฤศจิกายน, the longest month
            else if (b.kind->field == db::FieldType::Text)
                v = longThai(m.width(b.id), seed++);
            else
                continue;
            m.set(b.id, v); // a value the box refuses leaves its own
        }
    }

    // Prints the form as it stands, then with each choice of each choice box in turn, until every
    // layout of its print paths has printed.
    void printEveryLayout(DocumentModel& m, QStringList& missing) {
        QStringList layouts;
        for (const PrintPath& p : m.def().prints)
            for (const QString& l : p.layouts)
                if (!layouts.contains(l)) layouts << l;
        const auto printed = [this] {
            QStringList out;
            for (const auto& p : prints.prints)
                out << p.job.layout;
            return out;
        };
        const auto printNow = [&] { m.print(PrintTarget::Preview); };
        printNow();
        for (const Box& b : m.def().boxes) {
            if (!b.kind->choice || !m.visible(b.id)) continue;
            const db::Value before = m.value(b.id);
            for (int choice : m.choices(b.id)) {
                const QStringList done = printed();
                if (std::all_of(layouts.begin(), layouts.end(),
                                [&](const QString& l) { return done.contains(l); }))
                    break;
                if (m.set(b.id, Decimal(choice))) printNow();
            }
            m.set(b.id, before);
        }
        const QStringList done = printed();
        for (const QString& l : layouts)
            if (!done.contains(l) && !missing.contains(l)) missing << l;
    }
};

TEST_P(DocumentInk, EachLayoutOfTheFormPrintsLongValuesClean) {
    const DocumentDef* def = declaration(GetParam());
    ASSERT_TRUE(def);
    start();
    installLayouts();
    InkPrints ink;
    QStringList missing;
    for (Kind kind : {Kind::Purchase, Kind::Hire}) {
        SCOPED_TRACE(kind == Kind::Purchase ? "purchase" : "hire");
        longCase(kind);
        DocumentModel& m = open(*def);
        fillLong(m);
        ASSERT_EQ(saveAll(), Outcome::Done);
        printEveryLayout(m, missing);
    }
    EXPECT_TRUE(missing.isEmpty()) << "never printed: " << missing.join(u' ').toStdString();
    for (const QString& layout : ink.layouts())
        ink.expectClean(layout);
}

std::vector<QString> formNames() {
    std::vector<QString> out;
    for (const DocumentDef* d : declarations())
        out.push_back(d->name);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Forms, DocumentInk, ::testing::ValuesIn(formNames()),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

} // namespace
} // namespace mrv::test
