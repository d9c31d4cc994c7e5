#pragma once
namespace mrv {
// First-install seeding of every year folder, on exclusive use of the data.
void databegin();
} // namespace mrv
