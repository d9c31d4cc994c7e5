/*
 * Fills the print buffer row prtemp1 and the dta slots for the allocation summary. Modes 1 and 2
 * work the figures out from the current bokoso or boko row, while mode 3 prints figures the caller
 * has already put in the slots, so those must be filled first. The lines are collected in one
 * list, totals first, then sources, then signers, and stored with a single replace at the end.
 */
#include "settings/allocsummary.h"

#include "core/numtext.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "settings/allocation.h"

namespace mrv::settings {

using namespace alloc;

namespace {

QString amount14(const Decimal& d) {
    return str(d, 14, 2);
}

// A department's figures handed over in one slot: three amounts of 20 characters.
Decimal handedAmount(const QString& figures, int piece) {
    // Pieces 0, 1 and 2 start at characters 0, 20 and 40. A piece that does not parse as a number
    // is printed as 0.
    Decimal d;
    if (!Decimal::tryParse(QStringView(figures).mid(piece * 20, 20).trimmed(), d)) return Decimal(0);
    return d;
}

} // namespace

std::array<SummarySigner, 4> defaultSummarySigners() {
    db::Cursor& a = addressRow();
    std::array<SummarySigner, 4> s;
    s[2] = {true, a.text(QStringLiteral("sadmin5")), a.text(QStringLiteral("admin5")),
            a.text(QStringLiteral("admin6"))};
    s[3] = {true, a.text(QStringLiteral("snhmoney")), a.text(QStringLiteral("nhmoney")),
            QStringLiteral("เจ้าหน้าที่การเงิน").leftJustified(60, QLatin1Char(' '))};
    return s;
}

QString summarySignatureLine(const SummarySigner& s) {
    const QString rank = s.rank.trimmed();
    QString sign = rank.isEmpty() ? QStringLiteral("ลงชื่อ") : QStringLiteral("ลงชื่อ ") + rank;
    // Without a rank the 6 characters get 49 dots; a rank of 3 characters makes 10 with the blank
    // and gets 45. A longer rank is not cut, so past 55 characters it pushes the position to the
    // right.
    if (sign.size() < 55) sign += QString(55 - sign.size(), QLatin1Char('.'));
    return sign + s.position.trimmed().leftJustified(60, QLatin1Char(' ')) + QStringLiteral("( ") +
           s.name.trimmed() + QStringLiteral(" )");
}

void fillAllocationSummary(int mode, const QString& projectText, const QDate& date,
                           const std::array<SummarySigner, 4>& signers) {
    Session& s = session();
    // Comes before the fill: lines of unnamed sources and unticked signers are not assigned below
    // and keep what this call leaves in them.
    clearln();
    s.dta(slot::kSummaryProject) = projectText.trimmed();
    const QStringList names = sourceNames();
    db::Assignments lines;
    if (mode == 3) {
        // The totals are taken as handed over, not added up from the source lines below.
        lines.emplace_back(QStringLiteral("ln0"), amount14(s.dta.number(slot::kSummaryTotals)) +
                                                      amount14(s.dta.number(slot::kSummaryTotals + 1)) +
                                                      amount14(s.dta.number(slot::kSummaryTotals + 2)));
        for (int n = 1; n <= kSources; ++n) {
            if (!named(names[n - 1])) continue;
            // Sources 1..8 in slots 26..33, 9 and 10 in 35 and 36; the remaining amount as handed over.
            const QString figures = s.dta.text(slot::summarySourceSlot(n));
            lines.emplace_back(QStringLiteral("ln%1").arg(n),
                               names[n - 1].leftJustified(25, QLatin1Char(' '), true) +
                                   amount14(handedAmount(figures, 0)) + amount14(handedAmount(figures, 1)) +
                                   amount14(handedAmount(figures, 2)));
        }
        s.dta(slot::kSummaryDepartment) = s.dta.text(slot::kSummaryDepartmentName).trimmed();
    } else {
        db::Cursor& row = mode == 1 ? bokoso() : boko();
        // At the end of the cursor the amounts are zeros and the department further down is blank,
        // so the print still goes through.
        const Amounts a = amountsOf(row);
        // The totals cover all ten sources, named or not.
        lines.emplace_back(QStringLiteral("ln0"), amount14(a.allocatedTotal()) + amount14(a.usedTotal()) +
                                                      amount14(a.allocatedTotal() - a.usedTotal()));
        // The line number follows the source number: if source 3 is unnamed, ln3 is skipped and
        // source 4 still goes to ln4. Names are padded or cut to 25 characters so the amounts
        // start in the same column.
        for (int n = 1; n <= kSources; ++n) {
            if (!named(names[n - 1])) continue;
            const Decimal al = a.allocated[size_t(n - 1)], us = a.used[size_t(n - 1)];
            lines.emplace_back(QStringLiteral("ln%1").arg(n),
                               names[n - 1].leftJustified(25, QLatin1Char(' '), true) + amount14(al) +
                                   amount14(us) + amount14(al - us));
        }
        s.dta(slot::kSummaryDepartment) = row.eof() ? QString() : row.text(QStringLiteral("part")).trimmed();
    }
    s.dta(slot::kSummaryDate) =
        daytoc(date) + QLatin1Char(' ') + monthtoc(date) + QLatin1Char(' ') + yeartoc(date);
    // Counts up for ticked signers only: with just the third and fourth ticked, they take ln11 and
    // ln12.
    int line = 11;
    for (const SummarySigner& signer : signers)
        if (signer.ticked)
            lines.emplace_back(QStringLiteral("ln%1").arg(line++), summarySignatureLine(signer));
    s.work()[QStringLiteral("prtemp1")].replace(lines);
}

} // namespace mrv::settings
