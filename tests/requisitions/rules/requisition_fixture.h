/*
 * Builds a small installation on disk and gives the tests a session on it, with helpers to act on
 * requisitions and to read back what was stored. SetUp fills the master data through a database
 * handle of its own; a test then makes its requisitions, calls start() to open the session, and
 * uses standOn() or a helper that calls it before an action. Actions go through the session's work
 * cursors, while the reading helpers open the tables through the session's database, so both need
 * start() first. The installation and the session are shared by all the helpers.
 */
#pragma once
// An installation with fiscal year 63 (1 October 2019 - 30 September 2020): two departments, the
// executive and a teacher, two consumable types with three kinds, goods barcodes of a consumable and
// a durable kind, and the consumables account as the year reset leaves it (its placeholder row).
// Requisitions are made as the case list makes them; the session stands on one as the hub does.
#include "requisitions/cut.h"
#include "requisitions/lines.h"

#include "cases/caserow.h"
#include "core/chkbi.h"
#include "core/numtext.h"
#include "core/slots.h"
#include "core/workdata.h"
#include "data/kgroup.h"
#include "data/lichkout.h"
#include "data/master1.h"
#include "data/master3.h"
#include "data/namebu.h"
#include "data/sinka.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"
#include "db/codec.h"
#include "db/cursor.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/yearfixture.h"
#include "support/messages.h"
#include "support/scripted.h"

#include <memory>

namespace mrv::test {

inline const requisitions::LineItem kPaper{QStringLiteral("00001"), QStringLiteral("0000001"),
                                           QStringLiteral("กระดาษถ่ายเอกสาร"), QStringLiteral("รีม")};
inline const requisitions::LineItem kPen{QStringLiteral("00001"), QStringLiteral("0000002"),
                                         QStringLiteral("ปากกาลูกลื่น"), QStringLiteral("ด้าม")};
// Repeats the kind code of kPaper under another type, so code that matched on the kind alone would
// mix up the two. Type and kind together identify an item.
inline const requisitions::LineItem kSoap{QStringLiteral("00002"), QStringLiteral("0000001"),
                                          QStringLiteral("สบู่เหลว"), QStringLiteral("ขวด")};

// A derived fixture that overrides SetUp has to call this one first, since the installation does
// not exist before it.
class RequisitionYearTest : public ::testing::Test {
protected:
    // start() passes the same year as the text "63", and the dates used below fall inside it, so
    // these change together.
    static constexpr int kYear = 63;

    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), {kYear});
        // Registers machine 2, under which the tests with a second user open this same
        // installation.
        addMachine(in, 2);
        db::Database d(in.program);
        d.attach(db::Folder::Data, in.data, db::Use::Shared);
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        auto tx = d.transaction();
        auto kgroup = d.table(data::kgroup());
        kgroup->append({{"recno_id", 1}, {"idno", 1}, {"part", "งานบริหารทั่วไป"}, {"yopart", "บริหาร"}});
        // The department's idno 3 differs from its record number 2, so a lookup that confuses them
        // fails. The teacher, idno 12 in the second row appended, serves the same way.
        kgroup->append({{"recno_id", 2}, {"idno", 3}, {"part", "กลุ่มบริหารวิชาการ"}, {"yopart", "วิชาการ"}});
        auto namebu = d.table(data::namebu(), kYear);
        namebu->append({{"idno", 1}, {"sname", "นาย"}, {"name", "สมศักดิ์ ใจดี"}, {"point", "ผู้อำนวยการโรงเรียน"}});
        namebu->append({{"idno", 12}, {"sname", "นาง"}, {"name", "มาลี ศรีสุข"}, {"point", "ครูชำนาญการ"}});
        auto typd1 = d.table(data::typd1());
        typd1->append({{"idno", "00001"}, {"typepd1", "วัสดุสำนักงาน"}});
        typd1->append({{"idno", "00002"}, {"typepd1", "วัสดุงานบ้านงานครัว"}});
        auto typd11 = d.table(data::typd11());
        // The barcode is "1", the type and the kind: kPen gives 1 + 00001 + 0000002 =
        // 1000010000002, which is the bar2 of the first goods row below and ties that article to
        // the pens.
        for (const requisitions::LineItem& k : {kPaper, kPen, kSoap})
            typd11->append({{"typepd1", k.type},
                            {"chanit", k.kind},
                            {"n_chanit", k.text},
                            {"unit", k.unit},
                            {"bar", QStringLiteral("1") + k.type + k.kind}});
        auto sinka = d.table(data::sinka());
        sinka->append({{"bar1", "8850001000017"},
                       {"bar2", "1000010000002"},
                       {"n_sinka", "ปากกาน้ำเงิน ตราม้า"},
                       {"unit", "แท่ง"}});
        sinka->append({{"bar1", "8850002000014"},
                       {"bar2", "3000120000003"},
                       {"n_sinka", "เครื่องคิดเลข"},
                       {"unit", "เครื่อง"}});
        auto typd12 = d.table(data::typd12(), kYear);
        // A free row carries both the deleted mark and "*" in del. The account therefore starts
        // with one record but no live row.
        typd12->setDeleted(typd12->append({{"del", "*"}}), true);
        tx.commit();
    }

    // A new requisition as the case list writes it, dated 5 November 2019.
    static qint64 addRequisition(db::Database& d) {
        auto m1 = d.table(data::master1(), kYear);
        // The id equals the record number the append will get: 1 for the first requisition in an
        // empty table, 2 for the next. standOnRequisition and the reading helpers rely on this
        // when they use an id as a record number.
        const qint64 id = m1->reccount() + 1;
        const QDate day(2019, 11, 5);
        m1->append({{"idno", id},
                    {"bar1", zeroPad(id)},
                    {"typebj", "ใบเบิก "},
                    {"dyma", 9},
                    {"edit_log", true},
                    {"kidpasee", 2},
                    {"price2y", 3},
                    {"pasee", Decimal(7)},
                    {"chayngob", 2},
                    {"dayown", day},
                    {"dayrub1", day},
                    {"day1", day},
                    {"d_mob", day},
                    {"day2", day},
                    {"day3", day},
                    {"idplace", 1},
                    {"place", "บริหาร"},
                    {"namepart", "งานบริหารทั่วไป"}});
        auto address = d.table(data::address(), kYear);
        address->write(1, {{"nomaster", id}});
        return id;
    }
    qint64 addRequisition() {
        // Works through a separate handle that is closed on return, so requisitions can be made
        // before a session exists.
        db::Database d(in.program);
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        auto tx = d.transaction();
        const qint64 id = addRequisition(d);
        tx.commit();
        return id;
    }

    void start() {
        startSession(*s, in);
        usedata();
        openYear(QStringLiteral("63"));
        // The year's first opening initialises its counter: it follows the cases made here.
        table(data::address())->write(1, {{"nomaster", table(data::master1())->reccount()}});
        // The counter was written through the table, so the session's own cursor must reread the
        // row to see it.
        s->work()[QStringLiteral("address")].refresh();
    }
    void TearDown() override {
        // A test may end before start() has opened a database, and then there is nothing to close.
        if (hasSession() && s->database()) unusedata();
    }

    // The hub's context on requisition `id`.
    void standOn(qint64 id) { standOnRequisition(*s, id); }
    // Takes the session as a parameter so that a second machine's session can be placed the same
    // way.
    static void standOnRequisition(Session& session, qint64 id) {
        db::Cursor& m1 = session.work()[QStringLiteral("master1")];
        // A filter left on master1 could hide the record, so it is removed before the move.
        m1.setFilter({});
        m1.go(id);
        session.dta(slot::kCaseId) = id;
        // Must follow go(id), because the fingerprint is made from the row the cursor stands on.
        // The actions compare it later to notice another machine's change.
        session.dta(slot::kFingerprint) = caseFingerprint(m1);
        db::Cursor& m3 = session.work()[QStringLiteral("master3")];
        m3.setFilter(db::Filter::eq(QStringLiteral("idno"), id));
        m3.top();
    }
    // Adds lines to requisition `id` as the editor does.
    void addLines(qint64 id, const std::vector<requisitions::LineItem>& items) {
        // Standing once is enough for several items, since addmas3 brings the fingerprint up to
        // date after its own change.
        standOn(id);
        for (const requisitions::LineItem& item : items)
            ASSERT_EQ(requisitions::addmas3(item), requisitions::LineOutcome::Done);
    }

    // The settings of the worked cut: 20 November 2019, number 7/2563, teacher 12 of department 3.
    static requisitions::CutSettings example() {
        // Returns a fresh copy, so a test can change single fields, such as the number for a
        // second cut, without affecting others.
        requisitions::CutSettings c;
        c.date = QDate(2019, 11, 20);
        c.number = QStringLiteral("7/2563");
        c.personId = 12;
        c.rank = QStringLiteral("นาง");
        c.name = QStringLiteral("มาลี ศรีสุข");
        c.position = QStringLiteral("ครูชำนาญการ");
        c.departmentId = 3;
        c.department = QStringLiteral("วิชาการ");
        return c;
    }
    requisitions::CutOutcome cutRequisition(qint64 id, const requisitions::CutSettings& c = example()) {
        standOn(id);
        // The cut asks for confirmation, so one Ok is queued in place of any earlier answers.
        s.desktop.messages.answers.assign(1, Answer::Ok);
        return requisitions::cut(c);
    }

public:
    db::Cursor& master1() { return s->work()[QStringLiteral("master1")]; }
    db::Cursor& master3() { return s->work()[QStringLiteral("master3")]; }
    std::shared_ptr<db::Table> table(const db::TableDef& def) {
        // Tables outside the year folder are opened with year 0.
        return s->database()->table(def, def.folder() == db::Folder::Year ? kYear : 0);
    }
    // A stored field; texts without their trailing blanks.
    db::Value at(const db::TableDef& def, qint64 recno, const char* f) {
        auto t = table(def);
        const int i = def.fieldIndex(QString::fromLatin1(f));
        EXPECT_GE(i, 0) << f;
        db::Value v = t->readField(recno, i);
        // Lets expected texts be written without padding: the typebj stored above with a blank at
        // its end reads back without it.
        return v.isText() ? db::Value(db::rtrimmed(v.toText())) : v;
    }
    QString text(const db::TableDef& def, qint64 recno, const char* f) { return at(def, recno, f).toText(); }
    Decimal number(const db::TableDef& def, qint64 recno, const char* f) {
        return at(def, recno, f).toNumber();
    }

    // master3 as (record: idno/order text, or "-" for a free row), in record order.
    std::vector<std::string> layout() {
        std::vector<std::string> out;
        auto t = table(data::master3());
        for (qint64 r = 1; r <= t->reccount(); ++r) {
            // The deleted mark decides that a row is free; its del field must then agree. Element
            // 0 of the result is record 1.
            if (t->isDeleted(r)) {
                EXPECT_EQ(text(data::master3(), r, "del"), QStringLiteral("*")) << r;
                out.push_back("-");
                continue;
            }
            out.push_back(QStringLiteral("%1/%2 %3")
                              .arg(number(data::master3(), r, "idno").toInt64())
                              .arg(number(data::master3(), r, "order").toInt64())
                              .arg(text(data::master3(), r, "chkname"))
                              .toStdString());
        }
        return out;
    }

    // Every row of the tables a requisition's operations write, deleted marks included.
    std::string snapshot() {
        std::string out;
        for (const db::TableDef* def :
             {&data::master1(), &data::master3(), &data::lichkout(), &data::typd12()}) {
            auto t = table(*def);
            out += def->name().toStdString() + ":";
            for (qint64 r = 1; r <= t->reccount(); ++r) {
                // The leading mark makes a row that was only deleted or recalled show up as a
                // difference.
                out += t->isDeleted(r) ? "\n*" : "\n ";
                // Values go in untrimmed, so two equal snapshots mean these four tables hold the
                // same data. Other tables, such as address, are not covered.
                for (const db::Value& v : t->readRow(r))
                    out += v.debugString().toStdString() + "|";
            }
            out += "\n";
        }
        return out;
    }
    qint64 liveRows(const db::TableDef& def) {
        auto t = table(def);
        qint64 n = 0;
        for (qint64 r = 1; r <= t->reccount(); ++r)
            n += t->isDeleted(r) ? 0 : 1;
        return n;
    }

    // Declared before the session and so destroyed after it: the directory outlives the session
    // that has files open in it.
    QTemporaryDir tmp;
    Installation in;
    TestSession s;
};

} // namespace mrv::test
