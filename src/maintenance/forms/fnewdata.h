#pragma once
// The restart of every fiscal year: seven boxes choosing which master data is cut down as well,
// the note, OK (F12), Cancel (Esc) and help.
#include "maintenance/restart.h"
#include "ui/form.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace mrv::maintenance {

class fnewdata : public Form {
    Q_OBJECT
public:
    explicit fnewdata(QWidget* parent = nullptr);

    // C1 .. C7.
    QCheckBox* box(int n) const { return boxes_[size_t(n - 1)]; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    RestartChoices choices() const;

private:
    std::array<QCheckBox*, 7> boxes_{};
    QPushButton *ok_, *cancel_;
};

void openFnewdata();

} // namespace mrv::maintenance
