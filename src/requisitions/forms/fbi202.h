#pragma once
// The requisition hub ("ฟอร์ม Center" of a requisition): its lines and cut state, and the buttons
// to its line editor, line list, cut or withdrawal, the two slips and the catalogue, each after the
// hub's guard. It re-reads the requisition at every activation and retakes the fingerprint then.
#include "requisitions/hub.h"

#include "ui/form.h"

#include <map>

class QPushButton;

namespace mrv::requisitions {

void openFbi202();

namespace ui {

class LinePanel;

class fbi202 : public Form {
    Q_OBJECT
public:
    explicit fbi202(QWidget* parent = nullptr);

    RequisitionHub& hub() { return hub_; }
    LinePanel* panel() const { return panel_; }
    QPushButton* button(HubKey key) const { return buttons_.at(key); }
    void refresh();

protected:
    bool event(QEvent* e) override;

private:
    void draw();
    void press(HubKey key);

    RequisitionHub hub_;
    LinePanel* panel_ = nullptr;
    std::map<HubKey, QPushButton*> buttons_;
    bool drawing_ = false;
};

} // namespace ui

} // namespace mrv::requisitions
