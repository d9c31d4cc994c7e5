#pragma once
// The allocation charge of a posting: the receipt's amount charged to a budget project's allocation,
// split over the named allocation sources, or paid from other money. The split lives on the posting
// form; the posting adds it to the project's used amounts and records it in the case (chayngob,
// nongob, orderngob, usengob), the withdrawal gives it back.
#include "cases/caserow.h"
#include "db/cursor.h"
#include "db/decimal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace mrv::posting {

constexpr int kSources = 10;
using Split = std::array<Decimal, kSources>;

// The case amount: total7sum when the prices include VAT (VAT mode 1), else totalsum.
Decimal caseAmount(const cases::CaseRow& c, int vatMode);
// The number of named sources (the names fill the slots from 1 up), at least 1.
int namedSources(const QStringList& names);

// usengob: ten amounts right-aligned in 14 characters with two decimals; a blank slice reads 0.
QString usengobText(const Split& a);
Split parseUsengob(const QString& text);
inline QString blankUsengob() {
    return QString(140, u' ');
}

// The initial split: the whole amount on the first source.
Split initialSplit(const Decimal& amount);
// A typed amount of source n (1..S) replacing `old`: below 0 or above C puts the old value back;
// otherwise the split is rebalanced from the first source so that a1..aS add up to C (the first
// is never changed by it, the last named source takes the rest, a source at which the running
// total passes C is cut to what is left and every later one becomes 0).
Split editSplit(Split split, int n, const Decimal& typed, const Decimal& amount, int named);

// A project of boko by its key (department number, project number).
struct ProjectKey {
    qint64 department = 0, project = 0;
    bool isNone() const { return department == 0 && project == 0; }
    friend bool operator==(const ProjectKey&, const ProjectKey&) = default;
};
ProjectKey keyOf(const db::Cursor& boko);
// The live project with this key, found in boko's rows; its record number, or nothing.
std::optional<qint64> findProject(db::Table& boko, const ProjectKey& key, bool liveOnly = true);
// The first live project in department and project order.
std::optional<qint64> firstProject(db::Table& boko);

// What the form starts with: option 1 on the case's remembered project when it is charged to one
// that still exists, else option 2. Opening writes nothing: a remembered project that is gone is
// shown as missing, and the posting or the withdrawal decides under its locks.
struct OpeningCharge {
    bool charged = false;           // option 1
    std::optional<qint64> project;  // its boko record
    bool rememberedMissing = false; // chayngob 1 but the project is no longer there
    ProjectKey remembered;
};
OpeningCharge openingCharge(const cases::CaseRow& c, db::Table& boko);
// Choosing option 1: the case's remembered project, or the first live one.
std::optional<qint64> chosenProject(const cases::CaseRow& c, db::Table& boko);

// The rows of the charge table of one project: allocated, used, remaining, this time, will remain.
struct ChargeRow {
    Decimal allocated, used, remaining, now, willRemain;
};
struct ChargeTable {
    ChargeRow total;
    std::array<ChargeRow, kSources> sources{};
};
ChargeTable chargeTable(const db::Cursor& boko, const Split& split, const Decimal& amount);

} // namespace mrv::posting
