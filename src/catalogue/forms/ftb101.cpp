#include "catalogue/forms/ftb101.h"

#include "cases/linecode.h"
#include "catalogue/forms/catalogueview.h"
#include "core/session.h"
#include "core/slots.h"

#include <QCloseEvent>
#include <QPalette>
#include <QVBoxLayout>

namespace mrv::catalogue {

BrowserMode catalogueMode() {
    switch (session().dta.number(slot::kCatalogueMode).toInt64()) {
    case 3:
        return BrowserMode::ChangeLineCode;
    case 4:
        return BrowserMode::ChooseForGoods;
    case 6:
        return BrowserMode::ChooseDurable;
    default:
        return BrowserMode::Keep;
    }
}

void paintMode(QWidget& form, bool orange) {
    QPalette p = form.palette();
    p.setColor(QPalette::Window, orange ? QColor(255, 224, 178) : QColor(178, 223, 219));
    form.setPalette(p);
    form.setAutoFillBackground(true);
}

ftb101::ftb101(BrowserMode mode, Access access, QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(6, 6, 6, 6);
    view_ = new CatalogueView(mode, access, *this);
    lay->addWidget(view_);
    const BrowserTexts t = view_->browser().texts();
    setWindowTitle(t.title);
    paintMode(*this, t.orange);
    if (!t.modeButton.isEmpty()) view_->setModeAction([this] { modeButton(); });
    bindCaptionKeys();
    view_->focusStart();
}

ftb101::~ftb101() = default;

void ftb101::modeButton() {
    Browser& b = view_->browser();
    switch (b.mode()) {
    case BrowserMode::ChangeLineCode: {
        const std::optional<ChosenKind> k = b.pointedKind();
        if (!k) return;
        const cases::LineCodeResult r =
            cases::changeLineCode({k->bar.at(0), k->bar.mid(1, 5), k->bar.mid(6, 7)});
        if (r.notice) cases::show(*r.notice);
        if (r.closes()) accept();
        return;
    }
    case BrowserMode::ChooseForGoods:
    case BrowserMode::ChooseDurable:
        if (b.choose()) accept();
        return;
    default:
        return;
    }
}

bool ftb101::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) view_->activated();
    return Form::event(e);
}

// The close box does nothing during the barcode entry.
void ftb101::closeEvent(QCloseEvent* e) {
    if (!view_->mayClose()) {
        e->ignore();
        return;
    }
    Form::closeEvent(e);
}

void ftb101::reject() {
    if (view_->mayClose()) Form::reject();
}

void openFtb101() {
    ftb101 f(catalogueMode(), accessNow(kCatalogueRight));
    f.exec();
}

} // namespace mrv::catalogue
