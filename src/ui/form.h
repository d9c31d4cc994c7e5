#pragma once
// The base of every modal form: function keys named in button captions ("บันทึก F12", "ยกเลิก Esc")
// press their buttons, caught before the focused box sees the key; the focus first moves to the
// button, so the box being left runs its leave rules, and only then is the button pressed. A key
// named in a caption acts only without Shift, Ctrl or Alt. Button actions run under the error handler.
// Esc while a grid cell is being edited cancels that edit (the cell shows its value of before); only
// an Esc with no cell edit open is the form's own. The title bar's close box is the form's own Esc:
// its button runs the form's exit checks and decides whether the form closes.
#include <QDialog>
#include <QKeyCombination>

#include <functional>
#include <vector>

class QAbstractButton;

namespace mrv {

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // The key a caption names at its end: "F1".."F12", "Esc", "Enter"; Qt::Key_unknown when none.
    static Qt::Key captionKey(const QString& caption);

    // Binds each button whose caption names a key to that key (call after the captions are set).
    void bindCaptionKeys();
    // Binds a key combination (e.g. Ctrl+A on a button board) to a button.
    void bindKey(QKeyCombination key, QAbstractButton* button);
    // Binds a key combination to an action of the form (a page of a tab bar), run under the error
    // handler; the focus stays where it is.
    void bindKey(QKeyCombination key, std::function<void()> action);
    void unbindAll() { bindings_.clear(); }
    // Runs `action` under the error handler when the button is clicked.
    void onClick(QAbstractButton* button, std::function<void()> action);

    // Presses the button bound to a key as the form's key handler would; false when none acts.
    bool pressKey(QKeyCombination key);

    // Runs a child (another form, a chooser, a print preview) while this form is hidden, and shows
    // this form again afterwards, also when the child fails. The form's own modal run goes on.
    void runHidden(const std::function<void()>& child);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    // A form taller or wider than the screen's free area gets its contents in a scroll area, so
    // that every box and button can still be reached on a small screen.
    void fitScreen();
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct Binding {
        QKeyCombination key;
        QAbstractButton* button = nullptr;
        std::function<void()> action;
    };
    std::vector<Binding> bindings_;
    bool bound(QKeyCombination key) const;

    bool filtering_ = false;
    bool fitted_ = false;
};

// Runs `rule` under the error handler each time the user leaves `box`, changed or not; a message
// box or a menu taking the focus away is no leave.
void onLeave(QWidget* box, std::function<void()> rule);
// Runs `step` under the error handler each time the user moves into `box`; getting the focus back
// from a message box or a menu is no entry.
void onEnter(QWidget* box, std::function<void()> step);

} // namespace mrv
