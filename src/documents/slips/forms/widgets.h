#pragma once
// The requisition slips' own widget, registered with the one document form before any slip opens:
// the grid of the slip lines on their first page, whose note (and a receipt's requested quantity on
// slip 2) is stored when its cell is left.
namespace mrv::documents::slips {

void registerWidgets();

} // namespace mrv::documents::slips
