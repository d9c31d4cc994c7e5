// What the pages of a print say they are: page labels that count the pages that print, and on a
// list's later pages the heads of its first (ink.h).
#include "support/ink.h"

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <optional>

namespace mrv::test::ink {

using namespace report;

namespace {

// A page's label as a text of its own: "หน้า 2/3" (count 3), "หน้า 2" (count 0: it counts no pages),
// "- 2 -" (count -1: the page's number alone).
struct Label {
    int number = 0, count = 0;
    QString text;
    QRectF where; // mm
};

std::optional<Label> labelOf(const TextOp& t) {
    static const QRegularExpression counted(QStringLiteral("^หน้า\\s*(\\d+)\\s*/\\s*(\\d+)$"));
    static const QRegularExpression alone(QStringLiteral("^หน้า\\s*(\\d+)$"));
    static const QRegularExpression number(QStringLiteral("^-\\s*(\\d+)\\s*-$"));
    const QString text = t.block->text().trimmed();
    const QRectF box(t.origin.x() / kUnitsPerMm, t.origin.y() / kUnitsPerMm, t.block->width / kUnitsPerMm,
                     t.block->height / kUnitsPerMm);
    if (const auto m = counted.match(text); m.hasMatch())
        return Label{m.captured(1).toInt(), m.captured(2).toInt(), text, box};
    if (const auto m = alone.match(text); m.hasMatch()) return Label{m.captured(1).toInt(), 0, text, box};
    if (const auto m = number.match(text); m.hasMatch()) return Label{m.captured(1).toInt(), -1, text, box};
    return std::nullopt;
}

std::vector<Label> labelsOf(const Page& page) {
    std::vector<Label> out;
    for (const Op& op : page.ops)
        if (const auto* t = std::get_if<TextOp>(&op))
            if (auto l = labelOf(*t)) out.push_back(*l);
    return out;
}

double topOf(const TextOp& t) {
    return t.origin.y() + (t.block->lines.empty() ? 0 : t.block->lines.front().top);
}

} // namespace

std::vector<Clash> pageLabels(const Document& document) {
    std::vector<Clash> found;
    const int pages = int(document.pages.size());
    // The pages count on by one from the first label (a form's sheet may start them past 1), every
    // count is one and the same, and it counts at least the pages that print from there.
    std::optional<int> offset, count;
    for (int p = 0; p < pages; ++p) {
        const std::vector<Label> labels = labelsOf(document.pages[size_t(p)]);
        if (labels.empty() && p > 0)
            found.push_back({size_t(p),
                             QStringLiteral("page %1 of %2 carries no page label").arg(p + 1).arg(pages),
                             QRectF(0, 0, 1, 1)});
        for (const Label& l : labels) {
            if (!offset) offset = l.number - (p + 1);
            QString wrong;
            if (l.number - (p + 1) != *offset || *offset < 0)
                wrong = QStringLiteral("counts on from page %1 of the print").arg(1 + *offset);
            else if (l.count == 0 && pages > 1)
                wrong = QStringLiteral("counts none of the %1 pages that print").arg(pages);
            else if (l.count > 0) {
                if (!count) count = l.count;
                if (l.count != *count)
                    wrong = QStringLiteral("counts %1 pages where another page of the print counts %2")
                                .arg(l.count)
                                .arg(*count);
                else if (l.count < *offset + pages)
                    wrong = QStringLiteral("counts %1 pages of a print of %2").arg(l.count).arg(pages);
            }
            if (!wrong.isEmpty())
                found.push_back(
                    {size_t(p),
                     QStringLiteral("page %1: the page label «%2» %3").arg(p + 1).arg(l.text, wrong),
                     l.where});
        }
    }
    return found;
}

std::vector<Clash> stackLabels(const std::vector<const Document*>& sheets) {
    std::vector<Clash> found;
    int total = 0;
    for (const Document* d : sheets)
        total += int(d->pages.size());
    int at = 0;
    for (size_t s = 0; s < sheets.size(); ++s)
        for (size_t p = 0; p < sheets[s]->pages.size(); ++p, ++at) {
            const QString where = QStringLiteral("sheet %1 page %2 (page %3 of the %4 the stack prints)")
                                      .arg(s + 1)
                                      .arg(p + 1)
                                      .arg(at + 1)
                                      .arg(total);
            const std::vector<Label> labels = labelsOf(sheets[s]->pages[p]);
            if (labels.empty() && at > 0)
                found.push_back(
                    {size_t(at), where + QStringLiteral(" carries no page label"), QRectF(0, 0, 1, 1)});
            // A label of the page's number alone ("- 3 -", "หน้า 3") counts no pages.
            for (const Label& l : labels)
                if (l.number != at + 1 || (l.count > 0 && l.count != total))
                    found.push_back(
                        {size_t(at), where + QStringLiteral(": the label «%1»").arg(l.text), l.where});
        }
    return found;
}

std::vector<Clash> headlessPages(const Document& document) {
    std::vector<Clash> found;
    if (document.pages.size() < 2) return found;
    // The rows of the first page: the items that print more than one text there. Its heads: its
    // heading (the topmost text but for a page label) and the column heads above the first row (the
    // texts in a box, or between two rules, across them).
    const auto& first = document.pages.front().ops;
    std::map<QString, int> printed;
    for (const Op& op : first)
        if (const auto* t = std::get_if<TextOp>(&op)) ++printed[t->item];
    double rowsTop = 1e12;
    for (const Op& op : first)
        if (const auto* t = std::get_if<TextOp>(&op); t && printed[t->item] > 1)
            rowsTop = std::min(rowsTop, topOf(*t));
    if (rowsTop >= 1e12) return found; // a row at most: its heads cannot be told from it
    std::vector<QRectF> boxes;
    std::vector<QLineF> rules;
    for (const Op& op : first) {
        if (const auto* r = std::get_if<RectOp>(&op)) boxes.push_back(r->rect);
        if (const auto* l = std::get_if<LineOp>(&op); l && !l->fill && l->line.dy() == 0)
            rules.push_back(l->line);
    }
    const auto ruled = [&](const QPointF& c) {
        for (const QRectF& b : boxes)
            if (b.contains(c)) return true;
        bool above = false, below = false;
        for (const QLineF& l : rules)
            if (std::min(l.x1(), l.x2()) <= c.x() && c.x() <= std::max(l.x1(), l.x2()) &&
                std::abs(l.y1() - c.y()) < mm(15))
                (l.y1() < c.y() ? above : below) = true;
        return above && below;
    };
    QStringList heads;
    const TextOp* heading = nullptr;
    for (const Op& op : first)
        if (const auto* t = std::get_if<TextOp>(&op)) {
            const QString text = t->block->text().trimmed();
            if (text.isEmpty() || topOf(*t) >= rowsTop - mm(0.5) || labelOf(*t)) continue;
            if (!heading || topOf(*t) < topOf(*heading)) heading = t;
            const QPointF centre(t->origin.x() + t->block->width / 2, t->origin.y() + t->block->height / 2);
            if (ruled(centre) && !heads.contains(text)) heads << text;
        }
    if (heading && !heads.contains(heading->block->text().trimmed()))
        heads.prepend(heading->block->text().trimmed());
    for (size_t p = 1; p < document.pages.size(); ++p) {
        QStringList texts, missing;
        for (const Op& op : document.pages[p].ops)
            if (const auto* t = std::get_if<TextOp>(&op)) texts << t->block->text().trimmed();
        for (const QString& h : heads)
            if (!texts.contains(h)) missing << QStringLiteral("«%1»").arg(h.left(40));
        if (!missing.isEmpty())
            found.push_back({p,
                             QStringLiteral("page %1 does not repeat the heads of page 1: %2")
                                 .arg(p + 1)
                                 .arg(missing.join(QStringLiteral(", "))),
                             QRectF(0, 0, 1, 1)});
    }
    return found;
}

std::vector<Clash> headlessTables(const Document& document) {
    std::vector<Clash> found;
    // A table's rows: the items that print more than one text on a page (its heads print once).
    std::map<QString, int> most;
    for (const Page& page : document.pages) {
        std::map<QString, int> printed;
        for (const Op& op : page.ops)
            if (const auto* t = std::get_if<TextOp>(&op); t && !t->block->text().trimmed().isEmpty())
                ++printed[t->item];
        for (const auto& [item, n] : printed)
            most[item] = std::max(most[item], n);
    }
    for (size_t p = 1; p < document.pages.size(); ++p) {
        const auto& ops = document.pages[p].ops;
        // The page's first ruled row: its topmost cells' boxes.
        double top = 1e12;
        for (const Op& op : ops)
            if (const auto* r = std::get_if<RectOp>(&op); r && r->rect.height() < mm(30))
                top = std::min(top, r->rect.top());
        if (top >= 1e12) continue;
        std::vector<QRectF> row;
        for (const Op& op : ops)
            if (const auto* r = std::get_if<RectOp>(&op);
                r && r->rect.height() < mm(30) && std::abs(r->rect.top() - top) < mm(0.5))
                row.push_back(r->rect);
        // Only a table that opens the page's body: no text above its first row but the page label.
        bool opens = true, headed = false;
        QString rowText;
        for (const Op& op : ops) {
            const auto* t = std::get_if<TextOp>(&op);
            if (!t || t->block->text().trimmed().isEmpty() || labelOf(*t)) continue;
            const QPointF centre(t->origin.x() + t->block->width / 2, t->origin.y() + t->block->height / 2);
            if (centre.y() < top) opens = false;
            if (!std::any_of(row.begin(), row.end(), [&](const QRectF& b) { return b.contains(centre); }))
                continue;
            if (most[t->item] > 1)
                rowText = t->block->text().trimmed();
            else
                headed = true;
        }
        if (opens && !headed)
            found.push_back({p,
                             QStringLiteral("page %1 goes on with a table's rows without its heads%2")
                                 .arg(p + 1)
                                 .arg(rowText.isEmpty() ? QStringLiteral(" (a blank row)")
                                                        : QStringLiteral(": «%1»").arg(rowText.left(40))),
                             QRectF(row.front().x() / kUnitsPerMm, top / kUnitsPerMm, 100, 6)});
    }
    return found;
}

} // namespace mrv::test::ink
