/*
 * Builds the filters that find register rows again, the numbers and links written into them, and
 * the values a freed row is left with. Rows of a posting are recognised in two ways: typd32 and
 * lichkout by code and idcode, sub and lisub by the start of link. freeReceiptRows joins both with
 * freedValues to clear one case from all four tables.
 */
#include "posting/registers.h"

#include "cases/codes.h"
#include "core/numtext.h"
#include "db/freerows.h"

#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/sub.h"
#include "data/typd32.h"

namespace mrv::posting {

namespace {

// A code's digits as a number without leading zeros (blank: 0).
QString codeNumberText(const QString& code) {
    // A text that is not a number also gives 0, because toLongLong answers 0 when it fails;
    // "00012" gives "12".
    return QString::number(code.trimmed().toLongLong());
}

db::Filter postedBy(qint64 caseId) {
    return db::Filter::eq(QStringLiteral("code"), QStringLiteral("2")) &&
           db::Filter::eq(QStringLiteral("idcode"), caseId);
}

} // namespace

db::Assignments freedValues(const db::TableDef& def, const QDate& today) {
    if (def.name() == data::sub().name())
        return db::neutralValues(def, today,
                                 {{QStringLiteral("ngob"), 1},
                                  {QStringLiteral("dyma"), 1},
                                  {QStringLiteral("bab"), 1},
                                  {QStringLiteral("status1"), 1}});
    return db::neutralValues(def, today);
}

// The fixed widths are what receiptAssets relies on: with an unpadded "45" as the prefix, case 450
// would be found as well.
QString assetLink(qint64 caseId, qint64 line) {
    return zeroPad(caseId, 6) + zeroPad(line, 5);
}

db::Filter receiptUnits(qint64 caseId) {
    return postedBy(caseId);
}

db::Filter receiptSlipLines(qint64 caseId) {
    return postedBy(caseId);
}

db::Filter receiptAssets(qint64 caseId) {
    // Links are written with six digits, so "begins with the six digits" is "its number is the id";
    // case ids start at 1, so the hand-made "000000" never answers.
    if (caseId <= 0) return db::Filter::eq(QStringLiteral("link"), QStringLiteral("-"));
    return db::Filter::startsWith(QStringLiteral("link"), zeroPad(caseId, 6));
}

// Unlike receiptUnits this does not test code; idcode and order alone pick the rows.
db::Filter unitsOf(qint64 caseId, qint64 line) {
    return db::Filter::eq(QStringLiteral("idcode"), caseId) && db::Filter::eq(QStringLiteral("order"), line);
}

db::Filter scheduleOf(const QString& link) {
    return db::Filter::eq(QStringLiteral("link"), link);
}

db::Filter slipLinesOf(qint64 idno) {
    return db::Filter::eq(QStringLiteral("idno"), idno);
}

// The codes are compared as texts, leading zeros included, whereas durableNumber writes the same
// codes as plain numbers.
db::Filter unitsOfKind(const QString& type, const QString& kind) {
    return db::Filter::eq(QStringLiteral("typepd3"), type) && db::Filter::eq(QStringLiteral("chanit"), kind);
}

QString durableNumber(const QString& abbreviation, const QString& type, const QString& kind, qint64 running,
                      int yy) {
    return abbreviation.trimmed() + codeNumberText(type) + u'/' + codeNumberText(kind) + u'/' +
           QString::number(running) + u'/' + QString::number(yy);
}

QString unitBar(qint64 caseId, qint64 line, qint64 unit, int yy) {
    return QStringLiteral("%1/%2/%3/%4").arg(caseId).arg(line).arg(unit).arg(yy);
}

// Any number outside 1 to 4, so 0 as well as 5, takes the other-money text.
QString moneyTypeText(int ngob, const QString& other) {
    if (ngob >= 1 && ngob <= 4) return cases::moneyTypeCaption(ngob);
    const QString text = other.trimmed();
    return text.isEmpty() ? QStringLiteral("อื่นๆ") : text;
}

// An id of 0 or less returns zero counts before any table is touched. The steps share the caller's
// transaction, so they must not be run outside one.
FreedCounts freeReceiptRows(const RegisterTables& t, qint64 caseId, const QDate& today) {
    FreedCounts n;
    if (caseId <= 0) return n;
    n.typd32 = db::freeRows(t.typd32, receiptUnits(caseId), freedValues(t.typd32.def(), today));
    n.lichkout = db::freeRows(t.lichkout, receiptSlipLines(caseId), freedValues(t.lichkout.def(), today));
    n.sub = db::freeRows(t.sub, receiptAssets(caseId), freedValues(t.sub.def(), today));
    n.lisub = db::freeRows(t.lisub, receiptAssets(caseId), freedValues(t.lisub.def(), today));
    return n;
}

} // namespace mrv::posting
