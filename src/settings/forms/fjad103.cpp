#include "settings/forms/fjad103.h"

#include "core/help.h"
#include "core/numtext.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "settings/forms/entries.h"
#include "settings/forms/fjad10_alloc.h"
#include "settings/forms/picker.h"
#include "ui/zkclass.h"

#include <QCheckBox>
#include <QFocusEvent>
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

QString amount14(const Decimal& d) {
    return str(d, 14, 2);
}

// A department's figures handed over in one slot: three amounts of 20 characters.
Decimal handedAmount(const QString& slot, int piece) {
    Decimal d;
    if (!Decimal::tryParse(QStringView(slot).mid(piece * 20, 20).trimmed(), d)) return Decimal(0);
    return d;
}

QString rightTrimmed(QString s) {
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

QDate serverDate() {
    db::Cursor& k = session().work()[QStringLiteral("kaddress")];
    if (k.eof()) k.top();
    return k.date(QStringLiteral("curentday"));
}

} // namespace

QString summarySignatureLine(const SummarySigner& s) {
    const QString rank = s.rank.trimmed();
    QString sign = rank.isEmpty() ? QStringLiteral("ลงชื่อ") : QStringLiteral("ลงชื่อ ") + rank;
    if (sign.size() < 55) sign += QString(55 - sign.size(), QLatin1Char('.'));
    return sign + s.position.trimmed().leftJustified(60, QLatin1Char(' ')) + QStringLiteral("( ") +
           s.name.trimmed() + QStringLiteral(" )");
}

void fillAllocationSummary(int mode, const QString& projectText, const QDate& date,
                           const std::array<SummarySigner, 4>& signers) {
    Session& s = session();
    clearln();
    s.dta(16) = projectText.trimmed();
    const QStringList names = sourceNames();
    db::Assignments lines;
    if (mode == 3) {
        lines.emplace_back(QStringLiteral("ln0"), amount14(s.dta.number(23)) + amount14(s.dta.number(24)) +
                                                      amount14(s.dta.number(25)));
        for (int n = 1; n <= kSources; ++n) {
            if (!named(names[n - 1])) continue;
            // Sources 1..8 in slots 26..33, 9 and 10 in 35 and 36; the remaining amount as handed over.
            const QString slot = s.dta.text(n <= 8 ? 25 + n : 26 + n);
            lines.emplace_back(QStringLiteral("ln%1").arg(n),
                               names[n - 1].leftJustified(25, QLatin1Char(' '), true) +
                                   amount14(handedAmount(slot, 0)) + amount14(handedAmount(slot, 1)) +
                                   amount14(handedAmount(slot, 2)));
        }
        s.dta(11) = s.dta.text(22).trimmed();
    } else {
        db::Cursor& row = mode == 1 ? bokoso() : boko();
        const Amounts a = amountsOf(row);
        // The totals cover all ten sources, named or not.
        lines.emplace_back(QStringLiteral("ln0"), amount14(a.allocatedTotal()) + amount14(a.usedTotal()) +
                                                      amount14(a.allocatedTotal() - a.usedTotal()));
        for (int n = 1; n <= kSources; ++n) {
            if (!named(names[n - 1])) continue;
            const Decimal al = a.allocated[size_t(n - 1)], us = a.used[size_t(n - 1)];
            lines.emplace_back(QStringLiteral("ln%1").arg(n),
                               names[n - 1].leftJustified(25, QLatin1Char(' '), true) + amount14(al) +
                                   amount14(us) + amount14(al - us));
        }
        s.dta(11) = row.eof() ? QString() : row.text(QStringLiteral("part")).trimmed();
    }
    s.dta(34) = daytoc(date) + QLatin1Char(' ') + monthtoc(date) + QLatin1Char(' ') + yeartoc(date);
    int line = 11;
    for (const SummarySigner& signer : signers)
        if (signer.ticked)
            lines.emplace_back(QStringLiteral("ln%1").arg(line++), summarySignatureLine(signer));
    s.work()[QStringLiteral("prtemp1")].replace(lines);
}

// --- the date box

SummaryDateBox::SummaryDateBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(21);
}

namespace {
QString entryText(const QDate& d) {
    if (!d.isValid()) return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year() + 543, 4, 10, QLatin1Char('0'));
}
} // namespace

void SummaryDateBox::setDate(const QDate& d) {
    date_ = d;
    if (!editing_) {
        setText(datetocw(d));
        return;
    }
    // The server's date put back while the box is being typed in: the box shows it as typed, and
    // leaving the box keeps it.
    entryText_ = datetocw(d);
    setText(entryText(d));
}

void SummaryDateBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Back from a message box or a menu: the entry goes on. The focus the form gives the box as it
    // opens is an entry like any other.
    if (e->reason() == Qt::PopupFocusReason || editing_) return;
    entryText_ = text();
    if (hasSession()) session().dta(4) = entryText_;
    editing_ = true;
    setInputMask(QStringLiteral("99/99/9999"));
    setText(entryText(date_));
    selectAll();
}

void SummaryDateBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason || !editing_)
        return;
    const QStringList parts = text().split(QLatin1Char('/'));
    editing_ = false;
    setInputMask(QString());
    bool okD = false, okM = false, okY = false;
    const int day = parts.value(0).trimmed().toInt(&okD);
    const int month = parts.value(1).trimmed().toInt(&okM);
    const int year = parts.value(2).trimmed().toInt(&okY) - 543;
    const QDate typed(year, month, day);
    if (!okD || !okM || !okY || !typed.isValid() || year <= 1602) {
        setText(entryText_);
        if (hasSession())
            session().refuse(QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่"),
                             QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง"));
        return;
    }
    setDate(typed);
}

// --- the form

fjad103::fjad103(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    Session& s = session();
    mode_ = int(s.dta.number(3).toInt64());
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
        department = s.dta.text(22);
    }
    department_->setText(rightTrimmed(department));
    project_->setText(rightTrimmed(project));
    head->addWidget(new lbitem(QStringLiteral("ชื่อหน่วยงาน"), this), 0, 0);
    head->addWidget(department_, 0, 1, 1, 2);
    head->addWidget(new lbitem(QStringLiteral("งาน/โครงการ"), this), 1, 0);
    head->addWidget(project_, 1, 1, 1, 2);
    date_ = new SummaryDateBox(this);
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
    db::Cursor& a = address();
    if (a.eof()) a.top();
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
    hiddenWhile(this, [&] {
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
    const Answer a = session().message(
        {QString(8, QLatin1Char(' ')) +
             QStringLiteral("กำหนด Setting Printer ขนาดกระดาษ A4 หรือ กว้าง=21 ซม. สูง=29.7 ซม. "
                            "พิมพ์แนวตั้ง คลิก No แสดงการตั้งเครื่องพิมพ์"),
         QStringLiteral("ขนาดกระดาษ"), Icon::Question, Buttons::YesNo, 1});
    if (a == Answer::No) hw7();
}

} // namespace mrv::settings
