#include "ui/form.h"

#include "core/errorhandler.h"
#include "core/screensize.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace mrv {

Form::Form(QWidget* parent) : QDialog(parent) {
    setModal(true);
}

Form::~Form() {
    if (filtering_) qApp->removeEventFilter(this);
}

Qt::Key Form::captionKey(const QString& caption) {
    static const QRegularExpression re(QStringLiteral("(?:^|\\s)(F(?:1[0-2]|[1-9])|Esc|Enter)\\s*$"));
    auto m = re.match(caption);
    if (!m.hasMatch()) return Qt::Key_unknown;
    QString k = m.captured(1);
    if (k == QLatin1String("Esc")) return Qt::Key_Escape;
    if (k == QLatin1String("Enter")) return Qt::Key_Return;
    return Qt::Key(Qt::Key_F1 + k.mid(1).toInt() - 1);
}

void Form::bindCaptionKeys() {
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        Qt::Key k = captionKey(b->text());
        if (k != Qt::Key_unknown) bindKey(QKeyCombination(k), b);
    }
}

void Form::bindKey(QKeyCombination key, QAbstractButton* button) {
    for (auto& b : bindings_)
        if (b.key == key) {
            b = {key, button, {}};
            return;
        }
    bindings_.push_back({key, button, {}});
}

void Form::bindKey(QKeyCombination key, std::function<void()> action) {
    for (auto& b : bindings_)
        if (b.key == key) {
            b = {key, nullptr, std::move(action)};
            return;
        }
    bindings_.push_back({key, nullptr, std::move(action)});
}

void Form::onClick(QAbstractButton* button, std::function<void()> action) {
    connect(button, &QAbstractButton::clicked, this, [action]() { runGuarded(action); });
}

bool Form::bound(QKeyCombination key) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [key](const Binding& b) { return b.key == key; });
}

bool Form::pressKey(QKeyCombination key) {
    for (const auto& b : bindings_) {
        if (b.key != key) continue;
        if (b.action) {
            const std::function<void()> action = b.action; // it may bind keys anew
            runGuarded(action);
            return true;
        }
        QAbstractButton* button = b.button;
        if (!button || !button->isEnabled() || !button->isVisibleTo(this)) return false;
        // Leaving the focused box first runs its leave rules.
        button->setFocus(Qt::ShortcutFocusReason);
        if (button->isEnabled() && button->isVisibleTo(this)) button->click();
        return true;
    }
    return false;
}

void Form::runHidden(const std::function<void()>& child) {
    // The form comes back where it was: a window shown again may otherwise be put at the screen's
    // corner.
    const QPoint at = pos();
    auto showAgain = [this, at] {
        move(at);
        // QWidget's own show: a dialog's would place it anew.
        QWidget::setVisible(true);
        if (pos() != at) move(at);
        activateWindow();
    };
    // QWidget's own hide: a dialog's would end its modal run.
    QWidget::setVisible(false);
    try {
        child();
    } catch (...) {
        showAgain();
        throw;
    }
    showAgain();
}

namespace {

// The widget is the editor of a grid cell being edited (an item view's editors stand on its viewport).
bool inCellEditor(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* view = qobject_cast<const QAbstractItemView*>(p->parentWidget());
            view && p == view->viewport())
            return true;
    return false;
}

} // namespace

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this || QApplication::activeModalWidget() != this)
        return QDialog::eventFilter(watched, event);
    auto* ke = static_cast<QKeyEvent*>(event);
    Qt::KeyboardModifiers mods = ke->modifiers() & ~Qt::KeypadModifier;
    QKeyCombination key(mods, Qt::Key(ke->key()));
    // The cell's editor takes its Esc: the edit is dropped and the cell keeps its value. Pressing the
    // form's Esc button instead would move the focus first, and leaving the cell would store it.
    if (key == QKeyCombination(Qt::Key_Escape) && inCellEditor(w))
        return QDialog::eventFilter(watched, event);
    if (!bound(key)) {
        // A key that a caption names does nothing with Shift, Ctrl or Alt held: do not let the box or
        // the dialog take it either.
        QKeyCombination bare(Qt::Key(ke->key()));
        for (const auto& b : bindings_)
            if (b.key == bare && mods != Qt::NoModifier) return true;
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // the key is ours: no shortcut of a child takes it
        return true;
    }
    pressKey(key);
    return true;
}

void Form::showEvent(QShowEvent* e) {
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    if (!filtering_) {
        qApp->installEventFilter(this);
        filtering_ = true;
    }
    if (!fitted_) {
        fitted_ = true;
        fitScreen();
    }
    QDialog::showEvent(e);
}

void Form::fitScreen() {
    QScreen* screen = this->screen();
    QLayout* contents = layout();
    if (!screen || !contents) return;
    // Room for the window's frame and title bar, which the size hints leave out.
    constexpr int kFrameWidth = kFrameRoom.width(), kFrameHeight = kFrameRoom.height();
    const QRect free = screen->availableGeometry();
    const QSize need = minimumSizeHint().expandedTo(sizeHint());
    if (need.width() + kFrameWidth <= free.width() && need.height() + kFrameHeight <= free.height()) return;

    // Where the form put the cursor before it was shown; moving the boxes drops it.
    QWidget* start = focusWidget();
    auto* inner = new QWidget;
    inner->setLayout(contents); // takes the layout and its boxes away from the form
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("formScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(inner);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    area->show(); // the form's own children are shown before its show event, this one after
    if (start && inner->isAncestorOf(start)) start->setFocus(Qt::OtherFocusReason);

    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize fit(std::min(need.width() + bar, free.width() - kFrameWidth),
                    std::min(need.height() + bar, free.height() - kFrameHeight));
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(fit);
    move(free.left() + (free.width() - fit.width()) / 2,
         free.top() + (free.height() - fit.height() - kFrameHeight) / 2);

    // The box that gets the focus is scrolled into sight.
    connect(qApp, &QApplication::focusChanged, area, [area, inner](QWidget*, QWidget* now) {
        if (now && inner->isAncestorOf(now)) area->ensureWidgetVisible(now);
    });
}

void Form::hideEvent(QHideEvent* e) {
    if (filtering_) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    }
    QDialog::hideEvent(e);
}

void Form::closeEvent(QCloseEvent* e) {
    const QKeyCombination esc(Qt::Key_Escape);
    if (!bound(esc) || !isVisible()) {
        QDialog::closeEvent(e);
        return;
    }
    // The close box goes the way of the form's Esc; its button closes the form when its checks let it.
    e->ignore();
    pressKey(esc);
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Esc closes a form only through a button bound to it (the filter above presses that one).
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    // Enter moves on to the next box, and presses a button only when the button has the focus;
    // it never presses a default button behind the user's back.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        if (auto* b = qobject_cast<QAbstractButton*>(QApplication::focusWidget()); b && b->window() == this)
            b->click();
        else
            focusNextChild();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

namespace {

// Watches one box for focus moves made by the user.
class FocusWatch : public QObject {
public:
    FocusWatch(QWidget* box, QEvent::Type type, std::function<void()> action)
        : QObject(box), type_(type), action_(std::move(action)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == type_) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            // A form closed or being destroyed gives up its focus too: no box of it is left by the
            // user then, and its rules would work on boxes already gone.
            const bool closed = !static_cast<QWidget*>(o)->window()->isVisible();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && !closed) runGuarded(action_);
        }
        return QObject::eventFilter(o, e);
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

} // namespace

void onLeave(QWidget* box, std::function<void()> rule) {
    new FocusWatch(box, QEvent::FocusOut, std::move(rule));
}

void onEnter(QWidget* box, std::function<void()> step) {
    new FocusWatch(box, QEvent::FocusIn, std::move(step));
}

} // namespace mrv
