#pragma once
// What the backup and the restore dialogs share: no title text, no minimise or maximise button, on
// top; the folder box that only the folder chooser (F4) changes; the hidden wait label; and the
// process's current folder kept in dta(4) while the dialog is open and made current again when it
// closes.
#include "ui/form.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace mrv {
class txtdata;
}

namespace mrv::maintenance {

class FolderDialog : public Form {
    Q_OBJECT
public:
    FolderDialog(const QString& heading, QWidget* parent);
    ~FolderDialog() override;

    txtdata* folderBox() const { return folder_; }
    QPushButton* chooseButton() const { return choose_; }
    QLabel* waitLabel() const { return wait_; }
    QString folder() const;

protected:
    QVBoxLayout* body() const { return body_; }
    // The wait label shown while `work` runs.
    void withWaitLabel(const std::function<void()>& work);

private:
    void chooseFolder();

    QString previousFolder_;
    QVBoxLayout* body_;
    txtdata* folder_;
    QPushButton* choose_;
    QLabel* wait_;
};

} // namespace mrv::maintenance
