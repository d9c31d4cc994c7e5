// The asset register's prints made through their rules with the register's texts as long as their
// fields take (and again at an ordinary length), the largest amounts, rows enough for a second page
// where a print has rows, the school's name as long as it is kept: no ink of a text meets a line, a rule or
// another text, and none enters the right or bottom margin (support/ink.h).
#include "assets/calculator.h"
#include "assets/card.h"
#include "assets/crossyear.h"
#include "assets/details.h"
#include "assets/netvalue.h"
#include "assets/perunit.h"
#include "assets/register.h"
#include "assets/units.h"

#include "assets/print_fixture.h"
#include "support/inkprints.h"
#include "support/longthai.h"

namespace mrv::test {
namespace {

struct Length {
    const char* name;
    int cap;           // a school's ordinary texts (ordinaryThai); 0: as many characters as the field takes
    const char* money; // an amount the fields hold
};
const Length kLengths[] = {{"Longest", 0, "98765432.10"}, {"Ordinary", 30, "12345.50"}};

constexpr int kHandMade = 30; // over the list's page of 28 rows
constexpr int kPrinters = 25; // a unit page of 15 full, the per-unit list over a page of 20

const QStringList kLayouts = {
    QStringLiteral("resub101"), QStringLiteral("resub102"), QStringLiteral("resub103"),
    QStringLiteral("resub104"), QStringLiteral("resub105"), QStringLiteral("resub106"),
    QStringLiteral("resub107"), QStringLiteral("resub108"), QStringLiteral("resub109"),
    QStringLiteral("repd401"),  QStringLiteral("repd402"),
};

// Pages that cannot keep 20 mm at their foot or right with what they must hold: the margin they keep, mm.
const QHash<QString, double> kBottomKept = {{QStringLiteral("resub102"), 11}};
const QHash<QString, double> kRightKept = {{QStringLiteral("repd402"), 5}};

class AssetInk : public AssetPrintTest, public ::testing::WithParamInterface<Length> {
protected:
    QString text(int width) { return GetParam().cap ? ordinaryThai(width, seed++) : longThai(width, seed++); }
    Decimal money() const { return Decimal(QString::fromLatin1(GetParam().money)); }
    QString moneyText() const {
        return GetParam().cap ? QStringLiteral("12,345.50") : QStringLiteral("98,765,432.10");
    }

    // Every live row of `def` takes texts as long as this length gives in `fields`, and the amount in
    // `amounts`.
    void lengthen(const db::TableDef& def, const QStringList& fields, const QStringList& amounts = {}) {
        auto t = table(def);
        for (qint64 r = 1; r <= t->reccount(); ++r) {
            if (t->isDeleted(r)) continue;
            std::vector<std::pair<QString, db::Value>> values;
            for (const QString& f : fields)
                values.push_back({f, text(def.fields()[size_t(def.fieldIndex(f))].width)});
            for (const QString& f : amounts)
                values.push_back({f, money()});
            t->write(r, values);
        }
    }

    // Long names where the posting and the hand-made entries take them from, a case of 25 printers
    // posted, kHandMade assets by hand (the first with a life of 25 years), then every text the
    // register keeps of them as long as its field.
    void fillRegister() {
        s->school = GetParam().cap ? ordinary::kSchool : text(50);
        lengthen(data::kgroup(), {QStringLiteral("part"), QStringLiteral("yopart")});
        lengthen(data::namebu(), {QStringLiteral("name"), QStringLiteral("point")});
        lengthen(data::typd3(), {QStringLiteral("typepd3")});
        lengthen(data::typd31(), {QStringLiteral("n_chanit"), QStringLiteral("unit")});
        postFirstCase();
        {
            auto tx = s->database()->transaction();
            const qint64 id =
                addCase(*s->database(),
                        {{kPrinter, 1, text(50), Decimal(kPrinters), Decimal(kPrinters), money(), "10"}});
            table(data::master1())
                ->write(id, {{QStringLiteral("ran"), text(70)}, {QStringLiteral("add1"), text(100)}});
            tx.commit();
        }
        posting::PostingInput p = example();
        p.receiverName = text(60);
        p.receiverPosition = text(60);
        p.departmentName = text(15);
        ASSERT_EQ(postCase(2, p), posting::PostOutcome::Posted);
        for (int i = 0; i < kHandMade; ++i) {
            assets::HandMadeEntry e = entry(QDate(2020, 1, 16),
                                            i == 0   ? QStringLiteral("25")
                                            : i == 1 ? QStringLiteral(" 0")
                                                     : QStringLiteral(" 5"),
                                            money());
            e.ran = text(70);
            e.add1 = text(100);
            e.tel1 = QStringLiteral("043-123456-9 ต่อ 12");
            e.raykan = text(50);
            e.departmentShort = text(15);
            ASSERT_TRUE(addByHand(e));
        }
        lengthen(data::sub(), {QStringLiteral("n_typepd3"), QStringLiteral("n_chanit"),
                               QStringLiteral("raykan"), QStringLiteral("codesinka"),
                               QStringLiteral("laksana"), QStringLiteral("runbab"), QStringLiteral("yopart"),
                               QStringLiteral("ran"), QStringLiteral("add1"), QStringLiteral("n_ngob"),
                               QStringLiteral("n_dyma"), QStringLiteral("n_bab"), QStringLiteral("agasan"),
                               QStringLiteral("notesub"), QStringLiteral("desc1"), QStringLiteral("desc2")});
        lengthen(data::lisub(), {QStringLiteral("raykan"), QStringLiteral("notesub")});
        lengthen(data::typd32(),
                 {QStringLiteral("raykan"), QStringLiteral("tabain"), QStringLiteral("dyma"),
                  QStringLiteral("agasan"), QStringLiteral("place"), QStringLiteral("baijay"),
                  QStringLiteral("kae"), QStringLiteral("nokae"), QStringLiteral("notekru"),
                  QStringLiteral("s_place"), QStringLiteral("s_kae"), QStringLiteral("s_notekru")},
                 {QStringLiteral("perunit")});
        // A school files its assets and units under the number of the letter that brought them.
        if (GetParam().cap)
            for (const db::TableDef* def : {&data::sub(), &data::typd32()}) {
                auto t = table(*def);
                for (qint64 r = 1; r <= t->reccount(); ++r)
                    if (!t->isDeleted(r))
                        t->write(r, {{QStringLiteral("agasan"), QStringLiteral("ศธ 04002/123")}});
            }
        for (const char* alias : {"sub", "lisub", "typd32", "namebu", "kgroup"})
            work(alias).refresh();
    }

    void printCards() {
        standOnAsset(QStringLiteral("00000000001"));
        const std::optional<assets::CardBuffer> card =
            assets::storeCardAndBuild(nullptr, {QStringLiteral("999"), QStringLiteral("28 พฤศจิกายน 2567"),
                                                text(100), moneyText(), text(30)});
        ASSERT_TRUE(card);
        ASSERT_TRUE(card->secondSheet);
        assets::CardSettings c;
        c.affiliation = text(100);
        c.unit = text(100);
        c.secondSheet = true;
        c.flags = assets::sheetFlags(true, true, std::vector<bool>(assets::kLinesPerSheet, true), nullptr);
        for (assets::CardPrint which : {assets::CardPrint::Sheet1, assets::CardPrint::Sheet2})
            EXPECT_EQ(assets::printCard(which, c, PrintTarget::Preview), assets::Printed::Printed);
        c.flags = QStringLiteral("1");
        EXPECT_EQ(assets::printCard(assets::CardPrint::Back, c, PrintTarget::Preview),
                  assets::Printed::Printed);
        c.flags = assets::pictureFlags(true, true, true, true, true, true, true, true, true);
        EXPECT_EQ(assets::printCard(assets::CardPrint::Pictures, c, PrintTarget::Preview),
                  assets::Printed::Printed);
        // An asset without depreciation that can no longer be used: its status line at the card's foot.
        standOnAsset(QStringLiteral("00000000002"));
        assets::CardEdits edits;
        edits.status1 = 2;
        edits.d_status1 = QDate(2020, 11, 28);
        edits.codesinka = text(30);
        edits.laksana = text(50);
        edits.runbab = text(50);
        edits.agasan = text(19);
        edits.notesub = text(20);
        edits.desc1 = text(100);
        edits.desc2 = text(100);
        const std::optional<assets::CardBuffer> unusable = assets::storeCardAndBuild(&edits, {});
        ASSERT_TRUE(unusable);
        ASSERT_TRUE(unusable->statusLine);
        const bool status = true;
        c.secondSheet = false;
        c.flags = assets::sheetFlags(true, true, std::vector<bool>(assets::kLinesPerSheet, true), &status);
        EXPECT_EQ(assets::printCard(assets::CardPrint::Sheet1, c, PrintTarget::Preview),
                  assets::Printed::Printed);
    }

    // The status line of the last card printed: each caption a blank before its value.
    static QString statusLine(const InkPrints& ink) {
        for (auto p = ink.prints.rbegin(); p != ink.prints.rend(); ++p)
            for (const report::Page& page : p->document.pages)
                for (const report::Op& op : page.ops)
                    if (const auto* t = std::get_if<report::TextOp>(&op); t && t->item == u"status")
                        return t->block->text();
        return {};
    }

    void printReports() {
        work("sub").setFilter({});
        assets::sortList(1);
        work("sub").top();
        EXPECT_TRUE(assets::printList(1, PrintTarget::Preview));
        EXPECT_TRUE(assets::printList(1, PrintTarget::Preview)); // the rows after the first page
        const assets::ReportBuilt b = assets::buildCrossYear(1, 2563, 2563);
        EXPECT_TRUE(assets::printCrossYearPage(1, b.title, 1, PrintTarget::Preview));
        const assets::Calculation calc =
            assets::calculate(money(), QStringLiteral("25"), QDate(2019, 11, 28), 2563);
        EXPECT_TRUE(assets::printCalculator(
            calc.rows, {2563, Decimal(1), money(), money(), QStringLiteral("25"), QDate(2019, 11, 28)},
            PrintTarget::Preview));
        EXPECT_TRUE(assets::printNetValue(netValue(), PrintTarget::Preview));
    }

    assets::NetValueReport netValue() {
        assets::NetValueReport n = assets::netValueDefaults();
        const QString amount =
            GetParam().cap ? QStringLiteral("12,345.50") : QStringLiteral("9,999,999,999,999.99");
        const QString count = GetParam().cap ? QStringLiteral("123") : QString(20, u'9');
        const QString percent = GetParam().cap ? QStringLiteral("12.50") : QStringLiteral("100.00");
        n.buildingsCount = n.equipmentCount = n.unvaluedBuildings = n.permanent = n.temporary =
            n.otherStructures = n.unvaluedEquipment = count;
        n.buildingsNet = n.equipmentNet = n.totalNet = amount;
        n.unvaluedBuildingsPercent = n.unvaluedEquipmentPercent = percent;
        n.publicAssets = 2;
        n.publicLine1 = text(100);
        n.publicLine2 = text(100);
        n.publicLine3 = text(100);
        n.rank = text(30);
        n.name = text(80);
        n.position = text(80);
        n.position1 = text(80);
        n.position2 = text(80);
        n.date = QDate(2020, 11, 28);
        return n;
    }

    void printUnitsAndPerUnit() {
        standOnAsset(QStringLiteral("00000200001"));
        ASSERT_EQ(assets::listAssetUnits(), 2);
        assets::UnitPrint p;
        p.affiliation = text(100);
        p.unit = text(100);
        for (bool labels : {false, true}) {
            p.labels = labels;
            EXPECT_TRUE(assets::printUnits(p, PrintTarget::Preview));
        }
        // The units of the receiver, then of his department (the second of kgroup).
        work("namebu").go(2);
        work("kgroup").go(2);
        for (assets::PerUnitBy by : {assets::PerUnitBy::Person, assets::PerUnitBy::Department}) {
            const assets::Chosen who = assets::chooseCurrent(by);
            for (bool bars : {false, true})
                EXPECT_TRUE(assets::printPerUnit(by, 2, who, false, bars, PrintTarget::Preview));
        }
    }

    int seed = 0;
};

TEST_P(AssetInk, EveryPrintOfTheRegisterIsClean) {
    InkPrints ink;
    ink.names = ordinary::names();
    ink.lists = {QStringLiteral("resub101"), QStringLiteral("resub102"), QStringLiteral("resub104"),
                 QStringLiteral("resub106"), QStringLiteral("resub107"), QStringLiteral("resub108"),
                 QStringLiteral("repd401")};
    ink.longest = GetParam().cap == 0;
    fillRegister();
    printCards();
    EXPECT_EQ(statusLine(ink), QStringLiteral("ใช้งานไม่ได้ 28 พฤศจิกายน 2563   ปีงบประมาณ 2564"));
    printReports();
    printUnitsAndPerUnit();
    for (const QString& layout : kLayouts)
        ink.expectClean(layout,
                        {.right = kRightKept.value(layout, 20), .bottom = kBottomKept.value(layout, 20)});
    // Each of these prints one sheet (the list a page of 28 rows at a time, the cross-year report a page
    // of 18 lines), the list once for its first 28 rows and once for the rest. The list is set at 8 pt
    // for rows of one line: at the longest values each of its texts takes two or three lines at 9 pt,
    // and its 28 rows two pages.
    const QStringList onePage = {
        QStringLiteral("resub101"), QStringLiteral("resub102"), QStringLiteral("resub103"),
        QStringLiteral("resub104"), QStringLiteral("resub105"), QStringLiteral("resub106"),
        QStringLiteral("resub109"), QStringLiteral("repd401"),  QStringLiteral("repd402")};
    int listPrints = 0;
    PageCheck pages(inkPass(), GetParam().cap == 0);
    for (const InkPrints::Print& p : ink.prints) {
        const bool fullList = p.layout == u"resub102" && listPrints == 0;
        if (onePage.contains(p.layout))
            pages.expect(p.layout, p.document.pages.size(), fullList && ink.longest ? 2 : 1);
        if (p.layout == u"resub102") ++listPrints;
    }
    EXPECT_EQ(listPrints, 2);
}

void PrintTo(const Length& l, std::ostream* os) {
    *os << l.name;
}

INSTANTIATE_TEST_SUITE_P(Lengths, AssetInk, ::testing::ValuesIn(kLengths),
                         [](const ::testing::TestParamInfo<Length>& i) { return std::string(i.param.name); });

} // namespace
} // namespace mrv::test
