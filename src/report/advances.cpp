#include "report/advances.h"

#include <QHash>
#include <QRawFont>

namespace mrv::report {
namespace {

// A font's advances by character, each looked up once: the toolkit reloads a glyph's metrics on
// every shaping of a print font, so asking it again per paragraph would cost what it saves.
struct FontAdvances {
    QRawFont raw;
    QHash<char16_t, double> advance; // < 0: the font does not hold it
};

FontAdvances& advancesOf(const QFont& font) {
    static QHash<QString, FontAdvances> known;
    const QString key = font.key();
    if (auto it = known.find(key); it != known.end()) return *it;
    if (known.size() >= 64) known.clear(); // a few faces and sizes a print; bounded all the same
    FontAdvances a;
    a.raw = QRawFont::fromFont(font);
    return *known.insert(key, std::move(a));
}

double advanceOf(FontAdvances& a, char16_t c) {
    if (auto it = a.advance.constFind(c); it != a.advance.constEnd()) return *it;
    double w = -1;
    if (a.raw.isValid()) {
        const QList<quint32> glyphs = a.raw.glyphIndexesForString(QString(QChar(c)));
        if (glyphs.size() == 1 && glyphs.front() != 0) {
            const QList<QPointF> adv = a.raw.advancesForGlyphIndexes(glyphs);
            if (adv.size() == 1) w = adv.front().x();
        }
    }
    a.advance.insert(c, w);
    return w;
}

// Thai, digits, blanks and marks of punctuation: the print fonts kern no pair of them, so a text of
// them shapes to the sum of its characters' advances. Latin letters are kerned (AV, To).
bool standsAlone(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x0E00 && u <= 0x0E7F) || (u >= 0x20 && u <= 0x7E && !c.isLetter());
}

} // namespace

std::optional<std::vector<double>> characterStarts(const QString& text, const QFont& font) {
    FontAdvances& a = advancesOf(font);
    std::vector<double> xs;
    xs.reserve(size_t(text.size()) + 1);
    double x = 0;
    for (const QChar c : text) {
        if (!standsAlone(c)) return std::nullopt;
        const double w = advanceOf(a, c.unicode());
        if (w < 0) return std::nullopt;
        xs.push_back(x);
        x += w;
    }
    xs.push_back(x);
    return xs;
}

} // namespace mrv::report
