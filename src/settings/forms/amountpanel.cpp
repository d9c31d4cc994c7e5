/*
 * Builds the grid of amounts that the allocation forms share, and their common advice page. The
 * owner names the lines with setNames() and hands over the figures with display(), which works out
 * the remaining amounts and fills the totals. Typing flows the other way: a changed box becomes
 * edited() with its source number. The panel recomputes nothing by itself then, so its totals stay
 * as they were until the owner calls display() again.
 */
#include "settings/forms/amountpanel.h"

#include "ui/moneybox.h"
#include "ui/zkclass.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace mrv::settings::alloc {

QWidget* advicePage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* lay = new QVBoxLayout(page);
    lay->addWidget(new lbtitle(QStringLiteral("คำแนะนำ"), page));
    for (const QString& line :
         {QStringLiteral("1. การกำหนดชื่อเงินจัดสรร และการกำหนดเงินจัดสรรให้หน่วยงาน เป็นงานของฝ่ายแผนงาน "
                         "ซึ่งจะทำหรือไม่ทำในโปรแกรมนี้ก็ได้"),
          QStringLiteral("2. หากทำ ต้องกำหนดทั้ง 2 เมนูให้ถูกต้อง และการโอนใบเสร็จลงทะเบียน ต้องเลือก "
                         "Option ใช้เงินจัดสรร"),
          QStringLiteral("3. จะเริ่มทำเมื่อใดก็ได้ แต่เมื่อทำแล้ว การโอนใบเสร็จลงทะเบียน ต้องเลือก Option ใช้เงินจัดสรร"),
          QStringLiteral("4. หากไม่ทำ ไม่ต้องใช้ทั้ง 2 เมนู และการโอนใบเสร็จลงทะเบียน ให้เลือก Option ใช้เงินอื่นๆ")}) {
        auto* l = new lbitem(line, page);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addStretch();
    return page;
}

AmountPanel::AmountPanel(bool editable, const QString& sourceTip, const QString& totalTip, QWidget* parent)
    : QWidget(parent) {
    auto* g = new QGridLayout(this);
    g->addWidget(new lbitem(QStringLiteral("แสดง/กำหนด"), this), 0, 0);
    const char* heads[] = {"งบจัดสรร", "ใช้แล้ว", "คงเหลือ"};
    for (int c = 0; c < 3; ++c) {
        auto* h = new lbitem(QString::fromUtf8(heads[c]), this);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 0, c + 1);
    }
    auto makeBox = [this](bool typed, const QString& tip) {
        auto* b = new MoneyBox(typed, this);
        b->setMinimumWidth(150);
        if (!tip.isEmpty()) b->setToolTip(tip);
        return b;
    };
    for (int n = 1; n <= kSources; ++n) {
        labels_[size_t(n - 1)] = new lbitem(QString(), this);
        g->addWidget(labels_[size_t(n - 1)], n, 0);
        for (int c = 0; c < 3; ++c) {
            // Remaining is worked out in display(), so its box stays closed to typing even in an
            // editable panel.
            MoneyBox* b = makeBox(editable && c != Remaining, sourceTip);
            boxes_[size_t(n - 1)][size_t(c)] = b;
            g->addWidget(b, n, c + 1);
            if (editable && c != Remaining) {
                const bool used = c == Used;
                // n and used are captured by value because the loop variables are gone when the
                // signal arrives. Typing in the used box of source 3 emits edited(3, true, now).
                connect(b, &MoneyBox::amountEdited, this,
                        [this, n, used](const Decimal&, const Decimal& now) { emit edited(n, used, now); });
            }
        }
    }
    // Row 0 holds the headings and rows 1 to kSources the sources, so with ten sources the totals
    // stand on row 11.
    g->addWidget(new lbitem(QStringLiteral("รวม"), this), kSources + 1, 0);
    for (int c = 0; c < 3; ++c) {
        totals_[size_t(c)] = makeBox(false, totalTip);
        g->addWidget(totals_[size_t(c)], kSources + 1, c + 1);
    }
}

void AmountPanel::setNames(const QStringList& names) {
    for (int n = 1; n <= kSources; ++n) {
        // value() gives an empty string past the end of the list, so a list shorter than kSources
        // does not fail here.
        const QString name = names.value(n - 1);
        labels_[size_t(n - 1)]->setText(name.trimmed());
        // Column 1 is always shown; an unnamed source 2..10 is not (the totals still add it).
        const bool visible = n == 1 || named(name);
        labels_[size_t(n - 1)]->setVisible(visible);
        for (MoneyBox* b : boxes_[size_t(n - 1)])
            b->setVisible(visible);
    }
}

void AmountPanel::display(const Amounts& a) {
    shown_ = a;
    Decimal remaining;
    for (int n = 1; n <= kSources; ++n) {
        const Decimal al = a.allocated[size_t(n - 1)], us = a.used[size_t(n - 1)];
        box(n, Allocated)->setValue(al);
        box(n, Used)->setValue(us);
        box(n, Remaining)->setValue(al - us);
        // Summed over every source, hidden ones included, and not cut off at zero: 500 and 200
        // allocated with 100 and 250 used leave 400 and -50, so the total is 350.
        remaining += al - us;
    }
    totals_[Allocated]->setValue(a.allocatedTotal());
    totals_[Used]->setValue(a.usedTotal());
    totals_[Remaining]->setValue(remaining);
}

void AmountPanel::clear() {
    display(Amounts{});
}

} // namespace mrv::settings::alloc
