/*
 * Collects record numbers from the cursor's current row on, narrows the list's filter to that
 * range, prints, and puts filter and position back.
 */
#include "cases/pageprint.h"

#include "core/session.h"
#include "db/cursor.h"

#include <vector>

namespace mrv::cases {

bool printPage(const QString& layout, const QString& table, int rows, PrintTarget target,
               const QString& pdfFile) {
    db::Cursor& c = session().work()[table];
    if (c.eof()) c.top();
    std::vector<qint64> page;
    for (bool ok = !c.eof(); ok && int(page.size()) < rows; ok = c.next())
        page.push_back(c.recno());
    // Leaves before the filter is touched, so there is nothing to restore.
    if (page.empty()) return false;
    const db::Filter list = c.filter();
    // The rows of the page are the list's rows between the first and the last of them.
    c.setFilter(list && db::Filter::recnoIn(page.front(), page.back()));
    // Its destructor runs after printReport has returned or thrown. With 19 rows asked for, 5
    // found means the list ran out and the cursor goes to the top; 19 found puts it on the 19th.
    struct Restore {
        db::Cursor& c;
        const db::Filter& list;
        qint64 last;
        bool ranOut;
        ~Restore() {
            c.setFilter(list);
            if (ranOut)
                c.top();
            else
                c.go(last);
        }
    } restore{c, list, page.back(), int(page.size()) < rows};
    return printReport(layout, table, target, true, pdfFile);
}

} // namespace mrv::cases
