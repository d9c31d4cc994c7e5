#pragma once
namespace mrv {
// Pack and reindex of the year y_sele, on exclusive use of the data.
void delrein();
} // namespace mrv
