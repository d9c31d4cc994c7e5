#pragma once
// One case of master1 as a typed row: the fields that the case list, the hub, the board and the
// writers decide on, by name and type; every other field by name. Texts come back padded to their
// widths, as the table stores them.
#include "cases/codes.h"
#include "cases/totals.h"
#include "db/table.h"
#include "db/value.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace mrv::db {
class Cursor;
class Table;
} // namespace mrv::db

namespace mrv::cases {

class CaseRow {
public:
    // The row a cursor shows (its buffered edits included). A cursor that reads some fields alone
    // gives a row of those fields: asking it for another is a caller's fault (std::logic_error).
    static CaseRow of(const db::Cursor& master1);
    // The row as the table holds it now; nothing when there is no such record.
    static std::optional<CaseRow> stored(db::Table& master1, qint64 recno);
    // The given values, blank elsewhere, of no record: a case to decide on before it is stored.
    static CaseRow of(const db::Assignments& values);

    qint64 recno() const { return recno_; }

    qint64 idno() const { return whole("idno"); }
    QString bar1() const { return text("bar1"); }
    // edit_log false: the administrator's edit lock is set.
    bool editLocked() const { return !logical("edit_log"); }
    QString typebj() const { return text("typebj"); }
    int dyma() const { return int(whole("dyma")); }
    // The kind by its stored text; nothing when typebj holds no kind.
    std::optional<Kind> kind() const { return kindOfText(typebj()); }
    QString typenewold() const { return text("typenewold"); }
    QString bab() const { return text("bab"); }
    QString n_bab() const { return text("n_bab"); }
    QString n_dyma() const { return text("n_dyma"); }
    bool posted() const { return logical("trantabian"); }
    QString ran() const { return text("ran"); }
    QString add1() const { return text("add1"); }
    int order() const { return int(whole("order")); }
    int orderline() const { return int(whole("orderline")); }
    int kidpasee() const { return int(whole("kidpasee")); }
    Decimal pasee() const { return number("pasee"); }
    int price2y() const { return int(whole("price2y")); }
    QDate daybj() const { return date("daybj"); }
    CaseTotals totals() const;

    db::Value value(const QString& field) const;
    QString text(const char* field) const;
    Decimal number(const char* field) const;
    QDate date(const char* field) const;
    bool logical(const char* field) const;

private:
    CaseRow(qint64 recno, std::vector<db::Value> values, std::vector<int> fields = {})
        : recno_(recno), values_(std::move(values)), fields_(std::move(fields)) {}
    qint64 whole(const char* field) const { return number(field).toInt64(); }
    const db::Value& at(const QString& field) const;

    qint64 recno_ = 0;
    std::vector<db::Value> values_;
    std::vector<int> fields_; // the fields values_ holds, when not every one
};

// The 150-character fingerprint of the case a cursor shows, and of that row as stored now. Both
// are the core's guard's own (ChkBi compares them), never rebuilt here.
QString fingerprint(const db::Cursor& master1);
QString storedFingerprint(const db::Cursor& master1);

} // namespace mrv::cases
