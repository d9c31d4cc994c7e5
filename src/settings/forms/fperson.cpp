/*
 * Edits the year's officers on two pages that save differently. Page 1 is a set of boxes filled
 * from the address row by activate() and written together by storeSigners(); a snapshot of their
 * texts tells whether anything is unsaved. Page 2 is a grid over the shared namepas cursor, where
 * an edited cell is stored at once through a RowEdit begun when the cell was entered. Copying from
 * another year and printing both end in activate(), which reloads the two pages and so drops
 * signers typed but not saved.
 */
#include "settings/forms/fperson.h"

#include "core/errorhandler.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/slots.h"
#include "core/unsaved.h"
#include "db/database.h"
#include "settings/forms/entries.h"
#include "settings/forms/fperson2.h"
#include "settings/officers.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace mrv::settings {

void openFperson() {
    fperson f;
    f.exec();
}

namespace {

constexpr int kPrintRows = 24;
const QString kRankTip = QStringLiteral("เช่น ว่าที่ร้อยตรี เป็นต้น");
const QString kNameTip = QStringLiteral("หากมียศ คีย์ชื่อ-นามสกุล หากไม่มียศ คีย์คำนำหน้าชื่อ ชื่อ-นามสกุล");

// The session's one cursor on the table: the grid and the list print share its current row, so
// moving it for one moves it for the other.
db::Cursor& namepas() {
    return session().work()[QStringLiteral("namepas")];
}

const std::vector<GridColumn>& columns() {
    static const std::vector<GridColumn> c = {
        {QStringLiteral("ที่"), QStringLiteral("idno"), false, 50},
        {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar"), false, 70},
        {QStringLiteral("ยศ"), QStringLiteral("sname"), true, 130},
        {QStringLiteral("ชื่อ-นามสกุล"), QStringLiteral("name"), true, 240},
        {QStringLiteral("ตำแหน่ง"), QStringLiteral("point"), true, 240},
    };
    return c;
}

} // namespace

bool printOfficers(report::Target target, const QString& pdfFile) {
    Session& s = session();
    // The title has to be in its slot before the page is printed. y_sele holds only the last two
    // digits of the year: with "67" the title ends in 2567.
    s.dta(slot::kListTitle) = QStringLiteral("รายชื่อเจ้าหน้าที่พัสดุ  ปีงบประมาณ 25") + s.y_sele;
    return printListPage(QStringLiteral("reperson1"), QStringLiteral("namepas"), kPrintRows, target, pdfFile);
}

int fperson::columnOf(const QString& field) {
    return mrv::columnOf(columns(), field);
}

fperson::fperson(QWidget* parent) : Form(parent) {
    // CustomizeWindowHint turns off the default window buttons, so the title bar comes without a
    // close button and the form is left through its own controls.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    Session& s = session();
    auto* lay = new QVBoxLayout(this);
    heading_ = new lbtitle(QStringLiteral("กำหนดเจ้าหน้าที่  ปีงบประมาณ ") + s.y_sele, this);
    lay->addWidget(heading_);

    pages_ = new PageFrame(PageFrame::Look::Buttons, this);
    pages_->setTabsTakeFocus(true);
    lay->addWidget(pages_, 1);

    // --- page 1: the default signers
    auto* p1 = new QWidget(this);
    auto* g = new QGridLayout(p1);
    g->addWidget(new lbitem(QStringLiteral("ยศ"), p1), 0, 1);
    g->addWidget(new lbitem(QStringLiteral("ชื่อ-นามสกุล"), p1), 0, 2);
    // A box made here is also registered in signers_ under its address field; loading, saving and
    // the unsaved check all reach it through that list. The mask has one X for each character, so
    // a rank gets 30 of them and a name 60.
    auto box = [&](const QString& field, int width, const QString& tip) {
        auto* b = new txtdata(p1);
        b->setMask(QString(width, QLatin1Char('X')));
        if (!tip.isEmpty()) b->setToolTip(tip);
        signers_.emplace_back(field, b);
        return b;
    };
    int r = 1;
    auto person = [&](const char* label, const char* rank, const char* name) {
        g->addWidget(new lbitem(QString::fromUtf8(label), p1), r, 0);
        g->addWidget(box(QString::fromLatin1(rank), 30, kRankTip), r, 1);
        g->addWidget(box(QString::fromLatin1(name), 60, kNameTip), r, 2);
        ++r;
    };
    person("ชื่อผู้บริหาร", "sadmin1", "admin1");
    {
        auto* row = new QHBoxLayout;
        row->addWidget(new lbitem(QStringLiteral("เลือกใช้ตำแหน่ง"), p1));
        executive_ = new QRadioButton(QStringLiteral("บริหาร"), p1);
        acting_ = new QRadioButton(QStringLiteral("รักษาการ"), p1);
        // The group makes the two options exclude each other; as plain children of the layout's
        // widget they would be tied to other radio buttons put on this page later.
        auto* pair = new QButtonGroup(p1);
        pair->addButton(executive_);
        pair->addButton(acting_);
        row->addWidget(executive_);
        row->addWidget(acting_);
        row->addStretch();
        g->addLayout(row, r++, 1, 1, 2);
        g->addWidget(box(QStringLiteral("admin2"), 70, QStringLiteral("คีย์ตำแหน่งตามด้วยโรงเรียน...")), r++, 1, 1,
                     2);
        g->addWidget(box(QStringLiteral("admin2_1"), 70, {}), r++, 1, 1, 2);
        g->addWidget(box(QStringLiteral("admin2_2"), 70, {}), r++, 1, 1, 2);
        // Connected to clicked, which only the user causes: showPosition() calls setChecked() on
        // both options, and a connection to toggled would call it again from inside itself.
        connect(executive_, &QRadioButton::clicked, this, [this] { showPosition(true); });
        connect(acting_, &QRadioButton::clicked, this, [this] { showPosition(false); });
    }
    person("ชื่อรองฯ /หัวหน้าหน่วยพัสดุ", "sadmin3", "admin3");
    g->addWidget(new lbitem(QStringLiteral("ตำแหน่ง"), p1), r, 0, Qt::AlignRight);
    g->addWidget(
        box(QStringLiteral("admin4"), 70, QStringLiteral("คีย์เฉพาะตำแหน่งไม่ต้องตามด้วยโรงเรียน เช่น รองผู้อำนวยการ")),
        r++, 1, 1, 2);
    auto* note = new lbitem(QStringLiteral("<- ตำแหน่งนี้ จะถูกนำไปพิมพ์หลักฐาน เช่น กำหนดเป็น\n"
                                           "รองผู้อำนวยการ หลักฐานจะพิมพ์เป็น\n"
                                           "ลงชื่อ..........................................รองผู้อำนวยการ\n"
                                           "ดังนั้น ห้ามกำหนดเป็น ครูชำนาญการ หรืออื่นๆ\n"
                                           "เพราะจะทำให้ผิดพลาดได้"),
                            p1);
    g->addWidget(note, r - 2, 3, 3, 1);
    person("ชื่อเจ้าหน้าที่ควบคุมเงินจัดสรร", "sadmin5", "admin5");
    g->addWidget(new lbitem(QStringLiteral("ตำแหน่ง"), p1), r, 0, Qt::AlignRight);
    g->addWidget(box(QStringLiteral("admin6"), 60, {}), r++, 1, 1, 2);
    person("ชื่อหัวหน้าเจ้าหน้าที่", "snhpasdo", "nhpasdo");
    person("ชื่อเจ้าหน้าที่การเงิน", "snhmoney", "nhmoney");
    save_ = new QPushButton(QStringLiteral("บันทึก F12"), p1);
    save_->setToolTip(QStringLiteral("รับค่าที่แก้ไข"));
    g->addWidget(save_, r, 2, Qt::AlignRight);
    pages_->addPage(QStringLiteral("เจ้าหน้าที่ต่างๆ F2"), p1);

    // --- page 2: the supplies officers
    auto* p2 = new QWidget(this);
    auto* v = new QVBoxLayout(p2);
    auto* remark =
        new lbitem(QStringLiteral("หมายเหตุ  รายการ ชื่อ/ตำแหน่ง เจ้าหน้าที่พัสดุ  ใช้เป็นตัวเลือกในการทำรายงานต่างๆ  "
                                  "ไม่สามารถลบได้  แต่สามารถเพิ่มและแก้ไขได้"),
                   p2);
    remark->setWordWrap(true);
    v->addWidget(remark);
    db::Cursor& c = namepas();
    // Edits pending on the shared cursor are dropped before the grid takes it over, and a cursor
    // past the end goes to the first row so that the grid starts on an officer if there is one.
    c.revert();
    if (c.eof()) c.top();
    grid_ = new MasterGrid(c, columns(), p2);
    grid_->setHeaderToolTip(columnOf(QStringLiteral("sname")), kRankTip);
    grid_->setHeaderToolTip(columnOf(QStringLiteral("name")), kNameTip);
    grid_->setMinimumSize(760, 300);
    v->addWidget(grid_, 1);
    auto* b2 = new QHBoxLayout;
    add_ = new cdadd(QStringLiteral("เพิ่ม F4"), p2);
    add_->setToolTip(QStringLiteral("เพิ่มรายการใหม่"));
    copy_ = new QPushButton(QStringLiteral("สำเนาเจ้าหน้าที่พัสดุ ปีงบประมาณอื่น มาเป็นของปีงบประมาณ ") + s.y_sele +
                                QStringLiteral(" F8"),
                            p2);
    print_ = new cdprint(QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ F9"), p2);
    print_->setToolTip(QStringLiteral("แสดงภาพก่อนพิมพ์และพิมพ์"));
    for (QPushButton* b : {add_, copy_, print_})
        b2->addWidget(b);
    b2->addStretch();
    v->addLayout(b2);
    pages_->addPage(QStringLiteral("เจ้าหน้าที่พัสดุ F3"), p2);
    // The entry steps set the focus when a page is opened; the index counts from 0, unlike the
    // argument of showPage().
    pages_->setEntryStep(0, [this] { signerBox(QStringLiteral("sadmin1"))->setFocus(Qt::OtherFocusReason); });
    pages_->setEntryStep(1, [this] { grid_->setFocus(Qt::OtherFocusReason); });

    auto* bottom = new QHBoxLayout;
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    help_ = helpButton(this, QStringLiteral("48 หรือ 2-10"), QStringLiteral("กำหนดเจ้าหน้าที่"));
    bottom->addStretch();
    bottom->addWidget(close_);
    bottom->addWidget(help_);
    lay->addLayout(bottom);

    connect(grid_, &MasterGrid::cellEntered, this, [this](qint64, const QString&, const QString& value) {
        runGuarded([&] { cellEntered(value); });
    });
    connect(grid_, &MasterGrid::cellEdited, this,
            [this](qint64, const QString& field, const QString&, const QString& after) {
                runGuarded([&] { cellEdited(field, after); });
            });
    onClick(save_, [this] { saveSigners(); });
    onClick(add_, [this] { addOfficer(); });
    onClick(copy_, [this] { copyFromYear(); });
    onClick(print_, [this] { print(); });
    onClick(close_, [this] { finish(); });
    bindCaptionKeys();
    // Every field the save writes has its box: a box missing here would fail the save.
    for (const FieldName& f : officers::signerFields())
        if (!signerBox(f))
            throw std::logic_error("the officers form has no box for " + f.name().toStdString());
    // Must come last: activate() walks the boxes, options and grid built above and takes the first
    // snapshot for the unsaved check.
    activate();
    showPage(1);
}

// Gives nullptr for an unknown field. storeSigners() uses the result unchecked and relies on the
// constructor having thrown if a signer field had no box.
txtdata* fperson::signerBox(const QString& field) const {
    for (const auto& [f, b] : signers_)
        if (f == field) return b;
    return nullptr;
}

// Callers count pages from 1 and PageFrame from 0: showPage(2) opens index 1, the supplies
// officers.
void fperson::showPage(int page) {
    pages_->showPage(page - 1);
}

// The executive position is typed in admin2, the acting one in admin2_1 and admin2_2. The boxes of
// the other choice are only disabled: their texts stay, so switching back loses nothing and
// storeSigners() still reads them.
void fperson::showPosition(bool executive) {
    executive_->setChecked(executive);
    acting_->setChecked(!executive);
    signerBox(QStringLiteral("admin2"))->setEnabled(executive);
    signerBox(QStringLiteral("admin2_1"))->setEnabled(!executive);
    signerBox(QStringLiteral("admin2_2"))->setEnabled(!executive);
}

void fperson::activate() {
    db::Cursor& a = addressRow();
    // Pending edits on the address row go first, so that the boxes are filled from the stored row
    // and not from a half-made change. Without a row for the year the boxes are blank.
    a.revert();
    a.refresh();
    for (const auto& [field, b] : signers_)
        b->setText(a.eof() ? QString() : shown(a.value(field)));
    showPosition(officers::executiveChosen());
    db::Cursor& c = namepas();
    c.revert();
    grid_->reload();
    // The same preparation as cellEntered() makes, here for the cell that is current after the
    // reload. With an empty list or no current column the text to compare with is blank.
    entered_ = c.eof() || grid_->currentColumn() < 0 ? QString() : grid_->currentText(grid_->currentColumn());
    officer_.begin();
    // Taken after the boxes and the position choice are set; any earlier and changed() would
    // report edits nobody made.
    shownSigners_ = signerEntries();
}

// Texts in the fixed order of signers_, then "1" or "2" for the position choice, so that switching
// the choice alone also counts as unsaved.
QStringList fperson::signerEntries() const {
    QStringList out;
    for (const auto& [field, b] : signers_)
        out << b->text();
    out << (executive_->isChecked() ? QStringLiteral("1") : QStringLiteral("2"));
    return out;
}

// Signers typed and not saved: the question decides; otherwise the form closes at once.
void fperson::finish() {
    if (changed()) {
        switch (askToSaveChanges(windowTitle())) {
        case UnsavedChoice::Stay:
            return;
        case UnsavedChoice::Save:
            // Stores without the confirmation of saveSigners(): the user has just answered one
            // question, and cancelling a second would close the form with the signers unsaved.
            storeSigners();
            break;
        case UnsavedChoice::Drop:
            break;
        }
    }
    // The cursor outlives the form, so an edit still pending on it must not be left to the rest of
    // the program.
    namepas().revert();
    reject();
}

void fperson::saveSigners() {
    Session& s = session();
    if (!s.confirm(QStringLiteral("เลือก Ok บันทึกจัดเก็บ เลือก Cancel ยกเลิก"),
                   QStringLiteral("บันทึกจัดเก็บ เจ้าหน้าที่ต่างๆ")))
        return;
    storeSigners();
}

void fperson::storeSigners() {
    std::vector<std::pair<QString, QString>> texts;
    for (const FieldName& f : officers::signerFields())
        texts.emplace_back(f, signerBox(f)->text());
    officers::saveSigners(texts, executive_->isChecked());
    // Renewed only once the save has returned: if it throws, changed() stays true and closing
    // still asks.
    shownSigners_ = signerEntries();
}

// Keeps the text before the edit for cellEdited() and starts the RowEdit on the row as it stands
// now, which is what the later store is checked against.
void fperson::cellEntered(const QString& value) {
    entered_ = value;
    officer_.begin();
}

void fperson::cellEdited(const QString& field, const QString& after) {
    if (!officers::cellStored(field, entered_, after)) {
        namepas().revert(); // a blank name or position: the previous one stays
        return;
    }
    officer_.store(field, after);
    // The stored text becomes the new starting point, so a second edit made without leaving the
    // cell is compared with the last value and not with the first.
    entered_ = grid_->currentText(columnOf(field));
}

void fperson::addOfficer() {
    Session& s = session();
    if (!s.confirm(QStringLiteral("        ข้อมูลที่เพิ่มแล้ว ไม่สามารถลบออกได้  แต่สามารถแก้ไขได้  กด Ok ต้องการเพิ่ม กด "
                                  "Cancel ยกเลิก"),
                   QStringLiteral("เพิ่มข้อมูล")))
        return;
    const qint64 added = officers::addOfficer();
    db::Cursor& c = namepas();
    // The cursor goes to the new row before the reload, and rowOf() is asked after it, since the
    // grid does not list the officer until then. The user lands in the rank cell, ready to type.
    c.go(added);
    grid_->reload();
    grid_->setFocus(Qt::OtherFocusReason);
    grid_->setCurrentCell(grid_->rowOf(added), columnOf(QStringLiteral("sname")));
}

void fperson::copyFromYear() {
    // A cell edit still pending is dropped before the copy works on the same table.
    namepas().revert();
    runHidden([] { runFperson2(); });
    activate();
}

void fperson::print() {
    runHidden([] { printOfficers(report::Target::Preview); });
    // The print moves the shared cursor, to the last officer printed or back to the first row, so
    // the grid has to be brought in line with it again.
    activate();
}

} // namespace mrv::settings
