/*
 * Checks the mapping between Windows-874 bytes and Unicode characters from both sides. Known pairs
 * fix single values, a count and a round trip over the defined bytes show that nothing is missing
 * or doubled, and the last test covers characters without a byte. Single lookups answer with an
 * empty optional where there is no mapping. Whole strings are converted to the end with a
 * replacement character, and the optional `ok` flag reports the loss.
 */
#include "core/cp874.h"

#include <gtest/gtest.h>

#include <set>

#include "support/printers.h"

using namespace Qt::StringLiterals;
namespace cp874 = mrv::cp874;

namespace {

// The bytes Windows-874 leaves undefined.
std::set<int> undefinedBytes() {
    // The ranges hold 4 + 11 + 8 + 4 + 4 = 31 bytes, which leaves the 225 defined ones counted
    // below. 0x85 sits between the first two ranges because it is defined.
    std::set<int> s;
    for (int b = 0x81; b <= 0x84; ++b)
        s.insert(b);
    for (int b = 0x86; b <= 0x90; ++b)
        s.insert(b);
    for (int b = 0x98; b <= 0x9F; ++b)
        s.insert(b);
    for (int b = 0xDB; b <= 0xDE; ++b)
        s.insert(b);
    for (int b = 0xFC; b <= 0xFF; ++b)
        s.insert(b);
    return s;
}

TEST(Cp874, KnownBytes) {
    const std::pair<int, char16_t> pairs[] = {
        {0x00, 0x0000}, {0x0A, u'\n'},  {0x41, u'A'},   {0x7E, u'~'}, {0x7F, 0x007F}, {0x80, u'€'},
        {0x85, u'…'},   {0x91, u'‘'},   {0x92, u'’'},   {0x93, u'“'}, {0x94, u'”'},   {0x95, u'•'},
        {0x96, u'–'},   {0x97, u'—'},   {0xA0, 0x00A0}, {0xA1, u'ก'}, {0xB9, u'น'},   {0xC0, u'ภ'},
        {0xCE, u'ฮ'},   {0xD1, 0x0E31}, {0xDA, 0x0E3A}, {0xDF, u'฿'}, {0xE0, u'เ'},   {0xE4, u'ไ'},
        {0xE6, u'ๆ'},   {0xE8, 0x0E48}, {0xEB, 0x0E4B}, {0xF0, u'๐'}, {0xF9, u'๙'},   {0xFB, u'๛'},
    };
    for (const auto& [byte, ch] : pairs) {
        EXPECT_EQ(cp874::toUnicode(std::uint8_t(byte)), std::optional<char16_t>(ch)) << std::hex << byte;
        EXPECT_EQ(cp874::fromUnicode(ch), std::optional<std::uint8_t>(std::uint8_t(byte)))
            << std::hex << byte;
    }
    // The literal is split before "100" because a hex escape takes in as many hex digits as
    // follow: \xDF100 would be read as one value.
    EXPECT_EQ(cp874::encode(u"สวัสดี ฿100"_s), QByteArray("\xCA\xC7\xD1\xCA\xB4\xD5 \xDF"
                                                        "100"));
    EXPECT_EQ(cp874::decode(QByteArray("\xBB\xD5\xA7\xBA\xBB\xC3\xD0\xC1\xD2\xB3")), u"ปีงบประมาณ"_s);
}

TEST(Cp874, UndefinedBytesMapToNothing) {
    const auto undefined = undefinedBytes();
    int defined = 0;
    for (int b = 0; b < 256; ++b) {
        const bool expectDefined = !undefined.count(b);
        EXPECT_EQ(cp874::toUnicode(std::uint8_t(b)).has_value(), expectDefined) << std::hex << b;
        defined += expectDefined;
    }
    EXPECT_EQ(defined, 225);

    // Starts as true, so that the check after the second decode shows that a failure clears it.
    // The first decode passes no flag and must still replace each undefined byte and keep the
    // letters around it.
    bool ok = true;
    EXPECT_EQ(cp874::decode(QByteArray("a\xFC"
                                       "b\x81")),
              u"a\uFFFDb\uFFFD"_s);
    cp874::decode(QByteArray("a\xDB"), &ok);
    EXPECT_FALSE(ok);
}

TEST(Cp874, RoundTripOverEveryDefinedByte) {
    const auto undefined = undefinedBytes();
    QByteArray bytes;
    // Starts at 0, so the text also contains a NUL character, and decoding must go by length and
    // not stop there.
    for (int b = 0; b < 256; ++b)
        if (!undefined.count(b)) bytes.append(char(b));

    bool ok = false;
    const QString text = cp874::decode(bytes, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(text.size(), bytes.size()); // one character per byte
    EXPECT_TRUE(cp874::containsAll(text));

    // No two bytes share a character.
    EXPECT_EQ(std::set<char16_t>(text.utf16(), text.utf16() + text.size()).size(), size_t(text.size()));

    // Set back to false, so a true value afterwards can only come from encode().
    ok = false;
    EXPECT_EQ(cp874::encode(text, &ok), bytes);
    EXPECT_TRUE(ok);
}

TEST(Cp874, RefusesCharactersOutsideTheCodePage) {
    // Latin letters with accents, C1 controls, the unassigned Thai code points, other currency signs,
    // the replacement character and anything beyond the Basic Multilingual Plane.
    for (char32_t c :
         {U'é', U'©', U'\u0081', U'\u009F', U'\u0E00', U'\u0E3B', U'\u0E3E', U'\u0E5C', U'\u0E7F', U'\u20AD',
          U'\u2015', U'\uFFFD', U'\uFFFF', U'中', U'\U0001F600', U'\U00010E01'}) {
        // The full 32-bit value must be tested: U+10E01 cut to 16 bits would be 0x0E01, the letter
        // ก, and would wrongly be accepted.
        EXPECT_FALSE(cp874::contains(c)) << std::hex << uint32_t(c);
        EXPECT_FALSE(cp874::fromUnicode(c).has_value()) << std::hex << uint32_t(c);
    }

    EXPECT_TRUE(cp874::containsAll(u"ราคา 1,250.75 บาท “ถ้วน” – ๑๒๓"_s));
    EXPECT_TRUE(cp874::containsAll(QString()));
    EXPECT_FALSE(cp874::containsAll(u"café"_s));
    EXPECT_FALSE(cp874::containsAll(u"ก😀"_s));
    EXPECT_FALSE(cp874::containsAll(QString(QChar(0xD800)))); // lone surrogate

    bool ok = true;
    // The emoji takes two UTF-16 units but becomes one "?", so the result has four bytes for five
    // units. Encoding goes on after a failure, as the final ก shows.
    EXPECT_EQ(cp874::encode(u"aé😀ก"_s, &ok), QByteArray("a??\xA1"));
    EXPECT_FALSE(ok);
}

} // namespace
