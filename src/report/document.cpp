/*
 * Finds the emblem's picture file, adjusts drawing operations already placed, and paints finished
 * pages on a paged device. Shifting, measuring and stretching work on an operation in page units,
 * so a band can be laid out again without shaping its texts anew. Painting scales those units to
 * the device once per page and draws the operations in their stored order, later ones over earlier
 * ones. Line and box pens both come from strokeOf, so the two share one set of dash patterns.
 */
#include "report/document.h"

#include "core/picturefile.h"
#include "report/datasource.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace mrv::report {

using db::Value;

QString emblemName(int code) {
    static const char* const names[] = {"emblem_krut", "emblem_sema", "emblem_obec"};
    return code >= 1 && code <= 3 ? QLatin1String(names[code - 1]) : QString();
}

// Codes 1 to 3 are pictures in the program folder, code 4 the one named in kaddress. An empty
// answer means there is no file to draw.
QString emblemFile(int code, DataSource& data) {
    QString path;
    if (code >= 1 && code <= 3) {
        const QDir pictures(QDir(data.programFolder()).filePath(QStringLiteral("pictures")));
        // The order is the preference: when both a .png and a .jpg are there, the .png is taken.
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
                // Only the origin moves; the block's line positions are relative to it.
                o.origin.ry() += dy;
            } else if constexpr (std::is_same_v<T, LineOp>) {
                o.line.translate(0, dy);
            } else if constexpr (std::is_same_v<T, BarsOp>) {
                for (QRectF& r : o.bars)
                    r.translate(0, dy);
            } else {
                // Boxes and images both keep their place in rect. A new kind of operation without
                // a rect needs its own branch above.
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
                // A line may be drawn upwards, so either end can be the top one.
                return std::min(o.line.y1(), o.line.y2());
            } else if constexpr (std::is_same_v<T, BarsOp>) {
                // Starts below any page so that the first bar replaces it; an operation without
                // bars answers this value.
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
        // The lower end moves, whichever it is: a line from y 500 up to y 200, made 50 longer,
        // runs from 550 to 200.
        if (l->line.y2() >= l->line.y1())
            l->line.setP2(l->line.p2() + QPointF(0, by));
        else
            l->line.setP1(l->line.p1() + QPointF(0, by));
    } else if (auto* r = std::get_if<RectOp>(&op)) {
        r->rect.setHeight(r->rect.height() + by);
    }
}

namespace {

void setPen(QPainter& p, double width, LineStyle style) {
    QPen pen(Qt::black);
    pen.setWidthF(width);
    const Stroke stroke = strokeOf(width, style);
    // Flat caps end each dash at its length; Qt's default square caps would reach half a pen width
    // into the gaps on both sides.
    pen.setCapStyle(stroke.roundCap ? Qt::RoundCap : Qt::FlatCap);
    if (!stroke.dashes.empty()) pen.setDashPattern(QList<qreal>(stroke.dashes.begin(), stroke.dashes.end()));
    p.setPen(pen);
}

} // namespace

Stroke strokeOf(double width, LineStyle style) {
    switch (style) {
    case LineStyle::Solid:
        // Leaves the dash list empty, which setPen takes as an unbroken line.
        break;
    case LineStyle::Dot:
        // Round dots: a dash of almost no length drawn with round caps, spaced in pen widths.
        return {true, {0.01, std::max(1.0, mm(kDotSpacingMm) / std::max(1.0, width))}};
    case LineStyle::Dash:
        // Also in pen widths: a pen 10 units wide draws 60 and skips 40.
        return {false, {6, 4}};
    }
    return {};
}

bool paint(const Document& document, QPagedPaintDevice& device) {
    QPainter p;
    if (!p.begin(&device)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // 2540 units make an inch, so a unit is a hundredth of a millimetre. At 300 dpi the scale is
    // about 0.118 and 2540 units cover 300 dots.
    const double sx = device.logicalDpiX() / 2540.0;
    const double sy = device.logicalDpiY() / 2540.0;
    for (size_t i = 0; i < document.pages.size(); ++i) {
        // Beginning the painter already opened the first page, so a new one is asked for only from
        // the second on.
        if (i > 0 && !device.newPage()) {
            p.end();
            return false;
        }
        // Scaling multiplies what is already set, so each page starts from the saved state;
        // otherwise the second page would be scaled twice.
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
                        // Boxes are outlines only, so what was drawn inside them earlier stays
                        // visible.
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
