#include "report/document.h"

#include "core/picturefile.h"
#include "report/barcode.h"
#include "report/datasource.h"
#include "report/ink.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

namespace mrv::report {

using db::Value;

QString emblemName(int code) {
    static const char* const names[] = {"emblem_krut", "emblem_sema", "emblem_obec"};
    return code >= 1 && code <= 3 ? QLatin1String(names[code - 1]) : QString();
}

QString emblemFile(int code, DataSource& data) {
    QString path;
    if (code >= 1 && code <= 3) {
        const QDir pictures(QDir(data.programFolder()).filePath(QStringLiteral("pictures")));
        for (const char* ext : {".png", ".jpg", ".jpeg", ".bmp"}) {
            const QString candidate = pictures.filePath(emblemName(code) + QLatin1String(ext));
            if (QFileInfo(candidate).isFile()) return candidate;
        }
        return {};
    }
    if (code == 4) {
        std::optional<Value> v = data.field(QStringLiteral("kaddress"), QStringLiteral("imagepp1"));
        if (v && v->isText()) path = v->toText().trimmed();
    }
    // The school's own picture only from inside the installation: a stored network path is never
    // followed (printing would make this machine contact that host).
    path = pictureUnder(path, data.dataFolder(), {data.programFolder(), data.dataFolder()});
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    return path;
}

// An operation moved down the page by `dy` units.
void shiftOp(Op& op, double dy) {
    std::visit(
        [dy](auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, TextOp>) {
                o.origin.ry() += dy;
            } else if constexpr (std::is_same_v<T, LineOp>) {
                o.line.translate(0, dy);
            } else if constexpr (std::is_same_v<T, BarsOp>) {
                for (QRectF& r : o.bars)
                    r.translate(0, dy);
            } else {
                o.rect.translate(0, dy);
            }
        },
        op);
}

// The top of an operation's place on the page (a text's first line).
double opTop(const Op& op) {
    return std::visit(
        [](const auto& o) -> double {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, TextOp>) {
                return o.origin.y() + (o.block->lines.empty() ? 0 : o.block->lines.front().top);
            } else if constexpr (std::is_same_v<T, LineOp>) {
                return std::min(o.line.y1(), o.line.y2());
            } else if constexpr (std::is_same_v<T, BarsOp>) {
                double top = 1e12;
                for (const QRectF& r : o.bars)
                    top = std::min(top, r.top());
                return top;
            } else {
                return o.rect.top();
            }
        },
        op);
}

// A rule or a box longer by `by` units at its foot; any other operation as it was.
void stretchOp(Op& op, double by) {
    if (auto* l = std::get_if<LineOp>(&op)) {
        if (l->line.y2() >= l->line.y1())
            l->line.setP2(l->line.p2() + QPointF(0, by));
        else
            l->line.setP1(l->line.p1() + QPointF(0, by));
    } else if (auto* r = std::get_if<RectOp>(&op)) {
        r->rect.setHeight(r->rect.height() + by);
    }
}

namespace {

// What an operation is to a page break: drawn by a signer's block (its date, a second position), or by
// an item kept with what stands above it.
enum Hold : std::uint8_t { kSigner = 1, kKept = 2 };
using Holds = std::vector<std::uint8_t>;

// The paper's foot that lines moved to clear the dots leave blank, mm.
constexpr double kBlankFootMm = 20;

// Which of the operations a signer's block drew: their fill lines keep the room to sign above them.
std::vector<bool> signersOf(const Holds& holds) {
    std::vector<bool> out(holds.size());
    for (size_t i = 0; i < holds.size(); ++i)
        out[i] = (holds[i] & kSigner) != 0;
    return out;
}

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

class Run : public EvalContext {
public:
    Run(const Layout& layout, DataSource& data, const RenderRequest& request)
        : layout_(layout), data_(data), request_(request) {}

    Document go() {
        doc_.name = layout_.name;
        doc_.landscape = layout_.landscape;
        readSwitches();
        readNames();
        footerTop_ = mm(layout_.pageHeight() - layout_.marginBottom) -
                     (layout_.pageFooter.present ? mm(layout_.pageFooter.height) : 0);
        beginPage();
        flowOver();

        bool any = false;
        bool has = request_.allRows ? data_.firstRow(request_.table) : true;
        while (has) {
            startGroups(!any);
            place(layout_.detail);
            addToTotals();
            any = true;
            if (!request_.allRows) break;
            has = data_.nextRow(request_.table);
        }
        if (any) endGroups(0);
        place(layout_.summary);
        closePage(true);
        resolvePages();
        for (Page& page : doc_.pages) {
            giveWay(page);
            // What was laid out only to keep the places of the rest goes.
            std::erase_if(page.ops, [](const Op& op) {
                if (const auto* t = std::get_if<TextOp>(&op)) return t->ghost;
                if (const auto* l = std::get_if<LineOp>(&op)) return l->ghost;
                return false;
            });
        }
        return std::move(doc_);
    }

    // ---- what expressions read ----
    std::optional<Value> field(const QString& table, const QString& name) override {
        std::optional<Value> v = readField(table, name);
        // A person's or a shop's name read into a text is kept whole on its line, as the school's is.
        if (v && v->isText() && data_.keptWhole(table, name)) {
            const QString read = v->toText().trimmed();
            if (!read.isEmpty() && !readNames_.contains(read)) readNames_ << read;
        }
        return v;
    }
    std::optional<Value> name(const QString& id) override {
        // Only the names of the innermost fragment (its parameters and its own repeats): a fragment
        // reads what its use hands it, never a name that happens to be bound where it is placed.
        for (size_t i = vars_.size(); i-- > scope_;)
            if (vars_[i].first == id) return vars_[i].second;
        return data_.variable(id);
    }
    Value dta(int slot) override { return data_.dta(slot); }
    int printMode() override { return mode_; }
    bool flag(int element) override {
        // Only a "0" hides an element: a caller that hands fewer flags leaves the rest printed.
        return element < 1 || element > flags_.size() || flags_.at(element - 1) != u'0';
    }
    int page() override { return pageNo_ > 0 ? pageNo_ : int(doc_.pages.size()); }
    // Known once the print is laid out: until then the pages so far, and the page bands that read it
    // are laid out again at the end (resolvePages).
    int pages() override {
        if (!inPageBand_)
            throw ExpressionError(QStringLiteral("pages() ใช้ได้เฉพาะใน title, pageHeader และ pageFooter"));
        pagesRead_ = true;
        return pages_ > 0 ? pages_ : int(doc_.pages.size());
    }
    bool lastPage() override { return lastPage_; }
    Value total(const QString& name) override {
        auto it = totals_.find(name);
        if (it == totals_.end()) throw ExpressionError(QStringLiteral("ไม่มียอดรวมชื่อ %1").arg(name));
        return it->second;
    }
    Value group(const QString& name) override {
        auto it = groupKeys_.find(name);
        if (it == groupKeys_.end()) throw ExpressionError(QStringLiteral("ไม่มีกลุ่มชื่อ %1").arg(name));
        return it->second;
    }

private:
    struct BandOut {
        double height = 0;
        double moved = 0; // how far its ink moved down to clear what it would meet (ink.h)
        bool skipped = false;
        std::vector<Op> ops;
        Holds holds;                                   // what each of them is to a page break
        std::vector<std::pair<double, double>> blocks; // from left to right, each signer's block
    };

    [[noreturn]] void fail(const QString& item, const QString& detail) const {
        throw LayoutError(layout_.name, item, detail);
    }

    void readSwitches() {
        try {
            if (!layout_.printMode.isNull()) {
                const Value v = layout_.printMode.evaluate(*this);
                if (v.isNumber() && v.toNumber().isInteger()) {
                    const auto m = v.toNumber().toInt64();
                    if (m >= 1 && m <= 3) mode_ = int(m);
                }
            }
            if (!layout_.flags.isNull()) {
                const Value v = layout_.flags.evaluate(*this);
                if (v.isText()) flags_ = v.toText().trimmed();
            }
        } catch (const ExpressionError& e) {
            fail(QStringLiteral("printMode/flags"), e.message());
        }
        for (const Total& t : layout_.totals)
            totals_[t.name] = Decimal(0);
    }

    // The school's name is kept whole on a line wherever a text holds it (a director's position, a
    // sentence); the layouts mark the other names they print with whole().
    void readNames() {
        const auto add = [this](const std::optional<Value>& v) {
            if (!v || !v->isText()) return;
            const QString name = v->toText().trimmed();
            if (!name.isEmpty() && !names_.contains(name)) names_ << name;
        };
        add(data_.field(QStringLiteral("kaddress"), QStringLiteral("schoolname")));
        add(data_.variable(QStringLiteral("school")));
    }

    // ---- pages ----
    void beginPage() {
        doc_.pages.emplace_back();
        holdOps_.clear();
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

    void closePage(bool last) {
        clearFills();
        if (layout_.pageFooter.present) {
            lastPage_ = last;
            BandOut out = pageBand(layout_.pageFooter, footerTop_);
            lastPage_ = false;
            append(out);
        }
    }

    // A band placed where it stands, without a page break (title, page header).
    void put(const Band& band) {
        if (!band.present) return;
        BandOut out = pageBand(band, y_);
        clearOfPage(out);
        append(out);
        y_ += out.height;
    }

    // ---- the count of the pages ----
    struct Read {
        QString table, name;
        std::optional<Value> value;
    };
    // A page band that read pages(), as it was laid out: where its operations stand and what it read.
    struct Deferred {
        const Band* band = nullptr;
        double top = 0;
        size_t page = 0, begin = 0, count = 0; // its operations on its page
        std::vector<size_t> serials;           // its texts' serials, to find them there
        bool last = false;
        std::map<QString, Value> totals, groups;
        std::vector<Read> fields;
        std::vector<Op> laid = {}; // its operations as laid out, to see what moved them since
    };

    // A band that prints on a page of its own (title, page header, page footer), about to be appended
    // to the page. One that read pages() is kept to be laid out again once the pages are known.
    BandOut pageBand(const Band& band, double top) {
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
    std::optional<Value> readField(const QString& table, const QString& name) {
        if (replay_)
            for (const Read& r : *replay_)
                if (r.table == table && r.name == name) return r.value;
        std::optional<Value> v = data_.field(table, name);
        if (inPageBand_ && !replay_) reads_.push_back({table, name, v});
        return v;
    }

    // The page bands that read pages() laid out again with the count, each as on its own page (its
    // number, the totals and group keys there, the fields it read), in place of what they printed.
    void resolvePages() {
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

    static bool standsWhereLaid(const std::vector<Op>& ops, const Deferred& d) {
        if (d.begin + d.count > ops.size()) return false;
        size_t text = 0;
        for (size_t i = d.begin; i < d.begin + d.count; ++i)
            if (const auto* t = std::get_if<TextOp>(&ops[i]))
                if (text >= d.serials.size() || t->serial != d.serials[text++]) return false;
        return text == d.serials.size();
    }

    // A band that moves to a new page when it does not fit on this one; a band too long for a page
    // (its texts grown at the longest values) goes on on the next from the first line that does not
    // fit. A signer's block never stands alone at the top of a page: it takes the signers' blocks
    // above it and the last two lines of the text above those along (page 1's title too), unless its
    // band holds what they sign.
    void place(const Band& band) {
        if (!band.present) return;
        BandOut out = laid(band);
        if (out.skipped) return;
        // A band that grew may fill the blank below its lines with its growth: what it prints must
        // fit, not its blank tail as well.
        if (y_ + needed(band, out) > footerTop_ + 0.5 && y_ > bodyStart_) {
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

    // The page's lines move down to clear the fill lines their marks would reach, top down, as far
    // as the room below the page's ink goes: clearing never costs a page. Where the room runs out,
    // the dots give way (giveWay, when the page closes).
    void clearFills() {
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

    // A band laid out where it starts, its letters clear of the letters and marks above them, its
    // own and those of what stands above it on the page (its fill lines the page clears when it
    // closes, with the room it has left: clearFills).
    BandOut laid(const Band& band) {
        BandOut out = evalBand(band, y_);
        if (!out.skipped) clearOfPage(out);
        return out;
    }

    // A band whose letters would meet what stands above it on the page stands lower by as much (the
    // dotted lines above it rise where they can).
    void clearOfPage(BandOut& out) {
        const Moved m = roomUnder(doc_.pages.back().ops, signersOf(holdOps_), out.ops, 0);
        if (m.by <= 0) return;
        for (Op& op : out.ops)
            shiftOp(op, m.by);
        out.height += m.by;
        out.moved += m.by;
    }

    // What a band placed here needs of the page: its height, or, when it grew, its ink (its growth may
    // fill the blank below its lines); and what its ink moved to clear what it would meet.
    double needed(const Band& band, const BandOut& out) const {
        const double height = out.height - out.moved, ink = inkFoot(out.ops) - out.moved;
        return (height > mm(band.height) + 0.5 ? std::max(mm(band.height), ink - y_) : height) + out.moved;
    }

    // What stands below the page's foot (of a band, or page 1's title, too long for a page) goes on
    // on the next page from the first line of text that does not fit.
    void flowOver() {
        while (y_ > footerTop_ + 0.5) {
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
    double overflowTop() const {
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
                        if (bottom > foot && bottom - top < mm(30)) over = std::min(over, top);
                    } else if constexpr (std::is_same_v<T, RectOp>) {
                        if (o.rect.bottom() > foot && o.rect.height() < mm(30))
                            over = std::min(over, o.rect.top());
                    }
                },
                ops[i]);
        }
        return over;
    }

    // The lowest ink of the operations (a text's last line, a rule's or a box's foot).
    static double inkFoot(const std::vector<Op>& ops) {
        double foot = 0;
        for (const Op& op : ops)
            std::visit(
                [&foot](const auto& o) {
                    using T = std::decay_t<decltype(o)>;
                    if constexpr (std::is_same_v<T, TextOp>) {
                        foot =
                            std::max(foot, o.origin.y() + o.block->lines.back().baseline + o.block->descent);
                    } else if constexpr (std::is_same_v<T, LineOp>) {
                        foot = std::max(foot, std::max(o.line.y1(), o.line.y2()) + o.width / 2);
                    } else if constexpr (std::is_same_v<T, BarsOp>) {
                        for (const QRectF& r : o.bars)
                            foot = std::max(foot, r.bottom());
                    } else {
                        foot = std::max(foot, o.rect.bottom());
                    }
                },
                op);
        return foot;
    }

    // A row of the body's text: its lines side by side (within 1 mm of one baseline).
    struct Row {
        double top = 0, baseline = 0, foot = 0;
        bool signer = true; // only signers' lines
        bool kept = false;  // a line of an item kept with what stands above it
    };
    // The rows of the page's texts from its operation `from` on; a row's top is as high as its marks.
    std::vector<Row> rowsOfPage(size_t from) const {
        const auto& ops = doc_.pages.back().ops;
        std::vector<Row> lines;
        for (size_t i = from; i < ops.size(); ++i)
            if (const auto* t = std::get_if<TextOp>(&ops[i])) {
                const double marks = t->block->paragraphs.empty()
                                         ? 0
                                         : markReach(t->block->paragraphs.front()->font()).stacked;
                for (const TextLineInfo& l : t->block->lines) {
                    const double baseline = t->origin.y() + l.baseline;
                    lines.push_back({std::min(t->origin.y() + l.top, baseline - marks), baseline,
                                     baseline + t->block->descent, (holdOps_[i] & kSigner) != 0,
                                     (holdOps_[i] & kKept) != 0});
                }
            }
        std::sort(lines.begin(), lines.end(),
                  [](const Row& a, const Row& b) { return a.baseline < b.baseline; });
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
    static bool carriesWhatItSigns(const BandOut& out) {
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
    static std::vector<size_t> ownTextAbove(const BandOut& out) {
        const double top = signersTop(out);
        std::vector<size_t> above;
        for (size_t i = 0; i < out.ops.size(); ++i)
            if (std::holds_alternative<TextOp>(out.ops[i]) && !(out.holds[i] & kSigner) &&
                opTop(out.ops[i]) < top)
                above.push_back(i);
        return above;
    }
    static double signersTop(const BandOut& out) {
        double top = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < out.holds.size() && i < out.ops.size(); ++i)
            if (out.holds[i] & kSigner) top = std::min(top, opTop(out.ops[i]));
        return top;
    }

    // What opens the next page at a cut: rows[from], or a band that follows the page's rows, a signer's
    // or one that opens with a kept item.
    enum class Opens { Row, Signer, Kept };
    // A band whose first line is a kept item's (a table's totals in a band of their own).
    static bool opensKept(const BandOut& out) {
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
    double cutBefore(const std::vector<Row>& rows, size_t from, double floor,
                     Opens opens = Opens::Row) const {
        size_t at = from;
        bool signer =
            opens == Opens::Signer || (opens == Opens::Row && from < rows.size() && rows[from].signer);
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
    static std::optional<std::pair<double, double>> frameOf(const Op& op) {
        if (const auto* l = std::get_if<LineOp>(&op); l && !l->fill)
            return std::pair{std::min(l->line.y1(), l->line.y2()), std::max(l->line.y1(), l->line.y2())};
        if (const auto* r = std::get_if<RectOp>(&op)) return std::pair{r->rect.top(), r->rect.bottom()};
        return std::nullopt;
    }

    // The top of the nearest frame of a table's row (a box, a column's rule) that ends above `top`; -1
    // when there is none below the floor.
    double frameAbove(double top, double floor) const {
        const auto& ops = doc_.pages.back().ops;
        double nearest = -1;
        for (size_t i = flowOps_; i < ops.size(); ++i) {
            const auto frame = frameOf(ops[i]);
            if (!frame || holdOps_[i] != 0) continue;
            const auto [from, to] = *frame;
            if (to > from && to - from < mm(30) && to <= top + mm(0.5) && from < top - 1 &&
                from > floor + mm(1))
                nearest = std::max(nearest, from);
        }
        return nearest;
    }

    // A cut moved up into a table keeps each of its rows whole: above the frame it falls in (a row's,
    // or the frame round a whole table that a page can hold).
    double clearOfFrames(double cut, double floor) const {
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
    double takeFrom(double cut, size_t from, std::vector<Op>& carried, Holds& holds) {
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
        return std::max(0.0, y_ - cut);
    }

    // The next page, what was carried from this one at the top of its body.
    void newPage(std::vector<Op>& carried, const Holds& holds, double height) {
        closePage(false);
        beginPage();
        // Clear of the page's header: the carried lines' marks reach to their top.
        if (!carried.empty()) y_ += mm(1);
        for (size_t i = 0; i < carried.size(); ++i) {
            shiftOp(carried[i], y_);
            doc_.pages.back().ops.push_back(std::move(carried[i]));
            holdOps_.push_back(holds[i]);
        }
        y_ += height;
    }

    void append(BandOut& out) {
        auto& ops = doc_.pages.back().ops;
        for (size_t i = 0; i < out.ops.size(); ++i) {
            ops.push_back(std::move(out.ops[i]));
            holdOps_.push_back(i < out.holds.size() ? out.holds[i] : 0);
        }
    }

    // ---- groups and totals ----
    void startGroups(bool firstRow) {
        if (layout_.groups.empty()) return;
        std::vector<Value> keys;
        for (const Group& g : layout_.groups) {
            try {
                keys.push_back(g.key.evaluate(*this));
            } catch (const ExpressionError& e) {
                fail(QStringLiteral("groups.%1").arg(g.name), e.message());
            }
        }
        size_t changed = layout_.groups.size();
        for (size_t i = 0; i < layout_.groups.size(); ++i) {
            if (firstRow || !(groupKeys_[layout_.groups[i].name] == keys[i])) {
                changed = i;
                break;
            }
        }
        if (changed == layout_.groups.size()) return;
        if (!firstRow) endGroups(changed);
        for (size_t i = changed; i < layout_.groups.size(); ++i) {
            const Group& g = layout_.groups[i];
            groupKeys_[g.name] = keys[i];
            for (const Total& t : layout_.totals)
                if (t.reset == g.name) totals_[t.name] = Decimal(0);
            place(g.header);
        }
    }

    // Footers of the groups from the innermost out to level `outer`.
    void endGroups(size_t outer) {
        for (size_t i = layout_.groups.size(); i-- > outer;)
            place(layout_.groups[i].footer);
    }

    void addToTotals() {
        for (const Total& t : layout_.totals) {
            Value v;
            try {
                v = t.expr.evaluate(*this);
            } catch (const ExpressionError& e) {
                fail(QStringLiteral("totals.%1").arg(t.name), e.message());
            }
            if (!v.isNumber())
                fail(QStringLiteral("totals.%1").arg(t.name),
                     QStringLiteral("ยอดรวมต้องเป็นตัวเลข ไม่ใช่%1").arg(kindName(v)));
            totals_[t.name] = totals_[t.name].toNumber() + v.toNumber();
        }
    }

    // ---- bands and items ----
    BandOut evalBand(const Band& band, double top) {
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

    // What a band prints below the top of its signers' blocks (a signer's date under his block, a
    // second position) goes with the blocks: a page break never leaves a block's date on the next page.
    static void holdSignersDates(BandOut& out) {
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
    static std::pair<double, double> spanOf(const Op& op) {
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

    // The operations of the band from `begin` on are (also) what `hold` says.
    static void mark(BandOut& out, size_t begin, Hold hold) {
        out.holds.resize(out.ops.size(), 0);
        for (size_t k = begin; k < out.ops.size(); ++k)
            out.holds[k] |= hold;
    }

    // Where a text stands (also one not drawn in this mode, whose place a text following it needs).
    struct PlacedText {
        QPointF origin;
        std::shared_ptr<const TextBlock> block;
    };

    // The items of a band, a fragment or a repeat's cell in order. An item that grew (a text that
    // took more lines than its box holds, a fragment or a repeat whose items did) moves the items of the
    // list that stand below its box (below the top of a fragment or a repeat) down by as much, and
    // stretches the rules and boxes that reach from above its foot to below it (a table row's). How far
    // the list's content grew at its foot.
    double evalItems(const std::vector<Item>& items, const QPointF& origin, double bandTop, BandOut& out) {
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
        double grown = 0;
        for (size_t i = 0; i < n; ++i)
            grown = std::max(grown, shifted[i] + grewBy[i]);
        return grown;
    }

    // The lead's dotted line on the line its follower's first line stands on ends before the follower:
    // the follower's words are not underlined by the lead's dots.
    static void endDotsBefore(BandOut& out, std::vector<std::pair<size_t, size_t>>& placed, size_t lead,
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
        }
    }

    // The distance from one line of an item's text to the next, as its lines are set.
    static double pitchOf(const Item& item) {
        const QFontMetricsF fm(item.qfont);
        const double pitch = (fm.ascent() + fm.descent()) * item.font.lineSpacing;
        return item.dots == Dots::Under ? std::max(pitch, dottedPitch(item.qfont)) : pitch;
    }

    static bool isContainer(const Item& item) {
        return item.type == ItemType::Use || item.type == ItemType::Repeat;
    }
    // Where the items that an item's growth moves begin: below a text's box, below the top of a
    // fragment or a repeat (its own items moved what was inside it).
    static double grows(const Item& item) { return isContainer(item) ? item.y + 0.01 : item.y + item.h; }
    static double topOf(const Item& item) {
        return item.type == ItemType::Line ? std::min(item.y, item.y + item.h) : item.y;
    }
    static double footOf(const Item& item) {
        return item.type == ItemType::Line ? std::max(item.y, item.y + item.h) : item.y + item.h;
    }
    // Below a grown item's box: at its foot or lower, or (a line under it set close, its box reaching
    // into the grown one's) beginning lower and ending a millimetre or more lower.
    static bool standsBelow(const Item& item, double top, double foot) {
        return topOf(item) >= foot - 0.005 ||
               (topOf(item) > top + 0.005 && footOf(item) >= foot + 1 && !isRule(item));
    }
    static bool isRule(const Item& item) { return item.type == ItemType::Line || item.type == ItemType::Box; }
    // A rule or a box from above `foot` to it or further down.
    static bool spans(const Item& item, double top, double foot) {
        if (!isRule(item) || standsBelow(item, top, foot)) return false;
        return topOf(item) < foot - 0.005 && footOf(item) >= foot - 0.005;
    }
    // Longer by `by` at the foot: the rules and boxes an item drew.
    static void stretch(std::vector<Op>& ops, std::pair<size_t, size_t> range, double by) {
        for (size_t k = range.first; k < range.second; ++k)
            stretchOp(ops[k], by);
    }

    // How many lines of its font the box of a text holds.
    static int heldLines(const Item& item, double pitch) {
        return std::max(1, int((mm(item.h) + mm(0.5)) / pitch));
    }

    void evalItem(const Item& item, const QPointF& origin, double bandTop, BandOut& out) {
        // The names an item's expressions read (a fragment's parameters among them) hold for the texts
        // of that item alone.
        const qsizetype namesBefore = readNames_.size();
        const auto forget = qScopeGuard([&] { readNames_.resize(namesBefore); });
        try {
            if (item.element > 0 && !flag(item.element)) return;
            if (!item.when.isNull() && !item.when.test(*this)) return;
            switch (item.type) {
            case ItemType::Label:
                // One that a later text follows is laid out for its place where it does not print.
                if (laysForm(item) || item.leads)
                    text(item, item.text, true, origin, bandTop, out,
                         {!item.printsForm(mode_), !item.printsForm(mode_)});
                break;
            case ItemType::Field: {
                const bool showData = laysData(item);
                const bool showDots = item.dots != Dots::None && laysForm(item);
                if (!showData && !showDots) break;
                const QString value = showData ? displayText(item.expr.evaluate(*this)) : QString();
                text(item, value, showDots, origin, bandTop, out,
                     {!item.printsData(mode_), !item.printsForm(mode_)});
                break;
            }
            case ItemType::Line: {
                // A dotted line of its own is a fill line for the values around it: their marks stay
                // clear of it as of the dots under a value.
                const bool fill = item.style == LineStyle::Dot && item.h == 0;
                if ((item.printsForm(mode_) || (fill && laysForm(item))) && item.penWidth > 0) {
                    const QPointF a(origin.x() + mm(item.x), origin.y() + mm(item.y));
                    out.ops.push_back(LineOp{QLineF(a, a + QPointF(mm(item.w), mm(item.h))),
                                             mm(item.penWidth), item.style, item.name, fill, 0,
                                             !item.printsForm(mode_)});
                }
                break;
            }
            case ItemType::Box:
                if (item.printsForm(mode_) && item.penWidth > 0)
                    out.ops.push_back(RectOp{
                        QRectF(origin.x() + mm(item.x), origin.y() + mm(item.y), mm(item.w), mm(item.h)),
                        mm(item.penWidth), item.style, item.name});
                break;
            case ItemType::Picture:
                picture(item, origin, out);
                break;
            case ItemType::Barcode:
                if (item.printsData(mode_)) barcode(item, origin, out);
                break;
            case ItemType::Repeat:
                repeat(item, origin, bandTop, out);
                break;
            case ItemType::Use:
                use(item, origin, bandTop, out);
                break;
            }
        } catch (const ExpressionError& e) {
            fail(item.name, e.message());
        }
    }

    // A data-only print lays the form's texts and dotted lines out as the print of form and data does
    // (they decide how far what stands under them moves) and draws none of them.
    bool laysForm(const Item& item) const {
        return item.printsForm(mode_) || (mode_ == 1 && item.printsForm(2));
    }
    bool laysData(const Item& item) const {
        return item.printsData(mode_) || (mode_ == 1 && item.printsData(2));
    }
    struct Ghosts {
        bool text, dots;
    };

    // The least size a shrinking text of the item is set in, points.
    double floorOf(const Item& item) const {
        return isCell(item) ? kCellFloorPt : std::min(kSentenceFloorPt, layout_.bodySize);
    }
    bool isCell(const Item& item) const {
        return item.cell == Item::Cell::Yes || (item.cell == Item::Cell::Auto && listRow_);
    }

    std::shared_ptr<const TextBlock> block(const Item& item, const QString& value) {
        auto& cached = blocks_[&item];
        const double floor = floorOf(item);
        if (cached.block && cached.value == value && cached.floor == floor && cached.names == readNames_ &&
            cached.indent == indent_)
            return cached.block;
        TextOptions o;
        o.width = mm(item.w);
        o.align = item.align;
        o.wrap = item.wrap;
        o.shrink = item.shrink;
        o.floorPt = floor;
        o.cell = isCell(item);
        const QStringList names = readNames_.isEmpty() ? names_ : names_ + readNames_;
        o.names = &names;
        o.indent = indent_ >= 0 ? indent_ : mm(item.indent);
        o.lineSpacing = item.font.lineSpacing;
        // Lines with dotted lines under them stand far enough apart for the marks to clear the dots.
        if (item.dots == Dots::Under) {
            o.minPitch = dottedPitch(item.qfont);
            o.dotted = true;
        }
        // A wrapping text that shrinks keeps to the lines of its box (`lines`, else as many as h holds);
        // one that pushes to those h holds; one that stretches takes the lines it needs.
        if (item.wrap && (item.shrink || item.push) && !item.stretch) {
            const int held = heldLines(item, pitchOf(item));
            if (item.shrink) o.maxLines = item.lines > 0 && !item.push ? item.lines : held;
            // A box of its own lines' height (a table cell): a text too long for them may stand on the
            // lines of a smaller size in that height before it takes more.
            o.fillHeight = item.shrink && !item.push && item.lines <= 0;
        }
        cached = {value, floor, readNames_, indent_, layoutText(value, item.qfont, o)};
        return cached.block;
    }

    void text(const Item& item, const QString& value, bool showDots, const QPointF& origin, double bandTop,
              BandOut& out, Ghosts ghosts = {false, false}) {
        double left = origin.x() + mm(item.x);
        double indent = mm(item.indent);
        std::shared_ptr<const TextBlock> b;
        if (follow_) {
            // A follower reads on from its lead's last line where it has room there; else it begins
            // the next line.
            bool room = false;
            if (item.wrap) {
                indent_ = std::max(0.0, follow_->x - left);
                b = block(item, value);
                room = indent_ < mm(item.w) - mm(1) && (value.isEmpty() || b->lines.front().width > 0);
                if (room) indent = indent_;
                indent_ = -1;
            } else {
                b = block(item, value);
                room = follow_->x + b->lines.front().left + b->lines.front().width <= follow_->right;
                left = room ? follow_->x : follow_->left;
            }
            if (!room) {
                followDrop_ = follow_->pitch;
                if (item.wrap) b = nullptr;
            }
        }
        if (!b) b = block(item, value);
        const double h = mm(item.h);
        double top = origin.y() + mm(item.y) + followDrop_;
        // A text that took more lines than its box holds stands where its box's lines would, the
        // lines it added below.
        const double held = b->height - b->grown;
        if (item.valign == VAlign::Middle)
            top += (h - held) / 2;
        else if (item.valign == VAlign::Bottom)
            top += h - held;
        else if (item.valign == VAlign::Baseline)
            top += h - b->lines.front().baseline + b->deeper;
        top += b->lowered;
        size_t serial = 0;
        if (!value.isEmpty()) placedText_ = PlacedText{QPointF(left, top), b};
        if (!value.isEmpty()) {
            out.ops.push_back(TextOp{QPointF(left, top), b, item.name, serial = ++serial_, item.font.size,
                                     floorOf(item), isCell(item), item.shrink});
            std::get<TextOp>(out.ops.back()).ghost = ghosts.text;
        }

        if (showDots && item.dots != Dots::None) {
            const double pen = mm(kDotPenMm);
            const double right = left + mm(item.w);
            const double drop = dotDrop(item.qfont); // below the lower vowels and tails of the value
            const double pitch = b->pitch > 0 ? b->pitch : b->height;
            const auto fill = [&](double from, double y) {
                if (from < right)
                    out.ops.push_back(LineOp{QLineF(from, y, right, y), pen, LineStyle::Dot, item.name, true,
                                             serial, ghosts.dots});
            };
            if (item.dots == Dots::Under) {
                // Every line slot of the box gets its dotted line, so an empty box still shows them; the
                // first line of each paragraph starts where its text does, at the indent.
                size_t lineSlots = std::max(b->lines.size(), size_t(item.push ? 0 : item.lines));
                if (pitch > 0) lineSlots = std::max(lineSlots, size_t(std::floor((h + 0.5) / pitch)));
                for (size_t i = 0; i < lineSlots; ++i) {
                    const bool set = i < b->lines.size();
                    const double base =
                        set ? b->lines[i].baseline + b->lines[i].dots
                            : b->lines.back().baseline + pitch * double(i - b->lines.size() + 1) + drop;
                    const bool first = set ? b->lines[i].first : i == 0;
                    fill(left + (first ? indent : 0), top + base);
                }
            } else {
                const TextLineInfo& last = b->lines.back();
                fill(value.isEmpty() ? left : left + last.left + last.width + mm(1),
                     top + last.baseline + drop);
            }
        }
        if (item.stretch)
            out.height =
                std::max(out.height, origin.y() + mm(item.y) - bandTop + std::max(h, b->height + b->lowered));
        if (b->grown + b->lowered > 0) {
            grew_ = b->grown + b->lowered;
        } else if (item.push && b->lines.size() > 1 && b->pitch > 0) {
            const int extra = int(b->lines.size()) - heldLines(item, b->pitch);
            if (extra > 0) grew_ = extra * b->pitch + b->spread;
        }
        // Lines that stand lower than their slots, to clear the marks of the line above, take what
        // stands under them along where they reach past the box.
        if (grew_ <= 0 && b->spread > 0 && !item.stretch)
            grew_ = std::max(0.0, b->height - std::max(h, b->height - b->spread));
    }

    QImage image(const QString& path) {
        auto it = images_.find(path);
        if (it != images_.end()) return it->second;
        QImage img = readShippedPicture(path);
        images_[path] = img;
        return img;
    }

    void picture(const Item& item, const QPointF& origin, BandOut& out) {
        QString file;
        if (!item.emblem.isNull()) {
            if (!item.printsForm(mode_)) return;
            const Value v = item.emblem.evaluate(*this);
            int code = 5;
            if (v.isNumber() && v.toNumber().isInteger())
                code = int(std::clamp<std::int64_t>(v.toNumber().toInt64(), 0, 9));
            else if (v.isText() && v.toText().trimmed().size() == 1)
                code = v.toText().trimmed().at(0).digitValue();
            file = emblemFile(code, data_);
        } else {
            if (!item.printsData(mode_)) return;
            const Value v = item.path.evaluate(*this);
            if (!v.isText())
                throw ExpressionError(QStringLiteral("path ต้องเป็นข้อความ ไม่ใช่%1").arg(kindName(v)));
            // Inside the installation's folders only, as the emblem: a layout or the data cannot make a
            // print read (or a network path make this machine contact) any file elsewhere.
            file =
                pictureUnder(v.toText(), data_.programFolder(), {data_.programFolder(), data_.dataFolder()});
            if (!file.isEmpty() && !QFileInfo(file).isFile()) file.clear();
        }
        if (file.isEmpty()) return; // a missing picture prints nothing and loses nothing else
        const QImage img = image(file);
        if (img.isNull()) return;
        const QRectF box(origin.x() + mm(item.x), origin.y() + mm(item.y), mm(item.w), mm(item.h));
        QSizeF size = QSizeF(img.size()).scaled(box.size(), Qt::KeepAspectRatio);
        double x = box.left();
        if (item.align == HAlign::Center)
            x += (box.width() - size.width()) / 2;
        else if (item.align == HAlign::Right)
            x += box.width() - size.width();
        out.ops.push_back(ImageOp{QRectF(QPointF(x, box.top()), size), img, item.name});
    }

    void barcode(const Item& item, const QPointF& origin, BandOut& out) {
        const Value v = item.expr.evaluate(*this);
        if (!v.isText())
            throw ExpressionError(QStringLiteral("ข้อมูลบาร์โค้ดต้องเป็นข้อความ ไม่ใช่%1").arg(kindName(v)));
        const QString data = v.toText().trimmed();
        if (data.isEmpty()) return; // an empty label slot
        const BarcodeResult bars = encodeBarcode(item.symbology, data);
        if (!bars.error.isEmpty())
            throw ExpressionError(QStringLiteral("บาร์โค้ด \"%1\": %2").arg(data, bars.error));
        const QRectF box(origin.x() + mm(item.x), origin.y() + mm(item.y), mm(item.w), mm(item.h));
        std::shared_ptr<const TextBlock> caption;
        double barHeight = box.height();
        if (item.humanReadable) {
            caption = block(item, data);
            barHeight = std::max(box.height() * 0.4, box.height() - caption->height);
        }
        BarsOp op;
        op.item = item.name;
        op.bars.reserve(bars.bars.size());
        for (const QRectF& r : bars.bars)
            op.bars.emplace_back(box.left() + r.x() * box.width(), box.top() + r.y() * barHeight,
                                 r.width() * box.width(), r.height() * barHeight);
        out.ops.push_back(std::move(op));
        if (caption) {
            const double w = caption->lines.front().width;
            out.ops.push_back(TextOp{QPointF(box.left() + (box.width() - w) / 2 - caption->lines.front().left,
                                             box.top() + barHeight),
                                     caption, item.name, ++serial_});
        }
    }

    // Names bound while a scope is open; closing it unbinds them and restores the enclosing scope.
    struct Scope {
        Run& run;
        size_t size, outer;
        explicit Scope(Run& r, bool fresh) : run(r), size(r.vars_.size()), outer(r.scope_) {
            if (fresh) run.scope_ = size;
        }
        ~Scope() {
            run.vars_.resize(size);
            run.scope_ = outer;
        }
    };

    void repeat(const Item& item, const QPointF& origin, double bandTop, BandOut& out) {
        int slot = 0;
        // A row whose cells grew moves the rows after it down by as much.
        double extra = 0, rowGrew = 0;
        int row = 0;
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
            ++slot;
            const QPointF cell(origin.x() + mm(item.x + col * item.dx),
                               origin.y() + mm(item.y + row * item.dy) + extra);
            rowGrew = std::max(rowGrew, evalItems(item.items, cell, bandTop, out));
        }
        extra += rowGrew;
        grew_ = extra;
        if (item.stretch) {
            // The band grows to the rows printed, so what follows in the report comes right after them.
            const int rows = (slot + item.across - 1) / item.across;
            out.height = std::max(out.height, origin.y() + mm(item.y + rows * item.dy) + extra - bandTop);
        }
    }

    void use(const Item& item, const QPointF& origin, double bandTop, BandOut& out) {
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
            std::pair block{std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
            for (size_t k = begin; k < out.ops.size(); ++k) {
                const auto [left, right] = spanOf(out.ops[k]);
                block = {std::min(block.first, left), std::max(block.second, right)};
            }
            if (block.first <= block.second) out.blocks.push_back(block);
        }
        grew_ = grown;
    }

    const Layout& layout_;
    DataSource& data_;
    RenderRequest request_;
    Document doc_;

    int mode_ = 2;
    QString flags_;
    bool lastPage_ = false;
    double y_ = 0, bodyStart_ = 0, footerTop_ = 0;
    std::map<QString, Value> totals_;
    std::map<QString, Value> groupKeys_;
    std::vector<std::pair<QString, Value>> vars_; // repeat indexes and fragment parameters, innermost last
    size_t scope_ = 0;                            // where the innermost fragment's names begin
    size_t serial_ = 0;                           // the texts placed so far
    double grew_ = 0;                             // how far the item just placed grew (units)
    struct Cached {
        QString value;
        double floor = 0;
        QStringList names;
        double indent = -1;
        std::shared_ptr<const TextBlock> block;
    };
    // Where the text being placed reads on from the one it follows ("after"), all in units: a space
    // after that one's text on its last line, that one's box's left and right, its line pitch.
    struct Follow {
        double x = 0, left = 0, right = 0, pitch = 0;
    };
    std::optional<Follow> follow_;
    std::optional<PlacedText> placedText_; // the text just placed
    double followDrop_ = 0; // a follower that had no room on the lead's line went down by this (units)
    double indent_ = -1;    // a wrapping follower's first-line indent in place of its own (units)
    std::map<const Item*, Cached> blocks_;
    QStringList names_;     // kept whole on a line wherever a text holds them
    QStringList readNames_; // and the names the item being placed read from its fields
    bool listRow_ = false;  // the band being laid out is a row of a list (the detail of all rows)
    size_t bodyOps_ = 0;    // the first operation of the page's body, after its headers
    Holds holdOps_;         // what each operation of the page is to a page break
    size_t flowOps_ = 0;    // the first operation that may go on on the next page
    double flowFloor_ = 0;  // and the highest place of a page break
    std::map<QString, QImage> images_;
    std::vector<Deferred> deferred_;              // the page bands that read pages()
    bool inPageBand_ = false, pagesRead_ = false; // laying out a page band; it read pages()
    std::vector<Read> reads_;                     // what the page band being laid out read of the tables
    const std::vector<Read>* replay_ = nullptr;   // what a band laid out again reads instead
    int pageNo_ = 0;                              // the page a band is laid out again for (0: none)
    int pages_ = 0;                               // the pages of the print, once laid out
};

void setPen(QPainter& p, double width, LineStyle style) {
    QPen pen(Qt::black);
    pen.setWidthF(width);
    const Stroke stroke = strokeOf(width, style);
    pen.setCapStyle(stroke.roundCap ? Qt::RoundCap : Qt::FlatCap);
    if (!stroke.dashes.empty()) pen.setDashPattern(QList<qreal>(stroke.dashes.begin(), stroke.dashes.end()));
    p.setPen(pen);
}

} // namespace

Stroke strokeOf(double width, LineStyle style) {
    switch (style) {
    case LineStyle::Solid:
        break;
    case LineStyle::Dot:
        // Round dots: a dash of almost no length drawn with round caps, spaced in pen widths.
        return {true, {0.01, std::max(1.0, mm(kDotSpacingMm) / std::max(1.0, width))}};
    case LineStyle::Dash:
        return {false, {6, 4}};
    }
    return {};
}

Document layOut(const Layout& layout, DataSource& data, const RenderRequest& request) {
    return Run(layout, data, request).go();
}

bool paint(const Document& document, QPagedPaintDevice& device) {
    QPainter p;
    if (!p.begin(&device)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double sx = device.logicalDpiX() / 2540.0;
    const double sy = device.logicalDpiY() / 2540.0;
    for (size_t i = 0; i < document.pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            p.end();
            return false;
        }
        p.save();
        p.scale(sx, sy);
        for (const Op& op : document.pages[i].ops) {
            std::visit(
                [&p](const auto& o) {
                    using T = std::decay_t<decltype(o)>;
                    if constexpr (std::is_same_v<T, TextOp>) {
                        p.setPen(Qt::black);
                        o.block->draw(p, o.origin);
                    } else if constexpr (std::is_same_v<T, LineOp>) {
                        setPen(p, o.width, o.style);
                        p.drawLine(o.line);
                    } else if constexpr (std::is_same_v<T, RectOp>) {
                        setPen(p, o.width, o.style);
                        p.setBrush(Qt::NoBrush);
                        p.drawRect(o.rect);
                    } else if constexpr (std::is_same_v<T, BarsOp>) {
                        for (const QRectF& r : o.bars)
                            p.fillRect(r, Qt::black);
                    } else if constexpr (std::is_same_v<T, ImageOp>) {
                        p.drawImage(o.rect, o.image);
                    }
                },
                op);
        }
        p.restore();
    }
    return p.end();
}

} // namespace mrv::report
