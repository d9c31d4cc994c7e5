#pragma once
// The posting's forms in the registry of forms: the posting settings fbi109 and the withdrawal
// fbi108, both opened by the case hub's F12 by the case's posting state.
namespace mrv {
class FormRegistry;
}

namespace mrv::posting {

void registerForms(FormRegistry& r);

} // namespace mrv::posting
