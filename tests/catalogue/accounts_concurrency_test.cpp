// Three machines on one data folder at once, round after round: one prints the 30 September listing,
// one opens account views of random kinds, one adds types. Every round must finish (a round that
// waits too long fails the run), and what each saw must equal what the same work gives done alone.
#include "catalogue/accountview.h"
#include "catalogue/allocation.h"
#include "catalogue/browser.h"
#include "catalogue/snapshot.h"
#include "catalogue/yearend.h"
#include "core/workdata.h"

#include "accounts_fixture.h"

#include <random>

namespace mrv::test {
namespace {

constexpr int kRounds = 200;
constexpr int kTypes = 4;
constexpr int kKindsPerType = 10;
constexpr int kKinds = kTypes * kKindsPerType;
// Limit in milliseconds on waiting for one message of a round; the waits for "ready" don't use it.
constexpr int kRoundMs = 60000;

class AccountsConcurrency : public AccountsTest {
protected:
    // Kind i (0-based): brought forward i, (i mod 7) receipts of 2 and (i mod 5) issues of 1.
    static KindKey kindAt(int i) { return kindOf(i / kKindsPerType + 1, i % kKindsPerType + 1); }
    // For i = 13, which is type 2 kind 4: 13 + 2 * 6 - 3 = 22. This must stay in step with what
    // SetUp posts, because both the listing's total and the viewer's balances are checked against
    // it.
    static Decimal closingOf(int i) { return Decimal(i + 2 * (i % 7) - (i % 5)); }

    void SetUp() override {
        AccountsTest::SetUp();
        for (int n = 2; n <= 4; ++n)
            addMachine(in, n);
        auto d = machine(1);
        for (int t = 1; t <= kTypes; ++t)
            addType(*d, Register::Consumables, catalogue::typeCode(t), QStringLiteral("ประเภท %1").arg(t));
        for (int i = 0; i < kKinds; ++i) {
            addKind(*d, Register::Consumables, kindAt(i).type, kindAt(i).kind,
                    QStringLiteral("ชนิด %1").arg(i), {{"unit", "ชิ้น"}, {"konglear65", Decimal(i)}});
            // Receipts run backwards from 1 March and issues forwards from 1 February, so rows are
            // posted out of date order and the issues come first by date. As i mod 5 is never more
            // than i, the brought forward quantity covers them and no balance drops below zero.
            for (int r = 0; r < i % 7; ++r)
                post(*d, 65, received(kindAt(i), QDate(2022, 3, 1).addDays(-r), Decimal(2), Decimal(1)));
            for (int r = 0; r < i % 5; ++r)
                post(*d, 65, issued(kindAt(i), QDate(2022, 2, 1).addDays(r), Decimal(1)));
        }
    }

    // Lines of one listing: how many kinds, and the sum of their balances.
    static std::pair<int, Decimal> listing(db::Database& d) {
        int kinds = 0;
        Decimal sum;
        catalogue::ListPager pager(
            [&](const QStringList& lines) {
                for (const QString& l : lines) {
                    ++kinds;
                    sum += Decimal(l.mid(120, 12));
                }
            },
            [] { return true; });
        // A listing cut short throws, so a partial sum can't pass for a result.
        if (!catalogue::runYearEndListing(d, 65, pager)) throw std::runtime_error("the listing stopped");
        return {kinds, sum};
    }
};

TEST_F(AccountsConcurrency, ListingViewsAndAddsForTwoHundredRounds) {
    const Installation inst = in;
    Peer lister([inst](Peer::Channel& ch) {
        db::Database d(inst.machine(2));
        d.attach(db::Folder::Data, inst.data, db::Use::Shared);
        d.attach(db::Folder::Year, inst.year(65), db::Use::Shared, 65);
        // Reports ready once its folders are attached, then blocks until the test sends "go". The
        // other two peers do the same, so the slow opening work is over before the rounds start.
        ch.send("ready");
        ch.receive();
        for (int r = 0; r < kRounds; ++r) {
            const auto [kinds, sum] = listing(d);
            ch.send(std::to_string(kinds) + " " + sum.toStdString());
        }
        return 0;
    });
    Peer viewer([inst](Peer::Channel& ch) {
        TestSession ts;
        startSession(*ts, inst, 3);
        usedata();
        openYear(QStringLiteral("65"));
        ch.send("ready");
        ch.receive();
        // A fixed seed gives the same sequence of kinds in each run, so a failing round can be
        // repeated.
        std::mt19937 rng(65);
        for (int r = 0; r < kRounds; ++r) {
            const int i = int(rng() % kKinds);
            catalogue::Browser b(catalogue::BrowserMode::Keep, catalogue::Access::ChooseOnly);
            // These calls return true when they refuse. The peer then ends with 3, which the final
            // check on wait() tells apart from the adder's 4.
            if (b.typeNumberLeft(i / kKindsPerType + 1) || b.kindNumberLeft(i % kKindsPerType + 1) ||
                b.prepareAccount())
                return 3;
            // Kinds 0 and 35 have neither receipts nor issues, so their balance is the brought
            // forward quantity alone. It stands whenever no account is built or the view has no
            // last row to read.
            Decimal closing = Decimal(i);
            if (catalogue::buildAccount(catalogue::SnapshotCaller::Catalogue) ==
                catalogue::AccountBuild::Built) {
                catalogue::AccountView v;
                if (v.rows().bottom()) closing = v.rows().number(QStringLiteral("ssum"));
            }
            b.afterAccount();
            ch.send(std::to_string(i) + " " + closing.toStdString());
        }
        return 0;
    });
    Peer adder([inst](Peer::Channel& ch) {
        db::Database d(inst.machine(4));
        d.attach(db::Folder::Data, inst.data, db::Use::Shared);
        ch.send("ready");
        ch.receive();
        for (int r = 0; r < kRounds; ++r) {
            const catalogue::NewRows added = catalogue::allocateType(d, Register::Consumables);
            if (added.outcome != catalogue::AddOutcome::Added) return 4;
            ch.send(added.type.toStdString());
        }
        return 0;
    });
    // All three must be ready before any of them gets "go"; otherwise one could finish many rounds
    // before the others begin.
    for (Peer* p : {&lister, &viewer, &adder})
        ASSERT_EQ(p->receive(), "ready");
    for (Peer* p : {&lister, &viewer, &adder})
        p->send("go");

    // Comes to 780 brought forward + 230 received - 80 issued = 930. The types added during the
    // run must leave it unchanged.
    Decimal total;
    for (int i = 0; i < kKinds; ++i)
        total += closingOf(i);
    int lastCount = 0;
    for (int r = 0; r < kRounds; ++r) {
        SCOPED_TRACE(r);
        const QStringList got = QString::fromStdString(lister.receive(kRoundMs)).split(u' ');
        ASSERT_EQ(got.size(), 2);
        const int count = got[0].toInt();
        // The count may not fall from one round to the next: a type once listed has to stay
        // listed.
        EXPECT_GE(count, std::max(kKinds, lastCount)); // the types added meanwhile, one kind each
        EXPECT_LE(count, kKinds + kRounds);
        EXPECT_EQ(Decimal(got[1]), total);
        lastCount = count;
    }
    for (int r = 0; r < kRounds; ++r) {
        SCOPED_TRACE(r);
        const QStringList got = QString::fromStdString(viewer.receive(kRoundMs)).split(u' ');
        ASSERT_EQ(got.size(), 2);
        EXPECT_EQ(Decimal(got[1]), closingOf(got[0].toInt())) << "kind " << got[0].toStdString();
    }
    // The adder is the only one allocating types, so its codes must run on without a gap, from
    // number 5 to number 204.
    for (int r = 0; r < kRounds; ++r)
        ASSERT_EQ(QString::fromStdString(adder.receive(kRoundMs)), catalogue::typeCode(kTypes + 1 + r)) << r;
    for (Peer* p : {&lister, &viewer, &adder})
        EXPECT_EQ(p->wait(), 0);

    // The same work done alone: the listing of every kind, new types included, and the same balances.
    auto d = machine(1);
    // With the peers finished, the listing must show 40 + 200 = 240 kinds and still sum to 930.
    EXPECT_EQ(listing(*d), std::make_pair(kKinds + kRounds, total));
    EXPECT_EQ(d->table(data::typd1())->reccount(), kTypes + kRounds);
}

} // namespace
} // namespace mrv::test
