/*
 * Lays out the print dialog of the discrepancy list over a DiscrepancyPrint model, which supplies
 * the title, the texts, the page count and the page to print. The spinner hands its page to the
 * model as it changes, while the print mode is read from its box only when a print starts. Both
 * print buttons go through print(), which hides the form while the model prints and passes back
 * its result.
 */
#include "catalogue/forms/fchk103.h"

#include "catalogue/forms/printmodes.h"
#include "core/errorhandler.h"
#include "core/printchoices.h"
#include "ui/form.h"
#include "ui/zkclass.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mrv::catalogue {

fchk103::fchk103(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const DiscrepancyPrint::Screen texts = DiscrepancyPrint::screen();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(print_.title(), this));

    auto* what = new QGroupBox(texts.form.choiceHeading, this);
    auto* wl = new QHBoxLayout(what);
    wl->addWidget(new lbitem(texts.countLabel, what));
    pages_ = new txtbackground(what);
    pages_->setText(QString::number(print_.pageCount()));
    pages_->setToolTip(texts.countTip);
    pages_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pages_->setFixedWidth(50);
    wl->addWidget(pages_);
    wl->addWidget(new lbitem(texts.pagesWord, what));
    wl->addSpacing(20);
    wl->addWidget(new lbitem(texts.pageLabel, what));
    page_ = new QSpinBox(what);
    // The spinner takes 0 to 9999 whatever the page count is; the page that stands is settled by
    // the model's setPage() in the handler below.
    page_->setRange(0, 9999);
    page_->setKeyboardTracking(false); // a typed page counts when the spinner is left or Enter pressed
    page_->setValue(print_.page());
    wl->addWidget(page_);
    wl->addStretch();
    lay->addWidget(what);

    modes_ = new PrintModeBox(texts.form.detailHeading, this);
    lay->addWidget(modes_);

    auto* buttons = new QHBoxLayout;
    paper_ = new QPushButton(texts.form.paperButton, this);
    paper_->setToolTip(texts.form.paperTip);
    preview_ = new cdprint(texts.previewButton, this);
    printNow_ = new cdprint(texts.printButton, this);
    close_ = new QPushButton(texts.form.closeButton, this);
    buttons->addStretch();
    for (QPushButton* b : {paper_, preview_, printNow_, close_})
        buttons->addWidget(b);
    lay->addLayout(buttons);

    connect(page_, &QSpinBox::valueChanged, this, [this](int p) {
        runGuarded([&] {
            print_.setPage(p);
            // The model has the last word on the page, so what it holds is written back. The
            // blocker keeps that write from raising valueChanged and entering this handler again.
            const QSignalBlocker quiet(page_);
            page_->setValue(print_.page());
        });
    });
    // The advice is captured by copy because texts is a local of the constructor and is gone when
    // the button is clicked.
    onClick(paper_, [advice = texts.paperAdvice] { askPaper(advice); });
    onClick(preview_, [this] { print(PrintTarget::Preview); });
    onClick(printNow_, [this] { print(PrintTarget::Printer); });
    onClick(close_, [this] { reject(); });
    bindCaptionKeys();
    modes_->bindKeys(*this);
    page_->setFocus(Qt::OtherFocusReason);
}

// The mode must reach the model before it prints. The result stays false unless the model reports
// a print, and the focus returns to the page spinner either way, ready for another page.
bool fchk103::print(PrintTarget target, const QString& pdfFile) {
    print_.setMode(modes_->mode());
    bool printed = false;
    runHidden([&] { printed = print_.print(target, pdfFile); });
    page_->setFocus(Qt::OtherFocusReason);
    return printed;
}

} // namespace mrv::catalogue
