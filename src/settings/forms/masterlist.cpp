#include "settings/forms/masterlist.h"

#include "core/apphooks.h"
#include "core/paths.h"
#include "core/session.h"
#include "core/writechecks.h"
#include "db/codec.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "report/engine.h"
#include "report/errors.h"
#include "ui/form.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QPushButton>
#include <QStyle>

namespace mrv::settings {

QPushButton* helpButton(Form* form, const QString& page, const QString& topic) {
    auto* b = new QPushButton(form);
    b->setIcon(form->style()->standardIcon(QStyle::SP_DialogHelpButton));
    b->setToolTip(QStringLiteral("วิธีใช้"));
    b->setFocusPolicy(Qt::NoFocus);
    b->setEnabled(bool(appHooks().hw));
    form->onClick(b, [page, topic] {
        if (appHooks().hw) appHooks().hw(page, topic);
    });
    return b;
}

// --- RowEdit

RowEdit::RowEdit(QString table) : table_(std::move(table)) {}

db::Cursor& RowEdit::cursor() const {
    return session().work()[table_];
}

std::vector<db::Value> RowEdit::checked(const db::Cursor& c) const {
    std::vector<db::Value> out;
    for (const QString& f : rowCheckOf(table_).fields)
        out.push_back(c.oldValue(f));
    return out;
}

void RowEdit::begin() {
    db::Cursor& c = cursor();
    c.revert();
    recno_ = 0;
    start_.clear();
    if (c.eof()) return;
    c.refresh();
    recno_ = c.recno();
    start_ = checked(c);
}

bool RowEdit::store(const QString& field, const db::Value& value) {
    db::Cursor& c = cursor();
    c.revert();
    if (c.eof()) return false;
    // Under the row's lock the cursor holds the stored row: compare it with what the edit began from.
    db::RowLock lock(c, db::Wait::Forever);
    if (c.recno() != recno_ || checked(c) != start_) {
        lock.unlock();
        refuseWrite(table_);
        begin();
        return false;
    }
    c.set(field, value);
    // The write check takes the lock over (it is already this machine's) and releases it.
    lock.handOver();
    const bool stored = commitChecked(table_);
    begin();
    return stored;
}

// --- list page print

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
        switch (target) {
        case report::Target::Preview:
            engine.preview(request, QApplication::activeModalWidget());
            break;
        case report::Target::Printer:
            engine.print(request);
            break;
        case report::Target::Pdf:
            engine.writePdf(request, pdfFile);
            break;
        }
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

// --- BorrowedYear

BorrowedYear::BorrowedYear(int yy) : yy_(yy) {
    Session& s = session();
    db::Database& db = *s.database();
    if (db.isAttached(db::Folder::Year, yy)) return;
    db.attach(db::Folder::Year, yearFolderPath(s.pathdata, twoDigitYear(yy)), db::Use::Shared, yy);
    mine_ = true;
}

BorrowedYear::~BorrowedYear() {
    if (!mine_ || !hasSession() || !session().database()) return;
    try {
        session().database()->detach(db::Folder::Year, yy_);
    } catch (...) {
        // The error handler closes what is left when it abandons the operation.
    }
}

} // namespace mrv::settings
