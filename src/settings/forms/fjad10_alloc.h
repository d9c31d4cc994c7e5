#pragma once
// What the allocation forms share: the ten allocation sources and their money columns, the
// department sums kept in bokoso, the page frame of the names and departments forms and the
// amounts panel of the departments and projects forms.
//
// The used amounts chay1..chay10 of boko are also written by the posting of receipts on other
// machines, under the whole-table lock of boko. Every write of them here takes that lock (waiting),
// reads the row again under it and writes only the columns this form changes.
#include "db/cursor.h"
#include "db/decimal.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace mrv {
class txtdata;
class txtbackground;
} // namespace mrv

namespace mrv::settings::alloc {

constexpr int kSources = 10;

QString jadsan(int n); // "jadsan<n>"
QString chay(int n);   // "chay<n>"

db::Cursor& address();
db::Cursor& bokoso();
db::Cursor& boko();

// The stored names of slots 1..10 (25 characters each, as stored).
QStringList sourceNames();
// A slot holding only blanks is unnamed.
inline bool named(const QString& name) {
    return !name.trimmed().isEmpty();
}

// The allocated and used amounts of one row, source by source.
struct Amounts {
    std::array<Decimal, kSources> allocated{}, used{};
    Decimal allocatedTotal() const;
    Decimal usedTotal() const;
};
Amounts amountsOf(const db::Cursor& c);
Amounts amountsOf(const db::TableDef& def, const std::vector<db::Value>& row);

// The sums over the live projects of department `idno`, read as the table holds them now.
Amounts projectSums(qint64 idno);
// The twenty sums of every department, deleted ones included, in one transaction.
void rebuildAllDepartments();
// The twenty sums of the department in bokoso record `recno`, in one transaction.
void rebuildDepartment(qint64 recno);

// Runs `write` under the whole-table lock of boko, as the posting takes it: waiting until granted,
// taken before the transaction begins, released after it ends.
void underBokoLock(const std::function<void()>& write);

// Soft delete or recall of one row: del "*"/" " together with the engine's deleted mark.
void markDeleted(db::Table& t, qint64 recno, bool deleted);

// Hides a form while `run` opens another, and shows it again. A plain hide would end the form's
// own modal loop.
void hiddenWhile(QWidget* form, const std::function<void()>& run);

// The advice shared by the names and departments forms.
QWidget* advicePage(QWidget* parent);

// Pages chosen by buttons whose captions name their keys ("คำแนะนำ F3"), so the form's key handler
// brings a page to the front as a click does.
class PageFrame : public QWidget {
    Q_OBJECT
public:
    explicit PageFrame(QWidget* parent = nullptr);
    QPushButton* addPage(const QString& caption, QWidget* page);
    void showPage(int index);
    int currentPage() const;
    QPushButton* tab(int index) const { return tabs_[size_t(index)]; }

signals:
    void pageShown(int index);

private:
    std::vector<QPushButton*> tabs_;
    QStackedWidget* stack_;
};

// One line per source (its name, allocated, used, remaining) and the totals line. The allocated and
// used boxes take typing when the panel is editable; remaining and the totals never do.
class AmountPanel : public QWidget {
    Q_OBJECT
public:
    enum Column { Allocated = 0, Used = 1, Remaining = 2 };
    AmountPanel(bool editable, const QString& sourceTip, const QString& totalTip, QWidget* parent = nullptr);

    // Column labels from the slots; boxes of unnamed sources 2..10 hidden.
    void setNames(const QStringList& names);
    void display(const Amounts& a);
    void clear();
    // Source n (1..10) in `column`; column 3 for the totals line through total().
    txtdata* box(int n, Column column) const { return boxes_[size_t(n - 1)][size_t(column)]; }
    QLabel* label(int n) const { return labels_[size_t(n - 1)]; }
    txtdata* total(Column column) const { return totals_[size_t(column)]; }
    // What the panel shows now (the amounts an edit starts from).
    const Amounts& shown() const { return shown_; }

    static QString text(const Decimal& d);
    // An amount the boxes take: a number from 0 up to 99,999,999,999.99.
    static bool acceptable(const QString& text, Decimal* value = nullptr);

signals:
    // A typed box was left with another value (already checked: not negative, within the mask).
    void edited(int n, bool used, const Decimal& value);

private:
    std::array<std::array<txtdata*, 3>, kSources> boxes_{};
    std::array<QLabel*, kSources> labels_{};
    std::array<txtdata*, 3> totals_{};
    Amounts shown_;
};

} // namespace mrv::settings::alloc
