#pragma once
// The receipt lines of master2 as the receipt reads and writes them. A case's lines are its live
// rows (idno = case id, not deleted) in record order; nothing sorts them. Numbered lines carry
// 1..n in that order, explanation lines 0. A free row (del "*", deleted, idno 0) belongs to no case
// and is taken again by the next insert of any case of the year.
#include "db/decimal.h"
#include "db/table.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace mrv::db {
class Cursor;
}

namespace mrv::receipt {

constexpr int kCodeWidth = 13;     // codeown
constexpr int kTextWidth = 50;     // raykan
constexpr int kUnitNameWidth = 10; // nameunit
constexpr int kNoteWidth = 12;     // note

inline const QString kNoLife = QStringLiteral("  ");  // y_sub of consumable, uncoded and explanation lines
inline const QString kNewLife = QStringLiteral(" 0"); // y_sub of a durable line before the posting sets it

// The money of one line: its quantity, both views of its reference price and of its actual price,
// and its useful life (which a change of its actual money resets).
struct LineMoney {
    Decimal unit;
    Decimal pric2y, pric2y7, ktsum, ktsumvat, ktsum7;
    Decimal perunit, perunit7, tsum, tsumvat, tsum7;
    QString y_sub = kNoLife;

    // unit, the ten price and amount fields and y_sub.
    db::Assignments assignments() const;
    friend bool operator==(const LineMoney&, const LineMoney&) = default;
};

struct ReceiptLine {
    qint64 recno = 0;
    QString codeown;
    int order = 0;
    QString raykan, nameunit, note;
    Decimal unitout;
    LineMoney money;

    bool coded() const { return !codeown.trimmed().isEmpty(); }
    // A durable article: its quantity is a whole number and it has a useful life.
    bool durable() const { return codeown.startsWith(u'3'); }
    bool explanation() const { return order == 0; }
};

ReceiptLine lineOf(const db::Cursor& master2);
ReceiptLine lineOf(qint64 recno, const db::TableDef& def, const std::vector<db::Value>& row);
// The lines of case `idno` in record order, as stored now.
std::vector<ReceiptLine> caseLines(const std::shared_ptr<db::Table>& master2, qint64 idno);
// The case's live rows: a filter for master2 (deleted rows hidden by the cursor).
db::Filter caseFilter(qint64 idno);

// A line to add: what insertline writes into the case's last row.
struct NewLine {
    QString codeown;
    QString raykan;
    Decimal unit;
    QString nameunit;
    QString y_sub = kNoLife;
    bool numbered = true; // false: an explanation, surcharge or discount line (order 0)
};

// blankline: a live, empty line of case `idno` (unitout untouched).
db::Assignments blankLineValues(qint64 idno);
// A freed row (unitout untouched); the row is also marked deleted.
db::Assignments freeRowValues();
// The seventeen fields that move with a line when a later insert shifts it one row earlier.
const QStringList& contentFields();
// The useful life after a change of the line's actual money: a durable line's goes back to " 0".
QString lifeAfterChange(const QString& y_sub);

} // namespace mrv::receipt
