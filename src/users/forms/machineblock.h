#pragma once
// The block that tells this machine's working mode, screen, computer name, program folder and data
// folder, with the LAN manual's button: it heads the login form and the who-is-working form.
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace mrv::users {

class MachineBlock : public QWidget {
    Q_OBJECT
public:
    explicit MachineBlock(QWidget* parent = nullptr);
    // Fills the texts from f_mysystem, the desktop and the program folder.
    void fill();
    // One tick of the colour timer of the computer-name and data-folder values.
    void recolour();

    QLabel* headingLabel() const { return heading_; }
    QLabel* machineValue() const { return machine_; }
    QLabel* screenValue() const { return screen_; }
    QLabel* computerLabel() const { return computerLabel_; }
    QLabel* computerValue() const { return computer_; }
    QLabel* programValue() const { return program_; }
    QLabel* dataLabel() const { return dataLabel_; }
    QLabel* dataValue() const { return data_; }
    QPushButton* lanButton() const { return lan_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel *heading_, *machine_, *screen_, *computerLabel_, *computer_, *program_, *dataLabel_, *data_;
    QPushButton* lan_;
    QTimer* timer_;
};

} // namespace mrv::users
