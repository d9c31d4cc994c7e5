// The widgets of the kernel's box kinds: a text or number line (typed, or grey when read-only), the
// money box, the Thai date box, a row of option buttons, a check box, a cited date's text.
#include "core/errorhandler.h"
#include "core/numtext.h"
#include "db/codec.h"
#include "documents/citeddate.h"
#include "documents/forms/documentform.h"
#include "documents/forms/kindwidgets.h"
#include "ui/datebox.h"
#include "ui/moneybox.h"
#include "ui/zkclass.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include <algorithm>
#include <map>

namespace mrv::documents {

namespace {

// What a box wide `chars` characters takes on the screen: ranks and short texts narrower, long
// texts capped (they scroll inside their box).
int boxPixels(const QFontMetrics& fm, int chars) {
    const double shown = chars <= 30 ? chars * 0.5 : std::min(chars, 100) * 0.6;
    return std::max(48, int(fm.averageCharWidth() * shown) + 14);
}

QWidget* lineBox(DocumentForm& form, const Box& b, QWidget* parent, bool number) {
    const QFontMetrics fm(form.font());
    const QString id = b.id;
    const int chars = form.model().width(id);
    QLineEdit* e = nullptr;
    if (b.readOnly) {
        e = new txtbackground(parent);
    } else {
        auto* t = new txtdata(parent);
        t->setMask(QString(std::max(1, chars), number ? u'9' : u'X'));
        e = t;
        // Every keystroke reaches the model, so a key pressed in the box acts on what it shows;
        // leaving the box shows what the model took.
        QObject::connect(t, &QLineEdit::textEdited, &form, [&form, id, number](const QString& now) {
            runGuarded([&] {
                if (!number) {
                    form.model().set(id, now);
                    return;
                }
                Decimal n;
                const QString digits = now.trimmed().isEmpty() ? QStringLiteral("0") : now.trimmed();
                if (Decimal::tryParse(digits, n)) form.model().set(id, n);
            });
        });
        onLeave(t, [&form, id] {
            if (form.model().closed()) return;
            form.model().leave(id);
            form.afterModel();
        });
    }
    int pixels =
        number ? fm.horizontalAdvance(QString(std::max(3, chars + 1), u'9')) + 16 : boxPixels(fm, chars);
    if (b.whole) pixels = std::max(pixels, wholeTextWidth(e, chars));
    // A grey box takes no focus, so nothing scrolls it: it is as wide as the text it opens with, up to
    // a whole row (a clause worded at the opening).
    if (b.readOnly && !number)
        pixels = std::clamp(e->fontMetrics().horizontalAdvance(db::rtrimmed(form.model().textOf(id))) + 16,
                            pixels, kRowWidth - 20);
    e->setFixedWidth(pixels);
    colourBox(e, b);
    return e;
}

BoxWidget textWidget() {
    return {.make = [](DocumentForm& f, const Box& b, QWidget* p) { return lineBox(f, b, p, false); },
            .paint =
                [](DocumentForm& f, QWidget* w, const Box& b) {
                    auto* e = static_cast<QLineEdit*>(w);
                    const bool typing = w->hasFocus();
                    const QString now = db::rtrimmed(f.model().textOf(b.id));
                    if (db::rtrimmed(e->text()) != now) {
                        e->setText(now);
                        if (!typing) e->setCursorPosition(0);
                    } else if (!typing && e->cursorPosition() != 0) {
                        e->setCursorPosition(0);
                    }
                }};
}

// A cited date is a text box wide enough for the longest date it cites, month name and year whole.
BoxWidget citedDateWidget() {
    BoxWidget w = textWidget();
    w.make = [](DocumentForm& f, const Box& b, QWidget* p) {
        QWidget* e = lineBox(f, b, p, false);
        e->setFixedWidth(QFontMetrics(f.font()).horizontalAdvance(QStringLiteral("30 พฤศจิกายน 2567")) + 20);
        return e;
    };
    return w;
}

BoxWidget numberWidget() {
    return {.make = [](DocumentForm& f, const Box& b, QWidget* p) { return lineBox(f, b, p, true); },
            .paint =
                [](DocumentForm& f, QWidget* w, const Box& b) {
                    if (!beingTyped(static_cast<QLineEdit*>(w)))
                        static_cast<QLineEdit*>(w)->setText(f.model().numberOf(b.id).toString());
                }};
}

BoxWidget moneyWidget() {
    return {.make = [](DocumentForm& f, const Box& b, QWidget* parent) -> QWidget* {
                auto* m = new MoneyBox(!b.readOnly, parent);
                const QString id = b.id;
                // The amount reaches the model as the box is left, then the box's leave rules run on it
                // (what they work out from the amount, such as a balance, shows at once).
                QObject::connect(m, &MoneyBox::amountEdited, &f,
                                 [&f, id, m](const Decimal&, const Decimal& now) {
                                     runGuarded([&] {
                                         if (f.model().set(id, now))
                                             f.model().leave(id);
                                         else
                                             m->setValue(f.model().numberOf(id));
                                         f.afterModel();
                                     });
                                 });
                // Leaving the box, changed or not, runs its leave rules on what it shows (the leave
                // is seen before the box itself takes the typed amount).
                if (!b.readOnly)
                    onLeave(m, [&f, id, m] {
                        if (f.model().closed()) return;
                        if (const std::optional<Decimal> typed = typedAmount(m->text());
                            typed && *typed != f.model().numberOf(id))
                            f.model().set(id, *typed);
                        f.model().leave(id);
                        f.afterModel();
                    });
                m->setFixedWidth(
                    QFontMetrics(f.font()).horizontalAdvance(QStringLiteral("99,999,999,999.99")) + 18);
                colourBox(m, b);
                return m;
            },
            .paint =
                [](DocumentForm& f, QWidget* w, const Box& b) {
                    if (!beingTyped(static_cast<MoneyBox*>(w)))
                        static_cast<MoneyBox*>(w)->setValue(f.model().numberOf(b.id));
                }};
}

BoxWidget dateWidget() {
    return {.make = [](DocumentForm& f, const Box& b, QWidget* parent) -> QWidget* {
                auto* d = new DateBox(parent);
                const QString id = b.id;
                d->setSliceYears(f.model().sliceYears(id));
                d->setReadOnly(b.readOnly);
                QObject::connect(d, &DateBox::dateEntered, &f, [&f, id, d](const QDate& day) {
                    runGuarded([&] {
                        // An accepted date leaves the box as any box is left: its leave rules run.
                        if (!f.model().set(id, day))
                            d->setDate(f.model().dateOf(id));
                        else
                            f.model().leave(id);
                        f.afterModel();
                    });
                });
                d->setFixedWidth(
                    QFontMetrics(f.font()).horizontalAdvance(QStringLiteral("พฤ. 30 พฤศจิกายน 2567")) + 20);
                colourBox(d, b);
                return d;
            },
            .paint =
                [](DocumentForm& f, QWidget* w, const Box& b) {
                    if (!w->hasFocus()) static_cast<DateBox*>(w)->setDate(f.model().dateOf(b.id));
                }};
}

BoxWidget optionWidget() {
    return {.make = [](DocumentForm& f, const Box& b, QWidget* parent) -> QWidget* {
                auto* frame = new QWidget(parent);
                auto* h = new QHBoxLayout(frame);
                h->setContentsMargins(0, 0, 0, 0);
                h->setSpacing(4);
                auto* group = new QButtonGroup(frame);
                const QString id = b.id;
                const QStringList& captions = f.model().options(b);
                for (int n = 1; n <= int(captions.size()); ++n) {
                    auto* r = new QRadioButton(captions[n - 1], frame);
                    r->setObjectName(DocumentForm::optionName(id, n));
                    group->addButton(r, n);
                    h->addWidget(r);
                    QString next; // the box this choice opens for typing, which takes the focus
                    for (const auto& [option, box] : b.focusOnChoice)
                        if (option == n) next = box;
                    QObject::connect(r, &QRadioButton::clicked, &f, [&f, id, n, next] {
                        runGuarded([&] {
                            if (!f.painting()) f.model().set(id, Decimal(n));
                            f.afterModel();
                            if (QWidget* w = next.isEmpty() || f.model().closed() ? nullptr : f.box(next))
                                w->setFocus(Qt::OtherFocusReason);
                        });
                    });
                }
                return frame;
            },
            .paint =
                [](DocumentForm& f, QWidget*, const Box& b) {
                    const std::vector<int> choices = f.model().choices(b.id);
                    const int chosen = f.model().optionOf(b.id);
                    std::vector<QRadioButton*> radios;
                    for (int n = 1; n <= int(b.options.size()); ++n)
                        radios.push_back(f.option(b.id, n));
                    for (int n = 1; n <= int(radios.size()); ++n) {
                        QRadioButton* r = radios[size_t(n - 1)];
                        r->setEnabled(std::find(choices.begin(), choices.end(), n) != choices.end());
                        r->setChecked(n == chosen);
                        r->setToolTip(f.model().choiceTip(b, n));
                    }
                    if (chosen < 1 || chosen > int(radios.size())) {
                        // No choice: every option clear.
                        for (QRadioButton* r : radios) {
                            r->setAutoExclusive(false);
                            r->setChecked(false);
                            r->setAutoExclusive(true);
                        }
                    }
                },
            .ownTips = true};
}

BoxWidget checkWidget() {
    return {
        .make = [](DocumentForm& f, const Box& b, QWidget* parent) -> QWidget* {
            auto* c = new QCheckBox(f.model().label(b), parent);
            const QString id = b.id;
            QObject::connect(c, &QCheckBox::clicked, &f, [&f, id](bool on) {
                runGuarded([&] {
                    f.model().set(id, Decimal(on ? 1 : 0));
                    f.afterModel();
                });
            });
            return c;
        },
        .paint = [](DocumentForm& f, QWidget* w,
                    const Box& b) { static_cast<QCheckBox*>(w)->setChecked(f.model().optionOf(b.id) == 1); }};
}

} // namespace

std::map<QString, BoxWidget> kernelBoxWidgets() {
    return {
        {kinds::text().name, textWidget()},           {kinds::number().name, numberWidget()},
        {kinds::money().name, moneyWidget()},         {kinds::date().name, dateWidget()},
        {kinds::option().name, optionWidget()},       {kinds::check().name, checkWidget()},
        {kinds::citedDate().name, citedDateWidget()},
    };
}

} // namespace mrv::documents
