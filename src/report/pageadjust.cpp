// What the page then adjusts: its lines moved to give the fill lines room when it closes, and, once
// the print's pages are counted, the page bands that read the count laid out again in their places.
#include "report/run.h"

#include "report/datasource.h"
#include "report/ink.h"

#include <QScopeGuard>

#include <algorithm>
#include <iterator>

namespace mrv::report {

namespace {

// The paper's foot that lines moved to clear the dots leave blank, mm.
constexpr double kBlankFootMm = 20;

// Drawn by the same item, as the same kind of operation.
bool sameItem(const Op& a, const Op& b) {
    return a.index() == b.index() && std::visit([](const auto& o) { return o.item; }, a) ==
                                         std::visit([](const auto& o) { return o.item; }, b);
}

// `fresh`, laid out again in place of `laid`, moved as `laid` has been moved since to become `now`
// (its lines moved apart, a rule stretched, a fill line risen to clear the marks around it).
void followMoves(const Op& laid, const Op& now, Op& fresh) {
    if (laid.index() != now.index() || laid.index() != fresh.index()) return;
    if (const auto* l = std::get_if<TextOp>(&laid)) {
        const auto& n = std::get<TextOp>(now);
        auto& f = std::get<TextOp>(fresh);
        f.origin += n.origin - l->origin;
        const auto &was = l->block->lines, &is = n.block->lines;
        if (n.block == l->block || was.size() != is.size() || f.block->lines.size() != is.size()) return;
        double before = 0;
        for (size_t k = 0; k < is.size(); ++k) {
            const double by = is[k].baseline - was[k].baseline;
            if (by - before > 0.5) f.block = linesLower(*f.block, k, by - before);
            before = by;
        }
    } else if (const auto* l = std::get_if<LineOp>(&laid)) {
        const auto& n = std::get<LineOp>(now);
        auto& f = std::get<LineOp>(fresh);
        f.line.setP1(f.line.p1() + (n.line.p1() - l->line.p1()));
        f.line.setP2(f.line.p2() + (n.line.p2() - l->line.p2()));
    } else if (const auto* l = std::get_if<RectOp>(&laid)) {
        const auto& n = std::get<RectOp>(now);
        auto& f = std::get<RectOp>(fresh);
        f.rect.setBottom(f.rect.bottom() + n.rect.bottom() - l->rect.bottom());
        f.rect.setTop(f.rect.top() + n.rect.top() - l->rect.top());
    } else {
        shiftOp(fresh, opTop(now) - opTop(laid));
    }
}

} // namespace

// The page's lines move down to clear the fill lines their marks would reach, top down, as far
// as the room below the page's ink goes: clearing never costs a page. Where the room runs out,
// the dots give way (giveWay, when the page closes).
void Run::clearFills() {
    Page& page = doc_.pages.back();
    holdOps_.resize(page.ops.size(), 0);
    const std::vector<bool> signers = signersOf(holdOps_);
    // A move costs the page its length at most (what stands beside the lines moved may hang lower):
    // again with what is left, until nothing more moves.
    // Never into the last 20 mm of the paper, which every print keeps blank below its body, whatever
    // bottom margin its layout sets.
    const double foot = std::min(footerTop_ + 0.5, mm(layout_.pageHeight() - kBlankFootMm));
    for (;;) {
        page.room = foot - inkFoot(page.ops);
        if (page.room <= 0) break;
        if (makeRoom(page.ops, signers, page.room).forFills <= 0) break;
    }
}

// A band that prints on a page of its own (title, page header, page footer), about to be appended
// to the page. One that read pages() is kept to be laid out again once the pages are known.
Run::BandOut Run::pageBand(const Band& band, double top) {
    inPageBand_ = true;
    pagesRead_ = false;
    reads_.clear();
    const auto done = qScopeGuard([this] { inPageBand_ = false; });
    BandOut out = evalBand(band, top);
    if (pagesRead_) {
        Deferred d{&band,
                   top,
                   doc_.pages.size() - 1,
                   doc_.pages.back().ops.size(),
                   out.ops.size(),
                   {},
                   lastPage_,
                   totals_,
                   groupKeys_,
                   std::move(reads_)};
        for (const Op& op : out.ops)
            if (const auto* t = std::get_if<TextOp>(&op)) d.serials.push_back(t->serial);
        d.laid = out.ops;
        deferred_.push_back(std::move(d));
    }
    return out;
}

// What a page band reads of the tables, as it read it when it was first laid out.
std::optional<Value> Run::readField(const QString& table, const QString& name) {
    if (replay_)
        for (const Read& r : *replay_)
            if (r.table == table && r.name == name) return r.value;
    std::optional<Value> v = data_.field(table, name);
    if (inPageBand_ && !replay_) reads_.push_back({table, name, v});
    return v;
}

// The page bands that read pages() laid out again with the count, each as on its own page (its
// number, the totals and group keys there, the fields it read), in place of what they printed.
void Run::resolvePages() {
    pages_ = int(doc_.pages.size());
    // From the last: a band's operations stand after those of the bands before it on its page.
    for (auto d = deferred_.rbegin(); d != deferred_.rend(); ++d) {
        if (int(d->page) + 1 == pages_) continue; // it read the count already
        std::vector<Op>& ops = doc_.pages[d->page].ops;
        if (!standsWhereLaid(ops, *d)) continue; // carried off with a title too long for its page
        pageNo_ = int(d->page) + 1;
        lastPage_ = d->last;
        totals_ = d->totals;
        groupKeys_ = d->groups;
        replay_ = &d->fields;
        inPageBand_ = true;
        BandOut out = evalBand(*d->band, d->top);
        // Where the page moved its lines to clear the dots, the band's new lines follow: each as
        // the one of its item it replaces (a text empty before the count prints none).
        for (size_t i = 0, j = 0; i < d->count && j < out.ops.size(); ++j)
            if (sameItem(d->laid[i], out.ops[j])) {
                followMoves(d->laid[i], ops[d->begin + i], out.ops[j]);
                ++i;
            }
        const auto at = ops.begin() + std::ptrdiff_t(d->begin);
        ops.insert(ops.erase(at, at + std::ptrdiff_t(d->count)), std::make_move_iterator(out.ops.begin()),
                   std::make_move_iterator(out.ops.end()));
    }
    pageNo_ = 0;
    replay_ = nullptr;
    inPageBand_ = false;
}

bool Run::standsWhereLaid(const std::vector<Op>& ops, const Deferred& d) {
    if (d.begin + d.count > ops.size()) return false;
    size_t text = 0;
    for (size_t i = d.begin; i < d.begin + d.count; ++i)
        if (const auto* t = std::get_if<TextOp>(&ops[i]))
            if (text >= d.serials.size() || t->serial != d.serials[text++]) return false;
    return text == d.serials.size();
}

} // namespace mrv::report
