#include "report/ink.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mrv::report {

namespace {

// Lines within this of one baseline stand side by side (a caption and its value): they move together.
constexpr double kRowMm = 1;
// A move shorter than this is none (units).
constexpr double kLeastMove = 0.5;
// How much higher than where its layout drew it a fill line may stand, mm: it rises to clear the
// marks of the line under it as far as the lowest ink of the line above it lets it, never higher
// than just under the letters of a 16 pt line it would underline.
constexpr double kMaxRiseMm = 2.0;

// A line of a text, or a fill line, and how far its ink may reach.
struct Ink {
    size_t op = 0;
    int line = -1;           // the text's line; -1: a fill line
    double key = 0;          // the line's baseline; a fill line's middle
    double x0 = 0, x1 = 0;   // across: a text line's advance and a millimetre either side; a fill line's ends
    double up = 0, down = 0; // how far its ink may reach over and under `key`
    double letters = 0;      // how high a line of text's letters stand over its baseline
    size_t serial = 0;       // the text's; 0 for a fill line
    double half = 0;         // half a fill line's pen
    double risen = 0;        // how much higher than drawn a fill line stands
    bool keeps = false;      // a signer's fill line: it keeps the room to sign above it
    bool measured = false;
    std::vector<QRectF> glyphs;
};

bool isFill(const LineOp& l) {
    return l.fill && l.line.dy() == 0 && l.line.dx() != 0;
}

// The lines of `ops` whose ink may reach into [from, to] (units down the page).
std::vector<Ink> collect(const std::vector<Op>& ops, const std::vector<bool>& signers, double from,
                         double to) {
    std::vector<Ink> out;
    // The texts of a page share a few faces: each face's reach asked once.
    std::vector<std::pair<QFont, MarkReach>> faces;
    for (size_t i = 0; i < ops.size(); ++i) {
        if (const auto* t = std::get_if<TextOp>(&ops[i])) {
            const TextBlock& b = *t->block;
            if (b.lines.empty() || b.paragraphs.empty()) continue;
            // A face's ink reaches well within two of its sizes of the baseline, and its size is less
            // than twice its line's slot (told by the block, before its font is asked).
            const double em = 2 * std::max(b.lines.front().baseline - b.lines.front().top,
                                           b.height / double(b.lines.size()));
            if (t->origin.y() + b.lines.back().baseline + em < from ||
                t->origin.y() + b.lines.front().baseline - 2 * em > to)
                continue;
            const QFont font = b.paragraphs.front()->font();
            auto face =
                std::find_if(faces.begin(), faces.end(), [&](const auto& f) { return f.first == font; });
            if (face == faces.end()) face = faces.insert(faces.end(), {font, markReach(font)});
            const MarkReach reach = face->second;
            for (size_t k = 0; k < b.lines.size(); ++k) {
                const TextLineInfo& l = b.lines[k];
                if (l.width <= 0) continue; // an empty paragraph
                Ink ink;
                ink.op = i;
                ink.line = int(k);
                ink.key = t->origin.y() + l.baseline;
                ink.x0 = t->origin.x() + l.left - mm(1);
                ink.x1 = t->origin.x() + l.left + l.width + mm(1);
                ink.up = std::max(reach.stacked, reach.letters) + mm(kInkGapMm);
                ink.down = reach.below + mm(kInkGapMm);
                ink.letters = reach.letters;
                ink.serial = t->serial;
                out.push_back(std::move(ink));
            }
        } else if (const auto* l = std::get_if<LineOp>(&ops[i]); l && isFill(*l)) {
            const double y = l->line.y1();
            if (y + l->width < from || y - l->width > to) continue;
            Ink ink;
            ink.op = i;
            ink.key = y;
            ink.x0 = std::min(l->line.x1(), l->line.x2());
            ink.x1 = std::max(l->line.x1(), l->line.x2());
            ink.up = ink.down = ink.half = l->width / 2;
            ink.keeps = i < signers.size() && signers[i];
            out.push_back(std::move(ink));
        }
    }
    return out;
}

const std::vector<QRectF>& glyphsOf(Ink& ink, const std::vector<Op>& ops) {
    if (!ink.measured) {
        const auto& t = std::get<TextOp>(ops[ink.op]);
        ink.glyphs = t.block->lineGlyphs(size_t(ink.line), t.origin);
        ink.measured = true;
    }
    return ink.glyphs;
}

// How far a line must move down for its ink to clear the lines above it: `text` for the letters and
// marks of other texts, which must never meet; `fill` for fill lines, which give way where the page
// has no room left.
struct Need {
    double text = 0, fill = 0;
    std::vector<double> fills; // each fill line's

    void addFill(double n) {
        if (n <= 0) return;
        fill = std::max(fill, n);
        fills.push_back(n);
    }
};

// ... to clear `high`, a line above `low`.
void addNeed(Ink& low, const std::vector<Op>& lowOps, Ink& high, const std::vector<Op>& highOps, Need& need) {
    const double gap = mm(kInkGapMm);
    if (low.x1 + low.half + gap <= high.x0 - high.half || high.x1 + high.half + gap <= low.x0 - low.half)
        return;
    if (low.key - low.up > high.key + high.down) return;
    if (low.line >= 0 && high.line < 0) { // a line of text under a fill line
        for (const QRectF& g : glyphsOf(low, lowOps))
            need.fill = std::max(need.fill, clearBelowDots(high.key, high.x0, high.x1, 2 * high.half, g));
    } else if (low.line >= 0) { // under another text's line (its own lines are set clear of each other)
        if (low.serial == high.serial) return;
        const std::vector<QRectF>& above = glyphsOf(high, highOps);
        for (const QRectF& g : glyphsOf(low, lowOps))
            for (const QRectF& h : above)
                need.text = std::max(need.text, clearBelow(h, high.key, g, low.key - low.letters));
    } else if (high.line >= 0) { // a fill line under a line of text: below its lower vowels and tails
        for (const QRectF& h : glyphsOf(high, highOps))
            if (h.right() + gap > low.x0 - low.half && h.left() < low.x1 + low.half + gap)
                need.fill = std::max(need.fill, h.bottom() + gap + low.half - low.key);
    }
}

// How much higher a fill line may stand: up to just under the lowest ink above it over its length
// (of the lines of `inks` above it), no more than kMaxRiseMm above where it was drawn.
double roomAbove(const Ink& fill, std::vector<Ink>& inks, const std::vector<Op>& ops) {
    if (fill.keeps) return 0;
    const double gap = mm(kInkGapMm), most = mm(kMaxRiseMm) - fill.risen;
    double low = -std::numeric_limits<double>::infinity();
    for (Ink& q : inks) {
        if (q.line < 0 || q.key >= fill.key - kLeastMove || q.key + q.down + most < fill.key) continue;
        if (q.x1 <= fill.x0 - fill.half - gap || q.x0 >= fill.x1 + fill.half + gap) continue;
        for (const QRectF& g : glyphsOf(q, ops))
            if (g.right() + gap > fill.x0 - fill.half && g.left() < fill.x1 + fill.half + gap)
                low = std::max(low, g.bottom());
    }
    return std::max(0.0, std::min(most, fill.key - fill.half - gap - low));
}

// ... once a fill line `high` stands as high as the ink above it (of `highInks`) lets it: it is
// raised in `highOps`.
void addNeedAfterRise(Ink& low, const std::vector<Op>& lowOps, Ink& high, std::vector<Op>& highOps,
                      std::vector<Ink>& highInks, Need& need) {
    Need own;
    addNeed(low, lowOps, high, highOps, own);
    if (high.line < 0 && own.fill > kLeastMove) {
        const double rise = std::min(own.fill, roomAbove(high, highInks, highOps));
        if (rise > 0) {
            std::get<LineOp>(highOps[high.op]).line.translate(0, -rise);
            high.key -= rise;
            high.risen += rise;
            own.fill -= rise;
        }
    }
    need.text = std::max(need.text, own.text);
    need.addFill(own.fill);
}

// How far to move for `need` with `spare` room left: the letters' need always, and as many of the
// fill lines' as the room holds.
double moveFor(const Need& need, double spare) {
    double by = need.text;
    for (double n : need.fills)
        if (n > by && n - need.text <= spare) by = n;
    return by;
}

// Moves what stands at `at` or lower down by `by`: of a text whose lines stand on both sides, its
// lower lines; rules and boxes that reach from above `at` to below it stretch.
void moveFrom(double at, double by, std::vector<Op>& ops, std::vector<Ink>& inks) {
    for (Op& op : ops) {
        if (auto* t = std::get_if<TextOp>(&op)) {
            const auto& lines = t->block->lines;
            size_t first = 0;
            while (first < lines.size() && t->origin.y() + lines[first].baseline < at)
                ++first;
            if (first == 0)
                t->origin.ry() += by;
            else if (first < lines.size())
                t->block = linesLower(*t->block, first, by);
        } else if (opTop(op) >= at) {
            shiftOp(op, by);
        } else if (const auto* l = std::get_if<LineOp>(&op);
                   l && std::max(l->line.y1(), l->line.y2()) >= at) {
            stretchOp(op, by);
        } else if (const auto* r = std::get_if<RectOp>(&op); r && r->rect.bottom() >= at) {
            stretchOp(op, by);
        }
    }
    for (Ink& ink : inks)
        if (ink.key >= at) {
            ink.key += by;
            for (QRectF& g : ink.glyphs)
                g.translate(0, by);
        }
}

double deepest(const std::vector<Ink>& inks) {
    double d = 0;
    for (const Ink& i : inks)
        d = std::max(d, i.down);
    return d;
}

} // namespace

Moved makeRoom(std::vector<Op>& ops, const std::vector<bool>& signers, double room) {
    std::vector<Ink> inks = collect(ops, signers, -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::infinity());
    Moved moved;
    if (inks.size() < 2) return moved;
    std::stable_sort(inks.begin(), inks.end(), [](const Ink& a, const Ink& b) { return a.key < b.key; });
    const double down = deepest(inks);
    for (size_t c = 1; c < inks.size(); ++c) {
        // A fill line moves with what stands at its own height; a line of text with what stands
        // beside it.
        const double at = inks[c].key - (inks[c].line < 0 ? kLeastMove : mm(kRowMm));
        Need need;
        for (size_t j = c; j-- > 0;) {
            if (inks[j].key >= at) continue;
            // Nothing higher reaches it (the lines of text keep their order; a fill line may stand
            // higher than its place).
            if (inks[j].line >= 0 && inks[j].key + down < inks[c].key - inks[c].up) break;
            addNeedAfterRise(inks[c], ops, inks[j], ops, inks, need);
        }
        const double by = moveFor(need, room - moved.forFills);
        if (by > kLeastMove) {
            moveFrom(at, by, ops, inks);
            moved.by += by;
            moved.forFills += std::max(0.0, by - need.text);
        }
    }
    return moved;
}

Moved roomUnder(std::vector<Op>& above, const std::vector<bool>& signers, const std::vector<Op>& below,
                double room) {
    std::vector<Ink> low =
        collect(below, {}, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
    if (low.empty()) return {};
    double from = std::numeric_limits<double>::infinity(), to = -from;
    for (const Ink& i : low) {
        from = std::min(from, i.key - i.up);
        to = std::max(to, i.key);
    }
    std::vector<Ink> high = collect(above, signers, from, to);
    Need need;
    for (Ink& l : low)
        for (Ink& h : high)
            if (h.key < l.key - (l.line < 0 ? kLeastMove : mm(kRowMm)))
                addNeedAfterRise(l, below, h, above, high, need);
    const double by = moveFor(need, room);
    if (by <= kLeastMove) return {};
    return {by, std::max(0.0, by - need.text)};
}

namespace {

// A text of the page, measured only when a fill line comes near it.
struct Text {
    std::shared_ptr<const TextBlock> block; // kept: the page's operations move on while it is asked
    QPointF origin;
    size_t serial = 0; // the value's (the parts of a text parted between its lines share it)
    QRectF reach;      // where its ink can be: its lines, widened by a line above and below for the marks
    std::vector<TextBlock::InkLine> lines;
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
    std::vector<Text> texts;
    for (const Op& op : page.ops)
        if (const auto* t = std::get_if<TextOp>(&op)) {
            Text& text = texts.emplace_back();
            text.block = t->block;
            text.origin = t->origin;
            text.serial = t->serial;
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
        if (!line || !line->fill || line->ghost || line->line.dy() != 0 || line->line.dx() <= 0) {
            out.push_back(std::move(op));
            continue;
        }
        // Where the dots would meet another text, widened by a dot's round cap and the gap (less
        // what is too little to move for).
        const double reach = line->width / 2 + gap - kLeastMove;
        const double y = line->line.y1();
        const QRectF band(line->line.x1() - reach, y - reach, line->line.dx() + 2 * reach, 2 * reach);
        std::vector<std::pair<double, double>> blocked;
        for (Text& text : texts) {
            if (!text.reach.intersects(band)) continue;
            // A value's own dots give way only to the marks of its lines below them.
            const bool own = text.serial == line->value;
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
        page.gaveWay.push_back(*line);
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
