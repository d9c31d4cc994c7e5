/*
 * Edits the shops used in every budget year: a read-only list on top, and under it boxes for the
 * current shop. Moving in the list makes load() fill the boxes from the shared ran cursor, and
 * typing stays in them until save() gathers everything into one ShopEdit. Some values appear in
 * two places; the copies follow each other when a box is left, and only one of them is stored.
 * Searching and printing save first, because activate() reloads the boxes afterwards. The cursor
 * shows deleted shops for as long as the form exists.
 */
#include "settings/forms/fran101.h"

#include "core/errorhandler.h"
#include "core/notice.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/unsaved.h"
#include "db/database.h"
#include "settings/forms/entries.h"
#include "settings/forms/masterlist.h"
#include "settings/forms/picker.h"
#include "settings/shops.h"
#include "ui/datebox.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv::settings {

void openFran101() {
    fran101 f;
    f.exec();
}

namespace {

// The most shops one list print takes, starting from the current row; that is why the form tells
// the user to click the shop to start from.
constexpr int kPrintRows = 28;
const QString kEight(8, QLatin1Char(' '));

db::Cursor& ran() {
    return session().work()[QStringLiteral("ran")];
}

} // namespace

bool printShops(report::Target target, const QString& pdfFile) {
    return printListPage(QStringLiteral("reran101"), QStringLiteral("ran"), kPrintRows, target, pdfFile);
}

fran101::fran101(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("กำหนด บริษัท/ห้าง/ร้าน ซื้อ-จ้าง ประจำ ทุกปีงบประมาณ"));
    db::Cursor& c = ran();
    c.revert();
    // Remembered because showing deleted rows and clearing the filter below may move the cursor. 0
    // stands for no current shop.
    const qint64 start = c.eof() ? 0 : c.recno();
    // Deleted shops are listed (and reachable by the whole program) while this form is open.
    c.setShowDeleted(true);
    c.setFilter(db::Filter());
    // Back to the shop that was current; with none, or if it can no longer be reached, the list
    // starts at its first row.
    if (start == 0 || !c.go(start)) c.top();

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbitem(QStringLiteral("แสดงข้อมูลทั้งหมด (ทั้งลบ/ไม่ลบหรือยังอยู่) เรียงตามเลขที่ "
                                             "หากต้องการพิมพ์ ให้คลิกที่รายการเพื่อเริ่มพิมพ์"),
                              this));
    grid_ = new MasterGrid(c,
                           {{QStringLiteral("ลบ"), QStringLiteral("del"), false, 30},
                            {QStringLiteral("เลขที่"), QStringLiteral("idno"), false, 60},
                            {QStringLiteral("บาร์โค้ด"), QStringLiteral("bar1"), false, 70},
                            {QStringLiteral("ชื่อบริษัท/ห้าง/ร้าน"), QStringLiteral("ran"), false, 330},
                            {QStringLiteral("ชื่อเจ้าของหรือชื่อผู้ขาย"), QStringLiteral("nsale"), false, 260}},
                           this);
    // The list only selects a shop; changes are made in the boxes and reach the table through
    // save().
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setMinimumSize(560, 110);
    grid_->setMaximumHeight(130); // four lines: the boxes under it need the rest of the screen
    lay->addWidget(grid_, 1);

    // Makes a box without registering it in boxes_; the boxes made directly with it are handled by
    // name in load(), save() and the links.
    auto newBox = [this](int width, QWidget* parent, bool digits = false) {
        auto* b = new txtdata(parent);
        b->setMask(QString(width, digits ? QLatin1Char('9') : QLatin1Char('X')));
        b->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); // a tax number is a code, not an amount
        // Narrow fields get a minimum in proportion and long ones stop at 180: 16 characters give
        // 6 * 16 + 20 = 116, while 70 would give 440 and are held to 180.
        b->setMinimumWidth(std::min(180, 6 * width + 20)); // wider as the form is
        return b;
    };
    // Makes a box for a stored field and registers it in boxes_, so that load(), save() and
    // entries() include it. Width and digits come from shopBoxes(); the name must be listed there,
    // or the width stays 0 and the mask is empty.
    auto field = [&](const QString& name, QWidget* parent) {
        int width = 0;
        bool digits = false;
        for (const shops::ShopBox& sb : shops::shopBoxes())
            if (sb.field == name) {
                width = sb.width;
                digits = sb.digits;
            }
        txtdata* b = newBox(width, parent, digits);
        boxes_.emplace_back(name, b);
        return b;
    };
    // Shows the receipt address inside a paragraph. It is not registered in boxes_, so nothing is
    // stored from it.
    auto houseCopy = [](QWidget* parent) {
        auto* b = new txtbackground(parent);
        b->setToolTip(QStringLiteral("เปลี่ยนตามที่อยู่ลงใบเสร็จ"));
        return b;
    };

    // The natural person's paragraph.
    auto* natural = new QGroupBox(QStringLiteral("กรณีเป็นบุคคลธรรมดา"), this);
    auto* gn = new QGridLayout(natural);
    gn->addWidget(new lbitem(QStringLiteral("ข้าพเจ้า"), natural), 0, 0);
    gn->addWidget(field(QStringLiteral("nsale"), natural), 0, 1);
    gn->addWidget(new lbitem(QStringLiteral("อยู่บ้านเลขที่"), natural), 1, 0);
    house1_ = houseCopy(natural);
    gn->addWidget(house1_, 1, 1);
    gn->addWidget(new lbitem(QStringLiteral("เลขทะเบียนพาณิชย์"), natural), 2, 0);
    gn->addWidget(field(QStringLiteral("panit"), natural), 2, 1);
    gn->addWidget(new lbitem(QStringLiteral("เลขประจำตัวผู้เสียภาษี"), natural), 3, 0);
    txtdata* taxId = field(QStringLiteral("idpasee"), natural);
    taxId->showWhole();
    gn->addWidget(taxId, 3, 1);
    // The natural person's paragraph beside the addresses, the juristic person's under both: the
    // form fits a 1024x768 screen.
    auto* pair = new QHBoxLayout;
    pair->addWidget(natural, 2);
    lay->addLayout(pair);

    // The juristic person's paragraph.
    auto* juristic = new QGroupBox(QStringLiteral("กรณีเป็นจากนิติบุคคล"), this);
    auto* gj = new QGridLayout(juristic);
    gj->addWidget(new lbitem(QStringLiteral("ข้าพเจ้า(ชื่อนิติบุคคล)"), juristic), 0, 0);
    gj->addWidget(field(QStringLiteral("ran"), juristic), 0, 1);
    gj->addWidget(new lbitem(QStringLiteral("เลขประจำตัวผู้เสียภาษี"), juristic), 0, 2);
    // The second place for the tax number. It stays out of boxes_, so its text is stored only
    // through its partner idpasee, to which it is linked below.
    idpaseeJp_ = newBox(16, juristic, /*digits*/ true);
    idpaseeJp_->showWhole();
    gj->addWidget(idpaseeJp_, 0, 3);
    gj->addWidget(new lbitem(QStringLiteral("โดย"), juristic), 1, 0);
    nsaleBy_ = newBox(70, juristic);
    gj->addWidget(nsaleBy_, 1, 1, 1, 3);
    gj->addWidget(new lbitem(QStringLiteral("ผู้มีอำนาจผูกพันนิติบุคคลตามหนังสือรับรองของสำนักงานทะเบียน\n"
                                            "หุ้นส่วนบริษัทจังหวัด"),
                             juristic),
                  2, 0);
    gj->addWidget(field(QStringLiteral("nsale3"), juristic), 2, 1, 1, 3);
    auto* cert = new QHBoxLayout;
    cert->addWidget(new lbitem(QStringLiteral("ที่"), juristic));
    cert->addWidget(field(QStringLiteral("tee"), juristic));
    cert->addWidget(new lbitem(QStringLiteral("ลงวันที่"), juristic));
    date_ = new DateBox(juristic);
    date_->setMinimumWidth(220);
    cert->addWidget(date_);
    today_ = new QPushButton(juristic);
    today_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    today_->setToolTip(QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"));
    today_->setFocusPolicy(Qt::NoFocus);
    cert->addWidget(today_);
    cert->addStretch();
    gj->addLayout(cert, 3, 1, 1, 3);
    gj->addWidget(new lbitem(QStringLiteral("อยู่บ้านเลขที่"), juristic), 4, 0);
    house2_ = houseCopy(juristic);
    gj->addWidget(house2_, 4, 1, 1, 3);
    lay->addWidget(juristic);

    // Addresses, telephone and the bank account.
    auto* rest = new QWidget(this);
    auto* gr = new QGridLayout(rest);
    gr->setContentsMargins(0, 0, 0, 0);
    gr->addWidget(new lbitem(QStringLiteral("ที่อยู่ลงใบเสร็จ "), rest), 0, 0);
    gr->addWidget(field(QStringLiteral("add1"), rest), 0, 1, 1, 3);
    gr->addWidget(new lbitem(QStringLiteral("โทรศัพท์"), rest), 1, 0);
    gr->addWidget(field(QStringLiteral("tel1"), rest), 1, 1);
    gr->addWidget(new lbitem(QStringLiteral("ที่อยู่ลงใบสั่งซื้อ/สั่งจ้าง บรรทัด 1"), rest), 2, 0);
    // The order address is one stored field, add2, shown as two lines: load() splits it with
    // orderLines() and save() hands both lines back.
    add2a_ = newBox(70, rest);
    gr->addWidget(add2a_, 2, 1, 1, 3);
    gr->addWidget(new lbitem(QStringLiteral("บรรทัด 2"), rest), 3, 0, Qt::AlignRight);
    add2b_ = newBox(70, rest);
    gr->addWidget(add2b_, 3, 1, 1, 3);
    gr->addWidget(new lbitem(QStringLiteral("เลขที่บัญชีเงินฝากธนาคาร"), rest), 4, 0);
    gr->addWidget(field(QStringLiteral("idbank"), rest), 4, 1);
    gr->addWidget(new lbitem(QStringLiteral("ชื่อบัญชี"), rest), 4, 2);
    gr->addWidget(field(QStringLiteral("n_bank"), rest), 4, 3);
    gr->addWidget(new lbitem(QStringLiteral("ธนาคาร"), rest), 5, 0);
    gr->addWidget(field(QStringLiteral("bank"), rest), 5, 1);
    gr->addWidget(new lbitem(QStringLiteral("สาขา"), rest), 5, 2);
    gr->addWidget(field(QStringLiteral("sakabank"), rest), 5, 3);
    // The row was put into the form's layout before the juristic paragraph, so what is added to it
    // now still stands above that paragraph. The widths are shared 2 to 3 with the natural
    // person's box.
    pair->addWidget(rest, 3);

    for (const char* note :
         {"หมายเหตุ  ชื่อบริษัท/ห้าง/ร้าน ให้มีชื่อบริษัท/ห้าง/ร้าน นำหน้า เช่น บริษัท ..., บ. ..., หจก. ..., หรือ ร้าน ... "
          "เป็นต้น",
          "หมายเหตุ  คีย์ข้อมูลใน Text Box สีขาว (ตารางบน และ Text Box สีเทา จะคีย์ไม่ได้)  เมื่อสั่งบันทึกจะ Link หากันเอง"})
        lay->addWidget(new lbitem(QString::fromUtf8(note), this));

    auto* buttons = new QHBoxLayout;
    search_ = new QPushButton(QStringLiteral("ค้นหา F5"), this);
    add_ = new cdadd(QStringLiteral("เพิ่มชื่อใหม่ F6"), this);
    delete_ = new cddelete(QStringLiteral("ลบ F7"), this);
    undelete_ = new cdnodelete(QStringLiteral("ไม่ลบ F8"), this);
    print_ = new cdprint(QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ F9"), this);
    save_ = new QPushButton(QStringLiteral("บันทึก F12"), this);
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    help_ = helpButton(this, QStringLiteral("59 หรือ 2-21"), QStringLiteral("กำหนดบริษัท/ห้าง/ร้าน ซื้อจ้างประจำ"));
    for (QPushButton* b : {search_, add_, delete_, undelete_, print_, save_, close_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(help_);
    lay->addLayout(buttons);

    // The linked boxes follow each other as they are left.
    auto link = [this](txtdata* a, txtdata* b) {
        // Two connections, one for each direction: either box may be typed in, and the other takes
        // the new text when it is left.
        connect(a, &txtdata::changedOnLeave, b, [b](const QString&, const QString& v) { b->setText(v); });
        connect(b, &txtdata::changedOnLeave, a, [a](const QString&, const QString& v) { a->setText(v); });
    };
    link(box(QStringLiteral("nsale")), nsaleBy_);
    link(box(QStringLiteral("idpasee")), idpaseeJp_);
    // One way only: the receipt address is typed in add1 and the two paragraphs repeat it.
    connect(box(QStringLiteral("add1")), &txtdata::changedOnLeave, this,
            [this](const QString&, const QString& v) {
                house1_->setText(v);
                house2_->setText(v);
            });

    // Moving to another shop shows it; whatever was typed and not saved goes.
    connect(grid_, &MasterGrid::rowChanged, this, [this] { runGuarded([this] { load(); }); });
    onClick(today_, [this] {
        // The button takes no focus: a date being typed is left first, so it cannot overwrite
        // the server's day afterwards.
        if (date_->hasFocus()) grid_->setFocus(Qt::OtherFocusReason);
        db::Cursor& k = kaddressRow();
        // The day comes from the shared row and not from this computer's clock; without that row
        // the date is emptied.
        date_->setDate(k.eof() ? QDate() : k.date(QStringLiteral("curentday")));
    });
    onClick(search_, [this] { search(); });
    onClick(add_, [this] { addShop(); });
    onClick(delete_, [this] { deleteShop(); });
    onClick(undelete_, [this] { undeleteShop(); });
    onClick(print_, [this] { print(); });
    onClick(save_, [this] { save(); });
    onClick(close_, [this] { finish(); });
    bindCaptionKeys();
    // Must come last: load() writes to the boxes built above and takes the first snapshot for the
    // unsaved check.
    activate();
}

fran101::~fran101() {
    // Closing hides the deleted shops again for the rest of the program.
    if (hasSession() && session().work().isOpen(QStringLiteral("ran"))) ran().setShowDeleted(false);
}

// Gives nullptr for an unknown field. load() uses nsale, idpasee and add1 unchecked, so the
// constructor has to go on making those three.
txtdata* fran101::box(const QString& field) const {
    for (const auto& [f, b] : boxes_)
        if (f == field) return b;
    return nullptr;
}

// What counts as typed: the stored fields, the two order lines and the date. The linked copies are
// left out because they repeat fields already in the list; an empty date adds an empty text.
QStringList fran101::entries() const {
    QStringList out;
    for (const auto& [field, b] : boxes_)
        out << b->text();
    out << add2a_->text() << add2b_->text() << date_->date().toString(Qt::ISODate);
    return out;
}

// Typed and not saved: the question decides; otherwise the form closes at once.
void fran101::finish() {
    if (changed()) {
        switch (askToSaveChanges(windowTitle())) {
        case UnsavedChoice::Stay:
            return;
        case UnsavedChoice::Save:
            // If the save throws, reject() is not reached and the form stays open with the typed
            // texts.
            save();
            break;
        case UnsavedChoice::Drop:
            break;
        }
    }
    reject();
}

void fran101::activate() {
    db::Cursor& c = ran();
    c.revert();
    // The cursor is shared, so the filter is cleared on each return to the form and the list is
    // complete again.
    c.setFilter(db::Filter());
    grid_->reload();
    // Called directly because the reload may end on the same shop, and the boxes must be refilled
    // even when the row has not changed.
    load();
    grid_->setFocus(Qt::OtherFocusReason);
}

// The boxes mirror the current row; whatever was typed and not saved goes.
void fran101::load() {
    db::Cursor& c = ran();
    // Without a current row, as in an empty table, the boxes and the date are blanked instead of
    // reading from the cursor.
    const bool row = !c.eof();
    for (const auto& [field, b] : boxes_)
        b->setText(row ? shown(c.value(field)) : QString());
    // The links work only when a box is left, so after setting texts from code the copies have to
    // be filled here.
    nsaleBy_->setText(box(QStringLiteral("nsale"))->text());
    idpaseeJp_->setText(box(QStringLiteral("idpasee"))->text());
    house1_->setText(box(QStringLiteral("add1"))->text());
    house2_->setText(box(QStringLiteral("add1"))->text());
    const auto [line1, line2] = shops::orderLines(row ? c.text(QStringLiteral("add2")) : QString());
    add2a_->setText(line1);
    add2b_->setText(line2);
    date_->setDate(row ? c.date(QStringLiteral("dayjdtb")) : QDate());
    // Taken once all boxes and the date are filled, so that a shop just shown counts as unchanged.
    shownEntries_ = entries();
    showMarks();
}

// At most one of the two buttons is enabled: delete for a live shop, undelete for a deleted one,
// neither when there is no row.
void fran101::showMarks() {
    db::Cursor& c = ran();
    const bool deleted = !c.eof() && c.deleted();
    delete_->setEnabled(!c.eof() && !deleted);
    undelete_->setEnabled(deleted);
}

void fran101::save() {
    shops::ShopEdit edit;
    for (const auto& [field, b] : boxes_)
        edit.texts.emplace_back(field, b->text());
    edit.certificateDate = date_->date();
    edit.orderLine1 = add2a_->text();
    edit.orderLine2 = add2b_->text();
    // The edit carries no record number, so the cursor must still stand on the shop that the boxes
    // show.
    shops::save(edit);
    // Only after the save has returned: if it throws, the typed texts still differ from the
    // snapshot and closing asks about them. The list is then reloaded to show a changed name.
    shownEntries_ = entries();
    grid_->reload();
    passingNotice(QStringLiteral("การบันทึกจัดเก็บข้อมูล ถูกต้อง"));
}

void fran101::search() {
    Session& s = session();
    if (!s.confirm(kEight + QStringLiteral("โปรแกรมจะบันทึกข้อมูล แล้วแสดงฟอร์ม ค้นหา บริษัท/ห้าง/ร้าน "
                                           "หากมีการแก้ไข กรุณาตรวจสอบข้อมูลให้ถูกต้อง"),
                   QStringLiteral("บันทึกข้อมูลก่อนค้นหา")))
        return;
    // Saved before the picker opens, since activate() refills the boxes from the table and would
    // drop the typed texts. Cancelling the question leaves both boxes and list as they are.
    save();
    fran102(); // the list goes on from the row the picker leaves
    activate();
}

void fran101::addShop() {
    Session& s = session();
    if (s.message(shops::addQuestion()) != Answer::Ok) return;
    const qint64 added = shops::add(s.services.clock->today());
    // 0 means that no shop was added; the user is told why, and the boxes keep what was typed.
    if (added == 0) {
        s.message(shops::fullRefusal());
        return;
    }
    passingNotice(QStringLiteral("การเพิ่มข้อมูล ถูกต้อง"));
    // The cursor goes to the new shop first, so that activate() lists and loads that one. Texts
    // typed for the previous shop and not saved are gone from here on.
    ran().go(added);
    activate();
}

void fran101::deleteShop() {
    db::Cursor& c = ran();
    c.revert();
    // Checked again although showMarks() disables the button: after the revert there may be no
    // row, or the shop may already carry the mark.
    if (c.eof() || c.deleted()) return;
    // Kept so that the cursor can be put back on the same shop, wherever remove() leaves it.
    const qint64 recno = c.recno();
    const bool marked = shops::remove(recno);
    c.go(recno);
    // false means that this is the last live shop: it stays unmarked and the user gets the
    // refusal.
    if (!marked) session().message(shops::lastLiveRefusal());
    // The boxes keep what is typed in them; the list and the buttons show the mark.
    grid_->reload();
    showMarks();
}

// The reverse of deleteShop(), with no refusal to handle. The boxes are not reloaded here either,
// so texts typed before the mark is lifted remain.
void fran101::undeleteShop() {
    db::Cursor& c = ran();
    c.revert();
    if (c.eof() || !c.deleted()) return;
    const qint64 recno = c.recno();
    shops::recall(recno);
    c.go(recno);
    grid_->reload();
    showMarks();
}

void fran101::print() {
    Session& s = session();
    if (!s.confirm(kEight + QStringLiteral("โปรแกรมจะบันทึกข้อมูล แล้วแสดงภาพก่อนพิมพ์/พิมพ์ "
                                           "หากมีการแก้ไข กรุณาตรวจสอบข้อมูลให้ถูกต้อง"),
                   QStringLiteral("บันทึกข้อมูลก่อนแสดงภาพก่อนพิมพ์/พิมพ์")))
        return;
    save();
    runHidden([] { printShops(report::Target::Preview); });
    // The print works on the same cursor and can leave it on another shop, so the list and the
    // boxes are read again from wherever it stands.
    activate();
}

} // namespace mrv::settings
