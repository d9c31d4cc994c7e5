/*
 * Edits the personnel of the session's budget year through a grid and a set of boxes that both
 * show the current row of the shared namebu cursor. Edits from either side meet in store, which
 * drops those with nothing to store and hands the rest to edit_; edit_.begin must have run when
 * the box or cell was entered. redraw then fills the boxes and the repeated names from the cursor.
 * Adding, copying and printing can change the rows or the position, so each ends by bringing grid
 * and boxes back into step.
 */
#include "settings/forms/fnamebu1.h"

#include "core/errorhandler.h"
#include "core/help.h"
#include "core/session.h"
#include "core/slots.h"
#include "db/database.h"
#include "settings/forms/entries.h"
#include "settings/forms/fnamebu4.h"
#include "settings/forms/masterlist.h"
#include "settings/personnel.h"
#include "ui/form.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace mrv::settings {

void openFnamebu1() {
    fnamebu1 f;
    f.exec();
}

namespace {

const QString kRank = QStringLiteral("sname");
const QString kRankTip = QStringLiteral("เช่น ว่าที่ร้อยตรี เป็นต้น");
const QString kNameTip = QStringLiteral("หากมียศ คีย์ชื่อ-นามสกุล หากไม่มียศ คีย์คำนำหน้าชื่อ ชื่อ-นามสกุล");
constexpr int kPrintRows = 15;

// The cursor belongs to the session and outlives the form, so its position and any change not yet
// stored would remain after closing.
db::Cursor& namebu() {
    return session().work()[QStringLiteral("namebu")];
}

// Built once and used both for the grid and for columnOf, so a looked-up column number always fits
// the grid's order.
const std::vector<GridColumn>& columns() {
    static const std::vector<GridColumn> c = {
        {QStringLiteral("ที่"), QStringLiteral("idno"), false, 40},
        {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar"), false, 70},
        {QStringLiteral("ยศ"), QStringLiteral("sname"), true, 110},
        {QStringLiteral("ชื่อ-นามสกุล"), QStringLiteral("name"), true, 200},
        {QStringLiteral("ตำแหน่ง (ตีวเลือกประธาน/กรรมการ)"), QStringLiteral("wpoint"), true, 200},
        {QStringLiteral("ตำแหน่งแบบย่อ (ตีวเลือกประธาน/กรรมการ)"), QStringLiteral("yowpoint"), true, 200},
        {QStringLiteral("ตำแหน่งลงชื่อ (ตัวเลือกลงชื่อ)"), QStringLiteral("point"), true, 200},
        {QStringLiteral("ตำแหน่งลงชื่อแบบย่อ (ตัวเลือกลงชื่อ)"), QStringLiteral("yopoint"), true, 200},
    };
    return c;
}

} // namespace

bool printPersonnel(report::Target target, const QString& pdfFile) {
    Session& s = session();
    // The title is passed through a session slot and must be set before printListPage is called.
    // The century is fixed in the text: a y_sele of "67" prints as 2567.
    s.dta(slot::kListTitle) = QStringLiteral("รายชื่อบุคลากร  ปีงบประมาณ 25") + s.y_sele;
    return printListPage(QStringLiteral("reperson"), QStringLiteral("namebu"), kPrintRows, target, pdfFile);
}

int fnamebu1::columnOf(const QString& field) {
    // The member hides the free function of the same name, so the call needs its namespace.
    return mrv::columnOf(columns(), field);
}

fnamebu1::fnamebu1(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    Session& s = session();
    auto* lay = new QVBoxLayout(this);
    heading_ =
        new lbtitle(QStringLiteral("[ ปีงบประมาณ ") + s.y_sele + QStringLiteral(" ] กำหนดบุคลากร"), this);
    lay->addWidget(heading_);

    db::Cursor& c = namebu();
    // Drops whatever earlier work left unsaved on the shared cursor. If it is past the last row it
    // then goes to the first; an empty table stays at end of file, which redraw allows for.
    c.revert();
    if (c.eof()) c.top();
    grid_ = new MasterGrid(c, columns(), this);
    grid_->setHeaderToolTip(columnOf(kRank), kRankTip);
    grid_->setHeaderToolTip(columnOf(QStringLiteral("name")), kNameTip);
    grid_->setMinimumSize(900, 260);
    lay->addWidget(grid_);

    auto editBox = [this](const QString& field, int width, const QString& tip) {
        auto* b = new txtdata(this);
        b->setMask(QString(width, QLatin1Char('X')));
        if (!tip.isEmpty()) b->setToolTip(tip);
        // The name and the positions are never left blank: a blank goes back to what it was.
        if (field != kRank) b->setRule([](const QString&) { return true; });
        // Registered under its field, the box is filled by redraw and found by box(); one left out
        // of this list would stay blank.
        boxes_.emplace_back(field, b);
        // Marks the start of the edit. The later store is judged against the row as it was at this
        // moment, so skipping this would compare with an older state.
        onEnter(b, [this] { edit_.begin(); });
        connect(b, &txtdata::changedOnLeave, this,
                [this, field](const QString& before, const QString& after) {
                    runGuarded([&] { store(field, before, after, false); });
                });
        return b;
    };
    auto repeat = [this] {
        auto* r = new txtbackground(this);
        r->setMinimumWidth(260);
        // The order of creation matters to redraw: the first repeat, in the short committee block,
        // shows the plain name, and the later ones, in the signature blocks, show it in brackets.
        repeats_.push_back(r);
        return r;
    };
    auto committee = [&](const QString& caption, QWidget* rankName, QWidget* rank, const QString& position) {
        auto* box = new QGroupBox(caption, this);
        auto* row = new QHBoxLayout(box);
        row->addWidget(new lbitem(QStringLiteral("ให้"), box));
        // The short block passes no rank box, since its repeated text already carries rank and
        // name together.
        if (rank) row->addWidget(rank);
        row->addWidget(rankName, 1);
        row->addWidget(new lbitem(QStringLiteral("ตำแหน่ง"), box));
        row->addWidget(editBox(position, 60, {}), 1);
        row->addWidget(new lbitem(QStringLiteral("ประธาน/กรรมการ"), box));
        return box;
    };
    auto signature = [&](const QString& caption, const QString& position) {
        auto* box = new QGroupBox(caption, this);
        auto* col = new QVBoxLayout(box);
        col->addWidget(
            new lbitem(QStringLiteral("ลงชื่อ......................................................"), box));
        col->addWidget(repeat());
        col->addWidget(editBox(position, 60, {}));
        return box;
    };
    auto* blocks = new QGridLayout;
    // Rank and name are made before the block because committee takes finished widgets. Adding
    // them to its layout moves them from the form into the group box.
    txtdata* rank = editBox(kRank, 30, kRankTip);
    txtdata* name = editBox(QStringLiteral("name"), 60, kNameTip);
    blocks->addWidget(
        committee(QStringLiteral("ชื่อ/ตำแหน่ง (ตัวเลือกประธาน/กรรมการ)"), name, rank, QStringLiteral("wpoint")),
        0, 0);
    blocks->addWidget(committee(QStringLiteral("ชื่อ/ตำแหน่ง แบบย่อ (ตัวเลือกประธาน/กรรมการ)"), repeat(), nullptr,
                                QStringLiteral("yowpoint")),
                      1, 0);
    blocks->addWidget(signature(QStringLiteral("ชื่อ/ตำแหน่งลงชื่อ (ตัวเลือกลงชื่อ)"), QStringLiteral("point")), 0, 1);
    blocks->addWidget(
        signature(QStringLiteral("ชื่อ/ตำแหน่งลงชื่อ แบบย่อ (ตัวเลือกลงชื่อ)"), QStringLiteral("yopoint")), 1, 1);
    lay->addLayout(blocks);
    auto* note =
        new lbitem(QStringLiteral("หมายเหตุ  รายการ ชื่อ/ตำแหน่ง  และ  ชื่อ/ตำแหน่งลงชื่อ  "
                                  "ใช้เป็นตัวเลือกในการทำรายงานต่างๆ  ไม่สามารถลบได้  แต่สามารถเพิ่มและแก้ไขได้"),
                   this);
    note->setWordWrap(true);
    lay->addWidget(note);

    auto* buttons = new QHBoxLayout;
    add_ = new cdadd(QStringLiteral("เพิ่ม F2"), this);
    copy_ = new QPushButton(QStringLiteral("สำเนาบุคลากร ปีงบประมาณอื่น มาเป็นของปีงบประมาณ ") + s.y_sele +
                                QStringLiteral(" F8"),
                            this);
    print_ = new cdprint(QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ F9"), this);
    print_->setToolTip(QStringLiteral("แสดงภาพก่อนพิมพ์และพิมพ์"));
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    help_ = helpButton(this, QStringLiteral("58 หรือ 2-20"), QStringLiteral("กำหนดบุคลากร"));
    advice_ = new QPushButton(QStringLiteral("แนะนำ ตำแหน่งบุคลากร"), this);
    advice_->setFocusPolicy(Qt::NoFocus);
    for (QPushButton* b : {add_, copy_, print_, close_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(advice_);
    buttons->addWidget(help_);
    lay->addLayout(buttons);

    // The grid's cells follow the same rule as the boxes.
    connect(grid_, &MasterGrid::cellEntered, this, [this] { runGuarded([this] { edit_.begin(); }); });
    connect(grid_, &MasterGrid::cellEdited, this,
            [this](qint64, const QString& field, const QString& before, const QString& after) {
                runGuarded([&] { store(field, before, after, true); });
            });
    // Focus can return to a cell that is already current, so entering the grid as a whole begins
    // an edit too.
    onEnter(grid_, [this] { edit_.begin(); });
    // Moving to another row in the grid makes the boxes follow.
    connect(grid_, &MasterGrid::rowChanged, this, [this] { redraw(); });
    onClick(add_, [this] { addPerson(); });
    onClick(copy_, [this] { copyFromYear(); });
    onClick(print_, [this] { print(); });
    onClick(close_, [this] {
        // The shared cursor lives on after the form, so an unfinished change is dropped before
        // closing.
        namebu().revert();
        reject();
    });
    onClick(advice_, [] { mrv::P_namebu(); });
    bindCaptionKeys();
    // Must come after all blocks are built, because redraw uses repeats_[0] without checking that
    // it exists.
    redraw();
}

// Gives null for a field without a box, such as idno or bar, which appear only in the grid.
txtdata* fnamebu1::box(const QString& field) const {
    for (const auto& [f, b] : boxes_)
        if (f == field) return b;
    return nullptr;
}

void fnamebu1::redraw() {
    db::Cursor& c = namebu();
    for (const auto& [field, b] : boxes_)
        b->setText(c.eof() ? QString() : gridText(c.value(field)));
    // Rank and name are joined once here and shown in every repeat, which is why a change to
    // either field calls for a full redraw.
    const QString person = c.eof() ? QString() : personnel::rankAndName(c);
    repeats_[0]->setText(person);
    // Starts at 1 because the first repeat has no brackets. A person "A" appears as "(A)", and at
    // end of file the text is blank rather than "()".
    for (size_t i = 1; i < repeats_.size(); ++i)
        repeats_[i]->setText(c.eof() ? QString() : QStringLiteral("(") + person + QStringLiteral(")"));
}

void fnamebu1::store(const QString& field, const QString& before, const QString& after, bool fromGrid) {
    db::Cursor& c = namebu();
    // With an empty list the boxes can still be entered and left, but there is no row to store
    // into.
    if (c.eof()) return;
    if (!personnel::stored(field, before, after)) {
        // Nothing to store; a blank name or position is what it was before.
        c.revert();
        // A box still holds the rejected text and is put back from the cursor. A grid edit never
        // touched the boxes, so they need nothing.
        if (!fromGrid) redraw();
        return;
    }
    // Refused when another machine changed the row since the box or cell was entered; the next
    // edit then starts from what the table holds.
    edit_.store(field, after);
    // The grid shows the stored cell itself once the handler returns; its items must stay meanwhile.
    if (!fromGrid) grid_->reload();
    // Needed for both sources: a grid edit has to reach the boxes, and a new rank or name has to
    // reach the repeated texts.
    redraw();
}

void fnamebu1::addPerson() {
    Session& s = session();
    if (!s.confirm(QStringLiteral("        ข้อมูลที่เพิ่มแล้ว ไม่สามารถลบออกได้  แต่สามารถแก้ไขได้  กด Ok ต้องการเพิ่ม กด "
                                  "Cancel ยกเลิก"),
                   QStringLiteral("เพิ่มข้อมูล")))
        return;
    // The namespace is needed again, as the member function has the same name. The record number
    // returned leads cursor and grid to the new row.
    const qint64 recno = personnel::addPerson();
    db::Cursor& c = namebu();
    c.go(recno);
    grid_->reload();
    grid_->setFocus(Qt::OtherFocusReason);
    // rowOf can find the record only after the reload above. The pointer lands on the rank column,
    // the first one to fill in.
    grid_->setCurrentCell(grid_->rowOf(recno), columnOf(kRank));
    redraw();
}

void fnamebu1::copyFromYear() {
    // An unsaved change must not stay pending on the shared cursor while another form works on the
    // personnel.
    namebu().revert();
    runHidden([] { runFnamebu4(); });
    // runFnamebu4 reports nothing back here, so the list is reloaded whether or not anything was
    // copied.
    grid_->reload();
    redraw();
}

void fnamebu1::print() {
    runHidden([] { printPersonnel(report::Target::Preview); });
    // Points the grid at the record the shared cursor stands on after printing, so that grid and
    // boxes show the same person.
    grid_->setCurrentRecno(namebu().recno());
    redraw();
}

} // namespace mrv::settings
