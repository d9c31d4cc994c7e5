#include "settings/rowedit.h"

#include "core/session.h"
#include "core/writechecks.h"
#include "db/scopedlock.h"

namespace mrv::settings {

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

} // namespace mrv::settings
