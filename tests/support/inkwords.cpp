// The printed texts' sizes and line ends, read from the laid-out pages (support/ink.h).
#include "report/linebreak.h"
#include "support/ink.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace mrv::test::ink {

using namespace report;

namespace {

QString shown(const QString& s) {
    return s.size() > 60 ? s.left(60) + QStringLiteral("…") : s;
}

QRectF inMm(const QRectF& r) {
    return {r.x() / kUnitsPerMm, r.y() / kUnitsPerMm, r.width() / kUnitsPerMm, r.height() / kUnitsPerMm};
}

bool thai(QChar c) {
    return c.unicode() >= 0x0E01 && c.unicode() <= 0x0E5B;
}
bool consonant(QChar c) {
    return c.unicode() >= 0x0E01 && c.unicode() <= 0x0E2E;
}
// What belongs to the syllable before it: vowels and marks above, below and after their consonant,
// the repetition and abbreviation marks.
bool follower(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x0E2F || u == 0x0E30 || u == 0x0E31 || (u >= 0x0E32 && u <= 0x0E3A) || u == 0x0E45 ||
           u == 0x0E46 || (u >= 0x0E47 && u <= 0x0E4E);
}
bool leading(QChar c) {
    return c.unicode() >= 0x0E40 && c.unicode() <= 0x0E44;
}

// Stretches no line may end inside, by what they are.
struct Pattern {
    QRegularExpression re;
    const char* what;
};
const std::vector<Pattern>& patterns() {
    static const std::vector<Pattern> all = [] {
        const QString digit = QStringLiteral("[0-9๐-๙]");
        const QString months =
            QStringLiteral("มกราคม|กุมภาพันธ์|มีนาคม|เมษายน|พฤษภาคม|มิถุนายน|กรกฎาคม|สิงหาคม|กันยายน|ตุลาคม|"
                           "พฤศจิกายน|ธันวาคม|ม\\.ค\\.|ก\\.พ\\.|มี\\.ค\\.|เม\\.ย\\.|พ\\.ค\\.|มิ\\.ย\\.|ก\\.ค\\.|"
                           "ส\\.ค\\.|ก\\.ย\\.|ต\\.ค\\.|พ\\.ย\\.|ธ\\.ค\\.");
        return std::vector<Pattern>{
            {QRegularExpression(QStringLiteral("%1+(?:[,.:/\\-]%1+)*").arg(digit)), "a number"},
            {QRegularExpression(
                 QStringLiteral("%1{1,2}\\s+(?:%2)(?:\\s*(?:พ\\.ศ\\.)?\\s*%1{2,4})?").arg(digit, months)),
             "a date"},
            {QRegularExpression(QStringLiteral("[ก-ฮ]{2,3}\\.?\\s+%1+/%1+").arg(digit)), "a document number"},
            {QRegularExpression(QStringLiteral("(?:ข้อ|มาตรา|หมู่ที่|หมู่|เลขที่|พ\\.ศ\\.)\\s+%1").arg(digit)),
             "a clause and its number"},
        };
    }();
    return all;
}

bool holdsDate(const QString& text) {
    for (const Pattern& p : patterns())
        if (QLatin1String(p.what) == QLatin1String("a date") && p.re.match(text).hasMatch()) return true;
    return false;
}

const QStringList& numberWords() {
    static const QStringList words =
        QStringLiteral("หนึ่ง สอง สาม สี่ ห้า หก เจ็ด แปด เก้า สิบ ยี่ เอ็ด ร้อย พัน หมื่น แสน ล้าน ศูนย์ "
                       "บาท สตางค์ ถ้วน")
            .split(u' ');
    return words;
}
bool spelledNumber(QStringView word) {
    while (!word.isEmpty()) {
        qsizetype longest = 0;
        for (const QString& w : numberWords())
            if (w.size() > longest && word.startsWith(w)) longest = w.size();
        if (longest == 0) return false;
        word = word.mid(longest);
    }
    return true;
}

// A line end of a paragraph set in `font` on lines `width` wide: the line from `start` ends at `at`.
// `floor`: the least size it could have been set in (0: its own).
struct LineEnd {
    const QString& text;
    qsizetype start, at;
    const QFont& font;
    double width;
    double floorPt;
    bool last;         // the line from `at` is the paragraph's last
    double firstWidth; // the paragraph's first line's (after its indent)

    // As the engine measures a line: its advance and the ink of its last mark, within a hair.
    bool fits(qsizetype from, qsizetype to, const QFont& f) const {
        return QFontMetricsF(f).horizontalAdvance(text.mid(from, to - from).trimmed()) + mm(kLineInkMm) <=
               width + 0.5;
    }
    bool fits(qsizetype from, qsizetype to) const { return fits(from, to, font); }
    // The size below its own at which the stretch fits its line, down to the floor; 0 when none.
    double fitsSmaller(qsizetype from, qsizetype to) const {
        if (floorPt <= 0 || font.pixelSize() <= std::lround(floorPt * kUnitsPerPoint)) return 0;
        QFont f(font);
        f.setPixelSize(int(std::lround(floorPt * kUnitsPerPoint)));
        return fits(from, to, f) ? floorPt : 0;
    }
    // The line holds one short word (a third of the line at most, no blank in it, at most two of the
    // dictionary's): "ตามที่", "ด้วย"; a title heading the name after it ("ผู้อำนวยการ") is not one.
    bool leadAlone(qsizetype end) const {
        const QString lead = text.mid(start, end - start).trimmed();
        if (lead.isEmpty() || lead.contains(u' ') || nameTitles().contains(lead) ||
            QFontMetricsF(font).horizontalAdvance(lead) > width / 3)
            return false;
        QTextBoundaryFinder words(QTextBoundaryFinder::Line, lead);
        int inside = 0;
        for (qsizetype b = words.toNextBoundary(); b > 0 && b < lead.size(); b = words.toNextBoundary())
            ++inside;
        return inside <= 1;
    }
};

// Where a proper name (at `from` of the text) may end a line: nowhere while it fits one, but beside a
// short word that would stand alone before it, at a blank of it or after its title; a longer one at its
// blanks, and inside a piece between them only when that is wider than its line (after a title that
// heads the rest, or at a word), never inside a royal title while that fits its line (at the text's
// floor).
QString nameFault(const LineEnd& e, const QString& name, qsizetype from) {
    const QString& text = e.text;
    const qsizetype to = from + name.size(), at = e.at;
    const bool blank = text.at(at - 1).isSpace() || text.at(at).isSpace();
    qsizetype a = at, b = at;
    while (a > from && !text.at(a - 1).isSpace())
        --a;
    while (b < to && !text.at(b).isSpace())
        ++b;
    std::vector<qsizetype> heads{a}; // where the piece and each rest after a title begin
    for (bool more = true; more;) {
        more = false;
        for (const QString& t : nameTitles())
            if (QStringView(text).mid(heads.back(), b - heads.back()).startsWith(t) &&
                heads.back() + t.size() < b) {
                heads.push_back(heads.back() + t.size());
                more = true;
                break;
            }
    }
    const bool afterTitle = std::find(heads.begin() + 1, heads.end(), at) != heads.end();
    if (e.fits(from, to)) {
        // Beside a short word, or a short caption before the first line ("ตามที่"), it takes the line.
        const bool captioned = e.start == 0 && text.left(from).trimmed().isEmpty() &&
                               e.firstWidth < e.width && e.firstWidth >= e.width * 2 / 3;
        if ((blank || afterTitle) && e.start <= from && (e.leadAlone(from) || captioned)) return {};
        return QStringLiteral("inside the name «%1»").arg(name);
    }
    if (blank) return {};
    const QString piece = text.mid(a, b - a);
    if (e.fits(a, b))
        return QStringLiteral("inside «%1» of the name «%2», not at a blank of it").arg(piece, name);
    for (const QString& r : royalWords())
        for (qsizetype k = text.indexOf(r, a); k >= 0 && k < at; k = text.indexOf(r, k + 1)) {
            if (e.fits(k, b)) return QStringLiteral("inside the royal title «%1»").arg(text.mid(k, b - k));
            if (const double pt = e.fitsSmaller(k, b))
                return QStringLiteral("inside the royal title «%1», which fits its line at %2 pt")
                    .arg(text.mid(k, b - k))
                    .arg(pt, 0, 'f', 0);
        }
    return {};
}

// A place of an address: its word and its name, to the next blank ("ตำบลในเมือง", "อ.เมือง",
// "ถนนมิตรภาพ").
const QRegularExpression& places() {
    static const QRegularExpression re(
        QStringLiteral("(?<![\\x{0E01}-\\x{0E4E}.])(?:ตำบล|อำเภอ|จังหวัด|ถนน|ซอย|ต\\.|อ\\.|จ\\.)\\s?[\\x{0E01}-"
                       "\\x{0E4E}]{2,24}(?![\\x{0E01}-\\x{0E4E}])"));
    return re;
}

// Why a line may not begin at `e.at`; empty when it may.
QString fault(const LineEnd& e, const QStringList& names) {
    const QString& text = e.text;
    const qsizetype at = e.at;
    const auto fits = [&](qsizetype from, qsizetype to) { return e.fits(from, to); };
    const auto inside = [&](qsizetype from, qsizetype to) { return from < at && at < to; };
    for (const Pattern& p : patterns()) {
        QRegularExpressionMatchIterator it = p.re.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (inside(m.capturedStart(), m.capturedEnd()))
                return QStringLiteral("inside %1 «%2»").arg(QLatin1String(p.what), m.captured());
        }
    }
    const QChar c = text.at(at), before = text.at(at - 1);
    if (follower(c) || leading(before))
        return QStringLiteral("inside a syllable «%1|%2»")
            .arg(text.mid(std::max<qsizetype>(0, at - 4), at - std::max<qsizetype>(0, at - 4)),
                 text.mid(at, 4));
    if (consonant(c) && thai(before)) {
        // A consonant alone, or one under the silencing mark, ends the syllable before it.
        qsizetype q = at + 1;
        while (q < text.size() && follower(text.at(q)) && text.at(q).unicode() != 0x0E4C)
            ++q;
        const bool silent = q < text.size() && text.at(q).unicode() == 0x0E4C;
        const bool alone = at + 1 == text.size() || !thai(text.at(at + 1));
        if (silent || alone)
            return QStringLiteral("inside a syllable «%1|%2»")
                .arg(text.mid(std::max<qsizetype>(0, at - 4), at - std::max<qsizetype>(0, at - 4)),
                     text.mid(at, 4));
    }
    for (const QString& name : names)
        for (qsizetype from = name.isEmpty() ? -1 : text.indexOf(name); from >= 0;
             from = text.indexOf(name, from + 1))
            if (inside(from, from + name.size()))
                if (const QString why = nameFault(e, name, from); !why.isEmpty()) return why;
    // A royal title to the next blank, in any text (a position typed with its school's name), while
    // it fits its line at the text's size or its floor.
    for (const QString& r : royalWords())
        for (qsizetype k = text.indexOf(r); k >= 0 && k < at; k = text.indexOf(r, k + 1)) {
            qsizetype b = k + r.size();
            while (b < text.size() && !text.at(b).isSpace())
                ++b;
            if (!inside(k, b)) continue;
            if (fits(k, b)) return QStringLiteral("inside the royal title «%1»").arg(text.mid(k, b - k));
            if (const double pt = e.fitsSmaller(k, b))
                return QStringLiteral("inside the royal title «%1», which fits its line at %2 pt")
                    .arg(text.mid(k, b - k))
                    .arg(pt, 0, 'f', 0);
        }
    for (QRegularExpressionMatchIterator it = places().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (inside(m.capturedStart(), m.capturedEnd()) && fits(m.capturedStart(), m.capturedEnd()))
            return QStringLiteral("inside the place «%1»").arg(m.captured());
    }
    // An address's last place alone on the last line, where the word before it could have gone along.
    if (e.last) {
        const QString rest = text.mid(at).trimmed();
        const QRegularExpressionMatch m = places().match(rest);
        if (m.hasMatch() && m.capturedStart() == 0 && m.capturedLength() == rest.size()) {
            // The last word of the line before: after its last blank, else the dictionary's.
            qsizetype q = at - 1;
            while (q > e.start && text.at(q - 1).isSpace())
                --q;
            while (q > e.start && !text.at(q - 1).isSpace())
                --q;
            if (q <= e.start) {
                QTextBoundaryFinder words(QTextBoundaryFinder::Line, text);
                words.setPosition(at);
                q = words.toPreviousBoundary();
            }
            if (q > e.start && fits(q, text.size()))
                return QStringLiteral("leaves the place «%1» alone on its line").arg(rest);
        }
    }
    // A short word alone on its line before a name that could have ended the line at a blank of it
    // or after its title.
    for (const QString& name : names) {
        if (name.isEmpty() || !QStringView(text).mid(at).startsWith(name) || !e.leadAlone(at)) continue;
        for (qsizetype p = at + 1; p < at + name.size(); ++p) {
            const bool place = text.at(p - 1).isSpace() ||
                               std::any_of(nameTitles().begin(), nameTitles().end(), [&](const QString& t) {
                                   return p - at == t.size() && QStringView(text).mid(at).startsWith(t);
                               });
            if (place && !text.at(p).isSpace() && fits(e.start, p))
                return QStringLiteral("leaves «%1» alone before the name «%2»")
                    .arg(text.mid(e.start, at - e.start).trimmed(), name);
        }
    }
    for (const QString& word : keptCompounds())
        for (qsizetype from = text.indexOf(word); from >= 0; from = text.indexOf(word, from + 1))
            if (inside(from, from + word.size()) && fits(from, from + word.size()))
                return QStringLiteral("inside «%1»").arg(word);
    if (!thai(c) || !thai(before)) return {};
    // The dictionary's words around the place (libthai, as the toolkit finds them).
    QTextBoundaryFinder words(QTextBoundaryFinder::Line, text);
    std::vector<qsizetype> bounds{0};
    for (qsizetype b = words.toNextBoundary(); b > 0; b = words.toNextBoundary())
        bounds.push_back(b);
    const auto word = std::upper_bound(bounds.begin(), bounds.end(), at);
    qsizetype from = *(word - 1), to = word == bounds.end() ? text.size() : *word;
    // A consonant the dictionary leaves alone at a word's end belongs to the word before it (no line
    // begins with it, above).
    const auto alone = [&](qsizetype p) {
        return p > 0 && p < text.size() && consonant(text.at(p)) && thai(text.at(p - 1)) &&
               (p + 1 == text.size() || !thai(text.at(p + 1)));
    };
    if (alone(to)) ++to;
    if (from != at && alone(from) && word - 1 != bounds.begin()) from = *(word - 2);
    if (from != at && fits(from, to))
        return QStringLiteral("inside the word «%1»").arg(text.mid(from, to - from).trimmed());
    if (from != at)
        if (const double pt = e.fitsSmaller(from, to))
            return QStringLiteral("inside the word «%1», which fits its line at %2 pt")
                .arg(text.mid(from, to - from).trimmed())
                .arg(pt, 0, 'f', 0);
    if (from == at && word != bounds.end() && bounds.size() > 2) {
        // Between two words of an amount in words (its brackets aside) that fits a line; one longer
        // than a line ends it only after its baht.
        const auto spelled = [&](qsizetype a, qsizetype b) {
            QStringView w = QStringView(text).mid(a, b - a).trimmed();
            if (w.startsWith(u'(')) w = w.mid(1);
            if (w.endsWith(u')')) w.chop(1);
            return spelledNumber(w);
        };
        qsizetype a = from, b = from;
        for (auto w = word - 1; w != bounds.begin() && spelled(*(w - 1), *w); --w)
            a = *(w - 1);
        for (auto w = word; w != bounds.end() && spelled(b, *w); ++w)
            b = *w;
        if (a < at && at < b) {
            const QString amount = text.mid(a, b - a).trimmed();
            if (fits(a, b)) return QStringLiteral("inside the amount in words «%1»").arg(amount);
            const qsizetype baht = text.indexOf(QStringLiteral("บาท"), a);
            const qsizetype split = baht >= 0 && baht < b ? baht + 3 : b;
            if (at != split && ((at < split && fits(a, split)) || (at > split && fits(split, b))))
                return QStringLiteral("inside the amount in words «%1» but after its baht").arg(amount);
            if (!endsPlaceWord(QStringView(text).left(at)))
                return QStringLiteral("inside the amount in words «%1» but after a place word").arg(amount);
        }
    }
    return {};
}

// A paragraph whose first line (after its indent, beside a short caption before it: no more than a
// third of the line) stays empty though the name it begins with could end that line at a blank of it
// or after its title.
QString emptyFirstLine(const QString& text, const QFont& font, double firstWidth, const QStringList& names) {
    qsizetype from = 0;
    while (from < text.size() && text.at(from).isSpace())
        ++from;
    const QFontMetricsF fm(font);
    for (const QString& name : names) {
        if (name.isEmpty() || !QStringView(text).mid(from).startsWith(name)) continue;
        for (qsizetype p = from + 1; p < from + name.size(); ++p) {
            const bool place = (text.at(p - 1).isSpace() && !text.at(p).isSpace()) ||
                               std::any_of(nameTitles().begin(), nameTitles().end(), [&](const QString& t) {
                                   return p - from == t.size() && QStringView(text).mid(from).startsWith(t);
                               });
            if (place &&
                fm.horizontalAdvance(text.mid(from, p - from).trimmed()) + mm(kLineInkMm) <= firstWidth + 0.5)
                return QStringLiteral("leaves its first line empty before the name «%1»").arg(name);
        }
    }
    return {};
}

} // namespace

std::vector<Clash> belowFloor(const Document& document, bool longest) {
    std::vector<Clash> found;
    const auto sizeOf = [](const TextOp& t) {
        return t.block->paragraphs.front()->font().pixelSize() / kUnitsPerPoint;
    };
    const auto boxOf = [](const TextOp& t) {
        return QRectF(t.origin, QSizeF(std::max(1.0, t.block->width), t.block->height));
    };
    for (size_t page = 0; page < document.pages.size(); ++page) {
        const auto& ops = document.pages[page].ops;
        for (const Op& op : ops) {
            const auto* t = std::get_if<TextOp>(&op);
            if (!t || t->floorPt <= 0 || t->block->paragraphs.empty()) continue;
            // A number or a date wider than its line at the floor cannot wrap: in a sentence it alone
            // goes below; a cell is made wide enough for its dates, and for its numbers but those as
            // long as their fields hold.
            if (t->block->unbroken && (!t->cell || (longest && !holdsDate(t->block->text())))) continue;
            const double pt = sizeOf(*t);
            double least = std::min(t->givenPt, t->floorPt);
            QString why;
            if (t->cell && pt < t->floorPt - 0.05) {
                // A cell below the cell floor: only a list designed small, at its own size, each value
                // whole in its box; never a column squeezed among cells of a sentence's size.
                if (pt < t->givenPt - 0.05 || t->block->grown > 0 || t->block->unbroken) {
                    least = t->floorPt;
                } else {
                    const QRectF row = boxOf(*t);
                    for (const Op& other : ops) {
                        const auto* o = std::get_if<TextOp>(&other);
                        if (!o || o == t || !o->cell || o->givenPt < kSentenceFloorPt) continue;
                        const QRectF box = boxOf(*o);
                        const double overlap =
                            std::min(row.bottom(), box.bottom()) - std::max(row.top(), box.top());
                        if (overlap > std::min(row.height(), box.height()) / 2) {
                            least = t->floorPt;
                            why = QStringLiteral(" beside «%1» at %2 pt")
                                      .arg(shown(o->block->text()))
                                      .arg(o->givenPt, 0, 'f', 0);
                            break;
                        }
                    }
                }
            }
            if (pt >= least - 0.05) continue;
            const TextLineInfo& l = t->block->lines.front();
            found.push_back(
                {page,
                 QStringLiteral("text %1 «%2» is set at %3 pt, below its floor of %4 pt%5")
                     .arg(t->item, shown(t->block->text()))
                     .arg(pt, 0, 'f', 1)
                     .arg(least, 0, 'f', 0)
                     .arg(why),
                 inMm(QRectF(t->origin + QPointF(l.left, l.top), QSizeF(l.width, t->block->height)))});
        }
    }
    return found;
}

std::vector<Clash> sideBySide(const Document& document) {
    std::vector<Clash> found;
    for (size_t page = 0; page < document.pages.size(); ++page) {
        std::vector<const TextOp*> texts;
        for (const Op& op : document.pages[page].ops)
            if (const auto* t = std::get_if<TextOp>(&op); t && !t->cell && !t->block->lines.empty())
                texts.push_back(t);
        for (const TextOp* a : texts) {
            // A value of a sentence wrapped in its own box, its lines at the box's left edge.
            const auto& lines = a->block->lines;
            bool wrapped = false;
            for (const auto& p : a->block->paragraphs)
                wrapped = wrapped || p->lineCount() > 1;
            if (!wrapped) continue;
            bool left = true;
            for (size_t i = 1; i < lines.size(); ++i)
                left = left && lines[i].left < mm(0.5);
            if (!left) continue;
            const double baseline = a->origin.y() + lines.front().baseline;
            const double right = a->origin.x() + a->block->width;
            // Beside it: the next text on its first line, within a few millimetres of its box.
            const auto leftOf = [](const TextOp* t) { return t->origin.x() + t->block->lines.front().left; };
            const auto baselineOf = [](const TextOp* t) {
                return t->origin.y() + t->block->lines.front().baseline;
            };
            for (const TextOp* b : texts) {
                if (b == a || std::abs(baselineOf(b) - baseline) > mm(0.5)) continue;
                if (leftOf(b) < right || leftOf(b) > right + mm(3)) continue;
                // Where a column of the page begins (texts above or below it start there too), the
                // text beside it belongs to a block of its own, read on its own.
                const bool column = std::any_of(texts.begin(), texts.end(), [&](const TextOp* c) {
                    const double dy = std::abs(baselineOf(c) - baseline);
                    return c != b && dy > mm(3) && dy < mm(20) && std::abs(leftOf(c) - leftOf(b)) < mm(1);
                });
                if (column) continue;
                found.push_back(
                    {page,
                     QStringLiteral("text %1 «%2» wraps in its own box beside %3 «%4»: its second line "
                                    "reads out of order")
                         .arg(a->item, shown(a->block->text()), b->item, shown(b->block->text())),
                     inMm(QRectF(a->origin, QSizeF(a->block->width, a->block->height)))});
                break;
            }
        }
    }
    return found;
}

std::vector<Clash> cutValues(const Document& document, const QStringList& values) {
    std::vector<Clash> found;
    const auto plain = [](const QString& s) { return s.simplified(); };
    QStringList distinct = values;
    distinct.removeDuplicates();
    for (const QString& value : distinct) {
        const QString whole = plain(value);
        if (whole.isEmpty()) continue;
        for (size_t page = 0; page < document.pages.size(); ++page)
            for (const Op& op : document.pages[page].ops) {
                const auto* t = std::get_if<TextOp>(&op);
                if (!t) continue;
                const QString printed = plain(t->block->text());
                if (printed.contains(whole)) continue;
                // The text ends with more than half of the value's beginning, not the whole of it: the
                // rest was cut off (a shorter beginning may be another value of the same words).
                for (qsizetype n = std::min(printed.size(), whole.size() - 1); n > whole.size() / 2; --n)
                    if (printed.endsWith(QStringView(whole).left(n))) {
                        const TextLineInfo& l = t->block->lines.back();
                        found.push_back(
                            {page,
                             QStringLiteral("text %1 «%2» prints «%3» cut after %4 of its %5 characters")
                                 .arg(t->item, shown(printed), shown(whole))
                                 .arg(n)
                                 .arg(whole.size()),
                             inMm(QRectF(t->origin + QPointF(l.left, l.top),
                                         QSizeF(std::max(l.width, 100.0), l.baseline - l.top)))});
                        break;
                    }
            }
    }
    return found;
}

std::vector<Clash> brokenWords(const Document& document, const QStringList& names) {
    std::vector<Clash> found;
    for (size_t page = 0; page < document.pages.size(); ++page)
        for (const Op& op : document.pages[page].ops) {
            const auto* t = std::get_if<TextOp>(&op);
            if (!t) continue;
            size_t index = 0; // in the block's lines
            for (const auto& p : t->block->paragraphs) {
                const QString text = QString(p->text()).remove(QChar(QChar::LineSeparator));
                if (p->lineCount() > 1 && lineText(*p, 0).trimmed().isEmpty() &&
                    !(p->textOption().alignment() & (Qt::AlignHCenter | Qt::AlignRight)) &&
                    t->block->width - t->block->lines.at(index).left >= t->block->width * 2 / 3) {
                    const TextLineInfo& l = t->block->lines.at(index);
                    const QString why = emptyFirstLine(text, p->font(), t->block->width - l.left, names);
                    if (!why.isEmpty())
                        found.push_back({page,
                                         QStringLiteral("text %1 «%2» %3").arg(t->item, shown(text), why),
                                         inMm(QRectF(t->origin + QPointF(l.left, l.top),
                                                     QSizeF(100.0, l.baseline - l.top)))});
                }
                qsizetype at = 0, start = 0;
                for (int i = 0; i < p->lineCount(); ++i, ++index) {
                    if (i > 0 && at > 0 && at < text.size()) {
                        const QString why =
                            fault({text, start, at, p->font(), t->block->width, t->shrinks ? t->floorPt : 0,
                                   i + 1 == p->lineCount(),
                                   t->block->width - t->block->lines.at(index - size_t(i)).left},
                                  names);
                        if (!why.isEmpty()) {
                            const TextLineInfo& l = t->block->lines.at(index);
                            found.push_back(
                                {page,
                                 QStringLiteral("text %1 «%2» ends a line %3").arg(t->item, shown(text), why),
                                 inMm(QRectF(t->origin + QPointF(l.left, l.top),
                                             QSizeF(std::max(l.width, 100.0), l.baseline - l.top)))});
                        }
                    }
                    if (i > 0) start = at;
                    at += lineText(*p, i).size();
                }
                if (p->lineCount() == 0) ++index;
            }
        }
    return found;
}

std::vector<Clash> strandedTails(const Document& document, const QStringList& names) {
    std::vector<Clash> found;
    for (size_t page = 0; page < document.pages.size(); ++page) {
        std::vector<const TextOp*> texts;
        for (const Op& op : document.pages[page].ops)
            if (const auto* t = std::get_if<TextOp>(&op); t && !t->cell && !t->block->paragraphs.empty())
                texts.push_back(t);
        // A sentence's lines run across the body from its left; a block of lines beside it (a letter's
        // place and date, a party's name over its address) is read line by line.
        double body = 1e12;
        for (const TextOp* t : texts)
            for (const TextLineInfo& l : t->block->lines)
                body = std::min(body, t->origin.x() + l.left);
        for (const TextOp* a : texts) {
            const SetLines& p = *a->block->paragraphs.back();
            if (p.lineCount() < 2 || a->block->lines.size() < 2) continue;
            const QString text = QString(p.text()).remove(QChar(QChar::LineSeparator));
            const QString tail = lineText(p, p.lineCount() - 1).trimmed();
            if (tail.isEmpty()) continue;
            // The last line holds nothing but the end of a name begun on the line before.
            const qsizetype tailAt = text.lastIndexOf(tail);
            QString name;
            for (const QString& n : names)
                for (qsizetype from = n.isEmpty() ? -1 : text.indexOf(n); from >= 0 && name.isEmpty();
                     from = text.indexOf(n, from + 1))
                    if (from < tailAt && from + n.size() == tailAt + tail.size()) name = n;
            if (name.isEmpty()) continue;
            const TextLineInfo& last = a->block->lines.back();
            if (a->origin.x() + last.left > body + mm(3)) continue;
            const double baseline = a->origin.y() + last.baseline;
            const double room = a->block->width - (last.left + last.width);
            // Not alone where a text already reads on after it on its line.
            const double tailEnd = a->origin.x() + last.left + last.width;
            const bool followed = std::any_of(texts.begin(), texts.end(), [&](const TextOp* b) {
                return b != a &&
                       std::any_of(b->block->lines.begin(), b->block->lines.end(),
                                   [&](const TextLineInfo& l) {
                                       return std::abs(b->origin.y() + l.baseline - baseline) < mm(1) &&
                                              b->origin.x() + l.left >= tailEnd - mm(1) && l.width > 0;
                                   });
            });
            if (followed) continue;
            for (const TextOp* b : texts) {
                if (b == a || b->block->lines.empty()) continue;
                const TextLineInfo& first = b->block->lines.front();
                const double below = b->origin.y() + first.baseline - baseline;
                if (below < a->block->pitch / 2 || below > a->block->pitch * 1.6) continue;
                if (std::abs(b->origin.x() + first.left - (a->origin.x() + last.left)) > mm(3)) continue;
                // What reads on after the name: a text of one line whole, a longer one's first word.
                const SetLines& bp = *b->block->paragraphs.front();
                const QFontMetricsF fm(bp.font());
                QString lead = lineText(bp, 0).trimmed();
                if (b->block->lines.size() > 1) lead = lead.section(u' ', 0, 0);
                if (lead.isEmpty() || fm.horizontalAdvance(u' ' + lead) + mm(kLineInkMm) > room) continue;
                found.push_back(
                    {page,
                     QStringLiteral("text %1 leaves «%2», the end of the name «%3», alone on its "
                                    "line, and «%4» of %5 that reads on after it opens the next")
                         .arg(a->item, tail, name, shown(b->block->text()), b->item),
                     inMm(QRectF(a->origin + QPointF(last.left, last.top),
                                 QSizeF(std::max(last.width, 100.0), last.baseline - last.top)))});
                break;
            }
        }
    }
    return found;
}

} // namespace mrv::test::ink
