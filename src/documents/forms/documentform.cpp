#include "documents/forms/documentform.h"

#include "core/errorhandler.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "documents/forms/kindwidgets.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <stdexcept>

#include <set>

namespace mrv::documents {

namespace {

QString rtrimmed(const QString& s) {
    return db::rtrimmed(s);
}

// A row of pieces laid out left to right.
QHBoxLayout* rowLayout() {
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    return h;
}

// A cell keeps its own width: the row's stretch takes what is left.
QWidget* cellOf(QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setLayout(rowLayout());
    w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return w;
}

void addTo(QWidget* cell, QWidget* w) {
    static_cast<QHBoxLayout*>(cell->layout())->addWidget(w);
}

// The key a caption's end names as "^H": Ctrl with that letter.
std::optional<QKeyCombination> ctrlKeyOf(const QString& caption) {
    const QString t = caption.trimmed();
    if (t.size() >= 2 && t[t.size() - 2] == u'^' && t.back().isLetter() && t.back().unicode() < 0x80)
        return QKeyCombination(Qt::ControlModifier,
                               Qt::Key(Qt::Key_A + (t.back().toUpper().unicode() - 'A')));
    return std::nullopt;
}

// The pictures of buttons without a caption, by their look.
QStyle::StandardPixmap pictureOf(const QString& look) {
    static const std::map<QString, QStyle::StandardPixmap> pictures = {
        {QStringLiteral("pick"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("fill"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("default"), QStyle::SP_ArrowLeft},
        {QStringLiteral("value"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("keep"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("restore"), QStyle::SP_BrowserReload},
    };
    auto it = pictures.find(look);
    return it == pictures.end() ? QStyle::SP_ArrowRight : it->second;
}

QString linkRowText(const db::Assignments& row) {
    QStringList parts;
    for (const auto& [column, v] : row) {
        if (v.isNumber())
            parts << (column == QLatin1String("d_num14_2") ? formnum(v.toNumber()) : v.toNumber().toString());
        else if (v.isDate())
            parts << datetocwOrBlank(v.toDate());
        else
            parts << rtrimmed(v.toText());
    }
    return parts.join(QStringLiteral("  "));
}

// A piece of a page: a cell placed on the current row while it fits.
struct Piece {
    QWidget* cell;
    bool ownRow = false, breakBefore = false;
};

// The width a cell takes on its row: its own, or the width a table gave it.
int widthOf(const QWidget* cell) {
    return std::max(cell->sizeHint().width(), cell->minimumWidth());
}

// A table's rows made to line up: each row starts a row of the page; the pieces at one place of
// every row, the cells of a column among them, as wide as the widest; the boxes' labels of a column
// as wide as the widest and its label head; a column with no box a blank cell before the next
// column's; the heads in a row of their own before the first row, each over the left edge of its
// box (of its label), what stands by them (`beside`, may be null) at their row's end.
void layOutTable(const Table& t, std::vector<Piece>& pieces, const std::map<QString, QWidget*>& cells,
                 const std::map<QString, QLabel*>& labels, QWidget* page, const QFontMetrics& fm,
                 QWidget* beside) {
    const size_t columns = t.columns.size();
    auto cellOfBox = [&cells](const QString& id) -> QWidget* {
        auto it = cells.find(id);
        return it == cells.end() ? nullptr : it->second;
    };
    auto indexOf = [&pieces](const QWidget* cell) {
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].cell == cell) return int(i);
        return -1;
    };
    auto boxAt = [&t](size_t r, size_t c) { return c < t.rows[r].size() ? t.rows[r][c] : BoxRef(); };

    // Labels and the place of the boxes in their cells.
    std::vector<int> labelWidth(columns, 0);
    for (size_t c = 0; c < columns; ++c) {
        bool labelled = false;
        int widest = fm.horizontalAdvance(t.columns[c].labelHead);
        for (size_t r = 0; r < t.rows.size(); ++r) {
            auto it = labels.find(boxAt(r, c));
            if (it == labels.end()) continue;
            labelled = true;
            widest = std::max(widest, it->second->sizeHint().width());
        }
        if (!labelled && !t.columns[c].labelHead.isEmpty())
            throw std::logic_error("a label head over boxes without labels: " +
                                   t.columns[c].labelHead.toStdString());
        if (!labelled) continue;
        labelWidth[c] = widest;
        for (size_t r = 0; r < t.rows.size(); ++r) {
            auto it = labels.find(boxAt(r, c));
            if (it != labels.end()) it->second->setMinimumWidth(widest);
        }
    }
    auto boxOffset = [&labelWidth](size_t c) { return labelWidth[c] ? labelWidth[c] + 4 : 0; };

    // A column that holds nothing: a blank cell of its head's width before the next column's cell.
    std::map<const QWidget*, size_t> columnOf;
    for (size_t r = 0; r < t.rows.size(); ++r)
        for (size_t c = 0; c < columns; ++c) {
            if (QWidget* cell = cellOfBox(boxAt(r, c))) {
                columnOf[cell] = c;
                static_cast<QHBoxLayout*>(cell->layout())->addStretch(); // its pieces at their widths
                cell->layout()->invalidate();
                continue;
            }
            QWidget* next = nullptr;
            for (size_t n = c + 1; n < columns && !next; ++n)
                next = cellOfBox(boxAt(r, n));
            const int at = next ? indexOf(next) : -1;
            if (at < 0) continue;
            auto* blank = new QWidget(page);
            blank->setFixedWidth(fm.horizontalAdvance(t.columns[c].head) + 8);
            pieces.insert(pieces.begin() + at, {blank, false, false});
            columnOf[blank] = c;
        }

    // The pieces of each row: from its first cell to the next row's, or as many as the first row has.
    std::vector<size_t> firsts;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        int first = -1;
        for (size_t c = 0; c < columns && first < 0; ++c)
            if (QWidget* cell = cellOfBox(boxAt(r, c))) first = indexOf(cell);
        if (first < 0) continue;
        pieces[size_t(first)].breakBefore = true;
        firsts.push_back(size_t(first));
    }
    if (firsts.empty()) {
        if (beside) pieces.push_back({beside, false, true});
        return;
    }
    std::vector<std::vector<size_t>> rows;
    for (size_t first : firsts) {
        std::vector<size_t> row;
        for (size_t i = first; i < pieces.size(); ++i) {
            if (i > first && (pieces[i].ownRow || pieces[i].breakBefore)) break;
            if (!rows.empty() && row.size() == rows.front().size()) break;
            row.push_back(i);
        }
        rows.push_back(row);
    }

    // The widths at each place of the rows.
    const size_t places = rows.front().size();
    std::vector<int> widths(places, 0);
    for (const std::vector<size_t>& row : rows)
        for (size_t j = 0; j < row.size() && j < places; ++j) {
            QWidget* cell = pieces[row[j]].cell;
            int need = widthOf(cell);
            auto col = columnOf.find(cell);
            if (col != columnOf.end()) {
                const size_t c = col->second;
                need = std::max({need, boxOffset(c) + fm.horizontalAdvance(t.columns[c].head) + 8,
                                 fm.horizontalAdvance(t.columns[c].labelHead) + 8});
            }
            widths[j] = std::max(widths[j], need);
        }
    for (const std::vector<size_t>& row : rows)
        for (size_t j = 0; j < row.size() && j < places; ++j)
            pieces[row[j]].cell->setFixedWidth(widths[j]);

    // The heads, over the first row's places.
    if (std::all_of(t.columns.begin(), t.columns.end(),
                    [](const TableColumn& c) { return c.head.isEmpty() && c.labelHead.isEmpty(); })) {
        if (beside) pieces.insert(pieces.begin() + long(rows.front().front()), {beside, true, false});
        return;
    }
    auto* heads = new QWidget(page);
    auto* lay = rowLayout();
    lay->setSpacing(8);
    heads->setLayout(lay);
    for (size_t j = 0; j < places; ++j) {
        auto* holder = new QWidget(heads);
        holder->setFixedSize(widths[j], fm.height() + 6);
        auto col = columnOf.find(pieces[rows.front()[j]].cell);
        if (col != columnOf.end()) {
            const TableColumn& c = t.columns[col->second];
            auto place = [holder](const QString& text, int x) {
                auto* l = new lbitem(text, holder);
                l->adjustSize();
                l->move(x, 0);
            };
            if (!c.labelHead.isEmpty()) place(c.labelHead, 0);
            if (!c.head.isEmpty()) place(c.head, boxOffset(col->second));
        }
        lay->addWidget(holder);
    }
    if (beside) lay->addWidget(beside);
    lay->addStretch();
    pieces.insert(pieces.begin() + long(rows.front().front()), {heads, true, false});
}

class LinkCombo : public QComboBox {
public:
    LinkCombo(std::function<void(LinkCombo*)> refill, QWidget* parent)
        : QComboBox(parent), refill_(std::move(refill)) {}
    void showPopup() override {
        refill_(this);
        QComboBox::showPopup();
    }

private:
    std::function<void(LinkCombo*)> refill_;
};

} // namespace

DocumentForm::DocumentForm(const DocumentDef& def, const cases::CaseContext& context, DocumentHost& host,
                           ReportOutput& reports, QWidget* parent)
    : Form(parent), prints_(reports) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (auto* h = dynamic_cast<FormHost*>(&host)) h->setForm(this);
    prints_.setForm(this);
    model_ = std::make_unique<DocumentModel>(def, context, host, prints_);
    opened_ = model_->open() == Outcome::Done;
    build();
    if (opened_) {
        setWindowTitle(model_->caption());
        repaint();
    }
}

DocumentForm::~DocumentForm() = default;

QWidget* DocumentForm::box(const QString& id) const {
    auto it = boxes_.find(id);
    return it == boxes_.end() ? nullptr : it->second;
}

QRadioButton* DocumentForm::option(const QString& id, int n) const {
    // Also where the option was put at the head of its own line.
    return box(id) ? findChild<QRadioButton*>(optionName(id, n)) : nullptr;
}

QAbstractButton* DocumentForm::button(const QString& id) const {
    auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

QCheckBox* DocumentForm::flag(int n) const {
    auto it = flags_.find(n);
    return it == flags_.end() ? nullptr : it->second;
}

QComboBox* DocumentForm::link(const QString& id) const {
    auto it = links_.find(id);
    return it == links_.end() ? nullptr : it->second;
}

// --- building

void DocumentForm::build() {
    const DocumentDef& d = model_->def();
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(6, 4, 6, 4);
    lay->setSpacing(2);
    pages_ = new PageFrame(PageFrame::Look::Buttons, this);
    for (int i = 0; i < int(d.pages.size()); ++i) {
        pages_->addPage(d.pages[size_t(i)].caption, buildPage(i));
        pages_->setEntryStep(i, [this, i] {
            if (model_->closed()) return;
            model_->showPage(i);
            afterModel();
        });
    }
    lay->addWidget(pages_, 1);

    auto* bottom = rowLayout();
    for (const Button& b : d.buttons)
        if (b.page < 0) bottom->addWidget(buttonWidget(b, this));
    bottom->addStretch();
    close_ = new QPushButton(QStringLiteral("จบ Esc"), this);
    close_->setFocusPolicy(Qt::NoFocus);
    bottom->addWidget(close_);
    lay->addLayout(bottom);
    // Esc and the close box: with nothing typed since the last save the form closes and stores
    // nothing; otherwise the model asks whether to save first.
    onClick(close_, [this] {
        leaveFocus(); // what is being typed reaches the model first
        model_->requestClose();
        afterModel();
    });
    bindKeys();
}

QWidget* DocumentForm::buildPage(int page) {
    const DocumentDef& d = model_->def();
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(1);
    const QFontMetrics fm(font());

    if (const PagePart* part = pagePart(d.pages[size_t(page)].kind->name)) (*part)(*this, w, v);

    // The pieces of the page in order; each is a cell placed on the current row while it fits.
    std::vector<Piece> pieces;
    std::map<QString, QLabel*> boxLabels; // the label drawn before a box
    std::set<QString> placed;             // boxes, texts and signer boxes drawn, for what stands beside them
    std::set<QString> besideDone;
    std::map<QString, QWidget*> wordingCells; // named wording, for the options that precede it

    auto besideOf = [&](const QString& anchor, QWidget* cell) {
        if (anchor.isEmpty() || besideDone.count(anchor)) return;
        besideDone.insert(anchor);
        for (const Button& b : d.buttons)
            if (b.page == page && b.beside == anchor) addTo(cell, buttonWidget(b, cell));
        for (const LinkList& l : d.links)
            if (l.page == page && l.beside == anchor) addTo(cell, linkWidget(l, cell));
        for (const Flag& f : d.flags)
            if (f.page == page && f.beside == anchor) addTo(cell, flagWidget(f, cell));
    };
    // The wording after a box: the first text, when short, goes on with the box's row (the unit
    // after an amount); the others stand on rows of their own, wrapped between words.
    auto textsAfter = [&](const QString& anchor, bool flows) {
        for (const Text& t : d.texts) {
            if (t.page != page || t.after != anchor) continue;
            QWidget* cell = cellOf(w);
            const QString said = model_->text(t);
            const bool inRow = (flows || t.sameRow) && !t.heading && fm.horizontalAdvance(said) < 360;
            flows = false;
            // What stands by the wording (its element flag) goes first, the wording takes the row;
            // a heading goes first and what it heads follows it.
            if (!t.id.isEmpty()) {
                placed.insert(t.id);
                wordingCells[t.id] = cell;
                if (!t.heading) besideOf(t.id, cell);
            }
            if (t.shown) captions_.emplace_back(cell, t.shown);
            auto* l = new lbitem(said, cell);
            l->setWordWrap(!inRow && !t.heading);
            static_cast<QHBoxLayout*>(cell->layout())->addWidget(l, inRow || t.heading ? 0 : 1);
            if (t.heading) {
                if (!t.id.isEmpty()) besideOf(t.id, cell);
                static_cast<QHBoxLayout*>(cell->layout())->addStretch(1);
            }
            if (!inRow) cell->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            pieces.push_back({cell, !inRow, false});
        }
    };
    // A box of a block in a cell: its label unless the block's caption already says it, or the box
    // is a tick box, which carries its label itself.
    // A signer's name (with the rank before it) may stand between "(" and ")", what stands by it after.
    auto boxCell = [&](const Box& b, const QString& caption, QWidget* cell, bool open = false,
                       bool close = false) {
        const QString label = model_->label(b);
        if (!label.isEmpty() && !caption.contains(label) && b.kind != &kinds::check()) {
            auto* l = new lbitem(label, cell);
            addTo(cell, l);
            boxLabels[b.id] = l;
            if (b.labelOf) labels_[b.id] = l;
        }
        if (open) addTo(cell, new lbitem(QStringLiteral("("), cell));
        addTo(cell, boxWidget(b, cell));
        if (close) addTo(cell, new lbitem(QStringLiteral(")"), cell));
        placed.insert(b.id);
        cells_[b.id] = cell;
        besideOf(b.id, cell);
    };

    // Fixed wording at the page's top.
    textsAfter(QString(), false);
    for (const Box& b : d.boxes) {
        if (b.page != page || b.hidden || placed.count(b.id)) continue;
        const Signer* signer = nullptr;
        for (const Signer& s : d.signers)
            if (s.page == page && (s.rank == b.id || s.name == b.id || s.position == b.id ||
                                   s.position2 == b.id || s.date == b.id))
                signer = &s;
        if (!b.twin.isEmpty() && cells_.count(b.twin)) {
            // Beside its twin, under the twin's label: one of the two shows at a time.
            QWidget* cell = cells_[b.twin];
            auto* row = static_cast<QHBoxLayout*>(cell->layout());
            row->insertWidget(row->indexOf(boxes_[b.twin]) + 1, boxWidget(b, cell));
            placed.insert(b.id);
            cells_[b.id] = cell;
            continue;
        }
        if (!signer) {
            QWidget* cell = cellOf(w);
            boxCell(b, QString(), cell);
            pieces.push_back({cell, false, b.rowStart});
            textsAfter(b.id, true);
            continue;
        }
        // A signer block starts a row: the caption with the rank and name, then the position lines
        // and the date, each flowing on as room allows.
        QWidget* first = cellOf(w);
        if (!signer->caption.isEmpty()) {
            auto* caption = new lbitem(signer->caption, first);
            addTo(first, caption);
            if (signer->captionShown) captions_.emplace_back(caption, signer->captionShown);
        }
        bool firstUsed = false, opened = false;
        QStringList parts = {signer->rank, signer->name, signer->position, signer->position2, signer->date};
        for (int i = 0; i < parts.size(); ++i) {
            const Box* part = parts[i].isEmpty() ? nullptr : d.box(parts[i]);
            if (!part || part->hidden) continue;
            if (i <= 1) {
                const bool isName = i == 1;
                const bool open = !opened && (signer->bracket == Signer::Bracket::RankAndName ||
                                              (signer->bracket == Signer::Bracket::Name && isName));
                opened = opened || open;
                boxCell(*part, signer->caption, first, open, isName && opened);
                if (!firstUsed) pieces.push_back({first, false, true});
                firstUsed = true;
                continue;
            }
            QWidget* cell = cellOf(w);
            boxCell(*part, signer->caption, cell);
            pieces.push_back({cell, false, false});
        }
        for (const QString& id : parts)
            if (!id.isEmpty()) textsAfter(id, false);
    }

    // Options that each precede their own line move to its head, before the rows measure the cells.
    for (const Box& b : d.boxes) {
        if (b.page != page) continue;
        for (int n = 1; n <= int(b.optionRows.size()); ++n) {
            const QString& at = b.optionRows[size_t(n - 1)];
            QWidget* cell = cells_.count(at)         ? cells_[at]
                            : wordingCells.count(at) ? wordingCells[at]
                                                     : nullptr;
            auto* r = w->findChild<QRadioButton*>(optionName(b.id, n));
            if (!cell || !r) throw std::logic_error("no line for option " + b.id.toStdString());
            r->parentWidget()->layout()->removeWidget(r);
            static_cast<QHBoxLayout*>(cell->layout())->insertWidget(0, r);
        }
    }

    // What stands by a table's heads, gathered before the rest goes to the page's end.
    std::map<const Table*, QWidget*> besideHeads;
    for (const Table& t : d.tables)
        if (t.page == page && !t.id.isEmpty()) {
            QWidget* cell = cellOf(w);
            besideOf(t.id, cell);
            besideHeads[&t] = cell;
        }

    // What stands by nothing drawn: a row at the page's end.
    QWidget* rest = cellOf(w);
    bool restUsed = false;
    for (const Button& b : d.buttons)
        if (b.page == page && !besideDone.count(b.beside)) {
            addTo(rest, buttonWidget(b, rest));
            restUsed = true;
        }
    for (const LinkList& l : d.links)
        if (l.page == page && !besideDone.count(l.beside)) {
            addTo(rest, linkWidget(l, rest));
            restUsed = true;
        }
    for (const Flag& f : d.flags)
        if (f.page == page && !besideDone.count(f.beside)) {
            addTo(rest, flagWidget(f, rest));
            restUsed = true;
        }
    if (restUsed) pieces.push_back({rest, false, true});

    // The colour legend, on the first page unless the document puts it on another.
    if (page == d.legendPage) {
        const QString samples[] = {QStringLiteral("อักษรสีแดง/พื้นสีขาว แก้ไขส่งค่าพิมพ์ ไม่บันทึกจัดเก็บ"),
                                   QStringLiteral("อักษรน้ำเงิน/พื้นสีขาว แก้ไขส่งค่าพิมพ์ บันทึกจัดเก็บด้วย"),
                                   QStringLiteral("อักษรน้ำเงิน/พื้นสีเทา Link ค่ามา แก้ไขไม่ได้")};
        for (int i = 0; i < 3; ++i) {
            QWidget* cell = cellOf(w);
            if (i == 0) addTo(cell, new lbitem(QStringLiteral("หมายเหตุ"), cell));
            addTo(cell, new lbitem((i == 0 ? QStringLiteral("ข้อความใน Text Box  ") : QString()) +
                                       QStringLiteral("%1.").arg(i + 1),
                                   cell));
            Box sample;
            sample.write = i == 0 ? Write::Never : Write::Always;
            sample.readOnly = i == 2;
            QLineEdit* e = i == 2 ? static_cast<QLineEdit*>(new txtbackground(cell)) : new txtdata(cell);
            e->setText(samples[i]);
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            e->setCursorPosition(0);
            e->setFixedWidth(fm.horizontalAdvance(samples[i]) + 16);
            colourBox(e, sample);
            addTo(cell, e);
            pieces.push_back({cell, false, false});
        }
    }

    for (const Table& t : d.tables)
        if (t.page == page)
            layOutTable(t, pieces, cells_, boxLabels, w, fm,
                        besideHeads.count(&t) ? besideHeads[&t] : nullptr);

    // The rows.
    QHBoxLayout* row = nullptr;
    int used = 0;
    auto newRow = [&] {
        if (row) row->addStretch();
        row = rowLayout();
        row->setSpacing(8);
        v->addLayout(row);
        used = 0;
    };
    for (const Piece& p : pieces) {
        const int width = widthOf(p.cell);
        if (p.ownRow) {
            if (row) row->addStretch();
            row = nullptr;
            v->addWidget(p.cell);
            continue;
        }
        if (!row || p.breakBefore || (used > 0 && used + width > kRowWidth)) newRow();
        row->addWidget(p.cell);
        used += width + 8;
    }
    if (row) row->addStretch();
    v->addStretch(1);
    return w;
}

QWidget* DocumentForm::boxWidget(const Box& b, QWidget* parent) {
    const BoxWidget& kind = documents::boxWidget(b.kind->name);
    QWidget* widget = kind.make(*this, b, parent);
    const QString tip = model_->tip(b);
    if (!tip.isEmpty() && !kind.ownTips) widget->setToolTip(tip);
    if (b.readOnly) widget->setFocusPolicy(Qt::NoFocus);
    widget->setObjectName(b.id);
    boxes_[b.id] = widget;
    return widget;
}

QWidget* DocumentForm::buttonWidget(const Button& b, QWidget* parent) {
    const QString caption = model_->row() ? model_->buttonCaption(b) : b.caption;
    QAbstractButton* button = nullptr;
    if (caption.isEmpty()) {
        // A picture button: its tooltip tells what it does.
        auto* t = new QToolButton(parent);
        const QStyle::StandardPixmap icon = pictureOf(b.look);
        t->setIcon(style()->standardIcon(icon));
        button = t;
    } else {
        button = new QPushButton(caption, parent);
    }
    button->setToolTip(model_->tip(b));
    // Buttons take no focus; the box being typed in is left before a button acts.
    button->setFocusPolicy(Qt::NoFocus);
    button->setObjectName(b.id);
    const QString id = b.id;
    const QString focusAfter = b.focusAfter;
    onClick(button, [this, id, focusAfter] {
        if (model_->closed()) return;
        leaveFocus();
        model_->press(id);
        afterModel();
        if (QWidget* next = focusAfter.isEmpty() || model_->closed() ? nullptr : box(focusAfter))
            next->setFocus(Qt::OtherFocusReason);
    });
    buttons_[id] = button;
    return button;
}

QWidget* DocumentForm::linkWidget(const LinkList& l, QWidget* parent) {
    const QString id = l.id;
    auto* combo = new LinkCombo(
        [this, id](LinkCombo* c) {
            runGuarded([&] {
                c->clear();
                for (const db::Assignments& row : model_->openLink(id))
                    c->addItem(linkRowText(row));
                c->setCurrentIndex(-1);
            });
        },
        parent);
    combo->setToolTip(QStringLiteral("Link จากรายงานต่างๆ"));
    combo->setFocusPolicy(Qt::NoFocus);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setMinimumWidth(44);
    combo->setMaximumWidth(44);
    combo->view()->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QString(40, u'0')));
    combo->setObjectName(id);
    connect(combo, &QComboBox::activated, this, [this, id](int index) {
        runGuarded([&] {
            model_->pickLink(id, index + 1);
            afterModel();
        });
    });
    links_[id] = combo;
    return combo;
}

QWidget* DocumentForm::flagWidget(const Flag& f, QWidget* parent) {
    // A flag that stands by a word of its own carries it; the others stand by their element, with
    // the words of their own where they have them.
    const bool worded = !f.beside.isEmpty() && f.beside[0].unicode() > 0x7f;
    auto* c = new QCheckBox(!f.caption.isEmpty() ? f.caption
                            : worded             ? QString(f.beside)
                                                 : QString(),
                            parent);
    c->setToolTip(QStringLiteral("พิมพ์"));
    c->setFocusPolicy(Qt::NoFocus);
    c->setObjectName(QStringLiteral("A%1").arg(f.number));
    const int n = f.number;
    connect(c, &QCheckBox::clicked, this, [this, n](bool on) {
        runGuarded([&] {
            model_->setFlag(n, on);
            afterModel();
        });
    });
    flags_[n] = c;
    return c;
}

// --- keys

void DocumentForm::bindKeys() {
    pages_->bindKeys(*this);
    bindKey(QKeyCombination(Qt::Key_Escape), close_);
    const DocumentDef& d = model_->def();
    std::set<int> keys;
    for (const Button& b : d.buttons) {
        Qt::Key k = Form::captionKey(b.key.isEmpty() ? b.caption : b.key);
        if (k != Qt::Key_unknown) keys.insert(int(k));
    }
    for (int k : keys)
        bindKey(QKeyCombination(Qt::Key(k)), [this, k] { pressOnPage(Qt::Key(k)); });
    // Options chosen by Ctrl and a letter ("พิมพ์ข้อมูล ^H"), on their own page. One key may choose
    // on several pages (a wording choice on each page): it is bound once and acts on the shown page.
    struct Choice {
        QString id;
        int n, page;
    };
    std::map<int, std::vector<Choice>> choices;
    for (const Box& b : d.boxes)
        for (int n = 1; n <= int(b.options.size()); ++n)
            if (const std::optional<QKeyCombination> key = ctrlKeyOf(b.options[n - 1]))
                choices[key->toCombined()].push_back({b.id, n, b.page});
    for (const auto& [combined, list] : choices) {
        bindKey(QKeyCombination::fromCombined(combined), [this, list = list] {
            if (model_->closed()) return;
            for (const Choice& c : list) {
                if (pages_->currentPage() != c.page) continue;
                QRadioButton* r = option(c.id, c.n);
                if (!r || !r->isEnabled() || !r->isVisibleTo(this)) continue;
                r->setFocus(Qt::ShortcutFocusReason);
                if (model_->set(c.id, Decimal(c.n))) afterModel();
                return;
            }
        });
    }
}

void DocumentForm::pressOnPage(Qt::Key key) {
    if (model_->closed()) return;
    const int page = pages_->currentPage();
    for (const Button& b : model_->def().buttons) {
        if (b.page != page && b.page >= 0) continue;
        if (Form::captionKey(b.key.isEmpty() ? b.caption : b.key) != key) continue;
        QAbstractButton* w = button(b.id);
        if (!w || !w->isEnabled() || !w->isVisibleTo(this)) continue;
        w->click();
        return;
    }
}

// The box being typed in is left first: its value and its leave rules reach the model.
void DocumentForm::leaveFocus() {
    QWidget* f = QApplication::focusWidget();
    if (f && isAncestorOf(f)) f->clearFocus();
}

// --- repainting

void DocumentForm::afterModel() {
    if (model_->closed()) {
        reject(); // also while hidden behind another form: it does not show again
        return;
    }
    repaint();
}

void DocumentForm::paintBox(const Box& b) {
    QWidget* w = box(b.id);
    if (!w) return;
    const bool shown = model_->visible(b.id);
    auto c = cells_.find(b.id);
    if (c != cells_.end()) {
        // A cell of one box hides whole; a signer's first cell stays while its other box shows.
        bool any = false;
        for (const auto& [other, cell] : cells_)
            if (cell == c->second && model_->visible(other)) any = true;
        c->second->setVisible(any);
    }
    w->setVisible(shown);
    w->setEnabled(model_->enabled(b.id));
    if (auto l = labels_.find(b.id); l != labels_.end()) l->second->setText(model_->label(b));
    documents::boxWidget(b.kind->name).paint(*this, w, b);
}

void DocumentForm::repaint() {
    if (!opened_ || painting_) return;
    painting_ = true;
    const DocumentDef& d = model_->def();
    for (const Box& b : d.boxes)
        paintBox(b);
    for (const Button& b : d.buttons)
        if (QAbstractButton* w = button(b.id)) {
            w->setVisible(model_->visible(b.id));
            if (!model_->buttonCaption(b).isEmpty()) w->setText(model_->buttonCaption(b));
        }
    for (const auto& [id, combo] : links_)
        combo->setVisible(model_->visible(id));
    for (const auto& [n, c] : flags_) {
        c->setChecked(model_->flag(n));
        c->setVisible(model_->visible(QStringLiteral("A%1").arg(n)));
    }
    for (const auto& [caption, shown] : captions_)
        caption->setVisible(shown(*model_));
    if (titleLine_) titleLine_->setText(model_->titleLine());
    painting_ = false;
}

void openDocument(const DocumentDef& def) {
    FormHost host;
    DocumentForm form(def, cases::caseContext(), host);
    if (!form.opened()) return; // the case was gone or changed: its message was shown
    form.exec();
}

} // namespace mrv::documents
