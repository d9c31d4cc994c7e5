// New types and kinds: their codes, their rows, the refusals, and two machines adding at once.
#include "catalogue/allocation.h"

#include "catalogue_fixture.h"
#include "support/peer.h"

#include <set>

namespace mrv::test {
namespace {

using catalogue::AddOutcome;

struct Seed {
    Register reg;
    QString type;
    QString kind; // empty: the type row only
    bool deleted = false;
};

struct AllocationCase {
    const char* name;
    std::vector<Seed> seeds;
    Register reg;
    QString kindOf; // empty: add a type; else add a kind of this type
    AddOutcome outcome;
    QString type, kind;
};

void PrintTo(const AllocationCase& c, std::ostream* os) {
    *os << c.name;
}

class Allocation : public CatalogueTest, public ::testing::WithParamInterface<AllocationCase> {};

TEST_P(Allocation, CodesFollowTheHighestPresent) {
    const AllocationCase& c = GetParam();
    auto d = machine(1);
    for (const Seed& s : c.seeds) {
        const auto& def = catalogue::registerDef(s.reg);
        const qint64 recno = s.kind.isEmpty() ? addType(*d, s.reg, s.type, QStringLiteral("ประเภท ") + s.type)
                                              : addKind(*d, s.reg, s.type, s.kind, QStringLiteral("ชนิด"));
        if (s.deleted) d->table(s.kind.isEmpty() ? *def.typeTable : *def.kindTable)->setDeleted(recno, true);
    }
    const auto& def = catalogue::registerDef(c.reg);
    const qint64 types = d->table(*def.typeTable)->reccount();
    const qint64 kinds = d->table(*def.kindTable)->reccount();

    const catalogue::NewRows got = c.kindOf.isEmpty() ? catalogue::allocateType(*d, c.reg)
                                                      : catalogue::allocateKind(*d, c.reg, c.kindOf);
    ASSERT_EQ(got.outcome, c.outcome);
    if (c.outcome != AddOutcome::Added) {
        EXPECT_EQ(d->table(*def.typeTable)->reccount(), types);
        EXPECT_EQ(d->table(*def.kindTable)->reccount(), kinds);
        return;
    }
    EXPECT_EQ(got.type, c.type);
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(d->table(*def.typeTable)->reccount(), types + (c.kindOf.isEmpty() ? 1 : 0));
    EXPECT_EQ(d->table(*def.kindTable)->reccount(), kinds + 1);
    EXPECT_EQ(text(*d, *def.kindTable, got.kindRecno, def.kindType), c.type);
    EXPECT_EQ(text(*d, *def.kindTable, got.kindRecno, QStringLiteral("chanit")), c.kind);
    EXPECT_EQ(text(*d, *def.kindTable, got.kindRecno, QStringLiteral("bar")), def.digit + c.type + c.kind);
    if (c.kindOf.isEmpty()) {
        EXPECT_EQ(text(*d, *def.typeTable, got.typeRecno, QStringLiteral("idno")), c.type);
        EXPECT_EQ(text(*d, *def.typeTable, got.typeRecno, QStringLiteral("get")), QStringLiteral("#"));
        EXPECT_EQ(text(*d, *def.typeTable, got.typeRecno, def.typeName), def.newTypeName);
    }
}

const AllocationCase kAllocationCases[] = {
    {"FirstTypeOfAnEmptyTable", {}, Register::Consumables, {}, AddOutcome::Added, "00001", "0000001"},
    {"AfterTheHighestNotTheCount",
     {{Register::Consumables, "00001", {}},
      {Register::Consumables, "00002", {}},
      {Register::Consumables, "00007", {}}},
     Register::Consumables,
     {},
     AddOutcome::Added,
     "00008",
     "0000001"},
    {"ADeletedCodeStaysTaken",
     {{Register::Consumables, "00001", {}}, {Register::Consumables, "00009", {}, true}},
     Register::Consumables,
     {},
     AddOutcome::Added,
     "00010",
     "0000001"},
    {"DurableTypesAfterTheFixedOnes", {}, Register::Durable, {}, AddOutcome::Added, "00003", "0000001"},
    {"NextKindWithinItsType",
     {{Register::Consumables, "00002", {}},
      {Register::Consumables, "00002", "0000001"},
      {Register::Consumables, "00002", "0000005"},
      {Register::Consumables, "00003", {}},
      {Register::Consumables, "00003", "0000009"}},
     Register::Consumables,
     "00002",
     AddOutcome::Added,
     "00002",
     "0000006"},
    {"KindNumberingStartsAgainInEveryType",
     {{Register::Consumables, "00002", {}},
      {Register::Consumables, "00002", "0000004"},
      {Register::Consumables, "00004", {}}},
     Register::Consumables,
     "00004",
     AddOutcome::Added,
     "00004",
     "0000001"},
    {"DurableKindOfANewType",
     {{Register::Durable, "00003", {}}, {Register::Durable, "00003", "0000001"}},
     Register::Durable,
     "00003",
     AddOutcome::Added,
     "00003",
     "0000002"},
    {"NoKindForLand", {}, Register::Durable, "00001", AddOutcome::FixedType, {}, {}},
    {"NoKindForBuildings", {}, Register::Durable, "00002", AddOutcome::FixedType, {}, {}},
    // The same codes in the consumables register are ordinary types.
    {"ConsumableTypeOneTakesKinds",
     {{Register::Consumables, "00001", {}}, {Register::Consumables, "00001", "0000001"}},
     Register::Consumables,
     "00001",
     AddOutcome::Added,
     "00001",
     "0000002"},
    {"NoKindForATypeThatIsNotThere",
     {{Register::Consumables, "00001", {}}},
     Register::Consumables,
     "00005",
     AddOutcome::NoType,
     {},
     {}},
    {"NoKindForABlankType", {}, Register::Consumables, "     ", AddOutcome::NoType, {}, {}},
    {"TypeCodesUsedUp",
     {{Register::Consumables, "99999", {}}},
     Register::Consumables,
     {},
     AddOutcome::Full,
     {},
     {}},
    {"KindCodesUsedUp",
     {{Register::Consumables, "00001", {}}, {Register::Consumables, "00001", "9999999"}},
     Register::Consumables,
     "00001",
     AddOutcome::Full,
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Codes, Allocation, ::testing::ValuesIn(kAllocationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueTest, NewKindsStartMarkedWithTheirYearlyFamilies) {
    auto d = machine(1);
    const auto consumable = catalogue::allocateType(*d, Register::Consumables);
    const auto durable =
        catalogue::allocateKind(*d, Register::Durable, catalogue::allocateType(*d, Register::Durable).type);
    ASSERT_EQ(consumable.outcome, AddOutcome::Added);
    ASSERT_EQ(durable.outcome, AddOutcome::Added);

    const db::TableDef& k11 = data::typd11();
    const qint64 r11 = consumable.kindRecno;
    EXPECT_EQ(text(*d, k11, r11, "get"), "#");
    EXPECT_EQ(text(*d, k11, r11, "get1"), "#");
    EXPECT_EQ(text(*d, k11, r11, "n_chanit"), "ชนิดวัสดุสิ้นเปลืองใหม่");
    EXPECT_EQ(text(*d, k11, r11, "unit"), "อัน");
    EXPECT_EQ(text(*d, k11, r11, "place"), "ห้องพัสดุ");
    for (int yy : {60, 65, 99}) {
        for (const char* f : {"n_high", "n_low", "konglear"})
            EXPECT_EQ(stored(*d, k11, r11, QString::fromLatin1(f) + QString::number(yy)), db::Value(0))
                << f << yy;
        EXPECT_EQ(text(*d, k11, r11, QStringLiteral("pklang%1").arg(yy)), QString());
    }

    const db::TableDef& k31 = data::typd31();
    const qint64 r31 = durable.kindRecno;
    EXPECT_EQ(durable.kind, "0000002");
    EXPECT_EQ(text(*d, k31, r31, "get1"), "#");
    EXPECT_EQ(text(*d, k31, r31, "n_chanit"), "ชนิดครุภัณฑ์ใหม่");
    EXPECT_EQ(text(*d, k31, r31, "unit"), "อัน");
    for (int yy = 60; yy <= 99; ++yy) {
        EXPECT_EQ(stored(*d, k31, r31, QStringLiteral("pagestar%1").arg(yy)), db::Value(1)) << yy;
        EXPECT_EQ(stored(*d, k31, r31, QStringLiteral("numstart%1").arg(yy)), db::Value(1)) << yy;
    }
    // The add leaves no lock behind.
    EXPECT_FALSE(d->table(data::typd3())->holdsAny());
    EXPECT_FALSE(d->table(data::typd31())->holdsAny());
}

TEST_F(CatalogueTest, AnAddLeavesTheCallersOwnLocksHeld) {
    auto d = machine(1);
    auto types = d->table(data::typd1());
    ASSERT_TRUE(types->lockTable(db::Wait::FailAtOnce));
    ASSERT_EQ(catalogue::allocateType(*d, Register::Consumables).outcome, AddOutcome::Added);
    EXPECT_TRUE(types->holdsTable());
    EXPECT_FALSE(d->table(data::typd11())->holdsAny());
}

// Two machines add types at the same moment, many times over: every type gets its own code, the
// codes run without a gap, and every type has exactly its first kind.
TEST_F(CatalogueTest, TwoMachinesAddingAtOnceGetDifferentCodes) {
    constexpr int kEach = 40;
    addMachine(in, 2);
    Peer other([&](Peer::Channel& ch) {
        auto d = machine(2);
        ch.send("ready");
        ch.receive();
        for (int i = 0; i < kEach; ++i)
            if (catalogue::allocateType(*d, Register::Consumables).outcome != AddOutcome::Added) return 1;
        ch.send("done");
        return 0;
    });
    ASSERT_EQ(other.receive(), "ready");
    auto d = machine(1);
    other.send("go");
    for (int i = 0; i < kEach; ++i)
        ASSERT_EQ(catalogue::allocateType(*d, Register::Consumables).outcome, AddOutcome::Added);
    ASSERT_EQ(other.receive(), "done");
    ASSERT_EQ(other.wait(), 0);

    std::set<QString> types, kinds;
    auto t = d->table(data::typd1());
    for (qint64 r = 1; r <= t->reccount(); ++r)
        types.insert(text(*d, data::typd1(), r, "idno"));
    auto k = d->table(data::typd11());
    for (qint64 r = 1; r <= k->reccount(); ++r) {
        EXPECT_EQ(text(*d, data::typd11(), r, "chanit"), "0000001");
        kinds.insert(text(*d, data::typd11(), r, "bar"));
    }
    ASSERT_EQ(t->reccount(), 2 * kEach);
    EXPECT_EQ(types.size(), size_t(2 * kEach));
    EXPECT_EQ(*types.begin(), "00001");
    EXPECT_EQ(*types.rbegin(), catalogue::typeCode(2 * kEach));
    EXPECT_EQ(kinds.size(), size_t(2 * kEach));
}

} // namespace
} // namespace mrv::test
