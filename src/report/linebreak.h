#pragma once
// Where a printed line may end, one rule for every layout. A line ends between words (the Thai
// dictionary's, through the toolkit's libthai line breaking, and at blanks), never inside a number,
// a date or a document number ("12,345.50", "28 พฤศจิกายน 2567", "ศธ 04002/123"), never between a
// clause word and its number ("ข้อ 7"), and never between a consonant and the vowels and marks of its
// syllable. A proper name, an amount in words and a compound the dictionary splits ("ข้างต้น") stay
// on one line when they fit one; a longer one breaks at one of its own word boundaries (an amount
// after its baht, else after a place word), and a word wider than a line between two of its syllables.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace mrv::report {

// A stretch [from, to) of a text, in its characters.
struct Span {
    qsizetype from = 0, to = 0;
};

// The marks the expression function whole() puts around a proper name inside a printed text; the
// text layout takes them out and keeps the name on one line.
inline constexpr char16_t kWholeOpen = 0x2068, kWholeClose = 0x2069;

// The name between the marks (its blanks trimmed); an empty name stays empty.
QString markWhole(const QString& name);

// The text without the marks; the stretches they marked are added to `marked` (positions in the
// text returned). A mark without its partner marks nothing.
QString takeWholeMarks(const QString& text, std::vector<Span>& marked);

// Measures the stretch [from, to) of a paragraph as it is set, without the blanks at its end (units).
using WidthOf = std::function<double(qsizetype from, qsizetype to)>;

class LineBreaks {
public:
    // `names`: the stretches of the paragraph that are proper names (marked, or known names found in
    // it); amounts in words and the compounds the dictionary splits are found here.
    LineBreaks(const QString& paragraph, std::vector<Span> names);

    struct Lines {
        std::vector<qsizetype> ends; // where each line but the last ends (the next one begins)
        bool brokenName = false;     // a line ends inside a name (one wider than a line)
        bool overflow = false;       // a stretch that may not break is wider than its line
    };
    // The lines of the paragraph: the first `first` wide (after its indent), the others `rest`.
    Lines choose(const WidthOf& widthOf, double first, double rest) const;

    const QString& text() const { return text_; }

private:
    enum class Kind : unsigned char { Never, Word, Syllable };
    QString text_;
    std::vector<Kind> kinds_; // per position: may a line begin here
    std::vector<Span> kept_;  // stretches kept whole when they fit a line
    std::vector<bool> isName_;
};

// Where a line may begin inside the Thai word [from, to) that is wider than a line: where a syllable
// begins, the one before it whole (its vowels, tone marks and final consonant stay with it), and
// neither side a lone letter.
std::vector<qsizetype> syllableStarts(const QString& text, qsizetype from, qsizetype to);

// Whether a text ends with a place word of an amount in words (ล้าน แสน หมื่น พัน ร้อย) or its
// baht: the places an amount longer than a line may end one.
bool endsPlaceWord(QStringView text);

// Compounds that the dictionary splits but a reader takes for one word, in the program's own
// wording ("ข้างต้น", "ผู้อำนวยการ").
const QStringList& keptCompounds();

} // namespace mrv::report
