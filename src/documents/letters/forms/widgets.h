#pragma once
// The letters' own widget, registered with the one document form before any letter opens: the
// wording choice whose choice rewrites the page's sample texts (the supporting documents).
namespace mrv::documents::letters {

void registerWidgets();

} // namespace mrv::documents::letters
