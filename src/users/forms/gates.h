#pragma once
// The gates between a request and the work behind it: the rights gate, the administrator password
// gate with its retry dialog, and the work-alone confirmation. Each returns true (pass) or false
// (refuse) and changes no table.
#include "ui/form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace mrv::users {

class PasswordBox;

// The rights gate for the entry whose rights index is in session().sele_menu. The account that
// logged in on this run passes silently when its live login on this machine has the right;
// otherwise a password of someone who may authorise it is asked.
bool fmenupa();
// The administrator password gate.
bool fopass();
// The retry dialog after a wrong administrator password: true = try again.
bool fn_pas();
// The work-alone confirmation before a whole-data operation.
bool fchkclo();

namespace ui {

class fmenupa : public Form {
    Q_OBJECT
public:
    explicit fmenupa(QWidget* parent = nullptr);
    PasswordBox* entry() const { return entry_; }
    QCheckBox* showTyped() const { return show_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void tryEntry();
    PasswordBox* entry_;
    QCheckBox* show_;
    QPushButton* cancel_;
    bool trying_ = false;
};

class fopass : public Form {
    Q_OBJECT
public:
    explicit fopass(QWidget* parent = nullptr);
    PasswordBox* entry() const { return entry_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* hintButton() const { return hint_; }
    QLabel* hintLine() const { return hintLine_; }
    // One tick of the hint line's colour timer.
    void recolour();

private:
    void tryEntry();
    PasswordBox* entry_;
    QCheckBox* show_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* hint_;
    QLabel* hintLine_;
    QTimer* timer_;
    bool trying_ = false;
};

// A dialog of one label and the buttons "ลองใหม่ F12" (true) and "ยกเลิก Esc" (false); no title and no
// close box. The administrator gate's fn_pas and the login form's fnotpa.
class RetryDialog : public Form {
    Q_OBJECT
public:
    RetryDialog(const QString& label, QWidget* parent = nullptr);
    QPushButton* retryButton() const { return retry_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QPushButton* retry_;
    QPushButton* cancel_;
};

class fchkclo : public Form {
    Q_OBJECT
public:
    explicit fchkclo(QWidget* parent = nullptr);
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace ui

// Window flags of the dialogs without title text and without close box.
Qt::WindowFlags noCloseBoxFlags();

} // namespace mrv::users
