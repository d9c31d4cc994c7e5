#pragma once
// The screens the program runs on, the main window's default size on each, and a saved size and
// place fitted to the screen the window opens on.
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

// The room a window's frame and title bar take beside and below its inside, which its own size
// leaves out: every window is fitted to a screen with it.
inline constexpr QSize kFrameRoom{16, 48};

// A saved place and size on the screen the window opens on. What lies on the screen is kept: its
// frame (estimated with the room above) inside the screen or past its edge by no more than a border,
// as a maximised window's is, or no further than the screen's own default window, its left and top
// no further out than the window-size form lets a user put them (-10). A window too wide or too high
// for the screen takes the screen's default width or height; then it is moved back onto the screen.
WindowGeometry fittedGeometry(const WindowGeometry& saved, QSize screen);

} // namespace mrv
