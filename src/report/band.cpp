// What a band draws: its items in order, each moving what stands below it as far as it grew, a text
// read on after its lead ("after"), a repeat's cells and a fragment's items under their own names.
#include "report/run.h"

#include "report/ink.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mrv::report {

Run::BandOut Run::evalBand(const Band& band, double top) {
    BandOut out;
    if (!band.present) {
        out.skipped = true;
        return out;
    }
    if (!band.when.isNull()) {
        bool show = false;
        try {
            show = band.when.test(*this);
        } catch (const ExpressionError& e) {
            fail(band.name, e.message());
        }
        if (!show) {
            out.skipped = true;
            return out;
        }
    }
    out.height = mm(band.height);
    listRow_ = request_.allRows && &band == &layout_.detail;
    const QPointF origin(mm(layout_.marginLeft), top);
    const double grown = evalItems(band.items, origin, top, out);
    if (grown > 0) out.height = std::max(out.height, mm(band.height) + grown);
    out.holds.resize(out.ops.size(), 0);
    // What would meet the letters above it stands lower, and what stands under it with it; its
    // fill lines the page clears when it closes (clearFills).
    out.moved = makeRoom(out.ops, signersOf(out.holds), 0).by;
    out.height += out.moved;
    holdSignersDates(out);
    // A heading of one line over signers ("อนุมัติ") is theirs: the approvals under it and the
    // signers above them go to a new page together, with the text they sign.
    if (band.signers && !carriesWhatItSigns(out))
        for (size_t i : ownTextAbove(out))
            out.holds[i] |= kSigner;
    return out;
}

// The operations of the band from `begin` on are (also) what `hold` says.
void Run::mark(BandOut& out, size_t begin, Hold hold) {
    out.holds.resize(out.ops.size(), 0);
    for (size_t k = begin; k < out.ops.size(); ++k)
        out.holds[k] |= hold;
}

// The items of a band, a fragment or a repeat's cell in order. An item that grew (a text that
// took more lines than its box holds, a fragment or a repeat whose items did) moves the items of the
// list that stand below its box (below the top of a fragment or a repeat) down by as much, and
// stretches the rules and boxes that reach from above its foot to below it (a table row's). How far
// the list's content grew at its foot.
double Run::evalItems(const std::vector<Item>& items, const QPointF& origin, double bandTop, BandOut& out) {
    // An item moves down as far as the lowest grown item above it has moved and grown: growths
    // one under another add up, growths side by side (a table row's cells) do not.
    struct Push {
        size_t item;
        double below; // mm, in the list's own places: its foot
        double top;   // mm: its top (a text's; a fragment's or a repeat's is its foot too)
        double by;    // units
    };
    const size_t n = items.size();
    std::vector<Push> pushes;
    std::vector<std::pair<size_t, size_t>> placed(n); // each item's operations
    std::vector<double> shifted(n, 0), grewBy(n, 0), stretched(n, 0);
    std::vector<double> opY, opMoved; // a fragment's operations: where each stood (mm), how far moved
    std::vector<size_t> opAt(n, 0);
    std::vector<std::optional<PlacedText>> texts(n); // the texts that others follow, where they stand
    // How far the items below a push, or a rule's foot, go: the lowest push reaching them.
    const auto moveBelow = [&](size_t j) {
        double to = 0;
        for (const Push& p : pushes)
            if (p.item != j && standsBelow(items[j], p.top, p.below))
                to = std::max(to, shifted[p.item] + p.by);
        return to;
    };
    // How far what stands at `y` goes: the lowest push whose foot is above it (a fragment's, whose
    // foot is its top, only with `fragments`: fragments side by side leave each other where they are).
    const auto moveAt = [&](double y, size_t except, bool fragments) {
        double to = 0;
        for (const Push& p : pushes)
            if (p.item != except && p.below <= y + 0.005 && (fragments || !isContainer(items[p.item])))
                to = std::max(to, shifted[p.item] + p.by);
        return to;
    };
    // Brings the items placed so far where the pushes put them.
    const auto settle = [&](size_t upTo) {
        for (bool changed = true; changed;) {
            changed = false;
            for (size_t j = 0; j < upTo; ++j) {
                const double to = moveBelow(j);
                if (to > shifted[j] + 0.01) {
                    for (size_t k = placed[j].first; k < placed[j].second; ++k)
                        shiftOp(out.ops[k], to - shifted[j]);
                    shifted[j] = to;
                    changed = true;
                }
            }
        }
        for (size_t j = 0; j < upTo; ++j) {
            if (isRule(items[j])) {
                // A rule or a box that reaches from above a push's foot to below it stretches.
                bool reaches = false;
                for (const Push& p : pushes)
                    reaches = reaches || spans(items[j], p.top, p.below);
                if (!reaches) continue;
                const double to = moveAt(footOf(items[j]), j, true) - shifted[j];
                if (to > stretched[j] + 0.01) {
                    stretch(out.ops, placed[j], to - stretched[j]);
                    stretched[j] = to;
                }
            } else if (isContainer(items[j])) {
                // A fragment that reaches below a push that is not its own (a memo head whose
                // lines under ส่วนราชการ the layout prints beside): what of it stands below moves.
                for (size_t k = placed[j].first; k < placed[j].second; ++k) {
                    const size_t at = opAt[j] + (k - placed[j].first);
                    const double to = moveAt(opY[at], j, false) - shifted[j];
                    if (to > opMoved[at] + 0.01) {
                        shiftOp(out.ops[k], to - opMoved[at]);
                        opMoved[at] = to;
                    }
                }
            }
        }
    };
    for (size_t i = 0; i < n; ++i) {
        const Item& item = items[i];
        shifted[i] = moveBelow(i);
        grew_ = 0;
        const PlacedText* lead =
            item.after >= 0 && texts[size_t(item.after)] ? &*texts[size_t(item.after)] : nullptr;
        if (lead) {
            // On the lead's last line: where the lead's box went, and as many lines lower.
            const Item& l = items[size_t(item.after)];
            const auto& lines = lead->block->lines;
            shifted[i] =
                shifted[size_t(item.after)] + mm(l.y - item.y) + lines.back().top - lines.front().top;
            follow_ = Follow{lead->origin.x() + lines.back().left + lines.back().width +
                                 QFontMetricsF(item.qfont).horizontalAdvance(QLatin1Char(' ')),
                             origin.x() + mm(l.x), origin.x() + mm(l.x + l.w), lead->block->pitch};
        }
        const size_t begin = out.ops.size();
        placedText_.reset();
        evalItem(item, origin + QPointF(0, shifted[i]), bandTop, out);
        follow_.reset();
        shifted[i] += followDrop_;
        followDrop_ = 0;
        placed[i] = {begin, out.ops.size()};
        if (item.leads) texts[i] = placedText_;
        if (item.after >= 0 && placedText_) endDotsBefore(out, placed, size_t(item.after), *placedText_);
        if (item.keep) mark(out, begin, kKept);
        grewBy[i] = grew_;
        grew_ = 0;
        opAt[i] = opY.size();
        if (isContainer(item))
            for (size_t k = begin; k < out.ops.size(); ++k) {
                opY.push_back((opTop(out.ops[k]) - origin.y() - shifted[i]) / kUnitsPerMm - 0.05);
                opMoved.push_back(0);
            }
        // A text that follows another moves what stands below it as far as it went down.
        if (grewBy[i] > 0 || (lead && shifted[i] > 0))
            pushes.push_back({i, grows(item), isContainer(item) ? grows(item) : item.y, grewBy[i]});
        if (!pushes.empty()) settle(i + 1);
    }
    // A table's heads: the items of the list that stand in its heads' height right above it.
    for (size_t i = 0; i < n; ++i) {
        if (items[i].type != ItemType::Repeat || items[i].heads <= 0) continue;
        for (BandOut::TableMark& t : out.tables) {
            if (t.mark < placed[i].first || t.mark >= placed[i].second || !t.heads.empty()) continue;
            for (size_t j = 0; j < n; ++j)
                if (j != i && topOf(items[j]) >= items[i].y - items[i].heads - 0.01 &&
                    footOf(items[j]) <= items[i].y + 0.01)
                    for (size_t k = placed[j].first; k < placed[j].second; ++k)
                        t.heads.push_back(k);
        }
    }
    double grown = 0;
    for (size_t i = 0; i < n; ++i)
        grown = std::max(grown, shifted[i] + grewBy[i]);
    return grown;
}

// The lead's dotted line on the line its follower's first line stands on ends before the follower:
// the follower's words are not underlined by the lead's dots.
void Run::endDotsBefore(BandOut& out, std::vector<std::pair<size_t, size_t>>& placed, size_t lead,
                        const PlacedText& t) {
    const TextLineInfo& first = t.block->lines.front();
    const double start = t.origin.x() + first.left, baseline = t.origin.y() + first.baseline;
    const double pitch = t.block->pitch;
    for (size_t k = placed[lead].first; k < placed[lead].second;) {
        auto* l = std::get_if<LineOp>(&out.ops[k]);
        const bool onLine = l && l->fill && l->line.dy() == 0 && l->line.y1() > baseline - mm(0.5) &&
                            l->line.y1() < baseline + pitch / 2 && l->line.x2() > start - mm(1);
        if (!onLine) {
            ++k;
            continue;
        }
        if (l->line.x1() < start - mm(2)) {
            l->line.setP2(QPointF(start - mm(1), l->line.y2()));
            ++k;
            continue;
        }
        // None of it before the follower: the line goes, and the operations after it move up one.
        out.ops.erase(out.ops.begin() + std::ptrdiff_t(k));
        if (out.holds.size() > k) out.holds.erase(out.holds.begin() + std::ptrdiff_t(k));
        for (auto& [from, to] : placed) {
            if (from > k) --from;
            if (to > k) --to;
        }
        for (BandOut::TableMark& t : out.tables) {
            if (t.mark > k) --t.mark;
            std::erase(t.heads, k);
            for (size_t& h : t.heads)
                if (h > k) --h;
        }
    }
}

bool Run::isContainer(const Item& item) {
    return item.type == ItemType::Use || item.type == ItemType::Repeat;
}
// Where the items that an item's growth moves begin: below a text's box, below the top of a
// fragment or a repeat (its own items moved what was inside it).
double Run::grows(const Item& item) {
    return isContainer(item) ? item.y + 0.01 : item.y + item.h;
}
double Run::topOf(const Item& item) {
    return item.type == ItemType::Line ? std::min(item.y, item.y + item.h) : item.y;
}
double Run::footOf(const Item& item) {
    return item.type == ItemType::Line ? std::max(item.y, item.y + item.h) : item.y + item.h;
}
// Below a grown item's box: at its foot or lower, or (a line under it set close, its box reaching
// into the grown one's) beginning lower and ending a millimetre or more lower.
bool Run::standsBelow(const Item& item, double top, double foot) {
    return topOf(item) >= foot - 0.005 ||
           (topOf(item) > top + 0.005 && footOf(item) >= foot + 1 && !isRule(item));
}
bool Run::isRule(const Item& item) {
    return item.type == ItemType::Line || item.type == ItemType::Box;
}
// A rule or a box from above `foot` to it or further down.
bool Run::spans(const Item& item, double top, double foot) {
    if (!isRule(item) || standsBelow(item, top, foot)) return false;
    return topOf(item) < foot - 0.005 && footOf(item) >= foot - 0.005;
}
// Longer by `by` at the foot: the rules and boxes an item drew.
void Run::stretch(std::vector<Op>& ops, std::pair<size_t, size_t> range, double by) {
    for (size_t k = range.first; k < range.second; ++k)
        stretchOp(ops[k], by);
}

void Run::repeat(const Item& item, const QPointF& origin, double bandTop, BandOut& out) {
    int slot = 0;
    // A row whose cells grew moves the rows after it down by as much.
    double extra = 0, rowGrew = 0;
    int row = 0;
    // Where each row's operations begin, and whether it printed a text.
    std::vector<std::pair<size_t, bool>> rows;
    for (int k = item.from; k < item.from + item.count; ++k) {
        Scope scope(*this, false);
        vars_.emplace_back(item.var, Value(Decimal(k)));
        if (!item.skip.isNull() && item.skip.test(*this)) continue;
        const int col = slot % item.across;
        if (slot / item.across != row) {
            extra += rowGrew;
            rowGrew = 0;
            row = slot / item.across;
        }
        if (col == 0) rows.emplace_back(out.ops.size(), false);
        ++slot;
        const QPointF cell(origin.x() + mm(item.x + col * item.dx),
                           origin.y() + mm(item.y + row * item.dy) + extra);
        rowGrew = std::max(rowGrew, evalItems(item.items, cell, bandTop, out));
        for (size_t i = rows.back().first; i < out.ops.size() && !rows.back().second; ++i)
            rows.back().second = std::holds_alternative<TextOp>(out.ops[i]);
    }
    extra += rowGrew;
    grew_ = extra;
    const double top = origin.y() + mm(item.y), foot = top + mm(double(rows.size()) * item.dy) + extra;
    if (item.stretch) {
        // The band grows to the rows printed, so what follows in the report comes right after them.
        out.height = std::max(out.height, foot - bandTop);
    }
    // The blank rows after its last text (a form's rows left empty) give way first where the page
    // is short of room; its heads print again above rows a page break carries on. A ghost line over
    // its rows keeps their place as the band's texts move, in every print mode.
    int blanks = 0;
    while (blanks < int(rows.size()) && !rows[rows.size() - 1 - size_t(blanks)].second)
        ++blanks;
    if ((blanks == 0 && item.heads <= 0) || rows.empty() || item.dy <= 0) return;
    if (blanks > 0) mark(out, rows[rows.size() - size_t(blanks)].first, kFiller);
    LineOp ghost{QLineF(origin.x() + mm(item.x), top, origin.x() + mm(item.x), foot), 0, LineStyle::Solid,
                 item.name};
    ghost.ghost = true;
    out.ops.push_back(std::move(ghost));
    out.tables.push_back({out.ops.size() - 1, {}, mm(item.heads), mm(item.dy), blanks});
}

void Run::use(const Item& item, const QPointF& origin, double bandTop, BandOut& out) {
    // The parameters are evaluated where the fragment is placed, before its own scope opens.
    std::vector<std::pair<QString, Value>> bound;
    bound.reserve(item.params.size());
    for (const auto& [param, expr] : item.params) {
        try {
            bound.emplace_back(param, expr.evaluate(*this));
        } catch (const ExpressionError& e) {
            throw ExpressionError(
                QStringLiteral("ชิ้นส่วน %1 พารามิเตอร์ %2: %3").arg(item.fragment, param, e.message()));
        }
    }
    Scope scope(*this, true);
    for (auto& b : bound)
        vars_.push_back(std::move(b));
    const QPointF at(origin.x() + mm(item.x), origin.y() + mm(item.y));
    const size_t begin = out.ops.size();
    const double grown = evalItems(item.items, at, bandTop, out);
    if (item.signer) {
        mark(out, begin, kSigner);
        std::pair block{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
        for (size_t k = begin; k < out.ops.size(); ++k) {
            const auto [left, right] = spanOf(out.ops[k]);
            block = {std::min(block.first, left), std::max(block.second, right)};
        }
        if (block.first <= block.second) out.blocks.push_back(block);
    }
    grew_ = grown;
}

} // namespace mrv::report
