/*
 * Shows a two-page form that edits the summary data of one case at a time and prints or exports
 * the summary of a chosen month. Both pages work through the session's master1 cursor: page 1
 * lists cases on it, and choosing a month on page 2 selects that month's rows on it, so entering
 * page 1 lists the cases afresh. Page 1 moves values between the stored row and the boxes with
 * loadBoxes, setBoxes, boxes and saveBoxes; a date change is stored at once, the rest on save.
 * Page 2 gathers its widgets into a SummaryPrint for printing.
 */
#include "registers/forms/f2skr1.h"

#include "cases/caserow.h"
#include "core/errorhandler.h"
#include "core/help.h"
#include "core/printchoices.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/slots.h"
#include "data/excel_skr1.h"
#include "db/database.h"
#include "registers/worktable.h"
#include "settings/forms/picker.h"
#include "ui/datebox.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace mrv::registers {

namespace {

// The cursor belongs to the session and not to this form, which is why the destructor takes its
// filter and order off again.
db::Cursor& master1() {
    return session().work()[QStringLiteral("master1")];
}

// The cases of page 1: every case but the requisitions, in case-id order.
bool listCases() {
    db::Cursor& m = master1();
    // Also undoes the month selection that page 2 puts on the same cursor. False means no case
    // passes the filter.
    m.revert();
    m.setOrder({});
    m.setFilter(summaryCases());
    return m.top();
}

// A button as wide as its caption needs, however its row is squeezed.
cdprint* button(const QString& caption, QWidget* parent) {
    auto* b = new cdprint(caption, parent);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(caption) + 20);
    return b;
}

txtdata* textBox(QWidget* parent, int width) {
    auto* b = new txtdata(parent);
    // The mask gets one X per character. The minimum is 4 pixels per character up to 40
    // characters: width 15 gives 60 pixels, width 120 gives 160.
    b->setMask(QString(width, u'X'));
    b->setMinimumWidth(std::min(width, 40) * 4);
    return b;
}

// The text goes back as typed; trailing blanks are cut only on the way into a box, by setBoxes.
QString kept(const QLineEdit* b) {
    return b->text();
}

// Indexed by the numeric value of Link, so the entries must stay in the order of that enum, and a
// new Link needs its tip at the same place.
constexpr const char* kLinkTips[] = {"ตรงกับเรื่อง ในรายงานขอซื้อ/จ้าง",
                                     "ตรงกับผู้ขาย/ผู้รับจ้าง ในอนุมัติจ่ายเงิน",
                                     "ตรงกับใบเสร็จ",
                                     "ตรงกับใบเสร็จ",
                                     "ตรงกับการจัดซื้อจัดจ้าง",
                                     "ตรงกับใบเสร็จ",
                                     "ตรงกับใบเสร็จ",
                                     "วงเงินงบประมาณสอดคล้องกับระเบียบ",
                                     "อยู่ในวงเงินงบประมาณ และเสนอราคาต่ำสุด",
                                     "เลขที่และวันที่ของสัญญา",
                                     "เลขที่และวันที่ของข้อตกลง",
                                     "ตรงกับใบเสร็จ",
                                     ""};

} // namespace

void openF2skr1() {
    f2skr1 f;
    // The constructor may find no case to show and has then already told the user; exec is skipped
    // so that no empty form appears.
    if (f.opened()) f.exec();
}

f2skr1::f2skr1(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("[ ปีงบประมาณ ") + session().y_sele + QStringLiteral(" ] แบบ สขร.1"));
    auto* lay = new QVBoxLayout(this);
    pages_ = new PageFrame(PageFrame::Look::Buttons, this);
    pages_->addPage(QStringLiteral("กำหนดข้อมูลตามแบบ สขร.1 F2"), dataPage());
    pages_->addPage(QStringLiteral("พิมพ์แบบ สขร.1 F3"), printPage());
    pages_->setEntryStep(kDataPage, [this] { enterData(); });
    pages_->setEntryStep(kPrintPage, [this] { enterPrint(); });
    lay->addWidget(pages_, 1);
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    onClick(close_, [this] { reject(); });
    lay->addWidget(close_, 0, Qt::AlignRight);
    pages_->bindKeys(*this);
    bindCaptionKeys();
    bindKey(QKeyCombination(Qt::Key_Escape), close_);

    // With no case there is nothing to number; enterData lists the cases again and deals with the
    // empty list.
    if (listCases()) renumber(master1().table());
    enterData();
}

// Gives the shared cursor back without filter or order. The session or the table may already be
// closed by now, hence the two checks; and an exception leaving a destructor would end the
// program, so it is stopped here.
f2skr1::~f2skr1() {
    try {
        if (hasSession() && session().work().isOpen(QStringLiteral("master1"))) {
            master1().revert();
            master1().setFilter({});
            master1().setOrder({});
        }
    } catch (...) {
        // Closing after an engine error: the handler deals with the tables.
    }
}

QWidget* f2skr1::dataPage() {
    auto* w = new QWidget(this);
    auto* h = new QHBoxLayout(w);
    auto* left = new QVBoxLayout;
    left->addWidget(new lbitem(QStringLiteral("เลือกรหัสใบเสร็จ"), w));
    grid_ = new MasterGrid(master1(), {{QStringLiteral("รหัสใบเสร็จ"), QStringLiteral("idno"), false, 90}}, w);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setFixedWidth(130);
    left->addWidget(grid_, 1);
    h->addLayout(left);
    // A row change reloads the boxes, and edits not yet saved are replaced by the stored values of
    // the new case.
    connect(grid_, &MasterGrid::rowChanged, this, [this] { runGuarded([this] { loadCase(); }); });

    auto* box = new QGroupBox(QStringLiteral("แก้ไขรายการในรหัสใบเสร็จ"), w);
    auto* g = new QGridLayout(box);
    g->setVerticalSpacing(1);
    g->setContentsMargins(6, 4, 6, 4);
    int row = 0;
    // Makes the button for one Link and files it under that Link's number in links_, which
    // loadCase uses to recaption the F11 button. A Link has room for one button here, since a
    // second would take over its slot. The caller places the button in the layout.
    auto linkButton = [&](Link l, const QString& caption) {
        auto* b = new cdprint(caption, box);
        b->setToolTip(QString::fromUtf8(kLinkTips[size_t(l)]));
        links_[size_t(l)] = b;
        onClick(b, [this, l] {
            // Starts from the boxes as they stand, so unsaved typing passes through link. This
            // handler writes the result back only to the boxes; storing is left to the save
            // button.
            SummaryBoxes b2 = boxes();
            db::Cursor& m = master1();
            if (m.eof()) return;
            link(b2, l, cases::CaseRow::of(m));
            setBoxes(b2);
        });
        return b;
    };
    auto caption = [&](const QString& text, int r) { g->addWidget(new lbitem(text, box), r, 0); };

    subjectLabel_ = new lbitem(box);
    g->addWidget(subjectLabel_, row, 0);
    subject_ = new txtbackground(box);
    g->addWidget(subject_, row, 1);
    linkLabel_ = new lbitem(box);
    g->addWidget(linkLabel_, row++, 2);

    caption(QStringLiteral("สัญญาหรือข้อตกลง ลงวันที่"), row);
    auto* dateRow = new QHBoxLayout;
    dskr_ = new DateBox(box);
    dskr_->setFixedWidth(190);
    dateRow->addWidget(dskr_);
    dateRow->addWidget(new lbitem(QStringLiteral("<= มีผลต่อการเรียงลำดับที่ในแต่ละเดือนที่กำหนด"), box));
    g->addLayout(dateRow, row++, 1, 1, 2);
    auto* dateButtons = new QGridLayout;
    // The order of this table fixes the slots in dateButtons_ that dateButton reads back:
    // YearStart 0, YearEnd 1, ServerDate 2, PostingDate 3.
    const std::pair<DateSource, const char*> sources[] = {
        {DateSource::YearStart, "วันเดือนปี เริ่มต้นปีงบประมาณ"},
        {DateSource::YearEnd, "วันเดือนปี สิ้นสุดปีงบประมาณ"},
        {DateSource::ServerDate, "วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"},
        {DateSource::PostingDate, "ตรงกับวันที่โอนลงทะเบียน"}};
    for (size_t i = 0; i < 4; ++i) {
        auto* b = new cdprint(QString::fromUtf8(sources[i].second), box);
        dateButtons_[i] = b;
        dateButtons->addWidget(b, int(i / 2), int(i % 2));
        const DateSource s = sources[i].first;
        onClick(b, [this, s] {
            db::Cursor& m = master1();
            if (m.eof()) return;
            // A date button stores through the same setDate as a typed date; the source goes along
            // so that storeDate knows where the date came from.
            setDate(s, dateOf(s, cases::CaseRow::of(m)));
        });
    }
    g->addLayout(dateButtons, row++, 1, 1, 2, Qt::AlignLeft);
    connect(dskr_, &DateBox::dateEntered, this,
            [this](const QDate& d) { runGuarded([&] { setDate(DateSource::Typed, d); }); });

    seq_ = new txtbackground(box);
    seq_->setFixedWidth(70);
    dateButtons->addWidget(new lbitem(QStringLiteral("   ลำดับที่"), box), 0, 2);
    dateButtons->addWidget(seq_, 0, 3);
    dateRow->addStretch();

    // Lays out a group of boxes one per row, with the caption beside the first and the link
    // buttons stacked in column 2 across the group. It advances row by the number of boxes: the
    // work lines start at row 3, and with three boxes the next free row is 6. The count comes from
    // the array passed in, so a group of another length needs no change here.
    auto lines = [&](const QString& text, auto& boxes, int width,
                     std::initializer_list<std::pair<Link, const char*>> ls) {
        caption(text, row);
        for (size_t i = 0; i < boxes.size(); ++i) {
            boxes[i] = textBox(box, width);
            g->addWidget(boxes[i], row + int(i), 1);
        }
        auto* bl = new QVBoxLayout;
        for (const auto& [l, c] : ls)
            bl->addWidget(linkButton(l, QString::fromUtf8(c)));
        g->addLayout(bl, row, 2, int(boxes.size()), 1, Qt::AlignTop);
        row += int(boxes.size());
    };
    lines(QStringLiteral("งานที่จัดซื้อหรือจัดจ้าง"), work_, 120,
          {{Link::Subject, "ตรงกับเรื่อง"}, {Link::Goods, "ตรงกับผู้ขาย/ผู้รับจ้าง"}});
    {
        caption(QStringLiteral("วงเงินที่จะซื้อหรือจ้าง"), row);
        auto* ml = new QHBoxLayout;
        budget_ = new MoneyBox(true, box);
        reference_ = new MoneyBox(true, box);
        for (MoneyBox* b : {budget_, reference_})
            b->setFixedWidth(150);
        ml->addWidget(budget_);
        ml->addWidget(linkButton(Link::Amount, QStringLiteral("ตรงกับใบเสร็จ")));
        ml->addSpacing(12);
        ml->addWidget(new lbitem(QStringLiteral("ราคากลาง"), box));
        ml->addWidget(reference_);
        ml->addWidget(linkButton(Link::Reference, QStringLiteral("ตรงกับใบเสร็จ")));
        ml->addStretch();
        g->addLayout(ml, row++, 1, 1, 2);
    }
    caption(QStringLiteral("วิธีซื้อหรือจ้าง"), row);
    method_ = textBox(box, 15);
    method_->setFixedWidth(160);
    g->addWidget(method_, row, 1, Qt::AlignLeft);
    g->addWidget(linkButton(Link::Method, QStringLiteral("ตรงกับการจัดซื้อจัดจ้าง")), row++, 2);
    lines(QStringLiteral("รายชื่อผู้เสนอราคา\nและราคาที่เสนอ"), bidders_, 120, {{Link::Bidders, "ตรงกับใบเสร็จ"}});
    lines(QStringLiteral("ผู้ได้รับคัดเลือกและราคาที่\nตกลงซื้อหรือจ้าง"), chosen_, 120, {{Link::Chosen, "ตรงกับใบเสร็จ"}});
    reasons_[0] = nullptr;
    {
        caption(QStringLiteral("เหตุผลที่คัดเลือกโดยสรุป"), row);
        // The three boxes side by side hold 34 + 33 + 33 = 100 characters between them.
        const int widths[] = {34, 33, 33};
        auto* rl = new QHBoxLayout;
        for (size_t i = 0; i < 3; ++i) {
            reasons_[i] = textBox(box, widths[i]);
            rl->addWidget(reasons_[i]);
        }
        g->addLayout(rl, row, 1);
        auto* bl = new QHBoxLayout;
        bl->addWidget(linkButton(Link::ReasonRules, QStringLiteral("สอดคล้องกับระเบียบ")));
        bl->addWidget(linkButton(Link::ReasonPrice, QStringLiteral("เสนอราคาต่ำสุด")));
        g->addLayout(bl, row++, 2);
    }
    {
        caption(QStringLiteral("เลขที่และวันที่ของสัญญา\nหรือข้อตกลงในการซื้อหรือจ้าง"), row);
        auto* cl = new QHBoxLayout;
        contractLine_ = textBox(box, 50);
        contractDate_ = textBox(box, 50);
        cl->addWidget(contractLine_);
        cl->addWidget(contractDate_);
        g->addLayout(cl, row, 1);
        auto* bl = new QHBoxLayout;
        bl->addWidget(linkButton(Link::Contract, QStringLiteral("สัญญา")));
        bl->addWidget(linkButton(Link::Agreement, QStringLiteral("ข้อตกลง")));
        g->addLayout(bl, row++, 2);
    }
    {
        caption(QStringLiteral("หน่วยงาน"), row);
        auto* al = new QHBoxLayout;
        for (size_t i = 0; i < 2; ++i) {
            agency_[i] = textBox(box, 50);
            al->addWidget(agency_[i]);
        }
        g->addLayout(al, row, 1);
        g->addWidget(linkButton(Link::Agency, QStringLiteral("ตรงกับใบเสร็จ")), row++, 2);
    }
    auto* actions = new QHBoxLayout;
    save_ = new cdprint(QStringLiteral("บันทึก F12"), box);
    save_->setToolTip(QStringLiteral("รับค่าที่แก้ไข"));
    actions->addWidget(save_);
    actions->addWidget(linkButton(Link::All, QStringLiteral("Link ข้อมูลจากรายงานขอซื้อ F11")));
    actions->addStretch();
    g->addLayout(actions, row++, 1, 1, 2);
    onClick(save_, [this] {
        db::Cursor& m = master1();
        // At the end of the list the question is not even asked. After saving, the case is loaded
        // again, so the boxes show what was stored and not what was typed.
        if (m.eof() || session().message(summaryMessages().saveQuestion) != Answer::Ok) return;
        saveBoxes(m, boxes());
        loadCase();
    });
    const char* notes[] = {"คำอธิบาย",
                           "1. เปลี่ยนวันที่สัญญาหรือข้อตกลง จะเรียงลำดับรายการในแต่ละเดือนใหม่ ได้ลำดับที่ใหม่ และจัดเก็บวันที่ทันที",
                           "2. การแก้ไขอื่นๆ ต้องจัดเก็บด้วย บันทึก F12   3. วันที่ต้องอยู่ในปีงบประมาณ",
                           "4. ตารางในกระดาษ A4 มีหลายช่องแคบ ข้อความควรสั้น ชิดซ้าย และกระจายเท่าๆ กันในแต่ละบรรทัด"};
    QStringList explained;
    for (const char* n : notes)
        explained << QString::fromUtf8(n);
    auto* explanation = new lbitem(explained.join(u' '), box);
    explanation->setWordWrap(true);
    g->addWidget(explanation, row++, 0, 1, 3);
    g->setColumnStretch(1, 1);
    h->addWidget(box, 1);
    return w;
}

QWidget* f2skr1::printPage() {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->addWidget(new lbtitle(
        QStringLiteral("[ ปีงบประมาณ ") + session().y_sele + QStringLiteral(" ] พิมพ์แบบ สขร.1"), w));
    auto* monthsBox = new QGroupBox(QStringLiteral("เลือกเดือน"), w);
    auto* mg = new QGridLayout(monthsBox);
    monthGroup_ = new QButtonGroup(this);
    // The captions stay blank until enterPrint fills them for the budget year. The index i is the
    // position in summaryMonths, not a calendar month; 7 stands in row 1, column 1.
    for (int i = 0; i < 12; ++i) {
        months_[size_t(i)] = new QRadioButton(monthsBox);
        monthGroup_->addButton(months_[size_t(i)]);
        mg->addWidget(months_[size_t(i)], i / 6, i % 6);
        onClick(months_[size_t(i)], [this, i] { chooseMonth(i); });
    }
    v->addWidget(monthsBox);

    auto* text = new QGroupBox(QStringLiteral("เลือกเดือนและกำหนดข้อความส่งพิมพ์"), w);
    auto* tg = new QGridLayout(text);
    tg->setVerticalSpacing(1);
    tg->setContentsMargins(6, 4, 6, 4);
    auto* headingRow = new QHBoxLayout;
    headingRow->addWidget(new lbitem(QStringLiteral("สรุปผลการดำเนินการจัดซื้อจัดจ้างในรอบเดือน"), text));
    heading_ = textBox(text, 100);
    headingRow->addWidget(heading_, 1);
    tg->addLayout(headingRow, 0, 0, 1, 4);
    school_ = new txtbackground(text);
    tg->addWidget(school_, 1, 1, 1, 3);
    tg->addWidget(new lbitem(QStringLiteral("วันที่"), text), 2, 0);
    reportDate_ = new DateBox(text);
    reportDate_->setFixedWidth(190);
    // The date and its buttons on one line: the page has the room across, not down.
    auto* dateButtons = new QHBoxLayout;
    dateButtons->addWidget(reportDate_);
    const std::pair<int, const char*> reportButtons[] = {{0, "วันเดือนปี เริ่มต้นปีงบประมาณ"},
                                                         {1, "วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"},
                                                         {2, "วันเดือนปี สิ้นสุดปีงบประมาณ"}};
    for (const auto& [which, c] : reportButtons) {
        auto* b = new cdprint(QString::fromUtf8(c), text);
        dateButtons->addWidget(b);
        onClick(b, [this, which = which] {
            const QDate d = which == 0   ? addressRow().date(QStringLiteral("dayall1"))
                            : which == 1 ? kaddressRow().date(QStringLiteral("curentday"))
                                         : addressRow().date(QStringLiteral("dayall2"));
            reportDate_->setDate(d);
        });
    }
    dateButtons->addStretch();
    tg->addLayout(dateButtons, 2, 1, 1, 3);
    tg->addWidget(new lbitem(QStringLiteral("ส่วนของตาราง ด้านบนเป็นข้อความหัวกระดาษ ด้านล่างลายเซ็นต์เจ้าหน้าที่ "
                                            "(ตั้งค่าที่ รายละเอียดการพิมพ์)"),
                             text),
                  3, 0, 1, 4);
    int row = 4;
    // Builds two grid rows for a signer: rank, name and date first, then an empty row for picker
    // buttons, which it returns. It leaves row on the picker row, so the caller adds one before
    // the next signer: the officer takes rows 4 and 5, the head 6 and 7, the third signer 8 and 9.
    auto signer = [&](SignerBoxes& s, const QString& title) {
        tg->addWidget(new lbitem(title, text), row, 0);
        auto* l = new QHBoxLayout;
        s.rank = textBox(text, 30);
        s.rank->setToolTip(QStringLiteral("ยศ เช่น ว่าที่ร้อยตรี เป็นต้น"));
        s.rank->setFixedWidth(110);
        s.name = textBox(text, 60);
        s.date = new DateBox(text);
        s.date->setFixedWidth(190);
        // The name stands in brackets, as it prints under the signing line.
        l->addWidget(new lbitem(QStringLiteral("("), text));
        l->addWidget(s.rank);
        l->addWidget(s.name, 1);
        l->addWidget(new lbitem(QStringLiteral(")"), text));
        l->addWidget(s.date);
        auto* server = new cdprint(QStringLiteral("Server"), text);
        server->setToolTip(QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)"));
        DateBox* d = s.date;
        onClick(server, [d] { d->setDate(kaddressRow().date(QStringLiteral("curentday"))); });
        l->addWidget(server);
        tg->addLayout(l, row, 1, 1, 2);
        auto* pickers = new QHBoxLayout;
        // The stretch comes first; buttons put in later with insertWidget at 0 or 1 land in front
        // of it and stay to the left.
        pickers->addStretch();
        tg->addLayout(pickers, ++row, 1, 1, 2);
        return pickers;
    };
    QHBoxLayout* officer = signer(officer_, QStringLiteral("ลงชื่อ ........ เจ้าหน้าที่"));
    auto* fromOfficers = button(QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"), text);
    officer->insertWidget(0, fromOfficers);
    auto* officerStaff = button(QStringLiteral("เลือกจากบุคลากร/ตำแหน่ง (ลงชื่อ)"), text);
    officer->insertWidget(1, officerStaff);
    onClick(fromOfficers, [this] {
        // No position box is passed, because this signer has only rank and name to fill.
        settings::choosePerson(settings::fperson3, {officer_.rank, officer_.name, nullptr});
    });
    onClick(officerStaff, [this] {
        settings::choosePerson(settings::fnamebu2, {officer_.rank, officer_.name, nullptr});
    });
    ++row;
    QHBoxLayout* head = signer(head_, QStringLiteral("ลงชื่อ ........ หัวหน้าเจ้าหน้าที่"));
    auto* headStaff = button(QStringLiteral("เลือกจากบุคลากร/ตำแหน่ง (ลงชื่อ)"), text);
    head->insertWidget(0, headStaff);
    onClick(headStaff, [this] {
        settings::choosePerson(settings::fnamebu2, {head_.rank, head_.name, nullptr});
    });
    ++row;
    QHBoxLayout* exec = signer(exec_, QStringLiteral("ลงชื่อ ........"));
    auto* execStaff = button(QStringLiteral("เลือกจากบุคลากร/ตำแหน่ง (ลงชื่อ)"), text);
    exec->insertWidget(0, execStaff);
    ++row;
    execPos1_ = textBox(text, 70);
    execPos2_ = textBox(text, 70);
    tg->addWidget(execPos1_, row++, 1, 1, 2);
    tg->addWidget(execPos2_, row++, 1, 1, 2);
    execReset_ = new cdprint(QStringLiteral("ให้ค่าเป็น ชื่อ/ตำแหน่ง ตามกำหนดเจ้าหน้าที่"), text);
    tg->addWidget(execReset_, row++, 1, Qt::AlignLeft);
    onClick(execStaff, [this] {
        // The signing position goes into the first position line; the second stays.
        settings::choosePerson(settings::fnamebu2, {exec_.rank, exec_.name, execPos1_});
    });
    onClick(execReset_, [this] {
        // A scratch SummaryPrint takes the defaults; only rank, name and the two positions are
        // copied, so the signing date in the form stays.
        SummaryPrint p;
        resetExecutive(p, addressRow());
        exec_.rank->setText(p.executive.rank);
        exec_.name->setText(p.executive.name);
        execPos1_->setText(p.executive.position1);
        execPos2_->setText(p.executive.position2);
    });
    tg->setColumnStretch(1, 1);
    v->addWidget(text);

    auto* settingsBox = new QGroupBox(QStringLiteral("ตั้งค่าพิมพ์"), w);
    auto* sv = new QVBoxLayout(settingsBox);
    auto* sl = new QHBoxLayout;
    auto* sl2 = new QHBoxLayout;
    sv->addLayout(sl);
    sv->addLayout(sl2);
    sl->addWidget(new lbitem(QStringLiteral("พิมพ์ลงชื่อ"), settingsBox));
    auto* signGroup = new QButtonGroup(this);
    // The position in this list is what printChoices reads: 1 for every page, 2 for the last page,
    // otherwise no signatures.
    const char* signCaptions[] = {"ไม่มีลงชื่อ", "ลงชื่อทุกหน้า", "ลงชื่อเฉพาะหน้าสุดท้าย"};
    for (size_t i = 0; i < 3; ++i) {
        signatures_[i] = new QRadioButton(QString::fromUtf8(signCaptions[i]), settingsBox);
        signGroup->addButton(signatures_[i]);
        sl->addWidget(signatures_[i]);
    }
    signatures_[0]->setChecked(true);
    printForm_ = new QCheckBox(QStringLiteral("พิมพ์ แบบ สขร.1"), settingsBox);
    printPageNumber_ = new QCheckBox(QStringLiteral("พิมพ์เลขหน้า"), settingsBox);
    printForm_->setChecked(true);
    printPageNumber_->setChecked(true);
    sl->addStretch();
    sl2->addWidget(printForm_);
    sl2->addWidget(printPageNumber_);
    sl2->addWidget(new lbitem(QStringLiteral("ขนาดตัวอักษร(ในตาราง)"), settingsBox));
    fontSize_ = new QSpinBox(settingsBox);
    fontSize_->setRange(12, 14);
    fontSize_->setValue(12);
    sl2->addWidget(fontSize_);
    sl2->addStretch();
    v->addWidget(settingsBox);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new lbitem(QStringLiteral("รายงานมี"), w));
    pageCount_ = new txtbackground(w);
    pageCount_->setFixedWidth(50);
    bottom->addWidget(pageCount_);
    bottom->addWidget(new lbitem(QStringLiteral("หน้า ต้องการพิมพ์หน้า"), w));
    page_ = new QSpinBox(w);
    page_->setFixedWidth(70);
    bottom->addWidget(page_);
    preview_ = new cdprint(QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"), w);
    print_ = new cdprint(QStringLiteral("พิมพ์ F9"), w);
    print_->setToolTip(QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์"));
    paper_ = new cdprint(QStringLiteral("ขนาดกระดาษ F7"), w);
    paper_->setToolTip(QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์"));
    export_ = new cdprint(QStringLiteral("Export สขร.1 เป็น Excel  F6"), w);
    for (QPushButton* b : {preview_, print_, paper_, export_})
        bottom->addWidget(b);
    bottom->addStretch();
    v->addLayout(bottom);
    v->addStretch();
    onClick(preview_, [this] { print(PrintTarget::Preview); });
    onClick(print_, [this] { print(PrintTarget::Printer); });
    onClick(paper_, [] { askPaper(summaryMessages().paperSize); });
    onClick(export_, [this] { exportMonth(); });
    return w;
}

// The counterpart of the sources table in dataPage: both must change together. Typed has no button
// and yields null, so a caller must be ready for that.
QPushButton* f2skr1::dateButton(DateSource s) const {
    switch (s) {
    case DateSource::YearStart:
        return dateButtons_[0];
    case DateSource::YearEnd:
        return dateButtons_[1];
    case DateSource::ServerDate:
        return dateButtons_[2];
    case DateSource::PostingDate:
        return dateButtons_[3];
    case DateSource::Typed:
        break;
    }
    return nullptr;
}

// Reads the page into one value, the starting point for both linking and saving. Nothing is
// trimmed here. seq comes from a display box and is carried along so that setBoxes can show it
// again.
SummaryBoxes f2skr1::boxes() const {
    SummaryBoxes b;
    b.seq = seq_->text();
    for (size_t i = 0; i < 3; ++i) {
        b.work[i] = kept(work_[i]);
        b.bidders[i] = kept(bidders_[i]);
        b.chosen[i] = kept(chosen_[i]);
        b.reasons[i] = kept(reasons_[i]);
    }
    b.budget = budget_->value();
    b.reference = reference_->value();
    b.method = kept(method_);
    b.contractLine = kept(contractLine_);
    b.contractDate = kept(contractDate_);
    b.agency = {kept(agency_[0]), kept(agency_[1])};
    return b;
}

void f2skr1::setBoxes(const SummaryBoxes& b) {
    auto put = [](QLineEdit* box, const QString& t) {
        QString s = t;
        // Only trailing blanks go; leading ones stay. Two blanks, abc and three blanks become two
        // blanks and abc.
        while (!s.isEmpty() && s.back() == u' ')
            s.chop(1);
        box->setText(s);
    };
    seq_->setText(b.seq);
    for (size_t i = 0; i < 3; ++i) {
        put(work_[i], b.work[i]);
        put(bidders_[i], b.bidders[i]);
        put(chosen_[i], b.chosen[i]);
        put(reasons_[i], b.reasons[i]);
    }
    budget_->setValue(b.budget);
    reference_->setValue(b.reference);
    put(method_, b.method);
    put(contractLine_, b.contractLine);
    put(contractDate_, b.contractDate);
    put(agency_[0], b.agency[0]);
    put(agency_[1], b.agency[1]);
}

void f2skr1::enterData() {
    if (!listCases()) {
        session().message(summaryMessages().noCases);
        // From the constructor the form is not yet visible, and openF2skr1 sees the cleared flag
        // and does not run it. When the page is entered later, the form closes itself, deferred so
        // that this entry step can return first.
        opened_ = false;
        if (isVisible()) QTimer::singleShot(0, this, [this] { reject(); });
        return;
    }
    // Tells enterPrint that the cases may have changed since page 2 was last prepared.
    pageOneShown_ = true;
    grid_->reload();
    grid_->setFocus(Qt::OtherFocusReason);
    loadCase();
}

void f2skr1::loadCase() {
    db::Cursor& m = master1();
    m.revert();
    if (m.eof()) return;
    // Read again before the boxes are filled, so changes stored since the list was loaded are
    // seen.
    m.refresh();
    // Anything but a purchase is worded as hiring, and the same switch sets the caption of the F11
    // button.
    const bool purchase = m.text(QStringLiteral("typebj")).trimmed() == QStringLiteral("จัดซื้อ");
    subjectLabel_->setText(purchase ? QStringLiteral("เรื่อง รายงานขอซื้อพัสดุ")
                                    : QStringLiteral("เรื่อง รายงานขอจ้างพัสดุ"));
    linkLabel_->setText(purchase ? QStringLiteral("<= Link จากรายงานขอซื้อ")
                                 : QStringLiteral("<= Link จากรายงานขอจ้าง"));
    links_[size_t(Link::All)]->setText(purchase ? QStringLiteral("Link ข้อมูลจากรายงานขอซื้อ F11")
                                                : QStringLiteral("Link ข้อมูลจากรายงานขอจ้าง F11"));
    // Setting a Qt button's text replaces its shortcut, so the key is bound again after the
    // caption changes.
    bindKey(QKeyCombination(Qt::Key_F11), links_[size_t(Link::All)]);
    subject_->setText(m.text(QStringLiteral("story")).trimmed());
    subject_->setCursorPosition(0);
    dskr_->setDate(m.date(QStringLiteral("d_skr")));
    SummaryBoxes b = loadBoxes(cases::CaseRow::of(m));
    // A case without a number triggers one renumbering. The record number is noted first because
    // renumber works on the table, and the cursor has to be back on this case before the boxes are
    // read again. It is not repeated, so a number that is still blank is shown blank.
    if (b.seq.trimmed().isEmpty()) {
        const qint64 at = m.recno();
        renumber(m.table());
        m.go(at);
        b = loadBoxes(cases::CaseRow::of(m));
    }
    setBoxes(b);
}

void f2skr1::setDate(DateSource source, const QDate& d) {
    db::Cursor& m = master1();
    if (m.eof()) return;
    const qint64 at = m.recno();
    // On a refusal the date box goes back to the stored date before the message appears, and the
    // rest of the page stays as it was.
    if (std::optional<Message> refused = storeDate(m, source, d)) {
        dskr_->setDate(m.date(QStringLiteral("d_skr")));
        session().message(*refused);
        return;
    }
    // The list in case-id order on the case, which shows its new number and stored boxes.
    listCases();
    m.go(at);
    grid_->reload();
    grid_->setCurrentRecno(at);
    // Typing not yet saved in the other boxes gives way to the stored values here.
    loadCase();
    grid_->setFocus(Qt::OtherFocusReason);
}

void f2skr1::enterPrint() {
    // The setup runs once per visit to page 1, so entering page 2 again without such a visit keeps
    // the month, texts and signers chosen before. The numbers are brought up to date first, as the
    // month's rows are selected afterwards.
    if (!pageOneShown_) return;
    pageOneShown_ = false;
    db::Cursor& m = master1();
    renumber(m.table());
    const int yy = session().y_sele.toInt();
    const std::vector<SummaryMonth> months = summaryMonths(yy);
    for (size_t i = 0; i < 12; ++i)
        months_[i]->setText(months[i].caption);
    const SummaryPrint p = summaryDefaults(addressRow(), session().work()[QStringLiteral("namepas")],
                                           kaddressRow().date(QStringLiteral("curentday")));
    school_->setText(session().school);
    reportDate_->setDate(p.reportDate);
    auto put = [](SignerBoxes& s, const Signer& v) {
        s.rank->setText(v.rank);
        s.name->setText(v.name);
        s.date->setDate(v.date);
    };
    put(officer_, p.officer);
    put(head_, p.head);
    put(exec_, p.executive);
    execPos1_->setText(p.executive.position1);
    execPos2_->setText(p.executive.position2);
    // Remembered for printChoices. With a single position line the second box and the reset button
    // are hidden, and the box's text still goes into SummaryPrint, together with this flag.
    execTwoLines_ = p.executiveTwoLines;
    execPos2_->setVisible(execTwoLines_);
    execReset_->setVisible(execTwoLines_);
    months_[0]->setChecked(true);
    // setChecked does not emit clicked, so the first month is chosen by a direct call.
    chooseMonth(0);
}

// Selects the month on the shared cursor, where print and exportMonth expect to find it, and sizes
// the page controls to it. Three pages allow 1 to 3 and start at 1; an empty month gives a range
// of 0 to 0 and switches the print and export buttons off.
void f2skr1::chooseMonth(int i) {
    monthIndex_ = i;
    const SummaryMonth month = summaryMonths(session().y_sele.toInt())[size_t(i)];
    heading_->setText(month.heading);
    const qint64 n = selectMonth(master1(), month.month);
    const int pages = summaryPages(n);
    pageCount_->setText(QString::number(pages));
    page_->setRange(pages > 0 ? 1 : 0, pages);
    page_->setValue(pages > 0 ? 1 : 0);
    const QString tip = pages > 0 ? QString() : QStringLiteral("เดือนนี้ไม่มีรายการ");
    // The type is spelled out because the widgets have different classes and a bare list would not
    // deduce a common one. pageCount_ gets the tip alone, being a display box.
    for (QWidget* wdg : std::initializer_list<QWidget*>{page_, pageCount_, preview_, print_, export_}) {
        wdg->setToolTip(tip);
        if (wdg != pageCount_) wdg->setEnabled(pages > 0);
    }
}

// Turns the widgets into the value the printing works from. The officer and the head have no
// position lines, so those stay empty.
SummaryPrint f2skr1::printChoices() const {
    SummaryPrint p;
    p.heading = heading_->text();
    p.reportDate = reportDate_->date();
    p.officer = {officer_.rank->text(), officer_.name->text(), {}, {}, officer_.date->date()};
    p.head = {head_.rank->text(), head_.name->text(), {}, {}, head_.date->date()};
    p.executive = {exec_.rank->text(), exec_.name->text(), execPos1_->text(), execPos2_->text(),
                   exec_.date->date()};
    p.executiveTwoLines = execTwoLines_;
    p.signatures = signatures_[1]->isChecked()   ? Signatures::EveryPage
                   : signatures_[2]->isChecked() ? Signatures::LastPage
                                                 : Signatures::None;
    p.printForm = printForm_->isChecked();
    p.printPageNumber = printPageNumber_->isChecked();
    p.fontSize = fontSizeOf(fontSize_->value());
    // Has to be set before the page, since pageOf takes the number of pages too.
    p.pages = pageCount_->text().toInt();
    p.page = pageOf(page_->value(), p.pages);
    return p;
}

void f2skr1::print(PrintTarget target) {
    // The preview button's state stands for both targets, as chooseMonth switches them together;
    // this also stops a call in a month without rows.
    if (!preview_->isEnabled()) return;
    const SummaryPrint p = printChoices();
    runHidden([&] { printSummaryPage(master1(), p, target); });
}

void f2skr1::exportMonth() {
    // The state is tested first, so an empty month brings no question.
    if (!export_->isEnabled() || session().message(summaryExportQuestion()) != Answer::Ok) return;
    db::Table& work = workTable(*session().database(), data::excel_skr1());
    // Only a written file is reported; a declined or stopped export ends without a further message
    // from here.
    if (exportSummary(master1(), work) == ExportOutcome::Written)
        informWritten(kSummaryExportDone, kSummaryFile);
}

} // namespace mrv::registers
