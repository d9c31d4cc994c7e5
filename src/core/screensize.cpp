#include "core/screensize.h"

#include <algorithm>

namespace mrv {

bool screenAccepted(QSize s) {
    const int w = s.width(), h = s.height();
    if ((w == 640 && h == 480) || (w == 800 && h == 600)) return false;
    return !(w < 1024 && h < 600);
}

bool isShippedGeometry(const WindowGeometry& g) {
    return g == WindowGeometry{};
}

WindowGeometry defaultGeometry(QSize s) {
    struct Row {
        int w, h, width, height;
    };
    static constexpr Row table[] = {
        {1024, 600, 1017, 555},  {1024, 768, 1017, 712},   {1152, 864, 1145, 819},   {1152, 882, 1152, 882},
        {1280, 600, 1272, 555},  {1280, 720, 1272, 675},   {1280, 768, 1272, 723},   {1280, 800, 1272, 755},
        {1280, 960, 1272, 915},  {1280, 1024, 1272, 998},  {1360, 768, 1340, 687},   {1366, 768, 1346, 687},
        {1400, 1050, 1390, 980}, {1600, 900, 1580, 820},   {1600, 1200, 1500, 1100}, {1856, 1392, 1836, 1312},
        {1920, 1080, 1890, 980}, {1920, 1200, 1890, 1100}, {1920, 1440, 1890, 1340}, {2048, 1536, 2000, 1416},
    };
    const int w = s.width(), h = s.height();
    for (const Row& r : table)
        if (r.w == w && r.h == h) return {-1, -1, r.width, r.height};
    if (w <= 1280) return {-3, -1, w - 8, h - 15};
    if (w <= 1856) return {-1, -1, w - 20, h - 26};
    return {-1, -1, w - 50, h - 120};
}

WindowGeometry fittedGeometry(const WindowGeometry& saved, QSize screen) {
    constexpr int kLeast = -10; // the window-size form's least left and top
    // The frame, estimated with its room, may reach past the screen's edge by a border's width, as a
    // maximised window's does; the screen's own default window always fits.
    constexpr int kBorder = kFrameRoom.width() / 2;
    const WindowGeometry d = defaultGeometry(screen);
    const int right = std::max(screen.width() + kBorder - kFrameRoom.width(), d.left + d.width);
    const int bottom = std::max(screen.height() + kBorder - kFrameRoom.height(), d.top + d.height);
    WindowGeometry g = saved;
    // A window that fits nowhere on this screen takes the screen's default size.
    if (g.width > right - kLeast) g.width = d.width;
    if (g.height > bottom - kLeast) g.height = d.height;
    g.left = std::clamp(g.left, kLeast, std::max(kLeast, right - g.width));
    g.top = std::clamp(g.top, kLeast, std::max(kLeast, bottom - g.height));
    return g;
}

} // namespace mrv
