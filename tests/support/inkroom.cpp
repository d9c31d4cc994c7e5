#include "support/ink.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <set>

namespace mrv::test::ink {

using namespace report;

namespace {

QRectF inMm(const QRectF& r) {
    return {r.x() / kUnitsPerMm, r.y() / kUnitsPerMm, r.width() / kUnitsPerMm, r.height() / kUnitsPerMm};
}

// One set line of a text: what it says, its ink and the blank of its face.
struct SetLine {
    size_t op = 0;
    QString item, text;
    double baseline = 0;
    double blank = 0; // the advance of a blank in the line's face, units
    QRectF ink;       // all its glyphs
    std::vector<QRectF> glyphs;
};

std::vector<SetLine> setLines(const Page& page) {
    std::vector<SetLine> out;
    for (size_t i = 0; i < page.ops.size(); ++i) {
        const auto* t = std::get_if<TextOp>(&page.ops[i]);
        if (!t) continue;
        const std::vector<TextBlock::InkLine> ink = t->block->inkLines(t->origin);
        size_t n = 0;
        for (const auto& p : t->block->paragraphs) {
            const double blank = QFontMetricsF(p->font()).horizontalAdvance(QChar(u' '));
            for (int l = 0; l < p->lineCount() && n < ink.size(); ++l, ++n) {
                const QTextLine line = p->lineAt(l);
                SetLine s{i,
                          t->item,
                          p->layout().text().mid(line.textStart(), line.textLength()),
                          ink[n].baseline,
                          blank,
                          {},
                          ink[n].glyphs};
                for (const QRectF& g : s.glyphs)
                    s.ink |= g;
                if (!s.glyphs.empty()) out.push_back(std::move(s));
            }
        }
    }
    return out;
}

bool startsSigning(const QString& line) {
    QString t = line.trimmed();
    if (t.startsWith(u'(')) t.remove(0, 1);
    return t.startsWith(QStringLiteral("ลงชื่อ"));
}

// Texts of one line stand on one baseline (the captions and values of a form line share theirs,
// whatever their sizes).
constexpr double kSameLineMm = 0.5;

} // namespace

std::vector<Clash> signingRoom(const Document& document) {
    std::vector<Clash> found;
    const double need = mm(kSigningRoomMm) - mm(kClearanceMm);
    const double sameLine = mm(kSameLineMm);
    for (size_t page = 0; page < document.pages.size(); ++page) {
        const std::vector<SetLine> lines = setLines(document.pages[page]);
        const std::vector<Mark> all = marks(document, page);
        for (const SetLine& s : lines) {
            if (!startsSigning(s.text)) continue;
            // The line signed on: a dotted line drawn from the caption's end, just under its baseline,
            // or the caption's own dots (on its baseline).
            double signY = s.baseline;
            double left = s.ink.left(), right = s.ink.right();
            size_t dotsOp = SIZE_MAX;
            for (const Mark& m : all) {
                if (m.kind != Mark::Kind::Line || m.box.height() > mm(1)) continue;
                const double y = m.box.center().y();
                if (y < s.baseline - sameLine || y > s.baseline + mm(4)) continue;
                if (m.box.left() < s.ink.left() || m.box.left() > s.ink.right() + mm(3)) continue;
                signY = std::max(signY, m.box.top());
                right = std::max(right, m.box.right());
                dotsOp = m.op;
            }
            // The lowest ink above it over its width, of the lines above its own.
            double above = -1;
            const Mark* nearest = nullptr;
            for (const Mark& m : all) {
                if (m.op == dotsOp || m.box.bottom() > signY) continue;
                if (m.box.right() <= left || m.box.left() >= right) continue;
                // Lines at or under it (the marks of the signer's name reach up towards the dots).
                if (m.kind == Mark::Kind::Glyph && m.baseline > s.baseline - sameLine) continue;
                if (m.kind != Mark::Kind::Glyph && m.box.top() > s.baseline - sameLine) continue;
                if (m.box.bottom() > above) {
                    above = m.box.bottom();
                    nearest = &m;
                }
            }
            if (!nearest || signY - above >= need) continue;
            found.push_back({page,
                             QStringLiteral("signing line %1 «%2» has %3 mm above it to %4 %5 «%6»")
                                 .arg(s.item, s.text.trimmed().left(40))
                                 .arg((signY - above) / kUnitsPerMm, 0, 'f', 1)
                                 .arg(nearest->kind == Mark::Kind::Glyph ? u"text" : u"ink", nearest->item,
                                      nearest->text.left(40)),
                             inMm(QRectF(QPointF(left, above), QPointF(right, signY)))});
        }
    }
    return found;
}

std::vector<Clash> captionGaps(const Document& document) {
    std::vector<Clash> found;
    const double sameLine = mm(kSameLineMm);
    for (size_t page = 0; page < document.pages.size(); ++page) {
        const std::vector<SetLine> lines = setLines(document.pages[page]);
        std::set<std::pair<size_t, size_t>> seen; // each pair of texts once
        for (size_t i = 0; i < lines.size(); ++i) {
            const SetLine& a = lines[i];
            // The nearest text after it on its line; none between them.
            const SetLine* next = nullptr;
            for (size_t j = 0; j < lines.size(); ++j) {
                const SetLine& b = lines[j];
                if (b.op == a.op || std::abs(b.baseline - a.baseline) >= sameLine) continue;
                if (b.ink.left() <= a.ink.left() || b.ink.right() <= a.ink.right()) continue;
                if (!next || b.ink.left() < next->ink.left()) next = &b;
            }
            if (!next) continue;
            const double gap = next->ink.left() - a.ink.right();
            const double blank = std::min(a.blank, next->blank);
            if (gap >= blank * kBlankShare || !seen.insert(std::minmax(a.op, next->op)).second) continue;
            found.push_back(
                {page,
                 QStringLiteral("text %1 «%2» runs into text %3 «%4» (%5 mm, no blank)")
                     .arg(a.item, a.text.trimmed().right(30), next->item, next->text.trimmed().left(30))
                     .arg(gap / kUnitsPerMm, 0, 'f', 2),
                 inMm(QRectF(
                     QPointF(a.ink.right() - mm(1), std::min(a.ink.top(), next->ink.top())),
                     QPointF(next->ink.left() + mm(1), std::max(a.ink.bottom(), next->ink.bottom()))))});
        }
    }
    return found;
}

std::vector<Clash> splitSigners(const Document& document) {
    // By page: the blocks whose signing line stands there, and the names and positions of blocks.
    std::vector<std::set<QString>> signing(document.pages.size());
    std::vector<std::map<QString, QRectF>> below(document.pages.size());
    std::set<QString> signed_; // the blocks whose signing line is printed at all (not in a data-only print)
    for (size_t page = 0; page < document.pages.size(); ++page)
        for (const report::Op& op : document.pages[page].ops) {
            QString item;
            QRectF box;
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                item = t->item;
                box = QRectF(t->origin, QSizeF(1, t->block->height));
            } else if (const auto* l = std::get_if<report::LineOp>(&op)) {
                item = l->item;
                box = QRectF(l->line.p1(), l->line.p2()).normalized();
            } else {
                continue;
            }
            const qsizetype dot = item.lastIndexOf(u'.');
            if (dot <= 0) continue;
            const QString block = item.left(dot), part = item.mid(dot + 1);
            if (part == u"sign_label" || part == u"sign_dots" || part == u"signature") {
                signing[page].insert(block);
                signed_.insert(block);
            } else if (part.startsWith(u"signer_")) {
                below[page].emplace(block, box);
            }
        }
    std::vector<Clash> found;
    for (size_t page = 0; page < document.pages.size(); ++page)
        for (const auto& [block, box] : below[page])
            if (signed_.contains(block) && !signing[page].contains(block))
                found.push_back(
                    {page,
                     QStringLiteral("signer %1: its name or position on a page without its signing line")
                         .arg(block),
                     QRectF(box.topLeft() / 100, box.size() / 100)});
    return found;
}

namespace {

// The rows of a page's text, top to bottom: the set lines whose baselines stand within 1 mm.
std::vector<std::vector<const SetLine*>> rowsOf(const std::vector<SetLine>& lines) {
    std::vector<const SetLine*> sorted;
    for (const SetLine& s : lines)
        sorted.push_back(&s);
    std::sort(sorted.begin(), sorted.end(),
              [](const SetLine* a, const SetLine* b) { return a->baseline < b->baseline; });
    std::vector<std::vector<const SetLine*>> rows;
    for (const SetLine* s : sorted) {
        if (rows.empty() || s->baseline - rows.back().front()->baseline > mm(1)) rows.emplace_back();
        rows.back().push_back(s);
    }
    return rows;
}

bool isPageLabel(const QString& text) {
    static const QRegularExpression label(QStringLiteral("^(-\\s*\\d+\\s*-|หน้า\\s*\\d+(\\s*/\\s*\\d+)?)$"));
    return label.match(text.trimmed()).hasMatch();
}

// A caption of a table's or a list's total ("รวม", "รวมเป็นเงิน", "มูลค่าสินค้า", "ภาษีมูลค่าเพิ่ม", the
// net of a list of deductions "คงเหลือจ่ายจริงเป็นเงิน", the sum "จำนวนเงินที่ขอเบิกทั้งสิ้น"), not a
// sentence's line that happens to begin with one of these words.
bool isTotalCaption(const QString& text) {
    const QString t = text.trimmed();
    return (t.size() <= 20 &&
            (t.startsWith(QStringLiteral("รวม")) || t.startsWith(QStringLiteral("ยอดรวม")) ||
             t.startsWith(QStringLiteral("มูลค่าสินค้า")) || t.startsWith(QStringLiteral("ภาษีมูลค่าเพิ่ม")))) ||
           (t.size() <= 30 && !t.contains(u' ') &&
            (t.startsWith(QStringLiteral("คงเหลือ")) || t.endsWith(QStringLiteral("ทั้งสิ้น"))));
}

QRectF rowBox(const std::vector<const SetLine*>& row) {
    QRectF box;
    for (const SetLine* s : row)
        box |= s->ink;
    return inMm(box);
}

} // namespace

std::vector<Clash> partedAtBreaks(const Document& document) {
    std::vector<Clash> found;
    // Where each caption (an item named <value>_label) and each value begin, by page (a text that
    // goes on on the next page is one text there).
    std::map<QString, std::set<size_t>> captions, values;
    std::set<size_t> begun;
    for (size_t page = 0; page < document.pages.size(); ++page) {
        for (const Op& op : document.pages[page].ops) {
            const auto* t = std::get_if<TextOp>(&op);
            if (!t || t->block->text().trimmed().isEmpty() || !begun.insert(t->serial).second) continue;
            if (t->item.endsWith(QStringLiteral("_label")))
                captions[t->item.chopped(6)].insert(page);
            else
                values[t->item].insert(page);
        }
        const std::vector<SetLine> lines = setLines(document.pages[page]);
        if (page == 0) continue;
        std::vector<std::vector<const SetLine*>> rows = rowsOf(lines);
        std::erase_if(rows, [](const auto& row) {
            return std::all_of(row.begin(), row.end(), [](const SetLine* s) { return isPageLabel(s->text); });
        });
        if (rows.empty()) continue;
        // A total on the first line, and no ruled row of its table above it (nor under it: a column's
        // head "รวม" over the rows of a list is none).
        const auto total = std::find_if(rows.front().begin(), rows.front().end(),
                                        [](const SetLine* s) { return isTotalCaption(s->text); });
        const QRectF first = rowBox(rows.front());
        const bool ruled =
            std::any_of(document.pages[page].ops.begin(), document.pages[page].ops.end(), [&](const Op& op) {
                const auto* r = std::get_if<RectOp>(&op);
                return r && (r->rect.bottom() <= mm(first.top() + 0.5) ||
                             r->rect.top() >= mm(first.bottom() - 0.5));
            });
        if (total != rows.front().end() && !ruled)
            found.push_back({page,
                             QStringLiteral("total %1 «%2» opens the page without its table")
                                 .arg((*total)->item, (*total)->text.trimmed()),
                             rowBox(rows.front())});
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto signing = std::find_if(rows[r].begin(), rows[r].end(),
                                              [](const SetLine* s) { return startsSigning(s->text); });
            if (signing == rows[r].end()) continue;
            if (r < 2)
                found.push_back(
                    {page,
                     QStringLiteral("signer %1 opens the page with %2 line(s) of what it signs above it")
                         .arg((*signing)->item)
                         .arg(r),
                     rowBox(rows[r])});
            break;
        }
    }
    for (const auto& [value, pages] : values) {
        const auto caption = captions.find(value);
        if (caption == captions.end()) continue;
        for (size_t page : pages)
            if (!caption->second.contains(page))
                found.push_back(
                    {page,
                     QStringLiteral("value %1 stands on a page without its caption %1_label").arg(value),
                     {}});
    }
    return found;
}

} // namespace mrv::test::ink
