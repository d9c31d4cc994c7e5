/*
 * Shows the details, yearly levels and reference prices of the kind the browser points at, and
 * writes each box back as it is left. Entering a box reads the row afresh and notes its prices;
 * leaving it changed writes the value, and reload() then fills the boxes again. Everything works
 * on the browser's one cursor, so browser_.shown() decides which page and which set of boxes is in
 * use. The middle page is empty and disabled.
 */
#include "catalogue/forms/kindpanel.h"

#include "catalogue/messages.h"
#include "catalogue/upkeep.h"
#include "core/errorhandler.h"
#include "core/help.h"
#include "core/session.h"
#include "db/codec.h"
#include "ui/form.h"
#include "ui/moneybox.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::catalogue {

namespace {

const QString kPriceMask = QStringLiteral("999,999,999.99");

struct DetailDef {
    const char* label;
    const char* field;
    int width;
};
// The order sets the place in the grid, the field name is the key by which reload() and
// detailBox() find the box, and the width is also the length of the input mask.
constexpr DetailDef kDetails[] = {
    {"ขนาดหรือลักษณะ", "size", 35}, {"หน่วยที่นับ", "unit", 10}, {"ที่เก็บ", "place", 35}, {"รหัส", "code", 13}};

txtdata* textBox(int width, QWidget* parent) {
    auto* b = new txtdata(parent);
    b->setMask(QString(width, QLatin1Char('X')));
    // Nine pixels a character plus 16, up to 300: a width of 10 gives 106, while 35 would give 331
    // and is cut to 300.
    b->setMinimumWidth(std::min(300, 9 * width + 16));
    return b;
}

MoneyBox* amountBox(QWidget* parent) {
    auto* b = new MoneyBox(true, parent);
    b->setMask(kPriceMask);
    b->setMinimumWidth(104);
    return b;
}

int registerIndex(Register r) {
    return r == Register::Consumables ? 0 : 1;
}

} // namespace

KindPanel::KindPanel(Browser& browser, Form& form, QWidget* parent)
    : PageFrame(Look::TabBar, parent), browser_(browser), form_(form) {
    const BrowserTexts t = browser_.texts();

    // Page 1: the pointed consumable kind.
    auto* p1 = new QWidget(this);
    auto* v1 = new QVBoxLayout(p1);
    v1->setContentsMargins(6, 4, 6, 4);
    v1->setSpacing(4);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    // Two label and box pairs to a row: the third entry, i = 2, goes to row 1, columns 0 and 1,
    // and the fourth to row 1, columns 2 and 3.
    for (int i = 0; i < 4; ++i) {
        const DetailDef& d = kDetails[i];
        txtdata* b = textBox(d.width, p1);
        details_.emplace_back(QString::fromLatin1(d.field), b);
        g->addWidget(new lbitem(QString::fromUtf8(d.label), p1), i / 2, (i % 2) * 2, Qt::AlignRight);
        g->addWidget(b, i / 2, (i % 2) * 2 + 1);
        bindDetail(b, QString::fromLatin1(d.field));
    }
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 1);
    v1->addLayout(g);
    auto* levels = new QHBoxLayout;
    levels->setSpacing(6);
    const std::pair<YearlyLevel, const char*> levelLabels[] = {
        {YearlyLevel::Highest, "จำนวนอย่างสูง"},
        {YearlyLevel::Lowest, "จำนวนอย่างต่ำ"},
        {YearlyLevel::BroughtForward, "คงเหลือยกมา จากปีงบประมาณที่แล้ว"}};
    for (const auto& [level, label] : levelLabels) {
        MoneyBox* b = amountBox(p1);
        // Indexed by the level's own value, so the labels above can be reordered without mixing up
        // the boxes.
        levels_[size_t(level)] = b;
        levels->addWidget(new lbitem(QString::fromUtf8(label), p1));
        levels->addWidget(b);
        onEnter(b, [this] { enterBox(); });
        connect(b, &MoneyBox::amountEdited, this, [this, level](const Decimal& before, const Decimal& after) {
            runGuarded([&] {
                setYearlyLevel(browser_.kinds(), level, yy(), after, before);
                reload();
            });
        });
    }
    levels->addStretch();
    levels->addWidget(sourcesButton(Register::Consumables, p1));
    v1->addLayout(levels);
    v1->addWidget(pricesBlock(Register::Consumables, p1));
    v1->addStretch();

    // Page 3: the pointed durable kind.
    auto* p3 = new QWidget(this);
    auto* v3 = new QVBoxLayout(p3);
    v3->setContentsMargins(6, 4, 6, 4);
    v3->setSpacing(4);
    auto* note = new lbitem(QStringLiteral("ทะเบียนครุภัณฑ์  ยกเลิกการใช้งาน  แต่ต้องสร้าง  ทะเบียน/ประเภท/ชนิด  "
                                           "เพื่อเลือกทำใบเสร็จ  และทำทะเบียนคุมทรัพย์สิน , ข้อมูลเพิ่มเติม  หน่วยที่นับ"),
                            p3);
    note->setWordWrap(true);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(note, 1);
    durableUnit_ = textBox(10, p3);
    unitRow->addWidget(durableUnit_);
    unitRow->addWidget(sourcesButton(Register::Durable, p3));
    bindDetail(durableUnit_, QStringLiteral("unit"));
    v3->addLayout(unitRow);
    v3->addWidget(pricesBlock(Register::Durable, p3));
    v3->addStretch();

    addPage(t.consumablesPage, p1);
    // The empty page keeps the place between the other two, so the durable page stays third.
    addPage(t.permanentPage, new QWidget(this));
    addPage(t.durablePage, p3);
    setPageEnabled(kPermanentPage, false);
}

// Builds one register's price table, a column for each source and a row each for prices with and
// without VAT. The boxes are numbered from 1 through the whole first row and then the second.
QWidget* KindPanel::pricesBlock(Register r, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    const auto& sources = priceSources();
    g->addWidget(new lbitem(includingVatLabel(), w), 1, 0, Qt::AlignRight);
    g->addWidget(new lbitem(excludingVatLabel(), w), 2, 0, Qt::AlignRight);
    const int ri = registerIndex(r);
    for (int s = 0; s < kPriceSources; ++s) {
        auto* head = new lbitem(sources[size_t(s)].label, w);
        head->setToolTip(sources[size_t(s)].text);
        head->setAlignment(Qt::AlignCenter);
        g->addWidget(head, 0, s + 1);
        for (int row = 0; row < 2; ++row) {
            // With four sources, for example, the second source (s = 1) in the second row (row =
            // 1) is box 1 + 1 + 4 = 6, kept at index 5.
            const int box = s + 1 + row * kPriceSources;
            MoneyBox* b = amountBox(w);
            b->setToolTip(sources[size_t(s)].text);
            prices_[size_t(ri)][size_t(box - 1)] = b;
            g->addWidget(b, row + 1, s + 1);
            onEnter(b, [this] { enterBox(); });
            connect(b, &MoneyBox::amountEdited, this, [this, r, box](const Decimal&, const Decimal& after) {
                runGuarded([&] { priceLeft(r, box, after); });
            });
        }
    }
    // An extra column after the last source takes up the spare width, so the price boxes stay
    // together on the left.
    g->setColumnStretch(kPriceSources + 1, 1);
    return w;
}

QPushButton* KindPanel::sourcesButton(Register r, QWidget* parent) {
    auto* b = new QPushButton(QStringLiteral("ราคากลาง (เก็บเป็นค่าอ้างอิง)"), parent);
    b->setToolTip(QStringLiteral("คลิกเพื่อดูแบบ ราคากลาง"));
    form_.onClick(b, [] { rakaklang(); });
    sources_[size_t(registerIndex(r))] = b;
    return b;
}

void KindPanel::bindDetail(txtdata* box, const QString& field) {
    onEnter(box, [this] { enterBox(); });
    connect(box, &txtdata::changedOnLeave, this, [this, field](const QString& before, const QString& after) {
        runGuarded([&] {
            db::Cursor& k = browser_.kinds();
            // With no current row, or when the browser does not allow keeping, the typed text is
            // dropped and reload() puts the old display back.
            if (k.eof() || !browser_.mayKeep()) {
                reload();
                return;
            }
            k.set(field, after);
            // The text from before the edit goes along with the write. On a conflict the user is
            // told, and in either case the reload replaces what was typed with what the cursor
            // holds.
            if (finishDetailEdit(k, field, before) == WriteOutcome::Conflict)
                session().message(changedByOther());
            reload();
        });
    });
}

// Entering a box shows the kind as stored now, so that every box holds what the table holds.
void KindPanel::enterBox() {
    db::Cursor& k = browser_.kinds();
    if (!k.eof()) {
        // Pending changes on the row are thrown away before it is read again.
        k.revert();
        k.refresh();
    }
    reload();
    // Noted after the refresh, so these are the prices as stored when the box was entered;
    // priceLeft() hands them to the write together with the new value.
    noted_ = kindDetails(k, browser_.shown(), yy()).prices;
}

void KindPanel::priceLeft(Register r, int box, const Decimal& value) {
    // The cursor belongs to the register now shown. A box of the other page that reports late,
    // after a switch, must not write its price into this register's row.
    if (r == browser_.shown()) setReferencePrice(browser_.kinds(), yy(), box, value, noted_);
    reload();
}

int KindPanel::yy() const {
    // Asked from the session at each call, so a changed y_sele counts from the next read or write.
    // A text that is no number gives 0.
    return session().y_sele.toInt();
}

// Switches the page only; the boxes are filled by reload(), which is not called here.
void KindPanel::showRegister() {
    const bool consumables = browser_.shown() == Register::Consumables;
    const int page = consumables ? kConsumablesPage : kDurablePage;
    // The new page is enabled before it is shown and the other disabled after, so the page in
    // front is not a disabled one during the switch.
    setPageEnabled(page, true);
    showPage(page);
    setPageEnabled(consumables ? kDurablePage : kConsumablesPage, false);
}

// Fills the boxes of the shown register and leaves those of the other page as they were, to be
// filled when that register is shown and reloaded.
void KindPanel::reload() {
    const Register r = browser_.shown();
    const db::Cursor& k = browser_.kinds();
    const KindDetails d = kindDetails(k, r, yy());
    // The boxes are locked, not hidden, when there is no current row or the browser does not allow
    // keeping.
    const bool editable = browser_.mayKeep() && !k.eof();
    const int ri = registerIndex(r);
    for (int i = 0; i < kPriceSlices; ++i) {
        MoneyBox* b = prices_[size_t(ri)][size_t(i)];
        b->setValue(d.prices[size_t(i)]);
        b->setReadOnly(!editable);
    }
    if (r == Register::Consumables) {
        for (const auto& [field, b] : details_) {
            // Whatever is not size, unit or place falls through to the code, so a new entry in
            // kDetails needs its own case here.
            b->setText(db::rtrimmed(field == QLatin1String("size")    ? d.size
                                    : field == QLatin1String("unit")  ? d.unit
                                    : field == QLatin1String("place") ? d.place
                                                                      : d.code));
            b->setReadOnly(!editable);
        }
        levels_[size_t(YearlyLevel::Highest)]->setValue(d.highest);
        levels_[size_t(YearlyLevel::Lowest)]->setValue(d.lowest);
        levels_[size_t(YearlyLevel::BroughtForward)]->setValue(d.broughtForward);
        for (MoneyBox* b : levels_)
            b->setReadOnly(!editable);
    } else {
        durableUnit_->setText(db::rtrimmed(d.unit));
        durableUnit_->setReadOnly(!editable);
    }
}

// Knows just the four boxes of the consumables page; the durable page's unit box is not among
// them, and an unknown field gives null.
txtdata* KindPanel::detailBox(const QString& field) const {
    for (const auto& [f, b] : details_)
        if (f == field) return b;
    return nullptr;
}

// The box number counts from 1, as in pricesBlock(), and is not checked: 0 would reach outside the
// array.
MoneyBox* KindPanel::priceBox(Register r, int box) const {
    return prices_[size_t(registerIndex(r))][size_t(box - 1)];
}

QPushButton* KindPanel::sources(Register r) const {
    return sources_[size_t(registerIndex(r))];
}

} // namespace mrv::catalogue
