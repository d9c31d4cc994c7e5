#include "report/ink.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace mrv::report {

namespace {

struct Text {
    std::shared_ptr<const TextBlock> block; // kept: the page's operations move on while it is asked
    QPointF origin;
    QRectF reach; // where its ink can be: its lines, widened by a line above and below for the marks
    std::vector<TextBlock::InkLine> lines; // measured when a fill line comes near
    bool measured = false;

    const std::vector<TextBlock::InkLine>& ink() {
        if (!measured) lines = block->inkLines(origin);
        measured = true;
        return lines;
    }
};

} // namespace

void giveWay(Page& page) {
    // Most pages have no fill line: nothing to measure.
    if (std::none_of(page.ops.begin(), page.ops.end(), [](const Op& op) {
            const auto* l = std::get_if<LineOp>(&op);
            return l && l->fill;
        }))
        return;
    std::map<size_t, Text> texts;
    for (const Op& op : page.ops)
        if (const auto* t = std::get_if<TextOp>(&op)) {
            Text& text = texts[t->serial];
            text.block = t->block;
            text.origin = t->origin;
            for (const auto& p : t->block->paragraphs) {
                const QRectF r = p->boundingRect().translated(t->origin);
                const double line = p->lineCount() > 0 ? p->lineAt(0).height() : r.height();
                text.reach |= r.adjusted(-line, -line, line, line);
            }
        }
    const double gap = mm(kInkGapMm);
    std::vector<Op> out;
    out.reserve(page.ops.size());
    for (Op& op : page.ops) {
        auto* line = std::get_if<LineOp>(&op);
        if (!line || !line->fill || line->line.dy() != 0 || line->line.dx() <= 0) {
            out.push_back(std::move(op));
            continue;
        }
        // Where the dots would meet another text, widened by a dot's round cap and the gap.
        const double reach = line->width / 2 + gap;
        const double y = line->line.y1();
        const QRectF band(line->line.x1() - reach, y - reach, line->line.dx() + 2 * reach, 2 * reach);
        std::vector<std::pair<double, double>> blocked;
        for (auto& [serial, text] : texts) {
            if (!text.reach.intersects(band)) continue;
            // A value's own dots give way only to the marks of its lines below them.
            const bool own = serial == line->value;
            for (const TextBlock::InkLine& l : text.ink()) {
                if (own && l.baseline <= y) continue;
                for (const QRectF& g : l.glyphs)
                    if (g.intersects(band)) blocked.emplace_back(g.left() - reach, g.right() + reach);
            }
        }
        if (blocked.empty()) {
            out.push_back(std::move(op));
            continue;
        }
        std::sort(blocked.begin(), blocked.end());
        const Stroke stroke = strokeOf(line->width, line->style);
        double period = 0;
        for (double d : stroke.dashes)
            period += d * line->width;
        if (period <= 0) period = mm(kDotSpacingMm);
        const double x0 = line->line.x1(), x1 = line->line.x2();
        // The first and last dot of the open stretch [from, to], on the line's own grid.
        const auto piece = [&](double from, double to) {
            const double first = x0 + std::ceil((from - x0) / period - 1e-9) * period;
            const double last = x0 + std::floor((to - x0) / period + 1e-9) * period;
            if (last < first) return;
            LineOp part = *line;
            part.line = QLineF(first, y, last + 1, y); // a hair past the last dot, so it is drawn
            out.push_back(part);
        };
        double from = x0;
        for (const auto& [start, end] : blocked) {
            if (start > from) piece(from, std::min(start, x1));
            from = std::max(from, end);
            if (from >= x1) break;
        }
        if (from < x1) piece(from, x1);
    }
    page.ops = std::move(out);
}

} // namespace mrv::report
