/*
 * Draws a case's kind, character and method in two columns from one KindChange model and stores
 * the choice made in the right one. A click on the right changes the model first, then the whole
 * column is redrawn from it, because one choice decides which other options show. Typed texts go
 * into the model at each edit, so the store step reads nothing from the widgets. The left column
 * is drawn once and stays disabled.
 */
#include "cases/forms/fbi105.h"

#include "cases/forms/shownbox.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "ui/helpbutton.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace mrv::cases {

// The active modal window becomes the parent, so the form stands over its caller. The result of
// exec() is dropped: the caller is not told whether anything was stored and has to redraw in both
// cases.
void fbi105() {
    ui::fbi105 form(QApplication::activeModalWidget());
    form.exec();
}

namespace ui {

KindColumnBox::KindColumnBox(const QString& title, bool editable, QWidget* parent)
    : QGroupBox(title, parent), editable_(editable) {
    auto* g = new QGridLayout(this);
    auto text = [this] {
        auto* t = new txtdata(this);
        t->setMask(QString(kTypedNameWidth, QLatin1Char('X')));
        t->setFixedWidth(300);
        return t;
    };
    // Each set of radio buttons needs a group of its own. Radio buttons under one parent exclude
    // each other by default, so without the groups choosing a method would uncheck the kind. The
    // parameter is auto& because the three arrays differ in size and so in type.
    auto options = [this](auto& buttons) {
        auto* group = new QButtonGroup(this);
        for (auto*& b : buttons) {
            b = new QRadioButton(this);
            group->addButton(b);
        }
    };
    idBox = shownBox(this, 80);
    idBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(new QLabel(QStringLiteral("รหัสใบเสร็จ/ใบเบิกพัสดุ"), this), 0, 0);
    g->addWidget(idBox, 0, 1, Qt::AlignLeft);

    // Each typed text stands under the option that shows it.
    options(kinds);
    kindText = text();
    g->addWidget(new QLabel(QStringLiteral("ประเภท "), this), 1, 0, Qt::AlignTop);
    // row runs on through all three sets. With the text box under Other the kinds take rows 1 to
    // 6, the characters 7 and 8, the methods 9 to 12 and the method text 13.
    int row = 1;
    for (int i = 0; i < 5; ++i) {
        kinds[size_t(i)]->setText(kindOptionCaption(KindOption(i + 1)));
        g->addWidget(kinds[size_t(i)], row++, 1);
        if (KindOption(i + 1) == KindOption::Other) g->addWidget(kindText, row++, 1, Qt::AlignRight);
    }

    options(characters);
    characterLabel = new QLabel(QStringLiteral("ลักษณะ "), this);
    // characters[0] gets no caption here: its text depends on the kind and is set by showColumn.
    characters[1]->setText(kRepairOption);
    g->addWidget(characterLabel, row, 0, Qt::AlignTop);
    g->addWidget(characters[0], row++, 1);
    g->addWidget(characters[1], row++, 1);

    options(methods);
    methodLabel = new QLabel(QStringLiteral("แบบ "), this);
    methodText = text();
    g->addWidget(methodLabel, row, 0, Qt::AlignTop);
    for (int i = 0; i < 4; ++i) {
        methods[size_t(i)]->setText(methodOptionCaption(i + 1));
        g->addWidget(methods[size_t(i)], row++, 1);
    }
    g->addWidget(methodText, row++, 1, Qt::AlignRight);
    g->setVerticalSpacing(3);
    g->setColumnStretch(2, 1);
    // row is now the first free row; it takes the spare height, so the options stay close together
    // at the top.
    g->setRowStretch(row, 1);

    if (editable) return;
    // The labels keep their normal look and the number box is left enabled; everything else in the
    // old column is disabled for good.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w == idBox || qobject_cast<QLabel*>(w)) continue;
        w->setEnabled(false);
        w->setToolTip(kOldColumnTip);
    }
    idBox->setToolTip(kOldColumnTip);
}

// Brings every widget of the column in line with k, hidden ones included. Filling the text boxes
// by setText raises no textEdited, so a redraw is not taken for typing.
void KindColumnBox::showColumn(qint64 idno, const KindColumn& k) {
    idBox->setText(QString::number(idno));
    kinds[size_t(k.kind) - 1]->setChecked(true);
    kindText->setText(k.kindText);
    kindText->setVisible(k.kindTextShown());
    const bool characterShown = k.charactersShown();
    characterLabel->setVisible(characterShown);
    characters[0]->setText(k.newCharacterCaption());
    for (QRadioButton* r : characters)
        r->setVisible(characterShown);
    // An exclusive group needs one button checked even while it is hidden, so a number out of
    // range is drawn to the nearest option: character 0 becomes 1 and checks characters[0], 3
    // becomes 2 and checks characters[1].
    characters[size_t(std::clamp(k.character, 1, 2)) - 1]->setChecked(true);
    // editable_ must stay in this condition, or a redraw would enable the repair option in the old
    // column again.
    characters[1]->setEnabled(editable_ && k.repairOpen());
    methodLabel->setVisible(k.methodsShown());
    for (QRadioButton* r : methods)
        r->setVisible(k.methodsShown());
    methods[size_t(std::clamp(k.method, 1, 4)) - 1]->setChecked(true);
    methodText->setText(k.methodText);
    methodText->setVisible(k.methodTextShown());
}

fbi105::fbi105(QWidget* parent) : Form(parent), model_(KindChange::open()) {
    setWindowTitle(kindChangeTitle(session().y_sele, model_.idno()));
    auto* lay = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    before_ = new KindColumnBox(QStringLiteral("เดิม"), false, this);
    after_ = new KindColumnBox(QStringLiteral("ใหม่"), true, this);
    columns->addWidget(before_);
    columns->addWidget(after_);
    lay->addLayout(columns);
    auto* buttons = new QHBoxLayout;
    help_ = helpButton(this, QStringLiteral("104 หรือ 3-30"), QStringLiteral("เปลี่ยนรหัสใบเสร็จ/ใบเบิกพัสดุ"));
    ok_ = new QPushButton(QStringLiteral("ตกลง F12"), this);
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    buttons->addWidget(help_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(close_);
    lay->addLayout(buttons);

    auto shown = [this] { after_->showColumn(model_.idno(), model_.after()); };
    for (int i = 0; i < 5; ++i)
        onClick(after_->kinds[size_t(i)], [this, i, shown] {
            model_.chooseKind(KindOption(i + 1));
            shown();
            // The focus moves after the redraw, since only that makes the text box visible.
            if (model_.after().kindTextShown()) after_->kindText->setFocus(Qt::OtherFocusReason);
        });
    for (int i = 0; i < 2; ++i)
        onClick(after_->characters[size_t(i)], [this, i, shown] {
            model_.chooseCharacter(i + 1);
            shown();
        });
    for (int i = 0; i < 4; ++i)
        onClick(after_->methods[size_t(i)], [this, i, shown] {
            model_.chooseMethod(i + 1);
            shown();
            if (model_.after().methodTextShown()) after_->methodText->setFocus(Qt::OtherFocusReason);
        });
    connect(after_->kindText, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.setKindText(t); });
    connect(after_->methodText, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.setMethodText(t); });
    onClick(ok_, [this] { store(); });
    onClick(close_, [this] { reject(); });
    bindCaptionKeys();

    before_->showColumn(model_.idno(), model_.before());
    shown();
}

// A notice and closing are independent: a result may carry a notice and still close. If it does
// not close, the form stays open with the choice as it was.
void fbi105::store() {
    const KindChangeResult r = model_.store();
    if (r.notice) cases::show(*r.notice);
    if (r.closes()) accept();
}

} // namespace ui

} // namespace mrv::cases
