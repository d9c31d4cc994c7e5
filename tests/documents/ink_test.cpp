// Every document's layouts printed through its form for a case of each kind with long Thai values in
// every box it has (as many characters as each takes) and long names in its receipt, and again at a
// real school's lengths (its name at the full 50 characters, the director's position worded with it, a
// shop with a long address, 12 receipt lines of five-figure amounts), under a director and under an
// acting director (whose second position line shows), each choice of the print page tried until every
// layout of the form has printed; no ink of a text meets a line, a rule or another text, none enters
// the right or bottom margin, every signing line has room to sign and no value runs into the caption
// after it (support/ink.h). At the real school's lengths every document keeps its pages.
#include "docfixture.h"

#include "data/lichkout.h"
#include "documents/registry.h"
#include "support/inkprints.h"
#include "support/longthai.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTextLayout>

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

constexpr int kLines = 25;    // over a page of every item list
constexpr int kOrdinary = 30; // a name, a position or a place as a school types it

// A real school's lengths.
const QString kSchool = QStringLiteral("โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น"); // 50
const QString kShop = QStringLiteral("ห้างหุ้นส่วนจำกัด ขอนแก่นศึกษาภัณฑ์");
const QString kShopAddress = // 85
    QStringLiteral("เลขที่ 123/45 หมู่ที่ 12 ถนนมิตรภาพ ตำบลในเมือง อำเภอเมืองขอนแก่น จังหวัดขอนแก่น 40000");
constexpr int kOrdinaryLines = 12;

// The documents of more than one page at a real school's lengths (every other keeps to one).
const QHash<QString, int> kPages = {
    {QStringLiteral("re2nob1"), 2},
    {QStringLiteral("re2noj1"), 2},
    {QStringLiteral("re2nob2"), 2},
    {QStringLiteral("re2noj2"), 2},
    {QStringLiteral("re2anu2"), 2},
    {QStringLiteral("re2anujay1"), 2},
    {QStringLiteral("re2sab1"), 2},
    {QStringLiteral("re2sab2"), 2},
    {QStringLiteral("re2klang"), 2},
    {QStringLiteral("re2rub2"), 2},
    {QStringLiteral("re2rub3"), 2},
    {QStringLiteral("re2rub22"), 2},
    {QStringLiteral("re2rub23"), 2},
    {QStringLiteral("re2rubj2"), 2},
    {QStringLiteral("re2rubj3"), 2},
    {QStringLiteral("re2rubj22"), 2},
    {QStringLiteral("re2rubj23"), 2},
    {QStringLiteral("re3_1"), 2},
    {QStringLiteral("re3_3"), 2},
    {QStringLiteral("re3_4"), 2},
    {QStringLiteral("re3_6"), 2},
    {QStringLiteral("re3_7"), 2},
    {QStringLiteral("re3_9"), 2},
    // The type 3 report and its payment note: five signers with room to sign take a second page.
    {QStringLiteral("re2rub4"), 2},
};

// Pages that cannot keep 20 mm at their foot and still hold what the page must (16 pt on the memos'
// 7.4 mm lines, 21 item rows with their signers across a landscape page): the margin they keep, mm.
const QHash<QString, double> kBottomKept = {
    {QStringLiteral("re2noj2"), 14}, {QStringLiteral("re2bj11"), 8}, {QStringLiteral("re2bj12"), 8},
    {QStringLiteral("re2bj21"), 8},  {QStringLiteral("re2bj22"), 8}, {QStringLiteral("re3_2"), 8},
    {QStringLiteral("re3_5"), 8},
};

// Whether a text of the page is its number: "- n -" or "หน้า n", the number alone or before a slash.
bool carriesItsNumber(const report::Page& page, int number) {
    const QRegularExpression label(QStringLiteral("(^-\\s*%1\\s*-$)|(หน้า\\s*%1(\\s*/|\\s*$))").arg(number));
    for (const report::Op& op : page.ops)
        if (const auto* t = std::get_if<report::TextOp>(&op))
            for (const auto& para : t->block->paragraphs)
                if (para->text().trimmed().contains(label)) return true;
    return false;
}

class DocumentInk : public DocumentTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        prints.pdfFolder = tmp.path(); // the model's prints reach the report engine
    }

    // A case of the kind whose vendor, address and item lines are as long as their fields take, or
    // as a real school's are.
    void longCase(Kind kind, bool ordinary) {
        qint64 id = 0;
        if (ordinary) {
            id = newCaseWithLines(kind, 0);
            for (int i = 1; i <= kOrdinaryLines; ++i)
                fullLine(id, i, i % 2 ? kPaperCode : kPrinterCode, "12345.50", "12345.50");
            storeCounts(kOrdinaryLines, kOrdinaryLines);
        } else {
            id = newCaseWithLines(kind, kLines);
        }
        writeCaseFields({{QStringLiteral("ran"), ordinary ? kShop : longThai(70, 1)},
                         {QStringLiteral("add1"), ordinary ? kShopAddress : longThai(100, 2)},
                         {QStringLiteral("tel1"), QStringLiteral("043-123456-9 ต่อ 1234")}});
        auto lines = table(data::master2());
        const int idno = data::master2().fieldIndex(QStringLiteral("idno"));
        for (qint64 r = 1; r <= lines->reccount(); ++r)
            if (lines->readField(r, idno) == db::Value(Decimal(id)) && !ordinary)
                lines->write(r, {{QStringLiteral("raykan"), longThai(50, int(r))},
                                 {QStringLiteral("nameunit"), longThai(10, int(r) + 5)}});
        // The requisition slips' own lines: continuation sheets for a purchase (printed first), a full
        // first sheet for a hire.
        const int slipLines = kind == Kind::Purchase ? kLines : 16;
        auto slips = table(data::lichkout());
        for (int i = 1; i <= slipLines; ++i)
            slips->append({{QStringLiteral("idno"), id},
                           {QStringLiteral("order"), i},
                           {QStringLiteral("chkname"), longThai(50, i)},
                           {QStringLiteral("unit"), Decimal(QStringLiteral("99999.99"))},
                           {QStringLiteral("unitout"), Decimal(QStringLiteral("99999.99"))},
                           {QStringLiteral("nameunit"), longThai(10, i + 3)},
                           {QStringLiteral("note"), longThai(12, i + 7)}});
        writeCaseFields({{QStringLiteral("orderberg"), slipLines}});
    }

    // Every box the user types into takes the longest value of its kind, or with `cap` an ordinary
    // one (texts of at most `cap` characters, five-figure amounts, two-digit numbers).
    static void fillLong(DocumentModel& m, int cap = 0) {
        int seed = 0;
        for (const Box& b : m.def().boxes) {
            if (b.readOnly || !m.visible(b.id) || b.kind->choice) continue;
            db::Value v;
            if (b.kind == &kinds::money())
                v = Decimal(cap > 0 ? "12345.50" : "98765432.10");
            else if (b.kind == &kinds::number())
                v = Decimal(cap > 0              ? std::min(m.width(b.id), 2) * 6
                            : m.width(b.id) >= 3 ? 999
                            : m.width(b.id) == 2 ? 99
                                                 : 9);
            else if (b.kind == &kinds::date())
                v = QDate(2024, 11, 28); // พฤศจิกายน, the longest month
            else if (b.kind->field == db::FieldType::Text)
                v = longThai(cap > 0 ? std::min(cap, m.width(b.id)) : m.width(b.id), seed++);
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
            // A check box lists no choices of its own: it is tried cleared as well as ticked.
            const std::vector<int> choices =
                b.kind == &kinds::check() ? std::vector<int>{0, 1} : m.choices(b.id);
            for (int choice : choices) {
                const QStringList done = printed();
                if (std::all_of(layouts.begin(), layouts.end(),
                                [&](const QString& l) { return done.contains(l); }))
                    break;
                if (m.set(b.id, Decimal(choice))) printNow();
            }
            m.set(b.id, before);
        }
        // A print path may follow the page shown (a back page of its own).
        for (int page = 0; page < int(m.def().pages.size()); ++page) {
            const QStringList done = printed();
            if (std::all_of(layouts.begin(), layouts.end(),
                            [&](const QString& l) { return done.contains(l); }))
                break;
            m.showPage(page); // a save page it saves on is fine: the case is saved
            printNow();
        }
        const QStringList done = printed();
        for (const QString& l : layouts)
            if (!done.contains(l) && !missing.contains(l)) missing << l;
    }
};

TEST_P(DocumentInk, EachLayoutOfTheFormPrintsLongValuesClean) {
    const DocumentDef* def = declaration(GetParam());
    ASSERT_TRUE(def);
    // A form that stores none of its boxes (its pages only print) may have nothing to save.
    const bool storesNothing = std::all_of(def->boxes.begin(), def->boxes.end(), [](const documents::Box& b) {
        return b.write == documents::Write::Never;
    });
    start();
    installLayouts();
    // The school's emblem, as a solid square: what touches its box touches the emblem.
    QImage emblem(300, 300, QImage::Format_RGB32);
    emblem.fill(Qt::black);
    ASSERT_TRUE(QDir(in.program).mkpath(QStringLiteral("pictures")));
    ASSERT_TRUE(emblem.save(in.program + QStringLiteral("/pictures/emblem_krut.png")));
    InkPrints ink;
    QStringList missing;
    // Each kind with both lengths, and each length with and without an acting director.
    struct Pass {
        Kind kind;
        int cap;
        bool acting;
    };
    for (const Pass& pass : {Pass{Kind::Purchase, 0, false}, Pass{Kind::Hire, 0, true},
                             Pass{Kind::Purchase, kOrdinary, true}, Pass{Kind::Hire, kOrdinary, false}}) {
        SCOPED_TRACE(QStringLiteral("%1, %2, %3")
                         .arg(pass.kind == Kind::Purchase ? u"purchase" : u"hire")
                         .arg(pass.cap ? u"ordinary values" : u"longest values")
                         .arg(pass.acting ? u"acting director" : u"director")
                         .toStdString());
        const bool ordinary = pass.cap > 0;
        s->school = kSchool;
        setAddress({{QStringLiteral("padmin1"), pass.acting ? 2 : 1},
                    {QStringLiteral("admin2"),
                     ordinary ? QStringLiteral("ผู้อำนวยการ") + kSchool : kDirectorPosition}});
        const size_t before = ink.prints.size();
        longCase(pass.kind, ordinary);
        DocumentModel& m = open(*def);
        fillLong(m, pass.cap);
        const Outcome saved = saveAll();
        if (!storesNothing || saved != Outcome::Nothing) {
            ASSERT_EQ(saved, Outcome::Done);
        }
        printEveryLayout(m, missing);
        if (!ordinary) continue;
        for (size_t i = before; i < ink.prints.size(); ++i) {
            const auto& p = ink.prints[i];
            EXPECT_EQ(int(p.document.pages.size()), kPages.value(p.layout, 1)) << p.layout.toStdString();
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "never printed: " << missing.join(u' ').toStdString();
    // Every page after the first says which it is ("- 2 -", "หน้า 2", "หน้า 2/3").
    for (const auto& p : ink.prints)
        for (size_t page = 1; page < p.document.pages.size(); ++page)
            EXPECT_TRUE(carriesItsNumber(p.document.pages[page], int(page) + 1))
                << p.layout.toStdString() << ": page " << page + 1 << " carries no page number";
    for (const QString& layout : ink.layouts())
        ink.expectClean(layout, {.right = 20, .bottom = kBottomKept.value(layout, 20)});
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
