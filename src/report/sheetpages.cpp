#include "report/sheetpages.h"

#include "report/engine.h"
#include "report/sessionsource.h"

#include <algorithm>

namespace mrv::report {

QString sheetPagesLabel(const QString& layout, const QString& table, int sheet, int sheets,
                        const std::function<void(int)>& makeSheet) {
    SessionSource source;
    ReportEngine engine(source);
    int before = 0, own = 1, total = 0;
    for (int i = 1; i <= sheets; ++i) {
        makeSheet(i);
        const int pages = std::max<int>(1, int(engine.render({layout, table}).pages.size()));
        if (i < sheet) before += pages;
        if (i == sheet) own = pages;
        total += pages;
    }
    if (sheet != sheets) makeSheet(sheet);
    // page(label) is the label's first number plus the page of the print, less one; pages(label) its
    // second plus the print's pages, less one.
    return QStringLiteral("%1/%2").arg(before + 1).arg(total - own + 1);
}

} // namespace mrv::report
