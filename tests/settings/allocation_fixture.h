#pragma once
// An installation for the allocation forms: year 65 with three budget departments and their
// projects (one project deleted), source names in slots 1-3, the allocation-control and finance
// officers, personnel for the signer picker, the layouts in the program folder, and a
// session on the server with year 65 chosen. A poster (a second machine in a child process)
// charges used amounts to a project as the posting of receipts does: under the whole-table lock
// of boko, inside a transaction.
#include "core/session.h"
#include "core/workdata.h"
#include "data/address.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/kaddress.h"
#include "data/namebu.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/yearfixture.h"
#include "report/report_support.h"
#include "support/keys.h"
#include "support/modal.h"
#include "support/peer.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {

constexpr int kYear = 65;

// The seeded rows. Department sums in bokoso start out stale (all 0): the forms rebuild them.
struct Project {
    qint64 idno, order;
    QString part, name;
    bool deleted;
    std::vector<std::pair<int, const char*>> allocated, used; // source n -> amount
};

inline const std::vector<std::pair<qint64, QString>>& seededDepartments() {
    static const std::vector<std::pair<qint64, QString>> d = {
        {1, QStringLiteral("งบกลาง")},
        {2, QStringLiteral("กลุ่มบริหารวิชาการ")},
        {3, QStringLiteral("กลุ่มบริหารทั่วไป")},
    };
    return d;
}

// boko records 1..5.
inline const std::vector<Project>& seededProjects() {
    static const std::vector<Project> p = {
        {1, 1, "งบกลาง", "งบกลาง", false, {{1, "1000.00"}}, {{1, "200.00"}}},
        {2,
         1,
         "กลุ่มบริหารวิชาการ",
         "ห้องสมุด",
         false,
         {{1, "5000.00"}, {2, "2000.00"}, {3, "300.00"}},
         {{1, "1500.00"}, {2, "500.00"}, {3, "100.00"}}},
        {2,
         2,
         "กลุ่มบริหารวิชาการ",
         "คอมพิวเตอร์",
         false,
         {{1, "10000.00"}, {4, "40.00"}},
         {{1, "2500.50"}, {4, "10.00"}}},
        {2, 3, "กลุ่มบริหารวิชาการ", "ดนตรี", true, {{1, "700.00"}}, {{1, "70.00"}}},
        {3, 1, "กลุ่มบริหารทั่วไป", "อาคารสถานที่", false, {{1, "800.00"}}, {}},
    };
    return p;
}

// A second machine that posts as the posting of receipts does.
class Poster {
public:
    explicit Poster(const Installation& in) : peer_([in](Peer::Channel& ch) { return serve(in, ch); }) {
        if (peer_.receive() != "ready") throw std::runtime_error("the poster did not start");
    }
    ~Poster() {
        peer_.send("end");
        peer_.wait();
    }
    // Takes the whole-table lock of boko and keeps it.
    void hold() { call("hold"); }
    // Adds `amount` to `field` of boko record `recno` in one transaction under the table lock
    // (taken waiting unless held), then releases the lock.
    void post(qint64 recno, const QString& field, const QString& amount) {
        call(QStringLiteral("post %1 %2 %3").arg(recno).arg(field, amount).toStdString());
    }

private:
    void call(const std::string& line) {
        peer_.send(line);
        const std::string answer = peer_.receive();
        if (answer != "ok") throw std::runtime_error("poster: " + answer);
    }
    static int serve(const Installation& in, Peer::Channel& ch) {
        db::Database d(addMachine(in, 7));
        d.attach(db::Folder::Data, in.data, db::Use::Shared);
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        auto boko = d.table(data::boko(), kYear);
        ch.send("ready");
        for (;;) {
            const QStringList p = QString::fromStdString(ch.receive(600000)).split(QLatin1Char(' '));
            try {
                if (p.value(0) == QStringLiteral("end")) return 0;
                if (p.value(0) == QStringLiteral("hold")) {
                    boko->lockTable(db::Wait::Forever);
                } else if (p.value(0) == QStringLiteral("post")) {
                    const qint64 recno = p.value(1).toLongLong();
                    const int f = boko->def().fieldIndex(p.value(2));
                    boko->lockTable(db::Wait::Forever);
                    auto tx = d.transaction();
                    const Decimal now = boko->readField(recno, f).toNumber();
                    boko->write(recno, {{p.value(2), now + Decimal(p.value(3))}});
                    tx.commit();
                    boko->unlockTable();
                }
                ch.send("ok");
            } catch (const std::exception& e) {
                ch.send(std::string("error ") + e.what());
            }
        }
    }
    Peer peer_;
};

class AllocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        report::testing::registerSystemThaiFonts();
        in = makeInstallation(tmp.path(), {kYear});
        db::Database d(in.program);
        d.attach(db::Folder::Data, in.data, db::Use::Exclusive);
        d.table(data::kaddress())->write(1, {{QStringLiteral("curentday"), QDate(2024, 5, 1)}});
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Exclusive, kYear);
        auto so = d.table(data::bokoso(), kYear);
        for (const auto& [idno, part] : seededDepartments())
            so->append({{QStringLiteral("del"), QStringLiteral(" ")},
                        {QStringLiteral("get"), QStringLiteral("#")},
                        {QStringLiteral("idno"), idno},
                        {QStringLiteral("part"), part}});
        auto ko = d.table(data::boko(), kYear);
        for (const Project& p : seededProjects()) {
            db::Assignments row = {
                {QStringLiteral("del"), p.deleted ? QStringLiteral("*") : QStringLiteral(" ")},
                {QStringLiteral("get"), QStringLiteral("#")},
                {QStringLiteral("idno"), p.idno},
                {QStringLiteral("order"), p.order},
                {QStringLiteral("part"), p.part},
                {QStringLiteral("krongkan"), p.name}};
            for (const auto& [n, v] : p.allocated)
                row.emplace_back(QStringLiteral("jadsan%1").arg(n), Decimal(v));
            for (const auto& [n, v] : p.used)
                row.emplace_back(QStringLiteral("chay%1").arg(n), Decimal(v));
            const qint64 r = ko->append(row);
            if (p.deleted) ko->setDeleted(r, true);
        }
        auto nb = d.table(data::namebu(), kYear);
        nb->append({{QStringLiteral("idno"), 1},
                    {QStringLiteral("bar"), QStringLiteral("000001")},
                    {QStringLiteral("sname"), QStringLiteral("ว่าที่ร้อยตรี")},
                    {QStringLiteral("name"), QStringLiteral("สมชาย ใจดี")},
                    {QStringLiteral("point"), QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว")},
                    {QStringLiteral("yopoint"), QStringLiteral("ผอ.โรงเรียนบ้านหนองบัว")}});
        nb->append({{QStringLiteral("idno"), 2},
                    {QStringLiteral("bar"), QStringLiteral("000002")},
                    {QStringLiteral("name"), QStringLiteral("นางสมศรี รักเรียน")},
                    {QStringLiteral("point"), QStringLiteral("หัวหน้าเจ้าหน้าที่")},
                    {QStringLiteral("yopoint"), QStringLiteral("หน.เจ้าหน้าที่")}});
        d.detach(db::Folder::Year, kYear);
        d.detach(db::Folder::Data);
        report::testing::installReports(in.program);
    }

    // The session on the server with the menu's tables and year 65 open as the dispatcher leaves
    // them, the source names `names` in slots 1.. and the two default signers of the summary print.
    // Make any Poster before.
    void start(const QStringList& names = {QStringLiteral("เงินงบประมาณ"), QStringLiteral("เงินอุดหนุน"),
                                           QStringLiteral("เงินรายได้สถานศึกษา")}) {
        startSession(*s, in);
        usedata();
        openYear(QStringLiteral("65"));
        db::Assignments year = {{QStringLiteral("sadmin5"), QString()},
                                {QStringLiteral("admin5"), QStringLiteral("นายวิชัย มั่นคง")},
                                {QStringLiteral("admin6"), QStringLiteral("หัวหน้างานจัดสรรงบประมาณ")},
                                {QStringLiteral("snhmoney"), QStringLiteral("นาง")},
                                {QStringLiteral("nhmoney"), QStringLiteral("วันดี ประหยัด")}};
        for (int n = 1; n <= 10; ++n)
            year.emplace_back(QStringLiteral("namengob%1").arg(n), names.value(n - 1));
        table(data::address()).write(1, year);
        cursor(QStringLiteral("address")).go(1);
    }

    db::Table& table(const db::TableDef& def) { return *s->database()->table(def, kYear); }
    db::Cursor& cursor(const QString& alias) { return s->work()[alias]; }
    // A field as the table holds it now.
    db::Value stored(const db::TableDef& def, qint64 recno, const QString& field) {
        const std::vector<db::Value> row = table(def).readRow(recno);
        if (row.empty()) {
            ADD_FAILURE() << "no record " << recno << " in " << def.name().toStdString();
            return {};
        }
        return row[size_t(def.fieldIndex(field))];
    }
    Decimal amount(const db::TableDef& def, qint64 recno, const QString& field) {
        return stored(def, recno, field).toNumber();
    }
    QString text(const db::TableDef& def, qint64 recno, const QString& field) {
        QString t = stored(def, recno, field).toText();
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        return t;
    }
    bool isDeleted(const db::TableDef& def, qint64 recno) {
        return table(def).isDeleted(recno) && text(def, recno, QStringLiteral("del")) == QStringLiteral("*");
    }
    bool isLive(const db::TableDef& def, qint64 recno) {
        return !table(def).isDeleted(recno) && text(def, recno, QStringLiteral("del")).isEmpty();
    }

    template <class F> std::unique_ptr<F> open() {
        auto f = std::make_unique<F>();
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }

    // Types into a box as the user does and leaves it for `next`.
    static void enterAndLeave(QLineEdit* box, const QString& text, QWidget* next) {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        box->del();
        typeText(box, text);
        next->setFocus(Qt::TabFocusReason);
    }

    // Answers for the next message boxes.
    void answer(std::initializer_list<Answer> a) {
        for (Answer x : a)
            s.desktop.messages.answers.push_back(x);
    }
    const Message& lastMessage() const { return s.desktop.messages.last(); }
    size_t messageCount() const { return s.desktop.messages.shown.size(); }

    QTemporaryDir tmp;
    Installation in;
    TestSession s;
};

} // namespace mrv::test
