// Cairo and Pango before Qt: GLib's headers use names that Qt defines as macros. Their type casts
// as plain casts: the checked ones call into GObject, which is opened only with the rest.
#define G_DISABLE_CAST_CHECKS
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include "report/pdftarget.h"

#include "core/ondemand.h"
#include "db/codec.h"

#include <QDebug>
#include <QFile>
#include <QPageSize>
#include <QTextLayout>

#include <deque>
#include <memory>
#include <unordered_map>

namespace mrv::report {

namespace {

// Cairo, Pango and GObject are opened at the first PDF (core/ondemand.h).
// clang-format off
#define MRV_PDF_FUNCTIONS(X) \
    X(FcConfigAppFontAddFile) \
    X(FcConfigGetCurrent) \
    X(cairo_create) \
    X(cairo_destroy) \
    X(cairo_fill) \
    X(cairo_font_options_create) \
    X(cairo_font_options_destroy) \
    X(cairo_font_options_set_hint_metrics) \
    X(cairo_font_options_set_hint_style) \
    X(cairo_get_source) \
    X(cairo_image_surface_create_for_data) \
    X(cairo_line_to) \
    X(cairo_move_to) \
    X(cairo_paint) \
    X(cairo_pattern_set_filter) \
    X(cairo_pdf_surface_create_for_stream) \
    X(cairo_pdf_surface_set_metadata) \
    X(cairo_rectangle) \
    X(cairo_restore) \
    X(cairo_save) \
    X(cairo_scale) \
    X(cairo_set_dash) \
    X(cairo_set_line_cap) \
    X(cairo_set_line_join) \
    X(cairo_set_line_width) \
    X(cairo_set_scaled_font) \
    X(cairo_set_source_rgb) \
    X(cairo_set_source_surface) \
    X(cairo_show_page) \
    X(cairo_show_text_glyphs) \
    X(cairo_status) \
    X(cairo_stroke) \
    X(cairo_surface_destroy) \
    X(cairo_surface_finish) \
    X(cairo_surface_status) \
    X(cairo_translate) \
    X(g_list_free) \
    X(g_object_ref) \
    X(g_object_unref) \
    X(pango_attr_list_new) \
    X(pango_attr_list_unref) \
    X(pango_cairo_context_set_font_options) \
    X(pango_cairo_font_get_scaled_font) \
    X(pango_cairo_font_map_new) \
    X(pango_cairo_update_context) \
    X(pango_context_set_font_description) \
    X(pango_context_set_round_glyph_positions) \
    X(pango_font_description_free) \
    X(pango_font_description_new) \
    X(pango_font_description_set_absolute_size) \
    X(pango_font_description_set_family) \
    X(pango_font_description_set_style) \
    X(pango_font_description_set_weight) \
    X(pango_font_get_metrics) \
    X(pango_font_map_create_context) \
    X(pango_font_metrics_get_underline_position) \
    X(pango_font_metrics_get_underline_thickness) \
    X(pango_font_metrics_unref) \
    X(pango_glyph_string_free) \
    X(pango_glyph_string_new) \
    X(pango_item_free) \
    X(pango_itemize) \
    X(pango_shape_full)
// clang-format on
MRV_PDF_FUNCTIONS(MRV_ON_DEMAND_POINTER)

bool librariesReady() {
    static OnDemandLibraries libraries(MRV_PANGOCAIRO_LIBRARIES);
    static const bool ready = [] {
        const bool all = true MRV_PDF_FUNCTIONS(MRV_ON_DEMAND_RESOLVE);
        if (!all) qWarning("PDF target: %s", qPrintable(libraries.error()));
        return all;
    }();
    return ready;
}

constexpr double kPointsPerUnit = 72.0 / 2540.0;

// Free is the library's function or the pointer that stands for it.
template <typename T, auto Free> struct Freer {
    void operator()(T* p) const { (*Free)(p); }
};
void unrefObject(void* p) {
    g_object_unref(p);
}
template <typename T> struct Unref {
    void operator()(T* p) const { unrefObject(p); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, Freer<cairo_surface_t, &cairo_surface_destroy>>;
using CairoPtr = std::unique_ptr<cairo_t, Freer<cairo_t, &cairo_destroy>>;
using FontPtr =
    std::unique_ptr<PangoFontDescription, Freer<PangoFontDescription, &pango_font_description_free>>;
using AttrsPtr = std::unique_ptr<PangoAttrList, Freer<PangoAttrList, &pango_attr_list_unref>>;
using ContextPtr = std::unique_ptr<PangoContext, Unref<PangoContext>>;

// Pango's fonts: made again after a font file is added, so that the new file is seen.
int& fontGeneration() {
    static int generation = 0;
    return generation;
}
PangoFontMap* fontMap() {
    static PangoFontMap* map = nullptr;
    static int made = -1;
    if (!map || made != fontGeneration()) {
        if (map) g_object_unref(map);
        map = pango_cairo_font_map_new();
        made = fontGeneration();
    }
    return map;
}

cairo_status_t writeTo(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<QIODevice*>(closure);
    return out->write(reinterpret_cast<const char*>(data), qint64(length)) == qint64(length)
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

enum class Anchor { Left, Center, Right };

class Painter {
public:
    // Cairo reads an image's pixels when the file is finished: they are kept in `images` until then.
    Painter(cairo_t* cr, std::deque<QImage>& images)
        : cr_(cr), context_(pango_font_map_create_context(fontMap())), images_(images) {
        pango_cairo_update_context(cr_, context_.get());
        // Unhinted outlines and metrics, as the layout measured them.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context_.get(), FALSE);
    }

    void page(const Page& page) {
        for (const Op& op : page.ops)
            std::visit([this](const auto& o) { draw(o); }, op);
    }

private:
    void draw(const TextOp& op) {
        for (const auto& paragraph : op.block->paragraphs)
            text(*paragraph, op.origin);
    }

    void draw(const LineOp& op) {
        cairo_move_to(cr_, op.line.x1(), op.line.y1());
        cairo_line_to(cr_, op.line.x2(), op.line.y2());
        stroke(op.width, op.style);
    }

    void draw(const RectOp& op) {
        cairo_rectangle(cr_, op.rect.x(), op.rect.y(), op.rect.width(), op.rect.height());
        stroke(op.width, op.style);
    }

    void draw(const BarsOp& op) {
        cairo_set_source_rgb(cr_, 0, 0, 0);
        for (const QRectF& r : op.bars)
            cairo_rectangle(cr_, r.x(), r.y(), r.width(), r.height());
        cairo_fill(cr_);
    }

    void draw(const ImageOp& op) {
        if (op.image.isNull()) return;
        QImage& img = images_.emplace_back(op.image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        SurfacePtr surface(cairo_image_surface_create_for_data(img.bits(), CAIRO_FORMAT_ARGB32, img.width(),
                                                               img.height(), int(img.bytesPerLine())));
        cairo_save(cr_);
        cairo_translate(cr_, op.rect.x(), op.rect.y());
        cairo_scale(cr_, op.rect.width() / img.width(), op.rect.height() / img.height());
        cairo_set_source_surface(cr_, surface.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
        cairo_paint(cr_);
        cairo_restore(cr_);
    }

    void stroke(double width, LineStyle style) {
        const Stroke s = strokeOf(width, style);
        std::vector<double> dashes;
        for (double d : s.dashes)
            dashes.push_back(d * width); // Qt's patterns are in pen widths, Cairo's in lengths
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_line_width(cr_, width);
        cairo_set_line_cap(cr_, s.roundCap ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_BEVEL); // as QPen's
        cairo_set_dash(cr_, dashes.data(), int(dashes.size()), 0);
        cairo_stroke(cr_);
    }

    // Each line as the layout broke and placed it: the same characters on the same baseline, from the
    // same left edge (right edge, centre) that the layout gave it.
    void text(const SetLines& layout, const QPointF& origin) {
        const QString& all = layout.layout().text();
        const Qt::Alignment align = layout.textOption().alignment();
        const QFont& font = layout.font();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const int start = line.textStart();
            int end = start + line.textLength();
            while (end > start && all.at(end - 1).isSpace())
                --end;
            if (end == start) continue;
            const double baseline = origin.y() + line.y() + line.ascent();
            if ((align & Qt::AlignJustify) && i + 1 < layout.lineCount()) {
                // A justified line: each word where the layout spread it.
                int from = start;
                while (from < end) {
                    while (from < end && all.at(from).isSpace())
                        ++from;
                    int to = from;
                    while (to < end && !all.at(to).isSpace())
                        ++to;
                    if (to > from)
                        setLine(all.mid(from, to - from), font, origin.x() + line.cursorToX(from), 0,
                                Anchor::Left, baseline);
                    from = to;
                }
                continue;
            }
            const Anchor anchor = (align & Qt::AlignRight)     ? Anchor::Right
                                  : (align & Qt::AlignHCenter) ? Anchor::Center
                                                               : Anchor::Left;
            setLine(all.mid(start, end - start), font, origin.x() + line.cursorToX(start),
                    origin.x() + line.cursorToX(end), anchor, baseline);
        }
    }

    void setLine(QString text, const QFont& qfont, double left, double right, Anchor anchor,
                 double baseline) {
        // A no-break blank reads back as a blank. A character no text keeps (a noncharacter of a text
        // stored before they were dropped) would fail the whole file: Cairo refuses it.
        text.replace(QChar(0x00A0), u' ');
        text = db::withoutDropped(text);
        const Shaped& shaped = shape(text, qfont);
        double x = left;
        if (anchor == Anchor::Right)
            x = right - shaped.width;
        else if (anchor == Anchor::Center)
            x = (left + right - shaped.width) / 2;
        for (const Run& run : shaped.runs)
            x += glyphs(run, shaped.utf8, x, baseline, qfont.underline());
    }

    // A text set in a font: its runs, each in one font (Pango picks another where the first lacks a
    // character), with their glyphs in layout units.
    struct Run {
        std::unique_ptr<PangoFont, Unref<PangoFont>> font;
        int offset = 0, length = 0; // in the UTF-8 text
        std::vector<PangoGlyphInfo> glyphs;
        double width = 0;
    };
    struct Shaped {
        QByteArray utf8;
        std::vector<Run> runs;
        double width = 0;
    };

    // Lists repeat their headers and many of their texts page after page: each is set once.
    const Shaped& shape(const QString& text, const QFont& qfont) {
        const QString key = QStringLiteral("%1|%2|%3|%4|")
                                .arg(qfont.family())
                                .arg(qfont.pixelSize())
                                .arg(int(qfont.weight()))
                                .arg(int(qfont.italic())) +
                            text;
        auto cached = shaped_.find(key);
        if (cached != shaped_.end()) return cached->second;
        Shaped s;
        s.utf8 = text.toUtf8();
        const FontPtr font = describe(qfont);
        pango_context_set_font_description(context_.get(), font.get());
        GList* items = pango_itemize(context_.get(), s.utf8.constData(), 0, int(s.utf8.size()),
                                     noAttributes_.get(), nullptr);
        PangoGlyphString* g = pango_glyph_string_new();
        for (GList* i = items; i; i = i->next) {
            auto* item = static_cast<PangoItem*>(i->data);
            pango_shape_full(s.utf8.constData() + item->offset, item->length, s.utf8.constData(),
                             int(s.utf8.size()), &item->analysis, g);
            Run run;
            if (item->analysis.font) run.font.reset(PANGO_FONT(g_object_ref(item->analysis.font)));
            run.offset = item->offset;
            run.length = item->length;
            run.glyphs.assign(g->glyphs, g->glyphs + g->num_glyphs);
            for (const PangoGlyphInfo& info : run.glyphs)
                run.width += double(info.geometry.width) / PANGO_SCALE;
            s.width += run.width;
            s.runs.push_back(std::move(run));
            pango_item_free(item);
        }
        pango_glyph_string_free(g);
        g_list_free(items);
        return shaped_.emplace(key, std::move(s)).first->second;
    }

    // One run of glyphs in one font, drawn as one cluster: the file then carries the run's text as it
    // was typed (a span of actual text), which reads back whole even where a font moves a tone mark far
    // to the left of its consonant and a reader would otherwise see a gap after it. Answers the width.
    double glyphs(const Run& run, const QByteArray& utf8, double x, double baseline, bool underline) {
        std::vector<cairo_glyph_t> out;
        out.reserve(run.glyphs.size());
        double pen = 0;
        for (const PangoGlyphInfo& info : run.glyphs) {
            if (info.glyph != PANGO_GLYPH_EMPTY) {
                // A character the font lacks prints as the font's own missing-glyph box.
                const unsigned long glyph = (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) ? 0 : info.glyph;
                out.push_back({glyph, x + (pen + info.geometry.x_offset) / PANGO_SCALE,
                               baseline + double(info.geometry.y_offset) / PANGO_SCALE});
            }
            pen += info.geometry.width;
        }
        if (!run.font) return run.width;
        if (!out.empty()) {
            cairo_set_scaled_font(cr_, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.font.get())));
            const cairo_text_cluster_t cluster{run.length, int(out.size())};
            cairo_set_source_rgb(cr_, 0, 0, 0);
            cairo_show_text_glyphs(cr_, utf8.constData() + run.offset, run.length, out.data(),
                                   int(out.size()), &cluster, 1, cairo_text_cluster_flags_t(0));
        }
        if (underline) {
            PangoFontMetrics* m = pango_font_get_metrics(run.font.get(), nullptr);
            const double thickness = double(pango_font_metrics_get_underline_thickness(m)) / PANGO_SCALE;
            const double below = -double(pango_font_metrics_get_underline_position(m)) / PANGO_SCALE;
            pango_font_metrics_unref(m);
            cairo_rectangle(cr_, x, baseline + below, run.width, thickness);
            cairo_fill(cr_);
        }
        return run.width;
    }

    static FontPtr describe(const QFont& f) {
        FontPtr d(pango_font_description_new());
        pango_font_description_set_family(d.get(), f.family().toUtf8().constData());
        pango_font_description_set_absolute_size(d.get(), double(f.pixelSize()) * PANGO_SCALE);
        pango_font_description_set_weight(d.get(), PangoWeight(f.weight()));
        pango_font_description_set_style(d.get(), f.italic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        return d;
    }

    cairo_t* cr_;
    ContextPtr context_;
    const AttrsPtr noAttributes_{pango_attr_list_new()};
    std::unordered_map<QString, Shaped> shaped_;
    std::deque<QImage>& images_;
};

} // namespace

bool writePdfDocument(const Document& document, QIODevice& out, const QString& title,
                      const QString& creator) {
    if (!librariesReady()) return false;
    // The page box in whole points, as Qt's A4 (and so the printer's) is.
    QSizeF size = QPageSize(QPageSize::A4).size(QPageSize::Point);
    if (document.landscape) size.transpose();
    const double width = size.width(), height = size.height();
    std::deque<QImage> images; // outlives the surface, which reads them when it is finished
    SurfacePtr surface(cairo_pdf_surface_create_for_stream(&writeTo, &out, width, height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                   db::withoutDropped(title).toUtf8().constData());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR,
                                   db::withoutDropped(creator).toUtf8().constData());
    {
        const CairoPtr cr(cairo_create(surface.get()));
        cairo_scale(cr.get(), kPointsPerUnit, kPointsPerUnit); // layout units from here on
        Painter painter(cr.get(), images);
        for (const Page& page : document.pages) {
            painter.page(page);
            cairo_show_page(cr.get());
        }
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return false;
    }
    cairo_surface_finish(surface.get());
    return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
}

bool addPdfFont(const QString& file) {
    if (!librariesReady()) return false;
    const QByteArray path = QFile::encodeName(file);
    if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(path.constData())))
        return false;
    ++fontGeneration();
    return true;
}

} // namespace mrv::report
