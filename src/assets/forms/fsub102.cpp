// The hand-made asset entry: seller, item, life and registration, with the shop and durable scans and
// the catalogue's durable code pick; the save is assets/handmade.h's.
#include "assets/forms/forms.h"

#include "assets/handmade.h"
#include "assets/linetext.h"

#include "core/errorhandler.h"
#include "core/formregistry.h"
#include "core/help.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/slots.h"
#include "db/cursor.h"
#include "settings/forms/picker.h"
#include "ui/datebox.h"
#include "ui/form.h"
#include "ui/helpbutton.h"
#include "ui/moneybox.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mrv::assets {

namespace {

// Builds one modal form, runs it, and hands what was typed to saveHandMade as a single
// HandMadeEntry. While the form is open the widgets hold the entry: the shop picker, the catalogue
// and the barcode scans only fill boxes, and the rules for units and life write their result back
// into the box just left. The department is the exception, being the current row of the kgroup
// work cursor. A scan takes over the form through one mode variable, which the scan box's leave
// handler reads. Lambdas may capture locals by reference because exec returns before those locals
// go.
txtdata* box(int width, QWidget* parent) {
    auto* t = new txtdata(parent);
    t->setMask(QString(width, u'X'));
    return t;
}

// An option group with its "other" box (shown while the last option is chosen).
struct Options {
    // Button ids run from 1 in caption order, so checkedId can be stored in the entry as it is.
    QButtonGroup* group;
    txtdata* other;
};
// The argument chosen is an id counted from 1, not an index: outside 1 to captions.size() the
// group has no such button and button() returns null. The group box spans all four columns of its
// grid row, and the caller moves the row on.
Options options(const QString& title, const QStringList& captions, int chosen, QGridLayout* grid, int row,
                QWidget* parent) {
    auto* g = new QGroupBox(title, parent);
    auto* l = new QHBoxLayout(g);
    Options o{new QButtonGroup(g), box(50, g)};
    for (int i = 0; i < captions.size(); ++i) {
        auto* r = new QRadioButton(captions[i], g);
        o.group->addButton(r, i + 1);
        l->addWidget(r);
    }
    l->addWidget(o.other);
    // Checking a button from code does not emit idClicked, so the box is hidden by hand on the
    // next line. That fits the calls below, none of which starts on its last option.
    o.group->button(chosen)->setChecked(true);
    o.other->setVisible(false);
    // A wrapped explanation below takes its room first: the options keep theirs.
    g->setMinimumHeight(g->sizeHint().height());
    const int last = int(captions.size());
    // The two pointers and the count are copied, since the locals are gone once this function
    // returns; with g as context the connection ends with the group box. With five captions, id 5
    // shows the box and gives it the focus, while ids 1 to 4 hide it.
    QObject::connect(o.group, &QButtonGroup::idClicked, g, [o, last](int id) {
        o.other->setVisible(id == last);
        if (id == last) o.other->setFocus();
    });
    grid->addWidget(g, row, 0, 1, 4);
    return o;
}

} // namespace

void fsub102() {
    Session& s = session();
    // The selected year as a number, for the fiscal year limits below; toInt gives 0 when the text
    // is not a number.
    const int yy = s.y_sele.toInt();
    // The form lives on the stack and owns the widgets made with &f, so they all go when this
    // function returns.
    Form f(QApplication::activeModalWidget());
    f.setWindowTitle(QStringLiteral("[ ปีงบประมาณ ") + s.y_sele +
                     QStringLiteral(" ] เพิ่มรายการทะเบียนคุมทรัพย์สินด้วยตนเอง"));
    auto* grid = new QGridLayout;
    auto* ran = box(70, &f);
    auto* add1 = box(100, &f);
    auto* tel1 = box(20, &f);
    auto* receipt = new DateBox(&f);
    // The receipt date starts from the session's clock, while its button and the registration date
    // take curentday from the kaddress row.
    receipt->setDate(s.services.clock->today());
    auto* code = new txtbackground(&f);
    auto* raykan = box(50, &f);
    raykan->setText(QStringLiteral("รายการทรัพย์สิน"));
    auto* units = new MoneyBox(true, &f);
    units->setValue(Decimal(1));
    auto* unitName = box(10, &f);
    unitName->setText(QStringLiteral("อัน"));
    auto* perunit = new MoneyBox(true, &f);
    auto* total = new MoneyBox(true, &f);
    perunit->setValue(Decimal(0));
    total->setValue(Decimal(0));
    auto* life = new txtdata(&f);
    // Two places, so the starting value is written with a leading blank to fill the mask.
    life->setMask(QStringLiteral("99"));
    life->setText(QStringLiteral(" 0"));
    auto* registered = new DateBox(&f);
    registered->setDate(kaddressRow().date(QStringLiteral("curentday")));
    auto* department = new txtbackground(&f);
    int row = 0;
    // Places a caption and its widget side by side, and moves to the next row only for the
    // right-hand pair (col 2). A left-hand call must therefore be followed by a right-hand one or
    // by a row step of its own. The address goes to row 1, columns 0 and 1, and the telephone to
    // columns 2 and 3 of the same row, after which row is 2.
    const auto put = [&](const QString& caption, QWidget* w, int col = 0) {
        grid->addWidget(new QLabel(caption, &f), row, col);
        grid->addWidget(w, row, col + 1);
        if (col == 2) ++row;
    };
    auto* shopButton = new QPushButton(QStringLiteral("บริษัท/ห้าง/ร้าน F2"), &f);
    shopButton->setToolTip(QStringLiteral("เลือก บริษัท/ห้าง/ร้าน ที่ซื้อประจำ"));
    auto* shopScan = new QPushButton(QStringLiteral("บาร์โค้ดร้าน F12"), &f);
    shopScan->setToolTip(QStringLiteral("ค้นหา บริษัท/ห้าง/ร้าน ด้วยรหัสบาร์โค้ด"));
    grid->addWidget(shopButton, row, 0);
    grid->addWidget(ran, row, 1, 1, 2);
    grid->addWidget(shopScan, row++, 3);
    put(QStringLiteral("ที่อยู่ "), add1);
    put(QStringLiteral("โทรศัพท์"), tel1, 2);
    // The receipt's date with its own server-date button beside it.
    auto* receiptToday = new QPushButton(QStringLiteral("วันนี้"), &f);
    receiptToday->setToolTip(QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"));
    auto* receiptRow = new QHBoxLayout;
    receiptRow->addWidget(receipt, 1);
    receiptRow->addWidget(receiptToday);
    grid->addWidget(new QLabel(QStringLiteral("ใบเสร็จลงวันที่ "), &f), row, 0);
    grid->addLayout(receiptRow, row, 1);
    auto* codeButton = new QPushButton(QStringLiteral("รหัสครุภัณฑ์ F4"), &f);
    codeButton->setToolTip(QStringLiteral("คลิกเพื่อเลือกรหัสครุภัณฑ์"));
    auto* codeScan = new QPushButton(QStringLiteral("บาร์โค้ดครุภัณฑ์ F11"), &f);
    codeScan->setToolTip(QStringLiteral("ค้นหา รหัสครุภัณฑ์ ด้วยรหัสบาร์โค้ด"));
    grid->addWidget(codeButton, row, 2);
    grid->addWidget(code, row++, 3);
    put(QStringLiteral("รายการ"), raykan);
    // This step ends the row that the description began, as no right-hand put follows it.
    grid->addWidget(codeScan, row++, 3);
    put(QStringLiteral("จำนวนหน่วย"), units);
    put(QStringLiteral("ชื่อหน่วย"), unitName, 2);
    put(QStringLiteral("ราคา/หน่วย"), perunit);
    put(QStringLiteral("จำนวนเงิน(รวม)"), total, 2);
    put(QStringLiteral("อายุการใช้งาน"), life);
    // The life has no right-hand partner, so the row is moved on by hand.
    ++row;
    put(QStringLiteral("กำหนดวันที่ลงทะเบียน"), registered);
    // The label only tells the user the limits, worked out from the selected year; the date box
    // itself is given no range here.
    grid->addWidget(new QLabel(QStringLiteral("( ต้องอยู่ระหว่างวันที่ ") + dateWords(fiscalYearStart(yy)) +
                                   QStringLiteral(" ถึงวันที่ ") + dateWords(fiscalYearEnd(yy)) +
                                   QStringLiteral(" )"),
                               &f),
                    row++, 2, 1, 2);
    auto* first = new QPushButton(QStringLiteral("1 ต.ค."), &f);
    first->setToolTip(QStringLiteral("วันเดือนปี เริ่มต้นปีงบประมาณ"));
    auto* last = new QPushButton(QStringLiteral("30 ก.ย."), &f);
    last->setToolTip(QStringLiteral("วันเดือนปี สิ้นสุดปีงบประมาณ"));
    auto* today = new QPushButton(QStringLiteral("วันนี้"), &f);
    today->setToolTip(QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"));
    auto* days = new QHBoxLayout;
    for (QPushButton* b : {first, last, today})
        days->addWidget(b);
    grid->addLayout(days, row++, 1);
    auto* depButton = new QPushButton(QStringLiteral("หน่วยงาน F9"), &f);
    depButton->setToolTip(QStringLiteral("เลือกหน่วยงาน"));
    grid->addWidget(new QLabel(QStringLiteral("ข้อมูลเพิ่มเติม  1. ใช้ประจำที่"), &f), row, 0);
    grid->addWidget(department, row, 1);
    grid->addWidget(depButton, row++, 2);
    const Options money = options(QStringLiteral("2. ประเภทเงิน"),
                                  {QStringLiteral("เงินงบประมาณ"), QStringLiteral("เงินนอกงบประมาณ"),
                                   QStringLiteral("เงินบริจาค/เงินช่วยเหลือ"), QStringLiteral("เงินอุดหนุน"),
                                   QStringLiteral("อื่นๆ ระบุ")},
                                  1, grid, row++, &f);
    const Options how = options(QStringLiteral("3. วิธีการได้มา"),
                                {QStringLiteral("จัดซื้อ"), QStringLiteral("จัดจ้าง"), QStringLiteral("รับบริจาค"),
                                 QStringLiteral("อื่นๆ ระบุ")},
                                1, grid, row++, &f);
    // An untitled group that continues the one above it, starting on its third option.
    const Options method = options(QString(),
                                   {QStringLiteral("วิธีประกาศเชิญชวนทั่วไป"), QStringLiteral("วิธีคัดเลือก"),
                                    QStringLiteral("วิธีเฉพาะเจาะจง"), QStringLiteral("อื่นๆ ระบุ")},
                                   3, grid, row++, &f);
    // The scan box is made once and stays hidden until a scan starts. Its width of 13 is only a
    // start, as scanMode sets the mask again for each kind of scan.
    auto* scan = box(13, &f);
    scan->setToolTip(QStringLiteral("ป้อนรหัสบาร์โค้ด (หยุดคีย์ 0 ตามด้วย Enter)"));
    auto* scanHint = new QLabel(QStringLiteral("(หยุดคีย์ 0 แล้ว Enter)"), &f);
    scan->hide();
    scanHint->hide();
    grid->addWidget(scan, row, 1);
    grid->addWidget(scanHint, row++, 2);
    auto* lay = new QVBoxLayout(&f);
    // The grid had no parent until now. That was no hindrance, because the widgets put in it were
    // already children of the form.
    lay->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        helpButton(&f, QStringLiteral("92 หรือ 3-18"), QStringLiteral("เพิ่มรายการทะเบียนคุมทรัพย์สินด้วยตนเอง")));
    buttons->addStretch();
    auto* save = new QPushButton(QStringLiteral("บันทึกเพิ่มทะเบียนทรัพย์สิน F5"), &f);
    auto* cancel = new QPushButton(QStringLiteral("ยกเลิก Esc"), &f);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    lay->addLayout(buttons);
    auto* explain = new QLabel(
        QStringLiteral(
            "คำอธิบาย (ต่อจากฟอร์มทะเบียนคุมทรัพย์สิน หน้าทะเบียนคุมทรัพย์สินตามเลือก)  "
            "ครุภัณฑ์ที่ใช้งานไม่ได้แล้วซ่อม: ในทะเบียนเดิมให้กำหนดปีที่ซ่อม ค่าเสื่อมราคาสะสม = มูลค่ารวม มูลค่าสุทธิ 0 "
            "ปีต่อไปเป็น 0 แล้วบันทึกการซ่อมเป็นการจัดจ้าง และเพิ่มครุภัณฑ์ที่ซ่อมด้วยฟอร์มนี้ตามอายุใหม่  "
            "ครุภัณฑ์ที่ซื้อนานแล้วไม่มีหลักฐาน: ทำใบเสร็จแล้วโอนลงทะเบียน หรือเพิ่มด้วยฟอร์มนี้ (ได้เฉพาะทะเบียนคุมทรัพย์สิน)"),
        &f);
    explain->setWordWrap(true);
    // A word-wrapped label can be squeezed by the layout, so three text lines plus 8 pixels are
    // kept for it.
    explain->setMinimumHeight(3 * explain->fontMetrics().lineSpacing() + 8);
    lay->addWidget(explain);

    // Shows the current kgroup row as its number and short name. A cursor standing at the end is
    // first moved to the top, so the save reads the same row that is shown; if it is still at the
    // end the table is empty and the box stays blank.
    const auto showDepartment = [department] {
        db::Cursor& k = session().work()[QStringLiteral("kgroup")];
        if (k.eof()) k.top();
        department->setText(k.eof() ? QString()
                                    : QString::number(k.number(QStringLiteral("idno")).toInt64()) + u' ' +
                                          k.text(QStringLiteral("yopart")).trimmed());
    };
    showDepartment();
    // Reads both boxes, so the handlers must put the final amount in its box before calling this.
    // Units of 3 at 1.333 give 3.999, which is rounded to 4.00.
    const auto recompute = [=] { total->setValue((units->value() * perunit->value()).round(2)); };
    // unitsRule sees the amount before and after the edit and decides what the box keeps. Its
    // result is stored before the message and the new total, so both appear with the corrected
    // units.
    QObject::connect(units, &MoneyBox::amountEdited, &f, [=](const Decimal& before, const Decimal& after) {
        runGuarded([&] {
            const UnitsRule r = unitsRule(before, after);
            units->setValue(r.units);
            if (r.message) session().message(*r.message);
            recompute();
        });
    });
    QObject::connect(perunit, &MoneyBox::amountEdited, &f, [=](const Decimal&, const Decimal& after) {
        perunit->setValue(after);
        recompute();
    });
    // The total may be typed freely; it is worked out again only when units or price are left.
    QObject::connect(total, &MoneyBox::amountEdited, &f,
                     [=](const Decimal&, const Decimal& after) { total->setValue(after); });
    // The rule also depends on the durable code, which may be picked after the life was typed; the
    // save therefore applies it once more.
    QObject::connect(life, &txtdata::changedOnLeave, &f, [=](const QString&, const QString& after) {
        runGuarded([&] {
            const LifeRule r = lifeRule(after, code->text());
            life->setText(r.life);
            if (r.message) session().message(*r.message);
        });
    });
    // Shared by scanMode, which sets it, and the scan box's leave handler, which acts on it; 0
    // means no scan is running.
    int scanning = 0; // 1 shops, 2 durable codes
    // These are switched off during a scan, Cancel and Save among them, so the scan is left by its
    // own entries. A new input that must not change during a scan has to be added here; the option
    // groups are not in the list.
    const std::vector<QWidget*> controls = {
        ran,   add1,  tel1,       receipt,    raykan,   units,       unitName, perunit,
        total, life,  registered, shopButton, shopScan, codeButton,  codeScan, first,
        last,  today, depButton,  save,       cancel,   receiptToday};
    const auto scanMode = [&](int mode) {
        // The mode is set before any widget is disabled or hidden, because those steps can move
        // the focus and run the leave handler. On ending a scan the handler then finds 0 and
        // returns at once.
        scanning = mode;
        for (QWidget* w : controls)
            w->setEnabled(mode == 0);
        // A shop code has 6 places and a durable code 13, so a full code of either kind fills its
        // box. With mode 0 the mask does not matter, as the box is hidden.
        scan->setMask(QString(mode == 1 ? 6 : 13, u'X'));
        scan->setVisible(mode != 0);
        scanHint->setVisible(mode != 0);
        if (mode != 0) {
            scan->clear();
            scan->setFocus();
        }
    };
    // Enter, or the box filled, leaves it: each leave is one entry of the scan.
    onLeave(scan, [&] {
        // Hiding the box at the end of a scan is also a leave, but not an entry.
        if (scanning == 0) return;
        {
            // The text is taken before the box is cleared for the next code.
            const QString entry = scan->text().trimmed();
            scan->clear();
            // Kept aside because scanMode(0) resets scanning, and the choice of where the focus
            // goes still needs to know which scan it was.
            const int mode = scanning;
            if (entry.isEmpty()) {
                // a bare Enter: nothing happens
            } else if (entry == QStringLiteral("0")) {
                // The controls must be enabled again before one of them can take the focus: the
                // shop name after a shop scan, the description after a code scan.
                scanMode(0);
                (mode == 1 ? static_cast<QWidget*>(ran) : raykan)->setFocus();
            } else if (mode == 1) {
                // A found shop fills its three boxes and the scan goes on, so another code can
                // replace it until 0 is entered. An unknown code changes nothing.
                if (std::optional<Shop> shop = shopByBarcode(entry)) {
                    ran->setText(shop->ran);
                    add1->setText(shop->add1);
                    tel1->setText(shop->tel1);
                }
            } else if (std::optional<DurableKind> k = durableByBarcode(entry)) {
                // Unlike a shop, the first durable code found ends the scan. An unknown one falls
                // through with the mode still 2, and the box waits again.
                code->setText(k->bar);
                unitName->setText(k->unit);
                raykan->setText(k->name);
                scanMode(0);
                raykan->setFocus();
            }
        }
        if (scanning != 0) scan->setFocus(); // the box waits for the next entry
    });
    f.onClick(shopScan, [&] { scanMode(1); });
    f.onClick(codeScan, [&] { scanMode(2); });
    f.onClick(shopButton, [&] {
        // The picker leaves its choice as the current row of the ran cursor; when it returns false
        // the boxes keep what they had.
        if (settings::fran102()) {
            db::Cursor& r = session().work()[QStringLiteral("ran")];
            ran->setText(r.text(QStringLiteral("ran")).trimmed());
            add1->setText(r.text(QStringLiteral("add1")).trimmed());
            tel1->setText(r.text(QStringLiteral("tel1")).trimmed());
        }
    });
    f.onClick(codeButton, [&] {
        Session& ss = session();
        // The catalogue is driven through session slots, so the mode and the present values must
        // both be set before it opens.
        ss.dta(slot::kCatalogueMode) = 6;
        // One fixed-width text carries three fields: code in 13 places, unit name in 10,
        // description in 50. They start at 0, 13 and 23, which is how they are cut out again
        // below. If the slot comes back untouched, the boxes keep their values. A change of width
        // must be made on both sides.
        ss.dta(slot::kCatalogueResult) =
            padded(code->text(), 13) + padded(unitName->text(), 10) + padded(raykan->text(), 50);
        f.runHidden([] { formRegistry().open(QStringLiteral("ftb101")); });
        const QString back = ss.dta.text(slot::kCatalogueResult);
        code->setText(back.mid(0, 13).trimmed());
        unitName->setText(back.mid(13, 10).trimmed());
        raykan->setText(back.mid(23, 50).trimmed());
        units->setFocus();
    });
    f.onClick(first, [=] { registered->setDate(fiscalYearStart(yy)); });
    f.onClick(last, [=] { registered->setDate(fiscalYearEnd(yy)); });
    // The row is read at the click, not when the form opened.
    f.onClick(today, [=] { registered->setDate(kaddressRow().date(QStringLiteral("curentday"))); });
    f.onClick(receiptToday, [=] { receipt->setDate(kaddressRow().date(QStringLiteral("curentday"))); });
    // Whether a department was picked is not asked: the cursor's row is simply shown again.
    f.onClick(depButton, [=] {
        settings::fedpart1();
        showDepartment();
    });
    f.onClick(save, [&] {
        HandMadeEntry e;
        e.ran = ran->text().trimmed();
        e.add1 = add1->text().trimmed();
        e.tel1 = tel1->text().trimmed();
        e.receiptDate = receipt->date();
        e.durableCode = code->text().trimmed();
        e.raykan = raykan->text().trimmed();
        e.units = units->value();
        e.perunit = perunit->value();
        // The total is taken as it stands, not worked out again, so a typed total may differ from
        // units times price.
        e.total = total->value();
        // Uses the code as it is now and keeps only the resulting life; a message from the rule is
        // not shown at this point.
        e.life = lifeRule(life->text(), e.durableCode).life;
        e.registered = registered->date();
        db::Cursor& k = session().work()[QStringLiteral("kgroup")];
        // The department comes from the cursor, not from the text on the form; an empty table
        // gives 0 and an empty short name.
        e.departmentId = k.eof() ? 0 : k.number(QStringLiteral("idno")).toInt64();
        e.departmentShort = k.eof() ? QString() : k.text(QStringLiteral("yopart"));
        // Never -1, because each group starts with one option checked and a click can only move
        // the choice. The "other" text is handed over whichever option is chosen.
        e.ngob = money.group->checkedId();
        e.n_ngob = money.other->text();
        e.dyma = how.group->checkedId();
        e.n_dyma = how.other->text();
        e.bab = method.group->checkedId();
        e.n_bab = method.other->text();
        // The form closes only when the save reports success; otherwise it stays open with
        // everything typed.
        if (saveHandMade(e)) f.accept();
    });
    f.onClick(cancel, [&] { f.reject(); });
    // Comes once all the buttons carry their captions and click handlers.
    f.bindCaptionKeys();
    f.exec();
}

} // namespace mrv::assets
