#pragma once
// One year folder with the four register tables as the year reset leaves them (typd32 with its
// placeholder row), on an engine of the test's own, and readers of stored fields.
#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/sub.h"
#include "data/typd32.h"
#include "db/codec.h"
#include "db/database.h"
#include "db/freerows.h"
#include "db/scopedlock.h"
#include "db/table.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/printers.h"

namespace mrv::test {

class RegisterTablesTest : public ::testing::Test {
protected:
    static constexpr int kYear = 63;

    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        QDir root(tmp.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("prog")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("DATA63")));
        db::Database::createFolder(tmp.filePath(QStringLiteral("DATA63")), db::Folder::Year,
                                   {&data::sub(), &data::lisub(), &data::typd32(), &data::lichkout()});
        d = std::make_unique<db::Database>(tmp.filePath(QStringLiteral("prog")));
        d->attach(db::Folder::Year, tmp.filePath(QStringLiteral("DATA63")), db::Use::Shared, kYear);
        sub = d->table(data::sub(), kYear);
        lisub = d->table(data::lisub(), kYear);
        typd32 = d->table(data::typd32(), kYear);
        lichkout = d->table(data::lichkout(), kYear);
        typd32->setDeleted(typd32->append({{QStringLiteral("del"), QStringLiteral("*")}}), true);
    }

    // A stored field; texts without their trailing blanks.
    static db::Value at(db::Table& t, qint64 recno, const char* field) {
        const int i = t.def().fieldIndex(QString::fromLatin1(field));
        EXPECT_GE(i, 0) << field;
        db::Value v = t.readField(recno, i);
        return v.isText() ? db::Value(db::rtrimmed(v.toText())) : v;
    }
    static QString text(db::Table& t, qint64 recno, const char* field) {
        return at(t, recno, field).toText();
    }

    // Takes rows of one table under its lock, one entry after the other.
    std::vector<qint64> take(db::Table& t, const std::vector<db::Assignments>& entries) {
        db::LockSet lock(*d, {{&t, 0}});
        auto tx = d->transaction();
        db::FreeRows rows(t);
        std::vector<qint64> out;
        for (const auto& e : entries)
            out.push_back(rows.take(e));
        tx.commit();
        return out;
    }

    QTemporaryDir tmp;
    std::unique_ptr<db::Database> d;
    std::shared_ptr<db::Table> sub, lisub, typd32, lichkout;
};

} // namespace mrv::test
