#include "report/textlayout.h"

#include <QFontMetricsF>
#include <QPainter>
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

// The font a shrinking one-line text is set in: its own size, or smaller until its widest paragraph
// fits (never below kMinShrink of the size).
QFont fitted(const QString& text, const QFont& font, const TextOptions& o) {
    if (!o.shrink || o.wrap || o.width <= 0) return font;
    const QStringList paragraphs = text.split(u'\n');
    const auto widest = [&](const QFont& f) {
        const QFontMetricsF fm(f);
        double w = 0;
        for (const QString& para : paragraphs)
            w = std::max(w, fm.horizontalAdvance(para) + o.indent);
        return w;
    };
    const double natural = widest(font);
    if (natural <= o.width) return font;
    QFont smaller(font);
    const int floorPx = std::max(1, int(std::ceil(font.pixelSize() * kMinShrink)));
    int px = std::max(floorPx, int(std::floor(font.pixelSize() * o.width / natural)));
    smaller.setPixelSize(px);
    // Metrics do not scale exactly with the size: step down until it fits or the floor is reached.
    while (px > floorPx && widest(smaller) > o.width)
        smaller.setPixelSize(--px);
    return smaller;
}

} // namespace

std::shared_ptr<TextBlock> layoutText(const QString& text, const QFont& givenFont, const TextOptions& o) {
    const QFont font = fitted(text, givenFont, o);
    auto block = std::make_shared<TextBlock>();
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

    const QFontMetricsF fm(font);
    const double natural = fm.ascent() + fm.descent();
    const double pitch = natural * o.lineSpacing;
    const double shift = (pitch - natural) / 2; // the glyph line sits in the middle of its slot
    block->descent = fm.descent();

    // No control character reaches the shapers (Pango aborts on a NUL): a tab prints as a blank, the
    // others as nothing; line feeds alone break the text.
    QString body;
    body.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || (u >= 0x20 && u != 0x7F && (u < 0x80 || u > 0x9F)))
            body += c;
        else if (u == u'\t')
            body += u' ';
    }
    const QStringList paragraphs = body.split(u'\n');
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
            line.setPosition(QPointF(indent, y + shift));
            double left = indent;
            double width = line.naturalTextWidth();
            if (o.align == HAlign::Right)
                left = o.width - width;
            else if (o.align == HAlign::Center)
                left = indent + (o.width - indent - width) / 2;
            block->lines.push_back({y, y + shift + line.ascent(), left, width});
            y += pitch;
            first = false;
        }
        layout->endLayout();
        if (layout->lineCount() == 0) { // an empty paragraph still takes a line
            block->lines.push_back({y, y + shift + fm.ascent(), o.indent, 0});
            y += pitch;
        }
        block->paragraphs.push_back(std::move(layout));
    }
    block->height = y;
    return block;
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
