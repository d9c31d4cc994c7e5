#pragma once
// The search pickers' rules, widget-free: the person buffer, a picker's definition (PickerDef), the
// steps of a picker without its window (PickerRun), the search conditions, the scripted answers that
// stand for a picker's window, and the definitions of this subsystem's pickers. The window and the
// pickers by name are settings/forms/picker.h, which tells the contract every picker keeps.
#include "core/picker.h"
#include "db/cursor.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace mrv::settings {

// ---------------------------------------------------------------------------------------------
// Person buffer dta(45): rank or title (characters 1-30), name (31-90), position (91-150).

class PersonBuffer {
public:
    static constexpr int kRank = 30, kName = 60, kPosition = 60, kWidth = 150;

    // Loads dta(45): the rank cut or padded to 30, the name to 60 and the first 60 characters of the
    // position. A caller that wants only a position passes blanks for the other two.
    static void load(const QString& rank, const QString& name, const QString& position);
    static void loadBlank() { load({}, {}, {}); }
    // Fills it from three fields of a cursor's current row, as stored.
    static void fill(const db::Cursor& c, const QString& rankField, const QString& nameField,
                     const QString& positionField);

    // The pieces by position, padded to their widths (blank where dta(45) is shorter or not a text).
    static QString rank();
    static QString name();
    static QString position();
    // The position for a 70-character box: the 60 characters and ten blanks.
    static QString position70() { return position() + QString(10, QLatin1Char(' ')); }
    // The whole buffer as it stands.
    static QString text();
};

// The same for a person held as texts.
struct Person {
    QString rank, name, position;
};
bool choosePerson(const std::function<bool()>& picker, Person& person);

// ---------------------------------------------------------------------------------------------
// The framework (core/picker.h), by the names this subsystem's callers use

using mrv::clearPickerScript;
using mrv::leadingNumber;
using mrv::PickerAnswer;
using mrv::PickerColumn;
using mrv::PickerDef;
using mrv::PickerRun;
using mrv::scriptedPickers;
using mrv::scriptPicker;
using mrv::searchFilter;
using mrv::SearchMode;
using mrv::takeScriptedAnswer;

// The definitions of this subsystem's pickers (for their tests and for forms that extend one).
const PickerDef& fedpart1Def();
const PickerDef& fran102Def();
const PickerDef& fperson3Def();
const PickerDef& fnamebu2Def();
const PickerDef& fnamebu3Def();
// The signer picker fnamebu2 and the committee picker fnamebu3 are the same form but for the pair of
// position columns, the captions and the instruction lines: committee = fnamebu3 (official positions
// wpoint / yowpoint), otherwise fnamebu2 (signing positions point / yopoint).
PickerDef namebuPickerDef(bool committee);
// The project picker over boko: on return boko stands, without filter and unbuffered, on the chosen
// project after a choice and on the row current at the opening after a cancel.
const PickerDef& fjad104Def();

} // namespace mrv::settings
