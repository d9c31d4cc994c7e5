#pragma once
// A barcode box of the receipt editor: a scanner's code and its Enter. Hidden outside its entry, out
// of the tab order; it empties itself as it gets the focus, and its Enter stays with it (the form's
// Enter would move the focus on to the next box).
#include <QLineEdit>

namespace mrv::receipt {

class ScanBox : public QLineEdit {
    Q_OBJECT
public:
    ScanBox(int width, QWidget* parent = nullptr);

signals:
    // Enter in the box.
    void entered();
    // The focus went elsewhere (not to a message box).
    void left();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

} // namespace mrv::receipt
