// The error handler: fixed messages, Retry that runs the operation again, and abandoning that
// gives back the locks, the open transaction and the working set.
#include "core/errorhandler.h"
#include "core/session.h"
#include "db/database.h"
#include "db/error.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/messages.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {
namespace {

TEST(ErrorHandler, ListedConditionShowsItsFixedMessageAndAbandons) {
    TestSession s;
    int runs = 0;
    // The lambda throws on each call, so `runs` tells whether the handler ran it again: a listed
    // condition offers only Ok, and false means the operation was given up.
    bool finished = runGuarded([&] {
        ++runs;
        throw db::DbError(db::condition::kLayoutMissing, QStringLiteral("no layout rejad101"));
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    const Message& m = s.desktop.messages.last();
    EXPECT_EQ(m.text, QStringLiteral("1923 โปรแกรมผิดพลาด ขาดฟอร์มหรือรายงาน บางส่วน"));
    EXPECT_EQ(m.title, QStringLiteral("โปรแกรมผิดพลาด"));
    EXPECT_EQ(m.icon, Icon::Stop);
    EXPECT_EQ(m.buttons, Buttons::Ok);
    EXPECT_FALSE(s->abandoning()); // back at the menu
}

TEST(ErrorHandler, EveryListedConditionHasItsNumberFirst) {
    for (int c : {52, 108, 109, 111, 202, 1002, 1585, 1705, 1881, 1923, 1961, 2005}) {
        auto m = fixedMessage(c);
        ASSERT_TRUE(m.has_value()) << c;
        // The blank belongs to the prefix, so the number must stand whole: a text beginning "1090"
        // would not pass for condition 109.
        EXPECT_TRUE(m->text.startsWith(QString::number(c) + QLatin1Char(' '))) << c;
        EXPECT_FALSE(m->title.isEmpty()) << c; // one blank at least
    }
    EXPECT_EQ(fixedMessage(111)->title, QStringLiteral("เครือข่ายผิดพลาด"));
    // A title of one blank is not empty, so condition 52 passes the loop above with a title that
    // shows no words.
    EXPECT_EQ(fixedMessage(52)->title, QStringLiteral(" "));
    EXPECT_FALSE(fixedMessage(39).has_value());
}

TEST(ErrorHandler, UnlistedConditionRetriesTheOperation) {
    TestSession s;
    s.desktop.messages.answers = {Answer::Retry, Answer::Retry};
    int runs = 0;
    bool finished = runGuarded([&] {
        // Runs 1 and 2 throw and use up the two Retry answers; run 3 returns normally, which makes
        // the result true after two messages.
        if (++runs < 3) throw db::DbError(39, QStringLiteral("numeric overflow"));
    });
    EXPECT_TRUE(finished);
    EXPECT_EQ(runs, 3); // run again each time, not skipped
    ASSERT_EQ(s.desktop.messages.shown.size(), 2u);
    // With no fixed text for 39, the message is built from the number, a blank and the error's own
    // words.
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.text = QStringLiteral("39 numeric overflow"),
                                                      .title = QStringLiteral(" "),
                                                      .buttons = Buttons::RetryCancel}));

    // Cancel ends the same failure after its first run; the counter is reset so that the three
    // runs above don't count.
    s.desktop.messages.answers = {Answer::Cancel};
    runs = 0;
    EXPECT_FALSE(runGuarded([&] {
        ++runs;
        throw db::DbError(39, QStringLiteral("numeric overflow"));
    }));
    EXPECT_EQ(runs, 1);
}

TEST(ErrorHandler, AbandoningRollsBackReleasesLocksAndClosesTheWorkingSet) {
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("p"));
    QDir(tmp.path()).mkpath(QStringLiteral("d"));
    db::TableDef def(QStringLiteral("t"), db::Folder::Data, 150, {db::C(QStringLiteral("a"), 5)});
    db::Database::createFolder(tmp.filePath(QStringLiteral("d")), db::Folder::Data, {&def});
    TestSession s;
    s->setDatabase(std::make_unique<db::Database>(tmp.filePath(QStringLiteral("p"))));
    db::Database& db = *s->database();
    db.attach(db::Folder::Data, tmp.filePath(QStringLiteral("d")), db::Use::Shared);
    auto& c = s->work().open(def);
    // This row is added before the transaction opens, so it must survive the rollback: it is the
    // one row counted at the end.
    c.append();
    auto table = db.table(def);

    // Declared outside the lambda, so unwinding from the throw doesn't destroy it. The transaction
    // is still open when the handler gets the error, and only the handler's own rollback can end
    // it before the checks below.
    std::optional<db::Transaction> tx; // an operation that left its transaction open
    runGuarded([&] {
        tx.emplace(db.transaction());
        table->append({{QStringLiteral("a"), "half"}});
        table->lockTable(db::Wait::FailAtOnce);
        throw db::DbError(db::condition::kRecordInUse, QStringLiteral("busy"));
    });
    EXPECT_FALSE(db.inTransaction());
    // Two rows were appended, one before and one inside the transaction; a count of 1 shows that
    // just the "half" row went.
    EXPECT_EQ(table->reccount(), 1);
    EXPECT_FALSE(table->holdsAny());
    EXPECT_FALSE(s->work().isOpen(QStringLiteral("t")));
    EXPECT_EQ(s.desktop.messages.last().text,
              QStringLiteral("109 ไม่สามารถจัดการเขียนรายการได้  เนื่องจากมีผู้ใช้กำลังใช้รายการอยู่"));
}

} // namespace
} // namespace mrv::test
