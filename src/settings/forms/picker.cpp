#include "settings/forms/picker.h"

#include "core/errorhandler.h"
#include "core/session.h"
#include "db/codec.h"
#include "db/database.h"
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

#include <deque>
#include <stdexcept>

namespace mrv::settings {

// ---------------------------------------------------------------------------------------------
// Person buffer

namespace {

QString fixed(const QString& s, int width) {
    return db::padToChars(db::cutToChars(s, width), width);
}

QString piece(int from, int width) {
    const db::Value& v = session().dta(45);
    const QString t = v.isText() ? v.toText() : QString();
    return fixed(t.mid(from, width), width);
}

} // namespace

void PersonBuffer::load(const QString& rank, const QString& name, const QString& position) {
    session().dta(45) = fixed(rank, kRank) + fixed(name, kName) + fixed(position, kPosition);
}

void PersonBuffer::fill(const db::Cursor& c, const QString& rankField, const QString& nameField,
                        const QString& positionField) {
    load(c.text(rankField), c.text(nameField), c.text(positionField));
}

QString PersonBuffer::rank() {
    return piece(0, kRank);
}
QString PersonBuffer::name() {
    return piece(kRank, kName);
}
QString PersonBuffer::position() {
    return piece(kRank + kName, kPosition);
}
QString PersonBuffer::text() {
    const db::Value& v = session().dta(45);
    return v.isText() ? v.toText() : QString();
}

bool choosePerson(const std::function<bool()>& picker, const PersonBoxes& boxes) {
    auto textOf = [](QLineEdit* b) { return b ? b->text() : QString(); };
    PersonBuffer::load(textOf(boxes.rank), textOf(boxes.name), textOf(boxes.position));
    if (!picker()) return false;
    // Only a choice touches the boxes: a cancel leaves a 70-character position whole.
    if (boxes.rank) boxes.rank->setText(db::rtrimmed(PersonBuffer::rank()));
    if (boxes.name) boxes.name->setText(db::rtrimmed(PersonBuffer::name()));
    if (boxes.position) boxes.position->setText(db::rtrimmed(PersonBuffer::position()));
    return true;
}

bool choosePerson(const std::function<bool()>& picker, Person& person) {
    PersonBuffer::load(person.rank, person.name, person.position);
    if (!picker()) return false;
    person.rank = db::rtrimmed(PersonBuffer::rank());
    person.name = db::rtrimmed(PersonBuffer::name());
    person.position = db::rtrimmed(PersonBuffer::position());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Searches

qint64 leadingNumber(const QString& text) {
    qint64 n = 0;
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    for (; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < u'0' || u > u'9') break;
        if (n > 99999999999LL) break; // far beyond any field; keeps the number in range
        n = n * 10 + (u - u'0');
    }
    return n;
}

namespace {

// Record numbers as a condition: consecutive ones as ranges, the ranges joined in a balanced tree
// so that a long list stays shallow for the SQL parser.
db::Filter recnosFilter(const std::vector<qint64>& recnos) {
    std::vector<db::Filter> parts;
    for (size_t i = 0; i < recnos.size();) {
        size_t j = i;
        while (j + 1 < recnos.size() && recnos[j + 1] == recnos[j] + 1)
            ++j;
        parts.push_back(db::Filter::recnoIn(recnos[i], recnos[j]));
        i = j + 1;
    }
    if (parts.empty()) return !db::Filter(); // no row
    while (parts.size() > 1) {
        std::vector<db::Filter> joined;
        for (size_t i = 0; i + 1 < parts.size(); i += 2)
            joined.push_back(parts[i] || parts[i + 1]);
        if (parts.size() % 2) joined.push_back(parts.back());
        parts = std::move(joined);
    }
    return parts.front();
}

} // namespace

std::optional<db::Filter> searchFilter(const db::Cursor& c, const SearchMode& mode, const QString& text) {
    if (mode.kind == SearchMode::Kind::Number) {
        if (mode.blankListsAll && text.trimmed().isEmpty()) return std::nullopt;
        return db::Filter::eq(mode.field, db::Value(leadingNumber(text)));
    }
    const qsizetype n = text.trimmed().size();
    if (n == 0) return db::Filter();
    const QString prefix = text.left(n);
    const QString bare = db::rtrimmed(prefix);
    if (bare.size() == prefix.size()) return db::Filter::startsWith(mode.field, prefix);
    // The compared part ends in blanks (the text begins with blanks): the engine's prefix ignores
    // trailing blanks, so the rows are picked here from those that begin with the rest, and handed
    // to the engine by record number.
    const db::FieldDef& f = c.def().field(c.def().fieldIndex(mode.field));
    db::Cursor scan(c.table().database().table(c.def(), c.table().year()));
    scan.setShowDeleted(true);
    scan.setFilter(db::Filter::startsWith(mode.field, bare));
    std::vector<qint64> hits;
    for (bool ok = scan.top(); ok; ok = scan.next())
        if (db::padToChars(scan.text(mode.field), f.width).left(n) == prefix) hits.push_back(scan.recno());
    return recnosFilter(hits);
}

// ---------------------------------------------------------------------------------------------
// PickerRun

PickerRun::PickerRun(const PickerDef& def) : def_(def), cursor_(session().work()[def.table]) {
    cursor_.revert();
    opened_ = cursor_.eof() ? 0 : cursor_.recno();
    session().dta(4) = cursor_.recno();
    cursor_.setFilter(def_.scope);
}

PickerRun::~PickerRun() {
    if (finished_) return;
    try {
        cancel();
    } catch (...) {
        // Closing after an engine error: the handler deals with the tables.
    }
}

void PickerRun::search(int mode, const QString& text) {
    const std::optional<db::Filter> f = searchFilter(cursor_, def_.modes.at(size_t(mode)), text);
    if (!f) {
        cursor_.setFilter(def_.scope);
        return;
    }
    cursor_.setFilter(def_.scope && *f);
    cursor_.top();
}

void PickerRun::first() {
    cursor_.setFilter(def_.scope);
    cursor_.top();
}

void PickerRun::last() {
    cursor_.setFilter(def_.scope);
    cursor_.bottom();
}

bool PickerRun::listed(qint64 recno) const {
    if (recno <= 0) return false;
    const db::Filter now = cursor_.filter();
    cursor_.setFilter(now && db::Filter::recnoIn(recno, recno));
    const bool in = cursor_.count() > 0;
    cursor_.setFilter(now);
    return in;
}

bool PickerRun::choose(qint64 recno, const QString& column) {
    if (finished_) return false;
    bool chooses = false;
    for (const PickerColumn& c : def_.columns)
        if (c.field == column) chooses = c.chooses;
    if (!chooses || !listed(recno)) return false;
    cursor_.go(recno);
    if (def_.chosen) def_.chosen(cursor_, column);
    cursor_.setFilter(db::Filter());
    cursor_.go(recno);
    session().dta(4) = recno;
    finished_ = chose_ = true;
    return true;
}

void PickerRun::cancel() {
    if (finished_) return;
    finished_ = true;
    cursor_.setFilter(db::Filter());
    cursor_.go(opened_); // 0: back at the end
    session().dta(4) = cursor_.recno();
}

// ---------------------------------------------------------------------------------------------
// Picker window

Picker::Picker(const PickerDef& def, QWidget* parent) : Form(parent), def_(def) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (def_.onTop) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags); // no close box: "ยกเลิก Esc" is the way out
    setWindowTitle(def_.caption);
    run_ = std::make_unique<PickerRun>(def_);
    mode_ = def_.startMode;

    auto* lay = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    search->addWidget(new lbitem(QStringLiteral("ค้นหาตาม"), this));
    for (size_t i = 0; i < def_.modes.size(); ++i) {
        auto* o = new QRadioButton(def_.modes[i].option, this);
        options_.push_back(o);
        search->addWidget(o);
        onClick(o, [this, i] { setMode(int(i)); });
    }
    search->addSpacing(12);
    search->addWidget(new lbitem(QStringLiteral("ค้นหา"), this));
    for (size_t i = 0; i < def_.modes.size(); ++i) {
        auto* b = new txtdata(this);
        b->setMask(QString(def_.modes[i].width, QLatin1Char('X')));
        b->setToolTip(QStringLiteral("คีย์ข้อความบางส่วนได้"));
        b->setMinimumWidth(std::min(360, 14 * def_.modes[i].width + 20));
        boxes_.push_back(b);
        search->addWidget(b, 1);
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
    grid_ = new MasterGrid(run_->cursor(), std::move(columns), this);
    for (size_t i = 0; i < def_.columns.size(); ++i)
        if (!def_.columns[i].tip.isEmpty())
            grid_->horizontalHeaderItem(int(i))->setToolTip(def_.columns[i].tip);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setMinimumSize(720, 300);
    lay->addWidget(grid_, 1);
    connect(grid_, &QTableWidget::cellClicked, this,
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
        grid_->setFocus(Qt::OtherFocusReason);
    });
    onClick(last_, [this] {
        run_->last();
        moved();
        grid_->setFocus(Qt::OtherFocusReason);
    });
    bindCaptionKeys();
    bindKey(QKeyCombination(Qt::Key_F8), first_);
    bindKey(QKeyCombination(Qt::Key_F9), last_);

    // The preset mode: its box shown, empty; the list as the caller left it.
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setVisible(int(i) == mode_);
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
    if (run_->finished() || row < 0 || row >= grid_->rowCount() || column < 0 ||
        column >= int(def_.columns.size()))
        return;
    if (!def_.columns[size_t(column)].chooses) return;
    if (grid_->currentRow() != row) grid_->setCurrentCell(row, column);
    if (run_->choose(grid_->currentRecno(), def_.columns[size_t(column)].field)) accept();
}

bool Picker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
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

namespace {
std::deque<PickerAnswer>& script() {
    static std::deque<PickerAnswer> answers;
    return answers;
}
} // namespace

void scriptPicker(const PickerAnswer& answer) {
    script().push_back(answer);
}
void clearPickerScript() {
    script().clear();
}
std::optional<PickerAnswer> takeScriptedAnswer() {
    if (script().empty()) return std::nullopt;
    const PickerAnswer a = script().front();
    script().pop_front();
    return a;
}
size_t scriptedPickers() {
    return script().size();
}

bool runPicker(const PickerDef& def) {
    if (const std::optional<PickerAnswer> answer = takeScriptedAnswer()) {
        const PickerAnswer& a = *answer;
        PickerRun run(def);
        if (a.column.isEmpty()) {
            run.cancel();
            return false;
        }
        if (!run.choose(a.recno, a.column))
            throw std::logic_error(
                QStringLiteral("scripted pick of record %1 in column %2: %3 does not offer it")
                    .arg(a.recno)
                    .arg(a.column, def.caption)
                    .toStdString());
        return true;
    }
    Picker p(def, QApplication::activeModalWidget());
    p.exec();
    return p.run().choseRow();
}

} // namespace mrv::settings
