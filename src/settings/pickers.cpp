/*
 * Passes a person between a form and its picker through one session slot, held as a single text of
 * fixed columns. Loading brings each part to its exact width, so reading back needs only offsets.
 * choosePerson makes the round trip: load, run the picker, read the columns.
 */
#include "settings/pickers.h"

#include "core/session.h"
#include "core/slots.h"
#include "db/codec.h"
#include "db/database.h"

#include <deque>
#include <stdexcept>

namespace mrv::settings {

// ---------------------------------------------------------------------------------------------
// Person buffer

namespace {

// Cutting before padding gives exactly width characters, which the offsets rely on: a 35-character
// rank loses its last five and the name still starts at 30.
QString fixed(const QString& s, int width) {
    return db::padToChars(db::cutToChars(s, width), width);
}

// A slot that is short or holds no text reads as blanks, because mid past the end gives an empty
// text.
QString piece(int from, int width) {
    const db::Value& v = session().dta(slot::kPersonBuffer);
    const QString t = v.isText() ? v.toText() : QString();
    return fixed(t.mid(from, width), width);
}

} // namespace

void PersonBuffer::load(const QString& rank, const QString& name, const QString& position) {
    session().dta(slot::kPersonBuffer) = fixed(rank, kRank) + fixed(name, kName) + fixed(position, kPosition);
}

void PersonBuffer::fill(const db::Cursor& c, const QString& rankField, const QString& nameField,
                        const QString& positionField) {
    load(c.text(rankField), c.text(nameField), c.text(positionField));
}

QString PersonBuffer::rank() {
    return piece(0, kRank);
}
QString PersonBuffer::name() {
    return piece(kRank, kName);
}
QString PersonBuffer::position() {
    return piece(kRank + kName, kPosition);
}
QString PersonBuffer::text() {
    const db::Value& v = session().dta(slot::kPersonBuffer);
    return v.isText() ? v.toText() : QString();
}

bool choosePerson(const std::function<bool()>& picker, Person& person) {
    PersonBuffer::load(person.rank, person.name, person.position);
    // On false the person stays untouched, but the slot is not restored.
    if (!picker()) return false;
    person.rank = db::rtrimmed(PersonBuffer::rank());
    person.name = db::rtrimmed(PersonBuffer::name());
    person.position = db::rtrimmed(PersonBuffer::position());
    return true;
}

} // namespace mrv::settings
