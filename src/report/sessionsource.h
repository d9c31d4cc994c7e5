#pragma once
// The running program's data for a print: the working set's cursors, dta and the public variables.
#include "core/printlayout.h"
#include "report/datasource.h"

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
};

using Target = PrintTarget;

} // namespace mrv::report
