/*
 * Builds search conditions and runs a picker's steps on the cursor that the session's working set
 * holds for the table. That cursor is shared, so a PickerRun changes its filter and row while open
 * and settles both when it ends, by choose, by cancel or by its destructor. Searches go through
 * searchFilter or a mode's own rule and are always joined with the definition's scope. The
 * scripted answers at the end are a separate first-in, first-out queue for the whole program.
 */
#include "core/picker.h"

#include "core/session.h"
#include "core/slots.h"
#include "db/codec.h"
#include "db/database.h"

#include <algorithm>
#include <deque>

namespace mrv {

// ---------------------------------------------------------------------------------------------
// Searches

qint64 leadingNumber(const QString& text) {
    qint64 n = 0;
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    for (; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < u'0' || u > u'9') break;
        // At most twelve digits are taken in, which a qint64 holds easily; the rest of the text is
        // ignored.
        if (n > 99999999999LL) break; // far beyond any field; keeps the number in range
        n = n * 10 + (u - u'0');
    }
    return n;
}

db::Filter recnosFilter(const std::vector<qint64>& recnos) {
    std::vector<qint64> sorted = recnos;
    std::sort(sorted.begin(), sorted.end());
    std::vector<db::Filter> parts;
    for (size_t i = 0; i < sorted.size();) {
        size_t j = i;
        // Allows equal neighbours as well as consecutive ones, so duplicates fall into the same
        // run: 7, 3, 4, 4, 5 gives 3 to 5 and 7 to 7.
        while (j + 1 < sorted.size() && sorted[j + 1] <= sorted[j] + 1)
            ++j;
        parts.push_back(db::Filter::recnoIn(sorted[i], sorted[j]));
        i = j + 1;
    }
    if (parts.empty()) return !db::Filter(); // no row
    // Joins neighbours pair by pair, an odd last one carried over: five parts become three, two,
    // then one. The depth grows with the logarithm of the count, not the count.
    while (parts.size() > 1) {
        std::vector<db::Filter> joined;
        for (size_t i = 0; i + 1 < parts.size(); i += 2)
            joined.push_back(parts[i] || parts[i + 1]);
        if (parts.size() % 2) joined.push_back(parts.back());
        parts = std::move(joined);
    }
    return parts.front();
}

std::optional<db::Filter> searchFilter(const db::Cursor& c, const SearchMode& mode, const QString& text) {
    // A rule called from here gets an empty scope; PickerRun::search calls the rule itself to pass
    // the real one.
    if (mode.kind == SearchMode::Kind::Rule) return mode.rule(c, text, db::Filter());
    if (mode.kind == SearchMode::Kind::Number) {
        if (mode.blankListsAll && text.trimmed().isEmpty()) return std::nullopt;
        return db::Filter::eq(mode.field, db::Value(leadingNumber(text)));
    }
    // With "  AB" n is 2, so the prefix is two blanks and nothing remains after trimming; " AB"
    // gives " A", which the engine can compare directly.
    const qsizetype n = text.trimmed().size();
    if (n == 0) return db::Filter();
    const QString prefix = text.left(n);
    const QString bare = db::rtrimmed(prefix);
    if (bare.size() == prefix.size()) return db::Filter::startsWith(mode.field, prefix);
    // The compared part ends in blanks (the text begins with blanks): the engine's prefix ignores
    // trailing blanks, so the rows are picked here from those that begin with the rest, and handed
    // to the engine by record number.
    const db::FieldDef& f = c.def().field(c.def().fieldIndex(mode.field));
    // A second cursor does the scan, so the caller's keeps its row and filter.
    db::Cursor scan(c.table().database().table(c.def(), c.table().year()));
    // Deleted rows are collected too; whether they show is left to the cursor that uses the
    // filter.
    scan.setShowDeleted(true);
    scan.setFilter(db::Filter::startsWith(mode.field, bare));
    std::vector<qint64> hits;
    // Values are padded to the field's width first, so one shorter than n still compares with its
    // blanks.
    for (bool ok = scan.top(); ok; ok = scan.next())
        if (db::padToChars(scan.text(mode.field), f.width).left(n) == prefix) hits.push_back(scan.recno());
    return recnosFilter(hits);
}

// ---------------------------------------------------------------------------------------------
// PickerRun

PickerRun::PickerRun(const PickerDef& def) : def_(def), cursor_(session().work()[def.table]) {
    // The definition is held by reference and must outlive the run.
    cursor_.revert();
    opened_ = cursor_.eof() ? 0 : cursor_.recno();
    session().dta(slot::kPickedRecord) = cursor_.recno();
    cursor_.setFilter(def_.scope);
    // Setting the filter may leave the cursor elsewhere, so a scoped picker goes back to its row;
    // there is none to return to when opened_ is 0.
    if (def_.scoped && opened_) cursor_.go(opened_);
}

PickerRun::~PickerRun() {
    if (finished_) return;
    // An exception leaving a destructor would end the program.
    try {
        cancel();
    } catch (...) {
        // Closing after an engine error: the handler deals with the tables.
    }
}

void PickerRun::search(int mode, const QString& text) {
    const SearchMode& m = def_.modes.at(size_t(mode));
    const std::optional<db::Filter> f =
        m.kind == SearchMode::Kind::Rule ? m.rule(cursor_, text, def_.scope) : searchFilter(cursor_, m, text);
    // No condition means every row in scope, and the cursor is not sent to the top, so the current
    // row stays.
    if (!f) {
        cursor_.setFilter(def_.scope);
        return;
    }
    cursor_.setFilter(def_.scope && *f);
    cursor_.top();
}

void PickerRun::first() {
    cursor_.setFilter(def_.scope);
    cursor_.top();
}

void PickerRun::last() {
    cursor_.setFilter(def_.scope);
    cursor_.bottom();
}

// Narrows the current filter to this one record, counts, and puts the filter back, so the answer
// respects the search in force.
bool PickerRun::listed(qint64 recno) const {
    if (recno <= 0) return false;
    const db::Filter now = cursor_.filter();
    cursor_.setFilter(now && db::Filter::recnoIn(recno, recno));
    const bool in = cursor_.count() > 0;
    cursor_.setFilter(now);
    return in;
}

bool PickerRun::choose(qint64 recno, const QString& column) {
    if (finished_) return false;
    bool chooses = false;
    for (const PickerColumn& c : def_.columns)
        if (c.field == column) chooses = c.chooses;
    if (!chooses || !listed(recno)) return false;
    cursor_.go(recno);
    // Runs while the search filter is still set and before the run counts as finished: if it
    // throws, the destructor still cancels.
    if (def_.chosen) def_.chosen(cursor_, column);
    cursor_.setFilter(def_.scoped ? def_.scope : db::Filter());
    // The hand-back or the filter change may have moved the cursor, so the row is sought again.
    cursor_.go(recno);
    session().dta(slot::kPickedRecord) = recno;
    finished_ = chose_ = true;
    return true;
}

void PickerRun::cancel() {
    if (finished_) return;
    // Set before the table is touched, so a failure below is not followed by a second attempt from
    // the destructor.
    finished_ = true;
    cursor_.setFilter(def_.scoped ? def_.scope : db::Filter());
    cursor_.go(opened_); // 0: back at the end
    session().dta(slot::kPickedRecord) = cursor_.recno();
}

// ---------------------------------------------------------------------------------------------
// Running

namespace {
std::deque<PickerAnswer>& script() {
    static std::deque<PickerAnswer> answers;
    return answers;
}
} // namespace

void scriptPicker(const PickerAnswer& answer) {
    script().push_back(answer);
}
void clearPickerScript() {
    script().clear();
}
std::optional<PickerAnswer> takeScriptedAnswer() {
    if (script().empty()) return std::nullopt;
    // Copied before the pop, which destroys the element in the queue.
    const PickerAnswer a = script().front();
    script().pop_front();
    return a;
}
size_t scriptedPickers() {
    return script().size();
}

} // namespace mrv
