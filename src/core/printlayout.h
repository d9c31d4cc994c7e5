#pragma once
// Printing a layout from the session's data, for the widget-free rules of the subsystems. The report
// engine does the work (its preview and printers need the widget layer) and installs itself here when
// the program starts, so the rules never link it.
#include <QString>

#include <functional>

namespace mrv {

enum class PrintTarget { Preview, Printer, Pdf };

using LayoutPrinter = std::function<bool(const QString& layout, const QString& table, PrintTarget target,
                                         bool allRows, const QString& pdfFile)>;
// Answers the printer it replaces (none at first).
LayoutPrinter installLayoutPrinter(LayoutPrinter printer);

// Prints `layout` from the current row of `table` (or all its rows) to the target; true when it
// printed. What could not be printed has been shown to the user. Throws std::logic_error when no
// report engine was installed.
bool printReport(const QString& layout, const QString& table, PrintTarget target, bool allRows = false,
                 const QString& pdfFile = {});

} // namespace mrv
