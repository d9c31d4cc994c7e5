#pragma once
// The login form: the list of accounts with the password entry cell, the machine block, the window
// geometry entries and the buttons of the administrator's keys. The last step of start-up.
#include "ui/form.h"

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace mrv {
class txtdata;
}

namespace mrv::users {

class MachineBlock;
class PasswordBox;

// Opens the login form with login open in the working set (usedata). True after a successful
// login; false after Esc, Cancel in the retry dialog or the working-mode reset.
bool fusepas101();
// The retry dialog after a wrong password: true = try again.
bool fnotpa();

namespace ui {

class fusepas101 : public Form {
    Q_OBJECT
public:
    explicit fusepas101(QWidget* parent = nullptr);
    ~fusepas101() override;

    QTableWidget* list() const { return list_; }
    // The password entry cell of a list row (0-based, loginnd order).
    PasswordBox* entry(int row) const;
    int rowCount() const { return int(recnos_.size()); }
    int pointedRow() const { return pointed_; }
    qint64 recnoAt(int row) const { return recnos_.at(size_t(row)); }
    // Points the list at a row and puts the focus in its entry cell.
    void pointAt(int row);
    QCheckBox* showTyped() const { return show_; }
    MachineBlock* machineBlock() const { return machine_; }
    QPushButton* accountsButton() const { return accounts_; }
    QPushButton* modeButton() const { return mode_; }
    QPushButton* releaseButton() const { return release_; }
    QPushButton* aboutButton() const { return about_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* saveSizeButton() const { return saveSize_; }
    QPushButton* sizeSetterButton() const { return sizeSetter_; }
    txtdata* geometryEntry(int i) const { return geometry_[size_t(i)]; } // left, top, width, height

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildList();
    void refreshRows();
    void point(int row);
    void activate();
    void attempt(int row);
    void releasePointed();
    void openAccounts();
    void resetMode();
    void loadGeometry();
    void storeGeometry(int which, int value);
    void saveSize();
    void setSize();
    void placeWindow();
    void showPicture();
    bool finished() const { return finished_; }

    QLabel* background_;
    QLabel* school_;
    QTableWidget* list_;
    std::vector<qint64> recnos_;
    std::vector<PasswordBox*> entries_;
    int pointed_ = -1;
    QCheckBox* show_;
    MachineBlock* machine_;
    std::vector<txtdata*> geometry_;
    QPushButton *saveSize_, *sizeSetter_, *accounts_, *mode_, *release_, *about_, *cancel_, *help_, *thai_;
    bool attempting_ = false;
    bool finished_ = false;
    bool pointing_ = false;
};

} // namespace ui

} // namespace mrv::users
