#pragma once
// The hub's board of document buttons: five pages behind tab buttons ("จัดซื้อ ^F2" .. "คำแนะนำ ^F6",
// turned by Ctrl+F2..Ctrl+F6), each page's buttons with their tooltips and the labels beside them,
// and the advice page. Ctrl+letter presses the button of that letter on the page in front while it
// is enabled. The board only shows and presses; what a button does is the hub's.
#include "cases/board.h"

#include <QWidget>

#include <functional>
#include <map>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace mrv {
class Form;
class PageFrame;
} // namespace mrv

namespace mrv::cases {

class HubBoard : public QWidget {
    Q_OBJECT
public:
    using Press = std::function<void(const BoardButton&)>;
    HubBoard(Form& form, Press press, QWidget* parent = nullptr);

    PageFrame* frame() const { return frame_; }
    // The row of the tab buttons, where the hub puts a few buttons of its own.
    QHBoxLayout* tabRow() const;
    QPushButton* button(int page, int number) const;
    QPushButton* button(const BoardButton& b) const { return button(b.page, b.number); }
    QLabel* advice() const { return advice_; }

    // Pages 1..5.
    void showPage(int page);
    int page() const;
    // Each button enabled by the hub's rule.
    void setEnabledBy(const std::function<bool(const BoardButton&)>& enabled);
    // Ctrl+F2..Ctrl+F6 and the Ctrl letters, on the form that holds the board.
    void bindKeys(Form& form);
    // Ctrl+letter on the page in front: presses its button as a click would, if it is enabled.
    bool pressLetter(QChar letter);

signals:
    // A page came to the front (by its tab, its key or showPage), 1..5.
    void pageTurned(int page);

private:
    QWidget* buildPage(int page);

    Form& form_;
    Press press_;
    PageFrame* frame_;
    QLabel* advice_ = nullptr;
    std::map<std::pair<int, int>, QPushButton*> buttons_;
};

// The advice page's text.
QString boardAdvice();

} // namespace mrv::cases
