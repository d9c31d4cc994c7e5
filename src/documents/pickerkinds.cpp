// The picker kinds of the settings' pickers: which picker opens, what it is handed from the boxes and
// which fields of the row chosen fill which part.
#include "documents/kinds.h"

#include "core/session.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "settings/pickers.h"

namespace mrv::documents::kinds {

namespace {

using settings::PersonBuffer;

const QString kRank = QStringLiteral("rank"), kName = QStringLiteral("name"),
              kPosition = QStringLiteral("position"), kId = QStringLiteral("id");

const db::Cursor& work(const char* table) {
    return session().work()[QString::fromLatin1(table)];
}

QString textOf(const Picked& p, const QString& part) {
    auto it = p.find(part);
    return it != p.end() && it->second.isText() ? it->second.toText() : QString();
}

// A person picker: the person buffer loaded with the block's parts; a choice's rank, name and
// position from it, with the staff number of the row chosen for the pickers over namebu.
PickerKind person(const char* opener, const char* table) {
    PickerKind k;
    k.opener = QString::fromLatin1(opener);
    k.parts = {kRank, kName, kPosition, kId};
    k.widths = {{kPosition, 60}};
    k.load = [](const Picked& loaded) {
        PersonBuffer::load(textOf(loaded, kRank), textOf(loaded, kName), textOf(loaded, kPosition));
    };
    k.chosen = [table]() -> std::optional<Picked> {
        Picked p{{kRank, PersonBuffer::rank()},
                 {kName, PersonBuffer::name()},
                 {kPosition, PersonBuffer::position()},
                 {kId, Decimal(0)}};
        if (table) {
            const db::Cursor& c = work(table);
            if (!c.eof()) p[kId] = c.number(QStringLiteral("idno"));
        }
        return p;
    };
    return k;
}

// The department-officer chooser: the officer or head of the chosen department's row of the year.
PickerKind departmentPerson(bool head) {
    PickerKind k;
    k.opener = QStringLiteral("fedpart2");
    k.parts = {kRank, kName, kPosition, kId};
    k.widths = {{kPosition, 60}};
    k.chosen = [head]() -> std::optional<Picked> {
        const db::Cursor& g = work("group");
        if (g.eof())
            return Picked{{kRank, QString()}, {kName, QString()}, {kPosition, QString()}, {kId, Decimal(0)}};
        auto text = [&g](const char* f) { return db::Value(g.text(QString::fromLatin1(f))); };
        return Picked{{kRank, text(head ? "shadmin" : "sadmin")},
                      {kName, text(head ? "hadmin" : "admin")},
                      {kPosition, text(head ? "phadmin" : "padmin")},
                      {kId, Decimal(0)}};
    };
    return k;
}

} // namespace

const PickerKind& staff() {
    static const PickerKind k = person("fnamebu2", "namebu");
    return k;
}

const PickerKind& committee() {
    static const PickerKind k = person("fnamebu3", "namebu");
    return k;
}

const PickerKind& officer() {
    static const PickerKind k = person("fperson3", nullptr);
    return k;
}

const PickerKind& departmentOfficer() {
    static const PickerKind k = departmentPerson(false);
    return k;
}

const PickerKind& departmentHead() {
    static const PickerKind k = departmentPerson(true);
    return k;
}

const PickerKind& department() {
    static const PickerKind k{
        .opener = QStringLiteral("fedpart1"),
        .parts = {kName, kId, QStringLiteral("abbreviation")},
        .chosen = []() -> std::optional<Picked> {
            const db::Cursor& c = work("kgroup");
            if (c.eof()) return std::nullopt;
            return Picked{{kName, c.text(QStringLiteral("part"))},
                          {kId, c.number(QStringLiteral("idno"))},
                          {QStringLiteral("abbreviation"), c.text(QStringLiteral("yopart"))}};
        },
    };
    return k;
}

const PickerKind& project() {
    static const PickerKind k{
        .opener = QStringLiteral("fjad104"),
        .parts = {QStringLiteral("plan"), QStringLiteral("project")},
        .chosen = []() -> std::optional<Picked> {
            const db::Cursor& c = work("boko");
            if (c.eof()) return std::nullopt;
            return Picked{{QStringLiteral("plan"), c.text(QStringLiteral("part"))},
                          {QStringLiteral("project"), c.text(QStringLiteral("krongkan"))}};
        },
    };
    return k;
}

} // namespace mrv::documents::kinds
