#pragma once
// What the print forms of the accounts and the annual check share on screen: the three print modes
// under their heading, picked by a click or by Ctrl+H, Ctrl+K and Ctrl+L, and the paper button's
// advice, whose No opens the printer manual (askPaper, core/printchoices.h).
#include "catalogue/printchoices.h"

#include "core/services.h"

#include <QGroupBox>

#include <array>

class QRadioButton;

namespace mrv {
class Form;
}

namespace mrv::catalogue {

class PrintModeBox : public QGroupBox {
    Q_OBJECT
public:
    // "พิมพ์ฟอร์มและข้อมูล ^K" preselected.
    explicit PrintModeBox(const QString& heading, QWidget* parent = nullptr);

    PrintMode mode() const;
    void setMode(PrintMode m);
    QRadioButton* option(PrintMode m) const { return options_[size_t(int(m) - 1)]; }
    // Ctrl+H, Ctrl+K and Ctrl+L on the form pick the modes.
    void bindKeys(Form& form);

private:
    std::array<QRadioButton*, 3> options_{};
};

} // namespace mrv::catalogue
