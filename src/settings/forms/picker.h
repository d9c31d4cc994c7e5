#pragma once
// The search pickers through which forms choose a row of a master table: a department (fedpart1),
// a shop (fran102), a supplies officer (fperson3), a signer or a committee member (fnamebu2,
// fnamebu3), and the pickers of later subsystems, all built on one framework.
//
// Calling a picker
//   if (settings::fedpart1()) { ... }            // true: the user chose a row
//   db::Cursor& kgroup = session().work()["kgroup"];
//   kgroup.number("idno"), kgroup.text("part")  // the chosen row, or after a cancel the row current before
//
// The contract every picker keeps:
// - It works on a table of the working set (by alias), open with any row current. It takes no
//   arguments; any pending edit of that table is thrown away as it opens (the table is read unbuffered).
// - While it is open it lists the rows the table's deleted setting lets through (a form that shows
//   deleted rows sees them in the picker too), in the table's order, and filters them as the user types:
//   the typed text is only ever a bound value of a db::Filter, never part of a statement.
// - A choice (a click on, or Enter in, a column that chooses) leaves the table without filter on the
//   chosen row and answers true; a cancel ("ยกเลิก Esc") leaves it without filter on the row that was
//   current when the picker opened (at its end, when it stood there) and answers false.
// - dta(4) is overwritten: it holds the record number the table is left on.
// - The person pickers also fill the person buffer dta(45) on a choice (see PersonBuffer); a cancel
//   leaves dta(45) exactly as the caller loaded it.
//
// Person pickers: load the buffer, call, take the pieces back by position. choosePerson() does all
// three for a form's boxes and leaves every box as it was after a cancel.
//
// A new picker is a PickerDef (table, caption, columns, search modes, hint lines, and what a choice
// hands back) run by runPicker(). Tests and callers' tests can answer the next pickers without a
// dialog (scriptPicker), through the same steps the dialog takes.
#include "db/cursor.h"
#include "ui/form.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mrv {
class MasterGrid;
class txtdata;
} // namespace mrv

namespace mrv::settings {

// ---------------------------------------------------------------------------------------------
// The pickers

// Departments (kgroup). Callers read idno, part and yopart of the current kgroup row.
bool fedpart1();
// Shops (ran). Lists deleted shops only while the shop form shows them.
bool fran102();
// Supplies officers of the chosen year (namepas): rank, name and position into dta(45).
bool fperson3();
// Signers of the chosen year (namebu): rank, name and the signing position (point, or yopoint when
// chosen in the short-position column) into dta(45).
bool fnamebu2();
// Committee members (namebu): rank, name and the official position (wpoint, or yowpoint) into dta(45).
bool fnamebu3();
// The department-officer chooser (kgroup and the chosen year's group): always a choice, no cancel.
// Afterwards kgroup stands on the highlighted department and group on that department's row of the
// year (at its end, blank fields, when the year has none). Declared here for callers; the form is
// settings/fedpart2.h.
void fedpart2();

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

// A form's person boxes; any may be absent (a caller that takes only rank and name).
struct PersonBoxes {
    QLineEdit* rank = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* position = nullptr;
};
// Loads dta(45) from the boxes, runs the person picker and, on a choice, puts the pieces back into
// them (without trailing blanks). After a cancel every box is exactly as it was. True on a choice.
bool choosePerson(const std::function<bool()>& picker, const PersonBoxes& boxes);

// The same for a person held as texts.
struct Person {
    QString rank, name, position;
};
bool choosePerson(const std::function<bool()>& picker, Person& person);

// ---------------------------------------------------------------------------------------------
// The framework

struct PickerColumn {
    QString header;
    QString field;
    QString tip;
    int width = 0;       // pixels; 0: as the header needs
    bool chooses = true; // a click or Enter in it chooses the row
    // The text shown; by default the field's value (see MasterGrid).
    std::function<QString(const db::Cursor&)> display;
};

struct SearchMode {
    enum class Kind {
        Number, // the rows whose `field` equals the number the box's text begins with
        Prefix, // the rows whose `field` begins with the box's text
    };
    QString option; // the option's caption with its key: "รหัส F3"
    QString field;
    Kind kind = Kind::Prefix;
    int width = 60; // characters the box takes
    // Number mode with a blank box: every row (the current one kept), or none (the number 0).
    bool blankListsAll = true;
};

struct PickerDef {
    QString table;   // working-set alias
    QString caption; // window caption
    std::vector<PickerColumn> columns;
    std::vector<SearchMode> modes;
    int startMode = 0;
    QStringList hint; // instruction lines
    QString firstTip = QStringLiteral("ไปรายการแรก");
    QString lastTip = QStringLiteral("ไปรายการสุดท้าย");
    bool onTop = false; // always on top of other windows
    db::Filter scope;   // rows the picker may list at all (none: every row)
    // What a choice hands back besides the row, with the chosen column's field (the person pickers
    // fill dta(45) here). The cursor stands on the chosen row.
    std::function<void(const db::Cursor&, const QString& column)> chosen;
};

// The condition of one search: bound values only. Number: the number the text begins with, after
// leading blanks (0 when it begins with no digit). Prefix: with n the length of the text without
// leading and trailing blanks, the first n characters of the field equal the first n characters of
// the text (so leading blanks are compared too); an empty text lets every row through.
// std::nullopt: no filter at all (a blank number box of a mode that then lists every row).
std::optional<db::Filter> searchFilter(const db::Cursor& c, const SearchMode& mode, const QString& text);
// The number a text begins with, as the search boxes read it.
qint64 leadingNumber(const QString& text);

// The steps of a picker without its window: opening, searching, moving and closing. The dialog
// drives one; scripted answers drive one directly.
class PickerRun {
public:
    // The opening step: pending edits of the table thrown away, its filter replaced by the
    // definition's scope, its current row remembered (and put into dta(4)).
    explicit PickerRun(const PickerDef& def);
    ~PickerRun(); // an unfinished run is a cancel

    const PickerDef& def() const { return def_; }
    db::Cursor& cursor() const { return cursor_; }
    // The row current at the opening; 0 when the table stood at its end.
    qint64 openedOn() const { return opened_; }

    // Typing in the box of a mode: filter anew and move to the first row that passes (a number
    // mode's blank box that lists every row keeps the current row).
    void search(int mode, const QString& text);
    // The first-row and last-row buttons (a mode change begins with the first): no filter but the
    // scope, the first or the last row.
    void first();
    void last();
    // Whether a row is listed now (filter, scope and deleted setting).
    bool listed(qint64 recno) const;
    // A choice of a listed row in a column that chooses: dta(4) and the definition's hand-back filled, the
    // filter removed, the table on that row. False (nothing done) for another row or column.
    bool choose(qint64 recno, const QString& column);
    // Filter removed, the table back on the row of the opening.
    void cancel();

    bool finished() const { return finished_; }
    bool choseRow() const { return chose_; }

private:
    const PickerDef& def_;
    db::Cursor& cursor_;
    qint64 opened_ = 0;
    bool finished_ = false;
    bool chose_ = false;
};

// The picker's window: caption, search options with one box shown at a time, first/last buttons,
// hint lines, the read-only grid and "ยกเลิก Esc".
class Picker : public Form {
    Q_OBJECT
public:
    explicit Picker(const PickerDef& def, QWidget* parent = nullptr);
    ~Picker() override;

    PickerRun& run() { return *run_; }
    const PickerDef& def() const { return def_; }
    MasterGrid* grid() const { return grid_; }
    int mode() const { return mode_; }
    QRadioButton* option(int mode) const { return options_[size_t(mode)]; }
    txtdata* searchBox(int mode) const { return boxes_[size_t(mode)]; }
    QPushButton* firstButton() const { return first_; }
    QPushButton* lastButton() const { return last_; }
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* hint() const { return hint_; }
    // The grid column of a field; -1 when none.
    int columnOf(const QString& field) const;

    // A mode chosen (its option or key): the first row, the mode's box emptied, shown alone, focused.
    void setMode(int mode);
    // A choice in a grid cell, as a click or Enter there makes it.
    void chooseCell(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override;

private:
    void moved();

    PickerDef def_;
    std::unique_ptr<PickerRun> run_;
    MasterGrid* grid_ = nullptr;
    std::vector<QRadioButton*> options_;
    std::vector<txtdata*> boxes_;
    QPushButton *first_ = nullptr, *last_ = nullptr, *cancel_ = nullptr;
    QLabel* hint_ = nullptr;
    int mode_ = 0;
};

// Runs a picker modally (or answers it from the script); true on a choice.
bool runPicker(const PickerDef& def);

// Answers for the next pickers run, in order, instead of their windows: a choice of a record in a
// column (through PickerRun::choose, so the contract's effects are the real ones), or a cancel. A
// scripted choice of a row or column the picker would not offer is a fault of the script
// (std::logic_error).
struct PickerAnswer {
    qint64 recno = 0;
    QString column; // empty: cancel
    static PickerAnswer cancel() { return {}; }
    static PickerAnswer choose(qint64 recno, const QString& column) { return {recno, column}; }
};
// The department-officer chooser takes the same answers: a choice of a kgroup record (any column),
// or a cancel, which stands for closing it without moving (the first department).
void scriptPicker(const PickerAnswer& answer);
void clearPickerScript();
// The next answer of the script, taken from it; none when the script is empty (for choosers built
// outside the framework).
std::optional<PickerAnswer> takeScriptedAnswer();
// Answers still waiting.
size_t scriptedPickers();

// The definitions of this subsystem's pickers (for their tests and for forms that extend one).
const PickerDef& fedpart1Def();
const PickerDef& fran102Def();
const PickerDef& fperson3Def();
const PickerDef& fnamebu2Def();
const PickerDef& fnamebu3Def();

} // namespace mrv::settings
