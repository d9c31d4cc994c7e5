#include "core/printlayout.h"

#include <stdexcept>
#include <utility>

namespace mrv {

namespace {
LayoutPrinter& installed() {
    static LayoutPrinter p;
    return p;
}
} // namespace

LayoutPrinter installLayoutPrinter(LayoutPrinter printer) {
    std::swap(installed(), printer);
    return printer;
}

bool printReport(const QString& layout, const QString& table, PrintTarget target, bool allRows,
                 const QString& pdfFile) {
    if (!installed())
        throw std::logic_error("no report engine installed for printing " + layout.toStdString());
    return installed()(layout, table, target, allRows, pdfFile);
}

} // namespace mrv
