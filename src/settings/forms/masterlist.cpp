#include "settings/forms/masterlist.h"

#include "core/session.h"
#include "report/errors.h"
#include "report/printers/printers.h"

#include <QApplication>

namespace mrv::settings {

namespace {

// The session's data, with a table that follows every move of the printed one.
class FollowingSource : public report::SessionSource {
public:
    FollowingSource(QString table, const std::function<void()>& follow)
        : table_(std::move(table)), follow_(follow) {}
    bool firstRow(const QString& table) override {
        const bool ok = SessionSource::firstRow(table);
        moved(table);
        return ok;
    }
    bool nextRow(const QString& table) override {
        const bool ok = SessionSource::nextRow(table);
        moved(table);
        return ok;
    }

private:
    void moved(const QString& table) {
        if (follow_ && table.compare(table_, Qt::CaseInsensitive) == 0) follow_();
    }
    QString table_;
    const std::function<void()>& follow_;
};

} // namespace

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
    c.setFilter(before && db::Filter::recnoIn(page.front(), page.back()));
    bool printed = false;
    auto restore = [&] {
        c.setFilter(before);
        // Fewer rows than a page: the print ran to the end, so the next one starts at the top.
        if (int(page.size()) < rows)
            c.top();
        else
            c.go(page.back());
        if (follow) follow();
    };
    FollowingSource source(table, follow);
    report::ReportEngine engine(source);
    const report::PrintRequest request{layout, table, true};
    try {
        report::deliver(engine, request, target, pdfFile);
        printed = true;
    } catch (const report::PrintError& e) {
        restore();
        session().refuse(e.message(), e.title());
        return false;
    } catch (const report::LayoutError& e) {
        restore();
        session().refuse(e.message(), QStringLiteral("โปรแกรมผิดพลาด"));
        return false;
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return printed;
}

} // namespace mrv::settings
