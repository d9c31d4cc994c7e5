#pragma once
// The regular shops (ran, all years): the rules of the shops form (code 112). A shop is added under
// the table's lock with the next number, deleted and recalled with the pair of marks ("*" in del and
// the engine's deleted mark), never removed; a save writes the shown boxes, the last save wins.
#include "core/services.h"

#include <QDate>
#include <QString>

#include <utility>
#include <vector>

namespace mrv::settings::shops {

// The text boxes of a shop that the save writes as typed, with their widths.
struct ShopBox {
    QString field;
    int width;
    bool digits = false; // takes digits only (the tax number)
};
const std::vector<ShopBox>& shopBoxes();

// What the form shows of the current shop and writes back.
struct ShopEdit {
    std::vector<std::pair<QString, QString>> texts; // by field, of shopBoxes()
    QDate certificateDate;                          // dayjdtb
    QString orderLine1, orderLine2;                 // add2: two lines of 70 characters
};
// The order address of a stored add2 as its two lines, trailing blanks cut.
std::pair<QString, QString> orderLines(const QString& add2);
// Writes the edit into the current shop of ran under the row's lock; nothing without a current shop.
void save(const ShopEdit& edit);

Message addQuestion();
// A new shop with the number after the last row's (a deleted last row counts); its record number, or
// 0 (nothing written) when the six-digit numbers are used up.
qint64 add(const QDate& today);
Message fullRefusal();
// Deletes the shop unless it is the only live one: false then, nothing written.
bool remove(qint64 recno);
Message lastLiveRefusal();
void recall(qint64 recno);

} // namespace mrv::settings::shops
