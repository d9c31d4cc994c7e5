// Where a page ends and what goes with it: a band that does not fit moves on, one too long goes on from
// the line that does not fit, and the cut keeps signers, kept items, a text's last line and frames whole.
#include "report/run.h"

#include "report/ink.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mrv::report {

namespace {

// The ghost line a repeat lays over its rows to keep their place (band.cpp): no ink, no frame.
bool isMark(const LineOp& l) {
    return l.ghost && !l.fill;
}

// How high an operation stands on the page, from the top of its ink to its foot.
std::pair<double, double> extentOf(const Op& op) {
    if (const auto* t = std::get_if<TextOp>(&op))
        return {opTop(op), t->origin.y() + t->block->lines.back().baseline + t->block->descent};
    if (const auto* l = std::get_if<LineOp>(&op))
        return {std::min(l->line.y1(), l->line.y2()), std::max(l->line.y1(), l->line.y2())};
    if (const auto* b = std::get_if<BarsOp>(&op)) {
        double top = 1e12, bottom = -1e12;
        for (const QRectF& r : b->bars) {
            top = std::min(top, r.top());
            bottom = std::max(bottom, r.bottom());
        }
        return {top, bottom};
    }
    const QRectF r =
        std::holds_alternative<RectOp>(op) ? std::get<RectOp>(op).rect : std::get<ImageOp>(op).rect;
    return {r.top(), r.bottom()};
}

} // namespace

void Run::beginPage() {
    doc_.pages.emplace_back();
    holdOps_.clear();
    tables_.clear();
    // Page 1's title may go on on page 2 when it is too long for a page.
    flowOps_ = 0;
    flowFloor_ = y_ = mm(layout_.marginTop);
    for (const Total& t : layout_.totals)
        if (t.reset == u"page") totals_[t.name] = Decimal(0);
    if (doc_.pages.size() == 1 || layout_.title.everyPage) put(layout_.title);
    const size_t headerOps = doc_.pages.back().ops.size();
    put(layout_.pageHeader);
    bodyStart_ = y_;
    bodyOps_ = doc_.pages.back().ops.size();
    // What heads every page stays on its page (the next prints its own), and so does a title
    // above a page header.
    if (doc_.pages.size() > 1 || bodyOps_ > headerOps || layout_.title.everyPage) {
        flowOps_ = bodyOps_;
        flowFloor_ = bodyStart_;
    }
}

void Run::closePage(bool last) {
    clearFills();
    if (layout_.pageFooter.present) {
        lastPage_ = last;
        BandOut out = pageBand(layout_.pageFooter, footerTop_);
        lastPage_ = false;
        out.tables.clear(); // what heads or foots every page is no table of the body
        append(out);
    }
}

// A band placed where it stands, without a page break (title, page header).
void Run::put(const Band& band) {
    if (!band.present) return;
    BandOut out = pageBand(band, y_);
    clearOfPage(out);
    out.tables.clear();
    append(out);
    y_ += out.height;
}

// A band that moves to a new page when it does not fit on this one; a band too long for a page
// (its texts grown at the longest values) goes on on the next from the first line that does not
// fit. A signer's block never stands alone at the top of a page: it takes the signers' blocks
// above it and the last two lines of the text above those along (page 1's title too), unless its
// band holds what they sign.
void Run::place(const Band& band) {
    if (!band.present) return;
    BandOut out = laid(band);
    if (out.skipped) return;
    // A band that grew may fill the blank below its lines with its growth: what it prints must
    // fit, not its blank tail as well. The blank rows at the foot of a table above it give way
    // first.
    const auto over = [&] { return y_ + needed(band, out) - (footerTop_ + 0.5); };
    if (y_ > bodyStart_)
        while (over() > 0 && blankRowsGiveWay(over()))
            out = laid(band);
    if (over() > 0 && y_ > bodyStart_) {
        std::vector<Op> carried;
        Holds carriedHolds;
        double carriedHeight = 0;
        const Opens opens = band.signers && !carriesWhatItSigns(out) ? Opens::Signer
                            : opensKept(out)                         ? Opens::Kept
                                                                     : Opens::Row;
        if (opens != Opens::Row) {
            const std::vector<Row> rows = rowsOfPage(flowOps_);
            const double cut = cutBefore(rows, rows.size(), flowFloor_, opens);
            if (cut > 0) carriedHeight = takeFrom(cut, flowOps_, carried, carriedHolds);
        }
        newPage(carried, carriedHolds, carriedHeight);
        out = laid(band);
    }
    append(out);
    y_ += out.height;
    flowOver();
}

// A band laid out where it starts, its letters clear of the letters and marks above them, its
// own and those of what stands above it on the page (its fill lines the page clears when it
// closes, with the room it has left: clearFills).
Run::BandOut Run::laid(const Band& band) {
    BandOut out = evalBand(band, y_);
    if (!out.skipped) clearOfPage(out);
    return out;
}

// A band whose letters would meet what stands above it on the page stands lower by as much (the
// dotted lines above it rise where they can).
void Run::clearOfPage(BandOut& out) {
    const Moved m = roomUnder(doc_.pages.back().ops, signersOf(holdOps_), out.ops, 0);
    if (m.by <= 0) return;
    for (Op& op : out.ops)
        shiftOp(op, m.by);
    out.height += m.by;
    out.moved += m.by;
}

// What a band placed here needs of the page: its height, or, when it grew, its ink (its growth may
// fill the blank below its lines); and what its ink moved to clear what it would meet.
double Run::needed(const Band& band, const BandOut& out) const {
    const double height = out.height - out.moved, ink = inkFoot(out.ops) - out.moved;
    return (height > mm(band.height) + 0.5 ? std::max(mm(band.height), ink - y_) : height) + out.moved;
}

// What stands below the page's foot (of a band, or page 1's title, too long for a page) goes on
// on the next page from the first line of text that does not fit.
void Run::flowOver() {
    while (y_ > footerTop_ + 0.5) {
        // The blank rows at a table's foot give way before anything goes on on the next page.
        if (blankRowsGiveWay(std::max(y_, inkFoot(doc_.pages.back().ops, bodyOps_)) - (footerTop_ + 0.5)))
            continue;
        const double over = overflowTop();
        if (over >= 1e12) break;
        const std::vector<Row> rows = rowsOfPage(flowOps_);
        // The row that reaches past the foot, or whose rules or boxes do.
        size_t first = 0;
        while (first < rows.size() && rows[first].foot <= footerTop_ + 0.5 &&
               !(rows[first].top <= over + mm(1) &&
                 (first + 1 == rows.size() || rows[first + 1].top > over + mm(1))))
            ++first;
        // Only rules and boxes reach past the foot, below the rows of text that fit (a table's
        // empty rows): cut at the first of them.
        const bool ruled =
            first == rows.size() || (rows[first].foot <= footerTop_ + 0.5 && over > rows[first].foot);
        double cut = ruled ? over : cutBefore(rows, first, flowFloor_);
        if (cut <= 0 || (ruled && cut <= flowFloor_ + mm(1))) break;
        if (!ruled && cut == rows[first].top && over < cut && over > flowFloor_ + mm(1)) cut = over;
        std::vector<Op> carried;
        Holds carriedHolds;
        const double height = takeFrom(cut, flowOps_, carried, carriedHolds);
        newPage(carried, carriedHolds, height);
    }
}

// The highest top of what reaches past the page's foot: a line of text, a rule or a box of a row
// (a taller one, a frame round a whole table, decides nothing). Far below the page when nothing does.
double Run::overflowTop() const {
    const auto& ops = doc_.pages.back().ops;
    double over = 1e12;
    const double foot = footerTop_ + 0.5;
    for (size_t i = flowOps_; i < ops.size(); ++i) {
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, TextOp>) {
                    for (const TextLineInfo& l : o.block->lines)
                        if (o.origin.y() + l.baseline + o.block->descent > foot)
                            over = std::min(over, o.origin.y() + l.top);
                } else if constexpr (std::is_same_v<T, LineOp>) {
                    const double top = std::min(o.line.y1(), o.line.y2()),
                                 bottom = std::max(o.line.y1(), o.line.y2());
                    if (bottom > foot && bottom - top < mm(30) && !isMark(o)) over = std::min(over, top);
                } else if constexpr (std::is_same_v<T, RectOp>) {
                    if (o.rect.bottom() > foot && o.rect.height() < mm(30))
                        over = std::min(over, o.rect.top());
                }
            },
            ops[i]);
    }
    return over;
}

// The lowest ink of the operations from `from` on (a text's last line, a rule's or a box's foot).
double Run::inkFoot(const std::vector<Op>& ops, size_t from) {
    double foot = 0;
    for (size_t i = from; i < ops.size(); ++i)
        std::visit(
            [&foot](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, TextOp>) {
                    foot = std::max(foot, o.origin.y() + o.block->lines.back().baseline + o.block->descent);
                } else if constexpr (std::is_same_v<T, LineOp>) {
                    if (!isMark(o)) foot = std::max(foot, std::max(o.line.y1(), o.line.y2()) + o.width / 2);
                } else if constexpr (std::is_same_v<T, BarsOp>) {
                    for (const QRectF& r : o.bars)
                        foot = std::max(foot, r.bottom());
                } else {
                    foot = std::max(foot, o.rect.bottom());
                }
            },
            ops[i]);
    return foot;
}

// The rows of the page's texts from its operation `from` on; a row's top is as high as its marks.

std::vector<Run::Row> Run::rowsOfPage(size_t from) const {
    const auto& ops = doc_.pages.back().ops;
    std::vector<Row> lines;
    for (size_t i = from; i < ops.size(); ++i)
        if (const auto* t = std::get_if<TextOp>(&ops[i])) {
            const double marks =
                t->block->paragraphs.empty() ? 0 : markReach(t->block->paragraphs.front()->font()).stacked;
            for (const TextLineInfo& l : t->block->lines) {
                const double baseline = t->origin.y() + l.baseline;
                lines.push_back({std::min(t->origin.y() + l.top, baseline - marks), baseline,
                                 baseline + t->block->descent, (holdOps_[i] & kSigner) != 0,
                                 (holdOps_[i] & kKept) != 0});
            }
        }
    std::sort(lines.begin(), lines.end(), [](const Row& a, const Row& b) { return a.baseline < b.baseline; });
    std::vector<Row> rows;
    for (const Row& l : lines) {
        if (rows.empty() || l.baseline - rows.back().baseline > mm(1)) {
            rows.push_back(l);
            continue;
        }
        Row& r = rows.back();
        r.top = std::min(r.top, l.top);
        r.foot = std::max(r.foot, l.foot);
        r.signer = r.signer && l.signer;
        r.kept = r.kept || l.kept;
    }
    return rows;
}

// A band whose own text stands above its signers in two lines or more (an opinion, a memo's
// body) starts a page with what they sign: it takes nothing of the page before along. A heading
// of one line ("เห็นชอบ", "อนุมัติ") is no such text. What stands below the top of its signers is
// theirs (holdSignersDates), so any other text of the band stands above them.
bool Run::carriesWhatItSigns(const BandOut& out) {
    std::vector<double> baselines;
    for (size_t i : ownTextAbove(out))
        if (const auto* t = std::get_if<TextOp>(&out.ops[i]))
            for (const TextLineInfo& l : t->block->lines)
                baselines.push_back(t->origin.y() + l.baseline);
    std::sort(baselines.begin(), baselines.end());
    int lines = 0;
    for (size_t i = 0; i < baselines.size() && lines < 2; ++i)
        if (i == 0 || baselines[i] - baselines[i - 1] > mm(1)) ++lines;
    return lines >= 2;
}

// The band's own texts above the top of its signers' blocks (its heading, an opinion).
std::vector<size_t> Run::ownTextAbove(const BandOut& out) {
    const double top = signersTop(out);
    std::vector<size_t> above;
    for (size_t i = 0; i < out.ops.size(); ++i)
        if (std::holds_alternative<TextOp>(out.ops[i]) && !(out.holds[i] & kSigner) &&
            opTop(out.ops[i]) < top)
            above.push_back(i);
    return above;
}
double Run::signersTop(const BandOut& out) {
    double top = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < out.holds.size() && i < out.ops.size(); ++i)
        if (out.holds[i] & kSigner) top = std::min(top, opTop(out.ops[i]));
    return top;
}

// A band whose first line is a kept item's (a table's totals in a band of their own).
bool Run::opensKept(const BandOut& out) {
    double top = std::numeric_limits<double>::infinity();
    bool kept = false;
    for (size_t i = 0; i < out.ops.size(); ++i)
        if (std::holds_alternative<TextOp>(out.ops[i])) {
            const double at = opTop(out.ops[i]);
            if (at < top - mm(1)) kept = false;
            if (at < top + mm(1)) kept = kept || (out.holds[i] & kKept);
            top = std::min(top, at);
        }
    return kept;
}

// Where the page is cut so that rows[from] on go to the next page. There, unless what would open
// the next page is a signer's line, which takes the signers' lines above it and the last two lines
// of text above those along (a signer's block among them whole), or a kept item's line or a text's
// last line alone, which take the line above along; then the frames of a table's row stay whole.
// 0 when nothing would stay.
double Run::cutBefore(const std::vector<Row>& rows, size_t from, double floor, Opens opens) const {
    size_t at = from;
    bool signer = opens == Opens::Signer || (opens == Opens::Row && from < rows.size() && rows[from].signer);
    bool kept = opens == Opens::Kept;
    // Nor does the last line of a text open a page alone (a signer after it would find one line).
    bool lone = opens == Opens::Row && from > 0 && from + 1 == rows.size() && !signer;
    // A signer that follows the cut within two lines takes as many more of the text above.
    if (opens == Opens::Row && !signer) {
        int text = 0;
        size_t next = from;
        while (next < rows.size() && !rows[next].signer && text < 2) {
            ++next;
            ++text;
        }
        if (text < 2 && next < rows.size())
            while (text < 2 && at > 0)
                if (!rows[--at].signer) ++text;
    }
    for (;;) {
        if (signer) {
            while (at > 0 && rows[at - 1].signer)
                --at;
            for (int text = 0; text < 2 && at > 0;)
                if (!rows[--at].signer) ++text;
            signer = false;
        } else if (at > 0 && (kept || (at < rows.size() && (rows[at].kept || lone)))) {
            kept = lone = false;
            // The line above may be a table's row with no text (a ruled row left blank).
            const double frame = frameAbove(at < rows.size() ? rows[at].top : y_, floor);
            if (frame > rows[at - 1].top) return clearOfFrames(frame, floor);
            signer = rows[--at].signer;
        } else {
            break;
        }
    }
    // Nothing would stay above: the page is cut where it was to be.
    if (at == 0 || rows[at].top <= floor + mm(1))
        return from > 0 && from < rows.size() && rows[from].top > floor + mm(1) ? rows[from].top : 0;
    if (at == from) return rows[at].top;
    // Above every line that goes (a line's marks may reach above one on a lower baseline).
    double cut = rows[at].top;
    for (size_t k = at; k < rows.size(); ++k)
        cut = std::min(cut, rows[k].top);
    return cut > floor + mm(1) ? clearOfFrames(cut, floor) : rows[at].top;
}

// The top and foot of a rule or a box (a dotted fill line is none).
std::optional<std::pair<double, double>> Run::frameOf(const Op& op) {
    if (const auto* l = std::get_if<LineOp>(&op); l && !l->fill && !isMark(*l))
        return std::pair{std::min(l->line.y1(), l->line.y2()), std::max(l->line.y1(), l->line.y2())};
    if (const auto* r = std::get_if<RectOp>(&op)) return std::pair{r->rect.top(), r->rect.bottom()};
    return std::nullopt;
}

// The top of the nearest frame of a table's row (a box, a column's rule) that ends above `top`; -1
// when there is none below the floor.
double Run::frameAbove(double top, double floor) const {
    const auto& ops = doc_.pages.back().ops;
    double nearest = -1;
    for (size_t i = flowOps_; i < ops.size(); ++i) {
        const auto frame = frameOf(ops[i]);
        if (!frame || (holdOps_[i] & (kSigner | kKept)) != 0) continue;
        const auto [from, to] = *frame;
        if (to > from && to - from < mm(30) && to <= top + mm(0.5) && from < top - 1 && from > floor + mm(1))
            nearest = std::max(nearest, from);
    }
    return nearest;
}

// A cut moved up into a table keeps each of its rows whole: above the frame it falls in (a row's,
// or the frame round a whole table that a page can hold).
double Run::clearOfFrames(double cut, double floor) const {
    const auto& ops = doc_.pages.back().ops;
    for (bool moved = true; moved;) {
        moved = false;
        for (size_t i = flowOps_; i < ops.size(); ++i) {
            const auto frame = frameOf(ops[i]);
            if (!frame) continue;
            const auto [top, bottom] = *frame;
            if (bottom - top < footerTop_ - floor && top < cut - 1 && bottom > cut + 1 &&
                top > floor + mm(1)) {
                cut = top;
                moved = true;
            }
        }
    }
    return cut;
}

// Takes what stands on this page's body from `cut` down (a text's lines split there), its places
// relative to the cut; answers how high it stood.
double Run::takeFrom(double cut, size_t from, std::vector<Op>& carried, Holds& holds) {
    auto& ops = doc_.pages.back().ops;
    std::vector<Op> kept;
    Holds keptHolds;
    for (size_t i = 0; i < ops.size(); ++i) {
        const std::uint8_t hold = holdOps_[i];
        const auto keep = [&](Op&& op) {
            kept.push_back(std::move(op));
            keptHolds.push_back(hold);
        };
        if (i < from) {
            keep(std::move(ops[i]));
            continue;
        }
        if (auto* t = std::get_if<TextOp>(&ops[i])) {
            size_t first = 0;
            while (first < t->block->lines.size() && t->origin.y() + t->block->lines[first].top < cut - 1)
                ++first;
            if (first > 0 && first < t->block->lines.size()) {
                auto [head, tail] = splitBlock(*t->block, first);
                TextOp moved = *t;
                moved.block = std::move(tail);
                moved.origin.ry() -= cut;
                t->block = std::move(head);
                carried.push_back(std::move(moved));
                holds.push_back(hold);
                keep(std::move(ops[i]));
                continue;
            }
        }
        if (opTop(ops[i]) >= cut - 1) {
            shiftOp(ops[i], -cut);
            carried.push_back(std::move(ops[i]));
            holds.push_back(hold);
        } else {
            keep(std::move(ops[i]));
        }
    }
    ops = std::move(kept);
    holdOps_ = std::move(keptHolds);
    // The tables below the cut go with what is carried; one the cut parts goes on under its heads,
    // its blank rows below the cut with it.
    carriedTables_.clear();
    std::vector<Table> staying;
    for (Table& t : tables_) {
        if (t.bottom <= cut + 1) {
            staying.push_back(std::move(t));
            continue;
        }
        Table c = t;
        if (t.top < cut - 1) {
            const double firstBlank = t.bottom - t.blanks * t.dy;
            const int above = std::clamp(int(std::floor((cut + 1 - firstBlank) / t.dy)), 0, t.blanks);
            c.top = cut;
            c.blanks = t.blanks - above;
            c.parted = true;
            t.bottom = cut;
            t.blanks = above;
            staying.push_back(std::move(t));
        }
        c.top -= cut;
        c.bottom -= cut;
        carriedTables_.push_back(std::move(c));
    }
    tables_ = std::move(staying);
    return std::max(0.0, y_ - cut);
}

// The next page, what was carried from this one at the top of its body.
void Run::newPage(std::vector<Op>& carried, const Holds& holds, double height) {
    closePage(false);
    beginPage();
    auto& ops = doc_.pages.back().ops;
    // Clear of the page's header: the carried lines' marks reach to their top.
    if (!carried.empty()) y_ += mm(1);
    // A table the break parted goes on under its heads.
    const auto parted = std::find_if(carriedTables_.begin(), carriedTables_.end(),
                                     [](const Table& t) { return t.parted && !t.heads.empty(); });
    const double heads = parted == carriedTables_.end() ? 0 : parted->headsHeight;
    if (heads > 0)
        for (Op op : parted->heads) {
            shiftOp(op, y_ + heads);
            if (auto* t = std::get_if<TextOp>(&op)) t->serial = ++serial_;
            ops.push_back(std::move(op));
            holdOps_.push_back(0);
        }
    for (size_t i = 0; i < carried.size(); ++i) {
        shiftOp(carried[i], y_ + heads);
        ops.push_back(std::move(carried[i]));
        holdOps_.push_back(holds[i]);
    }
    for (Table& t : carriedTables_) {
        t.top += y_ + heads;
        t.bottom += y_ + heads;
        t.parted = false;
        tables_.push_back(std::move(t));
    }
    carriedTables_.clear();
    y_ += height + heads;
}

// The blank rows at the foot of the page's tables (a form's rows left empty) give way, the lowest
// first, to make `need` of room: what stands below each moves up by its height, the rules that reach
// across it are as much shorter. A row beside which anything else stands keeps its place. All or
// nothing: where they cannot make the room, every row stays (false).
bool Run::blankRowsGiveWay(double need) {
    if (need <= 0 || tables_.empty()) return false;
    auto& ops = doc_.pages.back().ops;
    struct Row {
        size_t table;
        double top, bottom;
    };
    // Only to what stands below a table: the blank rows of one that ends the body go on to the next
    // page under its heads.
    const auto inkBelow = [&](const Table& t) {
        for (size_t i = bodyOps_; i < ops.size(); ++i) {
            const auto* l = std::get_if<LineOp>(&ops[i]);
            if ((!l || !isMark(*l)) && extentOf(ops[i]).first >= t.bottom - 1) return true;
        }
        return false;
    };
    std::vector<Row> rows;
    for (size_t t = 0; t < tables_.size(); ++t)
        for (int k = 0; k < tables_[t].blanks && inkBelow(tables_[t]); ++k)
            rows.push_back(
                {t, tables_[t].bottom - (k + 1) * tables_[t].dy, tables_[t].bottom - k * tables_[t].dy});
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.top > b.top; });
    const auto rule = [](const Op& op) {
        const auto* l = std::get_if<LineOp>(&op);
        return std::holds_alternative<RectOp>(op) || (l && !l->fill);
    };
    // The row's own: its cells' boxes and rules (a rule on its top edge is the row's above).
    const auto own = [&](size_t i, const Row& r) {
        const auto [top, foot] = extentOf(ops[i]);
        return (holdOps_[i] & kFiller) && top >= r.top - 1 && foot <= r.bottom + 1 && foot > r.top + 1;
    };
    const auto clear = [&](const Row& r) {
        for (size_t i = bodyOps_; i < ops.size(); ++i) {
            const auto [top, foot] = extentOf(ops[i]);
            if (foot <= r.top + 1 || top >= r.bottom - 1 || own(i, r)) continue;
            if (rule(ops[i]) && top <= r.top + 1 && foot >= r.bottom - 1) continue;
            return false;
        }
        return true;
    };
    std::vector<Row> going;
    double freed = 0;
    for (const Row& r : rows) {
        if (freed >= need) break;
        if (!clear(r)) continue;
        going.push_back(r);
        freed += r.bottom - r.top;
    }
    if (freed < need) return false;
    for (const Row& r : going) {
        const double h = r.bottom - r.top;
        std::vector<Op> kept;
        Holds keptHolds;
        for (size_t i = 0; i < ops.size(); ++i) {
            if (i >= bodyOps_) {
                if (own(i, r)) continue;
                const auto [top, foot] = extentOf(ops[i]);
                if (top >= r.bottom - 1)
                    shiftOp(ops[i], -h);
                else if (foot > r.top + 1 && rule(ops[i]))
                    stretchOp(ops[i], -h);
            }
            kept.push_back(std::move(ops[i]));
            keptHolds.push_back(holdOps_[i]);
        }
        ops = std::move(kept);
        holdOps_ = std::move(keptHolds);
        for (Table& t : tables_) {
            if (t.top >= r.bottom - 1) t.top -= h;
            if (t.bottom >= r.bottom - 1) t.bottom -= h;
        }
        --tables_[r.table].blanks;
        y_ -= h;
    }
    return true;
}

void Run::append(BandOut& out) {
    auto& ops = doc_.pages.back().ops;
    // Its tables where the band stands on the page, their heads above a top of 0.
    for (const BandOut::TableMark& m : out.tables) {
        const auto& mark = std::get<LineOp>(out.ops[m.mark]).line;
        Table t{std::min(mark.y1(), mark.y2()), std::max(mark.y1(), mark.y2()), m.dy, m.headsHeight,
                m.blanks};
        for (size_t k : m.heads) {
            t.heads.push_back(out.ops[k]);
            shiftOp(t.heads.back(), -t.top);
        }
        tables_.push_back(std::move(t));
    }
    for (size_t i = 0; i < out.ops.size(); ++i) {
        ops.push_back(std::move(out.ops[i]));
        holdOps_.push_back(i < out.holds.size() ? out.holds[i] : 0);
    }
}

// What a band prints below the top of its signers' blocks (a signer's date under his block, a
// second position) goes with the blocks: a page break never leaves a block's date on the next page.
void Run::holdSignersDates(BandOut& out) {
    const double top = signersTop(out);
    if (std::isinf(top)) return;
    // Under a block, within its width: a sentence across the body below the blocks is not theirs.
    const auto underABlock = [&out](const Op& op) {
        const auto [left, right] = spanOf(op);
        return std::any_of(out.blocks.begin(), out.blocks.end(), [&](const std::pair<double, double>& b) {
            return left >= b.first - mm(3) && right <= b.second + mm(3);
        });
    };
    for (size_t i = 0; i < out.ops.size(); ++i)
        if (!(out.holds[i] & kSigner) && std::holds_alternative<TextOp>(out.ops[i]) &&
            opTop(out.ops[i]) >= top && underABlock(out.ops[i]))
            out.holds[i] |= kSigner;
}

// Where an operation's ink runs from left to right (a text's set lines).
std::pair<double, double> Run::spanOf(const Op& op) {
    return std::visit(
        [](const auto& o) -> std::pair<double, double> {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, TextOp>) {
                double left = std::numeric_limits<double>::infinity(), right = -left;
                for (const TextLineInfo& l : o.block->lines) {
                    left = std::min(left, o.origin.x() + l.left);
                    right = std::max(right, o.origin.x() + l.left + l.width);
                }
                return {left, right};
            } else if constexpr (std::is_same_v<T, LineOp>) {
                return {std::min(o.line.x1(), o.line.x2()), std::max(o.line.x1(), o.line.x2())};
            } else if constexpr (std::is_same_v<T, BarsOp>) {
                double left = std::numeric_limits<double>::infinity(), right = -left;
                for (const QRectF& r : o.bars) {
                    left = std::min(left, r.left());
                    right = std::max(right, r.right());
                }
                return {left, right};
            } else {
                return {o.rect.left(), o.rect.right()};
            }
        },
        op);
}

} // namespace mrv::report
