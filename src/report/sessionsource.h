#pragma once
// The running program's data for a print: the working set's cursors, dta and the public variables.
#include "core/printlayout.h"
#include "report/datasource.h"

#include <QString>

#include <functional>

namespace mrv::report {

class SessionSource : public DataSource {
public:
    std::optional<db::Value> field(const QString& table, const QString& name) const override;
    bool firstRow(const QString& table) override;
    bool nextRow(const QString& table) override;
    db::Value dta(int slot) const override;
    std::optional<db::Value> variable(const QString& name) const override;
    QString programFolder() const override;
    QString dataFolder() const override;
    bool keptWhole(const QString& table, const QString& name) const override;
    // ... the year's officers' names and positions, the case's shop (master1.ran) and the names
    // every KnownNames alive holds.
    QStringList knownNames() const override;

private:
    static bool moved(const QString& table, bool ok);
};

// While one lives, `follow` runs after every move a print makes on the working-set table `table`: a
// table related to it is brought to the row that goes with the printed one.
class FollowedTable {
public:
    FollowedTable(QString table, std::function<void()> follow);
    ~FollowedTable();
    FollowedTable(const FollowedTable&) = delete;
    FollowedTable& operator=(const FollowedTable&) = delete;

private:
    friend class SessionSource;
    QString table_;
    std::function<void()> follow_;
    FollowedTable* outer_;
};

// While one lives, every print knows its names as well: a sheet of many cases knows the shops of all
// of them, not only the current case's.
class KnownNames {
public:
    explicit KnownNames(QStringList names);
    ~KnownNames();
    KnownNames(const KnownNames&) = delete;
    KnownNames& operator=(const KnownNames&) = delete;

private:
    friend class SessionSource;
    QStringList names_;
    KnownNames* outer_;
};

using Target = PrintTarget;

} // namespace mrv::report
