/*
 * Runs operations so that an engine error or another standard exception ends in a repeat or in a
 * full abandonment. runGuarded catches the exception, err_hnd shows it and returns the decision,
 * and abandonOperation undoes the work. The session's abandoning flag ties nested runs together:
 * once an inner run has set it, the outer ones report failure and no new one starts, until the
 * outermost run ends and clears it.
 */
#include "core/errorhandler.h"

#include "core/session.h"
#include "db/database.h"
#include "db/error.h"

#include <map>

namespace mrv {

std::optional<FixedMessage> fixedMessage(int condition) {
    static const QString blank = QStringLiteral(" ");
    static const std::map<int, FixedMessage> table{
        {52, {QStringLiteral("52 ไม่สามารถดำเนินการได้ เพราะเปิดแฟ้มฐานข้อมูลไม่ได้"), blank}},
        {108, {QStringLiteral("108 ไม่สามารถจัดการเขียนแฟ้มข้อมูลได้  เนื่องจากมีผู้ใช้กำลังใช้แฟ้มข้อมูลอยู่"), blank}},
        {109, {QStringLiteral("109 ไม่สามารถจัดการเขียนรายการได้  เนื่องจากมีผู้ใช้กำลังใช้รายการอยู่"), blank}},
        {111,
         {QStringLiteral("111 ไม่สามารถจัดการเขียนรายการได้  เนื่องจาก Server ไม่ได้ Share Drive แบบ Full"),
          QStringLiteral("เครือข่ายผิดพลาด")}},
        {202, {QStringLiteral("202 ไม่สามารถดำเนินการได้  เพราะไดร์ฟ สารบบ หรือ ชื่อไฟล์มีปัญหา"), blank}},
        {1002, {QStringLiteral("1002 ไม่สามารถดำเนินการได้  เพราะ INPUT/OUTPUT มีปัญหา"), blank}},
        {1585, {QStringLiteral("1585 ไม่สามารถจัดการเขียนแฟ้มข้อมูลได้  เนื่องจากมีผู้ใช้กำลังใช้แฟ้มข้อมูลอยู่"), blank}},
        {1705,
         {QStringLiteral("1705 ไม่สามารถดำเนินการได้  เพราะมีผู้ใช้ท่านอี่นกำลังใช้แฟ้มข้อมูลอยู่  กด OK กลับไปเมนูเริ่มต้น"),
          blank}},
        {1881, {QStringLiteral("1881 ไม่สามารถดำเนินการได้ เพราะเปิดแฟ้มฐานข้อมูลไม่ได้"), blank}},
        {1923,
         {QStringLiteral("1923 โปรแกรมผิดพลาด ขาดฟอร์มหรือรายงาน บางส่วน"), QStringLiteral("โปรแกรมผิดพลาด")}},
        {1961, {QStringLiteral("1961 สารบบที่กำหนด  ไม่สามารถสร้างได้  เพราะมีอยู่แล้ว"), blank}},
        {2005,
         {QStringLiteral("2005 ไม่สามารถดำเนินการได้  เพราะมีผู้ใช้ท่านอี่นกำลังใช้แฟ้มข้อมูลอยู่  กด OK กลับไปเมนูเริ่มต้น"),
          blank}},
    };
    auto it = table.find(condition);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

Decision err_hnd(int number, const QString& engineMessage) {
    Session& s = session();
    s.clearScreen();
    if (auto fixed = fixedMessage(number)) {
        s.message({fixed->text, fixed->title, Icon::Stop, Buttons::Ok, 1});
        return Decision::Abandon;
    }
    // The number goes in front of the engine's text: 1 with "bad slot" shows "1 bad slot".
    Answer a = s.message({QString::number(number) + QLatin1Char(' ') + engineMessage, QStringLiteral(" "),
                          Icon::Question, Buttons::RetryCancel, 1});
    return a == Answer::Retry ? Decision::Retry : Decision::Abandon;
}

namespace {
// Held in a function-local static, so it is constructed on first use, even by start-up code of
// another file.
std::function<void()>& formsCloser() {
    static std::function<void()> close;
    return close;
}
} // namespace

void setFormsCloser(std::function<void()> close) {
    formsCloser() = std::move(close);
}

void abandonOperation() {
    Session& s = session();
    // Set before the forms are closed, so that a guarded slot triggered by the closing returns at
    // once from runGuarded instead of starting new work.
    s.setAbandoning(true);
    // The writes are rolled back before the locks are released, not after; with no database open
    // both steps are skipped.
    if (db::Database* db = s.database()) {
        db->rollbackAll();
        db->releaseAllLocks();
    }
    s.work().closeAll();
    // Every open form ends as if cancelled; the menu is what remains.
    if (formsCloser()) formsCloser()();
}

namespace {
int depth = 0;

// Counts nested runs. With two of them, the inner destructor takes depth from 2 to 1 and leaves
// the flag set; the outer one reaches 0 and clears it.
struct Depth {
    Depth() { ++depth; }
    ~Depth() {
        if (--depth == 0 && hasSession()) session().setAbandoning(false); // back at the menu
    }
};
} // namespace

bool runGuarded(const std::function<void()>& op) {
    if (session().abandoning()) return false;
    Depth d;
    for (;;) {
        try {
            op();
            // op can return normally although a run nested in it was abandoned, and the flag is
            // what tells the two apart.
            return !session().abandoning();
        } catch (const db::DbError& e) {
            if (err_hnd(e.condition(), e.message()) == Decision::Retry) continue;
        } catch (const std::exception& e) {
            // A fault of the program itself: shown with its text, like an unlisted engine error.
            if (err_hnd(1, QString::fromUtf8(e.what())) == Decision::Retry) continue;
        }
        abandonOperation();
        return false;
    }
}

} // namespace mrv
