#pragma once
// A document form as data. Every official document of a case (request memos, approval and payment
// memos, orders, inspection reports, ...) is one DocumentDef: its pages, its boxes and what each is
// bound to, its buttons and link lists, its element flags, its save list, its stored print settings
// and its prints. One widget-free model runs any declaration (model.h); one Qt form renders it.
//
// Boxes are bound to a field of master1 or to a named slice of the slice map, never to a position
// of their own. A box, page and picker has a kind (kinds.h): the kernel knows no kind by name, so a
// family may bring its own. Boxes are added with DocumentDef::add, which hands back the box's
// handle: signers, flags, buttons, leave rules, settings and the save list take handles, so a box
// that was never added cannot be named. Rules that are truly a form's own (a cascade, a layout
// choice, an amount in words) are small functions named where they are declared (rules.h holds the
// shared ones).
#include "documents/kinds.h"

#include "db/value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace mrv::documents {

class DocumentModel;
struct Context;
struct DocumentDef;

// A box as the declaration names it: only DocumentDef::add makes one. It reads as the box's id.
class BoxRef : public QString {
public:
    BoxRef() = default; // none: a part a block or button does not take

private:
    explicit BoxRef(const QString& id) : QString(id) {}
    friend struct DocumentDef;
};

// A fixed wording that something may stand by (an element flag), as DocumentDef::add hands it back.
class TextRef : public QString {
public:
    TextRef() = default;

private:
    explicit TextRef(const QString& id) : QString(id) {}
    friend struct DocumentDef;
};

// What a button, list or flag stands by: a box, a named wording, or (a flag) words of its own.
class Anchor : public QString {
public:
    Anchor() = default;
    Anchor(const BoxRef& b) : QString(b) {}  // NOLINT: a box is an anchor
    Anchor(const TextRef& t) : QString(t) {} // NOLINT
    static Anchor words(const QString& w) { return Anchor(w); }

private:
    explicit Anchor(const QString& w) : QString(w) {}
};

// What a box shows when its stored value is not yet written, a button puts into a box, a link list
// offers: a value worked out from the case row, the settings tables, the session or the other boxes.
using Source = std::function<db::Value(const Context&)>;
// A condition over the form's state: whether a box is shown, a print path taken.
using When = std::function<bool(const DocumentModel&)>;

// Where a box's value lives.
struct Binding {
    enum class Kind { None, Field, Slice };
    Kind kind = Kind::None;
    QString name; // master1 field or slice-map name
    static Binding none() { return {}; }
    static Binding field(const char* f) { return {Kind::Field, QString::fromLatin1(f)}; }
    static Binding slice(const char* s) { return {Kind::Slice, QString::fromLatin1(s)}; }
    static Binding slice(const QString& s) { return {Kind::Slice, s}; }
    bool bound() const { return kind != Kind::None; }
};

// When the save writes a bound box.
enum class Write {
    Always,
    WhileOpen, // only while the case is not posted (the posting owns the value afterwards)
    Never,     // shown or printed only
};

// How a box gets its value at the opening.
enum class Load {
    StoredElseDefault, // the stored value; the default while `blankOf` is not yet written
    Default,           // the default at every opening (print-only boxes, options the form fixes)
};

struct Box {
    QString id;
    int page = 0; // index of its page; hidden boxes stand on a page too
    const BoxKind* kind = &kinds::text();
    Binding bind;
    int width = 0;            // characters of a text, digits of a number; 0: the binding's width
    QString label, hireLabel; // screen label (the hire wording when it differs)
    // A label that follows the form's state (the wording of a choice); empty: `label`.
    std::function<QString(const DocumentModel&)> labelOf;
    QString tip, hireTip; // the hire wording of the tip where it differs
    Load load = Load::StoredElseDefault;
    Source source;  // the default; none: blank
    BoxRef blankOf; // the box whose stored value decides whether the default shows (itself when empty)
    Write write = Write::Always;
    bool readOnly = false; // shown, never typed into
    bool whole = false;    // a code read whole (a tax id): every character of its width in sight
    bool hidden = false;   // carried, never shown
    When shown;            // shown only while it holds (empty: always)
    When enabled;          // open to typing only while it holds (empty: always); its value stays
    bool rowStart = false; // starts a row of its page (a line of a table, a clause's own line)
    QStringList options;   // choices: captions of 1..n
    // Their hire wording, where it differs.
    QStringList hireOptions;
    std::vector<std::pair<int, BoxRef>> focusOnChoice; // a choice made puts the focus into its box
    // Choices that each precede the line they print: option n at the head of the cell of the n-th
    // box or named wording of its page (empty: the options stand together where the box stands).
    std::vector<Anchor> optionRows;
    // The choices that may be taken (empty: all).
    std::function<std::vector<int>(const DocumentModel&)> choices;
    // The tip of the choices that cannot be taken now (empty: `tip` on all).
    QString refusedTip;
    // Tips of single choices, the others without one (empty: `tip` on all): a tip that explains
    // one choice alone.
    std::vector<std::pair<int, QString>> optionTips;
    // Shown by turns with this earlier box in its cell, beside it under its label (a number typed
    // until the case is posted and shown read-only afterwards): what stands by that box stands by
    // whichever of the two shows.
    BoxRef twin;
};

struct Fill {
    BoxRef box;
    Source value;
};

struct Button;
// What a button does: the model's own steps (model.h) or a family's. Buttons are pressed through
// DocumentModel::press, which has checked visibility and, where `checks`, the case first.
using Press = std::function<Outcome(DocumentModel&, const Button&)>;

struct Button {
    QString id;
    int page = 0;
    QString caption; // with its key at the end where it has one ("ผู้ตรวจรับพัสดุ F7")
    QString key; // a key of a button whose caption names none ("F9")
    QString tip, hireTip;
    Anchor beside; // what it stands by
    Press press;
    // The picture of a button without a caption: "pick", "fill", "default", "value", "keep",
    // "restore" (the forms library draws each); empty: an arrow.
    QString look;
    bool checks = false; // the case check (ChkBi) first
    When shown;
    BoxRef focusAfter; // the box that takes the focus once the button has acted
    // A picker: its kind, and the boxes of the parts it hands back in the kind's order (an empty
    // handle: that part is not taken).
    const PickerKind* picker = nullptr;
    QStringList targets;
    std::vector<std::pair<BoxRef, QString>> alsoSets; // an accepted pick also fills these from parts
    std::vector<Fill> fills;                          // what a fill or the value dialog puts in boxes
    // A caption worked out from the case (the reference-price source "ราคากลาง 3").
    std::function<QString(const Context&)> captionOf;
};

// A signer block: the boxes of one person who signs the document, drawn together with the person
// pickers that fill them.
struct Signer {
    QString id; // "officer"
    int page = 0;
    QString caption; // the block's wording ("ลงชื่อ....หัวหน้าเจ้าหน้าที่", "เห็นชอบ")
    BoxRef rank, name, position, position2, date; // none for a part the block has not
    When captionShown;                            // the caption shows only while it holds (empty: always)
    // What stands between "(" and ")", as the signature prints it.
    enum class Bracket { None, Name, RankAndName };
    Bracket bracket = Bracket::None;
};

// One source of a link list and what it offers.
struct LinkRow {
    QString name; // da.raykan: "ใบเสร็จ", "รายงานขอซื้อ/ขอจ้าง"
    std::vector<std::pair<QString, Source>> columns; // da columns shown, from the case row
    std::vector<Fill> copies;                        // what a pick puts into the boxes
};

struct LinkList {
    QString id;
    int page = 0;
    Anchor beside; // empty for a memo-wide list
    std::vector<LinkRow> rows;
    When shown; // shown only while it holds (empty: always)
};

struct Flag {
    int number = 0; // 1..n over the pages in page order
    int page = 0;
    Anchor beside;
    When shown;
    QString caption; // the check box's words, where they are not the words it stands by
};

// Leaving a box, changed or not, fills others (a purpose copied into the reason).
struct LeaveRule {
    BoxRef box;
    std::vector<Fill> fills;
};

// The save: its writes in order. A box item writes the box through its binding under its Write
// rule; a fixed item writes a value into a field; a rule item adds what a form's own rule works out
// from the boxes, the values loaded at the opening and the row as stored under the lock.
struct RuleWrites {
    std::vector<std::pair<QString, db::Value>> fields;
    std::vector<std::pair<QString, db::Value>> slices; // slice name, value of its kind
};
// The context's row is the case as stored under the save's lock.
using SaveRule = std::function<RuleWrites(const Context&)>;

struct SaveItem {
    enum class Kind { Box, Fixed, Rule };
    Kind kind = Kind::Box;
    QString name; // box id, field, or the rule's name
    db::Value value;
    SaveRule rule;
    // A rule: the boxes whose values it writes, and every field and slice it may write.
    QStringList boxes, writes;
    static SaveItem box(const BoxRef& id) { return {Kind::Box, id, {}, {}, {}, {}}; }
    static SaveItem fixed(const char* field, const db::Value& v) {
        return {Kind::Fixed, QString::fromLatin1(field), v, {}, {}, {}};
    }
    static SaveItem named(const QString& name, SaveRule r, std::vector<BoxRef> boxes, QStringList writes) {
        return {Kind::Rule, name, {}, std::move(r), {boxes.begin(), boxes.end()}, std::move(writes)};
    }
};

// address.p_<doc>: the digit of each choice box in order (the print mode first), then one digit
// per element flag.
struct Settings {
    QString field;              // "p_nob1"
    std::vector<BoxRef> digits; // choice boxes, print mode first
};

// A slot of dta the print fills.
struct PrintSlot {
    enum class Phase { Before, UnderLock, After };
    int slot = 0;
    Phase phase = Phase::Before;
    Source value;
};

// What fills the print buffer prtemp1 before the layout runs: under the case row's lock (the path's
// `lock`), or by itself (the core's item-page builder takes the lock itself). Each buffer names the
// dta slots it fills, so that they are cleared before every print.
struct Buffer {
    std::function<void(const Context&)> underLock;
    std::function<void()> byItself;
    std::vector<int> dtaSlots;
};

// A path that prints one sheet of the case's list (the item pages, the continuation sheets) chosen
// in `page` of the `pages` the form shows: its label slot ("2/3") is handed on to count the pages of
// every sheet, each sheet laid out once while the case, its lines and the form's boxes stay as they
// are (report/sheetpages.h).
struct Sheets {
    BoxRef page, pages;
    int label = 19;
};

// One way of printing: the first path whose `when` holds is taken.
struct PrintPath {
    QString id;
    When when;
    QStringList layouts;                                 // every layout the path may print
    std::function<QString(const DocumentModel&)> layout; // which one (empty: the first)
    QString table = QStringLiteral("master1");           // the printed table's current row
    bool lock = true; // the case row locked while its under-lock slots and buffer are filled
    std::optional<Buffer> buffer;
    std::vector<PrintSlot> values; // the dta slots it fills
    std::optional<Sheets> sheets;  // it prints one sheet of several
    // In place of a print (a question that opens another form): the path's whole action.
    std::function<void(DocumentModel&)> instead;
};

// The captions over the four price columns of a case-lines page: `source` puts the case's
// reference-price source over the reference unit price (in place of the label beside its button);
// `reference`, when given, stands over both reference columns in place of those two; an empty
// caption stands over nothing. `dottedTotals`: the total rows' captions run on in dots.
struct PriceCaptions {
    bool source = false;
    QString referenceAmount, unitPrice, amount;
    QString reference;
    bool dottedTotals = false;
};

struct Page {
    QString caption; // "หน้า 1 F2": its key at the end
    const PageKind* kind = &kinds::dataPage();
    std::optional<PriceCaptions> prices; // a case-lines page's own (none: the line panel's)
};

// Fixed wording of a page, placed after a box (or at the page's top when `after` is empty).
struct Text {
    int page = 0;
    BoxRef after;
    QString text, hireText;
    QString id; // the name an element flag or an option beside it gives (empty: none stands by it)
    When shown; // shown only while it holds, with what stands by it (empty: always)
    // Heads what stands by it (the flags of a group): on a row of its own, those after its words.
    bool heading = false;
    // On the row of what it follows also after another wording (a note after an amount's unit);
    // the first short wording after a box goes on with its row anyway.
    bool sameRow = false;
};

// Rows of boxes that line up in columns under a row of heads (a record of repayments, a tax table):
// each row names its box of every column, an empty handle where the column holds nothing on the
// screen (a hand signature on the paper). A column is as wide as its widest cell and its head, the
// labels of its boxes (the rows' names) as wide as the widest of them; each row starts a row of the
// page, the heads a row of their own over the first.
struct TableColumn {
    QString head;      // over the column's boxes
    QString labelHead; // over their labels
};
struct Table {
    int page = 0;
    std::vector<TableColumn> columns;
    std::vector<std::vector<BoxRef>> rows;
    QString id; // the name what stands by the heads (their element flag) gives; it ends their row
};

struct DocumentDef {
    QString name; // "f2nob1"
    // The title in the caption and the save/print page's title line, by the case kind (hire wording
    // empty: the same). The caption is "[ ปีงบประมาณ yy ] " + title + " รหัสใบเสร็จ " + id (the id's
    // wording as `idWording` gives it).
    QString title, hireTitle;
    QString pageTitle, hirePageTitle; // the save/print page's title line (empty: the title)
    // The title line until the first save of an opening, after "[ ปีงบประมาณ 00 ] " (empty: none).
    QString unsavedPageTitle;
    int legendPage = 0; // the page that shows the colour legend of the boxes
    // Whether a case takes the hire wording (default: typebj is not "จัดซื้อ").
    std::function<bool(const Context&)> hire;
    // The caption's wording before the id, by the case (unset: "รหัสใบเสร็จ"; an empty wording: the
    // id follows the title).
    std::function<QString(const Context&)> idWording;
    std::vector<Page> pages;
    std::vector<Box> boxes;
    std::vector<Button> buttons;
    std::vector<Signer> signers;
    std::vector<LinkList> links;
    std::vector<Flag> flags;
    std::vector<LeaveRule> leaves;
    std::vector<Text> texts;
    std::vector<Table> tables;
    std::vector<SaveItem> save;
    // After a save: what the save/print page shows worked out again (a page count).
    std::vector<Fill> afterSave;
    Settings settings;
    std::vector<PrintPath> prints;

    // A box into the form; its handle names it everywhere else.
    BoxRef add(Box b);
    // A wording; a named one (t.id) hands back the handle a flag stands by.
    TextRef add(Text t);
    TextRef add(Table t); // its heads, for what stands by them
    void add(Button b) { buttons.push_back(std::move(b)); }
    void add(std::vector<Button> bs);
    // The next element flag on a page, numbered on from the last (`caption`: its own words).
    void flag(int page, const Anchor& beside, When shown = {}, const QString& caption = {});

    const Box* box(const QString& id) const;
    // The box shows every character of its width at once (a code such as a tax id).
    void showWhole(const BoxRef& b);
    const Button* button(const QString& id) const;
    const LinkList* link(const QString& id) const;
    int savePage() const; // the first save/print page
};

} // namespace mrv::documents
