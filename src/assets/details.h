#pragma once
// One asset as the register's second page shows and corrects it: the status of an asset without
// depreciation and its date, the schedule's cells (stored as each is left, under the row's write
// check), and the card's edits that the entry into the third page stores at once before the card is
// built.
#include "assets/card.h"
#include "core/services.h"

#include <QDate>
#include <QString>

#include <optional>

namespace mrv::assets {

// The status box left with another value: 1 and 2 are taken, anything else refused (the box then
// takes back its value).
std::optional<Message> statusRefusal(const QString& typed);
// A status date that passed the date box's own check: earlier than the registration date is refused
// (the box then goes back to the stored status date); the registration date itself is taken.
std::optional<Message> statusDateRefusal(const QDate& typed, const QDate& registered);

// A schedule cell left (raykan, s_sub, sut_sub, notesub of the current `lisub` row). Its row is
// locked; a row freed meanwhile drops the edit (the form closes); an unchanged value, or a negative
// amount (which takes back the value before), writes nothing; otherwise the row's write check decides:
// another user's change stands and the edit is dropped (the form closes).
enum class CellStore { Stored, Unchanged, Freed, Conflict };
CellStore storeScheduleCell(const QString& field, const QString& before, const QString& after);

// What the second page holds on its card until the third page is entered.
struct CardEdits {
    int status1 = 1;
    QDate d_status1;
    QString codesinka, laksana, runbab, agasan, notesub, desc1, desc2;
};
// The repair-history line typed on the second page, handed to the back page in dta(11)..dta(15).
struct RepairLine {
    QString number, date, item, amount, note;
};

// The entry into the third page: lisub out of buffering; the asset's row locked, then the whole of
// lisub (in the register's order); a freed asset writes nothing (false: the write-conflict message
// has been shown, the form closes). Otherwise the card's edits are written (all of them, every time;
// none when `edits` is null, for a user without the register's right), the repair line handed over,
// and the card built, all under those locks.
std::optional<CardBuffer> storeCardAndBuild(const CardEdits* edits, const RepairLine& repair);

} // namespace mrv::assets
