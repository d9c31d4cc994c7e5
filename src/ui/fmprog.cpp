/*
 * Builds the about box from fixed text and one table of version steps. The constructor makes the
 * first page with firstPage(), then fills pages 2 to 5 by picking from versionHistory() the steps
 * that carry each page's number and formatting them with versionText(). Tabs and function keys
 * switch pages, and each way of closing ends in reject(), as there is no result to hand back.
 * While the box is shown, the session's toolbar is off.
 */
#include "ui/fmprog.h"

#include "core/session.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv {

namespace {

const QString kEight(8, QLatin1Char(' '));

// Ends with an empty line, because the constructor appends the steps of page 2 straight after it.
QString versionPage2Intro() {
    // Indented by concatenation: a numbered placeholder would read "%11." as the eleventh.
    const QString& in = kEight;
    return QStringLiteral("ทำไมต้องปรับเวอร์ชั่นโปรแกรม\n") + in +
           QStringLiteral(
               "โปรแกรมต้องปรับเวอร์ชั่นเมื่อระเบียบหรือแบบฟอร์มของทางราชการเปลี่ยนแปลง เมื่อพบข้อผิดพลาดของโปรแกรม "
               "และเมื่อผู้ใช้โปรแกรมเสนอแนะให้ปรับปรุง\n\n"
               "เลขเวอร์ชั่นโปรแกรมเป็นอย่างไร\n") +
           in +
           QStringLiteral("เลขเวอร์ชั่นมี 2 แบบ แบบแรกเป็นการปรับโปรแกรมใหญ่ เช่น 4.00, 4.01, 4.02 "
                          "มาพร้อมกับโปรแกรมติดตั้งชุดใหม่และคู่มือการใช้งานฉบับใหม่\n") +
           in +
           QStringLiteral("แบบที่สองเป็นการปรับโปรแกรมเล็กน้อย เช่น 4.00.1, 4.00.2 มาพร้อมกับโปรแกรมติดตั้งชุดใหม่เท่านั้น\n\n"
                          "ผู้ใช้โปรแกรมปรับเวอร์ชั่นอย่างไร\n") +
           in + QStringLiteral("1. สำรองข้อมูลด้วยโปรแกรมเวอร์ชั่นเดิม\n") + in +
           QStringLiteral("2. ติดตั้งโปรแกรมเวอร์ชั่นใหม่\n") + in +
           QStringLiteral("3. เรียกใช้ข้อมูลสำรองด้วยโปรแกรมเวอร์ชั่นใหม่\n") + in +
           QStringLiteral("กรณีทำงานแบบเครือข่าย (Lan) ให้ทำที่เครื่องแม่ (Server) แล้ว Share Folder โปรแกรม "
                          "และติดตั้งโปรแกรมเวอร์ชั่นใหม่ที่เครื่องลูก (Workstation) ทุกเครื่องด้วย\n\n");
}

// A data box of the colour key: its letters and ground, never a tab stop, nothing typed kept.
QLineEdit* sampleBox(const QString& text, const QColor& letters, const QColor& ground, bool readOnly,
                     QWidget* parent) {
    auto* box = new QLineEdit(text, parent);
    // An editable sample takes the focus by a click but is skipped by Tab; a read-only one takes
    // no focus at all.
    box->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::ClickFocus);
    box->setReadOnly(readOnly);
    QPalette p = box->palette();
    // Text and Base are the palette roles a line edit uses for its letters and its ground, so the
    // sample gets its colours without a style sheet.
    p.setColor(QPalette::Text, letters);
    p.setColor(QPalette::Base, ground);
    box->setPalette(p);
    box->setMinimumWidth(460);
    return box;
}

} // namespace

const std::vector<VersionStep>& versionHistory() {
    // Built once, on the first call, and alive until the program ends, so callers may keep the
    // reference. The order here is the order shown within a page. A new step needs a page from 2
    // to 5: the constructor asks for no other number, and a step outside that range would appear
    // nowhere.
    static const std::vector<VersionStep> h{
        {QStringLiteral("V4.00.1"),
         {QStringLiteral("แก้ไขข้อความในบันทึกข้อความขอซื้อ/ขอจ้าง วงเงินไม่เกิน 100,000 บาท")},
         2},
        {QStringLiteral("V4.00.2"),
         {QStringLiteral("เพิ่มตัวเลือกพิมพ์วันที่ในใบสั่งซื้อ/ใบสั่งจ้าง"), QStringLiteral("แก้ไขคำผิดในรายงานผลการพิจารณา")},
         3},
        {QStringLiteral("V4.00.3"),
         {QStringLiteral("เพิ่มการเลือกกรรมการตรวจรับพัสดุ 1 ถึง 3 คน ในใบตรวจรับพัสดุ")},
         3},
        {QStringLiteral("V4.00.4"),
         {QStringLiteral("แก้ไขข้อความในประกาศผู้ชนะการเสนอราคา"),
          QStringLiteral("เพิ่มตัวเลือกพิมพ์หรือไม่พิมพ์ตราครุฑ ในบันทึกข้อความ")},
         3},
        {QStringLiteral("V4.00.5"), {QStringLiteral("เพิ่มรายงานทะเบียนคุมใบสั่งซื้อ")}, 3},
        {QStringLiteral("V4.00.6"), {QStringLiteral("แก้ไขข้อความในใบเบิกพัสดุ แบบที่ 2")}, 3},
        {QStringLiteral("V4.00.7"),
         {QStringLiteral("เพิ่มตัวเลือกพิมพ์รายชื่อคณะกรรมการกำหนดราคากลาง"),
          QStringLiteral("แก้ไขการพิมพ์บัญชีวัสดุสิ้นเปลือง เมื่อรายการเกินหนึ่งหน้า")},
         3},
        {QStringLiteral("V4.00.8"), {QStringLiteral("เพิ่มการส่งออกแบบ สขร.1 เป็นแฟ้มตารางคำนวณ")}, 4},
        {QStringLiteral("V4.00.9"), {QStringLiteral("แก้ไขข้อความในหนังสือส่งเบิกเงิน")}, 4},
        {QStringLiteral("V4.01"),
         {QStringLiteral("เปลี่ยนแบบอักษรของรายงานทุกรายงาน เป็นแบบอักษรราชการ ขนาด 16"),
          QStringLiteral("เพิ่มรายงานสรุปเงินงบประมาณ งาน/โครงการ"),
          QStringLiteral("เพิ่มการส่งออกรายการจัดซื้อ/จัดจ้าง เป็นแฟ้มตารางคำนวณ")},
         4},
        {QStringLiteral("V4.02"),
         {QStringLiteral("เพิ่มเอกสารการจัดซื้อวงเงินไม่เกิน 50,000 บาท"),
          QStringLiteral("เพิ่มเอกสารการยืมเงินราชการ และสัญญาการยืมเงิน")},
         4},
        {QStringLiteral("V4.02.1"), {QStringLiteral("แก้ไขข้อความในรายงานขอความเห็นชอบ")}, 4},
        {QStringLiteral("V4.02.2"), {QStringLiteral("เพิ่มตัวเลือกพิมพ์เลขที่เอกสาร ในใบสั่งจ้าง")}, 4},
        {QStringLiteral("V4.02.3"), {QStringLiteral("แก้ไขข้อความในใบตรวจรับพัสดุ แบบที่ 3")}, 5},
        {QStringLiteral("V4.02.4"),
         {QStringLiteral("เพิ่มตัวเลือกพิมพ์ใบต่อ ในใบเสนอราคา"),
          QStringLiteral("แก้ไขการพิมพ์ทะเบียนคุมทรัพย์สิน เมื่อมีค่าเสื่อมราคาหลายปี")},
         5},
        {QStringLiteral("V4.03"),
         {QStringLiteral("เพิ่มรายงานมูลค่าทรัพย์สินสุทธิ"),
          QStringLiteral("เพิ่มการส่งออกรายการของใบเสร็จ เป็นแฟ้มตารางคำนวณ")},
         5},
        {QStringLiteral("V4.04"),
         {QStringLiteral("เพิ่มการเลือกกรรมการตรวจรับ 1 ถึง 3 คน ในใบตรวจรับการจ้าง"),
          QStringLiteral("เปลี่ยนแบบอักษรในบันทึกข้อความทุกแบบ")},
         5},
        {QStringLiteral("V4.04.1"), {QStringLiteral("แก้ไขข้อความในบันทึกข้อความขออนุมัติเบิกจ่ายเงิน")}, 5},
    };
    return h;
}

QString versionHeading(const QString& version) {
    // Drops the leading V and splits at the dots. "V4.00.3" gives 4, 00 and 3, so three parts mean
    // a small step, here number 3. "V4.01" gives 4 and 01, a large step, and toInt() turns 01 into
    // 1.
    const QStringList parts = version.mid(1).split(QLatin1Char('.'));
    if (parts.size() >= 3)
        return version + QStringLiteral("  ปรับโปรแกรมเล็กน้อยครั้งที่ ") + QString::number(parts[2].toInt());
    // value(1) yields an empty string when there is no second part, so a version without a dot is
    // numbered 0 instead of reading past the list.
    return version + QStringLiteral("  ปรับโปรแกรมใหญ่ ครั้งที่ ") + QString::number(parts.value(1).toInt());
}

QString versionText(const VersionStep& step) {
    QString t = versionHeading(step.version) + QLatin1Char('\n');
    for (qsizetype i = 0; i < step.changes.size(); ++i) {
        t += kEight;
        // A single change stands without a number; two changes become "1. " and "2. ", each after
        // the eight blanks. Every line ends with a line break, the last one too.
        if (step.changes.size() > 1) t += QString::number(i + 1) + QStringLiteral(". ");
        t += step.changes[i] + QLatin1Char('\n');
    }
    return t;
}

fmprog::fmprog(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("เกี่ยวกับ Marovin พรบ.60"));
    auto* lay = new QVBoxLayout(this);
    pages_ = new PageFrame(PageFrame::Look::TabBar, this);
    pages_->setTabsTakeFocus(false);
    pages_->addPage(QStringLiteral("โปรแกรม F2"), firstPage());
    const QStringList captions{QStringLiteral("การปรับเวอร์ชั่น  F3"), QStringLiteral("ปรับเวอร์ชั่น F4"),
                               QStringLiteral("ปรับเวอร์ชั่น F5"), QStringLiteral("ปรับเวอร์ชั่น F6")};
    // The page number drives three things at once: which steps are taken, the caption at page - 2,
    // and the place in texts_ where pageText() looks. Page 2 is index 0 in both lists, so the
    // pages have to be added in rising order without a gap.
    for (int page = 2; page <= 5; ++page) {
        QString text = page == 2 ? versionPage2Intro() : QString();
        for (const VersionStep& step : versionHistory())
            if (step.page == page) text += versionText(step) + QLatin1Char('\n');
        // trimmed() removes the empty line left after the last step. It would also strip blanks at
        // the start, but each page opens with an unindented heading, so no indent is lost.
        auto* box = new QPlainTextEdit(text.trimmed(), this);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        texts_.push_back(box);
        pages_->addPage(captions[page - 2], box);
    }
    lay->addWidget(pages_, 1);
    ok_ = new QPushButton(QStringLiteral("ตกลง  Esc"), this);
    lay->addWidget(ok_, 0, Qt::AlignCenter);
    // The caption names Esc, so the key and, through the base form's closeEvent(), the title bar's
    // close box both press this button and end here.
    onClick(ok_, [this] { reject(); });
    bindCaptionKeys();
    // Comes after the last addPage(), when all five pages exist. Should it bind a key through
    // Form::bindKey() that a caption has already claimed, the later binding replaces the earlier
    // one.
    pages_->bindKeys(*this);
    resize(720, 520);
}

QWidget* fmprog::firstPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    // The version is written out here and not taken from versionHistory(), whose last entry is
    // V4.04.1; a new step has to be entered in both places.
    auto* name = new lbtitle(QStringLiteral("Marovin พรบ.60 Version 4.04.1"), page);
    grid->addWidget(name, 0, 0, 1, 2);
    grid->addWidget(new lbitem(QStringLiteral("หมายเหตุ"), page), 1, 0, 1, 2);
    // One entry for each colour pair, in the order sample(1) to sample(3) returns them, since the
    // loop below appends to samples_ in the same order.
    const struct {
        QString label, text;
        QColor letters, ground;
        bool readOnly;
    } samples[] = {
        {QStringLiteral("ข้อความใน Text Box  1."), QStringLiteral("อักษรสีแดง/พื้นสีขาว แก้ไขส่งค่าพิมพ์ ไม่บันทึกจัดเก็บ"),
         Qt::red, Qt::white, false},
        {QStringLiteral("2."), QStringLiteral("อักษรน้ำเงิน/พื้นสีขาว แก้ไขส่งค่าพิมพ์ บันทึกจัดเก็บด้วย"), Qt::blue,
         Qt::white, false},
        {QStringLiteral("3."), QStringLiteral("อักษรน้ำเงิน/พื้นสีเทา Linkค่ามา แก้ไขไม่ได้"), Qt::blue,
         QColor(0xd4, 0xd0, 0xc8), true},
    };
    // Rows 0 and 1 hold the title and the note across both columns, so the samples take rows 2 to
    // 4.
    int row = 2;
    for (const auto& s : samples) {
        auto* label = new lbitem(s.label, page);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        QLineEdit* box = sampleBox(s.text, s.letters, s.ground, s.readOnly, page);
        samples_.push_back(box);
        grid->addWidget(box, row, 1);
        ++row;
    }
    // After the loop row is 5, an empty row that takes up the spare height and keeps the samples
    // together at the top.
    grid->setRowStretch(row, 1);
    return page;
}

void fmprog::showEvent(QShowEvent* e) {
    // The flag pairs the calls: the toolbar is switched off once however many show events arrive,
    // and hideEvent() switches it on only if this form had switched it off.
    if (!toolbarOff_) {
        session().enableToolbar(false);
        toolbarOff_ = true;
    }
    Form::showEvent(e);
}

void fmprog::hideEvent(QHideEvent* e) {
    Form::hideEvent(e);
    if (toolbarOff_) {
        toolbarOff_ = false;
        session().enableToolbar(true);
    }
}

void openFmprog() {
    // exec() blocks until the box is closed, so a local object is enough; it is destroyed on
    // return and its result is ignored.
    fmprog box;
    box.exec();
}

} // namespace mrv
