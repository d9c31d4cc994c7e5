/*
 * Builds a small installation on disk, opens a session on it and drives postings and withdrawals
 * through the same entry points as the program. SetUp() writes the master data and case 1 through
 * a connection of its own; a test may add cases before it calls start(), which opens the session
 * the other helpers need. postCase() and withdrawCase() first stand on the case, then script the
 * answers, then act. The readers go to the stored tables through the session's database and not
 * through its cursors, so they see what was really written.
 */
#pragma once
// An installation with fiscal year 63 (1 October 2019 - 30 September 2020): two departments, the
// personnel with the executive first, a consumable kind, two durable kinds and land, two projects
// with three named allocation sources, the school abbreviation "รร", the registers as the year reset
// leaves them; and receipts to post: case 1 with a consumable line (10 bought, 4 issued), a durable
// line of 3 units with a life of 5 years and an explanation line. This machine's session opens the
// year and stands on a case as the hub leaves it.
#include "posting/post.h"
#include "posting/withdraw.h"

#include "cases/caserow.h"
#include "core/chkbi.h"
#include "core/numtext.h"
#include "core/slots.h"
#include "core/workdata.h"
#include "data/boko.h"
#include "data/kgroup.h"
#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/namebu.h"
#include "data/sub.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "data/typd32.h"
#include "db/codec.h"
#include "db/cursor.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/yearfixture.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {

// A code has 13 digits: one for the register, five for the type and seven for the kind. The rows
// of typd1, typd11, typd3 and typd31 below must match these parts.
inline const QString kPaper = QStringLiteral("1000010000001");    // consumable type 1, kind 1
inline const QString kComputer = QStringLiteral("3000120000003"); // durable type 12, kind 3
inline const QString kPrinter = QStringLiteral("3000120000004");  // durable type 12, kind 4
inline const QString kLandPlot = QStringLiteral("3000010000001"); // land
inline const QString kShop = QStringLiteral("ร้านสมใจพาณิชย์");

// One receipt line: unit is the quantity bought, unitout the quantity issued at once and perunit
// the price before VAT. y_sub is the life in years, right-aligned in two characters, as in " 5",
// and blank for none. An empty codeown makes a line that is not registered.
struct LineDef {
    QString codeown;
    int order;
    QString raykan;
    Decimal unit, unitout, perunit;
    QString y_sub;
};

class PostingYearTest : public ::testing::Test {
protected:
    static constexpr int kYear = 63;

    // A derived fixture that adds cases has to call this first: the year's files and case 1 must
    // exist by then.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), {kYear});
        addMachine(in, 2);
        // This connection lives only as long as SetUp(), so the session opened later finds
        // everything already stored.
        db::Database d(in.program);
        d.attach(db::Folder::Data, in.data, db::Use::Shared);
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        auto tx = d.transaction();
        auto kgroup = d.table(data::kgroup());
        kgroup->append({{"recno_id", 1}, {"idno", 1}, {"part", "งานบริหารทั่วไป"}, {"yopart", "บริหาร"}});
        // Department 3 sits in row 2, and person 12 below also in row 2, so code that takes a row
        // number for an id fails the tests.
        kgroup->append({{"recno_id", 2}, {"idno", 3}, {"part", "กลุ่มบริหารวิชาการ"}, {"yopart", "วิชาการ"}});
        auto namebu = d.table(data::namebu(), kYear);
        namebu->append({{"idno", 1}, {"sname", "นาย"}, {"name", "สมศักดิ์ ใจดี"}, {"point", "ผู้อำนวยการโรงเรียน"}});
        namebu->append({{"idno", 12}, {"sname", "นาย"}, {"name", "ประเสริฐ มั่นคง"}, {"point", "ครูชำนาญการ"}});
        d.table(data::typd1())->append({{"idno", "00001"}, {"typepd1", "วัสดุสำนักงาน"}});
        d.table(data::typd11())
            ->append({{"typepd1", "00001"}, {"chanit", "0000001"}, {"n_chanit", "กระดาษถ่ายเอกสาร"}});
        auto typd3 = d.table(data::typd3());
        typd3->append({{"idno", "00001"}, {"typepd3", "ที่ดิน"}});
        typd3->append({{"idno", "00012"}, {"typepd3", "ครุภัณฑ์คอมพิวเตอร์"}});
        auto typd31 = d.table(data::typd31());
        typd31->append(
            {{"typepd3", "00001"}, {"chanit", "0000001"}, {"n_chanit", "ที่ดินแปลงเล็ก"}, {"numstart63", 1}});
        typd31->append(
            {{"typepd3", "00012"}, {"chanit", "0000003"}, {"n_chanit", "เครื่องคอมพิวเตอร์"}, {"numstart63", 1}});
        // The field name carries the year. Printers start at 5 this year, so the first one is
        // numbered รร12/4/5/63, while computers start at 1.
        typd31->append(
            {{"typepd3", "00012"}, {"chanit", "0000004"}, {"n_chanit", "เครื่องพิมพ์"}, {"numstart63", 5}});
        auto boko = d.table(data::boko(), kYear);
        boko->append({{"idno", 1},
                      {"order", 1},
                      {"part", "งบกลาง"},
                      {"krongkan", "งบกลาง"},
                      {"jadsan1", Decimal(100000)}});
        // Project 2/1 has already spent 1000.50, so a charge that overwrites instead of adding is
        // noticed. Both allocations are large enough for the example: 51,000.50 of 60,000 and
        // 8,315 of 20,000.
        boko->append({{"idno", 2},
                      {"order", 1},
                      {"part", "วิชาการ"},
                      {"krongkan", "พัฒนาห้องคอมพิวเตอร์"},
                      {"jadsan1", Decimal(60000)},
                      {"jadsan2", Decimal(20000)},
                      {"chay1", Decimal("1000.50")}});
        auto typd32 = d.table(data::typd32(), kYear);
        // A single row marked deleted, as the reset leaves it. The first row registered takes its
        // place, which the row counts in the tests rely on.
        typd32->setDeleted(typd32->append({{"del", "*"}}), true);
        auto typd12 = d.table(data::typd12(), kYear);
        typd12->setDeleted(typd12->append({{"del", "*"}}), true);
        addCase(
            d, {{kPaper, 1, QStringLiteral("กระดาษถ่ายเอกสาร A4"), Decimal(10), Decimal(4), Decimal(50), "  "},
                {kComputer, 2, QStringLiteral("เครื่องคอมพิวเตอร์ตั้งโต๊ะ"), Decimal(3), Decimal(3), Decimal(18000),
                 " 5"},
                {QString(), 0, QStringLiteral("(ตามรายละเอียดแนบ)"), Decimal(), Decimal(), Decimal(), "  "}});
        // The one commit covers the master data and case 1 together, so it has to stay after
        // addCase().
        tx.commit();
    }

    // A purchase from kShop of the given lines, VAT on top at 7%, dated 10 January 2020.
    static qint64 addCase(db::Database& d, const std::vector<LineDef>& lines) {
        auto m1 = d.table(data::master1(), kYear);
        auto m2 = d.table(data::master2(), kYear);
        // The id is the number of the row about to be appended. standOnCase() relies on the two
        // being equal when it goes to a case by its id.
        const qint64 id = m1->reccount() + 1;
        Decimal total;
        for (const LineDef& l : lines) {
            // Lines without quantity or price give zero and leave the total alone, but they still
            // count in order and orderline below.
            const Decimal amount = l.unit * l.perunit;
            total += amount;
            m2->append({{"idno", id},
                        {"codeown", l.codeown},
                        {"order", l.order},
                        {"raykan", l.raykan},
                        {"unit", l.unit},
                        {"unitout", l.unitout},
                        {"nameunit", "หน่วย"},
                        {"perunit", l.perunit},
                        {"tsum", amount},
                        {"perunit7", (l.perunit * Decimal("1.07")).round(2)},
                        {"tsum7", (amount * Decimal("1.07")).round(2)},
                        {"y_sub", l.y_sub}});
        }
        // VAT is rounded once, on the total. For case 1 that is 500 + 54,000 = 54,500, VAT
        // 3,815.00 and 58,315.00 in all, the sum that example() splits over two sources.
        const Decimal vat = (total * Decimal(7) / Decimal(100)).round(2);
        m1->append({{"idno", id},
                    {"bar1", zeroPad(id)},
                    {"typebj", "จัดซื้อ"},
                    {"typenewold", "ซื้อของใหม่"},
                    {"bab", "วิธีเฉพาะเจาะจง"},
                    {"dyma", 1},
                    {"ngob", 1},
                    {"ran", kShop},
                    {"add1", "12 ถนนมิตรภาพ อำเภอเมือง"},
                    {"tel1", "043-123456"},
                    {"daybj", QDate(2020, 1, 10)},
                    {"dayown", QDate(2020, 1, 16)},
                    {"kidpasee", 2},
                    {"pasee", Decimal(7)},
                    {"price2y", 4},
                    {"order", int(lines.size())},
                    {"orderline", int(lines.size())},
                    {"total", total},
                    {"totalvat", vat},
                    {"totalsum", total + vat},
                    {"total7", total},
                    {"total7vat", vat},
                    {"total7sum", total + vat},
                    {"edit_log", true}});
        return id;
    }

    // Has to run before any helper that reads or writes through the session, and after the cases a
    // test adds through its own connection.
    void start() {
        startSession(*s, in);
        usedata();
        openYear(QStringLiteral("63"));
        // After the year's first opening, which gives the year row its defaults.
        db::Cursor& address = s->work()[QStringLiteral("address")];
        // Written straight to the table at the cursor's row; the refresh below is needed for the
        // cursor to see it.
        address.table().write(address.recno(), {{"coderr", "รร"},
                                                {"namengob1", "เงินอุดหนุนรายหัว"},
                                                {"namengob2", "เงินรายได้สถานศึกษา"},
                                                {"namengob3", "เงินบริจาค"}});
        address.refresh();
    }
    void TearDown() override {
        // A test that ends before start() has no session to close.
        if (hasSession() && s->database()) unusedata();
    }

    // The hub's case context on case `id`.
    void standOn(qint64 id) { standOnCase(*s, id); }
    // Takes the session as a parameter, so it also serves a session other than the fixture's own.
    static void standOnCase(Session& session, qint64 id) {
        db::Cursor& m1 = session.work()[QStringLiteral("master1")];
        m1.go(id);
        session.dta(slot::kCaseId) = id;
        // Taken after go(), because it is computed from the row the cursor stands on. A withdrawal
        // with an outdated fingerprint is refused as Changed.
        session.dta(slot::kFingerprint) = caseFingerprint(m1);
        session.dta(slot::kVatRate) = Decimal(7);
        session.dta(slot::kVatMode) = m1.number(QStringLiteral("kidpasee"));
        // The rate of 7 and the price source 4 repeat what addCase() stores in pasee and price2y;
        // the VAT mode is read from the case itself.
        session.dta(slot::kPriceSource) = 4;
        db::Cursor& m2 = session.work()[QStringLiteral("master2")];
        // Limits the lines to this case and goes to the first of them.
        m2.setFilter(db::Filter::eq(QStringLiteral("idno"), id));
        m2.top();
    }

    // The posting settings of the worked example: 16 January 2020 (8 months in the first year),
    // receiver 12 of department 3, budget money, charged to project 2/1 over two sources.
    static posting::PostingInput example() {
        posting::PostingInput p;
        p.date = QDate(2020, 1, 16);
        p.inspectionNumber = QStringLiteral("5/2563");
        p.requisitionNumber = QStringLiteral("7/2563");
        // 1 numbers the units of a kind by registration date, 2 by receipt, 3 blanks the numbers
        // and 4 keeps those already given.
        p.numbering = 1;
        p.receiverId = 12;
        p.receiverRank = QStringLiteral("นาย");
        p.receiverName = QStringLiteral("ประเสริฐ มั่นคง");
        p.receiverPosition = QStringLiteral("ครูชำนาญการ");
        p.departmentId = 3;
        p.departmentName = QStringLiteral("วิชาการ");
        p.abbreviation = QStringLiteral("รร");
        p.ngob = 1;
        p.dyma = 1;
        p.bab = 3;
        p.charged = true;
        p.project = {2, 1};
        p.split = {};
        // The two amounts add up to 58,315.00, the total of case 1 with VAT. Another case needs a
        // split of its own.
        p.split[0] = Decimal("50000.00");
        p.split[1] = Decimal("8315.00");
        return p;
    }
    // Clears the project and its split along with the charge, but keeps ngob and dyma from the
    // example.
    static posting::PostingInput otherMoney() {
        posting::PostingInput p = example();
        p.charged = false;
        p.project = {};
        p.split = {};
        return p;
    }

    // Posts case `id` answering OK to every question.
    posting::PostOutcome postCase(qint64 id, const posting::PostingInput& p) {
        // Standing on the case again renews the fingerprint, so postings and withdrawals can
        // follow one another in a test.
        standOn(id);
        // Replaces the answers left over from an earlier call. The example shows three messages,
        // so eight leave room for more warnings.
        s.desktop.messages.answers.assign(8, Answer::Ok);
        return posting::post(p);
    }
    posting::WithdrawOutcome withdrawCase(qint64 id) {
        standOn(id);
        s.desktop.messages.answers.assign(1, Answer::Ok);
        return posting::withdraw();
    }

public:
    db::Cursor& master1() { return s->work()[QStringLiteral("master1")]; }
    // Year tables need the year to be found; the others are asked for with 0. The call goes
    // through the session, so it fails if the year is detached.
    std::shared_ptr<db::Table> table(const db::TableDef& def) {
        return s->database()->table(def, def.folder() == db::Folder::Year ? kYear : 0);
    }
    // A stored field; texts without their trailing blanks.
    db::Value at(const db::TableDef& def, qint64 recno, const char* f) {
        auto t = table(def);
        const int i = def.fieldIndex(QString::fromLatin1(f));
        EXPECT_GE(i, 0) << f;
        db::Value v = t->readField(recno, i);
        // Only trailing blanks go: a blank field compares equal to an empty text, while " 5" still
        // differs from "5".
        return v.isText() ? db::Value(db::rtrimmed(v.toText())) : v;
    }
    QString text(const db::TableDef& def, qint64 recno, const char* f) { return at(def, recno, f).toText(); }
    Decimal number(const db::TableDef& def, qint64 recno, const char* f) {
        return at(def, recno, f).toNumber();
    }

    // Every row of the tables a posting or a withdrawal writes, deleted marks included.
    std::string snapshot() {
        std::string out;
        for (const db::TableDef* def : {&data::master1(), &data::master2(), &data::lichkout(), &data::sub(),
                                        &data::lisub(), &data::typd12(), &data::typd32(), &data::boko()}) {
            auto t = table(*def);
            out += def->name().toStdString() + ":";
            for (qint64 r = 1; r <= t->reccount(); ++r) {
                out += t->isDeleted(r) ? "\n*" : "\n ";
                for (const db::Value& v : t->readRow(r))
                    out += v.debugString().toStdString() + "|";
            }
            out += "\n";
        }
        return out;
    }
    // Counts deleted rows too, which shows whether a table has grown; liveRows() counts what is
    // registered now.
    qint64 rows(const db::TableDef& def) { return table(def)->reccount(); }
    qint64 liveRows(const db::TableDef& def) {
        auto t = table(def);
        qint64 n = 0;
        for (qint64 r = 1; r <= t->reccount(); ++r)
            n += t->isDeleted(r) ? 0 : 1;
        return n;
    }

    // The order matters: members are destroyed from the last to the first, so the session is gone
    // before the directory with its files is removed.
    QTemporaryDir tmp;
    Installation in;
    TestSession s;
};

} // namespace mrv::test
