#pragma once
// The change of kind: the kind, character and method of a case without lines corrected in place,
// the case as stored ("เดิม") beside the new choice ("ใหม่"). The case chooser opens it in one line on
// the current master1 row:
//     cases::fbi105();
#include "cases/kindchange.h"
#include "ui/form.h"

#include <QGroupBox>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mrv {
class txtdata;
}

namespace mrv::cases {

void fbi105();

namespace ui {

// One column of the screen.
class KindColumnBox : public QGroupBox {
    Q_OBJECT
public:
    KindColumnBox(const QString& title, bool editable, QWidget* parent = nullptr);
    void showColumn(qint64 idno, const KindColumn& k);

    QLineEdit* idBox;
    std::array<QRadioButton*, 5> kinds{};
    txtdata* kindText;
    QLabel* characterLabel;
    std::array<QRadioButton*, 2> characters{};
    QLabel* methodLabel;
    std::array<QRadioButton*, 4> methods{};
    txtdata* methodText;

private:
    bool editable_;
};

class fbi105 : public Form {
    Q_OBJECT
public:
    explicit fbi105(QWidget* parent = nullptr);

    const KindChange& model() const { return model_; }
    KindColumnBox* before() const { return before_; }
    KindColumnBox* after() const { return after_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* closeButton() const { return close_; }

private:
    void store();

    KindChange model_;
    KindColumnBox *before_, *after_;
    QPushButton *ok_, *close_, *help_;
};

} // namespace ui

} // namespace mrv::cases
