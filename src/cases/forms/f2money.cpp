/*
 * Runs the payment dialog on top of a ValueDialogModel. The request and receipt blocks are filled
 * once and only shown; the figures block is edited. Every entry goes to the model first and the
 * boxes are then set from what the model holds, so a refused or adjusted entry corrects itself on
 * screen. Clicking a row of the link list feeds the model in the same way. Saving goes through the
 * model too, and the dialog closes as saved only when that write succeeded.
 */
#include "cases/forms/f2money.h"

#include "cases/forms/shownbox.h"
#include "core/errorhandler.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mrv::cases {

// True only after a successful save; cancelling or a refused write followed by closing gives
// false. With no modal widget active the parent is null.
bool f2money() {
    ui::f2money dialog(QApplication::activeModalWidget());
    dialog.exec();
    return dialog.saved();
}

namespace ui {

namespace {

const QString kRequestTip = QStringLiteral("แก้ไขที่รายงานขอซื้อ/ขอจ้าง");
const QString kReceiptTip = QStringLiteral("แก้ไขที่ใบเสร็จ");
const QString kBaht = QStringLiteral("บาท");

QLabel* text(const QString& t, QWidget* parent) {
    return new QLabel(t, parent);
}

} // namespace

// The model is opened before the body runs because the blocks read from it while they are built.
// The blocks also create the boxes, so the tab order and the connections can only follow them.
f2money::f2money(QWidget* parent) : Form(parent), model_(ValueDialogModel::open()) {
    setWindowTitle(kValueDialogCaption);
    auto* lay = new QVBoxLayout(this);
    // Tight margins: the dialog must fit a small screen with the taskbar.
    lay->setContentsMargins(8, 4, 8, 6);
    lay->setSpacing(4);
    lay->addWidget(requestBlock());
    auto* middle = new QHBoxLayout;
    middle->addWidget(receiptBlock());
    middle->addWidget(linkBlock(), 1);
    lay->addLayout(middle);
    lay->addWidget(figuresBlock());

    // The editable boxes, the tick box and the two buttons, in this order.
    QWidget* order[] = {value_, vat_, label_, onePercent_, tax_, days_, rate_, penalty_, save_, cancel_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Only the four amounts that can be typed are connected. Total, deductions and net have no
    // handler: they are results, set by showFigures.
    for (auto [box, which] : {std::pair{value_, AmountBox::Value}, std::pair{vat_, AmountBox::Vat},
                              std::pair{tax_, AmountBox::Tax}, std::pair{penalty_, AmountBox::Penalty}})
        connect(box, &MoneyBox::amountEdited, this, [this, which](const Decimal&, const Decimal& after) {
            runGuarded([&] { amount(which, after); });
        });
    connect(days_, &txtdata::changedOnLeave, this, [this](const QString&, const QString& now) {
        // toInt gives 0 for a text that is no number, so the model is handed a number in every
        // case.
        runGuarded([&] { answer(model_.enterDays(now.trimmed().toInt())); });
    });
    connect(rate_, &txtdata::changedOnLeave, this, [this](const QString&, const QString& now) {
        runGuarded([&] {
            Decimal rate;
            // A text that does not parse never reaches the model; the redraw puts the rate it
            // still holds back into the box.
            if (!Decimal::tryParse(now.trimmed(), rate)) {
                showFigures();
                return;
            }
            answer(model_.enterRate(rate));
        });
    });
    // toggled also fires when code changes the tick, which is why showFigures blocks this box's
    // signals.
    connect(onePercent_, &QCheckBox::toggled, this, [this](bool on) {
        runGuarded([&] {
            model_.tickOnePercent(on);
            showFigures();
        });
    });
    // clicked rather than toggled: switching from one button to the other would fire toggled on
    // both. It also fires on a button already marked, so a label edited by hand can be replaced by
    // the standard text again.
    for (QRadioButton* r : {income_, withholding_})
        connect(r, &QRadioButton::clicked, this, [this, r] { runGuarded([&] { chooseLabel(r); }); });
    connect(label_, &txtdata::changedOnLeave, this, [this](const QString&, const QString& now) {
        runGuarded([&] {
            // The box shows what the model kept, not what was typed, with trailing blanks removed
            // for display.
            model_.enterLabel(now);
            label_->setText(db::rtrimmed(model_.taxLabel()));
        });
    });
    onEnter(links_, [this] { fillLinks(); });
    connect(links_, &MasterGrid::cellClicked, this,
            [this](int row, int) { runGuarded([&] { pickLink(row); }); });
    onClick(save_, [this] { save(); });
    onClick(cancel_, [this] { reject(); });
    bindCaptionKeys();

    fillLinks();
    showFigures();
    value_->setFocus();
}

// Filled once from the request memo while the dialog is built; showFigures does not touch these
// boxes. The tip tells the user where the values are edited.
QWidget* f2money::requestBlock() {
    const RequestMemo& m = model_.request();
    auto* box = new QGroupBox(QStringLiteral("รายงานขอซื้อ/ขอจ้าง"), this);
    auto* g = new QGridLayout(box);
    plan_ = shownBox(box, 340, kRequestTip);
    plan_->setText(m.plan);
    project_ = shownBox(box, 340, kRequestTip);
    project_->setText(m.project);
    clause_ = shownBox(box, 56, kRequestTip);
    clause_->setText(m.clause);
    auto* plan = new QHBoxLayout;
    plan->addWidget(text(QStringLiteral("แผนงาน"), box));
    plan->addWidget(plan_);
    plan->addWidget(text(QStringLiteral("งาน/โครงการ"), box));
    plan->addWidget(project_);
    plan->addWidget(text(QStringLiteral("ข้อที่"), box));
    plan->addWidget(clause_);
    plan->addStretch();
    g->addLayout(plan, 0, 0, 1, 2);

    auto* amounts = new QHBoxLayout;
    const char* captions[] = {"จำนวนเงินจัดสรรทั้งหมด", "ราคากลางขอซื้อครั้งนี้", "จำนวนเงินขอซื้อครั้งนี้"};
    // captions, values and request_ run in parallel: the same index must mean the same amount in
    // all three.
    const Decimal* values[] = {&m.allocated, &m.reference, &m.requested};
    for (int i = 0; i < 3; ++i) {
        request_[size_t(i)] = shownMoney(box, kRequestTip);
        request_[size_t(i)]->setFixedWidth(130);
        request_[size_t(i)]->setValue(*values[i]);
        amounts->addWidget(text(QString::fromUtf8(captions[i]), box));
        amounts->addWidget(request_[size_t(i)]);
    }
    amounts->addStretch();
    g->addLayout(amounts, 1, 0, 1, 2);

    auto* arrangement = new QHBoxLayout;
    arrangement->addWidget(text(QStringLiteral("แต่งตั้ง"), box));
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(m.choices[size_t(i)].caption, box);
        r->setChecked(m.choices[size_t(i)].marked);
        // A marked choice stays enabled so that it is drawn normally, while the others are greyed.
        // Refusing focus keeps the keyboard from changing it, as the attribute below does for the
        // mouse.
        r->setEnabled(m.choices[size_t(i)].marked);
        r->setFocusPolicy(Qt::NoFocus);
        r->setToolTip(kRequestTip);
        r->setAttribute(Qt::WA_TransparentForMouseEvents); // shown, never changed here
        group->addButton(r);
        arrangements_[size_t(i)] = r;
        arrangement->addWidget(r);
    }
    arrangement->addStretch();
    g->addLayout(arrangement, 2, 0, 1, 2);

    auto* lines = new QGridLayout;
    lines->setVerticalSpacing(3);
    for (int i = 0; i < 3; ++i) {
        InspectorBoxes& b = inspectors_[size_t(i)];
        b.caption = text(QString(), box);
        b.number = text(QString(), box);
        b.rank = shownBox(box, 130, kRequestTip);
        b.name = shownBox(box, 250, kRequestTip);
        b.positionCaption = text(QStringLiteral("ตำแหน่ง"), box);
        b.position = shownBox(box, 250, kRequestTip);
        // Three rows of boxes are made whatever the number of inspectors, so every pointer in
        // inspectors_ is set. With one inspector, the second and third rows exist but stay empty
        // and hidden; a fourth inspector would not be shown.
        const bool shown = size_t(i) < m.inspectors.size();
        if (shown) {
            const InspectorLine& l = m.inspectors[size_t(i)];
            b.caption->setText(l.caption);
            b.number->setText(l.number);
            b.rank->setText(l.rank);
            b.name->setText(l.name);
            b.position->setText(l.position);
        }
        // The order here is the column order, 0 to 5; the empty column 6 takes up the spare width.
        QWidget* parts[] = {b.caption, b.number, b.rank, b.name, b.positionCaption, b.position};
        for (int c = 0; c < 6; ++c) {
            lines->addWidget(parts[c], i, c);
            parts[c]->setVisible(shown);
        }
    }
    lines->setColumnStretch(6, 1);
    g->addLayout(lines, 3, 0, 1, 2);
    return box;
}

// Builds a small table with reference totals in column 1 and receipt totals in column 2. Row 0
// holds the headings, so the total with index r stands in row r + 1. The values are set once, from
// the model's receipt.
QWidget* f2money::receiptBlock() {
    auto* box = new QGroupBox(QStringLiteral("ใบเสร็จ"), this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(8, 2, 8, 4);
    g->setVerticalSpacing(3);
    g->addWidget(text(QStringLiteral("ราคากลาง"), box), 0, 1, Qt::AlignCenter);
    g->addWidget(text(QStringLiteral("ราคาตามใบเสร็จ"), box), 0, 2, Qt::AlignCenter);
    const TotalsShown& t = model_.receipt();
    const char* rows[] = {"มูลค่าสินค้า", "ภาษีมูลค่าเพิ่ม", "รวมเงิน"};
    const Decimal* reference[] = {&t.refNet, &t.refVat, &t.refSum};
    const Decimal* receipt[] = {&t.net, &t.vat, &t.sum};
    for (int r = 0; r < 3; ++r) {
        g->addWidget(text(QString::fromUtf8(rows[r]), box), r + 1, 0);
        refTotals_[size_t(r)] = shownMoney(box, kReceiptTip);
        totals_[size_t(r)] = shownMoney(box, kReceiptTip);
        refTotals_[size_t(r)]->setFixedWidth(130);
        totals_[size_t(r)]->setFixedWidth(130);
        refTotals_[size_t(r)]->setValue(*reference[r]);
        totals_[size_t(r)]->setValue(*receipt[r]);
        g->addWidget(refTotals_[size_t(r)], r + 1, 1);
        g->addWidget(totals_[size_t(r)], r + 1, 2);
    }
    return box;
}

// Builds the link list and, beneath it, the save and cancel buttons, which therefore exist before
// the figure boxes do.
QWidget* f2money::linkBlock() {
    auto* w = new QWidget(this);
    auto* lay = new QVBoxLayout(w);
    lay->setContentsMargins(0, 8, 0, 0);
    lay->addWidget(text(QStringLiteral("มูลค่าสินค้าหรือบริการ แก้ไขได้ที่นี่ที่เดียว -->"), w));
    // The second column supplies its own text function, so its number appears as formnum writes
    // it.
    links_ =
        new MasterGrid(session().work()[QStringLiteral("da")],
                       {{QString(), QStringLiteral("raykan"), false, 220},
                        {QString(), QStringLiteral("d_num14_2"), false, 140,
                         [](const db::Cursor& c) { return formnum(c.number(QStringLiteral("d_num14_2"))); }}},
                       w);
    links_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    links_->setFocusPolicy(Qt::ClickFocus); // reached with the mouse only
    links_->setToolTip(QStringLiteral("Link จากรายงานต่างๆ"));
    links_->horizontalHeader()->hide();
    links_->horizontalHeader()->setStretchLastSection(true);
    // Room for two rows, the frame on both sides and four spare pixels: with rows of 24 and a
    // frame of 1 that is 48 + 2 + 4 = 54. The fixed height keeps a longer list from stretching the
    // dialog.
    links_->setFixedHeight(links_->verticalHeader()->defaultSectionSize() * 2 + 2 * links_->frameWidth() + 4);
    lay->addWidget(links_);
    lay->addStretch();
    // The buttons stand in the room the link list leaves, so the dialog fits a small screen.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    save_ = new QPushButton(QStringLiteral("บันทึก/จบ F12"), w);
    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), w);
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    lay->addLayout(buttons);
    return w;
}

// Lays the figures out in four columns: caption, extra controls, amount, currency. Values are not
// set here; the constructor calls showFigures once all blocks exist.
QWidget* f2money::figuresBlock() {
    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(3);
    // Two small factories keep the widths equal: amountBox for amounts the user types, shown for
    // results.
    auto amountBox = [box] {
        auto* b = new MoneyBox(true, box);
        b->setFixedWidth(150);
        return b;
    };
    auto shown = [box] {
        MoneyBox* b = shownMoney(box);
        b->setFixedWidth(150);
        return b;
    };
    value_ = amountBox();
    vat_ = amountBox();
    total_ = shown();
    tax_ = amountBox();
    penalty_ = amountBox();
    deductions_ = shown();
    net_ = shown();
    label_ = new txtdata(box);
    // The mask takes its length from kTaxLabelWidth, so a change of that width carries over to the
    // box.
    label_->setMask(QString(kTaxLabelWidth, QLatin1Char('X')));
    label_->setFixedWidth(260);
    days_ = new txtdata(box);
    days_->setMask(QStringLiteral("99999"));
    days_->setFixedWidth(70);
    // An empty box fails this rule as well, because toInt reports failure on an empty text; "12"
    // passes.
    days_->setRule([](const QString& t) {
        bool whole = false;
        t.trimmed().toInt(&whole);
        return whole;
    });
    rate_ = new txtdata(box);
    rate_->setMask(QStringLiteral("9.99"));
    rate_->setFixedWidth(56);
    // Checks only that the text is a number. Whether the penalty it leads to is acceptable is the
    // model's decision, which comes back through answer.
    rate_->setRule([](const QString& t) {
        Decimal d;
        return Decimal::tryParse(t.trimmed(), d);
    });

    income_ = new QRadioButton(kIncomeTax, box);
    withholding_ = new QRadioButton(kWithholdingTax, box);
    // showFigures never sets these two buttons, so a mark reflects a click made in this dialog,
    // not the label the model was opened with.
    labels_ = new QButtonGroup(box);
    for (QRadioButton* r : {income_, withholding_}) {
        r->setFocusPolicy(Qt::NoFocus);
        labels_->addButton(r);
    }
    onePercent_ = new QCheckBox(QStringLiteral("1 %"), box);

    // Leaves column 1 free for the controls that rows 3 and 4 add there. An empty caption puts no
    // label in column 0, as for the deductions in row 5.
    auto row = [&](int r, const QString& caption, QWidget* amount) {
        if (!caption.isEmpty()) g->addWidget(text(caption, box), r, 0);
        g->addWidget(amount, r, 2);
        g->addWidget(text(kBaht, box), r, 3);
    };
    row(0, QStringLiteral("มูลค่าสินค้าหรือบริการ"), value_);
    row(1, QStringLiteral("บวก  ภาษีมูลค่าเพิ่ม"), vat_);
    row(2, QStringLiteral("จำนวนเงินที่ขอเบิกทั้งสิ้น"), total_);
    row(3, QStringLiteral("หัก"), tax_);
    auto* tax = new QHBoxLayout;
    tax->addWidget(label_);
    tax->addSpacing(6);
    tax->addWidget(income_);
    tax->addWidget(withholding_);
    tax->addWidget(onePercent_);
    tax->addStretch();
    g->addLayout(tax, 3, 1);
    row(4, QStringLiteral("ค่าปรับ    ส่งมอบเกินกำหนดจำนวน"), penalty_);
    auto* penalty = new QHBoxLayout;
    penalty->addWidget(days_);
    penalty->addSpacing(6);
    penalty->addWidget(text(QStringLiteral("วัน  คิดค่าปรับในอัตราร้อยละ"), box));
    penalty->addSpacing(6);
    penalty->addWidget(rate_);
    penalty->addSpacing(6);
    penalty->addWidget(text(QStringLiteral("รวมเป็นเงินค่าปรับทั้งสิ้น"), box));
    penalty->addStretch();
    g->addLayout(penalty, 4, 1);
    row(5, QString(), deductions_);
    row(6, QStringLiteral("คงเหลือจ่ายจริงเป็นเงิน"), net_);
    g->setColumnStretch(1, 1);
    return box;
}

// Sets every figure, not just the one edited, because a single entry can change others that depend
// on it.
void f2money::showFigures() {
    const PaymentFigures& f = model_.figures();
    value_->setValue(f.value);
    vat_->setValue(f.vat);
    total_->setValue(f.total);
    tax_->setValue(f.tax);
    penalty_->setValue(f.penalty);
    deductions_->setValue(f.deductions);
    net_->setValue(f.net);
    days_->setText(QString::number(f.days));
    rate_->setText(f.rate.toString(2));
    // Without the blocker, setChecked would fire toggled, and its handler would tick the model
    // again and call back into this method. It lasts until the method returns.
    const QSignalBlocker quiet(onePercent_);
    onePercent_->setChecked(model_.onePercent());
    label_->setText(db::rtrimmed(model_.taxLabel()));
}

void f2money::amount(AmountBox box, const Decimal& typed) {
    model_.enterAmount(box, typed);
    showFigures(); // an entry undone gets its previous content back
}

// Days and rate both end here, since either can bring the penalty to a refusal. The message comes
// first; the redraw then replaces the refused entry with the model's figures.
void f2money::answer(Entry e) {
    if (e == Entry::Refused)
        session().message({kPenaltyTooHigh.text, kPenaltyTooHigh.title, Icon::Stop, Buttons::Ok});
    showFigures();
}

void f2money::fillLinks() {
    // Must run before the reload, or the grid would show the list as it was before this call.
    model_.linkList();
    links_->reload();
}

void f2money::pickLink(int row) {
    // The model picks by record number, not by grid row, so the row is translated first. A result
    // of zero or less means there is no record to pick, and the figures stay as they are.
    const qint64 recno = links_->cursorModel()->recnoAt(row);
    if (recno <= 0) return;
    model_.pick(int(recno));
    showFigures();
}

void f2money::chooseLabel(QRadioButton* choice) {
    // The button's caption is itself the value handed to the model, so rewording kIncomeTax or
    // kWithholdingTax changes the tax label as well as the button.
    model_.chooseLabel(choice->text());
    label_->setText(db::rtrimmed(model_.taxLabel()));
    // The radio buttons take no focus, so it is moved to the label, where the chosen text can be
    // edited at once; the edit reaches the model when the box is left.
    label_->setFocus(Qt::OtherFocusReason);
}

void f2money::save() {
    const WriteResult r = model_.save();
    // A refused write leaves the dialog open with its entries, so the user can correct them or
    // cancel. A notice is shown only if the result carries one.
    if (!r.saved()) {
        if (r.notice) cases::show(*r.notice);
        return;
    }
    // Set on this path alone, since f2money reads it once exec has returned.
    saved_ = true;
    accept();
}

} // namespace ui

} // namespace mrv::cases
