/*
 * Shows the cases of the chosen year in a grid over the shared master1 cursor and starts old
 * cases, copies, exports and new cases from it. The constructor builds the widgets once and wires
 * them to the panel model; handlers change the model first and then call showPanel, which draws
 * what the model says. Other forms of the registry are opened through runChild, which hides the
 * list and ends in activate, where the cursor is reverted, the grid reloaded and the panel put
 * back to idle. A new case goes through startPanel and then create, with the expected id and the
 * start date held in session slots.
 */
#include "cases/forms/fbi101.h"

#include "cases/caserow.h"
#include "cases/forms/fbi103.h"
#include "cases/forms/gridfit.h"
#include "cases/notice.h"
#include "core/formregistry.h"
#include "core/numtext.h"
#include "core/session.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "ui/helpbutton.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace mrv::cases {

void openFbi101() {
    fbi101 f;
    f.exec();
}

namespace {

// The cursor is looked up by name on each call and shared with the forms opened from here, which
// may move it. A row read before a child form runs may therefore not be the row it stands on
// afterwards.
db::Cursor& master1() {
    return session().work()[QStringLiteral("master1")];
}

bool built(const QString& form) {
    return formRegistry().has(form);
}

// The case's amount in its VAT mode, as the hub's totals show it.
QString amountText(const db::Cursor& c) {
    // Without a row there is nothing to total, so the cell stays blank instead of reading fields
    // past the end.
    if (c.eof()) return {};
    const CaseRow row = CaseRow::of(c);
    return formnum(caseAmount(row.totals(), row.kidpasee()));
}

// A column gives its caption, its field and its width; the amount and the posting column also
// carry a function that makes their text from the row the cursor stands on.
std::vector<GridColumn> caseColumns() {
    return {
        {QStringLiteral("รหัส"), QStringLiteral("bar1"), false, 64},
        {QStringLiteral("ประเภท"), QStringLiteral("typebj"), false, 72},
        {QStringLiteral("ลักษณะ"), QStringLiteral("typenewold"), false, 130},
        {QStringLiteral("แบบ"), QStringLiteral("bab"), false, 160},
        {QStringLiteral("วันที่ใบเสร็จ"), QStringLiteral("daybj"), false, 92},
        {QStringLiteral("บริษัท/ห้าง/ร้าน"), QStringLiteral("ran"), false, 220},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("totalsum"), false, 110, amountText},
        {QStringLiteral("โอนลงทะเบียน"), QStringLiteral("trantabian"), false, 90,
         [](const db::Cursor& c) {
             // The end-of-file test comes first, so the field is read only when there is a row. A
             // case that is not posted shows an empty cell.
             return !c.eof() && c.logical(QStringLiteral("trantabian")) ? QStringLiteral("โอนแล้ว")
                                                                        : QString();
         }},
    };
}

// A group of options with none chosen (an exclusive group keeps its last choice otherwise).
void clearChoice(QButtonGroup* g) {
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons())
        b->setChecked(false);
    // Exclusive again, or the next click would leave two options of the group checked.
    g->setExclusive(true);
}

// A null button means the model holds no choice in this row, and the whole group is cleared.
// Otherwise checking one button is enough, since the exclusive group unchecks the rest.
void choose(QButtonGroup* g, QAbstractButton* b) {
    if (b)
        b->setChecked(true);
    else
        clearChoice(g);
}

// Runs in the order of the captions in the kind row: button i stands for kKinds[i]. The click
// handlers go from button to kind and kindOption goes back, so a caption moved without its entry
// here would pick the wrong kind.
constexpr Kind kKinds[] = {Kind::Purchase, Kind::Hire, Kind::Donation, Kind::Other};

} // namespace

// The cursor is placed before the grid is built on it, and idle comes last because it touches the
// options, the buttons and the panel, which must all exist by then.
fbi101::fbi101(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(caseListTitle(session().y_sele));
    db::Cursor& cases = master1();
    cases.revert();
    cases.bottom(); // the list opens on the last case

    auto* lay = new QVBoxLayout(this);
    grid_ = new MasterGrid(cases, caseColumns(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A few cases at the least; the list grows with the screen.
    grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() +
                            5 * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth());
    showEveryColumn(grid_);
    lay->addWidget(grid_, 1);

    auto* lower = new QHBoxLayout;
    lay->addLayout(lower);

    // The options and the buttons of the list.
    auto* left = new QVBoxLayout;
    lower->addLayout(left);
    auto* choices = new QGroupBox(this);
    auto* cl = new QVBoxLayout(choices);
    options_ = new QButtonGroup(this);
    old_ = new QRadioButton(QStringLiteral("เลือกรายการเก่า         F3"), choices);
    receipt_ = new QRadioButton(QStringLiteral("จัดทำใบเสร็จใหม่       F4"), choices);
    req_ = new QRadioButton(QStringLiteral("จัดทำใบเบิกพัสดุใหม่  F5"), choices);
    summary_ = new QRadioButton(QStringLiteral("แบบ สขร.1                 F6"), choices);
    for (QRadioButton* o : {old_, receipt_, req_, summary_}) {
        options_->addButton(o);
        cl->addWidget(o);
    }
    left->addWidget(choices);
    copyReceipt_ = new QPushButton(QStringLiteral("สร้างใบเสร็จใหม่จากใบเสร็จเก่า F9"), this);
    copyRequisition_ = new QPushButton(QStringLiteral("สร้างใบเบิกพัสดุใหม่จากใบเบิกพัสดุเก่า F11"), this);
    exportCases_ = new QPushButton(QStringLiteral("Export จัดซื้อ/จัดจ้าง เป็น Excel  F7"), this);
    exportLines_ = new QPushButton(QStringLiteral("Export รายการในจัดซื้อ/จัดจ้าง เป็น Excel  F8"), this);
    for (QPushButton* b : {copyReceipt_, copyRequisition_, exportCases_, exportLines_})
        left->addWidget(b);
    left->addStretch();
    auto* closing = new QHBoxLayout;
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    closing->addWidget(close_);
    closing->addStretch();
    closing->addWidget(helpButton(this, QStringLiteral("100 หรือ 3-26"), QStringLiteral("จัดซื้อจัดจ้าง")));
    left->addLayout(closing);

    // The new-case panel.
    panel_ = new QGroupBox(NewCasePanel::kHeading, this);
    auto* pl = new QVBoxLayout(panel_);
    pl->setSpacing(2);
    auto* idRow = new QHBoxLayout;
    idLabel_ = new lbitem(panel_);
    idBox_ = new txtbackground(panel_);
    idBox_->setMaxLength(6);
    // Wide enough for seven digits although six can be entered, so a full id is not cut at the
    // edge.
    idBox_->setFixedWidth(idBox_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    idRow->addWidget(idLabel_);
    idRow->addWidget(idBox_);
    idRow->addStretch();
    pl->addLayout(idRow);

    // A widget treated this way keeps its room in the layout while hidden, so the rest of the form
    // does not jump when the panel, a row or a name box comes and goes.
    auto retained = [](QWidget* w) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    };
    // The three choices, each a row with its caption.
    auto choiceRow = [this, pl](QWidget*& box, const QString& caption) {
        // The box is a reference to the member (kinds_, characters_ or methods_), which is set
        // here. The options of the row are then created with that member as parent, so choiceRow
        // has to be called before options.
        box = new QWidget(panel_);
        auto* l = new QHBoxLayout(box);
        l->setContentsMargins(0, 0, 0, 0);
        auto* c = new lbitem(caption, box);
        // The same least width for each caption lines up the first options of the three rows.
        c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("ลักษณะ  ")) + 8);
        l->addWidget(c);
        pl->addWidget(box);
        return l;
    };
    // A row's options, one group; the box for a typed name beside them.
    auto options = [this](QWidget* row, QHBoxLayout* l, const std::vector<QString>& captions,
                          QRadioButton** out) {
        auto* group = new QButtonGroup(this);
        for (size_t i = 0; i < captions.size(); ++i) {
            // The buttons are written straight into the member array behind out, which must have a
            // slot for each caption: four kinds, two characters, four methods.
            out[i] = new QRadioButton(captions[i], row);
            group->addButton(out[i]);
            l->addWidget(out[i]);
        }
        return group;
    };
    auto nameBox = [&retained](QWidget* row, QHBoxLayout* l, int width) {
        auto* b = new txtdata(row);
        b->setMask(QString(kTypedNameWidth, u'X'));
        b->setMinimumWidth(width);
        retained(b);
        l->addWidget(b, 1);
        return b;
    };
    QHBoxLayout* kl = choiceRow(kinds_, QStringLiteral("ประเภท "));
    kindGroup_ = options(kinds_, kl,
                         {QStringLiteral("จัดซื้อ"), QStringLiteral("จัดจ้าง"), QStringLiteral("รับบริจาค"),
                          QStringLiteral("อื่นๆ ระบุ")},
                         kind_.data());
    kindName_ = nameBox(kinds_, kl, 200);

    QHBoxLayout* chl = choiceRow(characters_, QStringLiteral("ลักษณะ "));
    characterGroup_ =
        options(characters_, chl, {kCharacterNew, NewCasePanel::kRepairCaption}, character_.data());
    character_[0]->setToolTip(QStringLiteral("ได้ของใหม่ ใบเสร็จต้องมีรหัสโอน เมื่อโอนลงทะเบียนได้ทะเบียนคุมค่างๆ"));
    character_[1]->setToolTip(QStringLiteral("ใบเสร็จไม่ต้องมีรหัสโอน (จ้างเหมา เช่น เหมารถตู้ส่งครูไปอบรม เป็นต้น) "
                                             "เมื่อโอนลงทะเบียนจะไม่สร้างทะเบียนคุมค่างๆ"));
    chl->addStretch();
    retained(characters_);

    QHBoxLayout* ml = choiceRow(methods_, QStringLiteral("แบบ "));
    methodGroup_ =
        options(methods_, ml, {kMethodGeneral, kMethodSelection, kMethodSpecific, QStringLiteral("อื่นๆ ระบุ")},
                method_.data());
    methodName_ = nameBox(methods_, ml, 160);
    retained(methods_);

    pl->addWidget(new lbitem(QStringLiteral("คำอธิบาย"), panel_));
    // Taken by reference, so that the new label is stored in the array and showPanel can find it.
    for (QLabel*& line : explanation_) {
        line = new lbitem(panel_);
        line->setTextFormat(Qt::PlainText); // the leading blanks are the text's own
        pl->addWidget(line);
    }
    pl->addStretch();
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    ok_ = new QPushButton(QStringLiteral("ตกลง F12"), this);
    okRow->addWidget(ok_);
    pl->addLayout(okRow);
    retained(panel_);
    lower->addWidget(panel_, 1);

    // Options and buttons.
    onClick(old_, [this] {
        master1().top();
        // The hub is named by a function because the case is not known yet: at this point master1
        // stands on the first case. The function runs after fbi106 has closed and answered true,
        // and reads the typebj of the row master1 stands on then.
        runChild(QStringLiteral("fbi106"), [] { return hubOf(CaseRow::of(master1()).typebj()); });
    });
    onClick(receipt_, [this] { startPanel(NewCasePanel::Mode::Receipt); });
    onClick(req_, [this] { startPanel(NewCasePanel::Mode::Requisition); });
    onClick(summary_, [this] {
        master1().top();
        runChild(QStringLiteral("f2skr1"));
    });
    onClick(copyReceipt_,
            [this] { runChild(QStringLiteral("fbi112"), [] { return QStringLiteral("fbi102"); }); });
    onClick(copyRequisition_,
            [this] { runChild(QStringLiteral("fbi212"), [] { return QStringLiteral("fbi202"); }); });
    onClick(exportCases_, [this] { runChild(QStringLiteral("fexport1")); });
    onClick(exportLines_, [this] { runChild(QStringLiteral("fexport2")); });
    onClick(ok_, [this] { create(); });
    onClick(close_, [this] { reject(); });

    // The panel's choices.
    for (size_t i = 0; i < kind_.size(); ++i)
        onClick(kind_[i], [this, i] {
            // The model comes first, since one choice can show, hide or disable the rows after it;
            // showPanel then redraws them together.
            model_.chooseKind(kKinds[i]);
            showPanel();
            // Focus follows showPanel because the name box is hidden until the model asks for it,
            // and a hidden box cannot take the keyboard at once.
            if (kKinds[i] == Kind::Other) kindName_->setFocus(Qt::OtherFocusReason);
        });
    for (size_t i = 0; i < character_.size(); ++i)
        onClick(character_[i], [this, i] {
            model_.chooseCharacter(i == 0 ? Character::New : Character::Repair);
            showPanel();
        });
    for (size_t i = 0; i < method_.size(); ++i)
        onClick(method_[i], [this, i] {
            // The button's position is cast to the enum, and methodOption casts back the same way.
            // The order of the captions must therefore be the order of the values of Method.
            model_.chooseMethod(Method(i));
            showPanel();
            if (Method(i) == Method::Other) methodName_->setFocus(Qt::OtherFocusReason);
        });
    // Clearing the box in startPanel also arrives here when it held text, so the name in the model
    // is emptied together with the box.
    connect(kindName_, &QLineEdit::textChanged, this, [this](const QString& t) { model_.setKindName(t); });
    connect(methodName_, &QLineEdit::textChanged, this,
            [this](const QString& t) { model_.setMethodName(t); });

    bindCaptionKeys();
    idle(); // the grid has just read the cases
}

// Looks the kind up in kKinds rather than using its value as an index. A kind without a button
// gives null, which choose takes as no choice.
QRadioButton* fbi101::kindOption(Kind k) const {
    for (size_t i = 0; i < kind_.size(); ++i)
        if (kKinds[i] == k) return kind_[i];
    return nullptr;
}

// The size is worked out on the first showing only, so a size the user gave the window survives
// when the list is hidden for another form and shown again.
void fbi101::showEvent(QShowEvent* e) {
    if (!sized_) {
        sized_ = true;
        // The list takes the room the screen has, up to about twenty more cases in sight.
        if (QScreen* s = screen()) {
            // Brings the window to its natural size first, because height() is the base of the
            // sums below.
            adjustSize();
            const int room = s->availableGeometry().height() - 48;
            // With rows of 30 pixels and a natural height of 500, want is 1100. A screen with 768
            // pixels available gives a room of 720, and the window becomes 720 high; with 1440
            // available the room is 1392 and it stops at 1100.
            const int want = height() + 20 * grid_->verticalHeader()->defaultSectionSize();
            if (room > height()) resize(width(), std::min(room, want));
        }
    }
    Form::showEvent(e);
    // Comes after the resizing, so that the current case, the last one on opening, is scrolled
    // into the view at its final height.
    grid_->scrollTo(grid_->currentIndex());
}

void fbi101::activate() {
    db::Cursor& cases = master1();
    cases.revert();
    // The cursor may be past the end when a child form returns; it goes to the first case so that
    // there is a row to stand on if the year has any.
    if (cases.eof()) cases.top();
    grid_->reload();
    idle();
}

// An option or button for old cases needs both a year with cases and its form in the registry. The
// tip is given only when the year is the reason; a form that is not in the registry leaves the
// control disabled without a tip.
void fbi101::idle() {
    const OldCaseControls old = oldCaseControls(master1().reccount());
    auto set = [&old](QAbstractButton* b, const QString& form, const QString& tip) {
        b->setEnabled(old.enabled && built(form));
        b->setToolTip(old.enabled ? QString() : tip);
    };
    set(old_, QStringLiteral("fbi106"), old.chooseTip);
    set(summary_, QStringLiteral("f2skr1"), old.summaryTip);
    set(copyReceipt_, QStringLiteral("fbi112"), old.chooseTip);
    set(copyRequisition_, QStringLiteral("fbi212"), old.chooseTip);
    // A new requisition is worked on in the requisition hub; without it there is nothing to make.
    req_->setEnabled(built(QStringLiteral("fbi202")));
    exportCases_->setEnabled(built(QStringLiteral("fexport1")));
    exportLines_->setEnabled(built(QStringLiteral("fexport2")));

    clearChoice(options_);
    // The reset must precede showPanel, which hides the panel only when it finds the model idle.
    model_.reset();
    showPanel();
    grid_->setFocus(Qt::OtherFocusReason);
}

// Takes the id expected for the next case, gives it to the model for display and puts the same
// number in the session slot. The id is not reserved: createCase may still give the case another
// one.
void fbi101::startPanel(NewCasePanel::Mode mode) {
    const qint64 id = expectedId();
    if (mode == NewCasePanel::Mode::Receipt)
        model_.startReceipt(id);
    else
        model_.startRequisition(id);
    session().dta(slot::kNewCaseId) = id;
    // Names typed for an earlier attempt would otherwise stay in the boxes, as showPanel does not
    // write to them.
    kindName_->clear();
    methodName_->clear();
    showPanel();
    ok_->setFocus(Qt::OtherFocusReason);
}

void fbi101::showPanel() {
    const bool on = model_.mode() != NewCasePanel::Mode::Idle;
    panel_->setVisible(on);
    ok_->setEnabled(model_.okEnabled());
    // When idle, the texts and choices are left as they were, unseen in the hidden panel; they are
    // written anew when a mode starts.
    if (!on) return;
    idLabel_->setText(model_.idLabel());
    idBox_->setText(zeroPad(model_.shownId()));

    kinds_->setVisible(model_.kindsShown());
    characters_->setVisible(model_.charactersShown());
    methods_->setVisible(model_.methodsShown());
    // An empty optional becomes a null button, so a choice the model has dropped is also unchecked
    // on the screen.
    choose(kindGroup_, model_.kind() ? kindOption(*model_.kind()) : nullptr);
    choose(characterGroup_, model_.character() ? characterOption(*model_.character()) : nullptr);
    choose(methodGroup_, model_.method() ? methodOption(*model_.method()) : nullptr);
    character_[0]->setText(model_.newCharacterCaption());
    character_[1]->setEnabled(model_.repairEnabled());
    kindName_->setVisible(model_.kindNameShown());
    methodName_->setVisible(model_.methodNameShown());
    for (size_t i = 0; i < explanation_.size(); ++i)
        explanation_[i]->setText(model_.explanation()[i]);
}

void fbi101::runChild(const QString& form, const std::function<QString()>& then) {
    runHidden([&] {
        // The second form opens inside the same hidden stretch, so the list does not flash up
        // between the two. An empty function tests false and is never called.
        if (formRegistry().open(form) && then) formRegistry().open(then());
    });
    // Runs whatever the form answered, since even a cancelled form may have moved the shared
    // cursor.
    activate();
}

void fbi101::create() {
    // Checked before the date is asked, so the user does not pick a date for a choice that will be
    // turned down. The panel stays as it is for correction.
    if (std::optional<Notice> bad = checkChoice(model_.choice())) {
        cases::show(*bad);
        return;
    }
    bool dated = false;
    // Uses runHidden and not runChild, because the activate at the end of runChild would reset the
    // model before createCase has read it. A cancelled date thus returns to the panel with its
    // choices intact.
    runHidden([&dated] { dated = runFbi103(); });
    if (!dated) return;
    // The date slot is read only after the chooser has answered true; before that it could hold
    // the date of an earlier case.
    const CreateResult r =
        createCase(model_.choice(), model_.shownId(), session().dta(slot::kNewCaseDate).toDate());
    if (r.outcome != CreateOutcome::Created) {
        // Nothing was written: the panel keeps what was chosen and typed.
        if (r.notice) cases::show(*r.notice);
        return;
    }
    if (r.notice) cases::show(*r.notice); // the new case took another id than the one shown
    // The hub is picked from the row master1 stands on after createCase. When it closes, activate
    // reloads the grid and puts the panel away.
    runChild(hubOf(CaseRow::of(master1()).typebj()));
}

} // namespace mrv::cases
