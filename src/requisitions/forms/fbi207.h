#pragma once
// The print of a requisition's lines: the print mode, the cut's summary asked of the layout, the
// paper-size hint, and the preview or the print straight to the printer. Nothing is written.
#include "requisitions/linelist.h"

#include "ui/form.h"

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace mrv::requisitions {

void openFbi207();

namespace ui {

class fbi207 : public Form {
    Q_OBJECT
public:
    explicit fbi207(QWidget* parent = nullptr);
    QRadioButton* modeOption(int mode) const { return modes_[size_t(mode - 1)]; }
    QCheckBox* summaryBox() const { return summary_; }
    QPushButton* previewButton() const { return preview_; }
    QPushButton* printButton() const { return print_; }
    LineListOptions options() const;

private:
    void print(PrintTarget target);

    std::array<QRadioButton*, 3> modes_{};
    QCheckBox* summary_ = nullptr;
    QPushButton *paper_ = nullptr, *preview_ = nullptr, *print_ = nullptr, *end_ = nullptr;
};

} // namespace ui

} // namespace mrv::requisitions
