#pragma once
// The budget summary of every project (page 1 of the summary form, layout rejad104): allocated,
// used and remaining per project, 30 projects a page, from the live rows of boko in department and
// project order, summed over all ten sources from the stored amounts.
#include "db/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace mrv::budget {

constexpr int kProjectsPerPage = 30;

// The live projects, counted under boko's whole-table lock (waiting).
qint64 liveProjects();

struct Running {
    Decimal allocated, used, remaining;
    void add(const Decimal& a, const Decimal& u) {
        allocated += a;
        used += u;
        remaining += a - u;
    }
};

struct SummaryPage {
    QStringList lines; // ln0.. as the buffer takes them
    Running totals;    // from the first project through the page's last
    bool last = false;
};
// Page p of `pages`, read under boko's whole-table lock (waiting): the lines of the print
// buffer and the running totals. A line is 164 characters: the department number in 4, the
// department and project names in 50 each, allocated, used and remaining as formnum in 20 each.
SummaryPage summaryPage(int page);
// Pages first..last under one lock, each from the running totals the page before it carried (the
// projects before the first page summed by the engine): what each summaryPage(p) would give.
std::vector<SummaryPage> summaryPages(int first, int last);

// Fills the print buffer and the slots rejad104 reads: ln0..ln30, dta(19) "p/n", dta(16) the carry
// label, dta(13)..dta(15) the running totals, dta(7) the summary date.
void fillSummaryPrint(int page, int pages, const QDate& date);
// The same from the page as read.
void writeSummaryPrint(const SummaryPage& p, int page, int pages, const QDate& date);
// Page `page` of `pages` made ready to print as the form prints it: filled, with dta(19) counting the
// pages of every page of the summary (a page whose names take two lines may run onto another), each
// laid out once while the projects stay as they are.
void prepareSummaryPrint(int page, int pages, const QDate& date);

} // namespace mrv::budget
