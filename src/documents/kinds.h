#pragma once
// The kinds a declaration is built of, each one entry: a box kind (how a value is kept, taken and
// stored), a page kind (what showing it does) and a picker kind (which picker opens and which part
// of the chosen row fills which box). The kernel switches on none of them: a family that needs
// another kind writes its entry in a file of its own and refers to it from its declarations; the
// forms library draws each kind by the widget registered under its name (forms/kindwidgets.h).
#include "cases/slices.h"
#include "db/schema.h"
#include "db/value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

namespace mrv::documents {

class DocumentModel;
struct Box;

enum class Outcome {
    Done,
    Nothing, // nothing to do: the save/print page shown again without a data page, a Cancel
    Refused, // a message was shown; nothing written or printed; the form stays
    Closed,  // the case changed under the form (the guard's message was shown); it closes
};

struct BoxKind {
    QString name;  // the widget the forms library draws it with
    int width = 0; // characters when neither the box nor its binding gives a width
    // The value as the box keeps it (cut or padded to `width` characters, rounded, a date or blank).
    std::function<db::Value(const db::Value& v, int width)> normalize;
    // Whether a typed value may be taken; the box keeps its value otherwise.
    std::function<bool(const db::Value& v, const DocumentModel& m, const Box& b)> accepts;
    // A stored value not yet written: the box's default shows in its place.
    std::function<bool(const db::Value& v)> blank;
    // What it may be bound to: the type (and decimals) of a field, the kind of a slice.
    db::FieldType field = db::FieldType::Text;
    std::optional<int> decimals;
    cases::SliceKind slice = cases::SliceKind::Text;
    bool choice = false; // a digit of the print settings may keep it
};

struct PageKind {
    QString name;       // the part of the page the forms library draws above its boxes
    bool saves = false; // showing it saves, when a data page was shown since the last save
};

// What a picker hands back: its parts by name ("rank", "name", "position", "id", ...).
using Picked = std::map<QString, db::Value>;

struct PickerKind {
    QString opener;                // the picker the forms library runs under this name ("fnamebu2")
    QStringList parts;             // what a choice hands back, in the order a button names its boxes
    std::map<QString, int> widths; // parts handed and taken cut to characters (a position's 60)
    // Before the picker runs: the session prepared from the boxes' parts (the person buffer).
    std::function<void(const Picked& loaded)> load;
    // After the picker answered a choice: the parts of what was chosen, as the session holds them
    // (the chosen row, the person buffer); none when nothing can be read.
    std::function<std::optional<Picked>()> chosen;
};

namespace kinds {

// Boxes: a text of fixed width; a whole number of up to `width` digits (the mask "99999"); an
// amount with two decimals, 0 up to 99,999,999,999.99; the date pair (a Thai date text shown, the
// date stored); one of the box's options, numbered from 1; a tick, 0 or 1.
const BoxKind& text();
const BoxKind& number();
const BoxKind& money();
const BoxKind& date();
const BoxKind& option();
const BoxKind& check();

// Pages: a page of boxes; the save/print page; a page of boxes under the case's receipt shown
// read-only with its pointed line (caselines.h); the save/print page of a document that prints the
// case's lines on continuation sheets (continuation.h), whose boxes choose the sheet.
const PageKind& dataPage();
const PageKind& savePrintPage();
const PageKind& caseLinesPage();
const PageKind& continuationPage();

// Pickers of the settings: the signers (signing position), the committee (official position), the
// supplies officers, a department's supplies officer or head (the chooser always ends on a
// department), the departments (name, number, abbreviation) and the projects (plan, project).
const PickerKind& staff();
const PickerKind& committee();
const PickerKind& officer();
const PickerKind& departmentOfficer();
const PickerKind& departmentHead();
const PickerKind& department();
const PickerKind& project();

} // namespace kinds

} // namespace mrv::documents
