/*
 * Gives each maintenance test its own installation in a temporary folder and the means to compare
 * the data before and after an operation. MaintenanceTest::SetUp builds the folders, writes the
 * drive setting, fills the tables through a database of its own and only then starts the session
 * the tests work with. The free functions read the database files straight through SQLite,
 * read-only, and not through the session, so a snapshot shows what the files hold. A test takes
 * one TreeContent before the operation and one after, and sameContent names the places that
 * differ. Tests that look at single fields go through table() and its short forms, which use the
 * session's database.
 */
#pragma once
// An installation of all forty years with data in every table the maintenance touches, a session on
// it (the server, nobody else at work), drive C of the Windows paths inside the test's folder, and
// what the tests compare: every row of every table of a database file, read back as text.
#include "core/paths.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/group.h"
#include "data/kgroup.h"
#include "data/login.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/namebu.h"
#include "data/namepas.h"
#include "data/ran.h"
#include "data/sinka.h"
#include "data/tables.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "db/database.h"
#include "db/table.h"
#include "users/accounts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>

#include "core/yearfixture.h"
#include "support/scripted.h"

namespace mrv::test {

// Goes both into the installation and into the session. The restart tests expect it inside texts
// the restart composes, such as the director's title in admin2, so a change here must be followed
// there.
inline const QString kSchool = QStringLiteral("โรงเรียนบ้านนา");

// Two-digit Buddhist years, with both ends of the range included.
inline std::vector<int> allYears() {
    std::vector<int> y;
    for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy)
        y.push_back(yy);
    return y;
}

// Every row of every table of a database file as text, table by table in name order.
inline QString contentOf(const QString& file) {
    sqlite3* db = nullptr;
    QString out;
    // Read-only, so taking a snapshot never creates a missing file or alters one.
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // SQLite may hand out a handle even when opening fails, and it must still be closed;
        // closing a null handle does nothing.
        sqlite3_close(db);
        // A marker and not an empty text, so a file missing on one side differs from an empty
        // database on the other. Two files that both fail to open compare as equal.
        return QStringLiteral("<unreadable>");
    }
    QStringList tables;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QString& t : tables) {
        out += QStringLiteral("[%1]\n").arg(t);
        // Row order is part of the comparison: the same rows under other rowids in another order
        // count as a difference. The quotes let a table name that is an SQL keyword, such as
        // group, be read.
        const QByteArray sql = ("SELECT * FROM \"" + t + "\" ORDER BY rowid").toUtf8();
        // A failed prepare leaves st null, so there is nothing to finalize; the table then adds
        // only its heading to the text.
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) continue;
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < n; ++i) {
                // The pointer holds only until the next step or finalize, so the text is copied at
                // once. A null column gives "NULL|" and an empty text just "|", which keeps the
                // two apart.
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                out += (v ? QString::fromUtf8(v) : QStringLiteral("NULL")) + QLatin1Char('|');
            }
            out += QLatin1Char('\n');
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// True only when the file opens, the check runs and its first row reads "ok". SQLite answers a
// sound database with that single row and otherwise lists the problems, so the first row decides.
// A missing file counts as not intact.
inline bool intact(const QString& file) {
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            ok = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return ok;
}

// The data folder's file and each year folder's, by their place in a data folder ("", "DATA60").
using TreeContent = std::map<QString, QString>;
// The map has an entry for the main file, under the empty key, and one for each year even when the
// file can't be read, so callers may use at() with any of these places.
inline TreeContent dataContent(const QString& data) {
    TreeContent t;
    t[QString()] = contentOf(QDir(data).filePath(db::databaseFileName(db::Folder::Data)));
    for (int yy : allYears()) {
        const QString y = QStringLiteral("DATA") + twoDigitYear(yy);
        t[y] = contentOf(QDir(QDir(data).filePath(y)).filePath(db::databaseFileName(db::Folder::Year)));
    }
    return t;
}
// The same of a backup folder (Data, Data/Data60 ..), under the data folder's places.
inline TreeContent backupContent(const QString& folder) {
    // The folders on disk are spelled Data60, but the keys are DATA60 as in dataContent. With the
    // same keys a backup can be compared directly with the data it was made from.
    TreeContent t;
    const QString data = QDir(folder).filePath(QStringLiteral("Data"));
    t[QString()] = contentOf(QDir(data).filePath(db::databaseFileName(db::Folder::Data)));
    for (int yy : allYears())
        t[QStringLiteral("DATA") + twoDigitYear(yy)] =
            contentOf(QDir(QDir(data).filePath(QStringLiteral("Data") + twoDigitYear(yy)))
                          .filePath(db::databaseFileName(db::Folder::Year)));
    return t;
}

// Names the places whose content differs (a whole map would print unreadably).
inline ::testing::AssertionResult sameContent(const TreeContent& a, const TreeContent& b) {
    // Two passes are needed: the first finds places of a that b lacks or holds differently, the
    // second those that only b has. Without the second, a smaller tree would pass as equal to a
    // larger one.
    QStringList differ;
    for (const auto& [place, content] : a) {
        auto it = b.find(place);
        if (it == b.end() || it->second != content)
            differ << (place.isEmpty() ? QStringLiteral("the data folder") : place);
    }
    for (const auto& [place, content] : b)
        if (!a.count(place)) differ << place;
    if (differ.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "differ: " << differ.join(QStringLiteral(", ")).toStdString();
}
// Only the year folders.
inline TreeContent yearsOf(TreeContent t) {
    // The parameter is a copy, so the caller's snapshot keeps its main file.
    t.erase(QString());
    return t;
}

// Copies the whole tree, hidden files included. QFile::copy doesn't overwrite, so a target that
// already holds files of the same names keeps its old ones; callers that want an exact copy remove
// the target first.
inline void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& e :
         QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = QDir(to).filePath(e.fileName());
        if (e.isDir())
            copyFolder(e.filePath(), target);
        else
            QFile::copy(e.filePath(), target);
    }
}

// Base of the maintenance tests. Each test gets a new object and with it a new temporary folder,
// so tests share no data on disk.
class MaintenanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), allYears(), kSchool);
        // Stands in for drive C: the ini file maps C to this folder, and it is written before the
        // session starts.
        drive = tmp.filePath(QStringLiteral("drivec"));
        QDir().mkpath(drive);
        QFile ini(QDir(in.program).filePath(QStringLiteral("marovin.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[drives]\nC=" + QFile::encodeName(drive) + "\n");
        ini.close();
        {
            // The inner scope ends this database, and with it the exclusive use populate() takes,
            // before the session opens the same data.
            db::Database db(in.program);
            populate(db);
        }
        startSession(*s, in);
        s->school = kSchool;
    }

    // Rows in the all-years tables and in two years, enough that a copy or a reset shows.
    void populate(db::Database& db) {
        db.attach(db::Folder::Data, in.data, db::Use::Exclusive);
        {
            auto tx = db.transaction();
            // The gap at 3 makes record number and id differ: the third row has id 4, which shows
            // whether a year's group rows follow the ids or only the count.
            for (int id : {1, 2, 4})
                db.table(data::kgroup())
                    ->append({{QStringLiteral("recno_id"), id}, {QStringLiteral("idno"), id}});
            db.table(data::ran())->append({{QStringLiteral("del"), QStringLiteral("*")}});
            db.table(data::ran())->append({{QStringLiteral("del"), QString()}});
            db.table(data::sinka())->append({});
            db.table(data::sinka())->append({});
            for (const char* code : {"00001", "00002"})
                db.table(data::typd1())->append({{QStringLiteral("idno"), code}});
            // Two kinds of type 00001, one of 00002 and one of 00009, a type that typd1 doesn't
            // list. Cutting the catalogue to its first type must handle each of the three.
            for (const char* type : {"00001", "00001", "00002", "00009"})
                db.table(data::typd11())
                    ->append({{QStringLiteral("typepd1"), type},
                              {QStringLiteral("n_high67"), 5},
                              {QStringLiteral("konglear66"), Decimal("2.50")},
                              {QStringLiteral("konglear67"), Decimal("3.50")},
                              {QStringLiteral("pklang67"), QStringLiteral("ราคา 67")}});
            for (int i = 0; i < 4; ++i)
                db.table(data::typd3())
                    ->append({{QStringLiteral("idno"), QStringLiteral("0000%1").arg(i + 3)}});
            // The values 9 and 4 differ from the 1 a reset writes, so a column that was skipped
            // shows up.
            for (int i = 0; i < 4; ++i)
                db.table(data::typd31())
                    ->append({{QStringLiteral("pagestar67"), 9},
                              {QStringLiteral("numstart66"), 4},
                              {QStringLiteral("pklang67"), QStringLiteral("ราคา %1").arg(i)}});
            tx.commit();
        }
        // Two years with the same rows: the one-year restart empties 67, while 66 shows that a
        // neighbour stays as it was.
        for (int yy : {66, 67}) {
            db.attach(db::Folder::Year, in.year(yy), db::Use::Exclusive, yy);
            auto tx = db.transaction();
            for (int i = 1; i <= 3; ++i) {
                db.table(data::master1(), yy)
                    ->append({{QStringLiteral("idno"), i},
                              {QStringLiteral("story"), QStringLiteral("เรื่อง %1").arg(i)}});
                db.table(data::master2(), yy)
                    ->append(
                        {{QStringLiteral("idno"), i}, {QStringLiteral("raykan"), QStringLiteral("ดินสอ")}});
                db.table(data::typd12(), yy)->append({{QStringLiteral("del"), QString()}});
            }
            for (int i = 1; i <= 8; ++i)
                db.table(data::namebu(), yy)
                    ->append({{QStringLiteral("idno"), i},
                              {QStringLiteral("name"), QStringLiteral("บุคคล %1").arg(i)}});
            db.table(data::namebu(), yy)->setDeleted(3, true);
            for (int i = 1; i <= 3; ++i)
                db.table(data::namepas(), yy)
                    ->append({{QStringLiteral("idno"), i},
                              {QStringLiteral("name"), QStringLiteral("เจ้าหน้าที่ %1").arg(i)}});
            db.table(data::namepas(), yy)->setDeleted(1, true);
            // Only two rows against three in kgroup, so the row for department 4 must come from
            // the restart itself.
            for (int id : {1, 2})
                db.table(data::group(), yy)
                    ->append({{QStringLiteral("recno_id"), id},
                              {QStringLiteral("admin"), QStringLiteral("หัวหน้า %1").arg(id)}});
            tx.commit();
            db.detach(db::Folder::Year, yy);
        }
    }

    // Another account logged in elsewhere.
    void markAtWork(qint64 recno, const QString& machine) {
        // Writes the marks of a login straight into the account's record; no second session is
        // started. The machine name comes back in the message that refuses the work.
        s->database()
            ->table(data::login())
            ->write(recno, {{QStringLiteral("nowuse"), users::kInUse},
                            {QStringLiteral("start_logi"), QStringLiteral("17 พฤษภาคม 2567 09:15:00")},
                            {QStringLiteral("login_from"), machine}});
    }

    // A table of the session's engine, its year folder attached when needed; kept open for the test.
    db::Table& table(const db::TableDef& def, int yy = 0) {
        // Year 0 stands for the tables that belong to no year, so nothing is attached for them.
        db::Database& db = *s->database();
        if (yy && !db.isAttached(db::Folder::Year, yy))
            db.attach(db::Folder::Year, in.year(yy), db::Use::Shared, yy);
        // The caller gets a reference, so the shared pointer must live on here. Growth of the
        // vector moves the pointers, not the tables, and earlier references stay valid.
        tables_.push_back(db.table(def, yy));
        return *tables_.back();
    }
    db::Value at(const db::TableDef& def, int yy, qint64 recno, const char* f) {
        return field(table(def, yy), recno, QString::fromLatin1(f));
    }
    // A text field as stored, padded to its width.
    QString text(const db::TableDef& def, int yy, qint64 recno, const char* f) {
        return at(def, yy, recno, f).toText();
    }
    QString textAt(const db::TableDef& def, int yy, qint64 recno, const char* f) {
        return text(def, yy, recno, f).trimmed();
    }
    std::vector<std::shared_ptr<db::Table>> tables_;

    QString dataFile() const { return QDir(in.data).filePath(db::databaseFileName(db::Folder::Data)); }
    QString yearFile(int yy) const {
        return QDir(in.year(yy)).filePath(db::databaseFileName(db::Folder::Year));
    }
    // Adds to the answers already waiting. A restart asks twice before it starts, hence ok(2) in
    // its tests.
    void ok(int n = 1) {
        for (int i = 0; i < n; ++i)
            s.desktop.messages.answers.push_back(Answer::Ok);
    }
    std::vector<Message>& shown() { return s.desktop.messages.shown; }

    // Deletes the folder when destroyed. Members go in reverse order, so the session s, declared
    // last, ends before its files are removed.
    QTemporaryDir tmp;
    Installation in;
    QString drive;
    TestSession s;
};

} // namespace mrv::test
