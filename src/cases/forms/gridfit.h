#pragma once
// A grid of the case forms shows all its columns: as wide as they are, with room for the record
// marker from the start (an empty list gets its first row without its columns moving), so that it
// scrolls up and down only.
namespace mrv {
class MasterGrid;
}

namespace mrv::cases {

void showEveryColumn(MasterGrid* grid);

} // namespace mrv::cases
