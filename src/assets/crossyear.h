#pragma once
// The cross-year asset report (fsub104): the durable assets registered in a range of fiscal years, as
// on the books (kind 1), off the books (kind 2) or disposed of (kind 3), judged at the first day of the
// range's last year, written as this machine's report lines in `subsum` (18 lines a page) and printed
// a page at a time with resub104.
//
// It only reads: each year folder's register and schedules are read in one read transaction of their
// own, and the catalogue once, without any table lock, so a report over forty years never holds up a
// save, and a save never waits on the report (a writer takes the engine's one lock order; a reader
// takes none, so the two cannot wait on each other).
#include "core/printlayout.h"

#include <QString>

namespace mrv::assets {

inline constexpr int kFirstReportYear = 2560, kLastReportYear = 2599;
inline constexpr int kReportLines = 18;

QString reportKindTitle(int kind);
QString reportTitle(int kind, int firstYear, int lastYear);

// The year boxes: a first year outside 2560..2599 takes back the year kept; a changed first year sets
// the last year equal to it. A last year below the first or above 2599 takes back the year kept.
struct YearRange {
    int first = kFirstReportYear, last = kLastReportYear;
};
YearRange firstYearLeft(const YearRange& kept, int typed);
YearRange lastYearLeft(const YearRange& kept, int typed);

struct ReportBuilt {
    QString title;
    int pages = 0;
    int lines = 0;
};
// Builds the report into `subsum` (rows reused in place: every row spare first, then the lines from
// the first record on).
ReportBuilt buildCrossYear(int kind, int firstYear, int lastYear);
// One page of the last build: dta(7) the title, dta(9) the kind, dta(8) the page; `subsum` limited to the
// page for the print, then to all the lines again, on the first.
bool printCrossYearPage(int page, const QString& title, int kind, PrintTarget target,
                        const QString& pdfFile = {});
// `subsum` shows the live lines (the grid's view).
void showReportLines();

} // namespace mrv::assets
