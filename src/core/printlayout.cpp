#include "core/printlayout.h"

#include <stdexcept>

namespace mrv {

namespace {
LayoutPrinter& installed() {
    static LayoutPrinter p;
    return p;
}
} // namespace

void installLayoutPrinter(LayoutPrinter printer) {
    installed() = std::move(printer);
}

bool printReport(const QString& layout, const QString& table, PrintTarget target, bool allRows,
                 const QString& pdfFile) {
    if (!installed())
        throw std::logic_error("no report engine installed for printing " + layout.toStdString());
    return installed()(layout, table, target, allRows, pdfFile);
}

} // namespace mrv
