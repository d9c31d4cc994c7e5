#pragma once
// The copy of an old requisition: the model chosen (its picker fbi213), its lines and state, the id
// the copy is expected to get, and the copy itself. True when a copy was made: master1 then stands
// on it and the case list opens the hub there.
#include "requisitions/copy.h"

#include "ui/form.h"

class QLineEdit;
class QPushButton;

namespace mrv {
class MasterGrid;
}

namespace mrv::requisitions {

bool openFbi212();
void openFbi213();

namespace ui {

class LinePanel;

class fbi212 : public Form {
    Q_OBJECT
public:
    explicit fbi212(QWidget* parent = nullptr);
    bool copied() const { return copied_; }
    QLineEdit* expectedBox() const { return expected_; }
    QLineEdit* modelBox() const { return model_box_; }
    QPushButton* pickButton() const { return pick_; }
    QPushButton* okButton() const { return ok_; }
    LinePanel* panel() const { return panel_; }

protected:
    bool event(QEvent* e) override;
    void done(int r) override;

private:
    void showModel();
    void activate();
    void copy();

    RequisitionCopy model_;
    bool copied_ = false, activating_ = false, closing_ = false;
    QLineEdit *expected_ = nullptr, *model_box_ = nullptr;
    QPushButton *pick_ = nullptr, *ok_ = nullptr, *cancel_ = nullptr;
    LinePanel* panel_ = nullptr;
};

class fbi213 : public Form {
    Q_OBJECT
public:
    explicit fbi213(QWidget* parent = nullptr);
    MasterGrid* grid() const { return grid_; }
    void chooseRow(int row);

protected:
    void done(int r) override;

private:
    ModelPicker picker_;
    MasterGrid* grid_ = nullptr;
    bool chosen_ = false;
};

} // namespace ui

} // namespace mrv::requisitions
