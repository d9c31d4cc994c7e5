#pragma once
// What a print reads: the current rows of the open tables, the rows of the printed table for detail
// bands, the parameter block dta, the public variables and the program folder. The session and its table
// cursors implement it for the program; MemoryDataSource serves tests and benchmarks.

#include "db/value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace mrv::report {

class DataSource {
public:
    virtual ~DataSource() = default;

    // A field of the current row of an open table, by alias and field name (both in lower case).
    // Empty when no table of that alias is open or it has no such field. A table standing at its end
    // answers the field's blank value, as a cursor does. Text fields come back padded to their width.
    virtual std::optional<db::Value> field(const QString& table, const QString& name) const = 0;

    // Detail bands walk the printed table: firstRow moves to its first row (under the filter and order
    // it has), nextRow to the following one. Both answer whether a row is current afterwards.
    virtual bool firstRow(const QString& table) = 0;
    virtual bool nextRow(const QString& table) = 0;

    // Slot 1..62 of the parameter block.
    virtual db::Value dta(int slot) const = 0;

    // A public variable (school, y_sele, ...) by its lower-case name; empty when there is none.
    virtual std::optional<db::Value> variable(const QString& name) const = 0;

    // The program folder: pictures/, fonts/ and reports/ are found under it.
    virtual QString programFolder() const = 0;
    // The data folder: the school's emblem, which every machine prints, is kept under it.
    virtual QString dataFolder() const { return {}; }

    // Whether a field holds a proper name (a person, a shop) or a rank: a printed line keeps its
    // value whole wherever a text holds it.
    virtual bool keptWhole(const QString& table, const QString& name) const {
        Q_UNUSED(table);
        Q_UNUSED(name);
        return false;
    }

    // The proper names a print knows, which every text it prints keeps whole wherever they stand in
    // it, typed or stored: here the school's (kaddress.schoolname, the public variable school), each
    // once, trimmed.
    virtual QStringList knownNames() const;

protected:
    // Adds the text of a value to `names`, trimmed, once.
    static void addName(QStringList& names, const std::optional<db::Value>& value);
};

// Tables as lists of rows held in memory, each row a map of field name to value.
class MemoryDataSource : public DataSource {
public:
    using Row = QHash<QString, db::Value>;

    MemoryDataSource();

    // Replaces a table's rows; the first row becomes current (none when the list is empty).
    void setRows(const QString& table, std::vector<Row> rows);
    // A table of one row, such as prtemp1 or kaddress.
    void setRow(const QString& table, Row row) { setRows(table, {std::move(row)}); }
    // Moves a table to row index (0-based); an index past the last row stands at the end.
    void setCurrent(const QString& table, int index);
    int current(const QString& table) const;

    void setDta(int slot, db::Value value);
    void setVariable(const QString& name, db::Value value);
    void setProgramFolder(const QString& folder) { programFolder_ = folder; }
    // The fields of `table` that hold proper names.
    void setKeptWhole(const QString& table, const QStringList& fields) { whole_[table] = fields; }

    std::optional<db::Value> field(const QString& table, const QString& name) const override;
    bool firstRow(const QString& table) override;
    bool nextRow(const QString& table) override;
    db::Value dta(int slot) const override;
    std::optional<db::Value> variable(const QString& name) const override;
    QString programFolder() const override { return programFolder_; }
    bool keptWhole(const QString& table, const QString& name) const override {
        return whole_.value(table).contains(name);
    }

private:
    struct Table {
        std::vector<Row> rows;
        int current = 0;
    };
    QHash<QString, Table> tables_;
    std::array<db::Value, 62> dta_;
    QHash<QString, db::Value> variables_;
    QHash<QString, QStringList> whole_;
    QString programFolder_;
};

} // namespace mrv::report
