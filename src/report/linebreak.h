#pragma once
// Where a printed line may end, one rule for every layout. A line ends between words (the Thai
// dictionary's, through the toolkit's libthai line breaking, and at blanks), never inside a number,
// a date or a document number ("12,345.50", "28 พฤศจิกายน 2567", "ศธ 04002/123"), never between a
// clause word and its number ("ข้อ 7", "หมู่ที่ 6"), and never between a consonant and the vowels and
// marks of its syllable. A proper name (one the caller knows, or a person's after นาย/นาง/นางสาว), a
// place of an address ("ตำบลในเมือง"), an amount in words and a compound the dictionary splits
// ("ข้างต้น") stay on one line when they fit one. A longer name breaks at its blanks, a piece between
// them only when that is wider than a line: after a title that heads the rest ("ผู้อำนวยการ|โรงเรียน…")
// where that takes no more lines, else at a word. A royal title (from "สมเด็จ", "พระบาท", "พระเจ้า"
// or "เฉลิมพระเกียรติ" to the next blank) that fits a line stays whole in any text, named or not. A
// short word is not left alone on a line before a name ("ตามที่"), nor a first line empty beside a
// short caption, nor an address's last place on the last. A longer amount ends a line after its baht, else after a place
// word; a word wider than a line between two of its syllables.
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

// How far inside what it keeps whole a line ends, from the least to the worst: two ways of setting a
// text (two sizes) are compared by it.
enum class Inside : unsigned char {
    Nothing,
    NameBlank, // a name wider than its line, at one of its blanks
    NameTitle, // ... between a title and the name it heads
    NameWord,  // ... or a place, at a word of it
    Word,      // a word wider than its line between its syllables, or a royal title at a word of it
};

class LineBreaks {
public:
    // `names`: the stretches of the paragraph that are proper names (marked, or known names found in
    // it); places, amounts in words and the compounds the dictionary splits are found here.
    LineBreaks(const QString& paragraph, std::vector<Span> names);

    struct Lines {
        std::vector<qsizetype> ends;     // where each line but the last ends (the next one begins)
        Inside inside = Inside::Nothing; // the worst line end among them
        bool overflow = false;           // a stretch that may not break is wider than its line
    };
    // The lines of the paragraph: the first `first` wide (after its indent), the others `rest`.
    Lines choose(const WidthOf& widthOf, double first, double rest) const;

    const QString& text() const { return text_; }

private:
    enum class Kind : unsigned char { Never, Word, Syllable };
    struct Kept {
        Span span;
        Inside cost; // of a line end inside it, once it is wider than its line
    };
    // A name and its pieces; `names` are all the names of the paragraph.
    void addName(Span name, const std::vector<Span>& names);
    // Where a line from pos that ends at `end` inside a name wider than a line ends instead: at a
    // cheaper place of the name on it, where the text takes no more lines from there (`linesFrom`).
    qsizetype cheaperInName(qsizetype pos, qsizetype end, const std::vector<bool>& wide,
                            const std::vector<bool>& blocked,
                            const std::function<int(qsizetype)>& linesFrom) const;
    // Where a line that would hold only a short word before a name ends instead: inside the name, at
    // a blank of it or after its title where that fits (`end` when none does).
    qsizetype besideLeadWord(const WidthOf& widthOf, qsizetype pos, qsizetype end, double room,
                             const std::vector<bool>& wide) const;
    // Where the line from pos may end inside the name that begins at `name`, at a blank of it or after
    // its title, within `room` (-1: nowhere).
    qsizetype nameOpening(const WidthOf& widthOf, qsizetype pos, qsizetype name, double room,
                          const std::vector<bool>& wide) const;
    QString text_;
    std::vector<Kind> kinds_;          // per position: may a line begin here
    std::vector<Kept> kept_;           // stretches kept whole when they fit a line
    std::vector<Inside> cost_;         // per position: what a line end there costs, where one may be
    std::vector<qsizetype> titleEnds_; // where a title that heads the rest of a name ends
    std::vector<Span> places_;         // the places of an address it holds
};

// Where a line may begin inside the Thai word [from, to) that is wider than a line: where a syllable
// begins, the one before it whole (its vowels, tone marks and final consonant stay with it), and
// neither side a lone letter.
std::vector<qsizetype> syllableStarts(const QString& text, qsizetype from, qsizetype to);

// Whether a text ends with a place word of an amount in words (ล้าน แสน หมื่น พัน ร้อย) or its
// baht: the places an amount longer than a line may end one.
bool endsPlaceWord(QStringView text);

// Compounds that the dictionary splits but a reader takes for one word, in the program's own
// wording ("ข้างต้น", "ผู้อำนวยการ") and the ranks of a position ("ครูชำนาญการพิเศษ").
const QStringList& keptCompounds();

// Titles that head the name after them: a name wider than its line may end one after its title
// ("ผู้อำนวยการ|โรงเรียน…"), longest first where one begins another.
const QStringList& nameTitles();

// The words a royal title begins with: from one to the next blank, a name stays whole.
const QStringList& royalWords();

} // namespace mrv::report
