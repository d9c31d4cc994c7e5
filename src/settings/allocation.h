#pragma once
// The allocations: the names of the year's ten allocation sources (address.namengob1..10), the
// budget departments (bokoso) with the sums of their projects, and the projects (boko) with the
// amounts allocated and used per source. The rules of the names form (code 109), the departments
// form (code 110) and the projects form; the forms only bind their boxes to these.
//
// The used amounts chay1..chay10 of boko are also written by the posting of receipts on other
// machines, under the whole-table lock of boko. Every write of them here takes that lock (waiting),
// reads the row again under it and writes only the columns this form changes.
#include "core/services.h"
#include "db/cursor.h"
#include "db/decimal.h"

#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace mrv::settings::alloc {

constexpr int kSources = 10;

QString jadsan(int n); // "jadsan<n>"
QString chay(int n);   // "chay<n>"

db::Cursor& bokoso();
db::Cursor& boko();

// The stored names of slots 1..10 (25 characters each, as stored).
QStringList sourceNames();
// A slot holding only blanks is unnamed.
inline bool named(const QString& name) {
    return !name.trimmed().isEmpty();
}

// The allocated and used amounts of one row, source by source.
struct Amounts {
    std::array<Decimal, kSources> allocated{}, used{};
    Decimal allocatedTotal() const;
    Decimal usedTotal() const;
};
Amounts amountsOf(const db::Cursor& c);
Amounts amountsOf(const db::TableDef& def, const std::vector<db::Value>& row);

// The sums over the live projects of department `idno`, read as the table holds them now.
Amounts projectSums(qint64 idno);
// The twenty sums of every department, deleted ones included, in one transaction.
void rebuildAllDepartments();
// The twenty sums of the department in bokoso record `recno`, in one transaction.
void rebuildDepartment(qint64 recno);

// Runs `write` under the whole-table lock of boko, as the posting takes it: waiting until granted,
// taken before the transaction begins, released after it ends.
void underBokoLock(const std::function<void()>& write);

// Soft delete or recall of one row: del "*"/" " together with the engine's deleted mark.
void markDeleted(db::Table& t, qint64 recno, bool deleted);

// --- the names of the sources

// For i = 1..10: a blank box i takes the text of the first non-blank box after it, which is
// blanked. The names keep their order and end up in the first boxes.
QStringList compactNames(QStringList boxes);
// The refusal when the first name is blank after compacting.
Message noNameRefusal();
// The two questions before the names are stored.
Message storeNamesQuestion();
Message storeNamesQuestionAgain();
// In one transaction: the ten slots of the year's row, then jadsan<n> and chay<n> set to 0 in every
// row of bokoso and boko (deleted ones too) for each n = 2..10 whose name is blank.
void storeNames(const QStringList& names);

// --- the budget departments

// The new department: bokoso gets idno = the last row's idno + 1 (deleted rows count) and boko its
// project 1, in one transaction. Returns the new department's record number.
qint64 appendDepartment();
// A new name of a department, carried into every project of it (deleted ones too); a blank name
// keeps the former one. False when nothing was written.
bool renameDepartment(qint64 recno, const QString& name);
// Deletes (or recalls) a department with every project of it. A delete that would leave no live
// department is refused: false, nothing written.
bool deleteDepartment(qint64 recno);
void recallDepartment(qint64 recno);
// No department has a blank name (the departments form closes only then).
bool departmentNamesComplete();

// --- the projects of a department

// A new project of department `idno` with the number after the department's highest (deleted
// projects count); returns its record number.
qint64 appendProject(qint64 idno, const QString& part);
// One typed amount (jadsan<n> or chay<n>) of the project in record `recno`, written alone under the
// lock the posting takes, after reading the row again under it. False, writing nothing, when the
// stored amount is no longer `expected`: another machine changed it meanwhile.
bool storeAmount(qint64 recno, const QString& field, const Decimal& expected, const Decimal& value);
Message amountChangedRefusal();
bool renameProject(qint64 recno, const QString& name);
// A delete that would leave department `idno` without a live project is refused: false.
bool deleteProject(qint64 idno, qint64 recno);
// No project of department `idno` has a blank name (the projects form closes only then).
bool projectNamesComplete(qint64 idno);

// The refusal of a delete that would leave nothing live, and of a close over a blank name.
Message lastOneRefusal();
Message blankDepartmentNameNotice();
Message blankProjectNameNotice();

} // namespace mrv::settings::alloc
