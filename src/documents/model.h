#pragma once
// The widget-free model that runs a document declaration on the case the hub shows (master1 on the
// case row, master2 filtered to its lines) with the case context the hub handed over. The Qt form is
// a thin binding: it shows the declaration's pages, boxes, buttons, lists and flags with the values
// here, and forwards every event:
//
//   opening          open()                     a box left       leave(id)
//   a box typed in   set(id, value)             a button         press(id)
//   a page shown     showPage(i)                a link list      openLink(id), then pickLink(id, row)
//   a flag ticked    setFlag(n, on)             the window active again  activate()
//   Esc, the close box  requestClose()
//
// After each call it reads closed() (the case changed: the form closes) and repaints. Messages are
// shown through the session's message service, pickers and other forms through the DocumentHost.
//
// The rules that hold for every form:
// - showing a data page sets the visited mark; showing the save/print page with the mark set saves;
// - the save goes through the one case writer: the row's lock, the fingerprint compared inside it,
//   packed fields rebuilt from the row as stored, what waits for the posting gated by the stored row;
//   a refused lock writes nothing, says so, and the form stays open with its edits;
// - "changed?" tests of the cascades compare a box with the field as stored when the save runs,
//   read under the save's lock (rules::whenChanged), so what prints is what the box showed;
// - a cancelled picker leaves every box as it was; no dialog or picker while a lock is held;
// - the print slots of the form are cleared before each print.
#include "cases/caserow.h"
#include "cases/casewriter.h"
#include "cases/hub.h"
#include "documents/declaration.h"
#include "documents/host.h"

#include <QDate>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace mrv::documents {

// What rules read: the case row (as loaded at the opening; as stored for buttons, link lists, the
// save and the print), the form's boxes and case context, the settings rows and the session.
struct Context {
    const cases::CaseRow& row;
    const DocumentModel& form;

    db::Value field(const char* name) const { return row.value(QString::fromLatin1(name)); }
    // A named slice of the row as a value of its kind (text; an amount, or blank; a date).
    db::Value slice(const char* name) const;
    db::Value box(const QString& id) const;
    // The year's settings row and the school's row, as stored now.
    db::Value address(const char* name) const;
    db::Value kaddress(const char* name) const;
    // The current row of a working-set table (the supplies officer namepas stands on), and the
    // first row in record order (namebu, kgroup), read without moving the table.
    db::Value current(const char* table, const char* name) const;
    db::Value first(const char* table, const char* name) const;
    int vatMode() const; // the hub's: 1 prices include VAT
    QString yy() const;
    QString school() const;
};

class DocumentModel {
public:
    DocumentModel(const DocumentDef& def, const cases::CaseContext& context, DocumentHost& host,
                  ReportOutput& reports = sessionReports());

    const DocumentDef& def() const { return def_; }
    const cases::CaseContext& caseContext() const { return case_; }

    // The opening: every box from the case row or its default, the stored print settings, the first
    // page shown (which sets the visited mark), the activation check.
    Outcome open();
    // The form becomes active again (after a window it did not open itself): the case check.
    Outcome activate();
    // The form closes; nothing is stored, nothing asked.
    void close() { closed_ = true; }
    bool closed() const { return closed_; }
    // Whether a box the save writes holds another value than the one stored: typed, picked or
    // filled since the opening or the last save.
    bool unsaved() const;
    // Esc or the window's close box: closes at once when nothing is unsaved, storing nothing;
    // otherwise the question decides: Yes saves as the save page would (a refused save keeps the
    // form open with its edits), No closes without saving, Cancel stays.
    Outcome requestClose();

    QString caption() const;
    QString titleLine() const { return titleLine_; } // set by each save, and by the opening where declared
    bool hire() const { return hire_; }
    QString label(const Box& b) const {
        if (b.labelOf) return b.labelOf(*this);
        return hire_ && !b.hireLabel.isEmpty() ? b.hireLabel : b.label;
    }
    QString tip(const Button& b) const { return hire_ && !b.hireTip.isEmpty() ? b.hireTip : b.tip; }
    QString tip(const Box& b) const { return hire_ && !b.hireTip.isEmpty() ? b.hireTip : b.tip; }
    QString buttonCaption(const Button& b) const;
    // The tip of choice n of a box: its refused wording while it cannot be taken, else its own (the
    // box's tip where it tips no single choice).
    QString choiceTip(const Box& b, int n) const;
    // The case as the opening, or the last save, left it.
    const cases::CaseRow* row() const { return row_ ? &*row_ : nullptr; }
    QString text(const Text& t) const { return hire_ && !t.hireText.isEmpty() ? t.hireText : t.text; }
    const QStringList& options(const Box& b) const {
        return hire_ && !b.hireOptions.isEmpty() ? b.hireOptions : b.options;
    }

    // --- boxes
    const db::Value& value(const QString& box) const;
    QString textOf(const QString& box) const; // a text box's characters, padded to its width
    Decimal numberOf(const QString& box) const;
    QDate dateOf(const QString& box) const;
    int optionOf(const QString& box) const;
    // The value the opening loaded, or the last save stored (the close question compares with it; the
    // cascades compare with the row as stored under the save's lock).
    const db::Value& loaded(const QString& box) const;
    // A box typed into. False when its kind refuses the value (a negative amount, a number beyond its
    // mask, a date that does not exist or that an 8-character slice cannot carry, an option that
    // cannot be taken) or the box is closed to typing now: the box keeps its value.
    bool set(const QString& box, const db::Value& v);
    // The focus leaves a box, changed or not: its leave rules.
    void leave(const QString& box);
    // Whether a box, button, link list or element flag ("A12") shows now.
    bool visible(const QString& id) const;
    // Whether a box takes typing now (its `enabled` rule); a disabled box keeps and stores its value.
    bool enabled(const QString& box) const;
    // The options of a choice box that may be taken now.
    std::vector<int> choices(const QString& box) const;
    // A date box that feeds an 8-character slice: its years are 2000-2099.
    bool sliceYears(const QString& box) const;
    // Characters of a text box, digits of a number box.
    int width(const QString& box) const;

    // --- element flags, 1..n
    bool flag(int n) const;
    void setFlag(int n, bool on);
    QString flagDigits() const;

    // --- pages
    int page() const { return page_; }
    bool visitedMark() const { return mark_; }
    Outcome showPage(int index);

    // --- buttons and link lists
    Outcome press(const QString& button);
    // The list takes the focus: da refilled from the case as stored now; the rows it shows.
    std::vector<db::Assignments> openLink(const QString& list);
    // Row k (from 1) picked: its values copied into the boxes, read again from the case row.
    Outcome pickLink(const QString& list, int row);

    // --- what buttons do (Button::press calls these)
    // The boxes take values worked out from the case as stored now.
    Outcome fill(const std::vector<Fill>& fills);
    // The button's picker; an accepted choice fills its targets and what it also sets.
    Outcome pick(const Button& b);
    // Another form by its name (this one hidden meanwhile, or not); the case check once it has closed.
    Outcome openForm(const QString& name, bool hide = true);
    // Every element flag ticked or cleared.
    void setAllFlags(bool on);

    // --- print settings
    void restoreSettings();
    Outcome keepSettings();
    QString settingsText() const; // the digits the keep button stores

    // --- print: F8 (preview) or F9 (printer)
    Outcome print(PrintTarget target);

private:
    struct State {
        db::Value value, loaded;
    };
    const Box& boxDef(const QString& id) const;
    db::Value read(const Box& b, const cases::CaseRow& row) const;
    db::Value load(const Box& b, const Context& ctx) const; // what the opening shows in a box
    db::Value normalized(const Box& b, const db::Value& v) const;
    void put(const QString& box, const db::Value& v); // trusted values: cut or padded to the box
    Context context(const cases::CaseRow& row) const { return Context{row, *this}; }
    std::optional<cases::CaseRow> storedRow() const;
    bool guard();        // ChkBi; false (and closed) when the case changed
    Outcome afterHost(); // the activation check once a window the form opened has closed
    Outcome save();
    cases::CaseWrite saveWrite() const;
    void fill(const std::vector<Fill>& fills, const cases::CaseRow& row);
    std::vector<int> printSlots() const;
    // A path that prints one sheet of several (documents/sheets.cpp): the sheet chosen, within the
    // count; the pages of every sheet, each made ready by `fill` with the sheet box set to it, kept
    // while the case, its lines and the boxes stay as they are.
    int sheetOf(const PrintPath& path) const;
    std::vector<int> sheetPages(const PrintPath& path, const std::function<void()>& fill);

    const DocumentDef& def_;
    cases::CaseContext case_;
    DocumentHost& host_;
    ReportOutput& reports_;
    std::map<QString, State> boxes_;
    std::vector<bool> flags_;
    std::optional<cases::CaseRow> row_; // as loaded at the opening, then as each save stored it
    int page_ = 0;
    bool mark_ = false;
    bool closed_ = false;
    bool hire_ = false;
    QString titleLine_;
    std::set<int> emblemsTold_; // emblem codes whose missing picture this opening has told
};

} // namespace mrv::documents
