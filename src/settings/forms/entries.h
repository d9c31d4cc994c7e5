#pragma once
// The entry functions of the settings forms: the dispatcher calls each after usedata and, where the
// entry asks for one, after the fiscal year was chosen. Each runs its form modally.

namespace mrv::settings {

// School identity and address; needs kaddress and the chosen year's address.
void openFschool();
// The school emblem; needs kaddress.
void openFtra();
// This machine's login and background pictures (opens its own tables).
void openFlogo();
// Academic year and VAT rate; needs the chosen year's address.
void openFvalue();
// Personnel of the chosen year; needs its namebu.
void openFnamebu1();
// Default signers and supplies officers of the chosen year (code 106); needs its address and namepas.
void openFperson();
// Departments and their officers of the chosen year (code 107); needs kgroup and the year's group.
void openFedpart();
// Regular shops, all years (code 112); needs ran and kaddress.
void openFran101();

// Allocation source names (code 109); needs the chosen year's address, bokoso and boko. After a
// save it runs the departments form itself.
void openFjad101();
// Budget departments and their projects (code 110); needs the chosen year's address, bokoso and
// boko (in bokond1 order), and namebu and kaddress for the summary print.
void openFjad102();
// The allocation summary print, for its callers: dta(3) = 1 the current bokoso row, 2 the current
// boko row, 3 the department figures handed over in dta(21)..dta(36).
void runFjad103();

} // namespace mrv::settings
