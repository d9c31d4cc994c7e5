#pragma once
// The restore dialog: the backup folder (F4) and the restore (F12); its result tells the dispatcher
// that the data was restored and the program must end.
#include "maintenance/forms/folderdialog.h"

namespace mrv::maintenance {

class frestore : public FolderDialog {
    Q_OBJECT
public:
    explicit frestore(QWidget* parent = nullptr);

    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    // Lfrestore.
    bool restored() const { return restored_; }

private:
    QPushButton *ok_, *cancel_;
    bool restored_ = false;
};

bool openFrestore();

} // namespace mrv::maintenance
