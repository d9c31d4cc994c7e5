#pragma once
// The exit dialog: quit, stay, or (on a server or stand-alone machine) back the whole data tree up to
// the dated folder and quit. Its result: true to quit, false to stay.
#include "ui/form.h"

class QLabel;
class QPushButton;

namespace mrv {

class fexit : public Form {
    Q_OBJECT
public:
    explicit fexit(QWidget* parent = nullptr);

    // Opens the dialog and waits: true to quit, false to stay.
    bool run();

    QPushButton* backupButton() const { return backup_; }
    QPushButton* exitButton() const { return exit_; }
    QPushButton* stayButton() const { return stay_; }
    QLabel* waitLabel() const { return wait_; }
    // The folder the backup button writes, as this machine reaches it.
    const QString& backupFolder() const { return folder_; }

    // An operation abandoned under the dialog leaves the program running.
    void reject() override;

protected:
    // Its close box quits without a backup.
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    enum Result { Stay = 0, Quit = 1 };
    void backup();

    QString folder_;
    QPushButton* backup_;
    QPushButton* exit_;
    QPushButton* stay_;
    QLabel* wait_;
};

// The exit entry: the exit dialog, then the user's in-use mark released and the final quit (end2).
// Staying, or cancelling the release, leaves the program running.
void end();

} // namespace mrv
