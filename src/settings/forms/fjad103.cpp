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
#include "settings/forms/picker.h"
#include "ui/datebox.h"
#include "ui/zkclass.h"

#include <QCheckBox>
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

const QString kAllProjects = QStringLiteral("รวมทุกงาน/โครงการ");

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
        department = boko().text(QStringLiteral("part"));
        project = boko().text(QStringLiteral("krongkan"));
    } else {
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
    auto* signersGrid = new QGridLayout;
    db::Cursor& a = addressRow();
    const QString rank[4] = {{}, {}, a.text(QStringLiteral("sadmin5")), a.text(QStringLiteral("snhmoney"))};
    const QString name[4] = {{}, {}, a.text(QStringLiteral("admin5")), a.text(QStringLiteral("nhmoney"))};
    const QString position[4] = {{},
                                 {},
                                 a.text(QStringLiteral("admin6")),
                                 QStringLiteral("เจ้าหน้าที่การเงิน").leftJustified(60, QLatin1Char(' '))};
    for (int r = 0; r < 4; ++r) {
        SignerRow& row = rows_[size_t(r)];
        row.tick = new QCheckBox(QStringLiteral("พิมพ์ลงชื่อ"), this);
        row.tick->setChecked(r >= 2);
        row.rank = new txtdata(this);
        row.rank->setMask(QString(30, QLatin1Char('X')));
        row.rank->setToolTip(QStringLiteral("ยศ เช่น ว่าที่ร้อยตรี เป็นต้น"));
        row.name = new txtdata(this);
        row.name->setMask(QString(60, QLatin1Char('X')));
        row.position = new txtdata(this);
        row.position->setMask(QString(60, QLatin1Char('X')));
        row.rank->setText(r < 2 ? QString(30, QLatin1Char(' ')) : rank[r]);
        row.name->setText(r < 2 ? QString(60, QLatin1Char(' ')) : name[r]);
        row.position->setText(r < 2 ? QString(60, QLatin1Char(' ')) : position[r]);
        // Padded values would otherwise show their blank end.
        for (txtdata* b : {row.rank, row.name, row.position})
            b->setCursorPosition(0);
        row.rank->setMinimumWidth(140);
        row.name->setMinimumWidth(220);
        row.position->setMinimumWidth(220);
        signersGrid->addWidget(row.tick, r, 0);
        signersGrid->addWidget(row.rank, r, 1);
        signersGrid->addWidget(row.name, r, 2);
        signersGrid->addWidget(row.position, r, 3);
        if (r < 2) {
            row.picker = new QPushButton(this);
            row.picker->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
            row.picker->setToolTip(QStringLiteral("เลือกจาก บุคลากร"));
            signersGrid->addWidget(row.picker, r, 4);
            onClick(row.picker, [this, r] { pickSigner(r + 1); });
        }
    }
    lay->addLayout(signersGrid);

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
    onClick(today_, [this] { date_->setDate(serverDate()); });
    onClick(paper_, [this] { paperSize(); });
    onClick(preview_, [this] { print(report::Target::Preview); });
    onClick(print_, [this] { print(report::Target::Printer); });
    onClick(end_, [this] { reject(); });
    bindCaptionKeys();
}

std::array<SummarySigner, 4> fjad103::signers() const {
    std::array<SummarySigner, 4> out;
    for (size_t r = 0; r < 4; ++r)
        out[r] = {rows_[r].tick->isChecked(), rows_[r].rank->text(), rows_[r].name->text(),
                  rows_[r].position->text()};
    return out;
}

bool fjad103::print(report::Target target, const QString& pdfFile) {
    fillAllocationSummary(mode_, project_->text(), date_->date(), signers());
    bool printed = false;
    runHidden([&] {
        printed = report::printLayout(QStringLiteral("rejad101"), QStringLiteral("prtemp1"), target, false,
                                      pdfFile);
    });
    return printed;
}

void fjad103::pickSigner(int row) {
    SignerRow& r = rows_[size_t(row - 1)];
    // The signers offered are the live ones, whatever the caller shows; its setting comes back after.
    db::Cursor& namebu = session().work()[QStringLiteral("namebu")];
    const bool showed = namebu.showsDeleted();
    namebu.setShowDeleted(false);
    PersonBuffer::load(r.rank->text(), r.name->text(), r.position->text());
    try {
        fnamebu2();
    } catch (...) {
        namebu.setShowDeleted(showed);
        throw;
    }
    namebu.setShowDeleted(showed);
    // A cancel gives back the row's own values; the row is ticked either way.
    r.rank->setText(PersonBuffer::rank());
    r.name->setText(PersonBuffer::name());
    r.position->setText(PersonBuffer::position());
    for (txtdata* b : {r.rank, r.name, r.position})
        b->setCursorPosition(0);
    r.tick->setChecked(true);
}

void fjad103::paperSize() {
    askPaper(Paper::Portrait);
}

} // namespace mrv::settings
