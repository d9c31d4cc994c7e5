#pragma once
// The asset card of the register's third page: its print buffer built from the current `sub` row and
// its schedule, the captions of its line boxes, the element flags of its four prints, and the prints
// themselves (front sheets resub101, back page resub103, picture page resub109), each for the current
// `sub` row only.
#include "core/printlayout.h"

#include <QString>

#include <array>
#include <vector>

namespace mrv::assets {

inline constexpr int kScheduleSlots = 26; // a life of 25 years with a partial first year
inline constexpr int kLinesPerSheet = 13;
// The buffer lines that hand the picture page the picture files (resolved inside the installation,
// blank when missing): a path that leads out of it is never handed to a print.
inline constexpr int kPicture1Line = 41;
inline constexpr int kPicture2Line = 42;

struct CardBuffer {
    std::array<bool, kScheduleSlots> present{};   // ln1..ln26 hold a schedule row
    std::array<QString, kScheduleSlots> captions; // of their line boxes
    bool secondSheet = false;                     // a row in ln14..ln26 (dta(7))
    bool statusLine = false;                      // ln39 not blank
    QString origin, receiptDate, receiptLine;     // the page's read-only boxes
};

// Clears the print buffer and writes the card of the current `sub` row: ln1..ln26 its schedule
// (the `lisub` rows of its link in record order), ln31..ln40 the asset, ln41 and ln42 its pictures.
// dta(7) = the second sheet.
CardBuffer buildCard();
// "พิมพ์ " + the date and the first 25 characters of the period text of a schedule line, or
// "ไม่มีข้อมูล" for a blank one.
QString scheduleCaption(const QString& line);

// The element flags, one digit per box in order.
QString sheetFlags(bool heading, bool details, const std::vector<bool>& lines, const bool* status);
QString pictureFlags(bool heading, bool place1, bool picture1, bool caption1, bool place2, bool picture2,
                     bool caption2, bool file1, bool file2);

enum class CardPrint { Sheet1, Sheet2, Back, Pictures };
struct CardSettings {
    int mode = 2;        // 1 data, 2 form and data, 3 form only
    QString affiliation; // "สังกัด"
    QString unit;        // "หน่วยงาน"
    QString flags;
    bool secondSheet = false;
};
enum class Printed { Printed, NotPrinted, Freed };
// The asset row locked for a moment to read its free-row mark (freed: the write-conflict message,
// nothing printed: the form closes), the slots set, the layout run for the current row.
Printed printCard(CardPrint which, const CardSettings& settings, PrintTarget target,
                  const QString& pdfFile = {});

} // namespace mrv::assets
