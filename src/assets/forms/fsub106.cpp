// The depreciation calculator: inputs, the 26 row slots of the schedule and its print.
#include "assets/forms/forms.h"

#include "assets/calculator.h"
#include "assets/handmade.h"
#include "assets/linetext.h"
#include "assets/messages.h"

#include "core/errorhandler.h"
#include "core/help.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "db/cursor.h"
#include "ui/datebox.h"
#include "ui/form.h"
#include "ui/helpbutton.h"
#include "ui/moneybox.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mrv::assets {

// Builds the dialog and runs it modally, with its state in locals that the slots capture by
// reference. That works because exec() returns only once the form is closed, so fiscal, rows and
// the helper lambdas outlive the slots that use them. The usual path is an edit, clear(),
// calculate(), show() and then a print. An accepted change of an input blanks the schedule, so old
// rows do not stand beside new inputs; a new input has to do the same.
void fsub106() {
    Form f(QApplication::activeModalWidget());
    f.setWindowTitle(QStringLiteral("หาค่าเสื่อมราคา"));
    auto* lay = new QVBoxLayout(&f);
    auto* g = new QGridLayout;
    auto* year = new QSpinBox(&f);
    year->setRange(0, 9999);
    year->setValue(2560);
    auto* date = new DateBox(&f);
    // The starting date is curentday of the kaddress row, not one derived from the year box, so it
    // may lie outside the range shown beside it until the user enters another.
    date->setDate(kaddressRow().date(QStringLiteral("curentday")));
    auto* units = new MoneyBox(true, &f);
    units->setValue(Decimal(1));
    auto* price = new MoneyBox(true, &f);
    auto* total = new MoneyBox(true, &f);
    price->setValue(Decimal(0));
    total->setValue(Decimal(0));
    auto* life = new txtdata(&f);
    life->setMask(QStringLiteral("99"));
    life->setText(QStringLiteral(" 0"));
    auto* range = new QLabel(&f);
    g->addWidget(new QLabel(QStringLiteral("กำหนดปีงบประมาณ"), &f), 0, 0);
    g->addWidget(year, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("กำหนดรายละเอียดครุภัณฑ์"), &f), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("กำหนดวันที่ลงทะเบียน"), &f), 2, 0);
    g->addWidget(date, 2, 1);
    g->addWidget(range, 2, 2, 1, 3);
    auto* first = new QPushButton(QStringLiteral("1 ต.ค."), &f);
    first->setToolTip(QStringLiteral("วันเดือนปี เริ่มต้นปีงบประมาณ"));
    auto* last = new QPushButton(QStringLiteral("30 ก.ย."), &f);
    last->setToolTip(QStringLiteral("วันเดือนปี สิ้นสุดปีงบประมาณ"));
    g->addWidget(first, 3, 1);
    g->addWidget(last, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("จำนวนหน่วย"), &f), 4, 0);
    g->addWidget(units, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("ราคา/หน่วย"), &f), 4, 2);
    g->addWidget(price, 4, 3);
    g->addWidget(new QLabel(QStringLiteral("จำนวนเงิน(รวม)"), &f), 5, 0);
    g->addWidget(total, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("อายุการใช้งาน"), &f), 5, 2);
    g->addWidget(life, 5, 3);
    lay->addLayout(g);
    auto* table = new QTableWidget(kCalculatorSlots, 4, &f);
    table->setHorizontalHeaderLabels({QStringLiteral("วัน เดือน ปี"), QStringLiteral("รายการ"),
                                      QStringLiteral("ค่าเสื่อมราคาสะสม"), QStringLiteral("มูลค่าสุทธิ")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    lay->addWidget(table, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpButton(&f, QStringLiteral("98 หรือ 3-24"), QStringLiteral("หาค่าเสื่อมราคา")));
    auto* compute = new QPushButton(QStringLiteral("คำนวณค่าเสื่อมราคา F4"), &f);
    auto* paper = new QPushButton(QStringLiteral("ขนาดกระดาษ F5"), &f);
    paper->setToolTip(QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์"));
    auto* preview = new QPushButton(QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"), &f);
    auto* print = new QPushButton(QStringLiteral("พิมพ์ F9"), &f);
    print->setToolTip(QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์"));
    auto* close = new QPushButton(QStringLiteral("จบ Esc"), &f);
    for (QPushButton* b : {compute, paper, preview, print, close})
        buttons->addWidget(b);
    lay->addLayout(buttons);
    auto* explain = new QLabel(
        QStringLiteral(
            "คำอธิบาย  ครุภัณฑ์ที่ซื้อนานแล้วไม่มีใบเสร็จและหลักฐานอื่น ทำได้ 2 วิธี คือ ทำใบเสร็จ (อาจเฉพาะรายการที่ยังมีอยู่) "
            "แล้วโอนลงทะเบียน หรือเพิ่มรายการในทะเบียนคุมทรัพย์สินด้วยตนเอง "
            "ฟอร์มนี้ช่วยหาอายุการใช้งานที่ให้ค่าเสื่อมราคาตามต้องการก่อนทำ"),
        &f);
    explain->setWordWrap(true);
    lay->addWidget(explain);

    CalculatorTable rows{};
    // The last accepted year, kept apart from the box because the box already holds the new value
    // when its signal arrives. It has to start equal to the 2560 set in the box above, or the
    // range label would describe a different year from the one displayed.
    int fiscal = 2560;
    // Writes the blank slots too, so lines left from a longer schedule disappear. setItem() takes
    // ownership of the new item and deletes the one it replaces, so repeated calls do not pile up
    // items.
    const auto show = [&] {
        for (int i = 0; i < kCalculatorSlots; ++i) {
            const CalculatorRow& r = rows[size_t(i)];
            const QString texts[] = {r.date, r.period, r.accumulated.trimmed(), r.net.trimmed()};
            for (int c = 0; c < 4; ++c) {
                auto* item = new QTableWidgetItem(texts[c]);
                if (c >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table->setItem(i, c, item);
            }
        }
    };
    const auto clear = [&] {
        // Emptying rows, and not just the table, matters because printTo() prints from rows.
        rows = CalculatorTable{};
        show();
    };
    const auto frame = [&] {
        // For 2560 yy is 60, and the label runs from 1 October 2016 to 30 September 2017.
        const int yy = fiscal - 2500;
        range->setText(QStringLiteral("( ต้องอยู่ระหว่างวันที่ ") + dateWords(fiscalYearStart(yy)) +
                       QStringLiteral(" ถึงวันที่ ") + dateWords(fiscalYearEnd(yy)) + QStringLiteral(" )"));
    };
    frame();
    clear();
    QObject::connect(year, &QSpinBox::editingFinished, &f, [&] {
        // calculatorYearLeft() settles which year stands, and its answer goes back into the box.
        // editingFinished also fires when the box merely loses focus, so the early return keeps
        // the life and a computed schedule when the year is unchanged. A new year resets the life
        // to 0 but leaves the date as it was.
        const int y = calculatorYearLeft(fiscal, year->value());
        year->setValue(y);
        if (y == fiscal) return;
        fiscal = y;
        frame();
        life->setText(QStringLiteral(" 0"));
        clear();
    });
    QObject::connect(date, &DateBox::dateEntered, &f, [&](const QDate&) { clear(); });
    const auto recompute = [&] {
        // 3 units at 1250.50 give 3751.50. This overwrites a total typed by hand.
        total->setValue((units->value() * price->value()).round(2));
        clear();
    };
    QObject::connect(units, &MoneyBox::amountEdited, &f, [&](const Decimal& before, const Decimal& after) {
        runGuarded([&] {
            // The rule gets the value before the edit so that it can restore it: 2.5 typed over 4
            // puts 4 back with a message, 0 puts 4 back silently. The box is set before
            // recompute(), which reads it.
            const UnitsRule r = unitsRule(before, after);
            units->setValue(r.units);
            if (r.message) session().message(*r.message);
            recompute();
        });
    });
    QObject::connect(price, &MoneyBox::amountEdited, &f, [&](const Decimal&, const Decimal& after) {
        price->setValue(after);
        recompute();
    });
    QObject::connect(total, &MoneyBox::amountEdited, &f, [&](const Decimal&, const Decimal& after) {
        // A typed total stands on its own: units and price are not adjusted to it, and calculate()
        // works from this total, not from their product.
        total->setValue(after);
        clear();
    });
    QObject::connect(life, &txtdata::changedOnLeave, &f, [&](const QString&, const QString& after) {
        life->setText(lifeRule(after).life);
        clear();
    });
    f.onClick(first, [&] {
        date->setDate(fiscalYearStart(fiscal - 2500));
        clear();
    });
    f.onClick(last, [&] {
        date->setDate(fiscalYearEnd(fiscal - 2500));
        clear();
    });
    f.onClick(compute, [&] {
        // Clearing first means that a refused calculation leaves an empty schedule rather than the
        // previous one.
        clear();
        const Calculation c = calculate(total->value(), life->text(), date->date(), fiscal);
        if (c.refusal) {
            session().message(*c.refusal);
            return;
        }
        rows = c.rows;
        show();
    });
    const auto printTo = [&](PrintTarget target) {
        // The inputs are read at the click, while rows date from the last calculation. Blank rows
        // are passed on just the same.
        const CalculatorInputs in{fiscal,         units->value(), price->value(),
                                  total->value(), life->text(),   date->date()};
        f.runHidden([&] { printCalculator(rows, in, target); });
    };
    f.onClick(preview, [&] { printTo(PrintTarget::Preview); });
    f.onClick(print, [&] { printTo(PrintTarget::Printer); });
    f.onClick(paper, [] {
        if (session().message(messages::paperLandscape()) == Answer::No) hw7();
    });
    f.onClick(close, [&] { f.reject(); });
    f.bindCaptionKeys();
    f.resize(900, 680);
    f.exec();
}

} // namespace mrv::assets
