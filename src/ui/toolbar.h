#pragma once
// The main window's toolbar: 24 buttons, the first moves the toolbar to the next edge of the window,
// twenty run menu entries through the dispatcher, the last three open the desk calculator, the
// calendar and the user manual. Docked at the top or bottom the buttons show their pictures (files of
// the program folder) and tooltips; docked at the left or right they show captions.
// The edge is this machine's setting, mysystem.p_toolbar: "0" top, "1" left, "2" right, "3" bottom.
#include <QString>
#include <QToolBar>

#include <array>

class QFontMetrics;
class QMainWindow;
class QPushButton;

namespace mrv {

struct ToolButtonDef {
    QString picture; // file name in the program folder
    QString tip;     // the tooltip; its words, with the key set apart, are the side caption
    int code;        // the menu code run through wmenu; 0 for the buttons that do something else
};
constexpr int kToolButtons = 24;
// Button n, 1..24.
const ToolButtonDef& toolButtonDef(int n);

// The side caption of button n: the tooltip's words, then blanks up to the key name so that the keys
// line up at the right edge of a text `width` pixels wide in the font of `fm`.
QString sideCaption(int n, const QFontMetrics& fm, int width);

enum class Edge { Top = 0, Left = 1, Right = 2, Bottom = 3 };
// The edge stored in this machine's mysystem row; a blank or unknown digit reads as the top.
Edge storedEdge();
void storeEdge(Edge e);
// Top, left, right, bottom, top.
Edge nextEdge(Edge e);

class zktool : public QToolBar {
    Q_OBJECT
public:
    explicit zktool(QWidget* parent = nullptr);

    QPushButton* button(int n) const { return buttons_[size_t(n - 1)]; }
    Edge edge() const { return edge_; }
    // Squares of 26 by 26 with picture and tooltip (top, bottom) or text buttons of 260 by 22 with
    // their captions (left, right). A missing picture leaves the button's number as its text.
    void dress(Edge e);

private:
    std::array<QPushButton*, kToolButtons> buttons_{};
    Edge edge_ = Edge::Top;
};

// The window that carries the toolbar (the main window at start-up, a window of its own in a test);
// null takes it away with its toolbar. The session's toolbar hook then answers enatool.
void setToolbarWindow(QMainWindow* window);

// A new toolbar in place of any earlier one, docked at the stored edge; shown or hidden, as tool1.
void showtool(bool shown);
// Hides a shown toolbar, shows a hidden one.
void sh_tool();
// Off: buttons 1 to 23 disabled, the manual's button stays. On: every button whose entry stands.
// A toolbar made anew keeps the state in force.
void enatool(bool on);
bool toolbarEnabled();
// The toolbar object in force (null before the first showtool).
zktool* tool();

// The dock cycle of button 1: hidden, the next edge stored, shown there.
void moveToolbar();

} // namespace mrv
