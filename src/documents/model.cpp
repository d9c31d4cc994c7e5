/*
 * Runs a document form from its definition: boxes are loaded from the case row, edited, stored and
 * printed. open() reads the stored row, picks the hire or purchase wording and gives each box a
 * current value and a loaded one; the gap between the two is what unsaved() reports. Entry goes
 * through set(), while fills, pickers and link rows write through put(). Turning to a saving page,
 * closing with changes, or printing from a saving page whose save was refused leads to save(),
 * which hands writeCase() a write checked against the case fingerprint. Once closed_ is set, the
 * form refuses further work until open() runs again.
 */
#include "documents/model.h"

#include "cases/casewriter.h"
#include "cases/codes.h"
#include "cases/hub.h"
#include "cases/linklist.h"
#include "cases/notice.h"
#include "cases/slices.h"
#include "core/chkbi.h"
#include "core/printsettings.h"
#include "core/session.h"
#include "core/unsaved.h"
#include "data/master1.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "documents/emblem.h"
#include "documents/parts.h"
#include "report/sheetpages.h"

#include <set>
#include <stdexcept>

namespace mrv::documents {

namespace {

const QString kMaster1 = QStringLiteral("master1");

// Numbers pass through, text is trimmed and parsed, and whatever is left counts as zero. So " 12 "
// gives 12, while "abc", an empty text or a date gives 0 rather than an error.
Decimal numberIn(const db::Value& v) {
    if (v.isNumber()) return v.toNumber();
    Decimal d;
    if (v.isText() && Decimal::tryParse(v.toText().trimmed(), d)) return d;
    return Decimal();
}

QString yearPrefix(const QString& yy) {
    return QStringLiteral("[ ปีงบประมาณ ") + yy + QStringLiteral(" ] ");
}

// The session's cursor of a working-set table; nullptr when it is not open.
db::Cursor* workCursor(const char* table) {
    WorkingSet& w = session().work();
    const QString alias = QString::fromLatin1(table);
    return w.isOpen(alias) ? &w[alias] : nullptr;
}

} // namespace

// --- Context

db::Value Context::slice(const char* name) const {
    // A slice is a piece of a longer text field: its definition names the field, whose whole text
    // is read from the row before sliceValue() takes the piece out.
    const cases::Slice& s = cases::slice(QString::fromLatin1(name));
    return cases::sliceValue(s, row.value(s.field).toText());
}

// Reads the form's live value, edits included, and not the row. During open() a box further down
// the definition is still blank here.
db::Value Context::box(const QString& id) const {
    return form.value(id);
}

// The school's rows, wherever a list or a search left their tables.
db::Value Context::address(const char* name) const {
    return current("address", name);
}

db::Value Context::kaddress(const char* name) const {
    return current("kaddress", name);
}

// Shared by address() and kaddress(). A cursor standing at its end is sent to the first row, and
// since the cursor belongs to the session, that move remains for later readers.
db::Value Context::current(const char* table, const char* name) const {
    db::Cursor* c = workCursor(table);
    if (!c) return QString();
    // The first row as the year was opened, unless a picker moved the table since.
    if (c->eof() && !c->top()) return c->value(QString::fromLatin1(name)); // an empty table: blank
    return c->curValue(QString::fromLatin1(name));
}

// Reads the table's first row whatever a picker has chosen, where address() and kaddress() follow
// the chosen row.
db::Value Context::first(const char* table, const char* name) const {
    db::Cursor* c = workCursor(table);
    if (!c) return QString();
    // A private view: the shared cursor stays where the pickers left it.
    db::Cursor mine(session().database()->table(c->def(), c->table().year()));
    mine.top();
    return mine.value(QString::fromLatin1(name));
}

int Context::vatMode() const {
    return form.caseContext().vatMode;
}

QString Context::yy() const {
    return session().y_sele;
}

QString Context::school() const {
    return session().school;
}

// --- DocumentModel

DocumentModel::DocumentModel(const DocumentDef& def, const cases::CaseContext& context, DocumentHost& host,
                             ReportOutput& reports)
    : def_(def), case_(context), host_(host), reports_(reports) {}

// For ids that must exist: a misspelt id in a definition throws here with the document's name, so
// callers can use the reference without a test.
const Box& DocumentModel::boxDef(const QString& id) const {
    if (const Box* b = def_.box(id)) return *b;
    throw std::logic_error(def_.name.toStdString() + " has no box " + id.toStdString());
}

// The box's own width wins, then the width of the field or slice it is bound to, then that of its
// kind. A box with width 0 bound to a field of width 50 is therefore 50 wide.
int DocumentModel::width(const QString& id) const {
    const Box& b = boxDef(id);
    if (b.width > 0) return b.width;
    switch (b.bind.kind) {
    case Binding::Kind::Field:
        return data::master1().field(b.bind.name).width;
    case Binding::Kind::Slice:
        return cases::slice(b.bind.name).width;
    case Binding::Kind::None:
        break;
    }
    return b.kind->width;
}

// Reads the stored value alone, without the box's source or normalizing; load() adds both. An
// unbound box reads as empty text.
db::Value DocumentModel::read(const Box& b, const cases::CaseRow& row) const {
    switch (b.bind.kind) {
    case Binding::Kind::Field:
        return row.value(b.bind.name);
    case Binding::Kind::Slice: {
        const cases::Slice& s = cases::slice(b.bind.name);
        return cases::sliceValue(s, row.value(s.field).toText());
    }
    case Binding::Kind::None:
        break;
    }
    return QString();
}

// load() and put() both pass through here, so the current and loaded values have the same form
// when they are compared. Without it, a difference in padding or type alone could look like an
// edit.
db::Value DocumentModel::normalized(const Box& b, const db::Value& v) const {
    return b.kind->normalize(v, width(b.id));
}

const db::Value& DocumentModel::value(const QString& box) const {
    static const db::Value blank{QString()};
    auto it = boxes_.find(box);
    if (it != boxes_.end()) return it->second.value;
    boxDef(box);  // an unknown box is a programming fault
    return blank; // not loaded yet: a source read during the opening
}

// Unlike value(), this does not check the id: an unknown box simply reads as blank.
const db::Value& DocumentModel::loaded(const QString& box) const {
    static const db::Value blank{QString()};
    auto it = boxes_.find(box);
    return it != boxes_.end() ? it->second.loaded : blank;
}

// Only text comes back. A box holding a number or a date gives an empty string, not its printed
// form.
QString DocumentModel::textOf(const QString& box) const {
    const db::Value& v = value(box);
    return v.isText() ? v.toText() : QString();
}

Decimal DocumentModel::numberOf(const QString& box) const {
    return numberIn(value(box));
}

// A box that holds no date, text included, gives a null QDate, so callers must test isValid()
// before counting with it.
QDate DocumentModel::dateOf(const QString& box) const {
    const db::Value& v = value(box);
    return v.isDate() ? v.toDate() : QDate();
}

// A blank box gives 0, which is none of the default options, since those are numbered from 1.
int DocumentModel::optionOf(const QString& box) const {
    return int(numberOf(box).toInt64());
}

// Writes without the read-only, enabled and accepts tests of set(), so it suits values the form
// itself supplies. The loaded value stays as it was, which is how the change later shows up in
// unsaved().
void DocumentModel::put(const QString& box, const db::Value& v) {
    boxes_[box].value = normalized(boxDef(box), v);
}

bool DocumentModel::sliceYears(const QString& box) const {
    const Box& b = boxDef(box);
    return b.bind.kind == Binding::Kind::Slice && cases::slice(b.bind.name).kind == cases::SliceKind::Date8;
}

// A definition may narrow the options by its own rule, which can look at other boxes. Otherwise
// all are offered, numbered from 1: three options give 1, 2, 3.
std::vector<int> DocumentModel::choices(const QString& box) const {
    const Box& b = boxDef(box);
    if (b.choices) return b.choices(*this);
    std::vector<int> all;
    for (int i = 1; i <= int(b.options.size()); ++i)
        all.push_back(i);
    return all;
}

// The way in for a user's entry. False means the value was refused and the box still holds what it
// had.
bool DocumentModel::set(const QString& box, const db::Value& v) {
    if (closed_) return false;
    const Box& b = boxDef(box);
    if (b.readOnly || !enabled(box) || !b.kind->accepts(v, *this, b)) return false;
    put(box, v);
    return true;
}

// Several rules may name the same box, and they run in definition order. They use row_ as last
// loaded, not a fresh read of the table.
void DocumentModel::leave(const QString& box) {
    if (closed_ || !row_) return;
    for (const LeaveRule& r : def_.leaves)
        if (r.box == box) fill(r.fills, *row_);
}

// An id made of "A" and a digit means a print flag: "A3" looks for flag number 3 and never reaches
// the boxes, buttons or links. An id that is found nowhere is invisible.
bool DocumentModel::visible(const QString& id) const {
    if (id.size() > 1 && id[0] == u'A' && id[1].isDigit()) {
        const int n = id.mid(1).toInt();
        for (const Flag& f : def_.flags)
            if (f.number == n) return !f.shown || f.shown(*this);
        return false;
    }
    if (const Box* b = def_.box(id)) return !b->hidden && (!b->shown || b->shown(*this));
    if (const Button* b = def_.button(id)) return !b->shown || b->shown(*this);
    if (const LinkList* l = def_.link(id)) return !l->shown || l->shown(*this);
    return false;
}

// An unknown box counts as disabled here instead of throwing, so set() must look up the definition
// first to catch a wrong id.
bool DocumentModel::enabled(const QString& box) const {
    const Box* b = def_.box(box);
    return b && (!b->enabled || b->enabled(*this));
}

// Flags are numbered from 1 but kept from 0, so flag 1 is flags_[0]. A number out of range reads
// as off, and setFlag() ignores it.
bool DocumentModel::flag(int n) const {
    return n >= 1 && n <= int(flags_.size()) && flags_[size_t(n - 1)];
}

void DocumentModel::setFlag(int n, bool on) {
    if (n >= 1 && n <= int(flags_.size())) flags_[size_t(n - 1)] = on;
}

// One digit a flag, in order: on, off, on gives "101".
QString DocumentModel::flagDigits() const {
    QString out;
    for (bool f : flags_)
        out += f ? u'1' : u'0';
    return out;
}

// Takes the row under the shared master1 cursor as it is in the table now. The result is a
// snapshot, so a caller that needs it to agree with a later step must hold the row lock, as
// print() does. Empty when the cursor stands past the last row.
std::optional<cases::CaseRow> DocumentModel::storedRow() const {
    db::Cursor& m1 = session().work()[kMaster1];
    if (m1.eof()) return std::nullopt;
    return cases::CaseRow::stored(m1.table(), m1.recno());
}

// The hire title is used only when the definition has one. A wording that comes back empty also
// drops its trailing space, and a form without a row shows the number 0.
QString DocumentModel::caption() const {
    const QString title = hire_ && !def_.hireTitle.isEmpty() ? def_.hireTitle : def_.title;
    const QString wording =
        def_.idWording && row_ ? def_.idWording(context(*row_)) : QStringLiteral("รหัสใบเสร็จ");
    return yearPrefix(session().y_sele) + title + u' ' + (wording.isEmpty() ? QString() : wording + u' ') +
           QString::number(row_ ? row_->idno() : 0);
}

// --- the life of the form

db::Value DocumentModel::load(const Box& b, const Context& ctx) const {
    db::Value v;
    // A box that always starts from its default, or that has no place in the row, never looks at
    // the stored value; without a source it starts empty.
    if (b.load == Load::Default || !b.bind.bound()) {
        v = b.source ? b.source(ctx) : db::Value(QString());
    } else {
        v = read(b, ctx.row);
        // With blankOf set, another box's stored value decides. If that one is blank, this box
        // takes its source even when its own stored value is filled; if it is filled, this box
        // keeps its stored value even when blank.
        const Box& decides = b.blankOf.isEmpty() ? b : boxDef(b.blankOf);
        const db::Value decider = b.blankOf.isEmpty() ? v : read(decides, ctx.row);
        if (decides.kind->blank(decider) && b.source) v = b.source(ctx);
    }
    return normalized(b, v);
}

// Starts from nothing, so the same model can be opened again after closing. The row must come
// first, because the hire test and the box sources all read it.
Outcome DocumentModel::open() {
    closed_ = false;
    boxes_.clear();
    emblemsTold_.clear();
    titleLine_ = def_.unsavedPageTitle.isEmpty() ? QString()
                                                 : yearPrefix(QStringLiteral("00")) + def_.unsavedPageTitle;
    row_ = storedRow();
    if (!row_) {
        cases::show(cases::notices::kCaseGone);
        closed_ = true;
        return Outcome::Closed;
    }
    const Context ctx = context(*row_);
    // Without a rule of its own, a document counts as hire whenever the row's typebj code differs
    // from the purchase code.
    hire_ = def_.hire
                ? def_.hire(ctx)
                : !cases::sameCode(row_->typebj(), cases::kindText(cases::Kind::Purchase), cases::kKindWidth);
    // Boxes load in definition order, so a source may read only boxes listed above its own. Both
    // values start equal, which means nothing is unsaved yet.
    for (const Box& b : def_.boxes) {
        const db::Value v = load(b, ctx);
        boxes_[b.id] = {v, v};
    }
    flags_.assign(def_.flags.size(), true);
    // Must follow the two steps above: it overwrites boxes that are already loaded, and it needs
    // flags_ at its full size.
    restoreSettings();
    page_ = 0;
    mark_ = true; // the first data page is shown
    return guard() ? Outcome::Done : Outcome::Closed;
}

// Once ChkBi() answers true the form is closed for good; later calls return false without asking
// again.
bool DocumentModel::guard() {
    if (closed_) return false;
    if (ChkBi()) closed_ = true;
    return !closed_;
}

Outcome DocumentModel::activate() {
    if (closed_) return Outcome::Closed;
    return guard() ? Outcome::Done : Outcome::Closed;
}

// Runs after another form, picker or report had control. The guard comes before the new
// fingerprint is taken, since taking it first would tie this form to a case it has not checked.
Outcome DocumentModel::afterHost() {
    const Outcome o = activate();
    // A form it opened may have stored the case and taken its fingerprint again.
    if (o == Outcome::Done) case_.fingerprint = cases::caseContext().fingerprint;
    return o;
}

bool DocumentModel::unsaved() const {
    if (closed_ || !row_) return false;
    // A box that was never loaded does not count as different.
    auto differs = [this](const QString& id) {
        auto it = boxes_.find(id);
        return it != boxes_.end() && !(it->second.value == it->second.loaded);
    };
    for (const SaveItem& item : def_.save) {
        // A rule computes its own output, so it counts as changed when one of the boxes it lists
        // has changed. Fixed items never count, as the user cannot edit them.
        if (item.kind == SaveItem::Kind::Rule) {
            for (const QString& id : item.boxes)
                if (differs(id)) return true;
            continue;
        }
        if (item.kind != SaveItem::Kind::Box) continue;
        const Box& b = boxDef(item.name);
        if (!b.bind.bound() || b.write == Write::Never) continue;
        if (b.write == Write::WhileOpen && row_->posted()) continue; // the save would not write it
        if (differs(b.id)) return true;
    }
    return false;
}

// Only Closed lets the form go. Nothing and Refused leave it open with its edits in place.
Outcome DocumentModel::requestClose() {
    if (closed_) return Outcome::Closed;
    if (unsaved()) {
        switch (askToSaveChanges(caption())) {
        case UnsavedChoice::Stay:
            return Outcome::Nothing;
        case UnsavedChoice::Save:
            if (save() == Outcome::Refused) return Outcome::Refused;
            break; // stored, or the case changed meanwhile and the form closes with its message
        case UnsavedChoice::Drop:
            break;
        }
    }
    closed_ = true;
    return Outcome::Closed;
}

// Pages count from 0. A data page sets mark_, and the next saving page stores the boxes and clears
// it. Going from data to one saving page and on to another therefore writes once; the second move
// returns Nothing.
Outcome DocumentModel::showPage(int index) {
    if (closed_ || index < 0 || index >= int(def_.pages.size())) return Outcome::Nothing;
    page_ = index;
    if (!def_.pages[size_t(index)].kind->saves) {
        mark_ = true;
        return Outcome::Done;
    }
    if (!mark_) return Outcome::Nothing;
    return save();
}

// --- the save

cases::CaseWrite DocumentModel::saveWrite() const {
    cases::CaseWrite w;
    w.fingerprint = case_.fingerprint;
    w.document = true;
    // Boxes written only while the case is open are held back here, because whether the row is
    // posted must be judged from the stored row and not from row_, which may be older.
    std::vector<std::pair<QString, db::Value>> openFields, openSlices;
    std::vector<SaveRule> rules;
    for (const SaveItem& item : def_.save) {
        switch (item.kind) {
        case SaveItem::Kind::Fixed:
            w.fields.emplace_back(item.name, item.value);
            break;
        case SaveItem::Kind::Rule:
            rules.push_back(item.rule);
            break;
        case SaveItem::Kind::Box: {
            const Box& b = boxDef(item.name);
            if (b.write == Write::Never || !b.bind.bound()) break;
            const db::Value& v = value(b.id);
            const bool open = b.write == Write::WhileOpen;
            if (b.bind.kind == Binding::Kind::Field)
                (open ? openFields : w.fields).emplace_back(b.bind.name, v);
            else if (open)
                openSlices.emplace_back(b.bind.name, v);
            else
                w.slices.push_back({b.bind.name, v.isDate()     ? cases::SliceInput(v.toDate())
                                                 : v.isNumber() ? cases::SliceInput(v.toNumber())
                                                                : cases::SliceInput(v.toText())});
            break;
        }
        }
    }
    // Anything that is neither date, number nor text becomes empty text, so a slice always gets an
    // input.
    auto input = [](const db::Value& v) {
        return v.isDate()     ? cases::SliceInput(v.toDate())
               : v.isNumber() ? cases::SliceInput(v.toNumber())
                              : cases::SliceInput(v.isText() ? v.toText() : QString());
    };
    // What waits for the posting, and the form's own rules, see the row as stored under the lock.
    w.derive = [this, openFields, rules](const cases::CaseRow& stored) {
        // The lists are captured by value because they are locals of saveWrite(). The model itself
        // is captured by pointer and must outlive the write, which holds as save() passes the
        // result straight to writeCase().
        db::Assignments out;
        if (!stored.posted()) out.insert(out.end(), openFields.begin(), openFields.end());
        const Context ctx = context(stored);
        for (const SaveRule& r : rules)
            for (const auto& f : r(ctx).fields)
                out.push_back(f);
        return out;
    };
    w.deriveSlices = [this, openSlices, rules, input](const cases::CaseRow& stored) {
        std::vector<cases::SliceWrite> out;
        if (!stored.posted())
            for (const auto& [name, v] : openSlices)
                out.push_back({name, input(v)});
        // Each rule runs once for its fields above and again here for its slices, so it must give
        // the same answer both times and have no side effects.
        const Context ctx = context(stored);
        for (const SaveRule& r : rules)
            for (const auto& [name, v] : r(ctx).slices)
                out.push_back({name, input(v)});
        return out;
    };
    return w;
}

// Three endings: Done when stored, Refused when nothing was written and the form stays open,
// Closed when the case had changed and this form can no longer be used.
Outcome DocumentModel::save() {
    mark_ = false;
    const cases::WriteResult r = cases::writeCase(session().work()[kMaster1], saveWrite());
    if (r.outcome == cases::WriteOutcome::Changed) {
        cases::show(*r.notice);
        closed_ = true;
        return Outcome::Closed;
    }
    if (!r.saved()) {
        // Nothing was written: the boxes keep their edits and the next showing saves again.
        mark_ = true;
        if (r.notice) cases::show(*r.notice);
        return Outcome::Refused;
    }
    // The most specific title wins: hire page title, page title, hire title, plain title. The
    // first and third apply to hire only.
    const QString title = hire_ && !def_.hirePageTitle.isEmpty() ? def_.hirePageTitle
                          : !def_.pageTitle.isEmpty()            ? def_.pageTitle
                          : hire_ && !def_.hireTitle.isEmpty()   ? def_.hireTitle
                                                                 : def_.title;
    titleLine_ = yearPrefix(session().y_sele) + title;
    if (std::optional<cases::CaseRow> stored = storedRow()) {
        // What is stored now is what the next save's "changed?" tests compare with: a value typed
        // back to what the form opened with is a change again.
        row_ = std::move(stored);
        const Context ctx = context(*row_);
        // Only the loaded side is renewed; the boxes go on showing what the user sees.
        for (const Box& b : def_.boxes)
            boxes_[b.id].loaded = load(b, ctx);
        fill(def_.afterSave, *row_);
    }
    return Outcome::Done;
}

// --- buttons

void DocumentModel::fill(const std::vector<Fill>& fills, const cases::CaseRow& row) {
    // One context serves the whole list, but it reads boxes live, so a later fill can see what an
    // earlier one has just put. The order of the list matters.
    const Context ctx = context(row);
    for (const Fill& f : fills)
        put(f.box, f.value(ctx));
}

// The buttons' variant: it reads the row afresh where leave() uses row_. With no row left, the
// boxes stay as they are and the answer is still Done.
Outcome DocumentModel::fill(const std::vector<Fill>& fills) {
    if (const std::optional<cases::CaseRow> stored = storedRow()) fill(fills, *stored);
    return Outcome::Done;
}

void DocumentModel::setAllFlags(bool on) {
    flags_.assign(flags_.size(), on);
}

Outcome DocumentModel::openForm(const QString& name, bool hide) {
    if (closed_) return Outcome::Closed;
    host_.openForm(name, hide);
    return afterHost();
}

Outcome DocumentModel::pick(const Button& b) {
    if (!b.picker)
        throw std::logic_error(def_.name.toStdString() + ": " + b.id.toStdString() + " has no picker");
    const PickerKind& k = *b.picker;
    // Cuts a text part to the picker's width for it, both on the way in and on the way out. Parts
    // without a width, and values that are not text, pass unchanged.
    auto cut = [&k](const QString& part, db::Value v) {
        auto w = k.widths.find(part);
        if (w != k.widths.end() && v.isText()) v = db::cutToChars(v.toText(), w->second);
        return v;
    };
    // The picker is handed the parts of the boxes as they stand.
    Picked loaded;
    // Parts and targets pair up by position. A part with no target, or an empty one, is still
    // handed over, as blank text, so the picker finds an entry for each part.
    for (qsizetype i = 0; i < k.parts.size(); ++i)
        loaded[k.parts[i]] =
            cut(k.parts[i], i < b.targets.size() && !b.targets[i].isEmpty() ? db::Value(textOf(b.targets[i]))
                                                                            : db::Value(QString()));
    const std::optional<Picked> got = host_.pick(k, loaded);
    // Checked before the answer is looked at, so that neither a choice nor a cancel is acted on in
    // a form that has had to close.
    if (afterHost() == Outcome::Closed) return Outcome::Closed;
    if (!got) return Outcome::Nothing; // cancelled: every box as it was
    // A part the picker left out of its answer comes back blank, and so clears its target box.
    auto part = [&](const QString& name) {
        auto it = got->find(name);
        return cut(name, it == got->end() ? db::Value(QString()) : it->second);
    };
    for (qsizetype i = 0; i < k.parts.size() && i < b.targets.size(); ++i)
        if (!b.targets[i].isEmpty()) put(b.targets[i], part(k.parts[i]));
    for (const auto& [box, name] : b.alsoSets)
        put(box, part(name));
    return Outcome::Done;
}

// An unknown id throws, but a hidden button does nothing, so a key press that reaches it has no
// effect. The guard runs only for buttons that ask for it.
Outcome DocumentModel::press(const QString& id) {
    if (closed_) return Outcome::Closed;
    const Button* b = def_.button(id);
    if (!b) throw std::logic_error(def_.name.toStdString() + " has no button " + id.toStdString());
    if (!visible(id)) return Outcome::Nothing;
    if (b->checks && !guard()) return Outcome::Closed;
    return b->press ? b->press(*this, *b) : Outcome::Nothing;
}

QString DocumentModel::buttonCaption(const Button& b) const {
    if (b.captionOf && row_) return b.captionOf(context(*row_));
    return b.caption;
}

// The tip for a refused option goes first. Once a box has tips by option, an option without one
// shows nothing and does not fall back to the box's general tip.
QString DocumentModel::choiceTip(const Box& b, int n) const {
    if (!b.refusedTip.isEmpty()) {
        const std::vector<int> c = choices(b.id);
        if (std::find(c.begin(), c.end(), n) == c.end()) return b.refusedTip;
    }
    if (b.optionTips.empty()) return b.tip;
    for (const auto& [option, tip] : b.optionTips)
        if (option == n) return tip;
    return {};
}

// --- link lists

std::vector<db::Assignments> DocumentModel::openLink(const QString& id) {
    const LinkList* list = def_.link(id);
    if (!list) throw std::logic_error(def_.name.toStdString() + " has no link list " + id.toStdString());
    const std::optional<cases::CaseRow> stored = storedRow();
    if (!stored || closed_) return {};
    const Context ctx = context(*stored);
    std::vector<db::Assignments> rows;
    // Rows are built in definition order, and pickLink() relies on that order to find the row
    // again by its number.
    for (const LinkRow& r : list->rows) {
        db::Assignments a{{QStringLiteral("raykan"), r.name}};
        for (const auto& [column, source] : r.columns)
            a.emplace_back(column, source(ctx));
        rows.push_back(std::move(a));
    }
    cases::fillLinkRows(rows);
    return rows;
}

// Rows count from 1, so row 1 is rows[0]. The copies come from the case row read now, not from the
// list as it was displayed.
Outcome DocumentModel::pickLink(const QString& id, int row) {
    const LinkList* list = def_.link(id);
    if (!list) throw std::logic_error(def_.name.toStdString() + " has no link list " + id.toStdString());
    if (closed_ || row < 1 || row > int(list->rows.size())) return Outcome::Nothing;
    const std::optional<cases::CaseRow> stored = storedRow();
    if (!stored) return Outcome::Nothing;
    fill(list->rows[size_t(row - 1)].copies, *stored);
    return Outcome::Done;
}

// --- print settings

QString DocumentModel::settingsText() const {
    PrintSettings s;
    // The first box gives the mode and the rest the options: boxes holding 2, 1, 3 become mode 2
    // with options 1 and 3. restoreSettings() reads them back in the same order.
    for (size_t i = 0; i < def_.settings.digits.size(); ++i) {
        const int d = optionOf(def_.settings.digits[i]);
        if (i == 0)
            s.mode = d;
        else
            s.options.push_back(d);
    }
    for (bool f : flags_)
        s.flags.push_back(f ? 1 : 0);
    return encodePrintSettings(s);
}

void DocumentModel::restoreSettings() {
    if (def_.settings.field.isEmpty()) return;
    // One less than the boxes, because the first one is the mode.
    const int options = int(def_.settings.digits.size()) - 1;
    const PrintSettings s = restorePrintSettings(def_.settings.field, options, int(flags_.size()));
    for (size_t i = 0; i < def_.settings.digits.size(); ++i)
        boxes_[def_.settings.digits[i]].value = Decimal(i == 0 ? s.mode : s.options[i - 1]);
    // Only a stored 1 turns a flag on; any other number reads as off.
    for (size_t i = 0; i < flags_.size(); ++i)
        flags_[i] = s.flags[i] == 1;
}

Outcome DocumentModel::keepSettings() {
    if (closed_ || def_.settings.field.isEmpty()) return Outcome::Nothing;
    const Answer a =
        session().message({QStringLiteral("เพื่อความรวดเร็ว เก็บค่าตั้งพิมพ์นี้ไว้ใช้ครั้งต่อไป"),
                           QStringLiteral("เก็บค่าตั้งพิมพ์ไว้ใช้ครั้งต่อไป"), Icon::Question, Buttons::OkCancel, 1});
    if (a != Answer::Ok) return Outcome::Nothing;
    db::Cursor& address = session().work()[QStringLiteral("address")];
    db::RowLock lock(address);
    if (!lock.held()) {
        cases::show(cases::notices::kLockRefused);
        return Outcome::Refused;
    }
    // The whole field: the positions after the last digit become blanks.
    address.table().write(address.recno(), {{def_.settings.field, settingsText()}});
    // The shared cursor is brought up to date with the write, unless it reports changes of its
    // own.
    if (!address.modified()) address.refresh();
    return Outcome::Done;
}

// --- print

std::vector<int> DocumentModel::printSlots() const {
    // Gathers the slots of all print paths, not just the chosen one, because an earlier print may
    // have gone by another path. The set drops repeats and sorts: 5, 3, 5 gives 3, 5.
    std::set<int> numbers;
    for (const PrintPath& p : def_.prints) {
        for (const PrintSlot& s : p.values)
            numbers.insert(s.slot);
        if (p.buffer) numbers.insert(p.buffer->dtaSlots.begin(), p.buffer->dtaSlots.end());
    }
    return {numbers.begin(), numbers.end()};
}

Outcome DocumentModel::print(PrintTarget target) {
    if (closed_) return Outcome::Closed;
    // What the boxes show is what prints: edits not yet stored are stored first.
    if (mark_ && def_.pages[size_t(page_)].kind->saves) {
        const Outcome saved = save();
        if (saved != Outcome::Done) return saved;
    }
    const PrintPath* path = nullptr;
    // The first path whose condition holds is used, and one without a condition always matches, so
    // a general path must stand after the special ones.
    for (const PrintPath& p : def_.prints)
        if (!p.when || p.when(*this)) {
            path = &p;
            break;
        }
    if (!path) return Outcome::Nothing;
    if (path->instead) {
        if (!guard()) return Outcome::Closed;
        path->instead(*this);
        return closed_ ? Outcome::Closed : Outcome::Done;
    }
    // The emblem chosen has no picture: the print goes on without it, said once an opening.
    if (def_.box(parts::kEmblemBox)) {
        const int emblem = optionOf(parts::kEmblemBox);
        // Remembered by emblem number: choosing another emblem without a picture brings a new
        // message, and open() forgets them all.
        if (!emblemsTold_.count(emblem))
            if (const std::optional<Message> missing = missingEmblem(emblem)) {
                emblemsTold_.insert(emblem);
                session().message(*missing);
            }
    }

    Session& s = session();
    db::Cursor& master1 = s.work()[kMaster1];
    // A slot this print does not fill never shows an earlier print's value.
    const auto clearSlots = [&] {
        for (int slot : printSlots())
            s.dta.set(slot, QString());
    };
    clearSlots();
    // Fills only the slots of one phase, with a fresh context on the given row, so a later phase
    // sees what has changed in the boxes or tables since.
    auto fillPhase = [&](PrintSlot::Phase phase, const cases::CaseRow& row) {
        const Context ctx = context(row);
        for (const PrintSlot& slot : path->values)
            if (slot.phase == phase) s.dta.set(slot.slot, slot.value(ctx));
    };
    // A sheet's slots and buffer: what is filled under the case row's lock, then the rest.
    const auto fillLocked = [&](const cases::CaseRow& row) {
        // Paths without a lock pass through here too and get both phases of slots; only the
        // buffer's underLock step needs a path that locks.
        fillPhase(PrintSlot::Phase::Before, row);
        fillPhase(PrintSlot::Phase::UnderLock, row);
        if (path->lock && path->buffer && path->buffer->underLock) path->buffer->underLock(context(row));
    };
    const auto fillRest = [&](const cases::CaseRow& row) {
        if (path->buffer && path->buffer->byItself) path->buffer->byItself();
        fillPhase(PrintSlot::Phase::After, row);
    };
    // One sheet of several: every sheet laid out first, as the row stands, for the label.
    std::vector<int> counted;
    const auto countSheets = [&](const cases::CaseRow& row) {
        if (!path->sheets) return;
        // The trial layout uses the session's real slots, so they are cleared before each filling
        // and once more at the end. Otherwise values from a trial sheet could stay behind in the
        // printed one.
        counted = sheetPages(*path, [&] {
            clearSlots();
            fillLocked(row);
            fillRest(row);
        });
        clearSlots();
    };

    std::optional<cases::CaseRow> row;
    if (path->lock) {
        // No message while the lock is held: the refusal is told once the lock is given back.
        std::optional<cases::Notice> refusal;
        {
            const db::RowLock lock(master1); // a lock this program already held stays held
            if (!lock.held()) {
                refusal = cases::notices::kLockRefused;
            } else if (cases::storedFingerprint(master1) != case_.fingerprint) {
                refusal = cases::notices::kCaseChanged; // the guard under the lock of the figures it prints
                closed_ = true;
            } else if ((row = storedRow())) {
                // Counting and filling use the same row under the same lock, so the sheet label
                // agrees with the figures printed.
                countSheets(*row);
                fillLocked(*row);
            }
        }
        // Reached after the lock's scope has ended. A busy row leaves the form open for another
        // try; a changed case closes it.
        if (refusal) {
            cases::show(*refusal);
            return closed_ ? Outcome::Closed : Outcome::Refused;
        }
        if (!row) return Outcome::Nothing;
    } else {
        // Without a lock, the guard is the only check that the form may still print.
        if (!guard()) return Outcome::Closed;
        row = storedRow();
        if (!row) return Outcome::Nothing;
        countSheets(*row);
        fillLocked(*row);
    }
    fillRest(*row);
    // Set last, because countSheets() and the fillings above clear or write the same slots. The
    // label comes from the counted sheets and the one chosen now.
    if (path->sheets) s.dta.set(path->sheets->label, report::stackLabel(counted, sheetOf(*path)));

    // value(0) gives an empty name when the path lists no layouts, where a plain index would read
    // out of range.
    const QString layout = path->layout ? path->layout(*this) : path->layouts.value(0);
    reports_.print({layout, path->table, target});
    master1.refresh();
    return afterHost();
}

} // namespace mrv::documents
