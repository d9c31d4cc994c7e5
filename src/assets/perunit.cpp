/*
 * Shows the units in typd32 for one person or department, or all of them, searches them by unit
 * number and prints them. The functions share the session's typd32 cursor and dta(16), the chosen
 * id: chooseCurrent stores it and showUnits filters by it. Both belong to the caller as well, so
 * keepCaller must run before the first choice and giveBack at the end.
 */
#include "assets/perunit.h"

#include "assets/messages.h"

#include "catalogue/prints.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "db/cursor.h"

namespace mrv::assets {

namespace {

db::Cursor& units() {
    return session().work()[QStringLiteral("typd32")];
}

QString chosenField(PerUnitBy by) {
    return by == PerUnitBy::Person ? QStringLiteral("idn_berg") : QStringLiteral("s_idplace");
}

} // namespace

QString perUnitCaption(PerUnitBy by, const QString& yy) {
    return QStringLiteral("[ ปีงบประมาณ ") + yy +
           QStringLiteral(" ] ทะเบียนครุภัณฑ์ที่เกิดจากทะเบียนคุมทรัพย์สิน แยกตาม") +
           (by == PerUnitBy::Person ? QStringLiteral("บุคลากร") : QStringLiteral("ฝ่าย/กลุ่มฯ/งาน"));
}

PerUnitCaller keepCaller() {
    return {units().filter(), session().dta(16)};
}

// Only the filter and dta(16) come back; the caller's row and order are not kept, and the cursor
// ends on the first row.
void giveBack(const PerUnitCaller& c) {
    db::Cursor& u = units();
    u.revert();
    u.setFilter(c.filter);
    u.top();
    session().dta(16) = c.chosen;
}

Chosen chooseCurrent(PerUnitBy by) {
    db::Cursor& from =
        session().work()[by == PerUnitBy::Person ? QStringLiteral("namebu") : QStringLiteral("kgroup")];
    // If the cursor is still past its end after top(), there is no row to choose, and the id stays
    // 0 with an empty name.
    if (from.eof()) from.top();
    Chosen c;
    if (!from.eof()) {
        c.id = from.number(QStringLiteral("idno")).toInt64();
        c.name =
            from.text(by == PerUnitBy::Person ? QStringLiteral("name") : QStringLiteral("yopart")).trimmed();
    }
    // showUnits reads dta(16) for its filter, so the id must be stored before that call.
    session().dta(16) = c.id;
    showUnits(by, 2);
    return c;
}

void showUnits(PerUnitBy by, int option) {
    db::Cursor& u = units();
    u.revert();
    u.setOrder({});
    u.setFilter(option == 1 ? db::Filter() : db::Filter::eq(chosenField(by), session().dta(16)));
    u.top();
}

UnitSearch searchUnit(const QString& entry) {
    if (entry.isEmpty()) return UnitSearch::Waiting;
    if (entry == QStringLiteral("0")) return UnitSearch::Ended;
    db::Cursor& u = units();
    // Both sides are padded or cut to 30 characters, so trailing blanks make no difference: "A1"
    // finds a stored "A1   " but not "A12".
    const QString wanted = entry.leftJustified(30, u' ', true);
    // The rows are read one by one within the filter in force, so with option 2 another person's
    // unit is not found. On a match the cursor stays on that unit.
    for (bool ok = u.top(); ok; ok = u.next())
        if (u.text(QStringLiteral("s_bar")).leftJustified(30, u' ', true) == wanted) return UnitSearch::Ended;
    session().message(messages::barcodeNotFound());
    u.top();
    return UnitSearch::NotFound;
}

void perUnitHeadings(PerUnitBy by, int option, const Chosen& chosen) {
    clearln();
    const bool person = by == PerUnitBy::Person;
    const QString what = person ? QStringLiteral("แยกตามบุคลากร") : QStringLiteral("แยกตามฝ่าย/กลุ่มฯ/งาน");
    QString ln1, ln2;
    if (option == 1) {
        ln1 = QStringLiteral("ทะเบียนครุภัณฑ์ที่เกิดจากทะเบียนคุมทรัพย์สิน  ") + what;
        ln2 = person ? QStringLiteral("รวมบุคลากรทุกคน") : QStringLiteral("รวมทุกหน่วยงาน");
    } else {
        ln1 = QStringLiteral("ทะเบียนครุภัณฑ์ที่เกิดจากทะเบียนคุมทรัพย์สิน ") + what;
        ln2 = (person ? QStringLiteral("เฉพาะรหัสบุคลากรที่  ") : QStringLiteral("เฉพาะรหัสหน่วยงานที่  ")) +
              QString::number(chosen.id) +
              (person ? QStringLiteral("  ชื่อบุคลากร  ") : QStringLiteral("  ชื่อหน่วยงาน  ")) +
              chosen.name.trimmed();
    }
    session().work()[QStringLiteral("prtemp1")].replace(
        {{QStringLiteral("ln1"), ln1}, {QStringLiteral("ln2"), ln2}});
}

bool printPerUnit(PerUnitBy by, int option, const Chosen& chosen, bool onePage, bool barcodes,
                  PrintTarget target, const QString& pdfFile) {
    perUnitHeadings(by, option, chosen);
    const QString layout = barcodes ? QStringLiteral("resub108") : QStringLiteral("resub107");
    db::Cursor& u = units();
    u.revert();
    if (onePage) {
        // The row is remembered because the page print can move the cursor. Going back to it makes
        // the next page print start at the same unit, unlike the register's printList, which goes
        // on to the following rows. 0 means there is no row to return to.
        const qint64 at = u.eof() ? 0 : u.recno();
        const catalogue::PagePrinted p = catalogue::printRowsFromCurrent(layout, QStringLiteral("typd32"),
                                                                         kPerUnitPageRows, target, pdfFile);
        if (at > 0) u.go(at);
        return p.printed;
    }
    u.top();
    return printReport(layout, QStringLiteral("typd32"), target, true, pdfFile);
}

} // namespace mrv::assets
