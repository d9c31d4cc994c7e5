#pragma once
// The balances at 30 September (fchk101, menu 301) without the window: every consumable kind with
// the quantity its account says is in store, 35 kinds a page through rechk101. On the way every
// kind's live movements in the year's typd12 are numbered in the order in which they are stored, and
// page, line and balance are written into them. The types, kinds and movements are locked whole
// (one set, in the engine's order) while kinds are numbered and listed, and given up while a page
// prints, so that what other machines post meanwhile counts for the kinds not yet listed.
#include "catalogue/listpager.h"
#include "catalogue/printchoices.h"

#include "db/database.h"
#include "db/decimal.h"

#include <QString>

namespace mrv::catalogue {

// A kind's year-end line, 142 characters: type number "/" kind number "/" page count (20, left),
// type name (50), kind name (50), balance (12, right, 2 decimals, no commas), unit (10).
QString yearEndLine(const QString& type, const QString& kind, int pages, const QString& typeName,
                    const QString& kindName, const Decimal& balance, const QString& unit);

// The listing of year yy into `pager`. False when the user stopped it at a continue question: the
// kinds after that point are neither numbered nor listed.
bool runYearEndListing(db::Database& db, int yy, ListPager& pager);

// F8 ("ภาพก่อนพิมพ์ / พิมพ์"): dta(1) the print mode, dta(2) the Buddhist year "25" + y_sele, the buffer
// blanked, then the listing of the chosen year with its pages through rechk101 (with a PDF target
// page n goes to <pdfStem>-<n>.pdf).
bool printYearEnd(PrintMode mode, PrintTarget target, const QString& pdfStem = {});

struct YearEndScreen {
    QString title, text, yearText, year; // year: the four-digit Buddhist year
    PrintFormTexts form;
    QString printButton;
    Message paperAdvice;
    HelpRef help;
};
YearEndScreen yearEndScreen();

} // namespace mrv::catalogue
