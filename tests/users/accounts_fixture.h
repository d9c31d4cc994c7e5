#pragma once
// An installation with accounts whose passwords are known and a session started on it as the server
// (machine 1, computer "SERVER"), without a widget: the users' rules are tested on it as they are, and
// their forms through users_fixture.h.
#include "core/session.h"
#include "core/workdata.h"
#include "data/kaddress.h"
#include "data/login.h"
#include "data/mysystem.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"
#include "users/accounts.h"
#include "users/currentuser.h"
#include "users/rights.h"

#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sodium.h>

#include <vector>

#include "core/yearfixture.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {

// A hash at the library's least cost, so that tests run fast; the program verifies any cost.
inline QString cheapHash(const QString& password) {
    QByteArray entry = password.toUtf8();
    while (entry.size() < 8)
        entry.append(' ');
    char out[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 ||
        crypto_pwhash_str_alg(out, entry.constData(), entry.size(), crypto_pwhash_argon2id_OPSLIMIT_MIN,
                              crypto_pwhash_argon2id_MEMLIMIT_MIN, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("hash");
    return QString::fromLatin1(out);
}

struct Account {
    QString name, password, rights, unuse;
};

// The accounts of the fixture in record order; loginnd (by name) puts them in the same order.
inline const std::vector<Account>& fixtureAccounts() {
    static const std::vector<Account> a{
        {QStringLiteral("ADMIN"), QStringLiteral("adm1n"), users::controlLevelRights(), {}},
        {QStringLiteral("USER1"), QStringLiteral("Kx7qv"), users::controlLevelRights(), {}},
        {QStringLiteral("USER2"), QStringLiteral("Lw3zr"), users::keyInAndPrintRights(), {}},
        {QStringLiteral("USER3"), QStringLiteral("Pq9ms"), users::keyInAndPrintRights(), users::kBarred},
    };
    return a;
}
inline const QString kAdminPassword = QStringLiteral("Sup3rAd");
inline const QString kInitialPassword = QStringLiteral("NEWACCTS");

class UsersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        users::clearCurrentUser();
        in = makeInstallation(tmp.path(), {});
        {
            db::Database d(in.program);
            d.attach(db::Folder::Data, in.data, db::Use::Exclusive);
            auto login = d.table(data::login());
            const auto& accounts = fixtureAccounts();
            for (size_t i = 0; i < accounts.size(); ++i) {
                const Account& a = accounts[i];
                db::Assignments row{{QStringLiteral("cusername"), a.name},
                                    {QStringLiteral("cpassword"), cheapHash(a.password)},
                                    {QStringLiteral("unuse"), a.unuse},
                                    {QStringLiteral("menupass"), a.rights}};
                if (qint64(i) < login->reccount())
                    login->write(qint64(i) + 1, row);
                else
                    login->append(row);
            }
            d.table(data::kaddress())->write(1, {{QStringLiteral("adminpass"), cheapHash(kAdminPassword)}});
        }
        QSettings ini(QDir(in.program).filePath(QStringLiteral("marovin.ini")), QSettings::IniFormat);
        ini.setValue(users::kInitialPasswordHashKey, cheapHash(kInitialPassword));
        ini.sync();
        s.desktop.machine.name = QStringLiteral("server");
    }

    // Starts this process's session on the server; make any OtherMachine before.
    void start(qint64 lastUser = 1) {
        startSession(*s, in, 1, lastUser);
        s->password = storedAdminHash(); // as start-up reads it
        usedata();
    }
    QString storedAdminHash() {
        auto t = s->database()->table(data::kaddress());
        return t->readRow(1)[size_t(t->def().fieldIndex(QStringLiteral("adminpass")))].toText().trimmed();
    }

    users::LoginRow row(qint64 recno) { return *users::readLoginRow(recno); }
    QString rawField(qint64 recno, const char* field) {
        auto t = users::loginTable();
        return t->readRow(recno)[size_t(t->def().fieldIndex(QString::fromLatin1(field)))].toText();
    }
    db::Value mysystemField(const char* field) {
        auto t = s->database()->table(data::mysystem());
        return t->readRow(1)[size_t(t->def().fieldIndex(QString::fromLatin1(field)))];
    }
    // Sets the in-use mark of a row as a login on `machine` would.
    void markInUse(qint64 recno, const QString& machine) {
        users::loginTable()->write(recno,
                                   {{QStringLiteral("nowuse"), users::kInUse},
                                    {QStringLiteral("start_logi"), QStringLiteral("1 ตุลาคม 2567 08:00:00")},
                                    {QStringLiteral("login_from"), machine}});
    }
    // The account that logged in on this run, as a good login leaves it.
    void loggedInAs(qint64 recno) {
        markInUse(recno, QStringLiteral("SERVER"));
        users::setCurrentUser({recno, row(recno).userName, QStringLiteral("SERVER")});
    }

    // No typed password anywhere in the installation's files.
    void expectNoPasswordInFiles(const std::vector<QString>& passwords) {
        QDirIterator it(tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            ++files;
            for (const QString& p : passwords)
                EXPECT_FALSE(bytes.contains(p.toUtf8()))
                    << p.toStdString() << " in " << f.fileName().toStdString();
        }
        EXPECT_GT(files, 2);
    }

    std::vector<QString> shownTexts() const { return s.desktop.messages.texts(); }
    void clearShown() { s.desktop.messages.shown.clear(); }

    QTemporaryDir tmp;
    Installation in;
    TestSession s;
};

} // namespace mrv::test
