#pragma once
// The print buffer prtemp1 (one record of 101 lines of 250 characters) and the item-page builder.
namespace mrv {

// Blanks ln0..ln100 of the buffer's record; prtemp1 stays current.
void clearln();
// One page of the current case's item lines into the buffer, with the page's totals in dta slots.
// Inputs: dta(34) the page, dta(35) 1 = the VAT split; master1 on the case, master2 filtered to its lines.
void addln();

} // namespace mrv
