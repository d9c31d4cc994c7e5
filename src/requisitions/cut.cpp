/*
 * Transfers a requisition out of the consumables account and takes such a transfer back. Both
 * operations run the same course: ask, lock the year's four tables, compare the case with the
 * fingerprint the session holds, write inside one transaction, and end through finish(). cut()
 * marks the case row and writes a movement and a slip for each requisition line; withdrawCut()
 * finds those rows again by the case id and frees them. The master1 cursor, the case id slot and
 * the fingerprint slot must therefore describe the same case before either is called.
 */
#include "requisitions/cut.h"

#include "requisitions/lines.h"

#include "cases/slices.h"
#include "catalogue/movements.h"
#include "core/chkbi.h"
#include "core/session.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "data/lichkout.h"
#include "data/master1.h"
#include "data/master3.h"
#include "data/typd12.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/freerows.h"
#include "db/scopedlock.h"
#include "posting/finish.h"
#include "posting/post.h"
#include "posting/registers.h"

namespace mrv::requisitions {

namespace notices {

namespace {
Message stop(const QString& text, const QString& title) {
    return {text, title, Icon::Stop, Buttons::Ok, 1};
}
// Both operations go on only when the answer is Ok; any other ends them before a lock is taken.
Message question(const QString& text, const QString& title) {
    return {text, title, Icon::Question, Buttons::OkCancel, 2};
}
// These texts are handed to finish() with the transaction and the locks, not shown by the
// operations themselves.
Message done(const QString& text, const QString& title) {
    return {text, title, Icon::Exclamation, Buttons::Ok, 1};
}
} // namespace

Message confirmCut() {
    return question(QStringLiteral("ต้องการโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง"),
                    QStringLiteral("โอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง"));
}
Message cutDateOutsideYear() {
    return stop(QStringLiteral("        วันที่โอนตัดยอดจะต้องอยู่ในช่วง วันเริ่มต้นปีงบประมาณ และ วันสิ้นสุดปีงบประมาณ เท่านั้น"),
                QStringLiteral("กำหนดวันที่ไม่ถูกต้อง"));
}
Message cutNoNumber() {
    return stop(QStringLiteral("เลขที่ใบเบิกพัสดุยังเป็นว่าง กรุณากำหนดให้ถูกต้อง"), QStringLiteral("เลขที่ใบเบิกไม่ถูกต้อง"));
}
Message cutNoName() {
    return stop(QStringLiteral("ลงชื่อผู้เบิกหรือจ่ายให้ ยังเป็นว่าง กรุณากำหนดให้ถูกต้อง"),
                QStringLiteral("ลงชื่อผู้เบิกหรือจ่ายให้ไม่ถูกต้อง"));
}
Message cutChanged() {
    return stop(QStringLiteral("มีผู้ใช้ท่านอื่น แก้ไข รายการหรือใบเสร็จหรือใบเบิกพัสดุ"),
                QStringLiteral("มีการแก้ไข รายการหรือใบเสร็จหรือใบเบิกพัสดุ"));
}
Message cutDone() {
    return done(QStringLiteral("การโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง ถูกต้อง"),
                QStringLiteral("โอนตัดยอดบัญชีวัสดุสิ้นเปลือง"));
}
Message confirmCutWithdrawal() {
    return question(QStringLiteral("ต้องการถอนการโอนตัดยอด ออกจากบัญชีวัสดุสิ้นเปลือง"),
                    QStringLiteral("การถอนการโอนตัดยอด"));
}
Message cutWithdrawalChanged() {
    return stop(QStringLiteral("มีผู้ใช้ท่านอื่น แก้ไข รายการหรือรายการตั้งเบิกพัสดุหรือโอนตัดยอด"),
                QStringLiteral("มีการแก้ไข รายการ"));
}
Message cutWithdrawn() {
    return done(QStringLiteral("การถอนการโอนตัดยอดจากบัญชีวัสดุสิ้นเปลือง ถูกต้อง"),
                QStringLiteral("การถอนการโอนตัดยอดถูกต้อง"));
}

} // namespace notices

QString cutTitle(const QString& yy, qint64 id) {
    return QStringLiteral("[ ปีงบประมาณ ") + yy +
           QStringLiteral(" ] ตั้งค่าโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง รหัสใบเบิกพัสดุ ") + QString::number(id);
}

// The dates come from the same two functions cut() checks against, so the range shown is the range
// accepted.
QString yearRangeText(int yy) {
    return QStringLiteral("( ต้องอยู่ระหว่างวันที่ %1 ถึงวันที่ %2 )")
        .arg(datetoc(posting::fiscalYearStart(yy)), datetoc(posting::fiscalYearEnd(yy)));
}

QString cutNote(int yy) {
    return QStringLiteral("หมายเหตุ    กรุณากำหนดวันที่ตัดยอดให้ถูกต้อง  เพราะบัญชีวัสดุสิ้นเปลือง  "
                          "ข้อมูลจะเรียงลำดับตามวันที่โอนลงทะเบียนจากใบเสร็จและวันที่ตัดยอดจากใบเบิกพัสดุ\n"
                          "จากวันที่น้อยไปหาวันที่มาก แล้วให้หมายเลขหน้าและบรรทัด  และวันที่ต้องอยู่ระหว่างวันที่ %1 ถึงวันที่ %2  "
                          "ตามปีงบประมาณที่กำหนดที่กำหนด")
        .arg(datetoc(posting::fiscalYearStart(yy)), datetoc(posting::fiscalYearEnd(yy)));
}

// Person and department are chosen apart, each by whether its id in the case is nonzero. With
// idn_berg 0 and idplace 7, the id, rank, name and position all come from the first rows while the
// department comes from the case. The four person values share one source, so a name never appears
// with another person's rank.
CutSettings cutDefaults(const cases::CaseRow& c, const posting::FirstRows& first) {
    using cases::slice;
    CutSettings s;
    s.date = c.date("dayown");
    // The number is only a part of cr19, as the rank is of cr7; cut() puts both back through the
    // same slices.
    s.number = cases::sliceText(slice(QStringLiteral("requisition_number")), c.text("cr19"));
    const bool person = c.number("idn_berg").toInt64() != 0;
    s.personId = person ? c.number("idn_berg").toInt64() : first.personId;
    s.rank = person ? cases::sliceText(slice(QStringLiteral("berg_rank")), c.text("cr7")) : first.rank;
    s.name = person ? c.text("nameberg") : first.name;
    s.position = person ? c.text("pointer") : first.position;
    const bool place = c.number("idplace").toInt64() != 0;
    s.departmentId = place ? c.number("idplace").toInt64() : first.departmentId;
    // 15 characters is also what cut() stores in place, so the text offered is the text that can
    // be kept.
    s.department = place ? c.text("place").left(15) : first.departmentName;
    return s;
}

namespace {

// The tables of the session's selected year, looked up afresh for each operation.
struct Tables {
    std::shared_ptr<db::Table> master1, master3, lichkout, typd12;

    static Tables ofSession() {
        Session& s = session();
        db::Database& db = *s.database();
        const int yy = s.y_sele.toInt();
        return {db.table(data::master1(), yy), db.table(data::master3(), yy), db.table(data::lichkout(), yy),
                db.table(data::typd12(), yy)};
    }
    // Takes all four tables in one request and waits without a time limit. cut() and withdrawCut()
    // share this list, so neither can hold a part of the set the other asks for in a different
    // order.
    db::LockSet lock() const {
        return db::LockSet(master1->database(),
                           {{master1.get(), 0}, {master3.get(), 0}, {lichkout.get(), 0}, {typd12.get(), 0}},
                           db::Wait::Forever);
    }
};

// Must match the code and idcode that cut() gives its slips; if either changes there, a withdrawal
// no longer finds them.
db::Filter cutSlipLines(qint64 id) {
    return db::Filter::eq(QStringLiteral("code"), QStringLiteral("1")) &&
           db::Filter::eq(QStringLiteral("idcode"), id);
}

// Lines marked deleted with "*" keep their notes. Both the cut and its withdrawal start the
// remaining lines with an empty note.
void blankNotes(db::Table& master3, qint64 id) {
    master3.updateWhere({{QStringLiteral("note"), QString()}},
                        db::Filter::eq(QStringLiteral("idno"), id) &&
                            db::Filter::ne(QStringLiteral("del"), QStringLiteral("*")),
                        false);
}

// Under the locks: the case row still there and as dta(53) knew it.
bool unchanged(db::Cursor& m1, db::Table& master1) {
    // The row's presence is tested first, so a row that is gone ends the test before any
    // fingerprint is compared.
    return cases::CaseRow::stored(master1, m1.recno()).has_value() &&
           storedCaseFingerprint(m1) == session().dta.text(slot::kFingerprint);
}

// The hook runs after the last write and before the closing call, so it sees the operation
// complete but not yet finished.
void finish(db::Transaction& tx, db::LockSet& locks, const CutHooks& hooks, const Message& done) {
    if (hooks.beforeCommit) hooks.beforeCommit();
    posting::finishCaseWrite(tx, locks, done, QStringLiteral("master3"));
}

} // namespace

// The question and the checks of the input come before the locks, so Stopped means that nothing
// was locked or written, and other users do not wait while those messages stand open.
CutOutcome cut(const CutSettings& in, const CutHooks& hooks) {
    Session& s = session();
    if (s.message(notices::confirmCut()) != Answer::Ok) return CutOutcome::Stopped;
    const int yy = s.y_sele.toInt();
    // Both ends of the fiscal year are accepted: its first and its last day pass, the day before
    // and the day after do not.
    if (!in.date.isValid() || in.date < posting::fiscalYearStart(yy) ||
        in.date > posting::fiscalYearEnd(yy)) {
        s.message(notices::cutDateOutsideYear());
        return CutOutcome::Stopped;
    }
    // Trimmed for the test only: a number of nothing but blanks is refused, while an accepted one
    // goes on as it was typed.
    if (in.number.trimmed().isEmpty()) {
        s.message(notices::cutNoNumber());
        return CutOutcome::Stopped;
    }
    if (in.name.trimmed().isEmpty()) {
        s.message(notices::cutNoName());
        return CutOutcome::Stopped;
    }

    db::Cursor& m1 = s.work()[QStringLiteral("master1")];
    const Tables t = Tables::ofSession();
    db::LockSet locks = t.lock();
    if (hooks.underLocks) hooks.underLocks();
    // The comparison has to come after locking: a change made while this call waited for the
    // tables would otherwise go unnoticed.
    if (!unchanged(m1, *t.master1)) {
        // Released before the message, so that the tables are not held for as long as the user
        // leaves it open.
        locks.unlock();
        s.message(notices::cutChanged());
        return CutOutcome::Changed;
    }
    // Dereferenced without a test because unchanged() has just found the row, and the locks are
    // still held.
    const cases::CaseRow stored = *cases::CaseRow::stored(*t.master1, m1.recno());
    // Lines, slips and movements go by this id while the case row is written by its record number,
    // so the slot must name the case master1 stands on.
    const qint64 id = s.dta.number(slot::kCaseId).toInt64();

    // Declared after the locks, so if an exception leaves the function the transaction is
    // destroyed while the tables are still locked.
    db::Transaction tx(t.master1->database());
    using cases::slice;
    // cr19 holds more than the number: it is rebuilt from the stored text with this one slice
    // replaced. Writing in.number straight into the field would lose the rest. The rank in cr7 is
    // handled alike.
    const QString cr19 = cases::rebuildField(
        QStringLiteral("cr19"), stored.text("cr19"),
        {{&slice(QStringLiteral("requisition_number")),
          cases::formatSlice(slice(QStringLiteral("requisition_number")), in.number, nullptr)}});
    const QString cr7 =
        cases::rebuildField(QStringLiteral("cr7"), stored.text("cr7"),
                            {{&slice(QStringLiteral("berg_rank")),
                              cases::formatSlice(slice(QStringLiteral("berg_rank")), in.rank, nullptr)}});
    // The cut date goes into all five date fields. Lengths are cut in QChars, where each Thai
    // vowel or tone mark above a letter counts as one: ที่ takes three of the 15 in place.
    t.master1->write(m1.recno(), {{QStringLiteral("trantabian"), true},
                                  {QStringLiteral("code"), QStringLiteral("1")},
                                  {QStringLiteral("idcode"), stored.idno()},
                                  {QStringLiteral("dayown"), in.date},
                                  {QStringLiteral("day1"), in.date},
                                  {QStringLiteral("d_mob"), in.date},
                                  {QStringLiteral("day2"), in.date},
                                  {QStringLiteral("day3"), in.date},
                                  {QStringLiteral("cr19"), cr19},
                                  {QStringLiteral("cr7"), cr7},
                                  {QStringLiteral("nameberg"), in.name.left(60)},
                                  {QStringLiteral("pointer"), in.position.left(60)},
                                  {QStringLiteral("idn_berg"), in.personId},
                                  {QStringLiteral("idplace"), in.departmentId},
                                  {QStringLiteral("place"), in.department.left(15)}});

    const catalogue::Receiver to{in.departmentId, in.department.left(15), in.personId, in.rank, in.name};
    db::FreeRows movements(*t.typd12), slips(*t.lichkout);
    blankNotes(*t.master3, id);
    // Three lines give three movements and three slips; a case without lines gives none of either
    // and is still marked as cut.
    for (const Line& l : linesOf(*t.master3, id)) {
        catalogue::writeMovement(movements,
                                 catalogue::issueMovement(catalogue::MovementSource::Cut, {l.type, l.kind},
                                                          id, l.order, in.date, to, in.number, l.granted));
        // The slip keeps both quantities, the movement only the granted one: for 10 requested and
        // 8 granted, unitout is 10, unit is 8 and the movement carries 8.
        slips.take({{QStringLiteral("idno"), id},
                    {QStringLiteral("code"), QStringLiteral("1")},
                    {QStringLiteral("idcode"), id},
                    {QStringLiteral("tb"), l.tb},
                    {QStringLiteral("typepd"), l.type},
                    {QStringLiteral("chanit"), l.kind},
                    {QStringLiteral("order"), l.order},
                    {QStringLiteral("chkname"), l.text},
                    {QStringLiteral("unitout"), l.requested},
                    {QStringLiteral("unit"), l.granted},
                    {QStringLiteral("nameunit"), l.unit},
                    {QStringLiteral("note"), QString()}});
    }
    // Takes the orderline of the row as read before this operation's first write; a withdrawal
    // sets orderberg back to 0.
    t.master1->write(m1.recno(), {{QStringLiteral("orderberg"), stored.orderline()}});
    finish(tx, locks, hooks, notices::cutDone());
    return CutOutcome::Cut;
}

// Undoes cut() under the same locks and the same fingerprint test. It takes no settings, so there
// is no input to check before locking.
WithdrawOutcome withdrawCut(const CutHooks& hooks) {
    Session& s = session();
    if (s.message(notices::confirmCutWithdrawal()) != Answer::Ok) return WithdrawOutcome::Cancelled;

    db::Cursor& m1 = s.work()[QStringLiteral("master1")];
    const Tables t = Tables::ofSession();
    db::LockSet locks = t.lock();
    if (hooks.underLocks) hooks.underLocks();
    if (!unchanged(m1, *t.master1)) {
        locks.unlock();
        s.message(notices::cutWithdrawalChanged());
        return WithdrawOutcome::Changed;
    }
    const qint64 id = s.dta.number(slot::kCaseId).toInt64();
    // Read once, so the case row, the freed movements and the freed slips carry the same date even
    // if midnight passes meanwhile.
    const QDate today = s.services.clock->today();

    db::Transaction tx(t.master1->database());
    blankNotes(*t.master3, id);
    // Clears the marks of the cut but leaves dayown, cr19, cr7, the person and the department as
    // they were, so cutDefaults() offers the same values when the case is cut again.
    t.master1->write(m1.recno(), {{QStringLiteral("trantabian"), false},
                                  {QStringLiteral("code"), QStringLiteral(" ")},
                                  {QStringLiteral("idcode"), 0},
                                  {QStringLiteral("orderberg"), 0},
                                  {QStringLiteral("day1"), today},
                                  {QStringLiteral("d_mob"), today},
                                  {QStringLiteral("day2"), today},
                                  {QStringLiteral("day3"), today}});
    // Source and id are the pair cut() gave its movements, so movements of another source or
    // another case are not asked for.
    catalogue::freeMovements(*t.typd12, catalogue::MovementSource::Cut, id, today);
    db::freeRows(*t.lichkout, cutSlipLines(id), posting::freedValues(t.lichkout->def(), today));
    finish(tx, locks, hooks, notices::cutWithdrawn());
    return WithdrawOutcome::Withdrawn;
}

} // namespace mrv::requisitions
