#pragma once
// The window of the one picker framework (core/picker.h): caption, an optional heading line, search
// options with one box shown at a time, first/last buttons, hint lines, the read-only grid and
// "ยกเลิก Esc". The settings' pickers and the catalogue's searches run in it.
#include "core/picker.h"
#include "ui/form.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mrv {

class MasterGrid;
class txtdata;

class Picker : public Form {
    Q_OBJECT
public:
    explicit Picker(const PickerDef& def, QWidget* parent = nullptr);
    ~Picker() override;

    PickerRun& run() { return *run_; }
    const PickerDef& def() const { return def_; }
    MasterGrid* grid() const { return grid_; }
    int mode() const { return mode_; }
    QRadioButton* option(int mode) const { return options_[size_t(mode)]; }
    txtdata* searchBox(int mode) const { return boxes_[size_t(mode)]; }
    QPushButton* firstButton() const { return first_; }
    QPushButton* lastButton() const { return last_; }
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* hint() const { return hint_; }
    // The grid column of a field; -1 when none.
    int columnOf(const QString& field) const;

    // A mode chosen (its option or key): the first row, the mode's box emptied, shown alone, focused.
    void setMode(int mode);
    // A choice in a grid cell, as a click or Enter there makes it.
    void chooseCell(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override;

private:
    void moved();

    PickerDef def_;
    std::unique_ptr<PickerRun> run_;
    MasterGrid* grid_ = nullptr;
    std::vector<QRadioButton*> options_;
    std::vector<txtdata*> boxes_;
    QPushButton *first_ = nullptr, *last_ = nullptr, *cancel_ = nullptr;
    QLabel* hint_ = nullptr;
    int mode_ = 0;
};

// Runs a picker modally (or answers it from the script); true on a choice.
bool runPicker(const PickerDef& def);

} // namespace mrv
