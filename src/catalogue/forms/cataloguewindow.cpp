/*
 * Fills the form with one CatalogueView, takes its title and background from the texts of that
 * view's browser, and asks the view before either way of closing.
 */
#include "catalogue/forms/cataloguewindow.h"

#include "catalogue/forms/catalogueview.h"

#include <QCloseEvent>
#include <QPalette>
#include <QVBoxLayout>

namespace mrv::catalogue {

CatalogueWindow::CatalogueWindow(BrowserMode mode, Access access, QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(6, 6, 6, 6);
    view_ = new CatalogueView(mode, access, *this);
    lay->addWidget(view_);
    const BrowserTexts t = view_->browser().texts();
    setWindowTitle(t.title);
    QPalette p = palette();
    p.setColor(QPalette::Window, t.orange ? QColor(255, 224, 178) : QColor(178, 223, 219));
    setPalette(p);
    setAutoFillBackground(true);
}

CatalogueWindow::~CatalogueWindow() = default;

void CatalogueWindow::activated() {
    view_->activated();
}

// The event still goes on to the base class after activated(), which is virtual, so a subclass can
// add to the step without touching this handler.
bool CatalogueWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) activated();
    return Form::event(e);
}

void CatalogueWindow::closeEvent(QCloseEvent* e) {
    if (!view_->mayClose()) {
        e->ignore();
        return;
    }
    Form::closeEvent(e);
}

// Esc in a dialog arrives here without a close event, so the check in closeEvent() alone would not
// stop it.
void CatalogueWindow::reject() {
    if (view_->mayClose()) Form::reject();
}

} // namespace mrv::catalogue
