/*
 * Gathers the date and signers for an allocation summary and prints it. The constructor takes the
 * mode from dta and the names from the matching cursor or dta slot, so a caller sets the mode and
 * positions the cursor before runFjad103. Each print fills the buffer anew from the form and then
 * runs the report on it. The form remains open afterwards, so the same summary can be previewed,
 * corrected and printed in turn.
 */
#include "settings/forms/fjad103.h"

#include "report/printers/printers.h"

#include "core/help.h"
#include "core/printchoices.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "settings/allocation.h"
#include "settings/forms/entries.h"
#include "ui/datebox.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv::settings {

void runFjad103() {
    fjad103 f;
    f.exec();
}

using namespace alloc;

namespace {

// Stands in the project box in modes 1 and 3, where the figures are not those of a single project.
const QString kAllProjects = QStringLiteral("รวมทุกงาน/โครงการ");

// Takes the day from the shared address row instead of this computer's clock, so workstations with
// a wrong clock still propose the server's date.
QDate serverDate() {
    return kaddressRow().date(QStringLiteral("curentday"));
}

} // namespace

// --- the form

fjad103::fjad103(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    Session& s = session();
    mode_ = int(s.dta.number(slot::kSummaryMode).toInt64());
    // A value outside 1 to 3 falls back to the department summary: 0 or 7 becomes 1.
    if (mode_ < 1 || mode_ > 3) mode_ = 1;
    setWindowTitle(mode_ == 2 ? QStringLiteral("พิมพ์สรุปการใช้งบจัดสรร เฉพาะงาน/โครงการ")
                              : QStringLiteral("พิมพ์สรุปการใช้งบจัดสรร รวมทุกงาน/โครงการ ในหน่วยงาน"));

    auto* lay = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    department_ = new txtbackground(this);
    department_->setMaxLength(50);
    department_->setMinimumWidth(360);
    project_ = new txtbackground(this);
    project_->setMaxLength(50);
    QString department, project = kAllProjects;
    if (mode_ == 1) {
        department = bokoso().text(QStringLiteral("part"));
    } else if (mode_ == 2) {
        // Both names come from the project row, which carries its department's name, so bokoso
        // need not be positioned for mode 2.
        department = boko().text(QStringLiteral("part"));
        project = boko().text(QStringLiteral("krongkan"));
    } else {
        // In mode 3 no cursor is read for the heading; the caller must have put the department
        // name in dta.
        department = s.dta.text(slot::kSummaryDepartmentName);
    }
    department_->setText(db::rtrimmed(department));
    project_->setText(db::rtrimmed(project));
    head->addWidget(new lbitem(QStringLiteral("ชื่อหน่วยงาน"), this), 0, 0);
    head->addWidget(department_, 0, 1, 1, 2);
    head->addWidget(new lbitem(QStringLiteral("งาน/โครงการ"), this), 1, 0);
    head->addWidget(project_, 1, 1, 1, 2);
    date_ = new DateBox(this);
    date_->setDate(serverDate());
    today_ = new QPushButton(this);
    today_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    today_->setToolTip(QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"));
    today_->setFocusPolicy(Qt::NoFocus); // out of the Tab order
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(date_);
    dateRow->addWidget(today_);
    dateRow->addStretch();
    head->addWidget(new lbitem(QStringLiteral("สรุป ณ วันที่"), this), 2, 0);
    head->addLayout(dateRow, 2, 1, 1, 2);
    lay->addLayout(head);

    lay->addWidget(new lbitem(QStringLiteral("รายละเอียดการพิมพ์"), this));
    rows_ = new SignerRows(defaultSummarySigners(), this);
    lay->addWidget(rows_);

    auto* buttons = new QHBoxLayout;
    paper_ = new QPushButton(QStringLiteral("ขนาดกระดาษ F7"), this);
    paper_->setToolTip(QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์"));
    preview_ = new cdprint(QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"), this);
    print_ = new cdprint(QStringLiteral("พิมพ์ F9"), this);
    print_->setToolTip(QStringLiteral("พิมพ์โดยไม่แสดงภาพก่อนพิมพ์"));
    end_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    buttons->addStretch();
    for (QPushButton* b : {paper_, preview_, print_, end_})
        buttons->addWidget(b);
    lay->addLayout(buttons);

    // The form opens on its print button, so the date shows as its Thai text until the user enters it.
    preview_->setFocus(Qt::OtherFocusReason);
    // The row is read again at each click, so a typed date is replaced by the server's present
    // one.
    onClick(today_, [this] { date_->setDate(serverDate()); });
    onClick(paper_, [this] { paperSize(); });
    onClick(preview_, [this] { print(report::Target::Preview); });
    onClick(print_, [this] { print(report::Target::Printer); });
    // Closing with reject loses nothing, as runFjad103 ignores the result of exec.
    onClick(end_, [this] { reject(); });
    bindCaptionKeys();
}

std::array<SummarySigner, 4> fjad103::signers() const {
    return rows_->signers();
}

// Serves both the preview and the direct print, which differ just in the target. The button
// handlers drop the result; other callers can use it to learn whether printing took place.
bool fjad103::print(report::Target target, const QString& pdfFile) {
    // Must come before printReport, which reads the buffer table. The project text, date and
    // signers are taken at this moment, so changes made since the last print are included.
    fillAllocationSummary(mode_, project_->text(), date_->date(), signers());
    bool printed = false;
    runHidden([&] {
        printed = printReport(QStringLiteral("rejad101"), QStringLiteral("prtemp1"), target, false, pdfFile);
    });
    return printed;
}

void fjad103::paperSize() {
    askPaper(Paper::Portrait);
}

} // namespace mrv::settings
