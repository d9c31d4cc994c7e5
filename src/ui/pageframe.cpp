/*
 * Keeps a set of pages with one in front and runs their steps as they change. A page has the same
 * index in pages_ and in the tabs or the stack, and the methods that take an index need one that
 * addPage returned. A button click or a key goes through showPage: leave step, switch, then
 * arrive. A click on the desktop's tab bar has already switched, so its signal handler runs the
 * leave step and arrive itself. switching_ tells that handler to ignore the changes made by this
 * class.
 */
#include "ui/pageframe.h"

#include "core/errorhandler.h"
#include "ui/form.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mrv {

PageFrame::PageFrame(Look look, QWidget* parent) : QWidget(parent), look_(look) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    if (look_ == Look::TabBar) {
        tabs_ = new QTabWidget(this);
        lay->addWidget(tabs_);
        connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
            // A click on a tab: the tab bar has already brought the page to the front.
            if (switching_ || index < 0 || index == current_) return;
            runGuarded([this, index] {
                if (current_ >= 0 && pages_[size_t(current_)].leave) pages_[size_t(current_)].leave();
                arrive(index);
            });
        });
        return;
    }
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("tabs"));
    row->addStretch();
    lay->addLayout(row);
    stack_ = new QStackedWidget(this);
    lay->addWidget(stack_, 1);
}

int PageFrame::addPage(const QString& caption, QWidget* page, QKeyCombination key) {
    const int index = count();
    // A caption that names no key leaves key empty, and bindKeys then passes the page over.
    if (key == QKeyCombination()) {
        const Qt::Key k = Form::captionKey(caption);
        if (k != Qt::Key_unknown) key = QKeyCombination(k);
    }
    Page p{caption, page, nullptr, key};
    if (look_ == Look::TabBar) {
        // The first tab added becomes current and signals it at once, before the page is in
        // pages_; the handler must not act on it.
        switching_ = true;
        tabs_->addTab(page, caption);
        switching_ = false;
    } else {
        auto* b = new QPushButton(caption, this);
        b->setCheckable(true);
        b->setFocusPolicy(tabsTakeFocus_ ? Qt::StrongFocus : Qt::NoFocus);
        auto* row = findChild<QHBoxLayout*>(QStringLiteral("tabs"));
        row->insertWidget(index, b);
        page->setParent(stack_);
        stack_->addWidget(page);
        connect(b, &QPushButton::clicked, this, [this, index] {
            runGuarded([this, index] { showPage(index); });
            // A click toggles a checkable button by itself; if showPage turned the page down, the
            // mark has to go back to match current_.
            if (pages_[size_t(index)].button) pages_[size_t(index)].button->setChecked(current_ == index);
        });
        p.button = b;
    }
    pages_.push_back(std::move(p));
    if (index == 0) {
        // The first page is in front from the start; the form's own opening does what it needs there.
        current_ = 0;
        if (pages_[0].button) pages_[0].button->setChecked(true);
    }
    return index;
}

void PageFrame::setEntryStep(int page, std::function<void()> step) {
    pages_[size_t(page)].entry = std::move(step);
}

void PageFrame::setLeaveStep(int page, std::function<void()> step) {
    pages_[size_t(page)].leave = std::move(step);
}

void PageFrame::setPageEnabled(int page, bool enabled) {
    Page& p = pages_[size_t(page)];
    p.enabled = enabled;
    if (p.button) p.button->setEnabled(enabled);
    if (tabs_) tabs_->setTabEnabled(page, enabled);
}

bool PageFrame::isPageEnabled(int page) const {
    return pages_[size_t(page)].enabled;
}

void PageFrame::bindKeys(Form& form) {
    for (int i = 0; i < count(); ++i) {
        const Page& p = pages_[size_t(i)];
        if (p.key == QKeyCombination()) continue;
        if (p.button)
            form.bindKey(p.key, p.button);
        else
            form.bindKey(p.key, [this, i] { showPage(i); });
    }
}

void PageFrame::setTabsTakeFocus(bool take) {
    // Remembered for buttons that addPage makes later; those already there are changed below.
    tabsTakeFocus_ = take;
    for (Page& p : pages_)
        if (p.button) p.button->setFocusPolicy(take ? Qt::StrongFocus : Qt::NoFocus);
    if (tabs_) tabs_->setFocusPolicy(take ? Qt::TabFocus : Qt::NoFocus);
}

void PageFrame::showPage(int index) {
    if (index < 0 || index >= count() || !pages_[size_t(index)].enabled) return;
    if (index != current_ && current_ >= 0 && pages_[size_t(current_)].leave)
        pages_[size_t(current_)].leave();
    // setCurrentIndex signals the change before it returns, while current_ is still the old page;
    // without the flag the handler would run the leave and entry steps as well.
    switching_ = true;
    if (tabs_)
        tabs_->setCurrentIndex(index);
    else
        stack_->setCurrentIndex(index);
    switching_ = false;
    arrive(index);
}

// current_ is set first, so an entry step that asks currentPage gets the new page; pageShown goes
// out only after that step has ended without an exception.
void PageFrame::arrive(int index) {
    current_ = index;
    for (int i = 0; i < count(); ++i)
        if (pages_[size_t(i)].button) pages_[size_t(i)].button->setChecked(i == index);
    if (pages_[size_t(index)].entry) pages_[size_t(index)].entry();
    emit pageShown(index);
}

int PageFrame::currentPage() const {
    return current_;
}

QString PageFrame::tabText(int index) const {
    return pages_[size_t(index)].caption;
}

} // namespace mrv
