#include "report/document.h"

#include "core/picturefile.h"
#include "report/barcode.h"
#include "report/datasource.h"
#include "report/ink.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>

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

namespace {

class Run : public EvalContext {
public:
    Run(const Layout& layout, DataSource& data, const RenderRequest& request)
        : layout_(layout), data_(data), request_(request) {}

    Document go() {
        doc_.name = layout_.name;
        doc_.landscape = layout_.landscape;
        readSwitches();
        footerTop_ = mm(layout_.pageHeight() - layout_.marginBottom) -
                     (layout_.pageFooter.present ? mm(layout_.pageFooter.height) : 0);
        beginPage();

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
        return std::move(doc_);
    }

    // ---- what expressions read ----
    std::optional<Value> field(const QString& table, const QString& name) override {
        return data_.field(table, name);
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
    int page() override { return int(doc_.pages.size()); }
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
        bool skipped = false;
        std::vector<Op> ops;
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

    // ---- pages ----
    void beginPage() {
        doc_.pages.emplace_back();
        y_ = mm(layout_.marginTop);
        for (const Total& t : layout_.totals)
            if (t.reset == u"page") totals_[t.name] = Decimal(0);
        if (doc_.pages.size() == 1) put(layout_.title);
        put(layout_.pageHeader);
        bodyStart_ = y_;
    }

    void closePage(bool last) {
        if (layout_.pageFooter.present) {
            lastPage_ = last;
            BandOut out = evalBand(layout_.pageFooter, footerTop_);
            lastPage_ = false;
            append(out);
        }
        giveWay(doc_.pages.back());
    }

    // A band placed where it stands, without a page break (title, page header).
    void put(const Band& band) {
        if (!band.present) return;
        BandOut out = evalBand(band, y_);
        append(out);
        y_ += out.height;
    }

    // A band that moves to a new page when it does not fit on this one.
    void place(const Band& band) {
        if (!band.present) return;
        BandOut out = evalBand(band, y_);
        if (out.skipped) return;
        if (y_ + out.height > footerTop_ + 0.5 && y_ > bodyStart_) {
            closePage(false);
            beginPage();
            out = evalBand(band, y_);
        }
        append(out);
        y_ += out.height;
    }

    void append(BandOut& out) {
        auto& ops = doc_.pages.back().ops;
        for (Op& op : out.ops)
            ops.push_back(std::move(op));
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
        const QPointF origin(mm(layout_.marginLeft), top);
        const double grown = evalItems(band.items, origin, top, out);
        if (grown > 0) out.height = std::max(out.height, mm(band.height) + grown);
        return out;
    }

    // The items of a band, a fragment or a repeat's cell in order. An item that grew (a text that
    // pushes and took more lines than its box holds, a fragment whose items did) moves the items after
    // it that stand below its box (below a fragment's top) down by as much. How far the list's content
    // grew at its foot.
    double evalItems(const std::vector<Item>& items, const QPointF& origin, double bandTop, BandOut& out) {
        struct Push {
            double below; // mm, in the list's own places
            double by;    // units
        };
        std::vector<Push> pushes;
        double grown = 0;
        for (const Item& item : items) {
            double shift = 0;
            for (const Push& p : pushes)
                if (item.y >= p.below - 0.005) shift += p.by;
            grew_ = 0;
            evalItem(item, origin + QPointF(0, shift), bandTop, out);
            const double by = grew_;
            grew_ = 0;
            if (by > 0) pushes.push_back({item.type == ItemType::Use ? item.y + 0.01 : item.y + item.h, by});
            grown = std::max(grown, shift + by);
        }
        return grown;
    }

    // How many lines of its font the box of a text holds.
    static int heldLines(const Item& item, double pitch) {
        return std::max(1, int((mm(item.h) + mm(0.5)) / pitch));
    }

    void evalItem(const Item& item, const QPointF& origin, double bandTop, BandOut& out) {
        try {
            if (item.element > 0 && !flag(item.element)) return;
            if (!item.when.isNull() && !item.when.test(*this)) return;
            switch (item.type) {
            case ItemType::Label:
                if (item.printsForm(mode_)) text(item, item.text, true, origin, bandTop, out);
                break;
            case ItemType::Field: {
                const bool showData = item.printsData(mode_);
                const bool showDots = item.dots != Dots::None && item.printsForm(mode_);
                if (!showData && !showDots) break;
                const QString value = showData ? displayText(item.expr.evaluate(*this)) : QString();
                text(item, value, showDots, origin, bandTop, out);
                break;
            }
            case ItemType::Line:
                if (item.printsForm(mode_) && item.penWidth > 0) {
                    const QPointF a(origin.x() + mm(item.x), origin.y() + mm(item.y));
                    // A dotted line of its own is a fill line for the values around it: it gives way
                    // to their marks as the dots under a value do.
                    const bool fill = item.style == LineStyle::Dot && item.h == 0;
                    out.ops.push_back(LineOp{QLineF(a, a + QPointF(mm(item.w), mm(item.h))),
                                             mm(item.penWidth), item.style, item.name, fill});
                }
                break;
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

    std::shared_ptr<const TextBlock> block(const Item& item, const QString& value) {
        auto& cached = blocks_[&item];
        if (cached.second && cached.first == value) return cached.second;
        TextOptions o;
        o.width = mm(item.w);
        o.align = item.align;
        o.wrap = item.wrap;
        o.shrink = item.shrink;
        o.indent = mm(item.indent);
        o.lineSpacing = item.font.lineSpacing;
        // Lines with dotted lines under them stand far enough apart for the marks to clear the dots.
        if (item.dots == Dots::Under) o.minPitch = dottedPitch(item.qfont);
        // A wrapping text that shrinks keeps to the lines of its box (`lines`, else as many as h holds);
        // one that stretches takes the lines it needs.
        // One that pushes keeps to the lines its box holds while it can, shrinking, and takes more (up to
        // `lines`) only when it does not fit them even at its least size.
        int held = 0;
        if (item.wrap && (item.shrink || item.push) && !item.stretch) {
            const QFontMetricsF fm(item.qfont);
            const double pitch = std::max((fm.ascent() + fm.descent()) * o.lineSpacing, o.minPitch);
            held = heldLines(item, pitch);
            if (item.shrink) o.maxLines = item.lines > 0 && !item.push ? item.lines : held;
            // A box of its own lines' height (a table cell): a text too long for them at any size
            // stands on its smaller size's lines rather than below the box.
            o.fillHeight = item.shrink && !item.push && item.lines <= 0;
        }
        auto set = layoutText(value, item.qfont, o);
        if (item.push && item.shrink && int(set->lines.size()) > held) {
            o.maxLines = item.lines;
            set = layoutText(value, item.qfont, o);
        }
        cached = {value, std::move(set)};
        return cached.second;
    }

    void text(const Item& item, const QString& value, bool showDots, const QPointF& origin, double bandTop,
              BandOut& out) {
        std::shared_ptr<const TextBlock> b = block(item, value);
        const double h = mm(item.h);
        double top = origin.y() + mm(item.y);
        if (item.valign == VAlign::Middle)
            top += (h - b->height) / 2;
        else if (item.valign == VAlign::Bottom)
            top += h - b->height;
        else if (item.valign == VAlign::Baseline)
            top += h - b->lines.front().baseline;
        const double left = origin.x() + mm(item.x);
        size_t serial = 0;
        if (!value.isEmpty()) out.ops.push_back(TextOp{QPointF(left, top), b, item.name, serial = ++serial_});

        if (showDots && item.dots != Dots::None) {
            const double pen = mm(kDotPenMm);
            const double right = left + mm(item.w);
            const double drop = dotDrop(item.qfont); // below the lower vowels and tails of the value
            const auto fill = [&](double from, double y) {
                if (from < right)
                    out.ops.push_back(
                        LineOp{QLineF(from, y, right, y), pen, LineStyle::Dot, item.name, true, serial});
            };
            if (item.dots == Dots::Under) {
                // Every line slot of the box gets its dotted line, so an empty box still shows them; the
                // first line of each paragraph starts where its text does, at the indent.
                const double pitch = b->lines.size() > 1 ? b->lines[1].top - b->lines[0].top : b->height;
                size_t lineSlots = std::max(b->lines.size(), size_t(item.push ? 0 : item.lines));
                if (pitch > 0) lineSlots = std::max(lineSlots, size_t(std::floor((h + 0.5) / pitch)));
                for (size_t i = 0; i < lineSlots; ++i) {
                    const bool set = i < b->lines.size();
                    const double base =
                        set ? b->lines[i].baseline
                            : b->lines.back().baseline + pitch * double(i - b->lines.size() + 1);
                    const bool first = set ? b->lines[i].first : i == 0;
                    fill(left + (first ? mm(item.indent) : 0), top + base + drop);
                }
            } else {
                const TextLineInfo& last = b->lines.back();
                fill(value.isEmpty() ? left : left + last.left + last.width + mm(1),
                     top + last.baseline + drop);
            }
        }
        if (item.stretch)
            out.height = std::max(out.height, origin.y() + mm(item.y) - bandTop + std::max(h, b->height));
        if (item.push && b->lines.size() > 1) {
            const double pitch = b->lines[1].top - b->lines[0].top;
            const int extra = int(b->lines.size()) - heldLines(item, pitch);
            if (extra > 0) grew_ = extra * pitch;
        }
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
        for (int k = item.from; k < item.from + item.count; ++k) {
            Scope scope(*this, false);
            vars_.emplace_back(item.var, Value(Decimal(k)));
            if (!item.skip.isNull() && item.skip.test(*this)) continue;
            const int col = slot % item.across;
            const int row = slot / item.across;
            ++slot;
            const QPointF cell(origin.x() + mm(item.x + col * item.dx),
                               origin.y() + mm(item.y + row * item.dy));
            evalItems(item.items, cell, bandTop, out); // a cell keeps its pitch
        }
        grew_ = 0;
        if (item.stretch) {
            // The band grows to the rows printed, so what follows in the report comes right after them.
            const int rows = (slot + item.across - 1) / item.across;
            out.height = std::max(out.height, origin.y() + mm(item.y + rows * item.dy) - bandTop);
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
        const double grown = evalItems(item.items, at, bandTop, out);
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
    std::map<const Item*, std::pair<QString, std::shared_ptr<const TextBlock>>> blocks_;
    std::map<QString, QImage> images_;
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
