#include "settings/forms/fschool.h"

#include "core/notice.h"
#include "core/session.h"
#include "core/writechecks.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "settings/forms/entries.h"
#include "settings/forms/masterlist.h"
#include "ui/form.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace mrv::settings {

void openFschool() {
    fschool f;
    f.exec();
}

namespace {

const QString kDistrict = QStringLiteral("อำเภอ");
const QString kMinorDistrict = QStringLiteral("กิ่งอำเภอ");
const QString kKhet = QStringLiteral("เขต");
const QString kProvince = QStringLiteral("จังหวัด");
const QString kBangkok = QStringLiteral("กรุงเทพมหานคร");
const QString kProvinceTip = QStringLiteral("คีย์ข้อความขึ้นต้นด้วย จังหวัด");

db::Cursor& kaddress() {
    return session().work()[QStringLiteral("kaddress")];
}
db::Cursor& address() {
    return session().work()[QStringLiteral("address")];
}

txtdata* textBox(QWidget* parent, int width) {
    auto* b = new txtdata(parent);
    b->setMask(QString(width, QLatin1Char('X')));
    return b;
}

// Puts the boxes whose text differs from the row as read into the row's buffer; the rest of the row
// stays untouched, so a field another user changed is not written back with this form's old value.
void stage(db::Cursor& c, const std::vector<std::pair<txtdata*, QString>>& boxes) {
    for (const auto& [box, field] : boxes) {
        const db::Value old = c.oldValue(field);
        if (old.isNumber()) {
            const Decimal now = box->text().trimmed().isEmpty() ? Decimal(0) : Decimal(box->text().trimmed());
            if (!(now == old.toNumber())) c.set(field, now);
        } else if (box->text() != gridText(old)) {
            c.set(field, box->text());
        }
    }
}

} // namespace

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
    place_->setFocusPolicy(Qt::ClickFocus); // out of the Tab order, reached with the mouse
    place_->setMaximumWidth(40);
    add_ = textBox(allBlock, 45);
    tambol_ = textBox(allBlock, 45);
    amper_ = textBox(allBlock, 45);
    amper_->setToolTip(QStringLiteral("คีย์ข้อความขึ้นต้นด้วย อำเภอ,กิ่งอำเภอ หรือ เขต"));
    jungwat_ = textBox(allBlock, 45);
    post_ = textBox(allBlock, 5);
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
    allYears_ = {{schoolname_, QStringLiteral("schoolname")},
                 {place_, QStringLiteral("place")},
                 {add_, QStringLiteral("add")},
                 {tambol_, QStringLiteral("tambol")},
                 {amper_, QStringLiteral("amper")},
                 {jungwat_, QStringLiteral("jungwat")},
                 {post_, QStringLiteral("post")},
                 {tel_, QStringLiteral("telschool")}};

    auto* yearBlock = new QGroupBox(this);
    auto* yl = new QVBoxLayout(yearBlock);
    yearHeading_ = new lbtitle(QStringLiteral("ข้อมูลปีงบประมาณ ") + session().y_sele, yearBlock);
    yl->addWidget(yearHeading_);
    auto* yg = new QGridLayout;
    const std::vector<std::tuple<QString, QString, int>> yearFields = {
        {QStringLiteral("sangkad1"), QStringLiteral("ชื่อต้นสังกัดระดับกรม"), 70},
        {QStringLiteral("sangkad2"), QStringLiteral("ชื่อต้นสังกัดระดับจังหวัด"), 70},
        {QStringLiteral("sangkad3"), QStringLiteral("สำนักงานเขตพื้นที่การศึกษา"), 70},
        {QStringLiteral("coderr"), QStringLiteral("อักษรย่อชื่อโรงเรียน"), 8},
        {QStringLiteral("idpasee"), QStringLiteral("เลขประจำตัวผู้เสียภาษี"), 13},
    };
    int row = 0;
    for (const auto& [field, caption, width] : yearFields) {
        txtdata* b = textBox(yearBlock, width);
        yg->addWidget(new lbitem(caption, yearBlock), row, 0);
        yg->addWidget(b, row++, 1);
        year_.push_back({b, field});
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
    for (db::Cursor* c : {&kaddress(), &address()}) {
        c->revert();
        c->top();
    }
    fillAllYears();
    fillYear();
    showPlace(kaddress().number(QStringLiteral("place")).toInt64() == 1 ? 1 : 2);
}

txtdata* fschool::yearBox(const QString& field) const {
    for (const Box& b : year_)
        if (b.field == field) return b.box;
    return nullptr;
}

void fschool::fillAllYears() {
    db::Cursor& k = kaddress();
    for (const Box& b : allYears_)
        b.box->setText(gridText(k.value(b.field)));
}

void fschool::fillYear() {
    db::Cursor& a = address();
    for (const Box& b : year_)
        b.box->setText(gridText(a.value(b.field)));
}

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
    const int place = place_->text().trimmed() == QLatin1String("2") ? 2 : 1;
    place_->setText(QString::number(place));
    showPlace(place);
    amper_->setText(place == 1 ? kDistrict : kKhet);
    jungwat_->setText(place == 1 ? kProvince : kBangkok);
}

void fschool::districtLeft() {
    const QString t = amper_->text();
    if (inProvince()) {
        if (!t.startsWith(kDistrict) && !t.startsWith(kMinorDistrict)) amper_->setText(kDistrict);
    } else if (!t.startsWith(kKhet)) {
        amper_->setText(kKhet);
    }
}

void fschool::provinceLeft() {
    const QString& lead = inProvince() ? kProvince : kBangkok;
    if (!jungwat_->text().startsWith(lead)) jungwat_->setText(lead);
}

void fschool::save() {
    db::Database& db = *session().database();
    db::Cursor& k = kaddress();
    db::Cursor& a = address();
    std::vector<std::pair<txtdata*, QString>> kb, ab;
    for (const Box& b : allYears_)
        kb.emplace_back(b.box, b.field);
    for (const Box& b : year_)
        ab.emplace_back(b.box, b.field);

    // The school row first, then the year's row: the engine's order of the two tables.
    stage(k, kb);
    db::RowLock schoolLock(k.table(), k.recno(), db::Wait::Forever);
    if (!chkkaddre1()) {
        k.revert();
        schoolLock.unlock();
        refuseWrite(QStringLiteral("kaddress"));
        k.go(k.recno()); // the other user's row is what the block shows now
        fillAllYears();
        showPlace(k.number(QStringLiteral("place")).toInt64() == 1 ? 1 : 2);
        return;
    }
    stage(a, ab);
    db::RowLock yearLock(a.table(), a.recno(), db::Wait::Forever);
    if (!chkaddre1()) {
        a.revert();
        k.revert(); // its edits stay in the boxes for the next save
        yearLock.unlock();
        schoolLock.unlock();
        refuseWrite(QStringLiteral("address"));
        a.go(a.recno());
        fillYear();
        return;
    }
    {
        auto tx = db.transaction();
        k.commit();
        a.commit();
        tx.commit();
    }
    yearLock.unlock();
    schoolLock.unlock();
    session().school = k.text(QStringLiteral("schoolname")).trimmed();
    passingNotice(QStringLiteral("การบันทึกจัดเก็บข้อมูล ถูกต้อง"));
    accept();
}

void fschool::cancel() {
    kaddress().revert();
    address().revert();
    reject();
}

} // namespace mrv::settings
