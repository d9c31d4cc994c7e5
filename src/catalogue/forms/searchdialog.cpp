#include "catalogue/forms/searchdialog.h"

#include "catalogue/forms/picturebutton.h"
#include "core/errorhandler.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mrv::catalogue {

SearchDialog::SearchDialog(const SearchDef& def, QWidget* parent) : Form(parent), def_(def) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (def_.onTop) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setWindowTitle(def_.title);
    run_ = std::make_unique<SearchRun>(def_);
    option_ = def_.startOption;

    auto* lay = new QVBoxLayout(this);
    if (!def_.typeLabel.isEmpty()) {
        auto* type = new QHBoxLayout;
        type->addWidget(new lbitem(def_.typeLabel, this));
        auto* code = new txtbackground(this);
        code->setText(def_.typeCode);
        code->setMaximumWidth(80);
        auto* name = new txtbackground(this);
        name->setText(def_.typeName.trimmed());
        type->addWidget(code);
        type->addWidget(name, 1);
        lay->addLayout(type);
    }
    auto* search = new QHBoxLayout;
    search->addWidget(new lbitem(kSearchGroupLabel, this));
    for (size_t i = 0; i < def_.options.size(); ++i) {
        auto* o = new QRadioButton(def_.options[i].caption, this);
        options_.push_back(o);
        search->addWidget(o);
        onClick(o, [this, i] { setOption(int(i)); });
    }
    search->addSpacing(10);
    search->addWidget(new lbitem(kSearchBoxLabel, this));
    for (size_t i = 0; i < def_.options.size(); ++i) {
        auto* b = new txtdata(this);
        b->setMask(QString(def_.options[i].width, QLatin1Char('X')));
        b->setToolTip(kSearchBoxTip);
        b->setMinimumWidth(std::min(300, 12 * def_.options[i].width + 20));
        boxes_.push_back(b);
        search->addWidget(b, 1);
        connect(b, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            runGuarded([&] {
                run_->type(int(i), text);
                grid_->reload();
            });
        });
    }
    first_ = pictureButton(QStringLiteral("cdtopf8.bmp"), QStyle::SP_MediaSkipBackward, kFirstRowTip, this);
    last_ = pictureButton(QStringLiteral("cdbotf9.bmp"), QStyle::SP_MediaSkipForward, kLastRowTip, this);
    search->addWidget(first_);
    search->addWidget(last_);
    lay->addLayout(search);
    lay->addWidget(new lbitem(def_.hint, this));

    std::vector<GridColumn> columns;
    for (const SearchColumn& c : def_.columns)
        columns.push_back({c.header, c.field, false, 0, {}});
    grid_ = new MasterGrid(run_->cursor(), std::move(columns), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setColumnWidth(0, def_.columns.size() > 2 ? 130 : 110);
    for (int c = 1; c + 1 < grid_->columnCount(); ++c)
        grid_->setColumnWidth(c, 130);
    grid_->setMinimumSize(640, 320);
    lay->addWidget(grid_, 1);
    connect(grid_, &MasterGrid::cellClicked, this,
            [this](int row, int) { runGuarded([&] { chooseRow(row); }); });

    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    lay->addWidget(cancel_, 0, Qt::AlignRight);
    onClick(cancel_, [this] {
        run_->cancel();
        reject();
    });
    onClick(first_, [this] {
        run_->first();
        grid_->reload();
        grid_->setFocus(Qt::OtherFocusReason);
    });
    onClick(last_, [this] {
        run_->last();
        grid_->reload();
        grid_->setFocus(Qt::OtherFocusReason);
    });
    bindCaptionKeys();
    bindKey(QKeyCombination(Qt::Key_F8), first_);
    bindKey(QKeyCombination(Qt::Key_F9), last_);

    // The start option: its box shown, empty; the list on the row current at the opening.
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setVisible(int(i) == option_);
    if (!options_.empty()) {
        options_[size_t(option_)]->setChecked(true);
        setFocusProxy(boxes_[size_t(option_)]);
        // The letters typed first go into the search: the box has the focus as the dialog opens.
        boxes_[size_t(option_)]->setFocus(Qt::OtherFocusReason);
    }
}

SearchDialog::~SearchDialog() = default;

void SearchDialog::setOption(int option) {
    run_->selectOption();
    grid_->reload();
    option_ = option;
    options_[size_t(option)]->setChecked(true);
    txtdata* box = boxes_[size_t(option)];
    box->clear();
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setVisible(int(i) == option);
    setFocusProxy(box);
    box->setFocus(Qt::OtherFocusReason);
}

void SearchDialog::chooseRow(int row) {
    if (run_->finished() || row < 0 || row >= grid_->rowCount()) return;
    if (grid_->currentRow() != row) grid_->setCurrentCell(row, std::max(0, grid_->currentColumn()));
    if (run_->choose(grid_->currentRecno())) accept();
}

bool SearchDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (enter && (ke->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            QApplication::activeModalWidget() == this) {
            runGuarded([&] { chooseRow(grid_->currentRow()); });
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void SearchDialog::done(int r) {
    if (!run_->finished()) runGuarded([this] { run_->cancel(); });
    Form::done(r);
}

bool runSearch(const SearchDef& def) {
    SearchDialog d(def, QApplication::activeModalWidget());
    d.exec();
    return d.run().finished() && d.result() == QDialog::Accepted;
}

} // namespace mrv::catalogue
