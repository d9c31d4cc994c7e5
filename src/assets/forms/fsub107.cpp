// The per-unit registers by person (fsub107) and by department (fsub108): one form, the chosen one.
#include "assets/forms/forms.h"

#include "assets/messages.h"
#include "assets/perunit.h"
#include "assets/units.h"

#include "core/errorhandler.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/cursor.h"
#include "settings/forms/picker.h"
#include "ui/form.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mrv::assets {

// Runs one form for both registers; the argument selects the captions, the column order, the
// picker and the rows. The grid and the barcode search share the session's work cursor typd32, so
// handlers that may change its rows or position finish by reloading the grid.
void fsub107(PerUnitBy by) {
    Session& s = session();
    const bool person = by == PerUnitBy::Person;
    // Taken before the form touches the shared cursors and handed to giveBack() after exec(). Code
    // that moves those cursors belongs between the two calls.
    const PerUnitCaller caller = keepCaller();
    Form f(QApplication::activeModalWidget());
    f.setWindowTitle(perUnitCaption(by, s.y_sele));
    auto* lay = new QVBoxLayout(&f);
    auto* top = new QHBoxLayout;
    auto* id = new txtbackground(&f);
    auto* name = new txtbackground(&f);
    id->setToolTip(person ? QStringLiteral("รหัสบุคลากร เลือกจากปุ่มคำสั่งข้างหลัง F7")
                          : QStringLiteral("รหัสหน่วยงาน"));
    if (person) name->setToolTip(QStringLiteral("ชื่อ-สกุล บุคลากร เลือกจากปุ่มคำสั่งข้างหลัง F7"));
    auto* choose = new QPushButton(QStringLiteral("... F7"), &f);
    choose->setToolTip(person ? QStringLiteral("เลือกบุคลากร") : QStringLiteral("เลือกหน่วยงาน"));
    top->addWidget(new QLabel(person ? QStringLiteral("บุคลากร") : QStringLiteral("หน่วยงาน"), &f));
    top->addWidget(id);
    top->addWidget(name, 1);
    top->addWidget(choose);
    auto* options = new QButtonGroup(&f);
    auto* all =
        new QRadioButton(person ? QStringLiteral("รวมทุกบุคลากร F4") : QStringLiteral("รวมทุกหน่วยงาน F4"), &f);
    auto* one = new QRadioButton(
        person ? QStringLiteral("เฉพาะบุคลากรที่เลือก F5") : QStringLiteral("เฉพาะหน่วยงานที่เลือก F5"), &f);
    // The ids carry meaning beyond the group: 1 for all and 2 for the chosen one are passed as the
    // option to showUnits() and printPerUnit().
    options->addButton(all, 1);
    options->addButton(one, 2);
    top->addWidget(new QLabel(QStringLiteral("แสดงและพิมพ์แบบ"), &f));
    top->addWidget(all);
    top->addWidget(one);
    lay->addLayout(top);
    std::vector<GridColumn> cols = {
        {QStringLiteral("วัน เดือน ปี"), QStringLiteral("day1_t")},
        {QStringLiteral("เลขที่หรือรหัส(ทะเบียนทรัพย์สิน)"), QStringLiteral("s_bar"), true, 150},
        {QStringLiteral("เลขที่หรือรหัส(ทะเบียนทัพย์สิน)"), QStringLiteral("s_idno"), false, 150},
        {QStringLiteral("เลขที่หรือรหัส(ทะเบียนครุภัณฑ์)"), QStringLiteral("idno"), false, 150}};
    const std::vector<GridColumn> middle = {
        {QStringLiteral("ยี่ห้อ ชนิด แบบ"), QStringLiteral("raykan"), false, 180},
        {QStringLiteral("ราคาต่อหน่วย"), QStringLiteral("perunit"), false, 0,
         [](const db::Cursor& c) { return formnum(c.number(QStringLiteral("perunit"))); }},
        {QStringLiteral("วิธีการได้มา"), QStringLiteral("dyma")},
        {QStringLiteral("รหัสใบเสร็จ"), QStringLiteral("idcode")},
        {QStringLiteral("รายการที่"), QStringLiteral("order")},
        {QStringLiteral("เลขที่เอกสาร"), QStringLiteral("agasan")},
        {QStringLiteral("หลักฐานการจ่าย"), QStringLiteral("baijay")}};
    const std::vector<GridColumn> places = {{QStringLiteral("รหัสใช้ประจำที่"), QStringLiteral("s_idplace")},
                                            {QStringLiteral("ใช้ประจำที่"), QStringLiteral("s_place")}};
    const GridColumn who{QStringLiteral("รหัสบุคลากร"), QStringLiteral("idn_berg")};
    // By person the order is idn_berg, middle, places; by department it is places, middle,
    // idn_berg. The list must be complete before the grid is built and stay unchanged afterwards,
    // because the click handler finds the field by using the column number as an index into it.
    if (person) {
        cols.push_back(who);
        cols.insert(cols.end(), middle.begin(), middle.end());
        cols.insert(cols.end(), places.begin(), places.end());
    } else {
        cols.insert(cols.end(), places.begin(), places.end());
        cols.insert(cols.end(), middle.begin(), middle.end());
        cols.push_back(who);
    }
    cols.push_back({QStringLiteral("รายการเปลี่ยนแปลง"), QStringLiteral("s_kae")});
    cols.push_back({QStringLiteral("หมายเหตุ"), QStringLiteral("s_notekru"), true, 140});
    db::Cursor& units = s.work()[QStringLiteral("typd32")];
    auto* grid = new MasterGrid(units, cols, &f);
    lay->addWidget(grid, 1);
    lay->addWidget(
        new QLabel(QStringLiteral("หมายเหตุ 1. ต้องการรู้ วัน เดือน ปี คลิก วัน เดือน ปี ที่ตาราง แล้วลากเม้าส์ผ่าน      "
                                  "2. คลิกที่ รหัสใช้ประจำที่,ใช้ประจำที่ และรายการเปลี่ยนแปลง เพื่อกำหนดค่า"),
                   &f));
    lay->addWidget(new QLabel(
        QStringLiteral("3. เลขที่หรือรหัส(ทะเบียนทรัพย์สิน),รหัสใช้ประจำที่,ใช้ประจำที่,รายการเปลี่ยนแปลง และหมายเหตุ "
                       "เป็นคนละข้อมูลกับทะเบียนครุภัณฑ์"),
        &f));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("ค้นหาตามบาร์โค้ด"), &f));
    auto* search = new QPushButton(QStringLiteral("||| F12"), &f);
    search->setToolTip(QStringLiteral("ค้นหา ทะเบียนทรัพย์สิน ด้วยรหัสบาร์โค้ด"));
    auto* entry = new txtdata(&f);
    entry->setMask(QString(30, u'X'));
    entry->setToolTip(QStringLiteral("ป้อนรหัสบาร์โค้ด (หยุดคีย์ 0 ตามด้วย Enter)"));
    // Tab does not stop here; apart from a click, the entry gets the focus from searching() and
    // from the leave handler.
    entry->setFocusPolicy(Qt::ClickFocus);
    auto* hint = new QLabel(QStringLiteral("(หยุดคีย์ 0 แล้ว Enter)"), &f);
    entry->hide();
    hint->hide();
    // These two have no group of their own and exclude each other as siblings under the same
    // parent. The all/one pair stays out of that only because it belongs to the options group;
    // without the group, choosing barcodes would uncheck the display option.
    auto* detail = new QRadioButton(QStringLiteral("รายละเอียด"), &f);
    auto* barcodes = new QRadioButton(QStringLiteral("บาร์โค้ด"), &f);
    detail->setChecked(true);
    auto* print = new QPushButton(QStringLiteral("ภาพก่อนพิมพ์/พิมพ์ F9"), &f);
    auto* close = new QPushButton(QStringLiteral("จบ Esc"), &f);
    for (QWidget* w : std::initializer_list<QWidget*>{
             search, entry, hint, new QLabel(QStringLiteral("เลือกพิมพ์ "), &f), detail, barcodes, print, close})
        bottom->addWidget(w);
    lay->addLayout(bottom);

    Chosen chosen;
    // Runs at the start and after a pick. setChecked() does not emit idClicked, so the option
    // handler and its showUnits() stay out of it; the rows displayed are those chooseCurrent() has
    // left.
    const auto setUp = [&] {
        chosen = chooseCurrent(by);
        id->setText(QString::number(chosen.id));
        name->setText(chosen.name);
        one->setChecked(true);
        grid->reload();
        grid->setFocus();
    };
    setUp();
    // The queued call lets the running grid signal and the reload in report() finish before the
    // dialog is rejected.
    const auto closeSoon = [&] { QMetaObject::invokeMethod(&f, &QDialog::reject, Qt::QueuedConnection); };
    // Common end of the edits: the result's message, if it has one, comes first, then Freed
    // schedules the closing. The reload runs in each case, so a refused text is replaced by what
    // the cursor holds.
    const auto report = [&](UnitEdit e) {
        if (std::optional<Message> m = unitEditMessage(e)) s.message(*m);
        if (e == UnitEdit::Freed) closeSoon();
        grid->reload();
    };
    QObject::connect(grid, &MasterGrid::cellEdited, &f,
                     [&](qint64, const QString& field, const QString& before, const QString& after) {
                         runGuarded([&] { report(editUnitText(field, before, after)); });
                     });
    QObject::connect(grid, &MasterGrid::cellClicked, &f, [&](int, int column) {
        runGuarded([&] {
            const QString field = cols[size_t(column)].field;
            if (field == QStringLiteral("s_idplace") || field == QStringLiteral("s_place")) {
                // The row is noted before the picker opens and made current again after it, so
                // that placeUnit() works on the row that was clicked. A picker that returns false
                // leaves the unit as it is. Otherwise the chosen department is read from the
                // current row of the work cursor kgroup.
                const qint64 at = grid->currentRecno();
                if (!settings::fedpart1()) return;
                db::Cursor& k = s.work()[QStringLiteral("kgroup")];
                grid->setCurrentRecno(at);
                report(
                    placeUnit(k.number(QStringLiteral("idno")).toInt64(), k.text(QStringLiteral("yopart"))));
            } else if (field == QStringLiteral("s_kae")) {
                report(stepCondition());
            }
        });
    });
    QObject::connect(options, &QButtonGroup::idClicked, &f, [&](int option) {
        showUnits(by, option);
        grid->reload();
        grid->setFocus();
    });
    f.onClick(choose, [&] {
        // After the person picker the form is set up again whatever the outcome, which also
        // returns the option to the chosen person. The department picker does so only when it
        // returns true.
        if (person) {
            settings::fnamebu2();
            setUp();
        } else if (settings::fedpart1()) {
            setUp();
        }
    });
    // Out of reach while barcodes are being entered, so that no other command moves the cursor or
    // closes the form through its button in the middle of a search.
    const std::vector<QWidget*> locked = {all, one, choose, search, grid, print, close};
    const auto searching = [&](bool on) {
        // The order counts: a disabled or hidden widget cannot take the focus, so enabling and
        // showing come before the setFocus() calls below. Each search starts from the top of
        // typd32.
        for (QWidget* w : locked)
            w->setEnabled(!on);
        entry->setVisible(on);
        hint->setVisible(on);
        if (on) {
            units.top();
            grid->reload();
            entry->clear();
            entry->setFocus();
        } else {
            grid->reload();
            grid->setFocus();
        }
    };
    f.onClick(search, [&] { searching(true); });
    onLeave(entry, [&] {
        // Hiding the entry can itself cause a leave; this check keeps that from starting another
        // search. Otherwise the entry is emptied and focused again after each code, so several can
        // be entered in a row until searchUnit() answers Ended.
        if (!entry->isVisible()) return;
        const UnitSearch r = searchUnit(entry->text());
        entry->clear();
        if (r == UnitSearch::Ended)
            searching(false);
        else
            entry->setFocus();
    });
    f.onClick(print, [&] {
        // Cancel does not stop the print: Ok prints one page starting at the clicked row, Cancel
        // prints all pages.
        const bool onePage =
            s.message(
                {QStringLiteral(
                     "        เลือก Ok พิมพ์ 1 หน้า(ต้องคลิกที่รายการในตารางเพื่อเริ่มต้นพิมพ์) หรือเลือก Cancel พิมพ์ทุกหน้า"),
                 QStringLiteral("เลือกหน้าพิมพ์"), Icon::Question, Buttons::OkCancel, 1}) == Answer::Ok;
        f.runHidden([&] {
            printPerUnit(by, options->checkedId(), chosen, onePage, barcodes->isChecked(),
                         PrintTarget::Preview);
        });
        grid->reload();
    });
    f.onClick(close, [&] { f.reject(); });
    f.bindKey(QKeyCombination(Qt::Key_F4), [&] {
        // click() is needed rather than setChecked(), since only a click emits idClicked and so
        // changes the rows. During a barcode search the button is disabled and the key does
        // nothing.
        if (all->isEnabled()) all->click();
    });
    f.bindKey(QKeyCombination(Qt::Key_F5), [&] {
        if (one->isEnabled()) one->click();
    });
    f.bindCaptionKeys();
    f.resize(1000, 600);
    f.exec();
    giveBack(caller);
}

} // namespace mrv::assets
