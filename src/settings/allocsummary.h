#pragma once
// The allocation summary print: what it hands to the layout rejad101 through the print buffer and the
// dta slots, for one budget department (mode 1: the current bokoso row; 3: the figures handed over
// in dta) or one project (mode 2: the current boko row), signed by up to four people.
#include <QDate>
#include <QString>

#include <array>

namespace mrv::settings {

struct SummarySigner {
    bool ticked = false;
    QString rank, name, position;
};

// The signers a summary print starts with: rows 1 and 2 blank and unticked, 3 the allocation-control
// officer and 4 the finance officer of the year's settings, both ticked.
std::array<SummarySigner, 4> defaultSummarySigners();

// One signature line of the buffer: the signature part (55 characters: "ลงชื่อ" and 49 dots, or
// "ลงชื่อ " with the rank and dots up to 55), the position padded to 60, "( name )".
QString summarySignatureLine(const SummarySigner& s);

// prtemp1 ln0 (the totals), ln1..ln10 (the named sources), ln11 on (the ticked signers, without
// gaps); dta(11) the department, dta(16) the project text, dta(34) the date text. Modes 1 and 2 read
// the current bokoso or boko row, mode 3 dta(22)..dta(36).
void fillAllocationSummary(int mode, const QString& projectText, const QDate& date,
                           const std::array<SummarySigner, 4>& signers);

} // namespace mrv::settings
