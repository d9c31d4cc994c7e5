#pragma once
// The screens the program runs on, and the main window's default size on each.
#include <QSize>

namespace mrv {

struct WindowGeometry {
    int left = -1;
    int top = -1;
    int width = 638;
    int height = 460;
    friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// A screen too small to work on: 640 x 480, 800 x 600, or narrower than 1024 and lower than 600.
bool screenAccepted(QSize screen);

// The values shipped in mysystem, replaced by a default for the screen at the first start.
bool isShippedGeometry(const WindowGeometry& g);
// The default for a screen: the size of the known screen sizes' table with left and top -1, or the
// rule for other screens.
WindowGeometry defaultGeometry(QSize screen);

} // namespace mrv
