#include "report/linebreak.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace mrv::report {

namespace {

bool isConsonant(QChar c) {
    return c.unicode() >= 0x0E01 && c.unicode() <= 0x0E2E;
}
bool isLeadingVowel(QChar c) {
    return c.unicode() >= 0x0E40 && c.unicode() <= 0x0E44;
}
// Vowels and marks written above or below their consonant (ั ิ ี ึ ื ุ ู ฺ ็ ่ ้ ๊ ๋ ์ ํ ๎).
bool isMark(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x0E31 || (u >= 0x0E34 && u <= 0x0E3A) || (u >= 0x0E47 && u <= 0x0E4E);
}
// Vowels written after their consonant (ะ า ำ ๅ).
bool isFollowingVowel(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x0E30 || u == 0x0E32 || u == 0x0E33 || u == 0x0E45;
}
// What never begins a line: a vowel or mark of the syllable before it, ๆ and ฯ.
bool endsNothing(QChar c) {
    return isMark(c) || isFollowingVowel(c) || c.unicode() == 0x0E46 || c.unicode() == 0x0E2F;
}

// Consonant pairs that may be one syllable's onset: a cluster (ปร, กล, คว) or a leading ห or อ.
bool onsetPair(QChar first, QChar second) {
    static const QString clusterFirst = QStringLiteral("กขคตปพผบดทฟศสจซ");
    static const QString clusterSecond = QStringLiteral("รลว");
    static const QString afterHo = QStringLiteral("งญนมยรลว");
    if (clusterFirst.contains(first) && clusterSecond.contains(second)) return true;
    if (first == u'ห' && afterHo.contains(second)) return true;
    return first == u'อ' && second == u'ย';
}

// Stretches no line ends inside: numbers ("12,345.50", "1/2570", "043-123456-9"), dates
// ("28 พฤศจิกายน 2567", "28 พ.ย. 67"), a clause word and its number ("ข้อ 7", "พ.ศ. 2560", "หมู่ที่ 6") and a
// document number ("ศธ 04002/123").
const std::vector<QRegularExpression>& unbreakable() {
    static const std::vector<QRegularExpression> patterns = [] {
        const QString digits = QStringLiteral("[0-9๐-๙]");
        const QString number = QStringLiteral("%1+(?:[,.:/\\-]%1+)*").arg(digits);
        const QString months =
            QStringLiteral("มกราคม|กุมภาพันธ์|มีนาคม|เมษายน|พฤษภาคม|มิถุนายน|กรกฎาคม|สิงหาคม|กันยายน|ตุลาคม|"
                           "พฤศจิกายน|ธันวาคม|ม\\.ค\\.|ก\\.พ\\.|มี\\.ค\\.|เม\\.ย\\.|พ\\.ค\\.|มิ\\.ย\\.|ก\\.ค\\.|"
                           "ส\\.ค\\.|ก\\.ย\\.|ต\\.ค\\.|พ\\.ย\\.|ธ\\.ค\\.");
        const QString year = QStringLiteral("(?:\\s*(?:พ\\.ศ\\.|ค\\.ศ\\.)?\\s*%1{2,4})").arg(digits);
        return std::vector<QRegularExpression>{
            QRegularExpression(number),
            QRegularExpression(QStringLiteral("%1{1,2}\\s+(?:เดือน\\s*)?(?:%2)%3?").arg(digits, months, year)),
            QRegularExpression(QStringLiteral("(?:%1)%2").arg(months, year)),
            QRegularExpression(
                QStringLiteral("(?:ข้อ|มาตรา|หมู่ที่|หมู่|เลขที่|พ\\.ศ\\.|ค\\.ศ\\.)\\s+%1").arg(digits)),
            QRegularExpression(
                QStringLiteral("(?<![\\x{0E01}-\\x{0E4F}])[ก-ฮ]{2,3}\\.?\\s+%1+/").arg(digits)),
        };
    }();
    return patterns;
}

// The words of an amount in words ("หนึ่งหมื่นสองพันบาทถ้วน"), longest first where one begins another.
const QStringList& numberWords() {
    static const QStringList words = {
        QStringLiteral("หนึ่ง"), QStringLiteral("สอง"), QStringLiteral("สาม"), QStringLiteral("สี่"),
        QStringLiteral("ห้า"),  QStringLiteral("หก"),  QStringLiteral("เจ็ด"), QStringLiteral("แปด"),
        QStringLiteral("เก้า"), QStringLiteral("สิบ"),  QStringLiteral("ยี่"),   QStringLiteral("เอ็ด"),
        QStringLiteral("ร้อย"), QStringLiteral("พัน"),  QStringLiteral("หมื่น"), QStringLiteral("แสน"),
        QStringLiteral("ล้าน"), QStringLiteral("ศูนย์"), QStringLiteral("บาท"), QStringLiteral("สตางค์"),
        QStringLiteral("ถ้วน"),
    };
    return words;
}

bool allNumberWords(QStringView word) {
    qsizetype at = 0;
    while (at < word.size()) {
        qsizetype matched = 0;
        for (const QString& w : numberWords())
            if (w.size() > matched && word.mid(at).startsWith(w)) matched = w.size();
        if (matched == 0) return false;
        at += matched;
    }
    return !word.isEmpty();
}

} // namespace

const QStringList& nameTitles() {
    static const QStringList words = {
        QStringLiteral("ผู้ช่วยผู้อำนวยการ"), QStringLiteral("รองผู้อำนวยการ"), QStringLiteral("ผู้อำนวยการ"),
        QStringLiteral("รักษาราชการแทน"), QStringLiteral("ห้างหุ้นส่วนจำกัด"), QStringLiteral("ห้างหุ้นส่วนสามัญ"),
        QStringLiteral("บริษัท"),
    };
    return words;
}

const QStringList& royalWords() {
    static const QStringList words = {QStringLiteral("เฉลิมพระเกียรติ"), QStringLiteral("สมเด็จ"),
                                      QStringLiteral("พระบาท"), QStringLiteral("พระเจ้า")};
    return words;
}

namespace {

// A place of an address ("ตำบลในเมือง", "อ.เมือง", "ถนนมิตรภาพ"): its word and its name, to the next blank; the
// name no longer than a place's (a longer run is a sentence going on).
const QRegularExpression& placePattern() {
    static const QRegularExpression re(
        QStringLiteral("(?<![\\x{0E01}-\\x{0E4E}.])(?:ตำบล|อำเภอ|จังหวัด|ถนน|ซอย|ต\\.|อ\\.|จ\\.)\\s?[\\x{0E01}-"
                       "\\x{0E4E}]{2,24}(?![\\x{0E01}-\\x{0E4E}])"));
    return re;
}

// A person's name by its title: the given name and the surname after it, one blank between them.
const QRegularExpression& personPattern() {
    static const QRegularExpression re(
        QStringLiteral("(?<![\\x{0E01}-\\x{0E4E}])(?:นางสาว|นาง|นาย)[\\x{0E01}-\\x{0E4E}]{2,20} "
                       "[\\x{0E01}-\\x{0E4E}]{2,20}(?![\\x{0E01}-\\x{0E4E}])"));
    return re;
}

} // namespace

bool endsPlaceWord(QStringView text) {
    static const QStringList places = {QStringLiteral("ล้าน"), QStringLiteral("แสน"), QStringLiteral("หมื่น"),
                                       QStringLiteral("พัน"),  QStringLiteral("ร้อย"), QStringLiteral("บาท")};
    text = text.trimmed();
    for (const QString& w : places)
        if (text.endsWith(w)) return true;
    return false;
}

const QStringList& keptCompounds() {
    static const QStringList words = {
        QStringLiteral("ข้างต้น"),         QStringLiteral("ดังกล่าว"),
        QStringLiteral("ผู้อำนวยการ"),     QStringLiteral("สถานศึกษา"),
        QStringLiteral("ผู้บริหาร"),        QStringLiteral("คณะกรรมการ"),
        QStringLiteral("ราคากลาง"),      QStringLiteral("จัดซื้อ"),
        QStringLiteral("จัดจ้าง"),         QStringLiteral("ตรวจรับ"),
        QStringLiteral("ส่งมอบ"),         QStringLiteral("ค่าปรับ"),
        QStringLiteral("ต่อไปนี้"),         QStringLiteral("วันที่"),
        QStringLiteral("ภาษีมูลค่าเพิ่ม"),    QStringLiteral("มูลค่า"),
        QStringLiteral("ผู้รับจ้าง"),        QStringLiteral("ผู้ขาย"),
        QStringLiteral("ผู้เสนอราคา"),     QStringLiteral("ผู้รับผิดชอบ"),
        QStringLiteral("ประจำปี"),        QStringLiteral("ค่าใช้จ่าย"),
        QStringLiteral("ค่าเสื่อมราคา"),    QStringLiteral("ใบเสร็จรับเงิน"),
        QStringLiteral("ดำเนินการ"),      QStringLiteral("รักษาราชการแทน"),
        QStringLiteral("ผู้ตรวจรับ"),       QStringLiteral("สำนักงาน"),
        QStringLiteral("ครั้งนี้"),          QStringLiteral("ห้างหุ้นส่วนจำกัด"),
        QStringLiteral("ครูผู้ช่วย"),        QStringLiteral("ครูชำนาญการพิเศษ"),
        QStringLiteral("ครูเชี่ยวชาญพิเศษ"), QStringLiteral("ชำนาญการพิเศษ"),
        QStringLiteral("เชี่ยวชาญพิเศษ"),   QStringLiteral("ชำนาญการ"),
        QStringLiteral("เชี่ยวชาญ"),
    };
    return words;
}

QString markWhole(const QString& name) {
    const QString t = name.trimmed();
    if (t.isEmpty()) return t;
    return QChar(kWholeOpen) + t + QChar(kWholeClose);
}

QString takeWholeMarks(const QString& text, std::vector<Span>& marked) {
    if (!text.contains(QChar(kWholeOpen)) && !text.contains(QChar(kWholeClose))) return text;
    QString out;
    out.reserve(text.size());
    std::vector<qsizetype> open;
    for (const QChar c : text) {
        if (c == QChar(kWholeOpen)) {
            open.push_back(out.size());
        } else if (c == QChar(kWholeClose)) {
            if (open.empty()) continue;
            if (out.size() > open.back()) marked.push_back({open.back(), out.size()});
            open.pop_back();
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<qsizetype> syllableStarts(const QString& text, qsizetype from, qsizetype to) {
    std::vector<qsizetype> out;
    qsizetype previous = from;
    for (qsizetype at = from + 1; at < to; ++at) {
        const QChar c = text.at(at), before = text.at(at - 1);
        if (isLeadingVowel(before) || !(isConsonant(c) || isLeadingVowel(c))) continue;
        if (isConsonant(c)) {
            // An onset (one consonant or a pair: ปร, หม) carries its own vowel or tone mark, or a
            // vowel follows it; a consonant under the silencing mark (ดิ์) ends the syllable before.
            qsizetype last = at;
            if (at + 1 < to && isConsonant(text.at(at + 1)) && onsetPair(c, text.at(at + 1))) last = at + 1;
            qsizetype q = last + 1;
            bool silent = false;
            for (; q < to && isMark(text.at(q)); ++q)
                silent = silent || text.at(q).unicode() == 0x0E4C;
            const bool own = q > last + 1 || (q < to && isFollowingVowel(text.at(q)));
            // After a syllable of two bare consonants (ลง, กด: the vowel unwritten), a consonant
            // begins the next one unless it is silenced.
            // The silencing mark ends its syllable too (ฤทธิ์|ณรงค์).
            const bool afterClosed = (at - 2 >= from && isConsonant(before) && isConsonant(text.at(at - 2)) &&
                                      (at - 3 < from || !isLeadingVowel(text.at(at - 3)))) ||
                                     before.unicode() == 0x0E4C;
            if (silent || !(own || afterClosed)) continue;
            if (isConsonant(before) && onsetPair(before, c)) continue;
        }
        if (at - previous < 2 || to - at < 2) continue;
        out.push_back(at);
        previous = at;
    }
    return out;
}

LineBreaks::LineBreaks(const QString& paragraph, std::vector<Span> names) : text_(paragraph) {
    const qsizetype n = text_.size();
    kinds_.assign(size_t(n + 1), Kind::Never);
    if (n == 0) return;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text_);
    // A lone consonant at a word's end (a final the dictionary left alone) stays with what is before it.
    const auto thai = [](QChar c) { return c.unicode() >= 0x0E01 && c.unicode() <= 0x0E5B; };
    const auto alone = [&](qsizetype p) {
        return isConsonant(text_.at(p)) && thai(text_.at(p - 1)) && (p + 1 == n || !thai(text_.at(p + 1)));
    };
    for (qsizetype p = finder.toNextBoundary(); p > 0 && p < n; p = finder.toNextBoundary())
        if (!endsNothing(text_.at(p)) && !isLeadingVowel(text_.at(p - 1)) && !alone(p))
            kinds_[size_t(p)] = Kind::Word;
    // A name found where it begins or ends inside a word of the text (a stored name cut short,
    // "…บุญฤทธิ์จุฬาลงกร" in "…จุฬาลงกรณ์") is not that name there: keeping it would part the word.
    const auto wordEdge = [&](qsizetype p) {
        return p <= 0 || p >= n || kinds_[size_t(p)] == Kind::Word || !thai(text_.at(p - 1)) ||
               !thai(text_.at(p));
    };
    std::erase_if(names, [&](const Span& s) {
        return s.to <= s.from || s.from < 0 || s.to > n || !wordEdge(s.from) || !wordEdge(s.to);
    });
    std::vector<bool> hard(size_t(n + 1), false);
    for (const QRegularExpression& re : unbreakable()) {
        QRegularExpressionMatchIterator it = re.globalMatch(text_);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            for (qsizetype p = m.capturedStart() + 1; p < m.capturedEnd(); ++p) {
                kinds_[size_t(p)] = Kind::Never;
                hard[size_t(p)] = true;
            }
        }
    }
    // The words between the places a line may end.
    std::vector<Span> words;
    const auto edge = [&](qsizetype p) {
        return p == 0 || p == n || kinds_[size_t(p)] == Kind::Word || text_.at(p - 1).isSpace() ||
               text_.at(p).isSpace();
    };
    qsizetype start = 0;
    for (qsizetype p = 1; p <= n; ++p)
        if (p == n || kinds_[size_t(p)] == Kind::Word) {
            qsizetype a = start, b = p;
            while (a < b && text_.at(a).isSpace())
                ++a;
            while (b > a && text_.at(b - 1).isSpace())
                --b;
            if (b > a) words.push_back({a, b});
            start = p;
        }

    for (QRegularExpressionMatchIterator it = personPattern().globalMatch(text_); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        names.push_back({m.capturedStart(), m.capturedEnd()});
    }
    for (const Span& s : names)
        addName(s, names);
    // A royal title, to the next blank, in any text: a name the session does not know (a position
    // typed with its school) keeps it as a known one does.
    for (const QString& r : royalWords())
        for (qsizetype at = text_.indexOf(r); at >= 0; at = text_.indexOf(r, at + r.size())) {
            qsizetype to = at + r.size();
            while (to < n && !text_.at(to).isSpace())
                ++to;
            kept_.push_back({{at, to}, Inside::Word});
        }
    for (QRegularExpressionMatchIterator it = placePattern().globalMatch(text_); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A place written on after another without a blank ends where the next begins.
        qsizetype to = m.capturedEnd();
        for (const QString& w : {QStringLiteral("ตำบล"), QStringLiteral("อำเภอ"), QStringLiteral("จังหวัด"),
                                 QStringLiteral("ถนน"), QStringLiteral("ซอย")})
            if (const qsizetype at = text_.indexOf(w, m.capturedStart() + 2); at >= 0 && at < to) to = at;
        kept_.push_back({{m.capturedStart(), to}, Inside::NameWord});
        places_.push_back({m.capturedStart(), to});
    }
    // Amounts in words: two or more words of numbers in a row, the brackets around them aside.
    const auto core = [&](const Span& w) {
        Span c = w;
        while (c.from < c.to && !isConsonant(text_.at(c.from)) && !isLeadingVowel(text_.at(c.from)))
            ++c.from;
        while (c.to > c.from && !text_.at(c.to - 1).isLetterOrNumber() && !isMark(text_.at(c.to - 1)))
            --c.to;
        return c;
    };
    for (size_t i = 0; i < words.size();) {
        size_t j = i;
        while (j < words.size() && (j == i || words[j].from == words[j - 1].to)) {
            const Span c = core(words[j]);
            if (!allNumberWords(QStringView(text_).mid(c.from, c.to - c.from))) break;
            ++j;
        }
        if (j - i >= 2) {
            // With the brackets that hold it, which a line never ends beside anyway.
            Span amount{core(words[i]).from, core(words[j - 1]).to};
            if (amount.from > 0 && text_.at(amount.from - 1) == u'(') --amount.from;
            if (amount.to < n && text_.at(amount.to) == u')') ++amount.to;
            kept_.push_back({amount, Inside::Nothing});
            // One longer than a line ends it after its baht, the satang whole on the next.
            const qsizetype baht = text_.indexOf(QStringLiteral("บาท"), amount.from);
            if (baht >= 0 && baht + 3 < amount.to) {
                kept_.push_back({{amount.from, baht + 3}, Inside::Nothing});
                kept_.push_back({{baht + 3, amount.to}, Inside::Nothing});
            }
            // A part still longer than its line ends it after a place word, never inside a number
            // ("สิบ|หก") or before its baht.
            for (qsizetype p = amount.from + 1; p < amount.to; ++p)
                if (kinds_[size_t(p)] == Kind::Word && !endsPlaceWord(QStringView(text_).left(p)))
                    kinds_[size_t(p)] = Kind::Never;
        }
        i = std::max(j, i + 1);
    }
    for (const QString& c : keptCompounds())
        for (qsizetype at = text_.indexOf(c); at >= 0; at = text_.indexOf(c, at + 1))
            if (edge(at) && edge(at + c.size())) kept_.push_back({{at, at + c.size()}, Inside::Nothing});

    // Inside a Thai word, where a syllable begins: a line may end there only when the word is wider
    // than a line.
    for (const Span& w : words) {
        if (!isConsonant(text_.at(w.from)) && !isLeadingVowel(text_.at(w.from))) continue;
        for (qsizetype p : syllableStarts(text_, w.from, w.to))
            if (!hard[size_t(p)] && kinds_[size_t(p)] == Kind::Never) kinds_[size_t(p)] = Kind::Syllable;
    }

    cost_.assign(size_t(n + 1), Inside::Nothing);
    for (const Kept& k : kept_)
        for (qsizetype p = k.span.from + 1; p < k.span.to; ++p)
            cost_[size_t(p)] = std::max(cost_[size_t(p)], k.cost);
    for (qsizetype p : titleEnds_)
        if (cost_[size_t(p)] == Inside::NameWord) cost_[size_t(p)] = Inside::NameTitle;
    for (qsizetype p = 1; p < n; ++p)
        if (kinds_[size_t(p)] == Kind::Syllable) cost_[size_t(p)] = Inside::Word;
}

void LineBreaks::addName(Span name, const std::vector<Span>& names) {
    kept_.push_back({name, Inside::NameBlank});
    // A piece between blanks parts where another name begins or ends inside it without standing
    // inside it (a position that holds the school's name after its title), so that the other stays
    // whole rather than a piece across it.
    const auto across = [&](qsizetype a, qsizetype b) {
        qsizetype end = b;
        for (const Span& o : names)
            for (const qsizetype e : {o.from, o.to})
                if (e > a && e < end && (o.from < a || o.to > b)) end = e;
        return end;
    };
    for (qsizetype a = name.from; a < name.to;) {
        qsizetype b = a;
        while (b < name.to && !text_.at(b).isSpace())
            ++b;
        b = across(a, b);
        if (b > a) {
            // Each piece between its blanks (a royal title in it is kept for every text).
            kept_.push_back({{a, b}, Inside::NameWord});
            // Where a title that heads the rest ends ("ผู้อำนวยการ|โรงเรียน…").
            for (qsizetype head = a, more = 1; more;) {
                more = 0;
                for (const QString& t : nameTitles())
                    if (QStringView(text_).mid(head, b - head).startsWith(t) && head + t.size() < b) {
                        head += t.size();
                        titleEnds_.push_back(head);
                        more = 1;
                        break;
                    }
            }
        }
        for (a = b; a < name.to && text_.at(a).isSpace();)
            ++a;
    }
}

LineBreaks::Lines LineBreaks::choose(const WidthOf& widthOf, double first, double rest) const {
    Lines out;
    const qsizetype n = text_.size();
    if (n == 0 || widthOf(0, n) <= first) return out;

    // Which kept stretches are wider than a line, and so break at their own places; no line ends
    // inside the others.
    std::vector<bool> wide(kept_.size());
    std::vector<bool> blocked(size_t(n + 1), false);
    for (size_t i = 0; i < kept_.size(); ++i) {
        const Span& s = kept_[i].span;
        wide[i] = widthOf(s.from, s.to) > rest;
        if (!wide[i])
            for (qsizetype p = s.from + 1; p < s.to; ++p)
                blocked[size_t(p)] = true;
    }
    // The word around a syllable's place, and whether it is wider than a line.
    const auto wordWide = [&](qsizetype p) {
        qsizetype a = p, b = p;
        while (a > 0 && kinds_[size_t(a)] != Kind::Word && !text_.at(a - 1).isSpace())
            --a;
        while (b < n && kinds_[size_t(b)] != Kind::Word && !text_.at(b).isSpace())
            ++b;
        return widthOf(a, b) > rest;
    };
    std::vector<qsizetype> allowed;
    for (qsizetype p = 1; p < n; ++p) {
        const Kind k = kinds_[size_t(p)];
        if (k == Kind::Never || blocked[size_t(p)]) continue;
        if (k == Kind::Syllable && !wordWide(p)) continue;
        allowed.push_back(p);
    }

    // Where the line from pos ends: at the furthest place that fits (-1: the text ends on it).
    const auto step = [&](qsizetype pos, int line, bool* overflow) -> qsizetype {
        const double room = line == 0 ? first : rest;
        if (widthOf(pos, n) <= room) return -1;
        const auto next = std::upper_bound(allowed.begin(), allowed.end(), pos);
        qsizetype end = -1;
        for (auto it = next; it != allowed.end() && widthOf(pos, *it) <= room; ++it)
            end = *it;
        if (end >= 0) return end;
        const qsizetype unitEnd = next != allowed.end() ? *next : n;
        if (line == 0 && pos == 0 && widthOf(0, unitEnd) <= rest)
            return 0; // the first line is too short for the first word: it starts on the next
        // Nothing fits the line: the word's own places (a name's words, syllables) that fit, else the
        // first of them, else the whole word, running past the line.
        qsizetype firstInside = -1;
        for (qsizetype p = pos + 1; p < unitEnd; ++p) {
            if (kinds_[size_t(p)] == Kind::Never) continue;
            if (firstInside < 0) firstInside = p;
            if (widthOf(pos, p) <= room) end = p;
        }
        if (end < 0) {
            end = firstInside >= 0 ? firstInside : unitEnd;
            if (overflow) *overflow = true;
        }
        return end >= n ? -1 : end;
    };
    // How many more lines the text takes from pos, its line `line` first.
    const auto linesFrom = [&](qsizetype pos, int line) {
        int count = 1;
        for (qsizetype end; (end = step(pos, line, nullptr)) >= 0 && end > pos; pos = end, ++line)
            ++count;
        return count;
    };

    qsizetype pos = 0;
    for (int line = 0;; ++line) {
        const double room = line == 0 ? first : rest;
        qsizetype end = step(pos, line, &out.overflow);
        if (end < 0) break;
        // A first line that would stay empty before a name, beside a short caption ("ตามที่", its
        // indent no more than a third of the line), takes the name's first piece.
        if (end == 0 && first >= rest * 2 / 3) {
            qsizetype name = 0;
            while (name < n && text_.at(name).isSpace())
                ++name;
            if (const qsizetype p = nameOpening(widthOf, 0, name, room, wide); p > 0) end = p;
        }
        if (end > pos)
            end = cheaperInName(pos, end, wide, blocked, [&](qsizetype p) { return linesFrom(p, line + 1); });
        // A line of at most two of the dictionary's words ("ตาม|ที่") may be a lead word alone.
        const auto next = std::upper_bound(allowed.begin(), allowed.end(), pos);
        if (end > pos && end < n && next != allowed.end() &&
            (*next == end || (next + 1 != allowed.end() && *(next + 1) == end)))
            end = besideLeadWord(widthOf, pos, end, room, wide);
        out.inside = std::max(out.inside, cost_[size_t(end)]);
        out.ends.push_back(end);
        if (end > pos) pos = end;
    }
    // An address's last place alone on the last line ("ตำบลในเมือง") takes the word before it along,
    // where the two fit a line.
    if (!out.ends.empty() && out.ends.back() > 0) {
        qsizetype a = out.ends.back(), b = n;
        while (a < b && text_.at(a).isSpace())
            ++a;
        while (b > a && text_.at(b - 1).isSpace())
            --b;
        const bool alone = std::any_of(places_.begin(), places_.end(),
                                       [&](const Span& p) { return p.from == a && p.to == b; });
        const qsizetype before = out.ends.size() > 1 ? out.ends[out.ends.size() - 2] : 0;
        const auto q = std::lower_bound(allowed.begin(), allowed.end(), out.ends.back());
        if (alone && q != allowed.begin() && *(q - 1) > before && widthOf(*(q - 1), n) <= rest) {
            out.ends.back() = *(q - 1);
            out.inside = std::max(out.inside, cost_[size_t(out.ends.back())]);
        }
    }
    return out;
}

qsizetype LineBreaks::cheaperInName(qsizetype pos, qsizetype end, const std::vector<bool>& wide,
                                    const std::vector<bool>& blocked,
                                    const std::function<int(qsizetype)>& linesFrom) const {
    // A line that ends inside a name wider than a line ends it at a blank of the name on the line
    // rather than at a title or a word, and after a title rather than at a word, where that takes no
    // more lines.
    const Inside at = cost_[size_t(end)];
    if (at <= Inside::NameBlank || at > Inside::NameWord) return end;
    qsizetype from = -1;
    for (size_t i = 0; i < kept_.size(); ++i)
        if (kept_[i].cost == Inside::NameBlank && wide[i] && kept_[i].span.from < end &&
            end < kept_[i].span.to)
            from = std::max(from, std::max(pos, kept_[i].span.from));
    if (from < 0) return end;
    int lines = -1;
    for (Inside c = Inside::NameBlank; c < at; c = Inside(int(c) + 1)) {
        qsizetype best = -1;
        for (qsizetype p = end - 1; p > from && best < 0; --p)
            if (cost_[size_t(p)] == c && kinds_[size_t(p)] == Kind::Word && !blocked[size_t(p)] &&
                !text_.at(p).isSpace())
                best = p;
        if (best < 0) continue;
        if (lines < 0) lines = linesFrom(end);
        if (linesFrom(best) <= lines) return best;
    }
    return end;
}

qsizetype LineBreaks::besideLeadWord(const WidthOf& widthOf, qsizetype pos, qsizetype end, double room,
                                     const std::vector<bool>& wide) const {
    // The line holds one short word (not a title, no blank in it), and a name begins the next.
    qsizetype a = pos, b = end;
    while (a < b && text_.at(a).isSpace())
        ++a;
    while (b > a && text_.at(b - 1).isSpace())
        --b;
    if (b == a || widthOf(pos, end) > room / 3) return end;
    for (qsizetype p = a; p < b; ++p)
        if (text_.at(p).isSpace()) return end;
    // A title heading the name on the line before it is where the name is meant to part from it.
    if (nameTitles().contains(text_.mid(a, b - a))) return end;
    const qsizetype p = nameOpening(widthOf, pos, end, room, wide);
    return p > 0 ? p : end;
}

qsizetype LineBreaks::nameOpening(const WidthOf& widthOf, qsizetype pos, qsizetype name, double room,
                                  const std::vector<bool>& wide) const {
    qsizetype nameEnd = -1;
    for (const Kept& k : kept_)
        if (k.cost == Inside::NameBlank && k.span.from == name) nameEnd = std::max(nameEnd, k.span.to);
    // Where the name may end the line: at a blank of it, else after its title (never inside a piece of
    // it, a royal title or a word that fits a line otherwise).
    qsizetype best = -1;
    Inside least = Inside::NameTitle;
    for (qsizetype p = name + 1; p < nameEnd; ++p) {
        const Inside c = cost_[size_t(p)];
        if (kinds_[size_t(p)] != Kind::Word || c < Inside::NameBlank || c > least || widthOf(pos, p) > room)
            continue;
        bool free = true;
        for (size_t i = 0; free && i < kept_.size(); ++i) {
            const Kept& k = kept_[i];
            const bool own =
                k.span.from == name && (k.cost == Inside::NameBlank || k.cost == Inside::NameWord);
            free = wide[i] || own || p <= k.span.from || p >= k.span.to;
        }
        if (!free) continue;
        if (c < least || p > best) best = p;
        least = c;
    }
    return best;
}

} // namespace mrv::report
