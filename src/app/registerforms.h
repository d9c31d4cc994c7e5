#pragma once
// The registry of forms as the program fills it at start: the core's own forms, then every
// subsystem's as src/CMakeLists.txt lists them (registerSubsystemForms, app/subsystems.h). A form
// that is not listed is shown disabled wherever it would be opened (a menu line, a toolbar button, a
// button of the hub's board, a button of another form).
namespace mrv {

class FormRegistry;

void registerProgramForms(FormRegistry& r);

} // namespace mrv
