#include "catalogue/forms/frehilo.h"

#include "catalogue/forms/printmodes.h"
#include "core/printchoices.h"
#include "core/thaitext.h"
#include "ui/datebox.h"
#include "ui/helpbutton.h"
#include "ui/zkclass.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mrv::catalogue {

void openFrehilo() {
    frehilo f;
    f.exec();
}

frehilo::frehilo(QWidget* parent) : Form(parent) {
    // The window itself has no caption; the title label carries it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const HighLowReport::Screen texts = HighLowReport::screen();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(report_.title(), this));

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new lbitem(texts.dateLabel, this));
    date_ = new DateBox(this);
    date_->setDate(report_.summaryDate());
    date_->setFixedWidth(220);
    dateRow->addWidget(date_);
    server_ = new QPushButton(this);
    server_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    server_->setToolTip(texts.serverTip);
    server_->setFocusPolicy(Qt::NoFocus);
    dateRow->addWidget(server_);
    dateRow->addStretch();
    lay->addLayout(dateRow);

    auto* buttons = new QHBoxLayout;
    all_ = new cdprint(texts.allButton, this);
    below_ = new cdprint(texts.belowButton, this);
    paper_ = new QPushButton(texts.form.paperButton, this);
    paper_->setToolTip(texts.form.paperTip);
    close_ = new QPushButton(texts.form.closeButton, this);
    help_ = helpButton(this, texts.help.page, texts.help.topic);
    for (QPushButton* b : {all_, below_, paper_, close_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(help_);
    lay->addLayout(buttons);

    // The date box refuses a date that is none with its own message; one it takes is the summary date.
    connect(date_, &DateBox::dateEntered, this, [this](const QDate& d) { report_.dateLeft(datetoct(d)); });
    onClick(server_, [this] {
        // The button takes no focus: a date being typed is left first, so it cannot win afterwards.
        if (date_->hasFocus()) all_->setFocus(Qt::OtherFocusReason);
        report_.takeServerDate();
        date_->setDate(report_.summaryDate());
    });
    onClick(all_, [this] { print(false); });
    onClick(below_, [this] { print(true); });
    onClick(paper_, [advice = texts.paperAdvice] { askPaper(advice); });
    onClick(close_, [this] { reject(); });
    bindCaptionKeys();
    all_->setFocus(Qt::OtherFocusReason);
}

bool frehilo::print(bool belowLowestOnly, PrintTarget target, const QString& pdfStem) {
    bool done = false;
    runHidden([&] { done = report_.print(belowLowestOnly, target, pdfStem); });
    return done;
}

} // namespace mrv::catalogue
