/*
 * Shows one kind's account as a block of read-only header boxes above a grid of movements, both
 * fed by the AccountView member. The header is filled once in the constructor, while the grid
 * stays tied to the view's rows and writes typed cells back through cellEdited(). Window
 * activation and entering a cell both lead to activate(), which lets the view settle its row
 * before the grid is repainted. The print and the two issue lists run through openChild(), which
 * hides this form and afterwards restores the view, the grid and the focus in that order.
 */
#include "catalogue/forms/ftb108.h"

#include "catalogue/forms/accountgrid.h"
#include "catalogue/forms/ftb109.h"
#include "catalogue/forms/ftb115.h"
#include "catalogue/forms/ftb121.h"
#include "core/errorhandler.h"
#include "core/thaitext.h"
#include "ui/helpbutton.h"
#include "ui/zkclass.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::catalogue {

void openFtb108() {
    ftb108 f;
    f.exec();
}

namespace {

// Pixels of the 13 columns, in their order; the grid fits the form's width.
const std::vector<int> kWidths = {32, 44, 84, 150, 62, 62, 74, 84, 80, 70, 70, 56, 62};

} // namespace

ftb108::ftb108(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString()); // the title label carries the text
    const AccountView::Screen texts = AccountView::screen();
    const AccountHeader& h = view_.header();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(view_.title(), this));

    // Makes one header box and enters it in header_ under its name, which is how headerBox() finds
    // it later. The cursor is set to 0 so that a text longer than the box shows its beginning;
    // numbers are aligned right.
    auto box = [this](const QString& name, const QString& text, int width, bool number = false) {
        auto* b = new txtbackground(this);
        b->setText(text);
        b->setFixedWidth(width);
        b->setCursorPosition(0);
        if (number) b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        header_.emplace_back(name, b);
        return b;
    };
    auto row = [&](std::initializer_list<std::pair<QString, QWidget*>> parts) {
        auto* r = new QHBoxLayout;
        for (const auto& [label, w] : parts) {
            // A part with an empty label gets its box alone, without an empty label widget before
            // it.
            if (!label.isEmpty()) r->addWidget(new lbitem(label, this));
            r->addWidget(w);
        }
        r->addStretch();
        lay->addLayout(r);
    };
    txtbackground* type = box(QStringLiteral("type"), QString::number(h.typeNumber), 60, true);
    type->setToolTip(texts.typeTip);
    txtbackground* kind = box(QStringLiteral("kind"), QString::number(h.kindNumber), 80, true);
    kind->setToolTip(texts.kindTip);
    row({{texts.sheetLabel, type},
         {QStringLiteral("/"), kind},
         {texts.typeLabel, box(QStringLiteral("typeName"), h.typeName.trimmed(), 380)}});
    row({{texts.kindLabel, box(QStringLiteral("kindName"), h.kindName.trimmed(), 380)},
         {texts.sizeLabel, box(QStringLiteral("size"), h.size.trimmed(), 280)}});
    row({{texts.unitLabel, box(QStringLiteral("unit"), h.unit.trimmed(), 100)},
         {texts.placeLabel, box(QStringLiteral("place"), h.place.trimmed(), 280)},
         {texts.codeLabel, box(QStringLiteral("code"), h.code.trimmed(), 130)}});
    row({{texts.highestLabel, box(QStringLiteral("highest"), formnum(h.highest), 120, true)},
         {texts.lowestLabel, box(QStringLiteral("lowest"), formnum(h.lowest), 120, true)},
         {texts.broughtForwardLabel,
          box(QStringLiteral("broughtForward"), formnum(h.broughtForward), 120, true)}});

    // The view is activated before the grid is built on its rows, the same order that activate()
    // and openChild() keep.
    view_.activated();
    grid_ = accountGrid(view_.rows(), accountColumns(), kWidths, this);
    grid_->horizontalHeader()->setSectionsMovable(false);
    grid_->setMinimumHeight(300);
    lay->addWidget(grid_, 1);
    // The column is looked up by its field name, so the tip stays with the date if the order of
    // accountColumns() changes.
    const int dateColumn = columnOf(grid_->cursorModel()->columns(), QStringLiteral("day1_t"));
    setCellTip(grid_, dateColumn, [this] { return view_.dateTip(); });
    for (const QString& note : texts.notes)
        lay->addWidget(new lbitem(note, this));

    auto* buttons = new QHBoxLayout;
    print_ = new cdprint(texts.printButton, this);
    department_ = new QPushButton(texts.departmentButton, this);
    person_ = new QPushButton(texts.personButton, this);
    close_ = new QPushButton(texts.closeButton, this);
    help_ = helpButton(this, texts.help.page, texts.help.topic);
    for (QPushButton* b : {print_, department_, person_, close_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(help_);
    lay->addLayout(buttons);

    // The handler is guarded because an error raised in it would otherwise pass out through Qt's
    // signal delivery.
    connect(grid_, &MasterGrid::cellEntered, this, [this] { runGuarded([this] { activate(); }); });
    connect(grid_, &MasterGrid::cellEdited, this,
            [this](qint64, const QString& field, const QString&, const QString& after) {
                runGuarded([&] { cellEdited(field, after); });
            });
    onClick(print_, [this] {
        openChild([] {
            ftb109 f;
            f.exec();
        });
    });
    onClick(department_, [this] {
        // Both issue lists need this call before they open, while this form is still in front; the
        // page print does without it.
        view_.beforeIssueList();
        openChild([] {
            ftb115 f;
            f.exec();
        });
    });
    onClick(person_, [this] {
        view_.beforeIssueList();
        openChild([] {
            ftb121 f;
            f.exec();
        });
    });
    onClick(close_, [this] { reject(); });
    bindCaptionKeys();
    grid_->setFocus(Qt::OtherFocusReason);
}

// Compares the names one by one and returns null for an unknown name, so a caller must use the
// exact spelling given to box().
txtbackground* ftb108::headerBox(const QString& name) const {
    for (const auto& [n, b] : header_)
        if (n == name) return b;
    return nullptr;
}

void ftb108::activate() {
    view_.activated();
    // A repaint is enough here, since the rows have not been exchanged; openChild() needs a full
    // reload instead.
    grid_->viewport()->update();
}

bool ftb108::event(QEvent* e) {
    // The grid is tested because it is null until the constructor has built it, and an activation
    // before that has nothing to redraw. The base class still receives the event in either case.
    if (e->type() == QEvent::WindowActivate && grid_) runGuarded([this] { activate(); });
    return Form::event(e);
}

void ftb108::cellEdited(const QString& field, const QString& after) {
    // The typed text is turned into a value of the field's own type. If that gives no value, the
    // view is not told and nothing is written from here.
    const std::optional<db::Value> value = typedValue(view_.rows().def().field(field), after);
    if (value) view_.cellLeft(field, *value);
}

// The child form is created inside the callable, so it comes into being after runHidden() has
// taken over and is gone again when that returns.
void ftb108::openChild(const std::function<void()>& child) {
    runHidden(child);
    // The issue lists filtered the snapshot their way and put the account back when they closed.
    view_.activated();
    grid_->reload();
    grid_->setFocus(Qt::OtherFocusReason);
}

} // namespace mrv::catalogue
