#pragma once
// The four signer rows of the summary prints (fjad103, the allocation use of a receipt): a tick
// "พิมพ์ลงชื่อ", the rank (30), name (60) and position (60); rows 1 and 2 pick a person with
// fnamebu2, which ticks the row whether or not a person was chosen.
#include "settings/allocsummary.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QPushButton;

namespace mrv {
class txtdata;
}

namespace mrv::settings {

class SignerRows : public QWidget {
    Q_OBJECT
public:
    explicit SignerRows(const std::array<SummarySigner, 4>& defaults, QWidget* parent = nullptr);

    QCheckBox* tick(int row) const { return rows_[size_t(row - 1)].tick; }
    txtdata* rankBox(int row) const { return rows_[size_t(row - 1)].rank; }
    txtdata* nameBox(int row) const { return rows_[size_t(row - 1)].name; }
    txtdata* positionBox(int row) const { return rows_[size_t(row - 1)].position; }
    // Rows 1 and 2 only.
    QPushButton* pickerButton(int row) const { return rows_[size_t(row - 1)].picker; }

    // The rows as they stand.
    std::array<SummarySigner, 4> signers() const;
    // The person picker of row 1 or 2, as its button runs it.
    void pickSigner(int row);

private:
    struct Row {
        QCheckBox* tick = nullptr;
        txtdata *rank = nullptr, *name = nullptr, *position = nullptr;
        QPushButton* picker = nullptr;
    };
    std::array<Row, 4> rows_{};
};

} // namespace mrv::settings
