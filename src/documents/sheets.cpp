// A print path that prints one sheet of the case's list (PrintPath::sheets): the sheet chosen and
// the pages of every sheet, so that the stack of sheets is labelled by the pages that print.
#include "core/session.h"
#include "core/sharedrows.h"
#include "db/cursor.h"
#include "documents/model.h"
#include "report/sheetpages.h"

#include <algorithm>

namespace mrv::documents {

namespace {

int sheetCount(const DocumentModel& m, const Sheets& sheets) {
    return std::max(1, int(m.numberOf(sheets.pages).toInt64()));
}

} // namespace

int DocumentModel::sheetOf(const PrintPath& path) const {
    return std::clamp(int(numberOf(path.sheets->page).toInt64()), 1, sheetCount(*this, *path.sheets));
}

std::vector<int> DocumentModel::sheetPages(const PrintPath& path, const std::function<void()>& fill) {
    const Sheets& sheets = *path.sheets;
    const QString layout = path.layout ? path.layout(*this) : path.layouts.value(0);
    // Each sheet is filled with the sheet box set to it, as its own print would be; the box shows
    // the sheet chosen again afterwards.
    db::Value& chosen = boxes_.at(sheets.page).value;
    struct Restore {
        db::Value& box;
        db::Value was;
        ~Restore() { box = was; }
    } restore{chosen, chosen};
    const report::SheetStack stack{path.table, false, sheetCount(*this, sheets),
                                   [layout](int) { return layout; },
                                   [&](int sheet) {
                                       chosen = db::Value(Decimal(sheet));
                                       fill();
                                   }};
    return report::sheetPages(
        [&] {
            // The form (every box but the sheet chosen, the flags), the case as the hub handed it, and
            // the tables its rules and the sheets read: the case, its lines, the year's and the
            // school's settings.
            report::SheetsState state;
            state << def_.name << path.id << qint64(hire_) << flagDigits() << qint64(case_.recno)
                  << qint64(case_.id) << case_.fingerprint << db::Value(case_.vatRate)
                  << qint64(case_.vatMode) << qint64(case_.priceSource);
            for (const auto& [id, box] : boxes_)
                if (id != sheets.page) state << id << box.value;
            WorkingSet& work = session().work();
            state << work[QStringLiteral("master1")].table() << work[QStringLiteral("master2")].table()
                  << addressRow().table() << kaddressRow().table();
            return state;
        },
        stack);
}

} // namespace mrv::documents
