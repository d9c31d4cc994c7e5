#include "settings/forms/fjad102.h"

#include "core/apphooks.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "data/boko.h"
#include "db/database.h"
#include "db/table.h"
#include "settings/forms/entries.h"
#include "settings/forms/fjad103.h"
#include "settings/forms/fjad105.h"
#include "settings/forms/fjad10_alloc.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv::settings {

void openFjad102() {
    fjad102 f;
    f.exec();
}

using namespace alloc;

namespace {

const QString kNewName = QStringLiteral("ชื่อหน่วยงานใหม่");

qint64 idnoAt(db::Table& t, qint64 recno) {
    return t.readField(recno, t.def().fieldIndex(QStringLiteral("idno"))).toNumber().toInt64();
}

// The department's projects, deleted ones included, in a private view.
std::vector<qint64> projectsOf(qint64 idno) {
    db::Cursor c(boko().table().database().table(data::boko(), boko().table().year()));
    c.setShowDeleted(true);
    c.setFilter(db::Filter::eq(QStringLiteral("idno"), idno));
    std::vector<qint64> out;
    for (bool ok = c.top(); ok; ok = c.next())
        out.push_back(c.recno());
    return out;
}

db::Assignments zeroAmounts() {
    db::Assignments out;
    for (int n = 1; n <= kSources; ++n) {
        out.emplace_back(jadsan(n), Decimal(0));
        out.emplace_back(chay(n), Decimal(0));
    }
    return out;
}

} // namespace

qint64 fjad102::appendDepartment() {
    db::Table& so = bokoso().table();
    db::Table& ko = boko().table();
    const qint64 last = so.reccount();
    const qint64 idno = (last > 0 ? idnoAt(so, last) : 0) + 1;
    db::Assignments dept = {{QStringLiteral("del"), QStringLiteral(" ")},
                            {QStringLiteral("get"), QStringLiteral("#")},
                            {QStringLiteral("idno"), idno},
                            {QStringLiteral("part"), kNewName}};
    db::Assignments project = dept;
    project.emplace_back(QStringLiteral("order"), 1);
    project.emplace_back(QStringLiteral("krongkan"), QStringLiteral("ชื่องาน/โครงการใหม่"));
    for (const auto& z : zeroAmounts()) {
        dept.push_back(z);
        project.push_back(z);
    }
    qint64 recno = 0;
    // The new project's used amounts are boko's too: written under the posting's lock.
    underBokoLock([&] {
        recno = so.append(dept);
        ko.append(project);
    });
    return recno;
}

fjad102::fjad102(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint); // no caption, no close box
    setWindowTitle(QString());
    Session& s = session();
    // Deleted departments and projects are shown for their recall while the form is open.
    bokoso().revert();
    boko().revert();
    bokoso().setShowDeleted(true);
    boko().setShowDeleted(true);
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
    grid_->setMinimumSize(440, 300);
    top->addWidget(grid_, 1);

    auto* right = new QVBoxLayout;
    auto* head = new QGridLayout;
    name_ = new txtbackground(work);
    name_->setMinimumWidth(320);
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

    pages_ = new PageFrame(this);
    pages_->addPage(QStringLiteral("กำหนดเงินจัดสรรให้หน่วยงาน F2"), work);
    pages_->addPage(QStringLiteral("คำแนะนำ F3"), advicePage(this));
    pages_->showPage(1); // the advice in front at the opening
    lay->addWidget(pages_, 1);

    auto* bottom = new QHBoxLayout;
    end_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    help_ = new QPushButton(this);
    help_->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    help_->setToolTip(QStringLiteral("วิธีใช้"));
    help_->setFocusPolicy(Qt::NoFocus);
    help_->setEnabled(bool(appHooks().hw));
    bottom->addStretch();
    bottom->addWidget(end_);
    bottom->addWidget(help_);
    lay->addLayout(bottom);

    connect(grid_, &MasterGrid::cellEntered, this, [this] { refreshPanel(); });
    connect(grid_, &MasterGrid::rowChanged, this, [this] { refreshPanel(); });
    connect(grid_, &MasterGrid::cellEdited, this,
            [this](qint64 recno, const QString&, const QString&, const QString& after) {
                runGuarded([&] { rename(recno, after); });
            });
    connect(pages_, &PageFrame::pageShown, this, [this](int page) {
        if (page == 0) activate();
    });
    onClick(projects_, [this] { openProjects(); });
    onClick(add_, [this] { addDepartment(); });
    onClick(delete_, [this] { deleteDepartment(); });
    onClick(recall_, [this] { recallDepartment(); });
    onClick(print_, [this] { print(); });
    onClick(end_, [this] { end(); });
    onClick(help_, [] {
        if (appHooks().hw)
            appHooks().hw(QStringLiteral("55 หรือ 2-17"), QStringLiteral("กำหนดเงินจัดสรรให้หน่วยงาน"));
    });
    bindCaptionKeys();
    opening();
}

fjad102::~fjad102() {
    // Deleted rows are hidden again for the rest of the menu run (unless the run already closed
    // the tables).
    WorkingSet& w = session().work();
    for (const QString& t : {QStringLiteral("bokoso"), QStringLiteral("boko")})
        if (w.isOpen(t)) w[t].setShowDeleted(false);
}

void fjad102::opening() {
    bokoso().setShowDeleted(true);
    boko().setShowDeleted(true);
    rebuildAllDepartments();
    panel_->setNames(sourceNames());
    bokoso().setFilter(db::Filter());
    bokoso().top();
    activate();
    if (grid_->rowCount() > 0) grid_->setCurrentCell(0, 0);
    refreshPanel();
}

void fjad102::activate() {
    const qint64 keep = bokoso().eof() ? 0 : bokoso().recno();
    bokoso().setFilter(db::Filter());
    if (keep) bokoso().go(keep);
    grid_->reload();
    refreshPanel();
    grid_->setFocus(Qt::OtherFocusReason);
}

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
    if (after.trimmed().isEmpty()) return;
    db::Table& so = bokoso().table();
    so.write(recno, {{QStringLiteral("part"), after}});
    // Every project carries the department's name, deleted ones too.
    boko().table().updateWhere({{QStringLiteral("part"), after}},
                               db::Filter::eq(QStringLiteral("idno"), idnoAt(so, recno)), true);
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
    grid_->reload();
    grid_->setCurrentRecno(recno);
    refreshPanel();
    grid_->setFocus(Qt::OtherFocusReason);
}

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
    const qint64 pointed = c.recno();
    db::Table& so = c.table();
    bool otherLive = false;
    for (qint64 r = 1; r <= so.reccount() && !otherLive; ++r)
        otherLive = r != pointed && !so.isDeleted(r);
    if (!otherLive) {
        s.refuse(QStringLiteral("ไม่สามารถลบได้  เพราะต้องมีข้อมูลอย่างน้อย 1 รายการ"), QString());
        grid_->setFocus(Qt::OtherFocusReason);
        return;
    }
    {
        auto tx = so.database().transaction();
        markDeleted(so, pointed, true);
        for (qint64 r : projectsOf(idnoAt(so, pointed)))
            markDeleted(boko().table(), r, true);
        tx.commit();
    }
    opening();
}

void fjad102::recallDepartment() {
    db::Cursor& c = bokoso();
    if (c.eof() || !c.deleted()) return;
    if (!session().confirm(QStringLiteral("โปรแกรมจะเรียกหน่วยงาน และ งาน/โครงการในหน่วยงานทั้งหมด กลับคืน "
                                          "กรุณาตรวจสอบงาน/โครงการอีกครั้ง"),
                           QStringLiteral("เรียกหน่วยงานที่ Pointer ชี้กลับคืน")))
        return;
    const qint64 pointed = c.recno();
    db::Table& so = c.table();
    {
        auto tx = so.database().transaction();
        markDeleted(so, pointed, false);
        // Projects deleted one by one before the department went come back too.
        for (qint64 r : projectsOf(idnoAt(so, pointed)))
            markDeleted(boko().table(), r, false);
        tx.commit();
    }
    opening();
}

void fjad102::openProjects() {
    if (bokoso().eof() || bokoso().deleted()) return;
    hiddenWhile(this, [] {
        fjad105 f;
        f.exec();
    });
    activate();
}

void fjad102::print() {
    session().dta(3) = 1;
    hiddenWhile(this, [] { runFjad103(); });
    activate();
}

void fjad102::end() {
    db::Table& so = bokoso().table();
    const int part = so.def().fieldIndex(QStringLiteral("part"));
    for (qint64 r = 1; r <= so.reccount(); ++r) {
        if (so.readField(r, part).toText().trimmed().isEmpty()) {
            session().inform(QStringLiteral("มีรายการชื่อหน่วยงานเป็นว่าง  กรุณาแก้ไขให้เรียบร้อย"),
                             QStringLiteral("ข้อมูลไม่ถูกต้อง"), Icon::Exclamation);
            grid_->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    accept();
}

} // namespace mrv::settings
