#pragma once
// The catalogue installation with the layouts, year 65's movements table as the seeding
// leaves it (one deleted placeholder row), and helpers that post movements as the posting and the
// requisition cut write them (under the table's lock, into the first free row).
#include "catalogue/browser.h"
#include "catalogue/locks.h"
#include "catalogue/movements.h"
#include "catalogue/snapshot.h"
#include "data/typd12.h"

#include "prints_fixture.h"

namespace mrv::test {

using catalogue::KindKey;
using catalogue::Movement;
using catalogue::MovementSource;

class AccountsTest : public CataloguePrintTest {
protected:
    void SetUp() override {
        CataloguePrintTest::SetUp();
        auto d = machine(1);
        for (int yy : in.years) {
            auto t = d->table(data::typd12(), yy);
            t->setDeleted(t->append({{QStringLiteral("del"), "*"}}), true);
        }
        // Make the session (start()) or any further machine after this engine is gone.
    }

    static qint64 post(db::Database& d, int yy, const Movement& m) {
        auto t = d.table(data::typd12(), yy);
        catalogue::LockSet lock(d, {catalogue::wholeTable(*t)});
        return catalogue::writeMovement(*t, m);
    }
    static qint64 withdraw(db::Database& d, int yy, MovementSource source, qint64 id, const QDate& day) {
        auto t = d.table(data::typd12(), yy);
        catalogue::LockSet lock(d, {catalogue::wholeTable(*t)});
        return catalogue::freeMovements(*t, source, id, day);
    }

    // A receive row of a posting and a cut row of a requisition, with plain texts.
    static Movement received(const KindKey& k, const QDate& day, const Decimal& qty, const Decimal& price,
                             qint64 receipt = 1, qint64 order = 1) {
        return catalogue::receiveMovement(k, receipt, order, day, QStringLiteral("ร้านสมใจ"),
                                          QStringLiteral("12/2564"), qty, price);
    }
    static Movement issued(const KindKey& k, const QDate& day, const Decimal& qty, qint64 department = 2,
                           qint64 person = 7, qint64 requisition = 101) {
        catalogue::Receiver to{department, QStringLiteral("วิชาการ"), person, QStringLiteral("นาย"),
                               QStringLiteral("สมชาย ใจดี")};
        return catalogue::issueMovement(MovementSource::Cut, k, requisition, 1, day, to,
                                        QStringLiteral("7/2565"), qty);
    }

    // The account snapshot of one kind as the browser builds it for the issue lists, the working
    // set's department and person on their first rows. Call it under ASSERT_NO_FATAL_FAILURE.
    void openIssueAccount(int type, int kind) {
        catalogue::Browser b(catalogue::BrowserMode::Keep, catalogue::Access::Upkeep);
        ASSERT_FALSE(b.typeNumberLeft(type));
        ASSERT_FALSE(b.kindNumberLeft(kind));
        ASSERT_FALSE(b.prepareAccount());
        ASSERT_EQ(catalogue::buildAccount(catalogue::SnapshotCaller::Catalogue),
                  catalogue::AccountBuild::Built);
        ASSERT_TRUE(work("kgroup").top());
        ASSERT_TRUE(work("namebu").top());
    }

    // A consumable type with kinds, straight into the catalogue.
    static KindKey kindOf(int type, int kind) {
        return {catalogue::typeCode(type), catalogue::kindCode(kind)};
    }
};

} // namespace mrv::test
