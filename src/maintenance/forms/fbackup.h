#pragma once
// The backup dialog: the folder (F4), a sub-folder made under it (F5 and the name box), the backup
// (F12) and Esc.
#include "maintenance/forms/folderdialog.h"

namespace mrv::maintenance {

class fbackup : public FolderDialog {
    Q_OBJECT
public:
    explicit fbackup(QWidget* parent = nullptr);

    QPushButton* subFolderButton() const { return subFolder_; }
    txtdata* nameBox() const { return name_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void startNaming();
    void nameLeft();
    void setNaming(bool on);

    QPushButton *subFolder_, *ok_, *cancel_;
    txtdata* name_;
};

void openFbackup();

} // namespace mrv::maintenance
