/*
 * Keeps the print settings for one page of a consumables account and turns them into a printed
 * card. Construction reads the type and kind from the current rows of the working set, then loads
 * the line boxes of page 1. The setters change the boxes, and choices() flattens them into the
 * strings and flags the composer takes. print() composes the page first and only then sends the
 * card to its target. The line boxes belong to page_, so a page change has to go through
 * setPage(), which reloads them.
 */
#include "catalogue/pageprint.h"

#include "catalogue/accountrule.h"
#include "catalogue/codes.h"
#include "core/printchoices.h"
#include "core/session.h"
#include "data/tpd12tmp.h"
#include "db/database.h"

namespace mrv::catalogue {

AccountPagePrint::AccountPagePrint() {
    Session& s = session();
    const db::Cursor& type = s.work()[QStringLiteral("tpd1tmp")];
    const db::Cursor& kind = s.work()[QStringLiteral("tpd11tmp")];
    typeNumber_ = codeNumber(type.text(QStringLiteral("idno")));
    kindNumber_ = codeNumber(kind.text(QStringLiteral("chanit")));
    typeName_ = type.text(QStringLiteral("typepd1"));
    kindName_ = kind.text(QStringLiteral("n_chanit"));
    pages_ = accountPages();
    loadLines();
}

QString AccountPagePrint::title() const {
    return QStringLiteral("พิมพ์บัญชีวัสดุสิ้นเปลือง ปีงบประมาณ ") + session().y_sele;
}

// Starts from 15 disabled, clear boxes and enables and ticks one for each stored row of this page.
// The type and kind come from dta(35) and dta(36), which must already name the account. A row with
// n_line 5 opens lines_[4]; numbers without a row stay disabled.
void AccountPagePrint::loadLines() {
    lines_.fill({});
    db::Cursor rows(session().database()->table(data::tpd12tmp()));
    const Session& s = session();
    rows.setFilter(kindFilter({s.dta.text(35), s.dta.text(36)}) &&
                   db::Filter::eq(QStringLiteral("n_page"), page_));
    for (bool ok = rows.top(); ok; ok = rows.next()) {
        const qint64 n = rows.number(QStringLiteral("n_line")).toInt64();
        // The range check keeps the index inside the array when n_line is 0 or too large.
        if (n >= 1 && n <= kAccountLines) lines_[size_t(n - 1)] = {true, true};
    }
}

void AccountPagePrint::setPage(int typed) {
    // With no pages at all, every typed number falls back to 1.
    page_ = typed >= 1 && typed <= pages_ ? typed : 1;
    heading_ = true;
    loadLines();
}

void AccountPagePrint::setLine(int line, bool ticked) {
    if (line < 1 || line > kAccountLines) return;
    LineBox& b = lines_[size_t(line - 1)];
    if (b.enabled) b.ticked = ticked;
}

void AccountPagePrint::setColumn(int group, bool on) {
    if (group >= 1 && group <= int(columns_.size())) columns_[size_t(group - 1)] = on;
}

void AccountPagePrint::setAll(bool ticked) {
    all_ = ticked;
    heading_ = ticked;
    barcode_ = ticked;
    for (LineBox& b : lines_) {
        if (!b.enabled) break;
        b.ticked = ticked;
    }
    columns_.fill(ticked);
}

CardChoices AccountPagePrint::choices() const {
    CardChoices c;
    c.mode = mode_;
    c.lines.clear();
    for (const LineBox& b : lines_)
        c.lines += b.ticked ? u'1' : u'0';
    c.columns.clear();
    for (bool on : columns_)
        c.columns += on ? u'1' : u'0';
    c.barcode = barcode_;
    c.heading = heading_;
    c.affiliation = headings_.affiliation();
    c.unit = headings_.unit();
    return c;
}

bool AccountPagePrint::print(PrintTarget target, const QString& pdfFile) {
    // printAccountCard() receives neither the page nor the choices, so they take effect only
    // through this call, which has to come first.
    composeAccountPage(page_, choices());
    return printAccountCard(target, pdfFile);
}

QStringList AccountPagePrint::lineCaptions() {
    QStringList out{QStringLiteral("พิมพ์ยอดยกมาและบรรทัดที่ 1")};
    for (int n = 2; n <= kAccountLines; ++n)
        out << QStringLiteral("พิมพ์บรรทัดที่ %1").arg(n);
    return out;
}

QStringList AccountPagePrint::columnCaptions() {
    return {QStringLiteral("พิมพ์ วัน เดือน ปี"),         QStringLiteral("พิมพ์รับจาก/จ่ายให้"),
            QStringLiteral("พิมพ์รหัสใบเสร็จ/รายการที่ฯ"), QStringLiteral("พิมพ์ราคาต่อหน่วย(บาท)"),
            QStringLiteral("พิมพ์รับ/จ่าย/คงเหลือ"),      QStringLiteral("พิมพ์หมายเหตุ")};
}

AccountPagePrint::Screen AccountPagePrint::screen() {
    Screen v;
    v.sheetLabel = QStringLiteral("แผ่นที่ ");
    v.typeLabel = QStringLiteral("ประเภท ");
    v.kindLabel = QStringLiteral("ชื่อหรือชนิดวัสดุ ");
    v.typeTip = QStringLiteral("ประเภทวัสดุ");
    v.kindTip = QStringLiteral("ชนิดวัสดุ");
    v.pagesLabel = QStringLiteral("ข้อมูลมีทั้งหมด");
    v.pagesAfter = QStringLiteral("หน้า ต้องการพิมพ์หน้า");
    v.headingBox = QStringLiteral("พิมพ์หัวกระดาษ");
    v.allBox = QStringLiteral("พิมพ์ข้อมูลทุกรายการ");
    v.barcodeBox = QStringLiteral("พิมพ์บาร์โค้ด");
    v.tableHeading = QStringLiteral("ข้อมูลในตาราง");
    v.previewButton = QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8");
    v.printButton = QStringLiteral("พิมพ์ F9");
    v.printTip = QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์");
    v.paperAdvice = paperQuestion(Paper::LandscapeCard);
    return v;
}

} // namespace mrv::catalogue
