#include "report/sheetpages.h"

#include "core/printbuffer.h"
#include "core/session.h"
#include "db/database.h"
#include "db/table.h"
#include "report/engine.h"
#include "report/sessionsource.h"

#include <QHash>

#include <algorithm>
#include <deque>
#include <utility>

namespace mrv::report {

namespace {

// Each value with its kind and length, so that no two lists of values make the same key.
void put(QByteArray& key, char kind, const QByteArray& bytes) {
    key += kind;
    key += QByteArray::number(bytes.size());
    key += ':';
    key += bytes;
}

// The session's data as a print reads it, but for the print buffer, which the fills of the sheets
// laid out keep in memory.
class CountingSource : public SessionSource {
public:
    std::optional<db::Value> field(const QString& table, const QString& name) const override {
        if (table == QLatin1String("prtemp1"))
            if (const BufferInMemory* memory = BufferInMemory::active())
                if (std::optional<db::Value> v = memory->field(name)) return v;
        return SessionSource::field(table, name);
    }
};

struct Kept {
    QByteArray key;
    std::vector<int> pages;
};
// The last lists counted, the latest first: a form that goes from one list to another and back
// (the departments of the budget summary) finds each one's counts while its data stay.
constexpr size_t kKeptLists = 8;
std::deque<Kept> kept;
int laidOut = 0;

} // namespace

SheetsState& SheetsState::operator<<(const QString& value) {
    put(key_, 's', value.toUtf8());
    return *this;
}

SheetsState& SheetsState::operator<<(const db::Value& value) {
    put(key_, char('0' + int(value.kind())), value.debugString().toUtf8());
    return *this;
}

SheetsState& SheetsState::operator<<(qint64 value) {
    put(key_, 'n', QByteArray::number(value));
    return *this;
}

SheetsState& SheetsState::operator<<(db::Table& table) {
    // The object (a table opened again is another), this machine's writes to it, and the commits of
    // every other machine to its folder's file.
    const qint64 version = table.database().fileVersion(table.folderKind(), table.year());
    put(key_, 't',
        QByteArray::number(table.serial()) + '.' + QByteArray::number(table.changes()) + '.' +
            QByteArray::number(version));
    return *this;
}

std::vector<int> sheetPages(const std::function<SheetsState()>& state, const SheetStack& stack) {
    // A list of one sheet: its label is its own, whatever pages it takes.
    if (stack.sheets <= 1) return {1};
    const auto stateNow = [&] {
        const Session& s = session();
        SheetsState now = state();
        now << s.school << s.y_sele << stack.table << qint64(stack.allRows) << qint64(stack.sheets);
        for (int i = 1; i <= stack.sheets; ++i)
            now << stack.layout(i);
        return now;
    };
    const SheetsState before = stateNow();
    const auto found =
        std::find_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.key == before.key(); });
    if (found != kept.end()) {
        Kept k = std::move(*found);
        kept.erase(found);
        kept.push_front(std::move(k));
        return kept.front().pages;
    }

    ++laidOut;
    std::vector<int> pages;
    {
        const BufferInMemory memory;
        CountingSource source;
        ReportEngine engine(source);
        QHash<QString, Layout> layouts; // each read once
        for (int i = 1; i <= stack.sheets; ++i) {
            stack.makeSheet(i);
            const QString name = stack.layout(i);
            auto it = layouts.find(name);
            if (it == layouts.end()) it = layouts.insert(name, engine.load(name));
            const Document d = layOut(*it, source, RenderRequest{stack.table.toLower(), stack.allRows});
            pages.push_back(std::max<int>(1, int(d.pages.size())));
        }
    }
    // Counts read while the data moved stand for neither state: they serve this print only.
    if (stateNow() == before) {
        kept.push_front({before.key(), pages});
        if (kept.size() > kKeptLists) kept.pop_back();
    }
    return pages;
}

QString stackLabel(const std::vector<int>& pages, int sheet) {
    int before = 0, own = 1, total = 0;
    for (int i = 1; i <= int(pages.size()); ++i) {
        const int n = pages[size_t(i - 1)];
        if (i < sheet) before += n;
        if (i == sheet) own = n;
        total += n;
    }
    if (pages.empty()) total = own;
    // page(label) is the label's first number plus the page of the print, less one; pages(label) its
    // second plus the print's pages, less one.
    return QStringLiteral("%1/%2").arg(before + 1).arg(total - own + 1);
}

int stacksLaidOut() {
    return laidOut;
}

} // namespace mrv::report
