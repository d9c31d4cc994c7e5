#pragma once
// What this subsystem's forms open of other subsystems and of the main window. The application
// fills these at start-up; an empty hook does nothing, so the forms build and run alone.
#include <QRect>
#include <QString>

#include <functional>

namespace mrv::users {

struct UsersHooks {
    // Help question with a manual page and a topic ("42 หรือ 2-4", "กำหนด ชื่อ-รหัสผ่าน-สิทธิการใช้").
    std::function<void(const QString& page, const QString& topic)> hw;
    // The LAN manual.
    std::function<void()> hw4;
    // The about box.
    std::function<void()> fmprog;
    // The Thai-display help picture.
    std::function<void()> fthai;
    // The window-size form on this machine's settings row (it may store a new position and size).
    std::function<void()> fmonitor;
    // The program window: where it is, and a new left, top, width and height for it.
    std::function<QRect()> mainWindowGeometry;
    std::function<void(const QRect&)> setMainWindowGeometry;
    // Stretches the main window's background picture from its top left corner to this size.
    std::function<void(const QSize&)> stretchBackground;
    // The caption of the help menu's entry for the maker's web site (a setting).
    std::function<QString()> webSiteCaption;
};

UsersHooks& usersHooks();

} // namespace mrv::users
