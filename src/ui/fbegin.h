#pragma once
// The working-mode form: this machine is the server (or a single stand-alone machine), or a
// workstation that reaches the server's data over the LAN. Opened by start-up with the work area
// mysystem open; OK writes type_com, com_name, run_name and login_from there. Cancel, or the close
// box, writes nothing.
#include "ui/form.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace mrv {

class txtdata;

class fbegin : public Form {
    Q_OBJECT
public:
    explicit fbegin(QWidget* parent = nullptr);

    QRadioButton* serverOption() const { return server_; }
    QRadioButton* workstationOption() const { return workstation_; }
    txtdata* serverNameBox() const { return serverName_; }
    txtdata* dataPathBox() const { return dataPath_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QWidget* serverItems() const { return serverItems_; }
    QWidget* workstationItems() const { return workstationItems_; }

private:
    void chooseServer();
    void chooseWorkstation();
    void ok();
    void recolour();

    QString computerName_;
    QString programFolder_;
    QString ownDataPath_;
    QRadioButton* server_;
    QRadioButton* workstation_;
    QWidget* serverItems_;
    QWidget* workstationItems_;
    QLabel* nameShown_;
    QLabel* pathShown_;
    txtdata* serverName_;
    txtdata* dataPath_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QTimer* colours_;
};

} // namespace mrv
