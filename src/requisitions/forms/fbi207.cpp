/*
 * Builds the dialog that prints the lines of the requisition held in the session, with its year
 * and id shown at the top. The print mode and the summary choice live in the widgets alone;
 * options() reads them afresh for each print, and print() passes them on and looks at the outcome.
 * The dialog stays open afterwards, so several prints can follow one another, unless the outcome
 * is Changed.
 */
#include "requisitions/forms/fbi207.h"

#include "cases/forms/shownbox.h"
#include "core/help.h"
#include "core/printchoices.h"
#include "core/session.h"
#include "core/slots.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mrv::requisitions {

void openFbi207() {
    ui::fbi207 form(QApplication::activeModalWidget());
    form.exec();
}

namespace ui {

fbi207::fbi207(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setWindowTitle(QString());
    Session& s = session();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(lineListTitle(s.y_sele), this));
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(new QLabel(QStringLiteral("รหัสใบเบิกพัสดุ "), this));
    QLineEdit* id = cases::shownBox(this, 80);
    // Pads with zeros to at least six digits, so id 42 shows as 000042; a longer id is shown
    // whole.
    id->setText(QStringLiteral("%1").arg(s.dta.number(slot::kCaseId).toInt64(), 6, 10, QLatin1Char('0')));
    idRow->addWidget(id);
    idRow->addStretch();
    lay->addLayout(idRow);

    auto* box = new QGroupBox(QStringLiteral("รายละเอียดการพิมพ์"), this);
    auto* bl = new QVBoxLayout(box);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(new QLabel(QStringLiteral("เลือกการพิมพ์ "), box));
    auto* group = new QButtonGroup(this);
    const QStringList captions = printModeCaptions();
    const Qt::Key keys[] = {Qt::Key_H, Qt::Key_K, Qt::Key_L};
    for (int i = 0; i < 3; ++i) {
        // Position decides meaning: button i gets caption i and Ctrl+H, Ctrl+K or Ctrl+L, and
        // options() reports it as mode i + 1. Reordering one list means reordering the others.
        modes_[size_t(i)] = new QRadioButton(captions[i], box);
        group->addButton(modes_[size_t(i)]);
        modeRow->addWidget(modes_[size_t(i)]);
        bindKey(QKeyCombination(Qt::ControlModifier, keys[i]), modes_[size_t(i)]);
    }
    // Preselects mode 2. The group is exclusive, so from here on one button stays checked.
    modes_[1]->setChecked(true);
    modeRow->addStretch();
    bl->addLayout(modeRow);
    summary_ = new QCheckBox(QStringLiteral("พิมพ์สรุปการโอนตัดยอด"), box);
    bl->addWidget(summary_);
    lay->addWidget(box);

    auto* buttons = new QHBoxLayout;
    paper_ = new QPushButton(QStringLiteral("ขนาดกระดาษ F5"), this);
    paper_->setToolTip(QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์"));
    preview_ = new QPushButton(QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8"), this);
    print_ = new QPushButton(QStringLiteral("พิมพ์ F9"), this);
    print_->setToolTip(QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์"));
    end_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    for (QPushButton* b : {paper_, preview_, print_, end_})
        buttons->addWidget(b);
    lay->addLayout(buttons);
    onClick(paper_, [] { askPaper(notices::paperSize()); });
    onClick(preview_, [this] { print(PrintTarget::Preview); });
    onClick(print_, [this] { print(PrintTarget::Printer); });
    onClick(end_, [this] { reject(); });
    bindCaptionKeys();
}

// Turns the checked button into a mode from 1 to 3, so the middle button gives 2.
LineListOptions fbi207::options() const {
    LineListOptions o;
    for (int i = 0; i < 3; ++i)
        if (modes_[size_t(i)]->isChecked()) o.mode = i + 1;
    o.summary = summary_->isChecked();
    return o;
}

// The options are read before the run starts. Changed closes the dialog because the requisition it
// was opened on is no longer current; other outcomes leave it open.
void fbi207::print(PrintTarget target) {
    PrintOutcome outcome = PrintOutcome::Printed;
    const LineListOptions o = options();
    runHidden([&] { outcome = printLineList(o, target); });
    if (outcome == PrintOutcome::Changed) reject();
}

} // namespace ui

} // namespace mrv::requisitions
