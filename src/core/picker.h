#pragma once
// The one picker framework, widget-free: a picker's definition (PickerDef: the table, its columns,
// its search modes and what a choice hands back), the steps of a picker without its window
// (PickerRun: opening, searching, moving, choosing, cancelling), the search conditions, and the
// scripted answers that stand for a picker's window in tests. The settings' person and department
// pickers and the catalogue's searches are definitions on it; the window is ui/picker.h.
#include "db/cursor.h"
#include "db/filter.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace mrv {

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
        Rule,   // the rows that pass `rule`
    };
    QString option; // the option's caption with its key: "รหัส F3"
    QString field;
    Kind kind = Kind::Prefix;
    int width = 60; // characters the box takes
    // Number mode with a blank box: every row (the current one kept), or none (the number 0).
    bool blankListsAll = true;
    // Rule mode: the condition of a typed text within the picker's scope (bound values only).
    std::function<db::Filter(const db::Cursor& c, const QString& text, const db::Filter& scope)> rule;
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
    // The scope is the caller's own view of the table (a type's kinds): the opening keeps the row
    // current in it, and the table is left with it rather than without a filter.
    bool scoped = false;
    // A line above the search: a label and read-only values (the kind search's type, code and name).
    QString headingLabel;
    QStringList headingValues;
    // How the window lays itself out: pixels per character of a search box and their cap, the room
    // before the search box, the list's smallest size, whether its last column takes what is left.
    struct Look {
        int charPixels = 14, boxCap = 360, spacing = 12;
        int gridWidth = 720, gridHeight = 300;
        bool stretchLast = false;
    } look;
    // What a choice hands back besides the row, with the chosen column's field (the person pickers
    // fill dta(45) here). The cursor stands on the chosen row.
    std::function<void(const db::Cursor&, const QString& column)> chosen;
};

// The condition of one search: bound values only. Number: the number the text begins with, after
// leading blanks (0 when it begins with no digit). Prefix: with n the length of the text without
// leading and trailing blanks, the first n characters of the field equal the first n characters of
// the text (so leading blanks are compared too); an empty text lets every row through.
// std::nullopt: no filter at all (a blank number box of a mode that then lists every row).
// A Rule mode's own condition (without the scope).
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

// Record numbers as a condition: runs of consecutive numbers as ranges, joined in a balanced tree so
// that a long list stays shallow for the SQL parser. No number: no row.
db::Filter recnosFilter(const std::vector<qint64>& recnos);

} // namespace mrv
