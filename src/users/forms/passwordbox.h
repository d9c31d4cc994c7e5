#pragma once
// The 8-character password entry of the login list, the gates and the own-password form: masked with
// "*" unless shown, Windows-874 characters only, and typing the last character that fits moves on.
// Unlike the data box it never keeps its value anywhere (not in dta(4)).
#include <QLineEdit>

class QCheckBox;

namespace mrv::users {

class PasswordBox : public QLineEdit {
    Q_OBJECT
public:
    explicit PasswordBox(QWidget* parent = nullptr);
    // Ticked: the typed characters show; unticked: "*".
    void showTyped(bool show);
    // The box follows a "แสดงอักษรที่คีย์" check box.
    void follow(QCheckBox* box);

signals:
    // The focus went to another control of the form (not to a message box or a menu).
    void left();
    void entered();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// The box's text, and the box emptied (its undo history with it): the typed password is then held
// only by the caller, who wipes it (users/secret.h).
inline QString takeText(QLineEdit* box) {
    QString s = box->text();
    s.detach();
    box->setText(QString()); // unlike clear(), leaves no undo step that holds the text
    return s;
}

// The 1000 ms colours of the hint line and of the machine values: each component INT(k * 255 / 99),
// k a random whole number 0..99.
int randomColourComponent();

} // namespace mrv::users
