/*
 * Shows the records of a PickerRun in a modal window where the user can search them and choose
 * one. The run holds the cursor and the outcome; typing, the first and last buttons and cell
 * choices become calls on it, and moved() then reloads the grid. chooseCell closes the window once
 * the run accepts a choice, and done cancels a run still open when the window closes. runPicker is
 * the way in: it takes a scripted answer without a window if there is one, else it runs the window
 * and asks the run whether a row was chosen.
 */
#include "ui/picker.h"

#include "core/errorhandler.h"
#include "core/session.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <stdexcept>

namespace mrv {

// ---------------------------------------------------------------------------------------------
// Picker window

Picker::Picker(const PickerDef& def, QWidget* parent) : Form(parent), def_(def) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (def_.onTop) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags); // no close box: "ยกเลิก Esc" is the way out
    setWindowTitle(def_.caption);
    // Made before the widgets, as the grid is built on the run's cursor; it is given def_, the
    // window's own copy, not the caller's object.
    run_ = std::make_unique<PickerRun>(def_);
    mode_ = def_.startMode;

    auto* lay = new QVBoxLayout(this);
    if (!def_.headingLabel.isEmpty()) {
        // The heading: its label, a narrow first value, the last taking what is left.
        auto* heading = new QHBoxLayout;
        heading->addWidget(new lbitem(def_.headingLabel, this));
        for (qsizetype i = 0; i < def_.headingValues.size(); ++i) {
            auto* v = new txtbackground(this);
            v->setText(def_.headingValues[i].trimmed());
            if (i == 0 && def_.headingValues.size() > 1) v->setMaximumWidth(80);
            heading->addWidget(v, i + 1 == def_.headingValues.size() ? 1 : 0);
        }
        lay->addLayout(heading);
    }
    auto* search = new QHBoxLayout;
    search->addWidget(new lbitem(QStringLiteral("ค้นหาตาม"), this));
    for (size_t i = 0; i < def_.modes.size(); ++i) {
        auto* o = new QRadioButton(def_.modes[i].option, this);
        options_.push_back(o);
        search->addWidget(o);
        onClick(o, [this, i] { setMode(int(i)); });
    }
    search->addSpacing(def_.look.spacing);
    search->addWidget(new lbitem(QStringLiteral("ค้นหา"), this));
    for (size_t i = 0; i < def_.modes.size(); ++i) {
        auto* b = new txtdata(this);
        b->setMask(QString(def_.modes[i].width, QLatin1Char('X')));
        b->setToolTip(QStringLiteral("คีย์ข้อความบางส่วนได้"));
        // With charPixels 8, a width of 30 asks for 8 * 30 + 20 = 260 pixels; a boxCap of 200
        // would hold it at 200.
        b->setMinimumWidth(std::min(def_.look.boxCap, def_.look.charPixels * def_.modes[i].width + 20));
        boxes_.push_back(b);
        search->addWidget(b, 1);
        // textEdited comes from the user's changes and not from setText, so the emptying in
        // setMode starts no search.
        connect(b, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            runGuarded([&] {
                run_->search(int(i), text);
                moved();
            });
        });
    }
    // The installation's pictures of the two buttons, or the style's own where a picture is missing.
    auto picture = [this](const char* file, QStyle::StandardPixmap fallback) {
        QPixmap p;
        const QString path = QDir(session().programFolder).filePath(QString::fromLatin1(file));
        // An empty folder would make the path relative to the working directory, so no picture is
        // loaded then.
        if (!session().programFolder.isEmpty() && QFileInfo(path).isFile() && p.load(path)) return QIcon(p);
        return style()->standardIcon(fallback);
    };
    first_ = new QPushButton(this);
    first_->setIcon(picture("cdtopf8.bmp", QStyle::SP_MediaSkipBackward));
    first_->setToolTip(def_.firstTip);
    last_ = new QPushButton(this);
    last_->setIcon(picture("cdbotf9.bmp", QStyle::SP_MediaSkipForward));
    last_->setToolTip(def_.lastTip);
    for (QPushButton* b : {first_, last_}) {
        b->setFocusPolicy(Qt::NoFocus); // no tab stop
        search->addWidget(b);
    }
    lay->addLayout(search);

    hint_ = new lbitem(def_.hint.join(QLatin1Char('\n')), this);
    lay->addWidget(hint_);

    std::vector<GridColumn> columns;
    for (const PickerColumn& c : def_.columns)
        columns.push_back({c.header, c.field, false, c.width, c.display});
    // Grid columns stand in the order of def_.columns; columnOf and chooseCell use one index for
    // both.
    grid_ = new MasterGrid(run_->cursor(), std::move(columns), this);
    for (size_t i = 0; i < def_.columns.size(); ++i)
        if (!def_.columns[i].tip.isEmpty()) grid_->setHeaderToolTip(int(i), def_.columns[i].tip);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (def_.look.stretchLast) grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumSize(def_.look.gridWidth, def_.look.gridHeight);
    lay->addWidget(grid_, 1);
    connect(grid_, &MasterGrid::cellClicked, this,
            [this](int row, int column) { runGuarded([&] { chooseCell(row, column); }); });

    cancel_ = new QPushButton(QStringLiteral("ยกเลิก Esc"), this);
    lay->addWidget(cancel_, 0, Qt::AlignRight);
    onClick(cancel_, [this] {
        run_->cancel();
        reject();
    });
    onClick(first_, [this] {
        run_->first();
        moved();
        // The buttons take no focus themselves, so it is put on the grid, at the row just reached.
        grid_->setFocus(Qt::OtherFocusReason);
    });
    onClick(last_, [this] {
        run_->last();
        moved();
        grid_->setFocus(Qt::OtherFocusReason);
    });
    bindCaptionKeys();
    // These two buttons show a picture and have no caption to read a key from, so their keys are
    // named here.
    bindKey(QKeyCombination(Qt::Key_F8), first_);
    bindKey(QKeyCombination(Qt::Key_F9), last_);

    // The preset mode: its box shown, empty; the list as the caller left it.
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setVisible(int(i) == mode_);
    // Set directly and not through setMode, which would go to the first row and lose the caller's
    // position. startMode must be a valid index when there are modes; a definition without modes
    // skips both lines.
    if (!options_.empty()) options_[size_t(mode_)]->setChecked(true);
    if (!boxes_.empty()) setFocusProxy(boxes_[size_t(mode_)]);
}

Picker::~Picker() = default;

int Picker::columnOf(const QString& field) const {
    for (size_t i = 0; i < def_.columns.size(); ++i)
        if (def_.columns[i].field == field) return int(i);
    return -1;
}

void Picker::moved() {
    grid_->reload();
}

void Picker::setMode(int mode) {
    run_->first();
    moved();
    mode_ = mode;
    options_[size_t(mode)]->setChecked(true);
    txtdata* box = boxes_[size_t(mode)];
    box->setText(QString()); // not a search: the list stays whole until the user types
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setVisible(int(i) == mode);
    setFocusProxy(box);
    box->setFocus(Qt::OtherFocusReason);
}

void Picker::chooseCell(int row, int column) {
    // Covers a run that has already ended, and Enter pressed with no current cell, where row or
    // column is below zero.
    if (run_->finished() || row < 0 || row >= grid_->rowCount() || column < 0 ||
        column >= int(def_.columns.size()))
        return;
    if (!def_.columns[size_t(column)].chooses) return;
    // The record is read from the grid's current row by currentRecno, so the row asked for is made
    // current first.
    if (grid_->currentRow() != row) grid_->setCurrentCell(row, column);
    if (run_->choose(grid_->currentRecno(), def_.columns[size_t(column)].field)) accept();
}

bool Picker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        // The keypad's Enter carries KeypadModifier and counts too; Shift+Enter does not. The
        // modal test leaves the key alone while another modal window lies over this one.
        if (enter && (ke->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            QApplication::activeModalWidget() == this) {
            runGuarded([&] { chooseCell(grid_->currentRow(), grid_->currentColumn()); });
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void Picker::done(int r) {
    if (!run_->finished()) runGuarded([this] { run_->cancel(); });
    Form::done(r);
}

// ---------------------------------------------------------------------------------------------
// Running

bool runPicker(const PickerDef& def) {
    if (const std::optional<PickerAnswer> answer = takeScriptedAnswer()) {
        const PickerAnswer& a = *answer;
        PickerRun run(def);
        if (a.column.isEmpty()) {
            run.cancel();
            return false;
        }
        // A scripted choice that the run refuses throws, so it cannot pass for a cancel, which the
        // script gives as an empty column.
        if (!run.choose(a.recno, a.column))
            throw std::logic_error(
                QStringLiteral("scripted pick of record %1 in column %2: %3 does not offer it")
                    .arg(a.recno)
                    .arg(a.column, def.caption)
                    .toStdString());
        return true;
    }
    // The parent is the modal window now open, so a picker called from a dialog stays over it;
    // null when there is none.
    Picker p(def, QApplication::activeModalWidget());
    p.exec();
    return p.run().choseRow();
}

} // namespace mrv
