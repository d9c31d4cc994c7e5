/*
 * Offers the choices for printing an account's pages and starts the preview or the print. The
 * AccountPagePrint member holds the state: a click on a box or a new page number is passed to it
 * first, and showChoices() or pageTyped() then copies back what it holds, so one choice may alter
 * others. The print mode is the exception, as it stays in its own box until print() reads it.
 */
#include "catalogue/forms/ftb109.h"

#include "catalogue/forms/headingspanel.h"
#include "catalogue/forms/printmodes.h"
#include "core/errorhandler.h"
#include "core/printchoices.h"
#include "ui/zkclass.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mrv::catalogue {

namespace {

constexpr int kMostPages = 999; // the spinner's three digits

// A read-only box for a fixed text; the cursor is set to 0 so that a long name shows its
// beginning.
txtbackground* shownBox(const QString& text, int width, QWidget* parent) {
    auto* b = new txtbackground(parent);
    b->setText(text);
    b->setCursorPosition(0);
    b->setFixedWidth(width);
    return b;
}

} // namespace

ftb109::ftb109(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    const AccountPagePrint::Screen texts = AccountPagePrint::screen();
    setWindowTitle(print_.title());
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new lbtitle(print_.title(), this));

    // The kind.
    auto* kind = new QHBoxLayout;
    kind->addWidget(new lbitem(texts.sheetLabel, this));
    txtbackground* type = shownBox(QString::number(print_.typeNumber()), 60, this);
    type->setToolTip(texts.typeTip);
    kind->addWidget(type);
    kind->addWidget(new lbitem(QStringLiteral("/"), this));
    txtbackground* number = shownBox(QString::number(print_.kindNumber()), 80, this);
    number->setToolTip(texts.kindTip);
    kind->addWidget(number);
    kind->addWidget(new lbitem(texts.typeLabel, this));
    kind->addWidget(shownBox(print_.typeName().trimmed(), 300, this));
    kind->addWidget(new lbitem(texts.kindLabel, this));
    kind->addWidget(shownBox(print_.kindName().trimmed(), 300, this));
    kind->addStretch();
    lay->addLayout(kind);

    headings_ = new HeadingsPanel(print_.headings(), this);
    lay->addWidget(headings_);

    // The print mode and the page, beside the lines and the column groups.
    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    modes_ = new PrintModeBox(texts.form.detailHeading, this);
    // The stored mode is shown here once; later changes stay in the box until print() fetches
    // them.
    modes_->setMode(print_.mode());
    left->addWidget(modes_);
    auto* pageRow = new QGridLayout;
    pageRow->addWidget(new lbitem(texts.pagesLabel, this), 0, 0);
    pages_ = shownBox(QString::number(print_.pageCount()), 50, this);
    pages_->setAlignment(Qt::AlignRight);
    pageRow->addWidget(pages_, 0, 1);
    pageRow->addWidget(new lbitem(texts.pagesAfter, this), 1, 0);
    page_ = new QSpinBox(this);
    // The range limits what can be typed, not which pages exist. The print object has the last
    // word, and pageTyped() shows its answer.
    page_->setRange(0, kMostPages);
    page_->setKeyboardTracking(false); // a typed page counts when the spinner is left or Enter pressed
    // Set before valueChanged is connected further down, so filling in the first value does not
    // count as a typed page.
    page_->setValue(print_.page());
    pageRow->addWidget(page_, 1, 1);
    left->addLayout(pageRow);
    left->addStretch();
    middle->addLayout(left);

    auto* choose = new QGroupBox(texts.form.choiceHeading, this);
    auto* cg = new QGridLayout(choose);
    const QStringList lineCaptions = AccountPagePrint::lineCaptions();
    for (int i = 0; i < 15; ++i) {
        lines_[size_t(i)] = new QCheckBox(lineCaptions[i], choose);
        // Fills five rows downwards and then the next column: index 7 lands in row 2, column 1.
        // The 15 boxes take rows 0 to 4, which leaves row 5 for the three boxes below.
        cg->addWidget(lines_[size_t(i)], i % 5, i / 5);
    }
    heading_ = new QCheckBox(texts.headingBox, choose);
    all_ = new QCheckBox(texts.allBox, choose);
    barcode_ = new QCheckBox(texts.barcodeBox, choose);
    cg->addWidget(heading_, 5, 0);
    cg->addWidget(all_, 5, 1);
    cg->addWidget(barcode_, 5, 2);
    middle->addWidget(choose, 1);
    lay->addLayout(middle);

    auto* table = new QGroupBox(texts.tableHeading, this);
    auto* tg = new QGridLayout(table);
    const QStringList columnCaptions = AccountPagePrint::columnCaptions();
    for (int i = 0; i < 6; ++i) {
        columns_[size_t(i)] = new QCheckBox(columnCaptions[i], table);
        // Here the boxes run across, three to a row: index 4 lands in row 1, column 1.
        tg->addWidget(columns_[size_t(i)], i / 3, i % 3);
    }
    lay->addWidget(table);

    auto* buttons = new QHBoxLayout;
    paper_ = new QPushButton(texts.form.paperButton, this);
    paper_->setToolTip(texts.form.paperTip);
    preview_ = new cdprint(texts.previewButton, this);
    printNow_ = new cdprint(texts.printButton, this);
    printNow_->setToolTip(texts.printTip);
    close_ = new QPushButton(texts.form.closeButton, this);
    buttons->addStretch();
    for (QPushButton* b : {paper_, preview_, printNow_, close_})
        buttons->addWidget(b);
    lay->addLayout(buttons);

    // Each box is handed to the print as it is clicked; the boxes then show what the print holds.
    for (int i = 0; i < 15; ++i)
        connect(lines_[size_t(i)], &QCheckBox::clicked, this, [this, i](bool on) {
            print_.setLine(i + 1, on);
            showChoices();
        });
    for (int i = 0; i < 6; ++i)
        connect(columns_[size_t(i)], &QCheckBox::clicked, this, [this, i](bool on) {
            print_.setColumn(i + 1, on);
            showChoices();
        });
    connect(heading_, &QCheckBox::clicked, this, [this](bool on) {
        print_.setHeading(on);
        showChoices();
    });
    connect(barcode_, &QCheckBox::clicked, this, [this](bool on) {
        print_.setBarcode(on);
        showChoices();
    });
    connect(all_, &QCheckBox::clicked, this, [this](bool on) {
        // Passed on like a single box; showChoices() then brings the other boxes in line with
        // whatever the print object made of it.
        print_.setAll(on);
        showChoices();
    });
    connect(page_, &QSpinBox::valueChanged, this, [this](int p) { runGuarded([&] { pageTyped(p); }); });
    // The texts are captured by copy, because they are local to the constructor and the handler
    // runs long after it has returned.
    onClick(paper_, [texts] { askPaper(texts.paperAdvice); });
    onClick(preview_, [this] { print(PrintTarget::Preview); });
    onClick(printNow_, [this] { print(PrintTarget::Printer); });
    onClick(close_, [this] { reject(); });
    bindCaptionKeys();
    modes_->bindKeys(*this);
    // Gives the boxes their first state from the print object. This does not call the handlers
    // above, since setChecked() does not send clicked.
    showChoices();
    preview_->setFocus(Qt::OtherFocusReason);
}

void ftb109::pageTyped(int page) {
    print_.setPage(page);
    // Writing the value back would send valueChanged and enter this method again, so the spinner's
    // signals are held until the method returns. The value is read from the print object because
    // that may hold another page than the one typed.
    const QSignalBlocker quiet(page_);
    page_->setValue(print_.page());
    showChoices();
}

// Copies the state one way, from the print object to the widgets, and must follow each change made
// to it. The line boxes also take over whether they may be clicked; the other boxes take over
// their tick alone.
void ftb109::showChoices() {
    for (int i = 0; i < 15; ++i) {
        const AccountPagePrint::LineBox& b = print_.lines()[size_t(i)];
        lines_[size_t(i)]->setEnabled(b.enabled);
        lines_[size_t(i)]->setChecked(b.ticked);
    }
    for (int i = 0; i < 6; ++i)
        columns_[size_t(i)]->setChecked(print_.columns()[size_t(i)]);
    heading_->setChecked(print_.heading());
    barcode_->setChecked(print_.barcode());
    all_->setChecked(print_.all());
}

bool ftb109::print(PrintTarget target, const QString& pdfFile) {
    // The mode is fetched at this point, before the form is hidden, so the print uses what the box
    // shows now.
    print_.setMode(modes_->mode());
    // Starts as false and is set by the print's own result, so the caller gets true only if the
    // print reported success.
    bool printed = false;
    runHidden([&] { printed = print_.print(target, pdfFile); });
    return printed;
}

} // namespace mrv::catalogue
