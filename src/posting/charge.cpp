/*
 * Works out how a receipt's amount is spread over a project's allocation sources and what the
 * project has left. A split is made by initialSplit, adjusted by editSplit and stored as
 * fixed-width text that parseUsengob reads back. The project is looked up in boko from the key
 * kept in the case, and chargeTable joins its amounts with the split for display. Nothing here
 * writes to a table.
 */
#include "posting/charge.h"

#include "core/numtext.h"
#include "db/database.h"
#include "settings/allocation.h"

#include <algorithm>

namespace mrv::posting {

namespace {

constexpr int kAmountWidth = 14;

db::Cursor cursorOn(db::Table& t) {
    return db::Cursor(t.database().table(t.def(), t.year()));
}

} // namespace

Decimal caseAmount(const cases::CaseRow& c, int vatMode) {
    return c.number(vatMode == 1 ? "total7sum" : "totalsum");
}

// Gives the position of the last name that is not blank, not a count: "A", "", "C" gives 3, so a
// gap still counts as a source.
int namedSources(const QStringList& names) {
    int s = 1;
    for (int n = 0; n < int(names.size()) && n < kSources; ++n)
        if (!names[n].trimmed().isEmpty()) s = n + 1;
    return s;
}

QString usengobText(const Split& a) {
    QString s;
    for (const Decimal& d : a)
        s += str(d, kAmountWidth, 2);
    return s;
}

// A slice that is blank, unreadable or past the end of a short text leaves its source at 0,
// without an error.
Split parseUsengob(const QString& text) {
    Split a{};
    for (int n = 0; n < kSources; ++n) {
        const QString slice = text.mid(n * kAmountWidth, kAmountWidth).trimmed();
        Decimal d;
        if (!slice.isEmpty() && Decimal::tryParse(slice, d)) a[size_t(n)] = d;
    }
    return a;
}

Split initialSplit(const Decimal& amount) {
    Split a{};
    a[0] = amount;
    return a;
}

Split editSplit(Split a, int n, const Decimal& typed, const Decimal& amount, int named) {
    if (n < 1 || n > named || n > kSources) return a;
    if (typed < Decimal(0) || typed > amount) return a;
    a[size_t(n - 1)] = typed;
    // With amount 100, three sources and the split 60, 0, 40, typing 50 for source 2 makes the
    // running total 110. Source 2 is cut to 100 - 60 = 40 and source 3 becomes 0. `settled` holds
    // the sum before the current source, so it gives what is left.
    Decimal running = a[0], settled = a[0];
    for (int i = 2; i <= named; ++i) {
        Decimal& ai = a[size_t(i - 1)];
        running += ai;
        if (running > amount) {
            ai = amount - settled;
            for (int j = i + 1; j <= named; ++j)
                a[size_t(j - 1)] = Decimal();
            break;
        }
        if (i == named) ai = amount - settled;
        settled += ai;
    }
    for (int j = named + 1; j <= kSources; ++j)
        a[size_t(j - 1)] = Decimal();
    return a;
}

ProjectKey keyOf(const db::Cursor& boko) {
    if (boko.eof()) return {};
    return {boko.number(QStringLiteral("idno")).toInt64(), boko.number(QStringLiteral("order")).toInt64()};
}

std::optional<qint64> findProject(db::Table& boko, const ProjectKey& key, bool liveOnly) {
    // A case with no remembered project has the key 0 and 0, which must not match a row.
    if (key.isNone()) return std::nullopt;
    db::Cursor c = cursorOn(boko);
    // A live project must pass two tests: its record is not marked deleted, and its del field is
    // not "*". With liveOnly false both are dropped.
    c.setShowDeleted(!liveOnly);
    db::Filter f = db::Filter::eq(QStringLiteral("idno"), key.department) &&
                   db::Filter::eq(QStringLiteral("order"), key.project);
    if (liveOnly) f = f && db::Filter::ne(QStringLiteral("del"), QStringLiteral("*"));
    c.setFilter(f);
    if (!c.top()) return std::nullopt;
    return c.recno();
}

std::optional<qint64> firstProject(db::Table& boko) {
    db::Cursor c = cursorOn(boko);
    c.setOrder(QStringLiteral("bokond1"));
    c.setFilter(db::Filter::ne(QStringLiteral("del"), QStringLiteral("*")));
    if (!c.top()) return std::nullopt;
    return c.recno();
}

namespace {
ProjectKey rememberedKey(const cases::CaseRow& c) {
    return {c.number("nongob").toInt64(), c.number("orderngob").toInt64()};
}
} // namespace

OpeningCharge openingCharge(const cases::CaseRow& c, db::Table& boko) {
    OpeningCharge o;
    if (c.number("chayngob").toInt64() != 1) return o;
    o.remembered = rememberedKey(c);
    o.project = findProject(boko, o.remembered);
    o.charged = o.project.has_value();
    // Also true when chayngob is 1 but the remembered key is empty.
    o.rememberedMissing = !o.charged;
    return o;
}

std::optional<qint64> chosenProject(const cases::CaseRow& c, db::Table& boko) {
    // chayngob is not checked here, so a remembered key is used even if the case is not charged at
    // present.
    if (std::optional<qint64> r = findProject(boko, rememberedKey(c))) return r;
    return firstProject(boko);
}

ChargeTable chargeTable(const db::Cursor& boko, const Split& split, const Decimal& amount) {
    ChargeTable t;
    // With no project, allocated and used stay 0, and the amounts of this charge show as negative
    // in willRemain.
    if (!boko.eof()) {
        const settings::alloc::Amounts a = settings::alloc::amountsOf(boko);
        for (int n = 0; n < kSources; ++n) {
            ChargeRow& r = t.sources[size_t(n)];
            r.allocated = a.allocated[size_t(n)];
            r.used = a.used[size_t(n)];
        }
    }
    for (int n = 0; n < kSources; ++n) {
        ChargeRow& r = t.sources[size_t(n)];
        r.remaining = r.allocated - r.used;
        r.now = split[size_t(n)];
        r.willRemain = r.remaining - r.now;
        t.total.allocated += r.allocated;
        t.total.used += r.used;
    }
    t.total.remaining = t.total.allocated - t.total.used;
    // The total takes the receipt's amount itself, not the sum of the split.
    t.total.now = amount;
    t.total.willRemain = t.total.remaining - amount;
    return t;
}

} // namespace mrv::posting
