// The net asset value report: a fill-in form of two pages whose values go to resub105 as typed.
#include "assets/forms/forms.h"

#include "assets/netvalue.h"

#include "core/help.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "db/cursor.h"
#include "ui/datebox.h"
#include "ui/form.h"
#include "ui/helpbutton.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace mrv::assets {

// Runs a modal form of two pages whose boxes start from netValueDefaults and end up in one
// NetValueReport for printing. Nothing is saved and no figure is worked out: totals and
// percentages are printed as typed. The twelve boxes for figures on the first page are kept in a
// list in the order they are made, and that order alone ties them to the report's fields. Preview
// and print each collect the boxes afresh, so a later change on the form shows in the next
// printout.
void fsub105() {
    Session& s = session();
    // Supplies the starting values and is then reused as the record that collect fills.
    NetValueReport r = netValueDefaults();
    Form f(QApplication::activeModalWidget());
    f.setWindowTitle(QStringLiteral("รายงานมูลค่าทรัพย์สินสุทธิ (ข้อมูลไม่จัดเก็บ จัดทำเพื่อพิมพ์ออกกระดาษเท่านั้น)"));
    auto* lay = new QVBoxLayout(&f);
    auto* pages = new PageFrame(PageFrame::Look::Buttons, &f);
    // The mask limits how much can be typed and is set before the text; without a value the box
    // starts empty.
    const auto text = [&](QWidget* parent, int width, const QString& value = {}) {
        auto* t = new txtdata(parent);
        t->setMask(QString(width, u'X'));
        t->setText(value);
        return t;
    };
    auto* p1 = new QWidget(&f);
    auto* g1 = new QGridLayout(p1);
    auto* year = text(p1, 4, r.year);
    g1->addWidget(new QLabel(QStringLiteral("รายงานมูลค่าทรัพย์สินสุทธิ  ณ  สิ้นปีงบประมาณ  "), p1), 0, 0);
    year->setFixedWidth(wholeTextWidth(year, 4));
    g1->addWidget(year, 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("ส่วนราชการ  ") + s.school.trimmed(), p1), 1, 0, 1, 4);
    g1->addWidget(new QLabel(QStringLiteral("1. ทรัพย์สินที่ใช้ประโยชน์ในการบริหารจัดการตามบทบาทภารกิจ"), p1), 2, 0, 1,
                  4);
    // The report's lines as it prints them: a label, the box, the words after it; the net values
    // stand in a column of their own, and a percentage is followed by what it is a share of.
    std::vector<txtdata*> values;
    // Each box is appended to values as it is made, so the order of calls below is the order of
    // the fields in collect; a box added or moved here needs the same change there. The first
    // width is what can be typed, the second what is visible: box(20, 12) takes 20 characters in a
    // box sized for 12.
    const auto box = [&](int width, int shown) {
        values.push_back(text(p1, width));
        values.back()->setFixedWidth(wholeTextWidth(values.back(), shown));
        return values.back();
    };
    const auto label = [&](const QString& caption, int row, int column) {
        g1->addWidget(new QLabel(caption, p1), row, column);
    };
    label(QStringLiteral("รายการ"), 3, 0);
    label(QStringLiteral("มูลค่ารวมสุทธิ"), 3, 3);
    const QString items = QStringLiteral("รายการ"), itemsOrPercent = QStringLiteral("รายการ  หรือร้อยละ"),
                  ofAll = QStringLiteral("ของจำนวนทั้งสิ้น");
    // Rows 0 to 3 hold the headings.
    int row = 4;
    // Each pass makes a count and then a net value, so the two passes fill places 0 to 3 of
    // values.
    for (const QString& caption :
         {QStringLiteral("1. อาคารและสิ่งปลูกสร้าง  รวม"), QStringLiteral("2. ครุภัณฑ์และอุปกรณ์      รวม")}) {
        label(caption, row, 0);
        g1->addWidget(box(20, 12), row, 1);
        label(items, row, 2);
        g1->addWidget(box(20, 16), row++, 3);
    }
    label(QStringLiteral("รวม"), row, 0);
    // Place 4, the total, is typed by the user and not summed from the two net values above.
    g1->addWidget(box(20, 16), row++, 3);
    label(QStringLiteral("หมายเหตุ  จำนวนรายการทรัพย์สินที่ยังไม่ได้ตีราคา"), row++, 0);
    // Makes two boxes, the number of items and then its percentage, and moves to the next row. The
    // first call fills places 5 and 6 and the last one 10 and 11, with the three single counts
    // between them at 7 to 9.
    const auto share = [&](const QString& caption) {
        label(caption, row, 0);
        g1->addWidget(box(20, 12), row, 1);
        label(itemsOrPercent, row, 2);
        auto* percent = new QHBoxLayout;
        percent->addWidget(box(6, 6));
        percent->addWidget(new QLabel(ofAll, p1));
        percent->addStretch();
        // Spans the spare column 4 as well, so the words after the percentage do not widen the
        // column of net values.
        g1->addLayout(percent, row++, 3, 1, 2);
    };
    share(QStringLiteral("1. อาคารและสิ่งปลูกสร้าง  จำนวน"));
    for (const QString& caption : {QStringLiteral("- อาคารที่ทำการถาวร"), QStringLiteral("- อาคารชั่วคราว"),
                                   QStringLiteral("- สิ่งปลูกสร้างอื่นๆ")}) {
        label(caption, row, 0);
        g1->addWidget(box(20, 12), row, 1);
        label(items, row++, 2);
    }
    share(QStringLiteral("2. ครุภัณฑ์และอุปกรณ์  จำนวน"));
    // Column 4 takes any extra width, which keeps the labels and boxes together on the left.
    g1->setColumnStretch(4, 1);
    auto* close1 = new QPushButton(QStringLiteral("จบ Esc"), p1);
    g1->addWidget(helpButton(&f, QStringLiteral("94 หรือ 3-20"), QStringLiteral("รายงานมูลค่าทรัพย์สินสุทธิ")), row,
                  0);
    g1->addWidget(close1, row, 3);

    auto* p2 = new QWidget(&f);
    auto* g2 = new QGridLayout(p2);
    g2->addWidget(new QLabel(QStringLiteral("2. ทรัพย์สินที่ครอบครองดูแลรักษาตามหน้าที่เพื่อสาธารณประโยชน์"), p2), 0, 0, 1,
                  4);
    auto* none = new QRadioButton(QStringLiteral("ไม่มี"), p2);
    auto* some = new QRadioButton(QStringLiteral("มี"), p2);
    // Radio buttons with the same parent exclude each other, so these two need no button group;
    // one is checked from the start.
    none->setChecked(true);
    g2->addWidget(none, 1, 0);
    g2->addWidget(some, 1, 1);
    // Made in the loop below and read by collect. They are not tied to the radio buttons: their
    // text is handed over whichever is checked.
    std::array<txtdata*, 3> lines{};
    for (int i = 0; i < 3; ++i) {
        g2->addWidget(new QLabel(i == 0 ? QStringLiteral("ได้แก่") : QString(), p2), 2 + i, 0);
        lines[size_t(i)] = text(p2, 100);
        g2->addWidget(lines[size_t(i)], 2 + i, 1, 1, 3);
    }
    auto* rank = text(p2, 30, r.rank);
    rank->setToolTip(QStringLiteral("ยศ เช่น ว่าที่ร้อยตรี เป็นต้น"));
    auto* name = text(p2, 80, r.name);
    auto* position = text(p2, 80, r.position);
    auto* position1 = text(p2, 80, r.position1);
    auto* position2 = text(p2, 80, r.position2);
    auto* date = new DateBox(p2);
    date->setDate(r.date);
    // The reporter's signature block: the rank and name are what stands between the brackets.
    g2->addWidget(new QLabel(QStringLiteral("ลงชื่อ") + QString(72, u'.') + QStringLiteral("ผู้รายงาน"), p2), 5,
                  0, 1, 4);
    g2->addWidget(new QLabel(u'(' + QString(75, u'.') + u')', p2), 6, 0);
    g2->addWidget(rank, 6, 1);
    g2->addWidget(name, 6, 2, 1, 2);
    g2->addWidget(new QLabel(QStringLiteral("ตำแหน่ง"), p2), 7, 0);
    // When padmin1 is 1 the position is one box on row 7, otherwise two on rows 8 and 9. All three
    // are made and filled, and only their visibility differs, so collect can read them without
    // asking for the mode.
    const bool oneLine = addressRow().number(QStringLiteral("padmin1")).toInt64() == 1;
    position->setVisible(oneLine);
    position1->setVisible(!oneLine);
    position2->setVisible(!oneLine);
    g2->addWidget(position, 7, 1, 1, 3);
    g2->addWidget(position1, 8, 1, 1, 3);
    g2->addWidget(position2, 9, 1, 1, 3);
    g2->addWidget(new QLabel(QStringLiteral("วันที่"), p2), 10, 0);
    g2->addWidget(date, 10, 1);
    auto* paper = new QPushButton(QStringLiteral("ขนาดกระดาษ F5"), p2);
    paper->setToolTip(QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์"));
    auto* preview = new QPushButton(QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"), p2);
    auto* print = new QPushButton(QStringLiteral("พิมพ์ F9"), p2);
    print->setToolTip(QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์"));
    auto* close2 = new QPushButton(QStringLiteral("จบ Esc"), p2);
    auto* b2 = new QHBoxLayout;
    for (QPushButton* b : {paper, preview, print, close2})
        b2->addWidget(b);
    g2->addLayout(b2, 11, 0, 1, 4);
    pages->addPage(QStringLiteral("กำหนดรายละเอียด F2"), p1);
    pages->addPage(QStringLiteral("กำหนดรายละเอียดต่อ /พิมพ์ F3"), p2);
    lay->addWidget(pages);

    // The rule gets the text from before and after the edit, and its answer replaces what was
    // typed.
    QObject::connect(year, &txtdata::changedOnLeave, &f, [year](const QString& before, const QString& after) {
        year->setText(netValueYearLeft(before, after));
    });
    // Writes the boxes into r and returns a copy, so the caller's report does not change with
    // later calls.
    const auto collect = [&] {
        // Must follow the order in which box was called on the first page. The compiler cannot
        // check this: two swapped entries would print figures under the wrong label.
        QString* fields[] = {&r.buildingsCount,
                             &r.buildingsNet,
                             &r.equipmentCount,
                             &r.equipmentNet,
                             &r.totalNet,
                             &r.unvaluedBuildings,
                             &r.unvaluedBuildingsPercent,
                             &r.permanent,
                             &r.temporary,
                             &r.otherStructures,
                             &r.unvaluedEquipment,
                             &r.unvaluedEquipmentPercent};
        // Runs over the boxes, not the fields, so there may not be more boxes than entries in the
        // array; now there are twelve of each.
        for (size_t i = 0; i < values.size(); ++i)
            *fields[i] = values[i]->text();
        r.year = year->text();
        // The two radio buttons become 1 for none and 2 for some.
        r.publicAssets = some->isChecked() ? 2 : 1;
        r.publicLine1 = lines[0]->text();
        r.publicLine2 = lines[1]->text();
        r.publicLine3 = lines[2]->text();
        r.rank = rank->text();
        r.name = name->text();
        r.position = position->text(); // handed over in both modes, shown in one
        r.position1 = position1->text();
        r.position2 = position2->text();
        r.date = date->date();
        return r;
    };
    f.onClick(preview, [&] {
        // The boxes are read before the form is hidden, and the copy lasts until printing has
        // returned.
        const NetValueReport v = collect();
        f.runHidden([&] { printNetValue(v, PrintTarget::Preview); });
    });
    f.onClick(print, [&] {
        const NetValueReport v = collect();
        f.runHidden([&] { printNetValue(v, PrintTarget::Printer); });
    });
    f.onClick(paper, [] {
        // Only No opens the printer settings; this report asks for upright paper.
        if (session().message(
                {QStringLiteral("        กำหนด Setting Printer พิมพ์แนวตั้ง ตั้งเครื่องพิมพ์ขนาดกระดาษ A4 คลิก No "
                                "แสดงการตั้งเครื่องพิมพ์"),
                 QStringLiteral("ขนาดกระดาษ"), Icon::Question, Buttons::YesNo, 1}) == Answer::No)
            hw7();
    });
    f.onClick(close1, [&] { f.reject(); });
    f.onClick(close2, [&] { f.reject(); });
    // Comes after all the buttons have been made and given their handlers.
    f.bindCaptionKeys();
    pages->bindKeys(f);
    // Both pages close with Esc: one binding for the key, whichever page shows.
    f.bindKey(QKeyCombination(Qt::Key_Escape), [&] { f.reject(); });
    // Blocks until the form is closed, which keeps the locals captured by reference alive for the
    // handlers.
    f.exec();
}

} // namespace mrv::assets
