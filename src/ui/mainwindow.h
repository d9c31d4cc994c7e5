#pragma once
// The main window: the program's caption and font, no close box, kept below the other windows where
// the desktop allows, a background picture stretched over the whole window (Image1), a status line,
// and the main menu and toolbar (installed by AppHooks::installMenu). It answers the session's
// window hooks while it lives.
#include "core/screensize.h"

#include <QMainWindow>

class QLabel;

namespace mrv {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Left and top of the window's frame, width and height of its inside, in pixels; a place saved on
    // a larger screen is fitted to this one (the saved values stay as they are).
    void place(const WindowGeometry& saved);
    WindowGeometry placement() const;

    // Shows a picture file stretched over the window; a file that is no readable picture leaves the
    // picture as it was (false).
    bool setBackground(const QString& file);
    const QString& background() const { return background_; }
    // A picture of screenpic drawn at random.
    void newBackground();
    // The window's text output cleared, bright white on cyan; the picture stays.
    void clearScreen();
    void setStatus(const QString& text);
    QString status() const;

    QLabel* image1() const { return image1_; }

    // session().hooks answered by this window (undone when it goes).
    void installHooks();

protected:
    // A close box offered by the window manager all the same runs the exit entry.
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* image1_;
    QLabel* status_;
    QString background_;
    bool hooked_ = false;
};

} // namespace mrv
