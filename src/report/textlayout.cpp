#include "report/textlayout.h"

#include "db/codec.h"
#include "report/advances.h"
#include "report/linebreak.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextOption>

#include <cmath>

namespace mrv::report {

QFont makeFont(const FontStyle& style) {
    QFont f(style.family);
    f.setPixelSize(std::max(1, int(std::lround(style.size * kUnitsPerPoint))));
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferQuality));
    return f;
}

SetLines::SetLines(std::shared_ptr<QTextLayout> layout)
    : layout_(std::move(layout)), count_(layout_->lineCount()) {}

SetLines::SetLines(std::shared_ptr<const QTextLayout> layout, int from, int count)
    : layout_(std::move(layout)), from_(from), count_(count) {}

bool SetLines::whole() const {
    return from_ == 0 && count_ == layout_->lineCount();
}

QString SetLines::text() const {
    if (whole()) return layout_->text();
    QString text;
    for (int i = 0; i < count_; ++i) {
        const QTextLine l = lineAt(i);
        text += layout_->text().mid(l.textStart(), l.textLength());
    }
    if (text.endsWith(QChar(QChar::LineSeparator))) text.chop(1);
    return text;
}

QRectF SetLines::boundingRect() const {
    if (whole()) return layout_->boundingRect();
    // As the layout measures all of its lines.
    QRectF box;
    for (int i = 0; i < count_; ++i) {
        const QTextLine l = lineAt(i);
        const QRectF r(l.x(), l.y(), std::max(l.width(), l.naturalTextWidth()), std::ceil(l.height()));
        box = i == 0 ? r : box.united(r);
    }
    return box;
}

void SetLines::draw(QPainter* painter, const QPointF& origin) const {
    if (whole()) return layout_->draw(painter, origin);
    for (int i = 0; i < count_; ++i)
        lineAt(i).draw(painter, origin);
}

SetLines SetLines::part(int from, int count) const {
    return SetLines(layout_, from_ + from, count);
}

void TextBlock::draw(QPainter& painter, const QPointF& origin) const {
    for (const auto& p : paragraphs)
        p->draw(&painter, origin);
}

QString TextBlock::text() const {
    QStringList parts;
    for (const auto& p : paragraphs)
        parts << QString(p->text()).remove(QChar(QChar::LineSeparator));
    return parts.join(u'\n');
}

namespace {

// A glyph's box, read from its outline once per font (the ink checks ask for every glyph of a page).
QRectF glyphBox(const QRawFont& font, quint32 glyph) {
    static QHash<QRawFont, QHash<quint32, QRectF>> known;
    QHash<quint32, QRectF>& boxes = known[font];
    if (auto it = boxes.constFind(glyph); it != boxes.constEnd()) return *it;
    const QRectF box = font.boundingRect(glyph);
    boxes.insert(glyph, box);
    return box;
}

void addGlyphBoxes(const QTextLine& line, const QPointF& origin, std::vector<QRectF>& out) {
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < indexes.size(); ++g) {
            const QRectF box = glyphBox(font, indexes[g]);
            if (!box.isEmpty()) out.push_back(box.translated(positions[g] + origin)); // blanks have none
        }
    }
}

} // namespace

std::vector<TextBlock::InkLine> TextBlock::inkLines(const QPointF& origin) const {
    std::vector<InkLine> out;
    for (const auto& p : paragraphs) {
        const double letters = markReach(p->font()).letters;
        for (int i = 0; i < p->lineCount(); ++i) {
            const QTextLine line = p->lineAt(i);
            InkLine ink;
            ink.baseline = origin.y() + line.y() + line.ascent();
            ink.lettersTop = ink.baseline - letters;
            addGlyphBoxes(line, origin, ink.glyphs);
            out.push_back(std::move(ink));
        }
    }
    return out;
}

std::vector<QRectF> TextBlock::glyphBoxes(const QPointF& origin) const {
    std::vector<QRectF> out;
    for (const auto& p : paragraphs)
        for (int i = 0; i < p->lineCount(); ++i)
            addGlyphBoxes(p->lineAt(i), origin, out);
    return out;
}

std::vector<QRectF> TextBlock::lineGlyphs(size_t line, const QPointF& origin) const {
    std::vector<QRectF> out;
    if (line >= lines.size()) return out;
    // Found by its baseline: a parted text keeps the lines of its paragraphs, not their empty ones.
    const double baseline = lines[line].baseline;
    for (const auto& p : paragraphs)
        for (int i = 0; i < p->lineCount(); ++i) {
            const QTextLine l = p->lineAt(i);
            if (std::abs(l.y() + l.ascent() - baseline) < 1) {
                addGlyphBoxes(l, origin, out);
                return out;
            }
        }
    return out;
}

MarkReach markReach(const QFont& font) {
    // Asked for at every dotted line: measured once per face and size.
    static QHash<QString, MarkReach> known;
    const QString key = font.key();
    if (auto it = known.constFind(key); it != known.constEnd()) return *it;
    const auto reach = [&font](const QString& text) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        std::vector<QRectF> boxes;
        addGlyphBoxes(line, {}, boxes);
        double above = 0, below = 0;
        for (const QRectF& b : boxes) {
            above = std::max(above, line.ascent() - b.top());
            below = std::max(below, b.bottom() - line.ascent());
        }
        return std::pair{above, below};
    };
    MarkReach r;
    r.letters = reach(QStringLiteral("กขคมรอ")).first;
    r.marks = reach(QStringLiteral("กิ กี กึ กื กั ก่ ก้")).first;
    r.stacked = reach(QStringLiteral("กิ่ กี้ กั๊ ดิ์ ปี๊ ฟื้")).first;
    r.below = std::max(QFontMetricsF(font).descent(), reach(QStringLiteral("กุ กู ญ ฐ ฏ ฤ")).second);
    known.insert(key, r);
    return r;
}

double dotDrop(const QFont& font) {
    return markReach(font).below + mm(kInkGapMm) + mm(kDotPenMm) / 2;
}

double dottedPitch(const QFont& font) {
    return dotDrop(font) + mm(kDotPenMm) / 2 + mm(kInkGapMm) + markReach(font).marks;
}

double clearBelow(const QRectF& above, double aboveBaseline, const QRectF& below, double belowLetters) {
    const double gap = mm(kLetterGapMm);
    if (below.right() + gap <= above.left() || below.left() >= above.right() + gap) return 0;
    if (below.bottom() <= belowLetters - gap) // a mark over the letters: it keeps under the baseline above
        return above.top() >= aboveBaseline + gap
                   ? 0
                   : std::min(above.bottom() + gap, aboveBaseline + gap) - below.top();
    return above.bottom() + gap - below.top();
}

double clearBelowDots(double y, double x0, double x1, double width, const QRectF& below) {
    const double gap = mm(kInkGapMm), half = width / 2;
    if (below.right() + gap <= x0 - half || below.left() >= x1 + half + gap) return 0;
    return y + half + gap - below.top();
}

QString lineText(const SetLines& paragraph, int line) {
    const QTextLine l = paragraph.lineAt(line);
    QString t = paragraph.layout().text().mid(l.textStart(), l.textLength());
    t.remove(QChar(QChar::LineSeparator));
    return t;
}

namespace {

// A paragraph as it is set: its text without the marks of names, its names, and where its lines
// may end (worked out once, at its first wrap, for every size it is then tried in).
struct Paragraph {
    QString text;
    std::vector<Span> names;
    std::shared_ptr<const LineBreaks> breaks;

    QString keyText; // the text and its names, what its line-break places depend on

    const LineBreaks& rule() {
        if (!breaks) breaks = knownBreaks(key());
        return *breaks;
    }

    const QString& key() {
        if (keyText.isEmpty()) {
            keyText = text;
            keyText += QChar(0);
            for (const Span& s : names)
                keyText += QStringLiteral("%1-%2,").arg(s.from).arg(s.to);
        }
        return keyText;
    }

    // Where a text's lines may end depends on its text and names alone: worked out once for each
    // (a page printed again, or the same value on every page, asks for it again).
    std::shared_ptr<const LineBreaks> knownBreaks(const QString& key) const {
        static QHash<QString, std::shared_ptr<const LineBreaks>> known;
        if (auto it = known.constFind(key); it != known.constEnd()) return *it;
        if (known.size() >= 2048) known.clear(); // bounded: a long run of distinct texts starts it afresh
        auto breaks = std::make_shared<const LineBreaks>(text, names);
        known.insert(key, breaks);
        return breaks;
    }
};

std::vector<Paragraph> prepare(const QString& text, const TextOptions& o) {
    // No character that a stored text drops reaches the shapers (Pango aborts on a NUL): a tab prints
    // as a blank, the others as nothing; line feeds alone break the text, and the layout's own line
    // ends are its own.
    QString body = text;
    for (QChar& c : body)
        if (c == u'\t' || c.unicode() == 0x2028 || c.unicode() == 0x2029) c = u' ';
    body = db::withoutDropped(body, u"\n");
    std::vector<Paragraph> out;
    for (const QString& part : body.split(u'\n')) {
        Paragraph p;
        p.text = takeWholeMarks(part, p.names);
        if (o.names)
            for (const QString& name : *o.names) {
                if (name.isEmpty()) continue;
                for (qsizetype at = p.text.indexOf(name); at >= 0;
                     at = p.text.indexOf(name, at + name.size()))
                    p.names.push_back({at, at + name.size()});
            }
        out.push_back(std::move(p));
    }
    return out;
}

QTextOption textOption(const TextOptions& o) {
    QTextOption option;
    switch (o.align) {
    case HAlign::Left:
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        break;
    case HAlign::Center:
        option.setAlignment(Qt::AlignHCenter);
        break;
    case HAlign::Right:
        option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        break;
    case HAlign::Justify:
        option.setAlignment(Qt::AlignJustify);
        break;
    }
    // Lines end where the line-breaking rule puts them (a line separator), never where the toolkit
    // would.
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

// How wide a line of `text` from a to b is, given where each character starts (x): to the end of its
// last mark before any trailing blanks, and the little its last mark reaches past its advance, so that
// a line keeps clear of its box's edge by as much.
template <typename X> WidthOf lineWidths(const QString& text, X x) {
    return [&text, x](qsizetype a, qsizetype b) {
        while (b > a && text.at(b - 1).isSpace())
            --b;
        return x(b) - x(a) + mm(kLineInkMm);
    };
}

double pitchOf(const QFont& slotFont, const TextOptions& o) {
    const QFontMetricsF fm(slotFont);
    return std::max((fm.ascent() + fm.descent()) * o.lineSpacing, o.minPitch);
}

struct SetInfo {
    int lines = 0;
    Inside inside = Inside::Nothing; // how far inside a name or a word a line ends
    bool overflow = false;           // a stretch that may not break runs past its line
};

// The line ends of the paragraphs that wrapped, by text, names, font and width: they depend on
// nothing else.
QHash<QString, LineBreaks::Lines>& measuredLines() {
    static QHash<QString, LineBreaks::Lines> known;
    return known;
}

const LineBreaks::Lines* knownLines(const QString& key) {
    const auto& known = measuredLines();
    const auto it = known.constFind(key);
    return it == known.constEnd() ? nullptr : &*it;
}

void rememberLines(const QString& key, const LineBreaks::Lines& lines) {
    auto& known = measuredLines();
    if (known.size() >= 2048) known.clear(); // bounded: a long run of distinct texts starts it afresh
    known.insert(key, lines);
}

QString brokenAt(const QString& text, const std::vector<qsizetype>& ends) {
    QString broken = text;
    for (auto it = ends.rbegin(); it != ends.rend(); ++it)
        broken.insert(*it, QChar(QChar::LineSeparator));
    return broken;
}

// The paragraphs set in `font` on the line slots of `slotFont` (the font the layout gave): a text set
// smaller to fit keeps its baselines where the given size has them.
std::shared_ptr<TextBlock> setText(std::vector<Paragraph>& paragraphs, const QFont& font,
                                   const QFont& slotFont, const TextOptions& o, SetInfo* info = nullptr) {
    auto block = std::make_shared<TextBlock>();
    const QTextOption option = textOption(o);
    const QFontMetricsF fm(slotFont);
    const double natural = fm.ascent() + fm.descent();
    const double pitch = pitchOf(slotFont, o);
    const double shift = (pitch - natural) / 2; // the glyph line sits in the middle of its slot
    const bool justify = o.align == HAlign::Justify;
    block->descent = fm.descent();
    block->width = o.width;
    block->pitch = pitch;
    SetInfo set;
    double y = 0;
    for (Paragraph& para : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(para.text, font);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        bool first = true;
        const auto place = [&](QTextLine& line) {
            const double indent = first ? o.indent : 0;
            line.setLineWidth(std::max(1.0, o.width - indent));
            // The last line of a justified paragraph keeps its own width.
            if (justify && line.textStart() + line.textLength() >= layout->text().size())
                line.setLineWidth(line.naturalTextWidth());
            const double baseline = y + shift + fm.ascent();
            line.setPosition(QPointF(indent, baseline - line.ascent()));
            double left = indent;
            const double width = line.naturalTextWidth();
            if (o.align == HAlign::Right)
                left = o.width - width;
            else if (o.align == HAlign::Center)
                left = indent + (o.width - indent - width) / 2;
            block->lines.push_back({y, baseline, left, width, first});
            y += pitch;
            first = false;
            ++set.lines;
        };
        // Where a wrapping paragraph's lines end, on the widths of its first and its other lines, and
        // what that says of the paragraph.
        const double firstWidth = std::max(1.0, o.width - o.indent), otherWidth = std::max(1.0, o.width);
        const auto chosen = [&](const WidthOf& widthOf) {
            return para.rule().choose(widthOf, firstWidth, otherWidth);
        };
        const auto taken = [&](const LineBreaks::Lines& lines) {
            set.inside = std::max(set.inside, lines.inside);
            set.overflow = set.overflow || lines.overflow;
        };
        // The paragraph set on the line ends given.
        const auto setBroken = [&](const LineBreaks::Lines& lines) {
            layout->setText(brokenAt(para.text, lines.ends));
            if (justify) layout->setFlags(Qt::TextJustificationForced);
            layout->beginLayout();
            for (QTextLine l = layout->createLine(); l.isValid(); l = layout->createLine())
                place(l);
        };
        // A paragraph already broken into lines in this font and width (a page printed again) is set
        // on its known line ends without being measured first.
        const QString measureKey = o.wrap ? QStringLiteral("%1\n%2\n%3 %4 %5")
                                                .arg(para.key(), font.key())
                                                .arg(o.width, 0, 'g', 17)
                                                .arg(o.indent, 0, 'g', 17)
                                                .arg(int(o.align))
                                          : QString();
        if (const LineBreaks::Lines* known = o.wrap ? knownLines(measureKey) : nullptr) {
            taken(*known);
            setBroken(*known);
            layout->endLayout();
            block->paragraphs.push_back(std::make_unique<SetLines>(std::move(layout)));
            continue;
        }
        // A paragraph too long for its line, broken on its characters' own advances and shaped once,
        // in its lines; kept where each shaped line is as wide as its advances made it.
        if (const auto xs = o.wrap ? characterStarts(para.text, font) : std::nullopt) {
            const qsizetype n = para.text.size();
            const WidthOf widthOf = lineWidths(para.text, [&xs](qsizetype i) { return (*xs)[size_t(i)]; });
            if (widthOf(0, n) - mm(kLineInkMm) > firstWidth) {
                const LineBreaks::Lines lines = chosen(widthOf);
                if (!lines.ends.empty()) {
                    const size_t before = block->lines.size();
                    const double top = y;
                    setBroken(lines);
                    layout->endLayout();
                    bool same = layout->lineCount() == int(lines.ends.size()) + 1;
                    for (int k = 0; same && k < layout->lineCount(); ++k) {
                        const qsizetype a = k == 0 ? 0 : lines.ends[size_t(k - 1)];
                        const qsizetype b = k < int(lines.ends.size()) ? lines.ends[size_t(k)] : n;
                        same = std::abs(layout->lineAt(k).naturalTextWidth() -
                                        (widthOf(a, b) - mm(kLineInkMm))) < 0.5;
                    }
                    if (same) {
                        taken(lines);
                        rememberLines(measureKey, lines);
                        block->paragraphs.push_back(std::make_unique<SetLines>(std::move(layout)));
                        continue;
                    }
                    // Shaping moved a width: measured on the shaped paragraph instead.
                    block->lines.resize(before);
                    set.lines -= layout->lineCount();
                    y = top;
                    first = true;
                    layout->setText(para.text);
                    layout->setFlags(0);
                }
            }
        }
        layout->beginLayout();
        QTextLine line = layout->createLine();
        if (line.isValid()) {
            place(line);
            if (o.wrap && line.naturalTextWidth() > firstWidth) {
                // Too long for one line: where its lines end, measured on this one.
                std::vector<double> xs(size_t(para.text.size() + 1), std::nan(""));
                const LineBreaks::Lines lines = chosen(lineWidths(para.text, [&](qsizetype i) {
                    double& v = xs[size_t(i)];
                    if (std::isnan(v)) v = line.cursorToX(int(i));
                    return v;
                }));
                taken(lines);
                if (!lines.ends.empty()) {
                    rememberLines(measureKey, lines);
                    layout->endLayout();
                    // Set again from the paragraph's first line.
                    block->lines.resize(block->lines.size() - 1);
                    y -= pitch;
                    first = true;
                    --set.lines;
                    setBroken(lines);
                }
            } else if (!o.wrap && line.naturalTextWidth() > firstWidth) {
                set.overflow = true;
            }
        }
        layout->endLayout();
        if (layout->lineCount() == 0) { // an empty paragraph still takes a line
            block->lines.push_back({y, y + shift + fm.ascent(), o.indent, 0, true});
            y += pitch;
            ++set.lines;
        }
        block->paragraphs.push_back(std::make_unique<SetLines>(std::move(layout)));
    }
    block->height = y;
    if (info) *info = set;
    return block;
}

// The widest paragraph of a one-line text set in `f`, with the ink of a last mark or tail that
// reaches past its advance when `ink` (centred, that ink reaches past the centred advance's end).
double widest(const std::vector<Paragraph>& paragraphs, const QFont& f, bool ink, const TextOptions& o) {
    const QFontMetricsF fm(f);
    double w = 0;
    for (const Paragraph& p : paragraphs) {
        const double advance = fm.horizontalAdvance(p.text);
        double reach = advance;
        if (ink) {
            const double right = std::max(advance, fm.tightBoundingRect(p.text).right());
            reach = o.align == HAlign::Center ? 2 * right - advance : right;
        }
        w = std::max(w, reach + o.indent);
    }
    return w;
}

QFont sized(const QFont& font, int px);

// The widest paragraph's inked width at each size asked for, measured once per size: the size search
// asks for the same sizes again.
class Widths {
public:
    Widths(const std::vector<Paragraph>& paragraphs, const QFont& given, const TextOptions& o)
        : paragraphs_(paragraphs), given_(given), o_(o) {}
    double at(int px) {
        for (const auto& [size, w] : known_)
            if (size == px) return w;
        const double w = widest(paragraphs_, px == given_.pixelSize() ? given_ : sized(given_, px), true, o_);
        known_.emplace_back(px, w);
        return w;
    }

private:
    const std::vector<Paragraph>& paragraphs_;
    const QFont& given_;
    const TextOptions& o_;
    std::vector<std::pair<int, double>> known_;
};

// The size a shrinking one-line text is set in: the largest from its own down to the floor at which
// its widest paragraph fits; the floor when none does.
int fittedPx(Widths& widths, int givenPx, int floorPx, const TextOptions& o) {
    const double natural = widths.at(givenPx);
    if (natural <= o.width) return givenPx;
    int px = std::max(floorPx,
                      int(std::floor(givenPx * (o.width - o.indent) / std::max(1.0, natural - o.indent))));
    px = std::min(px, givenPx);
    // Metrics do not scale exactly with the size: step down until it fits or the floor is reached.
    while (px > floorPx && widths.at(px) > o.width)
        --px;
    return px;
}

// The largest size in [lo, hi] for which `ok` holds (it holds for every smaller one); lo when none does.
template <typename Ok> int largestSize(int lo, int hi, const Ok& ok) {
    if (hi <= lo || ok(hi)) return std::max(lo, hi);
    int found = lo;
    --hi;
    while (lo <= hi) {
        const int px = (lo + hi) / 2;
        if (ok(px)) {
            found = px;
            lo = px + 1;
        } else {
            hi = px - 1;
        }
    }
    return found;
}

QFont sized(const QFont& font, int px) {
    QFont f(font);
    f.setPixelSize(px);
    return f;
}

// A text that does not keep to the `held` lines of its box even at the floor: the fewest lines it
// takes at the floor, at the largest size that keeps to that many (a size that keeps every name that
// fits a line whole, when the floor does), on the given size's line slots or, with ownPitch, its own.
// `known` is how the text sets at the floor and at the given size, where the caller has set it so.
struct Known {
    const SetInfo* atFloor = nullptr;
    const SetInfo* atGiven = nullptr;
};
std::shared_ptr<TextBlock> takeMoreLines(std::vector<Paragraph>& paragraphs, const QFont& given, int floorPx,
                                         const TextOptions& o, int held, bool ownPitch, Known known = {}) {
    SetInfo atFloor;
    if (known.atFloor)
        atFloor = *known.atFloor;
    else
        setText(paragraphs, sized(given, floorPx), ownPitch ? sized(given, floorPx) : given, o, &atFloor);
    const auto holds = [&](const SetInfo& i) {
        return !i.overflow && i.lines <= atFloor.lines && i.inside <= atFloor.inside;
    };
    std::shared_ptr<TextBlock> best;
    int bestPx = -1;
    const int px = largestSize(floorPx, given.pixelSize(), [&](int size) {
        if (size == given.pixelSize() && known.atGiven) return holds(*known.atGiven);
        SetInfo i;
        auto b = setText(paragraphs, sized(given, size), ownPitch ? sized(given, size) : given, o, &i);
        if (!holds(i)) return false;
        if (size > bestPx) best = std::move(b), bestPx = size;
        return true;
    });
    auto block =
        px == bestPx ? best : setText(paragraphs, sized(given, px), ownPitch ? sized(given, px) : given, o);
    block->grown = std::max(0.0, block->height - held * pitchOf(given, o));
    return block;
}

// A stretch that may not break (a number, a date, a name) wider than its line even at the floor
// cannot wrap: the floor gives way for it, down to kUnbrokenLeast of the given size, to the largest
// size that holds it on its line. `wrapping` are the options it is set with past the floor.
int unbrokenFloor(std::vector<Paragraph>& paragraphs, const QFont& given, int floorPx,
                  const TextOptions& wrapping, bool overflowsAtFloor) {
    if (!overflowsAtFloor) return floorPx;
    const int least = std::max(1, int(std::lround(given.pixelSize() * kUnbrokenLeast)));
    if (least >= floorPx) return floorPx;
    return largestSize(least, floorPx - 1, [&](int px) {
        SetInfo i;
        setText(paragraphs, sized(given, px), given, wrapping, &i);
        return !i.overflow;
    });
}

// Marks a block set below its floor for a stretch that may not break.
std::shared_ptr<TextBlock> unbroken(std::shared_ptr<TextBlock> block, int floorPx, int setFloorPx) {
    block->unbroken = setFloorPx < floorPx;
    return block;
}

} // namespace

namespace {

// Lines of a text with dotted lines whose letters would meet the line above them stand lower by as
// much as that takes, and the lines after them with them; each dotted line stands below the lower
// vowels and tails of its own line. Marks that reach the dotted line above get their room on the
// page, as far as the page has it (makeRoom, ink.h).
void clearLines(TextBlock& block, const QFont& font, const TextOptions& o) {
    const size_t n = block.lines.size();
    if (!o.dotted) return;
    const double pen = mm(kDotPenMm), drop = dotDrop(font);
    // A line alone meets no line of its own: its dots stand below the face's lower vowels and tails.
    if (n < 2) {
        for (TextLineInfo& line : block.lines)
            line.dots = drop;
        return;
    }
    const MarkReach reach = markReach(block.paragraphs.empty() ? font : block.paragraphs.front()->font());
    std::vector<std::vector<QRectF>> ink(n);
    std::vector<QTextLine> set(n); // none for an empty paragraph's line
    size_t k = 0;
    for (const auto& p : block.paragraphs) {
        if (p->lineCount() == 0) ++k;
        for (int i = 0; i < p->lineCount() && k < n; ++i, ++k) {
            set[k] = p->lineAt(i);
            addGlyphBoxes(set[k], {}, ink[k]);
        }
    }
    double moved = 0;
    for (k = 0; k < n; ++k) {
        TextLineInfo& line = block.lines[k];
        for (QRectF& g : ink[k])
            g.translate(0, moved);
        if (k > 0) {
            const TextLineInfo& above = block.lines[k - 1];
            const double letters = line.baseline + moved - reach.letters;
            double need = 0;
            for (const QRectF& g : ink[k])
                for (const QRectF& h : ink[k - 1])
                    need = std::max(need, clearBelow(h, above.baseline, g, letters));
            if (need > 0) {
                moved += need;
                for (QRectF& g : ink[k])
                    g.translate(0, need);
            }
        }
        if (moved > 0) {
            line.top += moved;
            line.baseline += moved;
            if (set[k].isValid()) set[k].setPosition(set[k].position() + QPointF(0, moved));
        }
        if (o.dotted) {
            line.dots = drop;
            for (const QRectF& g : ink[k])
                line.dots = std::max(line.dots, g.bottom() - line.baseline + mm(kInkGapMm) + pen / 2);
        }
    }
    block.height += moved;
    block.spread = moved;
}

// The text set in its given size, shrunk down to its floor (never below its own size) and wrapped past it.
std::shared_ptr<TextBlock> fitted(const QString& text, const QFont& givenFont, const TextOptions& o) {
    std::vector<Paragraph> paragraphs = prepare(text, o);
    SetInfo info;
    auto block = setText(paragraphs, givenFont, givenFont, o, &info);
    if (!o.shrink || o.width <= 0) return block;
    const int givenPx = givenFont.pixelSize();
    const int floorPx = std::min(givenPx, std::max(1, int(std::lround(o.floorPt * kUnitsPerPoint))));
    const int held = o.wrap ? o.maxLines : int(paragraphs.size());

    if (!o.wrap) {
        // Set once in its own size; measured again only when it comes near its width.
        double wide = 0;
        for (const TextLineInfo& line : block->lines)
            wide = std::max(wide, line.width + (line.first ? o.indent : 0));
        if (wide <= o.width - mm(1)) return block;
        Widths widths(paragraphs, givenFont, o);
        const int px = fittedPx(widths, givenPx, floorPx, o);
        if (px == givenPx && widths.at(givenPx) <= o.width) return block;
        if (widths.at(px) <= o.width) return setText(paragraphs, sized(givenFont, px), givenFont, o);
        // Not even the floor holds it on its line: it wraps, the lines it adds below its box.
        TextOptions wrapped = o;
        wrapped.wrap = true;
        wrapped.fillHeight = false;
        SetInfo atFloor;
        setText(paragraphs, sized(givenFont, floorPx), givenFont, wrapped, &atFloor);
        const int least = unbrokenFloor(paragraphs, givenFont, floorPx, wrapped, atFloor.overflow);
        const Known known = least == floorPx ? Known{&atFloor, nullptr} : Known{};
        return unbroken(takeMoreLines(paragraphs, givenFont, least, wrapped, held, false, known), floorPx,
                        least);
    }
    // A text that keeps to its lines but ends one inside a word or a royal title is set smaller too,
    // where the floor keeps that whole.
    const bool keeps = info.lines <= held && !info.overflow;
    if (held <= 0 || (keeps && info.inside < Inside::Word)) return block;
    // A wrapping text that needs more lines than its box holds: the largest size down to the floor
    // that keeps to them (and keeps the names and words whole that the floor keeps whole).
    SetInfo atFloor;
    setText(paragraphs, sized(givenFont, floorPx), givenFont, o, &atFloor);
    if (keeps && atFloor.inside >= info.inside) return block;
    if (atFloor.lines <= held && !atFloor.overflow) {
        std::shared_ptr<TextBlock> best;
        int bestPx = -1;
        const int px = largestSize(floorPx, givenPx - 1, [&](int size) {
            SetInfo i;
            auto b = setText(paragraphs, sized(givenFont, size), givenFont, o, &i);
            if (i.overflow || i.lines > held || i.inside > atFloor.inside) return false;
            if (size > bestPx) best = std::move(b), bestPx = size;
            return true;
        });
        return px == bestPx ? best : setText(paragraphs, sized(givenFont, px), givenFont, o);
    }
    if (o.fillHeight) {
        // A cell: lines of a smaller size, on their own pitch, in the height of its own lines. Sizes
        // are whole units, so four 9 pt lines come out a hair taller than three 12 pt ones: a few
        // hundredths of a millimetre are let pass.
        const double room = held * pitchOf(givenFont, o) + mm(0.05);
        const auto stands = [&](int size) {
            SetInfo i;
            const QFont f = sized(givenFont, size);
            return setText(paragraphs, f, f, o, &i)->height <= room && !i.overflow &&
                   i.inside <= atFloor.inside;
        };
        if (stands(floorPx)) {
            const QFont f = sized(givenFont, largestSize(floorPx, givenPx - 1, stands));
            return setText(paragraphs, f, f, o);
        }
    }
    const int least = unbrokenFloor(paragraphs, givenFont, floorPx, o, atFloor.overflow);
    const Known known = least == floorPx ? Known{&atFloor, &info} : Known{nullptr, &info};
    return unbroken(takeMoreLines(paragraphs, givenFont, least, o, held, o.fillHeight, known), floorPx,
                    least);
}

// ... and a cell set smaller than a cell's floor raised to it where its size does not hold its value.
std::shared_ptr<TextBlock> sizedText(const QString& text, const QFont& givenFont, const TextOptions& o) {
    const int cellPx = int(std::lround(kCellFloorPt * kUnitsPerPoint));
    if (!o.cell || !o.shrink || o.width <= 0 || givenFont.pixelSize() >= cellPx)
        return fitted(text, givenFont, o);
    // A cell set smaller than a cell's floor keeps its size only where it holds its value whole in its
    // box; else it is set from the floor, on as many lines as it takes below the box's own.
    auto own = fitted(text, givenFont, o);
    if (own->grown <= 0 && !own->unbroken) return own;
    const double box = own->height - own->grown;
    const QFont floor = sized(givenFont, cellPx);
    TextOptions raised = o;
    if (raised.maxLines > 0) raised.maxLines = std::max(1, int((box + mm(0.05)) / pitchOf(floor, o)));
    auto block = fitted(text, floor, raised);
    block->grown = std::max(0.0, block->height - box);
    block->deeper = std::max(0.0, block->lines.front().baseline - own->lines.front().baseline);
    block->lowered = std::max(0.0, markReach(floor).stacked - markReach(givenFont).stacked - block->deeper);
    return block;
}

} // namespace

std::shared_ptr<TextBlock> layoutText(const QString& text, const QFont& givenFont, const TextOptions& o) {
    auto block = sizedText(text, givenFont, o);
    clearLines(*block, givenFont, o);
    // Lines that stand lower reach further below the lines the box holds.
    if (block->spread > 0) {
        if (block->grown > 0)
            block->grown += block->spread;
        else if (o.wrap && o.maxLines > 0)
            block->grown = std::max(0.0, block->height - o.maxLines * pitchOf(givenFont, o));
    }
    return block;
}

std::pair<std::shared_ptr<TextBlock>, std::shared_ptr<TextBlock>> splitBlock(const TextBlock& block,
                                                                             size_t at) {
    auto head = std::make_shared<TextBlock>(), tail = std::make_shared<TextBlock>();
    head->descent = tail->descent = block.descent;
    head->width = tail->width = block.width;
    head->pitch = tail->pitch = block.pitch;
    size_t index = 0;
    for (const auto& p : block.paragraphs) {
        // The paragraph's lines on either side, each side holding its own of the same layout.
        const int n = p->lineCount();
        const int before = int(std::min<size_t>(at > index ? at - index : 0, size_t(n)));
        if (before > 0) head->paragraphs.push_back(std::make_unique<SetLines>(p->part(0, before)));
        if (before < n) tail->paragraphs.push_back(std::make_unique<SetLines>(p->part(before, n - before)));
        index += size_t(n);
        if (n == 0) ++index; // an empty paragraph's line
    }
    for (size_t i = 0; i < block.lines.size(); ++i)
        (i < at ? head : tail)->lines.push_back(block.lines[i]);
    if (head->lines.empty()) head->lines.push_back({0, 0, 0, 0, true});
    if (tail->lines.empty()) tail->lines.push_back({block.height, block.height, 0, 0, true});
    head->height = at < block.lines.size() ? block.lines[at].top : block.height;
    tail->height = block.height;
    return {head, tail};
}

std::shared_ptr<TextBlock> linesLower(const TextBlock& block, size_t from, double by) {
    auto out = std::make_shared<TextBlock>();
    out->descent = block.descent;
    out->width = block.width;
    out->pitch = block.pitch;
    out->grown = block.grown;
    out->unbroken = block.unbroken;
    out->spread = block.spread + by;
    out->height = block.height + by;
    out->lines = block.lines;
    for (size_t i = from; i < out->lines.size(); ++i) {
        out->lines[i].top += by;
        out->lines[i].baseline += by;
    }
    // The lines found by their baselines: a parted text keeps the lines of its paragraphs, not their
    // empty ones.
    const double cut = from < block.lines.size() ? block.lines[from].baseline - 1 : block.height + 1;
    for (const auto& p : block.paragraphs) {
        // The paragraph set again on its own line ends, each line where it stood or lower.
        auto layout = std::make_unique<QTextLayout>(p->text(), p->font());
        layout->setTextOption(p->textOption());
        if (p->textOption().alignment() & Qt::AlignJustify) layout->setFlags(Qt::TextJustificationForced);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (int i = 0; i < p->lineCount(); ++i) {
            const QTextLine was = p->lineAt(i);
            QTextLine line = layout->createLine();
            if (!line.isValid()) break;
            line.setLineWidth(was.width());
            line.setPosition(was.position() + QPointF(0, was.y() + was.ascent() >= cut ? by : 0));
        }
        layout->endLayout();
        out->paragraphs.push_back(std::make_unique<SetLines>(std::move(layout)));
    }
    return out;
}

QStringList wrapLines(const QString& text, const FontStyle& font, double widthMm) {
    TextOptions o;
    o.width = mm(widthMm);
    o.wrap = true;
    auto block = layoutText(text, makeFont(font), o);
    QStringList out;
    for (const auto& p : block->paragraphs)
        for (int i = 0; i < p->lineCount(); ++i)
            out << lineText(*p, i);
    return out;
}

} // namespace mrv::report
