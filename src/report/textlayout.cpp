#include "report/textlayout.h"

#include "db/codec.h"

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

void TextBlock::draw(QPainter& painter, const QPointF& origin) const {
    for (const auto& p : paragraphs)
        p->draw(&painter, origin);
}

namespace {

void addGlyphBoxes(const QTextLine& line, const QPointF& origin, std::vector<QRectF>& out) {
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < indexes.size(); ++g) {
            const QRectF box = font.boundingRect(indexes[g]);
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

QString keepClauseNumbers(const QString& text) {
    // A blank run between the word and a number (Arabic or Thai digits) becomes no-break blanks.
    static const QRegularExpression clause(QStringLiteral("(ข้อ|มาตรา|พ\\.ศ\\.)( +)(?=[0-9๐-๙])"));
    if (!text.contains(QStringLiteral("ข้อ")) && !text.contains(QStringLiteral("มาตรา")) &&
        !text.contains(QStringLiteral("พ.ศ.")))
        return text;
    QString out = text;
    QRegularExpressionMatchIterator it = clause.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        for (qsizetype i = m.capturedStart(2); i < m.capturedEnd(2); ++i)
            out[i] = QChar(0x00A0);
    }
    return out;
}

namespace {

// The font a shrinking one-line text is set in: its own size, or smaller until its widest paragraph
// fits (never below kMinShrink of the size).
QFont fitted(const QString& text, const QFont& font, const TextOptions& o) {
    if (!o.shrink || o.wrap || o.width <= 0) return font;
    const QStringList paragraphs = text.split(u'\n');
    const auto widest = [&](const QFont& f, bool ink) {
        const QFontMetricsF fm(f);
        double w = 0;
        // The ink of a last mark or tail can reach past the advance: it too stays inside.
        for (const QString& para : paragraphs)
            w = std::max(w, (ink ? std::max(fm.horizontalAdvance(para), fm.tightBoundingRect(para).right())
                                 : fm.horizontalAdvance(para)) +
                                o.indent);
        return w;
    };
    // Most texts fit with room to spare: their ink is not measured.
    if (widest(font, false) <= o.width - mm(1)) return font;
    const double natural = widest(font, true);
    if (natural <= o.width) return font;
    QFont smaller(font);
    const int floorPx = std::max(1, int(std::ceil(font.pixelSize() * kMinShrink)));
    int px = std::max(floorPx, int(std::floor(font.pixelSize() * o.width / natural)));
    smaller.setPixelSize(px);
    // Metrics do not scale exactly with the size: step down until it fits or the floor is reached.
    while (px > floorPx && widest(smaller, true) > o.width)
        smaller.setPixelSize(--px);
    return smaller;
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
    option.setWrapMode(o.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

// The paragraphs set in `font` on the line slots of `slotFont` (the font the layout gave): a text set
// smaller to fit keeps its baselines where the given size has them.
std::shared_ptr<TextBlock> setText(const QStringList& paragraphs, const QFont& font, const QFont& slotFont,
                                   const TextOptions& o) {
    auto block = std::make_shared<TextBlock>();
    const QTextOption option = textOption(o);
    const QFontMetricsF fm(slotFont);
    const double natural = fm.ascent() + fm.descent();
    const double pitch = std::max(natural * o.lineSpacing, o.minPitch);
    const double shift = (pitch - natural) / 2; // the glyph line sits in the middle of its slot
    block->descent = fm.descent();
    double y = 0;
    for (const QString& para : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(para, font);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        bool first = true;
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid()) break;
            const double indent = first ? o.indent : 0;
            line.setLineWidth(std::max(1.0, o.width - indent));
            const double baseline = y + shift + fm.ascent();
            line.setPosition(QPointF(indent, baseline - line.ascent()));
            double left = indent;
            double width = line.naturalTextWidth();
            if (o.align == HAlign::Right)
                left = o.width - width;
            else if (o.align == HAlign::Center)
                left = indent + (o.width - indent - width) / 2;
            block->lines.push_back({y, baseline, left, width, first});
            y += pitch;
            first = false;
        }
        layout->endLayout();
        if (layout->lineCount() == 0) { // an empty paragraph still takes a line
            block->lines.push_back({y, y + shift + fm.ascent(), o.indent, 0, true});
            y += pitch;
        }
        block->paragraphs.push_back(std::move(layout));
    }
    block->height = y;
    return block;
}

} // namespace

std::shared_ptr<TextBlock> layoutText(const QString& text, const QFont& givenFont, const TextOptions& o) {
    // No character that a stored text drops reaches the shapers (Pango aborts on a NUL): a tab prints
    // as a blank, the others as nothing; line feeds alone break the text.
    QString body = o.wrap ? keepClauseNumbers(text) : text;
    body = db::withoutDropped(body.replace(u'\t', u' '), u"\n");
    const QStringList paragraphs = body.split(u'\n');
    auto block = setText(paragraphs, givenFont, givenFont, o);
    if (o.shrink && !o.wrap && o.width > 0) {
        // Set once in its own size; measured again only when it comes near its width.
        double widest = 0;
        for (const TextLineInfo& line : block->lines)
            widest = std::max(widest, line.width + (line.first ? o.indent : 0));
        if (widest > o.width - mm(1)) {
            const QFont font = fitted(body, givenFont, o);
            if (font != givenFont) block = setText(paragraphs, font, givenFont, o);
        }
    }
    if (!o.wrap || !o.shrink || o.maxLines <= 0 || int(block->lines.size()) <= o.maxLines) return block;
    // A wrapping text that needs more lines than its box holds: the largest size that fits, not below
    // kMinShrink (a longer text then takes the lines it needs).
    const auto at = [&](int px) {
        QFont f(givenFont);
        f.setPixelSize(px);
        return f;
    };
    const int floorPx = std::max(1, int(std::ceil(givenFont.pixelSize() * kMinShrink)));
    // The largest size below the given one that `fits`; the least size when none does.
    const auto largest = [&](const auto& fits) {
        int lo = floorPx + 1, hi = givenFont.pixelSize() - 1, found = floorPx;
        while (lo <= hi) {
            const int px = (lo + hi) / 2;
            if (fits(px)) {
                found = px;
                lo = px + 1;
            } else {
                hi = px - 1;
            }
        }
        return found;
    };
    const auto keepsToTheLines = [&](int px) {
        return int(setText(paragraphs, at(px), givenFont, o)->lines.size()) <= o.maxLines;
    };
    auto best = setText(paragraphs, at(largest(keepsToTheLines)), givenFont, o);
    if (!o.fillHeight || int(best->lines.size()) <= o.maxLines) return best;
    // Not even the least size keeps to the lines of the given size: the largest size whose own lines
    // stand in their height.
    const double room = setText(QStringList(o.maxLines, QString()), givenFont, givenFont, o)->height;
    const auto standsInTheRoom = [&](int px) {
        return setText(paragraphs, at(px), at(px), o)->height <= room;
    };
    const QFont font = at(largest(standsInTheRoom));
    return setText(paragraphs, font, font, o);
}

QStringList wrapLines(const QString& text, const FontStyle& font, double widthMm) {
    TextOptions o;
    o.width = mm(widthMm);
    o.wrap = true;
    auto block = layoutText(text, makeFont(font), o);
    QStringList out;
    for (const auto& p : block->paragraphs)
        for (int i = 0; i < p->lineCount(); ++i) {
            QTextLine line = p->lineAt(i);
            out << p->text().mid(line.textStart(), line.textLength());
        }
    return out;
}

} // namespace mrv::report
