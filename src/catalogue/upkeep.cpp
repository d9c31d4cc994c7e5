/*
 * Stores the edits made to a catalogue row and reports whether the row was left alone, stored or
 * in conflict. Names and details arrive as pending edits on the cursor and end in commitChecked,
 * which compares the row under its lock before committing. Yearly levels and prices arrive as
 * values and go through takes and then writeLocked, which writes to the table without a
 * comparison.
 */
#include "catalogue/upkeep.h"

#include "catalogue/fixedrows.h"
#include "catalogue/locks.h"
#include "core/writechecks.h"
#include "db/codec.h"

#include <stdexcept>

namespace mrv::catalogue {

namespace {

// Under the row's lock: the write check, then commit or throw the edit away.
WriteOutcome commitChecked(db::Cursor& c) {
    // The lock is held from the comparison to the commit, so the row cannot change between them. A
    // refused lock drops the edit and returns Unchanged, the same answer as for nothing to write.
    LockSet lock(c.table().database(), {record(c.table(), c.recno())});
    if (!lock) {
        c.revert();
        return WriteOutcome::Unchanged;
    }
    if (!rowUnchanged(c, rowCheckOf(c.def().name()).fields)) {
        c.revert();
        c.refresh();
        return WriteOutcome::Conflict;
    }
    c.commit();
    return WriteOutcome::Stored;
}

// A straight write of one row under its lock; the cursor then shows the stored row.
WriteOutcome writeLocked(db::Cursor& c, const db::Assignments& values) {
    if (c.eof()) return WriteOutcome::Unchanged;
    c.revert();
    {
        LockSet lock(c.table().database(), {record(c.table(), c.recno())});
        if (!lock) return WriteOutcome::Unchanged;
        c.table().write(c.recno(), values);
    }
    c.refresh();
    return WriteOutcome::Stored;
}

// With 5 noted, 0 is taken, while 5 again and -1 are not.
bool takes(const Decimal& value, const Decimal& noted) {
    return value != noted && value.sign() >= 0 && value <= largestYearlyValue();
}

} // namespace

QString nameField(Register r, Level level) {
    return level == Level::Type ? registerDef(r).typeName : QStringLiteral("n_chanit");
}

WriteOutcome finishRename(db::Cursor& c, Register r, Level level, const QString& noted) {
    const QString field = nameField(r, level);
    // Trailing blanks do not count as a change, since both sides are trimmed on the right.
    if (c.eof() || !c.fieldModified(field) || db::rtrimmed(c.text(field)) == db::rtrimmed(noted)) {
        c.revert();
        return WriteOutcome::Unchanged;
    }
    // The name at the start of the edit decides, not the typed one, and only in the durable
    // register.
    const bool fixed =
        r == Register::Durable && (level == Level::Type ? isFixedTypeName(noted) : isFixedKindName(noted));
    // The noted name becomes the pending value and still goes through the check, so this path too
    // can end in Stored or Conflict.
    if (fixed || db::rtrimmed(c.text(field)).isEmpty()) c.set(field, noted);
    return commitChecked(c);
}

WriteOutcome finishDetailEdit(db::Cursor& kind, const QString& field, const QString& noted) {
    // The cursor's text has the field's full width, so the noted value is padded before comparing:
    // in a field of 5, "kg" is compared as "kg" and three blanks.
    if (kind.eof() || !kind.fieldModified(field) ||
        kind.text(field) == db::padToChars(noted, kind.def().field(field).width)) {
        kind.revert();
        return WriteOutcome::Unchanged;
    }
    return commitChecked(kind);
}

QString yearlyField(YearlyLevel level, int yy) {
    switch (level) {
    case YearlyLevel::Highest:
        return yearField(QStringLiteral("n_high"), yy);
    case YearlyLevel::Lowest:
        return yearField(QStringLiteral("n_low"), yy);
    case YearlyLevel::BroughtForward:
        break;
    }
    return yearField(QStringLiteral("konglear"), yy);
}

WriteOutcome setYearlyLevel(db::Cursor& kind, YearlyLevel level, int yy, const Decimal& value,
                            const Decimal& noted) {
    if (!takes(value, noted)) {
        kind.revert();
        return WriteOutcome::Unchanged;
    }
    return writeLocked(kind, {{yearlyField(level, yy), value}});
}

WriteOutcome setReferencePrice(db::Cursor& kind, int yy, int box, const Decimal& value,
                               const ReferencePrices& boxes) {
    // Thrown before the cursor is touched. Boxes count from 1 and the array from 0, so box 12 is
    // element 11.
    if (box < 1 || box > kPriceSlices) throw std::out_of_range("price box out of 1..12");
    if (!takes(value, boxes[size_t(box - 1)])) {
        kind.revert();
        return WriteOutcome::Unchanged;
    }
    ReferencePrices prices = boxes;
    prices[size_t(box - 1)] = value;
    return writeLocked(kind, {{yearField(QStringLiteral("pklang"), yy), packPrices(prices)}});
}

KindDetails kindDetails(const db::Cursor& kind, Register r, int yy) {
    KindDetails d;
    d.unit = kind.text(QStringLiteral("unit"));
    d.prices = unpackPrices(kind.text(yearField(QStringLiteral("pklang"), yy)));
    // For durable kinds these fields are not read and the members keep their defaults.
    if (r == Register::Consumables) {
        d.size = kind.text(QStringLiteral("size"));
        d.place = kind.text(QStringLiteral("place"));
        d.code = kind.text(QStringLiteral("code"));
        d.highest = kind.number(yearlyField(YearlyLevel::Highest, yy));
        d.lowest = kind.number(yearlyField(YearlyLevel::Lowest, yy));
        d.broughtForward = kind.number(yearlyField(YearlyLevel::BroughtForward, yy));
    }
    return d;
}

} // namespace mrv::catalogue
