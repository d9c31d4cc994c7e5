#pragma once
// The own-password form: the current user changes his own user name and password after typing the
// old password.
#include "ui/form.h"

class QCheckBox;
class QPushButton;

namespace mrv {
class txtdata;
class txtbackground;
} // namespace mrv

namespace mrv::users {

class PasswordBox;

void fusepas106();

namespace ui {

class fusepas106 : public Form {
    Q_OBJECT
public:
    explicit fusepas106(QWidget* parent = nullptr);

    PasswordBox* oldPassword() const { return old_; }
    txtbackground* oldName() const { return oldName_; }
    txtdata* newName() const { return newName_; }
    PasswordBox* newPassword1() const { return new1_; }
    PasswordBox* newPassword2() const { return new2_; }
    QCheckBox* showTyped() const { return show_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void activate();
    void checkOld();
    void save();
    void emptyNew();

    PasswordBox *old_, *new1_, *new2_;
    txtbackground* oldName_;
    txtdata* newName_;
    QCheckBox* show_;
    QPushButton *ok_, *cancel_, *help_;
    bool checking_ = false;
};

} // namespace ui

} // namespace mrv::users
