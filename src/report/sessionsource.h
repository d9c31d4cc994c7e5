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

// Prints a layout from the session's data: the current row of `table` (or all its rows). A print
// that cannot be delivered (no printer, an unwritable file) and a fault in the layout are shown in a
// message box; a missing layout goes to the error handler (condition 1923). True when it printed.
bool printLayout(const QString& layout, const QString& table, Target target, bool allRows = false,
                 const QString& pdfFile = {});
// Makes printLayout the printer behind printReport, for the rules (core/printlayout.h).
void installSessionPrinting();

} // namespace mrv::report
