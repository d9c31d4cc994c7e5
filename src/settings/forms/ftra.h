#pragma once
// The school emblem: the path of its picture in kaddress.imagepp1, stored under the row's lock when
// the path box is left or a file is chosen (the last writer wins), and only when it names a good
// picture or is blank.
#include "ui/form.h"

class QLabel;
class QPushButton;

namespace mrv {
class txtdata;
}

namespace mrv::settings {

class ftra : public Form {
    Q_OBJECT
public:
    explicit ftra(QWidget* parent = nullptr);

    txtdata* pathBox() const { return path_; }
    QLabel* preview() const { return preview_; }
    QPushButton* chooseButton() const { return choose_; }
    QPushButton* closeButton() const { return close_; }
    QPushButton* lanAdvice() const { return lan_; }

private:
    // Reads the row afresh and shows its path and picture.
    void display();
    void pathLeft();
    void chooseFile();
    // Stores a path (trimmed) in imagepp1 under the row's lock.
    void store(const QString& path);

    txtdata* path_;
    QLabel* preview_;
    QPushButton *choose_, *close_, *help_, *lan_;
};

} // namespace mrv::settings
