/*
 * Prints a list one page at a time: the record numbers of the page are collected first, the table
 * is filtered down to them for the print, and the caller's filter and a sensible current row are
 * put back whether or not the print throws. The table is a shared session cursor, so every exit
 * has to leave it usable.
 */
#include "settings/forms/masterlist.h"

#include "core/printlayout.h"
#include "core/session.h"

namespace mrv::settings {

bool printListPage(const QString& layout, const QString& table, int rows, report::Target target,
                   const QString& pdfFile, const std::function<void()>& follow) {
    db::Cursor& c = session().work()[table];
    c.revert();
    if (c.eof()) c.top();
    std::vector<qint64> page;
    for (bool ok = !c.eof(); ok && int(page.size()) < rows; ok = c.next())
        page.push_back(c.recno());
    if (page.empty()) {
        if (follow) follow();
        return false;
    }
    const db::Filter before = c.filter();
    // The page span is added to the caller's filter, so rows already hidden stay hidden.
    c.setFilter(before && db::Filter::recnoIn(page.front(), page.back()));
    bool printed = false;
    // With `rows` 20 and 12 rows left, the page holds 12 and the table returns to the top; with 20
    // collected it stays on the twentieth.
    auto restore = [&] {
        c.setFilter(before);
        // Fewer rows than a page: the print ran to the end, so the next one starts at the top.
        if (int(page.size()) < rows)
            c.top();
        else
            c.go(page.back());
        if (follow) follow();
    };
    try {
        const report::FollowedTable following(table, follow);
        printed = printReport(layout, table, target, true, pdfFile);
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return printed;
}

} // namespace mrv::settings
