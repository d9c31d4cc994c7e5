// Password checks with many accounts: a login with the right and with a wrong password, and the
// rights gate with an account's password and with a wrong one, on an installation made by the setup
// tool (the program's own hash cost) holding 5 and 30 accounts. Each should stay under 0.5 s with
// 30 accounts. The baseline: the same hashes verified one after another (BM_OneByOne), as the checks
// did before they ran side by side.
#include "core/machineid.h"
#include "core/password.h"
#include "core/services.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/kaddress.h"
#include "data/login.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"
#include "setup/installer.h"
#include "users/accounts.h"
#include "users/currentuser.h"
#include "users/rights.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

using namespace mrv;

class Yes : public MessageService {
public:
    Answer show(const Message&) override { return Answer::Ok; }
};
class Today : public Clock {
public:
    // A minute on per call: the gate's guess throttle never makes an attempt wait.
    QDateTime now() const override { return at = at.addSecs(60); }
    qint64 steadyMs() const override { return steady += 60000; }
    mutable QDateTime at{QDate(2024, 5, 17), QTime(8, 0)};
    mutable qint64 steady = 0;
};
class Machine : public MachineInfo {
public:
    QString computerName() const override { return QStringLiteral("SERVER"); }
    QSize screenSize() const override { return {1366, 768}; }
};

// An installation of the setup tool with `accounts` accounts, the last ones added as the accounts
// form adds them and given a password; the last account's password is the one typed right.
struct Installed {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/mrvbenchXXXXXX")};
    QString program;
    QString lastPassword;
};

const Installed& installation(int accounts) {
    static std::map<int, std::unique_ptr<Installed>> made;
    auto& in = made[accounts];
    if (in) return *in;
    in = std::make_unique<Installed>();
    in->program = QDir(in->dir.path()).filePath(QStringLiteral("MRV404"));
    const QString resources = setup::defaultResourcesFolder();
    setup::Settings s = setup::readSettings(setup::defaultSettingsFile(resources));
    setup::fillBlankPasswords(s);
    setup::install(in->program, s, setup::sourcesIn(resources));
    in->lastPassword = s.accounts.back().password;
    db::Database d(in->program);
    d.attach(db::Folder::Data, QDir(in->program).filePath(setup::kDataFolder), db::Use::Exclusive);
    auto login = d.table(data::login());
    for (qint64 n = login->reccount() + 1; n <= accounts; ++n) {
        // Names after the shipped ones in loginnd order, so the one typed right comes last.
        in->lastPassword = QStringLiteral("PASS%1").arg(n, 4, 10, QLatin1Char('0'));
        login->append(
            {{QStringLiteral("cusername"), QStringLiteral("WORK%1").arg(n, 3, 10, QLatin1Char('0'))},
             {QStringLiteral("cpassword"), hashPassword(in->lastPassword)},
             {QStringLiteral("menupass"), users::controlLevelRights()}});
    }
    return *in;
}

// This process's session on the installation, as start-up leaves it before the login form.
class Started {
public:
    explicit Started(const Installed& in)
        : scope_(Services{&yes_, nullptr, nullptr, nullptr, &today_, &machine_}) {
        Session& s = session();
        s.programFolder = in.program;
        s.pathdata = QDir(in.program).filePath(setup::kDataFolder) + QLatin1Char('/');
        s.f_mysystem =
            MachineId(MachineId::build(1, QStringLiteral("SERVER"), s.pathdata, 1, QStringLiteral("SERVER")));
        s.setDatabase(std::make_unique<db::Database>(in.program));
        opendata();
        db::Cursor k(s.database()->table(data::kaddress()));
        k.top();
        s.password = k.text(QStringLiteral("adminpass")).trimmed();
        usedata();
    }
    // The last account, in loginnd order, is pointed at.
    db::Cursor& lastAccount() {
        db::Cursor& login = users::loginCursor();
        login.setOrder(QStringLiteral("loginnd"));
        login.bottom();
        return login;
    }
    // Its in-use mark cleared again, so that the next login can succeed.
    void logOut(qint64 recno) {
        users::releaseRetrying(recno);
        users::clearCurrentUser();
        users::loginCursor().refresh();
    }

private:
    Yes yes_;
    Today today_;
    Machine machine_;
    SessionScope scope_;
};

void ensureApplication() {
    static int argc = 1;
    static char name[] = "bench_users";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

void BM_LoginRightPassword(benchmark::State& state) {
    ensureApplication();
    const Installed& in = installation(int(state.range(0)));
    Started started(in);
    for (auto _ : state) {
        db::Cursor& login = started.lastAccount();
        const qint64 recno = login.recno();
        QString typed = in.lastPassword;
        const users::LoginOutcome o = users::tryLogin(login, typed);
        state.PauseTiming();
        if (o != users::LoginOutcome::Success) {
            state.SkipWithError("the right password did not log in");
            break;
        }
        started.logOut(recno);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoginRightPassword)
    ->ArgName("accounts")
    ->Arg(5)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

void BM_LoginWrongPassword(benchmark::State& state) {
    ensureApplication();
    Started started(installation(int(state.range(0))));
    for (auto _ : state) {
        QString typed = QStringLiteral("WRONG123");
        if (users::tryLogin(started.lastAccount(), typed) != users::LoginOutcome::Wrong) {
            state.SkipWithError("a wrong password was not refused");
            break;
        }
    }
}
BENCHMARK(BM_LoginWrongPassword)
    ->ArgName("accounts")
    ->Arg(5)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// The gate for the supplies entry (rights index 6), which every account of the control level may
// open: the last account's password is found after all the others were verified.
void BM_RightsGateLastAccount(benchmark::State& state) {
    ensureApplication();
    const Installed& in = installation(int(state.range(0)));
    Started started(in);
    for (auto _ : state)
        if (users::authorise(in.lastPassword, 6) != users::Authorisation::Granted) {
            state.SkipWithError("the last account's password was refused");
            break;
        }
}
BENCHMARK(BM_RightsGateLastAccount)
    ->ArgName("accounts")
    ->Arg(5)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

void BM_RightsGateWrongPassword(benchmark::State& state) {
    ensureApplication();
    Started started(installation(int(state.range(0))));
    for (auto _ : state)
        if (users::authorise(QStringLiteral("WRONG123"), 6) != users::Authorisation::Refused) {
            state.SkipWithError("a wrong password was let in");
            break;
        }
}
BENCHMARK(BM_RightsGateWrongPassword)
    ->ArgName("accounts")
    ->Arg(5)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// The administrator's and every account's hash verified in turn with a wrong password: what the gate
// paid before (and the login with two hashes).
void BM_OneByOne(benchmark::State& state) {
    ensureApplication();
    Started started(installation(int(state.range(0))));
    QStringList hashes{session().password};
    db::Cursor c(users::loginTable());
    for (bool ok = c.top(); ok; ok = c.next())
        hashes.append(c.text(QStringLiteral("cpassword")).trimmed());
    hashes = hashes.mid(0, state.range(1));
    for (auto _ : state)
        for (const QString& h : hashes)
            benchmark::DoNotOptimize(verifyPassword(h, QStringLiteral("WRONG123")));
}
BENCHMARK(BM_OneByOne)
    ->ArgNames({"accounts", "hashes"})
    ->Args({5, 2})
    ->Args({5, 6})
    ->Args({30, 31})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
