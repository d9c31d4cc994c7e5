// Every document's layouts printed through its form for a case of each kind with long Thai values in
// every box it has (as many characters as each takes) and long names in its receipt, and again for a
// real school's (its name at the full 50 characters, the director's position after it, a limited
// partnership with an 85-character address, a committee of three, twelve lines of 12,345.50), under a
// director and under an acting director (whose second position line shows), each choice of the print
// page tried until every layout of the form has printed; no ink of a text meets a line, a rule or
// another text, none enters the right or bottom margin, none is set below its floor and no line ends
// inside a number, a word or a name, every signing line has room to sign and no value runs into the
// caption after it, and every page after the first says which it is, counting the pages that print
// (support/ink.h). At the real school's values every document keeps its pages.
#include "docfixture.h"

#include <QDir>
#include <QImage>
#include <QTextLayout>

#include "data/lichkout.h"
#include "documents/registry.h"
#include "report/textlayout.h"
#include "support/inkprints.h"
#include "support/longthai.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

constexpr int kLines = 25; // over a page of every item list

// The documents of more than one page at a real school's values (every other keeps to one, the type 3
// report with its payment note and five signers too). One a line, each layout's entry its own.
// clang-format off
const QHash<QString, int> kPages = {
    {QStringLiteral("re2nob1"), 2},
    {QStringLiteral("re2nob1_1"), 2},
    {QStringLiteral("re2noj1"), 2},
    {QStringLiteral("re2noj1_1"), 2},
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
};
// clang-format on

// Pages that cannot keep 20 mm at their foot and still hold what the page must (16 pt on the memos'
// 7.4 mm lines, 21 item rows with their signers across a landscape page, the type 3 report with its
// payment note and five signers): the margin they keep, mm.
const QHash<QString, double> kBottomKept = {
    {QStringLiteral("re2nob31"), 11}, {QStringLiteral("re2nob32"), 10}, {QStringLiteral("re2noj2"), 14},
    {QStringLiteral("re2bj11"), 8},   {QStringLiteral("re2bj12"), 8},   {QStringLiteral("re2bj21"), 8},
    {QStringLiteral("re2bj22"), 8},   {QStringLiteral("re3_2"), 8},     {QStringLiteral("re3_5"), 8},
    {QStringLiteral("re2rub4"), 8},
};

// Lines of a head that wrap rather than shrink below the sentences around them: the least size each
// is set in, pt (its layout, its item): the orders' seller address keeps to a sentence's floor, the
// cover letter's sender to the size of the address under it.
struct HeadLine {
    const char* layout;
    const char* item;
    double leastPt;
};
// clang-format off
const HeadLine kHeadLines[] = {
    {"re2buy1", "address1", 12},
    {"re2buy3", "address1", 12},
    {"re2jan1", "address1", 12},
    {"re2jan3", "address1", 12},
    {"re2song1", "sender", 15.5},
};
// clang-format on

// Each head line of `p` set smaller than its least size, as a line of a failure message.
QString headLinesBelow(const InkPrints::Print& p) {
    QString out;
    for (const HeadLine& h : kHeadLines) {
        if (p.layout != QLatin1String(h.layout)) continue;
        for (const report::Page& page : p.document.pages)
            for (const report::Op& op : page.ops) {
                const auto* t = std::get_if<report::TextOp>(&op);
                // An item of a fragment is named under its use.
                const QString name = QLatin1String(h.item);
                if (!t || (t->item != name && !t->item.endsWith(u'.' + name)) || t->block->paragraphs.empty())
                    continue;
                const double pt = t->block->paragraphs.front()->font().pixelSize() / report::kUnitsPerPoint;
                if (pt < h.leastPt - 0.05)
                    out += QStringLiteral("%1 %2 «%3» at %4 pt, below %5 pt\n")
                               .arg(p.layout, t->item, t->block->text())
                               .arg(pt, 0, 'f', 1)
                               .arg(h.leastPt);
            }
    }
    return out;
}

// A form, at the longest values (false) or at a real school's (true).
class DocumentInk : public DocumentTest, public ::testing::WithParamInterface<std::tuple<QString, bool>> {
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

    // A real school's case: a limited partnership with its full address, twelve lines of 12,345.50.
    void ordinaryCase(Kind kind) {
        using namespace ordinary;
        const qint64 id = newCaseWithLines(kind, 0);
        for (int i = 1; i <= ordinary::kLines; ++i)
            fullLine(id, i, i % 2 ? kPaperCode : kPrinterCode, "6172.75", "6604.84");
        storeCounts(ordinary::kLines, ordinary::kLines);
        writeCaseFields({{QStringLiteral("ran"), kShop},
                         {QStringLiteral("add1"), kShopAddress},
                         {QStringLiteral("tel1"), QStringLiteral("043-123456")}});
        auto slips = table(data::lichkout());
        for (int i = 1; i <= ordinary::kLines; ++i)
            slips->append({{QStringLiteral("idno"), id},
                           {QStringLiteral("order"), i},
                           {QStringLiteral("chkname"), QStringLiteral("กระดาษถ่ายเอกสาร ขนาด A4 หนา 80 แกรม")},
                           {QStringLiteral("unit"), Decimal(5)},
                           {QStringLiteral("unitout"), Decimal(5)},
                           {QStringLiteral("nameunit"), QStringLiteral("รีม")},
                           {QStringLiteral("note"), QString()}});
        writeCaseFields({{QStringLiteral("orderberg"), ordinary::kLines}});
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

    // A box for a number a school gives its papers (เลขที่, เล่มที่, ที่).
    static bool isNumbered(const QString& label) {
        const QString l = label.trimmed();
        return l.endsWith(QStringLiteral("ที่")) || l.contains(QStringLiteral("เลขที่")) ||
               l.contains(QStringLiteral("เล่มที่"));
    }

    // What a school leaves and types: the defaults the form brings (the school, the shop, the
    // director from the settings), and in the boxes left empty names of people, their positions and
    // ranks, its papers' numbers ("15/2567") and texts of 30 characters.
    static void fillOrdinary(DocumentModel& m) {
        using namespace ordinary;
        int seed = 0, person = 0;
        for (const Box& b : m.def().boxes) {
            if (b.readOnly || !m.visible(b.id) || b.kind->choice) continue;
            const db::Value now = m.value(b.id);
            if (now.isText() && !now.toText().trimmed().isEmpty()) continue;
            db::Value v;
            const QString& bind = b.bind.name.isEmpty() ? b.id : b.bind.name;
            if (b.kind == &kinds::money())
                v = Decimal(kAmount);
            else if (b.kind == &kinds::number())
                v = Decimal(m.width(b.id) >= 2 ? 15 : 3);
            else if (b.kind == &kinds::date())
                v = QDate(2024, 11, 28);
            else if (b.kind->field != db::FieldType::Text)
                continue;
            else if (bind.contains(QStringLiteral("bidder")) || bind.contains(QStringLiteral("account_name")))
                v = kShop, ++seed; // the shop bids and is paid under its own name
            else if (bind.endsWith(QStringLiteral("vendor_address1")))
                v = kShopAddress.left(kShopAddress.indexOf(QStringLiteral(" อำเภอ"))), ++seed;
            else if (bind.endsWith(QStringLiteral("vendor_address2")))
                v = kShopAddress.mid(kShopAddress.indexOf(QStringLiteral("อำเภอ"))), ++seed;
            else if (bind.endsWith(QStringLiteral("_name")) || bind.contains(QStringLiteral("_name")))
                v = kCommittee.at(person++ % kCommittee.size());
            else if (bind.contains(QStringLiteral("_pos")))
                v = kPosition;
            else if (bind.endsWith(QStringLiteral("_rank")) || bind.contains(QStringLiteral("rank")))
                v = ordinaryThai(30);
            else if (bind == QStringLiteral("bank_account_number"))
                v = QStringLiteral("123-4-56789-0");
            else if (b.id.startsWith(QStringLiteral("seller_address")))
                // The shop's address as a school types it into the attachment's two boxes, the district
                // in the second.
                v = b.id.endsWith(u'1') ? kShopAddress.left(kShopAddress.indexOf(QStringLiteral(" อำเภอ")))
                                        : kShopAddress.mid(kShopAddress.indexOf(QStringLiteral("อำเภอ")));
            else if (isNumbered(b.label))
                v = QStringLiteral("15/2567");
            else
                v = longThai(std::min(30, m.width(b.id)), seed++);
            m.set(b.id, v);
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

TEST_P(DocumentInk, EachLayoutOfTheFormPrintsClean) {
    const auto& [form, ordinaryValues] = GetParam();
    const DocumentDef* def = declaration(form);
    ASSERT_TRUE(def);
    // A form that stores none of its boxes (its pages only print) may have nothing to save.
    const bool storesNothing = std::all_of(def->boxes.begin(), def->boxes.end(), [](const documents::Box& b) {
        return b.write == documents::Write::Never;
    });
    start();
    installLayouts();
    ASSERT_TRUE(installSolidEmblem());
    InkPrints ink;
    QStringList missing;
    ink.names = ordinary::names();
    ink.longest = !ordinaryValues;
    // The inspection reports' "ตามที่" sentence holds the school's name before "ได้จัดซื้อ".
    ink.readInOrder = {QStringLiteral("re3_10"),   QStringLiteral("re2rub1"),  QStringLiteral("re2rub2"),
                       QStringLiteral("re2rub22"), QStringLiteral("re2rub3"),  QStringLiteral("re2rub23"),
                       QStringLiteral("re2rubj1"), QStringLiteral("re2rubj2"), QStringLiteral("re2rubj22"),
                       QStringLiteral("re2rubj3"), QStringLiteral("re2rubj23")};
    PageCheck pages(inkPass());
    // Each kind, one under a director and one under an acting director.
    for (const auto& [kind, acting] :
         {std::pair{Kind::Purchase, ordinaryValues}, std::pair{Kind::Hire, !ordinaryValues}}) {
        SCOPED_TRACE(QStringLiteral("%1, %2")
                         .arg(kind == Kind::Purchase ? u"purchase" : u"hire")
                         .arg(acting ? u"acting director" : u"director")
                         .toStdString());
        if (ordinaryValues) {
            ordinarySchool(acting);
            ordinaryCase(kind);
        } else {
            setAddress({{QStringLiteral("padmin1"), acting ? 2 : 1}});
            longCase(kind);
        }
        const size_t before = ink.prints.size();
        DocumentModel& m = open(*def);
        if (ordinaryValues)
            fillOrdinary(m);
        else
            fillLong(m);
        const Outcome saved = saveAll();
        if (!storesNothing || saved != Outcome::Nothing) {
            ASSERT_EQ(saved, Outcome::Done);
        }
        printEveryLayout(m, missing);
        for (size_t i = before; i < ink.prints.size(); ++i) {
            const QString below = headLinesBelow(ink.prints[i]);
            EXPECT_TRUE(below.isEmpty()) << below.toStdString();
        }
        if (!ordinaryValues) continue;
        for (size_t i = before; i < ink.prints.size(); ++i) {
            const auto& p = ink.prints[i];
            pages.expect(p.layout, p.document.pages.size(), size_t(kPages.value(p.layout, 1)));
        }
    }
    // At ordinary values a layout that a value chooses (a price over a limit) may not be reached; the
    // longest values reach every one.
    if (!ordinaryValues) {
        EXPECT_TRUE(missing.isEmpty()) << "never printed: " << missing.join(u' ').toStdString();
    }
    for (const QString& layout : ink.layouts())
        ink.expectClean(layout, {.right = 20, .bottom = kBottomKept.value(layout, 20)});
}

std::vector<QString> formNames() {
    std::vector<QString> out;
    for (const DocumentDef* d : declarations())
        out.push_back(d->name);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Forms, DocumentInk,
                         ::testing::Combine(::testing::ValuesIn(formNames()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<QString, bool>>& i) {
                             return std::get<0>(i.param).toStdString() +
                                    (std::get<1>(i.param) ? "_Ordinary" : "_Longest");
                         });

} // namespace
} // namespace mrv::test
