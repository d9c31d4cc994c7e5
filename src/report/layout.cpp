/*
 * Turns the JSON of a report layout into a Layout of bands and nested items, and refuses whatever
 * it does not know. loadLayout finds the file and parseLayout gives its root object to a Reader,
 * whose read settles page, font and groups before the totals and bands that depend on them. From
 * there band, items and item call one another down the tree; a use opens a fragment, binds its
 * numbers in a Frame and reads its items under that Frame. Broken rules surface as LayoutError
 * with the item's name, absent or unparsable files as DbError.
 */
#include "report/layout.h"

#include "db/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace mrv::report {

// Mode 1 prints the data alone, 3 the form alone, 2 both. The form part is a label's text, a
// field's dots, a rule, a box or an emblem. Role data ties that part to the data: in mode 1 such a
// field keeps its dots, while one of role auto loses them.
bool Item::printsForm(int mode) const {
    switch (role) {
    case Role::Always:
        return true;
    case Role::Data:
        return mode != 3;
    case Role::Form:
    case Role::Auto:
        return mode != 1;
    }
    return true;
}

// Decides for the values of fields, for barcodes and for pictures read from a path. Under role
// auto this is the opposite of printsForm in modes 1 and 3: mode 1 gives the value without dots,
// mode 3 the dots without a value. Role form ties the value to the form, so mode 1 leaves out
// both.
bool Item::printsData(int mode) const {
    switch (role) {
    case Role::Always:
        return true;
    case Role::Form:
        return mode != 1;
    case Role::Data:
    case Role::Auto:
        return mode != 3;
    }
    return true;
}

namespace {

// Names of parameters and repeat variables: what the expression language reads as a name.
bool isIdentifier(const QString& name) {
    // Lower case only, so a caller that wants to accept capitals lowers the name first, as a
    // repeat does with its `var`. Parameter names are not lowered: `Width` is refused there.
    static const QRegularExpression ident(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    static const QSet<QString> words = {QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("not"),
                                        QStringLiteral("true"), QStringLiteral("false")};
    // The operators and constants of the expression language fit the pattern too, hence the second
    // test.
    return ident.match(name).hasMatch() && !words.contains(name);
}

// Holds the state of one reading: the open fragments, the nesting depth, the fragment files
// already parsed. An instance serves a single layout and is dropped afterwards, also after an
// exception, which can leave entries in frames_.
class Reader {
public:
    Reader(QString layout, QString fragmentFolder)
        : layout_(std::move(layout)), fragmentFolder_(std::move(fragmentFolder)) {}

    // The order counts. The page yields bodyWidth_, from which items take their default width; the
    // base font goes into each band; the groups must stand in l.groups before the `reset` of a
    // total is checked against them.
    Layout read(const QJsonObject& root) {
        Layout l;
        l.name = layout_;
        checkKeys(root,
                  {"name", "description", "page", "font", "printMode", "flags", "totals", "groups", "title",
                   "pageHeader", "detail", "pageFooter", "summary"},
                  {});
        if (root.contains(u"page")) {
            const QJsonObject page = object(root, "page", {});
            checkKeys(page, {"size", "orientation", "margins"}, QStringLiteral("page"));
            const QString size = string(page, "size", QStringLiteral("A4"), QStringLiteral("page"));
            if (size.compare(u"A4", Qt::CaseInsensitive) != 0)
                fail(QStringLiteral("page"),
                     QStringLiteral("ขนาดกระดาษ %1 ไม่รองรับ (ใช้ได้เฉพาะ A4)").arg(size));
            const QString orientation =
                string(page, "orientation", QStringLiteral("portrait"), QStringLiteral("page"));
            if (orientation == u"landscape")
                l.landscape = true;
            else if (orientation != u"portrait")
                fail(QStringLiteral("page"), QStringLiteral("แนวกระดาษ %1 ไม่รู้จัก").arg(orientation));
            if (page.contains(u"margins")) {
                const QJsonObject m = object(page, "margins", QStringLiteral("page"));
                checkKeys(m, {"left", "right", "top", "bottom"}, QStringLiteral("page.margins"));
                l.marginLeft = number(m, "left", l.marginLeft, QStringLiteral("page.margins"), 0, 100);
                l.marginRight = number(m, "right", l.marginRight, QStringLiteral("page.margins"), 0, 100);
                l.marginTop = number(m, "top", l.marginTop, QStringLiteral("page.margins"), 0, 100);
                l.marginBottom = number(m, "bottom", l.marginBottom, QStringLiteral("page.margins"), 0, 100);
            }
        }
        // Upright A4 is 210 mm wide, so margins of 25 and 25 leave 160. This has to be set before
        // the first band is read.
        bodyWidth_ = l.pageWidth() - l.marginLeft - l.marginRight;
        if (bodyWidth_ <= 0)
            fail(QStringLiteral("page.margins"), QStringLiteral("ขอบกระดาษกว้างเกินหน้ากระดาษ"));
        FontStyle base;
        if (root.contains(u"font")) base = font(root.value(u"font"), base, QStringLiteral("font"));
        // Also limits how small a shrinking sentence may be set when its item names no `floor`
        // (Run::floorOf).
        l.bodySize = base.size;
        l.printMode = expression(root, "printMode", QStringLiteral("printMode"));
        l.flags = expression(root, "flags", QStringLiteral("flags"));

        for (const QJsonValue& g : array(root, "groups", {})) {
            if (!g.isObject()) fail(QStringLiteral("groups"), QStringLiteral("กลุ่มต้องเป็นออบเจกต์"));
            const QJsonObject o = g.toObject();
            Group group;
            // Lowered here and in the `reset` of a total, so the two match however each is
            // written.
            group.name = string(o, "name", {}, QStringLiteral("groups")).toLower();
            const QString where = QStringLiteral("groups.%1").arg(group.name);
            if (group.name.isEmpty()) fail(QStringLiteral("groups"), QStringLiteral("กลุ่มต้องมีชื่อ"));
            checkKeys(o, {"name", "expr", "header", "footer"}, where);
            group.key = expression(o, "expr", where);
            if (group.key.isNull()) fail(where, QStringLiteral("กลุ่มต้องมี expr"));
            group.header = band(o.value(u"header"), group.name + QStringLiteral(".header"), base);
            group.footer = band(o.value(u"footer"), group.name + QStringLiteral(".footer"), base);
            l.groups.push_back(std::move(group));
        }
        for (const QJsonValue& t : array(root, "totals", {})) {
            if (!t.isObject()) fail(QStringLiteral("totals"), QStringLiteral("ยอดรวมต้องเป็นออบเจกต์"));
            const QJsonObject o = t.toObject();
            Total total;
            total.name = string(o, "name", {}, QStringLiteral("totals")).toLower();
            const QString where = QStringLiteral("totals.%1").arg(total.name);
            if (total.name.isEmpty()) fail(QStringLiteral("totals"), QStringLiteral("ยอดรวมต้องมีชื่อ"));
            checkKeys(o, {"name", "expr", "reset"}, where);
            total.expr = expression(o, "expr", where);
            if (total.expr.isNull()) fail(where, QStringLiteral("ยอดรวมต้องมี expr"));
            total.reset = string(o, "reset", QStringLiteral("report"), where).toLower();
            // Checked while reading, so that a misspelt group name stops the layout instead of
            // leaving a total with nothing to restart it.
            bool known = total.reset == u"report" || total.reset == u"page";
            for (const Group& g : l.groups)
                known = known || g.name == total.reset;
            if (!known) fail(where, QStringLiteral("reset %1 ไม่ใช่ report, page หรือชื่อกลุ่ม").arg(total.reset));
            l.totals.push_back(std::move(total));
        }
        l.title = band(root.value(u"title"), QStringLiteral("title"), base);
        l.pageHeader = band(root.value(u"pageHeader"), QStringLiteral("pageHeader"), base);
        l.detail = band(root.value(u"detail"), QStringLiteral("detail"), base);
        l.pageFooter = band(root.value(u"pageFooter"), QStringLiteral("pageFooter"), base);
        l.summary = band(root.value(u"summary"), QStringLiteral("summary"), base);
        return l;
    }

private:
    // Being noreturn, it lets choice and expression end in a call to it without a value to return.
    [[noreturn]] void fail(const QString& item, const QString& detail) const {
        throw LayoutError(layout_, item, detail);
    }

    // Catches misspelt properties: `widht` stops the layout instead of quietly leaving the default
    // in place. A property newly read in item() or band() must join the matching list as well, or
    // layouts that use it are refused. `comment` is accepted wherever keys are checked.
    void checkKeys(const QJsonObject& o, std::initializer_list<const char*> allowed,
                   const QString& where) const {
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it.key() == u"comment") continue;
            bool ok = false;
            for (const char* a : allowed)
                ok = ok || it.key() == QLatin1String(a);
            if (!ok) fail(where, QStringLiteral("ไม่รู้จักคุณสมบัติ \"%1\"").arg(it.key()));
        }
    }

    // A missing key fails just as a wrong type does, so callers ask contains() first for sections
    // that may be left out.
    QJsonObject object(const QJsonObject& o, const char* key, const QString& where) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isObject()) fail(where, QStringLiteral("%1 ต้องเป็นออบเจกต์").arg(QLatin1String(key)));
        return v.toObject();
    }
    QJsonArray array(const QJsonObject& o, const char* key, const QString& where) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return {};
        if (!v.isArray()) fail(where, QStringLiteral("%1 ต้องเป็นอาร์เรย์").arg(QLatin1String(key)));
        return v.toArray();
    }
    // Only an absent key gives the default; an explicit null is an error, here as in number,
    // boolean and expression.
    QString string(const QJsonObject& o, const char* key, const QString& def, const QString& where) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return def;
        if (!v.isString()) fail(where, QStringLiteral("%1 ต้องเป็นข้อความ").arg(QLatin1String(key)));
        return v.toString();
    }
    // The default is returned before the range is tested, so it may lie outside lo to hi and mean
    // "not given", as the 0 of `floor` does against a range of 4 to 96.
    double number(const QJsonObject& o, const char* key, double def, const QString& where, double lo,
                  double hi) const {
        QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return def;
        // Replaced before the type and range tests, so a parameter's value must also suit the
        // property it lands in: 400 is allowed as a parameter but fails as a `w`, which ends at
        // 300. A string without the `$` is refused as not being a number.
        if (v.isString() && v.toString().startsWith(u'$')) v = numberParameter(v.toString(), key, where);
        if (!v.isDouble() || v.toDouble() < lo || v.toDouble() > hi)
            fail(where, QStringLiteral("%1 ต้องเป็นตัวเลข %2 ถึง %3").arg(QLatin1String(key)).arg(lo).arg(hi));
        return v.toDouble();
    }
    int integer(const QJsonObject& o, const char* key, int def, const QString& where, int lo, int hi) const {
        const double d = number(o, key, def, where, lo, hi);
        // A given value is already within lo and hi here, so the cast cannot overflow. 3.0 passes
        // as 3; 2.5 differs from its cast, 2, and fails.
        if (d != double(int(d))) fail(where, QStringLiteral("%1 ต้องเป็นจำนวนเต็ม").arg(QLatin1String(key)));
        return int(d);
    }
    // "$name" in a number of a fragment's item: the value of the fragment's number parameter.
    QJsonValue numberParameter(const QString& ref, const char* key, const QString& where) const {
        if (frames_.empty())
            fail(where, QStringLiteral("%1: %2 ใช้ได้เฉพาะในชิ้นส่วน").arg(QLatin1String(key), ref));
        // Only the innermost fragment counts. A number of an outer fragment reaches an inner one
        // when the use between them hands it on through `with`.
        const Frame& f = frames_.back();
        // The names in numbers are lower case, since use() admits no others, so the reference is
        // lowered to match.
        const auto it = f.numbers.find(ref.mid(1).toLower());
        if (it == f.numbers.end())
            fail(where, QStringLiteral("%1: ชิ้นส่วน %2 ไม่มีพารามิเตอร์ตัวเลข %3")
                            .arg(QLatin1String(key), f.fragment, ref.mid(1)));
        return QJsonValue(*it);
    }
    bool boolean(const QJsonObject& o, const char* key, bool def, const QString& where) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return def;
        if (!v.isBool()) fail(where, QStringLiteral("%1 ต้องเป็น true หรือ false").arg(QLatin1String(key)));
        return v.toBool();
    }
    // A missing key gives a null Expression, which callers test with isNull() where one is
    // required. Parsing at this point brings a syntax error out while the layout is read, under
    // the name of its item, and not in the middle of a print.
    Expression expression(const QJsonObject& o, const char* key, const QString& where) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return {};
        if (!v.isString()) fail(where, QStringLiteral("%1 ต้องเป็นข้อความของนิพจน์").arg(QLatin1String(key)));
        try {
            return Expression::parse(v.toString());
        } catch (const ExpressionError& e) {
            fail(where, QStringLiteral("%1: %2").arg(QLatin1String(key), e.message()));
        }
    }
    template <typename E>
    E choice(const QJsonObject& o, const char* key, E def,
             std::initializer_list<std::pair<const char*, E>> options, const QString& where) const {
        // Missing and empty both give the default. That default may have no word of its own:
        // `role` knows form, data and always, so Role::Auto comes only from leaving the key out.
        const QString s = string(o, key, {}, where);
        if (s.isEmpty()) return def;
        QStringList names;
        for (const auto& [name, value] : options) {
            if (s == QLatin1String(name)) return value;
            names << QLatin1String(name);
        }
        fail(where, QStringLiteral("%1 ต้องเป็น %2").arg(QLatin1String(key), names.join(u", ")));
    }

    // Inherits key by key: under a report font of size 16, an item that gives only `bold` is set
    // bold at 16. Repeats and uses pass their merged style on as the parent of the items inside
    // them.
    FontStyle font(const QJsonValue& v, const FontStyle& parent, const QString& where) const {
        if (v.isUndefined()) return parent;
        if (!v.isObject()) fail(where, QStringLiteral("font ต้องเป็นออบเจกต์"));
        const QJsonObject o = v.toObject();
        checkKeys(o, {"family", "size", "bold", "italic", "underline", "lineSpacing"}, where);
        FontStyle f = parent;
        f.family = string(o, "family", f.family, where);
        f.size = number(o, "size", f.size, where, 4, 96);
        f.bold = boolean(o, "bold", f.bold, where);
        f.italic = boolean(o, "italic", f.italic, where);
        f.underline = boolean(o, "underline", f.underline, where);
        f.lineSpacing = number(o, "lineSpacing", f.lineSpacing, where, 0.5, 3);
        return f;
    }

    // An absent or null band still comes back with its name, only without `present` set, so read()
    // can treat the optional bands alike.
    Band band(const QJsonValue& v, const QString& name, const FontStyle& base) {
        Band b;
        b.name = name;
        if (v.isUndefined() || v.isNull()) return b;
        if (!v.isObject()) fail(name, QStringLiteral("ส่วนของรายงานต้องเป็นออบเจกต์"));
        const QJsonObject o = v.toObject();
        checkKeys(o, {"height", "when", "items", "cells", "everyPage"}, name);
        b.present = true;
        b.height = number(o, "height", 0, name, 0, 297);
        b.everyPage = boolean(o, "everyPage", false, name);
        if (b.everyPage && name != u"title") fail(name, QStringLiteral("everyPage ใช้ได้เฉพาะกับ title"));
        b.when = expression(o, "when", name);
        b.items = items(o, name, base, bodyWidth_);
        // Without `cells` the texts stay Auto, and whether a list row is being printed decides for
        // them later (Run::isCell). So the key must be tested for, not read with a default.
        if (o.contains(u"cells")) markCells(b.items, boolean(o, "cells", false, name));
        // Asked only now because `signer` stands in the fragment files, which are opened while the
        // items are read.
        b.signers = holdsSigner(b.items);
        return b;
    }

    // Every text of the items (in repeats and fragments too) a cell, or none, unless it says so itself.
    static void markCells(std::vector<Item>& items, bool cells) {
        for (Item& it : items) {
            // Touches Auto alone, so the mark set first stays. Inner lists are read before the
            // outer one is marked: a repeat has already marked its rows when the `cells` of its
            // band arrives, and the band does not change them.
            if (it.cell == Item::Cell::Auto) it.cell = cells ? Item::Cell::Yes : Item::Cell::No;
            markCells(it.items, cells);
        }
    }
    static bool holdsSigner(const std::vector<Item>& items) {
        for (const Item& it : items)
            if (it.signer || holdsSigner(it.items)) return true;
        return false;
    }

    // Items inside items, fragments inside fragments: bounded as the expressions are, so that no
    // layout can run the reader out of stack.
    static constexpr int kMaxNesting = 32;

    std::vector<Item> items(const QJsonObject& o, const QString& owner, const FontStyle& base, double width) {
        // The list of a band is the first level; with 32 lists open, the next one inside is
        // refused.
        if (nesting_ >= kMaxNesting) fail(owner, QStringLiteral("รายการหรือชิ้นส่วนซ้อนกันลึกเกินไป"));
        ++nesting_;
        // Counts down again however the function is left, by return or by exception.
        struct Leave {
            int& n;
            ~Leave() { --n; }
        } leave{nesting_};
        std::vector<Item> out;
        QStringList given; // each item's own "name", for "after"
        int n = 0;
        for (const QJsonValue& v : array(o, "items", owner)) {
            ++n;
            // Unnamed items go by their place, counted from one: the third of the detail band is
            // `detail.3`.
            const QString fallback = QStringLiteral("%1.%2").arg(owner).arg(n);
            if (!v.isObject()) fail(fallback, QStringLiteral("รายการต้องเป็นออบเจกต์"));
            const QJsonObject obj = v.toObject();
            out.push_back(item(obj, fallback, base, width));
            if (obj.contains(u"after")) {
                const QString lead = string(obj, "after", {}, out.back().name);
                // given has one entry for each item before this one, so a position in it is also a
                // position in out. The item itself is not in it yet, so a text cannot follow
                // itself or a later one. Of two items with the same name the first is taken.
                const qsizetype at = given.indexOf(lead);
                // Unnamed items stand in given as empty strings; without the isEmpty test, an
                // empty `after` would match the first of them.
                if (lead.isEmpty() || at < 0 ||
                    (out[size_t(at)].type != ItemType::Label && out[size_t(at)].type != ItemType::Field))
                    fail(out.back().name,
                         QStringLiteral("after ต้องเป็นชื่อของข้อความที่อยู่ก่อนหน้าในรายการเดียวกัน: \"%1\"").arg(lead));
                out.back().after = int(at);
                // A label that leads is laid out even in a mode that does not draw it, because its
                // follower's place depends on where its last line ends.
                out[size_t(at)].leads = true;
            }
            // Added even when empty, as leaving unnamed items out would shift the positions that
            // `after` relies on. It is the name as written, without the prefix of a fragment.
            given << obj.value(u"name").toString();
        }
        return out;
    }

    Item item(const QJsonObject& o, const QString& fallback, const FontStyle& base, double width) {
        Item it;
        it.name = string(o, "name", {}, fallback);
        // A use without a name goes by its fragment. Through a use called `sign`, an item named
        // `date` becomes `sign.date`, and an unnamed second item gets `sign.2` from its fallback,
        // which already carries the prefix.
        if (it.name.isEmpty() && o.value(u"type").toString() == u"use")
            it.name = string(o, "fragment", {}, fallback);
        // Inside a fragment a given name is the fragment's own: messages name it under the use.
        if (it.name.isEmpty())
            it.name = fallback;
        else if (!frames_.empty())
            it.name = frames_.back().owner + u'.' + it.name;
        const QString& where = it.name;
        const QString type = string(o, "type", {}, where);
        it.type = choice<ItemType>(o, "type", ItemType::Label,
                                   {{"label", ItemType::Label},
                                    {"field", ItemType::Field},
                                    {"line", ItemType::Line},
                                    {"box", ItemType::Box},
                                    {"picture", ItemType::Picture},
                                    {"barcode", ItemType::Barcode},
                                    {"repeat", ItemType::Repeat},
                                    {"use", ItemType::Use}},
                                   where);
        // choice has turned a missing type into Label by now; this refuses it rather than reading
        // the item as a label.
        if (type.isEmpty()) fail(where, QStringLiteral("รายการต้องมี type"));
        // Each type has its own list, so a key that would do nothing, such as `expr` on a label or
        // `h` on a repeat, is an error.
        switch (it.type) {
        case ItemType::Label:
            checkKeys(o, {"type",   "name", "x",     "y",      "w",      "h",    "when",    "element",
                          "role",   "text", "font",  "align",  "valign", "wrap", "stretch", "push",
                          "indent", "dots", "lines", "shrink", "cell",   "keep", "after",   "floor"},
                      where);
            break;
        case ItemType::Field:
            checkKeys(o, {"type",   "name", "x",     "y",      "w",      "h",    "when",    "element",
                          "role",   "expr", "font",  "align",  "valign", "wrap", "stretch", "push",
                          "indent", "dots", "lines", "shrink", "cell",   "keep", "after",   "floor"},
                      where);
            break;
        case ItemType::Line:
        case ItemType::Box:
            checkKeys(
                o, {"type", "name", "x", "y", "w", "h", "when", "element", "role", "width", "style", "keep"},
                where);
            break;
        case ItemType::Picture:
            checkKeys(
                o, {"type", "name", "x", "y", "w", "h", "when", "element", "role", "path", "emblem", "align"},
                where);
            break;
        case ItemType::Barcode:
            checkKeys(o,
                      {"type", "name", "x", "y", "w", "h", "when", "element", "role", "expr", "symbology",
                       "text", "font"},
                      where);
            break;
        case ItemType::Repeat:
            checkKeys(o,
                      {"type", "name", "x", "y", "when", "element", "var", "from", "count", "across", "dx",
                       "dy", "skip", "items", "font", "stretch", "cells", "keep", "heads"},
                      where);
            break;
        case ItemType::Use:
            checkKeys(o,
                      {"type", "name", "x", "y", "w", "when", "element", "fragment", "with", "font", "keep"},
                      where);
            break;
        }
        it.x = number(o, "x", 0, where, -300, 300);
        it.y = number(o, "y", 0, where, -300, 300);
        const bool line = it.type == ItemType::Line;
        // By default an item reaches to the right edge of what surrounds it: at x 40 in a body 160
        // wide it gets 120, and past the edge 0. A rule starts from 0 instead, and may run left or
        // up through a negative `w` or `h`.
        it.w = number(o, "w", line ? 0 : std::max(0.0, width - it.x), where, line ? -300 : 0, 300);
        it.h = number(o, "h", 0, where, line ? -300 : 0, 300);
        it.when = expression(o, "when", where);
        it.element = integer(o, "element", 0, where, 0, 999);
        it.role = choice<Role>(o, "role", Role::Auto,
                               {{"form", Role::Form}, {"data", Role::Data}, {"always", Role::Always}}, where);
        it.font = font(o.value(u"font"), base, where);
        it.keep = boolean(o, "keep", false, where);

        switch (it.type) {
        case ItemType::Label:
        case ItemType::Field:
            if (it.type == ItemType::Label) {
                it.text = string(o, "text", {}, where);
            } else {
                it.expr = expression(o, "expr", where);
                if (it.expr.isNull()) fail(where, QStringLiteral("field ต้องมี expr"));
            }
            it.align = choice<HAlign>(o, "align", HAlign::Left,
                                      {{"left", HAlign::Left},
                                       {"center", HAlign::Center},
                                       {"right", HAlign::Right},
                                       {"justify", HAlign::Justify}},
                                      where);
            it.valign = choice<VAlign>(o, "valign", VAlign::Top,
                                       {{"top", VAlign::Top},
                                        {"middle", VAlign::Middle},
                                        {"bottom", VAlign::Bottom},
                                        {"baseline", VAlign::Baseline}},
                                       where);
            it.wrap = boolean(o, "wrap", false, where);
            it.stretch = boolean(o, "stretch", false, where);
            // A value longer than its one-line box is set smaller rather than run over its neighbours.
            it.shrink = boolean(o, "shrink", it.type == ItemType::Field && !it.wrap, where);
            it.indent = number(o, "indent", 0, where, 0, 300); // as wide as an item may be
            it.dots =
                choice<Dots>(o, "dots", Dots::None, {{"under", Dots::Under}, {"after", Dots::After}}, where);
            it.lines = integer(o, "lines", 0, where, 0, 50);
            // `lines` is either the number of dotted lines an empty box shows or the lines a
            // wrapped text must shrink into. Since `shrink` is off by default once a field wraps,
            // a wrapped field with `lines` and no dots under it has to ask for `shrink` itself.
            if (it.lines > 0 && it.dots != Dots::Under && !(it.wrap && it.shrink))
                fail(where, QStringLiteral("lines ใช้ได้เฉพาะกับ dots under หรือ wrap กับ shrink"));
            // 0 stands for "not given"; Run::floorOf then chooses by whether the text is a cell.
            it.floor = number(o, "floor", 0, where, 4, 96);
            if (o.contains(u"floor") && !it.shrink) fail(where, QStringLiteral("floor ใช้ได้เฉพาะกับ shrink"));
            it.push = boolean(o, "push", false, where);
            if (it.push && !it.wrap) fail(where, QStringLiteral("push ใช้ได้เฉพาะกับ wrap"));
            if (o.contains(u"cell"))
                it.cell = boolean(o, "cell", false, where) ? Item::Cell::Yes : Item::Cell::No;
            // Two ways of growing that exclude each other: a pushing text moves down what stands
            // under it by the lines it adds, a stretching one raises the height of its band.
            if (it.push && it.stretch) fail(where, QStringLiteral("push ใช้ร่วมกับ stretch ไม่ได้"));
            // Tested after the default is in, so a text without `w` that starts at or past the
            // right edge, with 0 left to it, fails here too.
            if (it.w <= 0) fail(where, QStringLiteral("ต้องมีความกว้าง w"));
            it.qfont = makeFont(it.font);
            break;
        case ItemType::Line:
        case ItemType::Box:
            it.penWidth = number(o, "width", 0.2, where, 0, 5);
            it.style = choice<LineStyle>(
                o, "style", LineStyle::Solid,
                {{"solid", LineStyle::Solid}, {"dot", LineStyle::Dot}, {"dash", LineStyle::Dash}}, where);
            break;
        case ItemType::Picture:
            it.path = expression(o, "path", where);
            it.emblem = expression(o, "emblem", where);
            // Equal means both given or neither. Run::picture evaluates the emblem if there is one
            // and otherwise relies on the path, so exactly one must be there.
            if (it.path.isNull() == it.emblem.isNull())
                fail(where, QStringLiteral("picture ต้องมี path หรือ emblem อย่างใดอย่างหนึ่ง"));
            it.align = choice<HAlign>(
                o, "align", HAlign::Left,
                {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}}, where);
            // The picture is scaled to fit this box with its proportions kept, so both sides are
            // needed.
            if (it.w <= 0 || it.h <= 0) fail(where, QStringLiteral("picture ต้องมี w และ h"));
            break;
        case ItemType::Barcode:
            it.expr = expression(o, "expr", where);
            if (it.expr.isNull()) fail(where, QStringLiteral("barcode ต้องมี expr"));
            it.symbology =
                choice<Symbology>(o, "symbology", Symbology::Code128,
                                  {{"code128", Symbology::Code128}, {"code39", Symbology::Code39}}, where);
            // A switch here, not the string it is in a label: unless turned off, the encoded data
            // is set as a caption under the bars, in the font of the item.
            it.humanReadable = boolean(o, "text", true, where);
            if (it.w <= 0 || it.h <= 0) fail(where, QStringLiteral("barcode ต้องมี w และ h"));
            it.qfont = makeFont(it.font);
            break;
        case ItemType::Repeat: {
            it.var = string(o, "var", QStringLiteral("k"), where).toLower();
            if (!isIdentifier(it.var)) fail(where, QStringLiteral("var %1 ไม่ใช่ชื่อที่ใช้ได้").arg(it.var));
            it.from = integer(o, "from", 1, where, -1000, 1000);
            it.count = integer(o, "count", 0, where, 0, 1000);
            it.across = integer(o, "across", 1, where, 1, 100);
            it.dx = number(o, "dx", 0, where, -300, 300);
            it.dy = number(o, "dy", 0, where, -300, 300);
            it.skip = expression(o, "skip", where);
            it.heads = number(o, "heads", 0, where, 0, 100);
            it.stretch = boolean(o, "stretch", false, where);
            it.shrink = boolean(o, "shrink", false, where);
            // Where columns step to the right, dx is the room of each: with dx 80, an item at x 10
            // without a `w` is 70 wide. Otherwise the items have what is left of the surroundings.
            it.items = items(o, where, it.font, it.dx > 0 ? it.dx : width - it.x);
            // A repeat's rows are a table's unless it says otherwise (signature lines two to a row).
            markCells(it.items, boolean(o, "cells", true, where));
            // `role` is not among a repeat's keys; the items inside decide by their own roles what
            // prints.
            it.role = Role::Always;
            break;
        }
        case ItemType::Use:
            use(o, it);
            it.role = Role::Always; // its items carry their own roles
            break;
        }
        return it;
    }

    // ---- fragments ----

    struct Frame {
        QString fragment;
        QString owner; // the use's name: the fragment's items are named under it
        // Number parameters, already resolved to plain values. Parameters that are expressions are
        // kept in Item::params instead, as they can only be evaluated during a print.
        QHash<QString, double> numbers;
    };

    // A fragment that cannot be found or parsed is reported with the condition that loadLayout
    // uses for the layout itself, not as a LayoutError.
    [[noreturn]] void missingFragment(const QString& where, const QString& detail) const {
        throw db::DbError(db::condition::kLayoutMissing,
                          QStringLiteral("รายงาน %1 รายการ %2: %3").arg(layout_, where, detail));
    }

    QJsonObject fragmentFile(const QString& name, const QString& where) {
        // Only the parsed object is kept, not the items made from it, because each use binds other
        // parameters and so reads its items anew.
        const auto cached = fragments_.constFind(name);
        if (cached != fragments_.constEnd()) return *cached;
        // The folder is empty when parseLayout was called without one; the first use then ends
        // here.
        if (fragmentFolder_.isEmpty()) missingFragment(where, QStringLiteral("ไม่พบชิ้นส่วน %1").arg(name));
        const QString path = QDir(fragmentFolder_).filePath(name + QStringLiteral(".json"));
        QFile file(path);
        if (!QFileInfo(path).isFile())
            missingFragment(where, QStringLiteral("ไม่พบชิ้นส่วน %1 (%2)").arg(name, path));
        if (!file.open(QIODevice::ReadOnly))
            missingFragment(where, QStringLiteral("เปิดชิ้นส่วน %1 ไม่ได้: %2").arg(name, file.errorString()));
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &err);
        if (err.error != QJsonParseError::NoError)
            missingFragment(where, QStringLiteral("ชิ้นส่วน %1 อ่านไม่ได้: %2 (ตำแหน่ง %3)")
                                       .arg(name, err.errorString())
                                       .arg(err.offset));
        if (!doc.isObject())
            missingFragment(where, QStringLiteral("ชิ้นส่วน %1 อ่านไม่ได้: ไม่ใช่ออบเจกต์ JSON").arg(name));
        fragments_.insert(name, doc.object());
        return doc.object();
    }

    // A use: the fragment's parameters bound from "with" (or their defaults), its items read under them.
    void use(const QJsonObject& o, Item& it) {
        const QString& where = it.name;
        it.fragment = string(o, "fragment", {}, where);
        if (it.fragment.isEmpty()) fail(where, QStringLiteral("use ต้องมี fragment"));
        // No slash or dot gets through, so the name cannot lead out of the fragment folder when
        // fragmentFile builds a path from it.
        if (!isLayoutName(it.fragment)) fail(where, QStringLiteral("ชื่อชิ้นส่วน \"%1\" ใช้ไม่ได้").arg(it.fragment));
        // The open fragments from the outside in, headed by the layout for the sake of the
        // message. mid(1) leaves the layout out of the test, since a fragment may bear the same
        // name. Where a uses b and b uses a again, the message ends in "a → b → a".
        QStringList chain{layout_};
        for (const Frame& f : frames_)
            chain << f.fragment;
        if (chain.mid(1).contains(it.fragment))
            fail(where, QStringLiteral("ชิ้นส่วน %1 ใช้ตัวเองซ้อนกัน: %2")
                            .arg(it.fragment, (chain << it.fragment).join(QStringLiteral(" → "))));
        const QJsonObject root = fragmentFile(it.fragment, where);
        auto failIn = [&](const QString& detail) {
            fail(where, QStringLiteral("ชิ้นส่วน %1: %2").arg(it.fragment, detail));
        };
        checkKeys(root, {"description", "params", "items", "signer", "keep"}, where);
        it.signer = boolean(root, "signer", false, where);
        // Either side can ask for it; a `keep` of false at the use does not overrule the fragment.
        it.keep = it.keep || boolean(root, "keep", false, where);

        const QJsonValue declared = root.value(u"params");
        if (!declared.isUndefined() && !declared.isObject()) failIn(QStringLiteral("params ต้องเป็นออบเจกต์"));
        const QJsonValue given = o.value(u"with");
        if (!given.isUndefined() && !given.isObject()) fail(where, QStringLiteral("with ต้องเป็นออบเจกต์"));
        // An undefined value becomes an empty object, so a fragment without params and a use
        // without `with` need no case of their own.
        const QJsonObject params = declared.toObject();
        const QJsonObject with = given.toObject();
        for (auto p = with.begin(); p != with.end(); ++p)
            if (p.key() != u"comment" && !params.contains(p.key()))
                failIn(QStringLiteral("ไม่มีพารามิเตอร์ \"%1\"").arg(p.key()));

        // Filled now but pushed onto frames_ only after both loops. Until then frames_.back() is
        // the fragment around this use, where a `$name` in `with` belongs; pushed earlier, that
        // name would be sought among the very parameters being bound.
        Frame frame{it.fragment, it.name, {}};
        // A number's default may be another number parameter of the fragment ("$centre_w"): read
        // once the others are bound.
        std::vector<std::pair<QString, QString>> sameAs;
        for (auto p = params.begin(); p != params.end(); ++p) {
            const QString param = p.key();
            if (param == u"comment") continue;
            if (!isIdentifier(param)) failIn(QStringLiteral("พารามิเตอร์ %1 ไม่ใช่ชื่อที่ใช้ได้").arg(param));
            if (!p.value().isObject()) failIn(QStringLiteral("พารามิเตอร์ %1 ต้องเป็นออบเจกต์").arg(param));
            const QJsonObject decl = p.value().toObject();
            const QString at = QStringLiteral("%1 (ชิ้นส่วน %2 พารามิเตอร์ %3)").arg(where, it.fragment, param);
            checkKeys(decl, {"kind", "default"}, at);
            const QString kind = string(decl, "kind", QStringLiteral("expr"), at);
            if (kind != u"number" && kind != u"expr") fail(at, QStringLiteral("kind ต้องเป็น expr หรือ number"));
            // The value given, else the default; read in the scope of the use (an enclosing fragment's
            // "$name" numbers).
            const bool isGiven = with.contains(param);
            const QJsonObject& source = isGiven ? with : decl;
            // A name that passed isIdentifier is plain ASCII, so Latin-1 loses nothing. The array
            // must outlive the calls below, which get a bare pointer into it.
            const QByteArray key = isGiven ? param.toLatin1() : QByteArrayLiteral("default");
            // A parameter declared without a `default` is thereby a required one.
            if (!source.contains(QLatin1String(key)))
                failIn(QStringLiteral("ต้องให้ค่าพารามิเตอร์ %1 ใน with").arg(param));
            const QJsonValue def = decl.value(u"default");
            if (kind == u"number" && !isGiven && def.isString() && def.toString().startsWith(u'$'))
                sameAs.emplace_back(param, def.toString().mid(1).toLower());
            else if (kind == u"number")
                frame.numbers.insert(param, number(source, key.constData(), 0, at, -1000, 1000));
            else
                it.params.emplace_back(param, expression(source, key.constData(), at));
        }

        for (const auto& [param, other] : sameAs) {
            // With a_w defaulting to 40 and b_w to `$a_w`, a use that gives a_w as 55 has put 55
            // in numbers by now, and b_w becomes 55 too. Expression parameters are not in numbers,
            // so a default that names one fails.
            const auto value = frame.numbers.find(other);
            if (value == frame.numbers.end())
                failIn(QStringLiteral("พารามิเตอร์ %1: ไม่มีพารามิเตอร์ตัวเลข %2").arg(param, other));
            frame.numbers.insert(param, *value);
        }

        // From here on a `$name` means this fragment's numbers. The frame has to go again after
        // the items, or those that follow the use in the outer list would be named under it and
        // see its numbers.
        frames_.push_back(std::move(frame));
        it.items = items(root, it.name, it.font, it.w);
        frames_.pop_back();
    }

    QString layout_;
    QString fragmentFolder_;
    // A starting value only; read() sets the real width before it reads a band.
    double bodyWidth_ = 160;
    std::vector<Frame> frames_;             // the fragments being read, outermost first
    int nesting_ = 0;                       // the item lists being read, one inside another
    QHash<QString, QJsonObject> fragments_; // each fragment file read once per layout
};

} // namespace

bool isLayoutName(const QString& name) {
    // Holds for layouts and fragments alike, as both names become file names. An empty name does
    // not match.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_]+$"));
    return valid.match(name).hasMatch();
}

// Bytes that are not a JSON object end in a DbError, a broken rule inside the object in the
// LayoutError of the Reader. An empty fragmentFolder is accepted and matters only to a layout with
// a use in it.
Layout parseLayout(const QByteArray& json, const QString& name, const QString& fragmentFolder) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError)
        throw db::DbError(
            db::condition::kLayoutMissing,
            QStringLiteral("รายงาน %1 อ่านไม่ได้: %2 (ตำแหน่ง %3)").arg(name, err.errorString()).arg(err.offset));
    if (!doc.isObject())
        throw db::DbError(db::condition::kLayoutMissing,
                          QStringLiteral("รายงาน %1 อ่านไม่ได้: ไม่ใช่ออบเจกต์ JSON").arg(name));
    return Reader(name, fragmentFolder).read(doc.object());
}

Layout loadLayout(const QString& folder, const QString& name) {
    if (!isLayoutName(name))
        throw db::DbError(db::condition::kLayoutMissing, QStringLiteral("ชื่อรายงาน \"%1\" ใช้ไม่ได้").arg(name));
    const QString path = QDir(folder).filePath(name + QStringLiteral(".json"));
    QFile file(path);
    // Asked before opening, so that a layout that is not there and one that cannot be opened give
    // different messages.
    if (!QFileInfo(path).isFile())
        throw db::DbError(db::condition::kLayoutMissing,
                          QStringLiteral("ไม่พบรายงาน %1 (%2)").arg(name, path));
    if (!file.open(QIODevice::ReadOnly))
        throw db::DbError(db::condition::kLayoutMissing,
                          QStringLiteral("เปิดรายงาน %1 ไม่ได้: %2").arg(name, file.errorString()));
    // Fragments are looked for in the folder `fragments` beside the layouts; whether it exists
    // shows only when a use needs a file from it.
    return parseLayout(file.readAll(), name, QDir(folder).filePath(QStringLiteral("fragments")));
}

} // namespace mrv::report
