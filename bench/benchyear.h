/*
 * Creates the local, data and year folders in a temporary directory, seeds them with single
 * records through a database of its own, then opens a session on them. The order matters: folders,
 * records, session scope, paths and database, and last the opening calls that work on that
 * session. A benchmark derives from SessionYear or holds one, and adds its own rows through
 * session().database().
 */
#pragma once
// An installation with one fiscal year (67) and a session that has opened it as a menu entry does,
// on message boxes that answer OK and a fixed clock: the setting of the benchmarks that drive the
// session's forms and operations.
#include "core/paths.h"
#include "core/services.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/address.h"
#include "data/kaddress.h"
#include "data/login.h"
#include "data/open_pd.h"
#include "data/tables.h"
#include "db/database.h"
#include "db/decimal.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace mrv::bench {

class AnswerOk : public MessageService {
public:
    Answer show(const Message&) override { return Answer::Ok; }
};
class FixedDay : public mrv::Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2024, 5, 17), QTime(10, 0)); }
    // Time stands still on this clock, so an interval measured with it is 0.
    qint64 steadyMs() const override { return 0; }
};

// `scope` is declared last and so destroyed first, while the message and clock objects its
// Services point to, and the folders in tmp, still exist.
struct SessionYear {
    static constexpr int kYear = 67;
    QTemporaryDir tmp;
    QString program, dataFolder, yearFolder;
    AnswerOk answers;
    FixedDay day;
    std::unique_ptr<SessionScope> scope;

    SessionYear() {
        program = QDir(tmp.path()).filePath(QStringLiteral("PROGRAM"));
        dataFolder = QDir(program).filePath(QStringLiteral("DATA"));
        yearFolder = yearFolderPath(dataFolder, QStringLiteral("67"));
        QDir().mkpath(yearFolder);
        db::Database::createFolder(program, db::Folder::Local, data::localTables());
        db::Database::createFolder(dataFolder, db::Folder::Data, data::dataFolderTables());
        db::Database::createFolder(yearFolder, db::Folder::Year, data::yearFolderTables());
        {
            // This database lives for the block alone, so its exclusive use of the folders has
            // ended before the session opens them.
            db::Database d(program);
            d.attach(db::Folder::Data, dataFolder, db::Use::Exclusive);
            d.table(data::open_pd())->append({{QStringLiteral("version"), Decimal("4.04")}});
            d.table(data::kaddress())
                ->append({{QStringLiteral("schoolname"), QStringLiteral("โรงเรียนบ้านหนองบัว")}});
            d.table(data::login())->append({{QStringLiteral("cusername"), QStringLiteral("ADMIN")}});
            d.attach(db::Folder::Year, yearFolder, db::Use::Exclusive, kYear);
            d.table(data::address(), kYear)->append({{QStringLiteral("pasee"), Decimal("7.00")}});
        }
        scope = std::make_unique<SessionScope>(Services{&answers, nullptr, nullptr, nullptr, &day, nullptr});
        Session& s = session();
        s.programFolder = program;
        s.pathdata = dataFolder;
        s.setDatabase(std::make_unique<db::Database>(program));
        opendata();
        usedata();
        openYear(QStringLiteral("67"));
    }
    QString file() const { return QDir(yearFolder).filePath(db::databaseFileName(db::Folder::Year)); }
};

} // namespace mrv::bench
