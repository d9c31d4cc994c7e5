/*
 * Runs the departments form, its list print and the year area it shares with the officer chooser.
 * The form and the helpers work on the session's own kgroup and group cursors, so moving a cursor
 * in one place moves it for the others. Entering a list cell brings group to the highlighted
 * department, refills the officer boxes and begins a row edit; leaving the cell or a box stores
 * the change at once. After the picker, an add or a print, activate() brings the list, the boxes
 * and the edit state back in step with the cursors.
 */
#include "settings/forms/fedpart.h"

#include "core/errorhandler.h"
#include "core/fieldtext.h"
#include "core/session.h"
#include "core/slots.h"
#include "db/database.h"
#include "settings/forms/entries.h"
#include "settings/forms/picker.h"
#include "ui/form.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::settings {

using namespace departments;

// Built once and handed out by reference, so a caller that needs other settings has to change a
// copy. The order here is the order of the list's columns, which columnOf() searches by field.
const std::vector<GridColumn>& departmentColumns() {
    static const std::vector<GridColumn> c = {
        {QStringLiteral("รหัส"), QStringLiteral("idno"), false, 50},
        {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar"), false, 70},
        {QStringLiteral("ชื่อหน่วยงาน"), QStringLiteral("part"), true, 340},
        {QStringLiteral("อักษรย่อชื่อหน่วยงาน"), QStringLiteral("yopart"), true, 170},
    };
    return c;
}

void openFedpart() {
    fedpart f;
    f.exec();
}

namespace {

constexpr int kPrintRows = 15;

db::Cursor& kgroup() {
    return session().work()[QStringLiteral("kgroup")];
}
db::Cursor& group() {
    return session().work()[QStringLiteral("group")];
}

} // namespace

bool printDepartments(report::Target target, const QString& pdfFile) {
    Session& s = session();
    // The title adds the century to the year: with y_sele "67" it ends in 2567.
    s.dta(slot::kListTitle) = QStringLiteral("รายชื่อหน่วยงาน  ปีงบประมาณ 25") + s.y_sele;
    group().revert();
    // The callback brings group to the department kgroup stands on; without it the officers
    // printed would be those of whichever row group was left on.
    return printListPage(QStringLiteral("repart"), QStringLiteral("kgroup"), kPrintRows, target, pdfFile,
                         [] { followDepartment(); });
}

// The box maker is called for the rank first and then for the name, row by row from grid row 2 on.
// A row without a rank leaves column 1 empty, so the names stay aligned in column 2.
QGroupBox* officerArea(QWidget* parent, QLabel* yearLabel, txtbackground* partBox,
                       const std::function<QWidget*(const QString& field, bool rank)>& box) {
    auto* year = new QGroupBox(parent);
    auto* g = new QGridLayout(year);
    g->addWidget(yearLabel, 0, 0, 1, 3);
    g->addWidget(new lbitem(QStringLiteral("ชื่อหน่วยงาน"), year), 1, 0);
    g->addWidget(partBox, 1, 1, 1, 2);
    int r = 2;
    for (const OfficerRow& row : kOfficerRows) {
        g->addWidget(new lbitem(QString::fromUtf8(row.label), year), r, 0);
        if (row.rank) g->addWidget(box(QString::fromLatin1(row.rank), true), r, 1);
        g->addWidget(box(QString::fromLatin1(row.field), false), r, 2);
        ++r;
    }
    return year;
}

int fedpart::columnOf(const QString& field) {
    // Qualified because the plain name would find this member instead of the general function.
    return mrv::columnOf(departmentColumns(), field);
}

fedpart::fedpart(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    Session& s = session();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(QStringLiteral("กำหนด หน่วยงาน"), this));

    lay->addWidget(new lbitem(QStringLiteral("ข้อมูลทุกปีงบประมาณ หากต้องการพิมพ์ ให้คลิกที่รายการเพื่อเริ่มพิมพ์"), this));
    // The year label first, then the departments in step with the year.
    yearLabel_ = new lbitem(QStringLiteral("ข้อมูลปีงบประมาณ ") + s.y_sele, this);
    // Has to run before the list is built: it may append rows to group, and it leaves kgroup on
    // the first department.
    completeGroupRows();
    grid_ = new MasterGrid(kgroup(), departmentColumns(), this);
    grid_->setMinimumSize(700, 260);
    lay->addWidget(grid_, 1);

    partBox_ = new txtbackground(this);
    QGroupBox* year = officerArea(this, yearLabel_, partBox_, [this](const QString& field, bool rank) {
        // Made without a parent; the grid layout in officerArea() gives it to the group box, which
        // then owns it.
        auto* b = new txtdata;
        b->setMask(QString(rank ? 30 : 60, QLatin1Char('X')));
        if (rank) b->setToolTip(QStringLiteral("ยศ เช่น ว่าที่ร้อยตรี เป็นต้น"));
        officers_.emplace_back(field, b);
        // Each box begins the edit when entered and stores it when left, on officer_, apart from
        // the edit of the list cell on department_.
        onEnter(b, [this] { officer_.begin(); });
        connect(b, &txtdata::changedOnLeave, this, [this, field](const QString&, const QString& after) {
            runGuarded([&] { officerLeft(field, after); });
        });
        return b;
    });
    lay->addWidget(year);

    for (const char* note : {"หมายเหตุ 1. หน่วยงาน หมายถึง หน่วยงานที่มีหน้าที่ขอจัดซื้อ-จัดจ้าง และเก็บพัสดุ-ครุภัณฑ์",
                             "2. ชื่อย่อหน่วยงาน กำหนดสั้นๆ เพื่อพิมพ์ลงช่อง ใช้ประจำที่ ในรายงานทะเบียนครุภัณฑ์ "
                             "หากกำหนดยาว อาจพิมพ์ล้นช่องได้",
                             "3. ชื่อและตำแหน่ง เจ้าหน้าที่จะถูกนำไปพิมพ์รายงานต่างๆ",
                             "4. ชื่อหน่วยงาน เพิ่ม แล้วลบออกไม่ได้ เพราะมีการนำเอา "
                             "อักษรย่อชื่อหน่วยงานไปใช้ในรายงานต่างๆ แต่สามารถแก้ไขได้"})
        lay->addWidget(new lbitem(QString::fromUtf8(note), this));

    auto* buttons = new QHBoxLayout;
    search_ = new QPushButton(QStringLiteral("ค้นหา F5"), this);
    add_ = new cdadd(QStringLiteral("เพิ่ม F6"), this);
    add_->setToolTip(QStringLiteral("เพิ่มรายการใหม่"));
    print_ = new cdprint(QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ F9"), this);
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    help_ = helpButton(this, QStringLiteral("50 หรือ 2-12"), QStringLiteral("กำหนดหน่วยงาน"));
    for (QPushButton* b : {search_, add_, print_, close_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(help_);
    lay->addLayout(buttons);

    // The record number of the signal is not used: the handlers work on the row where kgroup
    // stands.
    connect(grid_, &MasterGrid::cellEntered, this,
            [this](qint64, const QString& field, const QString& value) {
                runGuarded([&] { cellEntered(field, value); });
            });
    connect(grid_, &MasterGrid::cellEdited, this,
            [this](qint64, const QString& field, const QString&, const QString& after) {
                runGuarded([&] { cellEdited(field, after); });
            });
    onClick(search_, [this] { search(); });
    onClick(add_, [this] { addDepartment(); });
    onClick(print_, [this] { print(); });
    // Edits were stored as their cells and boxes were left, so closing only gives up what is still
    // pending on the two cursors.
    onClick(close_, [this] {
        kgroup().revert();
        group().revert();
        reject();
    });
    bindCaptionKeys();
    activate();
}

txtdata* fedpart::officerBox(const QString& field) const {
    // Gives null for a field that has no box, so a caller with an uncertain name must test the
    // result.
    for (const auto& [f, b] : officers_)
        if (f == field) return b;
    return nullptr;
}

// Order matters: pending changes are dropped before the list is reloaded, and group follows the
// department before the boxes read from it.
void fedpart::activate() {
    db::Cursor& k = kgroup();
    k.revert();
    group().revert();
    grid_->reload();
    followDepartment();
    showYearArea();
    // With no current column or no department there is no cell text to compare with, so the
    // starting value is empty.
    entered_ =
        grid_->currentColumn() >= 0 && !k.eof() ? grid_->currentText(grid_->currentColumn()) : QString();
    department_.begin();
    grid_->setFocus(Qt::OtherFocusReason);
}

void fedpart::showYearArea() {
    db::Cursor& k = kgroup();
    db::Cursor& g = group();
    partBox_->setText(k.eof() ? QString() : shown(k.value(QStringLiteral("part"))));
    // A department added in another year after this form opened has no row here until the next
    // opening: its boxes stay blank and closed.
    for (const auto& [field, b] : officers_) {
        b->setText(g.eof() ? QString() : shown(g.value(field)));
        // Closed boxes keep an officer from being typed where the year has no row to store it in.
        b->setEnabled(!g.eof());
    }
}

// The focus step of a list cell: its value kept, and the year area on the highlighted department.
void fedpart::cellEntered(const QString&, const QString& value) {
    entered_ = value;
    // showYearArea() only reads the rows the cursors stand on, so group must be moved first or the
    // boxes would show the officers of the department just left.
    followDepartment();
    showYearArea();
    department_.begin();
}

void fedpart::cellEdited(const QString& field, const QString& after) {
    // Unchanged, or blank (a department keeps its name): what is stored stays.
    if (!departments::nameStored(entered_, after)) {
        kgroup().revert();
        return;
    }
    department_.store(field, after);
    // The same cell can be edited again without being entered anew, and cellEntered() would not
    // run to renew this value. After a change from A to B, a return to A must count as a change.
    entered_ = grid_->currentText(columnOf(field)); // the next edit starts from what is stored now
    showYearArea();
}

void fedpart::officerLeft(const QString& field, const QString& after) {
    // No row of the year for this department means nothing to store into.
    if (group().eof()) return;
    officer_.store(field, after);
    // Fills the boxes again from the row, so they show what was stored rather than what was typed.
    showYearArea();
}

void fedpart::addDepartment() {
    Session& s = session();
    if (!s.confirm(
            QStringLiteral("       ข้อมูลที่เพิ่มแล้ว ไม่สามารถลบออกได้ เพราะจะนำอักษรย่อชื่อหน่วยงานไปใช้ในการลงทะเบียนพัสดุ "
                           "กด Ok ต้องการเพิ่ม กด Cancel ยกเลิก"),
            QStringLiteral("เพิ่มข้อมูล")))
        return;
    // Qualified because the plain name would find this member function. The result is the new
    // record number, or 0 when no code is left.
    const qint64 added = departments::addDepartment();
    if (added == 0) {
        // The form is brought back in step before the refusal is shown, so the list behind the
        // message is current.
        activate();
        s.refuse(QStringLiteral("เพิ่มไม่ได้ เพราะรหัสหน่วยงาน ครบ 999 รายการแล้ว"), QStringLiteral("เพิ่มข้อมูลไม่ได้"));
        return;
    }
    // The cursor goes to the new department first, since activate() takes the officer boxes and
    // the edit state from the row it stands on.
    kgroup().go(added);
    activate();
}

void fedpart::search() {
    kgroup().revert();
    group().revert();
    fedpart1(); // the list goes on from whatever row the picker leaves
    activate();
}

void fedpart::print() {
    runHidden([] { printDepartments(report::Target::Preview); });
    // The print moves kgroup along the list, so the boxes and the edit state have to be taken anew
    // from the row where it stopped.
    activate();
}

} // namespace mrv::settings
