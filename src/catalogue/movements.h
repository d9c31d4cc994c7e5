#pragma once
// The movements of the consumables accounts (typd12) as their writers make and free them: the
// posting of a receipt writes a receive row for each consumables line and an issue row when the
// line issues at once, the requisition cut a cut row per line; their withdrawals free the rows
// again. Freed rows are reused before the table grows, and no row is ever removed: the placeholder
// that stands in an empty year is the first free row the next writer takes.
//
//   LockSet locks(db, {wholeTable(*typd12), ...});   // the writer's locks, then its transaction
//   auto tx = db.transaction();
//   writeMovement(*typd12, receiveMovement(kind, ...));
//   tx.commit();
#include "db/decimal.h"
#include "db/freerows.h"
#include "db/table.h"

#include <QDate>
#include <QString>

namespace mrv::catalogue {

// The source of a movement (typd12.code).
enum class MovementSource { Posting, Cut };
QChar sourceCode(MovementSource s); // "2" / "1"

// The kind a movement belongs to: type code (5) and kind code (7).
struct KindKey {
    QString type, kind;
};

struct Movement {
    KindKey key;
    MovementSource source = MovementSource::Posting;
    qint64 idcode = 0;    // the receipt's or the requisition's id
    qint64 idcodejay = 0; // the issuing document's id; 0 on a receive row
    qint64 order = 0;     // the source line's number
    QDate day1;
    QString raykan, agasan;
    qint64 idplace = 0; // receiving department; 0 on a receive row
    QString place;
    qint64 idn_berg = 0; // receiving person; 0 on a receive row
    Decimal perunit, rub, jay;
};

// Who received an issue: the department's id and short name, the person's id, rank and name.
struct Receiver {
    qint64 department = 0;
    QString departmentShortName;
    qint64 person = 0;
    QString rank, name;
};

// The receive row of a posted consumables line: "รับจาก" + the trimmed shop name, "ร." + the trimmed
// inspection-receipt number; `unitPrice` as the case's VAT mode gives it.
Movement receiveMovement(const KindKey& key, qint64 receiptId, qint64 order, const QDate& registered,
                         const QString& shop, const QString& inspectionNumber, const Decimal& quantity,
                         const Decimal& unitPrice);
// The issue row a posting writes for a line issued at once, and the cut row of a requisition line
// (granted 0 included): "จ่ายให้" + the trimmed rank and name joined, "จ." + the trimmed requisition
// number, the receiver's department and person.
Movement issueMovement(MovementSource source, const KindKey& key, qint64 documentId, qint64 order,
                       const QDate& day, const Receiver& to, const QString& requisitionNumber,
                       const Decimal& quantity);

// Writes a movement into the first free row (del "*", deleted rows looked at), or a new row when
// there is none, and answers its record number. Texts are cut to their fields; page and line stay as
// the row held them, the balance is 0. The caller holds the whole table's lock (std::logic_error
// otherwise) and, when it writes other tables too, the transaction that joins them.
qint64 writeMovement(db::Table& typd12, const Movement& m);
// The same for a writer that takes many rows in one run: the free rows are read once.
qint64 writeMovement(db::FreeRows& typd12Rows, const Movement& m);

// The withdrawal of one posting or cut: every row with its source and id is freed (texts and codes
// blank, numbers 0, del "*", day1 the day of the withdrawal, marked deleted). Answers how many.
// The caller holds the whole table's lock.
qint64 freeMovements(db::Table& typd12, MovementSource source, qint64 id, const QDate& withdrawn);

} // namespace mrv::catalogue
