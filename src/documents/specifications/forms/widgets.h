#pragma once
// The specifications' own widget, registered with the one document form before any of their forms
// opens: a choice drawn as a column (the reference-price sources of the budget table).
namespace mrv::documents::specifications {

void registerWidgets();

} // namespace mrv::documents::specifications
