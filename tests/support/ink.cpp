#include "support/ink.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <map>

namespace mrv::test::ink {

using namespace report;

namespace {

QString textOf(const TextBlock& block) {
    return block.text().replace(u'\n', u' ');
}

void glyphs(const TextOp& t, size_t op, std::vector<Mark>& out) {
    const QString text = textOf(*t.block);
    for (const TextBlock::InkLine& line : t.block->inkLines(t.origin))
        for (const QRectF& box : line.glyphs)
            out.push_back({Mark::Kind::Glyph, box, op, t.item, text, line.baseline, line.lettersTop});
}

// A mark over the letters of a line meeting what hangs under the baseline of the line above (see
// ink.h): the lower glyph stands wholly over its letters (an upper vowel, a tone mark; never a
// digit, a bracket or a letter, which rise from the baseline), and they meet under the upper line's
// baseline.
bool marksOfNeighbourLines(const Mark& a, const Mark& b, const QRectF& where) {
    const Mark& upper = a.baseline <= b.baseline ? a : b;
    const Mark& lower = a.baseline <= b.baseline ? b : a;
    return lower.lettersTop > upper.baseline && lower.box.bottom() <= lower.lettersTop &&
           where.top() >= upper.baseline && where.bottom() <= lower.lettersTop;
}

// How far what reaches a fill line that gave way would have had to move to clear it (units): the
// lines under it down, below it (a mark over them as well: the dots never run between a mark and its
// letter), or it, and what stands under it, under the lower vowels of the lines above it.
double reachInto(const LineOp& line, const std::vector<Mark>& all) {
    const double gap = mm(kInkGapMm), half = line.width / 2, y = line.line.y1();
    const double x0 = std::min(line.line.x1(), line.line.x2()) - half - gap,
                 x1 = std::max(line.line.x1(), line.line.x2()) + half + gap;
    double need = 0;
    for (const Mark& m : all)
        if (m.kind == Mark::Kind::Glyph && m.box.right() > x0 && m.box.left() < x1)
            need = std::max(need,
                            m.baseline > y ? y + half + gap - m.box.top() : m.box.bottom() + gap + half - y);
    return need;
}

// A stroke's ink: the segment widened by the pen, and lengthened by it where the caps are round.
QRectF strokeBox(const QLineF& l, double width, LineStyle style) {
    const double half = width / 2;
    const double cap = strokeOf(width, style).roundCap ? half : 0;
    const QRectF r = QRectF(l.p1(), l.p2()).normalized();
    if (r.height() < r.width()) return r.adjusted(-cap, -half, cap, half);
    return r.adjusted(-half, -cap, half, cap);
}

QString kindName(Mark::Kind k) {
    switch (k) {
    case Mark::Kind::Glyph:
        return QStringLiteral("text");
    case Mark::Kind::Line:
        return QStringLiteral("line");
    case Mark::Kind::Bars:
        return QStringLiteral("barcode");
    case Mark::Kind::Picture:
        return QStringLiteral("picture");
    }
    return {};
}

QString name(const Mark& m) {
    QString s = kindName(m.kind) + u' ' + (m.item.isEmpty() ? QStringLiteral("(unnamed)") : m.item);
    if (m.kind == Mark::Kind::Glyph) s += QStringLiteral(" «%1»").arg(m.text.left(60));
    return s;
}

constexpr double kPenOverEdgeMm = 0.2;

QRectF inMm(const QRectF& r) {
    return {r.x() / kUnitsPerMm, r.y() / kUnitsPerMm, r.width() / kUnitsPerMm, r.height() / kUnitsPerMm};
}

} // namespace

std::vector<Mark> marks(const Document& document, size_t page) {
    std::vector<Mark> out;
    if (page >= document.pages.size()) return out;
    const auto& ops = document.pages[page].ops;
    for (size_t i = 0; i < ops.size(); ++i) {
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, TextOp>) {
                    glyphs(o, i, out);
                } else if constexpr (std::is_same_v<T, LineOp>) {
                    out.push_back(
                        {Mark::Kind::Line, strokeBox(o.line, o.width, o.style), i, o.item, {}, 0, 0, o.fill});
                } else if constexpr (std::is_same_v<T, RectOp>) {
                    const QRectF& r = o.rect;
                    for (const QLineF& edge :
                         {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                          QLineF(r.bottomLeft(), r.bottomRight()), QLineF(r.topLeft(), r.bottomLeft())})
                        out.push_back({Mark::Kind::Line, strokeBox(edge, o.width, o.style), i, o.item, {}});
                } else if constexpr (std::is_same_v<T, BarsOp>) {
                    for (const QRectF& bar : o.bars)
                        out.push_back({Mark::Kind::Bars, bar, i, o.item, {}});
                } else if constexpr (std::is_same_v<T, ImageOp>) {
                    out.push_back({Mark::Kind::Picture, o.rect, i, o.item, {}});
                }
            },
            ops[i]);
    }
    return out;
}

std::vector<Clash> clashes(const Document& document, const Limits& limits) {
    std::vector<Clash> found;
    const double gap = mm(kClearanceMm);
    const double paperW = mm(document.landscape ? 297 : 210);
    const double paperH = mm(document.landscape ? 210 : 297);
    for (size_t page = 0; page < document.pages.size(); ++page) {
        const std::vector<Mark> all = marks(document, page);
        // Each meeting once per pair of operations, where they meet first grown to all their meetings.
        std::map<std::pair<size_t, size_t>, Clash> met;
        std::map<size_t, QRectF> opBox; // the ink of each text, to pass over pairs far apart quickly
        for (const Mark& m : all)
            if (m.kind == Mark::Kind::Glyph) opBox[m.op] |= m.box;
        std::vector<const Mark*> texts, others;
        for (const Mark& m : all)
            (m.kind == Mark::Kind::Glyph ? texts : others).push_back(&m);
        const auto meet = [&](const Mark& a, const Mark& b) {
            const QRectF grown = a.box.adjusted(-gap, -gap, gap, gap);
            if (!grown.intersects(b.box)) return;
            const QRectF at = grown & b.box;
            if (a.kind == Mark::Kind::Glyph && b.kind == Mark::Kind::Glyph && marksOfNeighbourLines(a, b, at))
                return;
            const auto key = std::minmax(a.op, b.op);
            auto it = met.find(key);
            const QRectF where = inMm(at);
            if (it == met.end())
                met.emplace(key, Clash{page, name(a) + QStringLiteral(" touches ") + name(b), where});
            else
                it->second.where |= where;
        };
        for (const Mark* t : texts) {
            for (const Mark* o : others)
                if (opBox[t->op].adjusted(-gap, -gap, gap, gap).intersects(o->box)) meet(*t, *o);
            for (const Mark* u : texts)
                if (u->op > t->op && opBox[t->op].adjusted(-gap, -gap, gap, gap).intersects(opBox[u->op]))
                    meet(*t, *u);
        }
        // The dotted line under a printed line of a value never runs into a table: across the rules
        // that part its cells (the lines a value's box holds empty below its text are the form's).
        const auto& ops = document.pages[page].ops;
        const auto underItsText = [&](const Mark& dots) {
            const auto* fill = std::get_if<LineOp>(&ops[dots.op]);
            if (!fill || fill->value == 0) return false;
            for (const Op& op : ops)
                if (const auto* t = std::get_if<TextOp>(&op); t && t->serial == fill->value) {
                    const double lastBaseline = t->origin.y() + t->block->lines.back().baseline;
                    const double em =
                        t->block->paragraphs.empty() ? 0 : t->block->paragraphs.front()->font().pixelSize();
                    return dots.box.center().y() <= lastBaseline + 0.6 * em;
                }
            return false;
        };
        for (const Mark* a : others) {
            if (a->kind != Mark::Kind::Line || !a->fill || !underItsText(*a)) continue;
            for (const Mark* b : others) {
                const bool across = b->box.height() > b->box.width() &&
                                    a->box.top() > b->box.top() + mm(0.5) &&
                                    a->box.bottom() < b->box.bottom() - mm(0.5);
                if (b->kind != Mark::Kind::Line || b->fill || !across || !a->box.intersects(b->box)) continue;
                const auto key = std::minmax(a->op, b->op);
                if (!met.count(key))
                    met.emplace(key,
                                Clash{page,
                                      QStringLiteral("dotted line %1 crosses line %2").arg(a->item, b->item),
                                      inMm(a->box & b->box)});
            }
        }
        for (auto& [key, clash] : met)
            found.push_back(clash);
        // A fill line gives way only where its page has no room left to move what reaches it.
        const report::Page& placed = document.pages[page];
        for (const LineOp& line : placed.gaveWay) {
            const double need = reachInto(line, all);
            if (need > 1 && need <= placed.room)
                found.push_back(
                    {page,
                     QStringLiteral(
                         "line %1 gives way to marks %2 mm into it with %3 mm of the page to spare")
                         .arg(line.item)
                         .arg(need / kUnitsPerMm, 0, 'f', 2)
                         .arg(placed.room / kUnitsPerMm, 0, 'f', 1),
                     inMm(strokeBox(line.line, line.width, line.style))});
        }

        // Margins: the furthest ink of each operation that enters one (a rule centred on the margin's
        // edge keeps half its pen over it).
        const double rightEdge = paperW - mm(limits.right) + mm(kPenOverEdgeMm);
        const double bottomEdge = paperH - mm(limits.bottom) + mm(kPenOverEdgeMm);
        std::map<size_t, std::pair<const Mark*, QRectF>> past;
        for (const Mark& m : all) {
            const bool right = limits.right > 0 && m.box.right() > rightEdge;
            const bool bottom = limits.bottom > 0 && m.box.bottom() > bottomEdge;
            if (!right && !bottom) continue;
            auto& p = past[m.op];
            p.first = &m;
            p.second |= m.box;
        }
        for (const auto& [op, p] : past) {
            const QRectF box = inMm(p.second);
            QStringList into;
            if (limits.right > 0 && p.second.right() > rightEdge)
                into << QStringLiteral("the right margin (ink to %1 mm of %2)")
                            .arg(box.right(), 0, 'f', 1)
                            .arg(paperW / kUnitsPerMm - limits.right, 0, 'f', 0);
            if (limits.bottom > 0 && p.second.bottom() > bottomEdge)
                into << QStringLiteral("the bottom margin (ink to %1 mm of %2)")
                            .arg(box.bottom(), 0, 'f', 1)
                            .arg(paperH / kUnitsPerMm - limits.bottom, 0, 'f', 0);
            found.push_back({page,
                             name(*p.first) + QStringLiteral(" enters ") + into.join(QStringLiteral(" and ")),
                             box});
        }
    }
    return found;
}

QString describe(const std::vector<Clash>& found) {
    QStringList lines;
    for (const Clash& c : found)
        lines << QStringLiteral("page %1: %2 at %3, %4 mm")
                     .arg(c.page + 1)
                     .arg(c.what)
                     .arg(c.where.center().x(), 0, 'f', 1)
                     .arg(c.where.center().y(), 0, 'f', 1);
    return lines.join(u'\n');
}

bool markClashes(const QString& pagePng, int dpi, const std::vector<Clash>& found, size_t page,
                 const QString& png) {
    QImage image(pagePng);
    if (image.isNull()) return false;
    image = image.convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    p.setPen(QPen(Qt::red, std::max(1.0, dpi / 100.0)));
    const double scale = dpi / 25.4;
    for (const Clash& c : found)
        if (c.page == page) {
            const QRectF r = c.where.adjusted(-0.6, -0.6, 0.6, 0.6);
            p.drawRect(QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale));
        }
    p.end();
    return image.save(png);
}

} // namespace mrv::test::ink
