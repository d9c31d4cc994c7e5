/*
 * Edits the names of the allocation sources and, after a save, goes straight on to the departments
 * form. fill() reads the stored names into the boxes, and the typed text lives only there until
 * save() has passed its checks. save() tidies the list, refuses it without a first name, asks
 * twice, stores it and then opens the next form. A refusal or a declined question puts the stored
 * names back and leaves this form open.
 */
#include "settings/forms/fjad101.h"

#include "core/session.h"
#include "core/sharedrows.h"
#include "settings/forms/amountpanel.h"
#include "settings/forms/entries.h"
#include "settings/forms/fjad102.h"
#include "ui/helpbutton.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::settings {

void openFjad101() {
    fjad101 f;
    f.exec();
}

using namespace alloc;

fjad101::fjad101(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint); // no caption, no close box
    setWindowTitle(QString());
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(QStringLiteral("กำหนดชื่อเงินจัดสรร   ปีงบประมาณ ") + session().y_sele, this));

    auto* names = new QWidget(this);
    auto* g = new QGridLayout(names);
    for (int n = 1; n <= kSources; ++n) {
        g->addWidget(new lbitem(QStringLiteral("ชื่อเงินจัดสรร ลำดับที่ %1").arg(n), names), n - 1, 0);
        auto* b = new txtdata(names);
        // A name takes at most 25 characters.
        b->setMask(QString(25, QLatin1Char('X')));
        b->setMinimumWidth(260);
        boxes_[size_t(n - 1)] = b;
        g->addWidget(b, n - 1, 1);
    }
    auto* note1 =
        new lbitem(QStringLiteral("หมายเหตุ 1. ชื่อเงินจัดสรร คือ ชื่อของเงินที่ได้รับมา เพื่อจัดสรรให้หน่วยงานได้จัดซื้อ-จัดจ้าง "
                                  "เช่น เงินงบประมาณ เงินอุดหนุน เงินบริจาค ฯลฯ"),
                   names);
    auto* note2 = new lbitem(QStringLiteral("2. ชื่อเงินจัดสรร มีไม่ครบทุกช่องก็ได้ แต่ควรติดกัน เช่น  มี  3  รายการ  "
                                            "ก็คีย์  ลำดับที่ 1,ลำดับที่ 2 และ ลำดับที่ 3  เป็นต้น"),
                             names);
    for (QLabel* l : {static_cast<QLabel*>(note1), static_cast<QLabel*>(note2)})
        l->setWordWrap(true);
    // The names fill rows 0 to kSources - 1, so with ten sources the notes stand on rows 10 and
    // 11, across both columns.
    g->addWidget(note1, kSources, 0, 1, 2);
    g->addWidget(note2, kSources + 1, 0, 1, 2);

    pages_ = new PageFrame(PageFrame::Look::Buttons, this);
    pages_->addPage(QStringLiteral("กำหนดชื่อเงินจัดสรร F2"), names);
    pages_->addPage(QStringLiteral("คำแนะนำ F3"), advicePage(this));
    // Pages count from 0, so 1 is the advice page added second.
    pages_->showPage(1); // the advice in front at the opening
    lay->addWidget(pages_, 1);

    auto* buttons = new QHBoxLayout;
    save_ = new QPushButton(QStringLiteral("บันทึก/แสดงเงินจัดสรร/จบ F12"), this);
    save_->setToolTip(QStringLiteral("รับค่าที่แก้ไข"));
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    cancel_->setToolTip(QStringLiteral("เอาค่าเดิม"));
    help_ = helpButton(this, QStringLiteral("53 หรือ 2-15"), QStringLiteral("กำหนดชื่อเงินจัดสรร"));
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    buttons->addWidget(help_);
    lay->addLayout(buttons);

    onClick(save_, [this] { save(); });
    // Nothing has to be undone here, since the typed names were never written.
    onClick(cancel_, [this] { reject(); });
    bindCaptionKeys();
    fill();
}

void fjad101::fill() {
    // The row is read again first, so the boxes start from the names as stored now and not from an
    // older copy.
    addressRow().refresh();
    const QStringList stored = sourceNames();
    // A name of blanks only becomes an empty box; other names go in as stored, their blanks
    // included. The list must hold at least kSources entries, because it is indexed without a
    // check.
    for (int n = 1; n <= kSources; ++n)
        boxes_[size_t(n - 1)]->setText(stored[n - 1].trimmed().isEmpty() ? QString() : stored[n - 1]);
}

QStringList fjad101::boxTexts() const {
    QStringList out;
    for (txtdata* b : boxes_)
        out << b->text();
    return out;
}

void fjad101::save() {
    Session& s = session();
    const QStringList names = compactNames(boxTexts());
    // The tidied list goes back into the boxes before the questions, so the user confirms exactly
    // what storeNames() will write.
    for (int n = 1; n <= kSources; ++n)
        boxes_[size_t(n - 1)]->setText(names[n - 1]);
    // Testing the first entry is enough to refuse an unnamed first source; later ones may stay
    // empty.
    if (!named(names[0])) {
        s.message(noNameRefusal());
        fill();
        return;
    }
    // The second question comes only after Ok to the first, and any other answer to either one
    // stores nothing.
    if (s.message(storeNamesQuestion()) != Answer::Ok || s.message(storeNamesQuestionAgain()) != Answer::Ok) {
        fill();
        return;
    }
    storeNames(names);
    // Straight on to the amounts.
    runHidden([] { openFjad102(); });
    // Reached only after the departments form has been closed, as that form runs modally.
    accept();
}

} // namespace mrv::settings
