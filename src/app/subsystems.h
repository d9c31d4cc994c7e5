#pragma once
// Every subsystem's forms in the registry of forms, subsystem by subsystem as src/CMakeLists.txt
// lists them (the function is made there): the program calls it at start, and so does the test
// that opens every form.
namespace mrv {

class FormRegistry;

void registerSubsystemForms(FormRegistry& r);

} // namespace mrv
