// One test over every document declaration: what it is bound to, its flags, its settings, its save
// list and its layouts hang together; a save changes no character of the case row outside the
// form's own fields and slices, keeps what another machine wrote meanwhile into other documents'
// slices, and Esc stores nothing.
#include "docfixture.h"

#include "data/address.h"
#include "documents/registry.h"
#include "report/layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <map>
#include <set>

namespace mrv::test {
namespace {

using namespace documents;

// Where the form writes: whole fields, and the character ranges of packed fields.
struct Footprint {
    std::set<QString> fields;
    std::map<QString, std::vector<std::pair<int, int>>> ranges; // field -> [start, width]
    void addSlice(const QString& name) {
        const cases::Slice& s = cases::slice(name);
        ranges[s.field].push_back({s.start, s.width});
    }
    bool inside(const QString& field, int position) const { // position from 1
        auto it = ranges.find(field);
        if (it == ranges.end()) return false;
        for (const auto& [start, width] : it->second)
            if (position >= start && position < start + width) return true;
        return false;
    }
};

Footprint footprint(const DocumentDef& d) {
    Footprint f;
    for (const Box& b : d.boxes) {
        if (b.write == Write::Never) continue;
        if (b.bind.kind == Binding::Kind::Field) f.fields.insert(b.bind.name);
        if (b.bind.kind == Binding::Kind::Slice) f.addSlice(b.bind.name);
    }
    for (const SaveItem& i : d.save) {
        if (i.kind == SaveItem::Kind::Fixed) f.fields.insert(i.name);
        for (const QString& w : i.writes)
            if (cases::findSlice(w))
                f.addSlice(w);
            else
                f.fields.insert(w);
    }
    return f;
}

int bindingWidth(const Binding& b) {
    return b.kind == Binding::Kind::Field ? data::master1().field(b.name).width : cases::slice(b.name).width;
}

// Every slot of dta a layout (and the fragments it uses) reads, and the names it prints as slices.
struct LayoutReads {
    std::set<int> dtaSlots;
    std::set<QString> slices, fields;
};
// The expressions of a layout file: every string in it but its descriptions and comments.
void expressionsOf(const QJsonValue& v, QStringList& out) {
    if (v.isString()) out << v.toString();
    if (v.isArray())
        for (const QJsonValue& x : v.toArray())
            expressionsOf(x, out);
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it.key() != QLatin1String("description") && it.key() != QLatin1String("comment"))
                expressionsOf(it.value(), out);
    }
}

void readsOf(const QString& file, LayoutReads& out, std::set<QString>& seen) {
    if (!seen.insert(file).second) return;
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    const QJsonObject layout = QJsonDocument::fromJson(f.readAll()).object();
    QStringList expressions;
    expressionsOf(layout, expressions);
    const QString text = expressions.join(u'\n');
    static const QRegularExpression dta(QStringLiteral("dta\\((\\d+)\\)")),
        slice(QStringLiteral("slice\\('(\\w+)'\\)")), field(QStringLiteral("master1\\.(\\w+)"));
    for (auto m = dta.globalMatch(text); m.hasNext();)
        out.dtaSlots.insert(m.next().captured(1).toInt());
    for (auto m = slice.globalMatch(text); m.hasNext();)
        out.slices.insert(m.next().captured(1));
    for (auto m = field.globalMatch(text); m.hasNext();)
        out.fields.insert(m.next().captured(1));
    // The fragments it uses.
    std::function<void(const QJsonValue&)> uses = [&](const QJsonValue& v) {
        if (v.isArray())
            for (const QJsonValue& x : v.toArray())
                uses(x);
        if (!v.isObject()) return;
        const QJsonObject o = v.toObject();
        if (o.value(QLatin1String("type")).toString() == QLatin1String("use"))
            readsOf(report::testing::reportsFolder() + QStringLiteral("/fragments/") +
                        o.value(QLatin1String("fragment")).toString() + QStringLiteral(".json"),
                    out, seen);
        for (auto it = o.begin(); it != o.end(); ++it)
            uses(it.value());
    };
    uses(layout);
}

TEST(DeclarationsTest, EveryDeclarationHangsTogether) {
    ASSERT_FALSE(declarations().empty());
    registerSliceFunction();
    std::set<QString> names;
    for (const DocumentDef* d : declarations()) {
        SCOPED_TRACE(d->name.toStdString());
        EXPECT_TRUE(names.insert(d->name).second);
        EXPECT_EQ(declaration(d->name), d);
        // One save/print page; a form that stores nothing (typed and printed only) has none.
        EXPECT_EQ(
            std::count_if(d->pages.begin(), d->pages.end(), [](const Page& p) { return p.kind->saves; }),
            d->save.empty() && d->savePage() < 0 ? 0 : 1);

        // Boxes: bound to fields and slices that exist, at their width and kind, none twice, no
        // whole packed field beside its own slices.
        std::set<QString> ids, bindings, wholeFields, slicedFields;
        for (const Box& b : d->boxes) {
            SCOPED_TRACE(b.id.toStdString());
            EXPECT_TRUE(ids.insert(b.id).second);
            EXPECT_TRUE(b.page >= 0 && b.page < int(d->pages.size()));
            if (!b.blankOf.isEmpty()) {
                ASSERT_NE(d->box(b.blankOf), nullptr);
                EXPECT_TRUE(d->box(b.blankOf)->bind.bound());
            }
            if (!b.bind.bound()) continue;
            EXPECT_TRUE(bindings.insert(b.bind.name).second);
            if (b.bind.kind == Binding::Kind::Field) {
                const int i = data::master1().fieldIndex(b.bind.name);
                ASSERT_GE(i, 0);
                const db::FieldDef& f = data::master1().field(i);
                wholeFields.insert(f.name);
                EXPECT_EQ(f.type, b.kind->field);
                if (b.kind->decimals) {
                    EXPECT_EQ(f.decimals, *b.kind->decimals);
                }
            } else {
                const cases::Slice* s = cases::findSlice(b.bind.name);
                ASSERT_NE(s, nullptr);
                EXPECT_NE(s->kind, cases::SliceKind::Free);
                EXPECT_LE(s->start - 1 + s->width, data::master1().field(s->field).width);
                slicedFields.insert(s->field);
                EXPECT_EQ(s->kind, b.kind->slice);
            }
            if (b.width > 0 && b.kind == &kinds::text()) {
                EXPECT_EQ(b.width, bindingWidth(b.bind));
            }
        }
        for (const QString& f : wholeFields)
            EXPECT_EQ(slicedFields.count(f), 0u) << f.toStdString();

        // The slices the form writes do not overlap.
        const Footprint fp = footprint(*d);
        for (const auto& [field, ranges] : fp.ranges)
            for (size_t i = 0; i < ranges.size(); ++i)
                for (size_t j = i + 1; j < ranges.size(); ++j)
                    EXPECT_TRUE(ranges[i].first + ranges[i].second <= ranges[j].first ||
                                ranges[j].first + ranges[j].second <= ranges[i].first)
                        << field.toStdString();

        // Flags numbered 1..n without gaps, page by page.
        for (size_t i = 0; i < d->flags.size(); ++i) {
            EXPECT_EQ(d->flags[i].number, int(i) + 1);
            if (i > 0) {
                EXPECT_GE(d->flags[i].page, d->flags[i - 1].page);
            }
        }

        // What stands beside something stands by a shown box, a named text or a named table's heads
        // of its own page (a flag may carry words of its own instead), so the form can draw it there.
        auto standsBy = [&d](const QString& beside, int page) {
            if (const Box* b = d->box(beside)) return b->page == page && !b->hidden;
            for (const Text& t : d->texts)
                if (t.id == beside) return t.page == page;
            for (const Table& t : d->tables)
                if (!t.id.isEmpty() && t.id == beside) return t.page == page;
            return false;
        };
        for (const Flag& f : d->flags)
            EXPECT_TRUE(standsBy(f.beside, f.page) || (!f.beside.isEmpty() && f.beside[0].unicode() > 0x7f))
                << "A" << f.number << " by " << f.beside.toStdString();
        for (const Button& b : d->buttons)
            EXPECT_TRUE(b.beside.isEmpty() || standsBy(b.beside, b.page)) << b.id.toStdString();
        for (const LinkList& l : d->links)
            EXPECT_TRUE(l.beside.isEmpty() || standsBy(l.beside, l.page)) << l.id.toStdString();

        // The settings field: one of the year's (or none, for a form that keeps no settings), the
        // digits fit it, its option boxes are options.
        if (!d->settings.field.isEmpty()) {
            EXPECT_TRUE(data::addressPrintSettings().contains(d->settings.field))
                << d->settings.field.toStdString();
        }
        ASSERT_TRUE(!d->settings.digits.empty() || d->settings.field.isEmpty());
        if (!d->settings.digits.empty()) {
            EXPECT_EQ(d->settings.digits.front(), QStringLiteral("mode"));
        }
        if (!d->settings.field.isEmpty()) {
            EXPECT_LE(int(d->settings.digits.size() + d->flags.size()),
                      data::address().field(d->settings.field).width);
        }
        for (const QString& id : d->settings.digits) {
            ASSERT_NE(d->box(id), nullptr) << id.toStdString();
            EXPECT_TRUE(d->box(id)->kind->choice);
        }

        // The save list: every stored box exactly once, nothing that is not stored.
        std::map<QString, int> saved;
        for (const SaveItem& i : d->save) {
            if (i.kind == SaveItem::Kind::Box) ++saved[i.name];
            for (const QString& b : i.boxes)
                ++saved[b];
            if (i.kind == SaveItem::Kind::Box) {
                ASSERT_NE(d->box(i.name), nullptr) << i.name.toStdString();
                EXPECT_TRUE(d->box(i.name)->bind.bound()) << i.name.toStdString();
                EXPECT_NE(d->box(i.name)->write, Write::Never) << i.name.toStdString();
            }
        }
        for (const Box& b : d->boxes)
            EXPECT_EQ(saved[b.id], b.bind.bound() && b.write != Write::Never ? 1 : 0) << b.id.toStdString();

        // Signer blocks: boxes of the form, each in one block only; a person picker fills one block's
        // boxes, or a position alone (an addressee).
        std::map<QString, QString> signerOf;
        for (const Signer& g : d->signers)
            for (const QString& b : {g.rank, g.name, g.position, g.position2, g.date})
                if (!b.isEmpty()) {
                    EXPECT_NE(d->box(b), nullptr) << g.id.toStdString() << " " << b.toStdString();
                    EXPECT_TRUE(signerOf.emplace(b, g.id).second) << b.toStdString();
                }
        for (const Button& b : d->buttons) {
            if (!b.picker || !b.picker->parts.contains(QStringLiteral("rank"))) continue;
            std::set<QString> blocks;
            for (const QString& t : b.targets)
                if (!t.isEmpty()) blocks.insert(signerOf.count(t) ? signerOf[t] : QStringLiteral("-"));
            EXPECT_EQ(blocks.size(), 1u) << b.id.toStdString();
            if (!b.targets.value(1).isEmpty()) {
                EXPECT_EQ(blocks.count(QStringLiteral("-")), 0u) << b.id.toStdString();
            }
        }

        // Buttons, lists and leave rules name boxes the form has.
        for (const Button& b : d->buttons) {
            for (const QString& t : b.targets)
                if (!t.isEmpty()) {
                    EXPECT_NE(d->box(t), nullptr) << b.id.toStdString() << " " << t.toStdString();
                }
            for (const Fill& f : b.fills)
                EXPECT_NE(d->box(f.box), nullptr) << b.id.toStdString() << " " << f.box.toStdString();
            for (const auto& [box, part] : b.alsoSets)
                EXPECT_NE(d->box(box), nullptr) << b.id.toStdString();
        }
        for (const LinkList& l : d->links) {
            EXPECT_LE(l.rows.size(), 6u);
            for (const LinkRow& r : l.rows)
                for (const Fill& f : r.copies)
                    EXPECT_NE(d->box(f.box), nullptr) << l.id.toStdString();
        }
        for (const LeaveRule& l : d->leaves) {
            EXPECT_NE(d->box(l.box), nullptr);
            for (const Fill& f : l.fills)
                EXPECT_NE(d->box(f.box), nullptr);
        }

        // Layouts: each parses, and reads only slots its print fills, slices of the map and
        // fields of the case record.
        for (const PrintPath& p : d->prints) {
            SCOPED_TRACE(p.id.toStdString());
            if (p.instead) continue;
            std::set<int> filled = {5, 6};
            for (const PrintSlot& s : p.values)
                filled.insert(s.slot);
            if (p.buffer) filled.insert(p.buffer->dtaSlots.begin(), p.buffer->dtaSlots.end());
            ASSERT_FALSE(p.layouts.isEmpty());
            for (const QString& layout : p.layouts) {
                SCOPED_TRACE(layout.toStdString());
                try {
                    report::loadLayout(report::testing::reportsFolder(), layout);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << e.what();
                }
                LayoutReads reads;
                std::set<QString> seen;
                readsOf(report::testing::reportsFolder() + u'/' + layout + QStringLiteral(".json"), reads,
                        seen);
                for (int slot : reads.dtaSlots)
                    EXPECT_EQ(filled.count(slot), 1u) << "dta(" << slot << ")";
                for (const QString& s : reads.slices)
                    EXPECT_NE(cases::findSlice(s), nullptr) << s.toStdString();
                for (const QString& f : reads.fields)
                    EXPECT_GE(data::master1().fieldIndex(f), 0) << f.toStdString();
            }
        }
    }
}

class DeclarationSaveTest : public DocumentTest {};

TEST_F(DeclarationSaveTest, ASaveWritesOnlyTheFormsOwnPartsKeepsAnotherMachinesAndEscWritesNothing) {
    OtherMachine other(in, 2);
    start();
    const QString sentinel = QStringLiteral("ฯ");
    const db::TableDef& def = data::master1();
    const std::set<QString> kept = {QStringLiteral("typebj"), QStringLiteral("typenewold"),
                                    QStringLiteral("bab")};
    for (const DocumentDef* d : declarations()) {
        SCOPED_TRACE(d->name.toStdString());
        const qint64 id = newCaseWithLines(cases::Kind::Purchase, 2);
        // Every text of the row a sentinel (the fingerprint's texts excepted).
        db::Assignments fill;
        for (int i = 0; i < def.fieldCount(); ++i) {
            const db::FieldDef& f = def.field(i);
            if (f.type == db::FieldType::Text && !kept.count(f.name))
                fill.emplace_back(f.name, sentinel.repeated(f.width));
        }
        writeCaseFields(fill);
        DocumentModel& m = open(*d);
        if (d->savePage() < 0) {
            // Typed and printed only: every page shown and printed, the row as it was.
            const std::vector<db::Value> before = table(data::master1())->readRow(id);
            for (int p = 0; p < int(d->pages.size()); ++p) {
                m.showPage(p);
                EXPECT_EQ(m.print(PrintTarget::Preview), Outcome::Done) << "page " << p;
            }
            EXPECT_EQ(table(data::master1())->readRow(id), before);
            continue;
        }
        if (d->box(QStringLiteral("w_day"))) {
            ASSERT_TRUE(m.set(QStringLiteral("w_day"), Decimal(12))); // the cascade too
        }

        // Meanwhile another machine writes other documents' slices into each packed field this form
        // writes, wherever the form has no slice of its own.
        const Footprint fp = footprint(*d);
        std::map<QString, int> theirs; // field -> the position written
        for (const auto& [field, ranges] : fp.ranges) {
            const int width = def.field(field).width;
            int pos = 0;
            for (int p = 1; p <= width && !pos; ++p)
                if (!fp.inside(field, p)) pos = p;
            if (!pos) continue;
            QString text = sentinel.repeated(width);
            text[pos - 1] = u'อ';
            other.write(QStringLiteral("master1"), kYear, id, {{field, text}});
            theirs[field] = pos;
        }
        const std::vector<db::Value> before = table(data::master1())->readRow(id);
        ASSERT_EQ(saveAll(), Outcome::Done);
        const std::vector<db::Value> after = table(data::master1())->readRow(id);

        for (int i = 0; i < def.fieldCount(); ++i) {
            const QString f = def.field(i).name;
            SCOPED_TRACE(f.toStdString());
            if (fp.fields.count(f)) continue;
            if (!fp.ranges.count(f)) {
                EXPECT_EQ(after[size_t(i)], before[size_t(i)]);
                continue;
            }
            const QString was = before[size_t(i)].toText(), now = after[size_t(i)].toText();
            ASSERT_EQ(now.size(), was.size());
            for (int p = 1; p <= now.size(); ++p)
                if (!fp.inside(f, p)) {
                    EXPECT_EQ(now[p - 1], was[p - 1]) << "position " << p;
                }
            if (theirs.count(f)) {
                EXPECT_EQ(now[theirs[f] - 1], u'อ');
            }
        }

        // Nothing typed, as opened and once saved: Esc asks nothing.
        const size_t asked = s.desktop.messages.shown.size();
        DocumentModel& quiet = open(*d);
        EXPECT_FALSE(quiet.unsaved());
        ASSERT_EQ(saveAll(), Outcome::Done);
        EXPECT_FALSE(quiet.unsaved());
        EXPECT_EQ(quiet.requestClose(), Outcome::Closed);
        EXPECT_EQ(s.desktop.messages.shown.size(), asked);
        const std::vector<db::Value> saved = table(data::master1())->readRow(id);

        // Edits, then Esc answered No: nothing stored.
        DocumentModel& edited = open(*d);
        bool typed = false;
        for (const Box& b : d->boxes) {
            if (b.readOnly || !b.bind.bound()) continue;
            const QString box = b.id;
            if (b.kind == &kinds::text()) typed |= edited.set(box, QStringLiteral("แก้แล้ว"));
            if (b.kind == &kinds::money()) typed |= edited.set(box, Decimal("1.25"));
            if (b.kind == &kinds::number()) typed |= edited.set(box, Decimal(7));
            if (b.kind == &kinds::date()) typed |= edited.set(box, QDate(2024, 6, 1));
        }
        edited.showPage(0); // a data page: the visited mark set
        EXPECT_EQ(edited.unsaved(), typed);
        s.desktop.messages.answers = {Answer::No};
        EXPECT_EQ(edited.requestClose(), Outcome::Closed);
        EXPECT_EQ(s.desktop.messages.shown.size(), asked + (typed ? 1 : 0));
        s.desktop.messages.answers.clear();
        EXPECT_EQ(edited.showPage(d->savePage()), Outcome::Nothing);
        EXPECT_EQ(table(data::master1())->readRow(id), saved);
    }
}

} // namespace
} // namespace mrv::test
