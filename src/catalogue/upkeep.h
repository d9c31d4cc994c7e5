#pragma once
// Edits of catalogue rows as the catalogue form makes them on the working-set cursors of the four
// tables:
// - names (types and kinds, edited in the lists) and kind details (size, unit, place, code; the
//   durable unit) are buffered on the cursor and committed under the row's lock behind the table's
//   write check, or thrown away when another machine changed the row meanwhile;
// - the yearly levels and the reference prices are written straight under the row's lock, without a
//   check: the last writer wins.
// Each returns what happened; the form shows changedByOther() on a Conflict.
#include "catalogue/prices.h"
#include "catalogue/registers.h"

#include "db/cursor.h"

#include <QString>

namespace mrv::catalogue {

enum class WriteOutcome {
    Unchanged, // nothing to write (the value as noted, or refused): any buffered edit thrown away
    Stored,
    Conflict, // another machine changed the row: the edit thrown away, the row shows what is stored
};

enum class Level { Type, Kind };

// The name field of a level's table.
QString nameField(Register r, Level level);

// The name cell was left. The cursor (the register's type or kind table) holds the typed name as a
// pending edit, or none; `noted` is the name when editing began. A blank name gives way to the noted
// one, and so does any name typed over a fixed durable name.
WriteOutcome finishRename(db::Cursor& c, Register r, Level level, const QString& noted);

// A detail box bound to a kind field was left: the cursor holds the typed value as a pending edit of
// `field`, or none. Any content is accepted, blanks included.
WriteOutcome finishDetailEdit(db::Cursor& kind, const QString& field, const QString& noted);

enum class YearlyLevel { Highest, Lowest, BroughtForward };
QString yearlyField(YearlyLevel level, int yy); // n_high<yy>, n_low<yy>, konglear<yy>

// A yearly box of a consumable kind was left with `value`; `noted` its value when it got the focus.
// A value equal to the noted one, below 0 or above 999,999,999.99 writes nothing.
WriteOutcome setYearlyLevel(db::Cursor& kind, YearlyLevel level, int yy, const Decimal& value,
                            const Decimal& noted);

// Price box `box` (1..12) was left with `value`; `boxes` are the twelve prices as the panel showed
// them when the box got the focus. The whole string of the year is written from them, with box `box`
// replaced (so a slice another machine changed meanwhile is overwritten). A value equal to the
// noted one, below 0 or above 999,999,999.99 writes nothing.
WriteOutcome setReferencePrice(db::Cursor& kind, int yy, int box, const Decimal& value,
                               const ReferencePrices& boxes);

// What the detail panel shows of the current kind for year yy (blank and 0 at the end of the table).
struct KindDetails {
    QString size, unit, place, code; // consumables; durable kinds only have a unit
    Decimal highest, lowest, broughtForward;
    ReferencePrices prices{};
};
KindDetails kindDetails(const db::Cursor& kind, Register r, int yy);

} // namespace mrv::catalogue
