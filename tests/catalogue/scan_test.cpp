// What a scan box's text stands for, and the pair of boxes that take turns.
#include "catalogue/scan.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace mrv::test {
namespace {

using catalogue::ScanKind;

TEST(Scan, ReadingsOfABox) {
    struct Case {
        const char* typed;
        ScanKind kind;
        const char* value; // without the blanks that fill it to 13
    };
    const Case cases[] = {
        {"", ScanKind::Blank, ""},
        {"     ", ScanKind::Blank, ""},
        {"0", ScanKind::End, "0"},
        {"0    ", ScanKind::End, "0"},
        {" 0", ScanKind::Value, " 0"},
        {"00", ScanKind::Value, "00"},
        {"8850999000017", ScanKind::Value, "8850999000017"},
        {"AB-12/3", ScanKind::Value, "AB-12/3"},
        {"12-34", ScanKind::Value, "12-34"}, // no Thai character: typed as it stands
        // The digit keys under the Thai layout.
        {"คคถจ", ScanKind::Value, "8850"},
        {"ๅจจจจๅจจจจจจๅ", ScanKind::Value, "1000010000001"},
        {"ๅ/-ภถ\u0E38\u0E36คตจ", ScanKind::Value, "1234567890"},
        {"จ", ScanKind::End, "0"},
        {"คค12", ScanKind::Value, "8812"},
        // Thai letters off the digit row: a typed text, not a scan under the wrong layout.
        {"คกถ", ScanKind::Value, "คกถ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const catalogue::ScanEntry e = catalogue::readScan(QString::fromUtf8(c.typed));
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.value, QString::fromUtf8(c.value).leftJustified(13, u' '));
    }
}

TEST(Scan, TheEnterAfterAFullBoxIsNotActedOn) {
    catalogue::ScanPair pair;
    EXPECT_EQ(pair.shown(), 0);
    EXPECT_TRUE(pair.enterActs());
    // A full box passes on by itself; the scanner's Enter then lands in the other box.
    EXPECT_EQ(pair.leave("8850999000017", true).kind, ScanKind::Value);
    pair.swap();
    EXPECT_EQ(pair.shown(), 1);
    EXPECT_FALSE(pair.enterActs());
    EXPECT_TRUE(pair.enterActs());
    // A short code is left by its own Enter: the next Enter acts.
    EXPECT_EQ(pair.leave("885", false).kind, ScanKind::Value);
    pair.swap();
    EXPECT_EQ(pair.shown(), 0);
    EXPECT_TRUE(pair.enterActs());
    // A key typed after a full box: the Enter belongs to what was typed.
    pair.leave("8850999000017", true);
    pair.typed();
    EXPECT_TRUE(pair.enterActs());
}

} // namespace
} // namespace mrv::test
