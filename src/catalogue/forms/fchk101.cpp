/*
 * Builds the year-end dialog from the texts of yearEndScreen() and runs the listing through
 * printYearEnd() in the mode chosen in the PrintModeBox. The constructor makes the widgets first
 * and then ties the clicks and keys to them. The print button calls print() with its defaults, a
 * preview and an empty PDF stem, while other callers can name a target and read the result.
 */
#include "catalogue/forms/fchk101.h"

#include "catalogue/forms/printmodes.h"
#include "catalogue/yearend.h"
#include "ui/helpbutton.h"
#include "ui/zkclass.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mrv::catalogue {

void openFchk101() {
    fchk101 f;
    f.exec();
}

fchk101::fchk101(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    const YearEndScreen texts = yearEndScreen();
    setWindowTitle(texts.title);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(texts.title, this));

    auto* what = new QGroupBox(texts.form.choiceHeading, this);
    auto* wl = new QVBoxLayout(what);
    wl->addWidget(new lbitem(texts.text, what));
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(new lbitem(texts.yearText, what));
    auto* year = new txtbackground(what);
    year->setText(texts.year);
    year->setFixedWidth(60);
    yearRow->addWidget(year);
    yearRow->addStretch();
    wl->addLayout(yearRow);
    lay->addWidget(what);

    modes_ = new PrintModeBox(texts.form.detailHeading, this);
    lay->addWidget(modes_);

    auto* buttons = new QHBoxLayout;
    paper_ = new QPushButton(texts.form.paperButton, this);
    paper_->setToolTip(texts.form.paperTip);
    print_ = new cdprint(texts.printButton, this);
    close_ = new QPushButton(texts.form.closeButton, this);
    help_ = helpButton(this, texts.help.page, texts.help.topic);
    for (QPushButton* b : {paper_, print_, close_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(help_);
    lay->addLayout(buttons);

    // The advice is copied into the lambda because texts is a local of the constructor and is gone
    // by the time the button is clicked.
    onClick(paper_, [advice = texts.paperAdvice] { askPaper(advice); });
    onClick(print_, [this] { print(); });
    onClick(close_, [this] { reject(); });
    bindCaptionKeys();
    modes_->bindKeys(*this);
    print_->setFocus(Qt::OtherFocusReason);
}

bool fchk101::print(PrintTarget target, const QString& pdfStem) {
    bool done = false;
    // The lambda sets done by reference, so the result relies on runHidden() finishing the call
    // before it returns; done stays false if printYearEnd() never gets to return a value.
    runHidden([&] { done = printYearEnd(modes_->mode(), target, pdfStem); });
    return done;
}

} // namespace mrv::catalogue
