#pragma once
// The four register tables of a year as their writers use them: the asset control register (sub),
// the depreciation schedules (lisub), the per-unit durable register (typd32) and the requisition-slip
// lines (lichkout). Their fields and tags are data/sub.h, data/lisub.h, data/typd32.h and
// data/lichkout.h; rows are taken and freed by the engine's free-row reuse (db/freerows.h) with the
// neutral values below. Every writer holds the whole tables' locks and its transaction around these.
#include "db/filter.h"
#include "db/table.h"

#include <QDate>
#include <QString>

namespace mrv::posting {

// The neutral values of a freed row of sub, lisub, typd32 or lichkout: blank, 0 and false, dates
// `today`; sub keeps 1 in ngob, dyma, bab and status1 (its pictures and captions are blanked too).
db::Assignments freedValues(const db::TableDef& def, const QDate& today);

// --- keys

// An asset's link: the case id in 6 digits and the receipt line in 5 ("000045" "00002").
QString assetLink(qint64 caseId, qint64 line);
// The rows a posting of case `caseId` wrote: typd32 and lichkout by code "2" and idcode; sub and
// lisub by the first six characters of link, so hand-made assets ("000000") never answer.
db::Filter receiptUnits(qint64 caseId);
db::Filter receiptSlipLines(qint64 caseId);
db::Filter receiptAssets(qint64 caseId); // sub and lisub
// The live units of one asset, and the slip lines of one document.
db::Filter unitsOf(qint64 caseId, qint64 line);
db::Filter scheduleOf(const QString& link);
db::Filter slipLinesOf(qint64 idno);
// The units of one durable type and kind.
db::Filter unitsOfKind(const QString& type, const QString& kind);

// --- numbers and texts

// The durable number: the trimmed abbreviation, the type and kind codes as numbers, the running
// number and yy: "รร" + "12/3/7/63".
QString durableNumber(const QString& abbreviation, const QString& type, const QString& kind, qint64 running,
                      int yy);
// The unit number without the abbreviation: case id, line, unit within the line, yy: "45/2/3/63".
QString unitBar(qint64 caseId, qint64 line, qint64 unit, int yy);
// The money type as the per-unit register writes it (cut to 20 characters by its field): 1
// "เงินงบประมาณ" .. 4 "เงินอุดหนุน", 5 the trimmed other-money text or "อื่นๆ" when it is blank.
QString moneyTypeText(int ngob, const QString& other);

// --- freeing

// The tables of a year that a withdrawal frees rows of, under its whole-table locks.
struct RegisterTables {
    db::Table& sub;
    db::Table& lisub;
    db::Table& typd32;
    db::Table& lichkout;
};
struct FreedCounts {
    qint64 sub = 0, lisub = 0, typd32 = 0, lichkout = 0;
};
// Frees every register row that the posting of case `caseId` wrote.
FreedCounts freeReceiptRows(const RegisterTables& t, qint64 caseId, const QDate& today);

} // namespace mrv::posting
