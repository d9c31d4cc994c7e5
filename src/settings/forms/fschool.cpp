/*
 * Builds a modal form over two shared database rows, one for every year and one for the chosen
 * year, and moves their values between row and box through two lists of box and field pairs. The
 * constructor rereads both rows, fills the boxes and sets the labels for the stored place. Leaving
 * the place, district or province box then applies the address rules to the boxes alone. Nothing
 * reaches the rows until the save hands both lists over in one call, and the result decides
 * whether the form closes or refills the block that was refused.
 */
#include "settings/forms/fschool.h"

#include "core/fieldtext.h"
#include "core/notice.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/writechecks.h"
#include "settings/forms/entries.h"
#include "settings/school.h"
#include "ui/form.h"
#include "ui/helpbutton.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::settings {

// The form lives on the stack and exec blocks, so it is gone once the user has saved or cancelled.
void openFschool() {
    fschool f;
    f.exec();
}

namespace {

const QString kProvinceTip = QStringLiteral("คีย์ข้อความขึ้นต้นด้วย จังหวัด");

// Any text of `width` characters, or digits only.
txtdata* textBox(QWidget* parent, int width, bool digits = false) {
    auto* b = new txtdata(parent);
    // The mask repeats one character per position: width 5 with digits gives "99999", width 20
    // without gives twenty X. The width is therefore also the longest text the box takes.
    b->setMask(QString(width, digits ? QLatin1Char('9') : QLatin1Char('X')));
    b->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); // a code, written as it is printed
    return b;
}

} // namespace

using namespace school;

fschool::fschool(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint); // no title text, no close box
    setWindowTitle(QString());
    auto* lay = new QVBoxLayout(this);

    auto* allBlock = new QGroupBox(QStringLiteral("ข้อมูลทุกปีงบประมาณ"), this);
    auto* g = new QGridLayout(allBlock);
    schoolname_ = textBox(allBlock, 50);
    place_ = new txtdata(allBlock);
    place_->setMask(QStringLiteral("9"));
    place_->setToolTip(QStringLiteral("คีย์ 1 = ต่างจังหวัด  2 = กรุงเทพมหานคร"));
    // Leaving this box rewrites the district and province boxes, so tabbing through the address
    // must not pass through it.
    place_->setFocusPolicy(Qt::ClickFocus); // out of the Tab order, reached with the mouse
    place_->setMaximumWidth(40);
    add_ = textBox(allBlock, 45);
    tambol_ = textBox(allBlock, 45);
    amper_ = textBox(allBlock, 45);
    amper_->setToolTip(QStringLiteral("คีย์ข้อความขึ้นต้นด้วย อำเภอ,กิ่งอำเภอ หรือ เขต"));
    jungwat_ = textBox(allBlock, 45);
    post_ = textBox(allBlock, 5, /*digits*/ true);
    tel_ = textBox(allBlock, 20);
    tambolLabel_ = new lbitem(QStringLiteral("ตำบล"), allBlock);
    khwaengLabel_ = new lbitem(QStringLiteral("แขวง"), allBlock);
    amperLabel_ = new lbitem(QStringLiteral("อำเภอ"), allBlock);
    khetLabel_ = new lbitem(QStringLiteral("เขต"), allBlock);
    g->addWidget(new lbitem(QStringLiteral("ชื่อโรงเรียน"), allBlock), 0, 0);
    g->addWidget(schoolname_, 0, 1, 1, 2);
    g->addWidget(new lbitem(QStringLiteral("สถานที่ตั้ง"), allBlock), 1, 0);
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(place_);
    placeRow->addWidget(new lbitem(QStringLiteral("คีย์  1 -  ต่างจังหวัด    2 -  กรุงเทพมหานคร"), allBlock));
    placeRow->addStretch();
    g->addLayout(placeRow, 1, 1, 1, 2);
    g->addWidget(new lbitem(QStringLiteral("ที่อยู่"), allBlock), 2, 0);
    g->addWidget(add_, 2, 1, 1, 2);
    g->addWidget(tambolLabel_, 3, 0);
    // Both captions share one grid cell, as do the two for the district below. showPlace keeps
    // exactly one of each pair visible; without it they would be drawn over each other.
    g->addWidget(khwaengLabel_, 3, 0);
    g->addWidget(tambol_, 3, 1, 1, 2);
    g->addWidget(amperLabel_, 4, 0);
    g->addWidget(khetLabel_, 4, 0);
    g->addWidget(amper_, 4, 1, 1, 2);
    g->addWidget(new lbitem(QStringLiteral("จังหวัด"), allBlock), 5, 0);
    g->addWidget(jungwat_, 5, 1, 1, 2);
    g->addWidget(new lbitem(QStringLiteral("รหัสไปรษณีย์"), allBlock), 6, 0);
    g->addWidget(post_, 6, 1);
    g->addWidget(new lbitem(QStringLiteral("โทรศัพท์"), allBlock), 7, 0);
    g->addWidget(tel_, 7, 1);
    lay->addWidget(allBlock);
    // These pairs drive both the filling and the save. A box left out of the list would stay empty
    // on screen and its text would never be saved.
    allYears_ = {{schoolname_, kName}, {place_, kPlace},      {add_, kAddress},   {tambol_, kSubDistrict},
                 {amper_, kDistrict},  {jungwat_, kProvince}, {post_, kPostcode}, {tel_, kTelephone}};

    auto* yearBlock = new QGroupBox(this);
    auto* yl = new QVBoxLayout(yearBlock);
    yearHeading_ = new lbtitle(QStringLiteral("ข้อมูลปีงบประมาณ ") + session().y_sele, yearBlock);
    yl->addWidget(yearHeading_);
    auto* yg = new QGridLayout;
    int row = 0;
    // The year block is laid out from yearBoxes(), one grid row per entry, and year_ receives the
    // same boxes with their fields. A new entry there is shown, filled and saved without further
    // code here.
    for (const YearBox& y : yearBoxes()) {
        txtdata* b = textBox(yearBlock, y.width, y.digits);
        if (y.digits) b->showWhole(); // the tax number, read whole
        yg->addWidget(new lbitem(y.caption, yearBlock), row, 0);
        yg->addWidget(b, row++, 1);
        year_.push_back({b, y.field});
    }
    yl->addLayout(yg);
    lay->addWidget(yearBlock);

    auto* buttons = new QHBoxLayout;
    save_ = new QPushButton(QStringLiteral("บันทึก F12"), this);
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    help_ = helpButton(this, QStringLiteral("47 หรือ 2-9"), QStringLiteral("กำหนดสังกัด/ที่อยู่"));
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    buttons->addWidget(help_);
    lay->addLayout(buttons);

    // The place box has its rule on every leave, changed or not; district and province too.
    onLeave(place_, [this] { placeLeft(); });
    onLeave(amper_, [this] { districtLeft(); });
    onLeave(jungwat_, [this] { provinceLeft(); });
    onClick(save_, [this] { save(); });
    onClick(cancel_, [this] { cancel(); });
    bindCaptionKeys();

    // Edits stay in the boxes until the save; the rows are read as they stand now.
    for (db::Cursor* c : {&kaddressRow(), &addressRow()}) {
        // The rows are shared with the rest of the program, so pending edits are dropped before
        // the boxes are filled from them.
        c->revert();
        c->top();
    }
    fillAllYears();
    fillYear();
    // Runs after the filling and touches only labels and the province box's state, so the stored
    // district and province stay as they are. A stored 1 gives the province layout; any other
    // value, 0 included, gives the Bangkok one.
    showPlace(kaddressRow().number(kPlace).toInt64() == 1 ? 1 : 2);
}

// Returns null when the field is not in the year block, so a caller must pass one of the names
// from yearBoxes().
txtdata* fschool::yearBox(const QString& field) const {
    for (const Box& b : year_)
        if (b.field == field) return b.box;
    return nullptr;
}

void fschool::fillAllYears() {
    db::Cursor& k = kaddressRow();
    for (const Box& b : allYears_)
        b.box->setText(gridText(k.value(b.field)));
}

void fschool::fillYear() {
    db::Cursor& a = addressRow();
    for (const Box& b : year_)
        b.box->setText(gridText(a.value(b.field)));
}

// Place 1 shows the ตำบล and อำเภอ captions and opens the province box. Any other place shows แขวง
// and เขต and disables that box, and its typing hint is cleared.
void fschool::showPlace(int place) {
    const bool province = place == 1;
    tambolLabel_->setVisible(province);
    amperLabel_->setVisible(province);
    khwaengLabel_->setVisible(!province);
    khetLabel_->setVisible(!province);
    jungwat_->setEnabled(province);
    jungwat_->setToolTip(province ? kProvinceTip : QString());
}

bool fschool::inProvince() const {
    return place_->text().trimmed() == QLatin1String("1");
}

void fschool::placeLeft() {
    // Any digit but 2 is a province outside Bangkok.
    const int place = placeOf(place_->text());
    // The box is set to the normalised digit first, because inProvince reads it back when the
    // district or province box is left later. Both of those boxes then restart from the lead text
    // for the place, replacing what was typed in them.
    place_->setText(QString::number(place));
    showPlace(place);
    amper_->setText(districtLead(place));
    jungwat_->setText(provinceLead(place));
}

void fschool::districtLeft() {
    // The checked text replaces the typed one in the box, so the save picks up the corrected form.
    amper_->setText(checkedDistrict(amper_->text(), inProvince() ? 1 : 2));
}

void fschool::provinceLeft() {
    jungwat_->setText(checkedProvince(jungwat_->text(), inProvince() ? 1 : 2));
}

// Box texts are collected with their field names and passed together, so that neither row is
// written without the other. On a refusal the form stays open and only the refused block is
// refilled from its row; edits in the other block remain in their boxes for the next try.
void fschool::save() {
    BoxTexts allYears, year;
    for (const Box& b : allYears_)
        allYears.emplace_back(b.field, b.box->text());
    for (const Box& b : year_)
        year.emplace_back(b.field, b.box->text());
    switch (school::save(allYears, year)) {
    case Saved::SchoolRowChanged:
        refuseWrite(QStringLiteral("kaddress"));
        fillAllYears();
        // The refilled place may differ from the one on screen, so the captions and the province
        // box have to follow it.
        showPlace(kaddressRow().number(kPlace).toInt64() == 1 ? 1 : 2);
        return;
    case Saved::YearRowChanged:
        refuseWrite(QStringLiteral("address"));
        fillYear();
        return;
    case Saved::Both:
        break;
    }
    passingNotice(QStringLiteral("การบันทึกจัดเก็บข้อมูล ถูกต้อง"));
    accept();
}

// Both shared cursors are reverted before closing, so no unsaved change stays behind in them for
// other users of the rows.
void fschool::cancel() {
    kaddressRow().revert();
    addressRow().revert();
    reject();
}

} // namespace mrv::settings
