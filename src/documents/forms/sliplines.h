#pragma once
// The requisition slips' widgets: the grid of the slip lines on their first page, whose note (and a
// receipt's requested quantity on slip 2) is stored when its cell is left.
namespace mrv::documents {

void registerSlipWidgets();

} // namespace mrv::documents
