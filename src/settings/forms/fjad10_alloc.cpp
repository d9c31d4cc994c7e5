/*
 * Adds up the allocated and used money of the projects in boko, keeps the sums in the department
 * rows of bokoso, and supplies the widgets that show such amounts. The sums flow one way:
 * projectSums reads a department's project rows, sumsAssignments turns the result into column
 * values, and the rebuild functions write them in a transaction. underBokoLock fixes the order of
 * lock and transaction for writes to the project table. AmountPanel shows and checks amounts but
 * stores nothing; that is left to whoever receives its edited signal.
 */
#include "settings/forms/fjad10_alloc.h"

#include "core/session.h"
#include "core/thaitext.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "db/table.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace mrv::settings::alloc {

QString jadsan(int n) {
    return QStringLiteral("jadsan%1").arg(n);
}
QString chay(int n) {
    return QStringLiteral("chay%1").arg(n);
}

db::Cursor& address() {
    return session().work()[QStringLiteral("address")];
}
db::Cursor& bokoso() {
    return session().work()[QStringLiteral("bokoso")];
}
db::Cursor& boko() {
    return session().work()[QStringLiteral("boko")];
}

QStringList sourceNames() {
    db::Cursor& a = address();
    // A cursor past the last row has no names to give, so it returns to the first row; one that
    // stands on a row is not moved.
    if (a.eof()) a.top();
    QStringList out;
    for (int n = 1; n <= kSources; ++n)
        out << a.text(QStringLiteral("namengob%1").arg(n));
    return out;
}

Decimal Amounts::allocatedTotal() const {
    Decimal t;
    for (const Decimal& d : allocated)
        t += d;
    return t;
}

Decimal Amounts::usedTotal() const {
    Decimal t;
    for (const Decimal& d : used)
        t += d;
    return t;
}

Amounts amountsOf(const db::Cursor& c) {
    Amounts a;
    // Without a current row the default Amounts goes back, so a caller can display the result
    // without testing for end of file.
    if (c.eof()) return a;
    for (int n = 1; n <= kSources; ++n) {
        a.allocated[size_t(n - 1)] = c.number(jadsan(n));
        a.used[size_t(n - 1)] = c.number(chay(n));
    }
    return a;
}

Amounts amountsOf(const db::TableDef& def, const std::vector<db::Value>& row) {
    Amounts a;
    for (int n = 1; n <= kSources; ++n) {
        // Values are found through the field order of def, so row must hold a value for each field
        // of that same definition. Source 1 lands in slot 0.
        a.allocated[size_t(n - 1)] = row[size_t(def.fieldIndex(jadsan(n)))].toNumber();
        a.used[size_t(n - 1)] = row[size_t(def.fieldIndex(chay(n)))].toNumber();
    }
    return a;
}

namespace {

// Lists all twenty columns, zeros included. A department that has lost its last project is
// therefore written back to zero instead of keeping its former sums.
db::Assignments sumsAssignments(const Amounts& a) {
    db::Assignments out;
    for (int n = 1; n <= kSources; ++n) {
        out.emplace_back(jadsan(n), a.allocated[size_t(n - 1)]);
        out.emplace_back(chay(n), a.used[size_t(n - 1)]);
    }
    return out;
}

} // namespace

Amounts projectSums(qint64 idno) {
    // A private view: the shared cursor keeps its row, filter and deleted setting.
    db::Cursor c(boko().table().database().table(data::boko(), boko().table().year()));
    // Deleted projects must not count. When no live project has this idno, top() fails, the loop
    // is skipped and the sums stay zero.
    c.setShowDeleted(false);
    c.setFilter(db::Filter::eq(QStringLiteral("idno"), idno));
    Amounts sum;
    for (bool ok = c.top(); ok; ok = c.next()) {
        // Adds source by source: two projects with jadsan1 of 100 and 250 give sum.allocated[0] =
        // 350, and the other sources are unaffected.
        const Amounts a = amountsOf(c);
        for (size_t i = 0; i < size_t(kSources); ++i) {
            sum.allocated[i] += a.allocated[i];
            sum.used[i] += a.used[i];
        }
    }
    return sum;
}

void rebuildAllDepartments() {
    db::Table& t = bokoso().table();
    auto tx = t.database().transaction();
    // Record numbers run from 1 up to and including reccount. Walking them on the table rather
    // than through the shared cursor reaches deleted rows too and leaves that cursor's position
    // alone.
    const qint64 rows = t.reccount();
    const int idnoField = t.def().fieldIndex(QStringLiteral("idno"));
    for (qint64 r = 1; r <= rows; ++r) {
        const qint64 idno = t.readField(r, idnoField).toNumber().toInt64();
        t.write(r, sumsAssignments(projectSums(idno)));
    }
    tx.commit();
    // The sums were written through the table, not through this cursor, so its current row is read
    // again. At end of file there is no row to refresh.
    if (!bokoso().eof()) bokoso().refresh();
}

void rebuildDepartment(qint64 recno) {
    db::Table& t = bokoso().table();
    auto tx = t.database().transaction();
    // The department number comes from the record itself, so the caller needs to know only the
    // record number.
    const qint64 idno = t.readField(recno, t.def().fieldIndex(QStringLiteral("idno"))).toNumber().toInt64();
    t.write(recno, sumsAssignments(projectSums(idno)));
    tx.commit();
    if (!bokoso().eof()) bokoso().refresh();
}

void underBokoLock(const std::function<void()>& write) {
    db::Table& t = boko().table();
    db::Database& db = t.database();
    // The lock first: the transaction would otherwise hold the file while the posting, holding the
    // lock, waits for the file. It goes after the transaction has ended.
    const db::TableLock lock(t, db::Wait::Forever);
    auto tx = db.transaction();
    write();
    // Reached only when write() returns normally; an exception skips the commit. Either way tx is
    // destroyed before lock, because it was declared after it.
    tx.commit();
}

void markDeleted(db::Table& t, qint64 recno, bool deleted) {
    t.write(recno, {{QStringLiteral("del"), deleted ? QStringLiteral("*") : QStringLiteral(" ")}});
    t.setDeleted(recno, deleted);
}

void hiddenWhile(QWidget* form, const std::function<void()>& run) {
    // The qualified call bypasses virtual dispatch. QDialog overrides setVisible, and its version
    // leaves the exec() loop when the dialog is hidden.
    form->QWidget::setVisible(false);
    try {
        run();
    } catch (...) {
        // The form has to come back after a failure too, or its modal loop would go on with no
        // window to close. The exception then travels on to the caller.
        form->QWidget::setVisible(true);
        throw;
    }
    form->QWidget::setVisible(true);
    form->activateWindow();
}

QWidget* advicePage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* lay = new QVBoxLayout(page);
    lay->addWidget(new lbtitle(QStringLiteral("คำแนะนำ"), page));
    for (const QString& line :
         {QStringLiteral("1. การกำหนดชื่อเงินจัดสรร และการกำหนดเงินจัดสรรให้หน่วยงาน เป็นงานของฝ่ายแผนงาน "
                         "ซึ่งจะทำหรือไม่ทำในโปรแกรมนี้ก็ได้"),
          QStringLiteral("2. หากทำ ต้องกำหนดทั้ง 2 เมนูให้ถูกต้อง และการโอนใบเสร็จลงทะเบียน ต้องเลือก "
                         "Option ใช้เงินจัดสรร"),
          QStringLiteral("3. จะเริ่มทำเมื่อใดก็ได้ แต่เมื่อทำแล้ว การโอนใบเสร็จลงทะเบียน ต้องเลือก Option ใช้เงินจัดสรร"),
          QStringLiteral("4. หากไม่ทำ ไม่ต้องใช้ทั้ง 2 เมนู และการโอนใบเสร็จลงทะเบียน ให้เลือก Option ใช้เงินอื่นๆ")}) {
        auto* l = new lbitem(line, page);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addStretch();
    return page;
}

// --- PageFrame

PageFrame::PageFrame(QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QHBoxLayout;
    // addPage finds this layout again by its name, so the two strings must stay the same.
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addStretch();
    lay->addLayout(tabs);
    stack_ = new QStackedWidget(this);
    lay->addWidget(stack_, 1);
}

QPushButton* PageFrame::addPage(const QString& caption, QWidget* page) {
    auto* b = new QPushButton(caption, this);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    // Taken before push_back, so the first tab gets 0, the second 1, matching the order in which
    // pages enter the stack. Inserting the button at this index also keeps it ahead of the
    // trailing stretch.
    const int index = int(tabs_.size());
    tabs_.push_back(b);
    auto* tabs = findChild<QHBoxLayout*>(QStringLiteral("tabs"));
    tabs->insertWidget(index, b);
    page->setParent(stack_);
    stack_->addWidget(page);
    connect(b, &QPushButton::clicked, this, [this, index] { showPage(index); });
    // Runs last because showPage needs both the button and the page in place. It also emits
    // pageShown(0), which only a slot connected before the first addPage will see.
    if (index == 0) showPage(0);
    return b;
}

void PageFrame::showPage(int index) {
    stack_->setCurrentIndex(index);
    // Every tab is set, not just the new one: clicking the tab that is already checked would
    // otherwise uncheck it.
    for (size_t i = 0; i < tabs_.size(); ++i)
        tabs_[i]->setChecked(int(i) == index);
    emit pageShown(index);
}

int PageFrame::currentPage() const {
    return stack_->currentIndex();
}

// --- AmountPanel

QString AmountPanel::text(const Decimal& d) {
    return formnum(d);
}

bool AmountPanel::acceptable(const QString& text, Decimal* value) {
    // Built from text, so the limit is exact and not a rounded binary fraction.
    static const Decimal kMax("99999999999.99");
    Decimal d;
    if (!Decimal::tryParse(text.trimmed(), d)) return false;
    // Both ends are allowed: 0 and 99999999999.99 pass, -0.01 and 100000000000 do not. On refusal
    // *value is left untouched.
    if (d < Decimal(0) || d > kMax) return false;
    if (value) *value = d;
    return true;
}

AmountPanel::AmountPanel(bool editable, const QString& sourceTip, const QString& totalTip, QWidget* parent)
    : QWidget(parent) {
    auto* g = new QGridLayout(this);
    g->addWidget(new lbitem(QStringLiteral("แสดง/กำหนด"), this), 0, 0);
    const char* heads[] = {"งบจัดสรร", "ใช้แล้ว", "คงเหลือ"};
    for (int c = 0; c < 3; ++c) {
        auto* h = new lbitem(QString::fromUtf8(heads[c]), this);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 0, c + 1);
    }
    auto makeBox = [this](bool typed, const QString& tip) {
        auto* b = new txtdata(this);
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        b->setMinimumWidth(150);
        if (typed) {
            b->setMask(QStringLiteral("99,999,999,999.99"));
            // The mask itself is 17 characters long.
            b->setMaxLength(18); // room for the minus of a used amount that fell below zero
            b->setRule([](const QString& t) { return acceptable(t); });
        } else {
            b->setReadOnly(true);
            b->setFocusPolicy(Qt::NoFocus);
        }
        if (!tip.isEmpty()) b->setToolTip(tip);
        return b;
    };
    for (int n = 1; n <= kSources; ++n) {
        labels_[size_t(n - 1)] = new lbitem(QString(), this);
        g->addWidget(labels_[size_t(n - 1)], n, 0);
        for (int c = 0; c < 3; ++c) {
            // Remaining is worked out from the other two columns, so it stays read-only even in an
            // editable panel.
            txtdata* b = makeBox(editable && c != Remaining, sourceTip);
            boxes_[size_t(n - 1)][size_t(c)] = b;
            g->addWidget(b, n, c + 1);
            if (editable && c != Remaining) {
                const bool used = c == Used;
                // The comparison uses amounts, not texts, so 5 typed over 5.00 is no edit. shown_
                // is not changed here; it moves on only when display() is called.
                connect(b, &txtdata::changedOnLeave, this,
                        [this, n, used](const QString&, const QString& now) {
                            Decimal v;
                            if (!acceptable(now, &v)) return;
                            const Decimal before =
                                used ? shown_.used[size_t(n - 1)] : shown_.allocated[size_t(n - 1)];
                            txtdata* box = boxes_[size_t(n - 1)][size_t(used ? Used : Allocated)];
                            if (v == before) {
                                box->setText(text(before)); // the same amount, only typed another way
                                return;
                            }
                            emit edited(n, used, v);
                        });
            }
        }
    }
    g->addWidget(new lbitem(QStringLiteral("รวม"), this), kSources + 1, 0);
    for (int c = 0; c < 3; ++c) {
        totals_[size_t(c)] = makeBox(false, totalTip);
        g->addWidget(totals_[size_t(c)], kSources + 1, c + 1);
    }
}

void AmountPanel::setNames(const QStringList& names) {
    for (int n = 1; n <= kSources; ++n) {
        // value() gives an empty string past the end of the list, so a short or empty list hides
        // the missing sources instead of failing.
        const QString name = names.value(n - 1);
        labels_[size_t(n - 1)]->setText(name.trimmed());
        // Column 1 is always shown; an unnamed source 2..10 is not (the totals still add it).
        const bool visible = n == 1 || named(name);
        labels_[size_t(n - 1)]->setVisible(visible);
        for (txtdata* b : boxes_[size_t(n - 1)])
            b->setVisible(visible);
    }
}

void AmountPanel::display(const Amounts& a) {
    // Kept as the starting point against which the next typed amount is compared.
    shown_ = a;
    Decimal remaining;
    for (int n = 1; n <= kSources; ++n) {
        const Decimal al = a.allocated[size_t(n - 1)], us = a.used[size_t(n - 1)];
        box(n, Allocated)->setText(text(al));
        box(n, Used)->setText(text(us));
        // May go below zero: 1000 allocated and 1200 used shows -200, and the total of this column
        // takes the minus in as well.
        box(n, Remaining)->setText(text(al - us));
        remaining += al - us;
    }
    totals_[Allocated]->setText(text(a.allocatedTotal()));
    totals_[Used]->setText(text(a.usedTotal()));
    totals_[Remaining]->setText(text(remaining));
}

void AmountPanel::clear() {
    // Also resets shown_ to zeros, so a 0 typed afterwards counts as no change.
    display(Amounts{});
}

} // namespace mrv::settings::alloc
