/*
 * Runs a small modal dialog that lets the user set two headings and passes them on through the
 * chooser's ok() on both ways out, the button and reject().
 */
#include "catalogue/forms/ftb104.h"

#include "catalogue/forms/headingspanel.h"
#include "ui/zkclass.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::catalogue {

void openFtb104() {
    ftb104 f;
    f.exec();
}

ftb104::ftb104(QWidget* parent) : Form(parent) {
    // No control box: the button is the one way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(HeadingsChooser::title());
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(HeadingsChooser::title(), this));
    panel_ = new HeadingsPanel(chooser_.headings, this);
    lay->addWidget(panel_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton(HeadingsChooser::okButton(), this);
    buttons->addWidget(ok_);
    lay->addLayout(buttons);
    onClick(ok_, [this] {
        chooser_.ok();
        accept();
    });
    bindCaptionKeys();
    ok_->setFocus(Qt::OtherFocusReason);
}

// Esc and the closing of the window end in reject() and not in the button's handler, so ok() is
// called here as well. The button leaves through accept(), so the headings are handed on once per
// closing.
void ftb104::reject() {
    chooser_.ok();
    Form::reject();
}

} // namespace mrv::catalogue
