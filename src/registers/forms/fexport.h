#pragma once
// The two exports of the case list: fexport1 (F7, the cases) and fexport2 (F8, the case lines), each
// on its own work table of this machine, with its own marking options on page 1. The openers run
// the case list's button first: a fresh copy (asked twice) or the copy of the last time.
#include "registers/forms/exportform.h"

#include <array>

class QButtonGroup;
class QLineEdit;
class QLabel;
class QRadioButton;

namespace mrv::registers {

enum class DateField;

void openFexport1();
void openFexport2();

class RangeBox;

class fexport1 : public ExportForm {
    Q_OBJECT
public:
    explicit fexport1(QWidget* parent = nullptr);
    QRadioButton* markOption(int i) const { return options_[size_t(i)]; }
    QPushButton* monthButton(int i) const { return months_[size_t(i)]; } // 12: "ยกเลิก"
    QLineEdit* fromBox() const;
    QLineEdit* toBox() const;

private:
    void choose(int option);
    void rest();
    DateField field() const;

    std::array<QRadioButton*, 4> options_{};
    QButtonGroup* group_;
    QLabel *monthLabel_, *rangeLabel_, *rangeTo_, *hint_;
    QWidget *monthRow_, *rangeRow_;
    std::array<QPushButton*, 13> months_{};
    RangeBox *from_, *to_;
    int option_ = -1;
};

class fexport2 : public ExportForm {
    Q_OBJECT
public:
    explicit fexport2(QWidget* parent = nullptr);
    QRadioButton* groupOption(int i) const { return groups_[size_t(i)]; }
    // The second-level choices: 0..2 under the posting state, 3..6 under the register.
    QRadioButton* choice(int i) const { return choices_[size_t(i)]; }

private:
    void show(int group);

    std::array<QRadioButton*, 2> groups_{};
    std::array<QRadioButton*, 7> choices_{};
    QLabel* label_;
    std::array<QWidget*, 2> rows_{};
};

} // namespace mrv::registers
