#pragma once
// The window-size form: the user moves, resizes or maximises it over the area the main window is to
// cover, and OK stores its place in the work area mysystem (open when the form opens). The caller
// then places the main window by the stored values.
#include "core/screensize.h"
#include "ui/form.h"

class QPushButton;

namespace mrv {

// Left and top -10..100, width 638..2048, height 460..1536, bounds included.
bool geometryAccepted(const WindowGeometry& g);

class fmonitor : public Form {
    Q_OBJECT
public:
    explicit fmonitor(QWidget* parent = nullptr);
    QPushButton* okButton() const { return ok_; }
    WindowGeometry placement() const;

protected:
    // The toolbar's buttons wait while the form is open.
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void ok();
    QPushButton* ok_;
};

} // namespace mrv
