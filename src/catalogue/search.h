#pragma once
// The search dialogs of the catalogue and of the goods barcodes, without their windows: the type
// search (ftb102), the kind search within the current type (ftb103) and the goods search (fsinka102).
//
// Each lists a table of the working set in its current order, narrows the list at every change of the
// typed text (within the dialog's base rows) and points at the first listed row; a choice leaves the
// chosen row current, Esc the row current at opening. dta(4) holds the record number of the row the
// table is left on. Afterwards the table has no filter but the base: the kind table stays limited to
// the type, the same view as the catalogue form's kind list.
#include "catalogue/registers.h"

#include "core/picker.h"
#include "db/cursor.h"
#include "db/filter.h"

#include <QString>

#include <memory>
#include <vector>

namespace mrv::catalogue {

// A search is a picker of the one framework (core/picker.h) whose options match by the prefix and
// suffix rules (matching.h) within its base rows, whose every column chooses, and which leaves its
// table with the base rows (`scoped`).
struct SearchDef {
    PickerDef picker;
    // The kind search shows its type above the list: label, code and name.
    QString typeLabel, typeCode, typeName;
};

inline const QString kSearchGroupLabel = QStringLiteral("ค้นหาตาม");
inline const QString kSearchBoxLabel = QStringLiteral("ค้นหา");
inline const QString kSearchBoxTip = QStringLiteral("คีย์ข้อความบางส่วนได้");
inline const QString kFirstRowTip = QStringLiteral("ไปรายการแรก F8");
inline const QString kLastRowTip = QStringLiteral("ไปรายการสุดท้าย F9");

// Types of a register.
SearchDef typeSearch(Register r);
// Kinds of the type current in the register's type table; like the dialog's opening it sets dta(34)
// to that type's code.
SearchDef kindSearch(Register r);
// Goods barcodes.
SearchDef goodsSearch();

// The steps of a search: those of the framework's PickerRun, by the search's own words.
class SearchRun {
public:
    // The opening: the table's pending edits thrown away, the base filter set, the current row
    // remembered (and put into dta(4)).
    explicit SearchRun(const SearchDef& def);
    SearchRun(const SearchRun&) = delete;
    SearchRun& operator=(const SearchRun&) = delete;

    const SearchDef& def() const { return def_; }
    db::Cursor& cursor() const { return run_->cursor(); }
    qint64 openedOn() const { return run_->openedOn(); }

    // Another option chosen, the first row, or the last row: the base rows only, on the first (or
    // last) of them. The box keeps its text; it filters again only when it changes.
    void selectOption() { first(); }
    void first() { run_->first(); }
    void last() { run_->last(); }
    // The typed text of option `option` changed.
    void type(int option, const QString& text) { run_->search(option, text); }
    bool listed(qint64 recno) const { return run_->listed(recno); }
    // A click on (or Enter in) a listed row: dta(4) = its number, base filter only, the row current.
    // False (nothing done) for a row not listed.
    bool choose(qint64 recno);
    // Esc: base filter only, the row of the opening current again.
    void cancel() { run_->cancel(); }
    bool finished() const { return run_->finished(); }

private:
    SearchDef def_;
    std::unique_ptr<PickerRun> run_; // on def_.picker
};

} // namespace mrv::catalogue
