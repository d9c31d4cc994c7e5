/*
 * Works out how data versions 4.00 to 4.03 laid out the year tables, by taking fields away from
 * today's definitions and adding the old ones. The results sit in one map, built on first use and
 * keyed by table name and version text. yearTableIn looks a table up there and hands back the
 * caller's own definition when the map has no entry. The number pairs at the end supply the names
 * and widths of the old number and year fields.
 */
#include "maintenance/layouts.h"

#include "data/address.h"
#include "data/group.h"
#include "data/master1.h"
#include "data/namebu.h"
#include "data/namepas.h"
#include "data/sub.h"

#include <QStringList>

#include <map>
#include <set>

namespace mrv::maintenance {

namespace {

// `base` without the fields `drop` and with `add`; the tags that still find their fields stay.
db::TableDef derive(const db::TableDef& base, const QStringList& drop,
                    const std::vector<db::FieldDef>& add = {}) {
    // Names are compared in lower case on both sides, so the spelling of a field in `drop` need
    // not match its definition.
    std::set<QString> gone;
    for (const QString& d : drop)
        gone.insert(d.toLower());
    std::vector<db::FieldDef> fields;
    for (const db::FieldDef& f : base.fields())
        if (!gone.count(f.name.toLower())) fields.push_back(f);
    // Added fields go to the end, so field positions in a derived table differ from the base's;
    // find fields by name, not by today's index.
    fields.insert(fields.end(), add.begin(), add.end());
    std::vector<db::TagDef> tags;
    for (const db::TagDef& t : base.tags()) {
        // One dropped key is enough to lose the whole tag, since an index cannot be kept over a
        // field that is gone.
        bool ok = true;
        for (const QString& k : t.keys)
            ok = ok && !gone.count(k.toLower());
        if (ok) tags.push_back(t);
    }
    return db::TableDef(base.name(), base.folder(), base.lockRank(), std::move(fields), std::move(tags));
}

// Both ends count: ("cr", 26, 35) gives the ten names cr26 to cr35.
QStringList numbered(const QString& stem, int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << stem + QString::number(n);
    return out;
}

std::vector<db::FieldDef> oldCaseFields() {
    std::vector<db::FieldDef> f;
    for (const NumberPair& p : documentNumberPairs()) {
        // The pair's width is that of the joined text. Width 25 gives a number field of 20 and a
        // year field of 4, which leaves one character between them; the approval pair's 24 gives
        // 19 and 4.
        f.push_back(db::C(QString::fromLatin1(p.number), p.width - 5));
        f.push_back(db::C(QString::fromLatin1(p.year), 4));
    }
    f.push_back(db::C(QString::fromLatin1(approvalNumberPair().number), approvalNumberPair().width - 5));
    f.push_back(db::C(QString::fromLatin1(approvalNumberPair().year), 4));
    for (const char* n : {"pratan", "ppratan", "kamkan1", "pkamkan1", "kamkan2", "pkamkan2"})
        f.push_back(db::C(QString::fromLatin1(n), 60));
    return f;
}

const QStringList kRanks = {QStringLiteral("sadmin1"), QStringLiteral("sadmin3"), QStringLiteral("sadmin5"),
                            QStringLiteral("snhmoney"), QStringLiteral("snhpasdo")};

struct Layouts {
    std::map<QString, db::TableDef> byKey; // "master1 4.02"
};

const Layouts& layouts() {
    // Built once, on the first call, and never changed afterwards, so references into the map stay
    // valid until the program ends.
    static const Layouts l = [] {
        Layouts out;
        auto put = [&](const db::TableDef& def, DataVersion v) {
            // emplace keeps the first definition put under a key; a second put of the same table
            // and version would be ignored without a word.
            out.byKey.emplace(def.name() + QLatin1Char(' ') + versionText(v), def);
        };
        for (DataVersion v : {DataVersion::V400, DataVersion::V401, DataVersion::V402}) {
            put(derive(data::address(), kRanks), v);
            put(derive(data::namebu(), {QStringLiteral("sname")}), v);
            put(derive(data::group(), {QStringLiteral("sadmin"), QStringLiteral("shadmin")}), v);
            // namepas gets no entry for 4.00, so yearTableIn answers today's definition for it.
            if (v != DataVersion::V400) put(derive(data::namepas(), {QStringLiteral("sname")}), v);
        }
        put(derive(data::sub(), {QStringLiteral("picture1"), QStringLiteral("picture2"),
                                 QStringLiteral("desc1"), QStringLiteral("desc2")}),
            DataVersion::V400);

        // 4.03 differs in master1 alone: it has cr1 to cr25 but not cr26 to cr35, and none of the
        // old case fields.
        put(derive(data::master1(), numbered(QStringLiteral("cr"), 26, 35)), DataVersion::V403);
        const QStringList packed = numbered(QStringLiteral("cr"), 1, 35);
        // Before 4.03 there are no packed cr texts at all; their place is taken by the separate
        // fields of oldCaseFields.
        put(derive(data::master1(), QStringList{QStringLiteral("d_skr")} + packed, oldCaseFields()),
            DataVersion::V402);
        const QStringList summary = numbered(QStringLiteral("skr"), 1, 6);
        put(derive(data::master1(), QStringList{QStringLiteral("d_skr")} + packed + summary, oldCaseFields()),
            DataVersion::V401);
        // 4.00 kept the request memo's number apart from its year.
        std::vector<db::FieldDef> fields400 = oldCaseFields();
        // nonote exists today as well, so it is dropped from the base below and added again here
        // at its old width, 25 - 5 = 20. Without the drop the table would have two fields of that
        // name.
        fields400.push_back(
            db::C(QString::fromLatin1(requestNumberPair().number), requestNumberPair().width - 5));
        fields400.push_back(db::C(QString::fromLatin1(requestNumberPair().year), 4));
        put(derive(data::master1(),
                   QStringList{QStringLiteral("d_skr"), QStringLiteral("nonote")} + packed + summary +
                       numbered(QStringLiteral("c_re"), 5, 9) + numbered(QStringLiteral("song"), 1, 3) +
                       numbered(QStringLiteral("pra"), 1, 3),
                   fields400),
            DataVersion::V400);
        return out;
    }();
    return l;
}

} // namespace

// Only the exact two-decimal text matches, apart from spaces around it: "4.00" is found, "4" and
// "4.0" are not.
std::optional<DataVersion> dataVersionOf(const QString& version) {
    static const std::map<QString, DataVersion> m{{QStringLiteral("4.00"), DataVersion::V400},
                                                  {QStringLiteral("4.01"), DataVersion::V401},
                                                  {QStringLiteral("4.02"), DataVersion::V402},
                                                  {QStringLiteral("4.03"), DataVersion::V403},
                                                  {QStringLiteral("4.04"), DataVersion::V404}};
    auto it = m.find(version.trimmed());
    if (it == m.end()) return std::nullopt;
    return it->second;
}

QString versionText(DataVersion v) {
    switch (v) {
    case DataVersion::V400:
        return QStringLiteral("4.00");
    case DataVersion::V401:
        return QStringLiteral("4.01");
    case DataVersion::V402:
        return QStringLiteral("4.02");
    case DataVersion::V403:
        return QStringLiteral("4.03");
    case DataVersion::V404:
        break;
    }
    return QStringLiteral("4.04");
}

// The result is either an entry of the static map or `table` itself, so the caller's definition
// must outlive the reference.
const db::TableDef& yearTableIn(const db::TableDef& table, DataVersion v) {
    const auto& m = layouts().byKey;
    auto it = m.find(table.name() + QLatin1Char(' ') + versionText(v));
    return it == m.end() ? table : it->second;
}

const std::vector<NumberPair>& documentNumberPairs() {
    // The order is part of the data format. Six texts of 25 fill the 150 characters from 101 on:
    // lagtisb1 starts at 101, lagrub1 at 126, and lagti1, the last, at 226.
    static const std::vector<NumberPair> p{{"lagtisb1", "lagtisb2", 25}, {"lagrub1", "lagrub2", 25},
                                           {"nojay", "ynojay", 25},      {"nosab", "ynosab", 25},
                                           {"lagti3", "lagti4", 25},     {"lagti1", "lagti2", 25}};
    return p;
}

const NumberPair& approvalNumberPair() {
    static const NumberPair p{"noanu", "ynoanu", 24};
    return p;
}

const NumberPair& requestNumberPair() {
    static const NumberPair p{"nonote", "ynonote", 25};
    return p;
}

} // namespace mrv::maintenance
