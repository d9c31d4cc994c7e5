#pragma once
// The barcode scan boxes. A scanner types the code through the keyboard and ends it with Enter; a
// scan is a pair of boxes of 13 characters at one place, one shown at a time, so that every scan
// lands in a fresh, blank box: an empty entry keeps the scan open in the other box, "0" ends it, and
// any other value is looked up when the box is left (on Enter or Tab, a click elsewhere, or as soon
// as the 13th character is typed: a full box passes the focus on by itself). Every look-up compares
// all 13 characters, blank-filled.
#include <QString>

namespace mrv::catalogue {

constexpr int kScanWidth = 13;

// With the Thai keyboard layout active, the digit keys type the Thai layout's digit row
// (ๅ / - ภ ถ ุ ึ ค ต จ for 1 .. 9, 0). A text made only of that row's characters, digits and blanks,
// with at least one Thai character of the row, is read back as the digits the keys carry; any other
// text is left as typed (a product code may hold "/" or "-" of its own).
QString digitsFromThaiLayout(const QString& typed);

enum class ScanKind {
    Blank, // nothing typed: the scan stays open
    End,   // "0": the scan ends
    Value, // a code to look up
};
struct ScanEntry {
    ScanKind kind = ScanKind::Blank;
    QString value; // the 13 characters compared, blank-filled
};
// What a scan box's text stands for.
ScanEntry readScan(const QString& typed);

// The two alternating boxes of one scan.
class ScanPair {
public:
    // The box of the pair that shows: 0 or 1.
    int shown() const { return shown_; }
    // The shown box is left with `typed`; `full` when it was left by being typed full, which passes
    // the focus on by itself: the scanner's Enter that follows lands in the next box and is not
    // acted on there.
    ScanEntry leave(const QString& typed, bool full);
    // The scan stays open: the other box comes up, blank, and takes the focus.
    void swap() { shown_ = 1 - shown_; }
    // An Enter in the shown box: false for the Enter that follows a box that passed on by itself.
    bool enterActs();
    // A character typed into the shown box (the next Enter belongs to it).
    void typed() { swallowEnter_ = false; }
    // A new scan starts on the first box.
    void reset();

private:
    int shown_ = 0;
    bool swallowEnter_ = false;
};

} // namespace mrv::catalogue
