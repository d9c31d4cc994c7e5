/*
 * Lets the user edit the year's departments in a modal form built over the shared bokoso cursor.
 * Grid events lead to refreshPanel, which shows whichever row that cursor stands on, and the
 * buttons act on the same row. Deleting and recalling go back through opening, which rebuilds the
 * sums and returns to the first row, while a return from the projects or print form needs just
 * activate. Both child forms take their subject from the cursor, so it must stand on the right row
 * before they open.
 */
#include "settings/forms/fjad102.h"

#include "core/errorhandler.h"
#include "core/session.h"
#include "core/slots.h"
#include "settings/forms/amountpanel.h"
#include "settings/forms/entries.h"
#include "settings/forms/fjad103.h"
#include "settings/forms/fjad105.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::settings {

// Blocks until the form closes; its destructor then hides the deleted rows again before the caller
// goes on.
void openFjad102() {
    fjad102 f;
    f.exec();
}

using namespace alloc;

fjad102::fjad102(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint); // no caption, no close box
    setWindowTitle(QString());
    Session& s = session();
    // Deleted departments and projects are shown for their recall while the form is open.
    bokoso().revert();
    boko().revert();
    bokoso().setShowDeleted(true);
    boko().setShowDeleted(true);
    // A filter left by an earlier user of the shared cursor would hide departments here.
    bokoso().setFilter(db::Filter());
    bokoso().setOrder(QString());
    bokoso().top();

    auto* lay = new QVBoxLayout(this);
    lay->setSizeConstraint(QLayout::SetMinimumSize); // room for every amount box, whichever page is in front
    lay->addWidget(new lbtitle(QStringLiteral("กำหนดเงินจัดสรรให้หน่วยงาน  ปีงบประมาณ ") + s.y_sele, this));

    auto* work = new QWidget(this);
    auto* wl = new QVBoxLayout(work);
    auto* top = new QHBoxLayout;
    grid_ = new MasterGrid(bokoso(),
                           {{QStringLiteral("ลบ"), QStringLiteral("del"), false, 30},
                            {QStringLiteral("ที่"), QStringLiteral("idno"), false, 50},
                            {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), true, 320}},
                           work);
    grid_->setMinimumSize(400, 300);
    top->addWidget(grid_, 1);

    auto* right = new QVBoxLayout;
    auto* head = new QGridLayout;
    name_ = new txtbackground(work);
    name_->setMinimumWidth(280);
    number_ = new txtbackground(work);
    number_->setMaximumWidth(70);
    head->addWidget(new lbitem(QStringLiteral("ชื่อหน่วยงาน"), work), 0, 0);
    head->addWidget(name_, 0, 1);
    head->addWidget(number_, 0, 2);
    right->addLayout(head);
    panel_ = new AmountPanel(false, QStringLiteral("กำหนดที่ ปุ่มคำสั่ง งาน/โครงการ/งบจัดสรร F4"),
                             QStringLiteral("กำหนดที่ Option งาน/โครงการ/งบจัดสรร"), work);
    // Named before the page goes behind the advice: a hidden page does not pass size changes up.
    panel_->setNames(sourceNames());
    right->addWidget(panel_);
    right->addStretch(); // the panel keeps its lines together beside a tall grid
    top->addLayout(right);
    wl->addLayout(top);

    auto* buttons = new QHBoxLayout;
    projects_ = new QPushButton(QStringLiteral("งาน/โครงการ/งบจัดสรร F4"), work);
    add_ = new cdadd(QStringLiteral("เพิ่มหน่วยงาน F5"), work);
    delete_ = new cddelete(QStringLiteral("ลบ F6"), work);
    recall_ = new cdnodelete(QStringLiteral("ไม่ลบ F7"), work);
    print_ = new cdprint(QStringLiteral("พิมพ์ F8"), work);
    for (QPushButton* b : {projects_, add_, delete_, recall_, print_})
        buttons->addWidget(b);
    buttons->addStretch();
    wl->addLayout(buttons);
    for (const QString& t :
         {QStringLiteral("หมายเหตุ 1.ชื่อหน่วยงาน คือ ชื่อหน่วยงานที่จะทำเรื่องจัดซื้อ-จัดจ้าง รวมทั้งเงินจัดสรรอื่นๆ ด้วย เช่น "
                         "งบกลาง เป็นต้น"),
          QStringLiteral(
              "2.ในแต่ละหน่วยงาน ให้กำหนดงาน/โครงการ และงบจัดสรร โดยคลิกปุ่มคำสั่ง งาน/โครงการ/งบจัดสรร F4")}) {
        auto* l = new lbitem(t, work);
        l->setWordWrap(true);
        wl->addWidget(l);
    }

    pages_ = new PageFrame(PageFrame::Look::Buttons, this);
    pages_->addPage(QStringLiteral("กำหนดเงินจัดสรรให้หน่วยงาน F2"), work);
    pages_->addPage(QStringLiteral("คำแนะนำ F3"), advicePage(this));
    // Pages count from 0, so 1 is the advice and the entry step set for 0 below belongs to the
    // work page.
    pages_->showPage(1); // the advice in front at the opening
    lay->addWidget(pages_, 1);

    auto* bottom = new QHBoxLayout;
    end_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    help_ = helpButton(this, QStringLiteral("55 หรือ 2-17"), QStringLiteral("กำหนดเงินจัดสรรให้หน่วยงาน"));
    bottom->addStretch();
    bottom->addWidget(end_);
    bottom->addWidget(help_);
    lay->addLayout(bottom);

    connect(grid_, &MasterGrid::cellEntered, this, [this] { refreshPanel(); });
    connect(grid_, &MasterGrid::rowChanged, this, [this] { refreshPanel(); });
    // The handler ignores the field name and takes each edit as a new department name. Another
    // editable column would need a test of the field here.
    connect(grid_, &MasterGrid::cellEdited, this,
            [this](qint64 recno, const QString&, const QString&, const QString& after) {
                runGuarded([&] { rename(recno, after); });
            });
    // Whenever the user comes to the work page, the grid is reloaded and focused.
    pages_->setEntryStep(0, [this] { activate(); });
    onClick(projects_, [this] { openProjects(); });
    onClick(add_, [this] { addDepartment(); });
    onClick(delete_, [this] { deleteDepartment(); });
    onClick(recall_, [this] { recallDepartment(); });
    onClick(print_, [this] { print(); });
    onClick(end_, [this] { end(); });
    // Comes after the buttons are built, as their captions carry the key names, such as F5 or Esc.
    bindCaptionKeys();
    // Must stay last: it fills the grid, the panel and the button states, so all of those widgets
    // have to exist.
    opening();
}

fjad102::~fjad102() {
    // Deleted rows are hidden again for the rest of the menu run (unless the run already closed
    // the tables).
    WorkingSet& w = session().work();
    for (const QString& t : {QStringLiteral("bokoso"), QStringLiteral("boko")})
        if (w.isOpen(t)) w[t].setShowDeleted(false);
}

// Also runs after a delete or recall, since a deleted project's amounts do not count in its
// department's sums.
void fjad102::opening() {
    bokoso().setShowDeleted(true);
    boko().setShowDeleted(true);
    rebuildAllDepartments();
    panel_->setNames(sourceNames());
    bokoso().setFilter(db::Filter());
    bokoso().top();
    activate();
    // With no departments there is no cell to select, and refreshPanel then shows the empty state.
    if (grid_->rowCount() > 0) grid_->setCurrentCell(0, 0);
    refreshPanel();
}

// Resetting the filter may move the cursor, so the record number is noted first and restored
// afterwards. Zero stands for no current row: from record 7 the cursor returns to 7, from the end
// of the table it is left where the reset put it.
void fjad102::activate() {
    const qint64 keep = bokoso().eof() ? 0 : bokoso().recno();
    bokoso().setFilter(db::Filter());
    if (keep) bokoso().go(keep);
    grid_->reload();
    refreshPanel();
    grid_->setFocus(Qt::OtherFocusReason);
}

// Brings the name, number, amounts and buttons in line with the current row. Without a row
// everything is blanked and the row commands are disabled, but adding stays possible, so an empty
// table can be filled.
void fjad102::refreshPanel() {
    db::Cursor& c = bokoso();
    if (c.eof()) {
        name_->clear();
        number_->clear();
        panel_->clear();
        projects_->setEnabled(false);
        delete_->setEnabled(false);
        recall_->setEnabled(false);
        return;
    }
    // The row is read again before its deleted mark and sums are used. A live row enables F4 and
    // F6, a deleted one just F7.
    c.refresh();
    const bool live = !c.deleted();
    projects_->setEnabled(live);
    delete_->setEnabled(live);
    recall_->setEnabled(!live);
    name_->setText(c.text(QStringLiteral("part")).trimmed());
    number_->setText(QString::number(c.number(QStringLiteral("idno")).toInt64()));
    panel_->display(amountsOf(c));
}

void fjad102::rename(qint64 recno, const QString& after) {
    // A blank name keeps the former one: the grid shows what the table holds.
    if (!alloc::renameDepartment(recno, after)) return;
    // The panel reads the cursor, so the cursor is first put on the edited record, which need not
    // be the current one.
    bokoso().go(recno);
    refreshPanel();
}

void fjad102::addDepartment() {
    if (!session().confirm(QStringLiteral("ต้องการเพิ่มหน่วยงาน  เลือก Ok ตกลง เลือก Cancle ยกเลิก"),
                           QStringLiteral("เพิ่มหน่วยงาน")))
        return;
    bokoso().revert();
    const qint64 recno = appendDepartment();
    bokoso().go(recno);
    // The grid must load the new row before it can be pointed to by record number.
    grid_->reload();
    grid_->setCurrentRecno(recno);
    refreshPanel();
    grid_->setFocus(Qt::OtherFocusReason);
}

// The second question appears only if the first is accepted, and declining either leaves
// everything as it was. The state is tested again here, so the method does not depend on the
// button being disabled.
void fjad102::deleteDepartment() {
    Session& s = session();
    db::Cursor& c = bokoso();
    if (c.eof() || c.deleted()) return;
    if (!s.confirm(QStringLiteral("โปรแกรมจะลบหน่วยงาน  และ  ลบงาน/โครงการในหน่วยงานออกหมด"),
                   QStringLiteral("ลบหน่วยงานที่ Pointer ชี้")) ||
        !s.confirm(QString(8, QLatin1Char(' ')) +
                       QStringLiteral("ถามอีกครั้ง ! โปรแกรมจะลบหน่วยงาน  และ  ลบงาน/โครงการในหน่วยงานออกหมด"),
                   QStringLiteral("ถามอีกครั้ง ! ลบหน่วยงานที่ Pointer ชี้")))
        return;
    // The namespace must be written out: inside the class the plain name finds this method, which
    // takes no argument. A false result means the department stays, and the user is told why.
    if (!alloc::deleteDepartment(c.recno())) {
        s.message(lastOneRefusal());
        grid_->setFocus(Qt::OtherFocusReason);
        return;
    }
    opening();
}

// Accepts just a row marked deleted. The question warns that the department's projects all come
// back with it, so the user should check them afterwards.
void fjad102::recallDepartment() {
    db::Cursor& c = bokoso();
    if (c.eof() || !c.deleted()) return;
    if (!session().confirm(QStringLiteral("โปรแกรมจะเรียกหน่วยงาน และ งาน/โครงการในหน่วยงานทั้งหมด กลับคืน "
                                          "กรุณาตรวจสอบงาน/โครงการอีกครั้ง"),
                           QStringLiteral("เรียกหน่วยงานที่ Pointer ชี้กลับคืน")))
        return;
    alloc::recallDepartment(c.recno());
    opening();
}

// fjad105 reads its department from the current bokoso row in its constructor, hence the test for
// a live row first. When it closes, activate reads the sums it may have rebuilt.
void fjad102::openProjects() {
    if (bokoso().eof() || bokoso().deleted()) return;
    runHidden([] {
        fjad105 f;
        f.exec();
    });
    activate();
}

void fjad102::print() {
    // Has to be set before the form is built, because fjad103 reads the mode once, in its
    // constructor. Mode 1 summarizes the current department.
    session().dta(slot::kSummaryMode) = 1;
    runHidden([] { runFjad103(); });
    activate();
}

// The form stays open while a department name is blank. Project names are checked by fjad105 when
// it closes.
void fjad102::end() {
    if (!departmentNamesComplete()) {
        session().message(blankDepartmentNameNotice());
        grid_->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

} // namespace mrv::settings
