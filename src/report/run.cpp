// A print laid out from its first band to its last: the switches and names it reads first, the detail
// over the rows with the groups' headers and footers and the running totals, and what expressions read.
#include "report/run.h"

#include "report/datasource.h"
#include "report/ink.h"

namespace mrv::report {

Document Run::go() {
    doc_.name = layout_.name;
    doc_.landscape = layout_.landscape;
    readSwitches();
    readNames();
    footerTop_ = mm(layout_.pageHeight() - layout_.marginBottom) -
                 (layout_.pageFooter.present ? mm(layout_.pageFooter.height) : 0);
    beginPage();
    flowOver();

    bool any = false;
    bool has = request_.allRows ? data_.firstRow(request_.table) : true;
    while (has) {
        startGroups(!any);
        place(layout_.detail);
        addToTotals();
        any = true;
        if (!request_.allRows) break;
        has = data_.nextRow(request_.table);
    }
    if (any) endGroups(0);
    place(layout_.summary);
    closePage(true);
    resolvePages();
    for (Page& page : doc_.pages) {
        giveWay(page);
        // What was laid out only to keep the places of the rest goes.
        std::erase_if(page.ops, [](const Op& op) {
            if (const auto* t = std::get_if<TextOp>(&op)) return t->ghost;
            if (const auto* l = std::get_if<LineOp>(&op)) return l->ghost;
            return false;
        });
    }
    return std::move(doc_);
}

std::optional<Value> Run::field(const QString& table, const QString& name) {
    std::optional<Value> v = readField(table, name);
    // A person's or a shop's name read into a text is kept whole on its line, as the school's is.
    if (v && v->isText() && data_.keptWhole(table, name)) {
        const QString read = v->toText().trimmed();
        if (!read.isEmpty() && !readNames_.contains(read)) readNames_ << read;
    }
    return v;
}
std::optional<Value> Run::name(const QString& id) {
    // Only the names of the innermost fragment (its parameters and its own repeats): a fragment
    // reads what its use hands it, never a name that happens to be bound where it is placed.
    for (size_t i = vars_.size(); i-- > scope_;)
        if (vars_[i].first == id) return vars_[i].second;
    return data_.variable(id);
}
Value Run::dta(int slot) {
    return data_.dta(slot);
}
int Run::printMode() {
    return mode_;
}
bool Run::flag(int element) {
    // Only a "0" hides an element: a caller that hands fewer flags leaves the rest printed.
    return element < 1 || element > flags_.size() || flags_.at(element - 1) != u'0';
}
int Run::page() {
    return pageNo_ > 0 ? pageNo_ : int(doc_.pages.size());
}
// Known once the print is laid out: until then the pages so far, and the page bands that read it
// are laid out again at the end (resolvePages).
int Run::pages() {
    if (!inPageBand_)
        throw ExpressionError(QStringLiteral("pages() ใช้ได้เฉพาะใน title, pageHeader และ pageFooter"));
    pagesRead_ = true;
    return pages_ > 0 ? pages_ : int(doc_.pages.size());
}
bool Run::lastPage() {
    return lastPage_;
}
Value Run::total(const QString& name) {
    auto it = totals_.find(name);
    if (it == totals_.end()) throw ExpressionError(QStringLiteral("ไม่มียอดรวมชื่อ %1").arg(name));
    return it->second;
}
Value Run::group(const QString& name) {
    auto it = groupKeys_.find(name);
    if (it == groupKeys_.end()) throw ExpressionError(QStringLiteral("ไม่มีกลุ่มชื่อ %1").arg(name));
    return it->second;
}

void Run::fail(const QString& item, const QString& detail) const {
    throw LayoutError(layout_.name, item, detail);
}

void Run::readSwitches() {
    try {
        if (!layout_.printMode.isNull()) {
            const Value v = layout_.printMode.evaluate(*this);
            if (v.isNumber() && v.toNumber().isInteger()) {
                const auto m = v.toNumber().toInt64();
                if (m >= 1 && m <= 3) mode_ = int(m);
            }
        }
        if (!layout_.flags.isNull()) {
            const Value v = layout_.flags.evaluate(*this);
            if (v.isText()) flags_ = v.toText().trimmed();
        }
    } catch (const ExpressionError& e) {
        fail(QStringLiteral("printMode/flags"), e.message());
    }
    for (const Total& t : layout_.totals)
        totals_[t.name] = Decimal(0);
}

// The names the print knows (the school's, its officers') are kept whole on a line
// wherever a text holds them, as the names its items read from name fields (field()) and those the
// layouts mark with whole() are.
void Run::readNames() {
    names_ = data_.knownNames();
}

void Run::startGroups(bool firstRow) {
    if (layout_.groups.empty()) return;
    std::vector<Value> keys;
    for (const Group& g : layout_.groups) {
        try {
            keys.push_back(g.key.evaluate(*this));
        } catch (const ExpressionError& e) {
            fail(QStringLiteral("groups.%1").arg(g.name), e.message());
        }
    }
    size_t changed = layout_.groups.size();
    for (size_t i = 0; i < layout_.groups.size(); ++i) {
        if (firstRow || !(groupKeys_[layout_.groups[i].name] == keys[i])) {
            changed = i;
            break;
        }
    }
    if (changed == layout_.groups.size()) return;
    if (!firstRow) endGroups(changed);
    for (size_t i = changed; i < layout_.groups.size(); ++i) {
        const Group& g = layout_.groups[i];
        groupKeys_[g.name] = keys[i];
        for (const Total& t : layout_.totals)
            if (t.reset == g.name) totals_[t.name] = Decimal(0);
        place(g.header);
    }
}

// Footers of the groups from the innermost out to level `outer`.
void Run::endGroups(size_t outer) {
    for (size_t i = layout_.groups.size(); i-- > outer;)
        place(layout_.groups[i].footer);
}

void Run::addToTotals() {
    for (const Total& t : layout_.totals) {
        Value v;
        try {
            v = t.expr.evaluate(*this);
        } catch (const ExpressionError& e) {
            fail(QStringLiteral("totals.%1").arg(t.name), e.message());
        }
        if (!v.isNumber())
            fail(QStringLiteral("totals.%1").arg(t.name),
                 QStringLiteral("ยอดรวมต้องเป็นตัวเลข ไม่ใช่%1").arg(kindName(v)));
        totals_[t.name] = totals_[t.name].toNumber() + v.toNumber();
    }
}

Document layOut(const Layout& layout, DataSource& data, const RenderRequest& request) {
    return Run(layout, data, request).go();
}

} // namespace mrv::report
