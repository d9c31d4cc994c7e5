#pragma once
// An installation with the fiscal year 67 (1 October 2023 - 30 September 2024), one department,
// one person of the year and a second machine's program folder; this machine's session opens the
// year as the case list's menu entry does, with the year's signers filled in.
#include "cases/caserow.h"
#include "cases/hub.h"
#include "catalogue/snapshot.h"
#include "data/kgroup.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/namebu.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/yearfixture.h"
#include "support/caselines.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {

inline const QString kAdmin2 = QStringLiteral("ผู้อำนวยการ") + kTestSchool;
inline const QString kAdmin3 = QStringLiteral("นายสมศักดิ์ ใจดี");
inline const QString kAdmin4 = QStringLiteral("รองผู้อำนวยการ") + kTestSchool;
inline const QString kHeadOfficer = QStringLiteral("นางสาวมาลี ศรีสุข");

class CaseYearTest : public ::testing::Test {
protected:
    static constexpr int kYear = 67;

    void SetUp() override {
        // The hub's F4 builds its account with the catalogue, as the program wires it.
        cases::hubHooks().buildAccount = [](const QString& codeown) {
            const catalogue::OpenedAccount a = catalogue::buildHubAccount(codeown);
            return cases::HubAccount{a.built, a.message};
        };
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), {kYear});
        addMachine(in, 2);
        db::Database d(in.program);
        d.attach(db::Folder::Data, in.data, db::Use::Shared);
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        d.table(data::kgroup())
            ->append({{QStringLiteral("recno_id"), 1},
                      {QStringLiteral("idno"), 3},
                      {QStringLiteral("bar"), QStringLiteral("003")},
                      {QStringLiteral("part"), QStringLiteral("กลุ่มบริหารวิชาการ")},
                      {QStringLiteral("yopart"), QStringLiteral("วิชาการ")}});
        d.table(data::namebu(), kYear)
            ->append({{QStringLiteral("idno"), 12},
                      {QStringLiteral("bar"), QStringLiteral("000012")},
                      {QStringLiteral("sname"), QStringLiteral("นาย")},
                      {QStringLiteral("name"), QStringLiteral("นายประเสริฐ มั่นคง")},
                      {QStringLiteral("point"), QStringLiteral("ครูชำนาญการ")}});
    }

    // This machine opens the year (its settings row initialised) and names the year's signers.
    void start() {
        startSession(*s, in);
        usedata();
        openYear(QStringLiteral("67"));
        db::Cursor& address = s->work()[QStringLiteral("address")];
        address.top();
        address.table().write(address.recno(), {{QStringLiteral("admin3"), kAdmin3},
                                                {QStringLiteral("nhpasdo"), kHeadOfficer}});
        address.refresh();
    }
    void TearDown() override {
        if (hasSession() && s->database()) unusedata();
        cases::hubHooks() = {};
    }

    db::Cursor& master1() { return s->work()[QStringLiteral("master1")]; }
    db::Cursor& master2() { return s->work()[QStringLiteral("master2")]; }
    std::shared_ptr<db::Table> table(const db::TableDef& def) { return s->database()->table(def, kYear); }
    db::Value stored(qint64 recno, const char* f) {
        return field(*table(data::master1()), recno, QString::fromLatin1(f));
    }

    // A line of case `idno` (the amounts that the totals read).
    void addLine(qint64 idno, int order, const char* codeown, const char* tsum, const char* tsum7) {
        table(data::master2())
            ->append(caseLine(
                idno, order, QStringLiteral("รายการที่ %1").arg(order), QString::fromLatin1(codeown),
                {{QStringLiteral("tsum"), Decimal(tsum)}, {QStringLiteral("tsum7"), Decimal(tsum7)}}));
    }

    QTemporaryDir tmp;
    Installation in;
    TestSession s;
};

} // namespace mrv::test
