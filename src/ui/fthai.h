#pragma once
// The form on Thai letters that do not show.
#include "ui/form.h"

class QLabel;
class QPushButton;

namespace mrv {

// The picture that shows how to set up a machine whose screen does not show Thai letters.
class fthai : public Form {
    Q_OBJECT
public:
    explicit fthai(QWidget* parent = nullptr);
    QLabel* picture() const { return picture_; }
    QPushButton* endButton() const { return end_; }

private:
    QLabel* picture_;
    QPushButton* end_;
};

void openFthai();

} // namespace mrv
