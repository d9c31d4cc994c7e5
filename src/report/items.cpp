// What one item draws: a label's or a field's text (its block, its size, its follower's place) with its
// dotted lines, a rule, a box, a picture or a barcode, in the print mode's form and data.
#include "report/run.h"

#include "core/picturefile.h"
#include "report/barcode.h"
#include "report/datasource.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mrv::report {

// The distance from one line of an item's text to the next, as its lines are set.
double Run::pitchOf(const Item& item) {
    const QFontMetricsF fm(item.qfont);
    const double pitch = (fm.ascent() + fm.descent()) * item.font.lineSpacing;
    return item.dots == Dots::Under ? std::max(pitch, dottedPitch(item.qfont)) : pitch;
}

// How many lines of its font the box of a text holds.
int Run::heldLines(const Item& item, double pitch) {
    return std::max(1, int((mm(item.h) + mm(0.5)) / pitch));
}

void Run::evalItem(const Item& item, const QPointF& origin, double bandTop, BandOut& out) {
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
                out.ops.push_back(LineOp{QLineF(a, a + QPointF(mm(item.w), mm(item.h))), mm(item.penWidth),
                                         item.style, item.name, fill, 0, !item.printsForm(mode_)});
            }
            break;
        }
        case ItemType::Box:
            if (item.printsForm(mode_) && item.penWidth > 0)
                out.ops.push_back(
                    RectOp{QRectF(origin.x() + mm(item.x), origin.y() + mm(item.y), mm(item.w), mm(item.h)),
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
bool Run::laysForm(const Item& item) const {
    return item.printsForm(mode_) || (mode_ == 1 && item.printsForm(2));
}
bool Run::laysData(const Item& item) const {
    return item.printsData(mode_) || (mode_ == 1 && item.printsData(2));
}

// The least size a shrinking text of the item is set in, points.
double Run::floorOf(const Item& item) const {
    if (item.floor > 0) return item.floor;
    return isCell(item) ? kCellFloorPt : std::min(kSentenceFloorPt, layout_.bodySize);
}
bool Run::isCell(const Item& item) const {
    return item.cell == Item::Cell::Yes || (item.cell == Item::Cell::Auto && listRow_);
}

std::shared_ptr<const TextBlock> Run::block(const Item& item, const QString& value) {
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

void Run::text(const Item& item, const QString& value, bool showDots, const QPointF& origin, double bandTop,
               BandOut& out, Ghosts ghosts) {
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
            fill(value.isEmpty() ? left : left + last.left + last.width + mm(1), top + last.baseline + drop);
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

QImage Run::image(const QString& path) {
    auto it = images_.find(path);
    if (it != images_.end()) return it->second;
    QImage img = readShippedPicture(path);
    images_[path] = img;
    return img;
}

void Run::picture(const Item& item, const QPointF& origin, BandOut& out) {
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
        if (!v.isText()) throw ExpressionError(QStringLiteral("path ต้องเป็นข้อความ ไม่ใช่%1").arg(kindName(v)));
        // Inside the installation's folders only, as the emblem: a layout or the data cannot make a
        // print read (or a network path make this machine contact) any file elsewhere.
        file = pictureUnder(v.toText(), data_.programFolder(), {data_.programFolder(), data_.dataFolder()});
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

void Run::barcode(const Item& item, const QPointF& origin, BandOut& out) {
    const Value v = item.expr.evaluate(*this);
    if (!v.isText()) throw ExpressionError(QStringLiteral("ข้อมูลบาร์โค้ดต้องเป็นข้อความ ไม่ใช่%1").arg(kindName(v)));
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
        out.ops.push_back(TextOp{
            QPointF(box.left() + (box.width() - w) / 2 - caption->lines.front().left, box.top() + barHeight),
            caption, item.name, ++serial_});
    }
}

} // namespace mrv::report
