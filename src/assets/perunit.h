#pragma once
// The per-unit registers of durable articles by person (fsub107) and by department (fsub108): the
// year's units (typd32) of one chosen person or department, or all of them, with the same edits as the
// register's units page (assets/units.h), a barcode search on the unit number, and the print of one
// page of 20 units or of the whole list (resub107 detail, resub108 barcodes).
#include "core/printlayout.h"
#include "db/filter.h"

#include <QString>

namespace mrv::assets {

enum class PerUnitBy { Person, Department };
inline constexpr int kPerUnitPageRows = 20;

QString perUnitCaption(PerUnitBy by, const QString& yy);

// What the form keeps aside at its opening and gives back at its closing: the caller's filter of
// typd32 and dta(16).
struct PerUnitCaller {
    db::Filter filter;
    db::Value chosen;
};
PerUnitCaller keepCaller();
void giveBack(const PerUnitCaller& c);

struct Chosen {
    qint64 id = 0;
    QString name; // the person's name or the department's short name
};
// The person or department the session's namebu or kgroup stands on (its first row when past the
// end): dta(16) its id, display option 2 in force (typd32 filtered to it), on the first row.
Chosen chooseCurrent(PerUnitBy by);
// Display option 1 (every unit) or 2 (the chosen one's), on the first row.
void showUnits(PerUnitBy by, int option);

// The barcode search: within the list in force, the first unit whose s_bar is the entry in all its 30
// characters. As the register's search: blank waits, "0" ends, not found shows the message.
enum class UnitSearch { Waiting, Ended, NotFound };
UnitSearch searchUnit(const QString& entry);

// The print's heading lines ln1 and ln2 (the buffer cleared first).
void perUnitHeadings(PerUnitBy by, int option, const Chosen& chosen);
// OK of the question: the 20 units from the current one; Cancel: the whole list from the first.
bool printPerUnit(PerUnitBy by, int option, const Chosen& chosen, bool onePage, bool barcodes,
                  PrintTarget target, const QString& pdfFile = {});

} // namespace mrv::assets
