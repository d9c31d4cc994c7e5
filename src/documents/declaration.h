#pragma once
// A document form as data. Every official document of a case (request memos, approval and payment
// memos, orders, inspection reports, ...) is one DocumentDef: its pages, its boxes and what each is
// bound to, its buttons and link lists, its element flags, its save list, its stored print settings
// and its prints. One widget-free model runs any declaration (model.h); one Qt form renders it.
//
// Boxes are bound to a field of master1 or to a named slice of the slice map, never to a position
// of their own. Rules that are truly a form's own (a cascade, a layout choice, an amount in words)
// are small functions named where they are declared (rules.h holds the shared ones).
#include "db/value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace mrv::documents {

class DocumentModel;
struct Context;

// What a box shows when its stored value is not yet written, a button puts into a box, a link list
// offers: a value worked out from the case row, the settings tables, the session or the other boxes.
using Source = std::function<db::Value(const Context&)>;
// A condition over the form's state: whether a box is shown, a print path taken.
using When = std::function<bool(const DocumentModel&)>;

enum class BoxKind {
    Text,   // fixed width; the value always exactly that width
    Number, // whole number of up to `width` digits (the mask "99999")
    Money,  // two decimals, 0 up to 99,999,999,999.99
    Date,   // the date pair: a Thai date text shown, the date stored
    Option, // one of `options`, numbered from 1
    Check,  // 0 or 1
};

// Where a box's value lives.
struct Binding {
    enum class Kind { None, Field, Slice };
    Kind kind = Kind::None;
    QString name; // master1 field or slice-map name
    static Binding none() { return {}; }
    static Binding field(const char* f) { return {Kind::Field, QString::fromLatin1(f)}; }
    static Binding slice(const char* s) { return {Kind::Slice, QString::fromLatin1(s)}; }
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
    BoxKind kind = BoxKind::Text;
    Binding bind;
    int width = 0;            // characters of a text, digits of a number; 0: the binding's width
    QString label, hireLabel; // screen label (the hire wording when it differs)
    // A label that follows the form's state (the wording of a choice); empty: `label`.
    std::function<QString(const DocumentModel&)> labelOf;
    QString tip;
    Load load = Load::StoredElseDefault;
    Source source;   // the default; none: blank
    QString blankOf; // the box whose stored value decides whether the default shows (itself when empty)
    Write write = Write::Always;
    bool readOnly = false; // shown, never typed into
    bool hidden = false;   // carried, never shown
    When shown;            // shown only while it holds (empty: always)
    QStringList options;   // Option: captions of 1..n
    // Option: the choices that may be taken (empty: all).
    std::function<std::vector<int>(const DocumentModel&)> choices;
};

// The people pickers and choosers a form calls through its host.
enum class Picker {
    Staff,             // fnamebu2: rank, name, signing position
    Committee,         // fnamebu3: rank, name, official position (inspectors)
    Officer,           // fperson3: the supplies officers
    DepartmentOfficer, // fedpart2: a department's supplies officer
    DepartmentHead,    // fedpart2: a department's head
    Department,        // fedpart1: name, number, abbreviation
    Project,           // fjad104: plan, project
};

enum class Action {
    Pick,            // a picker; an accepted choice fills `targets` (and `alsoSets`)
    Fill,            // `fills`: fixed values, settings values, dates, the copy-date button
    PrintAll,        // ticks (true) or clears every element flag
    ValueDialog,     // f2money, then `fills` from the case row as stored
    Help,            // `help`: an explanation or a manual; writes nothing
    Viewer,          // the case viewer f2a
    Attachments,     // the question between the item-list attachments f2bj1 and f2bj2
    PaperHelp,       // the paper-size question
    KeepSettings,    // stores the print settings
    RestoreSettings, // takes them back from where they are stored
    Preview,         // the print to the preview window
    Print,           // the print straight to the printer
};

// What an accepted person pick hands on: which part of the pick goes into which box.
enum class Part { Rank, Name, Position, Id };

struct Fill {
    QString box;
    Source value;
};

struct Button {
    QString id;
    int page = 0;
    QString caption; // with its key at the end where it has one ("ผู้ตรวจรับพัสดุ F7")
    QString key; // a key of a button whose caption names none ("F9")
    QString tip, hireTip;
    QString beside; // the box it stands by
    Action action = Action::Fill;
    bool checks = false; // the case check (ChkBi) first
    When shown;
    // Pick: the boxes of the person's rank, name and position (an empty id: that part is not taken),
    // or of a department's name, number and abbreviation, or of a plan and project.
    Picker picker = Picker::Staff;
    QStringList targets;
    std::vector<std::pair<QString, Part>> alsoSets; // an accepted pick also fills these
    std::vector<Fill> fills;                        // Fill, ValueDialog
    bool on = true;                                 // PrintAll: tick or clear
    std::function<void()> help;                     // Help
    // A caption worked out from the case (the reference-price source "ราคากลาง 3").
    std::function<QString(const Context&)> captionOf;
};

// A signer block: the boxes of one person who signs the document, drawn together with the person
// pickers that fill them.
struct Signer {
    QString id; // "officer"
    int page = 0;
    QString caption; // the block's wording ("ลงชื่อ....หัวหน้าเจ้าหน้าที่", "เห็นชอบ")
    QString rank, name, position, position2, date; // box ids; empty for a part the block has not
    When captionShown;                             // the caption shows only while it holds (empty: always)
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
    QString beside; // the box it stands by; empty for a memo-wide list
    std::vector<LinkRow> rows;
};

struct Flag {
    int number = 0; // 1..n over the pages in page order
    int page = 0;
    QString beside; // the box or text it stands by
    When shown;
};

// Leaving a box, changed or not, fills others (a purpose copied into the reason).
struct LeaveRule {
    QString box;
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
    static SaveItem box(const QString& id) { return {Kind::Box, id, {}, {}, {}, {}}; }
    static SaveItem fixed(const char* field, const db::Value& v) {
        return {Kind::Fixed, QString::fromLatin1(field), v, {}, {}, {}};
    }
    static SaveItem named(const QString& name, SaveRule r, QStringList boxes, QStringList writes) {
        return {Kind::Rule, name, {}, std::move(r), std::move(boxes), std::move(writes)};
    }
};

// address.p_<doc>: the digit of each option box in order (the print mode first), then one digit
// per element flag.
struct Settings {
    QString field;      // "p_nob1"
    QStringList digits; // option and check boxes, print mode first
};

// A slot of dta the print fills.
struct PrintSlot {
    enum class Phase { Before, UnderLock, After };
    int slot = 0;
    Phase phase = Phase::Before;
    Source value;
};

// What fills the print buffer prtemp1 before the layout runs.
enum class Buffer {
    None,
    ItemPage, // the core's item-page builder addln (it locks the case row itself)
    Rule,     // the path's own `fillBuffer`, under the case row's lock
};

// One way of printing: the first path whose `when` holds is taken.
struct PrintPath {
    QString id;
    When when;
    QStringList layouts;                                 // every layout the path may print
    std::function<QString(const DocumentModel&)> layout; // which one (empty: the first)
    QString table = QStringLiteral("master1");           // the printed table's current row
    bool lock = true; // the case row locked while its under-lock slots and buffer are filled
    Buffer buffer = Buffer::None;
    std::function<void(const Context&)> fillBuffer;
    std::vector<PrintSlot> values; // the dta slots it fills
    // In place of a print (a question that opens another form): the path's whole action.
    std::function<void(DocumentModel&)> instead;
};

struct Page {
    QString caption; // "หน้า 1 F2": its key at the end
    bool savePrint = false;
    bool itemList = false; // carries the read-only list of the case's lines
};

// Fixed wording of a page, placed after a box (or at the page's top when `after` is empty).
struct Text {
    int page = 0;
    QString after;
    QString text, hireText;
    QString id; // the name an element flag beside it gives (empty: none stands by it)
};

struct DocumentDef {
    QString name; // "f2nob1"
    // The title in the caption and the save/print page's title line, by the case kind (hire wording
    // empty: the same). The caption is "[ ปีงบประมาณ yy ] " + title + " รหัสใบเสร็จ " + id.
    QString title, hireTitle;
    QString pageTitle, hirePageTitle; // the save/print page's title line (empty: the title)
    // Whether a case takes the hire wording (default: typebj is not "จัดซื้อ").
    std::function<bool(const Context&)> hire;
    std::vector<Page> pages;
    std::vector<Box> boxes;
    std::vector<Button> buttons;
    std::vector<Signer> signers;
    std::vector<LinkList> links;
    std::vector<Flag> flags;
    std::vector<LeaveRule> leaves;
    std::vector<Text> texts;
    std::vector<SaveItem> save;
    // After a save: what the save/print page shows worked out again (a page count).
    std::vector<Fill> afterSave;
    Settings settings;
    std::vector<PrintPath> prints;

    const Box* box(const QString& id) const;
    const Button* button(const QString& id) const;
    const LinkList* link(const QString& id) const;
    int savePage() const; // the first save/print page
};

} // namespace mrv::documents
