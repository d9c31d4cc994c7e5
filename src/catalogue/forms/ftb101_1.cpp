/*
 * Opens the catalogue window with an extra page showing the receipt's lines, so that kinds can be
 * appended to the receipt one after another. The mode button runs append(), which leaves the
 * adding to appendPointedKind() and then closes the form, stays as it is, or shows the new line.
 * The page and the session's work table master2 are shared by these steps, so the table is placed
 * on its last line before the grid is built on it.
 */
#include "catalogue/forms/ftb101_1.h"

#include "cases/forms/columnlabels.h"
#include "catalogue/forms/catalogueview.h"
#include "catalogue/forms/kindpanel.h"
#include "catalogue/linepicker.h"
#include "core/help.h"
#include "core/notice.h"
#include "core/numtext.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::catalogue {

namespace {

// Makes a read-only amount column that shows the field through formnum. The field name is captured
// by copy because the grid calls the formatter long after this function has returned.
GridColumn money(const QString& header, const QString& field) {
    return {header, field, false, 82, [field](const db::Cursor& c) { return formnum(c.number(field)); }};
}

} // namespace

ftb101_1::ftb101_1(Access access, QWidget* parent)
    : CatalogueWindow(BrowserMode::AddToReceipt, access, parent) {
    session().work()[QStringLiteral("master2")].bottom(); // on the case's last line
    const ReceiptLinesPage page = receiptLinesPage();
    // Building the page also sets lines_, so this must come before the focus calls below that use
    // it.
    view_->panel()->addPage(page.caption, receiptPage());
    view_->setModeAction([this] { append(); });
    bindCaptionKeys();
    view_->typeGrid()->setFocus(Qt::OtherFocusReason);
    lines_->setFocus(Qt::OtherFocusReason);
    view_->focusStart();
}

QWidget* ftb101_1::receiptPage() {
    const ReceiptLinesPage page = receiptLinesPage();
    const bool inside = page.vatInside;
    const QString view = inside ? QStringLiteral("รวมภาษี") : QStringLiteral("ไม่รวมภาษี");
    // Amounts with the tax inside are kept in fields of their own, named with a trailing 7. With
    // the tax inside the first amount column reads pric2y7, otherwise pric2y; the heading changes
    // with it.
    const QString seven = inside ? QStringLiteral("7") : QString();
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(4, 2, 4, 2);
    v->setSpacing(2);
    auto* heads = new QHBoxLayout;
    source_ = new QPushButton(page.sourceButton, w);
    source_->setToolTip(QStringLiteral("คลิกเพื่อดูแบบ ราคากลาง"));
    onClick(source_, [] { rakaklang(); });
    heads->addWidget(source_);
    heads->addStretch();
    v->addLayout(heads);
    lines_ =
        new MasterGrid(session().work()[QStringLiteral("master2")],
                       {{QStringLiteral("รหัสโอน"), QStringLiteral("codeown"), false, 110},
                        {QStringLiteral("ที่"), QStringLiteral("order"), false, 34},
                        {QStringLiteral("รายการ (คลิกขวาดูราคาย้อนหลัง)"), QStringLiteral("raykan"), false, 0},
                        {QStringLiteral("จำนวนหน่วย"), QStringLiteral("unit"), false, 80,
                         [](const db::Cursor& c) { return formnum(c.number(QStringLiteral("unit"))); }},
                        {QStringLiteral("ชื่อหน่วย"), QStringLiteral("nameunit"), false, 70},
                        money(view, QStringLiteral("pric2y") + seven),
                        money(view, QStringLiteral("ktsum") + seven),
                        money(view, QStringLiteral("perunit") + seven),
                        money(view, QStringLiteral("tsum") + seven),
                        {QStringLiteral("หมายเหตุ"), QStringLiteral("note"), false, 80}},
                       w);
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Section 2 is the item text, which takes the width the fixed columns leave.
    lines_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    lines_->setMinimumWidth(960); // the item column whole beside the nine others
    // The source's "->" points at its column: each label over the column it names.
    priceLabels_ = new cases::ColumnLabels(
        lines_,
        {{5, 5, page.sourceLabel},
         {6, 6, QStringLiteral("รวม(ราคากลาง)"), QStringLiteral("จำนวนเงินรวม(ราคากลาง)")},
         {7, 7, QStringLiteral("ราคา/หน่วย")},
         {8, 8, QStringLiteral("จำนวนเงิน")}},
        w);
    v->addWidget(priceLabels_);
    v->addWidget(lines_, 1);
    return w;
}

// A notice is shown whatever the outcome. After that a closing result ends the form, any outcome
// but Appended leaves the page and the grid untouched, and only a new line goes on to the refresh.
void ftb101_1::append() {
    const Appended a = appendPointedKind(view_->browser());
    if (a.notice) cases::show(*a.notice);
    if (a.closes()) {
        reject();
        return;
    }
    if (a.outcome != AppendOutcome::Appended) return;
    passingNotice(a.passing);
    // Shown before it is read again, so the grid scrolls with its real height to the new line.
    view_->panel()->showPage(kReceiptPage);
    // The reload has to come before the scroll, since the new line is not in the grid until then.
    // The start focus is set again at the end so the next kind can be looked up at once.
    lines_->reload();
    lines_->scrollTo(lines_->currentIndex(), QAbstractItemView::EnsureVisible);
    lines_->setFocus(Qt::OtherFocusReason);
    view_->focusStart();
}

// The base class does its own work first; the panel is then turned to the register page, so the
// form does not come up on the receipt's lines.
void ftb101_1::activated() {
    CatalogueWindow::activated();
    view_->panel()->showRegister();
}

void openFtb101_1() {
    ftb101_1 f(accessNow(kCatalogueRight));
    f.exec();
}

} // namespace mrv::catalogue
