/*
 * Edits the projects of one department, with the shared boko cursor filtered to that department
 * while the form is open. The constructor fixes the department from the current bokoso row, and
 * the later steps use the stored numbers. Grid events lead to refreshPanel, and amounts typed in
 * the panel go through amountTyped straight to the table. The department's sums are rebuilt in
 * end, before control returns to the departments form, which then shows them.
 */
#include "settings/forms/fjad105.h"

#include "core/errorhandler.h"
#include "core/session.h"
#include "core/slots.h"
#include "settings/forms/amountpanel.h"
#include "settings/forms/entries.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::settings {

using namespace alloc;

namespace {
const QString kIdno = QStringLiteral("idno");
const QString kOrder = QStringLiteral("order");
const QString kName = QStringLiteral("krongkan");
} // namespace

// Needs bokoso to stand on a live department; fjad102::openProjects tests this before it builds
// the form.
fjad105::fjad105(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint); // no caption, no close box
    setWindowTitle(QString());
    Session& s = session();
    db::Cursor& dept = bokoso();
    // Two keys are kept: the record number serves to rebuild the department's sums at the close,
    // and idno ties the projects to it in the filter, the append, the delete and the name check.
    departmentRecno_ = dept.recno();
    idno_ = dept.number(kIdno).toInt64();
    s.dta(slot::kDepartmentId) = Decimal(idno_);
    // addProject reads this name back from dta for each new project, so the slot must keep it
    // while the form is open.
    s.dta(slot::kDepartmentName) = dept.text(QStringLiteral("part"));

    auto* lay = new QVBoxLayout(this);
    heading_ = new lbtitle(QStringLiteral("กำหนดงาน/โครงการ หน่วยงานที่ ") + QString::number(idno_) +
                               QLatin1Char(' ') + s.dta.text(slot::kDepartmentName).trimmed(),
                           this);
    lay->addWidget(heading_);

    db::Cursor& c = boko();
    c.revert();
    c.setOrder(QStringLiteral("bokond1"));
    // The filter is set before top, so the cursor starts on this department's first project and
    // not on the first of the whole table.
    c.setFilter(db::Filter::eq(kIdno, idno_));
    c.top();

    auto* head = new QGridLayout;
    department_ = new txtbackground(this);
    department_->setText(s.dta.text(slot::kDepartmentName).trimmed());
    department_->setMinimumWidth(320);
    number_ = new txtbackground(this);
    number_->setText(QString::number(idno_));
    number_->setMaximumWidth(70);
    project_ = new txtbackground(this);
    head->addWidget(new lbitem(QStringLiteral("ชื่อหน่วยงาน"), this), 0, 0);
    head->addWidget(department_, 0, 1);
    head->addWidget(number_, 0, 2);
    head->addWidget(new lbitem(QStringLiteral("ชื่องาน/โครงการ"), this), 1, 0);
    head->addWidget(project_, 1, 1, 1, 2);
    lay->addLayout(head);

    auto* body = new QHBoxLayout;
    grid_ = new MasterGrid(c,
                           {{QStringLiteral("ลบ"), QStringLiteral("del"), false, 30},
                            {QStringLiteral("ที่"), kOrder, false, 40},
                            {QStringLiteral("ชื่องาน/โครงการ"), kName, true, 320}},
                           this);
    grid_->setMinimumSize(420, 300);
    body->addWidget(grid_, 1);
    // Passed true here, where the panel's edited signal is connected to amountTyped; the
    // departments form passes false and only displays its sums.
    panel_ = new AmountPanel(true, {}, {}, this);
    panel_->setNames(sourceNames());
    auto* side = new QVBoxLayout;
    side->addWidget(panel_);
    side->addStretch(); // the panel keeps its lines together beside a tall grid
    body->addLayout(side);
    lay->addLayout(body);

    auto* buttons = new QHBoxLayout;
    add_ = new cdadd(QStringLiteral("เพิ่ม งาน/โครงการ F5"), this);
    delete_ = new cddelete(QStringLiteral("ลบ F7"), this);
    recall_ = new cdnodelete(QStringLiteral("ไม่ลบ F8"), this);
    print_ = new cdprint(QStringLiteral("พิมพ์ F9"), this);
    end_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    for (QPushButton* b : {add_, delete_, recall_, print_, end_})
        buttons->addWidget(b);
    buttons->addStretch();
    lay->addLayout(buttons);
    for (const QString& t :
         {QStringLiteral("หมายเหตุ 1.งาน/โครงการใดที่ถูกลบ จะไม่นำเงินจัดสรร/ใช้แล้ว ไปรวมให้หน่วยงาน"),
          QStringLiteral("2.งาน/โครงการใดที่ถูกลบ จะไม่แสดงให้เลือกเพื่อโอนใบเสร็จลงทะเบียน")})
        lay->addWidget(new lbitem(t, this));

    connect(grid_, &MasterGrid::cellEntered, this, [this] { refreshPanel(); });
    connect(grid_, &MasterGrid::rowChanged, this, [this] { refreshPanel(); });
    // As the name is the one column handled here, the field name is ignored.
    connect(grid_, &MasterGrid::cellEdited, this,
            [this](qint64 recno, const QString&, const QString&, const QString& after) {
                runGuarded([&] { rename(recno, after); });
            });
    connect(panel_, &AmountPanel::edited, this, [this](int n, bool used, const Decimal& value) {
        runGuarded([&] { amountTyped(n, used, value); });
    });
    onClick(add_, [this] { addProject(); });
    onClick(delete_, [this] { deleteProject(); });
    onClick(recall_, [this] { recallProject(); });
    onClick(print_, [this] { print(); });
    onClick(end_, [this] { end(); });
    bindCaptionKeys();
    activate();
}

// Clearing the filter may move the cursor, so the current project is pointed to again. Deleted
// rows are left visible, because the departments form underneath still shows them and hides them
// in its own destructor. The session and the table are tested first, as either may be gone by
// then.
fjad105::~fjad105() {
    // The restriction to the department lasts while the form is open.
    if (hasSession() && session().work().isOpen(QStringLiteral("boko"))) {
        db::Cursor& c = boko();
        const qint64 keep = c.eof() ? 0 : c.recno();
        c.setFilter(db::Filter());
        if (keep) c.go(keep);
    }
}

// Leaves the filter alone, unlike the method of the same name in fjad102: clearing it would mix in
// other departments' projects.
void fjad105::activate() {
    grid_->reload();
    refreshPanel();
    grid_->setFocus(Qt::OtherFocusReason);
}

// A department without projects gives a blank panel with delete and recall disabled, while adding
// remains available.
void fjad105::refreshPanel() {
    db::Cursor& c = boko();
    if (c.eof()) {
        project_->clear();
        panel_->clear();
        delete_->setEnabled(false);
        recall_->setEnabled(false);
        return;
    }
    c.refresh(); // postings of other machines show as they come
    const bool live = !c.deleted();
    delete_->setEnabled(live);
    recall_->setEnabled(!live);
    project_->setText(c.text(kName).trimmed());
    panel_->display(amountsOf(c));
}

// Stores one typed amount, with the value the user last saw as the condition. If box 3 showed 1000
// and 1200 is typed, storeAmount gets expected 1000 and value 1200. A false result means nothing
// was stored, because the amount had changed meanwhile, for instance by a posting from another
// machine.
void fjad105::amountTyped(int n, bool used, const Decimal& value) {
    db::Cursor& c = boko();
    if (c.eof()) return;
    const QString field = used ? chay(n) : jadsan(n);
    // Boxes count from 1 and the arrays from 0, so box 3 is element 2. The value is copied before
    // refreshPanel replaces what the panel shows.
    const Decimal expected =
        used ? panel_->shown().used[size_t(n - 1)] : panel_->shown().allocated[size_t(n - 1)];
    const bool stored = storeAmount(c.recno(), field, expected, value);
    c.refresh();
    // Runs after success and refusal alike, and before the message, so the user reads the refusal
    // with the stored amount already in the box.
    refreshPanel();
    if (!stored) session().message(amountChangedRefusal());
}

void fjad105::rename(qint64 recno, const QString& after) {
    if (!renameProject(recno, after)) return; // the former name stays
    // The edited record need not be the current one, and the panel shows the cursor's row.
    boko().go(recno);
    refreshPanel();
}

void fjad105::addProject() {
    Session& s = session();
    if (!s.confirm(QStringLiteral("ต้องการเพิ่มงาน/โครงการใหม่  เลือก Ok ตกลง เลือก Cancle ยกเลิก"),
                   QStringLiteral("เพิ่มงาน/โครงการ")))
        return;
    boko().revert();
    // The new row gets this department's idno, which the filter asks for, so it appears in the
    // reloaded grid.
    const qint64 recno = appendProject(idno_, s.dta.text(slot::kDepartmentName));
    boko().go(recno);
    grid_->reload();
    grid_->setCurrentRecno(recno);
    refreshPanel();
    grid_->setFocus(Qt::OtherFocusReason);
}

// Asks twice, and the second question comes only after the first is accepted. Unlike the delete in
// fjad102, it keeps the user on the same row.
void fjad105::deleteProject() {
    Session& s = session();
    db::Cursor& c = boko();
    if (c.eof() || c.deleted()) return;
    if (!s.confirm(QStringLiteral("โปรแกรมจะลบงาน/โครงการ"), QStringLiteral("ลบงาน/โครงการ Pointer ชี้")) ||
        !s.confirm(QStringLiteral("ถามอีกครั้ง ! โปรแกรมจะลบงาน/โครงการ"),
                   QStringLiteral("ถามอีกครั้ง ! ลบงาน/โครงการ Pointer ชี้")))
        return;
    // Noted beforehand, as the delete may move the cursor. Returning to the row leaves the deleted
    // project pointed, with its recall button enabled by activate.
    const qint64 pointed = c.recno();
    if (!alloc::deleteProject(idno_, pointed))
        s.message(lastOneRefusal());
    else
        c.go(pointed);
    activate();
}

void fjad105::recallProject() {
    db::Cursor& c = boko();
    if (c.eof() || !c.deleted()) return;
    if (!session().confirm(QStringLiteral("โปรแกรมจะเรียกงาน/โครงการที่ Pointer ชี้ กลับคืน"),
                           QStringLiteral("เรียกงาน/โครงการที่ Pointer ชี้กลับคืน")))
        return;
    const qint64 pointed = c.recno();
    // Takes the mark off this one project. The department's sums take it in when end rebuilds
    // them.
    markDeleted(c.table(), pointed, false);
    c.go(pointed);
    activate();
}

void fjad105::print() {
    // Mode 2 makes fjad103 take both names from the current boko row; it must be set before that
    // form is built.
    session().dta(slot::kSummaryMode) = 2;
    runHidden([] { runFjad103(); });
    activate();
}

// A blank project name keeps the form open, with the focus back in the grid for the correction.
// Otherwise the sums are rebuilt before accept, because fjad102 reads the department row again as
// soon as this form returns.
void fjad105::end() {
    if (!projectNamesComplete(idno_)) {
        grid_->setFocus(Qt::OtherFocusReason);
        session().message(blankProjectNameNotice());
        return;
    }
    rebuildDepartment(departmentRecno_);
    accept();
}

} // namespace mrv::settings
